/*
 * Tests how entering several words becomes a collocation entry, a participle clause or a refusal,
 * depending on the allowed-kinds flags, the language and the extended-translation setting. Dialogs
 * are answered in two ways: questions through the scripted prompter, and modal editors through
 * ConfirmNextDialog. ConfirmNextDialog queues a zero-delay timer that fires inside the editor's
 * own modal loop, records the editor's class in shown and presses its Done.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "EditedFixture.h"
#include "app/Settings.h"
#include "dictionary/LanguageSwitch.h"
#include "editing/ui/CollocationEditor.h"
#include "editing/ui/CollocationEntry.h"
#include "editing/ui/ParticipleClauseEditor.h"
#include "editing/ui/WordEditors.h"
#include "ground/Cp1251Literal.h"
#include "ground/Language.h"
#include "morphology/WordKind.h"

using namespace kunimor;
using namespace kunimor::app;

namespace {

class CollocationEntry : public EditedFixture {
protected:
    // advTrans is read from Settings when the fixture is built, so each test may change AdvTrans
    // freely and it is put back afterwards.
    void TearDown() override { Settings.AdvTrans = advTrans; }
    // Presses "Готово" in the dialog that opens next; shown gets its class.
    void ConfirmNextDialog() {
        // A zero-delay timer only runs once control returns to an event loop, which here is the
        // modal loop of the dialog the tested call opens, so activeModalWidget is that dialog.
        QTimer::singleShot(0, [this] {
            QWidget* dialog = QApplication::activeModalWidget();
            shown = QString::fromLatin1(dialog->metaObject()->className());
            if (auto* clause = qobject_cast<TfrmEdSpecColloc*>(dialog)) clause->Done();
            else if (auto* colloc = qobject_cast<TfrmEdColloc*>(dialog)) colloc->Done();
            // If Done did not close the dialog, it is closed anyway so the tested call returns and
            // the expectations report the failure.
            if (dialog->isVisible()) dialog->close();  // refused: the test fails rather than waits
        });
    }

    TWordEditors editors{module, prompter, nullptr};
    bool advTrans = Settings.AdvTrans;
    QString shown;
};

TEST_F(CollocationEntry, SeveralWordsNeedTheExtendedSettingsAndAskToSwitchThemOn) {
    const TLanguageSwitch language(module, kRussian);
    Settings.AdvTrans = false;
    // Answering No to the Yes/No/Cancel question about the extended settings makes the entry fail
    // with -1 and leaves AdvTrans off.
    prompter.answers = {TAnswer::No};
    EXPECT_EQ(AddCollocationEntry(editors, nullptr, std::string("дом книги"_cp1251), 0, kNoun, 0), -1);
    EXPECT_FALSE(Settings.AdvTrans);
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.asked[0].buttons, TButtons::YesNoCancel);

    // Answering Yes turns AdvTrans on and opens the collocation editor, whose new collocation is
    // numbered 5000002.
    prompter.answers = {TAnswer::Yes};
    ConfirmNextDialog();
    const int32_t no = AddCollocationEntry(editors, nullptr, std::string("читать книги"_cp1251), 0, kUndefinedKind, 0);
    EXPECT_TRUE(Settings.AdvTrans);
    EXPECT_EQ(shown, QStringLiteral("kunimor::app::TfrmEdColloc"));
    EXPECT_EQ(no, 5000002);
}

TEST_F(CollocationEntry, ABelarusianWhichClauseGoesToTheParticipleEditorAndGivesTheVerb) {
    const TLanguageSwitch language(module, kBelarusian);
    Settings.AdvTrans = true;
    ConfirmNextDialog();
    const std::string clause("якія чытаюць"_cp1251);
    // With kAllowWhichClauses, a Belarusian which-clause entered as an adjective opens the
    // participle clause editor and returns 34, the verb's number; the Belarusian collocation table
    // still holds its single record.
    EXPECT_EQ(AddCollocationEntry(editors, nullptr, clause, kAllowWhichClauses, kAdjective, 0), 34);
    EXPECT_EQ(shown, QStringLiteral("kunimor::app::TfrmEdSpecColloc"));
    EXPECT_EQ(module.CollocTable(kBelarusian).RecordCount(), 1);  // no collocation was made of it
}

TEST_F(CollocationEntry, ANewEntryOfSeveralWordsGoesToTheCollocationEditorOnlyWhereCollocationsAreAllowed) {
    const TLanguageSwitch language(module, kRussian);
    Settings.AdvTrans = true;
    const QString singleWordsOnly = QStringLiteral("Вы не можете использовать здесь словосочетание.\rТолько одиночное слово!");
    ConfirmNextDialog();
    // Under kAllowCollocations, several words go straight to the collocation editor, and the
    // single-word warning is never asked.
    AddNewEntry(editors, std::string("дом книги"_cp1251), kAllowCollocations, kNoun, 0);
    EXPECT_EQ(shown, QStringLiteral("kunimor::app::TfrmEdColloc"));
    for (const auto& question : prompter.asked) EXPECT_NE(question.text, singleWordsOnly);

    // A translation's own word must be a single one: told so, then asked the kind again.
    prompter.asked.clear();
    prompter.answers = {TAnswer::Ok};
    // The dialog that asks the kind again is closed at once, so the call gives up with -1 after
    // the single warning.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_EQ(AddNewEntry(editors, std::string("читать книги"_cp1251), 0, kNoun, 0), -1);
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.asked[0].text, singleWordsOnly);
}

}  // namespace
