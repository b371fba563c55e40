#pragma once

#include <QDialogButtonBox>

class QDialog;

namespace kunimor::app {

// The editors' "Готово" (btnDone, the default, accepts) and "Отмена"
// (btnCancel, rejects) buttons of dialog.
QDialogButtonBox* DoneCancelButtons(QDialog* dialog);

}  // namespace kunimor::app
