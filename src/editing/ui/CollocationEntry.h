#pragma once

#include <cstdint>
#include <string>

class QWidget;

namespace kunimor::app {

struct TWordEditors;

// A new entry of several words in SourceLang: asks to switch the extended
// translation settings on when they are off; with kAllowWhichClauses a
// Belarusian adjective phrase after "які", "якая", "якое", "якія" or "што"
// goes to the participle-clause editor and gives the verb it names,
// anything else (or a clause left unsaved) to the collocation editor.
// With kOpenArticle the word article editor opens on the entry. Returns
// its number, -1 when cancelled.
int32_t AddCollocationEntry(TWordEditors& editors, QWidget* parent, const std::string& text, int flags, int kind,
                            int16_t tag);

// The new-entry flow of a browser for lang: single words through
// AddNewEntry, several words (with kAllowCollocations) through
// AddCollocationEntry.
int32_t AddBrowserEntry(TWordEditors& editors, QWidget* parent, int lang, std::string text, int flags);

}  // namespace kunimor::app
