#include "translator/CountedNouns.h"

#include "ground/Direction.h"
#include "ground/Language.h"
#include "translator/ElementBuilder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

using namespace kunimor;

namespace {

// The forms of the last word of text, read as given, that stay.
std::vector<int> Kept(int lang, const char* text, std::initializer_list<TWordForm> readings) {
    const int savedSource = SourceLang;
    SourceLang = lang;
    ElementBuilder els(text);
    const std::size_t noun = els.size() - 1;
    els.With(noun, readings);
    PreferGenitiveAfterNumerals();
    SourceLang = savedSource;
    return ReadingForms(els[noun]);
}

}  // namespace

TEST(CountedNouns, AfterANumeralOfManyTheNounIsTheGenitivePlural) {
    struct TCase {
        int Lang;
        const char* Text;  // the noun is the last word
        std::vector<int> Kept;
    } const cases[] = {
        {kBelarusian, "пяць гадзін", {8}},
        {kBelarusian, "у 5 гадзін", {8}},
        {kBelarusian, "у 25 гадзін", {8}},
        {kBelarusian, "у 12 гадзін", {8}},
        {kBelarusian, "некалькі гадзін", {8}},
        {kRussian, "двадцать часов", {8}},
        // no count of many: the readings stay for agreement to choose
        {kBelarusian, "бачу гадзін", {8, 10}},
        {kBelarusian, "у 22 гадзін", {8, 10}},
        {kBelarusian, "у 2,5 гадзін", {8, 10}},
        {kBelarusian, "у A5 гадзін", {8, 10}},
        {kRussian, "пяць часов", {8, 10}},  // a Belarusian numeral in Russian text
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(Kept(c.Lang, c.Text, {Noun(1, 8, 2), Noun(1, 10, 2)}), c.Kept);
    }
}

// минут: of минута, a noun минут and минуть's "they pass": counted, only the first.
TEST(CountedNouns, WhatANumeralOfManyCountsIsNoVerbNorAnotherForm) {
    EXPECT_EQ(Kept(kRussian, "пятнадцать минут", {Noun(1, 8, 2), Noun(2, 1, 1), Verb(3, 7)}), std::vector<int>{8});
    EXPECT_EQ(Kept(kRussian, "видят минут", {Noun(1, 8, 2), Noun(2, 1, 1), Verb(3, 7)}), (std::vector<int>{8, 1, 7}));
}

TEST(CountedNouns, AfterAFractionOrRussianDigitsOfTwoToFourTheNounIsTheGenitiveSingular) {
    struct TCase {
        const char* Text;  // the noun is the last word
        std::vector<int> Kept;
        int Lang = kBelarusian;
    } const cases[] = {
        {"у 2,5 гадзіны", {2}},
        {"у 1.5 гадзіны", {2}},
        {"(0,5 гадзіны", {2}},
        // whole numbers leave the choice to agreement and transfer, but
        // Russian counts 2-4 in the genitive singular too
        {"у 3 гадзіны", {2, 7, 10}},
        {"у 3 гадзіны", {2}, kRussian},
        {"у 23 гадзіны", {2}, kRussian},
        {"у 13 гадзіны", {2, 7, 10}, kRussian},
        {"у 25 гадзіны", {2, 7, 10}},
        // a number glued to a word counts nothing
        {"у v2.5 гадзіны", {2, 7, 10}},
        {"у 2,5гадзіны", {2, 7, 10}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(Kept(c.Lang, c.Text, {Noun(1, 2, 2), Noun(1, 7, 2), Noun(1, 10, 2)}), c.Kept);
    }
}

// часов is of час and of the plural-only часы: counted, it is of час; a
// plural-only noun with no rival stays (пяць сутак).
TEST(CountedNouns, ANumeralCountsTheNounWithASingular) {
    struct TCase {
        const char* Text;
        std::vector<kunimor::TWordForm> Readings;
        std::vector<int32_t> Kept;  // word numbers
    } const cases[] = {
        {"пять часов", {Noun(1, 8, 4), Noun(2, 8, 1)}, {2}},
        {"пять суток", {Noun(1, 8, 4)}, {1}},
        {"мои часов", {Noun(1, 8, 4), Noun(2, 8, 1)}, {1, 2}},  // not counted
    };
    const int savedSource = SourceLang;
    SourceLang = kRussian;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        ElementBuilder els(c.Text);
        for (const TWordForm& f : c.Readings) els.With(1, {f});
        PreferGenitiveAfterNumerals();
        std::vector<int32_t> kept;
        for (const TWordForm* f = els[1]->Readings; f; f = f->Next) kept.push_back(f->WordNo);
        EXPECT_EQ(kept, c.Kept);
    }
    SourceLang = savedSource;
}
