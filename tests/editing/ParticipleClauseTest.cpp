/*
 * Tests TParticipleClause, which reads a Belarusian verb text into a negation flag, the verb text
 * and a list of (word number, participle code) variants, and which can rebuild that text from a
 * stored number, code and negation. The tests also cover ParticipleCodeOfForm, which maps a form
 * number to a participle code. The last test saves a verb collocation and feeds its generated form
 * text back to the parser.
 */
#include "editing/ParticipleClause.h"

#include "editing/EditedDictionary.h"
#include "support/Text.h"

#include <gtest/gtest.h>

using namespace kunimor;

namespace {

// The fixture's Belarusian words: чытаць 34 (imperfective), вярнуць 35
// (perfective), дом 30.
class ParticipleClause : public EditedDictionary {
protected:
    // Flattens the variants to (No, Code) pairs so that a whole list can be checked with one
    // EXPECT_EQ.
    std::vector<std::pair<int32_t, int>> Variants(const TParticipleClause& clause) {
        std::vector<std::pair<int32_t, int>> variants;
        for (const TParticipleVariant& v : clause.Variants()) variants.emplace_back(v.No, v.Code);
        return variants;
    }
};

TEST(ParticipleCodeOfForm, PresentAndPastOfBothHalves) {
    // Each form that has a code sits next to a neighbouring form that gives 0 (1, 8, 13, 23, 28),
    // so a shifted boundary fails the test. For example, form 9 gives 2 while form 8 gives 0.
    const std::vector<std::pair<int, int>> cases = {{1, 0}, {6, 1}, {7, 1}, {8, 0}, {9, 2}, {12, 2}, {13, 0},
                                                    {21, 3}, {22, 3}, {23, 0}, {24, 4}, {27, 4}, {28, 0}};
    for (auto [form, code] : cases) EXPECT_EQ(ParticipleCodeOfForm(form), code) << form;
}

TEST_F(ParticipleClause, ALeadingNeNegatesAndTheVerbFormGivesTheCode) {
    TParticipleClause clause(m);
    // The input has a capital "Не" and a trailing "!". ShownText comes back as lower-case "не
    // чытае" without the mark, and VerbText leaves the negation out.
    clause.Parse(W("Не чытае!"));
    EXPECT_TRUE(clause.Negation());
    EXPECT_EQ(U(clause.VerbText()), "чытае");
    EXPECT_EQ(U(clause.ShownText()), "не чытае");
    EXPECT_EQ(Variants(clause), (std::vector<std::pair<int32_t, int>>{{34, 1}}));
    EXPECT_EQ(clause.Chosen(), 0);
    // With one variant already chosen, CheckSave has no message to give.
    EXPECT_FALSE(clause.CheckSave());

    // The same clause is parsed again, and the negation comes back false: Parse replaces the
    // earlier state instead of adding to it.
    clause.Parse(W("чыталі"));
    EXPECT_FALSE(clause.Negation());
    EXPECT_EQ(Variants(clause), (std::vector<std::pair<int32_t, int>>{{34, 2}}));
}

TEST_F(ParticipleClause, AWordThatIsNoVerbFormLeavesNothingToSave) {
    TParticipleClause clause(m);
    clause.Parse(W("дом"));
    EXPECT_TRUE(clause.Variants().empty());
    // CheckSave returns an optional message and is called twice here, once to test it and once to
    // read it.
    ASSERT_TRUE(clause.CheckSave());
    EXPECT_EQ(U(RussianText(*clause.CheckSave())), "Вариант для беларуского глагола \"дом\" не определен!");
}

TEST_F(ParticipleClause, TheStoredClauseIsRebuiltFromItsVerbCodeAndNegation) {
    TParticipleClause clause(m);
    clause.Rebuild(34, 2, true);
    EXPECT_TRUE(clause.Negation());
    EXPECT_EQ(U(clause.VerbText()), "чытаў");
    ASSERT_GE(clause.Chosen(), 0);
    EXPECT_EQ(clause.Variants()[clause.Chosen()].No, 34);
    EXPECT_EQ(clause.Variants()[clause.Chosen()].Code, 2);
}

TEST_F(ParticipleClause, SeveralWordsAreAVerbCollocationInAParticipleForm) {
    TCollocRec colloc;
    colloc.Kind = 3;
    colloc.MainPar = 0;
    colloc.Words[0] = {35, 0, 0, false, ' '};
    colloc.Words[1] = {30, 0, 1, false, ' '};
    // Kind 3 with word 35 as the main part and 30 after it. SaveCollocation returns the new
    // number. Form 9, by the table above, has code 2, so the parse should give the single variant
    // {no, 2}.
    const int32_t no = m.SaveCollocation(1, 0, colloc);
    const std::string past = m.CollocText(1, colloc, 0, 9);
    ASSERT_FALSE(past.empty());

    TParticipleClause clause(m);
    clause.Parse(past);
    EXPECT_EQ(Variants(clause), (std::vector<std::pair<int32_t, int>>{{no, 2}}));
    // Rebuilding from the saved number and code reproduces exactly the text that CollocText
    // generated.
    clause.Rebuild(no, 2, false);
    EXPECT_EQ(clause.VerbText(), past);
    EXPECT_EQ(clause.Chosen(), 0);
}

}  // namespace
