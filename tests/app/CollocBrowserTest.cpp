#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "EditedFixture.h"
#include "editing/CollocSelection.h"
#include "editing/ui/BrowserHooks.h"
#include "editing/ui/CollocBrowser.h"
#include "editing/ui/CollocationEditor.h"
#include "editing/ui/WordEditors.h"
#include "morphology/WordKind.h"
#include "editing/ui/ProportionalGrid.h"

using namespace kunimor;
using namespace kunimor::app;

namespace {

TEST(CollocFilterExpression, KindAndModifiedJoinWithAnd) {
    EXPECT_EQ(CollocFilterExpression(3, true), "(Kind = '3') AND (Modif =  True)");
    EXPECT_EQ(CollocFilterExpression(0, false), "(Kind = '0')");
    EXPECT_EQ(CollocFilterExpression(-1, true), "(Modif =  True)");
    EXPECT_EQ(CollocFilterExpression(-1, false), "");
}

class CollocBrowser : public EditedFixture {
protected:
    QString Cell(TfrmBrColloc& browser, int column) {
        return browser.grdColloc->model()->index(browser.grdColloc->currentIndex().row(), column).data().toString();
    }
    void TearDown() override { BrowserHooks() = {}; }
    bool HasLink() {
        return module.tblTrans().Locate("RusNo;BelNo", {Value(int32_t{5000001}), Value(int32_t{5000001})});
    }
};

TEST_F(CollocBrowser, ListsTheWordsAndFiltersByKindAndChanges) {
    TfrmBrColloc browser(module, prompter, 0);
    EXPECT_EQ(browser.windowTitle(), QStringLiteral("Словосочетания (Русский язык)"));
    ASSERT_EQ(browser.CurrentNo(), 5000001);
    EXPECT_EQ(Cell(browser, 0), QStringLiteral("сущ."));
    EXPECT_EQ(Cell(browser, 2), QStringLiteral("дом"));
    EXPECT_EQ(Cell(browser, 4), QStringLiteral("книги"));  // in the form the collocation fixes
    EXPECT_EQ(browser.grdColloc->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Слово 1"));
    browser.btnFilter->setChecked(true);
    EXPECT_EQ(browser.CurrentNo(), 5000001);
    browser.btnOnlyModif->setChecked(true);
    EXPECT_EQ(browser.grdColloc->model()->rowCount(), 0);
    EXPECT_FALSE(module.CollocTable(0).Filtered());  // the editing operations see the whole table
}

TEST_F(CollocBrowser, DeletingAsksAndTakesTheLinksAndTheFirstWordFlagAlong) {
    TfrmBrColloc browser(module, prompter, 0);
    prompter.answers = {TAnswer::Cancel};
    browser.DeleteCurrent();
    EXPECT_EQ(browser.CurrentNo(), 5000001);
    EXPECT_TRUE(HasLink());

    prompter.answers = {TAnswer::Ok};
    browser.DeleteCurrent();
    EXPECT_EQ(browser.CurrentNo(), 0);
    EXPECT_FALSE(module.CollocTable(0).Locate("No", {Value(int32_t{5000001})}));
    EXPECT_FALSE(HasLink());
    module.LoadWord(0, 28);
    EXPECT_EQ(module.CurWord.Tag & 1, 0);
}

TEST_F(CollocBrowser, EditingACollocationSavesItAndTheBrowserShowsTheChange) {
    TWordEditors editors(module, prompter, nullptr);
    ConnectBrowserHooks(editors);
    const int16_t literature = 1 << 8;  // theme 1, which editing the words must keep
    module.SetEntryTag(0, kNoun, false, literature, 5000001);
    TfrmBrColloc browser(module, prompter, 0);
    ASSERT_EQ(browser.CurrentNo(), 5000001);
    QString preview, refusal;
    QTimer::singleShot(0, &browser, [&] {
        auto* editor = qobject_cast<TfrmEdColloc*>(QApplication::activeModalWidget());
        if (!editor) {
            QApplication::activeModalWidget()->close();
            return;
        }
        editor->Words[0].cbMain->click();  // no main word: a noun's collocation must have one
        editor->Done();
        refusal = prompter.asked.empty() ? QString() : prompter.asked.back().text;
        editor->Words[1].cbMain->click();
        preview = editor->stPreview->text();
        editor->findChild<QPushButton*>(QStringLiteral("btnDone"))->click();
        if (editor->isVisible()) editor->close();  // refused: the test fails rather than waits
    });
    browser.btnEdit->click();
    EXPECT_TRUE(refusal.startsWith(QStringLiteral("В этом словосочетании должно быть указано главное слово!")));
    EXPECT_EQ(preview, QStringLiteral("дом книги[...]"));
    ASSERT_EQ(browser.CurrentNo(), 5000001);
    EXPECT_EQ(Cell(browser, 4), QStringLiteral("книга"));  // no longer fixed: shown in its first form
    ASSERT_TRUE(module.SaveIfModified());

    TBelEditModule reopened{quiet};
    ASSERT_TRUE(reopened.OpenDictionary(Data().string()));
    reopened.LoadColloc(0, 5000001);
    EXPECT_EQ(reopened.CurColloc.MainPar, 1);
    EXPECT_EQ(reopened.CurColloc.Tag, literature);
    EXPECT_EQ(reopened.CurColloc.Words[0].Frm, 1);  // дом is fixed now, in the form it was read in
    EXPECT_EQ(reopened.CurColloc.Words[1].Frm, 0);
    TfrmBrColloc again(reopened, prompter, 0);
    ASSERT_EQ(again.CurrentNo(), 5000001);
    EXPECT_EQ(Cell(again, 4), QStringLiteral("книга"));
    again.btnOnlyModif->setChecked(true);
    EXPECT_EQ(again.CurrentNo(), 5000001);
}

}  // namespace
