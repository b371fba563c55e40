#pragma once

#include <string>
#include <vector>

namespace kunimor {

class TBelModule;

// Appends to list the Belarusian relative clauses ("які рабіў") that may
// translate the Russian participle word: the verb it comes from is found
// through a form rebuilt from its stem (делавший -> делал), and each of the
// verb's Belarusian translations, best priority first, is given in the
// participle's tense. Nothing for a word with no participle ending or whose
// verb the dictionary lacks. The lexicon's direction is restored afterwards.
void SuggestParticipleClauses(TBelModule& module, const std::string& word, std::vector<std::string>& list);

}  // namespace kunimor
