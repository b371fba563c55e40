/*
 * Turns one language's generator words into dictionary entries and collects the lemmas to be
 * paired by spelling. AddGeneratorWords drops a word whose lemma is empty, that the engine
 * replaces with a special word, or that has no form left. For any other changeable word it fits
 * one stem and paradigm to the form table, and adds suppletive groups as further words under the
 * same lemma. An unchangeable word keeps its first form as its stem and gets a preposition tag.
 * Each outcome is counted in the report, and each word's forms are freed once used.
 */
#include "import/ImportWords.h"

#include "import/SpecialEntries.h"
#include "ground/Cp1251Literal.h"
#include "import/WordParadigm.h"
#include "ground/Language.h"
#include "morphology/WordKind.h"
#include "dictionary/StemSeeker.h"

#include <algorithm>

namespace kunimor::import {

namespace {

constexpr int16_t kProperNameTag = 1 << 3;
constexpr int kAccusative = 4, kInstrumental = 5;

// A reflexive verb takes no accusative object: a noun phrase right after it
// is its agent or instrument (падтрымліваецца аб'ектам, пользуется словарём).
bool IsReflexiveLemma(const std::string& lemma) {
    // The size must exceed the ending's, so a lemma that is nothing but the ending does not count
    // as reflexive.
    const auto endsWith = [&lemma](std::string_view end) { return lemma.size() > end.size() && lemma.ends_with(end); };
    return endsWith("ся"_cp1251) || endsWith("сь"_cp1251) || endsWith("цца"_cp1251);
}

int16_t VerbTag(const TLexeme& w) {
    // A given ObjectCase wins over the reflexive ending, and that wins over transitivity: a
    // transitive reflexive verb still gets the instrumental.
    const int objectCase = w.ObjectCase          ? w.ObjectCase
                           : IsReflexiveLemma(w.Lemma) ? kInstrumental
                           : w.Transitive            ? kAccusative
                                                     : 0;
    // The case sits one bit up: accusative 4 gives tag 8, instrumental 5 gives 10, and no object
    // gives 0.
    return static_cast<int16_t>(objectCase << 1);
}

int16_t WordTag(const TLexeme& w) {
    if (w.Kind == kNoun && w.ProperName) return kProperNameTag;
    if (IsVerb(w.Kind)) return VerbTag(w);
    return 0;
}

int CountForms(const TFormTable& table) {
    int n = 0;
    // Main and alternative texts count separately, so a slot holding both adds 2.
    for (const auto& [main, alt] : table) n += !main.empty() + !alt.empty();
    return n;
}

void AddWord(TDictionaryBuilder& builder, int lang, const TLexeme& w, const std::string& stem, int16_t etalon,
             const TPrepositionCases& prepositions) {
    // An unchangeable word is tagged with the cases the preposition table gives for its stem; only
    // nouns pass their gender on.
    const int16_t tag = w.Kind == kUnchangeable ? PrepositionTag(prepositions, lang, stem) : WordTag(w);
    builder.IndexLemma(lang, w.Lemma, w.Kind, w.Kind == kNoun ? w.Gender : 0, builder.AddWord(lang, stem, etalon, tag));
}

}  // namespace

std::vector<TLemma> AddGeneratorWords(TDictionaryBuilder& builder, int lang, std::vector<TLexeme>& lexemes,
                                      const TPrepositionCases& prepositions, TImportReport& report) {
    const std::string language = LanguageName(lang);
    std::vector<TLemma> lemmas;
    for (TLexeme& w : lexemes) {
        if (w.Lemma.empty()) {
            report.Count("dropped", language + " word: lemma outside Windows-1251");
            continue;
        }
        if (IsSpecialLemma(lang, w.Lemma, w.Kind)) {
            report.Count("taken", language + " word: replaced by the engine's special word");
            continue;
        }
        const TFormTable table = FormTableOf(lang, w, report);
        int forms = CountForms(table);
        if (forms == 0) {
            // All its entries were left out (a perfective imperative beside a biaspectual verb).
            report.Count("dropped", language + " word: no form left");
            continue;
        }
        int16_t etalon = -1;
        std::string stem;
        if (w.Kind == kUnchangeable) {
            // An empty first main form falls back to the lemma as the written stem.
            stem = table[0].first.empty() ? w.Lemma : table[0].first;
            if (stem.size() > kMaxStemLength) {
                report.Count("dropped", language + " word: longer than a stem may be");
                continue;
            }
        } else {
            const TWordParadigm p = WordParadigmFromForms(lang, w.Kind, table);
            if (p.Stem.empty()) {
                report.CountExample("dropped", language + " word: no stem fits its forms", w.Lemma);
                // When no stem is found, every form of the word is also counted as dropped.
                report.Count("dropped", language + " form: of a dropped word", forms);
                continue;
            }
            const int rodChislo = w.Kind == kNoun ? w.Gender : 0;
            std::vector<std::string> dropped = p.Dropped;
            std::vector<TWordParadigm> suppletive;
            for (const TFormTable& group : SuppletiveGroups(table, p.Stem)) {
                TWordParadigm g = WordParadigmFromForms(lang, w.Kind, group);
                if (g.Stem.empty()) continue;
                // A form the main stem could not build is forgiven when this group's paradigm kept
                // it and it shares the group stem's first letter.
                std::erase_if(dropped, [&](const std::string& form) {
                    return std::find(g.Dropped.begin(), g.Dropped.end(), form) == g.Dropped.end() &&
                           form[0] == g.Stem[0];
                });
                suppletive.push_back(std::move(g));
            }
            for (const std::string& form : dropped)
                report.CountExample("dropped", language + " form: not built from the stem (suppletive or long ending)",
                                    form);
            // The forms counted as taken exclude the ones no paradigm built.
            forms -= static_cast<int>(dropped.size());
            etalon = builder.AddParadigm(lang, w.Kind, rodChislo, p.Forms, p.Stem);
            stem = p.Stem;
            // The word itself first, so that it wins a tie with its suppletive
            // forms (быть before есть).
            AddWord(builder, lang, w, stem, etalon, prepositions);
            for (const TWordParadigm& g : suppletive) {
                // Each suppletive group gets its own paradigm and word, with the main word's tag
                // and gender. It is indexed under the main lemma after the main word, so the main
                // word holds the lower number.
                const int32_t no = builder.AddWord(lang, g.Stem, builder.AddParadigm(lang, w.Kind, rodChislo, g.Forms, g.Stem), WordTag(w));
                builder.IndexLemma(lang, w.Lemma, w.Kind, rodChislo, no);
                report.Count("taken", language + " words: suppletive forms as a word of the same lemma");
            }
        }
        // An unchangeable word is added only here, after the length check, with etalon still -1.
        if (w.Kind == kUnchangeable) AddWord(builder, lang, w, stem, etalon, prepositions);
        report.Count("taken", language + " words", 1);
        report.Count("taken", language + " forms", forms);
        // Probe forms are read by table index: 5 and 8 for verbs, 1 and 6 for common nouns, 1 and
        // 4 for adjectives.
        if (IsVerb(w.Kind)) lemmas.push_back({w.Lemma, w.Kind, {table[5].first, table[8].first}});
        if (w.Kind == kNoun && !w.ProperName)
            lemmas.push_back({w.Lemma, w.Kind, {table[1].first, table[6].first}, w.Gender, w.Animate});
        if (w.Kind == kAdjective && w.Participle.empty())
            lemmas.push_back({w.Lemma, w.Kind, {table[1].first, table[4].first}});
        // The table has already been built, so the raw forms are released and their memory is
        // returned; lemma and flags stay.
        w.Forms.clear();
        w.Forms.shrink_to_fit();
    }
    return lemmas;
}

}  // namespace kunimor::import
