#pragma once

namespace kunimor {

// After два, тры, чатыры (and their Russian twins), or a number in digits
// ending in 2-4 but not 12-14, in the nominative or accusative the
// languages put the noun differently: Russian in the genitive singular with
// genitive plural attributes (два новых файла; a feminine noun's stay
// nominative: две новые книги), Belarusian in the nominative plural (два
// новыя файлы). Moves the translations of the words after such a numeral
// into the target's pattern.
void AgreePaucalNumerals();

}  // namespace kunimor
