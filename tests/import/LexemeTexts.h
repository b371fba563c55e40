#pragma once

#include <string>
#include <vector>

#include "import/Lexemes.h"
#include "support/Text.h"

// The texts of a word's forms in the order the word holds them (UTF-8).
inline std::vector<std::string> FormTexts(const kunimor::import::TLexeme& w) {
    std::vector<std::string> out;
    for (const kunimor::import::TLexeme::TForm& f : w.Forms) out.push_back(U(f.Text));
    return out;
}
