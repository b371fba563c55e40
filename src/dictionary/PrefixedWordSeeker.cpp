#include "dictionary/PrefixedWordSeeker.h"

#include "dictionary/BelModule.h"
#include "dictionary/DirectionSwitch.h"
#include "dictionary/StemSeeker.h"
#include "dictionary/TagCodes.h"
#include "ground/Alphabet.h"
#include "ground/Cp1251Literal.h"
#include "ground/Direction.h"
#include "ground/Language.h"
#include "morphology/FormSynthesis.h"
#include "morphology/PrefixJunction.h"
#include "morphology/WordKind.h"
#include "morphology/WordPrefixes.h"

#include <algorithm>
#include <array>
#include <vector>

namespace kunimor {

namespace {

// Shorter rests are too often a stretch of an unrelated word (па+мяць).
constexpr size_t kShortestRest = 4;

// Lemma endings of participles, as against adjectives (длинный, частый,
// лучший, вядомы, бліжэйшы).
constexpr std::array kRusParticipleEndings{"анный"_cp1251, "янный"_cp1251, "енный"_cp1251, "ённый"_cp1251,
                                           "атый"_cp1251,  "итый"_cp1251,  "ытый"_cp1251,  "утый"_cp1251,
                                           "ятый"_cp1251,  "ертый"_cp1251, "ёртый"_cp1251, "отый"_cp1251,
                                           "вший"_cp1251,  "ущий"_cp1251,  "ющий"_cp1251,  "ащий"_cp1251,
                                           "ящий"_cp1251,  "емый"_cp1251,  "имый"_cp1251,  "омый"_cp1251};
constexpr std::array kBelParticipleEndings{"аны"_cp1251, "яны"_cp1251, "ены"_cp1251, "ёны"_cp1251, "аты"_cp1251,
                                           "іты"_cp1251, "ыты"_cp1251, "уты"_cp1251, "яты"_cp1251, "ўшы"_cp1251,
                                           "учы"_cp1251, "ючы"_cp1251, "ачы"_cp1251, "ячы"_cp1251, "емы"_cp1251,
                                           "імы"_cp1251, "ымы"_cp1251};

std::string_view Side(const TWordPrefixes::TPair& pair, int lang) { return lang == kBelarusian ? pair.bel : pair.rus; }

// The source prefixes of the list, each once, the longest first.
std::vector<std::string_view> SourcePrefixes(const TWordPrefixes& prefixes, int lang) {
    std::vector<std::string_view> found;
    for (const TWordPrefixes::TPair& pair : prefixes.Pairs)
        if (!Side(pair, lang).empty() && std::find(found.begin(), found.end(), Side(pair, lang)) == found.end())
            found.push_back(Side(pair, lang));
    std::stable_sort(found.begin(), found.end(), [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
    return found;
}

// Whether the word begins with the prefix as written or with its closing
// з/с changed by the next letter (рас- for раз-).
bool BeginsWithPrefix(std::string_view word, std::string_view prefix) {
    if (word.size() < prefix.size()) return false;
    const std::string_view head = word.substr(0, prefix.size());
    if (head == prefix) return true;
    if (head.substr(0, head.size() - 1) != prefix.substr(0, prefix.size() - 1)) return false;
    const char a = head.back(), b = prefix.back();
    return (a == U'з'_cp1251 && b == U'с'_cp1251) || (a == U'с'_cp1251 && b == U'з'_cp1251);
}

// What the rest of a word may be before the junction with its prefix
// changed it: itself, or without the hard sign or apostrophe, or with и/і
// for ы, or with у for ў.
std::vector<std::string> RestsBeforeJunction(int lang, std::string_view tail) {
    std::vector<std::string> rests{std::string(tail)};
    if (tail.empty()) return rests;
    const char first = tail.front();
    if (first == U'ъ'_cp1251 || first == '\'') rests.emplace_back(tail.substr(1));
    std::string changed(tail);
    if (first == U'ы'_cp1251) changed.front() = lang == kBelarusian ? U'і'_cp1251 : U'и'_cp1251;
    else if (first == U'ў'_cp1251) changed.front() = U'у'_cp1251;
    if (changed != tail) rests.push_back(changed);
    return rests;
}

bool IsParticiple(TBelModule& module, int lang, int32_t no) {
    module.LoadWord(lang, no);
    bool alt = false;
    int form = 1;
    const std::string lemma = BuildFirstForm(lang, module.CurWord.Osnova, module.CurEtalon.Forms, 0, alt, form);
    std::string_view stem = lemma;
    if (stem.ends_with(lang == kBelarusian ? "ца"_cp1251 : "ся"_cp1251)) stem.remove_suffix(2);
    const auto endsIn = [&](std::string_view ending) { return stem.ends_with(ending); };
    return lang == kBelarusian ? std::any_of(kBelParticipleEndings.begin(), kBelParticipleEndings.end(), endsIn)
                               : std::any_of(kRusParticipleEndings.begin(), kRusParticipleEndings.end(), endsIn);
}

bool Joins(TBelModule& module, TWordPrefixes::TJoins joins, const TWordFormArgs& hit) {
    if (joins == TWordPrefixes::TJoins::NounsAndAdjectives) return hit.Kind == kNoun || hit.Kind == kAdjective;
    return IsVerb(hit.Kind) || (hit.Kind == kAdjective && IsParticiple(module, SourceLang, hit.No));
}

// Whether the reading's translations fit the target prefix: there is one,
// none already begins with the prefix (сказаться is здавацца, not
// з+здавацца: the split was wrong), and, when known is asked for, the
// target dictionary has the prefix joined to one of them as a word.
bool FitsTranslations(TBelModule& module, const TWordFormArgs& hit, std::string_view targetPrefix, bool known) {
    if (!module.ForEachTranslation(hit.No, hit.Kind, nullptr, hit.Alt, hit.Form)) return false;
    if (targetPrefix.empty()) return true;
    std::vector<std::string> translations;
    module.ForEachTranslation(hit.No, hit.Kind, [&](const TWordFormArgs& t) {
        if (IsCollocNo(t.No)) return;
        module.LoadWord(TargetLang, t.No);
        std::string form;
        if (TryBuildForm(TargetLang, module.CurWord.Osnova, module.CurEtalon.Forms, true, form, t.Alt != 0, t.Form))
            translations.push_back(std::move(form));
    }, hit.Alt, hit.Form);
    const auto prefixed = [&](const std::string& t) { return BeginsWithPrefix(t, targetPrefix); };
    if (std::any_of(translations.begin(), translations.end(), prefixed)) return false;
    if (!known) return true;
    const TDirectionSwitch target(module, TargetLang);
    return std::any_of(translations.begin(), translations.end(), [&](const std::string& t) {
        return SeekWord(module, JoinPrefix(SourceLang, std::string(targetPrefix), t), {});
    });
}

// A verbal prefix of one or two letters is as often the start of another
// word (спажываць is not с+пажываць, надаць not на+даць): it is taken only
// where the target dictionary knows the prefixed translation.
bool NeedsKnownResult(const TWordPrefixes::TPair& pair, std::string_view prefix) {
    return pair.joins == TWordPrefixes::TJoins::Verbs && prefix.size() <= 2;
}

}  // namespace

std::optional<std::string> SeekPrefixedWord(TBelModule& module, const TWordPrefixes& prefixes,
                                            std::string_view surface, const TWordFormProc& proc) {
    const int lang = SourceLang;
    for (const std::string_view prefix : SourcePrefixes(prefixes, lang)) {
        if (!BeginsWithPrefix(surface, prefix)) continue;
        // A one-letter prefix before a vowel is mostly the start of another
        // word (запусціць is not з+апусціць).
        if (prefix.size() == 1 && surface.size() > 1 && kAllVowels.Contains(surface[1])) continue;
        for (const std::string& rest : RestsBeforeJunction(lang, surface.substr(prefix.size()))) {
            if (rest.size() < kShortestRest || JoinPrefix(lang, std::string(prefix), rest) != surface) continue;
            std::vector<TWordFormArgs> hits;
            SeekWord(module, rest, [&](const TWordFormArgs& hit) { hits.push_back(hit); });
            for (const TWordPrefixes::TPair& pair : prefixes.Pairs) {
                if (Side(pair, lang) != prefix) continue;
                const std::string_view target = Side(pair, TargetLang);
                bool joined = false;
                for (const TWordFormArgs& hit : hits)
                    if (Joins(module, pair.joins, hit) &&
                        FitsTranslations(module, hit, target, NeedsKnownResult(pair, prefix))) {
                        joined = true;
                        proc(hit);
                    }
                if (joined) return std::string(target);
            }
        }
    }
    return std::nullopt;
}

}  // namespace kunimor
