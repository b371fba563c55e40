/*
 * Builds a test noun lexeme from a UTF-8 lemma and a list of its forms, with a fixed kind and
 * gender.
 */
#include "support/GeneratorNoun.h"

#include "morphology/WordKind.h"
#include "support/Text.h"

kunimor::import::TLexeme GeneratorNoun(const char* lemma, std::vector<const char*> forms) {
    kunimor::import::TLexeme w;
    w.Lemma = W(lemma);
    w.Kind = kunimor::kNoun;
    w.Gender = 2;
    // Forms are numbered from 1 in list order, so forms[0] becomes form 1; an empty list leaves
    // the lexeme with no forms.
    for (size_t i = 0; i < forms.size(); ++i) w.Forms.push_back({static_cast<uint8_t>(i + 1), false, false, W(forms[i])});
    return w;
}
