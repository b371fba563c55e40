/*
 * Writes one translated piece through the callbacks, alternating the source text between elements,
 * set in the target typography, with each element's output text. For each stretch, EmitPiece sets
 * OutText and passes a style to OutputProc. CountElement chooses the style and updates the
 * counters, and CollectVariants fills OutVariants with the element's other translations. VowelEnd
 * is carried from text to text, so the Belarusian initial letter rules see what came before.
 */
#include "translator/Emission.h"

#include <algorithm>
#include <string>

#include "ground/Direction.h"
#include "ground/Language.h"
#include "ground/LetterCase.h"
#include "ground/Typography.h"
#include "translator/ElementList.h"
#include "translator/InitialLetterRules.h"
#include "translator/OutputStyles.h"
#include "translator/SourceText.h"
#include "translator/TargetSynthesis.h"
#include "translator/TranslationStats.h"

namespace kunimor {
namespace {

void Output(const TTranslateCallbacks& callbacks, int style) {
    if (callbacks.OutputProc) callbacks.OutputProc(style);
}

// Style of an element's output, counting the element.
int CountElement(const TWordEl& el) {
    // Placeholders and abbreviations are neither counted nor shown as unknown.
    if (el.Placeholder || el.IsAbbr) return kTranslatedStyle;
    if (el.Trans) {
        if (el.Trans->Inexact) {
            ++Counters.Inexact;
            return kInexactStyle;
        }
        ++Counters.Translated;
        return kTranslatedStyle;
    }
    ++Counters.Unknown;
    // An element without a translation counts as unknown, and a foreign token gets its own style.
    return el.TokenKind == kForeignToken ? kForeignStyle : kUnknownStyle;
}

// The distinct texts of el's translations, the first being output.
void CollectVariants(TBelModule& module, const TWordEl& el, const std::string& firstText) {
    auto add = [&](const std::string& text) {
        // Each variant is cased like the element before the duplicate test, so texts that differ
        // only in case appear once.
        std::string shown = ApplyCasePattern(text, el.CaseKind, true);
        if (std::find(OutVariants.begin(), OutVariants.end(), shown) == OutVariants.end())
            OutVariants.push_back(std::move(shown));
    };
    add(firstText);
    for (TWordForm* t = el.Trans->Next; t; t = t->Next) {
        bool alt = true;
        std::string text = SynthesizeTranslation(module, *t, alt);
        if (TargetLang == kBelarusian) ApplyInitialLetterRules(*t, text);
        add(text);
    }
    // One distinct text offers no choice, so no variants are reported.
    if (OutVariants.size() < 2) OutVariants.clear();
}

// The source text between words, in the target's typography.
std::string TargetGap(int from, int to) {
    if (to <= from) return {};
    // Positions are shifted down by one for TypesetStretch, and an empty or reversed range gives
    // no gap text.
    return TypesetStretch(SourceText, static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - 1));
}

}  // namespace

void EmitPiece(TBelModule& module, int pieceStart, int nextPiece, const TTranslateCallbacks& callbacks) {
    const bool intoBelarusian = TargetLang == kBelarusian;
    // Each piece starts with no vowel end carried over from the piece before.
    VowelEnd = false;
    int from = pieceStart;
    for (TWordEl* el = ElementList; el; el = el->Next) {
        OutText = TargetGap(from, el->StartPos);
        if (intoBelarusian) UpdateVowelEnd(OutText);
        // A capital at the start of a line starts anew, whatever the line
        // before ended with (Усталяваць, not Ўсталяваць).
        if (el->CaseKind != TCasePattern::csLower && OutText.find('\n') != std::string::npos) VowelEnd = false;
        Output(callbacks, kOtherTextStyle);
        const int style = CountElement(*el);
        // Placeholders and abbreviations skip every translation step even when Trans is set.
        const bool translated = el->Trans && !el->Placeholder && !el->IsAbbr;
        std::string text = el->Text;
        if (translated && intoBelarusian) ApplyInitialLetterRules(*el->Trans, text);
        if (translated && callbacks.WantVariants && el->Trans->Next) CollectVariants(module, *el, text);
        if (translated && callbacks.PositionProc) callbacks.PositionProc(OutLine, OutColumn, WrittenText(*el));
        // The vowel end is taken from the text before casing is applied.
        if (intoBelarusian) UpdateVowelEnd(text);
        OutText = ApplyCasePattern(text, el->CaseKind, true);
        Output(callbacks, style);
        // Cleared after every element so that variants never carry over to the next one.
        OutVariants.clear();
        // Words brought together by a move get a space between them.
        const TWordEl* next = el->Next;
        if (!el->Placeholder && next && !next->Placeholder && next->StartPos == el->EndPos) {
            OutText = " ";
            Output(callbacks, kOtherTextStyle);
        }
        // The next gap starts at this element's end; for a moved element that end is the point it
        // was moved to.
        from = el->EndPos;
    }
    // The text after the last element, up to the next piece, goes out last.
    OutText = TargetGap(from, nextPiece);
    Output(callbacks, kOtherTextStyle);
}

}  // namespace kunimor
