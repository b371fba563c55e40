/*
 * Builds the table stamp and the short-text keys that TEntryMemo remembers dictionary answers by.
 */
#include "translator/EntryMemo.h"

#include "dictionary/BelModule.h"

namespace kunimor {

TEntryStamp EntryStamp(const TBelModule& module) {
    const auto generation = [&module](TableId id) { return module.Tbl(id).Generation(); };
    // This order fixes each table's place in the stamp, and stamps are equal only when all seven
    // generations match.
    return {generation(TableId::WordsB),  generation(TableId::WordsR),  generation(TableId::EtalonB),
            generation(TableId::EtalonR), generation(TableId::CollocB), generation(TableId::CollocR),
            generation(TableId::Abbr)};
}

std::optional<uint64_t> ShortTextKey(std::string_view text, unsigned bits) {
    if (text.size() > 7) return std::nullopt;
    uint64_t key = 0;
    for (const char c : text) key = key << 8 | static_cast<unsigned char>(c);
    // Seven bytes take 56 bits above the low six, so the key fits in 62 bits. The length in bits
    // 3–5 keeps texts that differ only by leading zero bytes apart, and bits fill the low three.
    return key << 6 | uint64_t{text.size()} << 3 | (bits & 7);
}

}  // namespace kunimor
