#pragma once

#include "editing/BelEditModule.h"
#include "editing/EditMessage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kunimor {

// One reading of a collocation word that stem seeking found: a dictionary
// word in one form.
struct TCollocVariant {
    int32_t No = 0;
    uint8_t Kind = 0;
    uint8_t Form = 0;
    bool Alt = false;
};

// One word of the collocation under edit (texts in Windows-1251).
struct TCollocWordRow {
    std::string Text;
    std::vector<TCollocVariant> Variants;
    int Chosen = -1;        // index into Variants; -1 when the text has none
    bool Fixed = true;      // the collocation matches this form only
    char Separator = ' ';   // class of the gap after the word (" ,-:_/")
};

// Why a collocation cannot be saved yet, and the row to put the focus on
// (-1: none).
struct TCollocRefusal {
    TEditMessage Message;
    int Row = -1;
};

// The collocation editor without its window: two to five words, each with
// the dictionary word (reading) it stands for, whether its form is fixed
// and the separator after it, and at most one main word, whose kind the
// collocation takes. A collocation with a main word takes that word's form
// when translated; without one it is invariable. Rows live as long as the
// draft; the dictionary changes only in Save.
class TCollocDraft {
public:
    // A new collocation of a phrase: every word fixed, no main word. Throws
    // TEditRefusal when the phrase has fewer than two words or more than five.
    TCollocDraft(TBelEditModule& module, int lang, const std::string& phrase);
    // An existing collocation (as loaded): each member shown in its stored
    // form, fixed when the form is, its reading chosen.
    TCollocDraft(TBelEditModule& module, int lang, const TCollocRec& record);

    int Lang() const { return lang_; }
    const std::vector<TCollocWordRow>& Rows() const { return rows_; }
    int Main() const { return main_; }  // -1: none
    // The kind of the main word's reading; 0 without a main word.
    int Kind() const;

    // The main-word box of row: marking it unfixes the word and unmarks
    // the others; unmarking the main word fixes every word.
    void SetMain(int row, bool main);
    // Fixing the main word unmarks it; unfixing a word while none is main
    // makes it the main word.
    void SetFixed(int row, bool fixed);
    void SetSeparator(int row, char separatorClass);
    void Choose(int row, int variant);
    // Seeks the row's readings again (after a word was added to the
    // dictionary) and chooses word no when it is among them.
    void ReadVariants(int row, int32_t no = 0, int form = 0);

    // A reading as the variant list shows it: the form's description, and
    // for a verb its aspect; empty when the form has no description.
    std::string VariantCaption(const TCollocVariant& variant);
    // The phrase with "[...]" after each word whose form follows the main
    // word's, and the separators as text.
    std::string Preview() const;

    // What keeps the collocation from being stored for an entry of
    // requiredKind (0: any; 5: a function word, which has no main word).
    std::optional<TCollocRefusal> CheckSave(int requiredKind) const;
    // The record Save stores, with tag as its Tag.
    TCollocRec Record(int16_t tag) const;
    // Stores the collocation under number (below 1: a new one) through the
    // editing module and returns the number it got. Call CheckSave first.
    int32_t Save(int32_t number, int16_t tag);

private:
    void AddRow(std::string text, char separator, bool fixed);

    TBelEditModule& module_;
    int lang_;
    std::vector<TCollocWordRow> rows_;
    int main_ = -1;
};

}  // namespace kunimor
