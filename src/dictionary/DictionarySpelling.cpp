/*
 * Hooks the loaded dictionary into a spelling analyser for as long as a TDictionarySpelling lives.
 * The constructor installs the callbacks, and the destructor clears them and restores the
 * alphabet. When the analyser asks for help, all the callbacks share one TKnownForms table;
 * otherwise only KnowsWord is set, and it seeks each word through the module's stems.
 */
#include "dictionary/DictionarySpelling.h"

#include "dictionary/BelModule.h"
#include "dictionary/KnownForms.h"
#include "dictionary/StemSeeker.h"
#include "ground/Alphabet.h"
#include "ground/Language.h"

namespace kunimor {

TDictionarySpelling::TDictionarySpelling(TOrthoAnalyzer& analyzer, TBelModule& module)
    : analyzer_(analyzer), belarusianAlphabet_(SrcLetters() == LettersOf(kBelarusian).letters) {
    SetAlphabet(analyzer.SpellLanguage());
    // Without a loaded dictionary no callback is installed, though the destructor still clears all
    // four.
    if (!module.Loaded) return;
    direction_.emplace(module, analyzer.SpellLanguage());
    const int lang = analyzer.SpellLanguage();
    // Helping, the analyser asks for hundreds of near spellings of a word it
    // does not know: the table of every form answers those in time.
    if (analyzer.DictionaryHelps) {
        const std::shared_ptr<const TKnownForms> forms = KnownFormsOf(module, lang);
        // The lambdas hold the shared table, so it outlives a rebuild by KnownFormsOf.
        analyzer.KnowsWord = [forms, lang](std::string_view lower) { return forms->Contains(SpellingKey(lang, lower)); };
        analyzer.NewToLexicon = [forms, lang](std::string_view lower) {
            return forms->HasNewCombination(SpellingKey(lang, lower));
        };
        analyzer.LooksLikeSlip = [forms, lang](std::string_view lower, const std::vector<std::string>& near) {
            std::vector<std::string> keys;
            for (const std::string& n : near) keys.push_back(SpellingKey(lang, n));
            return forms->LooksLikeSlip(SpellingKey(lang, lower), keys);
        };
        analyzer.HardlyAnyWordEndsWith = [forms](std::string_view ending) { return forms->HardlyAnyEndsWith(ending); };
        return;
    }
    // This KnowsWord holds module by reference, so the module must outlive the analyser's use of
    // it.
    analyzer.KnowsWord = [&module, lang](std::string_view lower) {
        return SeekWord(module, SpellingKey(lang, lower), {});
    };
}

TDictionarySpelling::~TDictionarySpelling() {
    analyzer_.KnowsWord = nullptr;
    analyzer_.NewToLexicon = nullptr;
    analyzer_.LooksLikeSlip = nullptr;
    analyzer_.HardlyAnyWordEndsWith = nullptr;
    SetAlphabet(belarusianAlphabet_ ? kBelarusian : kRussian);
}

}  // namespace kunimor
