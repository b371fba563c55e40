#include "morphology/PrefixJunction.h"

#include <gtest/gtest.h>

#include "ground/Language.h"
#include "support/Text.h"

namespace kunimor {
namespace {

TEST(PrefixJunction, SpellsThePrefixAndTheWordAsTheLanguageJoinsThem) {
    const struct {
        int lang;
        const char* prefix;
        const char* word;
        const char* expected;
    } cases[] = {
        {kBelarusian, "пера", "чытаць", "перачытаць"},  // nothing to change
        {kBelarusian, "па", "умець", "паўмець"},        // у after a vowel
        {kBelarusian, "раз", "пісаць", "распісаць"},    // з before a voiceless letter
        {kBelarusian, "рас", "біць", "разбіць"},        // and с before a voiced one
        {kBelarusian, "з", "шыць", "сшыць"},
        {kBelarusian, "дыс", "армонія", "дызармонія"},  // дыс: voiced only before a vowel
        {kBelarusian, "дыз", "баланс", "дысбаланс"},
        {kBelarusian, "аб", "ехаць", "аб'ехаць"},       // apostrophe before е ё ю я
        {kBelarusian, "ад", "іграць", "адыграць"},      // і after a native prefix is ы
        {kBelarusian, "звыш", "імклівы", "звышімклівы"},
        {kRussian, "раз", "писать", "расписать"},
        {kRussian, "с", "делать", "сделать"},           // с- never changes
        {kRussian, "с", "есть", "съесть"},              // ъ before е ё ю я
        {kRussian, "под", "играть", "подыграть"},       // и after a native prefix is ы
        {kRussian, "сверх", "интересный", "сверхинтересный"},
        {kRussian, "по", "уже", "поуже"},               // no ў in Russian
        {kRussian, "пере", "", "пере"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(U(JoinPrefix(c.lang, W(c.prefix), W(c.word))), c.expected) << c.prefix << "+" << c.word;
}

}  // namespace
}  // namespace kunimor
