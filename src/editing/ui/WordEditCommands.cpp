/*
 * Wires the main window's word-editing commands to one shared TWordEditors set, built on the
 * window's module and prompter. The constructor registers the Ctrl+N action and sends each new
 * translated form to the unknown-words list. It also installs the browser hooks, which the
 * destructor clears again. Start and Finish bracket a session by loading and saving the learned
 * ending rules and the word prefixes. Each menu command first checks Ready, marks an edit in
 * progress, and shows any thrown std::exception in a prompt instead of letting it escape.
 */
#include "editing/ui/WordEditCommands.h"

#include <QAction>
#include <QTextCursor>
#include <QTextEdit>

#include "app/DictionaryAutoSave.h"
#include "app/MainWindow.h"
#include "app/PaneText.h"
#include "app/Prompter.h"
#include "app/Settings.h"
#include "app/WordAt.h"
#include "editing/ui/BrowserHooks.h"
#include "dictionary/DataFolder.h"
#include "dictionary/StemSeeker.h"
#include "editing/ui/EditMessageText.h"
#include "ground/Direction.h"
#include "ground/Error.h"

namespace kunimor::app {

TWordEditCommands::TWordEditCommands(TfrmKunimor& window, TPrompter& prompter)
    : QObject(&window), Editors(window.Module, prompter, &window), window_(window) {
    actNewArticle = new QAction(QStringLiteral("Новая словарная статья..."), &window);
    actNewArticle->setObjectName(QStringLiteral("actNewArticle"));
    actNewArticle->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    actNewArticle->setShortcutContext(Qt::WindowShortcut);
    connect(actNewArticle, &QAction::triggered, this, &TWordEditCommands::NewArticle);
    window.addAction(actNewArticle);
    // AddNewEntry calls this for every form of a newly added word that got a translation, so those
    // forms drop out of the unknown-words list.
    Editors.OnNewWordForm = [this](const std::string& form) { window_.UnknownWords.Remove(form); };
    InstallBrowserHooks();
}

TWordEditCommands::~TWordEditCommands() {
    // Clearing both hooks keeps a browser from calling lambdas that capture this after the object
    // is gone.
    BrowserHooks().OpenArticle = nullptr;
    BrowserHooks().AddNewEntry = nullptr;
}

namespace {

// The editors' dialogs belong to the browser that opened them.
class TParentSwitch {
public:
    // Swaps editors.Parent for the browser's widget for one hook call; the destructor restores the
    // saved parent even when the editor throws.
    TParentSwitch(TWordEditors& editors, QWidget* parent) : editors_(editors), saved_(editors.Parent) {
        editors.Parent = parent;
    }
    ~TParentSwitch() { editors_.Parent = saved_; }
    TParentSwitch(const TParentSwitch&) = delete;
    TParentSwitch& operator=(const TParentSwitch&) = delete;

private:
    TWordEditors& editors_;
    QWidget* saved_;
};

}  // namespace

// A browser of either language opens the editors in its language; they
// work on the window's module, which is the one the browsers are given.
void TWordEditCommands::InstallBrowserHooks() {
    // The module reference the browser passes is ignored, and the language switch acts on
    // window_.Module. Locals are destroyed in reverse order, so the edit flag ends first, then the
    // language, then the parent.
    BrowserHooks().OpenArticle = [this](QWidget* parent, TBelEditModule&, int lang, int32_t no) {
        TParentSwitch owner(Editors, parent);
        TLanguageSwitch language(window_.Module, lang);
        TEditInProgress editing;
        EditWordArticle(Editors, no);
    };
    BrowserHooks().AddNewEntry = [this](QWidget* parent, TBelEditModule&, int lang, const std::string& text,
                                        int flags) {
        TParentSwitch owner(Editors, parent);
        TLanguageSwitch language(window_.Module, lang);
        TEditInProgress editing;
        // Kind 0 and tag 0 make AddNewEntry ask the part of speech.
        return AddNewEntry(Editors, text, flags, 0, 0);
    };
}

void TWordEditCommands::Start(const std::filesystem::path& settingsFolder) {
    Editors.LoadTails(settingsFolder);
    try {
        // The user's own list in the settings folder, else the dictionary's.
        std::filesystem::path prefixes = settingsFolder / "wordprefix.ini";
        // If WordPrefixFile gives an empty path, WordPrefixes is left as it was.
        if (!std::filesystem::is_regular_file(prefixes)) prefixes = WordPrefixFile(window_.Module.FDataDir);
        if (!prefixes.empty()) window_.Module.WordPrefixes = TWordPrefixes::Load(prefixes);
    } catch (const std::exception& e) {
        // A failed prefix read is only reported in the message list; the ending rules are already
        // loaded by then.
        window_.AddMessage(e.what());
    }
}

void TWordEditCommands::Finish(const std::filesystem::path& settingsFolder) {
    // Only a first instance with a loaded dictionary writes the rule files.
    if (window_.DictionaryLoaded && !window_.SecondInstance) Editors.SaveTails(settingsFolder);
}

bool TWordEditCommands::Ready() const { return window_.DictionaryLoaded && !window_.Busy; }

void TWordEditCommands::NewArticle() {
    if (!Ready()) return;
    // The focused pane when there is one, else the main editor.
    QTextEdit* pane = window_.ActiveEditor ? window_.ActiveEditor : window_.Editor;
    QTextCursor cursor = pane->textCursor();
    // A selection wins; with none, the word around the caret is cut out of the whole pane text at
    // the cursor position.
    std::string text = ToEngine(cursor.selectedText()).text;
    if (text.empty()) {
        const std::string all = ToEngine(pane->toPlainText()).text;
        const TWordSpan span = WordAt(all, cursor.position());
        text = all.substr(static_cast<size_t>(span.start), static_cast<size_t>(span.length));
    }
    while (!text.empty() && text.front() == '\'') text.erase(0, 1);
    while (!text.empty() && text.back() == '\'') text.pop_back();
    // After the leading and trailing apostrophes are trimmed (for example, 'слова' becomes слова),
    // line breaks and the 0x1F and 0x0B control characters become spaces, so a multi-line
    // selection reaches AddNewEntry as one line.
    for (char& c : text)
        if (c == '\r' || c == '\n' || c == '\x1F' || c == '\x0B') c = ' ';
    TEditInProgress editing;
    try {
        // Unlike OpenOrAddWord, this call allows abbreviations; kOpenArticle goes on from the new
        // entry into its article.
        AddNewEntry(Editors, text, kAllowCollocations | kAllowWhichClauses | kAllowAbbreviation | kOpenArticle, 0, 0);
    } catch (const std::exception& e) {
        Editors.Prompter.Ask(&window_, QStringLiteral("Error"), FailureText(e), TButtons::Ok, TIcon::Error,
                             TAnswer::Ok);
    }
}

void TWordEditCommands::NewTranslation(int32_t no) {
    if (!Ready()) return;
    TEditInProgress editing;
    try {
        // The lemma and stem are read right after LoadEntry and rely on it having loaded entry no.
        const int kind = window_.Module.LoadEntry(SourceLang, no);
        TTranslationSource source;
        source.No = no;
        source.Lemma = window_.Module.WordsTable(SourceLang).GetString(WordsField::Lemma);
        source.Kind = kind;
        source.Stem = window_.Module.CurWord.Osnova;
        AddTranslation(Editors, source);
    } catch (const std::exception& e) {
        Editors.Prompter.Ask(&window_, QStringLiteral("Error"), FailureText(e), TButtons::Ok, TIcon::Error,
                             TAnswer::Ok);
    }
}

void TWordEditCommands::OpenOrAddWord(const std::string& word) {
    if (!Ready() || word.empty()) return;
    TEditInProgress editing;
    try {
        int32_t found = -1;
        // Each hit overwrites found, so the last hit decides. A collocation number, or no positive
        // hit, falls through to a new entry.
        SeekWord(window_.Module, word, [&](const TWordFormArgs& hit) { found = hit.No; });
        if (found > 0 && !IsCollocNo(found)) EditWordArticle(Editors, found);
        else AddNewEntry(Editors, word, kAllowCollocations | kAllowWhichClauses | kOpenArticle, 0, 0);
    } catch (const std::exception& e) {
        Editors.Prompter.Ask(&window_, QStringLiteral("Error"), FailureText(e), TButtons::Ok, TIcon::Error,
                             TAnswer::Ok);
    }
}

}  // namespace kunimor::app
