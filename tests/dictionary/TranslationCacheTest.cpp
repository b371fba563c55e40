#include "dictionary/TranslationCache.h"

#include "dictionary/Schema.h"
#include "store/Table.h"
#include "translator/TranslateText.h"
#include "translator/TranslatorFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kunimor;

namespace {

// A translation remembers what each reading's links gave; a dictionary
// edited between two translations must be seen by the second, never the
// links remembered from the first.
class TranslationCacheRun : public TranslatorFixture {
protected:
    // Moves the link table to the link from Russian книга (29) to Belarusian word belNo.
    Table& BookLink(int32_t belNo) {
        Table& links = m.tblTrans();
        EXPECT_TRUE(links.Locate("RusNo;BelNo", {Value(int32_t{29}), Value(belNo)}));
        return links;
    }
};

TEST_F(TranslationCacheRun, AnEditedLinkIsSeenByTheNextTranslation) {
    ASSERT_EQ(Translate("Книга."), "Кніга.");
    EXPECT_FALSE(m.TranslationCache.Enabled()) << "only a translation run uses it";

    Table& links = BookLink(31);  // кніга
    links.Edit();
    links.Set(TransField::BelNo, Value(int32_t{37}));  // хата
    links.Post();
    EXPECT_EQ(Translate("Книга."), "Хата.");

    BookLink(37).Delete();
    EXPECT_EQ(Translate("Книга."), "Книга.");
}

TEST_F(TranslationCacheRun, AnEditedTargetWordIsSeenByTheNextTranslation) {
    Direction(kBelarusian);
    ASSERT_EQ(Translate("Кніга."), "Книга.");
    // What a link gave remembers the target's kind; a Russian target of
    // another kind than the source word's is no translation of it.
    Table& words = m.WordsTable(kRussian);
    ASSERT_TRUE(words.Locate("No", {Value(int32_t{29})}));  // книга
    words.Edit();
    words.Set(WordsField::EtalonNo, Value(int32_t{-1}));  // unchangeable now
    words.Post();
    EXPECT_EQ(Translate("Кніга."), "Кніга.");  // left as written
}

}  // namespace

namespace {

TTranslationCache::TResult ResultFor(int32_t no) {
    TTranslationCache::TResult result;
    result.reports.push_back({.No = no});
    return result;
}

// The cache on its own: queries packed into one number must never answer
// for one another, and nothing may be kept or answered across a change of
// the tables.
class TranslationCacheAlone : public ::testing::Test {
protected:
    TTranslationCache cache;
    const TTranslationStamp stamp{1, 2, 3, 4, 5, 6, 7};

    void SetUp() override { cache.Check(stamp); }

    // A lookup that changed nothing while it ran.
    void Remember(const TTranslationQuery& q, int32_t no) { cache.Remember(q, ResultFor(no), Table::LastGeneration()); }

    // A change to any table of the process, as an edit would make.
    static void ChangeATable() {
        FieldDef no;
        no.name = "No";
        Table t("Scratch", {no});
        t.Open();
        t.Insert();
        t.Set(0, Value(int32_t{1}));
        t.Post();
    }
};

TEST_F(TranslationCacheAlone, QueriesDifferingInAnyFieldAreApart) {
    const TTranslationQuery base{5, 0, 1, 3, 0, false};
    auto with = [&](auto change) {
        TTranslationQuery q = base;
        change(q);
        return q;
    };
    const TTranslationQuery others[] = {
        with([](auto& q) { q.no = 6; }),
        with([](auto& q) { q.no = 5'000'005; }),  // a collocation
        with([](auto& q) { q.no = -5; }),
        with([](auto& q) { q.sourceLang = 1; }),
        with([](auto& q) { q.sourceKind = 2; }),
        with([](auto& q) { q.sourceKind = 255; }),
        with([](auto& q) { q.form = 4; }),
        with([](auto& q) { q.form = 255; }),
        with([](auto& q) { q.startAlt = 1; }),
        with([](auto& q) { q.useAltForms = true; }),
    };
    Remember(base, 1);
    for (std::size_t i = 0; i < std::size(others); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cache.Find(others[i]), nullptr);
        Remember(others[i], static_cast<int32_t>(i + 2));
    }
    ASSERT_NE(cache.Find(base), nullptr);
    EXPECT_EQ(cache.Find(base)->reports.front().No, 1);
    for (std::size_t i = 0; i < std::size(others); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(cache.Find(others[i]), nullptr);
        EXPECT_EQ(cache.Find(others[i])->reports.front().No, static_cast<int32_t>(i + 2));
    }
}

TEST_F(TranslationCacheAlone, KindsAndFormsBeyondThePackingAreNeverRemembered) {
    for (const TTranslationQuery q : {TTranslationQuery{5, 0, 256, 3}, TTranslationQuery{5, 0, -1, 3},
                                      TTranslationQuery{5, 0, 1, 256}, TTranslationQuery{5, 0, 1, -1}}) {
        Remember(q, 1);
        EXPECT_EQ(cache.Find(q), nullptr) << q.sourceKind << " " << q.form;
    }
    // nor mistaken for the query they would wrap onto
    EXPECT_EQ(cache.Find({5, 0, 0, 3}), nullptr);
    EXPECT_EQ(cache.Find({5, 0, 1, 0}), nullptr);
}

TEST_F(TranslationCacheAlone, ManyResultsAreAllFoundAsTheTableGrows) {
    for (int32_t no = 1; no <= 20'000; ++no) Remember({no, no % 2, no % 7, no % 30}, no);
    for (int32_t no = 1; no <= 20'000; ++no) {
        const auto found = cache.Find({no, no % 2, no % 7, no % 30});
        ASSERT_NE(found, nullptr) << no;
        ASSERT_EQ(found->reports.front().No, no);
    }
}

// The results share one list of reports: each must come back whole, in
// order and with its own answer to whether a translation exists, also when
// one is remembered again, when nothing was found, and after many others.
TEST_F(TranslationCacheAlone, EachResultKeepsItsOwnReports) {
    auto result = [](std::vector<int32_t> nos, bool usable) {
        TTranslationCache::TResult r;
        for (int32_t no : nos) r.reports.push_back({.No = no});
        r.usable = usable;
        return r;
    };
    struct Case {
        TTranslationQuery query;
        TTranslationCache::TResult result;
    };
    std::vector<Case> cases = {
        {{1, 0, 1, 1}, result({10, 11, 12}, true)},
        {{2, 0, 1, 1}, result({}, false)},
        {{3, 0, 1, 1}, result({30}, false)},
        {{1, 0, 1, 1}, result({13}, false)},  // again: replaces the first
    };
    for (int32_t no = 4; no < 3'000; ++no) cases.push_back({{no, 1, 2, 3}, result({no, -no}, no % 3 == 0)});
    for (const Case& c : cases) cache.Remember(c.query, c.result, Table::LastGeneration());
    for (std::size_t i = 1; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const auto* found = cache.Find(c.query);
        ASSERT_NE(found, nullptr) << i;
        std::vector<int32_t> nos;
        for (const TWordFormArgs& a : found->reports) nos.push_back(a.No);
        std::vector<int32_t> expected;
        for (const TWordFormArgs& a : c.result.reports) expected.push_back(a.No);
        EXPECT_EQ(nos, expected) << i;
        EXPECT_EQ(found->usable, c.result.usable) << i;
    }
}

TEST_F(TranslationCacheAlone, AChangedTableIsNeverAnsweredFrom) {
    const TTranslationQuery q{5, 0, 1, 3};
    Remember(q, 1);
    EXPECT_TRUE(cache.Current());

    ChangeATable();  // another table: the stamp of those read is as before
    EXPECT_FALSE(cache.Current());
    cache.Check(stamp);
    EXPECT_TRUE(cache.Current());
    EXPECT_NE(cache.Find(q), nullptr);

    TTranslationStamp edited = stamp;  // one of the tables read
    edited[3] = 40;
    ChangeATable();
    cache.Check(edited);
    EXPECT_EQ(cache.Find(q), nullptr);
}

TEST_F(TranslationCacheAlone, ALookupThatChangedTheTablesIsNotKept) {
    const TTranslationQuery q{5, 0, 1, 3};
    uint64_t since = Table::LastGeneration();
    ChangeATable();  // during the lookup
    cache.Remember(q, ResultFor(1), since);
    cache.Check(stamp);
    EXPECT_EQ(cache.Find(q), nullptr);

    // A lookup during which another checked the tables anew, after a change.
    since = Table::LastGeneration();
    ChangeATable();
    cache.Check(stamp);
    cache.Remember(q, ResultFor(1), since);
    EXPECT_EQ(cache.Find(q), nullptr);
}

}  // namespace
