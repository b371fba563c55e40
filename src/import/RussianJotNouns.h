#pragma once

#include <vector>

#include "import/ImportReport.h"
#include "import/Lexemes.h"

namespace kunimor::import {

// Mends the forms the Russian generator spells with й before a vowel in
// some nouns whose dictionary form ends in й (бойа, чайу, алтайом for боя,
// чаю, алтаем): й and the vowel after it are written as the one letter
// Russian spells them with (я, ю, е, и).
void RepairRussianJotNouns(std::vector<TLexeme>& lexemes, TImportReport& report);

}  // namespace kunimor::import
