#include "dictionary/SeekCache.h"

#include "store/Table.h"

namespace kunimor {
namespace {

// A text's distinct word forms rarely come near this; past it the results
// start over, which keeps memory bounded on any input.
constexpr std::size_t kMaxResults = 1 << 16;

}  // namespace

TSeekStamp SeekStamp(const Table& words, const Table& stems, const Table& etalons) {
    return {words.Generation(), stems.Generation(), etalons.Generation()};
}

TSeekCache::TLanguage& TSeekCache::Language(int lang, const TSeekStamp& stamp) {
    TLanguage& l = languages_[lang == 1 ? 1 : 0];
    if (l.stamp != stamp) {
        l.results.Clear();
        l.stamp = stamp;
    }
    return l;
}

const TSeekCache::TResult* TSeekCache::Find(int lang, std::string_view surface, const TSeekStamp& stamp) {
    return Language(lang, stamp).results.Find(surface);
}

void TSeekCache::Remember(int lang, std::string_view surface, const TSeekStamp& stamp, TResult result) {
    TLanguage& l = Language(lang, stamp);
    if (l.results.Size() >= kMaxResults) l.results.Clear();
    l.results.Insert(surface, std::move(result));
}

}  // namespace kunimor
