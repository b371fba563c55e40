#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kunimor {

class TBelModule;
class TWordPrefixes;

// What the new-translation dialog proposes for a source entry: for a
// Russian adjective (a participle) the Belarusian "які" clauses, then the
// translations by prefix of its stem; without duplicates and without the
// texts it already has as translations.
std::vector<std::string> TranslationSuggestions(TBelModule& module, const TWordPrefixes& prefixes,
                                                const std::string& lemma, const std::string& stem, int kind,
                                                const std::vector<std::string>& existing);

// A Belarusian relative clause ("які чытае", "што не чытаў") that names a
// participle of a dictionary verb: the verb, the participle slot and the
// negation. nullopt for any other text.
struct TParticipleOfVerb {
    int32_t No = 0;
    int Slot = 0;
    bool Negated = false;
};
std::optional<TParticipleOfVerb> FindParticipleOfVerb(TBelModule& module, const std::string& text);

}  // namespace kunimor
