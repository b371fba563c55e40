#pragma once

#include <optional>
#include <string>
#include <vector>

#include "import/ImportReport.h"
#include "import/Lexemes.h"
#include "import/Supplement.h"

namespace kunimor::import {

// The case a verb's object takes when it is not the accusative
// (дапамагаць каму: dative, стаць кім: instrumental), which the open data
// does not record. A file of them is a supplement file whose first row is
// "cases ru" or "cases be"; then one verb a line, tab-separated: its
// dictionary form, the case (nom, gen, dat, acc, ins, loc) and a comment.
struct TVerbCase {
    std::string Lemma;
    int Case = 0;       // 1..6
    std::string Where;  // "file:line: " for messages
};

using TVerbCaseFile = TLanguageFile<TVerbCase>;

// The file's verbs, or nothing when its first row is no "cases" row.
// Throws kunimor::Error naming the file and line of a bad row.
std::optional<TVerbCaseFile> ReadVerbCases(const std::string& path);

// Every verb of the dictionary form takes the case for its object. Throws
// kunimor::Error when there is no verb of that dictionary form: the data
// changed and the row is to be checked again.
void ApplyVerbCases(const std::vector<TVerbCase>& cases, std::vector<TLexeme>& lexemes, TImportReport& report);

}  // namespace kunimor::import
