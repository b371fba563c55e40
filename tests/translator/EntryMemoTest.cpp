#include "translator/EntryMemo.h"

#include "dictionary/Schema.h"
#include "ground/Error.h"
#include "translator/ElementBuilder.h"
#include "translator/PhraseFinders.h"
#include "translator/SpecialWordRules.h"
#include "translator/TranslatorFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

using namespace kunimor;

namespace {

// Russian word numbers of the test dictionary.
constexpr int32_t kBy = 2, kDom = 28, kNov = 31;

class EntryMemoTest : public TranslatorFixture {
protected:
    // Sets field of the record numbered no, by the table's "No" field.
    void Edit(Table& t, int32_t no, int field, Value value) {
        ASSERT_TRUE(t.Locate("No", {Value(no)}));
        t.Edit();
        t.Set(field, std::move(value));
        t.Post();
    }
};

TEST_F(EntryMemoTest, RemembersEachKeyOnceAndKeepsThemApartAsItGrows) {
    TEntryMemo<uint64_t> memo;
    int computed = 0;
    const auto ask = [&](uint64_t key) {
        const uint64_t spread = key * 0x100000001ull;  // high and low halves both vary
        return memo.Get(m, spread, [&] { return ++computed, spread + 7; }) == spread + 7;
    };
    // Far more keys than it holds, so that it grows and starts over.
    constexpr int kKeys = 100000, kLast = 1000;
    for (int key = 0; key < kKeys; ++key) ASSERT_TRUE(ask(key)) << key;
    ASSERT_EQ(computed, kKeys);
    for (int key = kKeys - kLast; key < kKeys; ++key) ASSERT_TRUE(ask(key)) << key;
    EXPECT_EQ(computed, kKeys) << "the latest keys are remembered";
    ASSERT_TRUE(ask(0));
    EXPECT_EQ(computed, kKeys + 1) << "the first keys went when it started over";
}

TEST_F(EntryMemoTest, AnswersNothingRememberedAcrossAnEditOrARaise) {
    TEntryMemo<int> memo;
    int computed = 0;
    const auto count = [&] { return ++computed; };
    ASSERT_EQ(memo.Get(m, 1, count), 1);
    ASSERT_EQ(memo.Get(m, 1, count), 1);

    // Any table an answer may come from forgets them all once edited.
    Edit(m.WordsTable(kBelarusian), 31, WordsField::Tag, Value(int32_t{0}));
    EXPECT_EQ(memo.Get(m, 1, count), 2);
    Edit(m.EtalonTable(kRussian), 10, EtalonField::RodChislo, Value(int32_t{1}));
    EXPECT_EQ(memo.Get(m, 1, count), 3);
    EXPECT_EQ(memo.Get(m, 1, count), 3);

    // A computation that raises leaves nothing behind, nor one that edits the tables.
    EXPECT_THROW(memo.Get(m, 2, []() -> int { throw Error("dead link"); }), Error);
    EXPECT_EQ(memo.Get(m, 2, count), 4);
    const auto editing = [&] {
        Edit(m.CollocTable(kRussian), 5000001, CollocField::Tag, Value(int32_t{0}));
        return 100;
    };
    EXPECT_EQ(memo.Get(m, 3, editing), 100);
    EXPECT_EQ(memo.Get(m, 3, count), 5);
}

// Two dictionaries never share answers, however they take turns, and one
// made where another was is asked afresh.
TEST_F(EntryMemoTest, AnswersEachDictionaryFromItsOwnAnswers) {
    TEntryMemo<int> memo;
    int computed = 0;
    const auto count = [&] { return ++computed; };
    ASSERT_EQ(memo.Get(m, 1, count), 1);
    {
        const TBelModule other;
        EXPECT_EQ(memo.Get(other, 1, count), 2);
        EXPECT_EQ(memo.Get(other, 1, count), 2);
        EXPECT_EQ(memo.Get(m, 1, count), 3);
    }
    std::optional<TBelModule> reused(std::in_place);
    const TBelModule* const at = &*reused;
    EXPECT_EQ(memo.Get(*reused, 1, count), 4);
    reused.reset();
    reused.emplace();
    ASSERT_EQ(&*reused, at);  // the same place, so only its tables tell it apart
    EXPECT_EQ(memo.Get(*reused, 1, count), 5);
}

// A text repeats its words: synthesis builds each form once, and an edited
// target word must show in the very next translation.
TEST_F(EntryMemoTest, AnEditedTargetWordIsSynthesisedAnew) {
    ASSERT_EQ(Translate("Книга. Книга."), "Кніга. Кніга.");
    Edit(m.WordsTable(kBelarusian), 31, WordsField::Osnova, Value(W("ксі")));  // кніга
    EXPECT_EQ(Translate("Книга."), "Ксіга.");
}

// Words that start no abbreviation are known as such, until one is added.
TEST_F(EntryMemoTest, AnAddedAbbreviationIsMatchedByTheNextTranslation) {
    ASSERT_EQ(Translate("прим книга"), "прим кніга");
    AddAbbreviation(2, "прим", "прым");
    EXPECT_EQ(Translate("прим книга"), "прым кніга");
}

// What the passes ask of a source word (whether a noun's accusative
// differs, whether an adjective declines, its dictionary form, whether it
// is an unchangeable word) follows edits of the paradigm and of the word.
TEST_F(EntryMemoTest, AnEditedSourceEntryIsAskedAnew) {
    ElementBuilder els("дом новый");
    els.With(0, {Noun(kDom, 1, kMasculine)}).With(1, {Adj(kNov, 1)});
    ASSERT_FALSE(AccDiffers(m, els[0]));
    ASSERT_FALSE(IsIndeclAdj(m, els[1]));
    ASSERT_EQ(DictionaryForm(m, kDom), W("дом"));
    ASSERT_EQ(UnchangeableNo(m, kRussian, W("бы")), kBy);

    Edit(m.WordsTable(kRussian), kDom, WordsField::Osnova, Value(W("лом")));
    EXPECT_EQ(DictionaryForm(m, kDom), W("лом"));
    Edit(m.WordsTable(kRussian), kBy, WordsField::Osnova, Value(W("бі")));
    EXPECT_EQ(UnchangeableNo(m, kRussian, W("бы")), 0);

    // The accusative singular of дом's paradigm (10) as of брат's: дома.
    ASSERT_TRUE(m.EtalonTable(kRussian).Locate("No", {Value(int32_t{10})}));
    const std::string forms = m.EtalonTable(kRussian).GetString(EtalonField::Forms);
    ASSERT_EQ(forms.substr(0, 7), W("@;а;у;@"));
    Edit(m.EtalonTable(kRussian), 10, EtalonField::Forms, Value(W("@;а;у;а") + forms.substr(7)));
    EXPECT_TRUE(AccDiffers(m, els[0]));

    Edit(m.WordsTable(kRussian), kNov, WordsField::EtalonNo, Value(int32_t{m.SpecialEtalonNo(kRussian)}));
    EXPECT_TRUE(IsIndeclAdj(m, els[1]));
}

}  // namespace
