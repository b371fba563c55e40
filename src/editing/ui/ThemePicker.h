#pragma once

#include <QDialog>

#include <vector>

#include "editing/ThemeTree.h"

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace kunimor {
class TBelModule;
}

namespace kunimor::app {

// The theme picker: the tree of groups and themes shows what the theme
// tree decides on each click.
class TfrmSelThemes : public QDialog {
    Q_OBJECT
public:
    TfrmSelThemes(TThemeTree& tree, QWidget* parent = nullptr);

    QLabel* lblThemes = nullptr;
    QTreeWidget* tvThemes = nullptr;

private:
    int NodeOf(QTreeWidgetItem* item) const;
    void ShowStates();

    TThemeTree& tree_;
    std::vector<QTreeWidgetItem*> items_;
};

// With multiple choice, "Тематики текста": the themes whose words the
// translation prefers; their Selected flags are stored when the user
// confirms. With single choice, "Тематика словарной статьи": theme (in and
// out) is the one theme of a dictionary entry. True when the user confirmed.
bool SelectThemes(TBelModule& module, int lang, bool multiple, int& theme, QWidget* parent);

}  // namespace kunimor::app
