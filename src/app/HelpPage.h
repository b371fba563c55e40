#pragma once

#include <filesystem>
#include <string>

namespace kunimor::app {

// The help page of an interface language (a language file's name such as
// "by"), else the Russian one, the language of the built-in texts; empty
// when the folder has neither.
std::filesystem::path HelpPage(const std::filesystem::path& helpFolder, const std::string& language);

}  // namespace kunimor::app
