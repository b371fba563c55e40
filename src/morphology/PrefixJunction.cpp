/*
 * Spells the junction of a prefix and a word in Russian or Belarusian: JoinPrefix may change the
 * word's first letter (у→ў, и/і→ы), may have Assimilate voice or unvoice the prefix's closing з/с,
 * or may insert a separator before an iotated vowel; the hard-prefix lists decide the и→ы change.
 */
#include "morphology/PrefixJunction.h"

#include "ground/Alphabet.h"
#include "ground/CharSet.h"
#include "ground/Cp1251Literal.h"
#include "ground/Language.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kunimor {

namespace {

// Only these count as voiceless; any other next letter, vowels included, makes the closing letter
// з.
constexpr CharSet kVoiceless{"кпстфхцчш"_cp1251};
constexpr CharSet kIotated{"еёюя"_cp1251};

// The prefixes after which и/і is written ы: the native ones ending in a
// consonant (foreign ones keep и: постинфарктный, субінспектар).
constexpr std::array kRusHardPrefixes{"вз"_cp1251,  "вс"_cp1251,  "воз"_cp1251,   "вос"_cp1251,
                                      "из"_cp1251,  "ис"_cp1251,  "низ"_cp1251, "нис"_cp1251,   "раз"_cp1251,
                                      "рас"_cp1251, "роз"_cp1251, "рос"_cp1251, "без"_cp1251,   "бес"_cp1251,
                                      "от"_cp1251,  "об"_cp1251,  "под"_cp1251, "над"_cp1251,   "пред"_cp1251,
                                      "с"_cp1251, "через"_cp1251, "черес"_cp1251};
constexpr std::array kBelHardPrefixes{"ад"_cp1251,  "аб"_cp1251,  "пад"_cp1251, "над"_cp1251, "перад"_cp1251,
                                      "прад"_cp1251, "з"_cp1251,  "с"_cp1251,   "уз"_cp1251,  "ус"_cp1251,
                                      "раз"_cp1251, "рас"_cp1251, "без"_cp1251, "бес"_cp1251, "бяз"_cp1251,
                                      "бяс"_cp1251};

// The Russian prefixes whose closing з/с follows the next letter's voice.
constexpr std::array kRusVoicedPrefixes{"вз"_cp1251,  "вс"_cp1251,  "воз"_cp1251, "вос"_cp1251,
                                        "из"_cp1251,  "ис"_cp1251,  "низ"_cp1251, "нис"_cp1251,
                                        "раз"_cp1251, "рас"_cp1251, "роз"_cp1251, "рос"_cp1251,
                                        "без"_cp1251, "бес"_cp1251, "через"_cp1251, "черес"_cp1251};

template <size_t N>
bool Listed(const std::array<std::string_view, N>& list, std::string_view prefix) {
    return std::find(list.begin(), list.end(), prefix) != list.end();
}

// Any language other than Belarusian uses the Russian list.
bool HardPrefix(int lang, std::string_view prefix) {
    return lang == kBelarusian ? Listed(kBelHardPrefixes, prefix) : Listed(kRusHardPrefixes, prefix);
}

// The closing з/с of a prefix, voiced before a voiced letter.
void Assimilate(int lang, std::string& prefix, char next) {
    const char last = prefix.back();
    if (last != U'з'_cp1251 && last != U'с'_cp1251) return;
    bool voiced = !kVoiceless.Contains(next);
    // In Belarusian every prefix ending in з/с assimilates, with дыз/дыс taking з only before a
    // vowel; in Russian only the listed prefixes do, so с- stays as it is.
    if (lang == kBelarusian) {
        if (prefix == "дыз"_cp1251 || prefix == "дыс"_cp1251) voiced = kBelVowels.Contains(next);
    } else if (!Listed(kRusVoicedPrefixes, prefix)) {
        return;
    }
    // раз + писать: п is voiceless, so раз becomes рас, giving расписать.
    prefix.back() = voiced ? U'з'_cp1251 : U'с'_cp1251;
}

}  // namespace

std::string JoinPrefix(int lang, std::string prefix, std::string word) {
    // When either side is empty, nothing is adjusted.
    if (prefix.empty() || word.empty()) return prefix + word;
    const char last = prefix.back();
    const char first = word.front();
    const bool afterVowel = kAllVowels.Contains(last);
    // па + узняць → паўзняць.
    if (lang == kBelarusian && afterVowel && first == U'у'_cp1251) word.front() = U'ў'_cp1251;
    // A prefix ending in a vowel, ў or an apostrophe needs no further change.
    if (afterVowel || last == U'ў'_cp1251 || last == '\'') return prefix + word;
    // Hardness is judged on the prefix as it was passed in, before Assimilate can change its last
    // letter.
    const bool hard = HardPrefix(lang, prefix);
    Assimilate(lang, prefix, first);
    // The separator comes after assimilation and skips the и→ы step: раз + ехать → разъехать.
    if (kIotated.Contains(first)) return prefix + std::string(lang == kBelarusian ? "'" : "ъ"_cp1251) + word;
    // с + играть → сыграть; a prefix that is not listed leaves и unchanged.
    if (hard && (first == U'и'_cp1251 || first == U'і'_cp1251)) word.front() = U'ы'_cp1251;
    return prefix + word;
}

}  // namespace kunimor
