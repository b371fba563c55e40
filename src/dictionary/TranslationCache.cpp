#include "dictionary/TranslationCache.h"

#include <functional>

namespace kunimor {
namespace {

// A text's distinct readings rarely come near this; past it the results
// start over, which keeps memory bounded on any input.
constexpr std::size_t kMaxResults = 1 << 17;

}  // namespace

std::size_t TTranslationCache::THash::operator()(const TTranslationQuery& q) const {
    // The small fields packed below the number: distinct queries, distinct hashes.
    const uint64_t small = static_cast<uint64_t>(q.sourceLang & 1) | static_cast<uint64_t>(q.startAlt & 1) << 1 |
                           static_cast<uint64_t>(q.useAltForms) << 2 | static_cast<uint64_t>(q.sourceKind & 0xFF) << 3 |
                           static_cast<uint64_t>(q.form & 0xFF) << 11;
    return std::hash<uint64_t>{}(static_cast<uint64_t>(static_cast<uint32_t>(q.no)) << 19 | small);
}

std::shared_ptr<const TTranslationCache::TResult> TTranslationCache::Find(const TTranslationQuery& query,
                                                                          const TTranslationStamp& stamp) {
    if (stamp != stamp_) {
        results_.clear();
        stamp_ = stamp;
        return nullptr;
    }
    const auto it = results_.find(query);
    return it == results_.end() ? nullptr : it->second;
}

void TTranslationCache::Remember(const TTranslationQuery& query, const TTranslationStamp& stamp,
                                 std::shared_ptr<const TResult> result) {
    if (stamp != stamp_) {
        results_.clear();
        stamp_ = stamp;
    }
    if (results_.size() >= kMaxResults) results_.clear();
    results_.insert_or_assign(query, std::move(result));
}

}  // namespace kunimor
