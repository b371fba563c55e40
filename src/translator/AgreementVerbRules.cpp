#include "translator/AgreementVerbRules.h"

#include <algorithm>

#include "dictionary/BelModule.h"
#include "dictionary/Schema.h"
#include "ground/Direction.h"
#include "ground/Cp1251Literal.h"
#include "ground/LetterCase.h"
#include "morphology/WordKind.h"
#include "morphology/FormCodes.h"
#include "translator/AgreementRules.h"
#include "translator/ElementList.h"
#include "translator/SpecialWordRules.h"

namespace kunimor {
namespace {

bool IsNominativeNoun(const TWordForm& f) { return f.Kind == kNoun && f.Form >= 1 && f.Form <= 12 && f.Case == 1; }

// A word that can be a noun or adjective and a verb is not the verb.
bool DropVerbReadings(TWordEl* el) {
    if (!IsNounOrVerb(el)) return false;
    return RemoveReadings(el, [](const TWordForm& f) { return IsVerb(f.Kind); });
}

// Walks left from leftStart over the words followed by a space (or that
// are conjunctions) and right from rightStart over the words preceded by
// one, dropping their verb readings; limited: only the first of each walk.
bool DropAround(TBelModule& module, TWordEl* leftStart, TWordEl* rightStart, bool limited, TVerbSweep& sweep) {
    bool removed = false;
    for (TWordEl* el = leftStart; el; el = el->Prev) {
        if (SepAfter(el) != ' ' && !IsLinkWord(module, el, true)) break;
        // From an element walked before, the rest of this walk was walked too.
        if (!limited && !sweep.MarkLeft(el)) break;
        removed |= DropVerbReadings(el);
        if (limited) break;
    }
    for (TWordEl* el = rightStart; el; el = el->Next) {
        if (SepAfter(el->Prev) != ' ' && !IsLinkWord(module, el, true)) break;
        if (!limited && !sweep.MarkRight(el)) break;
        removed |= DropVerbReadings(el);
        if (limited) break;
    }
    return removed;
}

// The group's verbs lose their other readings and, when narrow, their
// forms other than the infinitive and those of persons.
bool KeepGroupVerbs(const TVerbGroup& group, TWordEl* lastVerb, bool narrow, unsigned persons) {
    bool removed = false;
    for (TWordEl* el = lastVerb; el && el != group.Bound; el = el->Prev) {
        if (el->Role != kVerbRole) continue;
        removed |= RemoveReadings(el, [narrow, persons](const TWordForm& f) {
            if (!IsVerb(f.Kind)) return true;
            const int n = BaseVerbForm(f.Form);
            return narrow && n != 1 && !((persons >> n) & 1);
        });
    }
    return removed;
}

// The dictionary has el's word as an unchangeable word too, whatever
// readings the rules left it: such a subject is doubtful (як: how, yak).
bool IsAlsoUnchangeable(TBelModule& module, const TWordEl* el) {
    return UnchangeableNo(module, SourceLang, LowerCaseCyr(WrittenText(*el))) != 0;
}

// A verb with a subject of the third person is not an infinitive, where one
// form is both (знаходзіцца: to be, is); of several verbs after their
// subject, the first is the one with the person (брат марыць стаць: dreams
// to become), when the others can be infinitives.
bool DropInfinitiveWithSubject(TBelModule& module, TWordEl* subject, unsigned genders, const TVerbGroup& group,
                               TWordEl* lastVerb) {
    constexpr int kThirdSingular = 6;
    constexpr int kThirdPlural = 7;
    const auto nominative = [](const TWordForm& f) { return IsNominalReading(f) && f.Case == 1; };
    const auto infinitive = [](const TWordForm& f) { return IsVerb(f.Kind) && BaseVerbForm(f.Form) == 1; };
    if (IsPersonalPronoun(module, subject) || !AnyReading(subject, nominative) || IsAlsoUnchangeable(module, subject))
        return false;
    const bool subjectFirst = subject->StartPos < lastVerb->StartPos;
    TWordEl* finite = lastVerb;
    if (group.VerbCount != 1) {
        if (!subjectFirst) return false;
        finite = group.Bound ? group.Bound->Next : ElementList;
        for (const TWordEl* el = finite->Next; el && el != lastVerb->Next; el = el->Next)
            if (el->Role == kVerbRole && !AnyReading(el, infinitive)) return false;
    }
    const TWordEl* last = subjectFirst ? lastVerb : subject;
    for (const TWordEl* el = subjectFirst ? subject : lastVerb; el && el != last; el = el->Next)
        if (LineBreakAfter(el)) return false;
    unsigned forms = 0;
    for (int g = kMasculine; g <= kNeuter; ++g)
        if ((genders >> g) & 1) forms |= 1u << kThirdSingular;
    if ((genders >> kPlural) & 1) forms |= 1u << kThirdPlural;
    const auto personal = [forms](const TWordForm& f) { return IsVerb(f.Kind) && ((forms >> BaseVerbForm(f.Form)) & 1); };
    if (!AnyReading(finite, personal)) return false;
    return RemoveReadings(finite, infinitive);
}

// A Belarusian reflexive verb, whose infinitive and third person singular
// are written alike (знаходзіцца).
bool WrittenReflexive(const TWordEl& el) {
    return SourceLang == kBelarusian && LowerCaseCyr(WrittenText(el)).ends_with("цца"_cp1251);
}

bool RestrictSubjectAndGroup(const TSubject& subject, const TVerbGroup& group, TWordEl* lastVerb) {
    bool removed = RemoveReadings(subject.Head, [](const TWordForm& f) { return !IsNominativeNoun(f); });
    removed |= KeepGroupVerbs(group, lastVerb, group.Genders != 0, subject.Persons);
    if (!group.Genders) return removed;
    const unsigned genders = subject.Genders;
    bool genderRemoved = false;
    for (TWordEl* el = subject.Head; el && el != subject.Bound; el = el->Prev)
        if (el->Role == kAttributeRole || el->Role == kHeadRole)
            genderRemoved |= RemoveReadings(el, [genders](const TWordForm& f) { return !((genders >> f.Gender) & 1); });
    if (genderRemoved) return true;
    for (TWordEl* el = lastVerb; el && el != group.Bound; el = el->Prev)
        if (el->Role == kVerbRole)
            removed |= RemoveReadings(el, [genders](const TWordForm& f) {
                return !(IsVerb(f.Kind) &&
                         (f.Form == 1 || f.Form == 16 || (static_cast<unsigned>(VerbGNMask(f.Form)) & genders)));
            });
    return removed;
}

// A Belarusian passive participle in the nominative (уключаны, выдаленая,
// адкрытае, узятыя), which as a predicate is short in Russian (включён).
// Adjectives in -ны and -ты after other letters (поўны, зялёны, багаты)
// are not participles.
bool LooksLikeBelarusianParticiple(const TWordEl& el) {
    if (SourceLang != kBelarusian) return false;
    const std::string word = LowerCaseCyr(WrittenText(el));
    for (const std::string_view ending : {"ы"_cp1251, "ая"_cp1251, "ае"_cp1251, "ыя"_cp1251}) {
        if (word.size() < ending.size() + 3 || !word.ends_with(ending)) continue;
        const std::string_view stem(word.data(), word.size() - ending.size());
        const char suffix = stem.back();
        const char vowel = stem[stem.size() - 2];
        const std::string_view before = suffix == U'н'_cp1251 ? "аяе"_cp1251 : suffix == U'т'_cp1251 ? "ыяі"_cp1251 : "";
        return before.find(vowel) != std::string_view::npos;
    }
    return false;
}

// A nominative adjective right after the verbs, with no noun after it, is
// the predicate (файлы былі выдалены): it agrees with the subject, which
// chooses among a participle's short forms (удален, удалены).
bool RestrictPredicate(TWordEl* lastVerb, unsigned genders) {
    TWordEl* el = lastVerb->Next;
    if (!el || SepAfter(lastVerb) != ' ' || genders == 0) return false;
    if (el->Next && SepAfter(el) == ' ' && (KindSetOf(el->Next) & KindBit(kNoun))) return false;
    const auto nominative = [](const TWordForm& f) { return f.Kind == kAdjective && f.Form >= 1 && f.Form <= 4; };
    bool agrees = false;
    for (const TWordForm* f = el->Readings; f && !agrees; f = f->Next)
        agrees = nominative(*f) && ((genders >> f->Gender) & 1);
    if (!agrees) return false;
    const bool removed = RemoveReadings(el, [&](const TWordForm& f) { return nominative(f) && !((genders >> f.Gender) & 1); });
    if (LooksLikeBelarusianParticiple(*el))
        for (TWordForm* f = el->Readings; f; f = f->Next)
            if (nominative(*f)) f->FormVar = 1;  // the short form, where the target has one
    return removed;
}

bool IsFeminineNominative(const TWordForm& f) { return IsNominalReading(f) && f.Case == 1 && f.Gender == kFeminine; }

// A feminine word in the nominative earlier in the clause, which may be a
// subject with more words between it and the verb than a phrase takes, or
// a pronoun (яна).
bool FeminineNominativeBefore(TWordEl* lastVerb) {
    for (TWordEl* el = lastVerb; el->Prev; el = el->Prev) {
        const char sep = SepAfter(el->Prev);
        if (sep == ',' || sep == ':' || sep == '.' || LineBreakAfter(el->Prev)) break;
        if (AnyReading(el->Prev, IsFeminineNominative)) return true;
    }
    return false;
}

// Belarusian writes a past feminine and neuter alike (атрымалася); with no
// subject to agree with, the clause is impersonal and the verb neuter.
bool PreferNeuterPast(const TVerbGroup& group, TWordEl* lastVerb) {
    if (FeminineNominativeBefore(lastVerb)) return false;
    constexpr int kPastFeminine = 10;
    constexpr int kPastNeuter = 11;
    const auto pastIn = [](int form) { return [form](const TWordForm& f) { return IsVerb(f.Kind) && BaseVerbForm(f.Form) == form; }; };
    bool removed = false;
    for (TWordEl* el = lastVerb; el && el != group.Bound; el = el->Prev)
        if (el->Role == kVerbRole && AnyReading(el, pastIn(kPastNeuter)))
            removed |= RemoveReadings(el, pastIn(kPastFeminine));
    return removed;
}

// A noun phrase right after the verb, once the subject is found, takes the
// verb's object case: a noun may as well be its object (можна вызначыць
// фармат), so only a subject before the verb settles it.
bool RestrictObjectAfter(TBelModule& module, TWordEl* lastVerb) {
    const TNounPhrase object = FindNounPhrase(module, lastVerb->Next, false, true);
    return object.Found && ApplyVerbBeforePhrase(lastVerb, object.Bound, object.Agree, false);
}

}  // namespace

TVerbSweep::TVerbSweep(const TWordEl* first, const TWordEl* last) {
    if (!first || !last) return;
    firstPos_ = first->StartPos;
    const auto places = static_cast<std::size_t>(std::max(0, last->StartPos - firstPos_ + 1));
    walkedLeft_.assign(places, false);
    walkedRight_.assign(places, false);
}

bool TVerbSweep::Mark(std::vector<bool>& walked, const TWordEl* el) {
    const auto place = static_cast<std::size_t>(el->StartPos - firstPos_);
    // Out of order (not expected before word order changes): walk it anyway.
    if (el->StartPos < firstPos_ || place >= walked.size()) return true;
    if (walked[place]) return false;
    walked[place] = true;
    return true;
}

bool ApplySubjectVerbRule(TBelModule& module, const TVerbGroup& group, TWordEl* lastVerb, TVerbSweep& sweep) {
    bool removed = false;
    if (!(KindSetOf(lastVerb) & (kNominalKinds | KindBit(kUnchangeable))))
        removed |= DropAround(module, group.Bound, lastVerb->Next, true, sweep);
    const TSubject subject = FindSubject(module, group, lastVerb);
    const bool agrees = subject.Match == TSubjectMatch::Agrees;
    if (agrees && subject.BeforeVerbs) {
        removed |= DropInfinitiveWithSubject(module, subject.Head, subject.Genders, group, lastVerb);
        removed |= RestrictSubjectAndGroup(subject, group, lastVerb);
        removed |= RestrictPredicate(lastVerb, subject.Genders);
        removed |= DropAround(module, subject.Bound, lastVerb->Next, false, sweep);
        removed |= RestrictObjectAfter(module, lastVerb);
    } else if (agrees && group.Genders) {
        removed |= RestrictSubjectAndGroup(subject, group, lastVerb);
        removed |= DropAround(module, group.Bound, subject.Head->Next, false, sweep);
    } else if (agrees && WrittenReflexive(*lastVerb) &&
               DropInfinitiveWithSubject(module, subject.Head, subject.Genders, group, lastVerb)) {
        // A reflexive verb takes no object in the nominative: the noun after
        // it is its subject (дзе знаходзіцца файл).
        removed = true;
    } else if (agrees || (subject.Match == TSubjectMatch::Disagrees && !(KindSetOf(lastVerb) & kNominalKinds))) {
        // An infinitive has no subject; nor does a verb whose neighbour does not agree.
        removed |= RemoveReadings(subject.Head, IsNominativeNoun);
    }
    if (!agrees) {
        // A pronoun the dictionary keeps as an adjective in the nominative
        // alone (ён, яна) is no phrase, yet a subject all the same; an
        // adjective has other cases too (здольны: capable of).
        TWordEl* pronoun = group.Bound && SepAfter(group.Bound) == ' ' ? group.Bound : nullptr;
        const auto otherCase = [](const TWordForm& f) { return IsNominalReading(f) && f.Case != 1; };
        if (pronoun && KindSumOf(pronoun) == kAdjective && !AnyReading(pronoun, otherCase)) {
            unsigned genders = 0;
            for (const TWordForm* f = pronoun->Readings; f; f = f->Next)
                if (IsNominalReading(*f) && f->Case == 1) genders |= 1u << f->Gender;
            removed |= DropInfinitiveWithSubject(module, pronoun, genders, group, lastVerb);
            // With its subject named, the noun after the verb is its object
            // (ён зрабіў справаздачу), not a second nominative.
            removed |= RestrictObjectAfter(module, lastVerb);
        }
        removed |= PreferNeuterPast(group, lastVerb);
        // With its subject out of reach the predicate agrees with the verbs
        // (даныя, ..., не былі абноўлены).
        removed |= RestrictPredicate(lastVerb, group.Genders);
    }
    return removed;
}

bool PreferNeuterShortForm(TWordEl* el) {
    const auto shortIn = [](int gender) {
        return [gender](const TWordForm& f) { return f.Kind == kAdjective && f.FormVar == 1 && f.Form == gender; };
    };
    // A feminine noun straight after it may be its subject (завершана праца).
    const bool feminineAfter = el->Next && SepAfter(el) == ' ' && AnyReading(el->Next, IsFeminineNominative);
    if (!AnyReading(el, shortIn(kFeminine)) || !AnyReading(el, shortIn(kNeuter)) || FeminineNominativeBefore(el) ||
        feminineAfter)
        return false;
    return RemoveReadings(el, shortIn(kFeminine));
}

bool ApplyVerblessPredicateRule(TWordEl* subject) {
    TWordEl* predicate = subject->Next;
    if (!predicate || SepAfter(subject) != ' ' || SepAfter(predicate) == ' ' || LineBreakAfter(subject)) return false;
    unsigned genders = 0;
    for (const TWordForm* f = subject->Readings; f; f = f->Next)
        if (IsNominativeNoun(*f)) genders |= 1u << f->Gender;
    return RestrictPredicate(subject, genders);
}

bool ApplySeveralVerbsRule(const TVerbGroup& group, TWordEl* lastVerb) {
    if (group.VerbCount < 2) return false;
    return KeepGroupVerbs(group, lastVerb, group.Persons != 0, group.Persons);
}

}  // namespace kunimor
