/*
 * Wraps one enabled index of a table for direct reads. The constructor resolves the index by name
 * and enables it. PrefixStarts then narrows by binary search, KeyStarts hashes each prefix in turn
 * and asks Index::StampedTextStart, and LowerBound delegates to StampedLowerBound. The last two
 * pass the table's Generation as the stamp, so their cached tables follow the table's changes.
 */
#include "store/IndexedRecords.h"

#include <algorithm>

#include "store/Collation.h"
#include "ground/Error.h"

namespace kunimor {

TIndexedRecords::TIndexedRecords(Table& table, std::string_view indexName) : table_(table) {
    const int i = table.FindIndex(indexName);
    if (i < 0) throw Error(table.Name() + ": Index '" + std::string(indexName) + "' not found");
    table.EnableIndex(i, true);
    index_ = &table.IndexAt(i);
}

void TIndexedRecords::PrefixStarts(std::string_view word, std::span<std::size_t> starts) const {
    const KeyField& key = index_->keys.front();
    if (!key.text || key.collation != Collation::Dictionary) {
        throw Error(table_.Name() + ": index " + index_->name + " does not order text by the dictionary collation");
    }
    std::fill(starts.begin(), starts.end(), npos);
    const auto& refs = index_->refs;
    auto from = refs.begin();
    auto to = refs.end();
    // Each prefix narrows [from, to) to the keys that begin with it: for "abc", the range of "a"
    // is searched for "ab". The first empty range ends the loop, leaving the later starts npos.
    for (std::size_t n = 1; n < starts.size() && n <= word.size(); ++n) {
        const std::string_view prefix = word.substr(0, n);
        from = std::partition_point(from, to, [&](const Record* r) {
            return CompareStrings(r->strings[key.slot], prefix, Collation::Dictionary) < 0;
        });
        to = std::partition_point(from, to, [&](const Record* r) {
            return std::string_view(r->strings[key.slot]).starts_with(prefix);
        });
        if (from == to) return;
        starts[n] = static_cast<std::size_t>(from - refs.begin());
    }
}

void TIndexedRecords::KeyStarts(std::string_view word, std::size_t shortest, std::span<std::size_t> starts) const {
    if (!index_->keys.front().text) throw Error(table_.Name() + ": index " + index_->name + " has no text key");
    std::fill(starts.begin(), starts.end(), npos);
    uint32_t hash = Index::kTextKeyHashStart;
    for (std::size_t n = 1; n < starts.size() && n <= word.size(); ++n) {
        // The hash of word[0, n) extends that of word[0, n - 1) by one byte, so all prefixes cost
        // one pass; those shorter than shortest are hashed but not looked up.
        hash = Index::TextKeyHash(hash, static_cast<unsigned char>(word[n - 1]));
        if (n >= shortest) starts[n] = index_->StampedTextStart(word.substr(0, n), hash, table_.Generation());
    }
}

std::size_t TIndexedRecords::LowerBound(int32_t key) const {
    return index_->StampedLowerBound(key, table_.Generation());
}

}  // namespace kunimor
