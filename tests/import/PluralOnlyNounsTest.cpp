#include "import/PluralOnlyNouns.h"

#include "morphology/FormCodes.h"
#include "morphology/WordKind.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

using namespace kunimor;
using namespace kunimor::import;

namespace {

TLexeme Word(int kind, int gender, std::initializer_list<int> forms) {
    TLexeme w;
    w.Kind = kind;
    w.Gender = gender;
    for (const int form : forms) w.Forms.push_back({static_cast<uint8_t>(form), false, false, "x"});
    return w;
}

}  // namespace

TEST(PluralOnlyNounsTest, ANounWithPluralFormsOnlyHasThePluralAsItsGender) {
    struct TCase {
        const char* Why;
        TLexeme Word;
        int Gender;
    } cases[] = {
        {"plural only (часы, tagged masculine)", Word(kNoun, kMasculine, {7, 8, 9, 10, 11, 12}), kPlural},
        {"one singular form is enough", Word(kNoun, kFeminine, {2, 7, 8}), kFeminine},
        {"the form without case is no plural", Word(kNoun, kNeuter, {13}), kNeuter},
        {"adjectives have no such gender", Word(kAdjective, 0, {4, 8}), 0},
    };
    for (TCase& c : cases) {
        std::vector<TLexeme> lexemes = {c.Word};
        TImportReport report;
        MarkPluralOnlyNouns(lexemes, report);
        EXPECT_EQ(lexemes[0].Gender, c.Gender) << c.Why;
    }
}
