#include "store/FileSetCommit.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

using namespace kunimor;
namespace fs = std::filesystem;

namespace {

void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A save whose renames failed after its commit point leaves its journal and
// new files for the next load; a save retried before that must not stage
// over them, or a kill during the retry would leave a mix.
TEST(FileSetCommit, ASetLeftHalfDoneIsFinishedBeforeTheNextOneStages) {
    TempDir dir;
    const fs::path folder = dir.Path();
    Write(folder / "A", "old A");
    Write(folder / "A.new", "new A");
    Write(folder / "B", "new B");  // already put in place
    Write(folder / "B.bak", "old B");
    Write(folder / FileSetCommit::kJournalName, "A\nB\n");

    FileSetCommit commit(folder);
    EXPECT_EQ(Read(folder / "A"), "new A");
    EXPECT_EQ(Read(folder / "A.bak"), "old A");
    EXPECT_EQ(Read(folder / "B"), "new B");
    EXPECT_FALSE(fs::exists(folder / FileSetCommit::kJournalName));

    Write(commit.Stage("A"), "newer A");
    commit.Commit();
    EXPECT_EQ(Read(folder / "A"), "newer A");
    EXPECT_EQ(Read(folder / "A.bak"), "new A");
}

}  // namespace
