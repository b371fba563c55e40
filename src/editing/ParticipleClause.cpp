/*
 * Turns the Belarusian words typed after a relative word into the dictionary verbs or verb
 * collocations whose participle form they spell, and rebuilds such text from a chosen entry. Parse
 * cleans the text and moves a leading "не" into the negation flag. It joins the remaining words
 * with their separators into the shown verb. It then looks up one word by its dictionary forms, or
 * several words by the collocations that start with the first two of them. Each match becomes a
 * variant, and the first variant is chosen. Rebuild and ReadAgain both go back through Parse and
 * then choose a variant. CheckSave refuses a clause that has no chosen variant.
 */
#include "editing/ParticipleClause.h"

#include "dictionary/DirectionSwitch.h"
#include "dictionary/ParticipleLink.h"
#include "dictionary/StemSeeker.h"
#include "ground/Alphabet.h"
#include "ground/Cp1251Literal.h"
#include "ground/Language.h"
#include "ground/LetterCase.h"
#include "ground/SeparatorClass.h"
#include "ground/SplitWords.h"
#include "morphology/FormSynthesis.h"
#include "morphology/WordKind.h"

#include <algorithm>
#include <set>
#include <utility>

namespace kunimor {

namespace {

// The words of a clause: letters and word delimiters kept, anything else a blank.
std::string CleanClause(const std::string& text) {
    // The text is lower-cased before the letter test, so the result is all lower case.
    std::string clean = LowerCaseCyr(text);
    // Every character that is neither a Belarusian letter nor a word delimiter turns into a blank,
    // so digits and other signs split words instead of joining them.
    for (char& c : clean)
        if (!DelimitersOf(kBelarusian).Contains(c) && !LettersOf(kBelarusian).letters.Contains(c)) c = ' ';
    // An empty or all-blank text gives an empty string. Otherwise the blanks at both ends are cut,
    // so "  чытае  " becomes "чытае".
    const size_t first = clean.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return clean.substr(first, clean.find_last_not_of(' ') - first + 1);
}

}  // namespace

// Forms 8, 13-20 and 23, as well as everything below 6 or above 27, fall between the ranges and
// give 0.
int ParticipleCodeOfForm(int form) {
    if (form == 6 || form == 7) return 1;
    if (form >= 9 && form <= 12) return 2;
    if (form == 21 || form == 22) return 3;
    if (form >= 24 && form <= 27) return 4;
    return 0;
}

// A duplicate is judged by No and Code alone, so a second hit with the same pair but another Kind
// is dropped. Variants keep the order in which they were first found.
void TParticipleClause::AddVariant(int32_t no, int kind, int code) {
    const bool known = std::any_of(variants_.begin(), variants_.end(),
                                   [&](const TParticipleVariant& v) { return v.No == no && v.Code == code; });
    if (!known) variants_.push_back({no, static_cast<uint8_t>(kind), code});
}

void TParticipleClause::Parse(const std::string& text) {
    std::string separators;
    std::vector<std::string> words;
    // At most kCollocSlots + 1 words are asked for, one more than a collocation can have, so an
    // overlong text shows up in the size check below.
    SplitWords(kBelarusian, CleanClause(text), kCollocSlots + 1, separators, words);
    // "не" counts only as the first word. Its separator is removed with it, so separators[i] stays
    // the one that follows words[i].
    negation_ = !words.empty() && words.front() == "не"_cp1251;
    if (negation_) {
        words.erase(words.begin());
        if (!separators.empty()) separators.erase(separators.begin());
    }
    verb_.clear();
    // Separator i stands between word i and word i+1, and the last word gets none. verb_ is built
    // before the size check, so even rejected text is shown back.
    for (size_t i = 0; i < words.size(); ++i)
        verb_ += words[i] + (i + 1 < words.size() ? SeparatorText(separators[i]) : "");
    // The state is reset before any early return. Empty or overlong text therefore leaves no
    // variants and chosen_ at -1, which CheckSave reports.
    variants_.clear();
    chosen_ = -1;
    if (words.empty() || words.size() > kCollocSlots) return;

    // This object lives until Parse returns, so it covers both kinds of lookup below.
    TDirectionSwitch direction(module_, kBelarusian);
    if (words.size() == 1) {
        SeekWord(module_, words[0], [&](const TWordFormArgs& hit) {
            const int code = ParticipleCodeOfForm(hit.Form);
            // A single word counts only when it is a verb hit in the primary alternative (Alt 0),
            // in a participle form, and not numbered as a collocation.
            if (IsVerb(hit.Kind) && hit.Alt == 0 && code != 0 && !IsCollocNo(hit.No))
                AddVariant(hit.No, hit.Kind, code);
        });
    } else {
        std::set<int32_t> firsts, seconds;
        SeekWord(module_, words[0], [&](const TWordFormArgs& hit) {
            // Only hits of the first word with bit 0 of Tag set are kept. Every hit of the second
            // word is kept.
            if (hit.Tag & 1) firsts.insert(hit.No);  // begins some collocation
        });
        SeekWord(module_, words[1], [&](const TWordFormArgs& hit) { seconds.insert(hit.No); });
        std::vector<std::pair<int32_t, TCollocRec>> candidates;
        for (int32_t first : firsts)
            for (int32_t second : seconds) {
                TCollocRec colloc;
                // The first call passes both first words. Later calls pass 0 to continue the same
                // search, and a return of 0 ends it. Only verb collocations with exactly as many
                // words as were typed are kept.
                for (int32_t no = module_.NextCollocByFirstWords(kBelarusian, first, colloc, second); no != 0;
                     no = module_.NextCollocByFirstWords(kBelarusian, 0, colloc))
                    if (IsVerb(colloc.Kind) && colloc.Count == static_cast<int32_t>(words.size()))
                        candidates.emplace_back(no, colloc);
            }
        // Each candidate is built in forms 6, 9, 21 and 24 (one form for each participle code) and
        // in both alternatives. A variant is added when the built text equals verb_, which never
        // contains "не".
        for (const auto& [no, colloc] : candidates)
            for (int form : {6, 9, 21, 24})
                for (int alt : {0, 1})
                    if (module_.CollocText(kBelarusian, colloc, alt, form) == verb_)
                        AddVariant(no, colloc.Kind, ParticipleCodeOfForm(form));
    }
    if (!variants_.empty()) chosen_ = 0;
}

// When ParticipleSlotForm gives 0, verb stays empty. Parse then sees only "не " or nothing and
// finds no variant.
void TParticipleClause::Rebuild(int32_t no, int code, bool negation) {
    const int form = ParticipleSlotForm(code);
    std::string verb;
    if (form != 0 && IsCollocNo(no)) {
        module_.LoadColloc(kBelarusian, no);
        // CurColloc is copied right after LoadColloc filled it, before CollocText is called.
        const TCollocRec colloc = module_.CurColloc;
        verb = module_.CollocText(kBelarusian, colloc, 0, form);
    } else if (form != 0) {
        module_.LoadWord(kBelarusian, no);
        verb = BuildForm(kBelarusian, module_.CurWord.Osnova, module_.CurEtalon.Forms, false, form);
    }
    // The built text is parsed again, so that negation_, verb_ and the variants all describe the
    // same text.
    Parse((negation ? std::string("не "_cp1251) : std::string()) + verb);
    // AddVariant keeps No and Code unique, so at most one variant matches here. Without a match,
    // Parse's choice of 0 or -1 stays.
    for (size_t i = 0; i < variants_.size(); ++i)
        if (variants_[i].No == no && variants_[i].Code == code) chosen_ = static_cast<int>(i);
}

std::string TParticipleClause::ShownText() const {
    return (negation_ ? std::string("не "_cp1251) : std::string()) + verb_;
}

// The first variant with this No is chosen, whatever its code. Without a match, Parse's choice
// stays.
void TParticipleClause::ReadAgain(int32_t no) {
    Parse(ShownText());
    for (size_t i = 0; i < variants_.size(); ++i)
        if (variants_[i].No == no) {
            chosen_ = static_cast<int>(i);
            return;
        }
}

void TParticipleClause::Choose(int variant) {
    // An index outside the variants is ignored and the current choice stays.
    if (variant >= 0 && variant < static_cast<int>(variants_.size())) chosen_ = variant;
}

std::optional<TEditMessage> TParticipleClause::CheckSave() const {
    // The message carries the verb without its "не".
    if (chosen_ < 0) return TEditMessage{TEditMsg::ClauseNoVariant, {verb_}};
    return std::nullopt;
}

}  // namespace kunimor
