/*
 * Tests the theme picker dialog over a theme tree built from the fixture's theme table. Before
 * each test the fixture adds three rows to the table: a root, a group and a second theme. The test
 * opens the picker with theme 1 as the current choice. It checks which item starts selected and
 * that the group starts expanded. It then emits double-clicks on the group and on a theme to see
 * which one closes the dialog and changes the tree's choice.
 */
#include <gtest/gtest.h>

#include <QTreeWidget>

#include "EditedFixture.h"
#include "editing/ThemeTree.h"
#include "editing/ui/ThemePicker.h"
#include "ground/Cp1251Literal.h"

using namespace kunimor;
using namespace kunimor::app;

namespace {

class ThemePicker : public EditedFixture {
protected:
    void SetUp() override {
        EditedFixture::SetUp();
        // The root and a group above the fixture's theme 1 "Литература", and a second theme.
        Table& t = module.tblTheme();
        for (auto [no, name] : {std::pair{200, "Все"_cp1251}, std::pair{201, "Гуманитарные"_cp1251},
                                std::pair{2, "История"_cp1251}}) {
            t.Insert();
            t.Set(ThemeField::No, Value(int32_t{no}));
            t.Set(ThemeField::Group, Value(std::string("Л"_cp1251)));
            t.Set(ThemeField::Rus, Value(std::string(name)));
            t.Set(ThemeField::Selected, Value(false));
            t.Post();
        }
    }
    // Searches the whole tree at any depth for an item whose text matches name exactly. It returns
    // the first match, or null when nothing matches, so callers must check the result, as the test
    // does with ASSERT_TRUE.
    static QTreeWidgetItem* Item(TfrmSelThemes& picker, const QString& name) {
        const QList<QTreeWidgetItem*> found = picker.tvThemes->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }
};

TEST_F(ThemePicker, ADoubleClickOnAThemeChoosesItAndConfirmsOnAGroupNothing) {
    TThemeTree tree(module, 0, 1);
    TfrmSelThemes picker(tree);
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("Тематика словарной статьи"));
    QTreeWidgetItem* group = Item(picker, QStringLiteral("Гуманитарные"));
    QTreeWidgetItem* history = Item(picker, QStringLiteral("История"));
    ASSERT_TRUE(group && history);
    EXPECT_EQ(picker.tvThemes->currentItem(), Item(picker, QStringLiteral("Литература")));
    EXPECT_TRUE(group->isExpanded());

    emit picker.tvThemes->itemDoubleClicked(group, 0);
    EXPECT_EQ(picker.result(), QDialog::Rejected);
    EXPECT_EQ(tree.Chosen(), 1);
    emit picker.tvThemes->itemDoubleClicked(history, 0);
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(tree.Chosen(), 2);
}

}  // namespace
