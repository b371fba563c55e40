#pragma once

#include <string>

namespace kunimor {

// Belarusian writes the apostrophe of its orthography (сям'я) in print as
// the typographic one (сям’я), which Windows-1251 holds as a closing single
// quote. Between two Belarusian letters it is the letter: rewritten so, byte
// for byte, so that positions in the text stay where they were.
void TypographicApostrophesAsLetters(std::string& text);

}  // namespace kunimor
