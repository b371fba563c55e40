/*
 * Turns the piece's element list from source readings into target translations. Translations are
 * looked up, filtered by theme, adjusted by the special-word rules and ranked so the chosen one
 * comes first, and then the target language's agreement is repaired. RepairPhrases moves phrases
 * into the case their preposition's translation governs, changes attribute gender and numeral
 * words inside noun phrases, and returns the phrases whose head changed gender. That list then
 * drives the repairs of verb groups and predicate adjectives. Synthesis runs last and builds the
 * text from the repaired forms.
 */
#include "translator/Transfer.h"

#include <array>
#include <vector>

#include "dictionary/BelModule.h"
#include "ground/Direction.h"
#include "ground/Language.h"
#include "morphology/WordKind.h"
#include "morphology/FormCodes.h"
#include "ground/Cp1251Literal.h"
#include "translator/ElementList.h"
#include "translator/EntryMemo.h"
#include "translator/LookupTranslations.h"
#include "translator/PaucalNumerals.h"
#include "translator/PhraseFinders.h"
#include "translator/PredicateReach.h"
#include "translator/ProstheticN.h"
#include "translator/ReadingFilters.h"
#include "translator/SpecialWordRules.h"
#include "translator/TargetSynthesis.h"
#include "translator/TranslationRanking.h"
#include "translator/VerbGroups.h"

namespace kunimor {
namespace {

// A noun phrase whose head's translation has another gender than the head.
struct TGenderChange {
    // The first element of the phrase, after its preposition if it has one.
    TWordEl* Start = nullptr;
    TWordEl* Head = nullptr;
    // The gender of the head's first reading; NewGender is that of its first translation, the
    // chosen one after ranking.
    int OldGender = 0;
    int NewGender = 0;
};

bool InPhrase(const TWordEl* el) { return el->Role == kAttributeRole || el->Role == kHeadRole; }

// Elements with translations are ranked. Those without are reported through unknownProc by their
// written text, unless they are placeholders or no procedure is given.
void RankOrReport(TBelModule& module, const TUnknownProc& unknownProc) {
    for (TWordEl* el = ElementList; el; el = el->Next) {
        if (el->IsAbbr) continue;
        if (el->Trans) {
            RankTranslations(el);
            PreferFormEntryTranslation(module, el);
        } else if (!el->Placeholder && unknownProc)
            unknownProc(WrittenText(*el));
    }
}

// A preposition whose translation governs another case moves the phrase's
// translations into that case.
void TransferCase(TBelModule& module, TWordEl* prep, TWordEl* head, unsigned targetCases) {
    unsigned sourceCases = 0;
    // The cases every reading of the preposition allows, combined, so that SingleCase can settle
    // on one source case.
    for (const TWordForm* r = prep->Readings; r; r = r->Next) sourceCases |= r->PrepCases;
    const int from = SingleCase(sourceCases);
    const int to = SingleCase(targetCases);
    if (from == kNoCase || to == kNoCase || from == to) return;
    // Attributes of an animate noun take the genitive for the accusative.
    const int adjCase = to == 4 && head->Role == kHeadRole && AccDiffers(module, head) ? 2 : to;
    // The walk goes right from the preposition and breaks only after the head, so the head's own
    // translations move too.
    for (TWordEl* el = prep->Next; el; el = el->Next) {
        if (InPhrase(el))
            for (TWordForm* t = el->Trans; t; t = t->Next) {
                // Only nominal translations still in the source case move, and Case is kept in
                // step with the rewritten Form.
                if (!IsNominalReading(*t) || t->Case != from) continue;
                if (t->Kind == kNoun)
                    NounSetCase(t->Form, to);
                else
                    AdjSetCase(t->Form, adjCase);
                t->Case = static_cast<uint8_t>(to);
            }
        if (el == head) break;
    }
}

void TransferGender(TWordEl* start, TWordEl* head, int oldGender, int newGender) {
    // The head is excluded: its translation already has the new gender.
    for (TWordEl* el = start; el && el != head; el = el->Next) {
        if (el->Role != kAttributeRole) continue;
        for (TWordForm* t = el->Trans; t; t = t->Next)
            if (t->Kind == kAdjective && t->Gender == oldGender) {
                AdjSetGN(t->Form, newGender);
                t->Gender = static_cast<uint8_t>(newGender);
            }
    }
}

// The gendered numerals of the target language: a family's words for
// masculine, feminine and neuter.
struct TNumeralFamily {
    // Indexed by gender - 1 in AdjustNumerals, once the gender is known to lie from kMasculine to
    // kNeuter.
    int32_t ByGender[3] = {0, 0, 0};
};

using TNumeralFamilies = std::array<TNumeralFamily, 2>;

// Two families: the word for two and the word for both. Masculine and neuter share one word in
// every family except the Belarusian both, which has three words.
TNumeralFamilies FindNumeralFamilies(TBelModule& module) {
    auto no = [&](std::string_view stem, std::string_view lemma) {
        return module.SpecialWordNo(TargetLang, std::string(stem), std::string(lemma));
    };
    const int32_t two = no("дв"_cp1251, "два"_cp1251);
    if (TargetLang == kBelarusian)
        return {{{{two, no("дзв"_cp1251, "дзве"_cp1251), two}},
                 {{no("абодв"_cp1251, "абодва"_cp1251), no("абедзв"_cp1251, "абедзве"_cp1251), no("аба"_cp1251, "абое"_cp1251)}}}};
    const int32_t both = no("обо"_cp1251, "оба"_cp1251);
    return {{{{two, no("дв"_cp1251, "две"_cp1251), two}}, {{both, no("обе"_cp1251, "обе"_cp1251), both}}}};
}

// Asked by name once per dictionary state, not for every phrase.
TNumeralFamilies NumeralFamilies(TBelModule& module) {
    static TEntryMemo<TNumeralFamilies> memo;
    return memo.Get(module, TargetLang, [&module] { return FindNumeralFamilies(module); });
}

// Used when the head and its translation are both plural. Plural attribute adjectives that are any
// member of a family become that family's word for the gender of the head's translation, e.g. two
// before a feminine head becomes дзве for a Belarusian target.
void AdjustNumerals(TBelModule& module, TWordEl* start, TWordEl* head, int gender) {
    if (gender < kMasculine || gender > kNeuter) return;
    const TNumeralFamilies families = NumeralFamilies(module);
    for (TWordEl* el = start; el && el != head; el = el->Next) {
        if (el->Role != kAttributeRole) continue;
        for (TWordForm* t = el->Trans; t; t = t->Next) {
            if (t->Kind != kAdjective || t->Gender != kPlural) continue;
            for (const TNumeralFamily& family : families)
                for (const int32_t member : family.ByGender)
                    if (t->WordNo == member) t->WordNo = family.ByGender[gender - 1];
        }
    }
}

// The verb forms that carry the subject's gender and are rewritten by VerbSetGN; any other form,
// such as 8, stays as it is.
bool AgreesWithSubjectGender(int form) {
    switch (form) {
    case 6: case 7: case 9: case 10: case 11: case 12: case 21: case 22: case 24: case 25: case 26: case 27:
        return true;
    default:
        return false;
    }
}

// The change of the subject of a verb group: the phrase the group agrees
// with, or, when none does, one in the nominative further left over its
// genitives and prepositional phrases, of a gender the group allows.
const TGenderChange* SubjectChange(TBelModule& module, const TVerbGroup& group, TWordEl* lastVerb,
                                   const std::vector<TGenderChange>& changes) {
    const TSubject subject = FindSubject(module, group, lastVerb);
    if (subject.Match == TSubjectMatch::Agrees) {
        if (!subject.Head || IsPersonalPronoun(module, subject.Head)) return nullptr;
        // Changes are searched newest first. A change matches by its head, or when its phrase
        // starts right after the subject's bound.
        for (auto it = changes.rbegin(); it != changes.rend(); ++it)
            if (it->Head == subject.Head || it->Start->Prev == subject.Bound) return &*it;
        return nullptr;
    }
    if (!group.Bound) return nullptr;
    // Genders is a bit set indexed by gender, so an old gender of 2 needs the bit with value 4.
    for (auto it = changes.rbegin(); it != changes.rend(); ++it)
        if (it->Head->Readings && it->Head->Readings->Case == 1 && ((group.Genders >> it->OldGender) & 1) &&
            ReachesPredicate(it->Head, group.Bound))
            return &*it;
    return nullptr;
}

void TransferVerbGender(TBelModule& module, const TVerbGroup& group, TWordEl* lastVerb,
                        const std::vector<TGenderChange>& changes) {
    // A group that allows no gender has nothing to rewrite.
    if (group.Genders == 0) return;
    const TGenderChange* change = SubjectChange(module, group, lastVerb, changes);
    if (!change) return;
    // The walk goes left from the group's last verb and stops before its bound.
    for (TWordEl* el = lastVerb; el && el != group.Bound; el = el->Prev) {
        if (el->Role != kVerbRole) continue;
        for (TWordForm* t = el->Trans; t; t = t->Next)
            if (AgreesWithSubjectGender(t->Form)) {
                VerbSetGN(t->Form, change->NewGender);
                t->Gender = static_cast<uint8_t>(change->NewGender);
            }
    }
}

// Case after prepositions, gender and numerals inside noun phrases; returns
// the phrases whose head changed gender.
std::vector<TGenderChange> RepairPhrases(TBelModule& module) {
    std::vector<TGenderChange> changes;
    for (TWordEl* el = ElementList; el;) {
        unsigned targetCases = 0;
        // IsPrepBefore fills targetCases with the cases the preposition's translation governs.
        const bool prep = IsPrepBefore(el, false, targetCases);
        TWordEl* start = prep ? el->Next : el;
        // A preposition that ends the list has no phrase after it.
        if (!start) break;
        const TPhraseAt phrase = FindPhraseAt(module, start);
        if (!phrase.Found) {
            el = el->Next;
            continue;
        }
        TWordEl* head = phrase.Head;
        if (prep) TransferCase(module, el, head, targetCases);
        if (!phrase.IsGroup && head->Trans && head->Readings) {
            const int oldGender = head->Readings->Gender;
            const int newGender = head->Trans->Gender;
            if (oldGender != newGender) {
                changes.push_back({start, head, oldGender, newGender});
                TransferGender(start, head, oldGender, newGender);
            } else if (oldGender == kPlural) {
                // When both genders are plural, the numeral words follow the gender recorded in
                // the translation's RodChislo.
                AdjustNumerals(module, start, head, head->Trans->RodChislo);
            }
        }
        // Scanning resumes after the head, so no element of a phrase is visited twice.
        el = head->Next;
    }
    return changes;
}

// An adjective predicate after a subject whose gender changed takes the
// new gender (такая назва ўжо занятая: такое название уже занятое); verbs,
// adverbs, the subject's genitives and prepositional phrases may stand
// between.
void TransferPredicateGender(const TGenderChange& change) {
    TWordEl* head = change.Head;
    // Only a nominative subject has a predicate to agree with.
    if (!head->Readings || head->Readings->Case != 1) return;
    TWordEl* el = head;
    // The walk stops at the first element after the head that cannot stand before a predicate;
    // that element is the candidate predicate.
    while (el->Next && SepAfter(el) == ' ' && el->Next->Trans &&
           (el == head || StandsBeforePredicate(el)))
        el = el->Next;
    if (el == head || el->Trans->Kind != kAdjective) return;
    // An adjective before a noun is that noun's.
    if (el->Next && SepAfter(el) == ' ' && (KindSetOf(el->Next) & KindBit(kNoun))) return;
    for (TWordForm* t = el->Trans; t; t = t->Next) {
        if (t->Kind != kAdjective || t->Case != 1 || t->Gender != change.OldGender) continue;
        // The predicate takes the nominative form of the new gender.
        t->Form = static_cast<uint8_t>(AdjForm(1, change.NewGender));
        t->Gender = static_cast<uint8_t>(change.NewGender);
    }
}

void RepairVerbGender(TBelModule& module, const std::vector<TGenderChange>& changes) {
    // Verb groups are found from the end of the list leftward, and each group found hands over its
    // bound for the next search.
    TWordEl* el = ElementList;
    while (el && el->Next) el = el->Next;
    while (el) {
        const TVerbGroup group = FindVerbGroup(module, el);
        if (!group.Found) {
            el = el->Prev;
            continue;
        }
        TransferVerbGender(module, group, el, changes);
        el = group.Bound;
    }
}

}  // namespace

void TransferPiece(TBelModule& module, const TUnknownProc& unknownProc) {
    LookupTranslations(module);
    for (TWordEl* el = ElementList; el; el = el->Next) FilterThemes(module, el->Trans);
    ApplySpecialWords(module);
    // Ranking comes before the repairs, because the repairs read each element's first translation
    // as the chosen one.
    RankOrReport(module, unknownProc);
    const std::vector<TGenderChange> changes = RepairPhrases(module);
    // Verb gender needs repair only when some subject changed gender.
    if (!changes.empty()) RepairVerbGender(module, changes);
    for (const TGenderChange& change : changes) TransferPredicateGender(change);
    AgreePaucalNumerals();
    ChooseProstheticN(module);
    // Synthesis builds the text from the forms that the repairs above have rewritten.
    SynthesizePiece(module);
}

}  // namespace kunimor
