#include "import/RussianJotNouns.h"

#include "ground/Cp1251Literal.h"
#include "morphology/WordKind.h"

#include <array>
#include <string_view>
#include <utility>

namespace kunimor::import {

namespace {

// й and a vowel after it, and the letter Russian writes for the two.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kJotted = {{
    {"йа"_cp1251, "я"_cp1251}, {"йу"_cp1251, "ю"_cp1251}, {"йо"_cp1251, "е"_cp1251},
    {"йе"_cp1251, "е"_cp1251}, {"йы"_cp1251, "и"_cp1251}}};

}  // namespace

void RepairRussianJotNouns(std::vector<TLexeme>& lexemes, TImportReport& report) {
    for (TLexeme& w : lexemes) {
        if (w.Kind != kNoun || !w.Lemma.ends_with("й"_cp1251)) continue;
        const std::string_view stem(w.Lemma.data(), w.Lemma.size() - 1);
        for (TLexeme::TForm& f : w.Forms) {
            // Only where the ending starts right after the lemma's й.
            if (f.Text.size() <= w.Lemma.size() || !f.Text.starts_with(w.Lemma)) continue;
            const std::string_view jot(f.Text.data() + stem.size(), 2);
            for (const auto& [written, letter] : kJotted) {
                if (jot != written) continue;
                const std::string right = std::string(stem) + std::string(letter) + f.Text.substr(stem.size() + 2);
                report.CountExample("repaired", "Russian noun: й before a vowel ending", f.Text + " > " + right);
                f.Text = right;
                break;
            }
        }
    }
}

}  // namespace kunimor::import
