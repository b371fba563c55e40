#pragma once

#include "store/Record.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace kunimor {

// The records of one table, made in blocks: a dictionary of a few hundred
// thousand records then loads with a few dozen allocations instead of one a
// record, and frees as quickly. A record keeps its address until it is
// released; a released record is emptied and made again by a later Make, so
// a pointer to it must be checked against the record's id.
class RecordPool {
public:
    // An empty record (no slots, no nulls, id 0).
    Record* Make();
    // Makes the next block hold at least n more records.
    void Reserve(std::size_t n);
    void Release(Record* r);
    // Every record goes; pointers to them dangle.
    void Clear();

private:
    // Destroys the records made in a block and gives its memory back.
    struct FreeBlock {
        std::size_t capacity = 0;
        std::size_t made = 0;  // records made in it, from the first on
        void operator()(Record* block) const;
    };
    using Block = std::unique_ptr<Record[], FreeBlock>;
    // Room for capacity records, none made yet: a record is made when it is
    // handed out, so that a load writes each record's memory once.
    static Block NewBlock(std::size_t capacity);

    std::vector<Block> blocks_;
    std::size_t capacity_ = 0;  // records in the last block
    std::size_t growth_ = kFirstBlock;  // the size of the next block
    std::size_t reserved_ = 0;          // unless a reservation asks for more
    std::vector<Record*> released_;
    static constexpr std::size_t kFirstBlock = 16;
    static constexpr std::size_t kLargestBlock = 4096;
};

}  // namespace kunimor
