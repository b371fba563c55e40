// Translates one side of a parallel text set with a dictionary and checks
// that every word the translation writes is a form the target side of that
// dictionary knows, by the same seeking analysis uses. Words left without
// translation and abbreviations are written as the source has them and are
// not checked. A word is looked up as analysis would read it: in lower
// case, Russian ё as е, a Belarusian leading ў as у (ўчора), the typographic
// apostrophe as the plain one; quotation marks are no part of a word; a
// hyphenated word counts when it is known whole or in all its parts
// (па-беларуску, что-нибудь). Lists the words that are no form of the
// target language.
//   written_forms ru-be|be-ru SET.tsv DICT_DIR
// SET.tsv: a header line, then lines of source package, Russian, Belarusian.
// Exit 0: every written word is a known form; 1: some are not; 77: the set or
// the dictionary is missing (the test is skipped); 2: bad arguments.

#include "dictionary/BelModule.h"
#include "dictionary/StemSeeker.h"
#include "ground/Alphabet.h"
#include "ground/Cp1251.h"
#include "ground/Cp1251Literal.h"
#include "ground/Language.h"
#include "ground/LetterCase.h"
#include "ground/UnicodeText.h"
#include "translator/TranslateText.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace kunimor;

namespace {

constexpr int kSkipped = 77;
constexpr char kTypographicApostrophe = '\x92';  // ’ in Windows-1251

struct TWritten {
    std::string source;  // the source word, as in the text
    std::string target;  // what the translation wrote for it
};

// The source column of each line of the set, as engine text.
std::vector<std::string> SourceSide(const std::filesystem::path& set, int sourceLang) {
    std::ifstream in(set);
    std::vector<std::string> lines;
    std::string line;
    std::getline(in, line);  // the header
    while (std::getline(in, line)) {
        std::size_t start = 0;
        for (int column = 0; column <= sourceLang; ++column) start = line.find('\t', start) + 1;
        if (start == 0) continue;
        const std::size_t end = line.find('\t', start);
        lines.push_back(Utf8TextToCp1251(line.substr(start, end == std::string::npos ? end : end - start)));
    }
    return lines;
}

// Every translated word of the lines with the text written for it.
std::vector<TWritten> WrittenWords(TBelModule& module, const std::vector<std::string>& lines) {
    std::vector<TWritten> written;
    std::optional<std::string> source;
    TTranslateCallbacks callbacks;
    // The position of a translated word is reported just before the word is output.
    callbacks.PositionProc = [&](int32_t, int32_t, const std::string& word) { source = word; };
    callbacks.OutputProc = [&](int) {
        if (source) written.push_back({*source, OutText});
        source.reset();
    };
    for (const std::string& line : lines) TranslateText(module, line, callbacks);
    return written;
}

bool IsWordChar(char c) {
    return LettersOf(kRussian).letters.Contains(c) || LettersOf(kBelarusian).letters.Contains(c) ||
           c == kTypographicApostrophe;
}

// The words of a written text: runs of letters, joined by inner hyphens.
std::vector<std::string> WordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ' ';
        const bool innerHyphen = c == '-' && !word.empty() && i + 1 < text.size() && IsWordChar(text[i + 1]);
        if (IsWordChar(c) || innerHyphen) {
            word += c == kTypographicApostrophe ? '\'' : c;
            continue;
        }
        if (!word.empty()) words.push_back(LowerCaseCyr(word));
        word.clear();
    }
    return words;
}

class TFormCheck {
public:
    TFormCheck(TBelModule& module, int lang) : module_(module), lang_(lang) {}

    // A hyphenated word is known whole (кое-что) or as known parts joined
    // (па-беларуску, что-нибудь).
    bool Knows(const std::string& word) {
        if (Seeks(word)) return true;
        if (word.find('-') == std::string::npos) return false;
        for (std::size_t start = 0;;) {
            const std::size_t end = word.find('-', start);
            if (!Seeks(word.substr(start, end - start))) return false;
            if (end == std::string::npos) return true;
            start = end + 1;
        }
    }

private:
    // Spelt as analysis spells a word of the text before seeking it.
    bool Seeks(std::string word) {
        if (word.empty()) return false;
        if (lang_ == kRussian) std::replace(word.begin(), word.end(), U'ё'_cp1251, U'е'_cp1251);
        else if (word.front() == U'ў'_cp1251) word.front() = U'у'_cp1251;
        const auto [it, added] = known_.try_emplace(word, false);
        if (added) it->second = SeekWord(module_, word, nullptr);
        return it->second;
    }

    TBelModule& module_;
    int lang_;
    std::map<std::string, bool> known_;
};

struct TNonWord {
    int count = 0;
    std::string example;  // a source word it was written for
};

int Check(const std::string& direction, const std::filesystem::path& set, const std::filesystem::path& dict) {
    const int source = direction == "ru-be" ? kRussian : kBelarusian;
    TBelModule module;
    if (!module.OpenDictionary(dict.string() + "/")) {
        std::fprintf(stderr, "%s: the dictionary did not load\n", dict.c_str());
        return 2;
    }
    module.SetDirection(source);
    const std::vector<TWritten> written = WrittenWords(module, SourceSide(set, source));

    module.SetDirection(1 - source);
    TFormCheck check(module, 1 - source);
    std::map<std::string, TNonWord> nonWords;
    std::size_t words = 0;
    for (const TWritten& w : written) {
        for (const std::string& word : WordsOf(w.target)) {
            ++words;
            if (check.Knows(word)) continue;
            TNonWord& n = nonWords[word];
            if (n.count++ == 0) n.example = w.source;
        }
    }
    std::vector<std::pair<std::string, TNonWord>> sorted(nonWords.begin(), nonWords.end());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.second.count > b.second.count; });
    int times = 0;
    for (const auto& [word, n] : sorted) times += n.count;
    std::printf("%s: %zu words written, %zu of them no form of the target language (%d times)\n",
                direction.c_str(), words, sorted.size(), times);
    for (const auto& [word, n] : sorted)
        std::printf("%d\t%s\tfor %s\n", n.count, Cp1251ToUtf8(word).c_str(), Cp1251ToUtf8(n.example).c_str());
    return sorted.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 || (std::string(argv[1]) != "ru-be" && std::string(argv[1]) != "be-ru")) {
        std::fprintf(stderr, "usage: written_forms ru-be|be-ru SET.tsv DICT_DIR\n");
        return 2;
    }
    const std::filesystem::path set = argv[2];
    const std::filesystem::path dict = argv[3];
    for (const std::filesystem::path& need : {set, dict / "WordsB.kmr"}) {
        if (std::filesystem::exists(need)) continue;
        std::printf("skipped: %s is missing\n", need.c_str());
        return kSkipped;
    }
    try {
        return Check(argv[1], set, dict);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "written_forms: %s\n", e.what());
        return 2;
    }
}
