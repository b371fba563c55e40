/*
 * Opens a dictionary folder into a module, and hands out the one module a command uses.
 */
#include "cli/DictionaryFolder.h"

#include "dictionary/DataFolder.h"
#include "ground/Error.h"
#include "ground/PathText.h"

namespace kunimor::cli {

void OpenDictionaryFolder(TBelModule& module, const std::filesystem::path& dataDir) {
    std::string dir = dataDir.string();
    // OpenDictionary gets the folder with a trailing slash, so data becomes data/.
    if (!dir.ends_with('/')) dir += '/';
    if (!module.OpenDictionary(dir)) throw Error(PathText(dataDir) + ": the dictionary did not load whole");
    // An empty prefix path leaves module.WordPrefixes as it was.
    if (const std::filesystem::path prefixes = WordPrefixFile(dataDir); !prefixes.empty())
        module.WordPrefixes = TWordPrefixes::Load(prefixes);
}

TBelModule& CommandModule() {
    static TBelModule* const module = new TBelModule;  // still reachable at exit: not a leak
    return *module;
}

}  // namespace kunimor::cli
