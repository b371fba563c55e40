/*
 * Checks TNearSpellings, which proposes spellings near a written word and passes each one to a
 * visitor. ForEachHabitUndone offers spellings that undo habits carried from Russian into
 * Belarusian writing. ForEachOneLetterChange offers spellings one letter away, never the word
 * itself. Learn narrows the one-letter changes to spellings whose trigrams occur in the set it is
 * given, and an empty set lifts that narrowing. A visitor that returns true stops the walk, and
 * the call then returns true. SlipCost ranks two meanings of one written word, the lower cost
 * being the likelier.
 */
#include "ground/NearSpellings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/Text.h"

namespace kunimor {
namespace {

// Runs the chosen walk over the word and gathers every offer. The visitor returns false each time,
// so the walk always runs to its end.
std::vector<std::string> Collected(bool (TNearSpellings::*kind)(std::string_view, const TNearSpellings::TVisit&) const,
                                   const TNearSpellings& near, std::string_view word) {
    std::vector<std::string> out;
    (near.*kind)(W(std::string(word)), [&](const std::string& s) {
        out.push_back(U(s));
        return false;
    });
    return out;
}

bool Has(const std::vector<std::string>& spellings, const std::string& s) {
    return std::find(spellings.begin(), spellings.end(), s) != spellings.end();
}

struct HabitCase {
    const char* habit;
    const char* written;
    const char* meant;
};

TEST(NearSpellings, UndoTheRussianHabits) {
    const TNearSpellings near;
    // One row per habit. The second row shows that a single offer may change every о of the word
    // at once, turning молоко into малака.
    for (const HabitCase& c : std::vector<HabitCase>{{"unstressed о", "малоко", "малако"},
                                                     {"every о at once", "молоко", "малака"},
                                                     {"е for э", "тема", "тэма"},
                                                     {"е for я", "дзесеты", "дзесяты"},
                                                     {"reflexive ending", "вучытся", "вучыцца"},
                                                     {"infinitive", "рабіть", "рабіць"},
                                                     {"neuter adjective", "новое", "новае"},
                                                     {"genitive adjective", "новога", "новага"},
                                                     {"щ", "щасце", "шчасце"},
                                                     {"ъ", "абъява", "аб'ява"},
                                                     {"и", "сила", "сіла"}}) {
        EXPECT_TRUE(Has(Collected(&TNearSpellings::ForEachHabitUndone, near, c.written), c.meant))
            << c.habit << ": " << c.written;
    }
    EXPECT_TRUE(Collected(&TNearSpellings::ForEachHabitUndone, near, "хата").empty()) << "no habit in it";
}

TEST(NearSpellings, OneLetterChangesUndoEveryKindOfTypo) {
    const TNearSpellings near;
    // In order: a letter left out, two letters swapped, a letter put in, a letter changed, and a
    // letter doubled.
    for (const char* typo : {"кнга", "кінга", "кнііга", "кнуга", "ккніга"})
        EXPECT_TRUE(Has(Collected(&TNearSpellings::ForEachOneLetterChange, near, typo), "кніга")) << typo;
    EXPECT_FALSE(Has(Collected(&TNearSpellings::ForEachOneLetterChange, near, "кніга"), "кніга"))
        << "the word itself is never offered";
}

TEST(NearSpellings, LearntCombinationsPassOverSpellingsNoWordHas) {
    TTrigramSet set;
    for (const char* t : {"кні", "ніг", "іга"}) set.TrigramsAny.Add(W(t));
    TNearSpellings near;
    near.Learn(set);
    // Only кні, ніг and іга are known, so кнага, whose trigram кна is absent, is not offered, and
    // fewer than ten offers remain.
    const std::vector<std::string> offered = Collected(&TNearSpellings::ForEachOneLetterChange, near, "кнга");
    EXPECT_TRUE(Has(offered, "кніга"));
    EXPECT_FALSE(Has(offered, "кнага")) << "кна is no word's";
    EXPECT_LT(offered.size(), 10U);
    // Learning an empty set removes the filter instead of rejecting every offer.
    near.Learn(TTrigramSet{});
    EXPECT_TRUE(Has(Collected(&TNearSpellings::ForEachOneLetterChange, near, "кнга"), "кнага"))
        << "an empty set is no knowledge";
}

TEST(NearSpellings, StopWhenTheVisitorIsSatisfied) {
    const TNearSpellings near;
    int visits = 0;
    // The visitor asks to stop on the third offer, so the walk ends there and reports true.
    EXPECT_TRUE(near.ForEachOneLetterChange(W("кнга"), [&](const std::string&) { return ++visits == 3; }));
    EXPECT_EQ(visits, 3);
}

}  // namespace
}  // namespace kunimor

namespace kunimor {
namespace {

struct SlipOrder {
    const char* written;
    const char* likelier;
    const char* lesser;
    const char* why;
};

// Each row pairs a written word with two meanings, and SlipCost of the likelier one must be
// strictly lower.
TEST(NearSpellings, SlipCostRanksTheLikelierMeaningFirst) {
    for (const SlipOrder& c : std::initializer_list<SlipOrder>{
             {"кнга", "кніга", "юнга", "a letter left out beats a first letter struck for a far key"},
             {"кінга", "кніга", "кінза", "two letters swapped beat a letter changed"},
             {"хаата", "хата", "хаат", "a letter doubled beats another letter put in"},
             {"малако", "малака", "малакі", "a like sound (о for а) beats a letter unlike it"},
             {"хата", "хара", "хама", "р stands beside т on the keyboard, м does not"},
         })
        EXPECT_LT(TNearSpellings::SlipCost(W(c.written), W(c.likelier)),
                  TNearSpellings::SlipCost(W(c.written), W(c.lesser)))
            << c.why;
}

}  // namespace
}  // namespace kunimor
