// How many words a translation left unknown are read through the word
// prefixes (wordprefix.ini) as a listed prefix and a known, translated word,
// as translation reads them. The words come from `kunimor-cli translate
// --unknown-words` (UTF-8, a word and its count a line).
//   prefix_recovery DATA_DIR ru|be WORDPREFIX_INI UNKNOWN_WORDS

#include "dictionary/BelModule.h"
#include "dictionary/PrefixedWordSeeker.h"
#include "ground/Language.h"
#include "ground/LetterCase.h"
#include "ground/Cp1251.h"
#include "morphology/WordPrefixes.h"

#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

using namespace kunimor;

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
        const std::optional<std::string> prefix = SeekPrefixedWord(module, prefixes, word, [](const TWordFormArgs&) {});
        if (!prefix) continue;
        ++recoveredWords;
        recoveredUses += count;
        std::printf("  %s: %s-\n", line.substr(0, tab).c_str(), Cp1251ToUtf8(*prefix).c_str());
    }
    std::printf("%s: %ld of %ld unknown words (%ld of %ld uses) are a listed prefix and a translated word\n",
                argv[2], recoveredWords, words, recoveredUses, uses);
    return 0;
}
