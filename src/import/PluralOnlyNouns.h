#pragma once

#include <vector>

#include "import/ImportReport.h"
#include "import/Lexemes.h"

namespace kunimor::import {

// Gives the nouns that have plural forms only (часы, деньги, дзверы) the
// plural as their gender: the data tags them with the gender of their
// declension, which tells a reader nothing, while the plural lets one tell
// часов of часы from часов of час.
void MarkPluralOnlyNouns(std::vector<TLexeme>& lexemes, TImportReport& report);

}  // namespace kunimor::import
