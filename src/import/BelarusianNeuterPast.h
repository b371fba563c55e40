#pragma once

#include <vector>

#include "import/ImportReport.h"
#include "import/Lexemes.h"

namespace kunimor::import {

// Mends the neuter past the Belarusian generator writes as the feminine
// where the ending is stressed (жыць: жыла for жыло, несці: несла for
// нясло): an unstressed о is written а, a stressed one is not. The ending is
// taken as stressed
// - where the root's ё of the masculine is е before the feminine ending and
//   я in the first person, the mark of a vowel just before the stress (нёс,
//   несла, нясу): the neuter gets the я (нясло), the feminine and the plural
//   get it as a variant (нясла, няслі), text being written both ways; verbs
//   stressed on вы- (вынесу) keep their forms;
// - in the verbs of the few one-syllable roots whose past is stressed on the
//   ending (жыць, браць, плыць and their prefixed verbs but for вы-).
// Reflexive verbs are mended alike (жылася: жылося).
void RepairBelarusianNeuterPast(std::vector<TLexeme>& lexemes, TImportReport& report);

}  // namespace kunimor::import
