#pragma once

#include <QDialogButtonBox>

#include <functional>

class QDialog;

namespace kunimor::app {

// The editors' "Готово" (btnDone, the default) and "Отмена" (btnCancel,
// rejects) buttons of dialog, in a box named btnsDoneCancel. "Готово"
// accepts, or runs done instead when given (a check that closes the dialog
// itself when it passes).
QDialogButtonBox* DoneCancelButtons(QDialog* dialog, const std::function<void()>& done = {});

}  // namespace kunimor::app
