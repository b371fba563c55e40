#pragma once

#include "dictionary/BelModule.h"

#include <string>
#include <vector>

namespace kunimor {

enum class TThemeState { Unchecked, Checked, Partly };

// Theme.No of the tree's root; groups are numbered above it, themes below.
inline constexpr int kThemeRootNo = 200;

struct TThemeNode {
    int No = 0;          // Theme.No: 200 the root, above 200 a group, below a theme
    std::string Name;    // the full name in the tree's language (Windows-1251)
    int Parent = -1;     // index of the parent node, -1 at the top
    TThemeState State = TThemeState::Unchecked;

    bool IsTheme() const { return No < kThemeRootNo; }
};

// The tree of themes: the root (200), the groups under it (above 200) and
// the themes under the group listed last, in the language's theme order.
// For the themes of the text several are checked (multiple choice): a group
// is checked when all its themes are, partly checked when some are. For the
// theme of one dictionary entry (single choice, "no theme" 0 among them)
// exactly one theme is checked, the choice.
class TThemeTree {
public:
    // Multiple choice, from the themes' Selected flags.
    TThemeTree(TBelModule& module, int lang);
    // Single choice, with theme chosen.
    TThemeTree(TBelModule& module, int lang, int theme);

    const std::vector<TThemeNode>& Nodes() const { return nodes_; }
    bool Multiple() const { return multiple_; }
    // A click on a node's state image (or, with single choice, its label).
    // Multiple choice: a theme toggles, a group (or the root) that was
    // checked unchecks itself and its direct children, otherwise checks
    // them. Single choice: a theme becomes the choice; a group changes
    // nothing. True when the node is a theme.
    bool Click(int node);
    // With single choice: the chosen theme's number.
    int Chosen() const { return chosen_; }
    // Writes every theme's Selected flag from its node.
    void Store(TBelModule& module) const;

private:
    void Build(TBelModule& module, int lang);
    void Recount(int group);
    bool multiple_;
    int chosen_;
    std::vector<TThemeNode> nodes_;
};

}  // namespace kunimor
