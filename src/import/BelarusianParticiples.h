#pragma once

#include <vector>

#include "import/ImportReport.h"
#include "import/Lexemes.h"

namespace kunimor::import {

// Mends the passive participles the Belarusian generator spells wrong,
// before they become words:
// - verbs in -аваць, -яваць get о, ё in the suffix (захованы, усталёваны for
//   захаваны, усталяваны); the о stays where it is the stressed vowel of a
//   root that has no other (кованы, закованы, аплёваны);
// - verbs in -іць get -іты (змяніты for зменены): the participle is made
//   from that of a verb of the same root with other prefixes whose
//   participle is right (прымяніць: прыменены gives зменены). Roots with no
//   vowel of their own keep -іты (біты, выпіты); a participle with no such
//   relative stays as it is.
void RepairBelarusianParticiples(std::vector<TLexeme>& lexemes, TImportReport& report);

}  // namespace kunimor::import
