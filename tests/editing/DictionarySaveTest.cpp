/*
 * Tests how the module writes an edited dictionary back to its data folder. A save writes only the
 * modified tables, keeps each replaced file as .bak, and writes a filtered table whole. A failure
 * goes through onSaveError and leaves the folder as it was. Listing and Dump snapshot the folder
 * before and after each save. Several tests fork a child, so that a save can run without
 * capabilities or be killed with SIGKILL at each step reported through onSaveStep. The parent then
 * checks that the folder holds exactly the old or exactly the new dictionary, and the journal step
 * decides which.
 */
#include "editing/EditedDictionary.h"

#include "dictionary/DictionaryText.h"
#include "ground/Cp1251Literal.h"
#include "ground/Direction.h"
#include "ground/Error.h"
#include "store/FileSetCommit.h"
#include "support/FixtureDictionary.h"

#include <gmock/gmock.h>

#include <linux/capability.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace kunimor;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

class DictionarySave : public EditedDictionary {
protected:
    // Writes only the modified tables into the module's own folder and keeps the replaced files as
    // backups.
    void SaveModified() { m.SaveTables(m.FDataDir, TBelEditModule::soOnlyModified | TBelEditModule::soBackup); }
    // A change that touches several tables: a Belarusian word (words, stems) and its link.
    static void AddWordAndLink(TBelEditModule& module) {
        const int32_t bel = module.AddWord(1, std::string("стол"_cp1251), -1, 0, ParadigmOf(module, 1, "дом"));
        module.SetDirection(0);
        module.SetLink(WordNo(module, 0, "дом"), bel, 10);
    }
    static std::vector<std::string> BackupFiles(const fs::path& dir) {
        std::vector<std::string> names;
        for (const fs::directory_entry& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".bak") names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(DictionarySave, NothingModifiedTouchesNoFile) {
    const auto before = Listing(DataDir());
    // With nothing modified, SaveIfModified still reports success, and neither save changes any
    // listing entry.
    EXPECT_TRUE(m.SaveIfModified());
    SaveModified();
    EXPECT_EQ(Listing(DataDir()), before);
}

TEST_F(DictionarySave, OnlyTransModifiedWritesOnlyTransAndKeepsTheOldOneAsBackup) {
    const auto before = Listing(DataDir());
    const int32_t rus = WordNo(m, 0, "дом"), bel = WordNo(m, 1, "дом");
    m.SetDirection(0);
    m.DeleteLink(rus, bel);
    ASSERT_TRUE(m.SaveIfModified());
    auto after = Listing(DataDir());
    EXPECT_EQ(after.count("Trans.kmr.bak"), 1u);
    // Compared only up to the first '@' of each listing entry: the backup must match the old
    // Trans.kmr in that part.
    EXPECT_EQ(after["Trans.kmr.bak"].substr(0, after["Trans.kmr.bak"].find('@')),
              before.at("Trans.kmr").substr(0, before.at("Trans.kmr").find('@')));
    after.erase("Trans.kmr.bak");
    // Every other file keeps its exact listing entry, so none of them was rewritten.
    for (const auto& [name, stamp] : before) {
        if (name == "Trans.kmr") continue;
        EXPECT_EQ(after[name], stamp) << name;
    }
    EXPECT_NE(after["Trans.kmr"], before.at("Trans.kmr"));
    EXPECT_FALSE(m.tblTrans().Modified());

    TQuietPrompter quiet;
    TBelEditModule reopened(quiet);
    // A fresh module opened on the same folder must no longer find the deleted pair.
    ASSERT_TRUE(reopened.OpenDictionary(DataDir().string()));
    EXPECT_FALSE(reopened.tblTrans().Locate("RusNo;BelNo", {Value(rus), Value(bel)}));
}

TEST_F(DictionarySave, AFilteredTableIsWrittenWholeAndUnfilteredAfterwards) {
    AddWordAndLink(m);
    Table& words = m.WordsTable(1);
    // The filter shows a single record; since the reopened table has every record, the save wrote
    // the whole table.
    words.SetFilterText("No = " + std::to_string(WordNo(m, 1, "дом")));
    words.SetFiltered(true);
    SaveModified();
    EXPECT_FALSE(words.Filtered());
    TQuietPrompter quiet;
    TBelEditModule reopened(quiet);
    ASSERT_TRUE(reopened.OpenDictionary(DataDir().string()));
    EXPECT_EQ(reopened.WordsTable(1).RecordCount(), words.RecordCount());
}

// Gives up every capability of the process, so that root too meets the
// permission bits; false when the system does not allow it.
bool DropCapabilities() {
    // pid 0 in the header means the calling process, and the zeroed data sets all three capability
    // sets to empty.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
    return syscall(SYS_capset, &header, none) == 0;
}

TEST_F(DictionarySave, AReadOnlyFolderFailsWithAMessageAndChangesNothing) {
    AddWordAndLink(m);
    const auto before = Listing(DataDir());
    // Only the owner's write bit is removed; it is put back after the child ends.
    fs::permissions(DataDir(), fs::perms::owner_write, fs::perm_options::remove);
    // The save runs in a child without capabilities: root writes into read-only folders.
    constexpr int kSaveRefused = 0, kSaveWrong = 1, kNoDrop = 2;
    // The child reports its outcome through its exit code, because assertions inside a forked
    // child do not reach the parent's test.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!DropCapabilities()) _exit(kNoDrop);
        std::string error;
        m.onSaveError = [&](const std::string& text) { error = text; };
        const bool saved = m.SaveIfModified();
        const bool told = error.find("Не удалось сохранить на диск словарь"_cp1251) != std::string::npos;
        // The changes wait for the next save.
        _exit(!saved && told && m.tblTrans().Modified() ? kSaveRefused : kSaveWrong);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Write permission is restored before the first assertion that could end the test early.
    fs::permissions(DataDir(), fs::perms::owner_write, fs::perm_options::add);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    // If the child could not drop its capabilities, a refused save would prove nothing, so the
    // test is skipped.
    if (WEXITSTATUS(status) == kNoDrop) GTEST_SKIP() << "the system keeps root's capabilities";
    EXPECT_EQ(WEXITSTATUS(status), kSaveRefused) << "the save succeeded or said nothing";
    EXPECT_EQ(Listing(DataDir()), before);
}

struct Obstacle {
    const char* name;
    const char* folder;  // a non-empty folder where the save needs a file
    const char* message;
};

class SaveObstacle : public DictionarySave, public ::testing::WithParamInterface<Obstacle> {};

// Works for root too, which a read-only folder does not stop.
TEST_P(SaveObstacle, FailsBeforeAnyFileChangesAndTheSameChangesSaveLater) {
    // A non-empty folder sits where the save needs a file, so the save fails even for root.
    // Listing and Dump must then match exactly, and once the folder is removed the same pending
    // changes save.
    AddWordAndLink(m);
    const fs::path obstacle = DataDir() / GetParam().folder;
    fs::create_directory(obstacle);
    std::ofstream(obstacle / "keep") << "x";
    const auto before = Listing(DataDir());
    const auto dump = Dump(DataDir());
    std::string error;
    m.onSaveError = [&](const std::string& text) { error = text; };
    EXPECT_FALSE(m.SaveIfModified());
    EXPECT_THAT(error, HasSubstr(GetParam().message));
    EXPECT_EQ(Listing(DataDir()), before);
    EXPECT_EQ(Dump(DataDir()), dump);
    fs::remove_all(obstacle);
    EXPECT_TRUE(m.SaveIfModified());
    EXPECT_NE(Dump(DataDir()), dump);
}

// One obstacle takes the .bak name and the other the .new staging name; in both cases the message
// names the file being written.
INSTANTIATE_TEST_SUITE_P(
    Files, SaveObstacle,
    ::testing::Values(Obstacle{"BackupCannotBeReplaced", "WordsB.kmr.bak", "WordsB.kmr.bak"},
                      Obstacle{"NewFileCannotBeWritten", "WordsB.kmr.new", "WordsB.kmr"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DictionarySave, APartlyLoadedDictionaryStaysReadOnlyAndSaysSoOnce) {
    // Without Theme.kmr, opening throws partway through and leaves the module read-only.
    fs::remove(DataDir() / "Theme.kmr");
    TQuietPrompter quiet;
    TBelEditModule partial(quiet);
    EXPECT_ANY_THROW(partial.OpenDictionary(DataDir().string()));
    EXPECT_TRUE(partial.ReadOnly());
    const auto before = Listing(DataDir());
    partial.tblTrans().Open();  // a caller that edits what did load
    AddRow(partial.tblTrans(), {{TransField::RusNo, Value(1)}, {TransField::BelNo, Value(1)}});
    std::vector<std::string> errors;
    partial.onSaveError = [&](const std::string& text) { errors.push_back(text); };
    // Two refused saves produce only one message, which says the dictionary is read-only.
    EXPECT_FALSE(partial.SaveIfModified());
    EXPECT_FALSE(partial.SaveIfModified());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr(std::string("только для чтения"_cp1251)));
    // An explicit SaveTables call throws instead of reporting through onSaveError, and the listing
    // stays unchanged.
    EXPECT_ANY_THROW(partial.SaveTables(DataDir().string() + "/", TBelEditModule::soBackup));
    EXPECT_EQ(Listing(DataDir()), before);
}

// Kills a save at every step it takes (and in the middle of each table
// write) and checks that the folder then holds exactly the old or exactly
// the new dictionary.
TEST_F(DictionarySave, ASaveKilledAtAnyPointLeavesTheOldOrTheNewDictionary) {
    const auto oldDump = Dump(DataDir());
    std::vector<std::string> steps;
    {
        // A first save on a copy records the step names and the dump of a complete save. The
        // fixture's own folder stays untouched, as the source of every trial.
        TempDir copy;
        fs::copy(DataDir(), copy.Path() / "data");
        TQuietPrompter quiet;
        TBelEditModule module(quiet);
        ASSERT_TRUE(module.OpenDictionary((copy.Path() / "data").string()));
        AddWordAndLink(module);
        module.onSaveStep = [&](std::string_view step) { steps.emplace_back(step); };
        module.SaveTables(module.FDataDir, TBelEditModule::soOnlyModified | TBelEditModule::soBackup);
        ASSERT_GT(steps.size(), 10u);
        EXPECT_THAT(steps, ::testing::Contains("journal"));
        const auto newDump = Dump(copy.Path() / "data");
        ASSERT_NE(newDump, oldDump);

        // Every step is a kill point. Steps named written or flush also get a trial where the file
        // named after the step's first space is cut to half its size before the kill.
        for (size_t kill = 0; kill < steps.size(); ++kill)
            for (bool truncate : {false, true}) {
                if (truncate && !steps[kill].starts_with("written") && !steps[kill].starts_with("flush")) continue;
                TempDir trial;
                const fs::path dir = trial.Path() / "data";
                fs::copy(DataDir(), dir);
                const pid_t child = fork();
                ASSERT_GE(child, 0);
                if (child == 0) {
                    TQuietPrompter childQuiet;
                    TBelEditModule childModule(childQuiet);
                    if (!childModule.OpenDictionary(dir.string())) _exit(3);
                    AddWordAndLink(childModule);
                    size_t seen = 0;
                    childModule.onSaveStep = [&](std::string_view step) {
                        // Only the kill-th reported step acts; the earlier steps pass through.
                        if (seen++ != kill) return;
                        if (truncate) {
                            // The table's file is cut in half, as a write interrupted mid-table leaves it.
                            const std::string name(step.substr(step.find(' ') + 1));
                            const fs::path staged = dir / (name + ".new");
                            fs::resize_file(staged, fs::file_size(staged) / 2);
                        }
                        ::kill(getpid(), SIGKILL);
                    };
                    try {
                        childModule.SaveTables(childModule.FDataDir, TBelEditModule::soOnlyModified);
                    } catch (...) {
                        _exit(4);
                    }
                    _exit(0);
                }
                int status = 0;
                ASSERT_EQ(waitpid(child, &status, 0), child);
                // Any normal exit means the kill step was never reached: 3 when the copy would not
                // open, 4 on an exception, 0 on completion.
                ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
                    << "step " << steps[kill] << ": the child ended with " << status;
                const auto dump = Dump(dir);
                const bool isOld = dump == oldDump, isNew = dump == newDump;
                EXPECT_TRUE(isOld || isNew) << "killed at " << steps[kill] << (truncate ? " (mid-write)" : "");
                // The result is new exactly when the kill came after the journal step. If journal
                // is at index 7, a kill at 7 still leaves the old dictionary, and a kill at 8 or
                // later leaves the new one.
                EXPECT_EQ(isNew, kill >= static_cast<size_t>(std::find(steps.begin(), steps.end(), "journal") -
                                                             steps.begin()) + 1)
                    << "the journal is the commit point; killed at " << steps[kill];
                TQuietPrompter reopenQuiet;
                TBelEditModule reopened(reopenQuiet);
                // Whichever state was left, the folder must reopen, and no journal file may remain
                // after reopening.
                EXPECT_TRUE(reopened.OpenDictionary(dir.string())) << steps[kill];
                EXPECT_FALSE(fs::exists(dir / FileSetCommit::kJournalName));
            }
    }
}

}  // namespace
