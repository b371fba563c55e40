#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kunimor {

// A list of correct word forms of one language beside the dictionary, which
// the spelling check knows besides the forms of the dictionary's words: the
// data folder's "WordForms" + the language letter ("r", "b") + ".txt".
//
// Format: Windows-1251 text, one form a line, lines ended by LF, the forms
// lower case, sorted bytewise, each once. A line starts with one character
// that tells how many leading bytes the form shares with the form before it,
// '0' + that number (at most kLongestSharedStart), and goes on with the rest
// of the form: "0вада", "3ы" for "вада", "вады". A line whose count is past
// the form before it or past kLongestSharedStart, and an empty line, make
// the file damaged.
inline constexpr std::size_t kLongestSharedStart = 74;  // '0' + 74 is 'z'

std::filesystem::path WordListPath(const std::filesystem::path& dataFolder, int lang);

// Writes the forms, which are sorted and each once, to the file.
void WriteWordList(const std::filesystem::path& file, const std::vector<std::string>& forms);

// Hands each form of the file to proc in file order; false when there is
// no file. Throws Error for a file that is there but cannot be read or is
// damaged (after the forms before the damage were handed on).
bool ForEachListedForm(const std::filesystem::path& file, const std::function<void(std::string_view form)>& proc);

}  // namespace kunimor
