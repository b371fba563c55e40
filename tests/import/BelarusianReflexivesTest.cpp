/*
 * Checks RepairBelarusianReflexives on small vectors of verb lexemes. Verb builds a lexeme from
 * UTF-8 text, and MainForms reads back its non-alternative forms by slot. Each test compares a
 * reflexive verb's forms after the call with an expected map or with a snapshot taken before it.
 * The first test expects most slots of шукацца to become the plain verb's form with a reflexive
 * ending, while some slots keep their own text. The second test expects no change when no single
 * plain verb of the same kind exists.
 */
#include "import/BelarusianReflexives.h"

#include "morphology/WordKind.h"
#include "support/Text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace kunimor;
using namespace kunimor::import;

namespace {

// A verb with the main forms given by slot (UTF-8).
TLexeme Verb(const char* lemma, int kind, const std::map<int, const char*>& forms) {
    TLexeme w;
    w.Lemma = W(lemma);
    w.Kind = kind;
    // Slot 1 always holds the lemma itself, so every map MainForms returns starts with {1, lemma},
    // as the expected maps show; the second field is the Alt flag MainForms filters on.
    w.Forms.push_back({1, false, false, W(lemma)});
    // The std::map iterates in ascending key order, so forms are appended sorted by slot after
    // slot 1; slot numbers must fit in uint8_t.
    for (const auto& [form, text] : forms) w.Forms.push_back({static_cast<uint8_t>(form), false, false, W(text)});
    return w;
}

// Skips alternatives; if two main forms share a slot, the later one in Forms overwrites the
// earlier in the result.
std::map<int, std::string> MainForms(const TLexeme& w) {
    std::map<int, std::string> out;
    for (const TLexeme::TForm& f : w.Forms)
        if (!f.Alt) out[f.Form] = U(f.Text);
    return out;
}

}  // namespace

TEST(BelarusianReflexivesTest, PersonPastGerundAndImperativeFormsAreThePlainVerbsWithSja) {
    std::vector<TLexeme> lexemes = {
        Verb("шукаць", kImperfectiveVerb,
             {{2, "шукаю"}, {5, "шукаеце"}, {6, "шукае"}, {8, "шукаючы"}, {10, "шукала"}, {11, "шукала"}, {14, "шукай"},
              {15, "шукайце"}}),
        Verb("шукацца", kImperfectiveVerb,
             {{2, "шукауся"}, {5, "шукаеце"}, {6, "шукаецца"}, {8, "шукаючы"}, {10, "шукаліся"}, {11, "шукалося"},
              {14, "шукаейся"}, {15, "шукаейцеся"}}),
        Verb("несці", kImperfectiveVerb, {{2, "нясу"}, {14, "нясі"}}),
        Verb("несціся", kImperfectiveVerb, {{2, "нясуся"}, {14, "нясіся"}}),
    };
    TImportReport report;
    // All four lexemes go in one vector, so the plain verbs the call reads sit beside the
    // reflexives it changes; lexemes[1] and lexemes[3] are the reflexives checked below.
    RepairBelarusianReflexives(lexemes, report);
    const std::map<int, std::string> expected = {
        {1, "шукацца"},  {2, "шукаюся"}, {5, "шукаецеся"}, {6, "шукаецца"}, {8, "шукаючыся"}, {10, "шукалася"},
        {11, "шукалося"},  // the neuter past keeps its own stress: a plain verb's may be wrong there
        {14, "шукайся"}, {15, "шукайцеся"},
    };
    EXPECT_EQ(MainForms(lexemes[1]), expected);
    // несціся already has нясу plus -ся and нясі plus -ся, so it is expected to come out
    // unchanged.
    EXPECT_EQ(MainForms(lexemes[3]), (std::map<int, std::string>{{1, "несціся"}, {2, "нясуся"}, {14, "нясіся"}}));
}

TEST(BelarusianReflexivesTest, AReflexiveWithoutOneSurePlainVerbIsLeftAsItIs) {
    struct TCase {
        const char* Why;
        std::vector<TLexeme> Lexemes;
    } cases[] = {
        {"no plain verb", {Verb("смяяцца", kImperfectiveVerb, {{2, "смяюся"}, {14, "смейся"}})}},
        {"the plain verb is of the other aspect",
         {Verb("шукаць", kPerfectiveVerb, {{2, "шукаю"}}), Verb("шукацца", kImperfectiveVerb, {{2, "шукауся"}})}},
        {"homonymous plain verbs",
         {Verb("нажаць", kPerfectiveVerb, {{2, "нажму"}}), Verb("нажаць", kPerfectiveVerb, {{2, "нажну"}}),
          Verb("нажацца", kPerfectiveVerb, {{2, "нажнуся"}})}},
    };
    // Each case puts the reflexive last, snapshots its forms, runs the repair, and expects the
    // same map back; Why labels a failing case.
    for (TCase& c : cases) {
        const std::map<int, std::string> before = MainForms(c.Lexemes.back());
        TImportReport report;
        RepairBelarusianReflexives(c.Lexemes, report);
        EXPECT_EQ(MainForms(c.Lexemes.back()), before) << c.Why;
    }
}
