#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "store/Table.h"

namespace kunimor {

class TBelModule;

// The state of the tables an answer about a dictionary entry is drawn from
// (the words, paradigms and collocations of both languages, and the
// abbreviations), as their generations. Generations are drawn process-wide,
// so two dictionaries never share a stamp.
using TEntryStamp = std::array<uint64_t, 7>;
TEntryStamp EntryStamp(const TBelModule& module);

// The key of a question about a text of up to 7 bytes and up to 3 bits
// beside (a language, a flag); none for a longer text, which is asked
// afresh each time.
std::optional<uint64_t> ShortTextKey(std::string_view text, unsigned bits);

// Answers the passes draw from dictionary entries again and again (a
// word's form, whether its accusative differs), remembered by a key that
// packs the question into 64 bits, for as long as the stamp they were found
// under holds: an edited dictionary forgets every answer before the next
// one is given, so none is stale. A computation that raises is not
// remembered and raises again next time. Not thread-safe: translations
// take turns.
template <class Answer>
class TEntryMemo {
public:
    template <class Compute>
    Answer Get(const TBelModule& module, uint64_t key, Compute&& compute) {
        Check(module);
        if (const TSlot* slot = Probe(key); slot && slot->Index != 0) return answers_[slot->Index - 1];
        const TEntryStamp stamp = stamp_;
        const uint64_t newest = checkedAt_;
        Answer answer = compute();
        // A computation that changed the tables found what no single state of them gives.
        if (Table::LastGeneration() != newest && EntryStamp(module) != stamp) return answer;
        if (2 * (answers_.size() + 1) > slots_.size()) Grow();
        TSlot* slot = Probe(key);  // compute may have asked this memo too
        if (slot->Index != 0) return answer;
        answers_.push_back(answer);
        *slot = {key, static_cast<uint32_t>(answers_.size())};
        return answer;
    }

private:
    struct TSlot {
        uint64_t Key = 0;
        uint32_t Index = 0;  // 1-based in answers_; 0 for a free slot
    };

    // A text's distinct questions rarely come near half of this; past it
    // the answers start over, which keeps memory bounded on any input.
    static constexpr std::size_t kMaxSlots = std::size_t{1} << 16;
    static constexpr std::size_t kFirstSlots = 64;

    // Forgets every answer when module's tables are not those they were
    // found under. Asked on every question, so the seven generations are
    // read only when some table of the process changed, or another module
    // asks: no table changes without drawing a new newest generation, and a
    // module made where another was is made of new tables.
    void Check(const TBelModule& module) {
        const uint64_t newest = Table::LastGeneration();
        if (&module == module_ && newest == checkedAt_) return;
        const TEntryStamp stamp = EntryStamp(module);
        if (stamp != stamp_) {
            Forget();
            stamp_ = stamp;
        }
        module_ = &module;
        checkedAt_ = newest;
    }

    // The slot that holds key, else the free slot where it goes; null
    // before the first answer.
    TSlot* Probe(uint64_t key) {
        if (slots_.empty()) return nullptr;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;; i = (i + 1) & mask)
            if (slots_[i].Index == 0 || slots_[i].Key == key) return &slots_[i];
    }

    void Grow() {
        if (slots_.size() >= kMaxSlots) {
            Forget();
            slots_.resize(kMaxSlots);
            return;
        }
        const std::vector<TSlot> old =
            std::exchange(slots_, std::vector<TSlot>(slots_.empty() ? kFirstSlots : 2 * slots_.size()));
        for (const TSlot& s : old)
            if (s.Index != 0) *Probe(s.Key) = s;
    }

    void Forget() {
        slots_.clear();
        answers_.clear();
    }

    TEntryStamp stamp_{};
    const TBelModule* module_ = nullptr;  // the module stamp_ was last checked for
    uint64_t checkedAt_ = 0;              // Table::LastGeneration() then
    std::vector<TSlot> slots_;  // open addressing, at most half full
    std::vector<Answer> answers_;
};

}  // namespace kunimor
