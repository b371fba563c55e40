/*
 * Lets the user assemble a collocation from a typed phrase or an existing record, then hands it to
 * the editing module's SaveCollocation. Each row holds one member's text, its separator, a Fixed
 * flag and the dictionary variants found for its text, one of which is chosen. At most one row is
 * the main row, and SetMain and SetFixed keep it unfixed. CheckSave is meant to be called before
 * Record or Save, because Record silently skips rows with no chosen variant.
 */
#include "editing/CollocDraft.h"

#include "dictionary/CollocMemberText.h"
#include "dictionary/DirectionSwitch.h"
#include "dictionary/FormDescription.h"
#include "dictionary/StemSeeker.h"
#include "ground/LetterCase.h"
#include "ground/SeparatorClass.h"
#include "ground/SplitWords.h"
#include "morphology/KindNames.h"
#include "morphology/WordKind.h"

#include <algorithm>

namespace kunimor {

namespace {

constexpr int kMinWords = 2;

}  // namespace

TCollocDraft::TCollocDraft(TBelEditModule& module, int lang, const std::string& phrase)
    : module_(module), lang_(lang == 1 ? 1 : 0) {
    std::string separators;
    std::vector<std::string> words;
    // One word more than a collocation holds, so that a sixth is refused
    // rather than dropped.
    SplitWords(lang_, LowerCaseCyr(phrase), kCollocSlots + 1, separators, words);
    // A phrase that splits into fewer than two words, or into more than a collocation can hold, is
    // refused here, so a draft built from a phrase always starts with a valid member count.
    if (words.size() < kMinWords || words.size() > kCollocSlots) throw TEditRefusal({TEditMsg::CollocWordCount, {}});
    for (size_t i = 0; i < words.size(); ++i) {
        AddRow(words[i], i < separators.size() ? separators[i] : ' ', true);
        ReadVariants(static_cast<int>(i));
    }
}

TCollocDraft::TCollocDraft(TBelEditModule& module, int lang, const TCollocRec& record)
    : module_(module), lang_(lang == 1 ? 1 : 0) {
    // Members are read up to the first empty one (No 0 or less). A member with a stored form is
    // shown as fixed, matching how Record stores a form only for fixed rows.
    for (const TCollocWord& word : record.Words) {
        if (word.No <= 0) break;
        AddRow(CollocMemberText(module_, lang_, word), word.Delim == 0 ? ' ' : word.Delim, word.Frm != 0);
        ReadVariants(static_cast<int>(rows_.size()) - 1, word.No, word.Frm);
    }
    // An out-of-range MainPar, such as -1, leaves main_ at its initial value.
    if (record.MainPar >= 0 && record.MainPar < static_cast<int>(rows_.size())) main_ = record.MainPar;
}

void TCollocDraft::AddRow(std::string text, char separator, bool fixed) {
    TCollocWordRow row;
    row.Text = std::move(text);
    row.Separator = separator;
    row.Fixed = fixed;
    rows_.push_back(std::move(row));
}

void TCollocDraft::ReadVariants(int row, int32_t no, int form) {
    TCollocWordRow& r = rows_[row];
    r.Variants.clear();
    {
        TDirectionSwitch direction(module_, lang_);
        // Results with a collocation number are dropped, and so are repeats of the same No, Form
        // and Alt. Kind is not compared, so the first hit wins.
        SeekWord(module_, r.Text, [&](const TWordFormArgs& hit) {
            const TCollocVariant v{hit.No, hit.Kind, hit.Form, hit.Alt != 0};
            const bool known = std::any_of(r.Variants.begin(), r.Variants.end(), [&](const TCollocVariant& o) {
                return o.No == v.No && o.Form == v.Form && o.Alt == v.Alt;
            });
            if (!IsCollocNo(hit.No) && !known) r.Variants.push_back(v);
        });
    }
    const auto matches = [&](const TCollocVariant& v) { return v.No == no && (form == 0 || v.Form == form); };
    const auto found = std::find_if(r.Variants.begin(), r.Variants.end(), matches);
    // The first variant with the wanted number, and the wanted form unless form is 0, is chosen.
    // Otherwise the first variant is chosen, or -1 when there is none. For example, with variants
    // (No 5, form 2) and (No 7, form 3), no 7 and form 0 choose index 1, while no 9 chooses index
    // 0.
    r.Chosen = found != r.Variants.end() ? static_cast<int>(found - r.Variants.begin()) : r.Variants.empty() ? -1 : 0;
}

int TCollocDraft::Kind() const {
    if (main_ < 0 || rows_[main_].Chosen < 0) return 0;
    return rows_[main_].Variants[rows_[main_].Chosen].Kind;
}

void TCollocDraft::SetMain(int row, bool main) {
    if (main) {
        main_ = row;
        // The previous main row keeps its Fixed flag.
        rows_[row].Fixed = false;
    } else if (row == main_) {
        main_ = -1;
        // Only clearing the current main row fixes every row; clearing any other row changes
        // nothing.
        for (TCollocWordRow& r : rows_) r.Fixed = true;
    }
}

void TCollocDraft::SetFixed(int row, bool fixed) {
    rows_[row].Fixed = fixed;
    // Fixing the main row drops it as main, and unfixing a row while there is no main makes that
    // row the main one.
    if (fixed && row == main_) main_ = -1;
    if (!fixed && main_ < 0) main_ = row;
}

void TCollocDraft::SetSeparator(int row, char separatorClass) { rows_[row].Separator = separatorClass; }

void TCollocDraft::Choose(int row, int variant) {
    if (variant >= 0 && variant < static_cast<int>(rows_[row].Variants.size())) rows_[row].Chosen = variant;
}

std::string TCollocDraft::VariantCaption(const TCollocVariant& variant) {
    std::string caption = FormDescriptionText(module_, lang_, variant.Kind, variant.Form, false, WFormsField::Info);
    if (!caption.empty() && IsVerb(variant.Kind)) {
        const std::string_view kindName = KindName(lang_, variant.Kind);
        // For a kind name such as "X Y", this appends " Y", including the space. With no space,
        // find returns npos, min gives the name's length, and nothing is appended.
        caption += kindName.substr(std::min(kindName.find(' '), kindName.size()));  // the aspect
    }
    return caption;
}

std::string TCollocDraft::Preview() const {
    std::string preview;
    for (size_t i = 0; i < rows_.size(); ++i) {
        preview += rows_[i].Text;
        if (!rows_[i].Fixed) preview += "[...]";
        if (i + 1 < rows_.size()) preview += SeparatorText(rows_[i].Separator);
    }
    return preview;
}

std::optional<TCollocRefusal> TCollocDraft::CheckSave(int requiredKind) const {
    if (rows_.size() < kMinWords || rows_.size() > kCollocSlots) return TCollocRefusal{{TEditMsg::CollocWordCount, {}}};
    if (requiredKind == kUnchangeable && main_ >= 0) return TCollocRefusal{{TEditMsg::CollocNoMainAllowed, {}}, main_};
    if (requiredKind != 0 && requiredKind != kUnchangeable) {
        if (main_ < 0) return TCollocRefusal{{TEditMsg::CollocMainRequired, {}}};
        // When the main row has no chosen variant, the kind is not compared here; the missing
        // variant is reported by the loop below instead.
        if (rows_[main_].Chosen >= 0 && Kind() != requiredKind)
            return TCollocRefusal{{TEditMsg::CollocWrongKind, {std::string(KindName(0, requiredKind)), std::string(KindName(0, Kind()))}},
                                  main_};
    }
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i)
        if (rows_[i].Chosen < 0) return TCollocRefusal{{TEditMsg::CollocNoVariant, {rows_[i].Text}}, i};
    return std::nullopt;
}

TCollocRec TCollocDraft::Record(int16_t tag) const {
    TCollocRec record;
    record.Kind = static_cast<uint8_t>(Kind());
    // With no main row this stores -1.
    record.MainPar = static_cast<int8_t>(main_);
    record.Tag = tag;
    record.Count = static_cast<int32_t>(rows_.size());
    for (size_t i = 0; i < rows_.size() && i < kCollocSlots; ++i) {
        const TCollocWordRow& row = rows_[i];
        if (row.Chosen < 0) continue;
        const TCollocVariant& v = row.Variants[row.Chosen];
        // Only fixed rows keep their form; a free row gets 0.
        record.Words[i] = {v.No, 0, static_cast<uint8_t>(row.Fixed ? v.Form : 0), v.Alt, row.Separator};
    }
    return record;
}

int32_t TCollocDraft::Save(int32_t number, int16_t tag) { return module_.SaveCollocation(lang_, number, Record(tag)); }

}  // namespace kunimor
