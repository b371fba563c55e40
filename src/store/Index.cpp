/*
 * Keeps refs, a vector of record pointers, in key order, or in insertion order when there are no
 * keys, and answers lookups on it by binary search with std::partition_point. Insert places a
 * record after its equals, and Sort uses a stable sort, so equal keys keep insertion order. The
 * Stamped lookups cache tables built from refs and tied to a stamp. A LookupRun counts lookups per
 * stamp, and a table is built only once enough have come; until then the plain search answers. A
 * table is rebuilt whenever the stamp differs, so callers must pass a new stamp after any change
 * to refs.
 */
#include "store/Index.h"

#include <algorithm>

namespace kunimor {

namespace {

int CompareInts(int32_t a, int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

}  // namespace

// Lexicographic over the key fields: the first unequal field decides, and text compares under that
// field's collation.
int Index::Compare(const Record& a, const Record& b) const {
    for (const KeyField& k : keys) {
        const int r = k.text ? CompareStrings(a.strings[k.slot], b.strings[k.slot], k.collation)
                             : CompareInts(a.ints[k.slot], b.ints[k.slot]);
        if (r != 0) return r;
    }
    return 0;
}

int Index::CompareKey(const Record& r, std::span<const Value> key) const {
    // Only the shorter length is compared, so a short key matches every record that shares its
    // leading fields: for keys (number, text), the key {5} covers all records numbered 5.
    const size_t n = std::min(key.size(), keys.size());
    for (size_t i = 0; i < n; ++i) {
        const KeyField& k = keys[i];
        int c;
        // A text value is compared in place when StringIf gives one; otherwise AsString converts
        // it.
        if (!k.text) c = CompareInts(r.ints[k.slot], key[i].AsInt());
        else if (const std::string* s = key[i].StringIf()) c = CompareStrings(r.strings[k.slot], *s, k.collation);
        else c = CompareStrings(r.strings[k.slot], key[i].AsString(), k.collation);
        if (c != 0) return c;
    }
    return 0;
}

size_t Index::LowerBound(std::span<const Value> key) const {
    // partition_point needs refs in key order: the predicate must hold for a prefix of refs and
    // fail for the rest.
    auto it = std::partition_point(refs.begin(), refs.end(),
                                   [&](const Record* r) { return CompareKey(*r, key) < 0; });
    return static_cast<size_t>(it - refs.begin());
}

size_t Index::UpperBound(std::span<const Value> key) const {
    // With <= the bound passes the records equal to key, so [LowerBound, UpperBound) is the run
    // equal on key's fields.
    auto it = std::partition_point(refs.begin(), refs.end(),
                                   [&](const Record* r) { return CompareKey(*r, key) <= 0; });
    return static_cast<size_t>(it - refs.begin());
}

void Index::Insert(Record* r) {
    if (IsRecordOrder()) {
        refs.push_back(r);
        return;
    }
    // With <= the new record lands after every equal one, which keeps insertion order among equal
    // keys.
    auto it = std::partition_point(refs.begin(), refs.end(),
                                   [&](const Record* x) { return Compare(*x, *r) <= 0; });
    refs.insert(it, r);
}

long Index::Position(const Record* r) const {
    // In key order the search narrows to the run equal to r and walks it for r's own pointer;
    // otherwise only a linear scan can find it.
    if (!IsRecordOrder() && ordered) {
        auto first = std::partition_point(refs.begin(), refs.end(),
                                          [&](const Record* x) { return Compare(*x, *r) < 0; });
        for (auto it = first; it != refs.end() && Compare(**it, *r) == 0; ++it)
            if (*it == r) return static_cast<long>(it - refs.begin());
        // r's key run does not hold r: it is not in this index.
        return -1;
    }
    auto it = std::find(refs.begin(), refs.end(), r);
    return it == refs.end() ? -1 : static_cast<long>(it - refs.begin());
}

long Index::StampedPosition(const Record* r, uint64_t stamp) const {
    if (positionsStamp_ != stamp) {
        // Without key order Position walks the whole index: the table is cheaper at once.
        if (ordered && !IsRecordOrder() && !positionLookups_.WorthTable(stamp)) return Position(r);
        uint32_t maxId = 0;
        for (const Record* x : refs) maxId = std::max(maxId, x->id);
        // Ids far beyond the record count would make a sparse table: search instead.
        if (maxId > 4 * refs.size() + 1024) return Position(r);
        // -1 marks the ids not in refs.
        positions_.assign(maxId + 1, -1);
        for (size_t p = 0; p < refs.size(); ++p) positions_[refs[p]->id] = static_cast<int32_t>(p);
        positionsStamp_ = stamp;
    }
    if (r->id >= positions_.size()) return -1;
    const int32_t p = positions_[r->id];
    // The id alone is not enough: r must be the very record stored at that position, so a record
    // absent at build time gets -1.
    return p >= 0 && refs[static_cast<size_t>(p)] == r ? p : -1;
}

// Fills numberStarts_ so that each number, from a run's first on, maps to the position of the
// first record not below it. For example, numbers 3, 3, 5, 1000 give the runs {3, 0} and {1000, 3}
// and the starts [0, 2, 2, 3]: 4 and 5 start at position 2, and the gap of 994 before 1000 opens a
// new run. It needs refs sorted by this slot.
bool Index::BuildNumberStarts(int slot) const {
    // A gap this wide between two numbers in use starts a new run rather than filling the table.
    constexpr int64_t kWidestFilledGap = 256;
    numberRuns_.clear();
    numberStarts_.clear();
    if (!ordered || refs.empty()) return false;
    const size_t limit = 4 * refs.size() + 1024;  // beyond it the table would be mostly gaps
    int64_t next = 0;  // the number the table has reached in the current run
    for (size_t p = 0; p < refs.size(); ++p) {
        const int64_t v = refs[p]->ints[slot];
        // In sorted refs a value below next was already entered.
        if (p > 0 && v < next) continue;  // a repeat of the last number
        if (numberRuns_.empty() || v - next > kWidestFilledGap) {
            numberRuns_.push_back({static_cast<int32_t>(v), static_cast<uint32_t>(numberStarts_.size())});
            next = v;
        }
        // Gives up once the table would pass limit; callers then search.
        if (numberStarts_.size() + static_cast<size_t>(v - next) + 1 > limit) return false;
        numberStarts_.insert(numberStarts_.end(), static_cast<size_t>(v - next) + 1, static_cast<uint32_t>(p));
        next = v + 1;
    }
    return true;
}

// With the runs {3, 0} and {1000, 3}, key 4 gives at = 1 and the start 2; key 500 lies past its
// run and gets numberStarts_[3] = 3, the next run's first record; key 2 gives 0; key 2000 gives
// refs.size().
size_t Index::StampedLowerBound(int32_t key, uint64_t stamp) const {
    const int slot = keys.front().slot;
    auto search = [&] {
        return static_cast<size_t>(
            std::partition_point(refs.begin(), refs.end(), [&](const Record* r) { return r->ints[slot] < key; }) -
            refs.begin());
    };
    if (numberStamp_ != stamp) {
        // Too few lookups for this stamp, or numbers too sparse for a table: binary search
        // answers.
        if (!numberLookups_.WorthTable(stamp)) return search();
        if (!BuildNumberStarts(slot)) return search();
        numberStamp_ = stamp;
    }
    // The last run that starts at or below key.
    const auto after = std::partition_point(numberRuns_.begin(), numberRuns_.end(),
                                            [&](const NumberRun& run) { return run.first <= key; });
    if (after == numberRuns_.begin()) return 0;
    const NumberRun& run = *(after - 1);
    const size_t end = after == numberRuns_.end() ? numberStarts_.size() : after->offset;
    const size_t at = run.offset + static_cast<size_t>(int64_t{key} - run.first);
    if (at < end) return numberStarts_[at];
    return after == numberRuns_.end() ? refs.size() : numberStarts_[after->offset];
}

// Finds the first key not below key under the collation, then accepts it only when it is
// byte-equal, so a key the collation merely ranks equal is no match.
size_t Index::SearchTextStart(std::string_view key) const {
    const KeyField& k = keys.front();
    const auto it = std::partition_point(
        refs.begin(), refs.end(), [&](const Record* r) { return CompareStrings(r->strings[k.slot], key, k.collation) < 0; });
    return it != refs.end() && (*it)->strings[k.slot] == key ? static_cast<size_t>(it - refs.begin()) : npos;
}

namespace {

uint32_t TextKeyHashOf(std::string_view key) {
    uint32_t h = Index::kTextKeyHashStart;
    for (unsigned char c : key) h = Index::TextKeyHash(h, c);
    return h;
}

}  // namespace

bool Index::BuildTextStarts(int slot, Collation collation) const {
    textStarts_.clear();
    // Needs fewer than kStartMask records so that p + 1 fits in the low 24 bits of a slot.
    if (!ordered || refs.size() >= kStartMask) return false;
    size_t size = 64;
    while (size < refs.size() + refs.size() / 2) size *= 2;  // at most two thirds full
    textStarts_.assign(size, 0);
    const size_t mask = size - 1;
    for (size_t p = 0; p < refs.size(); ++p) {
        // Only the first key of each run the collation holds equal is where
        // a search lands; the others are never answered.
        const std::string& key = refs[p]->strings[slot];
        if (p > 0 && CompareStrings(refs[p - 1]->strings[slot], key, collation) == 0) continue;
        const uint32_t hash = TextKeyHashOf(key);
        size_t i = hash & mask;
        while (textStarts_[i] != 0) i = (i + 1) & mask;
        // The hash's top 8 bits sit above p + 1; a probe compares them before reading any record.
        // The + 1 keeps 0 free to mean empty.
        textStarts_[i] = (hash & ~kStartMask) | static_cast<uint32_t>(p + 1);
    }
    return true;
}

size_t Index::StampedTextStart(std::string_view key, uint32_t hash, uint64_t stamp) const {
    const KeyField& k = keys.front();
    if (textStamp_ != stamp) {
        // Before enough lookups for this stamp, or with too many records for a table,
        // SearchTextStart answers.
        if (!textLookups_.WorthTable(stamp) || !BuildTextStarts(k.slot, k.collation)) return SearchTextStart(key);
        textStamp_ = stamp;
    }
    const size_t mask = textStarts_.size() - 1;
    // The loop ends because the table always keeps empty slots.
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const uint32_t s = textStarts_[i];
        if (s == 0) return npos;
        if ((s & ~kStartMask) != (hash & ~kStartMask)) continue;
        const size_t start = (s & kStartMask) - 1;
        // Byte equality, as in SearchTextStart; a different key with the same top bits goes on
        // probing.
        if (refs[start]->strings[k.slot] == key) return start;
    }
}

void Index::Remove(const Record* r) {
    // Uses Position, so a key-ordered index finds r by its key; a record not in refs is ignored.
    const long pos = Position(r);
    if (pos >= 0) refs.erase(refs.begin() + pos);
}

bool Index::IsSorted() const {
    if (keys.size() == 1 && !keys.front().text) {
        // The numbers compared directly: record numbers key the largest tables.
        const int slot = keys.front().slot;
        for (size_t i = 1; i < refs.size(); ++i)
            if (refs[i - 1]->ints[slot] > refs[i]->ints[slot]) return false;
        return true;
    }
    for (size_t i = 1; i < refs.size(); ++i)
        if (Compare(*refs[i - 1], *refs[i]) > 0) return false;
    return true;
}

void Index::Sort() {
    // Record order is insertion order and is never re-sorted.
    if (IsRecordOrder()) return;
    if (!IsSorted())
        std::stable_sort(refs.begin(), refs.end(),
                         [&](const Record* a, const Record* b) { return Compare(*a, *b) < 0; });
    // ordered is what lets Position and the Stamped tables rely on key order.
    ordered = true;
}

}  // namespace kunimor
