#pragma once

#include "dictionary/DirectionSwitch.h"
#include "ground/Alphabet.h"

namespace kunimor {

// Makes lang the source language of the lexicon and of the letter sets for
// the length of a scope, and switches both back, also on failure.
class TLanguageSwitch {
public:
    TLanguageSwitch(TBelModule& module, int lang) : saved_(SourceLang), direction_(module, lang) { SetAlphabet(lang); }
    ~TLanguageSwitch() { SetAlphabet(saved_); }
    TLanguageSwitch(const TLanguageSwitch&) = delete;
    TLanguageSwitch& operator=(const TLanguageSwitch&) = delete;

private:
    int saved_;
    TDirectionSwitch direction_;
};

}  // namespace kunimor
