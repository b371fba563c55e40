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

RecordPool::Block RecordPool::NewBlock(std::size_t capacity) {
    const std::size_t bytes = capacity * sizeof(Record);
    const std::size_t alignment = BlockAlignment(bytes);
    void* memory = ::operator new(bytes, std::align_val_t{alignment});
#ifdef MADV_HUGEPAGE
    if (alignment == kHugePage) madvise(memory, bytes / kHugePage * kHugePage, MADV_HUGEPAGE);  // only a hint
#endif
    return Block(static_cast<Record*>(memory), FreeBlock{capacity, 0});
}

void RecordPool::FreeBlock::operator()(Record* block) const {
    std::destroy_n(block, made);
    ::operator delete(block, std::align_val_t{BlockAlignment(capacity * sizeof(Record))});
}

Record* RecordPool::Make() {
    if (!released_.empty()) {
        Record* r = released_.back();
        released_.pop_back();
        return r;
    }
    if (blocks_.empty() || blocks_.back().get_deleter().made == capacity_) {
        // Small tables stay small; a load takes one block for all its records.
        capacity_ = std::max(growth_, reserved_);
        blocks_.push_back(NewBlock(capacity_));
        reserved_ = 0;
        growth_ = std::min(growth_ * 2, kLargestBlock);
    }
    std::size_t& made = blocks_.back().get_deleter().made;
    Record* r = std::construct_at(&blocks_.back()[made]);  // Record's constructor cannot throw
    ++made;
    return r;
}

void RecordPool::Reserve(std::size_t n) {
    const std::size_t made = blocks_.empty() ? 0 : blocks_.back().get_deleter().made;
    const std::size_t available = released_.size() + (capacity_ - made);
    if (n > available) reserved_ = std::max(reserved_, n - available);
}

void RecordPool::Release(Record* r) {
    *r = Record();
    released_.push_back(r);
}

void RecordPool::Clear() {
    blocks_.clear();
    released_.clear();
    capacity_ = reserved_ = 0;
    growth_ = kFirstBlock;
}

}  // namespace kunimor
