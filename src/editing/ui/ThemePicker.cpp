#include "editing/ui/ThemePicker.h"

#include "app/PaneText.h"
#include "editing/ThemeTree.h"
#include "editing/ui/DoneCancelButtons.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <vector>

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

bool SelectThemes(TBelModule& module, int lang, bool multiple, int& theme, QWidget* parent) {
    TThemeTree tree = multiple ? TThemeTree(module, lang) : TThemeTree(module, lang, theme);
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("frmSelThemes"));
    dialog.setWindowTitle(multiple ? QStringLiteral("Тематики текста") : QStringLiteral("Тематика словарной статьи"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* lblThemes = new QLabel(multiple ? QStringLiteral("Выберите тематики слов, которые могут встречаться в тексте:")
                                          : QStringLiteral("Выберите тематику для словарной статьи"),
                                 &dialog);
    lblThemes->setObjectName(QStringLiteral("lblThemes"));
    layout->addWidget(lblThemes);
    auto* tvThemes = new QTreeWidget(&dialog);
    tvThemes->setObjectName(QStringLiteral("tvThemes"));
    tvThemes->setHeaderHidden(true);
    layout->addWidget(tvThemes, 1);
    std::vector<QTreeWidgetItem*> items;
    for (const TThemeNode& node : tree.Nodes()) {
        auto* item = node.Parent < 0 ? new QTreeWidgetItem(tvThemes) : new QTreeWidgetItem(items[node.Parent]);
        item->setText(0, FromCp1251(node.Name));
        items.push_back(item);
    }
    auto show = [&] {
        const QSignalBlocker block(tvThemes);
        for (size_t i = 0; i < items.size(); ++i) {
            const TThemeNode& node = tree.Nodes()[i];
            // A single choice is among themes only: groups carry no mark.
            if (multiple || node.IsTheme()) items[i]->setCheckState(0, CheckOf(node.State));
        }
    };
    show();
    tvThemes->expandToDepth(0);
    for (size_t i = 0; i < items.size(); ++i)
        if (!multiple && tree.Nodes()[i].State == TThemeState::Checked) {
            tvThemes->setCurrentItem(items[i]);
            if (QTreeWidgetItem* group = items[i]->parent()) group->setExpanded(true);
        }
    const auto nodeOf = [&](QTreeWidgetItem* item) {
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i] == item) return static_cast<int>(i);
        return -1;
    };
    // The tree decides what a click means; the widget only shows it.
    QObject::connect(tvThemes, &QTreeWidget::itemChanged, &dialog, [&](QTreeWidgetItem* item) {
        if (const int node = nodeOf(item); node >= 0) tree.Click(node);
        show();
    });
    if (!multiple) {
        QObject::connect(tvThemes, &QTreeWidget::itemClicked, &dialog, [&](QTreeWidgetItem* item) {
            if (const int node = nodeOf(item); node >= 0) tree.Click(node);
            show();
        });
        QObject::connect(tvThemes, &QTreeWidget::itemDoubleClicked, &dialog, [&](QTreeWidgetItem* item) {
            if (const int node = nodeOf(item); node >= 0 && tree.Click(node)) dialog.accept();
        });
    }
    QDialogButtonBox* buttons = DoneCancelButtons(&dialog);
    buttons->setObjectName(QStringLiteral("btnsDoneCancel"));
    for (QAbstractButton* b : buttons->buttons())
        b->setToolTip(buttons->buttonRole(b) == QDialogButtonBox::AcceptRole
                          ? QStringLiteral("Сохранить слово в словарь")
                          : QStringLiteral("Выйти из редактирования слова без сохранения"));
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return false;
    if (multiple) tree.Store(module);
    else theme = tree.Chosen();
    return true;
}

}  // namespace kunimor::app
