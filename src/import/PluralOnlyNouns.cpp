#include "import/PluralOnlyNouns.h"

#include "morphology/FormCodes.h"
#include "morphology/WordKind.h"

#include <algorithm>

namespace kunimor::import {

void MarkPluralOnlyNouns(std::vector<TLexeme>& lexemes, TImportReport& report) {
    constexpr int kFirstPlural = 7, kLastPlural = 12;
    for (TLexeme& w : lexemes) {
        if (w.Kind != kNoun || w.Gender == kPlural || w.Forms.empty()) continue;
        const bool pluralOnly = std::all_of(w.Forms.begin(), w.Forms.end(), [](const TLexeme::TForm& f) {
            return f.Form >= kFirstPlural && f.Form <= kLastPlural;
        });
        if (!pluralOnly) continue;
        w.Gender = kPlural;
        report.Count("repaired", "noun with plural forms only: the plural as its gender");
    }
}

}  // namespace kunimor::import
