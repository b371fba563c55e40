/*
 * Builds the translation variants offered for one source word, either given directly or found at a
 * line and column. Each dictionary reading of the lower-cased, normalised word is looked up for
 * its translations, each translation is turned into target text, and the results are gathered in
 * the shared VariantGroups, which every call clears first. A group is titled with the reading's
 * dictionary form, and its items keep only distinct texts. A TDirectionSwitch for lang is held for
 * the whole build, so every lookup below runs under it.
 */
#include "translator/Variants.h"

#include <algorithm>

#include "dictionary/BelModule.h"
#include "dictionary/DirectionSwitch.h"
#include "ground/Direction.h"
#include "ground/Language.h"
#include "dictionary/TagCodes.h"
#include "morphology/FormSynthesis.h"
#include "dictionary/StemSeeker.h"
#include "ground/LetterCase.h"
#include "ground/NormalizeWord.h"
#include "translator/PhraseFinders.h"
#include "translator/PositionTable.h"

namespace kunimor {
namespace {

// One dictionary hit, either a reading of the source word or one of its translations; partCode and
// negation are filled only from translation links and stay 0 and false for readings.
struct TFound {
    int32_t no = 0;
    int form = 0;
    bool alt = false;
    int kind = 0;
    uint8_t partCode = 0;
    bool negation = false;
};

std::vector<TFound> Readings(TBelModule& module, const std::string& word) {
    std::vector<TFound> readings;
    SeekWord(module, word, [&](const TWordFormArgs& a) {
        readings.push_back({a.No, a.Form, a.Alt != 0, a.Kind, 0, false});
    });
    return readings;
}

// Translations are asked in the reading's own form and ending variant (alt as 1 or 0); with a
// Belarusian source, links carrying a nonzero CrossCode are skipped.
std::vector<TFound> Translations(TBelModule& module, const TFound& reading) {
    std::vector<TFound> found;
    module.ForEachTranslation(
        reading.no, reading.kind,
        [&](const TWordFormArgs& a) {
            // Participle links are rewritten into relative clauses only in Belarusian.
            if (SourceLang == kBelarusian && a.CrossCode != 0) return;
            found.push_back({a.No, a.Form, a.Alt != 0, a.Kind, a.CrossCode, a.CrossFlag});
        },
        reading.alt ? 1 : 0, reading.form);
    return found;
}

// A collocation number gives the loaded collocation's text in the wanted form; any other word is
// loaded, and its CurWord and CurEtalon records are copied before RelativeClauseText builds the
// text.
std::string TranslationText(TBelModule& module, const TFound& t) {
    if (IsCollocNo(t.no)) {
        module.LoadColloc(TargetLang, t.no);
        return module.CollocText(TargetLang, module.CurColloc, t.alt ? 1 : 0, t.form);
    }
    module.LoadWord(TargetLang, t.no);
    const TWordsRec word = module.CurWord;
    const TEtalonRec etalon = module.CurEtalon;
    return module.RelativeClauseText(TargetLang, word, t.alt, t.form, t.negation, t.partCode, etalon);
}

}  // namespace

bool BuildVariants(TBelModule& module, int lang, std::string word) {
    // Cleared before any early return, so a false result never leaves the groups of an earlier
    // word.
    VariantGroups.clear();
    if (word.empty()) return false;
    word = LowerCaseCyr(word);
    NormalizeWord(lang, word);
    TDirectionSwitch direction(module, lang);
    const std::vector<TFound> readings = Readings(module, word);
    if (readings.empty()) return false;
    for (const TFound& reading : readings) {
        const std::vector<TFound> translations = Translations(module, reading);
        std::string text = DictionaryForm(module, reading.no);
        // Only the last group is compared, so readings with the same dictionary form share a group
        // only when they come one after another.
        if (VariantGroups.empty() || VariantGroups.back().Text != text)
            VariantGroups.push_back({reading.no, std::move(text), {}});
        std::vector<TVariantItem>& items = VariantGroups.back().Items;
        for (const TFound& t : translations) {
            std::string itemText = TranslationText(module, t);
            // A form the target word lacks gives no text, nothing to offer.
            if (itemText.empty()) continue;
            // Duplicates are matched by text: the first translation that yields a given text keeps
            // its number and codes, and later ones are dropped.
            const bool known = std::any_of(items.begin(), items.end(),
                                           [&](const TVariantItem& item) { return item.Text == itemText; });
            if (!known) items.push_back({t.no, t.partCode, static_cast<uint8_t>(t.negation), std::move(itemText)});
        }
    }
    return true;
}

// A position that matches no word gives an empty word, and BuildVariants then returns false with
// no groups.
bool BuildVariantsAt(TBelModule& module, int32_t line, int32_t column) {
    int index = 0;
    const std::string word = FindPosition(line, column, index) ? Positions[static_cast<std::size_t>(index)].SourceWord
                                                               : std::string();
    return BuildVariants(module, SourceLang, word);
}

}  // namespace kunimor
