/*
 * Checks SeekPrefixedWord, which reads a whole word as a listed prefix plus a rest the dictionary
 * knows, returns the target prefix used and reports each reading of the rest through a callback.
 * The fixture's Seek sets the direction, clears the hits of any earlier call and turns no result
 * into "-", so cases can share one fixture.
 */
#include "dictionary/PrefixedWordSeeker.h"

#include "dictionary/Schema.h"
#include "ground/Language.h"
#include "morphology/WordPrefixes.h"
#include "support/FixtureDictionary.h"
#include "support/Text.h"

#include <optional>
#include <set>
#include <string>

using namespace kunimor;

namespace {

class PrefixedWordSeeker : public FixtureDictionary {
protected:
    // The target prefix the word is read with, "-" when it is not.
    std::string Seek(int lang, const char* pairs, const char* word) {
        m.SetDirection(lang);
        hits.clear();
        const std::optional<std::string> prefix = SeekPrefixedWord(
            m, TWordPrefixes::Parse(W(pairs)), W(word), [&](const TWordFormArgs& hit) { hits.insert(hit.No); });
        return prefix ? U(*prefix) : "-";
    }

    std::set<int32_t> hits;
};

// Pairs before the [nouns and adjectives] header join verbs and those after it join nouns and
// adjectives; на is short, so it needs the joined word in the target dictionary, and при=вя gives
// a target prefix that the rest's translation may already begin with.
constexpr const char* kPairs = "пере=пера\nна=на\nпри=вя\n[nouns and adjectives]\nанти=анты\n";

TEST_F(PrefixedWordSeeker, AListedPrefixBeforeAKnownWordOfAKindItJoins) {
    const struct {
        const char* word;
        const char* prefix;  // "-": not read through a prefix
        const char* why;
    } cases[] = {
        {"перечитать", "пера", "a verbal prefix before a verb"},
        {"перечитали", "пера", "in any of its forms"},
        {"перечитанный", "пера", "and before its participle"},
        {"переучить", "пера", ""},
        {"антикнига", "анты", "a noun prefix before a noun"},
        {"антиновый", "анты", "and before an adjective"},
        {"перекнига", "-", "a verbal prefix joins no noun"},
        {"античитать", "-", "nor a noun prefix a verb"},
        {"переуча", "-", "three letters are too short a rest"},
        {"начитать", "-", "a short prefix needs its result known in the target dictionary"},
        {"привернуть", "-", "a translation that already begins with the target prefix"},
        {"недочитать", "-", "no listed prefix"},
    };
    // Every word is read as Russian, and the why text labels a failure.
    for (const auto& c : cases) EXPECT_EQ(Seek(kRussian, kPairs, c.word), c.prefix) << c.word << ": " << c.why;
}

TEST_F(PrefixedWordSeeker, ReportsTheReadingsOfTheRest) {
    ASSERT_EQ(Seek(kRussian, kPairs, "перечитать"), "пера");
    // Only the rest is reported, not the whole word: 32 is читать.
    EXPECT_EQ(hits, std::set<int32_t>{32});  // читать
}

TEST_F(PrefixedWordSeeker, AShortPrefixIsTakenWhereTheTargetDictionaryKnowsTheResult) {
    // начытаць, a word of its own in Belarusian, with the paradigm of чытаць
    AddRow(m.WordsTable(kBelarusian), {{WordsField::No, 900}, {WordsField::Osnova, W("начыта")},
                                       {WordsField::EtalonNo, 12}, {WordsField::Tag, 0}});
    // With the added Belarusian row начыта on paradigm 12, the short prefix на is now accepted.
    EXPECT_EQ(Seek(kRussian, kPairs, "начитать"), "на");
}

TEST_F(PrefixedWordSeeker, ReadsBelarusianWordsThroughTheBelarusianSide) {
    // Read from the Belarusian side, the pairs go target to source: пера is matched and пере is
    // returned.
    EXPECT_EQ(Seek(kBelarusian, kPairs, "перачытаць"), "пере");
    EXPECT_EQ(Seek(kBelarusian, kPairs, "перачытаў"), "пере");
    // па is no listed prefix on either side, so пачытаць is not read through one.
    EXPECT_EQ(Seek(kBelarusian, kPairs, "пачытаць"), "-");
}

}  // namespace
