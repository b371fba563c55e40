#pragma once

#include <optional>
#include <string>
#include <vector>

#include "import/ImportReport.h"
#include "import/Supplement.h"
#include "import/Lexemes.h"

namespace kunimor::import {

// A form the generator spells wrong in a word it has (спіс: спіса for the
// genitive спісу). A file of them is a supplement file whose first row is
// "forms ru" or "forms be"; then one correction a line, tab-separated:
// dictionary form, the form as the generator writes it, the right form (or
// the right form and an alternative, separated by a space: гэтую with гэту
// beside it; or "-" to leave the form out), and a comment. Windows-1251 texts.
struct TFormCorrection {
    std::string Lemma;
    std::string Wrong;
    std::string Right;        // empty: the form is left out
    std::string Alternative;  // empty for none
    std::string Where;        // "file:line: " for messages
};

using TFormCorrectionFile = TLanguageFile<TFormCorrection>;

// The file's corrections, or nothing when its first row is no "forms" row.
// Throws kunimor::Error naming the file and line of a bad row.
std::optional<TFormCorrectionFile> ReadFormCorrections(const std::string& path);

// In every word of the dictionary form, each slot holding the wrong form
// gets the right one, or loses it; a slot with no other form also gets the
// alternative. Throws kunimor::Error
// when no word of that dictionary form has the wrong form: the data changed
// and the row is stale.
void ApplyFormCorrections(const std::vector<TFormCorrection>& corrections, std::vector<TLexeme>& lexemes,
                          TImportReport& report);

}  // namespace kunimor::import
