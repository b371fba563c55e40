/*
 * Reads the supplement rows that set a verb's aspect and applies them to one language's lexemes.
 * Each row becomes a correction that carries its file and line. Applying a correction rewrites the
 * kind of every verb lexeme of that dictionary form whose aspect differs.
 */
#include "import/AspectCorrections.h"

#include "ground/Error.h"
#include "import/Supplement.h"
#include "morphology/WordKind.h"

namespace kunimor::import {
namespace {

// Two or three fields are accepted, so the comment column may be left out. The verb goes through
// SupplementWord in the row's language.
TAspectCorrection ParseRow(const std::string& line, int lang, const std::string& where) {
    const std::vector<std::string> fields = SplitFields(line);
    if (fields.size() < 2 || fields.size() > 3) throw Error(where + "expected a verb, perf or imperf, and a comment");
    if (fields[1] != "perf" && fields[1] != "imperf") throw Error(where + "the aspect is perf or imperf: " + fields[1]);
    return {SupplementWord(fields[0], lang, where), fields[1] == "perf" ? kPerfectiveVerb : kImperfectiveVerb, where};
}

}  // namespace

std::optional<TAspectCorrectionFile> ReadAspectCorrections(const std::string& path) {
    return ReadLanguageFile<TAspectCorrection>(path, "aspects", ParseRow);
}

void ApplyAspectCorrections(const std::vector<TAspectCorrection>& corrections, std::vector<TLexeme>& lexemes,
                            TImportReport& report) {
    for (const TAspectCorrection& c : corrections) {
        bool applied = false;
        for (TLexeme& lexeme : lexemes) {
            if (lexeme.Lemma != c.Lemma || !IsVerb(lexeme.Kind) || lexeme.Kind == c.Kind) continue;
            lexeme.Kind = c.Kind;
            applied = true;
        }
        if (!applied) throw Error(c.Where + "no verb " + c.Lemma + " of the other aspect");
        // Counted once per row, however many lexemes of that dictionary form the row changed.
        report.Count("repaired", "verbs given their aspect by the supplement");
    }
}

}  // namespace kunimor::import
