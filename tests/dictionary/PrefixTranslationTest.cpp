/*
 * Checks that a Russian stem beginning with a listed prefix is translated by translating the rest
 * and putting the paired Belarusian prefix in front, with the spelling changes at the join. Each
 * case parses its own prefix pairs, so no entry carries over from the case before.
 */
#include "dictionary/PrefixTranslation.h"

#include "ground/Language.h"
#include "morphology/WordKind.h"
#include "morphology/WordPrefixes.h"
#include "support/FixtureDictionary.h"
#include "support/Text.h"

#include <vector>

using namespace kunimor;

namespace {

class PrefixTranslation : public FixtureDictionary {};

TEST_F(PrefixTranslation, ARussianStemWithAListedPrefixIsTranslatedThroughTheRest) {
    using V = std::vector<std::string>;
    // Each row holds a label for failures, the prefix pairs as source=target lines, the stem, the
    // word kind it is read as, and the translations expected in order; an empty list means no
    // prefixed reading.
    const struct {
        const char* what;
        const char* pairs;  // wordprefix.ini
        const char* stem;
        int kind;
        V expected;
    } cases[] = {
        {"a known verb after the prefix", "пере=пера", "перечита", kImperfectiveVerb, {"перачытаць"}},
        {"any verb kind fits a verb", "пере=пера", "перечита", kPerfectiveVerb, {"перачытаць"}},
        {"another kind does not", "пере=пера", "перечита", kNoun, {}},
        {"the last listed pair first", "пере=пера\nпере=пры", "перечита", kImperfectiveVerb,
         {"прычытаць", "перачытаць"}},
        {"раз before a voiceless letter", "раз=раз", "разчита", kImperfectiveVerb, {"расчытаць"}},
        {"у after a vowel is ў", "по=па", "пов", kUnchangeable, {"паў"}},
        {"дыс before a vowel is дыз", "дис=дыс", "дисили", kUnchangeable, {"дызабо", "дысці"}},
        {"й after the prefix reads as и", "пере=пера", "перейли", kUnchangeable, {"пераабо", "пераці"}},
        {"no listed prefix", "пере=пера", "начита", kImperfectiveVerb, {}},
    };
    // The direction is set once and stays Russian for every case.
    m.SetDirection(kRussian);
    for (const auto& c : cases) {
        std::vector<std::string> list;
        // W converts the UTF-8 literals for the call, and U converts each result back so it
        // compares with the UTF-8 expectations.
        TranslateByPrefix(m, TWordPrefixes::Parse(W(c.pairs)), W(c.stem), c.kind, list);
        std::vector<std::string> shown;
        for (const std::string& s : list) shown.push_back(U(s));
        EXPECT_EQ(shown, c.expected) << c.what;
    }
}

}  // namespace
