#pragma once

#include <vector>

#include "import/ImportReport.h"
#include "import/Lexemes.h"

namespace kunimor::import {

// Mends the forms the Belarusian generator spells wrong in reflexive verbs
// (шукацца: шукауся, шукаейся, шукаеце for шукаюся, шукайся, шукаецеся):
// where the verb without -ся is a word of the same aspect, each person, past,
// gerund and imperative form is that verb's form with -ся. The infinitive and
// the third persons, whose -ць/-е becomes -цца, stay as they are.
void RepairBelarusianReflexives(std::vector<TLexeme>& lexemes, TImportReport& report);

}  // namespace kunimor::import
