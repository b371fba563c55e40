/*
 * Turns a Russian participle into Belarusian relative clauses. The word's ending is matched
 * against kEndings, and VerbFormOf rebuilds the remaining stem into a verb form. That form, with
 * ся or сь added for reflexive endings, is sought while Russian is the source language. Each
 * distinct verb reading in the ending's verbForm gives translations in translationForm; these are
 * sorted by priority, built from the Belarusian paradigm and prefixed with "які ".
 */
#include "dictionary/ParticipleClauses.h"

#include "dictionary/BelModule.h"
#include "dictionary/DirectionSwitch.h"
#include "dictionary/StemSeeker.h"
#include "dictionary/TagCodes.h"
#include "ground/Cp1251Literal.h"
#include "ground/Language.h"
#include "morphology/FormSynthesis.h"
#include "morphology/WordKind.h"

#include <algorithm>
#include <string_view>

namespace kunimor {

namespace {

// One participle ending: past picks how VerbFormOf rebuilds the stem, and reflexive makes the
// caller seek the form with ся and with сь.
struct TParticipleEnding {
    std::string_view suffix;
    bool past, reflexive;
    int verbForm;         // the Russian form the rebuilt stem must be
    int translationForm;  // the Belarusian form the clause takes
};

// Longest first, so that "щийся" is not read as "щий".
constexpr TParticipleEnding kEndings[] = {
    {"мый"_cp1251, false, true, 17, 21},   {"щийся"_cp1251, false, true, 17, 21},
    {"щий"_cp1251, false, false, 2, 6},    {"шийся"_cp1251, true, true, 24, 24},
    {"ший"_cp1251, true, false, 9, 9},
};

// The verb form the participle's stem points to: делав -> делал, читае -> читаю.
std::string VerbFormOf(std::string stem, bool past) {
    // The caller only passes what is left of a word longer than the suffix, so the stem is never
    // empty.
    const char last = stem.back();
    if (past) {
        // Past: a stem in й gives no verb (empty result), and делав becomes делал. Present: держа
        // becomes держу, читае becomes читаю, and a stem in у or ю stays as it is.
        if (last == U'й'_cp1251) return {};
        if (last == U'в'_cp1251) stem.back() = U'л'_cp1251;
    } else if (last == U'а'_cp1251) {
        stem.back() = U'у'_cp1251;
    } else if (last != U'у'_cp1251 && last != U'ю'_cp1251) {
        stem.back() = U'ю'_cp1251;
    }
    return stem;
}

// A translation held until the Russian direction is dropped, so that its Belarusian word can then
// be built.
struct TVerbTranslation {
    int32_t no;
    int form, alt, priority;
};

}  // namespace

void SuggestParticipleClauses(TBelModule& module, const std::string& word, std::vector<std::string>& list) {
    // Takes the first ending, in table order, that the word ends with and is strictly longer than.
    const auto ending = std::find_if(std::begin(kEndings), std::end(kEndings), [&](const TParticipleEnding& e) {
        return word.size() > e.suffix.size() && word.ends_with(e.suffix);
    });
    if (ending == std::end(kEndings)) return;
    const std::string form = VerbFormOf(word.substr(0, word.size() - ending->suffix.size()), ending->past);
    if (form.empty()) return;

    std::vector<TVerbTranslation> translations;
    {
        TDirectionSwitch russian(module, kRussian);
        std::vector<TWordFormArgs> verbs;
        auto keepVerb = [&](const TWordFormArgs& hit) {
            // A verb number is translated once, even when ся and сь or several of its forms find
            // it.
            const bool known = std::any_of(verbs.begin(), verbs.end(), [&](const auto& v) { return v.No == hit.No; });
            if (IsVerb(hit.Kind) && hit.Form == ending->verbForm && !known) verbs.push_back(hit);
        };
        if (ending->reflexive) {
            for (std::string_view particle : {"ся"_cp1251, "сь"_cp1251}) SeekWord(module, form + std::string(particle), keepVerb);
        } else {
            SeekWord(module, form, keepVerb);
        }
        for (const TWordFormArgs& verb : verbs)
            module.ForEachTranslation(verb.No, verb.Kind, [&](const TWordFormArgs& t) {
                if (!IsCollocNo(t.No) && t.CrossCode == 0) translations.push_back({t.No, t.Form, t.Alt, t.Priority});
            }, 0, ending->translationForm);
    }
    // Lower priority values come first; equal ones keep the order the dictionary gave.
    std::stable_sort(translations.begin(), translations.end(),
                     [](const TVerbTranslation& a, const TVerbTranslation& b) { return a.priority < b.priority; });
    for (const TVerbTranslation& t : translations) {
        module.LoadWord(kBelarusian, t.no);
        std::string clause;
        const bool built =
            TryBuildForm(kBelarusian, module.CurWord.Osnova, module.CurEtalon.Forms, true, clause, t.alt != 0, t.form);
        // Translations whose form fails to build, or builds empty, are dropped.
        if (built && !clause.empty()) list.push_back(std::string("які "_cp1251) + clause);
    }
}

}  // namespace kunimor
