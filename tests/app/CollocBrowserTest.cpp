/*
 * Tests the collocation browser against a dictionary built from the fixtures into a temporary
 * directory. One test checks the filter expression built from a kind and a modified-only flag. The
 * others open the Russian browser and check its columns, its filter buttons and deletion, with a
 * scripted prompter answering the confirmation.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "ScriptedPrompter.h"
#include "dictionary/DictionaryText.h"
#include "editing/BelEditModule.h"
#include "editing/CollocSelection.h"
#include "editing/ui/CollocBrowser.h"
#include "editing/ui/ProportionalGrid.h"
#include "support/TempDir.h"

using namespace kunimor;
using namespace kunimor::app;

namespace {

// A kind of -1 leaves the kind clause out, a false flag leaves the modified clause out, and with
// both absent the expression is empty.
TEST(CollocFilterExpression, KindAndModifiedJoinWithAnd) {
    EXPECT_EQ(CollocFilterExpression(3, true), "(Kind = '3') AND (Modif =  True)");
    EXPECT_EQ(CollocFilterExpression(0, false), "(Kind = '0')");
    EXPECT_EQ(CollocFilterExpression(-1, true), "(Modif =  True)");
    EXPECT_EQ(CollocFilterExpression(-1, false), "");
}

class CollocBrowser : public ::testing::Test {
protected:
    // The dictionary is rebuilt for every test, so a deletion in one test never reaches the next.
    void SetUp() override {
        BuildDictionary(std::filesystem::path(KUNIMOR_FIXTURES_DIR) / "dictionary", dir.Path() / "data");
        ASSERT_TRUE(module.OpenDictionary((dir.Path() / "data").string()));
    }
    QString Cell(TfrmBrColloc& browser, int column) {
        return browser.grdColloc->model()->index(browser.grdColloc->currentIndex().row(), column).data().toString();
    }
    // Whether the translation table still links Russian collocation 5000001 to Belarusian
    // collocation 5000001.
    bool HasLink() { return module.tblTrans().Locate("RusNo;BelNo", {Value(int32_t{5000001}), Value(int32_t{5000001})}); }

    TempDir dir;
    TQuietPrompter quiet;
    TBelEditModule module{quiet};
    TScriptedPrompter prompter;
};

TEST_F(CollocBrowser, ListsTheWordsAndFiltersByKindAndChanges) {
    TfrmBrColloc browser(module, prompter, 0);
    EXPECT_EQ(browser.windowTitle(), QStringLiteral("Словосочетания (Русский язык)"));
    ASSERT_EQ(browser.CurrentNo(), 5000001);
    EXPECT_EQ(Cell(browser, 0), QStringLiteral("сущ."));
    EXPECT_EQ(Cell(browser, 2), QStringLiteral("дом"));
    EXPECT_EQ(Cell(browser, 4), QStringLiteral("книги"));  // in the member's form, the genitive
    EXPECT_EQ(browser.grdColloc->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Слово 1"));
    // Filtering by kind keeps the current collocation, while the modified-only filter leaves no
    // fixture row; the table the editing works on stays unfiltered.
    browser.btnFilter->setChecked(true);
    EXPECT_EQ(browser.CurrentNo(), 5000001);
    browser.btnOnlyModif->setChecked(true);
    EXPECT_EQ(browser.grdColloc->model()->rowCount(), 0);
    EXPECT_FALSE(module.CollocTable(0).Filtered());  // the editing operations see the whole table
}

TEST_F(CollocBrowser, DeletingAsksAndTakesTheLinksAndTheFirstWordFlagAlong) {
    TfrmBrColloc browser(module, prompter, 0);
    // A Cancel answer leaves both the collocation and its link in place.
    prompter.answers = {TAnswer::Cancel};
    browser.DeleteCurrent();
    EXPECT_EQ(browser.CurrentNo(), 5000001);
    EXPECT_TRUE(HasLink());

    prompter.answers = {TAnswer::Ok};
    browser.DeleteCurrent();
    EXPECT_EQ(browser.CurrentNo(), 0);
    EXPECT_FALSE(module.CollocTable(0).Locate("No", {Value(int32_t{5000001})}));
    EXPECT_FALSE(HasLink());
    // Word 28's tag bit 1, the first-word flag named in the test, is cleared together with the
    // collocation.
    module.LoadWord(0, 28);
    EXPECT_EQ(module.CurWord.Tag & 1, 0);
}

}  // namespace
