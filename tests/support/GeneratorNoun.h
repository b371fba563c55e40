#pragma once

#include <vector>

#include "import/Lexemes.h"

// A feminine noun of a generator with these forms (UTF-8), form 1 first, as
// the importer reads it.
kunimor::import::TLexeme GeneratorNoun(const char* lemma, std::vector<const char*> forms);
