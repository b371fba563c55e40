#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/FlatStringMap.h"
#include "dictionary/WordFormProc.h"

namespace kunimor {

class Table;

// The state of the tables stem seeking reads for one language (words, stems,
// paradigms), as their generations.
using TSeekStamp = std::array<uint64_t, 3>;

TSeekStamp SeekStamp(const Table& words, const Table& stems, const Table& etalons);

// What stem seeking reported for the surface words of a text, so that a
// word repeated in a text is sought once. A language's results are all
// forgotten the moment its stamp differs from the one they were found
// under, so a word is never answered from tables that have changed since.
class TSeekCache {
public:
    struct TResult {
        bool found = false;
        std::vector<TWordFormArgs> reports;  // in the order they were made
    };

    // The result remembered for surface under stamp, or null; valid until
    // the next Find or Remember.
    const TResult* Find(int lang, std::string_view surface, const TSeekStamp& stamp);
    void Remember(int lang, std::string_view surface, const TSeekStamp& stamp, TResult result);

private:
    struct TLanguage {
        TSeekStamp stamp{};
        TFlatStringMap<TResult> results;
    };
    TLanguage& Language(int lang, const TSeekStamp& stamp);

    std::array<TLanguage, 2> languages_;
};

}  // namespace kunimor
