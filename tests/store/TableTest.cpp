/*
 * Tests of Table against small in-memory tables built with CreateTable(SpecOf(...)), grouped by
 * fixture: key search, Locate, LocateNumber and Lookup, index selection, editing (including the
 * position tables that TIndexedRecords builds after a run of lookups), filters, and cursor
 * movement with bookmarks. WordsTable and its subclasses insert eight Belarusian words out of
 * dictionary order in SetUp, so each expected order below is checked against a known sequence.
 * Order() walks the current index from First to Eof, so a test that calls it leaves the cursor at
 * the end and must move the cursor again before reading a particular record.
 */
#include "store/Table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ground/Error.h"
#include "store/IndexedRecords.h"
#include "dictionary/Schema.h"
#include "support/Text.h"

namespace kunimor {
namespace {

using Nos = std::vector<int32_t>;

// A Belarusian words table, set to OsnovaInd like the engine's.
class WordsTable : public ::testing::Test {
protected:
    // Each test gets a fresh table from the WordsB spec; the tests expect OsnovaInd to be current
    // at start (DictionaryOrderOfOsnovaInd) and the record order to be index 0.
    std::unique_ptr<Table> t = CreateTable(SpecOf(TableId::WordsB));

    // Inserts and posts one word with Tag 0. After Post the cursor is on the new record
    // (InsertedRecordIsFoundThroughEveryIndex), so a caller that reads after Add reads the added
    // word.
    void Add(int32_t no, std::string_view stem, int etalon = 1, bool modif = false) {
        // Insert has to come first: EditingWithoutARecordRaises shows that Set throws outside edit
        // or insert mode.
        t->Insert();
        t->Set("No", no);
        t->Set("Osnova", W(stem));
        t->Set("EtalonNo", etalon);
        t->Set("Tag", 0);
        t->Set("Modif", modif);
        // Post places the record in every enabled index and throws when No repeats, because NoInd
        // is unique (UniqueKeyViolationRaisesAndChangesNothing).
        t->Post();
    }

    // Three words share the stem "рук"; none is added in dictionary order.
    // OsnovaInd order: 8 Ўвага, 4 ёж, 1 нага, 5 рук, 3 рук, 2 рук, 7 рука, 9 сава.
    void AddSampleWords() {
        // Insertion order is 5, 1, 3, 9, 2, 7, 4, 8, which becomes the record order. The three
        // "рук" words come in as 5, 3, 2 with EtalonNo 11, 13 and 7, so tests can tell insertion
        // order apart from number or paradigm order; 5, 9 and 7 share EtalonNo 11.
        Add(5, "рук", 11);
        Add(1, "нага", 12);
        Add(3, "рук", 13);
        Add(9, "сава", 11);
        Add(2, "рук", 7);
        Add(7, "рука", 11);
        Add(4, "ёж", 14);
        Add(8, "Ўвага", 15);
        // Clears the modified flag raised by the eight posts, so the editing tests can expect
        // Modified() to be false before their own change.
        t->ResetModified();
    }

    // Reads the current record; with no current record Get throws (EditingWithoutARecordRaises).
    int32_t No() const { return t->Get("No").AsInt(); }
    // Converted back so it can be compared with the plain literals in the tests.
    std::string Stem() const { return U(t->Get("Osnova").AsString()); }

    // The word numbers in the current order, from the first record to the last.
    Nos Order() {
        Nos nos;
        // Leaves the cursor at Eof, on the last record, so tests reposition before reading a
        // particular word.
        for (t->First(); !t->Eof(); t->Next()) nos.push_back(No());
        return nos;
    }

    // Selects an index by name; nullptr selects the record order.
    void Use(const char* index) { t->SetIndexName(index ? index : t->IndexAt(0).name); }

    // A missing name is reported as a test failure, but the -1 from FindIndex is still returned to
    // the caller.
    int IndexPosition(std::string_view name) const {
        const int i = t->FindIndex(name);
        EXPECT_GE(i, 0) << name;
        return i;
    }
};

// ---------------------------------------------------------------- find-key and find-nearest

class TableFindKey : public WordsTable {
protected:
    // Every test in this group starts with the eight sample words, and with OsnovaInd current.
    void SetUp() override { AddSampleWords(); }
};

TEST_F(TableFindKey, DictionaryOrderOfOsnovaInd) {
    EXPECT_EQ(t->CurrentIndex().name, "OsnovaInd");
    EXPECT_EQ(Order(), (Nos{8, 4, 1, 5, 3, 2, 7, 9}));
}

// FindKey lands on the first of the equal keys and Next then walks 5, 3, 2 in insertion order; the
// longer "рука" follows, so a key sorts before every key it is a prefix of.
TEST_F(TableFindKey, LandsOnFirstOfEqualStemsAndNextVisitsTheRestInInsertionOrder) {
    ASSERT_TRUE(t->FindKey({W("рук")}));
    Nos shared;
    for (; !t->Eof() && t->Get("Osnova").AsString() == W("рук"); t->Next()) shared.push_back(No());
    EXPECT_EQ(shared, (Nos{5, 3, 2}));
    EXPECT_EQ(Stem(), "рука");
}

// On NoInd the key is a number; 6 is the one gap among 1 to 9, so that search fails.
TEST_F(TableFindKey, OnNumberIndex) {
    t->SetIndexName("NoInd");
    ASSERT_TRUE(t->FindKey({7}));
    EXPECT_EQ(Stem(), "рука");
    EXPECT_FALSE(t->FindKey({6}));
}

// A field list with option L on the stem, then EtalonNo, sorts the three "рук" words by paradigm:
// 7 (No 2), 11 (No 5), 13 (No 3). A key with fewer values than fields matches on the leading
// fields only, while a full key must match both fields, so 12 finds nothing.
TEST_F(TableFindKey, LeadingFieldsOnly) {
    t->SetIndexFieldNames("Osnova:L;EtalonNo");
    ASSERT_TRUE(t->FindKey({W("рук")}));
    EXPECT_EQ(No(), 2);  // the smallest paradigm number among the three
    ASSERT_TRUE(t->FindKey({W("рук"), 13}));
    EXPECT_EQ(No(), 3);
    EXPECT_FALSE(t->FindKey({W("рук"), 12}));
}

// None of the three keys is present exactly: a prefix, a key that sorts between stems, and a key
// that differs only in case. The case mismatch failing shows that OsnovaInd compares case.
TEST_F(TableFindKey, FailureLeavesTheCursorWhereItWas) {
    ASSERT_TRUE(t->FindKey({W("нага")}));
    EXPECT_FALSE(t->FindKey({W("ру")}));
    EXPECT_FALSE(t->FindKey({W("руч")}));
    EXPECT_FALSE(t->FindKey({W("Рук")}));
    EXPECT_EQ(No(), 1);
    EXPECT_FALSE(t->Eof());
}

// Traced on the sample order: "ру" sorts before the first "рук" (5); "рукав" sorts after "рука",
// so the next key is "сава" (9); "е" lands on "ёж" (4); "ж" lands on "нага" (1); the empty key
// lands on the first record (8).
TEST_F(TableFindKey, FindNearestLandsOnFirstKeyNotLess) {
    struct Case {
        const char* key;
        int32_t no;
    };
    const Case cases[] = {{"рук", 5}, {"ру", 5}, {"рука", 7}, {"рукав", 9}, {"е", 4}, {"ж", 1}, {"", 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        t->FindNearest({W(c.key)});
        EXPECT_FALSE(t->Eof());
        EXPECT_EQ(No(), c.no);
    }
}

// A key greater than every stem has no record at or after it, so the cursor goes to Eof.
TEST_F(TableFindKey, FindNearestPastTheEndGivesEof) {
    t->FindNearest({W("ячмень")});
    EXPECT_TRUE(t->Eof());
}

// ---------------------------------------------------------------- locate and lookup

class TableLocate : public WordsTable {
protected:
    // No 6 "Мінск" makes EtalonNo 11 appear on four records (5, 9, 7, 6), and it gives the
    // case-insensitive cases a capitalised stem.
    void SetUp() override {
        AddSampleWords();
        Add(6, "Мінск", 11);
    }
};

// Field names are matched without regard to case, since "osnova" finds the Osnova field.
TEST_F(TableLocate, OnTheCurrentIndexField) {
    ASSERT_TRUE(t->Locate("Osnova", {W("рук")}));
    EXPECT_EQ(No(), 5);
    ASSERT_TRUE(t->Locate("osnova", {W("сава")}));
    EXPECT_EQ(No(), 9);
}

// Each case states the index, the field list, the values, the options ({partial key,
// case-insensitive}, as the group comments show) and the expected No. For example, EtalonNo 11
// gives 6 under OsnovaInd because "Мінск" sorts before the other three, but 5 under NoInd and in
// record order.
TEST_F(TableLocate, GivesTheFirstMatchInCurrentIndexOrder) {
    struct Case {
        const char* index;
        const char* fields;
        std::vector<Value> values;
        LocateOptions options;
        int32_t no;
    };
    const Case cases[] = {
        // a field of another index
        {"NoInd", "Osnova", {W("рук")}, {}, 2},
        {nullptr, "Osnova", {W("рук")}, {}, 5},
        // an unindexed field
        {"OsnovaInd", "EtalonNo", {11}, {}, 6},
        {"NoInd", "EtalonNo", {11}, {}, 5},
        {nullptr, "EtalonNo", {11}, {}, 5},
        // partial key
        {"OsnovaInd", "Osnova", {W("ру")}, {true, false}, 5},
        {"NoInd", "Osnova", {W("ру")}, {true, false}, 2},
        {"NoInd", "Osnova", {W("рука")}, {true, false}, 7},
        // case-insensitive, also with a partial key
        {"OsnovaInd", "Osnova", {W("мінск")}, {false, true}, 6},
        {"NoInd", "Osnova", {W("РУК")}, {false, true}, 2},
        {"OsnovaInd", "Osnova", {W("РУ")}, {true, true}, 5},
        {"NoInd", "Osnova", {W("ўВА")}, {true, true}, 8},
        // two fields
        {"OsnovaInd", "Osnova;EtalonNo", {W("рук"), 13}, {}, 3},
        {"NoInd", "EtalonNo;Osnova", {11, W("рука")}, {}, 7},
        {"NoInd", "EtalonNo;Osnova", {11, W("р")}, {true, false}, 5},
        {"OsnovaInd", "No;Osnova", {2, W("рук")}, {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.index ? c.index : "record order") + " / " + c.fields + " / " +
                     U(c.values[0].AsString()));
        // The cursor is put on the first record so that each case starts from the same place; the
        // expected No is the first match in the order of the chosen index.
        Use(c.index);
        t->First();
        // ASSERT stops at the first failing case, so a later case is never checked from a position
        // left by a wrong landing.
        ASSERT_TRUE(t->Locate(c.fields, c.values, c.options));
        EXPECT_EQ(No(), c.no);
    }
}

TEST_F(TableLocate, NothingFoundLeavesTheCursor) {
    struct Case {
        const char* fields;
        std::vector<Value> values;
        LocateOptions options;
    };
    const Case cases[] = {
        {"Osnova", {W("ру")}, {}},              // a prefix is no match without the partial-key option
        {"Osnova", {W("мінск")}, {}},           // case matters without the case-insensitive option
        {"Osnova", {W("рукав")}, {true, false}}, // longer than every stem
        {"Osnova;EtalonNo", {W("ру"), 11}, {true, false}},  // only the last field is a prefix
        {"Osnova;EtalonNo", {W("рук"), 14}, {}},
        {"EtalonNo", {99}, {}},
        {"No", {10}, {}},
    };
    // Every failing case is tried under both indexes, because a search over the current index and
    // a scan can fail in different ways.
    for (const char* index : {"OsnovaInd", "NoInd"}) {
        t->SetIndexName(index);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(index) + " / " + c.fields + " / " + U(c.values[0].AsString()));
            // FindKey takes a key of the current index's type: a number on NoInd, a stem on
            // OsnovaInd. Either way it puts the cursor on No 1 "нага" before each failing Locate.
            ASSERT_TRUE(t->FindKey({index == std::string_view("NoInd") ? Value(1) : Value(W("нага"))}));
            EXPECT_FALSE(t->Locate(c.fields, c.values, c.options));
            // A failed Locate must leave the cursor on the record it started from.
            EXPECT_EQ(No(), 1);
        }
    }
}

// LocateNumber is Locate of one number without building the search: it must
// land where Locate lands, or fail and leave the cursor, whichever index is
// current, whether an index leads with the field (unique or not) or none
// does, and whatever a filter hides.
TEST_F(TableLocate, NumberLandsWhereLocateLands) {
    // A non-unique index that leads with EtalonNo, so that LocateNumber is also tried on an index
    // whose leading field holds repeated numbers.
    t->AddIndex("EtalonInd", "EtalonNo");  // numbers repeated: 11 four times
    // Modif true is what the "Modif = False" filter below rejects; of the nine words only No 10 is
    // hidden, and it duplicates the stem of 8.
    Add(10, "Ўвага", 11, true);            // a second Ўвага beside 8
    const int no = t->FieldIndex("No");
    const int etalon = t->FieldIndex("EtalonNo");
    const int tag = t->FieldIndex("Tag");  // no index leads with it
    struct Case {
        int field;
        int32_t value;
    };
    // Numbers present, absent (0, 11, -3, EtalonNo 12 and 99, Tag 1), and present but hidden by
    // the filter (No 10); Tag 0 matches every record.
    const Case cases[] = {{no, 5}, {no, 1}, {no, 10}, {no, 6}, {no, 0}, {no, 11}, {no, -3},
                          {etalon, 11}, {etalon, 7}, {etalon, 12}, {etalon, 99}, {tag, 0}, {tag, 1}};
    for (const bool filtered : {false, true}) {
        t->SetFilterText(filtered ? "Modif = False" : "");
        t->SetFiltered(filtered);
        // The cast gives the list a const char* element type, so nullptr can stand among the index
        // names for the record order.
        for (const char* index : {"OsnovaInd", "NoInd", "EtalonInd", static_cast<const char*>(nullptr)}) {
            Use(index);
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(index ? index : "record order") + " / " + t->Fields()[c.field].name + " = " +
                             std::to_string(c.value) + (filtered ? " / filtered" : ""));
                // Last is called before Locate so that a failed Locate leaves a known position; it
                // is called again because a successful Locate moves the cursor. LocateNumber then
                // has to reproduce both outcomes.
                t->Last();
                const bool located = t->Locate(t->Fields()[c.field].name, {c.value});
                const int32_t locatedNo = No();
                t->Last();
                const int32_t lastNo = No();
                // Both the result and the landing must match Locate: the found record, or the last
                // record untouched on failure.
                ASSERT_EQ(t->LocateNumber(c.field, c.value), located);
                EXPECT_EQ(No(), located ? locatedNo : lastNo);
            }
        }
    }
}

// The index is built on the stem with option C, and the test's name calls it a case-insensitive
// index. A case-sensitive search on it must still skip the lowercase "рук" and "рукаў" records and
// land on No 11, "Рукаў", for both a prefix and a full key.
TEST_F(TableLocate, CaseSensitivePartialKeyOnCaseInsensitiveIndex) {
    t->AddIndex("NoCaseInd", "Osnova:C");
    Add(10, "рукаў");
    Add(11, "Рукаў");
    t->SetIndexName("NoCaseInd");
    t->First();
    ASSERT_TRUE(t->Locate("Osnova", {W("Рук")}, {true, false}));
    EXPECT_EQ(No(), 11);
    ASSERT_TRUE(t->Locate("Osnova", {W("Рукаў")}, {}));
    EXPECT_EQ(No(), 11);
}

// The cursor is put on "сава" (9) first, so that the final check shows the lookups never moved it.
TEST_F(TableLocate, LookupReturnsAFieldWithoutMovingTheCursor) {
    ASSERT_TRUE(t->FindKey({W("сава")}));
    // Lookup returns the named field of the first match in current index order, and a null value
    // when nothing matches.
    EXPECT_EQ(t->Lookup("Osnova", {W("рук")}, "No"), Value(5));
    EXPECT_EQ(t->Lookup("Osnova;EtalonNo", {W("рук"), 7}, "No"), Value(2));
    EXPECT_EQ(t->Lookup("No", {7}, "Osnova"), Value(W("рука")));
    EXPECT_TRUE(t->Lookup("No", {70}, "Osnova").IsNull());
    EXPECT_EQ(No(), 9);
    t->SetIndexName("NoInd");
    // On NoInd the first "рук" is No 2. IndexLookup searches the named index whatever index is
    // current, and needs a full key: the prefix "ру" gives null.
    EXPECT_EQ(t->Lookup("Osnova", {W("рук")}, "No"), Value(2));
    EXPECT_EQ(t->IndexLookup("OsnovaInd", {W("рук")}, "No"), Value(5));
    EXPECT_TRUE(t->IndexLookup("OsnovaInd", {W("ру")}, "No").IsNull());
    EXPECT_EQ(No(), 9);
}

// An unknown field in the search list, or as the result field, raises Error.
TEST_F(TableLocate, UnknownFieldRaises) {
    EXPECT_THROW(t->Locate("Stem", {W("рук")}), Error);
    EXPECT_THROW(t->Lookup("Osnova", {W("рук")}, "Stem"), Error);
}

// ---------------------------------------------------------------- index selection

class TableIndexes : public WordsTable {
protected:
    void SetUp() override { AddSampleWords(); }
};

// Index 0 is the record order, followed by the schema indexes NoInd (unique) and OsnovaInd.
TEST_F(TableIndexes, SchemaIndexesFollowTheRecordOrder) {
    ASSERT_EQ(t->IndexCount(), 3);
    EXPECT_TRUE(t->IndexAt(0).IsRecordOrder());
    EXPECT_EQ(t->IndexAt(1).name, "NoInd");
    EXPECT_TRUE(t->IndexAt(1).options.unique);
    EXPECT_EQ(t->IndexAt(2).name, "OsnovaInd");
    t->SetIndexName("NoInd");
    EXPECT_EQ(Order(), (Nos{1, 2, 3, 4, 5, 7, 8, 9}));
    Use(nullptr);
    // The record order is the insertion order of AddSampleWords.
    EXPECT_EQ(Order(), (Nos{5, 1, 3, 9, 2, 7, 4, 8}));
}

// A field list equal to that of an existing index selects that index instead of adding one;
// "Osnova:L" selects OsnovaInd, so the index count stays 3.
TEST_F(TableIndexes, FieldListOfAnExistingIndexReusesIt) {
    t->SetIndexName("NoInd");
    t->SetIndexFieldNames("Osnova:L");
    EXPECT_EQ(t->IndexCount(), 3);
    EXPECT_EQ(t->CurrentIndex().name, "OsnovaInd");
    t->SetIndexFieldNames("No");
    EXPECT_EQ(t->IndexCount(), 3);
    EXPECT_EQ(t->CurrentIndex().name, "NoInd");
}

// A new field list adds an index at the end and makes it current. Sorted by EtalonNo and then No:
// 7 gives 2; 11 gives 5, 7, 9; then 12 gives 1, 13 gives 3, 14 gives 4 and 15 gives 8.
TEST_F(TableIndexes, NewFieldListCreatesTheCurrentIndex) {
    t->SetIndexFieldNames("EtalonNo;No");
    ASSERT_EQ(t->IndexCount(), 4);
    EXPECT_EQ(t->CurrentIndexPosition(), 3);
    EXPECT_EQ(Order(), (Nos{2, 5, 7, 9, 1, 3, 4, 8}));
    t->SetIndexName("NoInd");
    // Asking for the same list again reuses the index added above.
    t->SetIndexFieldNames("EtalonNo;No");
    EXPECT_EQ(t->IndexCount(), 4);
    EXPECT_EQ(t->CurrentIndexPosition(), 3);

    // Without option L the stem is a different key.
    t->SetIndexFieldNames("Osnova");
    // "Osnova" differs from the list "Osnova:L" of OsnovaInd, so a fifth index is added.
    EXPECT_EQ(t->IndexCount(), 5);
    EXPECT_EQ(t->CurrentIndexPosition(), 4);
}

// Switching the index keeps the current record, and Prior then moves in the order of the new
// index.
TEST_F(TableIndexes, ChangingTheIndexKeepsTheCurrentRecord) {
    ASSERT_TRUE(t->FindKey({W("сава")}));
    t->SetIndexName("NoInd");
    EXPECT_EQ(No(), 9);
    t->Prior();
    EXPECT_EQ(No(), 8);
}

// Each failing call leaves the index list and the current index as they were.
TEST_F(TableIndexes, MissingFieldOrIndexRaises) {
    EXPECT_THROW(t->SetIndexFieldNames("Osnova;Stem"), Error);
    EXPECT_THROW(t->SetIndexName("StemInd"), Error);
    EXPECT_THROW(t->AddIndex("StemInd", "Stem:L"), Error);
    EXPECT_EQ(t->IndexCount(), 3);
    EXPECT_EQ(t->CurrentIndex().name, "OsnovaInd");
}

// While OsnovaInd is disabled it stops being current, and the table gets two inserts, a delete and
// a key edit. On re-enabling, the rebuilt order must hold all of them: 21 "арка" after 8, 20 "рук"
// after 5 and 2, 3 gone, 9 "ява" last.
TEST_F(TableIndexes, ReenabledIndexIsRebuilt) {
    const int osnova = IndexPosition("OsnovaInd");
    t->EnableIndex(osnova, false);
    EXPECT_FALSE(t->IndexAt(osnova).enabled);
    EXPECT_NE(t->CurrentIndex().name, "OsnovaInd");
    Add(20, "рук", 1);
    Add(21, "арка", 1);
    ASSERT_TRUE(t->Locate("No", {3}));
    // Delete moves the cursor to the following record, so the Edit below changes that record and
    // not No 3.
    t->Delete();
    t->Edit();
    t->Set("Osnova", W("ява"));  // the record after 3 in record order: 9 "сава"
    t->Post();
    t->EnableIndex(osnova, true);
    EXPECT_TRUE(t->IndexAt(osnova).enabled);
    t->SetIndexName("OsnovaInd");
    EXPECT_EQ(Order(), (Nos{8, 21, 4, 1, 5, 2, 20, 7, 9}));
    // Of the remaining "рук" words, No 5 is the first under the rebuilt index.
    ASSERT_TRUE(t->FindKey({W("рук")}));
    EXPECT_EQ(No(), 5);
}

// SetIndexName re-enables a disabled index, and the rebuilt order includes No 6, which was added
// while the index was off.
TEST_F(TableIndexes, SelectingADisabledIndexEnablesIt) {
    const int no = IndexPosition("NoInd");
    t->EnableIndex(no, false);
    Add(6, "лес");
    t->SetIndexName("NoInd");
    EXPECT_TRUE(t->IndexAt(no).enabled);
    EXPECT_EQ(Order(), (Nos{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// ---------------------------------------------------------------- editing

class TableEdit : public WordsTable {
protected:
    void SetUp() override { AddSampleWords(); }
};

TEST_F(TableEdit, InsertedRecordIsFoundThroughEveryIndex) {
    EXPECT_FALSE(t->Modified());
    // Append puts the table in Insert state; RecordCount stays 8 until Post adds the record.
    t->Append();
    EXPECT_EQ(t->EditState(), Table::State::Insert);
    t->Set("No", 6);
    t->Set("Osnova", W("лес"));
    t->Set("Modif", true);
    EXPECT_EQ(t->RecordCount(), 8);
    t->Post();
    EXPECT_EQ(t->EditState(), Table::State::Browse);
    EXPECT_EQ(t->RecordCount(), 9);
    EXPECT_TRUE(t->Modified());
    EXPECT_EQ(No(), 6);  // the cursor is on the new record
    // No 6 "лес" sorts between "ёж" and "нага" under OsnovaInd.
    EXPECT_EQ(Order(), (Nos{8, 4, 6, 1, 5, 3, 2, 7, 9}));
    t->SetIndexName("NoInd");
    ASSERT_TRUE(t->FindKey({6}));
    EXPECT_TRUE(t->Get("Modif").AsBool());
    t->ResetModified();
    EXPECT_FALSE(t->Modified());
}

// Changing both key fields moves No 1 "нага", now No 10 "ява", to the end under both indexes,
// while it stays second in record order.
TEST_F(TableEdit, EditingAKeyMovesTheRecordInEveryIndex) {
    ASSERT_TRUE(t->FindKey({W("нага")}));
    t->Edit();
    t->Set("Osnova", W("ява"));
    t->Set("No", 10);
    EXPECT_EQ(t->Get("No").AsInt(), 10);  // the edit buffer is read while editing
    t->Post();
    EXPECT_TRUE(t->Modified());
    EXPECT_EQ(No(), 10);
    EXPECT_EQ(Order(), (Nos{8, 4, 5, 3, 2, 7, 9, 10}));
    EXPECT_FALSE(t->FindKey({W("нага")}));
    t->SetIndexName("NoInd");
    EXPECT_EQ(Order(), (Nos{2, 3, 4, 5, 7, 8, 9, 10}));
    Use(nullptr);
    EXPECT_EQ(Order(), (Nos{5, 10, 3, 9, 2, 7, 4, 8}));
}

// Lookups by number answer from a table of where each number starts, built
// once a change has been followed by a run of lookups (the first ones search);
// every change to the records must be seen by the next lookup, whatever path
// it takes.
TEST_F(TableEdit, NumberLookupsSeeEveryChange) {
    // A position view over NoInd. LowerBound gives a position, and At returns null past the end,
    // which is why the lambda tests r before reading its number.
    TIndexedRecords numbers(*t, "NoInd");
    auto foundBy = [&](int32_t no) {
        std::optional<bool> found;
        // One hundred lookups cover both the searches made before the position table is built and
        // the answers given by it. Every lookup must agree with Locate and FindKey, and with the
        // answer from the earlier lookups.
        for (int lookup = 0; lookup < 100; ++lookup) {
            const Record* r = numbers.At(numbers.LowerBound(no));
            const bool indexed = r && numbers.Number(*r, 0) == no;
            const bool located = t->Locate("No", {no});
            // FindKey on a number needs NoInd current; switching back to OsnovaInd makes the next
            // Locate run on a different current index.
            t->SetIndexName("NoInd");
            const bool keyed = t->FindKey({no});
            t->SetIndexName("OsnovaInd");
            if (indexed != located || keyed != located || (found && *found != located)) {
                ADD_FAILURE() << no << " at lookup " << lookup << ": indexed " << indexed << ", located " << located
                              << ", keyed " << keyed;
                break;
            }
            found = located;
        }
        // Returns the answer that every lookup agreed on; if the first lookup fails, the optional
        // is still empty and the result is false.
        return found.value_or(false);
    };
    EXPECT_TRUE(foundBy(9));
    EXPECT_FALSE(foundBy(6));
    EXPECT_FALSE(foundBy(500));

    t->Insert();  // inside the numbers' range, and one far beyond it
    t->Set("No", 6);
    t->Set("Osnova", W("лес"));
    t->Post();
    t->Insert();
    t->Set("No", 500);
    t->Set("Osnova", W("бор"));
    t->Post();
    // 6 falls inside the numbers' range and 500 far past it; both must be found right after the
    // inserts, even though the earlier lookups had built the position table.
    EXPECT_TRUE(foundBy(6));
    EXPECT_TRUE(foundBy(500));

    // Renumbering 9 to 11 must drop 9 and add 11 for the next lookup.
    ASSERT_TRUE(t->Locate("No", {9}));  // renumbered
    t->Edit();
    t->Set("No", 11);
    t->Post();
    EXPECT_FALSE(foundBy(9));
    EXPECT_TRUE(foundBy(11));

    // After 6 is deleted, 7 must still be found; 0 and -1 lie below every number.
    ASSERT_TRUE(t->Locate("No", {6}));
    t->Delete();
    EXPECT_FALSE(foundBy(6));
    EXPECT_TRUE(foundBy(7));
    EXPECT_FALSE(foundBy(0));
    EXPECT_FALSE(foundBy(-1));
}

// LocateNumber remembers where each number landed; whatever changes the
// records, the current index or the filter must be seen by the next call,
// which lands where Locate does (the calls are repeated, so that the second
// is answered from what the first remembered).
TEST_F(TableEdit, NumberLandingsSeeEveryChange) {
    const int no = t->FieldIndex("No");
    // Each value is checked twice per step, as the comment above explains. 500 is never present,
    // and 2, 6, 9 and 11 change from step to step.
    auto expectLikeLocate = [&](const char* after) {
        for (int32_t value : {1, 2, 3, 5, 6, 9, 11, 500}) {
            for (int repeat = 0; repeat < 2; ++repeat) {
                t->Last();
                const bool located = t->Locate("No", {value});
                const int32_t locatedNo = located ? No() : 0;
                t->Last();
                // After EmptyTable there is no record to read, so 0 stands for "no record" on both
                // sides of the comparison.
                const int32_t lastNo = t->HasRecord() ? No() : 0;
                ASSERT_EQ(t->LocateNumber(no, value), located) << after << ": " << value;
                ASSERT_EQ(t->HasRecord() ? No() : 0, located ? locatedNo : lastNo) << after << ": " << value;
            }
        }
    };
    // Renumbering moves with LocateNumber itself, so a stale remembered landing would fail the
    // assertion or edit the wrong record.
    auto renumber = [&](int32_t from, int32_t to) {
        ASSERT_TRUE(t->LocateNumber(no, from));
        t->Edit();
        t->Set("No", to);
        t->Post();
    };
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // The steps run in order on the same table, and each one changes the table left by the step
    // before it.
    const Step steps[] = {
        {"nothing", [] {}},
        {"an insert", [&] { Add(6, "лес"); }},
        {"a renumbering", [&] { renumber(9, 11); }},
        {"a number taken over", [&] { renumber(2, 9); }},
        {"a delete", [&] {
             // Deleting No 6 must clear what LocateNumber remembered about it.
             ASSERT_TRUE(t->LocateNumber(no, 6));
             t->Delete();
         }},
        {"another index", [&] { t->SetIndexName("NoInd"); }},
        {"the record order", [&] { Use(nullptr); }},
        {"a filter", [&] {
             // The filter step also returns to OsnovaInd, after the two index steps, and filters
             // on EtalonNo 11.
             t->SetIndexName("OsnovaInd");
             t->SetFilterText("EtalonNo = 11");
             t->SetFiltered(true);
         }},
        {"the filter off", [&] { t->SetFiltered(false); }},
        {"emptied", [&] { t->EmptyTable(); }},
    };
    for (const Step& step : steps) {
        step.change();
        expectLikeLocate(step.what);
    }
}

// Stem seeking finds each stem a word may have by hashing, from a table of
// the keys built once a change has been followed by a long run of lookups
// (the first ones search): every prefix must give the first record with that
// very key, before and after the table is built and after every change.
TEST_F(TableEdit, KeyStartsSeeEveryChange) {
    // A view over OsnovaInd. KeyStarts fills one position for each prefix length of the word.
    const TIndexedRecords stems(*t, "OsnovaInd");
    const int osnova = t->FieldIndex("Osnova");
    auto expectFirstOfEachKey = [&](const char* after) {
        // The words cover a stem shared by three records, a stem only present after an edit
        // ("руф"), stems added or removed by the steps, a capital first letter, a lowercase
        // version of it, a one-letter word and the empty word.
        for (const char* word : {"рука", "рукамі", "руф", "лесу", "Ўвагай", "ёжык", "сава", "р", "", "ўвага"}) {
            const std::string w = W(word);
            // Expected values: npos for lengths below 2 or longer than the word; otherwise the
            // first position whose whole stem equals that prefix, or npos when no stem does. For
            // example, "рукамі" at length 3 gives the first "рук" and at length 4 gives "рука".
            std::array<std::size_t, 8> starts{};
            // 1100 calls, so the last answer comes from the hash table rather than from the
            // search.
            for (int lookup = 0; lookup < 1100; ++lookup) stems.KeyStarts(w, 2, starts);  // searched, then hashed
            for (std::size_t n = 0; n < starts.size(); ++n) {
                std::size_t first = TIndexedRecords::npos;
                if (n >= 2 && n <= w.size())
                    for (std::size_t p = 0; const Record* r = stems.At(p); ++p)
                        if (stems.Text(*r, osnova) == w.substr(0, n)) {
                            first = p;
                            break;
                        }
                // The comparison uses the array filled by the last call, after the table has been
                // built.
                EXPECT_EQ(starts[n], first) << after << ": " << word << " " << n;
            }
        }
    };
    expectFirstOfEachKey("loading");
    Add(6, "лес");
    expectFirstOfEachKey("an insert");
    // Changing 7 "рука" to "руф" removes one key and adds another, so both "рука" and "руф" must
    // move.
    ASSERT_TRUE(t->Locate("No", {7}));
    t->Edit();
    t->Set("Osnova", W("руф"));
    t->Post();
    expectFirstOfEachKey("a new stem");
    // No 5 is the first of the three "рук" words, so the start for "рук" must shift to the next
    // one.
    ASSERT_TRUE(t->Locate("No", {5}));
    t->Delete();
    expectFirstOfEachKey("the first of equal stems deleted");
    t->EmptyTable();
    expectFirstOfEachKey("emptied");
}

// The table of where each number starts covers the runs of numbers in use,
// words low and collocations from 5,000,000 on, with the gaps between them:
// every number must give the same position as a search would.
TEST_F(TableEdit, NumberLookupsAcrossDistantRuns) {
    // Numbers are added out of order in three distant runs beside 1 to 9, so the position table
    // has to span large gaps.
    for (int32_t no : {12, 5'000'001, 10, 5'000'000, 40, 5'000'400, 2'000}) Add(no, "рук");  // beside words 1-9
    TIndexedRecords numbers(*t, "NoInd");
    std::vector<int32_t> sorted;
    for (std::size_t p = 0; const Record* r = numbers.At(p); ++p) sorted.push_back(numbers.Number(*r, 0));
    // One hundred lookups are enough to build the table before the checks; the checks then compare
    // it with a plain search.
    for (int lookup = 0; lookup < 100; ++lookup) numbers.LowerBound(1);  // enough to build the table
    for (int32_t no : {-7, 0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 39, 40, 41, 300, 1'999, 2'000, 2'001, 4'999'999, 5'000'000,
                       5'000'001, 5'000'002, 5'000'399, 5'000'400, 5'000'401, 2'000'000'000}) {
        // The expected position comes from std::lower_bound on a copy read in index order; for
        // 2,000,000,000, above every number, it is sorted.size(), the position just past the end.
        const auto expected = static_cast<std::size_t>(std::lower_bound(sorted.begin(), sorted.end(), no) - sorted.begin());
        EXPECT_EQ(numbers.LowerBound(no), expected) << no;
    }
}

// Editing a field that is not part of the key must not reorder records with equal keys.
TEST_F(TableEdit, TranslationLinksKeepTheirOrderWhenAPriorityChanges) {
    // A fresh Trans table whose three links share RusNo 1. FindKey with 1 and the RusNo check in
    // the loop below rely on the current index leading with RusNo.
    auto links = CreateTable(SpecOf(TableId::Trans));
    for (int32_t bel : {10, 11, 12}) {
        links->Insert();
        links->Set("RusNo", 1);
        links->Set("BelNo", bel);
        links->Set("Tag", 10);
        links->Post();
    }
    ASSERT_TRUE(links->FindKey({1}));
    links->Edit();
    links->Set("Tag", 9);
    // Tag changes from 10 to 9 on the first link only; the links must still come back in order 10,
    // 11, 12.
    links->Post();
    Nos order;
    for (links->FindKey({1}); !links->Eof() && links->Get("RusNo").AsInt() == 1; links->Next())
        order.push_back(links->Get("BelNo").AsInt());
    EXPECT_EQ(order, (Nos{10, 11, 12}));
}

// Cancel in Edit state restores the stem; Cancel in Insert state adds nothing, leaves the cursor
// on "сава" and leaves Modified() false.
TEST_F(TableEdit, CancelDiscardsTheChanges) {
    ASSERT_TRUE(t->FindKey({W("сава")}));
    t->Edit();
    t->Set("Osnova", W("ява"));
    t->Cancel();
    EXPECT_EQ(t->EditState(), Table::State::Browse);
    EXPECT_EQ(Stem(), "сава");
    t->Insert();
    t->Set("No", 6);
    t->Set("Osnova", W("лес"));
    t->Cancel();
    EXPECT_EQ(t->RecordCount(), 8);
    EXPECT_EQ(Stem(), "сава");
    EXPECT_FALSE(t->Modified());
    EXPECT_EQ(Order(), (Nos{8, 4, 1, 5, 3, 2, 7, 9}));
}

// Next is called while the first link is being edited. Post must then store the Tag change on that
// first link, without overwriting link 2 or adding a record.
TEST_F(TableEdit, PostAppliesTheEditToTheEditedRecord) {
    auto links = CreateTable(SpecOf(TableId::Trans));
    for (int32_t rus : {1, 2}) {
        links->Insert();
        links->Set("RusNo", rus);
        links->Set("BelNo", rus * 10);
        links->Post();
    }
    links->First();
    links->Edit();
    links->Set("Tag", 3);
    links->Next();
    links->Post();
    ASSERT_TRUE(links->FindKey({2}));
    EXPECT_EQ(links->Get("BelNo").AsInt(), 20);
    EXPECT_EQ(links->RecordCount(), 2);
    ASSERT_TRUE(links->FindKey({1}));
    EXPECT_EQ(links->Get("BelNo").AsInt(), 10);
}

// Deleting 3 puts the cursor on 2, the next record under OsnovaInd.
TEST_F(TableEdit, DeleteMovesToTheNextRecord) {
    ASSERT_TRUE(t->FindKey({W("рук")}));
    t->Next();  // 3, the second of the three
    t->Delete();
    EXPECT_TRUE(t->Modified());
    EXPECT_EQ(No(), 2);
    EXPECT_EQ(t->RecordCount(), 7);
    EXPECT_EQ(Order(), (Nos{8, 4, 1, 5, 2, 7, 9}));
    t->SetIndexName("NoInd");
    EXPECT_FALSE(t->FindKey({3}));

    t->Last();
    t->Delete();  // nothing follows: the cursor goes to the new last record
    EXPECT_EQ(No(), 8);
    while (!t->IsEmpty()) t->Delete();
    // Once the table is empty, the cursor is at both ends with no record, and a further Delete
    // raises.
    EXPECT_TRUE(t->Eof());
    EXPECT_TRUE(t->Bof());
    EXPECT_FALSE(t->HasRecord());
    EXPECT_THROW(t->Delete(), Error);
}

// Inserting an existing No raises at Post, and the record stays in Insert state until Cancel;
// after Cancel the count is unchanged.
TEST_F(TableEdit, UniqueKeyViolationRaisesAndChangesNothing) {
    t->Insert();
    t->Set("No", 3);
    t->Set("Osnova", W("лес"));
    EXPECT_THROW(t->Post(), Error);
    t->Cancel();
    EXPECT_EQ(t->RecordCount(), 8);

    ASSERT_TRUE(t->FindKey({W("сава")}));
    t->Edit();
    t->Set("No", 1);
    t->Set("Osnova", W("ява"));
    // The failed Post changed neither index: 9 still reads "сава" and both orders are the same as
    // before.
    EXPECT_THROW(t->Post(), Error);
    t->Cancel();
    EXPECT_EQ(Order(), (Nos{8, 4, 1, 5, 3, 2, 7, 9}));
    t->SetIndexName("NoInd");
    EXPECT_EQ(Order(), (Nos{1, 2, 3, 4, 5, 7, 8, 9}));
    ASSERT_TRUE(t->FindKey({9}));
    EXPECT_EQ(Stem(), "сава");

    // Post on 9 keeps its own No, so the unique check must not count the record against itself.
    t->Edit();  // keeping its own unique key is no violation
    t->Set("EtalonNo", 1);
    EXPECT_NO_THROW(t->Post());
}

// The limits tested: Osnova takes up to 30 characters; EtalonNo takes -32768 to 32767; No takes
// 4999999; text for a number and an unknown field name raise. A failed Set keeps the value set
// before it.
TEST_F(TableEdit, ValuesOutOfRangeRaise) {
    t->Insert();
    EXPECT_NO_THROW(t->Set("Osnova", std::string(30, 'a')));
    EXPECT_THROW(t->Set("Osnova", std::string(31, 'a')), Error);
    EXPECT_EQ(t->Get("Osnova").AsString(), std::string(30, 'a'));
    EXPECT_NO_THROW(t->Set("EtalonNo", 32767));
    EXPECT_NO_THROW(t->Set("EtalonNo", -32768));
    EXPECT_THROW(t->Set("EtalonNo", 32768), Error);
    EXPECT_THROW(t->Set("EtalonNo", -32769), Error);
    EXPECT_EQ(t->Get("EtalonNo").AsInt(), -32768);
    EXPECT_NO_THROW(t->Set("No", 4999999));
    EXPECT_THROW(t->Set("No", "abc"), Error);
    EXPECT_THROW(t->Set("Mystery", 1), Error);
    t->Cancel();

    auto colloc = CreateTable(SpecOf(TableId::CollocB));
    colloc->Insert();
    EXPECT_NO_THROW(colloc->Set("Delim1", ","));
    // Delim1 takes one character; two are rejected.
    EXPECT_THROW(colloc->Set("Delim1", ", "), Error);
}

// No3 is never set, so it is null, while No2 set to 0 is not null. Null fields read as 0, false
// and the empty string through the typed getters, and setting Value() makes No2 null again.
TEST_F(TableEdit, UnsetFieldsAreNullAndReadAsZero) {
    auto colloc = CreateTable(SpecOf(TableId::CollocB));
    colloc->Insert();
    colloc->Set("No", 5000000);
    colloc->Set("No1", 17);
    colloc->Set("No2", 0);
    colloc->Post();
    const int no2 = colloc->FieldIndex("No2"), no3 = colloc->FieldIndex("No3");
    EXPECT_FALSE(colloc->IsNull(colloc->FieldIndex("No1")));
    EXPECT_FALSE(colloc->IsNull(no2));
    EXPECT_TRUE(colloc->IsNull(no3));
    EXPECT_TRUE(colloc->Get("No3").IsNull());
    EXPECT_EQ(colloc->GetInt(no3), 0);
    EXPECT_FALSE(colloc->GetBool(colloc->FieldIndex("Alt3")));
    EXPECT_EQ(colloc->GetString(colloc->FieldIndex("Delim3")), "");

    colloc->Edit();
    colloc->Set("No2", Value());
    colloc->Post();
    EXPECT_TRUE(colloc->IsNull(no2));
    EXPECT_EQ(colloc->GetInt(no2), 0);
}

// A WordsR table that is never filled: Edit and Get raise with no record, and Set raises outside
// edit or insert mode.
TEST_F(TableEdit, EditingWithoutARecordRaises) {
    auto empty = CreateTable(SpecOf(TableId::WordsR));
    EXPECT_THROW(empty->Edit(), Error);
    EXPECT_THROW(empty->Get("No"), Error);
    EXPECT_THROW(empty->Set("No", 1), Error);  // not in edit or insert mode
}

// ---------------------------------------------------------------- filters

class TableFilter : public ::testing::Test {
protected:
    // Paradigms No 1-6: kinds 1 3 3 4 3 5, the second and the fourth modified.
    std::unique_ptr<Table> t = CreateTable(SpecOf(TableId::EtalonB));

    // The six paradigms make Kind 3 match 2, 3 and 5, and Modif true match 2 and 4.
    void SetUp() override {
        const int kinds[] = {1, 3, 3, 4, 3, 5};
        for (int no = 1; no <= 6; ++no) {
            t->Insert();
            t->Set("No", no);
            t->Set("Kind", kinds[no - 1]);
            t->Set("Modif", no == 2 || no == 4);
            t->Post();
        }
    }

    int32_t No() const { return t->Get("No").AsInt(); }

    Nos Order() {
        Nos nos;
        for (t->First(); !t->Eof(); t->Next()) nos.push_back(No());
        return nos;
    }
    Nos ReverseOrder() {
        Nos nos;
        for (t->Last(); !t->Bof(); t->Prior()) nos.push_back(No());
        return nos;
    }
};

// Setting the filter text alone changes nothing until SetFiltered(true). Filtered, MoveBy(5) from
// 2 moves only 2 steps, to 5. FindKey skips the rejected 4, FindNearest 4 lands on 5, and Modif
// true finds 2 because 4 is hidden.
TEST_F(TableFilter, NavigationAndCountSeeOnlyAcceptedRecords) {
    t->SetFilterText("Kind = 3");
    EXPECT_EQ(t->RecordCount(), 6);  // not filtered until switched on
    t->SetFiltered(true);
    EXPECT_EQ(t->RecordCount(), 3);
    EXPECT_EQ(Order(), (Nos{2, 3, 5}));
    EXPECT_EQ(ReverseOrder(), (Nos{5, 3, 2}));
    t->First();
    EXPECT_EQ(t->MoveBy(5), 2);
    EXPECT_EQ(No(), 5);
    EXPECT_FALSE(t->FindKey({4}));
    EXPECT_TRUE(t->FindKey({3}));
    t->FindNearest({4});
    EXPECT_EQ(No(), 5);
    EXPECT_FALSE(t->Locate("Kind", {4}));
    EXPECT_TRUE(t->Locate("Modif", {true}));
    EXPECT_EQ(No(), 2);

    // A new text takes effect at once while the filter is on; the quoted number, brackets and
    // extra spaces are accepted, and only No 2 matches both conditions.
    t->SetFilterText("(Kind = '3') AND (Modif =  True)");
    EXPECT_EQ(Order(), (Nos{2}));
}

// A filter that matches nothing leaves the table empty and at Eof with no record; switching it off
// brings back all six records.
TEST_F(TableFilter, EmptyResultAndSwitchingOffRestoresEverything) {
    t->SetFilterText("Kind = 2");
    t->SetFiltered(true);
    EXPECT_TRUE(t->IsEmpty());
    EXPECT_EQ(t->RecordCount(), 0);
    t->First();
    EXPECT_TRUE(t->Eof());
    EXPECT_FALSE(t->HasRecord());
    EXPECT_FALSE(t->FindKey({1}));
    t->SetFiltered(false);
    EXPECT_EQ(t->RecordCount(), 6);
    EXPECT_TRUE(t->HasRecord());
    EXPECT_EQ(Order(), (Nos{1, 2, 3, 4, 5, 6}));
}

// Every record is set to Modif false first, so "Modif = True" matches nothing.
TEST_F(TableFilter, NoModifiedRecordsLeavesTheTableEmpty) {
    for (t->First(); !t->Eof(); t->Next()) {
        t->Edit();
        t->Set("Modif", false);
        t->Post();
    }
    t->SetFilterText("Modif = True");
    t->SetFiltered(true);
    EXPECT_TRUE(t->IsEmpty());
    EXPECT_TRUE(Order().empty());
    t->SetFiltered(false);
    EXPECT_EQ(t->RecordCount(), 6);
    EXPECT_EQ(Order(), (Nos{1, 2, 3, 4, 5, 6}));
}

// A record must pass both the callback (odd No) and the expression (Kind 3): 3 and 5. With the
// callback removed the expression alone gives 2, 3, 5, and with the text also empty every record
// is counted.
TEST_F(TableFilter, CallbackAndExpressionMustBothAccept) {
    t->SetFilterCallback([](const Table& table, const Record& r) {
        return table.FieldValue(r, table.FieldIndex("No")).AsInt() % 2 == 1;
    });
    t->SetFiltered(true);
    EXPECT_EQ(Order(), (Nos{1, 3, 5}));
    t->SetFilterText("Kind = 3");
    EXPECT_EQ(Order(), (Nos{3, 5}));
    t->SetFilterCallback(nullptr);
    EXPECT_EQ(Order(), (Nos{2, 3, 5}));
    t->SetFilterText("");
    EXPECT_EQ(t->RecordCount(), 6);
}

// Switching the filter on while on rejected No 4 moves the cursor to 2, the first accepted record,
// not to 5, the next one after 4. Switching it off keeps the current record.
TEST_F(TableFilter, SwitchingOnMovesOffARejectedRecord) {
    ASSERT_TRUE(t->FindKey({4}));
    t->SetFilterText("Kind = 3");
    t->SetFiltered(true);
    EXPECT_EQ(No(), 2);
    ASSERT_TRUE(t->FindKey({5}));
    t->SetFiltered(false);
    EXPECT_EQ(No(), 5);
}

// Both a syntax error and an unknown field raise, and the filter in force stays as it was.
TEST_F(TableFilter, BadExpressionRaisesAndKeepsTheFilter) {
    t->SetFilterText("Kind = 3");
    t->SetFiltered(true);
    EXPECT_THROW(t->SetFilterText("Kind = "), Error);
    EXPECT_THROW(t->SetFilterText("Sort = 3"), Error);
    EXPECT_EQ(t->FilterText(), "Kind = 3");
    EXPECT_EQ(t->RecordCount(), 3);
    EXPECT_EQ(Order(), (Nos{2, 3, 5}));
}

// Filters on the link and collocation tables: only the two links with RusNo 1234 pass, and nested
// OR and AND with <> keep 5000000 and 5000002.
TEST_F(TableFilter, LinkAndCollocationForms) {
    auto links = CreateTable(SpecOf(TableId::Trans));
    const int32_t pairs[][2] = {{1234, 1}, {1, 1234}, {1234, 2}, {77, 3}};
    for (const auto& p : pairs) {
        links->Insert();
        links->Set("RusNo", p[0]);
        links->Set("BelNo", p[1]);
        links->Post();
    }
    links->SetFilterText("RusNo = 1234");
    links->SetFiltered(true);
    EXPECT_EQ(links->RecordCount(), 2);
    Nos bel;
    for (links->First(); !links->Eof(); links->Next()) bel.push_back(links->Get("BelNo").AsInt());
    EXPECT_EQ(bel, (Nos{1, 2}));

    auto colloc = CreateTable(SpecOf(TableId::CollocB));
    const int32_t slots[][3] = {{5000000, 7, 8}, {5000001, 7, 9}, {5000002, 6, 7}, {5000003, 8, 6}};
    for (const auto& s : slots) {
        colloc->Insert();
        colloc->Set("No", s[0]);
        colloc->Set("No1", s[1]);
        colloc->Set("No2", s[2]);
        colloc->Post();
    }
    colloc->SetFilterText("((No1 = 7) OR (No2 = 7)) AND (No <> 5000001)");
    colloc->SetFiltered(true);
    Nos nos;
    for (colloc->First(); !colloc->Eof(); colloc->Next()) nos.push_back(colloc->Get("No").AsInt());
    EXPECT_EQ(nos, (Nos{5000000, 5000002}));
}

// ---------------------------------------------------------------- cursor

class TableCursor : public WordsTable {
protected:
    void SetUp() override { AddSampleWords(); }
};

// Bof holds after First and after Prior on the first record; Eof holds after Last while the last
// record can still be read; Next at the end leaves the cursor on 9.
TEST_F(TableCursor, FirstLastNextPrior) {
    t->First();
    EXPECT_TRUE(t->Bof());
    EXPECT_FALSE(t->Eof());
    EXPECT_EQ(No(), 8);
    t->Prior();
    EXPECT_TRUE(t->Bof());
    EXPECT_EQ(No(), 8);
    t->Next();
    EXPECT_FALSE(t->Bof());
    EXPECT_EQ(No(), 4);
    t->Last();
    EXPECT_TRUE(t->Eof());
    EXPECT_EQ(No(), 9);
    t->Prior();
    EXPECT_FALSE(t->Eof());
    EXPECT_EQ(No(), 7);
    t->Next();
    t->Next();
    EXPECT_TRUE(t->Eof());
    EXPECT_EQ(No(), 9);
}

// MoveBy returns the steps actually taken. From position 0 (8): +3 reaches 5, -2 reaches 4 at
// position 1, -5 takes only -1 back to 8, and +100 takes 7 to 9, the last of the eight records.
TEST_F(TableCursor, MoveByStopsAtTheEnds) {
    t->First();
    EXPECT_EQ(t->MoveBy(3), 3);
    EXPECT_EQ(No(), 5);
    EXPECT_EQ(t->MoveBy(-2), -2);
    EXPECT_EQ(No(), 4);
    EXPECT_EQ(t->MoveBy(0), 0);
    EXPECT_EQ(t->MoveBy(-5), -1);
    EXPECT_TRUE(t->Bof());
    EXPECT_EQ(No(), 8);
    EXPECT_EQ(t->MoveBy(100), 7);
    EXPECT_TRUE(t->Eof());
    EXPECT_EQ(No(), 9);
}

// An empty StemB table is at Bof and Eof at once, and MoveBy moves 0 steps.
TEST_F(TableCursor, EmptyTableIsAtBothEnds) {
    auto empty = CreateTable(SpecOf(TableId::StemB));
    EXPECT_TRUE(empty->IsEmpty());
    empty->First();
    EXPECT_TRUE(empty->Eof());
    EXPECT_TRUE(empty->Bof());
    empty->Last();
    empty->Next();
    EXPECT_TRUE(empty->Eof());
    EXPECT_FALSE(empty->HasRecord());
    EXPECT_EQ(empty->MoveBy(1), 0);
}

// The bookmark holds No 3. It still leads back to 3 after the index changes, Next then follows
// NoInd (giving 4), and a default Bookmark fails.
TEST_F(TableCursor, BookmarkReturnsToTheRecord) {
    ASSERT_TRUE(t->FindKey({W("рук")}));
    t->Next();
    const Bookmark mark = t->GetBookmark();
    t->Last();
    ASSERT_TRUE(t->GotoBookmark(mark));
    EXPECT_EQ(No(), 3);
    t->Next();
    EXPECT_EQ(No(), 2);

    t->SetIndexName("NoInd");
    t->First();
    ASSERT_TRUE(t->GotoBookmark(mark));
    EXPECT_EQ(No(), 3);
    t->Next();
    EXPECT_EQ(No(), 4);
    EXPECT_FALSE(t->GotoBookmark(Bookmark{}));
}

// In each order, a bookmark of deleted "сава" fails without moving the cursor. It must also fail
// after an identical word is added, even when the new record reuses the deleted record's storage.
TEST_F(TableCursor, BookmarkOfADeletedRecordFails) {
    for (const char* index : {static_cast<const char*>(nullptr), "OsnovaInd", "NoInd"}) {
        SCOPED_TRACE(index ? index : "record order");
        Use(index);
        ASSERT_TRUE(t->Locate("Osnova", {W("сава")}));
        const Bookmark mark = t->GetBookmark();
        t->Delete();
        t->First();
        const int32_t first = No();
        EXPECT_FALSE(t->GotoBookmark(mark));
        EXPECT_EQ(No(), first);
        Add(9, "сава", 11);  // may be made in the deleted record's place
        EXPECT_FALSE(t->GotoBookmark(mark));
    }
}

// The callback writes Lemma into its string slot and clears bit lemma of nulls, so the null bit
// number is the field's index. It runs once per fetched record only while recalcOnFetch is on: 8
// for a full walk, then 1 for FindKey.
TEST_F(TableCursor, RecalcOnFetchRunsTheCalculation) {
    const int lemma = t->FieldIndex("Lemma");
    int calls = 0;
    t->onCalcFields = [&](Table& table, Record& r) {
        ++calls;
        r.strings[table.Fields()[lemma].slot] = table.FieldValue(r, table.FieldIndex("Osnova")).AsString() + "a";
        r.nulls &= ~(uint64_t{1} << lemma);
    };
    EXPECT_EQ(Order().size(), 8u);
    EXPECT_EQ(calls, 0);  // off by default

    t->recalcOnFetch = true;
    EXPECT_EQ(Order().size(), 8u);
    EXPECT_EQ(calls, 8);
    ASSERT_TRUE(t->FindKey({W("сава")}));
    EXPECT_EQ(calls, 9);
    EXPECT_EQ(U(t->Get("Lemma").AsString()), "саваa");

    t->recalcOnFetch = false;
    t->First();
    t->Next();
    EXPECT_EQ(calls, 9);
}

}  // namespace
}  // namespace kunimor
