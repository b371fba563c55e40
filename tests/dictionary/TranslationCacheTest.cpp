#include "dictionary/TranslationCache.h"

#include "dictionary/Schema.h"
#include "translator/TranslateText.h"
#include "translator/TranslatorFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace kunimor;

namespace {

// A translation remembers what each reading's links gave; a dictionary
// edited between two translations must be seen by the second, never the
// links remembered from the first.
class TranslationCacheRun : public TranslatorFixture {
protected:
    // Moves the link table to the link from Russian книга (29) to Belarusian word belNo.
    Table& BookLink(int32_t belNo) {
        Table& links = m.tblTrans();
        EXPECT_TRUE(links.Locate("RusNo;BelNo", {Value(int32_t{29}), Value(belNo)}));
        return links;
    }
};

TEST_F(TranslationCacheRun, AnEditedLinkIsSeenByTheNextTranslation) {
    ASSERT_EQ(Translate("Книга."), "Кніга.");
    EXPECT_FALSE(m.TranslationCache.Enabled()) << "only a translation run uses it";

    Table& links = BookLink(31);  // кніга
    links.Edit();
    links.Set(TransField::BelNo, Value(int32_t{37}));  // хата
    links.Post();
    EXPECT_EQ(Translate("Книга."), "Хата.");

    BookLink(37).Delete();
    EXPECT_EQ(Translate("Книга."), "Книга.");
}

TEST_F(TranslationCacheRun, AnEditedTargetWordIsSeenByTheNextTranslation) {
    Direction(kBelarusian);
    ASSERT_EQ(Translate("Кніга."), "Книга.");
    // What a link gave remembers the target's kind; a Russian target of
    // another kind than the source word's is no translation of it.
    Table& words = m.WordsTable(kRussian);
    ASSERT_TRUE(words.Locate("No", {Value(int32_t{29})}));  // книга
    words.Edit();
    words.Set(WordsField::EtalonNo, Value(int32_t{-1}));  // unchangeable now
    words.Post();
    EXPECT_EQ(Translate("Кніга."), "Кніга.");  // left as written
}

}  // namespace
