/*
 * Reads the supplement rows that give a verb's object case, then writes each row's case onto the
 * matching verb lexemes; ReadVerbCases parses the file, and ApplyVerbCases runs on the loaded
 * lexemes after it.
 */
#include "import/VerbCases.h"

#include <array>
#include <string_view>

#include "ground/Error.h"
#include "morphology/WordKind.h"

namespace kunimor::import {
namespace {

// Gives 1 to 6 in list order (dat is 3, loc is 6); any other name throws, naming the row's place.
int CaseNamed(const std::string& name, const std::string& where) {
    static constexpr std::array<std::string_view, 6> names = {"nom", "gen", "dat", "acc", "ins", "loc"};
    for (std::size_t i = 0; i < names.size(); ++i)
        if (name == names[i]) return static_cast<int>(i) + 1;
    throw Error(where + "the case is nom, gen, dat, acc, ins or loc: " + name);
}

TVerbCase ParseRow(const std::string& line, int lang, const std::string& where) {
    const std::vector<std::string> fields = SplitFields(line);
    // The comment field is optional, so rows with two or three fields are accepted.
    if (fields.size() < 2 || fields.size() > 3) throw Error(where + "expected a verb, a case and a comment");
    return {SupplementWord(fields[0], lang, where), CaseNamed(fields[1], where), where};
}

}  // namespace

std::optional<TVerbCaseFile> ReadVerbCases(const std::string& path) {
    return ReadLanguageFile<TVerbCase>(path, "cases", ParseRow);
}

void ApplyVerbCases(const std::vector<TVerbCase>& cases, std::vector<TLexeme>& lexemes, TImportReport& report) {
    for (const TVerbCase& c : cases) {
        bool applied = false;
        for (TLexeme& lexeme : lexemes) {
            // Every verb lexeme with this lemma takes the case, and a later row for the same lemma
            // overwrites an earlier one.
            if (lexeme.Lemma != c.Lemma || !IsVerb(lexeme.Kind)) continue;
            lexeme.ObjectCase = c.Case;
            applied = true;
        }
        if (!applied) throw Error(c.Where + "no verb " + c.Lemma);
        // Counted once per row, however many lexemes the row set.
        report.Count("taken", "verbs given the case of their object by the supplement");
    }
}

}  // namespace kunimor::import
