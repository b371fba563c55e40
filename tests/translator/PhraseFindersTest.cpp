/*
 * Tests the noun-phrase and adjective-group searches, together with the preposition, link-word,
 * animacy and kind checks they rely on. Pieces are built either from real text through
 * BuildElementList, or from one-letter codes through ElementBuilder and GiveReadings.
 * FindNounPhrase, FindAdjGroup and their helpers are then checked for where a phrase stops, what
 * agreement set it ends with, which readings it adds and which roles it leaves in the elements.
 * Two randomised tests, each with a fixed seed so its pieces repeat from run to run, compare the
 * rightwards search with a plain walk over every head. They also check that the roles left behind
 * match those of a scan of the found phrase alone.
 */
#include "translator/PhraseFinders.h"

#include "dictionary/Schema.h"
#include "translator/ElementBuilder.h"
#include "translator/Segmentation.h"
#include "translator/TranslatorFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

using namespace kunimor;

namespace {

// Russian word numbers of the test dictionary.
constexpr int32_t kI = 8, kNe = 13, kV = 3, kDom = 28, kBrat = 30, kNov = 31, kChita = 32, kKnig = 29;
const unsigned kVCases = CaseSet({4, 6});  // в governs the accusative and the prepositional

// Lists written as codes, one per word, separated as in the text:
// A adjective masculine nominative, F adjective feminine nominative,
// N noun masculine nominative, I the conjunction и, E the particle не,
// P the preposition в, V a verb, U an unknown word, D an adverb.
void GiveReadings(ElementBuilder& els) {
    // Each element's code letter is the source character at StartPos - 1, because StartPos is
    // one-based. Letters with no case here, such as U, leave the element with no readings at all.
    for (std::size_t i = 0; i < els.size(); ++i) {
        switch (SourceText[static_cast<std::size_t>(els[i]->StartPos - 1)]) {
            case 'A': els.With(i, {Adj(kNov, 1)}); break;
            case 'F': els.With(i, {Adj(kNov, 2)}); break;
            case 'N': els.With(i, {Noun(kDom, 1, kMasculine)}); break;
            case 'I': els.With(i, {Func(kI)}); break;
            case 'E': els.With(i, {Func(kNe)}); break;
            case 'P': els.With(i, {Func(kV, kVCases)}); break;
            case 'V': els.With(i, {Verb(kChita, 6)}); break;
            // The adverb is the adjective's form 25, not a kind of its own.
            case 'D': els.With(i, {Adj(kNov, 25)}); break;
            default: break;
        }
    }
}

// Returns -1 for any pointer not in els, nullptr included. A Bound of nullptr therefore compares
// equal to the -1 the case tables use.
int IndexOf(const ElementBuilder& els, const TWordEl* el) {
    for (std::size_t i = 0; i < els.size(); ++i)
        if (els[i] == el) return static_cast<int>(i);
    return -1;  // nullptr
}

using PhraseFinders = TranslatorFixture;

TEST_F(PhraseFinders, InNewHouseIsOnePhraseAfterThePreposition) {
    SourceText = W("в новом доме");
    // Here the elements and their readings come from the test dictionary, not from codes.
    BuildElementList(m, 1, {});
    TWordEl* v = ElementList;
    TWordEl* novom = v->Next;
    TWordEl* dome = novom->Next;
    unsigned cases = 0;
    // IsPrepBefore hands back the cases the preposition governs through its last parameter.
    EXPECT_TRUE(IsPrepBefore(v, true, cases));
    EXPECT_EQ(cases, kVCases);

    // The third argument allows loose phrases, and the fourth searches rightwards. Going right,
    // Bound is the head the phrase ends on, and the search also sets the Role of each element it
    // takes.
    const TNounPhrase right = FindNounPhrase(m, novom, true, true);
    EXPECT_TRUE(right.Found);
    EXPECT_EQ(right.Bound, dome);
    // Of в's two cases, the phrase keeps only the masculine prepositional in its agreement set.
    EXPECT_EQ(right.Agree, AgreeBitOf(6, kMasculine));
    EXPECT_EQ(novom->Role, kAttributeRole);
    EXPECT_EQ(dome->Role, kHeadRole);

    // Going left from the head, Bound is the element that stops the phrase, not its first word.
    const TNounPhrase left = FindNounPhrase(m, dome, true, false);
    EXPECT_TRUE(left.Found);
    EXPECT_EQ(left.Bound, v);  // a preposition is not transparent
}

// Describes one row: codes builds the piece, start indexes the element the search begins from, and
// rightwards picks the direction. Leftwards, bound is the stopping element; rightwards, it is the
// head.
struct PhraseCase {
    const char* codes;
    int start;
    bool rightwards;
    bool found;
    int bound;  // element index, -1 for none (the start of the piece)
};

class PhraseBounds : public TranslatorFixture, public ::testing::WithParamInterface<PhraseCase> {};

TEST_P(PhraseBounds, StopWhereTheGrammarSays) {
    const PhraseCase& c = GetParam();
    // Gaps such as ", " and "-" separate elements but are not elements, so "A, N" has two elements
    // and N sits at index 1.
    ElementBuilder els(c.codes);
    GiveReadings(els);
    const TNounPhrase phrase = FindNounPhrase(m, els[static_cast<std::size_t>(c.start)], true, c.rightwards);
    EXPECT_EQ(phrase.Found, c.found);
    if (c.found) {
        EXPECT_EQ(IndexOf(els, phrase.Bound), c.bound);
    }
}

// A leftward search starts at a head and fails without one ("A V" from V, lone "A"). It stops at a
// verb, an opening и, a hyphen, a comma before the head, or an attribute of another gender.
// Adverbs and и between attributes are taken in, and -1 means the phrase reaches the start of the
// piece.
INSTANTIATE_TEST_SUITE_P(Leftwards, PhraseBounds,
                         ::testing::Values(PhraseCase{"A A N", 2, false, true, -1},
                                           PhraseCase{"N", 0, false, true, -1},
                                           PhraseCase{"V A N", 2, false, true, 0},
                                           PhraseCase{"A, N", 1, false, true, 0},    // comma before the head
                                           PhraseCase{"A, A N", 2, false, true, -1},
                                           PhraseCase{"I A N", 2, false, true, 0},   // never opens with и
                                           PhraseCase{"A I A N", 3, false, true, -1},
                                           PhraseCase{"I N", 1, false, true, 0},
                                           PhraseCase{"F A N", 2, false, true, 0},   // genders differ
                                           PhraseCase{"A-N", 1, false, true, 0},
                                           PhraseCase{"D A N", 2, false, true, -1},  // adverb before an attribute
                                           PhraseCase{"U A N", 2, false, true, 0},
                                           PhraseCase{"A V", 1, false, false, 0},
                                           PhraseCase{"A", 0, false, false, 0}));

// A rightward search must open with an attribute or head. It ends at the first head ("A N N" gives
// 1) and fails when a verb, an opening и or a comma comes first. An и between attributes ("A I A
// N") is taken in.
INSTANTIATE_TEST_SUITE_P(Rightwards, PhraseBounds,
                         ::testing::Values(PhraseCase{"V A A N V", 1, true, true, 3},
                                           PhraseCase{"A N N", 0, true, true, 1},
                                           PhraseCase{"A N", 1, true, true, 1},
                                           PhraseCase{"A A", 0, true, false, 0},
                                           PhraseCase{"V", 0, true, false, 0},
                                           PhraseCase{"I A N", 0, true, false, 0},
                                           PhraseCase{"A I A N", 0, true, true, 3},
                                           PhraseCase{"V A N", 0, true, false, 0},
                                           PhraseCase{"A, N", 0, true, false, 0}));

// Index 70 is the noun after 70 adjectives. Leftwards, the bound lies kMaxPhraseLength places
// back, so a phrase holds at most kMaxPhraseLength elements, head included. Rightwards, a start
// one place nearer still reaches the head, while a start at the bound does not. An adjective group
// is likewise capped at kMaxPhraseLength adjectives.
TEST_F(PhraseFinders, PhrasesAreAtMostTheLongestLength) {
    std::string codes;
    for (int i = 0; i < 70; ++i) codes += "A ";
    ElementBuilder els(codes + "N");
    GiveReadings(els);
    const TNounPhrase left = FindNounPhrase(m, els[70], true, false);
    EXPECT_TRUE(left.Found);
    EXPECT_EQ(IndexOf(els, left.Bound), 70 - kMaxPhraseLength);
    EXPECT_EQ(FindNounPhrase(m, els[70 - kMaxPhraseLength + 1], true, true).Bound, els[70]);
    EXPECT_FALSE(FindNounPhrase(m, els[70 - kMaxPhraseLength], true, true).Found);
    EXPECT_EQ(FindAdjGroup(m, els[0], true).Last, els[kMaxPhraseLength - 1]);
}

TEST_F(PhraseFinders, NoPhraseFromNowhere) {
    // A null start finds nothing in either direction.
    EXPECT_FALSE(FindNounPhrase(m, nullptr, true, true).Found);
    EXPECT_FALSE(FindNounPhrase(m, nullptr, true, false).Found);
}

TEST_F(PhraseFinders, StrictPhrasesDoNotTakeWordsThatCanBeFunctionWords) {
    ElementBuilder els("A N");
    // The adjective's second reading is the particle не. The loose search (true) still takes the
    // adjective and runs to the start of the piece; the strict one (false) stops at it.
    els.With(0, {Adj(kNov, 1), Func(kNe)}).With(1, {Noun(kDom, 1, kMasculine)});
    EXPECT_EQ(IndexOf(els, FindNounPhrase(m, els[1], true, false).Bound), -1);
    EXPECT_EQ(IndexOf(els, FindNounPhrase(m, els[1], false, false).Bound), 0);
}

// вижу старого брата: брат is animate, so the genitive attribute also
// agrees as the accusative, and gets an accusative twin once.
TEST_F(PhraseFinders, AnimateHeadGivesItsGenitiveAttributesAccusativeTwins) {
    ElementBuilder els("вижу старого брата");
    els.With(0, {Verb(kChita, 2)})
        .With(1, {Adj(kNov, 5), Adj(kNov, 7)})
        .With(2, {Noun(kBrat, 2, kMasculine), Noun(kBrat, 4, kMasculine)});
    // The same search runs twice: the first adds the accusative twin after a5, and the second must
    // leave the readings and the agreement as they are.
    for (int search = 0; search < 2; ++search) {
        const TNounPhrase phrase = FindNounPhrase(m, els[1], true, true);
        ASSERT_TRUE(phrase.Found);
        EXPECT_TRUE(phrase.AccExtended);
        // Agree holds both the genitive and the accusative masculine, because the animate head
        // reads as both.
        EXPECT_EQ(phrase.Agree, AgreeBitOf(2, kMasculine) | AgreeBitOf(4, kMasculine));
        EXPECT_EQ(Readings(els[1]), "a5 a13' a7");
    }
}

// A pass that seeks phrase after phrase keeps what each word's readings
// allow while it holds TStableReadings: the twins a search adds, and
// readings changed between two holds, must show in the next search.
TEST_F(PhraseFinders, ChangedReadingsAreClassifiedAnew) {
    ElementBuilder els("вижу старого брата");
    els.With(0, {Verb(kChita, 2)})
        .With(1, {Adj(kNov, 5), Adj(kNov, 7)})
        .With(2, {Noun(kBrat, 2, kMasculine), Noun(kBrat, 4, kMasculine)});
    // The genitive set the two adjective readings give before any twin exists.
    const TAgreeSet genitive = AgreeBitOf(2, kMasculine) | AgreeBitOf(2, kNeuter);
    {
        // The first hold lasts only for this block. Inside it, the twin the search adds must show
        // in the next ClassifyNominal.
        const TStableReadings stable;
        ASSERT_EQ(ClassifyNominal(m, els[1], false, true).Agree, genitive);
        ASSERT_TRUE(FindNounPhrase(m, els[1], true, true).AccExtended);
        EXPECT_EQ(ClassifyNominal(m, els[1], false, true).Agree,
                  genitive | AgreeBitOf(4, kMasculine));
    }
    // Keeping only form 5 drops both the form-7 reading and the twin the search added.
    RemoveWordForms(els[1]->Readings, [](const TWordForm& f) { return f.Form != 5; });
    // A fresh hold after the change classifies the element anew, leaving the genitive masculine
    // alone.
    const TStableReadings stable;
    EXPECT_EQ(ClassifyNominal(m, els[1], false, true).Agree, AgreeBitOf(2, kMasculine));
}

TEST_F(PhraseFinders, InanimateHeadGivesNoTwins) {
    ElementBuilder els("вижу нового дома");
    els.With(0, {Verb(kChita, 2)})
        .With(1, {Adj(kNov, 5), Adj(kNov, 7)})
        .With(2, {Noun(kDom, 2, kMasculine), Noun(kDom, 7, kMasculine), Noun(kDom, 10, kMasculine)});
    const TNounPhrase phrase = FindNounPhrase(m, els[1], true, true);
    ASSERT_TRUE(phrase.Found);
    EXPECT_FALSE(phrase.AccExtended);
    EXPECT_EQ(phrase.Agree, AgreeBitOf(2, kMasculine));
    // An inanimate head adds no twin, and the readings stay as given.
    EXPECT_EQ(Readings(els[1]), "a5 a7");
}

TEST_F(PhraseFinders, AccusativeDiffersForAnimateMasculineAndPluralNouns) {
    struct Case {
        int32_t no;
        int form;
        int gender;
        bool differs;
    };
    // The noun comes second, after a particle reading, so AccDiffers must look past a reading that
    // is not a noun. The cases cover animate брат in forms 1 and 7, inanimate дом and feminine
    // книга.
    for (const Case& c : {Case{kBrat, 1, kMasculine, true}, Case{kBrat, 7, kMasculine, true},
                          Case{kDom, 1, kMasculine, false}, Case{kDom, 7, kMasculine, false},
                          Case{kKnig, 1, kFeminine, false}}) {
        ElementBuilder els("x");
        els.With(0, {Func(kNe), Noun(c.no, c.form, c.gender)});
        EXPECT_EQ(AccDiffers(m, els[0]), c.differs) << c.no << " form " << c.form;
    }
    ElementBuilder none("x");
    // брат alone in form 13 gives false.
    none.With(0, {Noun(kBrat, 13, kMasculine)});
    EXPECT_FALSE(AccDiffers(m, none[0]));
}

TEST_F(PhraseFinders, LinkWordsAreTheConjunctionsAndLooselyTheParticles) {
    struct Case {
        int32_t no;
        bool strict, loose;
    };
    // In strict mode only the conjunctions и and word 5 count. Loose mode adds the particles не
    // and word 2, and the preposition в counts in neither.
    for (const Case& c : {Case{kI, true, true}, Case{5, true, true}, Case{kNe, false, true}, Case{2, false, true},
                          Case{kV, false, false}}) {
        ElementBuilder els("x");
        els.With(0, {Func(c.no)});
        EXPECT_EQ(IsLinkWord(m, els[0], true), c.strict) << c.no;
        EXPECT_EQ(IsLinkWord(m, els[0], false), c.loose) << c.no;
    }
    ElementBuilder notFirst("x");
    // A conjunction reading that is not the element's first does not make it a link word, even
    // loosely.
    notFirst.With(0, {Noun(kDom, 1, kMasculine), Func(kI)});
    EXPECT_FALSE(IsLinkWord(m, notFirst[0], false));
}

TEST_F(PhraseFinders, PrepositionsGovernOnlyDirectlyBeforeAWord) {
    struct Case {
        const char* text;
        bool prep;
    };
    // Only a plain space before the next word lets the preposition govern. Having no next word, a
    // comma or a hyphen all give false.
    for (const Case& c : {Case{"P A", true}, Case{"P", false}, Case{"P, A", false}, Case{"P-A", false}}) {
        ElementBuilder els(c.text);
        GiveReadings(els);
        unsigned cases = 0;
        EXPECT_EQ(IsPrepBefore(els[0], true, cases), c.prep) << c.text;
    }
    ElementBuilder mixed("в доме");
    // The preposition is the first reading, ahead of a noun and a conjunction, and its governed
    // cases are still handed back.
    mixed.With(0, {Func(kV, kVCases), Noun(27, 1, kMasculine), Func(kI)});
    unsigned cases = 0;
    EXPECT_TRUE(IsPrepBefore(mixed[0], true, cases));
    EXPECT_EQ(cases, kVCases);
    // From translations only the first one counts.
    TWordForm particle = Func(kI);
    AppendWordForm(mixed[0]->Trans, particle);
    AppendWordForm(mixed[0]->Trans, Func(kV, kVCases));
    // With false, IsPrepBefore reads the Trans list, and only its first entry counts. Here that
    // entry is a particle, so the в after it is ignored.
    EXPECT_FALSE(IsPrepBefore(mixed[0], false, cases));
    EXPECT_FALSE(IsPrepBefore(mixed[1], true, cases));  // a noun
    EXPECT_FALSE(IsPrepBefore(nullptr, true, cases));
}

TEST_F(PhraseFinders, RemovingKindsNeedsOneOfTheTriggers) {
    ElementBuilder els("x");
    els.With(0, {Noun(kDom, 1, kMasculine), Verb(kChita, 6), Adj(kNov, 1)});
    // The element has no unchangeable reading, so the trigger is missing and nothing is removed.
    EXPECT_FALSE(RemoveKinds(els[0], KindBit(kUnchangeable), kVerbKinds));
    // A nominal reading is present, so the verb reading goes, and KindSum must then match the noun
    // and adjective left.
    EXPECT_TRUE(RemoveKinds(els[0], kNominalKinds, kVerbKinds));
    EXPECT_EQ(Readings(els[0]), "n1 a1");
    EXPECT_EQ(els[0]->KindSum, kMixedKinds);
    // With no verb reading left there is nothing more to remove, so the call reports false.
    EXPECT_FALSE(RemoveKinds(els[0], kNominalKinds, kVerbKinds));
}

// last is the index of the group's last adjective.
struct AdjGroupCase {
    const char* codes;
    int start;
    bool found;
    int last;
};

class AdjGroups : public TranslatorFixture, public ::testing::WithParamInterface<AdjGroupCase> {};

TEST_P(AdjGroups, EndAtTheLastUsableAdjective) {
    const AdjGroupCase& c = GetParam();
    ElementBuilder els(c.codes);
    GiveReadings(els);
    const TAdjGroup group = FindAdjGroup(m, els[static_cast<std::size_t>(c.start)], true);
    EXPECT_EQ(group.Found, c.found);
    if (c.found) {
        EXPECT_EQ(IndexOf(els, group.Last), c.last);
    }
}

// A group runs from its start over same-gender adjectives, and и only between two of them. It ends
// before a comma or a change of gender. A start of и, a verb, or an adjective that ends the piece
// finds no group.
INSTANTIATE_TEST_SUITE_P(Groups, AdjGroups,
                         ::testing::Values(AdjGroupCase{"A A V", 0, true, 1},
                                           AdjGroupCase{"V A V", 1, true, 1},
                                           AdjGroupCase{"A, A V", 0, true, 0},  // after a comma: not usable
                                           AdjGroupCase{"A F V", 0, true, 0},   // genders differ
                                           AdjGroupCase{"A I A V", 0, true, 2},
                                           AdjGroupCase{"I A V", 0, false, 0},  // и cannot open it
                                           AdjGroupCase{"A", 0, false, 0},      // ends the piece
                                           AdjGroupCase{"V", 0, false, 0}));

TEST_F(PhraseFinders, IndeclinableAdjectivesDoNotEndAGroup) {
    constexpr int32_t kBezh = 900;  // above the test dictionary's numbers
    // Word 900 uses the special etalon of Russian, and that is what makes IsIndeclAdj true for it
    // but not for the ordinary adjective.
    AddRow(m.WordsTable(kRussian), {{WordsField::No, kBezh},
                                    {WordsField::Osnova, W("беж")},
                                    {WordsField::EtalonNo, int32_t{m.SpecialEtalonNo(kRussian)}},
                                    {WordsField::Tag, int32_t{0}}});
    ElementBuilder els("A беж V");
    els.With(0, {Adj(kNov, 1)}).With(1, {Adj(kBezh, 1)}).With(2, {Verb(kChita, 6)});
    EXPECT_TRUE(IsIndeclAdj(m, els[1]));
    EXPECT_FALSE(IsIndeclAdj(m, els[0]));
    // The indeclinable adjective is not taken as the group's end, so the group stops at the first
    // element.
    const TAdjGroup group = FindAdjGroup(m, els[0], true);
    EXPECT_TRUE(group.Found);
    EXPECT_EQ(group.Last, els[0]);
}

// The walk of the rightwards search as written, without the early exit:
// every head to the end of the piece is tried, each phrase walked in full.
TNounPhrase PlainRightwards(TBelModule& m, const std::map<const TWordEl*, int>& index, TWordEl* start, bool loose) {
    TWordEl* head = nullptr;
    for (TWordEl* el = start; el; el = el->Next) {
        if (ClassifyNominal(m, el, true, loose).Role != kHeadRole) continue;
        const TNounPhrase phrase = ScanNounPhrase(m, el, loose);
        if (!phrase.Found) break;
        if (!phrase.Bound || index.at(phrase.Bound) < index.at(start)) head = el;
    }
    if (!head) return {};
    TNounPhrase phrase = ScanNounPhrase(m, head, loose, start);
    phrase.Bound = head;
    return phrase;
}

// A long piece of words of every sort the searches tell apart, separated by
// spaces, commas and hyphens at random; index tells each element's place.
class RandomPiece {
public:
    // Each of the 300 elements gets one of these reading sets, chosen by random() % size. The last
    // set is empty, leaving an element with no readings.
    explicit RandomPiece(std::mt19937& random) : els_(Text(random)) {
        const std::vector<std::vector<TWordForm>> kinds = {
            {Adj(kNov, 1)},
            {Adj(kNov, 5), Adj(kNov, 7)},
            {Adj(kNov, 2), Adj(kNov, 22)},
            {Adj(kNov, 21), Adj(kNov, 23)},
            {Noun(kDom, 1, kMasculine), Noun(kDom, 4, kMasculine)},
            {Noun(kDom, 6, kMasculine)},
            {Noun(kBrat, 2, kMasculine), Noun(kBrat, 4, kMasculine)},
            {Noun(kKnig, 2, kFeminine), Noun(kKnig, 7, kFeminine)},
            {Noun(kDom, 1, kMasculine), Adj(kNov, 1)},
            {Noun(kBrat, 8, kMasculine), Adj(kNov, 8)},
            {Func(kI)},
            {Func(kNe)},
            {Func(kV, kVCases)},
            {Verb(kChita, 6)},
            {Adj(kNov, 25)},
            {Noun(kDom, 13, kMasculine)},
            {},
        };
        for (std::size_t i = 0; i < els_.size(); ++i) {
            index[els_[i]] = static_cast<int>(i);
            for (const TWordForm& f : kinds[random() % kinds.size()]) AppendWordForm(els_[i]->Readings, f);
        }
    }
    TWordEl* operator[](std::size_t i) const { return els_[i]; }
    std::size_t size() const { return els_.size(); }

    // Maps each element to its place, so PlainRightwards can compare bounds by position.
    std::map<const TWordEl*, int> index;

private:
    static std::string Text(std::mt19937& random) {
        // Plain spaces fill five of the eight slots, so most neighbours are joined by a plain
        // space, with commas and hyphens now and then.
        const char* gaps[] = {" ", " ", " ", " ", " ", ", ", "-", " - "};
        std::string text;
        for (int i = 0; i < 300; ++i) text += std::string("x") + gaps[random() % std::size(gaps)];
        return text;
    }

    ElementBuilder els_;
};

// The roles of the elements from just before start to head, as left.
std::vector<uint8_t> RolesUpTo(const TWordEl* start, const TWordEl* head) {
    std::vector<uint8_t> roles;
    for (const TWordEl* el = start->Prev ? start->Prev : start;; el = el->Next) {
        roles.push_back(el->Role);
        if (el == head) return roles;
    }
}

TEST_F(PhraseFinders, EarlyExitFindsWhatThePlainSearchFinds) {
    // A fixed seed keeps the random pieces the same on every run.
    std::mt19937 random(20261210);
    for (int round = 0; round < 20; ++round) {
        RandomPiece els(random);
        const std::map<const TWordEl*, int>& index = els.index;
        for (const bool loose : {true, false}) {
            for (std::size_t i = 0; i < els.size(); ++i) {
                // Every start is tried in both loose and strict modes, and Found, Bound, Agree and
                // AccExtended must all agree.
                const TNounPhrase plain = PlainRightwards(m, index, els[i], loose);
                const TNounPhrase fast = FindNounPhrase(m, els[i], loose, true);
                ASSERT_EQ(fast.Found, plain.Found) << "round " << round << " start " << i;
                ASSERT_EQ(fast.Bound, plain.Bound) << "round " << round << " start " << i;
                ASSERT_EQ(fast.Agree, plain.Agree) << "round " << round << " start " << i;
                ASSERT_EQ(fast.AccExtended, plain.AccExtended) << "round " << round << " start " << i;
            }
        }
    }
}

// A found phrase leaves in its elements the roles a scan of it alone
// gives, whatever the searches went over on the way.
TEST_F(PhraseFinders, RolesLeftAreThoseOfTheFoundPhrase) {
    std::mt19937 random(20261213);
    for (int round = 0; round < 20; ++round) {
        RandomPiece els(random);
        for (std::size_t i = 0; i < els.size(); ++i) {
            TWordEl* start = els[i];
            for (const bool loose : {true, false}) {
                const TNounPhrase phrase = FindNounPhrase(m, start, loose, true);
                if (!phrase.Found) continue;
                // The roles are recorded first; a rescan of the found phrase alone, limited to
                // start, must leave them unchanged.
                const std::vector<uint8_t> left = RolesUpTo(start, phrase.Bound);
                ScanNounPhrase(m, phrase.Bound, loose, start);
                ASSERT_EQ(left, RolesUpTo(start, phrase.Bound)) << "round " << round << " start " << i;
            }
            // FindPhraseAt is checked the same way, with loose scanning. Finds marked IsGroup are
            // skipped, since they have no head to rescan.
            const TPhraseAt at = FindPhraseAt(m, start);
            if (!at.Found || at.IsGroup) continue;
            const std::vector<uint8_t> left = RolesUpTo(start, at.Head);
            ScanNounPhrase(m, at.Head, true, start);
            ASSERT_EQ(left, RolesUpTo(start, at.Head)) << "round " << round << " start " << i;
        }
    }
}

}  // namespace
