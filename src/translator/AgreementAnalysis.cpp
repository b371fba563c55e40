#include "translator/AgreementAnalysis.h"

#include <optional>
#include <string>

#include "dictionary/BelModule.h"
#include "ground/Direction.h"
#include "ground/Language.h"
#include "morphology/WordKind.h"
#include "morphology/FormCodes.h"
#include "ground/Cp1251Literal.h"
#include "translator/AgreementRules.h"
#include "translator/AgreementVerbRules.h"
#include "translator/ElementList.h"
#include "translator/CountedNouns.h"
#include "translator/NumberedPlaces.h"
#include "translator/ReadingFilters.h"
#include "translator/VerbGroups.h"

namespace kunimor {
namespace {

constexpr unsigned CaseBit(int c) { return 1u << c; }

unsigned NominalCases(const TWordEl* el) {
    unsigned cases = 0;
    for (const TWordForm* f = el->Readings; f; f = f->Next)
        if (IsNominalReading(*f)) cases |= CaseBit(f->Case);
    return cases;
}

// The preposition that takes a nominative plural: у, в (в людзі, в люди).
bool TakesNominativePlural(TBelModule& module, const TWordEl* prep) {
    const std::string stem(SourceLang == kBelarusian ? "у"_cp1251 : "в"_cp1251);
    return prep->Readings && prep->Readings->WordNo == module.SpecialWordNo(SourceLang, stem);
}

// One word of el is both the accusative and the locative singular because
// it does not decline (кафе; not поле, whose two forms only meet).
bool IndeclinableReadings(TBelModule& module, const TWordEl* el) {
    for (const TWordForm* a = el->Readings; a; a = a->Next) {
        if (a->Kind != kNoun || a->Case != 4 || a->Gender == kPlural) continue;
        for (const TWordForm* l = el->Readings; l; l = l->Next) {
            if (l->WordNo != a->WordNo || l->Kind != kNoun || l->Case != 6 || l->Gender == kPlural) continue;
            module.LoadWord(SourceLang, a->WordNo);
            return module.CurEtalon.Forms.find_first_not_of("@;|") == std::string::npos;
        }
    }
    return false;
}

// A place is far more often meant than a direction to many, or than
// whose, when one form is all three (у бальніцы, на паліцы, в двери): the
// locative singular wins, except before a person (у сястры).
bool PreferLocativeSingular(TBelModule& module, unsigned cases, TWordEl* head, TAgreeSet agree) {
    constexpr int kLocative = 6;
    if (!(cases & CaseBit(kLocative)) || !(cases & CaseBit(4))) return false;
    // The attributes must allow it too (у абодва палі).
    const TAgreeSet singular = AgreeBitOf(kLocative, kMasculine) | AgreeBitOf(kLocative, kFeminine) | AgreeBitOf(kLocative, kNeuter);
    if (!(agree & singular)) return false;
    const auto locativeSingular = [](const TWordForm& f) {
        return f.Kind == kNoun && IsNominalReading(f) && f.Case == kLocative && f.Gender != kPlural;
    };
    if (!AnyReading(head, locativeSingular) || IsAnimateNoun(module, head)) return false;
    // A word that does not decline is in the place too (в кафе: у кавярні);
    // so is a Belarusian one whose form only meets another word's accusative
    // (у парку: in the park, not into the parka). A Russian locative in -у
    // is a rare word's (в базу: into the base, not in the баз).
    const bool indeclinable = IndeclinableReadings(module, head);
    const auto placeWord = [head, &locativeSingular](int32_t word) {
        return SourceLang != kBelarusian ||
               AnyReading(head, [&](const TWordForm& l) { return locativeSingular(l) && l.WordNo == word; });
    };
    return RemoveReadings(head, [&](const TWordForm& f) {
        return f.Kind == kNoun && IsNominalReading(f) &&
               (f.Case == 2 || (f.Case == 4 && (f.Gender == kPlural || indeclinable || !placeWord(f.WordNo))));
    });
}

// Belarusian у with the genitive of a thing (у акна: by the window) is
// rare beside the direction (у камандзіроўкі: into trips): where the thing
// can be in the accusative, that is what is meant. A person keeps the
// genitive (у сястры: at the sister's).
bool PreferDirectionToThings(TBelModule& module, TWordEl* prep, unsigned cases, TWordEl* head) {
    if (SourceLang != kBelarusian || !(cases & CaseBit(2)) || !(cases & CaseBit(4)) || !TakesNominativePlural(module, prep))
        return false;
    const auto accusative = [](const TWordForm& f) { return f.Kind == kNoun && IsNominalReading(f) && f.Case == 4; };
    if (!AnyReading(head, accusative) || IsAnimateNoun(module, head)) return false;
    return RemoveReadings(head, [](const TWordForm& f) { return f.Kind == kNoun && IsNominalReading(f) && f.Case == 2; });
}

bool ApplyPrepositionToPhrase(TBelModule& module, TWordEl* prep, unsigned cases, TWordEl* head, TAgreeSet agree) {
    if ((agree & AgreeBitOf(1, kPlural)) && head->Readings && head->Readings->IsDerived &&
        TakesNominativePlural(module, prep))
        cases |= CaseBit(1);
    bool removed = RestrictCases(cases, head, prep, true, agree);
    removed |= PreferLocativeSingular(module, cases, head, agree);
    removed |= PreferDirectionToThings(module, prep, cases, head);
    return removed;
}

bool ApplyPrepositionToGroup(TWordEl* prep, unsigned cases, TWordEl* last, TAgreeSet agree) {
    if (cases & CaseBit(4)) cases |= CaseBit(2);
    return RestrictCases(cases, last, prep, true, agree);
}

bool KeepPrepositionReadings(TWordEl* prep) {
    return RemoveReadings(prep, [](const TWordForm& f) { return f.Kind != kUnchangeable || f.PrepCases == 0; });
}

// Only a phrase of several words that agree in nothing but the
// prepositional can be in it without a preposition.
bool ApplyNoPreposition(TWordEl* start, TWordEl* head, TAgreeSet agree) {
    if (start != head && CasesOf(agree) == CaseBit(6)) return false;
    bool removed = false;
    for (TWordEl* el = head; el && el != start->Prev; el = el->Prev)
        if (el->Role == kAttributeRole || el->Role == kHeadRole)
            removed |= RemoveReadings(el, [](const TWordForm& f) { return IsNominalReading(f) && f.Case == 6; });
    return removed;
}

// A noun before a phrase takes it in the genitive, or, for a capitalised
// noun that shares its case, as an apposition.
bool ApplyNounBeforePhrase(TBelModule& module, TWordEl* noun, TWordEl* head, TAgreeSet agree) {
    if (!noun || !noun->Readings || SepAfter(noun) != ' ' || KindSumOf(noun) != kNoun) return false;
    if (IsPersonalPronoun(module, noun)) return false;
    unsigned cases = CaseBit(2);
    if (KindSumOf(head) == kNoun && head->CaseKind == TCasePattern::csCapital &&
        (NominalCases(noun) & NominalCases(head)))
        cases = NominalCases(noun);
    return RestrictCases(cases, head, noun, false, agree);
}

bool ApplyGenderAndNumber(TWordEl* start, TWordEl* head, TAgreeSet agree) {
    int members = 0;
    for (TWordEl* el = head; el && el != start->Prev; el = el->Prev)
        if (el->Role == kAttributeRole || el->Role == kHeadRole) ++members;
    if (members < 2) return false;
    bool removed = false;
    for (TWordEl* el = head; el && el != start->Prev; el = el->Prev) {
        if (el->Role != kAttributeRole && el->Role != kHeadRole) continue;
        const bool isHead = el->Role == kHeadRole;
        removed |= RemoveReadings(el, [agree, isHead](const TWordForm& f) {
            const bool checked = f.Kind == kAdjective || (isHead && f.Kind == kNoun);
            return !checked || f.Gender == 0 || !(AgreeBit(f) & agree);
        });
    }
    return removed;
}

bool SweepPhrases(TBelModule& module) {
    bool removed = false;
    // The rules below change readings: the searches between them share one.
    std::optional<TStableReadings> stable(std::in_place);
    for (TWordEl* el = ElementList; el;) {
        unsigned prepCases = 0;
        const bool prep = IsPrepBefore(el, true, prepCases);
        TWordEl* start = prep ? el->Next : el;
        const TPhraseAt phrase = FindPhraseAt(module, start);
        if (!phrase.Found) {
            el = el->Next;
            continue;
        }
        stable.reset();
        const bool useGroup = phrase.IsGroup;
        TWordEl* head = phrase.Head;
        const TAgreeSet agree = phrase.Agree;
        if (prep) {
            removed |= useGroup ? ApplyPrepositionToGroup(el, prepCases, head, agree)
                                : ApplyPrepositionToPhrase(module, el, prepCases, head, agree);
            removed |= KeepPrepositionReadings(el);
        } else {
            removed |= ApplyNoPreposition(start, head, agree);
        }
        removed |= ApplyVerbBeforePhrase(start->Prev, head, agree, true);
        removed |= ApplyNounBeforePhrase(module, start->Prev, head, agree);
        removed |= ApplyGenderAndNumber(start, head, agree);
        el = head->Next;
        stable.emplace();
    }
    return removed;
}

bool SweepVerbs(TBelModule& module) {
    TWordEl* last = ElementList;
    while (last && last->Next) last = last->Next;
    bool removed = false;
    TVerbSweep sweep(ElementList, last);
    for (TWordEl* el = last; el;) {
        const TVerbGroup group = FindVerbGroup(module, el);
        if (!group.Found) {
            el = el->Prev;
            continue;
        }
        removed |= ApplySubjectVerbRule(module, group, el, sweep);
        removed |= ApplySeveralVerbsRule(group, el);
        el = group.Bound;
    }
    return removed;
}

// A word still both a noun (or adjective) and a verb after the rules; after
// a subject pronoun it agrees with it is the verb (ён сказаў: said, not of
// sentences; but ты мне: me, not crumples).
bool ChooseNounOrVerb(TWordEl* el) {
    // Only a word read as a verb and as something else has a choice to make:
    // the text before the others is not looked at.
    const unsigned kinds = KindSetOf(el);
    if (!(kinds & kVerbKinds) || !(kinds & ~kVerbKinds)) return false;
    const TWordEl* prev = el->Prev;
    const unsigned subjectForms = prev && SepAfter(el->Prev) == ' ' ? SubjectPronounVerbForms(prev) : 0;
    // After a subject pronoun it agrees with, such a word is the verb, even
    // where it is an adverb too (яна стала: became, not constantly).
    const bool agreesWithPronoun = AnyReading(el, [subjectForms](const TWordForm& f) {
        return IsVerb(f.Kind) && ((subjectForms >> BaseVerbForm(f.Form)) & 1);
    });
    if (agreesWithPronoun) return RemoveReadings(el, [](const TWordForm& f) { return !IsVerb(f.Kind); });
    if (!IsNounOrVerb(el)) return false;
    const TWordForm* nominal = el->Readings;
    while (!(KindBit(nominal->Kind) & kNominalKinds)) nominal = nominal->Next;
    const TWordForm* verb = el->Readings;
    while (!IsVerb(verb->Kind)) verb = verb->Next;
    const bool afterNominal = prev && SepAfter(el->Prev) == ' ' && (KindSetOf(prev) & kNominalKinds);
    const bool keepVerbs = (nominal->Kind == kAdjective && nominal->Form == 25) ||
                           (nominal->Kind == kNoun && nominal->Case == 2 && !afterNominal) || verb->Form == 7;
    return keepVerbs ? RemoveKinds(el, kVerbKinds, kNominalKinds) : RemoveKinds(el, kNominalKinds, kVerbKinds);
}

int ReadingCount() {
    int count = 0;
    for (const TWordEl* el = ElementList; el; el = el->Next)
        for (const TWordForm* f = el->Readings; f; f = f->Next) ++count;
    return count;
}

}  // namespace

void AnalyseAgreement(TBelModule& module) {
    for (TWordEl* el = ElementList; el; el = el->Next) FilterThemes(module, el->Readings);
    KeepTranslatableReadings(module);
    PreferFormEntries(module);
    ReadDemonstrativeGeta(module);
    ReadEtoBeforeOtherWords();
    ChooseImperativeOrFuture(module);
    ChoosePastAfterSubject();
    PreferGenitiveAfterNumerals();
    PreferPlaceAfterNumber();
    PreferPersonalPronouns(module);
    PreferVerbsToShortForms();
    PreferShortPredicates(module);
    PreferPersonalVerbsOpeningSentences();
    ReadTimeAccusatives(module);
    PreferPositivesToComparatives(module);
    ChooseCostOrStand(module);
    FilterCapitals();
    FilterHyphenForms();
    for (TWordEl* el = ElementList; el; el = el->Next) {
        unsigned cases = 0;
        if (IsPrepBefore(el, true, cases)) RemoveKinds(el->Next, kNominalKinds, kVerbKinds);
    }
    // Every further iteration follows a removal, and twins are added once
    // each, so this bound is never reached by a sound list; it only keeps
    // a faulty rule from looping.
    for (int iterations = 2 * ReadingCount() + 1; iterations > 0; --iterations) {
        bool removed = SweepPhrases(module);
        removed |= SweepVerbs(module);
        for (TWordEl* el = ElementList; el; el = el->Next)
            removed |= ApplyVerblessPredicateRule(el) | PreferNeuterShortForm(el);
        if (removed) continue;
        for (TWordEl* el = ElementList; el; el = el->Next) removed |= ChooseNounOrVerb(el);
        if (!removed) break;
    }
}

}  // namespace kunimor
