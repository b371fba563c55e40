#pragma once

#include <optional>
#include <string>
#include <vector>

#include "import/ImportReport.h"
#include "import/Supplement.h"
#include "import/Lexemes.h"

namespace kunimor::import {

// A verb the generator gives the wrong aspect (парушыць, вярнуць as
// imperfective; замяняць as perfective), so that no pair of the right aspect
// can name it. A file of them is a supplement file whose first row is
// "aspects ru" or "aspects be"; then one verb a line, tab-separated: its
// dictionary form, "perf" or "imperf", and a comment. Windows-1251 texts.
struct TAspectCorrection {
    std::string Lemma;
    int Kind = 0;       // kPerfectiveVerb or kImperfectiveVerb
    std::string Where;  // "file:line: " for messages
};

using TAspectCorrectionFile = TLanguageFile<TAspectCorrection>;

// The file's corrections, or nothing when its first row is no "aspects" row.
// Throws kunimor::Error naming the file and line of a bad row.
std::optional<TAspectCorrectionFile> ReadAspectCorrections(const std::string& path);

// Every verb of the dictionary form takes the aspect. Throws kunimor::Error
// when there is no verb of that dictionary form, or it has that aspect
// already: the data changed and the row is to be checked again.
void ApplyAspectCorrections(const std::vector<TAspectCorrection>& corrections, std::vector<TLexeme>& lexemes,
                            TImportReport& report);

}  // namespace kunimor::import
