#pragma once

#include "dictionary/BelModule.h"

#include <string>

namespace kunimor {

// How a collocation shows member `word` of language lang: its word in the
// member's form and alternative (form 0, "any form", as form 1, main),
// or the first form the paradigm has from there on. A paradigm without
// such a form gives "??? ф.№" and the form number; a missing word or a
// paradigm that cannot be built gives "??? №" and the word number. Never
// throws, so that one broken member does not hide the others.
std::string CollocMemberText(TBelModule& module, int lang, const TCollocWord& word);

}  // namespace kunimor
