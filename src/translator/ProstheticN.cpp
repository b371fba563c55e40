/*
 * Reorders each word's translation list, only when translating into Russian: it synthesizes the
 * first translation's text and compares it with each later one, and when the two differ only by a
 * leading н, it moves the one the context wants to the front.
 */
#include "translator/ProstheticN.h"

#include <string>

#include "ground/Cp1251Literal.h"
#include "ground/Direction.h"
#include "ground/Language.h"
#include "morphology/WordKind.h"
#include "translator/ElementList.h"
#include "translator/PhraseFinders.h"
#include "translator/TargetSynthesis.h"

namespace kunimor {
namespace {

constexpr char kN = U'н'_cp1251;

std::string TextOf(TBelModule& module, const TWordForm& t) {
    TWordForm copy = t;  // synthesis may settle the form; the candidate stays as ranked
    bool alt = true;
    return SynthesizeTranslation(module, copy, alt);
}

bool WithN(const std::string& word, const std::string& plain) {
    // For example, нему against ему: sizes 4 and 3, and the rest after the first letter matches.
    return word.size() == plain.size() + 1 && word[0] == kN && word.compare(1, std::string::npos, plain) == 0;
}

// The pronoun stands before the noun it qualifies: его книга.
bool SaysWhose(TWordEl* el) {
    return el->Next && SepAfter(el) == ' ' && (KindSetOf(el->Next) & KindBit(kNoun)) != 0;
}

void MoveToFront(TWordForm*& list, TWordForm* chosen) {
    if (chosen == list) return;
    TWordForm* before = list;
    while (before->Next != chosen) before = before->Next;
    before->Next = chosen->Next;
    chosen->Next = list;
    list = chosen;
}

}  // namespace

void ChooseProstheticN(TBelModule& module) {
    if (TargetLang != kRussian) return;
    for (TWordEl* el = ElementList; el; el = el->Next) {
        if (!el->Trans || !el->Trans->Next) continue;
        const std::string first = TextOf(module, *el->Trans);
        if (first.empty()) continue;
        unsigned cases = 0;
        // н is wanted after a preposition, unless the pronoun stands before a noun and says whose.
        const bool wantsN = IsPrepBefore(el->Prev, false, cases) && !SaysWhose(el);
        for (TWordForm* t = el->Trans->Next; t; t = t->Next) {
            const std::string other = TextOf(module, *t);
            const bool firstHasN = WithN(first, other);
            const bool otherHasN = WithN(other, first);
            if ((firstHasN && !wantsN) || (otherHasN && wantsN)) {
                MoveToFront(el->Trans, t);
                break;
            }
            // A pair already in the wanted order ends the search too; other candidates are passed
            // over.
            if (firstHasN || otherHasN) break;
        }
    }
}

}  // namespace kunimor
