#include "translator/ParticleAdjustment.h"

#include <algorithm>
#include <span>

#include "dictionary/BelModule.h"
#include "ground/Direction.h"
#include "ground/Language.h"
#include "ground/Alphabet.h"
#include "ground/CharSet.h"
#include "ground/Cp1251Literal.h"
#include "ground/LetterCase.h"
#include "translator/ElementList.h"

namespace kunimor {
namespace {

constexpr CharSet kBelConsonantsAfterZ{"'ўбвгджзйклмнпрстфхцчшь"_cp1251};
constexpr CharSet kSibilants{"жзмсш"_cp1251};
constexpr CharSet kRusConsonants{"бвгджзйклмнпрстфхцчшщъь"_cp1251};
constexpr CharSet kLikeV{"в"_cp1251};
constexpr CharSet kLikeS{"сзшж"_cp1251};
constexpr std::string_view kSettledAfterV[] = {"мн"_cp1251, "двор"_cp1251};
constexpr std::string_view kSettledAfterS[] = {"мн"_cp1251, "вс"_cp1251};

// Russian в and с take о before a cluster they would merge with (во
// внимание, со стола, со шкафа) and before the words whose clusters usage
// settled so (во мне, во дворе, со мной, со всеми).
bool TakesRussianO(char preposition, const std::string& next) {
    if (next.size() < 2 || !kRusConsonants.Contains(next[1])) return false;
    const bool v = preposition == U'в'_cp1251;
    const CharSet& alike = v ? kLikeV : kLikeS;
    if (alike.Contains(next[0])) return true;
    const std::span<const std::string_view> settled = v ? std::span<const std::string_view>(kSettledAfterV) : kSettledAfterS;
    for (std::string_view start : settled)
        if (next.starts_with(start)) return true;
    return false;
}

constexpr CharSet kRusVowelsStartingO{"аиоуэ"_cp1251};
constexpr std::string_view kTakingObo[] = {"мне"_cp1251, "всё"_cp1251, "все"_cp1251, "всех"_cp1251, "всем"_cp1251};

// Russian о is об before a vowel (об ошибке) and обо before мне and the
// forms of всё that usage settled so (обо мне, обо всём).
std::string_view RussianO(const std::string& next) {
    if (std::find(std::begin(kTakingObo), std::end(kTakingObo), next) != std::end(kTakingObo)) return "обо"_cp1251;
    return !next.empty() && kRusVowelsStartingO.Contains(next[0]) ? "об"_cp1251 : "о"_cp1251;
}

// The text of the word after el when only a space stands between.
const std::string* NextText(TWordEl* el) {
    if (!el->Next || SepAfter(el) != ' ' || el->Next->Text.empty()) return nullptr;
    return &el->Next->Text;
}
const std::string* PrevText(TWordEl* el) {
    if (!el->Prev || SepAfter(el->Prev) != ' ' || el->Prev->Text.empty()) return nullptr;
    return &el->Prev->Text;
}

class TParticles {
public:
    explicit TParticles(TBelModule& module) : module_(module) {}

    void Adjust(TWordEl* el) const {
        const int32_t word = el->Trans->WordNo;
        if (TargetLang == kBelarusian)
            AdjustBelarusian(el, word);
        else
            AdjustRussian(el, word);
    }

private:
    bool Is(int32_t word, std::string_view a, std::string_view b) const {
        return word == Target(a) || word == Target(b);
    }
    int32_t Target(std::string_view stem) const { return module_.SpecialWordNo(TargetLang, std::string(stem)); }

    void AdjustBelarusian(TWordEl* el, int32_t word) const {
        // With no word to merge with (a number, a Latin word) у and з stay plain.
        if (Is(word, "у"_cp1251, "ва"_cp1251)) {
            const std::string* next = NextText(el);
            el->Text = next && next->front() == U'у'_cp1251 ? "ва"_cp1251 : "у"_cp1251;
        } else if (Is(word, "з"_cp1251, "са"_cp1251)) {
            const std::string* next = NextText(el);
            const bool cluster = next && next->size() >= 2 && kSibilants.Contains((*next)[0]) &&
                                 kBelConsonantsAfterZ.Contains((*next)[1]);
            el->Text = cluster ? "са"_cp1251 : "з"_cp1251;
        } else if (Is(word, "ж"_cp1251, "жа"_cp1251)) {
            if (const std::string* prev = PrevText(el))
                el->Text = kBelVowels.Contains(prev->back()) ? "ж"_cp1251 : "жа"_cp1251;
        } else if (Is(word, "б"_cp1251, "бы"_cp1251)) {
            if (const std::string* prev = PrevText(el))
                el->Text = kBelVowels.Contains(prev->back()) ? "б"_cp1251 : "бы"_cp1251;
        }
    }

    void AdjustRussian(TWordEl* el, int32_t word) const {
        if (Is(word, "в"_cp1251, "во"_cp1251) || Is(word, "с"_cp1251, "со"_cp1251)) {
            if (el->Text.empty()) return;
            // No word to merge with (a number, a Latin word): the plain form.
            const char a = el->Text.front();
            el->Text = std::string(1, a);
            const std::string* next = NextText(el);
            if (next && TakesRussianO(a, LowerCaseCyr(*next))) el->Text += U'о'_cp1251;
        } else if (word == Target("о"_cp1251)) {
            if (const std::string* next = NextText(el)) el->Text = std::string(RussianO(LowerCaseCyr(*next)));
        } else if (Is(word, "ж"_cp1251, "же"_cp1251)) {
            el->Text = "же"_cp1251;
        } else if (Is(word, "б"_cp1251, "бы"_cp1251)) {
            el->Text = "бы"_cp1251;
        }
    }

    TBelModule& module_;
};

}  // namespace

void AdjustParticles(TBelModule& module) {
    const TParticles particles(module);
    for (TWordEl* el = ElementList; el; el = el->Next) {
        if (!el->Trans || !el->Trans->IsSpecial) continue;
        el->Trans->IsSpecial = false;
        particles.Adjust(el);
    }
}

}  // namespace kunimor
