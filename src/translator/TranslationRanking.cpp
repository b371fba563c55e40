/*
 * Orders each element's translations so that the chosen one comes first. RankTranslations removes
 * the excluded translations, scores the rest and moves the lowest score to the front; the weights
 * below add into that score. PreferFormEntryTranslation then may put first a translation that the
 * dictionary lists by a form alone, checked through a memo per dictionary state. KeepTranslation
 * narrows a list to one word.
 */
#include "translator/TranslationRanking.h"

#include <climits>

#include "dictionary/BelModule.h"
#include "ground/Direction.h"
#include "ground/Language.h"
#include "morphology/FormSynthesis.h"
#include "morphology/WordKind.h"
#include "translator/ElementList.h"
#include "translator/EntryMemo.h"

namespace kunimor {
namespace {

constexpr int kExcludedPriority = 3;

// Lower wins. Priority 0 subtracts 10000, more than any difference between the four listed kinds'
// weights (at most 4000).
int PriorityWeight(int priority) {
    switch (priority) {
    case 0: return -10000;
    case 1: return 100;
    case 2: return 200;
    default: return 0;
    }
}

// Unchangeables rank before nouns, then adjectives, imperfective and perfective verbs; any other
// kind is pushed to the back by adding 10000.
int KindWeight(const TWordForm& t) {
    switch (t.Kind) {
    case kNoun: return -4000;
    case kAdjective: return t.Form == 26 ? -4000 : -3000;  // a form 26 adjective is used like a noun
    case kPerfectiveVerb: return -1000;
    case kImperfectiveVerb: return -2000;
    case kUnchangeable: return -5000;
    default: return 10000;
    }
}

bool HasCaseAdjective(const TWordEl* el) {
    for (const TWordForm* t = el->Trans; t; t = t->Next)
        if (t->Kind == kAdjective && t->Form <= 24) return true;
    return false;
}

// A small tiebreak by form. For nouns it is (Form - 1) % 6, so form 7 scores 0 and form 8 scores
// 1; verbs wrap every 15 forms.
int FormTerm(const TWordEl* el, const TWordForm& t) {
    switch (t.Kind) {
    case kNoun: return (t.Form - 1) % 6;
    case kPerfectiveVerb:
    case kImperfectiveVerb: return (t.Form - 1) % 15;
    case kAdjective:
        if (t.Form <= 24) return t.Form;
        if (t.StartsColloc || t.Form == 26) return 2;
        if (t.FormVar == 0 && HasCaseAdjective(el)) return 2;
        return t.Form;
    default: return t.Form;
    }
}

// A participle rewritten into a clause fits after a comma, the plain word elsewhere.
int PlacePenalty(const TWordEl* el, const TWordForm& t) {
    if (SourceLang != kRussian || t.Kind != kAdjective) return 0;
    // An element with nothing before it counts as following a full stop.
    const char gap = el->Prev ? SepAfter(el->Prev) : '.';
    const bool afterComma = gap == ',';
    // After a comma the clause reading gets the bonus; elsewhere it is the reading without a
    // PartCode.
    return afterComma == (t.PartCode != 0) ? -101 : 0;
}

int CapitalPenalty(const TWordEl* el, const TWordForm& t) {
    // A capital on the list's first element falls through every test and scores 0, so a capital
    // that opens the list decides nothing.
    if (el != ElementList && el->CaseKind == TCasePattern::csCapital) return t.IsProper ? -101 : 0;
    if (el->CaseKind == TCasePattern::csUpper) return t.IsAbbrWord ? 0 : -101;
    if (el->CaseKind == TCasePattern::csLower) return t.IsProper ? 0 : -101;
    return 0;
}

}  // namespace

void RankTranslations(TWordEl* el) {
    if (!el->Trans || !el->Trans->Next) return;
    // Removal can leave the list empty, and then best stays null.
    RemoveWordForms(el->Trans, [](const TWordForm& t) { return t.Priority == kExcludedPriority; });
    TWordForm* best = nullptr;
    int lowest = INT_MAX;
    for (TWordForm* t = el->Trans; t; t = t->Next) {
        const int score = PriorityWeight(t->Priority) + KindWeight(*t) + PlacePenalty(el, *t) +
                          CapitalPenalty(el, *t) + FormTerm(el, *t);
        // The strict comparison keeps the earliest translation on a tie.
        if (score < lowest) {
            lowest = score;
            best = t;
        }
    }
    if (!best || best == el->Trans) return;
    TWordForm* before = el->Trans;
    while (before->Next != best) before = before->Next;
    // Best is unlinked and put first; the others keep their order.
    before->Next = best->Next;
    best->Next = el->Trans;
    el->Trans = best;
}

namespace {

// The dictionary lists word under form alone: the word lacks its first form.
bool BuildIsFormEntry(TBelModule& module, int lang, int32_t word, int form) {
    module.LoadWord(lang, word);
    const std::string& stem = module.CurWord.Osnova;
    const std::string& forms = module.CurEtalon.Forms;
    return BuildForm(lang, stem, forms, false, 1).empty() && !BuildForm(lang, stem, forms, false, form).empty();
}

bool IsFormEntry(TBelModule& module, int lang, int32_t word, int form) {
    static TEntryMemo<bool> memo;
    // Word in the top 32 bits, the low byte of form from bit 1, and whether lang is 1 in bit 0.
    const uint64_t key = static_cast<uint64_t>(static_cast<uint32_t>(word)) << 16 | static_cast<uint64_t>(form & 0xFF) << 1 |
                         (lang == 1 ? 1u : 0u);
    return memo.Get(module, key, [&] { return BuildIsFormEntry(module, lang, word, form); });
}

}  // namespace

void PreferFormEntryTranslation(TBelModule& module, TWordEl* el) {
    TWordForm* first = el->Trans;
    if (!first || !first->Next || (first->Kind != kNoun && !IsVerb(first->Kind))) return;
    // A verb's forms stand for several tenses (быць: будзе), so only the
    // form entry of a verb has its like for translation (есть: ёсць).
    const TWordForm* reading = el->Readings;
    // For a verb, the source reading must itself be a form entry.
    if (IsVerb(first->Kind) && (!reading || !IsFormEntry(module, SourceLang, reading->WordNo, reading->Form))) return;
    TWordForm* before = first;
    for (TWordForm* t = first->Next; t; before = t, t = t->Next) {
        // Only a different, non-collocation word of the same kind, form and priority that is a
        // form entry in the target qualifies; the first one found is moved to the front.
        if (t->Kind != first->Kind || t->Form != first->Form || t->Priority != first->Priority || t->WordNo == first->WordNo ||
            IsCollocNo(t->WordNo) || !IsFormEntry(module, TargetLang, t->WordNo, t->Form))
            continue;
        before->Next = t->Next;
        t->Next = el->Trans;
        el->Trans = t;
        return;
    }
}

void KeepTranslation(TWordEl* el, int32_t wordNo) {
    bool present = false;
    for (const TWordForm* t = el->Trans; t && !present; t = t->Next) present = t->WordNo == wordNo;
    if (!present) return;  // a word keeps what it has rather than nothing
    // Every translation of wordNo stays, whatever its form.
    RemoveWordForms(el->Trans, [wordNo](const TWordForm& t) { return t.WordNo != wordNo; });
}

}  // namespace kunimor
