/*
 * Checks one abbreviation field: the characters are checked by CheckWordChars, blanks are reduced,
 * and then the leading run of letters decides what else the field needs. noDelimiter carries, from
 * the first field to the second, that a field made only of letters has been seen.
 */
#include "editing/AbbreviationCheck.h"

#include "editing/EntryFieldInput.h"
#include "ground/Alphabet.h"
#include "ground/Cp1251Literal.h"

#include <string_view>

namespace kunimor {

namespace {

// The longest run of letters an abbreviation may start with.
constexpr int kMaxFirstWord = 6;
// The shortest field, counting blanks and delimiters.
constexpr int kMinLength = 3;

// The letters the abbreviation checks count, whichever the language.
constexpr CharSet kAbbreviationLetters = CharSet("'ўіё"_cp1251).AddRange(0xE0, 0xFF);

// Collapses each run of spaces to one and trims spaces at both ends; "  аб   в " becomes "аб в".
// Only the space character counts as a blank.
void ReduceBlanks(std::string& text) {
    for (size_t at; (at = text.find("  ")) != std::string::npos;) text.erase(at, 1);
    const size_t first = text.find_first_not_of(' ');
    text = first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::optional<TEditMessage> CheckAbbreviationField(int lang, std::string& text, bool& noDelimiter) {
    // The refusal is returned only after the blanks are reduced, so the caller keeps the corrected
    // text either way.
    std::optional<TEditMessage> refused = CheckWordChars(lang, text, true, true);
    ReduceBlanks(text);
    if (refused) return refused;
    // A field that was only blanks is empty here and fails.
    if (text.empty() || !kAbbreviationLetters.Contains(text.front()))
        return TEditMessage{TEditMsg::AbbrStartsWithLetter, {}};
    size_t letters = 0;
    while (letters < text.size() && kAbbreviationLetters.Contains(text[letters])) ++letters;
    // A field made only of letters passes the first time, setting noDelimiter; the second such
    // field fails, so the pair needs a delimiter somewhere.
    if (letters == text.size()) {
        if (noDelimiter)
            return TEditMessage{TEditMsg::AbbrNeedsDelimiter, {" ,-:./"}};
        noDelimiter = true;
        return std::nullopt;
    }
    // Example: "абвгдеж." has seven leading letters and fails.
    if (letters > static_cast<size_t>(kMaxFirstWord))
        return TEditMessage{TEditMsg::AbbrFirstWordTooLong, {text.substr(0, letters), std::to_string(kMaxFirstWord)}};
    // Example: "аб" has no delimiter and is caught above; "а." is too short here.
    if (text.size() < static_cast<size_t>(kMinLength))
        return TEditMessage{TEditMsg::AbbrTooShort, {std::to_string(kMinLength)}};
    return std::nullopt;
}

}  // namespace kunimor
