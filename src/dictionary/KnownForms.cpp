#include "dictionary/KnownForms.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>

#include "dictionary/BelModule.h"
#include "dictionary/EveryForm.h"
#include "dictionary/SeekCache.h"
#include "dictionary/WordListFile.h"
#include "ground/Error.h"
#include "ground/Cp1251Literal.h"
#include "ground/Language.h"
#include "ground/LetterCase.h"
#include "ground/NormalizeWord.h"

namespace kunimor {
namespace {

std::uint64_t HashOf(std::string_view word) {
    const std::uint64_t h = std::hash<std::string_view>{}(word);
    return h == 0 ? 1 : h;
}

// A character in six bits: 0 the word's edge, the Cyrillic letters and
// the apostrophe each their own, anything else one code.
unsigned Code(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0xE0) return byte - 0xE0 + 1;
    if (c == U'ё'_cp1251) return 33;
    if (c == U'і'_cp1251) return 34;
    if (c == U'ў'_cp1251) return 35;
    if (c == '\'') return 36;
    return 63;
}

// Each four characters in a row of the word framed by its edges, as an index.
template <typename Proc>
void ForEachCombination(std::string_view word, Proc proc) {
    std::size_t window = 0;
    for (std::size_t i = 0; i <= word.size(); ++i) {
        window = ((window << 6) | (i < word.size() ? Code(word[i]) : 0U)) & (TKnownForms::kCombinations - 1);
        if (i >= 2) proc(window);
    }
}

// Two endings one paradigm gives after the same letter, in either order.
std::uint64_t EndingPairHash(char before, std::string_view a, std::string_view b) {
    if (b < a) std::swap(a, b);
    // FNV-1a over the letter and the endings, each ending closed by a 1.
    std::uint64_t h = 14695981039346656037ULL;
    const auto add = [&h](char c) { h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL; };
    add(before);
    for (std::string_view ending : {a, b}) {
        for (char c : ending) add(c);
        add('\x01');
    }
    return h == 0 ? 1 : h;
}

// Endings longer than this are no inflection: the stem changed.
constexpr std::size_t kLongestEnding = 4;

// How far the known beginning and the known ending of a word may overlap
// and the word still count as broken by a slip. A slip leaves both parts
// meeting about where it stands; words the lexicon lacks overlap more.
constexpr std::size_t kSlipOverlap = 3;

std::size_t SharedStart(std::string_view a, std::string_view b) {
    return static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
}

// The pairs of endings the forms of one word give, each once; the forms
// are sorted, each once.
void CollectEndingPairs(const std::vector<std::string>& forms, std::vector<std::uint64_t>& pairs) {
    pairs.clear();
    // Sorted, a form shares less and less of its start with those after it.
    for (std::size_t i = 0; i < forms.size(); ++i)
        for (std::size_t j = i + 1; j < forms.size(); ++j) {
            const std::string_view a = forms[i], b = forms[j];
            const std::size_t p = SharedStart(a, b);
            if (p == 0 || a.size() - p > kLongestEnding) break;
            if (b.size() - p <= kLongestEnding) pairs.push_back(EndingPairHash(a[p - 1], a.substr(p), b.substr(p)));
        }
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
}

}  // namespace

void TKnownForms::TSortedWords::Sort() {
    // By the first eight letters as one number, then by the rest: most
    // comparisons end on the number, without reaching into the text.
    struct TKeyed {
        std::uint64_t Head;
        std::uint32_t Start;
        std::uint32_t Length;
    };
    const char* text = Text.data();
    std::vector<TKeyed> keyed;
    keyed.reserve(Starts.size());
    for (std::uint32_t start : Starts) {
        const std::string_view word(text + start);
        std::uint64_t head = 0;
        for (std::size_t i = 0; i < 8; ++i) head = (head << 8) | (i < word.size() ? static_cast<unsigned char>(word[i]) : 0U);
        keyed.push_back({head, start, static_cast<std::uint32_t>(word.size())});
    }
    const auto rest = [text](const TKeyed& k) { return std::string_view(text + k.Start, k.Length); };
    std::sort(keyed.begin(), keyed.end(), [&](const TKeyed& a, const TKeyed& b) {
        return a.Head != b.Head ? a.Head < b.Head : rest(a) < rest(b);
    });
    std::string packed;
    packed.reserve(Text.size());
    Starts.clear();
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        if (i > 0 && keyed[i].Head == keyed[i - 1].Head && rest(keyed[i]) == rest(keyed[i - 1])) continue;
        Starts.push_back(static_cast<std::uint32_t>(packed.size()));
        packed.append(rest(keyed[i])).push_back('\0');
    }
    Text = std::move(packed);
    Starts.shrink_to_fit();
}

std::size_t TKnownForms::TSortedWords::LongestSharedStart(std::string_view word) const {
    // In sorted words the one sharing the longest start with the word stands
    // next to where the word would go.
    const auto entry = [this](std::uint32_t start) { return std::string_view(Text.data() + start); };
    const auto at = std::lower_bound(Starts.begin(), Starts.end(), word,
                                     [&](std::uint32_t s, std::string_view w) { return entry(s) < w; });
    std::size_t longest = 0;
    if (at != Starts.end()) longest = SharedStart(word, entry(*at));
    if (at != Starts.begin()) longest = std::max(longest, SharedStart(word, entry(*(at - 1))));
    return longest;
}

std::size_t TKnownForms::TSortedWords::CountStartingWith(std::string_view start) const {
    const auto entry = [this](std::uint32_t s) { return std::string_view(Text.data() + s); };
    const auto from = std::lower_bound(Starts.begin(), Starts.end(), start,
                                       [&](std::uint32_t s, std::string_view w) { return entry(s) < w; });
    // Those that start so stand together from there.
    const auto to = std::partition_point(from, Starts.end(), [&](std::uint32_t s) { return entry(s).starts_with(start); });
    return static_cast<std::size_t>(to - from);
}

std::string SpellingKey(int lang, std::string_view lower) {
    std::string word(lower);
    if (lang == kRussian) NormalizeWord(kRussian, word);
    else if (!word.empty() && word.front() == U'ў'_cp1251) word.front() = U'у'_cp1251;
    return word;
}

TKnownForms::TKnownForms(TBelModule& module, int lang) {
    std::vector<std::string> paradigm;  // the forms of one word
    std::vector<std::uint64_t> pairs;   // its pairs of endings
    THashSet pairsOfOneWord;            // the pairs only one word has given so far
    // A word's forms, each once (main and alternative forms are often one).
    const auto takeParadigm = [&] {
        std::sort(paradigm.begin(), paradigm.end());
        paradigm.erase(std::unique(paradigm.begin(), paradigm.end()), paradigm.end());
        CollectEndingPairs(paradigm, pairs);
        for (std::uint64_t pair : pairs) {
            if (pairsOfOneWord.Contains(pair)) endingPairs_.Insert(pair);
            else pairsOfOneWord.Insert(pair);
        }
        for (const std::string& key : paradigm) Know(key);
        paradigm.clear();
    };
    int32_t word = -1;
    ForEachForm(module, lang, [&](int32_t no, int, bool, const std::string& form) {
        if (no != word) takeParadigm();
        word = no;
        paradigm.push_back(SpellingKey(lang, LowerCaseCyr(form)));
    });
    takeParadigm();
    AddListedForms(module, lang);
    starts_.Sort();
    // Backwards from the sorted ones, which hold each form once: the text
    // reversed, its last 0 moved from the front to the end.
    if (!starts_.Text.empty()) {
        ends_.Text.assign(starts_.Text.rbegin() + 1, starts_.Text.rend());
        ends_.Text.push_back('\0');
        ends_.Starts.reserve(starts_.Starts.size());
        for (std::size_t start = 0; start < ends_.Text.size(); start = ends_.Text.find('\0', start) + 1)
            ends_.Starts.push_back(static_cast<std::uint32_t>(start));
        ends_.Sort();
    }
    // Last, from the forms each once, when the sorting no longer holds its
    // copies.
    forms_.Reserve(starts_.Starts.size());
    for (std::uint32_t start : starts_.Starts) forms_.Insert(HashOf(std::string_view(starts_.Text.data() + start)));
}

void TKnownForms::Know(std::string_view key) {
    ForEachCombination(key, [this](std::size_t c) { combinations_.set(c); });
    starts_.Starts.push_back(static_cast<std::uint32_t>(starts_.Text.size()));
    starts_.Text.append(key).push_back('\0');
}

void TKnownForms::AddListedForms(const TBelModule& module, int lang) {
    const auto add = [&](std::string_view form) { Know(SpellingKey(lang, form)); };
    try {
        ForEachListedForm(WordListPath(module.FDataDir, lang), add);
    } catch (const Error& e) {
        // The forms before the damage are good; the check goes on without the rest.
        module.ReportMessage(e.what());
    }
}

void TKnownForms::THashSet::Reserve(std::size_t count) {
    if (3 * count <= 2 * Slots.size()) return;
    std::vector<std::uint64_t> old(std::bit_ceil(3 * count / 2 + 1), 0);
    old.swap(Slots);
    Size = 0;
    for (std::uint64_t h : old)
        if (h != 0) Insert(h);
}

void TKnownForms::THashSet::Insert(std::uint64_t hash) {
    Reserve(Size + 1);
    const std::size_t mask = Slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        if (Slots[i] == hash) return;
        if (Slots[i] == 0) {
            Slots[i] = hash;
            ++Size;
            return;
        }
    }
}

bool TKnownForms::THashSet::Contains(std::uint64_t hash) const {
    const std::size_t mask = Slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        if (Slots[i] == hash) return true;
        if (Slots[i] == 0) return false;
    }
}

bool TKnownForms::Contains(std::string_view word) const {
    // Most near spellings asked for have four letters in a row no form has,
    // which the small table of combinations tells without a trip to the
    // large one of words.
    return !HasNewCombination(word) && forms_.Contains(HashOf(word));
}

bool TKnownForms::HardlyAnyEndsWith(std::string_view ending) const {
    constexpr std::size_t kHardlyAny = 100000;  // one form in so many
    const std::string backwards(ending.rbegin(), ending.rend());
    return ends_.CountStartingWith(backwards) * kHardlyAny < Size();
}

bool TKnownForms::HasNewCombination(std::string_view word) const {
    bool seen = true;
    ForEachCombination(word, [&](std::size_t c) { seen = seen && combinations_.test(c); });
    return !seen;
}

bool TKnownForms::LooksLikeSlip(std::string_view word, const std::vector<std::string>& near) const {
    const std::string backwards(word.rbegin(), word.rend());
    const std::size_t parts = starts_.LongestSharedStart(word) + ends_.LongestSharedStart(backwards);
    if (parts > word.size() + kSlipOverlap) return false;
    return std::none_of(near.begin(), near.end(), [&](std::string_view known) {
        const std::size_t p = SharedStart(word, known);
        return p > 0 && word.size() - p <= kLongestEnding && known.size() - p <= kLongestEnding &&
               endingPairs_.Contains(EndingPairHash(word[p - 1], word.substr(p), known.substr(p)));
    });
}

std::shared_ptr<const TKnownForms> KnownFormsOf(TBelModule& module, int lang) {
    struct TKept {
        TSeekStamp stamp{};
        std::shared_ptr<const TKnownForms> forms;
    };
    // Generations are unique in the process, so a stamp names one state of
    // one module's tables.
    static std::array<TKept, 2> kept;
    TKept& k = kept[lang == kBelarusian ? 1 : 0];
    const TSeekStamp stamp = SeekStamp(module.WordsTable(lang), module.StemTable(lang), module.EtalonTable(lang));
    if (!k.forms || k.stamp != stamp) {
        k.forms.reset();  // the old table's memory first
        k.forms = std::make_shared<const TKnownForms>(module, lang);
        k.stamp = stamp;
    }
    return k.forms;
}

}  // namespace kunimor
