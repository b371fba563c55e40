#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dictionary/WordFormProc.h"

namespace kunimor {

class TBelModule;
class TWordPrefixes;

// Seeking for a surface word the dictionary lacks that is a listed prefix of
// the source language (SourceLang) in front of a known, translated word:
// перечитать is пере- and читать. The rest must be at least four letters,
// spelled after the prefix as the language joins them (объехать, разыграть),
// and of a kind the pair joins (a verb or its participle, unless the pair
// joins nouns and adjectives); longer prefixes are tried first. proc gets
// the rest's readings of that kind that have a translation; the result is
// the target side of the first listed pair of that prefix that joins them,
// to be put in front of the translation (JoinPrefix), or nothing when no
// split was found.
std::optional<std::string> SeekPrefixedWord(TBelModule& module, const TWordPrefixes& prefixes,
                                            std::string_view surface, const TWordFormProc& proc);

}  // namespace kunimor
