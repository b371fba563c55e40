/*
 * Rewrites each '\x92' byte that has a Belarusian letter on each side into a plain apostrophe, in
 * place; the first and last bytes are never changed, and a plain apostrophe beside it does not
 * count as a letter.
 */
#include "ground/BelarusianApostrophe.h"

#include "ground/Alphabet.h"
#include "ground/Language.h"

namespace kunimor {

void TypographicApostrophesAsLetters(std::string& text) {
    constexpr char kTypographic = '\x92';  // ’
    const CharSet& letters = LettersOf(kBelarusian).letters;
    const auto isLetter = [&](char c) { return c != '\'' && letters.Contains(c); };
    for (std::size_t i = 1; i + 1 < text.size(); ++i)
        if (text[i] == kTypographic && isLetter(text[i - 1]) && isLetter(text[i + 1])) text[i] = '\'';
}

}  // namespace kunimor
