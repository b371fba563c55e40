#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "dictionary/WordFormProc.h"

namespace kunimor {

// The state of the tables translation lookup reads (links, and the words,
// paradigms and collocations of both languages), as their generations.
using TTranslationStamp = std::array<uint64_t, 7>;

// One translation lookup: a source entry's reading and the settings that
// shape what the lookup reports for it.
struct TTranslationQuery {
    int32_t no = 0;
    int sourceLang = 0;
    int sourceKind = 0;
    int form = 0;
    int startAlt = 0;
    bool useAltForms = false;

    bool operator==(const TTranslationQuery&) const = default;
};

// What translation lookup reported for each reading asked during a
// translation, so that the readings of a word repeated in a text have their
// links followed once. Everything remembered is forgotten the moment the
// stamp differs from the one it was found under, so an edited dictionary is
// never answered from. Only a translation run enables it: outside one, the
// lookups keep the module's current-record buffers as they always did.
class TTranslationCache {
public:
    struct TResult {
        std::vector<TWordFormArgs> reports;  // in the order they were made
    };

    bool Enabled() const { return enabled_; }
    // Returns the previous setting, for the caller to restore.
    bool Enable(bool on) { return std::exchange(enabled_, on); }

    // The result remembered for query under stamp, or null.
    std::shared_ptr<const TResult> Find(const TTranslationQuery& query, const TTranslationStamp& stamp);
    void Remember(const TTranslationQuery& query, const TTranslationStamp& stamp, std::shared_ptr<const TResult> result);

private:
    struct THash {
        std::size_t operator()(const TTranslationQuery& q) const;
    };

    bool enabled_ = false;
    TTranslationStamp stamp_{};
    std::unordered_map<TTranslationQuery, std::shared_ptr<const TResult>, THash> results_;
};

}  // namespace kunimor
