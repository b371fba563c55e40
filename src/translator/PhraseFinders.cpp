#include "translator/PhraseFinders.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "dictionary/BelModule.h"
#include "ground/Direction.h"
#include "ground/Language.h"
#include "dictionary/TagCodes.h"
#include "morphology/WordKind.h"
#include "morphology/FormCodes.h"
#include "morphology/FormSynthesis.h"
#include "ground/Cp1251Literal.h"
#include "ground/LetterCase.h"
#include "translator/ElementList.h"
#include "translator/EntryMemo.h"

namespace kunimor {
namespace {

const TAgreeSet kGenitiveMasculine = AgreeBitOf(2, kMasculine);
const TAgreeSet kGenitivePlural = AgreeBitOf(2, kPlural);
const TAgreeSet kAccusativeMasculine = AgreeBitOf(4, kMasculine);
const TAgreeSet kAccusativePlural = AgreeBitOf(4, kPlural);

// The accusative that equals the genitive of animate masculine and plural
// nouns.
TAgreeSet WithAccusatives(TAgreeSet s) {
    if (s & kGenitiveMasculine) s |= kAccusativeMasculine;
    if (s & kGenitivePlural) s |= kAccusativePlural;
    return s;
}

bool IsNominalNoun(const TWordForm& f) { return f.Kind == kNoun && f.Form >= 1 && f.Form <= 12; }
bool IsNominalAdj(const TWordForm& f) { return f.Kind == kAdjective && f.Form >= 1 && f.Form <= 24; }

bool HasKind(const TWordEl* el, int kind) { return KindSetOf(el) & KindBit(kind); }

// Phrases are sought from every element, so each is classified many times
// over: its readings are summed up once for as long as they stay as they
// are, which is while the outermost TStableReadings lasts.
int stableDepth = 0;
uint64_t readingsStamp = 0;

TReadingSummary Summarize(const TWordEl* el) {
    TReadingSummary s;
    for (const TWordForm* f = el->Readings; f; f = f->Next) {
        s.Kinds |= KindBit(f->Kind);
        if (IsNominalNoun(*f)) s.HeadAgree |= AgreeBit(*f);
        // The alternative nominatives are short forms, which stand alone.
        if (IsNominalAdj(*f) && !(f->Form <= 4 && f->FormVar == 1)) s.AttributeAgree |= AgreeBit(*f);
        s.GovernedCases |= f->PrepCases;
        const bool adverb = IsAdverbReading(*f);
        s.Adverb |= adverb;
        s.AdverbOrNounForm13 |= adverb || (f->Kind == kNoun && f->Form == 13);
    }
    return s;
}

const TReadingSummary& ReadingSummary(TWordEl* el) {
    if (stableDepth == 0 || el->SummaryStamp != readingsStamp) {
        el->Summary = Summarize(el);
        el->SummaryStamp = stableDepth == 0 ? 0 : readingsStamp;
    }
    return el->Summary;
}

unsigned GovernedCases(const TWordEl* el) {
    unsigned cases = 0;
    for (const TWordForm* f = el->Readings; f; f = f->Next) cases |= f->PrepCases;
    return cases;
}

// The numbers of the words that link the members of a phrase: the
// conjunctions, and the particles a loose phrase lets in too.
struct TLinkWordNos {
    std::array<int32_t, 4> Conjunctions{};
    std::array<int32_t, 4> Particles{};
};

// Asked by name once per dictionary state, not at every test.
TLinkWordNos LinkWordNos(TBelModule& module) {
    static TEntryMemo<TLinkWordNos> memo;
    return memo.Get(module, SourceLang, [&module] {
        const auto nos = [&module](std::array<std::string_view, 4> stems) {
            std::array<int32_t, 4> found{};
            for (std::size_t i = 0; i < stems.size(); ++i)
                found[i] = module.SpecialWordNo(SourceLang, std::string(stems[i]));
            return found;
        };
        if (SourceLang == kBelarusian)
            return TLinkWordNos{nos({"або"_cp1251, "ды"_cp1251, "і"_cp1251, "ці"_cp1251}),
                                nos({"б"_cp1251, "бы"_cp1251, "не"_cp1251, "ні"_cp1251})};
        return TLinkWordNos{nos({"да"_cp1251, "и"_cp1251, "или"_cp1251, "ли"_cp1251}),
                            nos({"б"_cp1251, "бы"_cp1251, "не"_cp1251, "ни"_cp1251})};
    });
}

bool IsOneOf(int32_t wordNo, const std::array<int32_t, 4>& nos) {
    return std::find(nos.begin(), nos.end(), wordNo) != nos.end();
}

// IsLinkWord for a word known to have an unchangeable reading, by the
// number of its first reading.
bool IsLinkWordNo(TBelModule& module, int32_t no, bool strict) {
    const TLinkWordNos links = LinkWordNos(module);
    return IsOneOf(no, links.Conjunctions) || (!strict && IsOneOf(no, links.Particles));
}

// nextInPhrase: the element after el is an attribute or a head of the
// phrase being examined.
TNominalClass NominalClass(TBelModule& module, TWordEl* el, bool isHead, bool loose, bool nextInPhrase) {
    if (el->Placeholder || el->IsAbbr) return {kTransparentRole, 0};
    const TReadingSummary& s = ReadingSummary(el);
    const bool undefined = s.Kinds & KindBit(kUndefinedKind);
    const bool unchangeable = s.Kinds & KindBit(kUnchangeable);
    if (loose || !(undefined || unchangeable)) {
        if (isHead && s.HeadAgree) return {kHeadRole, s.HeadAgree};
        // A subject pronoun is no attribute of a word that may be its verb
        // (они дали: gave, not the far ones); of others it may be (они все).
        if (s.AttributeAgree) {
            const bool verbAfter = el->Next && AnyReading(el->Next, [](const TWordForm& f) { return IsVerb(f.Kind); });
            if (!verbAfter || SubjectPronounVerbForms(el) == 0) return {kAttributeRole, s.AttributeAgree};
        }
    }
    if (undefined) return {};
    const char sep = SepAfter(el);
    if (sep == ' ') {
        if (unchangeable && IsLinkWordNo(module, el->Readings->WordNo, loose)) return {kTransparentRole, 0};
        if (loose && unchangeable && s.GovernedCases == 0) return {kTransparentRole, 0};
        // an adverb before an attribute
        if (loose && nextInPhrase && s.Adverb) return {kTransparentRole, 0};
    } else if (sep == '-') {
        if (s.AdverbOrNounForm13) return {kTransparentRole, 0};
    }
    return {};
}

// No phrase whose head lies right of el can take el, whatever the phrase.
bool NeverInsidePhrase(TBelModule& module, TWordEl* el, bool loose) {
    const TNominalClass c = NominalClass(module, el, false, loose, true);
    if (c.Role == kNoRole) return true;
    const char sep = SepAfter(el);
    return c.Role == kAttributeRole && sep != ' ' && sep != ',';
}

void AddTwinsToAttributes(TWordEl* head, TWordEl* bound) {
    for (TWordEl* el = head->Prev; el && el != bound; el = el->Prev)
        if (el->Role == kAttributeRole) {
            AddAccTwins(el->Readings);
            el->SummaryStamp = 0;
        }
}

// A source word or collocation, and the number a question is about.
uint64_t SourceEntryKey(int32_t no, bool plural = false) {
    return static_cast<uint64_t>(static_cast<uint32_t>(no)) << 2 | uint64_t{SourceLang} << 1 | uint64_t{plural};
}

}  // namespace

TStableReadings::TStableReadings() {
    if (stableDepth++ == 0) ++readingsStamp;
}

TStableReadings::~TStableReadings() { --stableDepth; }

std::string DictionaryForm(TBelModule& module, int32_t wordNo) {
    static TEntryMemo<std::string> memo;
    return memo.Get(module, SourceEntryKey(wordNo), [&] {
        module.LoadWord(SourceLang, wordNo);
        bool alt = false;
        int form = 1;
        return BuildFirstForm(SourceLang, module.CurWord.Osnova, module.CurEtalon.Forms, 0, alt, form);
    });
}

bool IsNominalReading(const TWordForm& f) { return IsNominalNoun(f) || IsNominalAdj(f); }

bool IsAdverbReading(const TWordForm& f) { return f.Kind == kAdjective && f.Form == 25 && f.FormVar == 0; }

bool IsHyphenAdverbReading(const TWordForm& f) { return f.Kind == kAdjective && f.Form == 25 && f.FormVar == 1; }

bool IsPersonalPronoun(const TBelModule& module, const TWordEl* el) {
    return el->Readings && (el->Readings->WordNo == module.SrcYaWordNo || el->Readings->WordNo == module.SrcTyWordNo);
}

bool WrittenAsOneOf(const TWordEl& el, std::span<const std::string_view> words) {
    const std::string written = LowerCaseCyr(WrittenText(el));
    for (std::string_view word : words)
        if (written == word) return true;
    return false;
}

bool IsAdverbOrParticle(const TWordEl& el) {
    if (!el.Readings) return false;
    for (const TWordForm* f = el.Readings; f; f = f->Next)
        if (f->Kind != kUnchangeable || f->PrepCases != 0) return false;
    return true;
}

unsigned SubjectPronounVerbForms(const TWordEl* el) {
    // The pronouns in the order of the verb forms they take: the present or
    // future person, then the past.
    static constexpr std::string_view kRussianPronouns[] = {"я"_cp1251,  "ты"_cp1251, "он"_cp1251, "она"_cp1251,
                                                            "оно"_cp1251, "мы"_cp1251, "вы"_cp1251, "они"_cp1251};
    static constexpr std::string_view kBelarusianPronouns[] = {"я"_cp1251,  "ты"_cp1251, "ён"_cp1251, "яна"_cp1251,
                                                               "яно"_cp1251, "мы"_cp1251, "вы"_cp1251, "яны"_cp1251};
    constexpr auto forms = [](std::initializer_list<int> list) {
        unsigned bits = 0;
        for (const int f : list) bits |= 1u << f;
        return bits;
    };
    static constexpr unsigned kVerbForms[] = {forms({2, 9, 10}), forms({4, 9, 10}), forms({6, 9}),  forms({6, 10}),
                                              forms({6, 11}),    forms({3, 12}),    forms({5, 12}), forms({7, 12})};
    const auto nominative = [](const TWordForm& f) { return IsNominalReading(f) && f.Case == 1; };
    if (el->Placeholder || !AnyReading(el, nominative)) return 0;
    const std::string word = LowerCaseCyr(WrittenText(*el));
    const auto& pronouns = SourceLang == kRussian ? kRussianPronouns : kBelarusianPronouns;
    for (std::size_t i = 0; i < std::size(pronouns); ++i)
        if (word == pronouns[i]) return kVerbForms[i];
    return 0;
}

unsigned KindSetOf(const TWordEl* el) {
    unsigned kinds = 0;
    for (const TWordForm* f = el->Readings; f; f = f->Next) kinds |= KindBit(f->Kind);
    return kinds;
}

uint8_t KindSumOf(TWordEl* el) {
    uint8_t sum = 0;
    for (const TWordForm* f = el->Readings; f; f = f->Next) {
        if (sum == 0) sum = f->Kind;
        else if (sum != f->Kind) sum = kMixedKinds;
    }
    el->KindSum = sum;
    return sum;
}

TAgreeSet AgreeBitOf(int nounCase, int gender) {
    const int bit = AdjForm(nounCase, gender);
    return bit == 0 ? 0 : TAgreeSet{1} << bit;
}

TAgreeSet AgreeBit(const TWordForm& f) { return AgreeBitOf(f.Case, f.Gender); }

unsigned CasesOf(TAgreeSet s) {
    unsigned cases = 0;
    for (int c = 1; c <= kCaseCount; ++c)
        if (s & (TAgreeSet{0xF} << AdjForm(c, kMasculine))) cases |= 1u << c;
    return cases;
}

bool IsLinkWord(TBelModule& module, const TWordEl* el, bool strict) {
    return el->Readings && HasKind(el, kUnchangeable) && IsLinkWordNo(module, el->Readings->WordNo, strict);
}

bool IsPrepBefore(TWordEl* el, bool fromReadings, unsigned& cases) {
    cases = 0;
    if (!el) return false;
    const TWordForm* list = fromReadings ? el->Readings : el->Trans;
    if (!list || SepAfter(el) != ' ') return false;
    const uint8_t sum = KindSumOf(el);
    if (sum != kUnchangeable && sum != kMixedKinds) return false;
    cases = fromReadings ? GovernedCases(el) : list->PrepCases;
    return cases != 0;
}

namespace {

int16_t ParadigmNo(TBelModule& module, int32_t wordNo) {
    static TEntryMemo<int16_t> memo;
    return memo.Get(module, SourceEntryKey(wordNo), [&] {
        module.LoadWord(SourceLang, wordNo);
        return module.CurWord.EtalonNo;
    });
}

}  // namespace

bool IsIndeclAdj(TBelModule& module, const TWordEl* el) {
    const int16_t indeclinable = module.SpecialEtalonNo(SourceLang);
    for (const TWordForm* f = el->Readings; f; f = f->Next) {
        if (f->Kind != kAdjective || IsCollocNo(f->WordNo)) continue;
        if (ParadigmNo(module, f->WordNo) == indeclinable) return true;
    }
    return false;
}

namespace {

// Whether entry no (its main word, for a collocation) has an accusative
// other than its nominative in the singular or the plural.
bool BuildAccDiffers(TBelModule& module, int32_t wordNo, bool plural) {
    if (IsCollocNo(wordNo)) {
        module.LoadColloc(SourceLang, wordNo);
        const TCollocRec& colloc = module.CurColloc;
        if (colloc.MainPar < 0 || colloc.MainPar >= colloc.Count) return false;
        wordNo = colloc.Words[static_cast<size_t>(colloc.MainPar)].No;
    }
    module.LoadWord(SourceLang, wordNo);
    std::string nominative, accusative;
    const std::string& stem = module.CurWord.Osnova;
    const std::string& forms = module.CurEtalon.Forms;
    if (!TryBuildForm(SourceLang, stem, forms, true, nominative, false, plural ? 7 : 1) || nominative.empty())
        return false;
    if (!TryBuildForm(SourceLang, stem, forms, true, accusative, false, plural ? 10 : 4)) accusative.clear();
    return accusative != nominative;
}

// The same for the first nominal noun reading of el.
bool AccDiffersIn(TBelModule& module, const TWordEl* el, bool plural) {
    const TWordForm* noun = el->Readings;
    while (noun && !IsNominalNoun(*noun)) noun = noun->Next;
    if (!noun) return false;
    static TEntryMemo<bool> memo;
    const int32_t no = noun->WordNo;
    return memo.Get(module, SourceEntryKey(no, plural), [&] { return BuildAccDiffers(module, no, plural); });
}

}  // namespace

bool AccDiffers(TBelModule& module, const TWordEl* el) {
    const TWordForm* noun = el->Readings;
    while (noun && !IsNominalNoun(*noun)) noun = noun->Next;
    if (!noun) return false;
    const bool plural = noun->Form > 6;
    if (!plural && noun->Gender != kMasculine) return false;
    return AccDiffersIn(module, el, plural);
}

bool IsAnimateNoun(TBelModule& module, const TWordEl* el) { return AccDiffersIn(module, el, true); }

void AddAccTwins(TWordForm*& list) {
    for (TWordForm* f = list; f; f = f->Next) {
        if (f->Kind != kAdjective || f->Form >= 25) continue;
        const TAgreeSet bit = AgreeBit(*f);
        if (bit != kGenitiveMasculine && bit != kGenitivePlural) continue;
        const uint8_t twinForm = static_cast<uint8_t>(f->Form + 8);
        if (f->Next && f->Next->IsDerived && f->Next->WordNo == f->WordNo && f->Next->Form == twinForm &&
            f->Next->FormVar == f->FormVar)
            continue;  // twinned by an earlier search
        auto* twin = new TWordForm(*f);
        twin->Form = twinForm;
        twin->Case = 4;
        twin->IsDerived = true;
        f->Next = twin;
        f = twin;
    }
}

bool RemoveKinds(TWordEl* el, unsigned ifAny, unsigned remove) {
    if (!(KindSetOf(el) & ifAny)) return false;
    const bool removed = RemoveWordForms(el->Readings, [remove](const TWordForm& f) {
                             return (KindBit(f.Kind) & remove) != 0;
                         }) > 0;
    KindSumOf(el);
    return removed;
}

TNominalClass ClassifyNominal(TBelModule& module, TWordEl* el, bool isHead, bool loose) {
    const TStableReadings stable;
    const bool nextInPhrase = el->Next && (el->Next->Role == kAttributeRole || el->Next->Role == kHeadRole);
    const TNominalClass c = NominalClass(module, el, isHead, loose, nextInPhrase);
    if (c.Role != kNoRole) el->Role = c.Role;
    return c;
}

TNounPhrase ScanNounPhrase(TBelModule& module, TWordEl* head, bool loose, TWordEl* limit) {
    const TStableReadings stable;
    TNounPhrase phrase;
    TAgreeSet agree = 0;
    TWordEl* taken = nullptr;  // the leftmost element taken so far
    TWordEl* el = head;
    for (int length = 0; el && length < kMaxPhraseLength; el = el->Prev, ++length) {
        auto [role, own] = ClassifyNominal(module, el, el == head, loose);
        const char sep = SepAfter(el);
        if (el == head && role != kHeadRole) role = kNoRole;
        if (role == kAttributeRole && sep != ' ' && sep != ',') role = kNoRole;
        if (el->Next == head && (sep == ',' || role == kTransparentRole)) role = kNoRole;
        if (role == kAttributeRole && phrase.AccExtended) own = WithAccusatives(own);
        if (role == kHeadRole && (own & (kAccusativeMasculine | kAccusativePlural)) && AccDiffers(module, el))
            phrase.AccExtended = true;
        if (role == kAttributeRole || role == kHeadRole) {
            const TAgreeSet narrowed = agree ? agree & own : own;
            if (narrowed == 0) role = kNoRole;
            else agree = narrowed;
        }
        if (role == kNoRole) break;
        // Past limit the phrase is known to take it: only a conjunction at
        // limit waits for one more element, as a phrase never starts with one.
        const bool limitDecided = limit && (taken == limit || (el == limit && !IsLinkWord(module, el, true)));
        if (limitDecided) {
            phrase.Found = true;
            phrase.Bound = limit->Prev;
            if (el == limit) phrase.Agree = agree;
            return phrase;
        }
        taken = el;
        phrase.Agree = agree;
    }
    phrase.Bound = el;
    if (taken && IsLinkWord(module, taken, true)) phrase.Bound = taken;
    phrase.Found = phrase.Bound != head;
    return phrase;
}

TNounPhrase FindNounPhrase(TBelModule& module, TWordEl* start, bool loose, bool rightwards) {
    const TStableReadings stable;
    if (!start) return {};
    if (!rightwards) {
        const TNounPhrase phrase = ScanNounPhrase(module, start, loose);
        if (phrase.Found && phrase.AccExtended) AddTwinsToAttributes(start, phrase.Bound);
        return phrase;
    }
    TWordEl* head = nullptr;
    TNounPhrase headPhrase;
    // No scan since head's: the roles from head back to start are still
    // those of its phrase (the searches on the right set only roles there).
    bool headScannedLast = false;
    // A head further on than a phrase is long cannot reach start.
    int distance = 0;
    for (TWordEl* el = start; el && distance < kMaxPhraseLength; el = el->Next, ++distance) {
        if (ClassifyNominal(module, el, true, loose).Role == kHeadRole) {
            const TNounPhrase phrase = ScanNounPhrase(module, el, loose, start);
            headScannedLast = phrase.Found && phrase.Bound == start->Prev;
            if (!phrase.Found) break;
            if (headScannedLast) {
                head = el;
                headPhrase = phrase;
            }
        }
        // Keeps the search linear in a long piece.
        if (NeverInsidePhrase(module, el, loose)) break;
    }
    if (!head) return {};
    // Else again, for the roles and the set of this phrase alone.
    TNounPhrase phrase = headScannedLast ? headPhrase : ScanNounPhrase(module, head, loose, start);
    if (phrase.AccExtended) AddTwinsToAttributes(head, phrase.Bound);
    phrase.Bound = head;
    return phrase;
}

TAdjGroup FindAdjGroup(TBelModule& module, TWordEl* start, bool loose) {
    const TStableReadings stable;
    struct TMember {
        TWordEl* El;
        uint8_t Role;
        TAgreeSet Agree;  // of the group up to this element
    };
    // Sought from every element: kept off the heap.
    std::array<TMember, kMaxPhraseLength> group;
    std::size_t members = 0;
    TAgreeSet agree = 0;
    for (TWordEl* el = start; el && members < group.size(); el = el->Next) {
        auto [role, own] = ClassifyNominal(module, el, false, loose);
        if (el == start && IsLinkWord(module, el, true)) role = kNoRole;
        if (role == kAttributeRole) {
            const char sep = SepAfter(el);
            const TAgreeSet narrowed = agree ? agree & own : own;
            if ((sep != ' ' && sep != ',') || narrowed == 0) role = kNoRole;
            else agree = narrowed;
        }
        if (role == kNoRole) break;
        group[members++] = {el, role, agree};
    }
    for (std::size_t i = members; i-- > 0;) {
        TWordEl* el = group[i].El;
        const TWordEl* prev = el->Prev;
        if (group[i].Role == kAttributeRole && (!prev || SepAfter(el->Prev) == ' ' || prev->Role == kTransparentRole) &&
            !IsIndeclAdj(module, el))
            return {true, el, group[i].Agree};
    }
    return {};
}

namespace {

// Whether first comes before second, both at or after start; walks only
// as far as the nearer one.
bool ComesBefore(const TWordEl* start, const TWordEl* first, const TWordEl* second) {
    for (const TWordEl* el = start; el; el = el->Next) {
        if (el == second) return false;
        if (el == first) return true;
    }
    return false;
}

}  // namespace

TPhraseAt FindPhraseAt(TBelModule& module, TWordEl* start) {
    const TStableReadings stable;
    const TNounPhrase phrase = FindNounPhrase(module, start, true, true);
    // The group search goes over the phrase and may leave roles of its own
    // there; the phrase's are put back when it is chosen. Its twins change
    // no role, so these are the roles a new scan of it would give.
    std::array<uint8_t, kMaxPhraseLength> phraseRoles;
    std::size_t length = 0;
    if (phrase.Found)
        for (const TWordEl* el = start; length < phraseRoles.size(); el = el->Next) {
            phraseRoles[length++] = el->Role;
            if (el == phrase.Bound) break;
        }
    const TAdjGroup group = FindAdjGroup(module, start, true);
    if (group.Found && (!phrase.Found || ComesBefore(start, phrase.Bound, group.Last)))
        return {true, true, group.Last, group.Agree};
    if (!phrase.Found) return {};
    TWordEl* el = start;
    for (std::size_t i = 0; i < length; ++i, el = el->Next) el->Role = phraseRoles[i];
    return {true, false, phrase.Bound, phrase.Agree};
}

}  // namespace kunimor
