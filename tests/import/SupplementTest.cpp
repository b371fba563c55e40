/*
 * Checks ReadSupplement, the reader of tab-separated Russian–Belarusian pair files. It covers the
 * columns, the part-of-speech names mapped to word kinds, Russian ё written as е, a
 * homonym-picking form in parentheses, and the optional direction row that marks a core list.
 * Errors must name the file path and line. The last test walks the repository's data/supplement
 * folder and offers each .tsv to the other readers first, then reads whatever none claims as a
 * supplement.
 */
#include "import/Supplement.h"
#include "import/AspectCorrections.h"
#include "import/FormCorrections.h"
#include "import/ModelWords.h"
#include "import/VerbCases.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ground/Error.h"
#include "morphology/WordKind.h"
#include "support/TempDir.h"
#include "support/Text.h"

namespace {

using kunimor::import::ReadSupplement;
using kunimor::import::TSupplementEntry;

// Binary mode keeps "\r\n" in the text as it is, so the reader sees the Windows line end. Every
// call writes the same name, so a later call overwrites the earlier file.
std::string WriteFile(const TempDir& dir, const std::string& text) {
    const std::string path = dir.File("supplement.tsv");
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// The comment line and the blank line give no entries; the fifth column is optional; the row
// ending in "\r\n" must still read its priority as 1.
TEST(SupplementTest, ReadsRowsSkippingCommentsAndBlankLines) {
    TempDir dir;
    const auto entries = ReadSupplement(WriteFile(dir,
        "# Russian\tBelarusian\tpart of speech\tpriority\tcomment\n"
        "\n"
        "делать\tрабіць\tverb-imperf\t0\tno cognate\n"
        "понять\tзразумець\tverb-perf\t1\r\n"
        "всё\tусё\tfunc\t0\n"
        "ёлка\tёлка\tnoun\t2\n"
        "красивый\tпрыгожы\tadj\t0\n"
        "сейчас\tзараз\tadv\t3\n"
        "потому что\tтаму што\tfunc\t0\n"
        "нажать (нажму)\tнаціснуць\tverb-perf\t0\n"));
    ASSERT_EQ(entries.size(), 8u);
    const auto expect = [&](std::size_t i, const char* ru, const char* be, int kind, int priority) {
        EXPECT_EQ(U(entries[i].Ru), ru) << i;
        EXPECT_EQ(U(entries[i].Be), be) << i;
        EXPECT_EQ(entries[i].Kind, kind) << i;
        EXPECT_EQ(entries[i].Priority, priority) << i;
    };
    expect(0, "делать", "рабіць", kunimor::kImperfectiveVerb, 0);
    expect(1, "понять", "зразумець", kunimor::kPerfectiveVerb, 1);
    expect(2, "все", "усё", kunimor::kUnchangeable, 0);  // Russian ё is written е, Belarusian keeps it
    expect(3, "елка", "ёлка", kunimor::kNoun, 2);
    expect(4, "красивый", "прыгожы", kunimor::kAdjective, 0);
    expect(5, "сейчас", "зараз", kunimor::kUnchangeable, 3);
    expect(6, "потому что", "таму што", kunimor::kUnchangeable, 0);
    expect(7, "нажать (нажму)", "націснуць", kunimor::kPerfectiveVerb, 0);  // a form that picks the homonym
    // SplitHomonymForm gives the form inside the parentheses, and an empty second part for a row
    // without one.
    EXPECT_EQ(U(std::string(kunimor::import::SplitHomonymForm(entries[7].Ru).second)), "нажму");
    EXPECT_EQ(kunimor::import::SplitHomonymForm(entries[0].Ru).second, "");
}

// With "be-ru", CoreFrom[0] is false and CoreFrom[1] true; "ru-be" swaps them, "both" sets both,
// and a file with no direction row sets neither.
TEST(SupplementTest, ADirectionRowMakesTheFileACoreList) {
    TempDir dir;
    const auto core = ReadSupplement(WriteFile(dir,
        "# core\n"
        "direction be-ru\n"
        "адказ\tадказ\tnoun\t0\n"
        "который\tякі\tpron\t0\n"));
    ASSERT_EQ(core.size(), 2u);
    // A pronoun row is accepted but keeps an undefined kind.
    EXPECT_EQ(core[1].Kind, kunimor::kUndefinedKind);  // a pronoun's kind comes from its declension
    const auto from = [](const TSupplementEntry& e) { return std::pair(e.CoreFrom[0], e.CoreFrom[1]); };
    EXPECT_EQ(from(core[0]), std::pair(false, true));
    EXPECT_EQ(from(ReadSupplement(WriteFile(dir, "direction ru-be\nадказ\tадказ\tnoun\t0\n"))[0]), std::pair(true, false));
    EXPECT_EQ(from(ReadSupplement(WriteFile(dir, "direction both\nадказ\tадказ\tnoun\t0\n"))[0]), std::pair(true, true));
    EXPECT_EQ(from(ReadSupplement(WriteFile(dir, "адказ\tадказ\tnoun\t0\n"))[0]), std::pair(false, false));
}

// Each case must throw an Error whose text holds the path followed by ":line: " and the given
// phrase.
TEST(SupplementTest, BadRowsNameFileAndLine) {
    struct TCase {
        const char* Rows;  // after a comment line, so the first row is line 2
        const char* Where;
        const char* Says;
    };
    const TCase cases[] = {
        {"делать\tрабіць\tverb-imperf", ":2: ", "expected Russian, Belarusian"},
        {"делать\tрабіць\tverb-imperf\t0\tcomment\textra", ":2: ", "expected Russian, Belarusian"},
        {"делать\tрабіць\tverb\t0", ":2: ", "unknown part of speech"},
        {"делать\tрабіць\tverb-imperf\t4", ":2: ", "priority must be 0 to 3"},
        {"делать\tрабіць\tverb-imperf\t", ":2: ", "priority must be 0 to 3"},
        {"делать\tробиць\tverb-imperf\t0", ":2: ", "not a lower-case Belarusian word"},  // Russian и
        {"дiлать\tрабіць\tverb-imperf\t0", ":2: ", "not a lower-case Russian word"},     // Belarusian і
        {"Делать\tрабіць\tverb-imperf\t0", ":2: ", "not a lower-case Russian word"},
        {"\tрабіць\tverb-imperf\t0", ":2: ", "not a lower-case Russian word"},
        {"делать\tрабіць \tverb-imperf\t0", ":2: ", "not a lower-case Belarusian word"},
        {"нажать (нажму\tнаціснуць\tverb-perf\t0", ":2: ", "not a lower-case Russian word"},
        {"нажать (nazhmu)\tнаціснуць\tverb-perf\t0", ":2: ", "not a lower-case Russian word"},
        {"делать\tрабі\xd2\xb1\tverb-imperf\t0", ":2: ", "not UTF-8 text in Windows-1251 letters"},  // ұ
        {"делать\tрабіць\tverb-imperf\t0\n\nделать\tрабіць\tverb-imperf\t1", ":4: ", "pair listed twice"},
        {"direction ru-ru", ":2: ", "expected \"direction ru-be\", \"direction be-ru\" or \"direction both\""},
        {"direction\tru-be", ":2: ", "expected \"direction ru-be\""},
        {"делать\tрабіць\tverb-imperf\t0\ndirection ru-be", ":3: ", "the direction row must come before"},
        {"direction ru-be\ndirection be-ru", ":3: ", "the direction row must come before"},
    };
    for (const TCase& c : cases) {
        TempDir dir;
        const std::string path = WriteFile(dir, std::string("# header\n") + c.Rows + "\n");
        try {
            ReadSupplement(path);
            // Reached only if the reader accepted the rows.
            ADD_FAILURE() << "accepted: " << c.Rows;
        } catch (const kunimor::Error& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(path + c.Where), std::string::npos) << message;
            EXPECT_NE(message.find(c.Says), std::string::npos) << message;
        }
    }
}

TEST(SupplementTest, MissingFileIsAnError) {
    TempDir dir;
    // An absent file throws instead of giving an empty list.
    EXPECT_THROW(ReadSupplement(dir.File("absent.tsv")), kunimor::Error);
}

// The curated files of the repository must stay readable: a typo there would
// stop the whole import.
TEST(SupplementTest, RepositorySupplementReads) {
    // From the fixtures folder, two levels up and then into data/supplement.
    const std::filesystem::path folder = std::filesystem::path(KUNIMOR_FIXTURES_DIR) / ".." / ".." / "data" / "supplement";
    int files = 0, verbs = 0;
    // Each .tsv is offered to the readers of model words, form corrections, aspect corrections and
    // verb cases in turn. A reader that gives nothing passes the file on, and one that claims it
    // must find at least one row.
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() != ".tsv") continue;
        ++files;
        if (const auto words = kunimor::import::ReadModelWords(file.path().string())) {
            EXPECT_FALSE(words->Rows.empty()) << file.path();
            continue;
        }
        if (const auto forms = kunimor::import::ReadFormCorrections(file.path().string())) {
            EXPECT_FALSE(forms->Rows.empty()) << file.path();
            continue;
        }
        if (const auto verbs = kunimor::import::ReadAspectCorrections(file.path().string())) {
            EXPECT_FALSE(verbs->Rows.empty()) << file.path();
            continue;
        }
        if (const auto cases = kunimor::import::ReadVerbCases(file.path().string())) {
            EXPECT_FALSE(cases->Rows.empty()) << file.path();
            continue;
        }
        // The bool from IsVerb adds 0 or 1, so this counts supplement entries whose kind is a
        // verb.
        for (const TSupplementEntry& entry : ReadSupplement(file.path().string())) verbs += kunimor::IsVerb(entry.Kind);
    }
    // A missing or emptied folder, or one with no verb pairs, fails here rather than passing
    // silently.
    EXPECT_GT(files, 0);
    EXPECT_GT(verbs, 0);
}

}  // namespace
