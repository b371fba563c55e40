#pragma once

#include <cstdint>

#include "translator/WordEl.h"

namespace kunimor {

// How a number written in digits right before a word (over spaces) counts
// it: 1, 21 take the nominative singular; 2-4, 22, 103 the paucal (Russian
// genitive singular, Belarusian nominative plural); 0, 5-20, 25 the
// genitive plural; a fraction (2,5 or 1.5) the genitive singular in both.
// A number glued to a word (A5, x2) counts nothing.
enum class TDigitCount { None, One, Paucal, Many, Fraction };

struct TNumberBefore {
    TDigitCount Count = TDigitCount::None;
    int Digits = 0;        // of the whole part
    int32_t StartPos = 0;  // where the number begins
};

TNumberBefore NumberBefore(const TWordEl* el);

// Only blanks stand between the end of el and position pos (a number's
// start) in the source text: el is written right before the number.
bool RightBeforeNumber(const TWordEl* el, int32_t pos);

}  // namespace kunimor
