#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "dictionary/WordFormProc.h"

namespace kunimor {

// The state of the tables translation lookup reads (links, and the words,
// paradigms and collocations of both languages), as their generations.
using TTranslationStamp = std::array<uint64_t, 7>;

// One translation lookup: a source entry's reading and the settings that
// shape what the lookup reports for it.
struct TTranslationQuery {
    int32_t no = 0;
    int sourceLang = 0;
    int sourceKind = 0;
    int form = 0;
    int startAlt = 0;
    bool useAltForms = false;

    bool operator==(const TTranslationQuery&) const = default;
};

// What translation lookup reported for each reading asked during a
// translation, so that the readings of a word repeated in a text have their
// links followed once. Everything remembered is forgotten the moment the
// stamp differs from the one it was found under, so an edited dictionary is
// never answered from. Only a translation run enables it: outside one, the
// lookups keep the module's current-record buffers as they always did.
//
// Use: Check(stamp) unless Current(); Find; on a miss note
// Table::LastGeneration(), follow the links and Remember, which keeps the
// result only if no table changed meanwhile.
class TTranslationCache {
public:
    struct TResult {
        std::vector<TWordFormArgs> reports;  // in the order they were made
        bool usable = false;                 // whether one of them answers "is there a translation"
    };
    // A result as the cache keeps it.
    struct TFound {
        std::span<const TWordFormArgs> reports;
        bool usable = false;
    };

    bool Enabled() const { return enabled_; }
    // Returns the previous setting, for the caller to restore.
    bool Enable(bool on) { return std::exchange(enabled_, on); }

    // Whether no table of the process has changed since the last Check: the
    // results then hold without reading the tables' stamp.
    bool Current() const;
    // Forgets every result unless stamp, the tables' state now, is the one
    // they were found under.
    void Check(const TTranslationStamp& stamp);

    // The result remembered for query, or null; valid until the next Find,
    // Remember or Check. Only after Check or Current.
    const TFound* Find(const TTranslationQuery& query) const;
    // Keeps result for query unless a table has changed since foundSince,
    // the newest table generation when the lookup began, or since the last
    // Check: a lookup that changed the tables found what no state of them gives.
    void Remember(const TTranslationQuery& query, const TResult& result, uint64_t foundSince);

private:
    // A query packed in one number, never 0; none for a query whose kind or
    // form is beyond what the packing holds (such a query is not remembered).
    static std::optional<uint64_t> Key(const TTranslationQuery& query);
    std::size_t SlotOf(uint64_t key) const;  // where key is, or the empty slot it would take
    void Grow();

    void Clear();

    // Open addressing with linear probing: a lookup per reading must cost a
    // multiplication and a probe or two, not a walk through list nodes. A
    // slot is sixteen bytes, its reports kept together in reports_: the
    // question whether a translation exists, asked most, reads the slot alone.
    struct TSlot {
        uint64_t key = 0;  // 0: empty
        uint32_t first = 0;  // where its reports start in reports_
        uint16_t count = 0;
        bool usable = false;
    };

    bool enabled_ = false;
    TTranslationStamp stamp_{};
    bool checked_ = false;
    uint64_t checkedAt_ = 0;  // the newest table generation when stamp_ was last confirmed
    std::vector<TSlot> slots_;  // a power of two long, at most half full
    int shift_ = 64;            // 64 - log2 of the slots: a product's top bits pick the slot
    std::size_t used_ = 0;
    std::vector<TWordFormArgs> reports_;
    mutable TFound found_;
};

}  // namespace kunimor
