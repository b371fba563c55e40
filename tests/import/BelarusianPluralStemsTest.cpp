#include "import/BelarusianPluralStems.h"

#include "import/LexemeTexts.h"
#include "morphology/WordKind.h"
#include "support/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kunimor;
using namespace kunimor::import;

namespace {

// A noun with its genitive singular and its nominative, dative and
// accusative plural (UTF-8).
TLexeme Noun(const char* genitive, const char* nominativePl, const char* dativePl, const char* accusativePl) {
    TLexeme w;
    w.Kind = kNoun;
    for (const auto& [form, text] : {std::pair{2, genitive}, {7, nominativePl}, {9, dativePl}, {10, accusativePl}})
        w.Forms.push_back({static_cast<uint8_t>(form), false, false, W(text)});
    return w;
}

}  // namespace

TEST(BelarusianPluralStemsTest, TheNominativePluralTakesTheStressedStemOfThePlural) {
    struct TCase {
        TLexeme Noun;
        std::vector<std::string> Forms;  // genitive singular, nominative, dative, accusative plural
    } cases[] = {
        {Noun("галавы", "галавы", "галовам", "галавы"), {"галавы", "галовы", "галовам", "галовы"}},
        {Noun("вядра", "вядры", "вёдрам", "вядры"), {"вядра", "вёдры", "вёдрам", "вёдры"}},
        {Noun("цаны", "цаны", "цэнам", "цаны"), {"цаны", "цэны", "цэнам", "цэны"}},
        // animate: the accusative is the genitive, as it was
        {Noun("сястры", "сястры", "сёстрам", "сясцёр"), {"сястры", "сёстры", "сёстрам", "сясцёр"}},
        {Noun("каня", "кані", "коням", "коней"), {"каня", "коні", "коням", "коней"}},
        // the dative's stem unstressed (гасцям) or otherwise different: nothing to learn from it
        {Noun("госця", "госці", "гасцям", "гасцей"), {"госця", "госці", "гасцям", "гасцей"}},
        {Noun("рога", "рогі", "рагам", "рогі"), {"рога", "рогі", "рагам", "рогі"}},
        {Noun("вока", "вокі", "вачам", "вокі"), {"вока", "вокі", "вачам", "вокі"}},
        {Noun("самалёта-разведчыка", "самалёты-разведчыкі", "самалётам-разведчыкам", "самалёты-разведчыкі"),
         {"самалёта-разведчыка", "самалёты-разведчыкі", "самалётам-разведчыкам", "самалёты-разведчыкі"}},
    };
    for (TCase& c : cases) {
        std::vector<TLexeme> lexemes = {c.Noun};
        TImportReport report;
        RepairBelarusianPluralStems(lexemes, report);
        EXPECT_EQ(FormTexts(lexemes[0]), c.Forms) << c.Forms[0];
    }
}
