/*
 * Builds the editors' standard "Готово" and "Отмена" button box for a dialog. "Готово" is the
 * default button and accepts the dialog, and "Отмена" rejects it. The box is parented to the
 * dialog, which owns it.
 */
#include "editing/ui/DoneCancelButtons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace kunimor::app {

QDialogButtonBox* DoneCancelButtons(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(dialog);
    QPushButton* done = buttons->addButton(QStringLiteral("Готово"), QDialogButtonBox::AcceptRole);
    // The object names btnOk and btnCancel let language files and lookups by name find the
    // buttons.
    done->setObjectName(QStringLiteral("btnOk"));
    done->setDefault(true);
    buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("btnCancel"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

}  // namespace kunimor::app
