#include "translator/AgreementAnalysis.h"

#include "translator/ElementBuilder.h"
#include "translator/PhraseFinders.h"
#include "translator/Segmentation.h"
#include "translator/TranslatorFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace kunimor;
using ::testing::ElementsAre;

namespace {

// Russian word numbers of the test dictionary.
constexpr int32_t kV = 3, kYa = 26, kDom = 28, kBrat = 30, kNov = 31, kChita = 32;
const unsigned kVCases = CaseSet({4, 6});

class Agreement : public TranslatorFixture {
protected:
    std::vector<std::string> AllReadings() const {
        std::vector<std::string> all;
        for (const TWordEl* el = ElementList; el; el = el->Next) all.push_back(Readings(el));
        return all;
    }
};

TEST_F(Agreement, InNewHouseIsPrepositional) {
    SourceText = W("в новом доме");
    BuildElementList(m, 1, {});
    AnalyseAgreement(m);
    EXPECT_THAT(AllReadings(), ElementsAre("f1", "a21", "n6"));
    EXPECT_EQ(ElementList->Next->Next->Role, kHeadRole);
}

struct GoldenCase {
    const char* text;
    std::function<void(ElementBuilder&)> readings;
    std::vector<std::string> expected;
};

class AgreementGolden : public TranslatorFixture, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(AgreementGolden, LeavesTheReadingsThatAgree) {
    const GoldenCase& c = GetParam();
    ElementBuilder els(c.text);
    c.readings(els);
    AnalyseAgreement(m);
    std::vector<std::string> all;
    for (std::size_t i = 0; i < els.size(); ++i) all.push_back(Readings(els[i]));
    EXPECT_EQ(all, c.expected) << c.text;
}

const TWordForm kPrepV = Func(kV, kVCases);

INSTANTIATE_TEST_SUITE_P(
    Rules, AgreementGolden,
    ::testing::Values(
        // the animate object: the genitive attribute agrees as its accusative twin
        GoldenCase{"вижу старого брата",
                   [](ElementBuilder& e) {
                       e.With(0, {Verb(kChita, 2)})
                           .With(1, {Adj(kNov, 5), Adj(kNov, 7)})
                           .With(2, {Noun(kBrat, 2, kMasculine), Noun(kBrat, 4, kMasculine)});
                   },
                   {"v2", "a13'", "n4"}},
        GoldenCase{"вижу нового дома",
                   [](ElementBuilder& e) {
                       e.With(0, {Verb(kChita, 2)})
                           .With(1, {Adj(kNov, 5), Adj(kNov, 7)})
                           .With(2, {Noun(kDom, 2, kMasculine), Noun(kDom, 7, kMasculine),
                                     Noun(kDom, 10, kMasculine)});
                   },
                   {"v2", "a5", "n2"}},
        // without a preposition: a lone word keeps its prepositional reading only as inexact
        GoldenCase{"доме", [](ElementBuilder& e) { e.With(0, {Noun(kDom, 6, kMasculine)}); }, {"n6?"}},
        GoldenCase{"дом",
                   [](ElementBuilder& e) {
                       e.With(0, {Noun(kDom, 1, kMasculine), Noun(kDom, 4, kMasculine), Noun(kDom, 6, kMasculine)});
                   },
                   {"n1 n4"}},
        // ... while several words agreeing only in it stay prepositional
        GoldenCase{"новом доме",
                   [](ElementBuilder& e) {
                       e.With(0, {Adj(kNov, 21), Adj(kNov, 23)}).With(1, {Noun(kDom, 6, kMasculine)});
                   },
                   {"a21", "n6"}},
        // the case rule leaves the head a reading the phrase's gender set lacks: kept, inexact
        GoldenCase{"в нового доме",
                   [](ElementBuilder& e) {
                       e.With(0, {kPrepV})
                           .With(1, {Adj(kNov, 5)})
                           .With(2, {Noun(kDom, 2, kMasculine), Noun(kDom, 6, kMasculine)});
                   },
                   {"f1", "a5?", "n6?"}},
        // a noun-or-verb after a preposition is no verb
        GoldenCase{"в печь",
                   [](ElementBuilder& e) {
                       e.With(0, {kPrepV}).With(1, {Noun(kDom, 4, kMasculine), Verb(kChita, 1)});
                   },
                   {"f1", "n4"}},
        // a genitive with no noun before it is rather a verb
        GoldenCase{"стали", [](ElementBuilder& e) { e.With(0, {Noun(kDom, 2, kMasculine), Verb(kChita, 6)}); },
                   {"v6"}},
        // after a subject it is the verb
        GoldenCase{"дом стали",
                   [](ElementBuilder& e) {
                       e.With(0, {Noun(kDom, 1, kMasculine)}).With(1, {Noun(kDom, 2, kMasculine), Verb(kChita, 6)});
                   },
                   {"n1", "v6"}},
        // the subject's verb: the word after it is no verb, and is its object
        GoldenCase{"брат читает стали",
                   [](ElementBuilder& e) {
                       e.With(0, {Noun(kBrat, 1, kMasculine)})
                           .With(1, {Verb(kChita, 6)})
                           .With(2, {Noun(kDom, 1, kMasculine), Noun(kDom, 4, kMasculine), Verb(kChita, 6)});
                   },
                   {"n1", "v6", "n4"}},
        // after a subject pronoun it agrees with, a word that is also an
        // adverb is the verb (она стала: became, not constantly)
        GoldenCase{"она стала",
                   [](ElementBuilder& e) {
                       e.With(0, {Adj(kNov, 2)}).With(1, {Func(8), Verb(kChita, 10), Verb(kChita, 11)});
                   },
                   {"a2", "v10 v11"}},
        // two verbs joined by и share their forms
        GoldenCase{"читает и пишет",
                   [](ElementBuilder& e) {
                       e.With(0, {Verb(kChita, 6), Verb(kChita, 7)})
                           .With(1, {Func(8)})
                           .With(2, {Verb(kChita, 6)});
                   },
                   {"v6", "f1", "v6"}}));

// я and its feminine copy against a past form of each gender.
TEST_F(Agreement, FirstPersonPronounAgreesInTheFeminineNotTheNeuter) {
    struct Case {
        int form;
        std::vector<int> genders;  // of я's readings after the pass
        bool inexact;
    };
    for (const Case& c : {Case{10, {kFeminine}, false}, Case{9, {kMasculine}, false}, Case{11, {kFeminine}, true}}) {
        ElementBuilder els("я пришла");
        const TWordForm ya = Noun(kYa, 1, kMasculine);
        els.With(0, {ya, WithGender(ya, kFeminine)}).With(1, {Verb(kChita, c.form, kPerfectiveVerb)});
        AnalyseAgreement(m);
        std::vector<int> genders;
        bool inexact = false;
        for (const TWordForm* f = els[0]->Readings; f; f = f->Next) {
            genders.push_back(f->Gender);
            inexact = inexact || f->Inexact;
        }
        EXPECT_EQ(genders, c.genders) << "form " << c.form;
        EXPECT_EQ(inexact, c.inexact) << "form " << c.form;
    }
}

TEST_F(Agreement, AnEmptyPieceAndUnknownWordsAreLeftAlone) {
    AnalyseAgreement(m);
    EXPECT_EQ(ElementList, nullptr);
    ElementBuilder els("x y");
    AnalyseAgreement(m);
    EXPECT_EQ(els[0]->Readings, nullptr);
    EXPECT_EQ(els[1]->Readings, nullptr);
}

}  // namespace
