// How many words a translation left unknown are a listed prefix followed by
// a dictionary word that has a translation: what seeking through the word
// prefixes (wordprefix.ini) would recover. The words come from
// `kunimor-cli translate --unknown-words` (UTF-8, a word and its count a line).
//   prefix_recovery DATA_DIR ru|be WORDPREFIX_INI UNKNOWN_WORDS

#include "dictionary/BelModule.h"
#include "dictionary/StemSeeker.h"
#include "dictionary/TagCodes.h"
#include "ground/Cp1251Literal.h"
#include "ground/Language.h"
#include "ground/LetterCase.h"
#include "ground/Cp1251.h"
#include "morphology/WordPrefixes.h"

#include <cstdio>
#include <fstream>
#include <string>

using namespace kunimor;

namespace {

// The rest of the word after the longest listed prefix whose rest is a
// translated dictionary word; empty when there is none.
std::string KnownRest(TBelModule& module, const TWordPrefixes& prefixes, const std::string& word, int lang) {
    constexpr size_t kShortestRest = 3;  // shorter rests match by chance
    for (size_t n = word.size() - kShortestRest; n >= 1 && n < word.size(); --n) {
        if (prefixes.PairsOf(lang, word.substr(0, n)).empty()) continue;
        std::string rest = word.substr(n);
        if (rest.front() == U'й'_cp1251) rest.front() = lang == kBelarusian ? U'і'_cp1251 : U'и'_cp1251;
        else if (rest.front() == U'ў'_cp1251) rest.front() = U'у'_cp1251;
        bool translated = false;
        SeekWord(module, rest, [&](const TWordFormArgs& hit) {
            translated = translated || module.ForEachTranslation(hit.No, hit.Kind, nullptr, 0, hit.Form);
        });
        if (translated) return rest;
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: prefix_recovery DATA_DIR ru|be WORDPREFIX_INI UNKNOWN_WORDS\n");
        return 2;
    }
    const int lang = std::string(argv[2]) == "be" ? kBelarusian : kRussian;
    TBelModule module;
    if (!module.OpenDictionary(argv[1])) {
        std::fprintf(stderr, "the dictionary did not load\n");
        return 1;
    }
    module.SetDirection(lang);
    const TWordPrefixes prefixes = TWordPrefixes::Load(argv[3]);
    std::ifstream in(argv[4]);
    long words = 0, uses = 0, recoveredWords = 0, recoveredUses = 0;
    for (std::string line; std::getline(in, line);) {
        const size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        const long count = std::stol(line.substr(tab + 1));
        std::string cp1251;
        if (!Utf8ToCp1251(line.substr(0, tab), cp1251)) continue;
        const std::string word = LowerCaseCyr(cp1251);
        ++words;
        uses += count;
        if (word.size() <= 3) continue;
        const std::string rest = KnownRest(module, prefixes, word, lang);
        if (rest.empty()) continue;
        ++recoveredWords;
        recoveredUses += count;
        if (recoveredWords <= 15)
            std::printf("  %s = %s + %s\n", line.substr(0, tab).c_str(),
                        Cp1251ToUtf8(word.substr(0, word.size() - rest.size())).c_str(), Cp1251ToUtf8(rest).c_str());
    }
    std::printf("%s: %ld of %ld unknown words (%ld of %ld uses) are a listed prefix and a translated word\n",
                argv[2], recoveredWords, words, recoveredUses, uses);
    return 0;
}
