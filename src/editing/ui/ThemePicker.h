#pragma once

class QWidget;

namespace kunimor {
class TBelModule;
}

namespace kunimor::app {

// The theme picker. With multiple choice, "Тематики текста": the tree of
// groups and themes whose checked themes the translation prefers; their
// Selected flags are stored when the user confirms. With single choice,
// "Тематика словарной статьи": theme (in and out) is the one theme of a
// dictionary entry. True when the user confirmed.
bool SelectThemes(TBelModule& module, int lang, bool multiple, int& theme, QWidget* parent);

}  // namespace kunimor::app
