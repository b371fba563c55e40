/*
 * Checks RepairRussianJotNouns, which merges a й followed by a vowel ending after the lemma into
 * one letter in Russian nouns, so "бойа" becomes "боя". Nouns already spelled right, nouns with й
 * inside the stem, and words of other kinds are left untouched, and the report counts each form it
 * changes.
 */
#include "import/RussianJotNouns.h"

#include "import/LexemeTexts.h"
#include "morphology/WordKind.h"
#include "support/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kunimor;
using namespace kunimor::import;

namespace {

TLexeme Word(const char* lemma, int kind, const std::vector<const char*>& forms) {
    TLexeme w;
    w.Lemma = W(lemma);
    w.Kind = kind;
    // Forms are numbered 1, 2, 3 in the order given.
    uint8_t slot = 1;
    for (const char* text : forms) w.Forms.push_back({slot++, false, false, W(text)});
    return w;
}

}  // namespace

TEST(RussianJotNounsTest, JotAndVowelAfterTheLemmaBecomeOneLetter) {
    std::vector<TLexeme> lexemes = {
        Word("бой", kNoun, {"бой", "бойа", "бойу", "бой", "бойом", "бойе", "бойы", "бойов", "бойам"}),
        Word("герой", kNoun, {"герой", "героя", "герою"}),     // right already
        Word("майонез", kNoun, {"майонез", "майонеза"}),     // й inside the stem
        Word("стройный", kAdjective, {"стройный", "стройная"}),  // no noun
    };
    TImportReport report;
    RepairRussianJotNouns(lexemes, report);
    EXPECT_EQ(FormTexts(lexemes[0]),
              (std::vector<std::string>{"бой", "боя", "бою", "бой", "боем", "бое", "бои", "боев", "боям"}));
    EXPECT_EQ(FormTexts(lexemes[1]), (std::vector<std::string>{"герой", "героя", "герою"}));
    EXPECT_EQ(FormTexts(lexemes[2]), (std::vector<std::string>{"майонез", "майонеза"}));
    EXPECT_EQ(FormTexts(lexemes[3]), (std::vector<std::string>{"стройный", "стройная"}));
    // Seven, because two of бой's nine forms are "бой" itself, with no vowel after the й.
    EXPECT_EQ(report.Get("repaired", "Russian noun: й before a vowel ending"), 7);
}
