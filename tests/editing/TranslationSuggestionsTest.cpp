/*
 * Tests TranslationSuggestions and FindParticipleOfVerb against the fixture dictionary. Suggested
 * converts its UTF-8 inputs with W, runs the suggestion call and converts each result back with U.
 * That lets the tests give and expect plain UTF-8 strings.
 */
#include "editing/TranslationSuggestions.h"

#include "ground/Direction.h"
#include "ground/Language.h"
#include "morphology/WordKind.h"
#include "morphology/WordPrefixes.h"
#include "support/FixtureDictionary.h"
#include "support/Text.h"

using namespace kunimor;

namespace {

class TranslationSuggestions : public FixtureDictionary {
protected:
    // pairs is newline-separated prefix-pair text for TWordPrefixes::Parse. The existing
    // translations are converted in place so they compare in the module's own encoding.
    std::vector<std::string> Suggested(const char* lemma, const char* stem, int kind, const char* pairs,
                                       std::vector<std::string> existing = {}) {
        for (std::string& e : existing) e = W(e);
        std::vector<std::string> shown;
        for (const std::string& s :
             kunimor::TranslationSuggestions(m, TWordPrefixes::Parse(W(pairs)), W(lemma), W(stem), kind, existing))
            shown.push_back(U(s));
        return shown;
    }
};

TEST_F(TranslationSuggestions, ClausesComeFirstWithoutRepeatsOrKnownTranslations) {
    m.SetDirection(kRussian);
    using V = std::vector<std::string>;
    // The adjective gives the relative clause, and listing that clause as existing removes it. The
    // same stem given as a noun gives nothing. In the verb case the prefix pair appears twice, yet
    // only one suggestion comes back.
    EXPECT_EQ(Suggested("читающий", "читающ", kAdjective, ""), V{"які чытае"});
    EXPECT_EQ(Suggested("читающий", "читающ", kAdjective, "", {"які чытае"}), V{});
    EXPECT_EQ(Suggested("читающий", "читающ", kNoun, ""), V{}) << "only an adjective is a participle";
    EXPECT_EQ(Suggested("перечитать", "перечита", kImperfectiveVerb, "пере=пера\nпере=пера"), V{"перачытаць"});
}

TEST_F(TranslationSuggestions, ARelativeClauseNamesTheParticipleOfAVerb) {
    // Across the cases, the slot follows the verb form: чытае gives 1, чытаў gives 2, чытаецца
    // gives 3 and чытаўся gives 4. The rejected cases are an infinitive, a missing relative word,
    // an adjective, a lone "не" and a word placed between the relative word and the verb.
    const struct {
        const char* text;
        int32_t no;  // 0: not a participle
        int slot;
        bool negated;
    } cases[] = {
        {"які чытае", 34, 1, false},      {"што не чытаў", 34, 2, true}, {"якая чытаецца", 34, 3, false},
        {"які чытаўся", 34, 4, false},    {"які чытаць", 0, 0, false},   {"чытае", 0, 0, false},
        {"які новы", 0, 0, false},        {"які не", 0, 0, false},       {"які хутка чытае", 0, 0, false},
    };
    m.SetDirection(kRussian);
    for (const auto& c : cases) {
        const auto found = FindParticipleOfVerb(m, W(c.text));
        EXPECT_EQ(found ? found->No : 0, c.no) << c.text;
        if (found) {
            EXPECT_EQ(found->Slot, c.slot) << c.text;
            EXPECT_EQ(found->Negated, c.negated) << c.text;
        }
        // Checked after every lookup: a search never leaves SourceLang changed from the Russian
        // direction set above.
        EXPECT_EQ(SourceLang, kRussian);
    }
}

}  // namespace
