#include "dictionary/CollocMemberText.h"

#include "support/FixtureDictionary.h"
#include "support/Text.h"

#include <gtest/gtest.h>

using namespace kunimor;

namespace {

class CollocMemberText : public FixtureDictionary {};

TEST_F(CollocMemberText, AMemberShowsInItsFormOrSaysWhatIsMissing) {
    struct Case {
        TCollocWord word;
        const char* shown;
    };
    // Russian words of the test dictionary: дом 28, книга 29, не 13 (unchangeable), собака 34 (12 forms).
    const Case cases[] = {
        {{28, 0, 0, false, ' '}, "дом"},
        {{29, 0, 2, false, ' '}, "книги"},          // the form the slot fixes
        {{29, 0, 5, true, ' '}, "книгою"},          // and its alternative
        {{29, 0, 0, true, ' '}, "книга"},           // any form: the main form 1, whatever the flag
        {{34, 0, 13, false, ' '}, "??? ф.№13"},     // no form from 13 on
        {{13, 0, 0, false, ' '}, "не"},
        {{999, 0, 1, false, ' '}, "??? №999"},      // the word is gone
        {{0, 0, 0, false, ' '}, ""},                // an empty slot
    };
    for (const Case& c : cases) EXPECT_EQ(U(kunimor::CollocMemberText(m, 0, c.word)), c.shown) << c.word.No;
}

}  // namespace
