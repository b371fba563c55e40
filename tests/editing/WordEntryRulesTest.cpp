/*
 * Exercises the rules an entry field applies while a word is typed, and the ending rules used to
 * guess a word's form. MapTypedChar maps one keystroke to a letter of the field's language.
 * CheckWordChars swaps Latin look-alikes into Cyrillic in place and reports a foreign character as
 * a TEditMessage. LayoutLetter moves a letter between the Belarusian and Russian layouts and
 * leaves Latin and digits alone. TTailRules is driven through its Lines: Guess rewrites an ending
 * and sets the kind, Learn with another kind drops the typed ending, and Load skips lines that are
 * not well formed.
 */
#include "editing/EntryFieldInput.h"
#include "editing/TailRules.h"

#include "ground/Language.h"
#include "support/TempDir.h"
#include "support/Text.h"

#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace kunimor;

namespace {

TEST(EntryFieldInput, KeysTypeTheFieldsLanguageAndLookAlikesBecomeCyrillic) {
    // The щ key types ў in a Belarusian field, a Latin q types й.
    EXPECT_EQ(MapTypedChar(kBelarusian, W("щ")[0]).first, W("ў")[0]);
    EXPECT_TRUE(MapTypedChar(kBelarusian, W("щ")[0]).second);
    EXPECT_EQ(MapTypedChar(kRussian, 'q').first, W("й")[0]);
    // A letter that already belongs to the field's language maps to itself.
    EXPECT_EQ(MapTypedChar(kRussian, W("ж")[0]).first, W("ж")[0]);
    // The first three characters are Latin c, o and p. CheckWordChars edits the string in place,
    // so it is passed as a variable and inspected afterwards.
    std::string text = "cop" + W("т");
    EXPECT_EQ(CheckWordChars(kRussian, text, false, false), std::nullopt);
    EXPECT_EQ(text, W("сорт"));
    // A digit has no Cyrillic look-alike, so the message carries both the whole word and the
    // offending character.
    text = W("дом2");
    EXPECT_EQ(CheckWordChars(kRussian, text, false, false), (TEditMessage{TEditMsg::ForeignCharacter, {W("дом2"), "2"}}));
}

TEST(EntryFieldInput, FreeTextSwitchedToALanguageTypesItsLettersAndKeepsLatin) {
    const struct {
        int lang;
        const char* typed;
        const char* expected;
    } cases[] = {
        {kBelarusian, "щ", "ў"}, {kBelarusian, "И", "І"}, {kBelarusian, "ъ", "'"}, {kBelarusian, "ж", "ж"},
        {kRussian, "ў", "щ"},    {kRussian, "і", "и"},    {kRussian, "'", "'"},    {kRussian, "ы", "ы"},
        {kBelarusian, "q", "q"}, {kRussian, "1", "1"},  // Latin and digits are not a layout's letters
    };
    // Each row maps one typed character, and the streamed input labels a failing row. Belarusian ъ
    // becomes an apostrophe, while Russian keeps the apostrophe as it is.
    for (const auto& c : cases)
        EXPECT_EQ(U(std::string(1, LayoutLetter(c.lang, W(c.typed)[0]))), c.expected) << c.typed;
}

TEST(TailRules, AGuessRewritesTheEndingAndACorrectionUnlearnsIt) {
    TTailRules rules;
    // A line reads as kind, "-", the base ending, "=", then the typed endings framed by
    // underscores. Here kind 1 turns a closing ка or ку back into ок, so замка becomes замок.
    rules.Lines = {W("1-ок=_ка_ку_")};
    std::string text = W("замка");
    int kind = 0;
    const TTailGuess guess = rules.Guess(text, kind, [](const std::string&) { return false; });
    EXPECT_EQ(U(text), "замок");
    EXPECT_EQ(kind, 1);
    rules.Learn(guess, text, 2);  // another kind: the typed ending goes
    ASSERT_EQ(rules.Lines.size(), 1u);
    EXPECT_EQ(U(rules.Lines[0]), "1-ок=_ку_");
    TTailGuess again = rules.Guess(text = W("замку"), kind, [](const std::string&) { return false; });
    rules.Learn(again, text, 2);
    EXPECT_TRUE(rules.Lines.empty()) << "the last typed ending takes its line along";
}

TEST(TailRules, ALineThatIsNoRuleOfAWordKindIsNotRead) {
    const char* const bad[] = {
        "-ок=_ка_",    // no kind: a guess would set the kind to a character code
        "6-ок=_ка_",   // no word kind 6
        "0-ок=_ка_",
        "1ок=_ка_",    // no "-" after the kind
        "1-ок_ка_",    // no "="
        "1-",
    };
    const TempDir dir;
    for (const char* line : bad) {
        // Binary mode writes "\r\n" byte for byte. Each pass overwrites the same file with one bad
        // line followed by one good one, so Load must keep exactly the good line.
        std::ofstream(dir.File("tailrus.ini"), std::ios::binary) << W(line) << "\r\n" << W("1-ок=_ку_") << "\r\n";
        EXPECT_EQ(TTailRules::Load(dir.File("tailrus.ini")).Lines, std::vector<std::string>{W("1-ок=_ку_")}) << line;
    }
}

}  // namespace
