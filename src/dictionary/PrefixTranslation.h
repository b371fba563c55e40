#pragma once

#include <string>
#include <vector>

namespace kunimor {

class TBelModule;
class TWordPrefixes;

// Appends to list the translations a source-language stem of the kind may
// have as a listed prefix followed by a dictionary word: the rest of the
// stem is looked up, each of its translations gets each target prefix of
// the pair (the last listed first), spelled as the target language joins
// them (JoinPrefix: раз before п is рас, ў after a vowel). Uses the current direction;
// duplicates are left to the caller.
void TranslateByPrefix(TBelModule& module, const TWordPrefixes& prefixes, const std::string& stem, int kind,
                       std::vector<std::string>& list);

}  // namespace kunimor
