#pragma once

#include "editing/BelEditModule.h"
#include "editing/EditMessage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kunimor {

// A Belarusian verb (or verb collocation) that can stand in a participle
// clause, with the participle code (1-4) of the form the text shows.
struct TParticipleVariant {
    int32_t No = 0;
    uint8_t Kind = 0;
    int Code = 0;
};

// The participle-clause editor without its window: the Belarusian side of a
// participle translation is the verb that follows "які / якая / якое /
// якія / што", possibly negated; the text typed after the relative word
// (Windows-1251) is parsed into the verbs or verb collocations whose
// participle form it is.
class TParticipleClause {
public:
    explicit TParticipleClause(TBelEditModule& module) : module_(module) {}

    // Parses the words after the relative word; a leading "не" negates.
    void Parse(const std::string& text);
    // Rebuilds the clause of entry no (a verb or a verb collocation) in the
    // form of participle code, negated when asked, and chooses it.
    void Rebuild(int32_t no, int code, bool negation);

    // Parses the same text again (after a word was added to the
    // dictionary) and chooses entry no when it is among the variants.
    void ReadAgain(int32_t no);

    bool Negation() const { return negation_; }
    // The verb as shown: the words joined by their separators.
    const std::string& VerbText() const { return verb_; }
    // The verb with "не " before it when negated.
    std::string ShownText() const;
    const std::vector<TParticipleVariant>& Variants() const { return variants_; }
    int Chosen() const { return chosen_; }  // -1: none
    void Choose(int variant);

    // The message that keeps the clause from being saved, if any.
    std::optional<TEditMessage> CheckSave() const;

private:
    void AddVariant(int32_t no, int kind, int code);

    TBelEditModule& module_;
    bool negation_ = false;
    std::string verb_;
    std::vector<TParticipleVariant> variants_;
    int chosen_ = -1;
};

// The participle code of a verb form: the present third person (6, 7) is 1,
// the past (9-12) 2, and the same of the reflexive half 3 and 4; 0 for the
// other forms.
int ParticipleCodeOfForm(int form);

}  // namespace kunimor
