#include "translator/TranslateText.h"

#include "ground/Error.h"
#include "translator/StandInChars.h"
#include "translator/TranslationStats.h"
#include "translator/TranslatorFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

using namespace kunimor;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// (style, UTF-8 text) of one non-empty output
using Stretch = std::pair<int, std::string>;

class TranslateTextRun : public TranslatorFixture {
protected:
    void SetUp() override {
        TranslatorFixture::SetUp();
        // OutText is read inside the callback, so each call sees only the piece just produced;
        // empty pieces still reach output but are not kept as stretches.
        callbacks.OutputProc = [this](int style) {
            output += OutText;
            if (!OutText.empty()) stretches.emplace_back(style, U(OutText));
        };
        callbacks.UnknownProc = [this](const std::string& word) { unknown.push_back(U(word)); };
        callbacks.ProgressProc = [this](int pos, int total) { progress.emplace_back(pos, total); };
    }

    // Tests write UTF-8, and W converts it to the engine's Windows-1251 before the run.
    void Translate(const std::string& utf8) { TranslateRaw(W(utf8)); }
    void TranslateRaw(std::string text) {
        // Clearing here rather than in SetUp lets one test swap a callback and translate again
        // with fresh records.
        output.clear();
        stretches.clear();
        unknown.clear();
        progress.clear();
        TranslateText(m, std::move(text), callbacks);
    }

    TTranslateCallbacks callbacks;
    std::string output;  // Windows-1251
    std::vector<Stretch> stretches;
    std::vector<std::string> unknown;
    std::vector<std::pair<int, int>> progress;
};

TEST_F(TranslateTextRun, AnEmptyTextEmitsNothing) {
    // Nonzero counters before the run show that an empty text resets them to zero instead of
    // leaving them as they were.
    Counters = {1, 1, 1, 1};
    Translate("");
    EXPECT_THAT(stretches, IsEmpty());
    EXPECT_THAT(progress, IsEmpty());
    EXPECT_EQ(StatsText(Counters), W("Слов: 0, переведено: 0, неизвестных: 0, неточных: 0"));
    EXPECT_EQ(ProcessedLength, 0);
}

TEST_F(TranslateTextRun, TextWithoutWordsComesOutUnchangedAsOtherText) {
    Translate("2007, 12.5 — !!! Windows?");
    EXPECT_EQ(U(output), "2007, 12.5 — !!! Windows?");
    // Checked per stretch, so the text may come out in several pieces, as long as none of them is
    // styled as a word.
    for (const Stretch& s : stretches) EXPECT_EQ(s.first, kOtherTextStyle) << s.second;
    EXPECT_EQ(Counters.Words, 0);
}

TEST_F(TranslateTextRun, WordsWithoutTranslationKeepTheirCapitalisation) {
    Translate("ПРИВЕТ, мир.");
    EXPECT_THAT(stretches, ElementsAre(Stretch{kUnknownStyle, "ПРИВЕТ"}, Stretch{kOtherTextStyle, ", "},
                                       Stretch{kUnknownStyle, "мир"}, Stretch{kOtherTextStyle, "."}));
}

TEST_F(TranslateTextRun, EveryWordIsStyledCountedAndReportedInOrder) {
    AddAbbreviation(2, "т. е.", "г. зн.");
    Translate("Дом, т. е. ДОМ и 2х ёлка. Книга!");
    EXPECT_EQ(U(output), "Дом, г. зн. ДОМ і 2х елка. Кніга!");
    EXPECT_THAT(stretches, ElementsAre(Stretch{kTranslatedStyle, "Дом"}, Stretch{kOtherTextStyle, ", "},
                                       // the full stop before a capital ends the sentence
                                       Stretch{kTranslatedStyle, "г. зн"}, Stretch{kOtherTextStyle, ". "},
                                       Stretch{kTranslatedStyle, "ДОМ"}, Stretch{kOtherTextStyle, " "},
                                       Stretch{kTranslatedStyle, "і"}, Stretch{kOtherTextStyle, " "},
                                       Stretch{kForeignStyle, "2х"}, Stretch{kOtherTextStyle, " "},
                                       Stretch{kUnknownStyle, "елка"}, Stretch{kOtherTextStyle, ". "},
                                       // of a theme the user has not chosen
                                       Stretch{kInexactStyle, "Кніга"}, Stretch{kOtherTextStyle, "!"}));
    // as written
    EXPECT_THAT(unknown, ElementsAre("2х", "ёлка"));
    EXPECT_EQ(Counters.Words, 7);
    EXPECT_EQ(Counters.Translated, 3);
    // Unknown counts both the foreign-styled 2х and the unknown-styled ёлка, matching the two
    // entries of the unknown list.
    EXPECT_EQ(Counters.Unknown, 2);
    EXPECT_EQ(Counters.Inexact, 1);
}

TEST_F(TranslateTextRun, ProgressAfterEachPieceAndAbortBeforeTheNext) {
    const std::string text = "Дом. Книга! Брат?";
    Translate(text);
    // Each report gives the 1-based start of the next piece: Книга starts at 6 and Брат at 13, and
    // the last report, 18, is one past the 17-character text.
    EXPECT_THAT(progress, ElementsAre(std::pair{6, 17}, std::pair{13, 17}, std::pair{18, 17}));
    EXPECT_EQ(ProcessedLength, 17);

    // Setting AbortFlag in the first report stops the run before the second piece, so only "Дом. "
    // is output and counted, and ProcessedLength stops at its 5 characters.
    callbacks.ProgressProc = [this](int pos, int total) {
        progress.emplace_back(pos, total);
        AbortFlag = true;
    };
    Translate(text);
    EXPECT_EQ(U(output), "Дом. ");
    EXPECT_EQ(ProcessedLength, 5);
    EXPECT_EQ(Counters.Words, 1);
    Translate(text);  // a new run clears the flag
    // The output repeats because the callback sets the flag again after the first piece.
    EXPECT_EQ(U(output), "Дом. ");
}

TEST_F(TranslateTextRun, WithoutOutputTheRunStillFindsTheUnknownWords) {
    // With no OutputProc, MarkProc still gets 0-based half-open spans, as traced here: Дом 0..3,
    // the blank 3..4, кот 4..7, the full stop 7..8.
    callbacks.OutputProc = nullptr;
    std::vector<std::tuple<int, int, int>> marks;
    callbacks.MarkProc = [&](int style, int from, int to) {
        // Empty spans are dropped so that only spans covering text are compared.
        if (from < to) marks.emplace_back(style, from, to);
    };
    Translate("Дом кот.");
    EXPECT_THAT(unknown, ElementsAre("кот"));
    EXPECT_EQ(Counters.Unknown, 1);
    EXPECT_THAT(marks, ElementsAre(std::tuple{kKnownToken, 0, 3}, std::tuple{kOtherTextStyle, 3, 4},
                                   std::tuple{kUnknownToken, 4, 7}, std::tuple{kOtherTextStyle, 7, 8}));
}

TEST_F(TranslateTextRun, ATypographicApostropheInsideABelarusianWordIsItsLetter) {
    Direction(kBelarusian);
    callbacks.OutputProc = nullptr;
    std::vector<std::pair<int, int>> unknownSpans;
    callbacks.MarkProc = [&](int style, int from, int to) {
        if (style == kUnknownToken) unknownSpans.emplace_back(from, to);
    };
    // The closing quote after a word and the opening one before it stay quotes.
    Translate("сям’я ‘пад’езд’ мур’");
    // The apostrophe inside a word is reported as a plain one, and each typographic apostrophe
    // counts as one character in the spans, so сям’я covers 0..5.
    EXPECT_THAT(unknown, ElementsAre("сям'я", "пад'езд", "мур"));
    EXPECT_THAT(unknownSpans, ElementsAre(std::pair{0, 5}, std::pair{7, 14}, std::pair{16, 19}));
}

TEST_F(TranslateTextRun, AFailingLookupEndsTheRunAndFreesThePiece) {
    // a stem that points at a word the dictionary does not have
    AddRow(m.StemTable(kRussian), {{StemField::Stem, W("кот")}, {StemField::WordNo, 999}});
    // The throw comes in the second piece: the first piece is already output, Дом and Книга are
    // counted, ProcessedLength covers only the first piece, and the null ElementList shows that
    // the piece's elements are freed on the way out.
    EXPECT_THROW(Translate("Дом. Книга кот."), Error);
    EXPECT_EQ(U(output), "Дом. ");
    EXPECT_EQ(ElementList, nullptr);
    EXPECT_EQ(Counters.Words, 2);
    EXPECT_EQ(ProcessedLength, 5);
}

// Front ends stand these bytes in for characters Windows-1251 cannot hold
// and put the characters back in order, so the output must carry exactly
// the stand-ins of the source, in the same order, wherever they are.
TEST_F(TranslateTextRun, StandInBytesComeOutUnchangedAndInOrder) {
    AddAbbreviation(2, "т. е.", "г. зн.");
    const std::string w(1, kWordStandIn);
    const std::string g(1, kGapStandIn);
    const std::vector<std::string> texts = {
        W("дом") + w + W("а книга") + g + W(" и") + g + g + W("брат."),
        g + W("Дом") + w + W(". ") + w + W("Книга") + g,
        W("т.") + g + W("е. дом т. е.") + g + W("Он") + w,
        W("т. е.") + w + W(" Он. ") + g + W("\r\n") + w,
        W("2007") + w + g + W("Windows") + g + W("?") + w + W("!"),
    };
    for (const std::string& text : texts) {
        TranslateRaw(text);
        std::string in;
        std::string out;
        std::copy_if(text.begin(), text.end(), std::back_inserter(in), [](char c) { return c == kWordStandIn || c == kGapStandIn; });
        std::copy_if(output.begin(), output.end(), std::back_inserter(out), [](char c) { return c == kWordStandIn || c == kGapStandIn; });
        EXPECT_EQ(out, in) << U(text);
    }
}

TEST_F(TranslateTextRun, StandInsNeitherEndSentencesNorJoinBlanks) {
    const std::string g(1, kGapStandIn);
    TranslateRaw(W("Дом") + g + W("книга") + std::string(1, kWordStandIn) + W(" брат."));
    EXPECT_EQ(progress.size(), 1u);
    EXPECT_THAT(unknown, ElementsAre("книга\u0098"));
}

}  // namespace
