/*
 * Checks the word-form list file, where each line is one character counting, up from '0', the
 * letters shared with the form before, followed by the rest. ReadAll collects what
 * ForEachListedForm passes to its callback. A missing file makes ForEachListedForm return false
 * without calling back, and a damaged line throws Error after the good forms before it have
 * already been passed on.
 */
#include "dictionary/WordListFile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "ground/Error.h"
#include "ground/Language.h"
#include "support/TempDir.h"
#include "support/Text.h"

namespace kunimor {
namespace {

std::vector<std::string> ReadAll(const std::filesystem::path& file) {
    std::vector<std::string> forms;
    ForEachListedForm(file, [&](std::string_view f) { forms.emplace_back(f); });
    return forms;
}

TEST(WordListFile, FormsComeBackAsWrittenEachSharingTheStartOfTheOneBefore) {
    TempDir dir;
    const std::filesystem::path file = WordListPath(dir.Path(), kBelarusian);
    EXPECT_EQ(file.filename(), "WordFormsb.txt");
    // longStart is six letters longer than one count can say, so the last two forms share more
    // than a line can write, yet they must still come back whole.
    const std::string longStart(kLongestSharedStart + 6, W("а").front());
    const std::vector<std::string> forms{W("вада"), W("вады"), W("вадзіца"), W("вы"), longStart, longStart + "x",
                                         longStart + "y"};
    WriteWordList(file, forms);
    EXPECT_EQ(ReadAll(file), forms) << "a start longer than a line can tell is written out in part";
    std::ifstream in(file, std::ios::binary);
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    EXPECT_EQ(first, W("0вада"));
    // вады shares три letters with вада, so only ы is written after the count 3.
    EXPECT_EQ(second, W("3ы"));
}

TEST(WordListFile, NoFileIsNoListAndADamagedOneIsAnErrorAfterItsGoodForms) {
    TempDir dir;
    // The callback fails the test if any form is read from the missing file.
    EXPECT_FALSE(ForEachListedForm(dir.Path() / "none.txt", [](std::string_view) { FAIL(); }));
    const struct {
        const char* text;
        const char* fault;
    } cases[] = {
        {"0вада\n5ы\n", "shares more than the form before has"},
        {"0вада\n\n0вы\n", "an empty line"},
        {"0вада\n{ы\n", "a count past the longest"},
        {"0вада\n/ы\n", "a count below 0"},
        {"0вада\n0\n", "an empty form"},
    };
    for (const auto& c : cases) {
        const std::string file = dir.File("list.txt");
        // Each case overwrites the same file, so nothing is left from the case before.
        std::ofstream(file, std::ios::binary) << W(c.text);
        std::vector<std::string> read;
        EXPECT_THROW(ForEachListedForm(file, [&](std::string_view f) { read.emplace_back(f); }), Error) << c.fault;
        // Every damaged text starts with the good line вада, which is passed on before the throw.
        EXPECT_EQ(read, std::vector<std::string>{W("вада")}) << c.fault;
    }
}

}  // namespace
}  // namespace kunimor
