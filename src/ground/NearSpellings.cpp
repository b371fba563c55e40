/*
 * Generates spellings near a misspelt word and rates slips. Candidates come from Russian endings
 * swapped for Belarusian ones, Russian letter habits undone one at a time, and single-letter
 * edits. Single-letter edits are filtered by a bitset of letter trigrams built by Learn; until
 * Learn has seen a non-empty set, every candidate passes. Each ForEach stops as soon as the
 * visitor returns true and then returns true itself.
 */
#include "ground/NearSpellings.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "ground/Cp1251Literal.h"

namespace kunimor {
namespace {

// 33 characters, so each position in this order fits in six bits; the same order supplies the
// letters tried in substitutions and insertions.
constexpr std::string_view kAlphabet = "абвгдеёжзійклмнопрстуўфхцчшыьэюя'"_cp1251;

// Bytes outside the alphabet get -1, which makes any trigram containing them unusable.
constexpr std::array<signed char, 256> kPlaceInAlphabet = [] {
    std::array<signed char, 256> places{};
    places.fill(-1);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        places[static_cast<unsigned char>(kAlphabet[i])] = static_cast<signed char>(i);
    return places;
}();

int Place(char c) { return kPlaceInAlphabet[static_cast<unsigned char>(c)]; }

struct TChange {
    std::string_view From;
    std::string_view To;
};

// Russian endings and their Belarusian counterparts.
constexpr std::array<TChange, 15> kRussianEndings{{{"ться"_cp1251, "цца"_cp1251},
                                                   {"тся"_cp1251, "цца"_cp1251},
                                                   {"ость"_cp1251, "асць"_cp1251},
                                                   {"ть"_cp1251, "ць"_cp1251},
                                                   {"ого"_cp1251, "ага"_cp1251},
                                                   {"ому"_cp1251, "аму"_cp1251},
                                                   {"ое"_cp1251, "ае"_cp1251},
                                                   {"ой"_cp1251, "ай"_cp1251},
                                                   {"ый"_cp1251, "ы"_cp1251},
                                                   {"ий"_cp1251, "і"_cp1251},
                                                   {"ые"_cp1251, "ыя"_cp1251},
                                                   {"ие"_cp1251, "ія"_cp1251},
                                                   {"ние"_cp1251, "нне"_cp1251},
                                                   {"ния"_cp1251, "ння"_cp1251},
                                                   {"нию"_cp1251, "нню"_cp1251}}};

// Letters and groups a Russian habit writes in place of the Belarusian ones,
// undone at one place at a time.
constexpr std::array<TChange, 9> kRussianLetters{{{"о"_cp1251, "а"_cp1251},
                                                  {"е"_cp1251, "э"_cp1251},
                                                  {"е"_cp1251, "я"_cp1251},
                                                  {"и"_cp1251, "і"_cp1251},
                                                  {"и"_cp1251, "ы"_cp1251},
                                                  {"щ"_cp1251, "шч"_cp1251},
                                                  {"ъ"_cp1251, "'"},
                                                  {"ть"_cp1251, "ць"_cp1251},
                                                  {"дь"_cp1251, "дзь"_cp1251}}};

// The Belarusian keyboard row by row; each row stands a quarter of a key,
// then three quarters, further right than the top one.
constexpr std::array<std::string_view, 3> kKeyRows{"йцукенгшўзх'"_cp1251, "фывапролджэ"_cp1251, "ячсмітьбю"_cp1251};
constexpr std::array<int, 3> kRowShift{0, 1, 3};  // in quarters of a key

// Each key's x is its column times 4 plus its row shift, in quarter keys. Keys on the same row
// touch only at dx == 4; keys on adjacent rows touch at dx <= 3. Example: 'ф' has x = 1 and 'ц'
// has x = 4, so dx = 3 and they touch. A letter not on the keyboard, or the same key twice, never
// touches.
bool KeysTouch(char a, char b) {
    const auto place = [](char c, int& row, int& x) {
        for (row = 0; row < 3; ++row)
            if (const std::size_t col = kKeyRows[row].find(c); col != std::string_view::npos) {
                x = 4 * static_cast<int>(col) + kRowShift[row];
                return true;
            }
        return false;
    };
    int rowA = 0, xA = 0, rowB = 0, xB = 0;
    if (!place(a, rowA, xA) || !place(b, rowB, xB)) return false;
    const int dx = std::abs(xA - xB);
    return rowA == rowB ? dx == 4 : std::abs(rowA - rowB) == 1 && dx <= 3;
}

// Letters that sound alike where they are confused.
constexpr std::array<std::string_view, 9> kLikeSounds{"оа"_cp1251, "еэ"_cp1251, "ея"_cp1251, "іы"_cp1251, "уў"_cp1251,
                                                      "зс"_cp1251, "дт"_cp1251, "жш"_cp1251, "бп"_cp1251};

// Pairs are unordered, so either letter may stand for the other.
bool SoundAlike(char a, char b) {
    return std::any_of(kLikeSounds.begin(), kLikeSounds.end(), [a, b](std::string_view pair) {
        return (pair[0] == a && pair[1] == b) || (pair[0] == b && pair[1] == a);
    });
}

}  // namespace

// p is where word and meant first differ. The base cost is 4. It is 2 for a letter left out. For
// an extra letter it is 2 when that letter doubles a neighbour and 3 otherwise. For equal lengths
// it is 2 when the letters are swapped, touch on the keyboard or sound alike. A slip at the very
// first letter costs 2 more. Example: "кот" for "код" gives p = 2; т and д sound alike, so the
// cost is 2.
int TNearSpellings::SlipCost(std::string_view word, std::string_view meant) {
    const std::size_t p =
        static_cast<std::size_t>(std::mismatch(word.begin(), word.end(), meant.begin(), meant.end()).first - word.begin());
    int cost = 4;
    if (word.size() + 1 == meant.size()) {
        cost = 2;  // a letter left out
    } else if (word.size() == meant.size() + 1) {
        const bool doubled = (p > 0 && word[p] == word[p - 1]) || (p + 1 < word.size() && word[p] == word[p + 1]);
        cost = doubled ? 2 : 3;
    } else if (word.size() == meant.size() && p < word.size()) {
        const bool swapped = p + 1 < word.size() && word[p] == meant[p + 1] && word[p + 1] == meant[p] &&
                             word.substr(p + 2) == meant.substr(p + 2);
        if (swapped || KeysTouch(word[p], meant[p]) || SoundAlike(word[p], meant[p])) cost = 2;
    }
    return p == 0 ? cost + 2 : cost;
}

// At least two letters must remain before the ending. Endings are tried in table order and more
// than one may match: "радость" visits "радасць" for "ость" and then, unless stopped, "радосць"
// for "ть".
bool TNearSpellings::ForEachRussianEnding(std::string_view word, const TEndingVisit& visit) {
    for (const TChange& e : kRussianEndings)
        if (word.size() > e.From.size() + 1 && word.ends_with(e.From) &&
            visit(e.From, std::string(word.substr(0, word.size() - e.From.size())) + std::string(e.To)))
            return true;
    return false;
}

// The order is: endings, then one letter change at one place per candidate, then every "о" turned
// to "а" at once, visited only when that changes something.
bool TNearSpellings::ForEachHabitUndone(std::string_view word, const TVisit& visit) const {
    if (ForEachRussianEnding(word, [&](std::string_view, const std::string& undone) { return visit(undone); }))
        return true;
    for (const TChange& c : kRussianLetters) {
        // Searching again from at + 1 also finds overlapping occurrences.
        for (std::size_t at = word.find(c.From); at != std::string_view::npos; at = word.find(c.From, at + 1)) {
            std::string changed(word);
            if (visit(changed.replace(at, c.From.size(), c.To))) return true;
        }
    }
    // Unstressed "о" all through the word, as in "молоко".
    std::string allA(word);
    for (char& c : allA)
        if (c == U'о'_cp1251) c = U'а'_cp1251;
    return allA != word && visit(allA);
}

// An empty set removes the bitset, so Plausible accepts everything. Trigrams that are not three
// letters of the alphabet are skipped. Each trigram maps to bit (p0 * 64 + p1) * 64 + p2; "абв"
// gives (0 * 64 + 1) * 64 + 2 = 66.
void TNearSpellings::Learn(const TTrigramSet& set) {
    if (set.TrigramsAny.Empty()) {
        seen_.reset();
        return;
    }
    seen_ = std::make_unique<std::bitset<64 * 64 * 64>>();
    for (const TTrigramList* list : set.Blocks())
        for (const std::string& t : list->Entries()) {
            if (t.size() != 3 || Place(t[0]) < 0 || Place(t[1]) < 0 || Place(t[2]) < 0) continue;
            seen_->set(static_cast<std::size_t>((Place(t[0]) * 64 + Place(t[1])) * 64 + Place(t[2])));
        }
}

// Whether the trigrams a change touched, the change standing at [from, to)
// of the spelling, are all ones words have. An opening "ў" counts as "у",
// as in the lists.
bool TNearSpellings::Plausible(const std::string& spelling, std::size_t from, std::size_t to) const {
    // The trigrams checked start from from - 2 through to - 1, clamped to the word, which covers
    // every trigram overlapping the change. For a deletion at i (from == to == i), this checks the
    // starts i - 2 and i - 1, the two trigrams that span the new junction.
    if (!seen_ || spelling.size() < 3) return true;
    const std::size_t first = from >= 2 ? from - 2 : 0;
    const std::size_t last = std::min(spelling.size() - 3, to > 0 ? to - 1 : 0);
    for (std::size_t s = first; s <= last; ++s) {
        const char a = s == 0 && spelling[0] == U'ў'_cp1251 ? U'у'_cp1251 : spelling[s];
        const int p0 = Place(a), p1 = Place(spelling[s + 1]), p2 = Place(spelling[s + 2]);
        if (p0 < 0 || p1 < 0 || p2 < 0 || !seen_->test(static_cast<std::size_t>((p0 * 64 + p1) * 64 + p2))) return false;
    }
    return true;
}

// Four passes run in order: deletions, adjacent swaps, substitutions with each alphabet letter,
// and insertions at each of the n + 1 places. A candidate equal to the word is skipped, but the
// same candidate may be reached twice, for instance by deleting either of two doubled letters.
bool TNearSpellings::ForEachOneLetterChange(std::string_view word, const TVisit& visit) const {
    const auto tryOne = [&](const std::string& s, std::size_t from, std::size_t to) {
        return s != word && Plausible(s, from, to) && visit(s);
    };
    const std::size_t n = word.size();
    std::string s;
    for (std::size_t i = 0; i < n; ++i) {  // a letter put in by mistake
        s = word;
        s.erase(i, 1);
        if (tryOne(s, i, i)) return true;
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {  // two letters swapped
        s = word;
        std::swap(s[i], s[i + 1]);
        if (tryOne(s, i, i + 2)) return true;
    }
    for (std::size_t i = 0; i < n; ++i) {  // a letter mistyped
        s = word;
        // s is not restored between letters because each one overwrites s[i]; it is reset for the
        // next position.
        for (char c : kAlphabet) {
            s[i] = c;
            if (tryOne(s, i, i + 1)) return true;
        }
    }
    for (std::size_t i = 0; i <= n; ++i) {  // a letter left out
        for (char c : kAlphabet) {
            s = word;
            s.insert(i, 1, c);
            if (tryOne(s, i, i + 1)) return true;
        }
    }
    return false;
}

}  // namespace kunimor
