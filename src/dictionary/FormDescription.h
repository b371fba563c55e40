#pragma once

#include "dictionary/BelModule.h"

#include <string>

namespace kunimor {

// A field (WFormsField::Info or Quest) of the form-description row of a
// language, kind, form number and alternative flag; empty when the
// dictionary has no such row.
std::string FormDescriptionText(TBelModule& module, int lang, int kind, int form, bool alt, int field);

}  // namespace kunimor
