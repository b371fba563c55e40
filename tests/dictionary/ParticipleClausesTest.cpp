#include "dictionary/ParticipleClauses.h"

#include "dictionary/Schema.h"
#include "ground/Direction.h"
#include "ground/Language.h"
#include "support/FixtureDictionary.h"
#include "support/Text.h"

#include <vector>

using namespace kunimor;

namespace {

class ParticipleClauses : public FixtureDictionary {
protected:
    std::vector<std::string> Suggested(const char* word) {
        std::vector<std::string> list;
        SuggestParticipleClauses(m, W(word), list);
        std::vector<std::string> shown;
        for (const std::string& s : list) shown.push_back(U(s));
        return shown;
    }
};

TEST_F(ParticipleClauses, EachParticipleEndingFindsItsVerbAndTense) {
    using V = std::vector<std::string>;
    const struct {
        const char* word;
        V clauses;
    } cases[] = {
        {"читающий", {"які чытае"}},      // present: читаю is the verb's first person
        {"читавший", {"які чытаў"}},      // past: читав becomes читал
        {"читаемый", {"які чытаецца"}},   // passive: looked up as читаюсь
        {"читающийся", {"які чытаецца"}},
        {"читавшийся", {"які чытаўся"}},
        {"новый", {}},                    // no participle ending
        {"ший", {}},                      // the ending alone
        {"делавший", {}},                 // a verb the dictionary lacks
        {"читайший", {}},                 // a past stem ending in й names no verb
    };
    for (const auto& c : cases) EXPECT_EQ(Suggested(c.word), c.clauses) << c.word;
}

TEST_F(ParticipleClauses, BetterPrioritiesComeFirstAndTheDirectionIsRestored) {
    m.SetDirection(kBelarusian);
    // читать -> вярнуць, preferred (priority 1 into Belarusian), without form links.
    AddRow(m.tblTrans(), {{TransField::RusNo, Value(int32_t{32})}, {TransField::BelNo, Value(int32_t{35})},
                          {TransField::Tag, Value(int32_t{1 << 2 | 2})}});
    EXPECT_EQ(Suggested("читавший"), (std::vector<std::string>{"які вярнуў", "які чытаў"}));
    EXPECT_EQ(SourceLang, kBelarusian);
}

}  // namespace
