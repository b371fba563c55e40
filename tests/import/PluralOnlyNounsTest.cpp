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
    std::vector<TLexeme> lexemes = {
        Word(kNoun, kMasculine, {7, 8, 9, 10, 11, 12}),  // часы, tagged masculine: plural only
        Word(kNoun, kFeminine, {2, 7, 8}),               // one singular form is enough
        Word(kNoun, kNeuter, {13}),                      // the form without case is no plural
        Word(kAdjective, 0, {4, 8}),                     // adjectives have no such gender
    };
    TImportReport report;
    MarkPluralOnlyNouns(lexemes, report);
    std::vector<int> genders;
    for (const TLexeme& w : lexemes) genders.push_back(w.Gender);
    EXPECT_EQ(genders, (std::vector<int>{kPlural, kFeminine, kNeuter, 0}));
}
