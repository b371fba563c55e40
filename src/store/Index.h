#pragma once

#include "store/Collation.h"
#include "store/Record.h"
#include "store/Value.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <string>
#include <vector>

namespace kunimor {

struct IndexOptions {
    bool primary = false;
    bool unique = false;
};

struct KeyField {
    int field = 0;  // position in the table's schema
    int slot = 0;   // where the record keeps the value
    bool text = false;
    Collation collation = Collation::Locale;
};

// A named ordering of a table's records. An index without key fields is the
// table's record order (insertion order). Records with equal keys keep the
// order in which they were added.
class Index {
public:
    std::string name;
    std::string fieldList;
    IndexOptions options;
    bool enabled = true;
    bool ordered = true;
    std::vector<KeyField> keys;
    std::vector<Record*> refs;

    bool IsRecordOrder() const { return keys.empty(); }

    int Compare(const Record& a, const Record& b) const;
    // Compares the leading key.size() key fields of r with key.
    int CompareKey(const Record& r, std::span<const Value> key) const;

    // First position whose key is not less than key / greater than key.
    size_t LowerBound(std::span<const Value> key) const;
    size_t UpperBound(std::span<const Value> key) const;

    void Insert(Record* r);
    void Remove(const Record* r);
    // Position of r in refs, or -1.
    long Position(const Record* r) const;
    // The same answer from a table of every record's position, kept for
    // stamp (the table's generation): lookups between two changes then cost
    // no search. On an index in key order the table is built only once a
    // stamp has had a run of lookups (until then a binary search answers),
    // so that editing, which changes the table between every few lookups,
    // does not rebuild it for each one.
    long StampedPosition(const Record* r, uint64_t stamp) const;
    // LowerBound({key}) for an index whose first key field is a number, read
    // like StampedPosition from a table of where each number starts: the
    // dictionary looks its entries up by number for nearly every word. The
    // table covers the runs of numbers the records use (words, and far above
    // them collocations), not the gaps between them.
    size_t StampedLowerBound(int32_t key, uint64_t stamp) const;
    // The position of the first record whose first key field, a text, is key,
    // as LowerBound finds it, or npos when no record's is; read like
    // StampedPosition from a hash table of every key: stem seeking asks for
    // each stem a surface word may have, for nearly every new word of a text.
    // hash is TextKeyHash(key).
    static constexpr size_t npos = static_cast<size_t>(-1);
    size_t StampedTextStart(std::string_view key, uint32_t hash, uint64_t stamp) const;
    // FNV-1a, which a word's prefixes take one byte at a time: hash the next
    // byte into the prefix before it.
    static constexpr uint32_t kTextKeyHashStart = 2166136261u;
    static constexpr uint32_t TextKeyHash(uint32_t prefixHash, unsigned char next) {
        return (prefixHash ^ next) * 16777619u;
    }
    // Re-sorts refs (kept stable) when they are not in key order.
    void Sort();
    bool IsSorted() const;

private:
    // Counts the lookups made for one stamp; true once they are enough to pay
    // for building a table of the whole index.
    class LookupRun {
    public:
        explicit LookupRun(int lookupsBeforeTable = kLookupsBeforeTable) : before_(lookupsBeforeTable) {}
        bool WorthTable(uint64_t stamp) {
            if (stamp != stamp_) {
                stamp_ = stamp;
                lookups_ = 0;
            }
            return ++lookups_ > before_;
        }

    private:
        // A table costs a pass over the index; a search, a few dozen record reads.
        static constexpr int kLookupsBeforeTable = 64;
        int before_;
        uint64_t stamp_ = 0;
        int lookups_ = 0;
    };
    // A hash table of the keys costs a pass that hashes each: only a long
    // run of lookups (a text, not an edit's few words) pays for it.
    static constexpr int kTextLookupsBeforeTable = 1024;

    mutable LookupRun positionLookups_, numberLookups_;
    mutable std::vector<int32_t> positions_;  // by record id; -1: not in refs
    mutable uint64_t positionsStamp_ = 0;     // 0: none built
    // Numbers from first on, up to the next run's first, start at
    // numberStarts_[offset + number - first] while that is below the next
    // run's offset; past them, where the next run starts.
    struct NumberRun {
        int32_t first = 0;
        uint32_t offset = 0;
    };
    bool BuildNumberStarts(int slot) const;
    mutable std::vector<NumberRun> numberRuns_;
    mutable std::vector<uint32_t> numberStarts_;
    mutable uint64_t numberStamp_ = 0;  // 0: none built
    // Open addressing: each slot holds the top bits of the key's hash above
    // 1 + its start position, 0 when empty; the key itself is read from the
    // record at that position.
    static constexpr uint32_t kStartMask = (1u << 24) - 1;
    bool BuildTextStarts(int slot, Collation collation) const;
    size_t SearchTextStart(std::string_view key) const;
    mutable LookupRun textLookups_{kTextLookupsBeforeTable};
    mutable std::vector<uint32_t> textStarts_;
    mutable uint64_t textStamp_ = 0;  // 0: none built
};

}  // namespace kunimor
