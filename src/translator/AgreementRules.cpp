/*
 * Helpers that narrow the readings of a noun phrase to given cases. RestrictCases walks from the
 * phrase head leftwards over attribute and head elements, and ApplyVerbBeforePhrase feeds it a
 * case mask built from a verb's first reading.
 */
#include "translator/AgreementRules.h"

#include "morphology/WordKind.h"
#include "translator/ElementList.h"

namespace kunimor {
namespace {

// Bit c of cases stands for case c: with cases 20 (bits 2 and 4), a Case 4 reading gives (20>>4)&1
// = 1.
bool InCases(const TWordForm& f, unsigned cases) { return (cases >> f.Case) & 1; }

}  // namespace

bool IsNounOrVerb(const TWordEl* el) {
    const unsigned kinds = KindSetOf(el);
    return (kinds & kNominalKinds) && (kinds & kVerbKinds) &&
           !(kinds & (KindBit(kUndefinedKind) | KindBit(kUnchangeable)));
}

bool RestrictCases(unsigned cases, TWordEl* head, TWordEl* bound, bool strict, TAgreeSet agree) {
    // Non-strict rules give up when the phrase's agree set allows none of the cases.
    if (!strict && !(CasesOf(agree) & cases)) return false;
    bool removed = false;
    for (TWordEl* el = head; el && el != bound; el = el->Prev) {
        if (el->Role != kAttributeRole && el->Role != kHeadRole) continue;
        const bool applied =
            !strict || AnyReading(el, [cases](const TWordForm& f) { return IsNominalReading(f) && InCases(f, cases); });
        if (!applied) {
            for (TWordForm* f = el->Readings; f; f = f->Next)
                if (IsNominalReading(*f) && !InCases(*f, cases)) f->Inexact = true;
            continue;
        }
        removed |= RemoveReadings(el, [cases, strict](const TWordForm& f) {
            // Strict mode also drops non-nominal readings; non-strict mode keeps them.
            return IsNominalReading(f) ? !InCases(f, cases) : strict;
        });
    }
    return removed;
}

bool ApplyVerbBeforePhrase(TWordEl* verb, TWordEl* head, TAgreeSet agree, bool nominative) {
    if (!verb || SepAfter(verb) != ' ') return false;
    const uint8_t kind = KindSumOf(verb);
    if (!IsVerb(kind)) return false;
    const TWordForm& first = *verb->Readings;
    // Forms above 15 take ObjCaseRefl. For example, ObjCase 4 with nominative gives 16|2 = 18.
    unsigned cases = 1u << (first.Form > 15 ? first.ObjCaseRefl : first.ObjCase);
    if (nominative) cases |= 1u << 1;
    return RestrictCases(cases, head, verb, false, agree);
}

}  // namespace kunimor
