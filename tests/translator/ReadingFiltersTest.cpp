#include "translator/ReadingFilters.h"

#include "ground/Language.h"
#include "morphology/WordKind.h"
#include "support/FixtureDictionary.h"
#include "support/Text.h"
#include "translator/ElementBuilder.h"
#include "translator/ElementList.h"
#include "translator/SourceText.h"
#include "translator/TranslatorFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

using namespace kunimor;
using ::testing::ElementsAre;

namespace {

// Elements laid over "раз два-три четыре" by hand; the test dictionary's
// only theme (1) is not selected.
class ReadingFilters : public FixtureDictionary {
protected:
    void SetUp() override {
        FixtureDictionary::SetUp();
        SourceText = W("раз два-три четыре");
        TWordEl* last = nullptr;
        for (auto [start, end] : {std::pair{1, 4}, {5, 8}, {9, 12}, {13, 19}}) {
            last = AppendElement(last);
            last->StartPos = start;
            last->EndPos = end;
            els.push_back(last);
        }
    }
    void TearDown() override { FreeElements(ElementList, -1); }

    static TWordForm& Add(TWordForm*& list, int32_t no, uint8_t kind, uint8_t form) {
        TWordForm f;
        f.WordNo = no;
        f.Kind = kind;
        f.Form = form;
        return *AppendWordForm(list, f);
    }
    // (word number, theme, inexact) of each candidate
    static std::vector<std::tuple<int32_t, int, bool>> Shape(const TWordForm* list) {
        std::vector<std::tuple<int32_t, int, bool>> shape;
        for (; list; list = list->Next) shape.emplace_back(list->WordNo, list->Theme, list->Inexact);
        return shape;
    }
    static std::vector<int32_t> Numbers(const TWordForm* list) {
        std::vector<int32_t> numbers;
        for (; list; list = list->Next) numbers.push_back(list->WordNo);
        return numbers;
    }

    std::vector<TWordEl*> els;
};

TEST_F(ReadingFilters, DeselectedThemesGoWhenOthersRemainAndStayInexactWhenAlone) {
    TWordForm* list = nullptr;
    Add(list, 1, kNoun, 1).Theme = 1;
    Add(list, 2, kNoun, 1);
    FilterThemes(m, list);
    EXPECT_THAT(Shape(list), ElementsAre(std::tuple{2, 0, false}));
    FreeWordForms(list);

    Add(list, 1, kNoun, 1).Theme = 1;
    Add(list, 3, kNoun, 2).Theme = 1;
    FilterThemes(m, list);
    EXPECT_THAT(Shape(list), ElementsAre(std::tuple{1, 1, true}, std::tuple{3, 1, true}));
    FreeWordForms(list);

    // once the theme is selected its words are keepers like any other
    ASSERT_TRUE(m.tblTheme().Locate("No", {Value(int32_t{1})}));
    m.tblTheme().Edit();
    m.tblTheme().Set(ThemeField::Selected, Value(true));
    m.tblTheme().Post();
    Add(list, 1, kNoun, 1).Theme = 1;
    Add(list, 2, kNoun, 1);
    FilterThemes(m, list);
    EXPECT_THAT(Shape(list), ElementsAre(std::tuple{1, 0, false}, std::tuple{2, 0, false}));
    FreeWordForms(list);
}

TEST_F(ReadingFilters, CapitalsChooseBetweenAbbreviationsAndWordsProperNamesAndCommonNouns) {
    for (TWordEl* el : els) {
        Add(el->Readings, 1, kNoun, 1);
        Add(el->Readings, 2, kNoun, 1).IsAbbrWord = true;
        Add(el->Readings, 3, kNoun, 1).IsProper = true;
    }
    els[0]->CaseKind = TCasePattern::csCapital;  // starts the piece: the capital says nothing, the name goes
    els[1]->CaseKind = TCasePattern::csUpper;
    els[2]->CaseKind = TCasePattern::csCapital;
    els[3]->CaseKind = TCasePattern::csLower;
    FilterCapitals();
    EXPECT_THAT(Numbers(els[0]->Readings), ElementsAre(1));
    EXPECT_THAT(Numbers(els[1]->Readings), ElementsAre(2));
    EXPECT_THAT(Numbers(els[2]->Readings), ElementsAre(3));
    EXPECT_THAT(Numbers(els[3]->Readings), ElementsAre(1));
}

TEST_F(ReadingFilters, ReadingsWithoutTranslationGoWhenAnotherHasOne) {
    m.SetDirection(kRussian);
    // Russian 10 ли and 28 дом have translations, 11 ль has none
    Add(els[0]->Readings, 11, kUnchangeable, 1);
    Add(els[0]->Readings, 10, kUnchangeable, 1);
    Add(els[1]->Readings, 11, kUnchangeable, 1);  // alone: kept
    Add(els[2]->Readings, 28, kNoun, 1);
    Add(els[2]->Readings, 11, kUnchangeable, 1);
    Add(els[2]->Readings, 28, kNoun, 4);
    KeepTranslatableReadings(m);
    EXPECT_THAT(Numbers(els[0]->Readings), ElementsAre(10));
    EXPECT_THAT(Numbers(els[1]->Readings), ElementsAre(11));
    EXPECT_THAT(Numbers(els[2]->Readings), ElementsAre(28, 28));
}

TEST_F(ReadingFilters, TheSecondPersonPluralIsTheImperativeUnlessThePieceSaysVy) {
    m.SetDirection(kRussian);
    auto give = [&] {
        for (std::size_t i : {0u, 2u}) {
            FreeWordForms(els[i]->Readings);
            Add(els[i]->Readings, 33, kPerfectiveVerb, 5);
            Add(els[i]->Readings, 33, kPerfectiveVerb, 15);
            Add(els[i]->Readings, 33, kPerfectiveVerb, 20);  // the reflexive twins
            Add(els[i]->Readings, 33, kPerfectiveVerb, 30);
        }
    };
    auto forms = [](const TWordForm* list) {
        std::vector<int> out;
        for (; list; list = list->Next) out.push_back(list->Form);
        return out;
    };
    give();
    ChooseImperativeOrFuture(m);  // верните
    EXPECT_THAT(forms(els[0]->Readings), ElementsAre(15, 30));
    EXPECT_THAT(forms(els[2]->Readings), ElementsAre(15, 30));
    give();
    Add(els[1]->Readings, m.SrcTyWordNo, kNoun, 7);  // вы вернете
    ChooseImperativeOrFuture(m);
    EXPECT_THAT(forms(els[0]->Readings), ElementsAre(5, 20));
    EXPECT_THAT(forms(els[2]->Readings), ElementsAre(5, 20));
}

TEST_F(ReadingFilters, APersonalPronounIsNeitherAVerbNorAnotherNounWrittenAlike) {
    Add(els[0]->Readings, m.SrcYaWordNo, kNoun, 9).Case = 3;  // нам
    Add(els[0]->Readings, 77, kNoun, 1);                       // нам, the deputy's short name
    Add(els[0]->Readings, 78, kImperfectiveVerb, 6);
    Add(els[2]->Readings, 77, kNoun, 1);  // alone, it stays
    Add(els[3]->Readings, m.SrcTyWordNo, kNoun, 7).Case = 1;  // вы, also a word of its own
    Add(els[3]->Readings, 79, kNoun, 1).Case = 1;
    PreferPersonalPronouns(m);
    EXPECT_THAT(Numbers(els[0]->Readings), ElementsAre(m.SrcYaWordNo));
    EXPECT_THAT(Numbers(els[2]->Readings), ElementsAre(77));
    EXPECT_THAT(Numbers(els[3]->Readings), ElementsAre(m.SrcTyWordNo, 79));
}

TEST_F(ReadingFilters, AnImperativeWrittenLikeAPastFormIsThePastAfterANominative) {
    const auto give = [&](TWordEl* el) {
        Add(el->Readings, 40, kImperfectiveVerb, 14);  // стаў: put!
        Add(el->Readings, 41, kPerfectiveVerb, 9);     // стаў: stood
    };
    Add(els[0]->Readings, 50, kNoun, 1).Case = 1;  // ён стаў
    give(els[1]);
    Add(els[2]->Readings, 50, kNoun, 2).Case = 2;  // no nominative before
    give(els[3]);
    ChoosePastAfterSubject();
    EXPECT_THAT(Numbers(els[1]->Readings), ElementsAre(41));
    EXPECT_THAT(Numbers(els[3]->Readings), ElementsAre(40, 41));

    // як: a yak, or the function word "as"
    Add(els[2]->Readings, 51, kNoun, 1).Case = 1;
    Add(els[2]->Readings, 52, kUnchangeable, 1);
    ChoosePastAfterSubject();
    EXPECT_THAT(Numbers(els[3]->Readings), ElementsAre(40, 41));
}

TEST_F(ReadingFilters, HyphenFormsStayBeforeAHyphenOnly) {
    for (TWordEl* el : els) {
        Add(el->Readings, 1, kNoun, 13);                   // joining form of a noun
        Add(el->Readings, 2, kAdjective, 25).FormVar = 1;  // по-... adverb
        Add(el->Readings, 3, kNoun, 1);
    }
    FilterHyphenForms();
    EXPECT_THAT(Numbers(els[0]->Readings), ElementsAre(1, 2, 3));  // the first word is left alone
    EXPECT_THAT(Numbers(els[1]->Readings), ElementsAre(1, 2));     // два-
    EXPECT_THAT(Numbers(els[2]->Readings), ElementsAre(2, 3));
    EXPECT_THAT(Numbers(els[3]->Readings), ElementsAre(2, 3));     // the last word
}

}  // namespace

namespace {

// A word read as a short adjective and as a noun's genitive plural (готов:
// ready, of Goths; файлов: of files) or an adverb (готово), after a word
// that may be its subject; the test dictionary's брат is a being, дом not.
class ShortPredicates : public FixtureDictionary {
protected:
    static constexpr int32_t kBrat = 30, kDom = 28, kNov = 31;

    // The readings of the second word of text kept; the third, if any,
    // is read as after.
    std::string Kept(const char* text, TWordForm before, std::initializer_list<TWordForm> word, TWordForm after) {
        m.SetDirection(kRussian);
        ElementBuilder els(text);
        els.With(0, {before}).With(1, word);
        if (els.size() > 2) els.With(2, {after});
        PreferShortPredicates(m);
        return Readings(els[1]);
    }
};

TEST_F(ShortPredicates, AShortFormEndingTheClauseIsThePredicateOverBeingsAndAdverbs) {
    const TWordForm subject = Noun(kDom, 1, kMasculine);
    const TWordForm pastVerb = Verb(49, 9);
    struct TCase {
        const char* Text;
        TWordForm Before;
        TWordForm Other;
        const char* Kept;
        TWordForm After = Func(39, CaseSet({3}));
    } const cases[] = {
        {"дом нов.", subject, Noun(kBrat, 8, kMasculine), "a1"},
        {"дом нов", subject, Noun(kBrat, 8, kMasculine), "a1"},
        {"был нов.", pastVerb, Noun(kBrat, 8, kMasculine), "a1"},
        {"был нов к дому", pastVerb, Noun(kBrat, 8, kMasculine), "a1"},
        {"дом нов.", subject, Adj(kNov, 25), "a1"},
        // with no subject named a verb before it leaves the adverb (будет холодно)
        {"был нов.", pastVerb, Adj(kNov, 25), "a25 a1"},
        // a genitive plural of things after a noun is the noun's (список файлов)
        {"дом нов.", subject, Noun(kDom, 8, kMasculine), "n8 a1"},
        // the short form must agree, and the clause end or go on with what a
        // predicate takes
        {"дом нов.", Noun(kDom, 7, kMasculine), Noun(kBrat, 8, kMasculine), "n8 a1"},
        {"дом нов брат", subject, Noun(kBrat, 8, kMasculine), "n8 a1", Noun(kBrat, 1, kMasculine)},
        {"дом нов читать", subject, Noun(kBrat, 8, kMasculine), "a1", Verb(33, 1)},
        {"дом нов к дому", subject, Noun(kBrat, 8, kMasculine), "n8 a1"},
        {"дом нов-брат", subject, Adj(kNov, 25), "a25 a1"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(Kept(c.Text, c.Before, {c.Other, Adj(kNov, 1, 1)}, c.After), c.Kept);
    }
}

}  // namespace

TEST(PersonalVerbs, AVerbOfTheFirstOrSecondPersonOpeningASentenceBeatsAnObliqueCase) {
    const TWordForm verb = Verb(1, 2);  // вітаю: I greet
    struct TCase {
        const char* Text;  // the word is the first, or the one after a full stop
        std::vector<TWordForm> Word;
        const char* Kept;
        TWordForm Next = Noun(3, 4, kPlural);
    } const cases[] = {
        {"вітаю вас", {verb, Adj(2, 18, 1)}, "v2"},
        {"так. вітаю вас", {verb, Adj(2, 18, 1)}, "v2"},
        {"вітаю брата", {verb, Noun(2, 5, kFeminine)}, "v2"},
        {"чытайце вас", {Verb(1, 15), Adj(2, 18)}, "v15"},
        // an adjective the next word agrees with is an attribute (мою книгу)
        {"мою кнігу", {verb, Adj(2, 14)}, "v2 a14", Noun(3, 4, kFeminine)},
        // a nominative may be the subject; after a comma the adjective may
        // be the noun's before it; a third person needs a subject
        {"вітаю вас", {verb, Adj(2, 2)}, "v2 a2"},
        {"так, вітаю вас", {verb, Adj(2, 18, 1)}, "v2 a18"},
        {"вітае вас", {Verb(1, 6), Adj(2, 18, 1)}, "v6 a18"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        ElementBuilder els(c.Text);
        const std::size_t word = els.size() - 2;
        for (const TWordForm& f : c.Word) AppendWordForm(els[word]->Readings, f);
        els.With(word + 1, {c.Next});
        PreferPersonalVerbsOpeningSentences();
        EXPECT_EQ(Readings(els[word]), c.Kept);
    }
}

namespace {

using TimeAccusatives = FixtureDictionary;

TEST_F(TimeAccusatives, AQuantifiedNounOfTimeIsTheAccusativeUnlessItMayBeTheSubject) {
    constexpr int32_t kGod = 50, kDom = 28, kNov = 31;
    struct TCase {
        const char* Text;  // the quantifier and the noun come first
        std::vector<TWordForm> Noun;
        const char* Kept;  // the noun's and the quantifier's readings
        TWordForm Third = Func(13);
        TWordForm Fourth = Func(13);
    } const cases[] = {
        {"каждый год я", {Noun(kGod, 1, kMasculine), Noun(kGod, 4, kMasculine)}, "n4 a13"},
        {"весь год.", {Noun(kGod, 1, kMasculine), Noun(kGod, 4, kMasculine)}, "n4 a13"},
        // a verb after it takes it for its subject, unless a noun follows that verb
        {"каждый год читает", {Noun(kGod, 1, kMasculine), Noun(kGod, 4, kMasculine)}, "n1 n4 a1 a13", Verb(1, 6)},
        {"каждый год читает брат", {Noun(kGod, 1, kMasculine), Noun(kGod, 4, kMasculine)}, "n4 a13", Verb(1, 6),
         Noun(30, 1, kMasculine)},
        // other nouns and other adjectives are left to agreement
        {"каждый дом я", {Noun(kDom, 1, kMasculine), Noun(kDom, 4, kMasculine)}, "n1 n4 a1 a13"},
        {"новый год я", {Noun(kGod, 1, kMasculine), Noun(kGod, 4, kMasculine)}, "n1 n4 a1 a13"},
    };
    m.SetDirection(kRussian);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        ElementBuilder els(c.Text);
        els.With(0, {Adj(kNov, 1), Adj(kNov, 13)});
        for (const TWordForm& f : c.Noun) AppendWordForm(els[1]->Readings, f);
        if (els.size() > 2) els.With(2, {c.Third});
        if (els.size() > 3) els.With(3, {c.Fourth});
        ReadTimeAccusatives(m);
        EXPECT_EQ(Readings(els[1]) + " " + Readings(els[0]), c.Kept);
    }
}

}  // namespace

namespace {

// A Russian word of its own paradigm (numbered as the word), stem and
// forms in UTF-8.
void AddRussianWord(TBelModule& m, int32_t no, const char* stem, int kind, const char* forms) {
    AddRow(m.EtalonTable(kRussian), {{EtalonField::No, no},
                                     {EtalonField::Osnova, W(stem)},
                                     {EtalonField::Kind, int32_t{kind}},
                                     {EtalonField::Forms, W(forms)},
                                     {EtalonField::RodChislo, int32_t{0}}});
    AddRow(m.WordsTable(kRussian), {{WordsField::No, no}, {WordsField::Osnova, W(stem)}, {WordsField::EtalonNo, no}});
}

// Two adjectives of one stem whose feminine nominative is written alike:
// a plain one whose comparative is больше, and the comparative's own
// adjective, whose adverb is больше.
class Comparatives : public FixtureDictionary {
protected:
    static constexpr int32_t kPlain = 900, kComparative = 901, kUnrelated = 902;
    void SetUp() override {
        FixtureDictionary::SetUp();
        m.SetDirection(kRussian);
        AddRussianWord(m, kPlain, "больш", kAdjective, "ой;ая;;;;;;;;;;;;;;;;;;;;;;;;е");
        AddRussianWord(m, kComparative, "больш", kAdjective, "ий;ая;;;;;;;;;;;;;;;;;;;;;;;е");
        AddRussianWord(m, kUnrelated, "больш", kAdjective, "ый;ая;;;;;;;;;;;;;;;;;;;;;;;о");
    }
    std::vector<int32_t> Kept(std::initializer_list<TWordForm> readings) {
        ElementBuilder els("большая");
        els.With(0, readings);
        PreferPositivesToComparatives(m);
        std::vector<int32_t> kept;
        for (const TWordForm* f = els[0]->Readings; f; f = f->Next) kept.push_back(f->WordNo);
        return kept;
    }
};

TEST_F(Comparatives, TheAdjectiveOfAComparativeGivesWayToThePlainOneWrittenAlike) {
    EXPECT_THAT(Kept({Adj(kComparative, 2), Adj(kPlain, 2)}), ElementsAre(kPlain));
    EXPECT_THAT(Kept({Adj(kPlain, 2), Adj(kComparative, 2)}), ElementsAre(kPlain));
    // an adjective whose adverb is no comparative of the other stays
    EXPECT_THAT(Kept({Adj(kUnrelated, 2), Adj(kPlain, 2)}), ElementsAre(kUnrelated, kPlain));
    // nor does a lone comparative go
    EXPECT_THAT(Kept({Adj(kComparative, 2), Noun(28, 1, kMasculine)}), ElementsAre(kComparative, 28));
}

}  // namespace

namespace {

// стоить and стоять, both read for the word after the quantities' words.
class CostOrStand : public FixtureDictionary {
protected:
    static constexpr int32_t kCost = 900, kStand = 901;
    void SetUp() override {
        FixtureDictionary::SetUp();
        m.SetDirection(kRussian);
        AddRussianWord(m, kCost, "сто", kImperfectiveVerb, "ить");
        AddRussianWord(m, kStand, "сто", kImperfectiveVerb, "ять");
    }
};

TEST_F(CostOrStand, AnAmountOrAnInfinitiveTellsCostingFromStanding) {
    struct TCase {
        const char* Text;
        std::size_t Verb;  // the element read as both
        int32_t Kept;
    } const cases[] = {
        {"стоят у дома", 0, kStand},
        {"стоят 100 рублей", 0, kCost},
        {"стоят дорого", 0, kCost},
        {"сколько стоит дом", 1, kCost},
        {"сколько дом стоит", 2, kCost},
        {"стоит ли читать", 0, kCost},
        {"читать это стоит", 2, kCost},
        {"не стоит что-либо читать", 1, kCost},
        // an infinitive in another clause says nothing
        {"стоит, читать", 0, kStand},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        ElementBuilder els(c.Text);
        els.With(c.Verb, {Verb(kCost, 6), Verb(kStand, 6)});
        for (std::size_t i = 0; i < els.size(); ++i)
            if (WrittenText(*els[i]) == W("читать")) els.With(i, {Verb(33, 1)});
        ChooseCostOrStand(m);
        ASSERT_TRUE(els[c.Verb]->Readings);
        EXPECT_EQ(els[c.Verb]->Readings->WordNo, c.Kept);
        EXPECT_FALSE(els[c.Verb]->Readings->Next);
    }
}

}  // namespace

using ThirdPersonPronouns = TranslatorFixture;

// яму: to him (a form the generator keeps as an adjective), or the pit's
// accusative; the pit only after an adjective agreeing with it.
TEST_F(ThirdPersonPronouns, AreNoNounWrittenAlikeUnlessAnAttributeAgrees) {
    Direction(kBelarusian);
    const auto kept = [&](const char* text) {
        ElementBuilder els(text);
        const std::size_t last = els.size() - 1;
        if (last > 0) els.With(0, {Adj(40, 14)});  // глыбокую: accusative feminine
        els.With(last, {Adj(41, 11), Noun(42, 4, kFeminine)});
        PreferPersonalPronouns(m);
        std::vector<int32_t> numbers;
        for (const TWordForm* f = els[last]->Readings; f; f = f->Next) numbers.push_back(f->WordNo);
        return numbers;
    };
    EXPECT_THAT(kept("яму"), ElementsAre(41));
    EXPECT_THAT(kept("глыбокую яму"), ElementsAre(41, 42));
    EXPECT_THAT(kept("сябру"), ElementsAre(41, 42));  // not a pronoun's form
}
