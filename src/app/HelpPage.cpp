/*
 * Finds the help page: the language's own "<name>.html", else "ru.html"; an empty language name is
 * skipped.
 */
#include "app/HelpPage.h"

namespace kunimor::app {

std::filesystem::path HelpPage(const std::filesystem::path& helpFolder, const std::string& language) {
    for (const std::string& name : {language, std::string("ru")}) {
        if (name.empty()) continue;
        const std::filesystem::path page = helpFolder / (name + ".html");
        if (std::filesystem::is_regular_file(page)) return page;
    }
    return {};
}

}  // namespace kunimor::app
