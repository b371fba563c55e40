/*
 * Builds a flat list of theme nodes from the theme table in the language's index order, each node
 * pointing at its parent by index, and edits their check states in one of two modes. Build depends
 * on that order: the root first, then each group followed by its themes, because a theme's parent
 * is the group seen last. In multiple mode, group states come from Recount at construction and
 * after each theme click. Store writes back only the themes' states, and only where they differ
 * from the table.
 */
#include "editing/ThemeTree.h"

namespace kunimor {

// After Build, each group's state is derived from its themes. The root (200) is not recounted.
TThemeTree::TThemeTree(TBelModule& module, int lang) : multiple_(true), chosen_(0) {
    Build(module, lang);
    for (int i = 0; i < static_cast<int>(nodes_.size()); ++i)
        if (nodes_[i].No > kThemeRootNo) Recount(i);
}

TThemeTree::TThemeTree(TBelModule& module, int lang, int theme) : multiple_(false), chosen_(theme) {
    Build(module, lang);
}

void TThemeTree::Build(TBelModule& module, int lang) {
    const Table& themes = module.tblTheme();
    // lang 1 selects the Belarusian index and names. Any other value selects the Russian ones.
    const Index& order = themes.IndexAt(themes.FindIndex(lang == 1 ? "BelInd" : "RusInd"));
    // Nodes met before the root or before any group keep -1 as their parent.
    int root = -1, group = -1;
    for (const Record* r : order.refs) {
        TThemeNode node;
        node.No = themes.FieldValue(*r, ThemeField::No).AsInt();
        node.Name = themes.FieldValue(*r, lang == 1 ? ThemeField::Bel : ThemeField::Rus).AsString();
        if (node.No == kThemeRootNo) {
            root = static_cast<int>(nodes_.size());
        } else if (node.No > kThemeRootNo) {
            node.Parent = root;
            group = static_cast<int>(nodes_.size());
        } else {
            // In single mode, theme 0 stays in the tree so that "no theme" can be chosen.
            if (multiple_ && node.No == 0) continue;  // "no theme" is no choice for a text
            node.Parent = group;
            const bool checked =
                multiple_ ? themes.FieldValue(*r, ThemeField::Selected).AsBool() : node.No == chosen_;
            node.State = checked ? TThemeState::Checked : TThemeState::Unchecked;
        }
        nodes_.push_back(node);
    }
}

// Only direct children are counted. A group without children has checked == 0 and becomes
// Unchecked, and 3 checked of 5 gives Partly.
void TThemeTree::Recount(int group) {
    int children = 0, checked = 0;
    for (const TThemeNode& n : nodes_)
        if (n.Parent == group) {
            ++children;
            checked += n.State == TThemeState::Checked;
        }
    nodes_[group].State = checked == 0              ? TThemeState::Unchecked
                          : checked == children ? TThemeState::Checked
                                                : TThemeState::Partly;
}

bool TThemeTree::Click(int node) {
    TThemeNode& n = nodes_[node];
    const bool theme = n.IsTheme();
    if (!multiple_) {
        if (!theme) return false;
        // Every node, groups included, is unchecked first, so exactly one theme stays checked.
        for (TThemeNode& other : nodes_) other.State = TThemeState::Unchecked;
        n.State = TThemeState::Checked;
        chosen_ = n.No;
        return true;
    }
    // Partly counts as unchecked, so clicking a partly checked group checks it.
    n.State = n.State == TThemeState::Checked ? TThemeState::Unchecked : TThemeState::Checked;
    if (theme) {
        // The parent is recounted only when it is a group, not the root.
        if (n.Parent >= 0 && nodes_[n.Parent].No > kThemeRootNo) Recount(n.Parent);
        return true;
    }
    // Only direct children follow. A click on the root sets its groups but not their themes, and
    // no other group is recounted.
    for (TThemeNode& child : nodes_)
        if (child.Parent == node) child.State = n.State;
    return false;
}

void TThemeTree::Store(TBelModule& module) const {
    Table& themes = module.tblTheme();
    for (const TThemeNode& n : nodes_) {
        // Locate makes the matching record current for the GetBool, Edit and Post calls below.
        // Themes missing from the table are skipped.
        if (!n.IsTheme() || !themes.Locate("No", {Value(int32_t{n.No})})) continue;
        const bool selected = n.State == TThemeState::Checked;
        // A flag that already matches is not edited.
        if (themes.GetBool(ThemeField::Selected) == selected) continue;
        themes.Edit();
        themes.Set(ThemeField::Selected, Value(selected));
        themes.Post();
    }
}

}  // namespace kunimor
