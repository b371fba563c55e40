/*
 * Tests whether the words between a subject and a later predicate group may be passed over:
 * ReachesPredicate follows Next links from the subject and asks StandsBeforePredicate about each
 * following element until it meets last.
 */
#include "translator/PredicateReach.h"

#include "morphology/WordKind.h"
#include "translator/ElementList.h"
#include "translator/PhraseFinders.h"

namespace kunimor {
namespace {

bool IsPreposition(const TWordForm& f) { return f.Kind == kUnchangeable && f.PrepCases != 0; }

}  // namespace

bool StandsBeforePredicate(TWordEl* el) {
    if (IsVerb(KindSumOf(el)) || IsAdverbOrParticle(*el)) return true;
    if (AnyReading(el, IsPreposition) && KindSumOf(el) == kUnchangeable) return true;
    // The word right after a preposition also passes, so both halves of a prepositional phrase are
    // crossed.
    if (el->Prev && AnyReading(el->Prev, IsPreposition) && KindSumOf(el->Prev) == kUnchangeable) return true;
    // Judged by the chosen translation, not the readings.
    return el->Trans && el->Trans->Kind == kNoun && el->Trans->Case == 2;
}

bool ReachesPredicate(TWordEl* subject, const TWordEl* last) {
    for (TWordEl* el = subject;; el = el->Next) {
        // a bracket or a comma ends the reach, also right before the group
        if (!el->Next || SepAfter(el) != ' ') return false;
        // Tested after the separator check, so last itself must be followed by a word after a
        // space.
        if (el == last) return true;
        if (!StandsBeforePredicate(el->Next)) return false;
    }
}

}  // namespace kunimor
