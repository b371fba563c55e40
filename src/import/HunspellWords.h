#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "import/ImportReport.h"

namespace kunimor::import {

// The word forms a hunspell dictionary accepts, read from its affix file
// (.aff) and word list (.dic) as other open data. Each word of the list is
// taken with the forms its affix flags make: every suffix and every prefix
// whose strip and condition fit the word, and a prefix on a suffixed form
// when both allow the cross product. What the importer needs of the affix
// file is read; the rest (suggestion tables, compounding, morphology) is
// passed over. Read are: SET (UTF-8, or Windows-1251 taken as it is), FLAG
// (one character, "long" two, "num" numbers with commas), NEEDAFFIX and
// FORBIDDENWORD (a word with one of these flags is no form itself), PFX and
// SFX. Continuation flags on an affix ("ы/X") are not followed: the forms
// they would add are counted in the report. Forms with characters that
// Windows-1251 lacks are dropped and counted.
//
// Returns the forms in Windows-1251, lower case, sorted, each once.
std::vector<std::string> HunspellForms(std::string_view affText, std::string_view dicText, TImportReport& report);

// Writes the forms of base.aff and base.dic (e.g. /usr/share/hunspell/be_BY)
// as the word list of the language into the dictionary folder dir, but
// for the forms the spelling rules alone call errors. Throws
// Error when either file cannot be read.
void WriteHunspellWordList(const std::filesystem::path& base, int lang, const std::filesystem::path& dir,
                           TImportReport& report);

}  // namespace kunimor::import
