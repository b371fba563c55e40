#include "translator/WordForm.h"

#include <new>
#include <utility>

namespace kunimor {
namespace {

// The freed candidates, linked through their first bytes.
struct TFreeForm {
    TFreeForm* Next;
};
TFreeForm* freeForms = nullptr;

// Under the address sanitizer every candidate goes back, so that a freed
// one used again is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepFreed = false;
#elif defined(__has_feature)
constexpr bool kKeepFreed = !__has_feature(address_sanitizer);
#else
constexpr bool kKeepFreed = true;
#endif

}  // namespace

void* TWordForm::operator new(std::size_t size) {
    if (!kKeepFreed || size != sizeof(TWordForm) || !freeForms) return ::operator new(size);
    return std::exchange(freeForms, freeForms->Next);
}

void TWordForm::operator delete(void* p, std::size_t size) {
    if (!p) return;
    if (!kKeepFreed || size != sizeof(TWordForm)) return ::operator delete(p);
    freeForms = new (p) TFreeForm{freeForms};
}

TWordForm* AppendWordForm(TWordForm*& head, const TWordForm& form) {
    TWordForm** slot = &head;
    while (*slot) slot = &(*slot)->Next;
    *slot = new TWordForm(form);
    (*slot)->Next = nullptr;
    return *slot;
}

void FreeWordForms(TWordForm*& head) {
    while (head) {
        TWordForm* next = head->Next;
        delete head;
        head = next;
    }
}

}  // namespace kunimor
