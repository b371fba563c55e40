/*
 * Checks how aspect corrections reach imported lexemes. ApplyAspectCorrections gives the listed
 * kind to each verb whose lemma matches a row, and leaves other lemmas and non-verbs alone. It
 * throws Error for a row that would change nothing. ReadAspectCorrections reads a tab-separated
 * file whose "aspects" header names the language. It returns nothing for a file of another kind,
 * and throws Error for a row with a missing or unknown aspect or a Latin lemma.
 */
#include "import/AspectCorrections.h"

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

namespace {

TLexeme Word(const char* lemma, int kind) {
    TLexeme w;
    w.Lemma = W(lemma);
    w.Kind = kind;
    return w;
}

}  // namespace

TEST(AspectCorrectionsTest, EveryVerbOfTheLemmaTakesTheAspect) {
    std::vector<TLexeme> lexemes = {Word("парушыць", kImperfectiveVerb), Word("парушаць", kImperfectiveVerb),
                                    Word("парушыць", kNoun)};
    TImportReport report;
    ApplyAspectCorrections({{W("парушыць"), kPerfectiveVerb, "aspects.tsv:2: "}}, lexemes, report);
    EXPECT_EQ(lexemes[0].Kind, kPerfectiveVerb);
    EXPECT_EQ(lexemes[1].Kind, kImperfectiveVerb);
    EXPECT_EQ(lexemes[2].Kind, kNoun);  // not a verb
    // Once right, the row is stale.
    EXPECT_THROW(ApplyAspectCorrections({{W("парушыць"), kPerfectiveVerb, "aspects.tsv:2: "}}, lexemes, report), Error);
}

TEST(AspectCorrectionsTest, ReadsAFileOfAspectsAndLeavesOtherFilesAlone) {
    TempDir dir;
    const auto file = [&](const char* name, const char* text) {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the path is returned and read.
        std::ofstream(dir.Path() / name) << text;
        return dir.File(name);
    };
    // A third tab-separated field after the aspect is accepted, and the header sets the language.
    const auto verbs = ReadAspectCorrections(file("aspects.tsv", "aspects be\nпарушыць\tperf\nзамяняць\timperf\tcomment\n"));
    ASSERT_TRUE(verbs);
    EXPECT_EQ(verbs->Lang, kBelarusian);
    ASSERT_EQ(verbs->Rows.size(), 2u);
    EXPECT_EQ(verbs->Rows[0].Kind, kPerfectiveVerb);
    EXPECT_EQ(verbs->Rows[1].Kind, kImperfectiveVerb);
    EXPECT_FALSE(ReadAspectCorrections(file("forms.tsv", "forms be\nспіс\tспіса\tспісу\n")));
    for (const char* bad : {"aspects be\nпарушыць\n", "aspects be\nпарушыць\tdual\n", "aspects be\nparushyc\tperf\n"})
        EXPECT_THROW(ReadAspectCorrections(file("bad.tsv", bad)), Error) << bad;
}
