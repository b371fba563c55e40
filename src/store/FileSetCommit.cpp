/*
 * Carries out the staged replacement of a folder's files. Stage records each name and hands out
 * its ".new" path. Commit flushes those files, then writes a journal of the names and renames it
 * into place as the commit point, then swaps each ".new" in with the old file kept as ".bak". The
 * constructor calls RecoverFileSet before any staging, so a set an earlier process left committed
 * is finished before Stage can delete its ".new" files. Recovery replays the journal name by name,
 * renaming only names whose ".new" still exists.
 */
#include "store/FileSetCommit.h"

#include "ground/Error.h"
#include "ground/PathText.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace fs = std::filesystem;

namespace kunimor {

namespace {

constexpr const char* kNewSuffix = ".new";
constexpr const char* kBackupSuffix = ".bak";

[[noreturn]] void Fail(const fs::path& path, const std::string& what) {
    throw Error(PathText(path) + ": " + what);
}

// Flushes a file or a folder (its entries: the renames) to the disk.
void SyncToDisk(const fs::path& path, bool folder) {
    // A folder is opened read-only with O_DIRECTORY because an fsync on the folder's descriptor is
    // what makes its renames durable.
    const int fd = ::open(path.c_str(), folder ? O_RDONLY | O_DIRECTORY : O_RDONLY);
    if (fd < 0) Fail(path, std::strerror(errno));
    const bool synced = ::fsync(fd) == 0;
    // errno is saved before close, which could overwrite it, so the message reported is fsync's
    // own.
    const int error = errno;
    ::close(fd);
    if (!synced) Fail(path, std::strerror(error));
}

void Rename(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    // The error_code overload turns a failed rename into Error naming both ends instead of a
    // filesystem exception.
    if (error) Fail(from, "cannot be renamed to " + to.filename().string() + ": " + error.message());
}

fs::path With(const fs::path& folder, const std::string& name, const char* suffix) {
    return folder / (name + suffix);
}

// The old file becomes the backup, the new one takes its place.
void PutInPlace(const fs::path& folder, const std::string& name, const std::function<void(std::string_view)>& step) {
    const fs::path file = folder / name;
    if (step) step("backup " + name);
    // symlink_status counts any entry, even a dangling link, while on the first save of a name
    // there is nothing to back up; the rename replaces an earlier ".bak", which Commit has checked
    // is a plain file.
    if (fs::exists(fs::symlink_status(file))) Rename(file, With(folder, name, kBackupSuffix));
    if (step) step("replace " + name);
    // If the process stops between these two renames, the name is missing, but the journal still
    // lists it and its ".new" exists, so recovery completes it.
    Rename(With(folder, name, kNewSuffix), file);
}

// Errors are ignored because it only clears files that may well not exist.
void RemoveQuietly(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

}  // namespace

FileSetCommit::FileSetCommit(fs::path folder) : folder_(std::move(folder)) {
    // Staging would remove the new files of a set committed but not put in place.
    RecoverFileSet(folder_, {});
}

FileSetCommit::~FileSetCommit() {
    // After the commit point the ".new" files may be the only copy of the committed set not yet in
    // place, so none are removed.
    if (committed_) return;
    for (const std::string& name : names_) RemoveQuietly(With(folder_, name, kNewSuffix));
    RemoveQuietly(With(folder_, std::string(kJournalName), kNewSuffix));
}

fs::path FileSetCommit::Stage(const std::string& name) {
    names_.push_back(name);
    const fs::path staged = With(folder_, name, kNewSuffix);
    RemoveQuietly(staged);  // a leftover of an interrupted save
    return staged;
}

void FileSetCommit::Step(std::string_view step) const {
    if (onStep) onStep(step);
}

void FileSetCommit::Commit() {
    // Everything that could make a rename fail is checked before the commit
    // point, so that a refusal leaves the old files untouched.
    for (const std::string& name : names_) {
        const fs::path file = folder_ / name;
        // A folder or other non-file here would make a rename fail after the commit point and
        // leave a half-replaced set, so it is refused while the old files are still whole.
        if (fs::exists(file) && !fs::is_regular_file(file)) Fail(file, "is not a file and cannot be replaced");
        const fs::path backup = With(folder_, name, kBackupSuffix);
        if (fs::exists(backup) && !fs::is_regular_file(backup))
            Fail(backup, "is not a file and cannot be replaced by the backup");
        Step("flush " + name);
        // Each staged file reaches the disk before the journal names it, so a committed journal
        // never lists unflushed data.
        SyncToDisk(With(folder_, name, kNewSuffix), false);
    }
    const fs::path journalNew = With(folder_, std::string(kJournalName), kNewSuffix);
    {
        std::ofstream journal(journalNew, std::ios::binary | std::ios::trunc);
        for (const std::string& name : names_) journal << name << '\n';
        // Closing before testing the stream catches write errors that only show when the buffer is
        // flushed.
        journal.close();
        if (!journal) Fail(journalNew, "cannot be written");
    }
    SyncToDisk(journalNew, false);
    Step("journal");
    // This rename is the commit point: before it the journal exists only as ".new", which recovery
    // discards.
    Rename(journalNew, folder_ / kJournalName);
    // The folder sync makes the journal durable before any old file is moved aside.
    SyncToDisk(folder_, true);
    committed_ = true;  // from here on the new set is the dictionary
    // A failure here throws with committed_ set; the journal stays, and the next constructor
    // finishes the set.
    for (const std::string& name : names_) PutInPlace(folder_, name, onStep);
    SyncToDisk(folder_, true);
    Step("done");
    // The journal goes only after the second folder sync, so every rename is durable before
    // recovery stops being possible.
    RemoveQuietly(folder_ / kJournalName);
}

void RecoverFileSet(const fs::path& folder, const std::vector<std::string>& names) {
    const fs::path journalPath = folder / FileSetCommit::kJournalName;
    // A journal still named ".new" never reached the commit point and is discarded either way.
    RemoveQuietly(With(folder, std::string(FileSetCommit::kJournalName), kNewSuffix));
    if (!fs::exists(journalPath)) {
        // Without a journal any ".new" belongs to an uncommitted set; the constructor passes no
        // names, so it clears nothing here.
        for (const std::string& name : names) RemoveQuietly(With(folder, name, kNewSuffix));
        return;
    }
    std::ifstream journal(journalPath, std::ios::binary);
    for (std::string name; std::getline(journal, name);)
        if (!name.empty() && fs::exists(With(folder, name, kNewSuffix))) PutInPlace(folder, name, nullptr);
    journal.close();
    SyncToDisk(folder, true);
    std::error_code error;
    fs::remove(journalPath, error);
    // A journal that cannot be removed raises Error, leaving the folder for the next try.
    if (error) Fail(journalPath, error.message());
}

}  // namespace kunimor
