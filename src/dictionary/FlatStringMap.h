#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kunimor {

// A map from short strings (words, special-word keys) to values, for
// lookups made several times a word: one array of hashes probed linearly,
// no list nodes and no division, and a string is found without a copy.
// Pointers Find returns stay valid until the next Insert or Clear.
template <class V>
class TFlatStringMap {
public:
    // The value kept for key, or null.
    V* Find(std::string_view key) {
        if (slots_.empty()) return nullptr;
        const uint32_t hash = Hash(key);
        for (std::size_t i = SlotOf(hash);; i = (i + 1) & (slots_.size() - 1)) {
            const TSlot& s = slots_[i];
            if (s.entry == 0) return nullptr;
            TEntry& e = entries_[s.entry - 1];
            if (s.hash == hash && e.key == key) return &e.value;
        }
    }
    const V* Find(std::string_view key) const { return const_cast<TFlatStringMap*>(this)->Find(key); }

    // Keeps value for key, in place of any value kept before.
    void Insert(std::string_view key, V value) {
        if (V* kept = Find(key)) {
            *kept = std::move(value);
            return;
        }
        if (2 * (entries_.size() + 1) > slots_.size()) Grow();
        entries_.push_back({std::string(key), std::move(value)});
        Place(Hash(key), static_cast<uint32_t>(entries_.size()));
    }

    std::size_t Size() const { return entries_.size(); }
    void Clear() {
        slots_.clear();
        entries_.clear();
    }

private:
    // Eight bytes, so that the slots of a text's words stay in the
    // processor's cache.
    struct TSlot {
        uint32_t hash = 0;
        uint32_t entry = 0;  // 1 + the entry's position; 0: empty
    };
    struct TEntry {
        std::string key;
        V value;
    };

    // FNV-1a: the keys are a few bytes long, where it costs less than the
    // library's hash of any length.
    static uint32_t Hash(std::string_view key) {
        uint32_t h = 2166136261u;
        for (unsigned char c : key) h = (h ^ c) * 16777619u;
        return h;
    }
    // Fibonacci hashing: the product's top bits pick the slot.
    std::size_t SlotOf(uint32_t hash) const {
        return static_cast<std::size_t>((uint64_t{hash} * 0x9E3779B97F4A7C15ull) >> shift_);
    }

    void Place(uint32_t hash, uint32_t entry) {
        std::size_t i = SlotOf(hash);
        while (slots_[i].entry != 0) i = (i + 1) & (slots_.size() - 1);
        slots_[i] = {hash, entry};
    }

    void Grow() {
        const std::size_t size = slots_.empty() ? 64 : 2 * slots_.size();
        const std::vector<TSlot> old = std::exchange(slots_, std::vector<TSlot>(size));
        shift_ = 64 - std::countr_zero(size);
        for (const TSlot& s : old)
            if (s.entry != 0) Place(s.hash, s.entry);
    }

    std::vector<TSlot> slots_;  // a power of two long, at most half full
    std::vector<TEntry> entries_;
    int shift_ = 64;
};

}  // namespace kunimor
