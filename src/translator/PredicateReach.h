#pragma once

#include "translator/WordEl.h"

namespace kunimor {

// el may stand between a subject and its predicate adjective without being
// either: a verb (быў), an adverb or particle (ужо, не), a noun in the
// genitive that belongs to the subject (рамонт дарогі ... скончаны), or a
// preposition and the word it governs (надвор'е ў нас ... цёплае).
bool StandsBeforePredicate(TWordEl* el);

// Every element after subject up to last (inclusive) stands before a
// predicate, all joined by spaces up to the word after last: a verb group
// there can be subject's although a phrase of its own stands between (ліст
// ад мамы прыйшоў).
bool ReachesPredicate(TWordEl* subject, const TWordEl* last);

}  // namespace kunimor
