/*
 * Tests TThemeTree, which builds a tree of themes and groups from the theme table. The tests cover
 * how groups take their parent links and check states from their themes, how a Store followed by a
 * fresh tree keeps the states, and how single-choice mode works. SetUp adds its rows to the table
 * before any test builds a tree.
 */
#include "editing/ThemeTree.h"

#include "editing/EditedDictionary.h"
#include "support/Text.h"

#include <gtest/gtest.h>

using namespace kunimor;

namespace {

class ThemeTree : public EditedDictionary {
protected:
    // The base SetUp must run first so that the table exists. Each Insert, the Set calls and Post
    // add one row. Selected is false, so none of the new themes starts checked.
    void SetUp() override {
        EditedDictionary::SetUp();
        Table& t = m.tblTheme();
        // No, group code, Russian label and name; the fixture's theme 1 "лит." joins group 201.
        for (auto [no, group, abbr, name] : {std::tuple{200, "", "", "Все"}, std::tuple{201, "Л", "", "Гуманитарные"},
                                             std::tuple{2, "Л", "ист.", "История"}}) {
            t.Insert();
            t.Set(ThemeField::No, Value(int32_t{no}));
            t.Set(ThemeField::Group, Value(W(group)));
            t.Set(ThemeField::RusAbbr, Value(W(abbr)));
            t.Set(ThemeField::Rus, Value(W(name)));
            t.Set(ThemeField::Selected, Value(false));
            t.Post();
        }
    }
    // Collects states in node order, which lets two trees be compared node by node.
    static std::vector<TThemeState> States(const TThemeTree& tree) {
        std::vector<TThemeState> states;
        for (const TThemeNode& n : tree.Nodes()) states.push_back(n.State);
        return states;
    }
    // Returns -1 when no node has that number; the ASSERT_GE checks guard against it.
    static int NodeOf(const TThemeTree& tree, int no) {
        for (size_t i = 0; i < tree.Nodes().size(); ++i)
            if (tree.Nodes()[i].No == no) return static_cast<int>(i);
        return -1;
    }
};

// In this trace, one of the two themes checked makes the group Partly, and both make it Checked.
// Clicking a Partly group checks every theme under it, and clicking it again once it is Checked
// unchecks them all.
TEST_F(ThemeTree, GroupsFollowTheirThemesAndAGroupClickSetsThemAll) {
    using S = TThemeState;
    TThemeTree tree(m, 0);
    const int group = NodeOf(tree, 201), literature = NodeOf(tree, 1), history = NodeOf(tree, 2);
    ASSERT_GE(group, 0);
    ASSERT_GE(literature, 0);
    EXPECT_EQ(tree.Nodes()[literature].Parent, group);
    EXPECT_EQ(tree.Nodes()[group].Parent, NodeOf(tree, 200));
    EXPECT_EQ(tree.Nodes()[group].State, S::Unchecked);

    tree.Click(literature);
    EXPECT_EQ(tree.Nodes()[group].State, S::Partly);
    tree.Click(history);
    EXPECT_EQ(tree.Nodes()[group].State, S::Checked);
    tree.Click(history);
    EXPECT_EQ(tree.Nodes()[group].State, S::Partly);
    tree.Click(group);  // partly checked: checks it and all its themes
    EXPECT_EQ(tree.Nodes()[history].State, S::Checked);
    tree.Click(group);  // checked: unchecks them all
    EXPECT_EQ(tree.Nodes()[literature].State, S::Unchecked);
    EXPECT_EQ(tree.Nodes()[history].State, S::Unchecked);

    // Only history is left checked. Store writes the states through m, and a new tree built the
    // same way reads back identical states.
    tree.Click(history);
    tree.Store(m);
    TThemeTree again(m, 0);
    EXPECT_EQ(States(again), States(tree));
}

TEST_F(ThemeTree, ASingleChoiceIsOneThemeAndAGroupIsNoChoice) {
    using S = TThemeState;
    // The third argument starts single-choice mode with theme 2 chosen, so Multiple is false and
    // only that node is checked.
    TThemeTree tree(m, 0, 2);
    const int group = NodeOf(tree, 201), literature = NodeOf(tree, 1), history = NodeOf(tree, 2);
    EXPECT_FALSE(tree.Multiple());
    EXPECT_EQ(tree.Chosen(), 2);
    EXPECT_EQ(tree.Nodes()[history].State, S::Checked);
    EXPECT_EQ(tree.Nodes()[literature].State, S::Unchecked);

    // In single-choice mode, a click on a group returns false and leaves the choice alone. A click
    // on a theme moves the choice there and unchecks the old theme.
    EXPECT_FALSE(tree.Click(group));
    EXPECT_EQ(tree.Chosen(), 2);
    EXPECT_TRUE(tree.Click(literature));
    EXPECT_EQ(tree.Chosen(), 1);
    EXPECT_EQ(tree.Nodes()[history].State, S::Unchecked);
    EXPECT_EQ(tree.Nodes()[group].State, S::Unchecked);
    EXPECT_TRUE(tree.Click(literature));  // choosing it again keeps it
    EXPECT_EQ(tree.Chosen(), 1);
}

}  // namespace
