#include "dictionary/TranslationCache.h"

#include "store/Table.h"

#include <bit>

namespace kunimor {
namespace {

// A text's distinct readings rarely come near this; past it the results
// start over, which keeps memory bounded on any input.
constexpr std::size_t kMaxResults = 1 << 17;
constexpr std::size_t kFirstSlots = 1 << 10;

}  // namespace

bool TTranslationCache::Current() const { return checked_ && checkedAt_ == Table::LastGeneration(); }

void TTranslationCache::Check(const TTranslationStamp& stamp) {
    if (stamp != stamp_) {
        slots_.clear();
        used_ = 0;
        stamp_ = stamp;
    }
    checkedAt_ = Table::LastGeneration();
    checked_ = true;
}

std::optional<uint64_t> TTranslationCache::Key(const TTranslationQuery& q) {
    if (q.sourceKind < 0 || q.sourceKind > 0xFF || q.form < 0 || q.form > 0xFF) return std::nullopt;
    return uint64_t{1} << 63 | static_cast<uint64_t>(static_cast<uint32_t>(q.no)) << 19 |
           static_cast<uint64_t>(q.form) << 11 | static_cast<uint64_t>(q.sourceKind) << 3 |
           static_cast<uint64_t>(q.useAltForms) << 2 | static_cast<uint64_t>(q.startAlt != 0) << 1 |
           static_cast<uint64_t>(q.sourceLang == 1);
}

std::size_t TTranslationCache::SlotOf(uint64_t key) const {
    const std::size_t mask = slots_.size() - 1;
    // Fibonacci hashing: the product's top bits mix every bit of the key.
    for (std::size_t i = (key * 0x9E3779B97F4A7C15ull) >> shift_;; i = (i + 1) & mask)
        if (slots_[i].key == key || slots_[i].key == 0) return i;
}

const TTranslationCache::TResult* TTranslationCache::Find(const TTranslationQuery& query) const {
    const auto key = Key(query);
    if (!key || slots_.empty()) return nullptr;
    const TSlot& slot = slots_[SlotOf(*key)];
    return slot.key == 0 ? nullptr : &slot.result;
}

void TTranslationCache::Grow() {
    const std::size_t size = slots_.empty() ? kFirstSlots : 2 * slots_.size();
    std::vector<TSlot> old = std::exchange(slots_, std::vector<TSlot>(size));
    shift_ = 64 - std::countr_zero(size);
    for (TSlot& s : old)
        if (s.key != 0) slots_[SlotOf(s.key)] = std::move(s);
}

void TTranslationCache::Remember(const TTranslationQuery& query, TResult result, uint64_t foundSince) {
    const auto key = Key(query);
    if (!key || !Current() || foundSince != checkedAt_) return;
    if (used_ >= kMaxResults) {
        slots_.clear();
        used_ = 0;
    }
    if (2 * (used_ + 1) > slots_.size()) Grow();
    TSlot& slot = slots_[SlotOf(*key)];
    if (slot.key == 0) ++used_;
    slot.key = *key;
    slot.result = std::move(result);
}

}  // namespace kunimor
