#pragma once

#include <filesystem>

#include "dictionary/BelModule.h"

namespace kunimor::cli {

// Opens the dictionary files in dataDir into module, with the word prefix
// list that goes with it; raises Error when the dictionary did not load
// whole or the prefix list has a bad character.
void OpenDictionaryFolder(TBelModule& module, const std::filesystem::path& dataDir);

// The data module of a command, never destroyed: the process ends with the
// command, and handing the whole dictionary back to the system at exit is
// quicker than freeing it table by table, which a short run would notice.
// One per process; a second call gives the same module.
TBelModule& CommandModule();

}  // namespace kunimor::cli
