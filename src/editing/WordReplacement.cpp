/*
 * Builds a table of every form of an old and a new word of one kind, with a main and an
 * alternative variant per slot, then compares the two tables to decide how to handle replacing the
 * old word. PlanWordReplacement either answers at once or shows the dialog with a preset action
 * and says whether keeping both is offered. The comparison reports a conflict when a slot has two
 * different non-empty forms, or when each word has forms the other lacks.
 */
#include "editing/WordReplacement.h"

#include "dictionary/TagCodes.h"
#include "morphology/FormSynthesis.h"
#include "morphology/FormsText.h"


namespace kunimor {

namespace {

constexpr int kInanimate = 1;

// Whether two nouns may be the two genders of one common-gender noun.
bool MayFormCommonGender(const TReplaceQuestion& q) {
    // A noun counts as animate when Animacy gives anything other than kInanimate; the flag passed
    // is whether the gender is masculine.
    auto animate = [](const std::string& forms, int gender) {
        return Animacy(forms, gender == kRodMasculine, kNoun) != kInanimate;
    };
    auto gendered = [](int gender) { return gender == kRodMasculine || gender == kRodFeminine; };
    // Both nouns must be animate, and at least one of the two genders must be masculine or
    // feminine.
    return animate(q.OldForms, q.OldGender) && animate(q.NewForms, q.NewGender) &&
           (gendered(q.OldGender) || gendered(q.NewGender));
}

// Whether every slot in [first, last] (1-based) of the given variants agrees.
bool SlotsAgree(const TFormTable& a, const TFormTable& b, int first, int last, bool withAlternatives) {
    // The loop stops at the end of a's slots, so a range past them checks only the slots that
    // exist; withAlternatives also compares variant [1].
    for (int slot = first; slot <= last && slot <= static_cast<int>(a.Slots.size()); ++slot)
        for (int v = 0; v < (withAlternatives ? 2 : 1); ++v)
            if (a.Slots[slot - 1][v] != b.Slots[slot - 1][v]) return false;
    return true;
}

// Whether the forms differ only in noun slots 6, 8 and 13.
bool DifferOnlyInLooseSlots(const TFormTable& a, const TFormTable& b) {
    for (size_t i = 0; i < a.Slots.size(); ++i) {
        const int slot = static_cast<int>(i) + 1;
        if (slot == 6 || slot == 8 || slot == 13) continue;
        // Whole slots are compared, so main and alternative must both match; slots 6, 8 and 13 are
        // skipped in both variants.
        if (a.Slots[i] != b.Slots[i]) return false;
    }
    return true;
}

}  // namespace

// Returns empty when every form is empty or "?".
std::string TFormTable::Lemma() const {
    for (const auto& slot : Slots)
        for (const std::string& form : slot)
            if (!form.empty() && form != "?") return form;
    return {};
}

TFormTable BuildFormTable(int lang, int kind, const std::string& stem, const std::string& forms) {
    TFormTable table;
    // One entry per slot of the kind, with v == 1 asking TryBuildForm for the alternative form.
    table.Slots.resize(FormCount(kind));
    for (int slot = 1; slot <= FormCount(kind); ++slot)
        for (int v = 0; v < 2; ++v) {
            std::string form;
            // A failed synthesis keeps what the rules built: it is compared and shown as it is.
            TryBuildForm(lang, stem, forms, true, form, v == 1, slot);
            table.Slots[slot - 1][v] = form;
        }
    return table;
}

TFormsComparison CompareForms(const TFormTable& oldForms, const TFormTable& newForms) {
    bool oldLacks = false, newLacks = false;
    // Only slots present in both tables are compared. For example, old "x" against new "" sets
    // newLacks, and old "" against new "y" sets oldLacks.
    for (size_t i = 0; i < oldForms.Slots.size() && i < newForms.Slots.size(); ++i)
        for (int v = 0; v < 2; ++v) {
            const std::string& o = oldForms.Slots[i][v];
            const std::string& n = newForms.Slots[i][v];
            if (o == n) continue;
            if (o.empty()) oldLacks = true;
            else if (n.empty()) newLacks = true;
            else return TFormsComparison::Conflict;
        }
    // Each word has forms the other lacks, so neither word contains the other.
    if (oldLacks && newLacks) return TFormsComparison::Conflict;
    if (oldLacks) return TFormsComparison::OldLacks;
    if (newLacks) return TFormsComparison::NewLacks;
    return TFormsComparison::Identical;
}

TReplacementPlan PlanWordReplacement(const TReplaceQuestion& q) {
    TReplacementPlan plan;
    plan.Old = BuildFormTable(q.Lang, q.Kind, q.OldStem, q.OldForms);
    plan.New = BuildFormTable(q.Lang, q.Kind, q.NewStem, q.NewForms);
    const std::string oldLemma = plan.Old.Lemma();
    plan.Caption = {TEditMsg::ReplaceWordCaption, {oldLemma}};
    plan.Info = {TEditMsg::ReplaceWrongForms, {oldLemma, plan.New.Lemma()}};
    // Both lambdas capture plan by reference and return a copy, so the caption, info and tables
    // set above are in every result.
    auto answer = [&plan](TReplaceAnswer a) {
        plan.ShowDialog = false;
        plan.Answer = a;
        return plan;
    };
    auto dialog = [&plan] {
        plan.ShowDialog = true;
        return plan;
    };

    const TFormsComparison outcome = CompareForms(plan.Old, plan.New);
    if (outcome != TFormsComparison::Conflict) {
        // Identical animate nouns that may be the two genders of one word get the dialog with
        // keeping both preset, and keeping both stays offered.
        if (q.Kind == kNoun && outcome == TFormsComparison::Identical && MayFormCommonGender(q)) {
            plan.Info = {TEditMsg::ReplaceCommonGender, {oldLemma}};
            plan.Preset = kKeepBoth;
            return dialog();
        }
        // If the new word only drops forms, keeping the old one is preset; otherwise replacing is.
        // Either way, keeping both is no longer offered.
        plan.Preset = outcome == TFormsComparison::NewLacks ? kKeepOld : kReplaceOld;
        plan.OfferBoth = false;
        if (q.Kind == kNoun && outcome == TFormsComparison::OldLacks) return answer(kReplaceOld);
    }
    // This is also reached for a conflict, so a noun whose forms differ only in slots 6, 8 and 13
    // is replaced without a dialog.
    if (q.Kind == kNoun && DifferOnlyInLooseSlots(plan.Old, plan.New)) return answer(kReplaceOld);
    // OfferBoth is still true here only when the comparison found a conflict.
    if (plan.OfferBoth) {
        bool sameWord = false;
        if (q.Kind == kAdjective) sameWord = SlotsAgree(plan.Old, plan.New, 1, 4, true);
        if (q.Kind == kNoun) {
            const auto& first = plan.Old.Slots;
            // Slots 1-6 must agree unless old slot 1 is empty, and slots 7-12 must agree unless
            // old slot 7 (first[6]) is empty. Only main variants are compared.
            sameWord = (first[0][0].empty() || SlotsAgree(plan.Old, plan.New, 1, 6, false)) &&
                       (first[6][0].empty() || SlotsAgree(plan.Old, plan.New, 7, 12, false));
        }
        if (sameWord) {
            plan.OfferBoth = false;
            // The preset of keeping both would name an action that is no longer offered, so
            // replacing is preset instead.
            if (plan.Preset == kKeepBoth) plan.Preset = kReplaceOld;
        }
    }
    return dialog();
}

}  // namespace kunimor
