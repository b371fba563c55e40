// The shipped interface languages against the program's windows: every
// caption, hint and message has a translation in every language file, and
// every entry of a file lands on a control.

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>

#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "MainWindowFixture.h"
#include "app/AboutDialog.h"
#include "app/HelpPage.h"
#include "app/LanguageCommands.h"
#include "app/LanguageFile.h"
#include "app/Localizer.h"
#include "app/MessagesPanel.h"
#include "app/OptionsDialog.h"
#include "app/ProgramTexts.h"
#include "app/StatDialog.h"
#include "app/UnknownPanel.h"
#include "ground/Cp1251Literal.h"
#include "editing/AbbreviationCheck.h"
#include "editing/CollocDraft.h"
#include "editing/ParticipleClause.h"
#include "editing/ThemeTree.h"
#include "editing/WordReplacement.h"
#include "editing/ui/AbbreviationBrowser.h"
#include "editing/ui/AbbreviationEditor.h"
#include "editing/ui/CollocBrowser.h"
#include "editing/ui/CollocationEditor.h"
#include "editing/ui/EditMessageText.h"
#include "editing/ui/ParticipleClauseEditor.h"
#include "editing/ui/ProportionalGrid.h"
#include "editing/ui/ThemePicker.h"
#include "editing/ui/ParadigmDialog.h"
#include "editing/ui/ReplaceWordDialog.h"
#include "editing/ui/TranslationDialogs.h"
#include "editing/ui/WordArticleDialog.h"
#include "editing/ui/WordEditors.h"
#include "editing/ui/WordFormsDialog.h"
#include "editing/ui/WordKindDialog.h"
#include "editing/ui/WordsBrowser.h"
#include "editing/ui/WordsModel.h"

using namespace kunimor;
using namespace kunimor::app;

namespace {

// A text a language file has to name: the form class's section, the path.
struct TCaption {
    // The short class name of the form whose language file section must hold the text, as
    // ShortClassName gives it.
    std::string form;
    // The control name and the property joined by a dot, such as "btnOk.Caption", or the property
    // alone for the form's own title or hint.
    std::string path;
    // The built-in text, kept so that a missing entry can be printed as a line ready to translate.
    QString text;
};

// A text counts as translatable when any character lies in U+0400..U+052F, the Cyrillic and
// Cyrillic Supplement blocks. Texts without such a character are never asked for in a language
// file.
bool HasCyrillic(const QString& text) {
    return std::ranges::any_of(text, [](QChar c) { return c.unicode() >= 0x400 && c.unicode() < 0x530; });
}

// Strips any namespace qualifier, so "a::b::TFoo" gives "TFoo". With no ':' at all, rfind returns
// npos, and npos + 1 wraps to 0, which keeps the whole name.
std::string ShortClassName(const QObject& object) {
    const std::string name = object.metaObject()->className();
    return name.substr(name.rfind(':') + 1);
}

// A text as Qt derives an action's tool tip and icon text from it.
QString Plain(QString text) {
    // Drops mnemonic ampersands and one trailing "...", then trims. For example, "&Open..." and
    // "Open" both give "Open", so a derived tool tip or icon text compares equal to its caption.
    text.remove(u'&');
    if (text.endsWith(QStringLiteral("..."))) text.chop(3);
    return text.trimmed();
}

// The texts of one form and of the forms inside it, each under its own class;
// problems collects texts no language file could reach.
class TCaptionCollector {
public:
    // Every Cyrillic text found, in walk order, each filed under the form that was being collected
    // when it was met.
    std::vector<TCaption> captions;
    // Texts that no language file path could address, such as those on unnamed controls; the first
    // test expects this to stay empty.
    std::string problems;  // one line each

    // Reads the form's own title and hint, then its controls, and then recurses into each nested
    // form found on the walk. The nested forms are collected only after the walk because form_ is
    // reassigned on each call; recursing earlier would file the rest of this form's texts under
    // the inner class.
    void Collect(QWidget& form) {
        form_ = ShortClassName(form);
        // The title counts only for a top-level window whose text is not set at run time.
        if (form.isWindow() && !HasRuntimeText(form)) AddOwn(form.windowTitle(), "Caption");
        AddOwn(form.toolTip(), "Hint");
        std::vector<QWidget*> nested;
        Walk(form, nested);
        for (QWidget* inner : nested) Collect(*inner);
    }

private:
    // Walks depth-first through all descendants. A child that is itself a form is set aside whole,
    // subtree included, for its own Collect. A child whose text is set at run time contributes no
    // texts, but its children are still walked.
    void Walk(QObject& parent, std::vector<QWidget*>& nested) {
        for (QObject* child : parent.children()) {
            if (IsForm(*child)) {
                nested.push_back(static_cast<QWidget*>(child));
                continue;
            }
            if (!HasRuntimeText(*child)) Texts(*child);
            Walk(*child, nested);
        }
    }

    // Offers each text a control shows to Add, under the property name a language file uses for
    // it. A control of several kinds, such as a button inside a tab page, gives several entries.
    void Texts(QObject& object) {
        const std::string name = object.objectName().toStdString();
        if (auto* action = qobject_cast<QAction*>(&object)) {
            if (action->menu()) return;  // a menu's own entry: the menu's title
            const QString text = Plain(action->text());
            Add(object, name, action->text(), "Caption");
            // A tool tip or icon text counts only when, after Plain, it differs from the caption,
            // because Qt derives both from the caption when they are unset. A status tip has no
            // such default and is always offered.
            if (Plain(action->toolTip()) != text) Add(object, name, action->toolTip(), "Hint");
            if (Plain(action->iconText()) != text) Add(object, name, action->iconText(), "IconText");
            Add(object, name, action->statusTip(), "StatusTip");
            return;
        }
        // Beyond actions, only widgets carry the properties read below; any other object
        // contributes nothing of its own.
        if (!object.isWidgetType()) return;
        auto& widget = static_cast<QWidget&>(object);
        auto* tool = qobject_cast<QToolButton*>(&widget);
        if (tool && tool->defaultAction()) return;  // a toolbar's button shows its action
        Add(object, name, widget.toolTip(), "Hint");
        if (auto* menu = qobject_cast<QMenu*>(&object)) Add(object, name, menu->title(), "Caption");
        if (auto* button = qobject_cast<QAbstractButton*>(&object)) Add(object, name, button->text(), "Caption");
        if (auto* label = qobject_cast<QLabel*>(&object)) Add(object, name, label->text(), "Caption");
        if (auto* box = qobject_cast<QGroupBox*>(&object)) Add(object, name, box->title(), "Caption");
        if (auto* edit = qobject_cast<QTextEdit*>(&object)) Add(object, name, edit->placeholderText(), "PlaceholderText");
        if (auto* line = qobject_cast<QLineEdit*>(&object)) Add(object, name, line->placeholderText(), "PlaceholderText");
        // The column headers form one Items entry, joined by carriage returns in column order. A
        // column without a header item is left out of the joined text.
        if (auto* table = qobject_cast<QTableWidget*>(&object)) {
            QStringList headers;
            for (int i = 0; i < table->columnCount(); ++i)
                if (const QTableWidgetItem* item = table->horizontalHeaderItem(i)) headers << item->text();
            Add(object, name, headers.join(u'\r'), "Items");
        }
        // Font combo boxes are excluded because their items are the installed fonts, not texts of
        // the program.
        if (auto* combo = qobject_cast<QComboBox*>(&object); combo && !qobject_cast<QFontComboBox*>(combo)) {
            QStringList items;
            for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
            Add(object, name, items.join(u'\r'), "Items");
        }
        // A tab widget's pages sit inside its internal QStackedWidget, so a tab's title is
        // recorded as the Caption of the page itself.
        if (auto* stack = qobject_cast<QStackedWidget*>(widget.parent()))
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parent()))
                Add(object, name, tabs->tabText(tabs->indexOf(&widget)), "Caption");
    }

    // Texts without Cyrillic are dropped. A Cyrillic text on a control with an empty objectName
    // cannot be reached by a path, so it goes to problems instead of captions.
    void Add(const QObject&, const std::string& name, const QString& text, const char* property) {
        if (!HasCyrillic(text)) return;
        if (name.empty()) {
            problems += form_ + ": \"" + text.toStdString() + "\" belongs to a control without a name\n";
            return;
        }
        // The path is "<objectName>.<property>", matched exactly against the paths of a language
        // file section.
        captions.push_back({form_, name + "." + property, text});
    }

    // The form's own texts: the path is the property alone.
    void AddOwn(const QString& text, const char* property) {
        // Needs no control name, so unlike Add it can never add to problems.
        if (HasCyrillic(text)) captions.push_back({form_, property, text});
    }

    // The short class name of the form being collected; Add and AddOwn file every text under it.
    std::string form_;
};

// Fits a multi-line text on one report line: each CR and each LF becomes a single backslash.
std::string Humanized(const QString& text) { return QString(text).replace(u'\r', u'\\').replace(u'\n', u'\\').toStdString(); }

// Reads the whole shipped <language>.lng file as raw bytes. If the file cannot be opened, the
// iterator is at its end at once, so the text read here is empty rather than an error.
TLanguageFile ReadShipped(const std::string& language) {
    std::ifstream in(std::filesystem::path(KUNIMOR_LNG_DIR) / (language + ".lng"), std::ios::binary);
    return ReadLanguageFile(std::string(std::istreambuf_iterator<char>(in), {}));
}

// Builds the program's main window and dialogs on the fixture dictionary, so that their texts can
// be checked against each shipped language file.
class LanguageFilesTest : public MainWindowTest {
protected:
    // The process's localizer outlives the test: the tests after it expect
    // the Russian interface.
    void TearDown() override {
        Localizer().LanguageDir = KUNIMOR_LNG_DIR;
        // Loading by name relies on the folder set on the line before it.
        Localizer().LoadLanguage("ru");
    }

    // The program's forms with their built-in texts.
    struct TForms {
        // The window is declared first, so it is destroyed last. The editors, drafts and dialogs
        // are all built on its Module or Editor.
        std::unique_ptr<TfrmKunimor> window;
        TUnknownWords words;
        TProgramMessages messages;
        // These are held by unique_ptr so that their addresses stay fixed when TForms is returned
        // by value, because the dialogs are given references to them.
        std::unique_ptr<TWordEditors> editors;
        std::unique_ptr<TCollocDraft> colloc;
        std::unique_ptr<TParticipleClause> clause;
        std::unique_ptr<TThemeTree> themes;
        std::vector<std::unique_ptr<QWidget>> dialogs;
        // Returns the main window first, then each dialog in the order MakeForms added them. Forms
        // nested inside these are not listed; callers reach them on their own.
        std::vector<QWidget*> All() const {
            std::vector<QWidget*> all{window.get()};
            for (const auto& dialog : dialogs) all.push_back(dialog.get());
            return all;
        }
    };

    // The dictionary windows open on the fixture dictionary's words.
    TForms MakeForms() {
        TForms forms;
        // Start must succeed before any dialog is built, since they work on the window's Module
        // and Editor.
        forms.window = MakeWindow();
        TfrmKunimor& window = *forms.window;
        EXPECT_TRUE(window.Start());
        forms.editors = std::make_unique<TWordEditors>(window.Module, prompter, nullptr);
        TWordEditors& editors = *forms.editors;
        // The dialogs take Windows-1251 byte strings, produced here by the _cp1251 literal. "брат"
        // serves as the word being edited.
        const std::string brat("брат"_cp1251);
        // The options dialog gets a callback that does nothing, since only its texts are read.
        forms.dialogs.push_back(std::make_unique<TfrmOptions>(Settings, [](const TSettings&) {}, nullptr));
        forms.dialogs.push_back(std::make_unique<TfrmStat>(window.Module, nullptr));
        forms.dialogs.push_back(std::make_unique<TfrmAbout>(nullptr));
        forms.dialogs.push_back(std::make_unique<TfrmUnknown>(forms.words, *window.Editor, prompter, nullptr));
        forms.dialogs.push_back(std::make_unique<TfrmMessages>(forms.messages, nullptr));
        forms.dialogs.push_back(std::make_unique<TfrmBrWords>(window.Module, prompter, 0, nullptr));
        forms.dialogs.push_back(std::make_unique<TfrmBrColloc>(window.Module, prompter, 0, nullptr));
        forms.dialogs.push_back(std::make_unique<TfBrAbbr>(window.Module, prompter, nullptr));
        forms.dialogs.push_back(std::make_unique<TfEdAbbr>(window.Module, prompter, 0, 0, std::string(), nullptr));
        forms.dialogs.push_back(std::make_unique<TfrmWordKind>(editors, 1, true, brat, false));
        forms.dialogs.push_back(std::make_unique<TfrmNewTrans>(editors, 1, brat, std::vector<std::string>{brat}, 1));
        forms.dialogs.push_back(std::make_unique<TfrmSlovo>(editors, 30));
        forms.dialogs.push_back(std::make_unique<TfrmSklonenie>(editors, 0, 1, brat, 0, -1));
        forms.dialogs.push_back(std::make_unique<TfrmEdEtalon>(editors, TParadigmEdit{0, brat, 1, 1, ""}, true));
        TReplacementPlan replacement;
        replacement.ShowDialog = true;
        forms.dialogs.push_back(std::make_unique<TfReplaceWord>(replacement, nullptr));
        // The collocation draft, participle clause and theme tree are kept in TForms beside the
        // dialogs built on them, so they last as long as those dialogs.
        forms.colloc = std::make_unique<TCollocDraft>(window.Module, 0, std::string("новый дом"_cp1251));
        forms.dialogs.push_back(std::make_unique<TfrmEdColloc>(*forms.colloc, prompter, 0, 0, 0, nullptr));
        forms.clause = std::make_unique<TParticipleClause>(window.Module);
        forms.dialogs.push_back(std::make_unique<TfrmEdSpecColloc>(*forms.clause, prompter, nullptr));
        forms.themes = std::make_unique<TThemeTree>(window.Module, 0);
        forms.dialogs.push_back(std::make_unique<TfrmSelThemes>(*forms.themes, nullptr));
        return forms;
    }
};

}  // namespace

TEST_F(LanguageFilesTest, EveryCaptionAndMessageHasATranslationInEveryLanguage) {
    // Collects the Cyrillic text of every form. Then, for each shipped language, it checks that
    // the file names each text under the form's class or one of its bases, and holds a resource
    // string for each program message.
    TForms forms = MakeForms();
    TCaptionCollector collector;
    for (QWidget* form : forms.All()) collector.Collect(*form);
    EXPECT_EQ(collector.problems, "");
    // A lower count would mean the walk reached too few controls for the checks below to show
    // anything.
    ASSERT_GT(collector.captions.size(), 100u);

    // The classes a form's section may sit in: its own and its bases.
    std::map<std::string, std::vector<std::string>> classes;
    // Nested forms are mapped too, because their captions are filed under their own class. Each
    // class's list runs from the class itself up through every base, ending at QObject.
    for (QWidget* form : forms.All()) {
        for (QWidget* w : form->findChildren<QWidget*>(Qt::FindChildrenRecursively))
            if (IsForm(*w))
                for (const QMetaObject* m = w->metaObject(); m; m = m->superClass())
                    classes[ShortClassName(*w)].push_back(QString::fromLatin1(m->className()).section(u':', -1).toStdString());
        for (const QMetaObject* m = form->metaObject(); m; m = m->superClass())
            classes[ShortClassName(*form)].push_back(QString::fromLatin1(m->className()).section(u':', -1).toStdString());
    }

    for (const TInterfaceLanguage& language : kInterfaceLanguages) {
        SCOPED_TRACE(std::string(language.name) + ".lng");
        // SCOPED_TRACE names the language in any failure below, since the same checks repeat for
        // each file.
        const TLanguageFile file = ReadShipped(std::string(language.name));
        ASSERT_TRUE(file.complete);
        EXPECT_EQ(file.errors, std::vector<std::string>{});
        // Printed as the lines the file lacks, ready to translate.
        std::map<std::string, std::string> missing;
        for (const TCaption& caption : collector.captions) {
            // A caption is named when any class in its form's chain has a section holding exactly
            // its path, so an entry in a shared base class's section covers every form derived
            // from it.
            const bool named = std::ranges::any_of(classes[caption.form], [&](const std::string& cls) {
                const TResForm* section = file.Form(cls);
                return section && std::ranges::find(section->paths, caption.path) != section->paths.end();
            });
            // Missing lines are grouped by form, so the report reads like the [section] blocks of
            // a language file.
            if (!named) missing[caption.form] += caption.path + "=" + Humanized(caption.text) + "\n";
        }
        ASSERT_TRUE(file.resourceStrings);
        // Each program text must have a resource string with its numeric id. A missing one is
        // listed under RESOURCESTRINGS as id_name=built-in text.
        for (const TProgramText& text : ProgramTexts())
            if (!FindResourceString(*file.resourceStrings, static_cast<int>(text.id)))
                missing["RESOURCESTRINGS"] += std::to_string(static_cast<int>(text.id)) + "_" + std::string(text.name) +
                                              "=" + Humanized(QString::fromUtf8(text.builtIn.data(), qsizetype(text.builtIn.size()))) + "\n";
        std::string report;
        for (const auto& [section, lines] : missing) report += "[" + section + "]\n" + lines;
        // The report is compared with an empty string once, so a failure prints every missing line
        // for this language together.
        EXPECT_EQ(report, "");
    }
}

// Checks the reverse direction: translating every form, and every form nested in it, with each
// language must leave the localizer's Errors() empty.
TEST_F(LanguageFilesTest, EveryEntryOfALanguageFileReachesAControl) {
    TForms forms = MakeForms();
    for (const TInterfaceLanguage& language : kInterfaceLanguages) {
        SCOPED_TRACE(std::string(language.name) + ".lng");
        // A fresh localizer for each language, so errors from one file cannot show up under
        // another.
        TLocalizer localizer;
        localizer.LanguageDir = KUNIMOR_LNG_DIR;
        ASSERT_TRUE(localizer.LoadLanguage(std::string(language.name)));
        for (QWidget* form : forms.All()) {
            localizer.TranslateComponent(*form);
            for (QWidget* inner : form->findChildren<QWidget*>())
                if (IsForm(*inner)) localizer.TranslateComponent(*inner);
        }
        EXPECT_EQ(localizer.Errors(), std::vector<std::string>{});
    }
}

// The interface follows the language commands at once, panels and windows
// opened afterwards included, and the choice is remembered.
TEST_F(LanguageFilesTest, SwitchingToBelarusianAndBackChangesTheWholeInterface) {
    // Belarusian is chosen through the settings before the window starts, so the window opens
    // already in it.
    languageFolder = KUNIMOR_LNG_DIR;
    Settings.IniLangName = "by";
    auto window = Started();
    const auto action = [&](const char* name) { return window->findChild<QAction*>(QString::fromLatin1(name)); };
    EXPECT_EQ(window->actQuit->text(), QStringLiteral("Выйсці"));
    EXPECT_EQ(window->findChild<QMenu*>(QStringLiteral("miEdit"))->title(), QStringLiteral("Праўка"));
    EXPECT_EQ(Msg(TMsg::AbortTranslation), QStringLiteral("Вы сапраўды хочаце перапыніць пераклад?"));
    EXPECT_TRUE(action("actLangBel")->isChecked());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Кунімор — беларуска-рускі перакладчык"));

    // The inserted text is translated so that the unknown-words panel may open. The panel is
    // checked below only if it exists.
    window->Editor->textCursor().insertText(QStringLiteral("невядомае слова"));
    window->Translate(true);  // the unknown-words panel comes after the switch
    TfrmAbout about(window.get());
    about.show();
    EXPECT_EQ(about.findChild<QPushButton*>(QStringLiteral("btnOk"))->text(), QStringLiteral("Зразумела"));
    // The dictionary windows too, each a form of its own.
    TfrmBrWords words(window->Module, prompter, 1, window.get());
    words.show();
    EXPECT_EQ(words.findChild<QPushButton*>(QStringLiteral("btnClose"))->text(), QStringLiteral("Закрыць"));
    EXPECT_EQ(words.windowTitle(), QStringLiteral("Слоўнік (Беларуская мова)"));
    EXPECT_EQ(words.grdWords->model()->headerData(TWordsModel::colType, Qt::Horizontal).toString(), QStringLiteral("Тып"));
    TWordEditors editors(window->Module, prompter, window.get());
    TfrmWordKind kind(editors, 1, false, std::string("кот"_cp1251), false);
    kind.show();
    EXPECT_EQ(kind.findChild<QGroupBox*>(QStringLiteral("gbKind"))->title(), QStringLiteral("Часціна мовы"));

    // Triggering the menu action switches every open form at once and writes the choice to
    // Settings.IniLangName.
    action("actLangRus")->trigger();
    EXPECT_EQ(Settings.IniLangName, "ru");
    EXPECT_EQ(window->actQuit->text(), QStringLiteral("Выйти"));
    EXPECT_EQ(about.findChild<QPushButton*>(QStringLiteral("btnOk"))->text(), QStringLiteral("Ясно"));
    EXPECT_EQ(words.findChild<QPushButton*>(QStringLiteral("btnClose"))->text(), QStringLiteral("Закрыть"));
    EXPECT_EQ(kind.findChild<QGroupBox*>(QStringLiteral("gbKind"))->title(), QStringLiteral("Часть речи"));
    // The status bar follows too; its second panel shows the modified state set by the text
    // inserted above.
    EXPECT_EQ(window->StatusPanels[1]->text(), QStringLiteral("Изменен"));
    EXPECT_TRUE(action("actLangRus")->isChecked());
    if (window->UnknownPanel()) {
        EXPECT_EQ(window->UnknownPanel()->findChild<QLabel*>(QStringLiteral("lblCaption"))->text(),
                  QStringLiteral("Неизвестные слова"));
    }

    // The Latin script comes made from the Belarusian file, after a notice.
    action("actLangBelLatinka")->trigger();
    // The notice goes through the scripted prompter, and its last question is expected to carry
    // this caption.
    EXPECT_EQ(prompter.asked.back().caption, QStringLiteral("Information"));
    EXPECT_EQ(window->actQuit->text(), QStringLiteral("Vyjsci"));
    EXPECT_EQ(Settings.IniLangName, "la");

    // A language whose file is missing keeps the interface as it was.
    ASSERT_FALSE(window->Languages->Switch("xx"));
    EXPECT_EQ(window->actQuit->text(), QStringLiteral("Vyjsci"));
    EXPECT_TRUE(action("actLangBelLatinka")->isChecked());

    // Restores Russian for the tests that follow, and clears the modified state that the inserted
    // text set on both editors.
    action("actLangRus")->trigger();
    window->Editor->document()->setModified(false);
    window->Editor2->document()->setModified(false);
}

// The editing classes' refusals reach the user in the interface language,
// with the words they name filled in.
TEST_F(LanguageFilesTest, EditingMessagesSpeakTheInterfaceLanguage) {
    // Uses the process-wide localizer; TearDown puts Russian back afterwards.
    Localizer().LanguageDir = KUNIMOR_LNG_DIR;
    ASSERT_TRUE(Localizer().LoadLanguage("by"));
    // CheckAbbreviationField refuses an abbreviation that contains a digit, and the refusal names
    // the field's text and the offending character.
    std::string text("т.е.2"_cp1251);
    bool noDelimiter = false;
    const std::optional<TEditMessage> refused = CheckAbbreviationField(0, text, noDelimiter);
    ASSERT_TRUE(refused);
    EXPECT_EQ(MessageText(*refused),
              QStringLiteral("У радку \"т.е.2\" знойдзены\rзнак \"2\", які не ўваходзіць у алфавіт мовы!"));
    // A word that looks like a placeholder is shown as it is.
    EXPECT_EQ(MessageText({TEditMsg::CollocWrongKind, {"%2", "x"}}),
              QStringLiteral("Гэта словазлучэнне павінна мець тып \"%2\",\rа ўстаноўлены тып \"x\"."));
    EXPECT_EQ(FailureText(TEditRefusal({TEditMsg::CollocWordCount, {}})),
              QStringLiteral("Словазлучэнне павінна мець ад 2 да 5 слоў!"));
    // A plain Error passes its text through unchanged, without translation.
    EXPECT_EQ(FailureText(Error("Dead link No 5")), QStringLiteral("Dead link No 5"));
    // No message at all (a plan without a caption) is an empty text, never
    // a look past the table.
    EXPECT_EQ(MessageText(TEditMessage{}), QString());
    EXPECT_EQ(RussianText(TEditMessage{}), "");
}

// Qt's own dialogs and buttons follow the interface language, the
// Latin-script ones included, where Qt itself has no translation.
TEST_F(LanguageFilesTest, QtOwnDialogsSpeakTheInterfaceLanguage) {
    // A local localizer is enough here: loading a language also changes what Qt's own translate
    // calls return.
    TLocalizer localizer;
    localizer.LanguageDir = KUNIMOR_LNG_DIR;
    // Builds a fresh message box on each call, so its Yes button takes the text of whatever
    // language is loaded at that moment.
    const auto yes = [] {
        QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
        return box.button(QMessageBox::Yes)->text();
    };
    QFileDialog dialog;
    // Qt's widget-based dialog is forced, because a native dialog has no Qt child labels to find.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const auto lookIn = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);  // a running program's loop would
        return dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"))->text();
    };

    ASSERT_TRUE(localizer.LoadLanguage("by"));
    // Yes follows the language at once, with its mnemonic ampersand kept.
    EXPECT_EQ(yes(), QStringLiteral("&Так"));
    EXPECT_EQ(lookIn(), QStringLiteral("Тэчка:"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?"),
              QStringLiteral("%1 ужо існуе.\nЗамяніць яго?"));
    ASSERT_TRUE(localizer.LoadLanguage("la"));
    EXPECT_EQ(yes(), QStringLiteral("&Tak"));
    ASSERT_TRUE(localizer.LoadLanguage("ua"));
    EXPECT_EQ(lookIn(), QStringLiteral("Тека:"));
    // What the file leaves out comes from Qt's own translation of the language.
    ASSERT_TRUE(localizer.LoadLanguage("ru"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Show "), QStringLiteral("Показать "));
}

// The Latin-script files are made from these three, so each gives the same Qt texts.
TEST_F(LanguageFilesTest, EveryLanguageGivesTheSameQtTexts) {
    // Gathers "class path" pairs from each section whose class starts with kQtSectionPrefix,
    // ignoring the texts, so that the sets compare only which Qt texts each file covers.
    const auto keys = [](const TLanguageFile& file) {
        std::set<std::string> all;
        for (const TResForm& form : file.forms)
            if (form.className.starts_with(kQtSectionPrefix))
                for (const std::string& path : form.paths) all.insert(form.className + " " + path);
        return all;
    };
    const std::set<std::string> belarusian = keys(ReadShipped("by"));
    // A non-empty Belarusian set keeps the comparison from passing on empty files.
    EXPECT_FALSE(belarusian.empty());
    for (const char* language : {"ru", "ua"}) {
        SCOPED_TRACE(language);
        EXPECT_EQ(keys(ReadShipped(language)), belarusian);
    }
}

// F1 opens the help in the interface language; the Latin-script pages come
// made from the Cyrillic ones.
TEST_F(LanguageFilesTest, EveryLanguageHasItsHelpPage) {
    // Each interface language must map to a <name>.html file of its own in the help folder.
    for (const TInterfaceLanguage& language : kInterfaceLanguages) {
        const std::string name(language.name);
        EXPECT_EQ(HelpPage(KUNIMOR_HELP_DIR, name), std::filesystem::path(KUNIMOR_HELP_DIR) / (name + ".html")) << name;
    }
    std::ifstream latin(std::filesystem::path(KUNIMOR_HELP_DIR) / "la.html", std::ios::binary);
    const std::string page(std::istreambuf_iterator<char>(latin), {});
    EXPECT_NE(page.find("Kunimor"), std::string::npos);
    // The page's bytes are converted with fromStdString, which reads them as UTF-8, before the
    // search for Cyrillic.
    EXPECT_FALSE(HasCyrillic(QString::fromStdString(page)));
}

// In an empty folder there is no page at all, not even a Russian one, so the result is an empty
// path. Once ru.html exists, it serves both a language without a page and the empty name.
TEST(HelpPage, ALanguageWithoutAPageGetsTheRussianOne) {
    TempDir help;
    EXPECT_EQ(HelpPage(help.Path(), "by"), std::filesystem::path());
    std::ofstream(help.Path() / "ru.html") << "<html></html>";
    EXPECT_EQ(HelpPage(help.Path(), "by"), help.Path() / "ru.html");
    EXPECT_EQ(HelpPage(help.Path(), ""), help.Path() / "ru.html");  // the built-in texts
}
