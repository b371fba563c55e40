/*
 * Writes and reads the prefix-compressed word-form list. Each form is stored as one count
 * character for the bytes it shares with the form before it, followed by the rest of the form.
 * Reading loads the whole file and rebuilds each form from the previous one before handing it on.
 */
#include "dictionary/WordListFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "ground/Error.h"
#include "ground/LanguageCode.h"

namespace kunimor {

// Only the first character of the language's field prefix goes into the name.
std::filesystem::path WordListPath(const std::filesystem::path& dataFolder, int lang) {
    return dataFolder / ("WordForms" + std::string(1, LangFieldPrefix(lang).front()) + ".txt");
}

void WriteWordList(const std::filesystem::path& file, const std::vector<std::string>& forms) {
    std::ofstream out(file, std::ios::binary);
    if (!out) throw Error("cannot write " + file.string());
    std::string_view before;
    for (const std::string& form : forms) {
        // The count is the common prefix with the previous form, capped at kLongestSharedStart.
        // For "вада" then "вады" it is 3; a longer shared start is simply written out in part.
        const std::size_t shared = std::min<std::size_t>(
            static_cast<std::size_t>(std::mismatch(form.begin(), form.end(), before.begin(), before.end()).first -
                                     form.begin()),
            kLongestSharedStart);
        // The count is a single character, so the cap keeps it within the characters the reader
        // accepts.
        out << static_cast<char>('0' + shared) << std::string_view(form).substr(shared) << '\n';
        before = form;
    }
    if (!out.flush()) throw Error("cannot write " + file.string());
}

bool ForEachListedForm(const std::filesystem::path& file, const std::function<void(std::string_view form)>& proc) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    // The file is read in one go; the forms handed on are then rebuilt from this buffer.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw Error("cannot read " + file.string());
    std::string form;
    // A final LF sets at to the text's size, so no empty line is read after it.
    for (std::size_t at = 0, lineNo = 1; at < text.size(); ++lineNo) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string_view line(text.data() + at, end - at);
        const auto damaged = [&] {
            return Error(file.string() + " is damaged at line " + std::to_string(lineNo));
        };
        // The count character must be '0' or above; an empty line, including a doubled LF, is
        // damage.
        if (line.empty() || line[0] < '0') throw damaged();
        const auto shared = static_cast<std::size_t>(line[0] - '0');
        // The first line must start with '0', since no form comes before it.
        if (shared > kLongestSharedStart || shared > form.size()) throw damaged();
        form.resize(shared);
        form.append(line.substr(1));
        // A line holding only "0" would give an empty form, which counts as damage.
        if (form.empty()) throw damaged();
        // proc gets a view of form, which the next line overwrites.
        proc(form);
        at = end + 1;
    }
    return true;
}

}  // namespace kunimor
