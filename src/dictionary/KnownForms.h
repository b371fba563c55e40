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
// two 64-bit hashes is taken as out of reach.
class TKnownForms {
public:
    static constexpr std::size_t kCombinations = std::size_t{1} << 24;  // four characters of six bits

    TKnownForms(TBelModule& module, int lang);
    bool Contains(std::string_view word) const;
    std::size_t Size() const { return size_; }

    // Whether the word has four letters in a row, its start and end counting
    // as letters, that no form has: a sign of a slip rather than a word the
    // dictionary lacks.
    bool HasNewCombination(std::string_view word) const;

private:
    void Insert(std::uint64_t hash);

    std::vector<std::uint64_t> slots_;  // 0: empty
    std::size_t size_ = 0;
    std::bitset<kCombinations> combinations_;
};

// A lower-case word as the dictionary is sought for spelling: Russian "ё"
// as "е" and the like, a Belarusian opening "ў" as "у".
std::string SpellingKey(int lang, std::string_view lower);

// The known forms of the language of the module's tables, built on first
// use (about a second for 120,000 words) and kept for the process until the
// tables they came from change; a holder keeps its table however long.
std::shared_ptr<const TKnownForms> KnownFormsOf(TBelModule& module, int lang);

}  // namespace kunimor
