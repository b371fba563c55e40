/*
 * Checks RepairBelarusianParticiples, which respells passive past participles and uses other
 * lexemes in the same list as evidence. The eight participles under test come first. After them
 * come another participle of a verb with the same root as змяніць, four of the case verbs with
 * their third person singular, and выліты, which выпіць must not take as a relative.
 */
#include "import/BelarusianParticiples.h"

#include "import/Participles.h"
#include "morphology/WordKind.h"
#include "support/Text.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kunimor;
using namespace kunimor::import;

namespace {

// A verb with its 3rd person singular.
TLexeme Verb(const char* verb, const char* thirdPerson) {
    TLexeme w;
    w.Lemma = W(verb);
    w.Kind = kPerfectiveVerb;
    // The infinitive goes in form slot 1 and the third person singular in slot 6.
    w.Forms = {{1, false, false, W(verb)}, {6, false, false, W(thirdPerson)}};
    return w;
}

// The passive past participle of verb (UTF-8) with its masculine and
// feminine nominatives as the generator spells them.
TLexeme Participle(const char* verb, const char* masculine, const char* feminine) {
    TLexeme w;
    // The lemma comes from ParticipleLemma on the verb and the "pp pasv" tag. The lexeme is an
    // adjective carrying the same tag.
    w.Lemma = ParticipleLemma(W(verb), kPerfectiveVerb, "pp pasv");
    w.Kind = kAdjective;
    w.Participle = "pp pasv";
    w.Forms = {{1, false, false, W(masculine)}, {2, false, false, W(feminine)}};
    return w;
}

}  // namespace

TEST(BelarusianParticiplesTest, WrongSpellingsAreMendedAndRightOnesKept) {
    struct TCase {
        const char* Rule;
        const char *Verb, *Masculine, *Feminine;
        const char *Expected, *ExpectedFeminine;
    } const cases[] = {
        {"о in the suffix of an -аваць verb", "захаваць", "захованы", "захованая", "захаваны", "захаваная"},
        {"ё in the suffix of an -яваць verb", "усталяваць", "усталёваны", "усталёваная", "усталяваны", "усталяваная"},
        {"о in the suffix of an -ава- verb", "арганізаваць", "арганізованы", "арганізованая", "арганізаваны",
         "арганізаваная"},
        {"a root of one consonant before -ава- keeps its stressed о", "закаваць", "закованы", "закованая", "закованы",
         "закованая"},
        {"the same for ё", "апляваць", "аплёваны", "аплёваная", "аплёваны", "аплёваная"},
        {"-іты made as the relative's with another prefix", "змяніць", "змяніты", "змяніта", "зменены", "зменена"},
        {"a root with no vowel keeps -іты", "выпіць", "выпіты", "выпітая", "выпіты", "выпітая"},
        {"-іты without a relative stays", "затрубіць", "затрубіты", "затрубітая", "затрубіты", "затрубітая"},
    };
    // The cases are pushed first so that lexemes[i] matches cases[i]. The lexemes after them only
    // serve as evidence and are not checked.
    std::vector<TLexeme> lexemes;
    for (const TCase& c : cases) lexemes.push_back(Participle(c.Verb, c.Masculine, c.Feminine));
    lexemes.push_back(Participle("прымяніць", "прыменены", "прыменена"));
    for (const auto& [verb, third] : {std::pair{"захаваць", "захавае"}, std::pair{"арганізаваць", "арганізуе"},
                                      std::pair{"закаваць", "закуе"}, std::pair{"апляваць", "аплюе"}})
        lexemes.push_back(Verb(verb, third));
    lexemes.push_back(Participle("выліць", "выліты", "выліта"));  // a relative for выпіць it must not take
    TImportReport report;
    RepairBelarusianParticiples(lexemes, report);
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Each participle must keep exactly its two forms, masculine then feminine, with only
        // their spelling changed.
        ASSERT_EQ(lexemes[i].Forms.size(), 2u) << cases[i].Rule;
        EXPECT_EQ(U(lexemes[i].Forms[0].Text), cases[i].Expected) << cases[i].Rule;
        EXPECT_EQ(U(lexemes[i].Forms[1].Text), cases[i].ExpectedFeminine) << cases[i].Rule;
    }
}
