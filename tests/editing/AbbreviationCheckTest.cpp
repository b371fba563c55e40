/*
 * Checks CheckAbbreviationField, which corrects one abbreviation field in place and returns a
 * message when the field is refused, or nothing when it passes. The field is corrected even when
 * it is refused, so the corrected text is checked in every case. A noDelimiter flag passed by
 * reference is shared by the two fields of a pair: a first field without a delimiter sets it, and
 * a second field without one is then refused.
 */
#include "editing/AbbreviationCheck.h"

#include "support/Text.h"

#include <gtest/gtest.h>

using namespace kunimor;

namespace {

// One field checked with a fresh no-delimiter flag.
struct FieldCase {
    int lang;
    const char* text;
    const char* corrected;
    const char* message;  // nullptr: passes
};

TEST(AbbreviationCheck, EachFieldKeepsTheLimitsAbbreviationRecognitionNeeds) {
    // Latin look-alike letters are replaced before the alphabet check, while ў and digits stay and
    // are refused for language 0; \r is the line break inside a message.
    const FieldCase cases[] = {
        {0, "г.", "г.", "Сокращение не должно быть короче 3 букв!"},  // two characters
        {0, "гг.", "гг.", nullptr},
        {1, "г.зн.", "г.зн.", nullptr},
        {0, "сентябр.", "сентябр.", "Первое слово \"сентябр\" в сокращении не должно быть длиннее 6 букв"},
        {0, "  т.  е.  ", "т. е.", nullptr},  // double blanks reduced, trimmed
        {0, ".т.е", ".т.е", "Сокращение должно начинаться с буквы!"},
        {0, "c.x.", "с.х.", nullptr},  // Latin look-alikes become Cyrillic first
        {0, "т.е.2", "т.е.2", "В строке \"т.е.2\" обнаружен\rсимвол \"2\", не входящий в алфавит языка!"},
        {0, "ў.д.", "ў.д.", "В строке \"ў.д.\" обнаружен\rсимвол \"ў\", не входящий в алфавит языка!"},
        {0, "", "", "Сокращение должно начинаться с буквы!"},
    };
    for (const FieldCase& c : cases) {
        std::string text = W(c.text);
        // A fresh flag for each case keeps the pair rule out of single-field checks.
        bool noDelimiter = false;
        const auto message = CheckAbbreviationField(c.lang, text, noDelimiter);
        EXPECT_EQ(U(text), c.corrected) << c.text;
        if (c.message)
            EXPECT_EQ(message ? U(RussianText(*message)) : "passed", c.message) << c.text;
        else
            EXPECT_FALSE(message) << c.text << ": " << U(RussianText(*message));
    }
}

TEST(AbbreviationCheck, OneOfThePairMustHoldADelimiter) {
    bool noDelimiter = false;
    std::string bel = W("тыс"), rus = W("тыс");
    EXPECT_FALSE(CheckAbbreviationField(1, bel, noDelimiter));
    // The first field passes even without a delimiter, and only records that fact for its partner.
    EXPECT_TRUE(noDelimiter);
    const auto refused = CheckAbbreviationField(0, rus, noDelimiter);
    ASSERT_TRUE(refused);
    EXPECT_EQ(U(RussianText(*refused)),
              "По крайней мере одно из сокращений должно содержать\rхотя бы один разделитель из списка \" ,-:./\" !");

    // With the flag reset, a second field holding "." lets the pair pass.
    noDelimiter = false;
    std::string withDelimiter = W("тыс.");
    EXPECT_FALSE(CheckAbbreviationField(1, bel, noDelimiter));
    EXPECT_FALSE(CheckAbbreviationField(0, withDelimiter, noDelimiter));
}

}  // namespace
