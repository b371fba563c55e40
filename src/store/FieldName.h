#pragma once

#include <string_view>

namespace kunimor {

// Field and index names match regardless of ASCII case (RusNo, rusno).
// ASCII folding by hand: indexes are looked up by name for nearly every
// word, and the C library's tolower costs a call a character.
inline bool SameFieldName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; };
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && lower(a[i]) != lower(b[i])) return false;
    return true;
}

}  // namespace kunimor
