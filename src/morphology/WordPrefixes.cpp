/*
 * Loads the prefix pairs of wordprefix.ini: Parse walks the lines and tracks the current section,
 * checks that each side is lower-case letters of its language, and cuts both sides to
 * kLongestPrefix; PairsOf and HasKnownPrefix then search Pairs by one side.
 */
#include "morphology/WordPrefixes.h"

#include "ground/Alphabet.h"
#include "ground/Error.h"
#include "ground/FormatText.h"
#include "ground/Language.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace kunimor {

namespace {

constexpr size_t kLongestPrefix = 10;

// An empty side passes the check; on the Belarusian side the apostrophe is also allowed.
bool AllLower(int lang, const std::string& side) {
    for (char c : side)
        if (!LettersOf(lang).lower.Contains(c) && !(lang == kBelarusian && c == '\'')) return false;
    return true;
}

}  // namespace

TWordPrefixes TWordPrefixes::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives an empty set, not an error.
    if (!in) return {};
    return Parse(std::string(std::istreambuf_iterator<char>(in), {}));
}

TWordPrefixes TWordPrefixes::Parse(const std::string& text) {
    TWordPrefixes prefixes;
    std::istringstream lines(text);
    int number = 0;
    TJoins joins = TJoins::Verbs;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t eq = line.find('=');
        if (eq == std::string::npos) {
            // Any section line other than exactly [nouns and adjectives] switches back to verbs;
            // other lines without = are skipped.
            if (line.starts_with('[')) joins = line == "[nouns and adjectives]" ? TJoins::NounsAndAdjectives : TJoins::Verbs;
            continue;
        }
        // The text before the first = is the Russian side and the rest is the Belarusian side; a
        // second = fails the letter check and throws.
        TPair pair{line.substr(0, eq), line.substr(eq + 1), joins};
        if (!AllLower(kBelarusian, pair.bel) || !AllLower(kRussian, pair.rus))
            throw Error(FormatText("Bad character in wordprefix.ini, line %d \"%s\"", {std::to_string(number), line}));
        // Sides are cut to ten bytes only after they pass the check.
        pair.rus.resize(std::min(pair.rus.size(), kLongestPrefix));
        pair.bel.resize(std::min(pair.bel.size(), kLongestPrefix));
        prefixes.Pairs.push_back(std::move(pair));
    }
    return prefixes;
}

bool TWordPrefixes::HasKnownPrefix(const std::string& word, int lang) const {
    // Tries the longest proper prefix first, down to one letter; a word of one letter, or an empty
    // word, gives false.
    for (size_t n = word.size() > 0 ? word.size() - 1 : 0; n >= 1; --n)
        for (const TPair& pair : PairsOf(lang, word.substr(0, n)))
            if (pair.joins == TJoins::Verbs) return true;
    return false;
}

std::vector<TWordPrefixes::TPair> TWordPrefixes::PairsOf(int lang, const std::string& prefix) const {
    std::vector<TPair> found;
    for (auto it = Pairs.rbegin(); it != Pairs.rend(); ++it)
        if ((lang == kBelarusian ? it->bel : it->rus) == prefix && !prefix.empty()) found.push_back(*it);
    return found;
}

}  // namespace kunimor
