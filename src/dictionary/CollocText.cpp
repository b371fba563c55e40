/*
 * Builds the text of a collocation in a requested form, and finds the first form that yields any
 * text. CollocText works out the case and gender/number that the requested form implies for the
 * collocation's kind. It then loads each slot's word in turn and picks that word's form: the
 * word's own stored form, a form agreed with the collocation, or the requested one. The chosen
 * forms are joined with their delimiters. CollocTextAny steps through forms and alternatives until
 * CollocText gives text, and RelativeClauseText turns a participle form into a relative clause.
 * LoadWord fills the shared CurWord and CurEtalon, so each build reads them right after its own
 * load.
 */
#include "dictionary/BelModule.h"
#include "ground/SeparatorClass.h"

#include "dictionary/CollocMainWord.h"
#include "ground/Language.h"
#include "dictionary/ParticipleLink.h"
#include "dictionary/TagCodes.h"
#include "ground/Alphabet.h"
#include "morphology/FormCodes.h"
#include "morphology/FormSynthesis.h"
#include "ground/Cp1251Literal.h"

namespace kunimor {

namespace {

// The Belarusian у and ў as single cp1251 bytes, so that a word's first byte can be swapped in
// place.
constexpr char kU = U'у'_cp1251;
constexpr char kShortU = U'ў'_cp1251;

// The case and gender/number that the words of a collocation which follow
// its requested form take.
struct Agreement {
    int nounCase = kNoCase;
    int genderNumber = kNoGender;
};

// Sets in form the parts of the agreement that a word of this kind takes. A noun gets the case,
// and becomes plural only for a plural agreement; otherwise it keeps the number form already has.
// An adjective gets both case and gender/number, a verb only gender/number, and any other kind
// keeps form as it is.
void Agree(int kind, const Agreement& agreement, uint8_t& form) {
    switch (kind) {
        case kNoun:
            NounSetCase(form, agreement.nounCase);
            if (agreement.genderNumber == kPlural) NounSetNumber(form, kPlural);
            break;
        case kAdjective:
            AdjSetCase(form, agreement.nounCase);
            AdjSetGN(form, agreement.genderNumber);
            break;
        case kPerfectiveVerb:
        case kImperfectiveVerb:
            VerbSetGN(form, agreement.genderNumber);
            break;
        default:
            break;
    }
}

// A delimiter of 0 counts as a plain space, just like ' ', for the short у rule.
bool IsPlainSpace(char delim) { return delim == ' ' || delim == 0; }

// What a slot's delimiter code puts after its word.
}  // namespace

std::string TBelModule::CollocText(int lang, const TCollocRec& colloc, int alt, int form) {
    const uint8_t requested = static_cast<uint8_t>(form);
    Agreement agreement;
    switch (colloc.Kind) {
        case kNoun: {
            int gender = kNoGender;
            // The noun's gender comes from its main word; with no main word (0) it stays
            // kNoGender, and NounNumber works with that.
            if (const int32_t mainWord = MainWordNo(colloc); mainWord != 0) {
                LoadWord(lang, mainWord);
                gender = NounGender(CurEtalon.RodChislo, CurWord.Tag);
            }
            agreement = {NounCase(requested), NounNumber(requested, gender)};
            break;
        }
        case kAdjective:
            agreement = {AdjCase(requested), AdjGN(requested)};
            break;
        case kPerfectiveVerb:
        case kImperfectiveVerb:
            agreement.genderNumber = VerbGN(requested);
            break;
        default:
            break;
    }

    std::string text;
    bool afterVowelAndSpace = false;
    // Slots are filled from the start, and the first one whose No is 0 or less ends the
    // collocation.
    for (int i = 0; i < kCollocSlots && colloc.Words[i].No > 0; ++i) {
        const TCollocWord& slot = colloc.Words[i];
        LoadWord(lang, slot.No);
        uint8_t wordForm = requested;
        bool wordAlt = alt != 0;
        // A dependent word with a stored form keeps that form and its alternative flag. A
        // dependent of another kind is agreed from form 1. The main slot, and dependents of the
        // collocation's own kind, take the requested form.
        if (i != colloc.MainPar && slot.Frm != 0) {
            wordForm = slot.Frm;
            wordAlt = slot.Alt;
        } else if (i != colloc.MainPar && CurEtalon.Kind != colloc.Kind) {
            wordForm = 1;
            wordAlt = false;
            Agree(CurEtalon.Kind, agreement, wordForm);
        }
        std::string word = BuildForm(lang, CurWord.Osnova, CurEtalon.Forms, wordAlt, wordForm);
        // If the chosen alternative has no such form, the other one is tried. If neither has it,
        // the whole collocation has no text in this form, and the empty string tells CollocTextAny
        // to move on.
        if (word.empty()) word = BuildForm(lang, CurWord.Osnova, CurEtalon.Forms, !wordAlt, wordForm);
        if (word.empty()) return {};
        // Belarusian у turns short after a vowel.
        if (lang == kBelarusian && afterVowelAndSpace && word.front() == kU) word.front() = kShortU;
        // Only a vowel ending followed by a plain space shortens the next word's opening у; any
        // other delimiter stops it.
        afterVowelAndSpace = kBelVowels.Contains(word.back()) && IsPlainSpace(slot.Delim);
        text += word;
        text += SeparatorText(slot.Delim);
    }
    if (!text.empty()) text.pop_back();  // the space the last delimiter ends with
    return text;
}

std::string TBelModule::CollocTextAny(int lang, const TCollocRec& colloc, int maxForm, int& alt, int& form) {
    // A maxForm of 0 means up to kMaxFormNo. Alt is taken as 0 or 1, and each form is tried with
    // alt 0, then alt 1, before the next, e.g. 3/0, 3/1, 4/0. On success, alt and form are left at
    // the pair that gave the text; on failure, form ends at last + 1 and alt at 0.
    const int last = maxForm == 0 ? kMaxFormNo : maxForm;
    alt = alt != 0 ? 1 : 0;
    while (form <= last) {
        std::string text = CollocText(lang, colloc, alt, form);
        if (!text.empty()) return text;
        if (alt == 0) {
            alt = 1;
        } else {
            alt = 0;
            ++form;
        }
    }
    return {};
}

std::string TBelModule::RelativeClauseText(int lang, const TWordsRec& word, bool useShto, int form, bool negate,
                                           int code, const TEtalonRec& etalon) {
    // With code 0, the word's own form is built, and useShto serves as its alternative flag.
    if (code == 0) return BuildForm(lang, word.Osnova, etalon.Forms, useShto, form);
    // The participle code picks a verb form, and 0 means none. Its gender/number is read from form
    // taken as an adjective form.
    uint8_t verbForm = static_cast<uint8_t>(ParticipleSlotForm(code));
    if (verbForm == 0) return {};
    const int genderNumber = AdjGN(form);
    VerbSetGN(verbForm, genderNumber);
    std::string verb = BuildForm(lang, word.Osnova, etalon.Forms, false, verbForm);
    if (verb.empty()) return {};
    // Both relative words end in a vowel.
    if (verb.front() == kU) verb.front() = kShortU;
    if (negate) verb = std::string("не "_cp1251) + verb;
    if (useShto) return std::string("што "_cp1251) + verb;
    // word and etalon may be the buffers this load overwrites: they are not read below.
    LoadWord(kBelarusian, SpecialWordNo(kBelarusian, "як"_cp1251, "які"_cp1251));
    // The relative word's form number is the gender/number itself, or kMasculine when there is
    // none.
    const int relativeForm = genderNumber == kNoGender ? kMasculine : genderNumber;
    return BuildForm(kBelarusian, CurWord.Osnova, CurEtalon.Forms, false, relativeForm) + " " + verb;
}

}  // namespace kunimor
