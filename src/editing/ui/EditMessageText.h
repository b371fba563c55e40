#pragma once

#include <QString>

#include <exception>

#include "editing/EditMessage.h"

namespace kunimor::app {

// An editing class's message in the interface language, its arguments filled in.
QString MessageText(const TEditMessage& message);

// What a failed editing step tells the user: its message in the interface
// language when it carries one, else the failure's own text.
QString FailureText(const std::exception& failure);

}  // namespace kunimor::app
