/*
 * Repairs passive past participle lexemes, the ones tagged "pp pasv", in two passes. The first
 * pass maps each verb to its third person singular. Then, for each participle, it mends о/ё in an
 * -ав-/-яв- suffix and sorts -іць participles into ones with a bare -іты nominative, to be
 * rebuilt, and right ones, indexed by root. The second pass rebuilds each wrong participle from a
 * right one of the same root by swapping the prefix. PrefixLength underlies both the suffix test
 * and the root lookup.
 */
#include "import/BelarusianParticiples.h"

#include "ground/CharSet.h"
#include "ground/Cp1251Literal.h"
#include "morphology/WordKind.h"

#include <array>
#include <string_view>
#include <unordered_map>

namespace kunimor::import {

namespace {

// The participle tag that selects the lexemes this file changes.
constexpr std::string_view kPassivePast = "pp pasv";

// The verb prefixes of Belarusian, longer ones after their beginnings.
const std::array<std::string_view, 27>& Prefixes() {
    static constexpr std::array<std::string_view, 27> kPrefixes = {
        "а"_cp1251,  "аб"_cp1251,  "абы"_cp1251, "ад"_cp1251,  "ады"_cp1251, "вы"_cp1251,   "да"_cp1251,
        "з"_cp1251,  "за"_cp1251,  "зы"_cp1251,  "на"_cp1251,  "над"_cp1251, "не"_cp1251,   "па"_cp1251,
        "пад"_cp1251, "пера"_cp1251, "пра"_cp1251, "пры"_cp1251, "раз"_cp1251, "рас"_cp1251, "с"_cp1251,
        "са"_cp1251, "су"_cp1251,  "у"_cp1251,   "уз"_cp1251,  "узы"_cp1251, "ус"_cp1251};
    return kPrefixes;
}

bool HasVowel(std::string_view s) {
    static const CharSet vowels("аеёіоуыэюя"_cp1251);
    for (const char c : s)
        if (vowels.Contains(c)) return true;
    return false;
}

// The longest run of at most two prefixes a verb begins with that leaves
// more than the three letters of its ending (за|каваць, па|абы|ходзіць).
size_t PrefixLength(const std::string& verb) {
    // A candidate must be strictly longer than the best so far and leave more than three letters:
    // паабыходзіць gives па + абы = 5.
    size_t best = 0;
    const auto fits = [&](size_t length) { return length > best && verb.size() > length + 3; };
    for (const std::string_view a : Prefixes()) {
        if (!verb.starts_with(a)) continue;
        if (fits(a.size())) best = a.size();
        for (const std::string_view b : Prefixes())
            if (verb.compare(a.size(), b.size(), b) == 0 && fits(a.size() + b.size())) best = a.size() + b.size();
    }
    return best;
}

// The verb is the lemma up to the byte '\x02', or the whole lemma when that byte is absent.
std::string VerbOf(const TLexeme& participle) { return participle.Lemma.substr(0, participle.Lemma.find('\x02')); }

// Slot 1 of the participle's paradigm is read as its masculine nominative.
const std::string* MasculineNominative(const TLexeme& w) { return MainForm(w, 1); }

// захованы → захаваны, арганізованы → арганізаваны; закованы stays: its
// verb (закуе) has the suffix -ава- after a root of one consonant.
void RepairSuffixVowel(const std::string& verb, const std::string& thirdPerson, TLexeme& w, TImportReport& report) {
    const bool hard = verb.ends_with("аваць"_cp1251), soft = verb.ends_with("яваць"_cp1251);
    if (!hard && !soft) return;
    // -яваць is as long as -аваць, so one length strips either ending.
    const std::string base = verb.substr(0, verb.size() - std::string_view("аваць"_cp1251).size());
    // -ава- is a suffix when the third person is base + уе/юе: закаваць, закуе.
    const bool suffixAva = thirdPerson == base + std::string(hard ? "уе"_cp1251 : "юе"_cp1251);
    const size_t prefix = PrefixLength(verb);
    // The о stays when the root after the prefixes has no vowel of its own: закаваць has prefix
    // "за" and base "зак", leaving "к". арганізаваць has prefix "а", leaving "рганіз", so its о is
    // mended.
    if (suffixAva && (prefix >= base.size() || !HasVowel(std::string_view(base).substr(prefix)))) return;
    const std::string wrong = base + std::string(hard ? "ов"_cp1251 : "ёв"_cp1251);
    const std::string right = base + std::string(hard ? "ав"_cp1251 : "яв"_cp1251);
    bool repaired = false;
    // Every form beginning with base + ов/ёв is rewritten: арганізованы → арганізаваны.
    for (TLexeme::TForm& f : w.Forms) {
        if (!f.Text.starts_with(wrong)) continue;
        f.Text.replace(0, wrong.size(), right);
        repaired = true;
    }
    if (repaired) report.Count("repaired", "Belarusian participle: о, ё in the suffix of an -аваць verb");
}

bool HasWrongEnding(const std::string& verb, const TLexeme& w) {
    const std::string* nominative = MasculineNominative(w);
    const std::string_view ending = "іць"_cp1251;
    // Wrong when the nominative is the verb less -іць plus -іты: змяніць, змяніты.
    return nominative && verb.ends_with(ending) &&
           *nominative == verb.substr(0, verb.size() - ending.size()) + std::string("іты"_cp1251);
}

}  // namespace

void RepairBelarusianParticiples(std::vector<TLexeme>& lexemes, TImportReport& report) {
    constexpr int kThirdPersonSingular = 6;
    std::unordered_map<std::string, std::string> thirdPerson;  // by verb
    for (const TLexeme& w : lexemes) {
        if (!IsVerb(w.Kind)) continue;
        // try_emplace keeps the first verb lexeme of each lemma.
        if (const std::string* third = MainForm(w, kThirdPersonSingular)) thirdPerson.try_emplace(w.Lemma, *third);
    }
    // The right participles of -іць verbs by root: the verb without its prefixes.
    std::unordered_map<std::string, size_t> byRoot;
    std::vector<size_t> wrong;
    for (size_t i = 0; i < lexemes.size(); ++i) {
        TLexeme& w = lexemes[i];
        if (w.Participle != kPassivePast) continue;
        const std::string verb = VerbOf(w);
        const auto third = thirdPerson.find(verb);
        // A missing third person passes "", so the suffix is never taken as -ава- and any о/ё is
        // mended.
        RepairSuffixVowel(verb, third == thirdPerson.end() ? std::string() : third->second, w, report);
        if (!verb.ends_with("іць"_cp1251)) continue;
        if (HasWrongEnding(verb, w)) {
            wrong.push_back(i);
            continue;
        }
        const size_t prefix = PrefixLength(verb);
        const std::string* nominative = MasculineNominative(w);
        // Indexed only when the nominative keeps the verb's prefix, so that prefix can be swapped
        // later. The first right participle of a root wins.
        if (nominative && nominative->starts_with(std::string_view(verb).substr(0, prefix)))
            byRoot.try_emplace(verb.substr(prefix), i);
    }
    for (const size_t i : wrong) {
        TLexeme& w = lexemes[i];
        const std::string verb = VerbOf(w);
        const size_t prefix = PrefixLength(verb);
        const std::string root = verb.substr(prefix);
        // Roots with no vowel before -іць keep -іты: біць leaves "б", and выпіць leaves "п" after
        // вы.
        if (!HasVowel(std::string_view(root).substr(0, root.size() - std::string_view("іць"_cp1251).size()))) continue;
        const auto relative = byRoot.find(root);
        if (relative == byRoot.end()) continue;
        const TLexeme& model = lexemes[relative->second];
        const std::string modelVerb = VerbOf(model);
        // The model's prefix is its verb less the shared root: прымяніць less мяніць leaves "пры".
        const std::string_view modelPrefix = std::string_view(modelVerb).substr(0, modelVerb.size() - root.size());
        // Only model forms that begin with its prefix are copied, each with the wrong verb's
        // prefix in its place: прыменены becomes зменены for змяніць.
        w.Forms.clear();
        for (TLexeme::TForm f : model.Forms) {
            if (!f.Text.starts_with(modelPrefix)) continue;
            f.Text = verb.substr(0, prefix) + f.Text.substr(modelPrefix.size());
            w.Forms.push_back(std::move(f));
        }
        report.Count("repaired", "Belarusian participle: -іты of an -іць verb, made as its relative's");
    }
}

}  // namespace kunimor::import
