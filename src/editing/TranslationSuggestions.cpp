/*
 * Supplies two helpers for translation editing: one gathers suggested Belarusian texts for a
 * source entry, the other recognises a typed relative clause as a participle of a dictionary verb.
 * The suggestions merge participle clauses and translations by prefix, keeping the first copy of
 * each text and dropping texts already present. The clause check accepts a relative word, an
 * optional "не" and one verb form in a participle slot's form.
 */
#include "editing/TranslationSuggestions.h"

#include "dictionary/BelModule.h"
#include "dictionary/DirectionSwitch.h"
#include "dictionary/ParticipleClauses.h"
#include "dictionary/ParticipleLink.h"
#include "dictionary/PrefixTranslation.h"
#include "dictionary/StemSeeker.h"
#include "dictionary/TagCodes.h"
#include "ground/Cp1251Literal.h"
#include "ground/Direction.h"
#include "ground/Language.h"
#include "ground/SplitWords.h"
#include "morphology/WordKind.h"

#include <algorithm>
#include <string_view>

namespace kunimor {

std::vector<std::string> TranslationSuggestions(TBelModule& module, const TWordPrefixes& prefixes,
                                                const std::string& lemma, const std::string& stem, int kind,
                                                const std::vector<std::string>& existing) {
    std::vector<std::string> all;
    // Participle clauses are asked for only with Russian as source and an adjective, and they come
    // first in the list.
    if (SourceLang == kRussian && kind == kAdjective) SuggestParticipleClauses(module, lemma, all);
    if (!stem.empty()) TranslateByPrefix(module, prefixes, stem, kind, all);
    std::vector<std::string> suggestions;
    // The first copy of each text is kept, in order, and texts already among the existing
    // translations are dropped.
    for (std::string& s : all)
        if (std::find(suggestions.begin(), suggestions.end(), s) == suggestions.end() &&
            std::find(existing.begin(), existing.end(), s) == existing.end())
            suggestions.push_back(std::move(s));
    return suggestions;
}

std::optional<TParticipleOfVerb> FindParticipleOfVerb(TBelModule& module, const std::string& text) {
    static constexpr std::string_view kRelatives[] = {"які"_cp1251, "якая"_cp1251, "якое"_cp1251, "якія"_cp1251,
                                                      "што"_cp1251};
    std::vector<std::string> words;
    std::string separators;
    // At most four words are asked for, so a text with more words is rejected by the count check
    // below.
    SplitWords(kBelarusian, text, 4, separators, words);
    if (words.size() < 2 || std::find(std::begin(kRelatives), std::end(kRelatives), words[0]) == std::end(kRelatives))
        return std::nullopt;
    TParticipleOfVerb found;
    // "які не чытае" gives three words, negated. "які чытае" gives two. "які дужа чытае" gives
    // three words not negated and is rejected.
    found.Negated = words.size() == 3 && words[1] == "не"_cp1251;
    if (words.size() != (found.Negated ? 3u : 2u)) return std::nullopt;
    TDirectionSwitch belarusian(module, kBelarusian);
    SeekWord(module, words.back(), [&](const TWordFormArgs& hit) {
        // Once a verb is found, later hits are ignored. Collocation numbers and non-verbs never
        // count.
        if (found.No != 0 || !IsVerb(hit.Kind) || IsCollocNo(hit.No)) return;
        // Only the exact form of a slot in the primary alternative counts. Other forms with the
        // same participle code do not.
        for (int slot = 1; slot <= 4; ++slot)
            if (hit.Form == ParticipleSlotForm(slot) && hit.Alt == 0) {
                found.No = hit.No;
                found.Slot = slot;
            }
    });
    if (found.No == 0) return std::nullopt;
    return found;
}

}  // namespace kunimor
