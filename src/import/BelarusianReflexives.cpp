#include "import/BelarusianReflexives.h"

#include "ground/Cp1251Literal.h"
#include "morphology/WordKind.h"

#include <array>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace kunimor::import {

namespace {

// The forms that are the plain verb's with -ся: persons 1 and 2 (3rd person
// -е/-уць become -ецца/-уцца), the gerunds, the past and the imperative.
constexpr std::array<uint8_t, 11> kFormsWithSja = {2, 3, 4, 5, 8, 9, 10, 12, 13, 14, 15};

// The plain verb's dictionary form: несціся → несці, шукацца → шукаць.
std::optional<std::string> PlainVerb(const std::string& reflexive) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kEndings = {{
        {"цца"_cp1251, "ць"_cp1251}, {"ціся"_cp1251, "ці"_cp1251}, {"чыся"_cp1251, "чы"_cp1251}}};
    for (const auto& [reflexiveEnding, plainEnding] : kEndings)
        if (reflexive.ends_with(reflexiveEnding))
            return reflexive.substr(0, reflexive.size() - reflexiveEnding.size()) + std::string(plainEnding);
    return std::nullopt;
}

bool HasForm(const TLexeme& w, uint8_t form, const std::string& text) {
    for (const TLexeme::TForm& f : w.Forms)
        if (f.Form == form && f.Text == text) return true;
    return false;
}

}  // namespace

void RepairBelarusianReflexives(std::vector<TLexeme>& lexemes, TImportReport& report) {
    // Plain verbs by dictionary form and aspect; homonyms that conjugate
    // apart (нажаць: нажму, нажну) leave their reflexives as they are.
    std::unordered_map<std::string, std::optional<size_t>> plain;
    const auto key = [](const std::string& lemma, int kind) { return lemma + static_cast<char>('0' + kind); };
    for (size_t i = 0; i < lexemes.size(); ++i) {
        const TLexeme& w = lexemes[i];
        if (!IsVerb(w.Kind) || PlainVerb(w.Lemma)) continue;
        const auto [at, added] = plain.try_emplace(key(w.Lemma, w.Kind), i);
        if (!added) at->second.reset();
    }
    for (TLexeme& w : lexemes) {
        if (!IsVerb(w.Kind)) continue;
        const std::optional<std::string> plainLemma = PlainVerb(w.Lemma);
        if (!plainLemma) continue;
        const auto found = plain.find(key(*plainLemma, w.Kind));
        if (found == plain.end() || !found->second) continue;
        const TLexeme& model = lexemes[*found->second];
        for (const uint8_t form : kFormsWithSja) {
            const std::string* plainForm = MainForm(model, form);
            if (!plainForm) continue;
            const std::string right = *plainForm + std::string("ся"_cp1251);
            if (HasForm(w, form, right)) continue;
            for (TLexeme::TForm& f : w.Forms) {
                if (f.Form != form || f.Alt) continue;
                report.CountExample("repaired", "Belarusian reflexive verb: a form that is not its plain verb's with -ся",
                                    f.Text + " > " + right);
                f.Text = right;
            }
        }
    }
}

}  // namespace kunimor::import
