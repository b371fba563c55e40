/*
 * Tests the translation of words the test dictionary lacks but that read as a listed prefix plus a
 * known word. SetUp parses a prefix list and collects the output text and the unknown words
 * through the callbacks. Translate sets the direction, clears both collections and runs
 * TranslateText. The cases check that the target prefix joins the translated word in its form,
 * that capitals inside a sentence and a verbal prefix before a noun stop the guess, that a guess
 * counts as inexact rather than unknown, and that without a list the word stays unknown.
 */
#include "translator/TranslateText.h"

#include "morphology/WordPrefixes.h"
#include "translator/TranslationStats.h"
#include "translator/TranslatorFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kunimor;

namespace {

// Words the test dictionary lacks, read as a listed prefix and a known word.
class PrefixedWordTranslation : public TranslatorFixture {
protected:
    void SetUp() override {
        TranslatorFixture::SetUp();
        // Each entry pairs a source prefix with its target prefix. The cases show анти, listed
        // after the bracketed line, reading антикнига, while пере, listed before it, is not used
        // for the noun перекнига.
        m.WordPrefixes = TWordPrefixes::Parse(W("пере=пера\n[nouns and adjectives]\nанти=анты\n"));
        // The output callback appends the global OutText each time it is called and ignores its
        // argument.
        callbacks.OutputProc = [this](int) { output += OutText; };
        callbacks.UnknownProc = [this](const std::string& word) { unknown.push_back(U(word)); };
    }

    std::string Translate(int sourceLang, const std::string& utf8) {
        Direction(sourceLang);
        output.clear();
        unknown.clear();
        TranslateText(m, W(utf8), callbacks);
        return U(output);
    }

    TTranslateCallbacks callbacks;
    std::string output;  // Windows-1251
    std::vector<std::string> unknown;
};

TEST_F(PrefixedWordTranslation, TheTargetPrefixGoesBeforeTheTranslationInItsForm) {
    const struct {
        int from;
        const char* source;
        const char* translation;
    } cases[] = {
        {kRussian, "Брат перечитал книгу.", "Брат перачытаў кнігу."},
        {kRussian, "Перечитать книги", "Перачытаць кнігі"},         // a capital that starts a line
        {kRussian, "новая антикнига", "новая антыкніга"},
        {kBelarusian, "Брат перачытаў кнігу.", "Брат перечитал книгу."},
        {kRussian, "Брат Перечитал", "Брат Перечитал"},             // a capital inside a sentence: a name
        {kRussian, "Брат перекнига", "Брат перекнига"},             // a verbal prefix before a noun
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(Translate(c.from, c.source), c.translation);
    }
}

TEST_F(PrefixedWordTranslation, AWordReadThroughAPrefixIsAGuessNotAnUnknownWord) {
    // The first sentence has no prefixed word and only sets the baseline count of inexact
    // translations.
    Translate(kRussian, "Брат читал книгу.");
    const int inexact = Counters.Inexact;
    Translate(kRussian, "Брат перечитал книгу.");
    EXPECT_TRUE(unknown.empty());
    // Reading перечитал through its prefix adds exactly one inexact translation and reports no
    // unknown word.
    EXPECT_EQ(Counters.Inexact, inexact + 1);
}

TEST_F(PrefixedWordTranslation, WithoutAPrefixListTheWordStaysUnknown) {
    m.WordPrefixes = {};
    // With an empty list, перечитал passes through untranslated and is reported once as unknown,
    // while the rest of the sentence is still translated.
    EXPECT_EQ(Translate(kRussian, "Брат перечитал книгу."), "Брат перечитал кнігу.");
    EXPECT_EQ(unknown, std::vector<std::string>{"перечитал"});
}

}  // namespace
