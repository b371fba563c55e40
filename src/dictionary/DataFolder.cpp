/*
 * Finds the dictionary folder and the word prefix list, falling back to places beside the running
 * program, which ProgramFolder reads from the /proc/self/exe link.
 */
#include "dictionary/DataFolder.h"

#include "ground/Error.h"

#include <cstdlib>
#include <string_view>
#include <system_error>

namespace kunimor {

namespace {

std::filesystem::path ProgramFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // Without that link there is no program folder to fall back on, so an Error is thrown rather
    // than returning an empty path.
    if (error) throw Error("cannot find the program's folder: " + error.message());
    return program.parent_path();
}

}  // namespace

std::filesystem::path DataFolder(const std::optional<std::string>& dictOption) {
    if (dictOption) return *dictOption;
    // An empty KUNIMOR_DATA counts as unset.
    if (const char* env = std::getenv("KUNIMOR_DATA"); env && *env) return env;
    return ProgramFolder() / "data";
}

std::filesystem::path WordPrefixFile(const std::filesystem::path& dataDir) {
    constexpr std::string_view kName = "wordprefix.ini";
    const std::filesystem::path program = ProgramFolder();
    for (const std::filesystem::path& file :
         {dataDir / kName, program / kName, program.parent_path() / "share" / "kunimor" / kName}) {
        // A candidate that cannot be checked is skipped, not reported.
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) return file;
    }
    return {};
}

}  // namespace kunimor
