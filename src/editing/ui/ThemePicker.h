#pragma once

class QWidget;

namespace kunimor {
class TBelModule;
}

namespace kunimor::app {

// "Тематики текста": the tree of groups and themes whose checked themes the
// translation prefers; true when the user confirmed, and the Selected flags
// are then stored.
bool SelectTextThemes(TBelModule& module, int lang, QWidget* parent);

// "Тематика словарной статьи": one theme for a dictionary entry, theme in
// and out; true when the user confirmed.
bool SelectEntryTheme(TBelModule& module, int lang, QWidget* parent, int& theme);

}  // namespace kunimor::app
