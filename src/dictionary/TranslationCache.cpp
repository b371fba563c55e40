/*
 * Keeps translation lookup results in an open-addressed hash table keyed by a packed query. Each
 * result's reports are appended to one shared vector, and a slot points at them by start and
 * count. Check forgets everything when the tables' stamp changes and records the table generation
 * it confirmed. Current compares that generation with Table::LastGeneration, so most lookups skip
 * building the stamp. Remember drops results found while a table changed, and clears the whole
 * cache once results or reports pass their bounds instead of evicting single entries.
 */
#include "dictionary/TranslationCache.h"

#include "store/Table.h"

#include <bit>
#include <cstdint>

namespace kunimor {
namespace {

// A text's distinct readings rarely come near this; past it the results
// start over, which keeps memory bounded on any input.
constexpr std::size_t kMaxResults = 1 << 17;
// The first table size, 1024 slots: a power of two, as SlotOf's mask needs.
constexpr std::size_t kFirstSlots = 1 << 10;
// On average a result may keep up to eight reports before the cache starts over.
constexpr std::size_t kMaxReports = 8 * kMaxResults;

}  // namespace

// False before the first Check, and false again as soon as the process's newest table generation
// moves past the one Check recorded.
bool TTranslationCache::Current() const { return checked_ && checkedAt_ == Table::LastGeneration(); }

void TTranslationCache::Clear() {
    slots_.clear();
    reports_.clear();
    used_ = 0;
}

// checkedAt_ moves even when the stamp is unchanged, so Current holds again until the next table
// change.
void TTranslationCache::Check(const TTranslationStamp& stamp) {
    if (stamp != stamp_) {
        Clear();
        stamp_ = stamp;
    }
    checkedAt_ = Table::LastGeneration();
    checked_ = true;
}

// Layout: bit 63 always set, so a key is never the empty-slot 0. Bits 19-50 hold no as its 32-bit
// pattern, bits 11-18 form, bits 3-10 sourceKind, then useAltForms, startAlt != 0 and sourceLang
// == 1 in bits 2, 1 and 0. Example: no 5, form 3, kind 1 and the rest zero give 1<<63 | 5<<19 |
// 3<<11 | 1<<3.
std::optional<uint64_t> TTranslationCache::Key(const TTranslationQuery& q) {
    if (q.sourceKind < 0 || q.sourceKind > 0xFF || q.form < 0 || q.form > 0xFF) return std::nullopt;
    return uint64_t{1} << 63 | static_cast<uint64_t>(static_cast<uint32_t>(q.no)) << 19 |
           static_cast<uint64_t>(q.form) << 11 | static_cast<uint64_t>(q.sourceKind) << 3 |
           static_cast<uint64_t>(q.useAltForms) << 2 | static_cast<uint64_t>(q.startAlt != 0) << 1 |
           static_cast<uint64_t>(q.sourceLang == 1);
}

// Needs a non-empty table with at least one empty slot, or the probe never ends; Remember keeps it
// at most half full. With 1024 slots, shift_ is 54, so the product's top 10 bits pick the start.
std::size_t TTranslationCache::SlotOf(uint64_t key) const {
    const std::size_t mask = slots_.size() - 1;
    // Fibonacci hashing: the product's top bits mix every bit of the key.
    for (std::size_t i = (key * 0x9E3779B97F4A7C15ull) >> shift_;; i = (i + 1) & mask)
        if (slots_[i].key == key || slots_[i].key == 0) return i;
}

// The returned pointer is to found_, which the next Find overwrites; a query that cannot be packed
// is always a miss.
const TTranslationCache::TFound* TTranslationCache::Find(const TTranslationQuery& query) const {
    const auto key = Key(query);
    if (!key || slots_.empty()) return nullptr;
    const TSlot& slot = slots_[SlotOf(*key)];
    if (slot.key == 0) return nullptr;
    found_ = {std::span(reports_).subspan(slot.first, slot.count), slot.usable};
    return &found_;
}

// Every key is placed again because shift_ changes with the size. reports_ is untouched, so each
// slot's first and count stay valid.
void TTranslationCache::Grow() {
    const std::size_t size = slots_.empty() ? kFirstSlots : 2 * slots_.size();
    std::vector<TSlot> old = std::exchange(slots_, std::vector<TSlot>(size));
    shift_ = 64 - std::countr_zero(size);
    for (TSlot& s : old)
        if (s.key != 0) slots_[SlotOf(s.key)] = std::move(s);
}

// Refused: a query that cannot be packed, a stale cache, a table change since the lookup began,
// and more reports than a slot's 16-bit count holds.
void TTranslationCache::Remember(const TTranslationQuery& query, const TResult& result, uint64_t foundSince) {
    const auto key = Key(query);
    if (!key || !Current() || foundSince != checkedAt_ || result.reports.size() > UINT16_MAX) return;
    // A result remembered again leaves its old reports behind: they count too.
    if (used_ >= kMaxResults || reports_.size() + result.reports.size() > kMaxReports) Clear();
    // Keeps at most half the slots used: with 1024 slots, used_ 512 gives 2 * 513 > 1024 and the
    // table doubles. After a Clear the table is empty, so it starts again at kFirstSlots.
    if (2 * (used_ + 1) > slots_.size()) Grow();
    TSlot& slot = slots_[SlotOf(*key)];
    // A key remembered again overwrites its slot without counting as a new result.
    if (slot.key == 0) ++used_;
    // first fits 32 bits because reports_ is cleared before it passes kMaxReports.
    slot = {*key, static_cast<uint32_t>(reports_.size()), static_cast<uint16_t>(result.reports.size()), result.usable};
    reports_.insert(reports_.end(), result.reports.begin(), result.reports.end());
}

}  // namespace kunimor
