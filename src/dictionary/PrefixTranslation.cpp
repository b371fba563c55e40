/*
 * Translates a stem the dictionary lacks by splitting it into a listed prefix and a rest that is a
 * dictionary word. For each split, longest prefix first, WordWithStem finds the rest's word of a
 * fitting kind. Its translations are built in the target language, and each is joined to the
 * target side of every pair of that prefix. Every split that works adds to list, so one stem can
 * give results from several prefix lengths.
 */
#include "dictionary/PrefixTranslation.h"

#include "dictionary/BelModule.h"
#include "dictionary/Schema.h"
#include "dictionary/TagCodes.h"
#include "ground/Cp1251Literal.h"
#include "ground/Direction.h"
#include "ground/Language.h"
#include "ground/LetterCase.h"
#include "morphology/FormSynthesis.h"
#include "morphology/PrefixJunction.h"
#include "morphology/WordKind.h"
#include "morphology/WordPrefixes.h"
#include "store/IndexedRecords.h"

#include <algorithm>
#include <array>
#include <span>

namespace kunimor {

namespace {

// Rests are cut to this many bytes, and the starts vector passed to PrefixStarts is sized by the
// same bound.
constexpr size_t kMaxRest = 255;

// The first word with exactly this stem whose kind fits (any verb for a verb).
int32_t WordWithStem(TBelModule& module, const std::string& stem, int kind) {
    // Numbers are gathered first, and the index walk ends before any LoadWord call.
    std::vector<int32_t> found;
    {
        const TIndexedRecords words(module.WordsTable(SourceLang), "OsnovaInd");
        std::vector<size_t> starts(std::min(stem.size(), kMaxRest) + 1);
        words.PrefixStarts(stem, starts);
        const std::string key = LowerCaseCyr(stem);
        for (size_t p = starts.back(); const Record* r = words.At(p); ++p) {
            const std::string& osnova = words.Text(*r, WordsField::Osnova);
            // The walk ends at the first stem that differs beyond letter case; stems differing
            // only in case are passed over.
            if (LowerCaseCyr(osnova) != key) break;
            if (osnova == stem) found.push_back(words.Number(*r, WordsField::No));
        }
    }
    for (int32_t no : found) {
        module.LoadWord(SourceLang, no);
        const int wordKind = module.CurEtalon.Kind;
        // The returned word stays loaded, which is why TranslateByPrefix reads CurEtalon.Kind
        // right after this call.
        if (wordKind == kind || (IsVerb(kind) && IsVerb(wordKind))) return no;
    }
    return 0;
}

}  // namespace

void TranslateByPrefix(TBelModule& module, const TWordPrefixes& prefixes, const std::string& stem, int kind,
                       std::vector<std::string>& list) {
    // n stops one short of the stem, so the rest is never empty; a stem of one letter or none
    // tries nothing.
    for (size_t n = stem.size() > 0 ? stem.size() - 1 : 0; n >= 1; --n) {
        const std::string prefix = stem.substr(0, n);
        const std::vector<TWordPrefixes::TPair> pairs = prefixes.PairsOf(SourceLang, prefix);
        if (pairs.empty()) continue;
        std::string rest = stem.substr(n, kMaxRest);
        // The rest is respelled as it stands alone: заўважыць splits into за and ўважыць, and the
        // rest is read as уважыць.
        if (rest.front() == U'й'_cp1251) rest.front() = SourceLang == kBelarusian ? U'і'_cp1251 : U'и'_cp1251;
        else if (rest.front() == U'ў'_cp1251) rest.front() = U'у'_cp1251;
        const int32_t word = WordWithStem(module, rest, kind);
        if (word == 0) continue;
        const int wordKind = module.CurEtalon.Kind;
        std::vector<std::string> translations;
        module.ForEachTranslation(word, wordKind, [&](const TWordFormArgs& t) {
            if (IsCollocNo(t.No) || t.CrossCode != 0) return;
            module.LoadWord(TargetLang, t.No);
            std::string form;
            if (TryBuildForm(TargetLang, module.CurWord.Osnova, module.CurEtalon.Forms, true, form, t.Alt != 0, t.Form) &&
                !form.empty())
                translations.push_back(form);
        }, 0, 1);
        for (const TWordPrefixes::TPair& pair : pairs)
            for (const std::string& translation : translations)
                list.push_back(JoinPrefix(TargetLang, TargetLang == kBelarusian ? pair.bel : pair.rus, translation));
    }
}

}  // namespace kunimor
