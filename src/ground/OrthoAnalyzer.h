#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ground/CharSet.h"
#include "ground/FreqLists.h"
#include "ground/NearSpellings.h"

namespace kunimor {

// Verdict of a word; equal to the text view that colours it.
inline constexpr int kSpellCorrect = 0;
inline constexpr int kSpellError = 2;
inline constexpr int kSpellWarning = 3;
inline constexpr int kSpellNotAWord = 4;

// Checks spelling without a word list: rules of Belarusian spelling and,
// for both languages, the letter-combination lists. Works on Windows-1251
// text; one object holds one run's state, on one thread.
//
// The analyser knows no words. A lexicon may be lent to it through
// KnowsWord (a lower-case word as written, as translation would seek it):
// then a capitals-only word it knows is correct in explain mode and the
// frequency check leaves known words alone in explain mode. With
// DictionaryHelps on as well, a word the lexicon knows is never an error
// (only the "ў" a preceding word decides is still checked; warnings stay),
// its rare trigrams are not reported, and suggestions it knows come first
// and are the ones a correction takes. And a Belarusian word it does not
// know is an error when a near spelling of it (TNearSpellings) is a word it
// knows, which then leads the suggestions, the likeliest first: a Russian
// habit undone always, a one-letter change only for a word the rules already
// fault, one with a letter combination the frequency lists or the lexicon
// lack, or one the lexicon takes for a slip (LooksLikeSlip), since it misses
// words (terms, lemmas without a paradigm) one letter from ones it has.
// With no near word known, a Russian ending that hardly any word of the
// lexicon ends with (with the letter before it: "-ный", "-ать") makes it an
// error too, its Belarusian ending suggested.
// Words that look like names or abbreviations (a capital inside a sentence
// or all through the word) and words of three letters or fewer are not
// judged so: the lexicon's silence says little on those, and short words
// have near words by the dozen.
class TOrthoAnalyzer {
public:
    using TInsertProc = std::function<void(const std::string& text)>;
    using TMarkProc = std::function<void(int verdict, int from, int to)>;
    using TProgressProc = std::function<void(int position, int total)>;

    explicit TOrthoAnalyzer(TFreqLists& lists = ProcessFreqLists()) : lists_(lists) {}

    // Selects the language's letter sets and explain mode; with UseFreqCheck
    // on, makes the language's frequency lists current, loading them first.
    void SetSpellLanguage(int lang, bool explainMode);
    int SpellLanguage() const { return lang_; }

    // The verdict of one word. prevChar is the last character before the
    // word that is not in GapChars, 0 at the start of the text. Counts errors
    // and warnings; in explain mode fills SpellSuggestions (sorted, or with
    // the lexicon's words first) and SpellExplanation (lines ending in CR).
    int CheckWord(char prevChar, std::string_view word);

    // Checks SpellText word by word until the end or SpellAbort. insertProc
    // gets the corrected text piece by piece (and makes the run explain);
    // markProc each stretch, 0-based start and exclusive end, gaps with
    // verdict 4; progressProc the word start after each word. Any may be
    // empty.
    void CheckText(const TInsertProc& insertProc, const TMarkProc& markProc, const TProgressProc& progressProc);

    // What a correction puts in place of the word CheckWord just explained.
    const std::string& Correction() const;

    std::vector<std::string> SpellSuggestions;
    std::string SpellExplanation;
    std::int32_t SpellErrors = 0;
    std::int32_t SpellWarnings = 0;
    std::string SpellText;
    bool SpellAbort = false;

    bool ExplainMode = false;
    bool UseFreqCheck = true;
    bool AutoU = true;
    bool EuristicAnalyze = true;
    bool ShowWarnings = true;

    std::function<bool(std::string_view word)> KnowsWord;
    // Lent with KnowsWord, optionally: whether a lower-case word has a letter
    // combination no word of the lexicon has.
    std::function<bool(std::string_view word)> NewToLexicon;
    // Lent with KnowsWord, optionally: whether a lower-case word the lexicon
    // lacks looks like a slip in writing one of the known words one letter
    // from it (near), rather than a word the lexicon lacks; with near empty,
    // whether the word could be a slip of some known word, asked first.
    std::function<bool(std::string_view word, const std::vector<std::string>& near)> LooksLikeSlip;
    // Lent with KnowsWord, optionally: whether hardly any word of the
    // lexicon ends with these lower-case letters.
    std::function<bool(std::string_view ending)> HardlyAnyWordEndsWith;
    bool DictionaryHelps = true;

private:
    struct TWordState;

    bool Knows(std::string_view word) const { return KnowsWord && KnowsWord(word); }
    bool Helped() const { return DictionaryHelps && KnowsWord; }
    int Judge(TWordState& w, bool& frequencyNext);
    bool KnownAsWritten(const TWordState& w) const;
    bool MayBeAName(const TWordState& w) const;
    void FindNearKnownWords(const TWordState& w, bool inError);
    void SeekNearKnownWords(const TWordState& w, bool inError);
    bool RussianEndingNoWordHas(const TWordState& w);
    std::string Fitted(const std::string& suggestion, const TWordState& w) const;
    std::string FinalForm(const std::string& suggestion, const TWordState& w) const;
    void Finish(TWordState& w, int verdict);
    void Record(const std::string& before, const std::string& after);
    void AddSuggestion(std::string suggestion);
    void Explain(std::string line);

    bool Rule1Alphabet(TWordState& w);
    int Rule2U(TWordState& w);
    int Rule3EndingsBeforeConsonants(TWordState& w);
    int Rule4Combinations(TWordState& w, int v);
    int Rule5Apostrophe(TWordState& w);
    int Rule6ShortI(TWordState& w);
    int Rule7SoftVowels(TWordState& w);
    int Rule8Endings(TWordState& w);
    int Rule9LetterO(TWordState& w);
    int FrequencyVerdict(TWordState& w, int v);

    TFreqLists& lists_;
    int lang_ = 0;
    CharSet letters_;
    CharSet lower_;
    CharSet vowels_;
    bool knownFirst_ = false;
    TNearSpellings near_;     // passing over what the frequency lists lack
    TNearSpellings anyNear_;  // nothing learnt
    std::vector<std::string> nearKnown_;  // the likeliest first
    bool inRun_ = false;                  // CheckText runs
    std::unordered_map<std::string, std::vector<std::string>> nearMemo_;  // a run's near words by spelling
};

}  // namespace kunimor
