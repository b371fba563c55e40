#include "import/HunspellWords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

#include "dictionary/WordListFile.h"
#include "ground/Error.h"
#include "ground/Language.h"
#include "support/TempDir.h"
#include "support/Text.h"

namespace kunimor::import {
namespace {

const std::filesystem::path kTiny = std::filesystem::path(KUNIMOR_FIXTURES_DIR) / "hunspell" / "tiny";

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> InUtf8(const std::vector<std::string>& forms) {
    std::set<std::string> out;
    for (const std::string& f : forms) out.insert(U(f));
    return out;
}

TEST(HunspellWords, EachWordWithTheFormsItsFlagsAndTheirConditionsGive) {
    TImportReport report;
    std::filesystem::path aff = kTiny, dic = kTiny;
    const std::vector<std::string> forms = HunspellForms(Read(aff += ".aff"), Read(dic += ".dic"), report);
    const std::set<std::string> expected{
        "хата", "хаты", "нехата", "нехаты",  // -ы after т; не- on the word and, crossed, on its suffixed form
        "нага", "нагі", "назе",              // -і after г, and a longer strip
        "вада", "вады",                      // lower case
        "вучыць", "вучыцься", "невучыць",    // no не- on a suffix without the cross product; the tab's field dropped
        "ўсход", "усход",                    // a prefix that strips
        "рукі",                              // NEEDAFFIX: not the bare word
        "а",                                 // a suffix that would strip the whole word is not taken
        "забавься",                          // as it stands
    };                                       // FORBIDDENWORD: дрэнны, none
    EXPECT_EQ(InUtf8(forms), expected);
    EXPECT_TRUE(std::is_sorted(forms.begin(), forms.end()));
    EXPECT_EQ(std::adjacent_find(forms.begin(), forms.end()), forms.end());
}

TEST(HunspellWords, FlagsOfOneCharacterOfTwoAndNumbers) {
    // Read a flag a character too short or too long and хата has no suffix class.
    const struct {
        const char* flagLine;
        const char* flag;
        const char* flags;  // of the word
    } cases[] = {{"", "D", "Dq"}, {"FLAG long", "Dx", "qqDx"}, {"FLAG num", "12", "7,12"}};
    for (const auto& c : cases) {
        const std::string aff = std::string("SET UTF-8\n") + c.flagLine + "\nSFX " + c.flag + " Y 1\nSFX " + c.flag + " а ы а\n";
        TImportReport report;
        EXPECT_EQ(InUtf8(HunspellForms(aff, std::string("1\nхата/") + c.flags + "\n", report)),
                  (std::set<std::string>{"хата", "хаты"}))
            << c.flagLine;
    }
}

TEST(HunspellWords, TheListIsWrittenIntoTheDataFolderAndReadsBack) {
    TempDir dir;
    TImportReport report;
    WriteHunspellWordList(kTiny, kBelarusian, dir.Path(), report);
    std::vector<std::string> read;
    ASSERT_TRUE(ForEachListedForm(WordListPath(dir.Path(), kBelarusian), [&](std::string_view f) { read.emplace_back(f); }));
    EXPECT_EQ(read.size(), 16u);
    EXPECT_EQ(std::find(read.begin(), read.end(), W("забавься")), read.end()) << "the rules fault its Russian \"вь\"";
    EXPECT_EQ(report.Get("dropped", "hunspell forms the spelling rules call errors"), 1);
    EXPECT_EQ(report.Get("written", "Belarusian forms of the hunspell word list"), 16);
    EXPECT_THROW(WriteHunspellWordList(dir.Path() / "none", kBelarusian, dir.Path(), report), Error);
}

}  // namespace
}  // namespace kunimor::import
