/*
 * Drives the main window's word-editing path end to end: creating, opening and changing dictionary
 * articles through their modal dialogs, then checking the translation the window produces. Most
 * tests start a window from the fixture and pick a direction. They then register each expected
 * dialog in a TModalScript, by title, with a handler that plays the user. Next they fire the
 * action that opens the first dialog. Afterwards they check that the script finished with nothing
 * unexpected and read prompter.asked for the messages shown. Other tests build article dialogs
 * directly to exercise their checks, their placement and protected words.
 */
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QTextCursor>
#include <QTextEdit>

#include <map>

#include "MainWindowFixture.h"
#include "ModalScript.h"
#include "app/PaneText.h"
#include "dictionary/ParticipleLink.h"
#include "dictionary/Schema.h"
#include "dictionary/TagCodes.h"
#include "ground/Direction.h"
#include "ground/Language.h"
#include "support/Text.h"
#include "editing/ui/EntryField.h"
#include "editing/ui/ParticipleClauseEditor.h"
#include "editing/ui/WordArticleDialog.h"
#include "editing/BelEditModule.h"
#include "editing/ui/WordEditCommands.h"
#include "editing/ui/WordsBrowser.h"
#include "editing/ui/WordFormsDialog.h"
#include "editing/ui/WordKindDialog.h"
#include "editing/ui/TranslationDialogs.h"

using namespace kunimor;
using namespace kunimor::app;

namespace {

// Answers the declension view as a user who knows the word: each question
// gets the form of its slot, an alternative question keeps the proposal.
void AnswerForms(QDialog& dialog, const std::map<int, QString>& forms) {
    // The cap of 30 answers is a guard against endless looping: each Return settles one question,
    // and the loop ends once the view hides. A slot missing from forms, or an alternative
    // question, is confirmed with whatever the edit already proposes. If 30 answers are not
    // enough, the view stays visible and the expectation below fails instead of the test hanging.
    auto& view = dynamic_cast<TfrmSklonenie&>(dialog);
    for (int asked = 0; view.isVisible() && asked < 30; ++asked) {
        const auto form = forms.find(view.Session().Slot());
        if (!view.Session().Alt() && form != forms.end()) view.edtForm->setText(form->second);
        PressKey(view.edtForm, Qt::Key_Return);
    }
    EXPECT_FALSE(view.isVisible()) << "the forms were never settled";
}

// Keyed by the slot number the declension session asks for. The Russian and Belarusian maps hold
// the same noun slot for slot, so slot 8 is дорог in one and дарог in the other.
const std::map<int, QString> kRussianForms = {
    {1, "дорога"}, {2, "дороги"}, {3, "дороге"}, {4, "дорогу"},   {5, "дорогой"},   {6, "дороге"},
    {7, "дороги"}, {8, "дорог"},  {9, "дорогам"}, {10, "дороги"}, {11, "дорогами"}, {12, "дорогах"}};
const std::map<int, QString> kBelarusianForms = {
    {1, "дарога"}, {2, "дарогі"}, {3, "дарозе"},  {4, "дарогу"},  {5, "дарогай"},   {6, "дарозе"},
    {7, "дарогі"}, {8, "дарог"},  {9, "дарогам"}, {10, "дарогі"}, {11, "дарогамі"}, {12, "дарогах"}};

class WordEditingPath : public MainWindowTest {
protected:
    // The caret into the first word of the source pane that starts with word.
    static void PutCaretOn(TfrmKunimor& window, const QString& word) {
        // Puts the caret two characters past the start of the first occurrence, so it sits inside
        // the word rather than on its edge. If word is absent, indexOf gives -1 and the caret
        // lands at position 1.
        QTextCursor caret = window.Editor->textCursor();
        caret.setPosition(window.Editor->toPlainText().indexOf(word) + 2);
        window.Editor->setTextCursor(caret);
    }
    // Replaces the source pane's whole text, translates it and returns the target pane's text.
    // Whatever both panes held before is lost.
    static QString TranslationOf(TfrmKunimor& window, const QString& text) {
        window.Editor->setPlainText(text);
        window.Translate(true);
        return window.Editor2->toPlainText();
    }
    // Looks the button up by object name and dereferences the result unchecked, so it must only be
    // used on dialogs that have a btnDone.
    static void Done(QDialog& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("btnDone"))->click(); }
    // The ASSERT fails the test when the text is missing or appears twice, but it returns only
    // from this helper, so the calling handler carries on with the previous current item.
    static void SelectTranslation(TfrmSlovo& article, const QString& text) {
        const auto found = article.lbTrans->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        article.lbTrans->setCurrentItem(found.front());
    }
};

TEST_F(WordEditingPath, AnUnknownNounAddedWithCtrlNIsTranslatedInAnotherCaseAndKeptAfterReopening) {
    const QString text = QStringLiteral("Новая дорога. Брат читает книгу и дорогу.");
    auto window = Started();
    window->actRus2Bel->trigger();
    window->Editor->setPlainText(text);
    window->Translate(true);
    ASSERT_TRUE(window->Editor2->toPlainText().contains(QStringLiteral("дорогу")));
    // Both unknown entries belong to the forms of дорога: adding that one word empties the list
    // further down.
    EXPECT_EQ(window->UnknownWords.Entries().size(), 2u);

    // Handlers are listed in the order the dialogs are expected to open. The last two run from
    // inside the article's handler, because clicking its Add button opens the translation dialog
    // and the Belarusian forms before click returns.
    TModalScript script;
    script.Add(QStringLiteral("Новая словарная статья"), [](QDialog& dialog) {
        auto& kind = dynamic_cast<TfrmWordKind&>(dialog);
        EXPECT_EQ(kind.edtWord->text(), QStringLiteral("дорога"));
        PressKey(kind.edtWord, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));  // the noun, by its digit
        EXPECT_EQ(kind.Kind(), 1);
        PressKey(kind.edtWord, Qt::Key_Return);
    });
    script.Add(QStringLiteral("Формы слова \"дорога\" - Существительное"),
               [](QDialog& dialog) { AnswerForms(dialog, kRussianForms); });
    script.Add(QStringLiteral("Словарная статья"), [](QDialog& dialog) {
        auto& article = dynamic_cast<TfrmSlovo&>(dialog);
        EXPECT_EQ(article.lbTrans->count(), 0);
        article.btnAdd->click();  // runs the two dialogs below
        ASSERT_EQ(article.lbTrans->count(), 1);
        EXPECT_EQ(article.lbTrans->item(0)->text(), QStringLiteral("дарога"));
        article.findChild<QPushButton*>(QStringLiteral("btnDone"))->click();
        EXPECT_FALSE(article.isVisible()) << "the closing check refused";
    });
    script.Add(QStringLiteral("Перевод для \"дорога\""), [](QDialog& dialog) {
        auto& translation = dynamic_cast<TfrmNewTrans&>(dialog);
        TypeText(translation.edtWord, QStringLiteral("lfhjuf"));  // the keys of дарога, on a Latin layout
        EXPECT_EQ(translation.edtWord->text(), QStringLiteral("дарога"));
        PressKey(translation.edtWord, Qt::Key_Return);
    });
    script.Add(QStringLiteral("Формы слова \"дарога\" - Назоўнік"),
               [](QDialog& dialog) { AnswerForms(dialog, kBelarusianForms); });

    // The caret goes into the first дорога of the text, which is why the kind dialog's handler
    // expects its word field to read дорога.
    PutCaretOn(*window, QStringLiteral("дорога"));
    EXPECT_EQ(window->WordEdits->actNewArticle->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    window->WordEdits->actNewArticle->trigger();
    EXPECT_TRUE(script.Finished());
    // The streamed message, including front() on the list, is evaluated only when the expectation
    // fails, that is, only when the list is not empty.
    EXPECT_TRUE(script.unexpected.empty()) << script.unexpected.front().toStdString();
    // The fixture has no letter-combination lists, which the spelling check of the forms says once.
    for (const auto& question : prompter.asked)
        EXPECT_TRUE(question.text.contains(QStringLiteral("Orfor.kmr\" не обнаружен"))) << question.text.toStdString();
    EXPECT_EQ(window->UnknownWords.Entries().size(), 0u) << "every form of the new word left the list";

    // The source pane still holds the original text, so translating again shows both forms of
    // дорога now coming out in Belarusian.
    window->Translate(true);
    EXPECT_EQ(window->Editor2->toPlainText(), QStringLiteral("Новая дарога. Брат чытае кнігу і дарогу."));

    // The panes' modified flags are cleared before closing. The close is what saves the
    // dictionary, so the window started next reads what this one wrote.
    for (QTextEdit* pane : {window->Editor, window->Editor2}) pane->document()->setModified(false);
    ASSERT_TRUE(window->close());  // saves the dictionary
    auto reopened = Started();
    reopened->actRus2Bel->trigger();
    // дорог is slot 8's form and does not occur in the first text, so its translation дарог can
    // only come from the forms saved with the article.
    reopened->Editor->setPlainText(QStringLiteral("Нет дорог."));
    reopened->Translate(true);
    EXPECT_EQ(reopened->Editor2->toPlainText(), QStringLiteral("Няма дарог."));
    EXPECT_TRUE(reopened->UnknownWords.Entries().empty());
}

TEST_F(WordEditingPath, RaisingATranslationsPriorityChangesTheTranslation) {
    auto window = Started();
    window->actRus2Bel->trigger();
    EXPECT_EQ(TranslationOf(*window, QStringLiteral("Новый дом.")), QStringLiteral("Новы дом."));

    TModalScript script;
    script.Add(QStringLiteral("Словарная статья"), [](QDialog& dialog) {
        auto& article = dynamic_cast<TfrmSlovo&>(dialog);
        SelectTranslation(article, QStringLiteral("хата"));
        // Moving хата up makes it the first translation and keeps it current. The emptiness check
        // on prompter.asked below shows that no question about exclusive priority is asked for
        // this move.
        article.btnWordUp->click();
        EXPECT_EQ(article.lbTrans->item(0)->text(), QStringLiteral("хата")) << "the preferred one comes first";
        EXPECT_EQ(article.lbTrans->currentItem()->text(), QStringLiteral("хата"));
        Done(article);
    });
    window->WordEdits->OpenOrAddWord(W("дом"));
    EXPECT_TRUE(script.Finished());
    EXPECT_TRUE(prompter.asked.empty()) << "2 to 1 is no exclusive priority";
    // With хата first, the adjective agrees with it, so Новый now comes out as Новая instead of
    // Новы.
    EXPECT_EQ(TranslationOf(*window, QStringLiteral("Новый дом.")), QStringLiteral("Новая хата."));
}

TEST_F(WordEditingPath, EditingATranslationsFormsKeepsItsLink) {
    auto window = Started();
    window->actRus2Bel->trigger();
    TModalScript script;
    script.Add(QStringLiteral("Словарная статья"), [](QDialog& dialog) {
        auto& article = dynamic_cast<TfrmSlovo&>(dialog);
        SelectTranslation(article, QStringLiteral("хата"));
        ASSERT_TRUE(article.btnEdit->isEnabled());
        article.btnEdit->click();  // the forms below
        EXPECT_EQ(article.lbTrans->count(), 2);
        EXPECT_EQ(article.lbTrans->currentItem()->text(), QStringLiteral("хата"));
        Done(article);
    });
    script.Add(QStringLiteral("Формы слова \"хата\" - Назоўнік"), [](QDialog& dialog) {
        AnswerForms(dialog, {{1, "хата"}, {2, "хаты"}, {3, "хаце"}, {4, "хату"}, {5, "хатай"}, {6, "хаце"},
                             {7, "хаты"}, {8, "хат"}, {9, "хатам"}, {10, "хаты"}, {11, "хатамі"}, {12, "хатах"}});
    });
    window->WordEdits->OpenOrAddWord(W("дом"));
    EXPECT_TRUE(script.Finished());
    EXPECT_TRUE(script.unexpected.empty()) << script.unexpected.front().toStdString();
    // 28 and 37 are дом and хата, as other tests here note. The link between them must still exist
    // after the forms of хата were rewritten.
    EXPECT_TRUE(window->Module.tblTrans().Locate("RusNo;BelNo", {Value(int32_t{28}), Value(int32_t{37})}));
    window->Module.LoadWord(kBelarusian, 37);
    // After the new forms, the reloaded хата has Osnova хат, the text all twelve answered forms
    // begin with.
    EXPECT_EQ(U(window->Module.CurWord.Osnova), "хат");
}

TEST_F(WordEditingPath, CancellingTheFormsLeavesTheDictionaryUnchanged) {
    auto window = Started();
    window->actRus2Bel->trigger();
    const QString before = TranslationOf(*window, QStringLiteral("Новая дорога."));
    TModalScript script;
    script.Add(QStringLiteral("Новая словарная статья"), [](QDialog& dialog) {
        auto& kind = dynamic_cast<TfrmWordKind&>(dialog);
        // Picks kind 1 through its radio button and accepts directly; the first test picks the
        // same kind with its digit key instead.
        kind.rgKind->button(1)->click();
        kind.accept();
    });
    script.Add(QStringLiteral("Формы слова \"дорога\" - Существительное"), [](QDialog& dialog) {
        auto& forms = dynamic_cast<TfrmSklonenie&>(dialog);
        PressKey(forms.edtForm, Qt::Key_Return);  // one form given
        PressKey(forms.edtForm, Qt::Key_Escape);
    });
    PutCaretOn(*window, QStringLiteral("дорога"));
    window->WordEdits->actNewArticle->trigger();
    EXPECT_TRUE(script.Finished());
    EXPECT_TRUE(script.unexpected.empty());
    // Escape in the middle of the forms must leave no table modified, and the translation of the
    // same text must therefore be unchanged.
    EXPECT_FALSE(window->Module.AnyModified());
    EXPECT_EQ(TranslationOf(*window, QStringLiteral("Новая дорога.")), before);
}

TEST_F(WordEditingPath, TheWordsBrowserOpensTheArticleAndAddsWords) {
    auto window = Started();
    TModalScript script;
    // The browser handler does two things in sequence: it opens кніга with btnEdit, then adds
    // дарога with InsertWord. Each call runs the dialogs registered after it before returning, so
    // the handlers below are listed in that order.
    script.Add(QStringLiteral("Словарь (Беларуская мова)"), [](QDialog& dialog) {
        auto& browser = dynamic_cast<TfrmBrWords&>(dialog);
        browser.edtLemma->setText(QStringLiteral("кніга"));
        browser.btnEdit->click();  // the article below
        browser.edtLemma->setText(QStringLiteral("дарога"));
        browser.InsertWord();  // the new entry below
        browser.reject();
    });
    script.Add(QStringLiteral("Словарная статья"), [](QDialog& dialog) {
        auto& article = dynamic_cast<TfrmSlovo&>(dialog);
        EXPECT_EQ(article.stLemma->text(), QStringLiteral("кніга"));
        EXPECT_EQ(article.stLang->text(), QStringLiteral("Беларуская мова"));
        ASSERT_EQ(article.lbTrans->count(), 1);
        EXPECT_EQ(article.lbTrans->item(0)->text(), QStringLiteral("книга"));
        Done(article);
    });
    script.Add(QStringLiteral("Новая словарная статья"), [](QDialog& dialog) {
        auto& kind = dynamic_cast<TfrmWordKind&>(dialog);
        EXPECT_EQ(kind.edtWord->text(), QStringLiteral("дарога"));
        kind.rgKind->button(1)->click();
        kind.accept();
    });
    script.Add(QStringLiteral("Формы слова \"дарога\" - Назоўнік"),
               [](QDialog& dialog) { AnswerForms(dialog, kBelarusianForms); });
    script.Add(QStringLiteral("Словарная статья"), [](QDialog& dialog) {
        auto& article = dynamic_cast<TfrmSlovo&>(dialog);
        EXPECT_EQ(article.stLemma->text(), QStringLiteral("дарога"));
        Done(article);
        EXPECT_FALSE(article.isVisible());
    });
    // BrowseWords is called with 1; the titles and the languages shown in the handlers are all
    // Belarusian.
    BrowseWords(window->Module, prompter, 1, window.get());
    EXPECT_TRUE(script.Finished());
    EXPECT_TRUE(script.unexpected.empty()) << script.unexpected.front().toStdString();
    // SourceLang must read Russian again after the browser closes, whatever language the browser
    // worked in while open.
    EXPECT_EQ(SourceLang, kRussian) << "the browser's language was only borrowed";
    EXPECT_TRUE(window->Module.WordsTable(kBelarusian).Locate("Lemma", {Value(W("дарога"))}));

}

TEST_F(WordEditingPath, ARussianParticipleIsOfferedItsClauseAndLinkedToTheVerbsParticiple) {
    auto window = Started();
    window->actRus2Bel->trigger();
    TBelEditModule& m = window->Module;
    // Adds an adjective paradigm for the stem читающ, with its endings as one semicolon-separated
    // list, then a Russian word on that paradigm. The dictionary thus holds the participle with no
    // translation yet, which OpenOrAddWord then opens.
    const int16_t paradigm = m.FindOrAddParadigm(
        kRussian, W("читающ"), -1, 0,
        W("ий;ая;ее;ие;его;ей;его;их;ему;ей;ему;им;ий|его;ую;ее;ие|их;им;ей|ею;им;ими;ем;ей;ем;их"), kAdjective);
    const int32_t participle = m.AddWord(kRussian, W("читающ"), -1, 0, paradigm);

    TModalScript script;
    script.Add(QStringLiteral("Словарная статья"), [](QDialog& dialog) {
        auto& article = dynamic_cast<TfrmSlovo&>(dialog);
        PressKey(article.grdWords, Qt::Key_Insert);  // "Добавить..."
        ASSERT_EQ(article.lbTrans->count(), 1);
        EXPECT_EQ(article.lbTrans->item(0)->text(), QStringLiteral("які чытае"));
        Done(article);
    });
    // The translation dialog opens already proposing the clause, and Return accepts it unchanged.
    script.Add(QStringLiteral("Перевод для \"читающий\""), [](QDialog& dialog) {
        auto& translation = dynamic_cast<TfrmNewTrans&>(dialog);
        EXPECT_EQ(translation.edtWord->text(), QStringLiteral("які чытае")) << "the clause is proposed";
        PressKey(translation.edtWord, Qt::Key_Return);
    });
    window->WordEdits->OpenOrAddWord(W("читающий"));
    EXPECT_TRUE(script.Finished());
    EXPECT_TRUE(script.unexpected.empty()) << script.unexpected.front().toStdString();
    // The new link is found by the participle's number and BelNo 34, and its Tag is decoded
    // through CrossCode.
    ASSERT_TRUE(m.tblTrans().Locate("RusNo;BelNo", {Value(participle), Value(int32_t{34})}));
    EXPECT_EQ(CrossCode(static_cast<int16_t>(m.tblTrans().GetInt(TransField::Tag))), 1) << "a link to чытаць's participle";
    EXPECT_EQ(TranslationOf(*window, QStringLiteral("читающий")), QStringLiteral("які чытае"));

    // Правка... on the participle link opens its clause, rebuilt from the link.
    script.Add(QStringLiteral("Словарная статья"), [](QDialog& dialog) {
        auto& article = dynamic_cast<TfrmSlovo&>(dialog);
        ASSERT_TRUE(article.btnEdit->isEnabled());
        article.btnEdit->click();
        EXPECT_EQ(article.lbTrans->item(0)->text(), QStringLiteral("які чытае"));
        Done(article);
    });
    script.Add(QStringLiteral("Редактирование беларуского словосочетания-причастия спец. вида"), [](QDialog& dialog) {
        auto& clause = dynamic_cast<TfrmEdSpecColloc&>(dialog);
        EXPECT_EQ(clause.edtVerb->text(), QStringLiteral("чытае"));
        // Accepting the clause unchanged must leave the same link: the same BelNo, and the same
        // cross code in the Tag.
        clause.Done();
    });
    window->WordEdits->OpenOrAddWord(W("читающий"));
    EXPECT_TRUE(script.Finished());
    EXPECT_TRUE(script.unexpected.empty()) << script.unexpected.front().toStdString();
    ASSERT_TRUE(m.tblTrans().Locate("RusNo;BelNo", {Value(participle), Value(int32_t{34})}));
    EXPECT_EQ(CrossCode(static_cast<int16_t>(m.tblTrans().GetInt(TransField::Tag))), 1);
}

TEST_F(WordEditingPath, TheArticleRefusesBothNounFlagsAndAPluralGenderWithItsMessages) {
    auto window = Started();
    window->actRus2Bel->trigger();
    // The article is built directly, without the script. Each click below is checked by reloading
    // word 28 from the module, so a click is expected to reach the table at once, not only when
    // the dialog closes.
    TfrmSlovo article(window->WordEdits->Editors, 28);  // дом
    article.cbProperName->click();
    window->Module.LoadWord(kRussian, 28);
    // After the proper-name click, field b of the decoded noun tag reads 1, and the first grid row
    // shows the word capitalised.
    EXPECT_EQ(DecodeWordTag(kNoun, window->Module.CurWord.Tag).b, 1);
    EXPECT_EQ(article.grdWords->item(0, 0)->text(), QStringLiteral("Дом"));

    // Checking abbreviation as well is refused with exactly one message. The box is unchecked
    // again, and field c of the reloaded tag stays 0.
    article.cbAbbr->click();
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.asked[0].text,
              QStringLiteral("Слово не может быть одновременно Именем Собственным\rи АББРЕВИАТУРОЙ. Исправлено"));
    EXPECT_FALSE(article.cbAbbr->isChecked());
    EXPECT_TRUE(article.cbProperName->isChecked());
    window->Module.LoadWord(kRussian, 28);
    EXPECT_EQ(DecodeWordTag(kNoun, window->Module.CurWord.Tag).c, 0);

    article.cbGender->setCurrentIndex(4);  // "Множ. число" for a noun with a singular
    ASSERT_EQ(prompter.asked.size(), 2u);
    EXPECT_EQ(prompter.asked[1].text, QStringLiteral("Неправильно установлен род/число существительного. Исправлено"));
    EXPECT_EQ(article.cbGender->currentText(), QStringLiteral("Мужской")) << "back to the paradigm's gender";
}

TEST_F(WordEditingPath, EscapeClosesTheArticleOnlyPastTheClosingCheck) {
    auto window = Started();
    window->actRus2Bel->trigger();
    TfrmSlovo article(window->WordEdits->Editors, 28);  // дом
    article.show();
    SelectTranslation(article, QStringLiteral("хата"));
    // Unchecking every link box leaves дом with all translations switched off. The Escape close
    // must then refuse with an Error message and keep the dialog visible.
    for (QCheckBox* box : article.cbLinks) box->setChecked(false);
    EXPECT_TRUE(article.cbLinks[0]->text().startsWith(QStringLiteral("!!! "))) << "an unlinked side is marked";
    PressKey(article.grdWords, Qt::Key_Escape);
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.asked[0].caption, QStringLiteral("Error"));
    EXPECT_TRUE(prompter.asked[0].text.startsWith(QStringLiteral("Для слова \"дом\" отключены все переводы")));
    EXPECT_TRUE(article.isVisible());

    SelectTranslation(article, QStringLiteral("хата"));
    // Re-checking two of the links is enough for the closing check to pass; Escape then closes the
    // dialog and adds no message.
    article.cbLinks[0]->setChecked(true);  // дом --> хата
    article.cbLinks[3]->setChecked(true);  // дома --> хаты
    PressKey(article.grdWords, Qt::Key_Escape);
    EXPECT_FALSE(article.isVisible());
    EXPECT_EQ(prompter.asked.size(), 1u);
}

TEST_F(WordEditingPath, TheOutermostArticleKeepsItsPlaceANestedOneSitsBelowIt) {
    auto window = Started();
    window->actRus2Bel->trigger();
    {
        // The outer article's geometry is stored in FormPlacements[3] when it is destroyed. The
        // nested one, opened while the outer lives, gets a numbered title and stores nothing even
        // when it is destroyed first.
        TfrmSlovo outer(window->WordEdits->Editors, 28);
        outer.setGeometry(100, 120, 500, 600);
        {
            TfrmSlovo inner(window->WordEdits->Editors, 29);
            EXPECT_EQ(inner.windowTitle(), QStringLiteral("Словарная статья :2"));
            inner.setGeometry(300, 300, 400, 400);
        }
        EXPECT_EQ(Settings.FormPlacements[3].Width, -1) << "a nested editor stores nothing";
    }
    EXPECT_EQ(Settings.FormPlacements[3].Left, 100);
    EXPECT_EQ(Settings.FormPlacements[3].Width, 500);
    // Reopened, the outer article takes the stored rectangle. A nested one is placed offset from
    // it by 10 and 15 and keeps the outer size: 100,120 becomes 110,135 at 500x600.
    TfrmSlovo outer(window->WordEdits->Editors, 28);
    EXPECT_EQ(outer.windowTitle(), QStringLiteral("Словарная статья"));
    EXPECT_EQ(outer.geometry(), QRect(100, 120, 500, 600));
    TfrmSlovo inner(window->WordEdits->Editors, 29);
    EXPECT_EQ(inner.geometry(), QRect(110, 135, 500, 600));
}

TEST_F(WordEditingPath, AProtectedWordIsShownButNotChanged) {
    auto window = Started();
    window->actRus2Bel->trigger();
    ASSERT_TRUE(window->Module.ProtectedRus.count(3));
    TfrmSlovo article(window->WordEdits->Editors, 3);  // the preposition в, beside the pronoun of the same stem
    TModalScript script;  // nothing may open
    bool sawOther = false;
    // The step loop visits the rows down and back: with 3 rows, steps 0..5 give rows 0,1,2,2,1,0.
    // Every switch between a protected and an editable row is therefore seen in both directions.
    const int rows = static_cast<int>(article.Article.Rows.size());
    for (int step = 0; step < 2 * rows; ++step) {  // down the rows and back, each change of state both ways
        const int row = step < rows ? step : 2 * rows - 1 - step;
        article.grdWords->selectRow(row);
        const bool isProtected = window->Module.ProtectedRus.count(article.Article.Rows[static_cast<size_t>(row)].No) > 0;
        sawOther = sawOther || !isProtected;
        EXPECT_EQ(article.sbSpecWord->isVisibleTo(&article), isProtected) << row;
        EXPECT_EQ(article.btnAdd->isEnabled(), !isProtected) << row;
        // Written as a conjunction so that an enabled Up button on an editable row passes; only a
        // protected row must have it disabled.
        EXPECT_EQ(article.btnWordUp->isEnabled() && isProtected, false) << row;
        // Insert is pressed only on protected rows. The script has no handlers, so any dialog it
        // opens would appear in script.unexpected.
        if (isProtected) PressKey(article.grdWords, Qt::Key_Insert);
    }
    EXPECT_TRUE(script.unexpected.empty()) << "Insert added a translation to a protected word";
    EXPECT_TRUE(sawOther) << "the neighbour is editable again";
}

TEST_F(WordEditingPath, AThemeChosenForTheWordReachesItsTranslationsWhenAsked) {
    auto window = Started();
    window->actRus2Bel->trigger();
    TfrmSlovo article(window->WordEdits->Editors, 28);  // дом, no theme
    EXPECT_EQ(article.pnlThemeOfSource->text(), QString());
    TModalScript script;
    // The picker arrives only as a QDialog, so its tree and button are found by object name, and
    // the click is emitted as a signal.
    script.Add(QStringLiteral("Тематика словарной статьи"), [](QDialog& picker) {
        auto* tree = picker.findChild<QTreeWidget*>(QStringLiteral("tvThemes"));
        const auto found = tree->findItems(QStringLiteral("Литература"), Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1);
        emit tree->itemClicked(found.front(), 0);
        picker.findChild<QPushButton*>(QStringLiteral("btnDone"))->click();
    });
    // Queues a Yes for the question about updating the translations' themes, which is asked once
    // after the picker closes.
    prompter.answers = {TAnswer::Yes};
    article.findChild<QToolButton*>(QStringLiteral("btnSourceTheme"))->click();
    EXPECT_TRUE(script.Finished());
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.asked[0].text, QStringLiteral("Обновить тематику в переводах ?\rНовая тематика статьи: \"Литература\"."));
    EXPECT_EQ(article.pnlThemeOfSource->text(), QStringLiteral("лит."));
    EXPECT_EQ(article.pnlThemeOfSource->toolTip(), QStringLiteral("Литература"));
    EXPECT_EQ(article.pnlThemeOfTrans->text(), QStringLiteral("літ.")) << "the translation took it too";
    // Reloading хата checks that the theme was written into the translation's own tag, not only
    // shown in the panel.
    window->Module.LoadWord(kBelarusian, 37);  // хата
    EXPECT_EQ(DecodeWordTag(kNoun, window->Module.CurWord.Tag).theme, 1);
}

TEST_F(WordEditingPath, TheGlossaryTextTypedInTheArticleIsKept) {
    auto window = Started();
    window->actBel2Rus->trigger();
    {
        TfrmSlovo article(window->WordEdits->Editors, 31);  // кніга
        EXPECT_TRUE(article.mmGlossary->toPlainText().startsWith(QStringLiteral("Кніга — выданне")));
        article.mmGlossary->setPlainText(QStringLiteral("Друкаванае выданне."));
        article.accept();
    }
    TfrmSlovo again(window->WordEdits->Editors, 31);
    EXPECT_EQ(again.mmGlossary->toPlainText(), QStringLiteral("Друкаванае выданне."));

    // Keys type the Belarusian letters the Russian layout lacks; Latin stays.
    again.mmGlossary->clear();
    // щ and и come out as ў and і, т stays, and the space and the Latin ok pass through unchanged.
    TypeText(again.mmGlossary, QStringLiteral("щит ok"));
    EXPECT_EQ(again.mmGlossary->toPlainText(), QStringLiteral("ўіт ok"));
}

}  // namespace
