/*
 * Renders a message in built-in Russian: finds the id's UTF-8 text, converts it to Windows-1251
 * and replaces %1..%9 with the message arguments.
 */
#include "editing/EditMessage.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "ground/Cp1251.h"

namespace kunimor {
namespace {

struct TBuiltIn {
    TEditMsg id;
    std::string_view text;  // UTF-8
};

constexpr std::array kBuiltIn = {
#define KUNIMOR_EDIT_TEXT_ENTRY(id, name, text) TBuiltIn{TEditMsg::name, text},
    KUNIMOR_EDIT_TEXTS(KUNIMOR_EDIT_TEXT_ENTRY)
#undef KUNIMOR_EDIT_TEXT_ENTRY
};

}  // namespace

std::string RussianText(const TEditMessage& message) {
    const auto* entry = std::ranges::find(kBuiltIn, message.Id, &TBuiltIn::id);
    if (entry == std::ranges::end(kBuiltIn)) return {};
    std::string pattern;
    Utf8ToCp1251(entry->text, pattern);
    // One pass, so that an argument holding "%2" stays as it is.
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // Any character after '%' other than '1'..'9' gives 9 or more, and so does a final '%', so
        // they are copied literally. For example, "%2" with Args {"a","b"} gives "b", and a
        // placeholder without its argument gives nothing.
        const size_t arg = i + 1 < pattern.size() ? static_cast<size_t>(pattern[i + 1] - '1') : 9;
        if (pattern[i] == '%' && arg < 9) {
            if (arg < message.Args.size()) text += message.Args[arg];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace kunimor
