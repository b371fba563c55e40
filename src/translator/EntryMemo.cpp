#include "translator/EntryMemo.h"

#include "dictionary/BelModule.h"

namespace kunimor {

TEntryStamp EntryStamp(const TBelModule& module) {
    const auto generation = [&module](TableId id) { return module.Tbl(id).Generation(); };
    return {generation(TableId::WordsB),  generation(TableId::WordsR),  generation(TableId::EtalonB),
            generation(TableId::EtalonR), generation(TableId::CollocB), generation(TableId::CollocR)};
}

}  // namespace kunimor
