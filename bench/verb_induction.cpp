// Measures verb-pair induction on extracted word lists: strict precision on
// curated pairs held out from the learning, then a full run with its time.
//
//   verb_induction RU_VERBS BE_VERBS CURATED [ACCEPTED_OUT]
//
// RU_VERBS, BE_VERBS: UTF-8 TSV "lemma, kind, 3rd person singular, past masculine";
// CURATED: UTF-8 TSV "Russian, Belarusian, kind" (every kind; verbs are held out).
// ACCEPTED_OUT receives the pairs of the full run with their scores.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "import/VerbInduction.h"
#include "morphology/WordKind.h"
#include "ground/Cp1251.h"

namespace {

using namespace kunimor;
using namespace kunimor::import;

// Each curated Russian verb is held out in exactly one of the folds, picked by its place in the
// sorted map: the verb at position k goes to fold k % 5, so the seventh verb (k = 6) is held out
// in fold 1.
constexpr int kFolds = 5;
// Scores are collected far above any threshold, then counted per threshold:
// a pair accepted at a threshold is exactly a pair collected with its score below it.
constexpr double kCollectAll = 10.0;
// Both the held-out table and the full-run counts take a pair as accepted when its score is at or
// below the threshold.
const std::vector<double> kThresholds = {0.4, 0.5, 0.55, 0.6, 0.65, 0.7, 0.75, 0.8, 0.9, 1.0, 1.2};

// Lines that do not convert from UTF-8 to Windows-1251 are skipped. getline drops an empty last
// cell, so a line ending in a tab gets it back: "а\tб\t" gives three fields, the last empty.
// Throws when the file cannot be opened; main catches it.
std::vector<std::vector<std::string>> ReadTsv(const char* path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(std::string("cannot open ") + path);
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);) {
        std::string text;
        if (!Utf8ToCp1251(line, text)) continue;
        std::vector<std::string> fields;
        std::istringstream cells(text);
        for (std::string cell; std::getline(cells, cell, '\t');) fields.push_back(cell);
        if (text.ends_with('\t')) fields.emplace_back();
        rows.push_back(fields);
    }
    return rows;
}

// Rows with fewer than four fields are skipped and extra fields are ignored. A kind that is not a
// number makes stoi throw, which main reports.
std::vector<TLemma> ReadVerbs(const char* path) {
    std::vector<TLemma> verbs;
    for (const auto& row : ReadTsv(path)) {
        if (row.size() >= 4) verbs.push_back({row[0], std::stoi(row[1]), {row[2], row[3]}});
    }
    return verbs;
}

// The score starts at zero for curated pairs; only induced pairs carry one.
std::vector<TLemmaPair> ReadPairs(const char* path) {
    std::vector<TLemmaPair> pairs;
    for (const auto& row : ReadTsv(path)) {
        if (row.size() >= 3) pairs.push_back({row[0], row[1], std::stoi(row[2]), 0});
    }
    return pairs;
}

void MeasureHeldOut(const std::vector<TLemmaPair>& curated, const std::vector<TLemma>& ru,
                    const std::vector<TLemma>& be) {
    // Only verb pairs are kept, keyed by the Russian lemma. A held-out verb counts as correct when
    // the induced Belarusian is any of its curated translations.
    std::map<std::string, std::set<std::string>> verbTranslations;
    for (const auto& pair : curated) {
        if (IsVerb(pair.Kind)) verbTranslations[pair.Ru].insert(pair.Be);
    }
    // Collected over all folds, so each held-out verb is judged once.
    std::vector<std::pair<double, bool>> judged;  // score, induced translation is the curated one
    std::vector<TLemmaPair> misses;
    std::size_t heldOut = 0;
    for (int fold = 0; fold < kFolds; ++fold) {
        std::set<std::string> held;
        int k = 0;
        for (const auto& [word, translations] : verbTranslations) {
            if (k++ % kFolds == fold) held.insert(word);
        }
        heldOut += held.size();
        std::vector<TLemmaPair> learning;
        for (const auto& pair : curated) {
            // Only verb pairs whose Russian lemma is held out leave the learning set; a non-verb
            // pair with the same Russian spelling stays.
            if (!(IsVerb(pair.Kind) && held.contains(pair.Ru))) learning.push_back(pair);
        }
        // With MaxScore far above every threshold, each score is kept and the thresholds are
        // applied afterwards.
        for (const auto& pair : InducePairsBySpelling(learning, ru, be, {.MaxScore = kCollectAll})) {
            // Pairs for verbs that stayed in the learning set say nothing about held-out
            // precision.
            if (!held.contains(pair.Ru)) continue;
            // Every held word comes from this map, so operator[] never inserts a key here.
            const bool strict = verbTranslations[pair.Ru].contains(pair.Be);
            judged.emplace_back(pair.Score, strict);
            if (!strict) misses.push_back(pair);
        }
    }
    std::printf("held-out Russian verbs: %zu\nthreshold  paired  strict-correct  strict-precision\n", heldOut);
    for (const double threshold : kThresholds) {
        std::size_t paired = 0, correct = 0;
        // Counts are cumulative: a pair scored 0.62 counts at 0.65 and at every higher threshold.
        for (const auto& [score, ok] : judged) {
            if (score <= threshold) ++paired, correct += ok;
        }
        std::printf("%9.2f  %6zu  %14zu  %15.1f%%\n", threshold, paired, correct,
                    paired ? 100.0 * static_cast<double>(correct) / static_cast<double>(paired) : 0.0);
    }
    // Ascending score puts the lowest-scored wrong translations first.
    std::sort(misses.begin(), misses.end(), [](const auto& a, const auto& b) { return a.Score < b.Score; });
    std::printf("held-out pairs whose induced translation is not the curated one:\n");
    for (const auto& pair : misses) {
        std::printf("  %.3f %s -> %s (curated:", pair.Score, Cp1251ToUtf8(pair.Ru).c_str(), Cp1251ToUtf8(pair.Be).c_str());
        for (const auto& be : verbTranslations[pair.Ru]) std::printf(" %s", Cp1251ToUtf8(be).c_str());
        std::printf(")\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: verb_induction RU_VERBS BE_VERBS CURATED [ACCEPTED_OUT]\n";
        return 2;
    }
    try {
        const auto ru = ReadVerbs(argv[1]);
        const auto be = ReadVerbs(argv[2]);
        const auto curated = ReadPairs(argv[3]);
        std::printf("Russian verbs %zu, Belarusian verbs %zu, curated pairs %zu\n", ru.size(), be.size(), curated.size());
        MeasureHeldOut(curated, ru, be);

        const auto start = std::chrono::steady_clock::now();
        // The full run learns from every curated pair, held-out verbs included, and is timed
        // alone.
        auto accepted = InducePairsBySpelling(curated, ru, be, {.MaxScore = kCollectAll});
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        std::printf("full run: %.1f s\nnew pairs at threshold:", took.count());
        for (const double threshold : kThresholds) {
            // count_if returns a signed difference, printed with %zd.
            std::printf(" %.2f:%zd", threshold, std::count_if(accepted.begin(), accepted.end(), [&](const auto& pair) {
                            return pair.Score <= threshold;
                        }));
        }
        std::printf("\n");
        if (argc > 4) {
            std::ofstream out(argv[4]);
            // The file lists pairs from lowest score up, in UTF-8, with kind and score.
            std::sort(accepted.begin(), accepted.end(), [](const auto& a, const auto& b) { return a.Score < b.Score; });
            for (const auto& pair : accepted) {
                out << Cp1251ToUtf8(pair.Ru) << '\t' << Cp1251ToUtf8(pair.Be) << '\t' << pair.Kind << '\t' << pair.Score << '\n';
            }
        }
    } catch (const std::exception& error) {
        // Errors from reading the files or parsing a kind end here with exit status 1.
        std::cerr << "verb_induction: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
