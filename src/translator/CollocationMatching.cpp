/*
 * Joins each run of elements that spells a source collocation into one element carrying the
 * collocation's readings. MatchCollocations walks the element list, and for every reading marked
 * as able to start a collocation, TryCollocation pairs it with each reading of the next element.
 * Pairs the memo knows to start nothing are skipped, and the collocations found for the rest are
 * tested in turn. The first one whose words and separators match and which has a translation is
 * applied: the first element takes its readings and its span up to the last matched element, and
 * the elements after it are freed.
 */
#include "translator/CollocationMatching.h"

#include <vector>

#include "dictionary/BelModule.h"
#include "ground/Direction.h"
#include "morphology/WordKind.h"
#include "translator/CollectReading.h"
#include "translator/ElementList.h"
#include "translator/EntryMemo.h"

namespace kunimor {
namespace {

// A collocation's number together with its record, as the enumeration returned them.
struct TFoundColloc {
    int32_t No = 0;
    TCollocRec Rec;
};

// The source collocations that begin with words first, second. Collected
// whole before anything else queries the lexicon, which would move the
// enumeration's position.
std::vector<TFoundColloc> CollocationsStartingWith(TBelModule& module, int32_t first, int32_t second) {
    // The first call names both words and later calls pass 0 to continue the same enumeration, and
    // a returned number of 0 ends it.
    std::vector<TFoundColloc> found;
    TCollocRec rec;
    for (int32_t no = module.NextCollocByFirstWords(SourceLang, first, rec, second); no != 0;
         no = module.NextCollocByFirstWords(SourceLang, 0, rec))
        found.push_back({no, rec});
    return found;
}

// Most pairs of words start no collocation: that is found once for each pair.
bool CollocationMayStartWith(TBelModule& module, int32_t first, int32_t second) {
    // Negative word numbers are not memoised and are reported as possible, so the full search
    // decides for them.
    if (first < 0 || second < 0) return true;
    static TEntryMemo<bool> memo;
    // first fills the upper 32 bits, second sits shifted left by one, and SourceLang is or-ed into
    // the lowest bits.
    const uint64_t key = static_cast<uint64_t>(first) << 32 | static_cast<uint64_t>(second) << 1 | SourceLang;
    return memo.Get(module, key, [&] {
        TCollocRec rec;
        return module.NextCollocByFirstWords(SourceLang, first, rec, second) != 0;
    });
}

// A record kind of 0 counts as unchangeable.
int CollocKind(const TCollocRec& c) { return c.Kind == 0 ? kUnchangeable : c.Kind; }

// A collocation word with Frm 0 accepts any form of its word.
bool Fits(const TWordForm& r, const TCollocWord& w) { return r.WordNo == w.No && (w.Frm == 0 || w.Frm == r.Form); }

// How many words of c match from el on (0: c does not match), and the
// element holding its main word.
int MatchLength(const TCollocRec& c, TWordEl* el, const TWordForm& first, const TWordForm& second, TWordEl*& main) {
    // With MainPar 0 the main word is el itself; a positive MainPar is set during the walk, and a
    // negative one leaves main null.
    main = c.MainPar == 0 ? el : nullptr;
    TWordEl* e = el;
    if (!Fits(first, c.Words[0])) return 0;
    for (int i = 1; i < static_cast<int>(c.Words.size()); ++i) {
        // A word number below 1 ends the list early, so the match is i words long: with a third
        // entry numbered 0, two matched words return 2.
        if (c.Words[i].No < 1) return i;
        TWordEl* next = e->Next;
        // The separator after each element must equal the Delim recorded after the corresponding
        // collocation word, and running out of elements fails the match.
        if (!next || SepAfter(e) != c.Words[i - 1].Delim) return 0;
        e = next;
        bool fits = false;
        // The second word is tested only against the reading the caller chose, and later words are
        // tested against any reading of their element.
        if (i == 1) {
            fits = Fits(second, c.Words[1]);
        } else {
            for (const TWordForm* r = e->Readings; r && !fits; r = r->Next) fits = Fits(*r, c.Words[i]);
        }
        if (!fits) return 0;
        if (i == c.MainPar) main = e;
    }
    return static_cast<int>(c.Words.size());
}

bool Translatable(TBelModule& module, const TFoundColloc& c, const TWordEl* main) {
    const int kind = CollocKind(c.Rec);
    // Without a main word, the collocation needs a translation for form variant 0, form 1.
    if (c.Rec.MainPar < 0) return module.ForEachTranslation(c.No, kind, nullptr, 0, 1);
    const int32_t mainWord = c.Rec.Words[static_cast<std::size_t>(c.Rec.MainPar)].No;
    // Otherwise some reading of the main element that belongs to the main word must have a
    // translation in that reading's form.
    for (const TWordForm* r = main->Readings; r; r = r->Next)
        if (r->WordNo == mainWord && module.ForEachTranslation(c.No, kind, nullptr, r->FormVar, r->Form)) return true;
    return false;
}

void Apply(const TFoundColloc& c, TWordEl* el, TWordEl* main, int length) {
    TWordForm* readings = nullptr;
    // An unchangeable collocation gets one fresh reading in form 1.
    if (c.Rec.MainPar < 0) {
        TWordForm f;
        f.Form = 1;
        f.Kind = kUnchangeable;
        AppendWordForm(readings, f);
    } else {
        const int32_t mainWord = c.Rec.Words[static_cast<std::size_t>(c.Rec.MainPar)].No;
        // Main keeps only its readings of the main word and hands them over, so the collocation
        // inflects as its main word does. Detaching them also keeps them alive when main is freed
        // below.
        RemoveWordForms(main->Readings, [mainWord](const TWordForm& r) { return r.WordNo != mainWord; });
        readings = main->Readings;
        main->Readings = nullptr;
    }
    // Every reading now names the collocation and carries its tag.
    for (TWordForm* r = readings; r; r = r->Next) {
        r->WordNo = c.No;
        SetTagFeatures(*r, static_cast<uint16_t>(c.Rec.Tag), true);
    }
    TWordEl* last = el;
    // length counts el itself, so the last matched element is length − 1 steps on.
    for (int i = 1; i < length; ++i) last = last->Next;
    FreeWordForms(el->Readings);
    el->Readings = readings;
    el->EndPos = last->EndPos;
    el->SepClass = last->SepClass;
    // readings is non-empty here, because Translatable found a reading of the main word, or the
    // unchangeable reading was just made.
    el->KindSum = readings->Kind;
    FreeElements(el->Next, length - 1);
}

bool TryCollocation(TBelModule& module, TWordEl* el, const TWordForm& first) {
    for (const TWordForm* second = el->Next->Readings; second; second = second->Next) {
        if (!CollocationMayStartWith(module, first.WordNo, second->WordNo)) continue;
        for (const TFoundColloc& c : CollocationsStartingWith(module, first.WordNo, second->WordNo)) {
            TWordEl* main = nullptr;
            const int length = MatchLength(c.Rec, el, first, *second, main);
            // A main word that lies beyond where MatchLength stopped leaves main null, and such a
            // match is skipped.
            if (length == 0 || (c.Rec.MainPar >= 0 && !main) || !Translatable(module, c, main)) continue;
            // Only the first fitting collocation is applied, and returning stops the search over
            // el's other readings.
            Apply(c, el, main, length);
            return true;
        }
    }
    return false;
}

}  // namespace

void MatchCollocations(TBelModule& module) {
    // A collocation has at least two words, hence the need for el->Next. After a join, el->Next is
    // the element past the collocation, so the walk goes on from there.
    for (TWordEl* el = ElementList; el && el->Next; el = el->Next) {
        for (const TWordForm* r = el->Readings; r; r = r->Next) {
            if (!r->StartsColloc) continue;
            const TWordForm first = *r;  // el's readings are replaced on success
            if (TryCollocation(module, el, first)) break;
        }
    }
}

}  // namespace kunimor
