/*
 * Rewrites the neuter past of Belarusian verbs with -ло where it equals the feminine past and the
 * ending is judged stressed. Repair reads the masculine, feminine, neuter, plural and first-person
 * forms through MainForm. StemWithJa looks for the е of the feminine stem that is ё in the
 * masculine and я in the first person, and OfStressedEndingRoot checks a fixed list of roots;
 * either one yields the stressed stem. When that stem gains я, AddVariant adds alternate feminine
 * and plural spellings before Replace rewrites the neuter's main entries. Each change is counted
 * in the report with an example.
 */
#include "import/BelarusianNeuterPast.h"

#include "ground/CharSet.h"
#include "ground/Cp1251Literal.h"
#include "morphology/WordKind.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kunimor::import {

namespace {

// Form slots of a verb's paradigm as this file reads them, matched against TForm::Form and
// MainForm's slot argument.
constexpr int kFirstPersonSingular = 2, kMasculinePast = 9, kFemininePast = 10, kNeuterPast = 11, kPluralPast = 12;

// Roots whose past is stressed on the ending in every prefixed verb but
// those of вы- (вы́жыла), which takes the stress: жыла́, жыло́.
constexpr std::array<std::string_view, 8> kStressedEndingRoots = {
    "жыць"_cp1251, "браць"_cp1251, "плыць"_cp1251, "клясці"_cp1251,
    "рваць"_cp1251, "гнаць"_cp1251, "зваць"_cp1251, "ткаць"_cp1251};

const CharSet& Vowels() {
    static const CharSet vowels("аеёіоуыэюя"_cp1251);
    return vowels;
}

// Strips a final ся only for a reflexive verb, so a plain form that happens to end in those
// letters keeps them.
std::string Plain(const std::string& text, bool reflexive) {
    return reflexive && text.ends_with("ся"_cp1251) ? text.substr(0, text.size() - 2) : text;
}

// The verb's dictionary form without the reflexive ending: жыцца → жыць.
std::string PlainLemma(const std::string& lemma) {
    // -цца stands for -ць plus ся, so the -ць ending is rebuilt (жыцца → жыць); other reflexives
    // just lose ся.
    if (lemma.ends_with("цца"_cp1251)) return lemma.substr(0, lemma.size() - 3) + std::string("ць"_cp1251);
    if (lemma.ends_with("ся"_cp1251)) return lemma.substr(0, lemma.size() - 2);
    return lemma;
}

// Whether text is prefixes only (пера, аб, раза-б...): служыць is no жыць.
bool IsPrefixes(std::string_view text) {
    static constexpr std::array<std::string_view, 26> kPrefixes = {
        "а"_cp1251,   "аб"_cp1251,  "аба"_cp1251, "ад"_cp1251,  "ада"_cp1251,  "да"_cp1251, "з"_cp1251,
        "за"_cp1251,  "на"_cp1251,  "над"_cp1251, "нада"_cp1251, "па"_cp1251, "пад"_cp1251, "пада"_cp1251,
        "пера"_cp1251, "пра"_cp1251, "пры"_cp1251, "раз"_cp1251, "рас"_cp1251, "раза"_cp1251, "с"_cp1251,
        "са"_cp1251,  "у"_cp1251,   "уз"_cp1251,  "ус"_cp1251,  "узы"_cp1251};
    // Recursive split into any sequence of listed prefixes, with empty text as the base case, so a
    // bare root also counts. For пера, "пера" leaves "", which gives true; for the "слу" of
    // служыць, "с" leaves "лу", which fails. вы is not listed, so вы- verbs never match.
    if (text.empty()) return true;
    for (const std::string_view p : kPrefixes)
        if (text.starts_with(p) && IsPrefixes(text.substr(p.size()))) return true;
    return false;
}

// The part before the root must be prefixes only: абжыць gives "аб" + жыць, true; служыць leaves
// "слу" before жыць, false.
bool OfStressedEndingRoot(const std::string& lemma) {
    const std::string plain = PlainLemma(lemma);
    for (const std::string_view root : kStressedEndingRoots)
        if (plain.ends_with(root) && IsPrefixes(std::string_view(plain).substr(0, plain.size() - root.size())))
            return true;
    return false;
}

// Scans back byte by byte, which works because the texts are single-byte Windows-1251; npos when
// there is no vowel.
size_t LastVowel(const std::string& text) {
    for (size_t i = text.size(); i-- > 0;)
        if (Vowels().Contains(text[i])) return i;
    return std::string::npos;
}

// The past stem with the я of a vowel just before the stress when the verb
// shows it (несці: нёс, нес-ла, нясу → нясла), or empty.
std::string StemWithJa(const std::string& stem, const std::string& masculine, const std::string& firstPerson) {
    // The last vowel of the masculine and of the feminine stem must sit at the same index: нёс and
    // нес (from несла) both have it at 1.
    const size_t mv = LastVowel(masculine), sv = LastVowel(stem);
    if (mv == std::string::npos || sv == std::string::npos || mv != sv) return {};
    // Only an ё in the masculine over an е in the stem qualifies.
    if (masculine[mv] != "ё"_cp1251[0] || stem[sv] != "е"_cp1251[0]) return {};
    std::string withJa = stem;
    withJa[sv] = "я"_cp1251[0];
    // The first person must begin with the stem up to and including the я. нясу begins with "ня",
    // so нясла follows; вынесу does not begin with "выня", so the result is empty and вы- verbs
    // keep their forms.
    if (!firstPerson.starts_with(std::string_view(withJa).substr(0, sv + 1))) return {};
    return withJa;
}

void Replace(TLexeme& w, int form, const std::string& text, TImportReport& report) {
    for (TLexeme::TForm& f : w.Forms) {
        // Only main entries of the slot are rewritten, and an entry already right is skipped, so
        // it is neither changed nor counted.
        if (f.Form != form || f.Alt || f.Text == text) continue;
        report.CountExample("repaired", "Belarusian neuter past stressed on the ending: the feminine's -ла for -ло",
                            f.Text + " > " + text);
        f.Text = text;
    }
}

// The spelling with я beside the data's е, as text is written both ways
// (несла, нясла; прынеслі, прыняслі).
void AddVariant(TLexeme& w, int form, const std::string& text, TImportReport& report) {
    const auto inSlot = [&](bool alt) {
        return std::any_of(w.Forms.begin(), w.Forms.end(),
                           [&](const TLexeme::TForm& f) { return f.Form == form && f.Alt == alt; });
    };
    // The alternate is added only beside an existing main entry and only when no alternate is
    // there, so a second call adds nothing.
    if (!inSlot(false) || inSlot(true)) return;
    w.Forms.push_back({static_cast<uint8_t>(form), true, false, text});
    report.CountExample("repaired", "Belarusian past stressed on the ending: the variant with я before the stress", text);
}

void Repair(TLexeme& w, TImportReport& report) {
    const std::string* feminine = MainForm(w, kFemininePast);
    const std::string* neuter = MainForm(w, kNeuterPast);
    const std::string* masculine = MainForm(w, kMasculinePast);
    // Only a neuter identical to the feminine is mended; any other neuter is left as the generator
    // wrote it.
    if (!feminine || !neuter || *feminine != *neuter) return;
    // Reflexivity is read from the feminine's -лася, not from the lemma.
    const bool reflexive = feminine->ends_with("лася"_cp1251);
    const std::string plainFeminine = Plain(*feminine, reflexive);
    if (!plainFeminine.ends_with("ла"_cp1251)) return;
    const std::string stem = plainFeminine.substr(0, plainFeminine.size() - 2);
    const std::string sja = reflexive ? std::string("ся"_cp1251) : std::string();
    std::string stressedStem;
    if (masculine) {
        const std::string* firstPerson = MainForm(w, kFirstPersonSingular);
        // With no first person, "" fails StemWithJa's prefix test, so no я stem results.
        stressedStem = StemWithJa(stem, Plain(*masculine, reflexive), firstPerson ? Plain(*firstPerson, reflexive) : "");
    }
    // The root list is consulted only when no я stem was found, and the feminine's own stem is
    // then kept: жыла gives жы, then жыло.
    if (stressedStem.empty() && OfStressedEndingRoot(w.Lemma)) stressedStem = stem;
    if (stressedStem.empty()) return;
    // The stems differ only when е became я: from несла the feminine gets the alternate нясла, and
    // the plural gets няслі when it begins with нес.
    if (stressedStem != stem) {
        const std::string* plural = MainForm(w, kPluralPast);
        if (plural && plural->starts_with(stem))
            AddVariant(w, kPluralPast, stressedStem + plural->substr(stem.size()), report);
        AddVariant(w, kFemininePast, stressedStem + std::string("ла"_cp1251) + sja, report);
    }
    // The reflexive ending is put back: жылася → жылося.
    Replace(w, kNeuterPast, stressedStem + std::string("ло"_cp1251) + sja, report);
}

}  // namespace

// Only verb lexemes are visited; each is mended on its own.
void RepairBelarusianNeuterPast(std::vector<TLexeme>& lexemes, TImportReport& report) {
    for (TLexeme& w : lexemes)
        if (IsVerb(w.Kind)) Repair(w, report);
}

}  // namespace kunimor::import
