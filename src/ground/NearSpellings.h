#pragma once

#include <bitset>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ground/FreqLists.h"

namespace kunimor {

// The spellings a writer of Belarusian may have meant by a word that is no
// word, the likeliest first, in two kinds: what Russian habits change, undone
// (unstressed "о" for "а", "е" for "э" or "я", "ть" for "ць", Russian
// endings), and every change of one letter (a letter left out, one put in,
// one changed, two neighbours swapped). The second kind runs to hundreds a
// word; those a lexicon cannot hold because they have a letter combination
// no word of the language has are passed over, once the combinations are
// learnt.
class TNearSpellings {
public:
    // The trigrams of the set, wherever they stand, count as the ones words
    // have. Nothing learnt, or an empty set, and no change is passed over.
    void Learn(const TTrigramSet& set);

    // Call visit with each near spelling of a lower-case word of their kind,
    // in order, until it returns true; whether one did. The word itself is
    // never offered; a spelling may come twice.
    using TVisit = std::function<bool(const std::string& spelling)>;
    bool ForEachHabitUndone(std::string_view word, const TVisit& visit) const;

    // The Russian endings the word ends with (a stem of two letters or more
    // left), each with the word given the Belarusian ending in its place, as
    // the first kind above begins with; until visit returns true.
    using TEndingVisit = std::function<bool(std::string_view ending, const std::string& undone)>;
    static bool ForEachRussianEnding(std::string_view word, const TEndingVisit& visit);
    bool ForEachOneLetterChange(std::string_view word, const TVisit& visit) const;

    // How unlikely a slip is to write meant, a near spelling of the word,
    // as the word: a letter left out or two swapped are the commonest, then a
    // key struck for its neighbour, a like sound or a letter doubled, then
    // any other letter; the first letter is seldom wrong. Lower is likelier.
    static int SlipCost(std::string_view word, std::string_view meant);

private:
    bool Plausible(const std::string& spelling, std::size_t from, std::size_t to) const;

    // Indexed by the three letters' places in the alphabet.
    std::unique_ptr<std::bitset<64 * 64 * 64>> seen_;
};

}  // namespace kunimor
