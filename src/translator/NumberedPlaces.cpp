/*
 * Drops every reading except the nominal prepositional ones from a word that follows a preposition
 * and a number in digits, when the preposition can take that case.
 */
#include "translator/NumberedPlaces.h"

#include "morphology/WordKind.h"
#include "translator/AgreementRules.h"
#include "translator/ElementList.h"
#include "translator/WrittenNumbers.h"

namespace kunimor {
namespace {

constexpr int kPrepositional = 6;

// Every reading of the preposition must be unchangeable and at least one must allow the
// prepositional; any changeable reading rules the element out.
bool TakesPrepositional(const TWordEl* prep) {
    bool any = false;
    for (const TWordForm* f = prep->Readings; f; f = f->Next) {
        if (f->Kind != kUnchangeable) return false;
        // PrepCases holds one bit per case, and bit kPrepositional marks the prepositional.
        any |= ((f->PrepCases >> kPrepositional) & 1) != 0;
    }
    return any;
}

}  // namespace

void PreferPlaceAfterNumber() {
    const auto prepositional = [](const TWordForm& f) { return IsNominalReading(f) && f.Case == kPrepositional; };
    for (TWordEl* el = ElementList; el; el = el->Next) {
        if (!el->Prev || !AnyReading(el, prepositional)) continue;
        const TNumberBefore number = NumberBefore(el);
        // Elements with no number before them, or with a fraction, are left alone.
        if (number.Count == TDigitCount::None || number.Count == TDigitCount::Fraction) continue;
        // The preposition must stand directly before the number that starts at number.StartPos.
        if (!RightBeforeNumber(el->Prev, number.StartPos) || !TakesPrepositional(el->Prev)) continue;
        RemoveReadings(el, [&](const TWordForm& f) { return !prepositional(f); });
    }
}

}  // namespace kunimor
