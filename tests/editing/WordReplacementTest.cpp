/*
 * Checks how PlanWordReplacement treats a new entry that replaces an old one with the same stem
 * and kind. The plan either takes an answer at once, or shows a dialog with a preset answer and
 * says whether keeping both is offered. The form strings hold one field per slot, separated by
 * ";", and each field is joined to the stem. CompareForms is checked on its own with hand-built
 * tables whose slots hold a main text and a second text.
 */
#include "editing/WordReplacement.h"

#include "dictionary/TagCodes.h"
#include "support/Text.h"

#include <gtest/gtest.h>

using namespace kunimor;

namespace {

constexpr const char* kBrat = "@;а;у;а;ом;е;ья;ьев;ьям;ьев;ьями;ьях";        // animate
constexpr const char* kDom = "@;а;у;@;ом;е;а;ов;ам;а;ами;ах;о";              // inanimate
constexpr const char* kNov = "ый|@;ая|а;ое|о;ые|ы;ого;ой;ого;ых;ому;ой;ому;ым;ый|ого;ую;ое;ые|ых;ым;ой|ою;ым;ыми;ом;ой;ом;ых;о|ому;о";
constexpr const char* kChita =
    "ть;ю;ем;ешь;ете;ет;ют;я;л;ла;ло;ли;в;й;йте;ться;юсь;емся;ешься;етесь;ется;ются;ясь;лся;лась;лось;лись;вшись;йся;йтесь";

// from must occur in forms; when find returns npos, std::string::replace throws std::out_of_range.
std::string Replaced(std::string forms, const std::string& from, const std::string& to) {
    forms.replace(forms.find(from), from.size(), to);
    return forms;
}

// answerOrPreset is compared with the plan's Preset when a dialog is expected and with its Answer
// otherwise. offerBoth is checked only when a dialog is expected.
struct Case {
    const char* what;
    int kind;
    const char* stem;
    std::string oldForms, newForms;
    int oldGender, newGender;
    bool dialog;
    TReplaceAnswer answerOrPreset;
    bool offerBoth;
};

TEST(WordReplacement, TheFormsDecideOrPresetTheDialog) {
    // In the second row the old forms leave the six plural fields empty. The fourth row changes
    // the field е to у and gives ов a second text ей.
    const Case cases[] = {
        {"identical animate masculine nouns may be one common-gender noun", kNoun, "брат", kBrat, kBrat, 1, 1, true,
         kKeepBoth, true},
        {"an inanimate noun is replaced at once", kNoun, "дом", kDom, kDom, 1, 1, false, kReplaceOld, false},
        {"a noun that only gains its plural is replaced", kNoun, "дом", "@;а;у;@;ом;е;;;;;;;о", kDom, 1, 1, false,
         kReplaceOld, false},
        {"nouns that differ only in slots 6 and 8 are replaced", kNoun, "дом", kDom,
         Replaced(Replaced(kDom, ";е;", ";у;"), ";ов;", ";ов|ей;"), 1, 1, false, kReplaceOld, false},
        {"an adjective that loses forms keeps the old one by default", kAdjective, "нов", kNov,
         Replaced(kNov, "ый|@;", "ый;"), 0, 0, true, kKeepOld, false},
        {"an adjective conflict past slot 4 replaces by default", kAdjective, "нов", kNov,
         Replaced(kNov, ";ого;ой;", ";аго;ой;"), 0, 0, true, kReplaceOld, false},
        {"a verb conflict offers all three", kImperfectiveVerb, "чита", kChita, Replaced(kChita, ";ю;", ";ую;"), 0, 0,
         true, kKeepBoth, true},
    };
    for (const Case& c : cases) {
        TReplaceQuestion q;
        q.Lang = 0;
        q.Kind = c.kind;
        q.OldStem = q.NewStem = W(c.stem);
        q.OldForms = W(c.oldForms);
        q.NewForms = W(c.newForms);
        q.OldGender = c.oldGender;
        q.NewGender = c.newGender;
        const TReplacementPlan plan = PlanWordReplacement(q);
        EXPECT_EQ(plan.ShowDialog, c.dialog) << c.what;
        EXPECT_EQ(c.dialog ? plan.Preset : plan.Answer, c.answerOrPreset) << c.what;
        if (c.dialog) {
            EXPECT_EQ(plan.OfferBoth, c.offerBoth) << c.what;
        }
    }
}

TEST(WordReplacement, TheDialogNamesTheOldWordAndTheCommonGenderCase) {
    // Both entries are the same animate masculine noun: the common-gender case of the first row.
    TReplaceQuestion q{0, kNoun, W("брат"), W(kBrat), 1, W("брат"), W(kBrat), 1};
    const TReplacementPlan plan = PlanWordReplacement(q);
    EXPECT_EQ(U(RussianText(plan.Caption)), "Замена слова \"брат\"");
    EXPECT_EQ(plan.Info, (TEditMessage{TEditMsg::ReplaceCommonGender, {W("брат")}}));
    // The old table has 13 slots although kBrat has 12 fields. Slot 6 is the field ья joined to
    // the stem, giving братья.
    ASSERT_EQ(plan.Old.Slots.size(), 13u);
    EXPECT_EQ(U(plan.Old.Slots[6][0]), "братья");
}

TEST(WordReplacement, ComparisonTellsGainsFromLossesFromConflicts) {
    TFormTable a, b;
    // Each slot here is {main, second}, and an empty text is a gap.
    a.Slots = {{"x", ""}, {"y", ""}};
    b.Slots = {{"x", ""}, {"y", ""}};
    EXPECT_EQ(CompareForms(a, b), TFormsComparison::Identical);
    b.Slots[0][1] = "z";
    // b fills a gap that a leaves, so the old side lacks a form. With the arguments swapped, the
    // new side does.
    EXPECT_EQ(CompareForms(a, b), TFormsComparison::OldLacks);
    EXPECT_EQ(CompareForms(b, a), TFormsComparison::NewLacks);
    a.Slots[1][1] = "w";  // a gap on each side
    EXPECT_EQ(CompareForms(a, b), TFormsComparison::Conflict);
    a.Slots[1][1] = "";
    // Both sides fill the same place with different texts, which counts as a conflict, not as a
    // gain or a loss.
    a.Slots[1][0] = "v";
    EXPECT_EQ(CompareForms(a, b), TFormsComparison::Conflict);
}

}  // namespace
