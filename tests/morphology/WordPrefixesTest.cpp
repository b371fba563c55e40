#include "morphology/WordPrefixes.h"

#include <gtest/gtest.h>

#include "ground/Error.h"
#include "ground/Language.h"
#include "support/Text.h"

#include <string>
#include <vector>

namespace kunimor {
namespace {

// Gives the Belarusian sides of the pairs whose Russian side is rus, in the order PairsOf returns
// them.
std::vector<std::string> TargetsOf(const TWordPrefixes& prefixes, const char* rus) {
    std::vector<std::string> targets;
    for (const TWordPrefixes::TPair& pair : prefixes.PairsOf(kRussian, W(rus))) targets.push_back(U(pair.bel));
    return targets;
}

TEST(WordPrefixes, PairsWithTheirSectionsLastListedFirstCommentsSkipped) {
    // CRLF line ends, a ';' comment line and pairs placed before any section header are all
    // accepted here.
    const TWordPrefixes prefixes = TWordPrefixes::Parse(W("; a comment\r\nанти=анты\r\n[nouns and adjectives]\r\n"
                                                          "анти=супраць\r\nпере=пера\r\n[verbs]\r\nпод=пад\r\n"
                                                          "сверхсверхсверх=звыш\r\n=пра\r\n"));
    // Six pairs: the comment line and the two section headers add none, and the pair with an empty
    // Russian side still counts.
    ASSERT_EQ(prefixes.Pairs.size(), 6u);
    EXPECT_EQ(TargetsOf(prefixes, "анти"), (std::vector<std::string>{"супраць", "анты"}));
    EXPECT_EQ(prefixes.Pairs[0].joins, TWordPrefixes::TJoins::Verbs) << "before any section";
    EXPECT_EQ(prefixes.Pairs[2].joins, TWordPrefixes::TJoins::NounsAndAdjectives);
    EXPECT_EQ(prefixes.Pairs[3].joins, TWordPrefixes::TJoins::Verbs);
    // The fifteen-letter Russian side keeps only its first ten letters.
    EXPECT_EQ(U(prefixes.Pairs[4].rus), "сверхсверх") << "cut to ten letters";
    EXPECT_TRUE(prefixes.PairsOf(kRussian, "").empty()) << "an empty side is no prefix";
    // The pair with an empty Russian side can still be found from its Belarusian side.
    EXPECT_EQ(U(prefixes.PairsOf(kBelarusian, W("пра"))[0].rus), "");
}

TEST(WordPrefixes, ABadCharacterNamesItsLine) {
    try {
        TWordPrefixes::Parse(W("пере=пера\nсловарь\nПод=пад\n"));
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(U(e.what()), "Bad character in wordprefix.ini, line 3 \"Под=пад\"");
    }
    EXPECT_THROW(TWordPrefixes::Parse(W("при=при\n")), Error) << "и is no Belarusian letter";
}

TEST(WordPrefixes, AKnownPrefixIsAShorterVerbalOne) {
    const TWordPrefixes prefixes = TWordPrefixes::Parse(W("пере=пера\n[nouns and adjectives]\nанти=анты\n"));
    // пере is a verb-section prefix, and the word is longer than it.
    EXPECT_TRUE(prefixes.HasKnownPrefix(W("переписать"), kRussian));
    EXPECT_FALSE(prefixes.HasKnownPrefix(W("пере"), kRussian)) << "never the whole word";
    EXPECT_FALSE(prefixes.HasKnownPrefix(W("антипатия"), kRussian)) << "a noun prefix says nothing of a verb";
    EXPECT_TRUE(prefixes.HasKnownPrefix(W("перачытаць"), kBelarusian));
}

}  // namespace
}  // namespace kunimor
