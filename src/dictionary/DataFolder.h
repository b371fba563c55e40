#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kunimor {

// The dictionary folder of a command that takes one optionally: the --dict
// option, else $KUNIMOR_DATA, else data/ in the program's folder.
std::filesystem::path DataFolder(const std::optional<std::string>& dictOption);

// The word prefix list (wordprefix.ini) that goes with a dictionary: the one
// in its folder, else the one shipped beside the program (or in
// ../share/kunimor/ for an installed one); empty when there is none.
std::filesystem::path WordPrefixFile(const std::filesystem::path& dataDir);

}  // namespace kunimor
