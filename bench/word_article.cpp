// The word article editor's rows on a real dictionary: how long building
// them takes for a few words of each language (the editor rebuilds them
// after every change), in processor time.
//   word_article DATA_DIR

#include "dictionary/StemSeeker.h"
#include "dictionary/TagCodes.h"
#include "editing/BelEditModule.h"
#include "editing/WordArticle.h"
#include "ground/Cp1251Literal.h"
#include "ground/Language.h"

#include <cstdio>
#include <ctime>
#include <string_view>

using namespace kunimor;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: word_article DATA_DIR\n");
        return 2;
    }
    // The edit module is given a prompter that stays quiet.
    TQuietPrompter quiet;
    TBelEditModule module(quiet);
    if (!module.OpenDictionary(argv[1])) {
        std::fprintf(stderr, "the dictionary did not load\n");
        return 1;
    }
    const struct {
        int lang;
        std::string_view lemma, shown;
    } words[] = {{kRussian, "дом"_cp1251, "дом"}, {kRussian, "читать"_cp1251, "читать"},
                 {kRussian, "переводить"_cp1251, "переводить"}, {kBelarusian, "дом"_cp1251, "дом"},
                 {kBelarusian, "чытаць"_cp1251, "чытаць"}, {kBelarusian, "перакладаць"_cp1251, "перакладаць"}};
    // Processor time over kRuns builds is averaged: 40 ms of processor time over 20 builds prints
    // 2.00 ms a build.
    constexpr int kRuns = 20;
    for (const auto& w : words) {
        // The direction is set before each lookup so the lemma is sought in its own language.
        module.SetDirection(w.lang);
        int32_t no = 0;
        // The first hit with form 1 whose number is not a collocation's is kept; later hits leave
        // it unchanged.
        SeekWord(module, std::string(w.lemma), [&](const TWordFormArgs& hit) {
            if (no == 0 && hit.Form == 1 && !IsCollocNo(hit.No)) no = hit.No;
        });
        // A word that is not found is reported and skipped, not timed.
        if (no == 0) {
            std::printf("%s: not in the dictionary\n", std::string(w.shown).c_str());
            continue;
        }
        // One article is rebuilt kRuns times, and the row count printed is from its last build.
        TWordArticle article(module);
        const std::clock_t start = std::clock();
        for (int i = 0; i < kRuns; ++i) article.Build(no);
        const double ms = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / kRuns;
        std::printf("%s (%s): %zu rows, %.2f ms a build\n", std::string(w.shown).c_str(),
                    w.lang == kBelarusian ? "be" : "ru", article.Rows.size(), ms);
    }
    return 0;
}
