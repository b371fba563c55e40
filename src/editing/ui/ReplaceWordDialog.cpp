/*
 * Asks the user how to resolve a word replacement that PlanWordReplacement has prepared: keep the
 * old word, replace it with the new one, or, when the plan offers it, keep both. The plan gives
 * the caption, the explanation, the preset choice and the old and new words' forms. The forms grid
 * stays hidden until "Показать формы" is pressed; after that, PaintForms colours it again on every
 * change of action. DecideWordReplacement skips the dialog entirely when the plan already holds
 * the answer.
 */
#include "editing/ui/ReplaceWordDialog.h"

#include "app/Localizer.h"
#include "app/PaneText.h"
#include "app/ProgramTexts.h"
#include "editing/ui/EditMessageText.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kunimor::app {

TfReplaceWord::TfReplaceWord(const TReplacementPlan& plan, QWidget* parent) : QDialog(parent), plan_(plan) {
    MarkRuntimeText(*this);  // the caption names the word
    setWindowTitle(MessageText(plan.Caption));
    auto* layout = new QVBoxLayout(this);
    // Line breaks in the message are normalized to "\n", CRLF first, so that a pair does not
    // become two lines.
    txtInfo = new QLabel(MessageText(plan.Info).replace(QLatin1String("\r\n"), QLatin1String("\n")).replace('\r', '\n'), this);
    txtInfo->setWordWrap(true);
    MarkRuntimeText(*txtInfo);
    layout->addWidget(txtInfo);
    auto* group = new QGroupBox(QStringLiteral("Укажите действие:"), this);
    group->setObjectName(QStringLiteral("gbAction"));
    auto* groupLayout = new QVBoxLayout(group);
    rgAction = new QButtonGroup(this);
    const QString actions[] = {QStringLiteral("Оставить только СТАРОЕ слово"), QStringLiteral("Заменить старое слово НОВЫМ"),
                               QStringLiteral("Оставить и СТАРОЕ, и НОВОЕ слова")};
    // Radio ids are the positions in actions, and Selected casts the checked id straight to
    // TReplaceAnswer. The third choice exists only when OfferBoth is set, and Preset must be one
    // of the ids created.
    for (int a = 0; a < (plan.OfferBoth ? 3 : 2); ++a) {
        auto* radio = new QRadioButton(actions[a], group);
        radio->setObjectName(QStringLiteral("rbAction%1").arg(a));
        rgAction->addButton(radio, a);
        groupLayout->addWidget(radio);
    }
    rgAction->button(plan.Preset)->setChecked(true);
    layout->addWidget(group);
    auto* buttons = new QHBoxLayout;
    bForms = new QPushButton(QStringLiteral("Показать формы"), this);
    bForms->setToolTip(QStringLiteral("Показ форм слов"));
    bOk = new QPushButton(QStringLiteral("Выполнить"), this);
    bOk->setToolTip(QStringLiteral("Выполнение указанной операции"));
    bOk->setDefault(true);
    bForms->setObjectName(QStringLiteral("bForms"));
    bOk->setObjectName(QStringLiteral("bOk"));
    buttons->addWidget(bForms);
    buttons->addStretch();
    buttons->addWidget(bOk);
    layout->addLayout(buttons);
    gbForms = new QGroupBox(QStringLiteral("Сравнение форм старого и нового слов:"), this);
    gbForms->setObjectName(QStringLiteral("gbForms"));
    grdForms = new QTableWidget(gbForms);
    (new QVBoxLayout(gbForms))->addWidget(grdForms);
    gbForms->hide();
    layout->addWidget(gbForms, 1);
    // "Выполнить" is the only button, and it accepts with whatever action is checked.
    connect(bOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(bForms, &QPushButton::clicked, this, &TfReplaceWord::ShowForms);
    connect(rgAction, &QButtonGroup::idClicked, this, &TfReplaceWord::PaintForms);
}

TReplaceAnswer TfReplaceWord::Selected() const { return static_cast<TReplaceAnswer>(rgAction->checkedId()); }

void TfReplaceWord::ShowForms() {
    // Disabling the button makes showing the forms a one-time step; PaintForms uses its state to
    // tell that the grid has been filled.
    bForms->setEnabled(false);
    // The old word's slot count sets the row count, and New.Slots is read with the same row
    // indexes.
    const int slotCount = static_cast<int>(plan_.Old.Slots.size());
    grdForms->setColumnCount(5);
    grdForms->setRowCount(slotCount);
    const QString form = Msg(TMsg::ColumnForm), alt = Msg(TMsg::ColumnAltForm);
    // The columns are the number, then the old word's form and alternative form, then the new
    // word's form and alternative form; Slots[row][0] is the form and Slots[row][1] its
    // alternative.
    grdForms->setHorizontalHeaderLabels({QStringLiteral("№"), form, alt, form, alt});
    grdForms->verticalHeader()->hide();
    grdForms->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdForms->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grdForms->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    for (int row = 0; row < slotCount; ++row) {
        grdForms->setItem(row, 0, new QTableWidgetItem(QString::number(row + 1)));
        for (int v = 0; v < 2; ++v) {
            grdForms->setItem(row, 1 + v, new QTableWidgetItem(FromCp1251(plan_.Old.Slots[row][v])));
            grdForms->setItem(row, 3 + v, new QTableWidgetItem(FromCp1251(plan_.New.Slots[row][v])));
        }
    }
    gbForms->show();
    // The dialog grows by 300 pixels to make room for the grid that now appears.
    resize(width(), height() + 300);
    PaintForms();
}

void TfReplaceWord::PaintForms() {
    // Before the forms have been shown there is nothing to paint, so clicks on the actions only
    // change the selection.
    if (!gbForms->isVisible() && bForms->isEnabled()) return;
    const TReplaceAnswer action = Selected();
    const QColor green(0, 128, 0), red(255, 0, 0), plain = palette().color(QPalette::WindowText);
    for (int row = 0; row < grdForms->rowCount(); ++row)
        for (int column = 1; column <= 4; ++column) {
            const bool oldSide = column <= 2;
            // Maps columns 1 and 3 to the form (v = 0) and columns 2 and 4 to the alternative (v =
            // 1).
            const int v = (column - 1) % 2;
            const bool differs = plan_.Old.Slots[row][v] != plan_.New.Slots[row][v];
            // Keeping both preserves every cell; otherwise the old side survives only for kKeepOld
            // and the new side only for kReplaceOld.
            const bool survives = action == kKeepBoth || (oldSide ? action == kKeepOld : action == kReplaceOld);
            QTableWidgetItem* item = grdForms->item(row, column);
            QFont font = item->font();
            font.setBold(differs);
            item->setFont(font);
            // Cells that differ between the words are bold. A surviving differing cell is green, a
            // surviving identical one keeps the normal text colour, and every discarded cell is
            // red whether it differs or not.
            item->setForeground(survives ? (differs ? green : plain) : red);
        }
}

TReplaceAnswer DecideWordReplacement(const TReplaceQuestion& question, QWidget* parent) {
    const TReplacementPlan plan = PlanWordReplacement(question);
    if (!plan.ShowDialog) return plan.Answer;
    TfReplaceWord dialog(plan, parent);
    // The exec result is ignored, so closing the window still returns the action that is checked.
    dialog.exec();
    return dialog.Selected();
}

}  // namespace kunimor::app
