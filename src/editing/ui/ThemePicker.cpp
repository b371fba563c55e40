#include "editing/ui/ThemePicker.h"

#include "app/Localizer.h"
#include "app/PaneText.h"
#include "app/ProgramTexts.h"
#include "editing/ui/DoneCancelButtons.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kunimor::app {

namespace {

Qt::CheckState CheckOf(TThemeState state) {
    switch (state) {
        case TThemeState::Checked: return Qt::Checked;
        case TThemeState::Partly: return Qt::PartiallyChecked;
        default: return Qt::Unchecked;
    }
}

}  // namespace

TfrmSelThemes::TfrmSelThemes(TThemeTree& tree, QWidget* parent) : QDialog(parent), tree_(tree) {
    const bool multiple = tree_.Multiple();
    setObjectName(QStringLiteral("frmSelThemes"));
    // The caption and prompt depend on the choice, so they come from the
    // message table rather than from the window's section.
    setWindowTitle(Msg(multiple ? TMsg::ThemesOfText : TMsg::ThemeOfEntry));
    MarkRuntimeText(*this);
    auto* layout = new QVBoxLayout(this);
    lblThemes = new QLabel(Msg(multiple ? TMsg::ThemesOfTextPrompt : TMsg::ThemeOfEntryPrompt), this);
    lblThemes->setObjectName(QStringLiteral("lblThemes"));
    MarkRuntimeText(*lblThemes);
    layout->addWidget(lblThemes);
    tvThemes = new QTreeWidget(this);
    tvThemes->setObjectName(QStringLiteral("tvThemes"));
    tvThemes->setHeaderHidden(true);
    layout->addWidget(tvThemes, 1);
    for (const TThemeNode& node : tree_.Nodes()) {
        auto* item = node.Parent < 0 ? new QTreeWidgetItem(tvThemes) : new QTreeWidgetItem(items_[node.Parent]);
        item->setText(0, FromCp1251(node.Name));
        items_.push_back(item);
    }
    ShowStates();
    tvThemes->expandToDepth(0);
    for (size_t i = 0; i < items_.size(); ++i)
        if (!multiple && tree_.Nodes()[i].State == TThemeState::Checked) {
            tvThemes->setCurrentItem(items_[i]);
            if (QTreeWidgetItem* group = items_[i]->parent()) group->setExpanded(true);
        }
    const auto click = [this](QTreeWidgetItem* item) {
        if (const int node = NodeOf(item); node >= 0) tree_.Click(node);
        ShowStates();
    };
    connect(tvThemes, &QTreeWidget::itemChanged, this, click);
    if (!multiple) {
        // One choice: the label counts too, and a double-click on a theme confirms it.
        connect(tvThemes, &QTreeWidget::itemClicked, this, click);
        connect(tvThemes, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
            if (const int node = NodeOf(item); node >= 0 && tree_.Click(node)) accept();
        });
    }
    QDialogButtonBox* buttons = DoneCancelButtons(this);
    for (QAbstractButton* b : buttons->buttons())
        b->setToolTip(buttons->buttonRole(b) == QDialogButtonBox::AcceptRole
                          ? QStringLiteral("Сохранить слово в словарь")
                          : QStringLiteral("Выйти из редактирования слова без сохранения"));
    layout->addWidget(buttons);
}

int TfrmSelThemes::NodeOf(QTreeWidgetItem* item) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i] == item) return static_cast<int>(i);
    return -1;
}

void TfrmSelThemes::ShowStates() {
    const QSignalBlocker block(tvThemes);
    for (size_t i = 0; i < items_.size(); ++i) {
        const TThemeNode& node = tree_.Nodes()[i];
        // A single choice is among themes only: groups carry no mark.
        if (tree_.Multiple() || node.IsTheme()) items_[i]->setCheckState(0, CheckOf(node.State));
    }
}

bool SelectThemes(TBelModule& module, int lang, bool multiple, int& theme, QWidget* parent) {
    TThemeTree tree = multiple ? TThemeTree(module, lang) : TThemeTree(module, lang, theme);
    TfrmSelThemes dialog(tree, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    if (multiple) tree.Store(module);
    else theme = tree.Chosen();
    return true;
}

}  // namespace kunimor::app
