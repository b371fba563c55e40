#include "store/RecordPool.h"

#include <algorithm>
#include <new>

#include <sys/mman.h>

namespace kunimor {

namespace {

// A loaded table's block of tens of megabytes is asked to live in huge
// pages: the kernel then maps it with a few dozen faults instead of ten
// thousand, a good part of the time a dictionary takes to open.
constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t BlockAlignment(std::size_t bytes) { return bytes >= kHugePage ? kHugePage : alignof(Record); }

}  // namespace

RecordPool::Block RecordPool::NewBlock(std::size_t count) {
    const std::size_t bytes = count * sizeof(Record);
    const std::size_t alignment = BlockAlignment(bytes);
    void* memory = ::operator new(bytes, std::align_val_t{alignment});
#ifdef MADV_HUGEPAGE
    if (alignment == kHugePage) madvise(memory, bytes / kHugePage * kHugePage, MADV_HUGEPAGE);  // only a hint
#endif
    auto* records = static_cast<Record*>(memory);
    std::uninitialized_default_construct_n(records, count);  // Record's constructor cannot throw
    return Block(records, FreeBlock{count});
}

void RecordPool::FreeBlock::operator()(Record* block) const {
    std::destroy_n(block, count);
    ::operator delete(block, std::align_val_t{BlockAlignment(count * sizeof(Record))});
}

Record* RecordPool::Make() {
    if (!released_.empty()) {
        Record* r = released_.back();
        released_.pop_back();
        return r;
    }
    if (used_ == capacity_) {
        // Small tables stay small; a load takes one block for all its records.
        capacity_ = std::max(growth_, reserved_);
        blocks_.push_back(NewBlock(capacity_));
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
