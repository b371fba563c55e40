/*
 * Keeps learned ending rules as lines "K-canonical=_typed1_typed2_", reads and writes them as CRLF
 * text, and uses them to turn a typed word into its dictionary form. Guess tries the word's last 7
 * down to 2 letters against the typed endings after '='. It replaces the first match with the
 * rule's canonical ending and reports which line, position and length it matched. Learn takes that
 * report back with what the user confirmed. It either strips the typed ending of a guess the user
 * corrected, or records the endings that differ as a rule. Changed marks that Lines need saving.
 */
#include "editing/TailRules.h"

#include "ground/Error.h"
#include "ground/PathText.h"
#include "store/FileSetCommit.h"

#include <algorithm>
#include <fstream>

namespace kunimor {

namespace {

// This limit caps both the typed endings Guess tries and the endings Learn records.
constexpr size_t kLongestEnding = 7;

// The underscores make a pattern match only a whole entry of a rule's list. "_ка_" is found in
// "_ка_ку_" but not in "_ака_".
std::string Pattern(std::string_view ending) { return "_" + std::string(ending) + "_"; }

// "K-ending=...", K a word kind: what Learn writes and Guess can apply.
bool IsRule(const std::string& line) {
    // "1-ок=_ка_" passes, while "6-ок=_ка_" and "1ок=_ка_" do not. The '=' may stand anywhere
    // after the first two characters.
    return line.size() > 2 && line[0] >= '1' && line[0] <= '5' && line[1] == '-' && line.find('=') != std::string::npos;
}

}  // namespace

TTailRules TTailRules::Load(const std::filesystem::path& file) {
    TTailRules rules;
    // A missing file leaves the stream failed, so the loop never runs and no rules are loaded.
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        // The trailing CR is removed, so lines written with CRLF by Save read back as they were.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (IsRule(line)) rules.Lines.push_back(line);
    }
    return rules;
}

void TTailRules::Save(const std::filesystem::path& file) const {
    FileSetCommit commit(file.parent_path());
    const std::filesystem::path staged = commit.Stage(file.filename().string());
    {
        std::ofstream out(staged, std::ios::binary | std::ios::trunc);
        for (const std::string& line : Lines) out << line << "\r\n";
        // The stream is flushed before its state is checked, so a write error is caught. The
        // stream closes at the brace, before Commit.
        out.flush();
        if (!out) throw Error(PathText(file) + ": cannot be written");
    }
    commit.Commit();
}

TTailGuess TTailRules::Guess(std::string& text, int& kind,
                             const std::function<bool(const std::string&)>& hasPrefix) const {
    TTailGuess guess;
    // Words under 3 letters are never rewritten. An ending is at most size - 1 letters long, so at
    // least one letter of the word stays. For a 4-letter word, lengths 3 and then 2 are tried.
    if (text.size() >= 3) {
        for (size_t length = std::min(kLongestEnding, text.size() - 1); length >= 2 && !guess.applied; --length) {
            const std::string pattern = Pattern(std::string_view(text).substr(text.size() - length));
            for (size_t i = 0; i < Lines.size(); ++i) {
                const std::string& line = Lines[i];
                const size_t eq = line.find('=');
                const size_t at = line.find(pattern);
                // A match left of '=' is skipped, so the canonical ending itself never counts as a
                // typed one.
                if (eq == std::string::npos || eq < 2 || at == std::string::npos || at < eq) continue;
                // The typed ending is cut and the canonical ending between "K-" and "=" is
                // appended. With "1-ок=_ка_", a word ending in "ка" ends in "ок" instead.
                text = text.substr(0, text.size() - length) + line.substr(2, eq - 2);
                kind = line[0] - '0';
                // For kinds 3 and 4 the rule's kind is replaced. Prefixes of the new text, from
                // size - 1 letters down to 1, are offered to hasPrefix, and any accepted prefix
                // gives 3, otherwise 4.
                if (kind == 3 || kind == 4) {
                    bool prefixed = false;
                    for (size_t n = text.size() - 1; n >= 1 && !prefixed; --n) prefixed = hasPrefix(text.substr(0, n));
                    kind = prefixed ? 3 : 4;
                }
                guess = {true, static_cast<int>(i), static_cast<int>(length), at, kind, {}};
                break;
            }
        }
    }
    // received is set even when no rule applied, so Learn can compare it with the confirmed text.
    guess.received = text;
    return guess;
}

void TTailRules::RemoveTypedEnding(size_t i, size_t position, size_t length) {
    std::string& line = Lines[i];
    // length includes the leading '_' of "_ending", so the trailing '_' stays and serves as the
    // next entry's leading one.
    line.erase(position, length);
    const size_t eq = line.find('=');
    // The line is removed when at most two characters follow '='. For example, "1-ок=_" is what is
    // left after "_ка" is erased from "1-ок=_ка_".
    if (eq == std::string::npos || line.size() - eq - 1 <= 2) Lines.erase(Lines.begin() + static_cast<long>(i));
    Changed = true;
}

void TTailRules::Learn(const TTailGuess& guess, const std::string& confirmed, int kind) {
    const std::string& received = guess.received;
    // A guess the user changed, in text or in kind, only loses its typed ending. Nothing new is
    // learned from it.
    if (guess.applied && (confirmed != received || kind != guess.kind)) {
        // The line index is checked because Lines may have changed since Guess.
        if (guess.line >= 0 && static_cast<size_t>(guess.line) < Lines.size())
            RemoveTypedEnding(static_cast<size_t>(guess.line), guess.position, static_cast<size_t>(guess.length) + 1);
        return;
    }
    const size_t n = std::min(received.size(), confirmed.size());
    if (n <= 2 || kind < 1 || kind > 5) return;
    size_t p = 0;  // from 0
    while (p < n - 3 && received[p] == confirmed[p]) ++p;
    if (received.size() - p > kLongestEnding) return;
    const std::string canonical = confirmed.substr(p);
    const std::string typed = received.substr(p);
    // Changed is set before the loop, so it is set even when the rule already exists.
    Changed = true;
    const std::string key = std::to_string(kind) + "-" + canonical + "=";
    const std::string pattern = Pattern(typed);
    for (size_t i = 0; i < Lines.size(); ++i) {
        // The search starts at '=', so only typed endings are found.
        const size_t at = Lines[i].find(pattern, Lines[i].find('='));
        if (at == std::string::npos) continue;
        // The typed ending already belongs to this very rule, so nothing is added. Otherwise it is
        // removed from the first other rule holding it, so one typed ending leads to one canonical
        // ending.
        if (Lines[i].starts_with(key)) return;
        RemoveTypedEnding(i, at, typed.size() + 1);
        break;
    }
    const auto rule = std::find_if(Lines.begin(), Lines.end(), [&](const std::string& l) { return l.starts_with(key); });
    // Appending typed + "_" reuses the rule's trailing '_' as the new entry's leading one.
    if (rule != Lines.end()) *rule += typed + "_";
    else Lines.push_back(key + pattern);
}

}  // namespace kunimor
