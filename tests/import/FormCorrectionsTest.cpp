/*
 * Checks ApplyFormCorrections and ReadFormCorrections. Row builds a correction whose location
 * prefix "forms.tsv:2: " is expected in error messages. Forms lists each form of a lexeme as
 * (slot, alternative flag, text) in stored order. The tests cover several cases: replacing a wrong
 * form in every matching slot and homonym, adding an alternative, removing a form, and stopping on
 * rows that match nothing. They also cover parsing a "forms" file and returning nothing for files
 * of other kinds.
 */
#include "import/FormCorrections.h"

#include "ground/Error.h"
#include "ground/Language.h"
#include "support/GeneratorNoun.h"
#include "support/TempDir.h"
#include "support/Text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <utility>
#include <vector>

using namespace kunimor;
using namespace kunimor::import;

namespace {

TFormCorrection Row(const char* lemma, const char* wrong, const char* right, const char* alternative = "") {
    // The fields are in order lemma, wrong, right, alternative and location; an empty alternative
    // means no alternative is added.
    return {W(lemma), W(wrong), W(right), W(alternative), "forms.tsv:2: "};
}

// (form number, alternative, text) of each form of a word.
std::vector<std::tuple<int, bool, std::string>> Forms(const TLexeme& w) {
    std::vector<std::tuple<int, bool, std::string>> out;
    for (const TLexeme::TForm& f : w.Forms) out.emplace_back(f.Form, f.Alt, U(f.Text));
    return out;
}

}  // namespace

TEST(FormCorrectionsTest, EverySlotHoldingTheWrongFormGetsTheRightOne) {
    std::vector<TLexeme> lexemes = {
        GeneratorNoun("спіс", {"спіс", "спіса", "спісу"}),
        // Homonyms of one dictionary form are all corrected.
        GeneratorNoun("год", {"год", "года", "году", "год", "годом", "годе", "годы", "годов"}),
        GeneratorNoun("год", {"год", "года", "году", "год", "годом", "году", "года", "годов"}),
        GeneratorNoun("бумага", {"бумага", "бумагы", "бумаге", "бумагу", "бумагой", "бумаге", "бумагы"}),
    };
    TImportReport report;
    // Each lexeme named год has годов in slot 8, and бумага has бумагы in slots 2 and 7. Every one
    // of these slots is expected to change.
    ApplyFormCorrections({Row("спіс", "спіса", "спісу"), Row("год", "годов", "лет", "годов"),
                          Row("бумага", "бумагы", "бумаги")},
                         lexemes, report);
    using F = std::vector<std::tuple<int, bool, std::string>>;
    EXPECT_EQ(Forms(lexemes[0]), (F{{1, false, "спіс"}, {2, false, "спісу"}, {3, false, "спісу"}}));
    for (int i : {1, 2}) {
        const auto forms = Forms(lexemes[i]);
        ASSERT_EQ(forms.size(), 9u);
        // The right form replaces slot 8 in place, and the alternative годов is appended as the
        // ninth entry.
        EXPECT_EQ(forms[7], std::make_tuple(8, false, std::string("лет")));
        EXPECT_EQ(forms[8], std::make_tuple(8, true, std::string("годов")));  // kept beside it
    }
    EXPECT_EQ(std::get<2>(Forms(lexemes[3])[1]), "бумаги");
    EXPECT_EQ(std::get<2>(Forms(lexemes[3])[6]), "бумаги");
    // The count is 3, one per row, not the 4 lexemes or 5 slots changed.
    EXPECT_EQ(report.Get("repaired", "forms corrected by the supplement"), 3);
}

TEST(FormCorrectionsTest, AFormCanBeLeftOutAndAnAlternativeGoesOnlyWhereThereIsNone) {
    // лет is the genitive plural of год in all but name; the rare one of лето goes.
    std::vector<TLexeme> lexemes = {GeneratorNoun("лето", {"лето", "лета", "лету", "лето", "летом", "лете", "лета", "лет"}),
                                    GeneratorNoun("ваш", {"ваш", "ваша", "ваша", "вашы"})};
    lexemes[1].Forms.push_back({4, true, false, W("вашых")});  // the slot has an alternative already
    TImportReport report;
    // An empty right form removes the slot's form. In the ваш row the right form equals the wrong
    // one and only adds an alternative.
    ApplyFormCorrections({Row("лето", "лет", ""), Row("ваш", "вашы", "вашы", "вашыя")}, lexemes, report);
    ASSERT_EQ(lexemes[0].Forms.size(), 7u);
    // Slot 8 (лет) is removed, so 7 forms remain and the last is slot 7's лета.
    EXPECT_EQ(U(lexemes[0].Forms.back().Text), "лета");
    using F = std::vector<std::tuple<int, bool, std::string>>;
    // Slot 4 already had an alternative, so вашыя is not added and the forms stay as they were.
    EXPECT_EQ(Forms(lexemes[1]),
              (F{{1, false, "ваш"}, {2, false, "ваша"}, {3, false, "ваша"}, {4, false, "вашы"}, {4, true, "вашых"}}));
}

TEST(FormCorrectionsTest, ARowThatCorrectsNothingStopsTheImport) {
    std::vector<TLexeme> lexemes = {GeneratorNoun("спіс", {"спіс", "спісу", "спісу"})};
    TImportReport report;
    // The first row's wrong form is no longer present; the second row's lemma has no lexeme. Each
    // must throw an Error.
    for (const TFormCorrection& stale : {Row("спіс", "спіса", "спісу"), Row("спісак", "спіса", "спісу")}) {
        try {
            ApplyFormCorrections({stale}, lexemes, report);
            ADD_FAILURE() << "no error for " << U(stale.Lemma);
        } catch (const Error& e) {
            // The message must quote the row's location, so a user can find the row in the file.
            EXPECT_NE(std::string(e.what()).find("forms.tsv:2: "), std::string::npos) << e.what();
        }
    }
}

TEST(FormCorrectionsTest, ReadsAFileOfCorrectionsAndLeavesOtherFilesAlone) {
    TempDir dir;
    const auto file = [&](const char* name, const char* text) {
        std::ofstream(dir.Path() / name) << text;
        return dir.File(name);
    };
    const auto forms = ReadFormCorrections(
        file("forms.tsv", "# corrections\nforms ru\nгод\tгодов\tлет годов\tafter numerals\nбумага\tбумагы\tбумаги\n"));
    ASSERT_TRUE(forms);
    EXPECT_EQ(forms->Lang, kRussian);
    ASSERT_EQ(forms->Rows.size(), 2u);
    EXPECT_EQ(U(forms->Rows[0].Right), "лет");
    EXPECT_EQ(U(forms->Rows[0].Alternative), "годов");
    EXPECT_EQ(forms->Rows[1].Alternative, "");
    EXPECT_NE(forms->Rows[1].Where.find("forms.tsv:4: "), std::string::npos);

    // Files without a "forms" header give an empty result rather than an error.
    EXPECT_FALSE(ReadFormCorrections(file("pairs.tsv", "окно\tакно\tnoun\t0\n")));
    EXPECT_FALSE(ReadFormCorrections(file("words.tsv", "words be\nакно\tсукно\n")));
    // "-" as the right form reads as an empty Right, which removes the form.
    const auto dropped = ReadFormCorrections(file("drop.tsv", "forms ru\nлето\tлет\t-\tread as годы\n"));
    ASSERT_TRUE(dropped);
    EXPECT_EQ(dropped->Rows.at(0).Right, "");
    // The import must throw on each of these: an unknown language, a missing right column, three
    // words in the right column, and a lemma in Latin letters.
    for (const char* bad : {"forms uk\nрік\tроку\tроки\n", "forms ru\nгод\tгодов\n", "forms ru\nгод\tгодов\tлет годов года\n",
                            "forms ru\ngod\tгодов\tлет\n"})
        EXPECT_THROW(ReadFormCorrections(file("bad.tsv", bad)), Error) << bad;
}
