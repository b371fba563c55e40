/*
 * Routes a new entry of a browser or editor to the right editor: single words to the plain
 * new-word flow, several words to the collocation editor, and Belarusian relative clauses to the
 * participle-clause editor. When collocations are allowed a word kind dialog runs first and its
 * kind steers the choice.
 */
#include "editing/ui/CollocationEntry.h"

#include "app/PaneText.h"
#include "app/ProgramTexts.h"
#include "app/Prompter.h"
#include "app/Settings.h"
#include "dictionary/LanguageSwitch.h"
#include "editing/ui/CollocationEditor.h"
#include "editing/ui/ParticipleClauseEditor.h"
#include "editing/ui/WordEditors.h"
#include "editing/ui/WordKindDialog.h"
#include "ground/Cp1251Literal.h"
#include "ground/Direction.h"
#include "ground/Language.h"
#include "ground/SplitWords.h"
#include "morphology/WordKind.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace kunimor::app {

namespace {

// Stored in Windows-1251 so they compare directly with the split words.
constexpr std::array<std::string_view, 5> kRelativeWords{"які"_cp1251, "якая"_cp1251, "якое"_cp1251, "якія"_cp1251,
                                                         "што"_cp1251};

// The words after the relative word of a Belarusian participle clause
// ("які робіць" gives "робіць"); empty when text is no such clause.
std::string ClauseAfterRelativeWord(const std::string& text) {
    std::string separators;
    std::vector<std::string> words;
    SplitWords(kBelarusian, text, kCollocSlots + 1, separators, words);
    const bool relative = words.size() > 1 && std::find(kRelativeWords.begin(), kRelativeWords.end(),
                                                        words.front()) != kRelativeWords.end();
    // Any separator other than a blank, such as a comma, means the text is not taken as a plain
    // clause.
    const bool blanksOnly = separators.find_first_not_of(' ') == std::string::npos;
    if (!relative || !blanksOnly) return {};
    std::string clause;
    // The remaining words are joined with single blanks: "які робіць хутка" gives "робіць хутка".
    for (size_t i = 1; i < words.size(); ++i) clause += (i > 1 ? " " : "") + words[i];
    return clause;
}

}  // namespace

int32_t AddCollocationEntry(TWordEditors& editors, QWidget* parent, const std::string& text, int flags, int kind,
                            int16_t tag) {
    // Declining or cancelling leaves the setting off and returns -1.
    if (!Settings.AdvTrans) {
        const TAnswer answer = editors.Prompter.Ask(parent, Msg(TMsg::Warning), Msg(TMsg::EnableCollocations),
                                                    TButtons::YesNoCancel, TIcon::Warning, TAnswer::Cancel);
        if (answer != TAnswer::Yes) return -1;
        Settings.AdvTrans = true;
    }
    if ((flags & kAllowWhichClauses) && SourceLang == kBelarusian && kind == kAdjective) {
        if (const std::string clause = ClauseAfterRelativeWord(text); !clause.empty()) {
            int32_t no = -1;
            int code = 0;
            bool negation = false;
            // A clause the participle editor does not save falls through to the collocation editor
            // with the full text.
            if (EditParticipleClause(editors, parent, clause, no, code, negation)) {
                // The article editor opens on the verb; it takes no participle slot yet.
                if (flags & kOpenArticle) EditWordArticle(editors, no);
                return no;
            }
        }
    }
    int32_t no = 0;
    if (!EditCollocation(editors, parent, SourceLang, kind, text, tag, no)) return -1;
    if (flags & kOpenArticle) EditWordArticle(editors, no);
    return no;
}

int32_t AddBrowserEntry(TWordEditors& editors, QWidget* parent, int lang, std::string text, int flags) {
    // The switch holds for the whole flow, the kind dialog and every editor it opens.
    const TLanguageSwitch language(editors.Module, lang);
    if (!(flags & kAllowCollocations)) return AddNewEntry(editors, text, flags, 0, 0);
    bool abbreviation = false;
    int kind = 0;
    // Cancelling the kind dialog ends the flow with -1.
    if (!WordKindDialog(editors, lang, false, text, abbreviation, kind)) return -1;
    // Several words become a collocation with tag 0; a single word goes to AddNewEntry with the
    // chosen kind.
    if (HasSeveralWords(lang, text)) return AddCollocationEntry(editors, parent, text, flags, kind, 0);
    return AddNewEntry(editors, text, flags, kind, 0);
}

}  // namespace kunimor::app
