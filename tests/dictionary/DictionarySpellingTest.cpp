/*
 * Tests how a dictionary lends its word forms to the spelling analyzer. While a
 * TDictionarySpelling lives, the analyzer's KnowsWord answers from the dictionary and the source
 * language is Belarusian; both go back when it ends. The base fixture leaves the frequency check
 * off. NearWords fills the trigram lists from every dictionary form and turns the check on, so
 * near-spelling verdicts, suggestions and explanations can be tested. KnownFormsOf, ForEachForm
 * and LooksLikeSlip are checked against stem seeking and paradigm 15. ListedForms puts a word list
 * in the data folder for the tests that read one.
 */
#include "dictionary/DictionarySpelling.h"

#include "dictionary/EveryForm.h"
#include "dictionary/KnownForms.h"
#include "dictionary/StemSeeker.h"
#include "dictionary/WordListFile.h"
#include "ground/Alphabet.h"
#include "ground/Direction.h"
#include "ground/Language.h"
#include "ground/LetterCase.h"
#include "dictionary/Schema.h"
#include "support/FixtureDictionary.h"
#include "support/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

using namespace kunimor;

namespace {

class DictionarySpelling : public FixtureDictionary {
protected:
    TFreqLists lists;
    // Declared after lists, which it is built with, so lists is constructed first; swapping the
    // two members would hand it an unconstructed object.
    TOrthoAnalyzer analyzer{lists};

    void SetUp() override {
        FixtureDictionary::SetUp();
        // Left off here; NearWords turns it on only after it has filled the trigram lists the
        // check reads.
        analyzer.UseFreqCheck = false;
        // The true turns explain mode on, the mode later cases are first checked in.
        analyzer.SetSpellLanguage(kBelarusian, true);
    }
};

// A word list in the data folder, for one test: written before the forms
// are first lent, removed after.
class ListedForms {
public:
    ListedForms(const TBelModule& m, const std::string& utf8Text)
        : file_(WordListPath(m.FDataDir, kBelarusian)) {
        // Binary, so the \n separators of the test text reach the file as written.
        std::ofstream(file_, std::ios::binary) << W(utf8Text);
    }
    // Removing the file keeps one test's list from being read by the next.
    ~ListedForms() { std::filesystem::remove(file_); }
    // Copies are deleted so that only one object ever removes the file.
    ListedForms(const ListedForms&) = delete;
    ListedForms& operator=(const ListedForms&) = delete;

private:
    std::filesystem::path file_;
};

TEST_F(DictionarySpelling, KnowsEveryFormWhileItLivesAndSwitchesBackAfter) {
    // Russian is set first so the test can see the lending switch the language to Belarusian and
    // the closing of the scope switch it back.
    m.SetDirection(kRussian);
    SetAlphabet(kRussian);
    {
        TDictionarySpelling lent(analyzer, m);
        EXPECT_EQ(SourceLang, kBelarusian);
        ASSERT_TRUE(analyzer.KnowsWord);
        EXPECT_TRUE(analyzer.KnowsWord(W("кнігамі")));
        EXPECT_TRUE(analyzer.KnowsWord(W("дамоў"))) << "a form of дом with its own stem";
        // The trailing space is not trimmed, so the word matches no form.
        EXPECT_FALSE(analyzer.KnowsWord(W("кнігаю ")));
        EXPECT_FALSE(analyzer.KnowsWord(W("кнігоў")));
        // A Latin i in place of the Cyrillic one is an error by the alphabet rule even though the
        // dictionary is lent, and the correction restores the Cyrillic letter.
        EXPECT_EQ(analyzer.CheckWord(0, W("кнiгамi")), kSpellError) << "Latin i: the alphabet rule stands";
        EXPECT_EQ(U(analyzer.Correction()), "кнігамі");
    }
    // With the lending gone, KnowsWord is empty again.
    EXPECT_FALSE(analyzer.KnowsWord);
    EXPECT_EQ(SourceLang, kRussian);
    // ў is no Russian letter, so this shows the Russian alphabet is back.
    EXPECT_FALSE(SrcLetters().Contains(W("ў").front()));
}

TEST_F(DictionarySpelling, ADictionaryThatDidNotLoadLendsNothing) {
    TBelModule empty;
    // This module never opened a dictionary, so lending it must leave KnowsWord unset.
    TDictionarySpelling lent(analyzer, empty);
    EXPECT_FALSE(analyzer.KnowsWord);
}

TEST_F(DictionarySpelling, KnownFormsAgreeWithStemSeekingAndFollowChanges) {
    m.SetDirection(kBelarusian);
    const auto forms = KnownFormsOf(m, kBelarusian);
    // Each form of every word, lowered and keyed, must be in the known set, be found by stem
    // seeking and bring no unknown letter combination.
    ForEachForm(m, kBelarusian, [&](int32_t, int, bool, const std::string& form) {
        const std::string key = SpellingKey(kBelarusian, LowerCaseCyr(form));
        EXPECT_TRUE(forms->Contains(key)) << U(form);
        EXPECT_TRUE(SeekWord(m, key, {})) << U(form);
        EXPECT_FALSE(forms->HasNewCombination(key)) << U(form);
    });
    EXPECT_TRUE(forms->HasNewCombination(W("братаў"))) << "атаў, in no form";
    EXPECT_TRUE(forms->HasNewCombination(W("аб"))) << "^аб$: the edges count";
    EXPECT_FALSE(forms->HasNewCombination(W("братай"))) << "^бра, брат, рата, атай, тай$: each in some form";
    EXPECT_FALSE(forms->HardlyAnyEndsWith(W("ць"))) << "чытаць, сказаць, праспяваць";
    EXPECT_FALSE(forms->HardlyAnyEndsWith(W("хата"))) << "one form of a few hundred is more than hardly any";
    EXPECT_TRUE(forms->HardlyAnyEndsWith(W("ный")));
    for (const char* nonWord : {"кнга", "кнігоў", "дамоўа", "хатыя"}) {
        EXPECT_FALSE(forms->Contains(W(nonWord))) << nonWord;
        EXPECT_FALSE(SeekWord(m, W(nonWord), {})) << nonWord;
    }
    // Asking again while the tables are unchanged returns the same shared object.
    EXPECT_EQ(KnownFormsOf(m, kBelarusian), forms) << "kept while the tables stay as they were";
    // Word 990 on paradigm 15 changes the table, so the next KnownFormsOf builds a new set that
    // knows its forms. forms, taken earlier, keeps the old set.
    AddRow(m.WordsTable(kBelarusian), {{WordsField::No, 990}, {WordsField::Osnova, W("зязюл")}, {WordsField::EtalonNo, 15}});
    EXPECT_TRUE(KnownFormsOf(m, kBelarusian)->Contains(W("зязюламі")));
    EXPECT_FALSE(forms->Contains(W("зязюламі"))) << "a holder keeps the table it has";
}

TEST_F(DictionarySpelling, EveryFormIsEachNumberedEntryOfItsParadigmMainAndAlternative) {
    // Paradigm 15: а;ы;е;у;ай|аю;е;ы;@;ам;ы;амі;ах (a noun; the fifth form has
    // an alternative, the eighth is the bare stem).
    AddRow(m.WordsTable(kBelarusian), {{WordsField::No, 990}, {WordsField::Osnova, W("зязюл")}, {WordsField::EtalonNo, 15}});
    std::vector<std::tuple<int, bool, std::string>> forms;
    // Only the added word 990 is collected. The order is the one ForEachForm yields: form by form,
    // each main form before its alternative.
    ForEachForm(m, kBelarusian, [&](int32_t no, int form, bool alt, const std::string& text) {
        if (no == 990) forms.emplace_back(form, alt, U(text));
    });
    const std::vector<std::tuple<int, bool, std::string>> expected{
        {1, false, "зязюла"}, {2, false, "зязюлы"},   {3, false, "зязюле"},  {4, false, "зязюлу"},
        {5, false, "зязюлай"}, {5, true, "зязюлаю"}, {6, false, "зязюле"},  {7, false, "зязюлы"},
        {8, false, "зязюл"},  {9, false, "зязюлам"},  {10, false, "зязюлы"}, {11, false, "зязюламі"},
        {12, false, "зязюлах"}};
    EXPECT_EQ(forms, expected);
}

TEST_F(DictionarySpelling, ASlipBreaksAWordWhereItStandsAFormItsParadigmLacksDoesNot) {
    const auto forms = KnownFormsOf(m, kBelarusian);
    // Turns the near words into engine keys and asks whether the word reads as a slip from them.
    const auto slip = [&](const char* word, std::initializer_list<const char*> near) {
        std::vector<std::string> keys;
        for (const char* n : near) keys.push_back(W(n));
        return forms->LooksLikeSlip(W(word), keys);
    };
    EXPECT_TRUE(slip("кгігамі", {"кнігамі"})) << "known parts meet where the slip stands";
    EXPECT_TRUE(slip("кгігамі", {})) << "whether it could be a slip at all, before the near words are sought";
    EXPECT_TRUE(slip("пугах", {"пугох"})) << "ах beside ох after г: no paradigm has it";
    EXPECT_FALSE(slip("пугах", {"пугох", "пугамі"})) << "х beside мі after а, as кнігах beside кнігамі: a form";
    EXPECT_TRUE(slip("мнізе", {"мнігу"})) << "зе beside гу after і: кніга's alone, no pattern words share";
}

// The dictionary's letter combinations as the frequency lists, as the
// importer makes them from every form.
class NearWords : public DictionarySpelling {
protected:
    void SetUp() override {
        DictionarySpelling::SetUp();
        ForEachForm(m, kBelarusian, [&](int32_t, int, bool, const std::string& form) {
            const std::string lower = LowerCaseCyr(form);
            // Every three-letter window of each lowered form goes into the trigram list. For
            // example, кніга adds кні, ніг, іга.
            for (std::size_t i = 0; i + 3 <= lower.size(); ++i) lists.Set(kBelarusian).TrigramsAny.Add(lower.substr(i, 3));
        });
        // The check is turned on and the language set again only after the lists are filled.
        analyzer.UseFreqCheck = true;
        analyzer.SetSpellLanguage(kBelarusian, true);
    }
};

// One word to check, the verdict it must get and, when given, the suggestion that must come first.
struct NearCase {
    const char* note;
    const char* before;  // the text before the word, for its last character
    const char* word;
    int verdict;
    const char* first;  // the first suggestion, when it must be this
};

TEST_F(NearWords, AWordTheDictionaryLacksIsAnErrorWhenItsNearSpellingIsKnown) {
    const std::vector<NearCase> cases{
        {"a Russian ending", "", "новое", kSpellError, "новае"},
        {"о for an unstressed а", "", "чытоць", kSpellError, "чытаць"},
        {"a Russian instrumental", "", "хатой", kSpellError, "хатай"},
        {"a Russian reflexive ending", "", "вярнутся", kSpellError, "вярнуцца"},
        {"a Russian ending no known word ends with, though the Belarusian one is unknown too", "", "гуляный",
         kSpellError, "гуляны"},
        {"a letter left out, in combinations no word has", "", "кнга", kSpellError, "кніга"},
        {"two letters swapped", "", "кінга", kSpellError, "кніга"},
        {"at the start of a sentence the capital is no name's", "Так. ", "Кнга", kSpellError, "Кніга"},
        {"a known word", "", "кнігамі", kSpellCorrect, nullptr},
        {"one letter from known words, in combinations words have", "", "братай", kSpellCorrect, nullptr},
        {"one letter from known words, in four letters no form has; а for a stressed о is likelier than ў put in",
         "", "братаў", kSpellError, "братоў"},
        {"no known word near", "", "зязюля", kSpellWarning, nullptr},
        {"a capital inside a sentence: a name", "хата ", "Кнга", kSpellWarning, nullptr},
        {"capitals only: an abbreviation", "", "КНГА", kSpellWarning, nullptr},
        {"three letters: too many near words", "", "хта", kSpellWarning, nullptr},
    };
    // One lending serves every case; only the language mode changes between them.
    TDictionarySpelling lent(analyzer, m);
    for (const NearCase& c : cases) {
        const std::string before = W(c.before);
        // The analyzer sees only the last non-space character before the word. "Так. " gives '.',
        // which starts a sentence. "хата " gives 'а', which leaves a capital as a name. An empty
        // text gives '\0'.
        const char prev = before.empty() ? '\0' : before[before.find_last_not_of(' ')];
        // Explain mode is set again for each case because the check below leaves it off.
        analyzer.SetSpellLanguage(kBelarusian, true);
        EXPECT_EQ(analyzer.CheckWord(prev, W(c.word)), c.verdict) << c.note << ": " << c.word;
        // Suggestions and the correction are checked only in explain mode. Outside it, just the
        // verdict must agree.
        if (c.first) {
            ASSERT_FALSE(analyzer.SpellSuggestions.empty()) << c.note;
            EXPECT_EQ(U(analyzer.SpellSuggestions.front()), c.first) << c.note;
            EXPECT_EQ(U(analyzer.Correction()), c.first) << c.note;
        }
        analyzer.SetSpellLanguage(kBelarusian, false);
        EXPECT_EQ(analyzer.CheckWord(prev, W(c.word)), c.verdict) << "outside explain mode: " << c.word;
    }
}

TEST_F(NearWords, ExplainWhichKnownWordIsNear) {
    TDictionarySpelling lent(analyzer, m);
    analyzer.CheckWord(0, W("новое"));
    // The explanation names the near known word and ends with \r.
    EXPECT_EQ(U(analyzer.SpellExplanation), "Слова нет в словаре, а похожее \"новае\" в нём есть\r");
}

// The frequency check is off and the language set before lending, so the correction run works from
// the dictionary alone and must still mend what a check marks.
TEST_F(NearWords, ACorrectionRunWithoutTheFrequencyCheckCorrectsWhatACheckMarks) {
    analyzer.UseFreqCheck = false;
    analyzer.SetSpellLanguage(kBelarusian, true);
    TDictionarySpelling lent(analyzer, m);
    analyzer.SpellText = W("кнга новое");
    std::string corrected;
    // Each corrected piece is appended, so the result is the whole text with both words replaced.
    analyzer.CheckText([&](const std::string& piece) { corrected += piece; }, {}, {});
    EXPECT_EQ(U(corrected), "кніга новае");
}

TEST_F(NearWords, WithoutTheDictionarysHelpOnlyTheRulesAndStatisticsJudge) {
    // With the dictionary's help off, unknown words only draw warnings, even where a near known
    // word exists.
    analyzer.DictionaryHelps = false;
    TDictionarySpelling lent(analyzer, m);
    EXPECT_EQ(analyzer.CheckWord(0, W("чытоць")), kSpellWarning) << "a rare combination, no more";
    EXPECT_EQ(analyzer.CheckWord(0, W("кнга")), kSpellWarning);
}

TEST_F(NearWords, TheWordListsFormsAreKnownAndTheirSlipsJudged) {
    // The list is written before the lending so that its forms are known while the dictionary is
    // lent.
    const ListedForms list(m, "0зязюля\n5і\n");
    TDictionarySpelling lent(analyzer, m);
    const std::vector<NearCase> cases{
        {"a form only the list has", "", "зязюля", kSpellCorrect, nullptr},
        {"another", "", "зязюлі", kSpellCorrect, nullptr},
        {"two letters of a listed form swapped", "", "зязлюя", kSpellError, "зязюля"},
        {"a dictionary form as before", "", "кнігамі", kSpellCorrect, nullptr},
        {"a Russian habit in a listed form", "", "зязюли", kSpellError, "зязюлі"},
    };
    for (const NearCase& c : cases) {
        EXPECT_EQ(analyzer.CheckWord(0, W(c.word)), c.verdict) << c.note << ": " << c.word;
        if (c.first) {
            ASSERT_FALSE(analyzer.SpellSuggestions.empty()) << c.note;
            EXPECT_EQ(U(analyzer.SpellSuggestions.front()), c.first) << c.note;
        }
    }
    // A sound list leaves no message.
    EXPECT_TRUE(messages.empty());
}

TEST_F(NearWords, ADamagedWordListIsReportedAndItsFormsBeforeTheDamageKnown) {
    const ListedForms list(m, "0зязюля\n9і\n0зязюлі\n");
    TDictionarySpelling lent(analyzer, m);
    EXPECT_EQ(analyzer.CheckWord(0, W("зязюля")), kSpellCorrect);
    EXPECT_EQ(analyzer.CheckWord(0, W("кнігамі")), kSpellCorrect);
    EXPECT_NE(analyzer.CheckWord(0, W("зязюлі")), kSpellCorrect) << "after the damage";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("damaged at line 2"), std::string::npos) << messages[0];
}

}  // namespace
