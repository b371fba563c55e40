#include "store/RecordPool.h"

#include <algorithm>

namespace kunimor {

Record* RecordPool::Make() {
    if (!released_.empty()) {
        Record* r = released_.back();
        released_.pop_back();
        return r;
    }
    if (used_ == capacity_) {
        // Small tables stay small; a load takes one block for all its records.
        capacity_ = std::max(growth_, reserved_);
        blocks_.push_back(std::make_unique_for_overwrite<Record[]>(capacity_));  // no zero fill: each record is constructed
        used_ = 0;
        reserved_ = 0;
        growth_ = std::min(growth_ * 2, kLargestBlock);
    }
    return &blocks_.back()[used_++];
}

void RecordPool::Reserve(std::size_t n) {
    const std::size_t available = released_.size() + (capacity_ - used_);
    if (n > available) reserved_ = std::max(reserved_, n - available);
}

void RecordPool::Release(Record* r) {
    *r = Record();
    released_.push_back(r);
}

void RecordPool::Clear() {
    blocks_.clear();
    released_.clear();
    used_ = capacity_ = reserved_ = 0;
    growth_ = kFirstBlock;
}

}  // namespace kunimor
