// The word prefixes (wordprefix.ini), read through a file as the word
// editor reads them; the first line of the input is instead a stem that is
// translated through them against the test dictionary, and its first byte
// picks the direction and the word kind. Every pair read must be found
// again as a prefix of a longer word.
#include "FixtureModule.h"
#include "FuzzCheck.h"
#include "ScratchFile.h"
#include "WordAndFile.h"

#include "dictionary/PrefixTranslation.h"
#include "ground/Error.h"
#include "ground/Language.h"
#include "morphology/WordPrefixes.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kunimor;
    const auto input = WordAndFile::Split(data, size);
    if (!input) return 0;
    const ScratchFile file(input->file);
    TWordPrefixes prefixes;
    try {
        prefixes = TWordPrefixes::Load(file.Path());
    } catch (const Error&) {
        return 0;
    }
    for (const TWordPrefixes::TPair& pair : prefixes.Pairs) {
        if (!pair.rus.empty()) FUZZ_CHECK(prefixes.HasKnownPrefix(pair.rus + pair.rus, kRussian));
        if (!pair.bel.empty()) FUZZ_CHECK(prefixes.HasKnownPrefix(pair.bel + pair.bel, kBelarusian));
    }
    TBelModule& module = FixtureModule();
    module.SetDirection(input->choice & 1 ? kBelarusian : kRussian);
    const int kind = 1 + (input->choice >> 1) % 5;
    std::vector<std::string> translations;
    try {
        TranslateByPrefix(module, prefixes, input->word, kind, translations);
    } catch (const Error&) {
    }
    return 0;
}
