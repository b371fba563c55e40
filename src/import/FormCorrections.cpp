/*
 * Reads supplement rows that repair forms the generator spells wrong, and applies them to the
 * imported lexemes. ParseRow turns one row into a correction, ReadFormCorrections hands it to the
 * shared language-file reader under the "forms" kind, and ApplyFormCorrections rewrites the
 * matching forms of every lexeme with that lemma.
 */
#include "import/FormCorrections.h"

#include <algorithm>
#include <sstream>
#include <string_view>

#include "ground/Error.h"
#include "import/Supplement.h"

namespace kunimor::import {
namespace {

constexpr std::string_view kDropped = "-";

TFormCorrection ParseRow(const std::string& line, int lang, const std::string& where) {
    const std::vector<std::string> fields = SplitFields(line);
    if (fields.size() < 3 || fields.size() > 4)
        throw Error(where + "expected dictionary form, wrong form, right form (and an alternative) and a comment");
    TFormCorrection c;
    c.Where = where;
    c.Lemma = SupplementWord(fields[0], lang, where);
    c.Wrong = SupplementWord(fields[1], lang, where);
    // "-" leaves Right empty, which ApplyFormCorrections reads as removing the form.
    if (fields[2] == kDropped) return c;
    std::istringstream right(fields[2]);
    std::vector<std::string> forms;
    // The right field is split on whitespace, so "гэтую гэту" gives the right form and its
    // alternative.
    for (std::string f; right >> f;) forms.push_back(SupplementWord(f, lang, where));
    if (forms.empty() || forms.size() > 2) throw Error(where + "expected the right form and at most one alternative");
    c.Right = forms[0];
    if (forms.size() == 2) c.Alternative = forms[1];
    return c;
}

}  // namespace

std::optional<TFormCorrectionFile> ReadFormCorrections(const std::string& path) {
    return ReadLanguageFile<TFormCorrection>(path, "forms", ParseRow);
}

void ApplyFormCorrections(const std::vector<TFormCorrection>& corrections, std::vector<TLexeme>& lexemes,
                          TImportReport& report) {
    for (const TFormCorrection& c : corrections) {
        bool applied = false;
        for (TLexeme& lexeme : lexemes) {
            if (lexeme.Lemma != c.Lemma) continue;
            std::vector<TLexeme::TForm> forms;
            for (const TLexeme::TForm& form : lexeme.Forms) {
                if (form.Text != c.Wrong) {
                    forms.push_back(form);
                    continue;
                }
                applied = true;
                if (c.Right.empty()) continue;
                forms.push_back({form.Form, form.Alt, form.Fallback, c.Right});
                // A second text for the slot becomes its alternative, where it has none.
                const bool single = std::count_if(lexeme.Forms.begin(), lexeme.Forms.end(), [&](const TLexeme::TForm& f) {
                                        return f.Form == form.Form;
                                    }) == 1;
                if (!c.Alternative.empty() && single) forms.push_back({form.Form, true, form.Fallback, c.Alternative});
            }
            lexeme.Forms = std::move(forms);
        }
        // Every lexeme with the lemma is rewritten, and a hit in any one of them is enough; a hit
        // in none means the row no longer matches the data.
        if (!applied) throw Error(c.Where + "no word " + c.Lemma + " has the form " + c.Wrong);
        // Counted once for each correction, however many forms it replaced.
        report.Count("repaired", "forms corrected by the supplement");
    }
}

}  // namespace kunimor::import
