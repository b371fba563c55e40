#include "editing/ui/DoneCancelButtons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace kunimor::app {

QDialogButtonBox* DoneCancelButtons(QDialog* dialog, const std::function<void()>& done) {
    auto* buttons = new QDialogButtonBox(dialog);
    buttons->setObjectName(QStringLiteral("btnsDoneCancel"));
    QPushButton* btnDone = buttons->addButton(QStringLiteral("Готово"), QDialogButtonBox::AcceptRole);
    btnDone->setDefault(true);
    btnDone->setObjectName(QStringLiteral("btnDone"));
    QPushButton* btnCancel = buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    if (done) QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, done);
    else QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

}  // namespace kunimor::app
