#include "dictionary/KnownForms.h"

#include <array>
#include <bit>
#include <memory>

#include "dictionary/BelModule.h"
#include "dictionary/EveryForm.h"
#include "dictionary/SeekCache.h"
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

}  // namespace

std::string SpellingKey(int lang, std::string_view lower) {
    std::string word(lower);
    if (lang == kRussian) NormalizeWord(kRussian, word);
    else if (!word.empty() && word.front() == U'ў'_cp1251) word.front() = U'у'_cp1251;
    return word;
}

TKnownForms::TKnownForms(TBelModule& module, int lang) {
    std::vector<std::uint64_t> hashes;
    ForEachForm(module, lang, [&](int32_t, int, bool, const std::string& form) {
        const std::string key = SpellingKey(lang, LowerCaseCyr(form));
        hashes.push_back(HashOf(key));
        ForEachCombination(key, [this](std::size_t c) { combinations_.set(c); });
    });
    // Half empty at most, so that a miss ends after a probe or two.
    slots_.assign(std::bit_ceil(2 * hashes.size() + 2), 0);
    for (std::uint64_t h : hashes) Insert(h);
}

void TKnownForms::Insert(std::uint64_t hash) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        if (slots_[i] == hash) return;
        if (slots_[i] == 0) {
            slots_[i] = hash;
            ++size_;
            return;
        }
    }
}

bool TKnownForms::Contains(std::string_view word) const {
    const std::uint64_t hash = HashOf(word);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        if (slots_[i] == hash) return true;
        if (slots_[i] == 0) return false;
    }
}

bool TKnownForms::HasNewCombination(std::string_view word) const {
    bool seen = true;
    ForEachCombination(word, [&](std::size_t c) { seen = seen && combinations_.test(c); });
    return !seen;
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
