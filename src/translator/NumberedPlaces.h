#pragma once

namespace kunimor {

// A noun after a preposition and a number (в 1985 году, на 5 этаже) is in
// the prepositional case where the preposition takes it and the noun has
// it: counting never asks for that case, so the number is an ordinal, and
// the word is no adverb written alike (у 1985 годзе: in 1985, not enough).
void PreferPlaceAfterNumber();

}  // namespace kunimor
