#pragma once

namespace kunimor {

class TBelModule;

// Russian writes its third-person pronouns with н after a preposition
// (к нему, у них) and without it elsewhere or when the pronoun says whose
// (с его помощью). Among a word's translations that differ only by that н,
// puts the one its place wants first.
void ChooseProstheticN(TBelModule& module);

}  // namespace kunimor
