/*
 * Rewrites a noun's nominative plural, and the accusative plural where it equals it, when the
 * dative plural shows a stem whose stressed vowels replace the nominative's unstressed ones.
 * StressedStem compares the two forms letter by letter, and IsStressedFor holds the allowed vowel
 * pairs. The new form is the dative's stem plus the nominative's last letter, and only main
 * entries equal to the old nominative are rewritten.
 */
#include "import/BelarusianPluralStems.h"

#include "ground/Cp1251Literal.h"
#include "morphology/WordKind.h"

#include <array>
#include <utility>

namespace kunimor::import {

namespace {

// Plural slots of a noun's paradigm as this file reads them.
constexpr int kNominativePlural = 7, kDativePlural = 9, kAccusativePlural = 10;

// A stressed vowel of the plural stem and the unstressed one it stands for.
bool IsStressedFor(char stressed, char unstressed) {
    static constexpr std::array<std::pair<char, char>, 5> kPairs = {{{"о"_cp1251[0], "а"_cp1251[0]},
                                                                     {"ё"_cp1251[0], "я"_cp1251[0]},
                                                                     {"ё"_cp1251[0], "е"_cp1251[0]},
                                                                     {"э"_cp1251[0], "а"_cp1251[0]},
                                                                     {"э"_cp1251[0], "е"_cp1251[0]}}};
    for (const auto& [s, u] : kPairs)
        if (stressed == s && unstressed == u) return true;
    return false;
}

// The dative plural's stem where it is the nominative's with stressed
// vowels (галов-ам beside галав-ы), or empty.
std::string StressedStem(const std::string& nominative, const std::string& dative) {
    if (!dative.ends_with("ам"_cp1251) && !dative.ends_with("ям"_cp1251)) return {};
    const std::string stem = dative.substr(0, dative.size() - 2);
    // The nominative must be exactly one letter longer than the stem, which is its one-letter
    // ending; hyphenated words are left out.
    if (nominative.size() != stem.size() + 1 || nominative.find('-') != std::string::npos) return {};
    bool changed = false;
    // Every differing letter must be a listed pair. галов against галав differs only in о for а,
    // so галовы results.
    for (size_t i = 0; i < stem.size(); ++i) {
        if (stem[i] == nominative[i]) continue;
        if (!IsStressedFor(stem[i], nominative[i])) return {};
        changed = true;
    }
    // Empty when nothing differs, so nouns whose plural keeps the stem are untouched.
    return changed ? stem : std::string();
}

}  // namespace

void RepairBelarusianPluralStems(std::vector<TLexeme>& lexemes, TImportReport& report) {
    for (TLexeme& w : lexemes) {
        if (w.Kind != kNoun) continue;
        const std::string* nominative = MainForm(w, kNominativePlural);
        const std::string* dative = MainForm(w, kDativePlural);
        if (!nominative || !dative) continue;
        const std::string stem = StressedStem(*nominative, *dative);
        if (stem.empty()) continue;
        const std::string wrong = *nominative;
        const std::string right = stem + wrong.back();
        for (TLexeme::TForm& f : w.Forms) {
            // The accusative is rewritten only where its text is the old nominative.
            if (f.Alt || f.Text != wrong || (f.Form != kNominativePlural && f.Form != kAccusativePlural)) continue;
            report.CountExample("repaired", "Belarusian noun: nominative plural without the plural's stressed stem",
                                wrong + " > " + right);
            f.Text = right;
        }
    }
}

}  // namespace kunimor::import
