/*
 * Checks that new words are declined after a model word the generator already knows. Generator
 * builds a small list of model lexemes, and AddModelWords appends a lexeme whose forms apply the
 * model's ending changes to the new lemma. Given forms replace the model forms that end like them.
 * A row that cannot be built throws Error, and a word the list already holds only gets its missing
 * forms. ReadModelWords reads a "words" file into its language and rows, gives nothing for other
 * tab-separated files, and throws on bad headers or rows.
 */
#include "import/ModelWords.h"

#include "import/LexemeTexts.h"
#include "ground/Error.h"
#include "ground/Language.h"
#include "morphology/WordKind.h"
#include "support/GeneratorNoun.h"
#include "support/TempDir.h"
#include "support/Text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

using namespace kunimor;
using namespace kunimor::import;

namespace {

// A fresh list on every call, so each case mutates its own copy and the count check can compare
// against a second call.
std::vector<TLexeme> Generator() {
    // Each model holds its forms in table order. For example, раць has six forms ending in "раццю"
    // and "раці", which later serve as the pattern for памяць.
    return {GeneratorNoun("працэс", {"працэс", "працэсу", "працэсу", "працэс", "працэсам", "працэсе", "працэсы"}),
            GeneratorNoun("раць", {"раць", "раці", "раці", "раць", "раццю", "раці"}),
            GeneratorNoun("сукно", {"сукно", "сукна", "сукну", "сукно", "сукном", "сукне", "сукны", "сукнаў", "сукнам",
                           "сукны", "сукнамі", "сукнах"}),
            GeneratorNoun("прылада", {"прылада", "прылады", "прыладзе", "прыладу", "прыладай", "прыладзе", "прылады", "прылад",
                             "прыладам", "прылады", "прыладамі", "прыладах"}),
            GeneratorNoun("вядро", {"вядро", "вядра", "вядру", "вядро", "вядром", "вядры", "вёдры"}),
            // a verb's infinitive, imperative plural and 3rd person singular
            GeneratorNoun("паспрабаваць", {"паспрабаваць", "паспрабуйце", "паспрабуе"})};
}

// Builds a row from UTF-8 literals, converting each to the internal text with W. The two empty
// braces leave the row's remaining lists at their defaults, and the last field is the place text a
// row carries.
TModelWord Row(const char* lemma, const char* model, std::vector<const char*> forms = {}) {
    TModelWord row{W(lemma), W(model), {}, {}, "words.tsv:2: "};
    for (const char* f : forms) row.Forms.push_back(W(f));
    return row;
}

// The forms of the word added last, form 1 first.
std::vector<std::string> AddedForms(const std::vector<TLexeme>& lexemes) { return FormTexts(lexemes.back()); }

}  // namespace

// For example, раць becomes раццю by turning its final "ць" into "ццю", so памяць on the model
// раць gives памяццю. For акно, the given вокны, вокнаў and вокнамі replace the model's сукны,
// сукнаў and сукнамі, while акнам stays built from сукнам.
TEST(ModelWordsTest, ANewWordTakesTheChangesOfItsModelsForms) {
    struct TCase {
        const char* Rule;
        TModelWord Word;
        std::vector<std::string> Forms;
    } const cases[] = {
        {"endings added to the dictionary form", Row("інтэрфейс", "працэс"),
         {"інтэрфейс", "інтэрфейсу", "інтэрфейсу", "інтэрфейс", "інтэрфейсам", "інтэрфейсе", "інтэрфейсы"}},
        {"a change of the model's last letters", Row("памяць", "раць"),
         {"памяць", "памяці", "памяці", "памяць", "памяццю", "памяці"}},
        {"given forms replace the forms of the model that end like them", Row("акно", "сукно", {"вокны", "вокнаў", "вокнамі"}),
         {"акно", "акна", "акну", "акно", "акном", "акне", "вокны", "вокнаў", "акнам", "вокны", "вокнамі", "акнах"}},
        {"of forms ending alike, the one nearest in length", Row("скапіяваць", "паспрабаваць", {"скапіюе", "скапіюйце"}),
         {"скапіяваць", "скапіюйце", "скапіюе"}},
    };
    for (const TCase& c : cases) {
        std::vector<TLexeme> lexemes = Generator();
        TImportReport report;
        AddModelWords(kBelarusian, {c.Word}, lexemes, report);
        // Exactly one lexeme is appended per row of a new word.
        ASSERT_EQ(lexemes.size(), Generator().size() + 1) << c.Rule;
        EXPECT_EQ(U(lexemes.back().Lemma), U(c.Word.Lemma)) << c.Rule;
        EXPECT_EQ(lexemes.back().Kind, kNoun) << c.Rule;
        EXPECT_EQ(lexemes.back().Gender, 2) << c.Rule;
        EXPECT_EQ(AddedForms(lexemes), c.Forms) << c.Rule;
    }
}

// A bad row throws rather than being skipped. The cases are: a model name absent from the list, a
// model whose forms change letters акно does not end in, and a given form whose ending matches no
// model form.
TEST(ModelWordsTest, ARowThatCannotBeBuiltStopsTheImport) {
    struct TCase {
        const char* Rule;
        TModelWord Word;
    } const cases[] = {
        {"the generator has no such model", Row("акно", "вакно")},
        {"the model changes letters the word does not end in", Row("акно", "вядро")},
        {"a given form ends like none of the model's", Row("акно", "сукно", {"вокнп"})},
    };
    for (const TCase& c : cases) {
        std::vector<TLexeme> lexemes = Generator();
        TImportReport report;
        EXPECT_THROW(AddModelWords(kBelarusian, {c.Word}, lexemes, report), Error) << c.Rule;
    }
}

// The list already holds акно with all twelve forms, and налада with two. The row for акно adds
// nothing and is counted as dropped, while налада keeps its own two forms and gains the other ten
// from прылада.
TEST(ModelWordsTest, AWordTheGeneratorHasGetsOnlyTheFormsItLacks) {
    const std::vector<const char*> window = {"акно", "акна", "акну", "акно", "акном", "акне",
                                             "вокны", "вокнаў", "вокнам", "вокны", "вокнамі", "вокнах"};
    std::vector<TLexeme> lexemes = Generator();
    lexemes.push_back(GeneratorNoun("акно", window));
    lexemes.push_back(GeneratorNoun("налада", {"налада", "налады"}));  // the singular only
    TImportReport report;
    AddModelWords(kBelarusian,
                  {Row("акно", "сукно", {"вокны", "вокнаў", "вокнам", "вокнамі", "вокнах"}), Row("налада", "прылада")},
                  lexemes, report);
    // Only the two pushes grow the list: AddModelWords completes the existing lexemes in place
    // instead of appending.
    ASSERT_EQ(lexemes.size(), Generator().size() + 2);
    EXPECT_EQ(AddedForms(lexemes), (std::vector<std::string>{"налада", "налады", "наладзе", "наладу", "наладай", "наладзе",
                                                              "налады", "налад", "наладам", "налады", "наладамі", "наладах"}));
    // Removes налада so that AddedForms reads акно, which must be left exactly as it was.
    lexemes.pop_back();
    EXPECT_EQ(AddedForms(lexemes), std::vector<std::string>(window.begin(), window.end()));
    EXPECT_EQ(report.Get("dropped", "Belarusian word declined like a model: the generator has every form"), 1);
}

TEST(ModelWordsTest, ReadsAFileOfWordsAndLeavesFilesOfPairsAlone) {
    TempDir dir;
    const auto file = [&](const char* name, const char* text) {
        // The temporary stream is flushed and closed at the end of the statement, so the file is
        // complete before ReadModelWords opens it.
        std::ofstream(dir.Path() / name) << text;
        return (dir.Path() / name).string();
    };
    // "words be" marks a model-word file for Belarusian, and the comment line is skipped. The
    // third column splits on spaces into the given forms, and "піва (піве)" gives the model піва
    // with its form піве.
    const auto words = ReadModelWords(file("words.tsv", "# new words\nwords be\nакно\tсукно\tвокны вокнаў\tplural в-\n"
                                                        "сеціва\tпіва (піве)\n"));
    ASSERT_TRUE(words);
    EXPECT_EQ(words->Lang, kBelarusian);
    ASSERT_EQ(words->Rows.size(), 2u);
    EXPECT_EQ(U(words->Rows[0].Model), "сукно");
    EXPECT_EQ(words->Rows[0].Forms, (std::vector<std::string>{W("вокны"), W("вокнаў")}));
    EXPECT_EQ(U(words->Rows[1].Model), "піва");
    EXPECT_EQ(U(words->Rows[1].ModelForm), "піве");
    // A file without a "words" header is not this reader's kind and gives an empty result instead
    // of an error. The header language uk, a row with no model, and a Latin lemma each throw.
    EXPECT_FALSE(ReadModelWords(file("pairs.tsv", "окно\tакно\tnoun\t0\n")));
    EXPECT_THROW(ReadModelWords(file("bad.tsv", "words uk\nвікно\tсукно\n")), Error);
    EXPECT_THROW(ReadModelWords(file("bad.tsv", "words be\nакно\n")), Error);
    EXPECT_THROW(ReadModelWords(file("bad.tsv", "words be\nakno\tсукно\n")), Error);
}
