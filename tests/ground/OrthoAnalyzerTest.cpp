/*
 * Checks TOrthoAnalyzer, which judges words by the spelling rules of a language and counts the
 * errors and warnings it finds. In explain mode it also fills SpellSuggestions and
 * SpellExplanation for the last word. CheckWord judges one word, given the character before it.
 * CheckText walks SpellText and calls a correction sink, a per-stretch marker and a progress
 * callback. With the frequency check off, only the rules and the optional KnowsWord and
 * LooksLikeSlip callbacks decide. Within one CheckText run each spelling is weighed against the
 * lexicon once, and that memory is dropped when the run ends.
 */
#include "ground/OrthoAnalyzer.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/Text.h"

namespace kunimor {
namespace {

std::vector<std::string> InUtf8(const std::vector<std::string>& cp1251) {
    std::vector<std::string> out;
    for (const std::string& s : cp1251) out.push_back(U(s));
    return out;
}

// An analyser without frequency lists, for the rules alone.
struct RulesOnly {
    // lists is declared before analyzer because the analyzer is built on it, and members are
    // initialised in declaration order.
    TFreqLists lists;
    TOrthoAnalyzer analyzer{lists};

    // explain chooses explain mode, which fills suggestions and explanations.
    explicit RulesOnly(int lang, bool explain = true) {
        analyzer.UseFreqCheck = false;
        analyzer.SetSpellLanguage(lang, explain);
    }
};

struct WordCase {
    const char* note;
    char prevChar;  // ASCII or 0; Cyrillic context is given as prevUtf8
    const char* prevUtf8;
    const char* word;
    int verdict;
    std::vector<std::string> suggestions;
};

// Lets gtest name a failing parameter by its note and word instead of dumping the struct.
void PrintTo(const WordCase& c, std::ostream* os) { *os << c.note << ": " << c.word; }

class BelarusianWords : public testing::TestWithParam<WordCase> {};

TEST_P(BelarusianWords, GetTheirVerdictAndFinalSuggestions) {
    const WordCase& c = GetParam();
    // A Cyrillic context letter comes from prevUtf8, otherwise prevChar is used. 0 means no word
    // before, as at the start of a text.
    const char prev = c.prevUtf8 ? W(c.prevUtf8).front() : c.prevChar;
    RulesOnly explain(1, true);
    EXPECT_EQ(explain.analyzer.CheckWord(prev, W(c.word)), c.verdict);
    EXPECT_EQ(InUtf8(explain.analyzer.SpellSuggestions), c.suggestions);
    // Each error or warning must come with an explanation; correct words and non-words need none.
    if (c.verdict != kSpellCorrect && c.verdict != kSpellNotAWord) {
        EXPECT_FALSE(explain.analyzer.SpellExplanation.empty());
    }
    // A second analyser outside explain mode must reach the same verdict and leave the suggestions
    // empty.
    RulesOnly quick(1, false);
    EXPECT_EQ(quick.analyzer.CheckWord(prev, W(c.word)), c.verdict) << "outside explain mode";
    EXPECT_TRUE(quick.analyzer.SpellSuggestions.empty());
}

// Suggestions are compared as ordered lists, so each row also fixes their order, as with тэма
// before цема.
INSTANTIATE_TEST_SUITE_P(
    Acceptance, BelarusianWords,
    testing::Values(
        WordCase{"ў after a vowel of the word before", 0, "а", "ўсход", kSpellCorrect, {}},
        WordCase{"ў after a consonant", 0, "м", "ўсход", kSpellError, {"усход"}},
        WordCase{"the first letter of a text is not judged", 0, nullptr, "ўсход", kSpellCorrect, {}},
        WordCase{"ў closing a syllable", 0, nullptr, "сказаў", kSpellCorrect, {}},
        WordCase{"в at the end, then Rule 2 on the suggestion", 0, nullptr, "сказав", kSpellError, {"сказаў"}},
        WordCase{"шч", 0, nullptr, "шчасце", kSpellCorrect, {}},
        WordCase{"щ is not Belarusian", 0, nullptr, "щасце", kSpellError, {"шчасце"}},
        WordCase{"apostrophe between consonant and iotated vowel", 0, nullptr, "сям'я", kSpellCorrect, {}},
        WordCase{"apostrophe after a vowel", 0, nullptr, "на'я", kSpellError, {}},
        WordCase{"hard т before э", 0, nullptr, "тэма", kSpellCorrect, {}},
        WordCase{"т before е", 0, nullptr, "тема", kSpellError, {"тэма", "цема"}},
        WordCase{"three unstressed о", 0, nullptr, "молоко", kSpellWarning,
                 {"малака", "малако", "малока", "молака"}},
        WordCase{"Latin i in a capitalised word", 0, nullptr, "Мiнск", kSpellError, {"Мінск"}},
        WordCase{"digits only", 0, nullptr, "123", kSpellNotAWord, {}},
        WordCase{"й after a consonant", 0, nullptr, "пйеса", kSpellError, {}},
        WordCase{"Russian reflexive ending", 0, nullptr, "вучытся", kSpellWarning, {"вучыцца"}},
        WordCase{"ке offers цы and кэ", 0, nullptr, "руке", kSpellWarning, {"рукэ", "руцы"}}));

// тема gives the one error and молоко the one warning, 123 is not a word and хата is correct.
// Non-words count towards neither total.
TEST(OrthoAnalyzer, CountsErrorsAndWarningsButNotNonWords) {
    RulesOnly r(1);
    r.analyzer.CheckWord(0, W("тема"));
    r.analyzer.CheckWord(0, W("молоко"));
    r.analyzer.CheckWord(0, "123");
    r.analyzer.CheckWord(0, W("хата"));
    EXPECT_EQ(r.analyzer.SpellErrors, 1);
    EXPECT_EQ(r.analyzer.SpellWarnings, 1);
}

TEST(OrthoAnalyzer, WithoutHeuristicsOnlyTheAlphabetIsChecked) {
    RulesOnly r(1);
    // With the heuristics off only the alphabet is checked, so щ is still an error while тема and
    // молоко pass.
    r.analyzer.EuristicAnalyze = false;
    EXPECT_EQ(r.analyzer.CheckWord(0, W("тема")), kSpellCorrect);
    EXPECT_EQ(r.analyzer.CheckWord(0, W("молоко")), kSpellCorrect);
    EXPECT_EQ(r.analyzer.CheckWord(0, W("щасце")), kSpellError);
}

TEST(OrthoAnalyzer, ExplainsInTheAnalysersOwnWords) {
    RulesOnly r(1);
    r.analyzer.CheckWord(0, W("тема"));
    // Each explanation line ends in "\r". A word that breaks two rules gets one line per rule, as
    // щасце does.
    EXPECT_EQ(U(r.analyzer.SpellExplanation),
              "Сочетание \"те\" нарушает правило написания согласного \"т\" перед гласными \"і, е, ё, ю, я\" и "
              "мягким знаком\r");
    r.analyzer.CheckWord(0, W("щасце"));
    EXPECT_EQ(U(r.analyzer.SpellExplanation),
              "Символ \"щ\" не входит в алфавит языка\rСочетание букв \"щ\" почти никогда не используется.\r");
}

TEST(OrthoAnalyzer, RussianGetsOnlyTheAlphabetAndShortIRules) {
    RulesOnly r(0);
    EXPECT_EQ(r.analyzer.CheckWord(0, W("тема")), kSpellCorrect);
    EXPECT_EQ(r.analyzer.CheckWord(0, W("щука")), kSpellCorrect);
    EXPECT_EQ(r.analyzer.CheckWord(0, W("сказаў")), kSpellError);
    EXPECT_EQ(r.analyzer.CheckWord(0, W("пйеса")), kSpellError);
}

TEST(OrthoAnalyzer, AKnownWordIsNeverAnErrorAndKnownSuggestionsComeFirst) {
    RulesOnly r(1);
    // A known word is correct even where a rule would flag it. A known suggestion moves to the
    // front, so Correction gives малако. With DictionaryHelps off the callback is ignored: тест is
    // an error again, and Correction falls back to the last entry of the sorted list.
    r.analyzer.KnowsWord = [](std::string_view w) {
        const std::string word = U(std::string(w));
        return word == "тест" || word == "малако";
    };
    EXPECT_EQ(r.analyzer.CheckWord(0, W("тест")), kSpellCorrect) << "Rule 7 would flag те";
    EXPECT_EQ(r.analyzer.CheckWord(0, W("молоко")), kSpellWarning);
    EXPECT_EQ(InUtf8(r.analyzer.SpellSuggestions), (std::vector<std::string>{"малако", "малака", "малока", "молака"}));
    EXPECT_EQ(U(r.analyzer.Correction()), "малако");
    r.analyzer.DictionaryHelps = false;
    EXPECT_EQ(r.analyzer.CheckWord(0, W("тест")), kSpellError);
    r.analyzer.CheckWord(0, W("молоко"));
    EXPECT_EQ(U(r.analyzer.Correction()), "молака") << "the last of the sorted list";
}

TEST(OrthoAnalyzer, AKnownWordStillNeedsTheUThePrecedingWordAsks) {
    RulesOnly r(1);
    // Knowing the word does not lift the rule about ў after a consonant in the word before.
    r.analyzer.KnowsWord = [](std::string_view w) { return U(std::string(w)) == "ўсход"; };
    EXPECT_EQ(r.analyzer.CheckWord(W("м").front(), W("ўсход")), kSpellError);
    EXPECT_EQ(r.analyzer.CheckWord(W("а").front(), W("ўсход")), kSpellCorrect);
}

TEST(OrthoAnalyzer, AWordOneLetterFromKnownOnesIsAnErrorWhenTheLexiconTakesItForASlip) {
    RulesOnly r(1);
    r.analyzer.KnowsWord = [](std::string_view w) {
        const std::string word = U(std::string(w));
        return word == "юнга" || word == "кніга";
    };
    bool slip = false;
    std::vector<std::string> asked;
    // Records the near words it is handed. While the answer is no, asked stays empty; once it is
    // yes, asked holds both known words one letter from кнга.
    r.analyzer.LooksLikeSlip = [&](std::string_view, const std::vector<std::string>& near) {
        asked = InUtf8(near);
        return slip;
    };
    EXPECT_EQ(r.analyzer.CheckWord(0, W("кнга")), kSpellCorrect) << "a word the lexicon lacks";
    EXPECT_TRUE(asked.empty()) << "not broken as a slip leaves a word: no near words sought";
    slip = true;
    EXPECT_EQ(r.analyzer.CheckWord(0, W("кнга")), kSpellError);
    EXPECT_EQ(asked.size(), 2U) << "every known word one letter away is weighed";
    EXPECT_EQ(InUtf8(r.analyzer.SpellSuggestions), (std::vector<std::string>{"кніга", "юнга"}))
        << "a letter left out is likelier than a first letter struck for a far key";
    r.analyzer.SetSpellLanguage(1, false);
    EXPECT_EQ(r.analyzer.CheckWord(0, W("кнга")), kSpellError) << "outside explain mode too";
}

TEST(OrthoAnalyzer, ARunWeighsEachSpellingOnceAndForgetsWhenItEnds) {
    RulesOnly r(1, false);
    r.analyzer.KnowsWord = [](std::string_view w) { return U(std::string(w)) == "кніга"; };
    int asked = 0;
    bool slip = true;
    // Counts every call, to show that a spelling repeated within one run is weighed only once.
    r.analyzer.LooksLikeSlip = [&](std::string_view, const std::vector<std::string>&) {
        ++asked;
        return slip;
    };
    r.analyzer.SpellText = W("кнга, кнга і Кнга");
    std::vector<int> verdicts;
    // Empty callbacks are accepted for the sink and the progress report. Verdicts of non-word
    // stretches are dropped here.
    r.analyzer.CheckText({}, [&](int v, int, int) { if (v != kSpellNotAWord) verdicts.push_back(v); }, {});
    EXPECT_EQ(verdicts, (std::vector<int>{kSpellError, kSpellError, kSpellCorrect, kSpellCorrect}))
        << "і is too short to judge so; Кнга inside a sentence may be a name";
    EXPECT_EQ(asked, 2) << "whether it could be a slip, then with its near words: once for both";
    slip = false;
    EXPECT_EQ(r.analyzer.CheckWord(0, W("кнга")), kSpellCorrect) << "outside the run the lexicon is asked again";
}

// One marker call: a verdict and the half-open range [from, to) it covers in SpellText.
struct Stretch {
    int verdict, from, to;
    bool operator==(const Stretch&) const = default;
};

TEST(OrthoAnalyzer, CheckTextMarksCorrectsAndReportsProgress) {
    RulesOnly r(1);
    // Offsets count one unit per letter. на spans 0 to 2, the second ўсход 14 to 19, and тема,
    // inside apostrophes, 21 to 25.
    r.analyzer.SpellText = W("на ўсход, дом ўсход 'тема'");
    std::string corrected;
    std::vector<Stretch> marks;
    std::vector<int> progress;
    r.analyzer.CheckText([&](const std::string& piece) { corrected += piece; },
                         [&](int v, int from, int to) { marks.push_back({v, from, to}); },
                         [&](int pos, int total) {
                             progress.push_back(pos);
                             EXPECT_EQ(total, static_cast<int>(r.analyzer.SpellText.size()));
                         });
    // Only the errors are rewritten. ўсход after дом becomes усход, and тема becomes цема, the
    // last of its two suggestions. The first ўсход follows the vowel of на and stays as it is.
    EXPECT_EQ(U(corrected), "на ўсход, дом усход 'цема'");
    // Verdict 0 marks the correct words and 2 marks the two errors, matching the case list above.
    const std::vector<Stretch> words{{0, 0, 2}, {0, 3, 8}, {0, 10, 13}, {2, 14, 19}, {2, 21, 25}};
    std::vector<Stretch> wordMarks;
    for (const Stretch& s : marks)
        if (s.verdict != kSpellNotAWord) wordMarks.push_back(s);
    EXPECT_EQ(wordMarks, words);
    EXPECT_EQ(marks.back(), (Stretch{kSpellNotAWord, 25, 26})) << "the closing apostrophe goes to the gap";
    // Progress is reported at the start of each word, before it is judged, with the size of the
    // whole text as the total.
    EXPECT_EQ(progress, (std::vector<int>{0, 3, 10, 14, 21}));
    EXPECT_EQ(r.analyzer.SpellErrors, 2);
}

TEST(OrthoAnalyzer, AbortStopsBeforeTheNextWord) {
    RulesOnly r(1, false);
    r.analyzer.SpellText = W("тема тема тема");
    int words = 0;
    // The progress callback raises SpellAbort while the first word is pending. That word is still
    // judged, giving one error, and the walk stops before the second word.
    r.analyzer.CheckText({}, {}, [&](int, int) {
        ++words;
        r.analyzer.SpellAbort = true;
    });
    EXPECT_EQ(words, 1);
    EXPECT_EQ(r.analyzer.SpellErrors, 1);
}

}  // namespace
}  // namespace kunimor
