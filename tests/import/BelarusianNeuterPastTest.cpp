#include "import/BelarusianNeuterPast.h"

#include "morphology/WordKind.h"
#include "support/Text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace kunimor;
using namespace kunimor::import;

namespace {

// A verb with its first person singular and the past m, f, nt, pl (UTF-8).
TLexeme Verb(const char* lemma, const char* firstPerson, const char* m, const char* f, const char* nt, const char* pl) {
    TLexeme w;
    w.Lemma = W(lemma);
    w.Kind = kImperfectiveVerb;
    int form = 1;
    for (const char* text : {lemma, firstPerson})
        w.Forms.push_back({static_cast<uint8_t>(form++), false, false, W(text)});
    form = 9;
    for (const char* text : {m, f, nt, pl}) w.Forms.push_back({static_cast<uint8_t>(form++), false, false, W(text)});
    return w;
}

// The past forms, m, f, nt, pl, an alternative after its main form as "/нясла".
std::vector<std::string> Past(const TLexeme& w) {
    std::vector<std::string> out;
    for (int form = 9; form <= 12; ++form)
        for (const bool alt : {false, true})
            for (const TLexeme::TForm& f : w.Forms)
                if (f.Form == form && f.Alt == alt) out.push_back((alt ? "/" : "") + U(f.Text));
    return out;
}

}  // namespace

TEST(BelarusianNeuterPastTest, APastStressedOnTheEndingGetsItsNeuterInLo) {
    struct TCase {
        TLexeme Verb;
        std::vector<std::string> Past;  // m, f, nt, pl as they should be
    } cases[] = {
        // ё of the masculine, я before the stress in the present: the neuter takes it, the
        // feminine and plural get it as a variant
        {Verb("несці", "нясу", "нёс", "несла", "несла", "неслі"), {"нёс", "несла", "/нясла", "нясло", "неслі", "/няслі"}},
        {Verb("прынесціся", "прынясуся", "прынёсся", "прынеслася", "прынеслася", "прынесліся"),
         {"прынёсся", "прынеслася", "/прыняслася", "прыняслося", "прынесліся", "/прынясліся"}},
        {Verb("легчы", "лягу", "лёг", "легла", "легла", "леглі"), {"лёг", "легла", "/лягла", "лягло", "леглі", "/ляглі"}},
        // a root stressed on the ending, with prefixes
        {Verb("жыць", "жыву", "жыў", "жыла", "жыла", "жылі"), {"жыў", "жыла", "жыло", "жылі"}},
        {Verb("перажыцца", "перажывуся", "перажыўся", "перажылася", "перажылася", "перажыліся"),
         {"перажыўся", "перажылася", "перажылося", "перажыліся"}},
        {Verb("разабраць", "разбяру", "разабраў", "разабрала", "разабрала", "разабралі"),
         {"разабраў", "разабрала", "разабрало", "разабралі"}},
    };
    for (TCase& c : cases) {
        std::vector<TLexeme> lexemes = {c.Verb};
        TImportReport report;
        RepairBelarusianNeuterPast(lexemes, report);
        EXPECT_EQ(Past(lexemes[0]), c.Past) << U(c.Verb.Lemma);
    }
}

TEST(BelarusianNeuterPastTest, APastStressedOnTheStemIsLeftAsItIs) {
    const TLexeme cases[] = {
        Verb("чытаць", "чытаю", "чытаў", "чытала", "чытала", "чыталі"),
        // вы- takes the stress: no я in the present
        Verb("вынесці", "вынесу", "вынес", "вынесла", "вынесла", "вынеслі"),
        Verb("выжыць", "выжыву", "выжыў", "выжыла", "выжыла", "выжылі"),
        // ends as a stressed root but is none of its verbs
        Verb("служыць", "служу", "служыў", "служыла", "служыла", "служылі"),
        // е in the feminine but no я in the present (пру): nothing shows the stress
        Verb("перці", "пру", "пёр", "перла", "перла", "перлі"),
    };
    for (const TLexeme& verb : cases) {
        std::vector<TLexeme> lexemes = {verb};
        TImportReport report;
        RepairBelarusianNeuterPast(lexemes, report);
        EXPECT_EQ(Past(lexemes[0]), Past(verb)) << U(verb.Lemma);
    }
}
