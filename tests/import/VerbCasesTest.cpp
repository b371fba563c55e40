/*
 * Checks how verb cases are read from a tab-separated file and applied to lexemes. ApplyVerbCases
 * sets a row's case only on lexemes whose lemma matches and whose kind is a verb kind, and throws
 * Error when no lexeme has the row's lemma. ReadVerbCases returns an empty result for a file under
 * another header, and throws on a row without a case, an unknown case name or a Latin-letter
 * lemma.
 */
#include "import/VerbCases.h"

#include "ground/Error.h"
#include "ground/Language.h"
#include "morphology/WordKind.h"
#include "support/TempDir.h"
#include "support/Text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

using namespace kunimor;
using namespace kunimor::import;

TEST(VerbCasesTest, EveryVerbOfTheLemmaTakesTheCase) {
    std::vector<TLexeme> lexemes(3);
    // Lexemes 0 and 2 share a lemma but only 0 is a verb, so only it takes case 5; lexeme 1 has
    // another lemma and keeps 0.
    lexemes[0].Lemma = lexemes[2].Lemma = W("стаць");
    lexemes[0].Kind = kPerfectiveVerb;
    lexemes[1].Lemma = W("ставіць");
    lexemes[1].Kind = kImperfectiveVerb;
    lexemes[2].Kind = kNoun;
    TImportReport report;
    ApplyVerbCases({{W("стаць"), 5, "cases.tsv:2: "}}, lexemes, report);
    EXPECT_EQ(lexemes[0].ObjectCase, 5);
    EXPECT_EQ(lexemes[1].ObjectCase, 0);
    EXPECT_EQ(lexemes[2].ObjectCase, 0);  // not a verb
    EXPECT_THROW(ApplyVerbCases({{W("станавіцца"), 5, "cases.tsv:3: "}}, lexemes, report), Error);
}

TEST(VerbCasesTest, ReadsAFileOfCasesAndLeavesOtherFilesAlone) {
    TempDir dir;
    const auto file = [&](const char* name, const char* text) {
        std::ofstream(dir.Path() / name) << text;
        return dir.File(name);
    };
    // The third row has an extra third column and is still read, with the case 3 checked below.
    const auto verbs = ReadVerbCases(file("cases.tsv", "cases be\nстаць\tins\nдапамагаць\tdat\tкаму\n"));
    ASSERT_TRUE(verbs);
    EXPECT_EQ(verbs->Lang, kBelarusian);
    ASSERT_EQ(verbs->Rows.size(), 2u);
    EXPECT_EQ(verbs->Rows[0].Case, 5);
    EXPECT_EQ(verbs->Rows[1].Case, 3);
    // A file whose header is not "cases" yields an empty result rather than an Error.
    EXPECT_FALSE(ReadVerbCases(file("aspects.tsv", "aspects be\nпарушыць\tperf\n")));
    for (const char* bad : {"cases be\nстаць\n", "cases be\nстаць\tinstr\n", "cases be\nstac\tins\n"})
        EXPECT_THROW(ReadVerbCases(file("bad.tsv", bad)), Error) << bad;
}
