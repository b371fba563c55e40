/*
 * Shows two theme-tree dialogs built from a TThemeTree. SelectTextThemes offers check boxes for
 * the themes a text may contain; the tree decides how each click spreads through parents and
 * children, and the widget only mirrors the tree's states. The states are written back with Store
 * only when the dialog is accepted. SelectEntryTheme picks a single theme for a dictionary entry;
 * it starts on the entry's current theme and accepts only nodes numbered below 200.
 */
#include "editing/ui/ThemePicker.h"

#include "app/PaneText.h"
#include "editing/ThemeTree.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <vector>

namespace kunimor::app {

namespace {

// Maps the tree's three states onto Qt's tri-state check boxes; any other state shows as
// unchecked.
Qt::CheckState CheckOf(TThemeState state) {
    switch (state) {
        case TThemeState::Checked: return Qt::Checked;
        case TThemeState::Partly: return Qt::PartiallyChecked;
        default: return Qt::Unchecked;
    }
}

}  // namespace

bool SelectTextThemes(TBelModule& module, int lang, QWidget* parent) {
    TThemeTree tree(module, lang);
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Тематики текста"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Выберите тематики слов, которые могут встречаться в тексте:"), &dialog));
    auto* tvThemes = new QTreeWidget(&dialog);
    tvThemes->setHeaderHidden(true);
    layout->addWidget(tvThemes, 1);
    // items[i] is the widget for tree.Nodes()[i]. A node's Parent is an index into that list and
    // must come before the node itself.
    std::vector<QTreeWidgetItem*> items;
    for (const TThemeNode& node : tree.Nodes()) {
        auto* item = node.Parent < 0 ? new QTreeWidgetItem(tvThemes) : new QTreeWidgetItem(items[node.Parent]);
        item->setText(0, FromCp1251(node.Name));
        items.push_back(item);
    }
    auto show = [&] {
        // Setting check states fires itemChanged, so signals are blocked to keep the redraw from
        // calling Click again.
        const QSignalBlocker block(tvThemes);
        for (size_t i = 0; i < items.size(); ++i) items[i]->setCheckState(0, CheckOf(tree.Nodes()[i].State));
    };
    show();
    tvThemes->expandToDepth(0);
    // The tree decides what a click means; the widget only shows it.
    QObject::connect(tvThemes, &QTreeWidget::itemChanged, &dialog, [&](QTreeWidgetItem* item) {
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i] == item) tree.Click(static_cast<int>(i));
        show();
    });
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("Готово"), &dialog);
    ok->setToolTip(QStringLiteral("Сохранить слово в словарь"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), &dialog);
    cancel->setToolTip(QStringLiteral("Выйти из редактирования слова без сохранения"));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    // When the dialog is cancelled the tree is discarded and the module is left unchanged.
    if (dialog.exec() != QDialog::Accepted) return false;
    tree.Store(module);
    return true;
}

bool SelectEntryTheme(TBelModule& module, int lang, QWidget* parent, int& theme) {
    const TThemeTree tree(module, lang);
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("TfrmSelThemes"));
    dialog.setWindowTitle(QStringLiteral("Тематика словарной статьи"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* lblThemes = new QLabel(QStringLiteral("Выберите тематику для словарной статьи"), &dialog);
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
        // The node number is stored in the item, so the chosen item gives back its theme number.
        item->setData(0, Qt::UserRole, node.No);
        items.push_back(item);
        // The entry's current theme, when found, becomes the selected item.
        if (node.No == theme) tvThemes->setCurrentItem(item);
    }
    tvThemes->expandToDepth(0);
    if (tvThemes->currentItem()) tvThemes->scrollToItem(tvThemes->currentItem());
    // Nodes numbered 200 or more cannot be chosen, either by double-clicking or by pressing
    // "Готово".
    auto isTheme = [](const QTreeWidgetItem* item) { return item && item->data(0, Qt::UserRole).toInt() < 200; };
    QObject::connect(tvThemes, &QTreeWidget::itemDoubleClicked, &dialog, [&](QTreeWidgetItem* item) {
        if (isTheme(item)) dialog.accept();
    });
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("Готово"), &dialog);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setToolTip(QStringLiteral("Сохранить слово в словарь"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), &dialog);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setToolTip(QStringLiteral("Выйти из редактирования слова без сохранения"));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    // Accepting while a node that is not a theme is selected also returns false, and theme keeps
    // its old value.
    if (dialog.exec() != QDialog::Accepted || !isTheme(tvThemes->currentItem())) return false;
    theme = tvThemes->currentItem()->data(0, Qt::UserRole).toInt();
    return true;
}

}  // namespace kunimor::app
