#pragma once

#include <vector>

#include "import/ImportReport.h"
#include "import/Lexemes.h"

namespace kunimor::import {

// Mends the nominative and accusative plural the Belarusian generator
// writes as the genitive singular in nouns whose plural is stressed on the
// stem (галава: галавы for галовы, сястра: сёстры, цана: цэны, вядро:
// вёдры): where the other plural forms show the stressed stem, by an о, ё
// or э standing for the singular's unstressed а, я or е (галовам), the
// nominative plural takes that stem too, and the accusative with it where
// it is the nominative (an inanimate noun's).
void RepairBelarusianPluralStems(std::vector<TLexeme>& lexemes, TImportReport& report);

}  // namespace kunimor::import
