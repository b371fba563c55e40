/*
 * Builds the whole dictionary into a staged folder. It adds special entries and form descriptions,
 * then sorts the supplement files by kind into model words, form, aspect and verb-case
 * corrections, or pair files. Each generator's lexemes are read, repaired and corrected, then
 * added as words. Translation links come, in order, from the bilingual transducers, from spelling
 * induction and from supplement pairs. Tables, frequency lists, an optional hunspell list and an
 * optional form check are written before the folder is committed.
 */
#include "import/DictionaryImport.h"

#include "import/AspectCorrections.h"
#include "import/AttTransducer.h"
#include "import/BelarusianNeuterPast.h"
#include "import/BelarusianParticiples.h"
#include "import/BelarusianPluralStems.h"
#include "import/BelarusianReflexives.h"
#include "import/CuratedPairs.h"
#include "import/DictionaryBuilder.h"
#include "import/FormCorrections.h"
#include "import/FormCheck.h"
#include "import/FrequencyLists.h"
#include "import/FormDescriptions.h"
#include "import/HunspellWords.h"
#include "import/ImportWords.h"
#include "import/Lexemes.h"
#include "import/LinkCollector.h"
#include "import/ModelWords.h"
#include "import/PluralOnlyNouns.h"
#include "import/RussianJotNouns.h"
#include "import/SpecialEntries.h"
#include "import/Supplement.h"
#include "import/TransducerText.h"
#include "import/VerbCases.h"
#include "import/VerbInduction.h"
#include "ground/Language.h"
#include "dictionary/Schema.h"
#include "store/StagedFolder.h"
#include "morphology/WordKind.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <set>

namespace kunimor::import {

namespace {

class TStopwatch {
public:
    explicit TStopwatch(std::ostream& log) : log_(log) {}
    void Step(const std::string& what) {
        const auto now = std::chrono::steady_clock::now();
        // Time is measured from construction, so each line is cumulative; 2345 ms prints as 2.345
        // s.
        log_ << what << " (" << std::chrono::duration_cast<std::chrono::milliseconds>(now - start_).count() / 1000.0
             << " s)\n";
    }

private:
    std::ostream& log_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

std::vector<TLexeme> ReadGenerator(const TImportOptions& o, const std::string& name, int lang,
                                   TImportReport& report) {
    TLexemeCollector collector(lang, report);
    const int skipped =
        ForEachAttEntry(TransducerText(o.SourceDir, name), [&](std::string_view in, std::string_view out) {
            collector.Add(in, out);
        });
    report.Count("dropped", "generator states on cycles (number patterns)", skipped);
    // The lexemes are moved out of the local collector.
    return std::move(collector.Lexemes());
}

// Abbreviations both bilingual dictionaries can give as text, each spelling once.
void AddAbbreviations(const std::vector<TCuratedPair>& pairs, Table& abbr, TImportReport& report) {
    std::set<std::string> bel, rus;
    int32_t no = 0;
    for (const TCuratedPair& p : pairs) {
        if (!p.Abbreviation) continue;
        // A row is taken only when both spellings are new; the Belarusian one is recorded even if
        // the Russian check then drops the row.
        if (!bel.insert(p.Be).second || !rus.insert(p.Ru).second) {
            report.Count("dropped", "abbreviation: second translation of one spelling");
            continue;
        }
        abbr.Insert();
        // Numbers run from 1 in the order rows are taken.
        abbr.Set(AbbrField::No, Value(++no));
        abbr.Set(AbbrField::Bel, Value(p.Be));
        abbr.Set(AbbrField::Rus, Value(p.Ru));
        abbr.Set(AbbrField::Modif, Value(false));
        abbr.Post();
        report.Count("taken", "abbreviations");
    }
}

std::vector<TLemmaPair> AsLemmaPairs(const std::vector<TCuratedPair>& pairs) {
    std::vector<TLemmaPair> out;
    out.reserve(pairs.size());
    for (const TCuratedPair& p : pairs)
        if (p.RuKind == p.BeKind && p.RuKind != kUndefinedKind) out.push_back({p.Ru, p.Be, p.RuKind, 0});
    return out;
}

// The supplement files: the one given, or every .tsv of the folder given, by name.
std::vector<std::filesystem::path> SupplementFiles(const std::filesystem::path& given) {
    if (given.empty()) return {};
    // A path that is no folder is returned as given. Sorting reads a folder's files in name order,
    // which fixes the order their rows are merged.
    if (!std::filesystem::is_directory(given)) return {given};
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(given))
        if (e.is_regular_file() && e.path().extension() == ".tsv") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

TImportReport ImportDictionary(const TImportOptions& o, std::ostream& log) {
    TImportReport report;
    TStopwatch clock(log);
    TDictionaryBuilder builder;
    const TPrepositionCases prepositions =
        o.PrepositionFile.empty() ? TPrepositionCases{} : ReadPrepositionCases(o.PrepositionFile.string());
    AddSpecialEntries(builder, prepositions);
    AddFormDescriptions(builder.Tbl(TableId::WForms));

    // Files of new words and of form and aspect corrections change the
    // generators' words before any pair is read.
    std::vector<std::filesystem::path> pairFiles;
    // Indexed by kBelarusian and kRussian, as each file's Lang is.
    std::vector<TModelWord> modelWords[2];
    std::vector<TFormCorrection> corrections[2];
    std::vector<TAspectCorrection> aspects[2];
    std::vector<TVerbCase> verbCases[2];
    // Each file is tried against the readers in turn; a reader gives nothing when the first row is
    // not its kind. A file matching none is a pair file. The readers throw on a bad row.
    for (const auto& file : SupplementFiles(o.SupplementFile)) {
        if (auto words = ReadModelWords(file.string())) {
            auto& into = modelWords[words->Lang];
            into.insert(into.end(), words->Rows.begin(), words->Rows.end());
        } else if (auto forms = ReadFormCorrections(file.string())) {
            auto& into = corrections[forms->Lang];
            into.insert(into.end(), forms->Rows.begin(), forms->Rows.end());
        } else if (auto verbs = ReadAspectCorrections(file.string())) {
            auto& into = aspects[verbs->Lang];
            into.insert(into.end(), verbs->Rows.begin(), verbs->Rows.end());
        } else if (auto governed = ReadVerbCases(file.string())) {
            auto& into = verbCases[governed->Lang];
            into.insert(into.end(), governed->Rows.begin(), governed->Rows.end());
        } else {
            pairFiles.push_back(file);
        }
    }

    std::vector<TLemma> lemmas[2];  // to pair by spelling
    {
        auto be = ReadGenerator(o, "rus-bel.autogen", kBelarusian, report);
        clock.Step("read the Belarusian generator");
        // The generator repairs run first, then the supplement's corrections, model words, verb
        // cases and plural-only marks, all before AddGeneratorWords turns the lexemes into words.
        // The block's scope frees the lexemes afterwards.
        RepairBelarusianParticiples(be, report);
        RepairBelarusianNeuterPast(be, report);
        RepairBelarusianPluralStems(be, report);
        RepairBelarusianReflexives(be, report);
        ApplyFormCorrections(corrections[kBelarusian], be, report);
        ApplyAspectCorrections(aspects[kBelarusian], be, report);
        AddModelWords(kBelarusian, modelWords[kBelarusian], be, report);
        ApplyVerbCases(verbCases[kBelarusian], be, report);
        MarkPluralOnlyNouns(be, report);
        lemmas[kBelarusian] = AddGeneratorWords(builder, kBelarusian, be, prepositions, report);
    }
    clock.Step("Belarusian words and paradigms");
    {
        auto ru = ReadGenerator(o, "bel-rus.autogen", kRussian, report);
        clock.Step("read the Russian generator");
        // The Russian lexemes get only the jot-noun repair before the same supplement steps.
        RepairRussianJotNouns(ru, report);
        ApplyFormCorrections(corrections[kRussian], ru, report);
        ApplyAspectCorrections(aspects[kRussian], ru, report);
        AddModelWords(kRussian, modelWords[kRussian], ru, report);
        ApplyVerbCases(verbCases[kRussian], ru, report);
        MarkPluralOnlyNouns(ru, report);
        lemmas[kRussian] = AddGeneratorWords(builder, kRussian, ru, prepositions, report);
    }
    clock.Step("Russian words and paradigms");

    TCuratedPairs curated(report);
    // Both directions of the bilingual transducer feed one set of curated pairs.
    curated.AddBilingual(TransducerText(o.SourceDir, "bel-rus.autobil"), kBelarusian);
    curated.AddBilingual(TransducerText(o.SourceDir, "rus-bel.autobil"), kRussian);
    TLinkCollector links(builder, prepositions, report);
    for (const TCuratedPair& p : curated.Pairs()) links.AddCurated(p);
    AddAbbreviations(curated.Pairs(), builder.Tbl(TableId::Abbr), report);
    clock.Step("bilingual pairs");
    // Verbs apart from the other words: the endings of their forms teach
    // spellings of their own.
    const std::vector<TLemmaPair> curatedLemmas = AsLemmaPairs(curated.Pairs());
    // Verbs are induced first, then the other words, each run seeing words of one kind only.
    for (const bool verbs : {true, false}) {
        const auto ofKind = [&](int lang) {
            std::vector<TLemma> words;
            std::copy_if(lemmas[lang].begin(), lemmas[lang].end(), std::back_inserter(words),
                         [&](const TLemma& w) { return IsVerb(w.Kind) == verbs; });
            return words;
        };
        for (const TLemmaPair& p : InducePairsBySpelling(curatedLemmas, ofKind(kRussian), ofKind(kBelarusian)))
            links.AddInduced(p);
    }
    clock.Step("pairs by spelling");
    std::vector<TSupplementEntry> core;
    // Non-core pairs are linked as they are read. Core entries are held back until every file is
    // read, then linked once for each direction they are flagged for.
    for (const auto& file : pairFiles) {
        for (TSupplementEntry& e : ReadSupplement(file.string())) {
            if (e.CoreFrom[kRussian] || e.CoreFrom[kBelarusian]) core.push_back(std::move(e));
            else links.AddSupplement(e.Ru, e.Be, e.Kind, e.Priority);
        }
    }
    for (const TSupplementEntry& e : core)
        for (int from : {kRussian, kBelarusian})
            if (e.CoreFrom[from]) links.AddCore(e.Ru, e.Be, e.Kind, e.Priority, from);
    // Written only after every source of links has been added.
    links.Write(builder.Tbl(TableId::Trans));

    for (int lang : {kBelarusian, kRussian}) {
        const std::string language = lang == kRussian ? "Russian" : "Belarusian";
        report.Count("written", language + " words", builder.WordCount(lang));
        report.Count("written", language + " paradigms", builder.ParadigmCount(lang));
    }
    report.Count("written", "translation links", builder.Tbl(TableId::Trans).RecordCount());

    // Commit is reached only if every writing and checking step before it returns.
    StagedFolder out(o.OutDir);
    builder.Write(out.Path());
    clock.Step("dictionary files written");
    WriteFrequencyLists(out.Path(), report);
    clock.Step("letter-combination lists written");
    if (!o.HunspellBase.empty()) {
        // The hunspell list is written only for Belarusian.
        WriteHunspellWordList(o.HunspellBase, kBelarusian, out.Path(), report);
        clock.Step("hunspell word list written");
    }
    if (o.CheckForms) {
        CheckDictionaryForms(out.Path(), report);
        clock.Step("every form checked by stem seeking");
    }
    out.Commit();
    return report;
}

}  // namespace kunimor::import
