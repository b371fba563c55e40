/*
 * Keeps the doubly linked list headed by ElementList consistent as elements are added, freed and
 * moved, and reads the source text around them. Unlink, LinkBefore and LinkAfter fix both
 * neighbours and move the head when the first element changes, and the public functions are built
 * on them.
 */
#include "translator/ElementList.h"

#include <utility>

#include "ground/SeparatorClass.h"
#include "translator/SourceText.h"

namespace kunimor {
namespace {

void Unlink(TWordEl* el) {
    if (el->Prev) el->Prev->Next = el->Next;
    else ElementList = el->Next;
    if (el->Next) el->Next->Prev = el->Prev;
    // Clears el's own links so that a later relink starts clean.
    el->Prev = el->Next = nullptr;
}

void LinkBefore(TWordEl* el, TWordEl* anchor) {
    el->Prev = anchor->Prev;
    el->Next = anchor;
    if (anchor->Prev) anchor->Prev->Next = el;
    else ElementList = el;
    anchor->Prev = el;
}

// LinkAfter never touches the head, since anchor stays before el.
void LinkAfter(TWordEl* el, TWordEl* anchor) {
    el->Prev = anchor;
    el->Next = anchor->Next;
    if (anchor->Next) anchor->Next->Prev = el;
    anchor->Next = el;
}

}  // namespace

TWordEl* AppendElement(TWordEl* last) {
    auto* el = new TWordEl;
    if (last) LinkAfter(el, last);
    else ElementList = el;
    return el;
}

void FreeElements(TWordEl* first, int count) {
    // A negative count never reaches 0, so freeing runs to the end of the list. next is read
    // before the element is deleted.
    while (first && count != 0) {
        TWordEl* next = first->Next;
        Unlink(first);
        delete first;
        first = next;
        if (count > 0) --count;
    }
}

void MoveElement(TWordEl* el, TWordEl* anchor, bool before) {
    TWordEl* follower = el->Next;
    // The placeholder keeps el's old span, so output skips that text instead of repeating it.
    auto* placeholder = new TWordEl;
    placeholder->Placeholder = true;
    placeholder->StartPos = el->StartPos;
    placeholder->EndPos = el->EndPos;
    LinkBefore(placeholder, el);
    Unlink(el);
    if (before) {
        LinkBefore(el, anchor);
        // The moved element now spans an empty range at anchor's start.
        el->StartPos = el->EndPos = anchor->StartPos;
        std::swap(el->CaseKind, anchor->CaseKind);
    } else {
        // follower was read before the unlink, which clears el->Next.
        if (follower) std::swap(el->CaseKind, follower->CaseKind);
        LinkAfter(el, anchor);
        el->StartPos = el->EndPos = anchor->EndPos;
    }
    // The gaps after both now end elsewhere.
    el->SepClass = 0;
    anchor->SepClass = 0;
}

std::string WrittenText(const TWordEl& el) {
    return SourceRange(el.StartPos, el.EndPos);
}

// Requires el->Next. The gap runs from el's end to one before the next element's start.
char ClassifySepAfter(TWordEl* el) { return ClassifyGap(SourceText, el->EndPos, el->Next->StartPos - 1); }

bool LineBreakAfter(const TWordEl* el) {
    return el && el->Next && SourceRange(el->EndPos, el->Next->StartPos).find('\n') != std::string::npos;
}

}  // namespace kunimor
