/*
 * Expands a hunspell dictionary into plain word forms and writes them as a language's word list.
 * The affix file is parsed once into affix classes keyed by flag. Each .dic line is split into a
 * word and its flags and expanded through those classes. The forms are then lowercased, sorted,
 * made unique and cleared of text that did not convert. WriteHunspellWordList also removes the
 * forms the spelling rules alone reject before it writes the list.
 */
#include "import/HunspellWords.h"

#include <algorithm>
#include <bitset>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "dictionary/WordListFile.h"
#include "ground/Error.h"
#include "ground/LetterCase.h"
#include "ground/OrthoAnalyzer.h"
#include "ground/UnicodeText.h"

namespace kunimor::import {
namespace {

// How the FLAG line says flags are written: one byte each, two-byte pairs, or comma-separated
// numbers.
enum class TFlagKind { Char, Long, Num };

using TFlag = std::string;

// One position of an affix condition: the bytes it allows.
using TConditionChar = std::bitset<256>;

// One rule line of a class: Strip comes off the word's edge and Add goes in its place, where
// Condition fits; each is "" where the file writes "0".
struct TAffix {
    std::string Strip;
    std::string Add;
    std::vector<TConditionChar> Condition;  // for a suffix, the word's last characters
    bool Continues = false;                 // has continuation flags, not followed
};

// All rules of one flag, with the header's kind and its cross-product mark (Y), which lets a
// prefix go on the class's suffixed forms.
struct TAffixClass {
    bool Prefix = false;
    bool CrossProduct = false;
    std::vector<TAffix> Rules;
};

// The whitespace-separated fields of a line; a blank line gives none.
std::vector<std::string> Fields(std::string_view line) {
    std::istringstream in{std::string(line)};
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// Each position becomes a set of allowed bytes: "." allows all of them, "[..]" the listed ones,
// "[^..]" all but those, and any other byte only itself; "[аб]у" gives two positions.
std::vector<TConditionChar> ParseCondition(std::string_view text) {
    std::vector<TConditionChar> condition;
    for (std::size_t i = 0; i < text.size(); ++i) {
        TConditionChar allowed;
        if (text[i] == '.') {
            allowed.set();
        } else if (text[i] == '[') {
            const std::size_t close = text.find(']', i);
            if (close == std::string_view::npos) throw Error("hunspell affix condition without ']': " + std::string(text));
            std::string_view set = text.substr(i + 1, close - i - 1);
            const bool negated = !set.empty() && set.front() == '^';
            if (negated) set.remove_prefix(1);
            for (char c : set) allowed.set(static_cast<unsigned char>(c));
            if (negated) allowed.flip();
            // Jumps to the ']', so the loop's ++i moves past the whole bracket.
            i = close;
        } else {
            allowed.set(static_cast<unsigned char>(text[i]));
        }
        condition.push_back(allowed);
    }
    return condition;
}

// The word must start (prefix) or end (suffix) with the strip, and each condition position must
// allow the byte there, counted from the word's start for a prefix and from its end for a suffix.
bool Fits(const TAffix& affix, bool prefix, std::string_view word) {
    // hunspell leaves a stem of one character at least.
    if (word.size() <= affix.Strip.size() || word.size() < affix.Condition.size()) return false;
    if (prefix ? !word.starts_with(affix.Strip) : !word.ends_with(affix.Strip)) return false;
    const std::size_t from = prefix ? 0 : word.size() - affix.Condition.size();
    for (std::size_t i = 0; i < affix.Condition.size(); ++i)
        if (!affix.Condition[i].test(static_cast<unsigned char>(word[from + i]))) return false;
    return true;
}

// Example: a suffix with Strip "а" and Add "ы" turns "мама" into "мамы"; a prefix swaps the
// leading Strip for Add.
std::string Applied(const TAffix& affix, bool prefix, std::string_view word) {
    return prefix ? affix.Add + std::string(word.substr(affix.Strip.size()))
                  : std::string(word.substr(0, word.size() - affix.Strip.size())) + affix.Add;
}

class TAffixFile {
public:
    // Reads the affix text line by line and passes over lines with fewer than two fields and
    // keywords it does not know; a later FLAG, NEEDAFFIX or FORBIDDENWORD line overrides an
    // earlier one.
    explicit TAffixFile(std::string_view text) {
        std::istringstream in{std::string(text)};
        std::string line;
        while (std::getline(in, line)) {
            const std::vector<std::string> f = Fields(line);
            if (f.size() < 2) continue;
            // Any FLAG value other than long or num, UTF-8 included, falls back to one-byte flags.
            if (f[0] == "FLAG") kind_ = f[1] == "long" ? TFlagKind::Long : f[1] == "num" ? TFlagKind::Num : TFlagKind::Char;
            else if (f[0] == "NEEDAFFIX") needAffix_ = f[1];
            else if (f[0] == "FORBIDDENWORD") forbidden_ = f[1];
            else if ((f[0] == "PFX" || f[0] == "SFX") && f.size() >= 4) AddAffixLine(f);
        }
    }

    // Example: "AB" gives A and B with one-byte flags and AB alone with long ones; "12,7" gives 12
    // and 7 with num; a last odd byte of a long-flag string is dropped.
    std::vector<TFlag> Flags(std::string_view text) const {
        std::vector<TFlag> flags;
        if (kind_ == TFlagKind::Num) {
            std::istringstream in{std::string(text)};
            for (std::string flag; std::getline(in, flag, ',');) flags.push_back(flag);
        } else {
            const std::size_t width = kind_ == TFlagKind::Long ? 2 : 1;
            for (std::size_t i = 0; i + width <= text.size(); i += width) flags.emplace_back(text.substr(i, width));
        }
        return flags;
    }

    // The word's forms by its flags, the word itself among them unless a
    // flag says it takes an affix or is forbidden.
    void Expand(const std::string& word, const std::vector<TFlag>& flags, std::vector<std::string>& forms,
                TImportReport& report) const {
        // An empty NEEDAFFIX or FORBIDDENWORD flag never matches, so a file without them keeps
        // every word.
        const auto has = [&](const TFlag& f) { return !f.empty() && std::find(flags.begin(), flags.end(), f) != flags.end(); };
        if (has(forbidden_)) return;
        if (!has(needAffix_)) forms.push_back(word);
        std::vector<const TAffixClass*> prefixes;
        // The forms a cross-product prefix may go on: the word itself, then each form from a
        // cross-product suffix class.
        std::vector<std::string> crossable{word};
        for (const TFlag& flag : flags) {
            const auto found = classes_.find(flag);
            if (found == classes_.end()) continue;
            const TAffixClass& c = found->second;
            // Prefix classes wait until every suffix has been applied, so they can reach the
            // suffixed forms.
            if (c.Prefix) {
                prefixes.push_back(&c);
                continue;
            }
            for (const TAffix& rule : c.Rules) {
                if (!Fits(rule, false, word)) continue;
                // The form is still added and only its continuation flags are ignored; the count
                // is of such forms.
                if (rule.Continues) report.Count("dropped", "hunspell forms of affixes on affixes (not followed)");
                forms.push_back(Applied(rule, false, word));
                if (c.CrossProduct) crossable.push_back(forms.back());
            }
        }
        // A prefix class without cross product goes only on crossable[0], the bare word; a
        // cross-product one goes on every crossable form.
        for (const TAffixClass* c : prefixes)
            for (std::size_t i = 0; i < (c->CrossProduct ? crossable.size() : 1); ++i)
                for (const TAffix& rule : c->Rules)
                    if (Fits(rule, true, crossable[i])) forms.push_back(Applied(rule, true, crossable[i]));
    }

private:
    // The first line with a new flag is the class header ("SFX A Y 3"), which sets the kind and
    // the cross product and ignores the rule count; each later line with that flag is a rule.
    void AddAffixLine(const std::vector<std::string>& f) {
        const auto known = classes_.find(f[1]);
        // The class's first line: its kind, cross product and rule count.
        if (known == classes_.end()) {
            classes_[f[1]] = {f[0] == "PFX", f[2] == "Y", {}};
            return;
        }
        if (f.size() < 5) throw Error("hunspell affix rule without a condition: " + f[0] + " " + f[1]);
        TAffix affix;
        affix.Strip = f[2] == "0" ? "" : f[2];
        std::string add = f[3];
        // An add text such as "ы/X" carries continuation flags: they are cut off, and the rule is
        // only marked.
        if (const std::size_t slash = add.find('/'); slash != std::string::npos) {
            affix.Continues = true;
            add.resize(slash);
        }
        affix.Add = add == "0" ? "" : add;
        affix.Condition = ParseCondition(f[4]);
        known->second.Rules.push_back(std::move(affix));
    }

    TFlagKind kind_ = TFlagKind::Char;
    TFlag needAffix_, forbidden_;
    std::map<TFlag, TAffixClass> classes_;
};

// The text in Windows-1251 by the encoding the affix file names.
std::string AsCp1251(std::string_view text, bool utf8) {
    return utf8 ? Utf8TextToCp1251(text) : std::string(text);
}

// Only the first SET line decides; with no SET line the text is taken as Windows-1251 already.
bool NamesUtf8(std::string_view affText) {
    std::istringstream in{std::string(affText)};
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> f = Fields(line);
        if (f.size() >= 2 && f[0] == "SET") return f[1] == "UTF-8" || f[1] == "utf-8";
    }
    return false;
}

// Reads the whole file as raw bytes, with no newline translation.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::vector<std::string> HunspellForms(std::string_view affText, std::string_view dicText, TImportReport& report) {
    // The encoding is read from the raw affix text before any conversion, and the same conversion
    // then applies to both files.
    const bool utf8 = NamesUtf8(affText);
    const TAffixFile affixes(AsCp1251(affText, utf8));
    std::istringstream in{AsCp1251(dicText, utf8)};
    std::vector<std::string> forms;
    std::string line;
    std::getline(in, line);  // the number of words
    while (std::getline(in, line)) {
        // A word, its flags after "/", morphological fields after a tab or space.
        line.resize(std::min(line.find_first_of("\t \r"), line.size()));
        if (line.empty()) continue;
        const std::size_t slash = line.find('/');
        const std::string word = line.substr(0, slash);
        // A word without "/" has no flags and yields only itself.
        const std::string flags = slash == std::string::npos ? "" : line.substr(slash + 1);
        affixes.Expand(word, affixes.Flags(flags), forms, report);
    }
    // Lowercasing comes before sorting and making the forms unique, so case variants of a word
    // collapse into one form.
    for (std::string& form : forms) form = LowerCaseCyr(form);
    std::sort(forms.begin(), forms.end());
    forms.erase(std::unique(forms.begin(), forms.end()), forms.end());
    // Forms whose conversion left kReplacementChar are moved to the end, counted, and then erased.
    const auto unreadable = std::remove_if(forms.begin(), forms.end(), [](const std::string& form) {
        return form.find(kReplacementChar) != std::string::npos;
    });
    report.Count("dropped", "hunspell forms with characters Windows-1251 lacks", forms.end() - unreadable);
    forms.erase(unreadable, forms.end());
    return forms;
}

// The forms the spelling rules alone call errors, dropped: a word the list
// holds is never an error, and where hunspell's data and the rules part
// (забавься for забаўся, a Russian "вь"), the rules are kept.
void DropRuleErrors(int lang, std::vector<std::string>& forms, TImportReport& report) {
    // An empty TFreqLists serves the checker, and frequency checks and warnings are off, so only
    // the spelling rules decide.
    TFreqLists noLists;
    TOrthoAnalyzer rules(noLists);
    rules.UseFreqCheck = false;
    rules.ShowWarnings = false;
    rules.SetSpellLanguage(lang, false);
    std::erase_if(forms, [&](const std::string& form) {
        const bool error = rules.CheckWord('\0', form) == kSpellError;
        if (error) report.CountExample("dropped", "hunspell forms the spelling rules call errors", form);
        return error;
    });
}

// ".aff" and ".dic" are appended to base, so base names the pair without an extension, such as
// be_BY.
void WriteHunspellWordList(const std::filesystem::path& base, int lang, const std::filesystem::path& dir,
                           TImportReport& report) {
    std::filesystem::path aff = base, dic = base;
    aff += ".aff";
    dic += ".dic";
    std::vector<std::string> forms = HunspellForms(ReadFile(aff), ReadFile(dic), report);
    DropRuleErrors(lang, forms, report);
    WriteWordList(WordListPath(dir, lang), forms);
    report.Count("written", LanguageName(lang) + " forms of the hunspell word list", static_cast<int64_t>(forms.size()));
}

}  // namespace kunimor::import
