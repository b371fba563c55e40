#pragma once

#include "translator/WordEl.h"

namespace kunimor {

// el may stand between a subject and its predicate adjective without being
// either: a verb (быў), an adverb or particle (ужо, не), a noun in the
// genitive that belongs to the subject (рамонт дарогі ... скончаны), or a
// preposition and the word it governs (надвор'е ў нас ... цёплае).
bool StandsBeforePredicate(TWordEl* el);

}  // namespace kunimor
