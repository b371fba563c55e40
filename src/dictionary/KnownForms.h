#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kunimor {

class TBelModule;

// Every form of every word of one language in a loaded dictionary, kept as
// 64-bit hashes in an open-addressed table: whether a word is a form of some
// word, in a fraction of a microsecond. The spelling check asks this for
// hundreds of changed spellings of each word it does not know, which stem
// seeking, at microseconds a question, could not answer in time. Words are
// looked up as the spelling check seeks them (SpellingKey). A collision of
// two 64-bit hashes is taken as out of reach. Beside them, the forms sorted
// forwards and backwards and the pairs of endings paradigms give (about
// 55 MB for 120,000 words) tell slips from words the lexicon lacks.
// The forms of the language's word list in the data folder (WordListFile),
// where there is one, are known as well, though they give no pairs of
// endings: the list does not say which forms are one word's.
class TKnownForms {
public:
    static constexpr std::size_t kCombinations = std::size_t{1} << 24;  // four characters of six bits

    TKnownForms(TBelModule& module, int lang);
    bool Contains(std::string_view word) const;
    std::size_t Size() const { return forms_.Size; }

    // Whether hardly any form (fewer than one in 100,000) ends with these
    // letters: a Russian ending there is no Belarusian word's, known or not.
    bool HardlyAnyEndsWith(std::string_view ending) const;

    // Whether the word has four letters in a row, its start and end counting
    // as letters, that no form has: a sign of a slip rather than a word the
    // dictionary lacks.
    bool HasNewCombination(std::string_view word) const;

    // Whether a word the lexicon lacks looks like a slip made in writing one
    // of the known words one letter from it (near) rather than a form or word
    // the lexicon lacks; with no near words given, whether it could be a slip
    // of any (its parts, below), which is quicker to tell. Not when two words
    // of the lexicon or more each have two forms that part as the word and
    // one of the near words do (the same beginning, then endings of up to
    // four letters after the same letter): the word may be a form its
    // paradigm missed, as "сеткаю" beside "сеткай". A pair of endings one
    // word alone gives is that word's own (кнізе beside кнігу), no pattern
    // of paradigms. Nor when the longest beginning of a known form that
    // the word starts with and the longest ending of one that it ends with
    // overlap by more than a few letters: a slip breaks the word where it
    // stands, while a term the lexicon lacks is mostly made of the parts
    // known words are made of ("трэк|еры").
    bool LooksLikeSlip(std::string_view word, const std::vector<std::string>& near) const;

private:
    // Words sorted, each ended by a 0 in one text, for the longest
    // beginning of some word that a word starts with.
    struct TSortedWords {
        std::string Text;
        std::vector<std::uint32_t> Starts;
        void Sort();
        std::size_t LongestSharedStart(std::string_view word) const;
        std::size_t CountStartingWith(std::string_view start) const;
    };

    // 64-bit hashes, never 0, open-addressed and at most two thirds full, so
    // that a miss ends after a few probes.
    struct THashSet {
        std::vector<std::uint64_t> Slots = std::vector<std::uint64_t>(16, 0);  // 0: empty
        std::size_t Size = 0;
        // Room for count hashes at once, so that they need not be moved again.
        void Reserve(std::size_t count);
        void Insert(std::uint64_t hash);
        bool Contains(std::uint64_t hash) const;
    };

    // Takes a form, as a spelling key, into the combinations and the sorted forms.
    void Know(std::string_view key);
    void AddListedForms(const TBelModule& module, int lang);

    THashSet forms_;
    std::bitset<kCombinations> combinations_;
    TSortedWords starts_;     // the forms
    TSortedWords ends_;       // the forms written backwards
    THashSet endingPairs_;
};

// A lower-case word as the dictionary is sought for spelling: Russian "ё"
// as "е" and the like, a Belarusian opening "ў" as "у".
std::string SpellingKey(int lang, std::string_view lower);

// The known forms of the language of the module's tables, built on first
// use (about a second for 120,000 words) and kept for the process until the
// tables they came from change; a holder keeps its table however long.
std::shared_ptr<const TKnownForms> KnownFormsOf(TBelModule& module, int lang);

}  // namespace kunimor
