/*
 * The main window of the Belarusian–Russian translator: it builds the actions, menus, the source
 * pane (Editor) and result pane (Editor2), the toolbar, the side panels for unknown words and
 * program messages, the status bar and the tray icon. Start runs once, on the first show, and
 * loads the settings and the dictionary. Run then drives TranslateText through callbacks that
 * write styled output into the result pane and restyle the source. BeginTextUpdate and
 * EndTextUpdate bracket every change the program makes to the panes, so such changes neither mark
 * them modified nor lose the caret and scroll position. Closing asks about unsaved texts and the
 * dictionary, then stores placement and settings.
 */
#include "app/MainWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QShortcut>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/AboutDialog.h"
#include "app/ColourSchemes.h"
#include "app/FileCommands.h"
#include "app/FindDialog.h"
#include "app/LanguageCommands.h"
#include "app/Localizer.h"
#include "app/OptionsDialog.h"
#include "app/OutputVariants.h"
#include "app/MessagesPanel.h"
#include "app/PaneText.h"
#include "app/ProgramTexts.h"
#include "app/Prompter.h"
#include "app/Settings.h"
#include "app/StatDialog.h"
#include "app/TextCommands.h"
#include "app/DictionaryAutoSave.h"
#include "editing/ui/BrowserHooks.h"
#include "editing/ui/DictionaryCommands.h"
#include "editing/ui/WordEditCommands.h"
#include "app/SpellingCommands.h"
#include "app/TextViewFormat.h"
#include "app/UnknownPanel.h"
#include "app/WordAt.h"
#include "ground/Direction.h"
#include "ground/Error.h"
#include "dictionary/LookupSettings.h"
#include "ground/Alphabet.h"
#include "ground/LetterCase.h"
#include "translator/PositionTable.h"
#include "translator/SegmentationSettings.h"
#include "translator/TranslateText.h"
#include "translator/TranslationStats.h"

namespace kunimor::app {
namespace {

// Joined to options_.SettingsFolder both when Start reads the settings and when closeEvent writes
// them, so both use the same file.
constexpr const char* kSettingsFile = "kunimor.ini";

// One stretch of translated source reported by MarkProc. from and to are offsets inside the
// translated range, not the whole pane, and style indexes Settings.TextViews. The marks are
// collected during the run and applied to Editor only after TranslateText returns.
struct TMark {
    int style, from, to;
};

// The text for status panels 1 and 2. It is an empty string when unmodified, so the panel goes
// blank instead of showing a "not modified" word.
QString Modified(bool modified) { return modified ? Msg(TMsg::Modified) : QString(); }

}  // namespace

// The order of construction matters. CreateLayout puts actions of spelling_ and WordEdits on the
// toolbar, so those objects must exist first. CreateMenus needs Files and TextCommands, which
// CreateLayout creates, and Languages, which CreateActions creates. The event filter goes on qApp
// so that every tooltip in the application passes through eventFilter.
TfrmKunimor::TfrmKunimor(TStartOptions options, TPrompter& prompter, QWidget* parent)
    : QMainWindow(parent),
      SecondInstance(options.SecondInstance),
      EditPrompter(prompter, this),
      Module(EditPrompter),
      options_(std::move(options)),
      prompter_(prompter) {
    setWindowTitle(Msg(TMsg::MainCaption));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("kunimor"), style()->standardIcon(QStyle::SP_DesktopIcon)));
    CreateActions();
    spelling_ = new TSpellingCommands(*this, prompter_);
    Dictionaries = new TDictionaryCommands(*this, prompter_);
    WordEdits = new TWordEditCommands(*this, prompter_);
    ConnectBrowserHooks(WordEdits->Editors);
    CreateLayout();
    CreateMenus();
    NameComponents();
    ActiveEditor = Editor;
    ConnectDictionarySaving();
    qApp->installEventFilter(this);  // tooltips follow ShowHints
}

// SaveDictionary is the hook AutoSave calls. A save error is both appended to the message list and
// shown in a modal error box; the engine's text is converted with FromCp1251 for display.
void TfrmKunimor::ConnectDictionarySaving() {
    SaveDictionary = [this] { Module.SaveIfModified(); };
    Module.onSaveError = [this](const std::string& text) {
        AddMessage(text);
        prompter_.Ask(this, Msg(TMsg::DictionaryError), FromCp1251(text), TButtons::Ok, TIcon::Error,
                      TAnswer::Ok);
    };
}

// No question is asked when no dictionary is loaded, when this is a second instance (which never
// saves), or when SaveIfModified succeeds. Otherwise only a "Yes" lets the window close; "No" (the
// default) and "Cancel" keep it open.
bool TfrmKunimor::DictionarySavedForClosing() {
    if (!DictionaryLoaded || SecondInstance || Module.SaveIfModified()) return true;
    return prompter_.Ask(this, QStringLiteral("Warning"), Msg(TMsg::QuitUnsavedDictionary), TButtons::YesNoCancel,
                         TIcon::Warning, TAnswer::No) == TAnswer::Yes;
}

TfrmKunimor::~TfrmKunimor() = default;

// These casts rely on the frames having been created as these panel types by ShowSidePanel. Both
// pointers stay null until the panel is first shown and become null again when its list empties.
TfrmUnknown* TfrmKunimor::UnknownPanel() const { return static_cast<TfrmUnknown*>(frmUnknown_); }
TfrmMessages* TfrmKunimor::MessagesPanel() const { return static_cast<TfrmMessages*>(frmMessages_); }

// Actions are parented to the window, which is what lets SetLongCommand find them by parent. An
// empty shortcut is not set, and a null slot leaves the connection to the caller, which wires its
// own lambda.
QAction* TfrmKunimor::MakeAction(const QString& caption, const QKeySequence& shortcut, void (TfrmKunimor::*slot)()) {
    auto* action = new QAction(caption, this);
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    if (slot) connect(action, &QAction::triggered, this, slot);
    return action;
}

void TfrmKunimor::CreateActions() {
    actNew = MakeAction(QStringLiteral("Новый"), {}, nullptr);
    connect(actNew, &QAction::triggered, this, [this] {
        if (ConfirmDiscard()) NewDocument();
    });
    actNew->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    actQuit = MakeAction(QStringLiteral("Выйти"), {}, nullptr);
    connect(actQuit, &QAction::triggered, this, &QWidget::close);

    // The lambda reads ActiveEditor when the action fires, not when it is built. Edit commands
    // therefore act on whichever pane last took focus, as tracked by eventFilter.
    auto onActive = [this](const QString& caption, std::initializer_list<QKeySequence> keys, void (QTextEdit::*op)()) {
        auto* action = new QAction(caption, this);
        action->setShortcuts(QList<QKeySequence>(keys));
        connect(action, &QAction::triggered, this, [this, op] { (ActiveEditor->*op)(); });
        return action;
    };
    // Each edit action gets both a classic key (for example Alt+Backspace for undo) and the
    // platform's standard sequence.
    actUndo = onActive(QStringLiteral("Отменить"), {QKeySequence(Qt::ALT | Qt::Key_Backspace), QKeySequence::Undo},
                       &QTextEdit::undo);
    actRedo = onActive(QStringLiteral("Повторить"),
                       {QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Backspace), QKeySequence::Redo}, &QTextEdit::redo);
    actCut = onActive(QStringLiteral("Вырезать"), {QKeySequence(Qt::SHIFT | Qt::Key_Delete), QKeySequence::Cut},
                      &QTextEdit::cut);
    actCopy = onActive(QStringLiteral("Копировать"), {QKeySequence(Qt::CTRL | Qt::Key_Insert), QKeySequence::Copy},
                       &QTextEdit::copy);
    actPaste = onActive(QStringLiteral("Вставить"), {QKeySequence(Qt::SHIFT | Qt::Key_Insert), QKeySequence::Paste},
                        &QTextEdit::paste);
    actSelectAll = onActive(QStringLiteral("Выбрать все"), {QKeySequence::SelectAll}, &QTextEdit::selectAll);
    // This narrows these shortcuts to moments when focus is inside this window's own widget tree.
    for (QAction* a : {actUndo, actRedo, actCut, actCopy, actPaste, actSelectAll})
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);

    actFind = MakeAction(QStringLiteral("Найти..."), QKeySequence(Qt::CTRL | Qt::Key_F), nullptr);
    connect(actFind, &QAction::triggered, this, [this] { OpenFind(false); });
    actReplace = MakeAction(QStringLiteral("Заменить..."), QKeySequence(Qt::CTRL | Qt::Key_R), nullptr);
    connect(actReplace, &QAction::triggered, this, [this] { OpenFind(true); });
    actSearchAgain = MakeAction(QStringLiteral("Искать далее"), QKeySequence(Qt::CTRL | Qt::Key_L), nullptr);
    // "Search again" falls back to opening the find dialog when no search text has been entered
    // yet. findDialog_ is created just below, before any trigger can reach this lambda.
    connect(actSearchAgain, &QAction::triggered, this, [this] {
        if (findDialog_->HasSearchText()) findDialog_->FindNext();
        else OpenFind(false);
    });
    findDialog_ = new TFindDialog(this);

    // F9 translates the selection if there is one, else the whole text; Ctrl+F9 always translates
    // the whole text.
    actTranslate = MakeAction(QStringLiteral("Перевести !"), QKeySequence(Qt::Key_F9), nullptr);
    connect(actTranslate, &QAction::triggered, this, [this] { Translate(false); });
    actTranslate->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    actTranslate->setToolTip(QStringLiteral("Перевести выделенный или весь текст (F9)"));
    actTranslateAll = MakeAction(QStringLiteral("Перевести все !"), QKeySequence(Qt::CTRL | Qt::Key_F9), nullptr);
    connect(actTranslateAll, &QAction::triggered, this, [this] { Translate(true); });
    actSearchUnknown =
        MakeAction(QStringLiteral("Найти новые слова"), QKeySequence(Qt::ALT | Qt::Key_F9), &TfrmKunimor::SearchUnknown);

    // The two direction actions form an exclusive group with Russian→Belarusian checked at first.
    // Direction 1 means Belarusian source and 0 Russian, matching the SourceLang test in Start and
    // Translate.
    actBel2Rus = MakeAction(QStringLiteral("С беларуского на русский"), QKeySequence(Qt::SHIFT | Qt::Key_F4), nullptr);
    actRus2Bel = MakeAction(QStringLiteral("С русского на беларуский"), QKeySequence(Qt::CTRL | Qt::Key_F4), nullptr);
    actBel2Rus->setIconText(QStringLiteral("Бел → Рус"));
    actRus2Bel->setIconText(QStringLiteral("Рус → Бел"));
    auto* directions = new QActionGroup(this);
    for (QAction* a : {actBel2Rus, actRus2Bel}) {
        a->setCheckable(true);
        directions->addAction(a);
    }
    actRus2Bel->setChecked(true);
    connect(actBel2Rus, &QAction::triggered, this, [this] {
        // This ensures the triggered direction ends up checked before the engine and the alphabet
        // switch over.
        actBel2Rus->setChecked(true);
        SelectDirection(1);
    });
    connect(actRus2Bel, &QAction::triggered, this, [this] {
        actRus2Bel->setChecked(true);
        SelectDirection(0);
    });

    // This connects to toggled rather than triggered, so Start's setChecked from the settings also
    // applies the wrap. If the value does not change no signal fires, but ApplyViewSettings
    // applies the wrap anyway.
    actWordWarp = MakeAction(QStringLiteral("Переносить по словам"), QKeySequence(Qt::CTRL | Qt::Key_W), nullptr);
    actWordWarp->setCheckable(true);
    connect(actWordWarp, &QAction::toggled, this, [this] { ApplyWordWrap(); });

    actStat = MakeAction(QStringLiteral("Показать статистику..."), {}, &TfrmKunimor::ShowStatistics);
    actTextsVert = MakeAction(QStringLiteral("Тексты - вертикально"), {}, nullptr);
    connect(actTextsVert, &QAction::triggered, this, [this] { SetTextLayout(true); });
    actTextsHoriz = MakeAction(QStringLiteral("Тексты - рядом"), {}, nullptr);
    connect(actTextsHoriz, &QAction::triggered, this, [this] { SetTextLayout(false); });
    actShowUnknown = MakeAction(QStringLiteral("Неизвестные слова"), QKeySequence(Qt::CTRL | Qt::Key_U), nullptr);
    actShowUnknown->setCheckable(true);
    actShowUnknown->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    connect(actShowUnknown, &QAction::triggered, this, [this](bool checked) { ShowUnknownPanel(checked); });
    actShowMessages = MakeAction(QStringLiteral("Сообщения программы"), QKeySequence(Qt::CTRL | Qt::Key_M), nullptr);
    actShowMessages->setCheckable(true);
    connect(actShowMessages, &QAction::triggered, this, [this](bool checked) { ShowMessagesPanel(checked); });
    // Clearing empties the list, and ShowMessagesPanel(false) then sees an empty list and deletes
    // the panel's window.
    actClearMessages = MakeAction(QStringLiteral("Очистить список сообщений"), {}, nullptr);
    connect(actClearMessages, &QAction::triggered, this, [this] {
        ProgramMessages.Clear();
        ShowMessagesPanel(false);
    });
    actHomePage = MakeAction(QStringLiteral("Домашняя страница"), {}, nullptr);
    connect(actHomePage, &QAction::triggered, this, [] { OpenHomePage(); });
    actEMail = MakeAction(QStringLiteral("Письмо автору"), {}, nullptr);
    connect(actEMail, &QAction::triggered, this, [] { MailAuthor(); });
    actAbout = MakeAction(QStringLiteral("О программе..."), QKeySequence(Qt::ALT | Qt::Key_F1), &TfrmKunimor::ShowAbout);
    actOptions = MakeAction(QStringLiteral("Настройки..."), QKeySequence(Qt::Key_F5), &TfrmKunimor::ShowOptions);
    // One action per colour scheme, each capturing its scheme name. Choosing one loads that scheme
    // into Settings from the settings folder and restyles both panes.
    for (const TColourScheme& scheme : kColourSchemes) {
        QAction* action = MakeAction(QString::fromUtf8(scheme.caption.data(), qsizetype(scheme.caption.size())), {}, nullptr);
        connect(action, &QAction::triggered, this, [this, name = scheme.name] {
            LoadColourScheme(Settings, options_.SettingsFolder, name);
            ApplyViewSettings();
        });
        SchemeActions.push_back(action);
    }
    actApplicationRestore = MakeAction(QStringLiteral("Развернуть"), {}, &TfrmKunimor::RestoreFromTray);
    actHelp = MakeAction(QStringLiteral("Справочник"), QKeySequence(Qt::Key_F1), nullptr);
    connect(actHelp, &QAction::triggered, this, [this] { OpenHelp(this, prompter_); });
    // Languages is created here because CreateMenus adds its menu.
    Languages = new TLanguageCommands(*this, prompter_, options_.LanguageFolder);
}

// Each menu gets an objectName so that language-file paths such as "miFile.Caption" can reach it
// through the localizer's child lookup.
void TfrmKunimor::CreateMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("Файл"));
    file->setObjectName(QStringLiteral("miFile"));
    file->addAction(actNew);
    file->addAction(actQuit);
    Files->AddToMenu(*file, actQuit);
    QMenu* edit = menuBar()->addMenu(QStringLiteral("Правка"));
    edit->setObjectName(QStringLiteral("miEdit"));
    edit->addActions({actUndo, actRedo});
    edit->addSeparator();
    edit->addActions({actCut, actCopy, actPaste, actSelectAll});
    edit->addSeparator();
    edit->addActions({actFind, actReplace, actSearchAgain});
    QMenu* text = menuBar()->addMenu(QStringLiteral("Текст"));
    text->setObjectName(QStringLiteral("miText"));
    text->addActions({actTranslate, actTranslateAll, actSearchUnknown});
    text->addSeparator();
    QMenu* direction = text->addMenu(QStringLiteral("Направление перевода"));
    direction->setObjectName(QStringLiteral("miDirection"));
    direction->addActions({actBel2Rus, actRus2Bel});
    text->addAction(actWordWarp);
    TextCommands->AddToMenus(*edit, *text);
    text->addActions({spelling_->actOrfoAnalyze, spelling_->actOrfoCorrection, spelling_->actSearchNextError});
    QMenu* dictionaries = menuBar()->addMenu(QStringLiteral("Словари"));
    dictionaries->setObjectName(QStringLiteral("miDictionaries"));
    Dictionaries->AddToMenus(*dictionaries, *text, actStat);
    QMenu* service = menuBar()->addMenu(QStringLiteral("Сервис"));
    service->setObjectName(QStringLiteral("miService"));
    service->addAction(actOptions);
    QMenu* schemes = service->addMenu(QStringLiteral("Цветовая схема"));
    schemes->setObjectName(QStringLiteral("miSchemes"));
    for (QAction* scheme : SchemeActions) schemes->addAction(scheme);
    Languages->AddToMenu(*service);
    QMenu* window = menuBar()->addMenu(QStringLiteral("Окно"));
    window->setObjectName(QStringLiteral("miWindow"));
    window->addActions({actTextsVert, actTextsHoriz});
    window->addSeparator();
    window->addActions({actShowUnknown, actShowMessages, actClearMessages});
    QMenu* help = menuBar()->addMenu(QStringLiteral("Справка"));
    help->setObjectName(QStringLiteral("miHelp"));
    help->addActions({actHelp, actHomePage, actEMail});
    help->addSeparator();
    help->addAction(actAbout);

    // The context menu first focuses the clicked pane, so ActiveEditor follows it through
    // eventFilter. The caret moves to the click only when the click is outside the selection. For
    // example, with 10..20 selected, a click at 15 keeps the selection for Cut and Copy, while a
    // click at 25 drops it and puts the caret at 25.
    for (QTextEdit* pane : {Editor, Editor2}) {
        pane->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(pane, &QWidget::customContextMenuRequested, this, [this, pane](const QPoint& at) {
            if (pane != ActiveEditor) pane->setFocus();
            const int clicked = pane->cursorForPosition(at).position();
            QTextCursor cursor = pane->textCursor();
            if (clicked < cursor.selectionStart() || clicked > cursor.selectionEnd()) {
                cursor.setPosition(clicked);
                pane->setTextCursor(cursor);
            }
            QMenu menu(this);
            spelling_->AddOrfoMenu(menu, *pane, clicked);
            // The source pane offers translation and a new article; the result pane offers the
            // other translations of the clicked word.
            if (pane == Editor) {
                menu.addAction(actTranslate);
                menu.addAction(WordEdits->actNewArticle);
                menu.addSeparator();
            } else {
                AddVariantMenu(menu, clicked);
            }
            menu.addActions({actUndo, actRedo});
            menu.addSeparator();
            menu.addActions({actCut, actCopy, actPaste, actSelectAll});
            // The menu is placed relative to the viewport, the same coordinates cursorForPosition
            // was given.
            menu.exec(pane->viewport()->mapToGlobal(at));
        });
    }
}

// "Переводы для ...": the other translations of the clicked word, each
// put in its place when chosen.
void TfrmKunimor::AddVariantMenu(QMenu& menu, int position) {
    // This adds nothing when there is no word at the position, no dictionary, or BuildVariantsAt
    // fails. Otherwise VariantGroups holds the groups it built.
    std::optional<TPaneWord> word = PaneWordAt(*Editor2, position);
    if (!word || !DictionaryLoaded || !BuildVariantsAt(Module, word->line, word->column)) return;
    QMenu* variants = menu.addMenu(Msg(TMsg::TranslationsFor).arg(FromCp1251(word->text)));
    // Each offered translation is shown with the letter-case pattern of the clicked word. The
    // lambda keeps its own copies of the word and the text, so it stays valid after this method
    // returns.
    const TCasePattern pattern = GetCasePattern(word->text);
    for (const TVariantGroup& group : VariantGroups) {
        QMenu* groupMenu = variants->addMenu(FromCp1251(group.Text));
        for (const TVariantItem& item : group.Items) {
            groupMenu->addAction(FromCp1251(ApplyCasePattern(item.Text, pattern, true)), this,
                                 [word = *word, text = item.Text]() mutable { ReplacePaneWord(word, text); });
        }
        groupMenu->addSeparator();
        // Each group ends with an item that starts a new translation for that group's reading
        // number.
        groupMenu->addAction(Msg(TMsg::NewTranslation), this, [this, no = group.ReadingNo] { WordEdits->NewTranslation(no); })
            ->setToolTip(Msg(TMsg::NewTranslationHint));
    }
    menu.addSeparator();
}

// Panes start without wrapping until ApplyWordWrap applies the setting. Each pane also gets this
// window as event filter, so its FocusIn reaches eventFilter.
void TfrmKunimor::CreateLayout() {
    auto makePane = [this] {
        auto* pane = new QTextEdit(this);
        pane->setAcceptRichText(false);  // pasted text comes in plain
        pane->setLineWrapMode(QTextEdit::NoWrap);
        pane->installEventFilter(this);
        return pane;
    };
    Editor = makePane();
    Editor2 = makePane();
    Files = new TFileCommands(*this, prompter_);
    TextCommands = new TTextCommands(*this);
    Editor->setPlaceholderText(QStringLiteral("Введите или вставьте текст для перевода"));
    // Any change marks the pane modified, except changes inside a BeginTextUpdate bracket (see
    // PaneChanged).
    connect(Editor, &QTextEdit::textChanged, this, [this] { PaneChanged(TPane::Source); });
    connect(Editor2, &QTextEdit::textChanged, this, [this] { PaneChanged(TPane::Result); });
    // Loading a text clears the flag behind the change handler's back.
    connect(Editor->document(), &QTextDocument::modificationChanged, this,
            [this](bool modified) { StatusPanels[1]->setText(Modified(modified)); });
    connect(Editor2->document(), &QTextDocument::modificationChanged, this,
            [this](bool modified) { StatusPanels[2]->setText(Modified(modified)); });
    connect(Editor, &QTextEdit::cursorPositionChanged, this, &TfrmKunimor::SelectionChanged);
    connect(Editor2, &QTextEdit::cursorPositionChanged, this, &TfrmKunimor::SelectionChanged);

    // Ctrl+T cycles the result-pane word to the next translation and Ctrl+Shift+T to the previous
    // one. WidgetShortcut limits both to moments when Editor2 has focus, and they do nothing while
    // Busy or without a dictionary.
    for (const auto& [keys, direction] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_T), 1},
                                           std::pair{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T), -1}}) {
        auto* shortcut = new QShortcut(keys, Editor2, nullptr, nullptr, Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, direction = direction] {
            if (DictionaryLoaded && !Busy) CycleVariant(Module, *Editor2, direction);
        });
    }

    toolBar_ = new QToolBar(this);
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolBar_->setIconSize(QSize(16, 16));
    toolBar_->addActions({actNew, Files->actOpen, Files->actSaveRes});
    toolBar_->addSeparator();
    toolBar_->addAction(actTranslate);
    toolBar_->addAction(actShowUnknown);
    toolBar_->addAction(WordEdits->actNewArticle);
    toolBar_->addAction(spelling_->actOrfoAnalyze);
    toolBar_->addSeparator();
    toolBar_->addAction(actBel2Rus);
    toolBar_->addAction(actRus2Bel);
    toolBar_->addSeparator();
    // A widget placed on a toolbar is shown and hidden through the QAction addWidget returns,
    // which is why pbTrackingAction_ is kept and toggled instead of the bar itself.
    pbTracking_ = new QProgressBar(toolBar_);
    pbTracking_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    pbTracking_->setTextVisible(false);
    pbTrackingAction_ = toolBar_->addWidget(pbTracking_);
    pbTrackingAction_->setVisible(false);

    // A zero-margin, zero-spacing box whose layout is handed back through the reference argument.
    auto bareBox = [this](QVBoxLayout*& layout) {
        auto* box = new QWidget(this);
        layout = new QVBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        return box;
    };
    // holderLayout is reused for both panel holders; later code reaches each holder's layout
    // through holder->layout().
    QVBoxLayout* holderLayout = nullptr;  // the panels fill theirs
    // The resulting tree is splitter1_ (horizontal) holding splitter2_ and pnlUnknown_. splitter2_
    // (vertical) holds textArea and pnlMessages_. textArea holds paneSplitter_, which holds Editor
    // and lowerBox (toolBar_ above Editor2). SetTextLayout moves toolBar_ between lowerBox and
    // textArea.
    QWidget* lowerBox = bareBox(lowerLayout_);
    lowerLayout_->addWidget(toolBar_);
    lowerLayout_->addWidget(Editor2, 1);
    paneSplitter_ = new QSplitter(Qt::Vertical, this);
    paneSplitter_->addWidget(Editor);
    paneSplitter_->addWidget(lowerBox);
    paneSplitter_->setChildrenCollapsible(false);

    QWidget* textArea = bareBox(textAreaLayout_);
    textAreaLayout_->addWidget(paneSplitter_, 1);

    pnlMessages_ = bareBox(holderLayout);
    pnlMessages_->hide();
    splitter2_ = new QSplitter(Qt::Vertical, this);
    splitter2_->addWidget(textArea);
    splitter2_->addWidget(pnlMessages_);
    // Stretch 4 against the panel's default 0 gives any extra space from a resize to the text
    // area.
    splitter2_->setStretchFactor(0, 4);

    pnlUnknown_ = bareBox(holderLayout);
    pnlUnknown_->hide();
    splitter1_ = new QSplitter(Qt::Horizontal, this);
    splitter1_->addWidget(splitter2_);
    splitter1_->addWidget(pnlUnknown_);
    splitter1_->setStretchFactor(0, 4);
    setCentralWidget(splitter1_);

    // The panels are 0 caret position, 1 and 2 the modified marks of source and result, 3 the
    // encoding, and 4 statistics or "no dictionary"; only the last one stretches. They are marked
    // as run-time texts so that no language file needs to name them.
    const int widths[] = {135, 60, 60, 120, 400};
    for (int i = 0; i < 5; ++i) {
        StatusPanels[i] = new QLabel(this);
        StatusPanels[i]->setMinimumWidth(widths[i]);
        statusBar()->addWidget(StatusPanels[i], i == 4 ? 1 : 0);
    }
    StatusPanels[3]->setText(QStringLiteral("ANSI (Windows 1251)"));
    for (QLabel* panel : StatusPanels) MarkRuntimeText(*panel);

    // The interval and whether the timer runs are set by ApplyViewSettings.
    AutoSaveTimer = new QTimer(this);
    connect(AutoSaveTimer, &QTimer::timeout, this, &TfrmKunimor::AutoSave);

    trayIcon_ = new QSystemTrayIcon(windowIcon(), this);
    auto* trayMenu = new QMenu(this);
    trayMenu->addAction(actApplicationRestore);
    trayMenu->addAction(actQuit);
    trayIcon_->setContextMenu(trayMenu);
    // Either a single click or a double click on the tray icon brings the window back.
    connect(trayIcon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger) RestoreFromTray();
    });
    // This is only a default; RestorePlacement overrides it with stored geometry.
    resize(900, 640);
}

// This runs once. It returns false only when a second instance is refused by the user; showEvent
// then closes the window. A settings file that fails to load is only reported, and the defaults
// stay in force.
bool TfrmKunimor::Start() {
    if (started_) return true;
    started_ = true;
    try {
        LoadSettingsFile(Settings, options_.SettingsFolder / kSettingsFile, false);
    } catch (const std::exception& e) {
        AddMessage(e.what());
    }
    Languages->Start();
    ApplyEngineSettings();
    SetTextLayout(Settings.TextPosition);
    actWordWarp->setChecked(Settings.WordWrap);
    if (SecondInstance &&
        prompter_.Ask(this, QStringLiteral("Warning"), Msg(TMsg::SecondInstance), TButtons::OkCancel, TIcon::Warning,
                      TAnswer::Ok) != TAnswer::Ok)
        return false;

    ActiveEditor = Editor;
    ApplyViewSettings();
    RestorePlacement();
    SetModified(false, TPane::Source);
    SetModified(false, TPane::Result);
    UpdateCaretStatus();

    // The window is disabled during the load because LoadProgress calls processEvents, which would
    // otherwise deliver clicks and keys into a half-loaded program.
    setEnabled(false);
    Module.OnMessage = [this](const std::string& text) { AddMessage(text); };
    Module.LoadProgress = [this](int done, int total) {
        pbTrackingAction_->setVisible(true);
        pbTracking_->setRange(0, total);
        pbTracking_->setValue(done);
        statusBar()->showMessage(Msg(TMsg::LoadingDictionary));
        QApplication::processEvents();
    };
    try {
        DictionaryLoaded = Module.OpenDictionary(options_.DataFolder.string());
    } catch (const std::exception&) {
        DictionaryLoaded = false;  // the message list holds the reason
    }
    pbTrackingAction_->setVisible(false);
    statusBar()->clearMessage();
    setEnabled(true);
    if (!DictionaryLoaded)
        StatusPanels[4]->setText(Msg(TMsg::NoDictionary));
    // Without a dictionary, translation, searching and statistics stay disabled for the whole
    // session.
    for (QAction* a : {actTranslate, actTranslateAll, actSearchUnknown, actStat}) a->setEnabled(DictionaryLoaded);
    Dictionaries->SetEnabled(DictionaryLoaded);

    // The lists stay: what loading reported is what the user needs to see.
    ClearPanes();
    Files->Start();
    WordEdits->Start(options_.SettingsFolder);
    // A start-up file is opened only if it exists as a regular file; otherwise the panes start
    // empty.
    if (!options_.OpenFile.empty() && std::filesystem::is_regular_file(options_.OpenFile))
        Files->LoadTextFile(QString::fromStdString(options_.OpenFile.string()), 0);
    // This resets the flags again so the start state counts as unmodified, whatever loading a file
    // did to them.
    SetModified(false, TPane::Source);
    SetModified(false, TPane::Result);
    // This shows the messages panel only if loading produced messages; ShowSidePanel keeps an
    // empty list hidden.
    ShowMessagesPanel(true);
    // Triggering the action, rather than calling SelectDirection, also updates the checked state
    // in the group.
    if (SourceLang == 1) actBel2Rus->trigger();
    else actRus2Bel->trigger();
    return true;
}

// A show that comes back from the tray skips start-up. When Start refuses, the close is queued so
// it does not run inside the show event.
void TfrmKunimor::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (trayIcon_->isVisible()) return;  // back from the tray
    if (!started_ && !Start()) QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void TfrmKunimor::NewDocument() {
    Files->NewDocument();
    ClearPanes();
    ClearLists();
}

// The clears run inside an update bracket so PaneChanged does not mark the panes modified. Both
// flags are then set false explicitly.
void TfrmKunimor::ClearPanes() {
    BeginTextUpdate();
    Editor->clear();
    Editor2->clear();
    EndTextUpdate(false, false);
    SetModified(false, TPane::Source);
    SetModified(false, TPane::Result);
}

void TfrmKunimor::ClearLists() {
    UnknownWords.Clear();
    ProgramMessages.Clear();
    ShowUnknownPanel(false);
    ShowMessagesPanel(false);
}

// The panel exists only after its first showing, so before that only the list grows.
void TfrmKunimor::AddMessage(const std::string& text) {
    ProgramMessages.Add(text);
    if (frmMessages_) frmMessages_->Refresh();
}

// With QuitConfirm off, the texts are discarded without asking. Each modified pane gets its own
// question. "Yes" needs the text to end up saved, "No" clears the flag, and Cancel aborts. For
// example, with only the source modified, exactly one question is asked.
bool TfrmKunimor::ConfirmDiscard() {
    if (!Settings.QuitConfirm) return true;
    const struct {
        TPane pane;
        QTextEdit* editor;
        QString question;
    } panes[] = {{TPane::Source, Editor, Msg(TMsg::SourceModified)}, {TPane::Result, Editor2, Msg(TMsg::ResultModified)}};
    for (const auto& p : panes) {
        if (!p.editor->document()->isModified()) continue;
        switch (prompter_.Ask(this, QStringLiteral("Warning"), p.question, TButtons::YesNoCancel, TIcon::Question,
                              TAnswer::Yes)) {
            case TAnswer::Yes:
                // Saving texts comes with the document commands; until a
                // save succeeds the text stays, so the answer is no.
                if (SaveText) SaveText(p.pane);
                if (p.editor->document()->isModified()) return false;
                break;
            case TAnswer::No: SetModified(false, p.pane); break;
            default: return false;
        }
    }
    return true;
}

// The document flag and the status panel are always set together, so the panel shows the flag.
void TfrmKunimor::SetModified(bool modified, TPane pane) {
    QTextEdit* editor = pane == TPane::Source ? Editor : Editor2;
    editor->document()->setModified(modified);
    StatusPanels[pane == TPane::Source ? 1 : 2]->setText(Modified(modified));
}

// Outside update brackets, any edit marks the pane modified. Inside one, EndTextUpdate decides the
// flag.
void TfrmKunimor::PaneChanged(TPane pane) {
    if (updateLevel_ == 0) SetModified(true, pane);
}

// Brackets nest through updateLevel_. Only the outermost one saves each pane's modified flag,
// anchor, position and scroll value and stops repainting; index 0 is the source pane and 1 the
// result pane.
void TfrmKunimor::BeginTextUpdate() {
    if (updateLevel_++ > 0) return;
    QTextEdit* panes[] = {Editor, Editor2};
    for (int i = 0; i < 2; ++i) {
        const QTextCursor cursor = panes[i]->textCursor();
        saved_[i] = {panes[i]->document()->isModified(), cursor.anchor(), cursor.position(),
                     panes[i]->verticalScrollBar()->value()};
        panes[i]->setUpdatesEnabled(false);
    }
}

// Only the closing of the outermost bracket restores state. A keep flag brings back the flag saved
// at the start; otherwise the document's current flag is used. Positions are clamped to the new
// text length: characterCount counts the closing paragraph separator, hence the minus one. For
// example, a saved selection of 50..60 in a text now 40 long becomes a caret at 40.
void TfrmKunimor::EndTextUpdate(bool keepSourceModified, bool keepResultModified) {
    if (updateLevel_ == 0) throw Error("Attempt to close not opened update!");
    if (--updateLevel_ > 0) return;
    QTextEdit* panes[] = {Editor, Editor2};
    const bool keep[] = {keepSourceModified, keepResultModified};
    for (int i = 0; i < 2; ++i) {
        QTextEdit* pane = panes[i];
        SetModified(keep[i] ? saved_[i].modified : pane->document()->isModified(), i == 0 ? TPane::Source : TPane::Result);
        const int length = pane->document()->characterCount() - 1;
        QTextCursor cursor = pane->textCursor();
        cursor.setPosition(std::min(saved_[i].selectionStart, length));
        cursor.setPosition(std::min(saved_[i].selectionEnd, length), QTextCursor::KeepAnchor);
        pane->setTextCursor(cursor);
        pane->verticalScrollBar()->setValue(saved_[i].scroll);
        pane->setUpdatesEnabled(true);
    }
    UpdateCaretStatus();
}

// This copies the translation options into the engine's own globals, which translation reads
// instead of Settings.
void TfrmKunimor::ApplyEngineSettings() const {
    kunimor::ReturnCounts = Settings.ReturnCounts;
    kunimor::AdvTrans = Settings.AdvTrans;
    kunimor::UseAltForms = Settings.UseAltForms;
}

// Every character is reset to the normal view format, so the styles of a previous translation are
// dropped. Restyling changes the documents, which is why the bracket restores both saved modified
// flags. The auto-save interval is in minutes, so 5 becomes 300000 ms.
void TfrmKunimor::ApplyViewSettings() {
    BeginTextUpdate();
    const QFont font(QString::fromStdString(Settings.FontName), Settings.FontSize);
    const QTextCharFormat normal = ViewFormat(Settings.TextViews[0]);
    for (QTextEdit* pane : {Editor, Editor2}) {
        QPalette palette = pane->palette();
        palette.setColor(QPalette::Base, QColor(QRgb(Settings.BackColor)));
        palette.setColor(QPalette::Text, QColor(QRgb(Settings.TextViews[0].Color)));
        pane->setPalette(palette);
        pane->setFont(font);
        pane->document()->setDefaultFont(font);
        QTextCursor all(pane->document());
        all.select(QTextCursor::Document);
        all.setCharFormat(normal);
        pane->setCurrentCharFormat(normal);
    }
    EndTextUpdate(true, true);
    ApplyWordWrap();
    AutoSaveTimer->setInterval(Settings.AutoSaveInterval * 60000);
    if (Settings.AutoSaveBase) AutoSaveTimer->start();
    else AutoSaveTimer->stop();
}

// The timer stops and Busy is set while saving, so neither another tick nor a long command
// overlaps the save. The timer restarts only if auto-save is still switched on.
void TfrmKunimor::AutoSave() {
    if (!AutoSaveMayRun(Busy) || SecondInstance || !DictionaryLoaded || !SaveDictionary) return;
    Busy = true;
    AutoSaveTimer->stop();
    try {
        SaveDictionary();
    } catch (const std::exception& e) {
        AddMessage(e.what());
    }
    Busy = false;
    if (Settings.AutoSaveBase) AutoSaveTimer->start();
}

// The action's state is also written back to Settings, so it is stored on exit.
void TfrmKunimor::ApplyWordWrap() {
    Settings.WordWrap = actWordWarp->isChecked();
    for (QTextEdit* pane : {Editor, Editor2}) {
        pane->setLineWrapMode(Settings.WordWrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
        pane->setHorizontalScrollBarPolicy(Settings.WordWrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    }
}

// The alphabet follows the source language, and focus returns to the source pane so typing goes
// there.
void TfrmKunimor::SelectDirection(int sourceLang) {
    Module.SetDirection(sourceLang);
    SetAlphabet(sourceLang);
    Editor->setFocus();
    ActiveEditor = Editor;
}

// Lines are scanned in order, and the first line holding any of the four letters decides. Within a
// line, the Russian letters are tested first, so a line with both "щ" and "і" selects
// Russian→Belarusian. If no line matches, the direction stays as it is.
void TfrmKunimor::DetectDirection() {
    const QStringList lines = Editor->toPlainText().split('\n');
    for (const QString& line : lines) {
        const QString lower = line.toLower();
        if (lower.contains(QChar(u'и')) || lower.contains(QChar(u'щ'))) {
            actRus2Bel->trigger();
            return;
        }
        if (lower.contains(QChar(u'і')) || lower.contains(QChar(u'ў'))) {
            actBel2Rus->trigger();
            return;
        }
    }
}

void TfrmKunimor::ShowUnknownPanel(bool show) {
    // 200 is the panel's starting width in pixels when the splitter first opens it.
    ShowSidePanel({frmUnknown_, pnlUnknown_, splitter1_, 200, actShowUnknown}, UnknownWords.Empty(), show, [this] {
        auto* panel = new TfrmUnknown(UnknownWords, *Editor, prompter_, pnlUnknown_);
        panel->OpenWord = [this](const std::string& word) { WordEdits->OpenOrAddWord(word); };
        return panel;
    });
}

void TfrmKunimor::ShowMessagesPanel(bool show) {
    // 110 is the panel's starting height in pixels.
    ShowSidePanel({frmMessages_, pnlMessages_, splitter2_, 110, actShowMessages}, ProgramMessages.Empty(), show,
                  [this] { return new TfrmMessages(ProgramMessages, pnlMessages_); });
}

// A panel's window comes with its first showing and goes when its list
// empties; closing it only hides it.
void TfrmKunimor::ShowSidePanel(const TSidePanel& panel, bool listEmpty, bool show,
                                const std::function<TPanelFrame*()>& create) {
    // An empty list is never shown. Its window is deleted, and because panel.frame is assigned
    // through a const description it refers to the window's own pointer, which becomes null too.
    show = show && !listEmpty;
    if (listEmpty && panel.frame) {
        delete panel.frame;
        panel.frame = nullptr;
    }
    if (show) {
        if (!panel.frame) {
            panel.frame = create();
            panel.holder->layout()->addWidget(panel.frame);
            QAction* toggle = panel.toggle;
            // A close from the panel's own button goes through the toggle action, so the menu
            // check and the splitter stay consistent with the hidden panel.
            connect(panel.frame, &TPanelFrame::closedByUser, this, [toggle] {
                if (toggle->isChecked()) toggle->trigger();
            });
        } else {
            panel.frame->Refresh();
        }
        panel.frame->show();
        const int whole = panel.splitter->orientation() == Qt::Horizontal ? panel.splitter->width() : panel.splitter->height();
        // Sizes are set only when the holder was hidden, so a size the user dragged survives
        // refreshes. For example, a splitter 900 wide opening a 200-wide panel gets 700 and 200.
        if (!panel.holder->isVisible()) panel.splitter->setSizes({whole - panel.extent, panel.extent});
    }
    panel.holder->setVisible(show);
    panel.toggle->setChecked(show);
}

// In the stacked layout the toolbar sits above the result pane; side by side it sits above both
// panes. Each switch splits the space evenly between the panes.
void TfrmKunimor::SetTextLayout(bool vertical) {
    if (vertical == verticalLayout_) return;
    verticalLayout_ = vertical;
    paneSplitter_->setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
    if (vertical) lowerLayout_->insertWidget(0, toolBar_);
    else textAreaLayout_->insertWidget(0, toolBar_);
    const int half = (vertical ? paneSplitter_->height() : paneSplitter_->width()) / 2;
    paneSplitter_->setSizes({half, half});
}

void TfrmKunimor::UpdateCaretStatus() {
    const QTextCursor cursor = ActiveEditor->textCursor();
    StatusPanels[0]->setText(
        Msg(TMsg::CaretPosition).arg(cursor.blockNumber() + 1, 3).arg(cursor.positionInBlock() + 1, 3));
}

// The other pane is scrolled so that the block whose number is at the top of the active pane is at
// its top. For example, if block 42 is first visible in the source, the result scrolls to its
// block 42 when it has one. This is skipped inside update brackets, where positions are still
// changing.
void TfrmKunimor::SelectionChanged() {
    if (updateLevel_ > 0) return;
    UpdateCaretStatus();
    QTextEdit* other = ActiveEditor == Editor ? Editor2 : Editor;
    const QTextCursor top = ActiveEditor->cursorForPosition(QPoint(0, 0));
    const int line = top.blockNumber();
    const QTextBlock block = other->document()->findBlockByNumber(line);
    if (block.isValid()) other->verticalScrollBar()->setValue(static_cast<int>(other->document()->documentLayout()->blockBoundingRect(block).top()));
}

// With ShowHints off, tooltip events are swallowed for every widget, since this filter is
// installed on the application.
bool TfrmKunimor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip && !Settings.ShowHints) return true;
    if (event->type() == QEvent::FocusIn && (watched == Editor || watched == Editor2)) {
        ActiveEditor = static_cast<QTextEdit*>(watched);
        UpdateCaretStatus();
    }
    return QMainWindow::eventFilter(watched, event);
}

// A second request while translating only asks whether to abort, and sets AbortFlag on "Yes". The
// confirmation names the source and then the target language, both chosen by SourceLang.
void TfrmKunimor::Translate(bool wholeText) {
    if (translating_) {
        if (prompter_.Ask(this, QStringLiteral("Confirm"), Msg(TMsg::AbortTranslation),
                          TButtons::YesNo, TIcon::Question, TAnswer::No) == TAnswer::Yes)
            AbortFlag = true;
        return;
    }
    if (Busy || !DictionaryLoaded) return;
    if (Settings.TransConfirm) {
        const QString rus = Msg(TMsg::LanguageRussian), bel = Msg(TMsg::LanguageBelarusian);
        const QString question = Msg(TMsg::ConfirmTranslation)
                                     .arg(SourceLang == 1 ? bel : rus, SourceLang == 1 ? rus : bel);
        if (prompter_.Ask(this, QStringLiteral("Confirm"), question, TButtons::YesNoCancel, TIcon::Question,
                          TAnswer::Yes) != TAnswer::Yes)
            return;
    }
    Run(wholeText, true);
}

// This runs over the whole text with no output or marking, only collecting unknown words.
void TfrmKunimor::SearchUnknown() {
    if (Busy || !DictionaryLoaded) return;
    Run(true, false);
}

// This runs over the whole text with output but without restyling the source.
void TfrmKunimor::TranslateForRequest() {
    if (Busy || !DictionaryLoaded) return;
    Run(true, true, false);
}

// Only actions owned by the window are disabled; the translate actions stay on, so a new press can
// ask to abort. Read-only panes keep the user from editing text the run is reading or writing.
void TfrmKunimor::SetLongCommand(bool running) {
    for (QAction* a : findChildren<QAction*>())
        if (a != actTranslate && a != actTranslateAll && !a->isSeparator() && a->parent() == this) a->setEnabled(!running);
    Editor->setReadOnly(running);
    Editor2->setReadOnly(running);
    pbTrackingAction_->setVisible(running);
    if (running) statusBar()->showMessage(Msg(TMsg::Translating));
    else statusBar()->clearMessage();
}

// A selection is widened to whole words: it starts at the start of the word WordAt finds at its
// first character and ends no earlier than the end of the word at its last character. For example,
// if that last word spans 6..11 and the selection ends at 8, the range ends at 11.
void TfrmKunimor::Run(bool wholeText, bool marked, bool markSource) {
    Busy = true;
    translating_ = true;
    SetLongCommand(true);
    StatusPanels[4]->clear();
    ClearLists();

    const QString paneText = Editor->toPlainText();
    const TEngineText whole = ToEngine(paneText);
    int rangeStart = 0;
    int rangeEnd = static_cast<int>(whole.text.size());
    const QTextCursor selection = Editor->textCursor();
    if (!wholeText && selection.hasSelection()) {
        rangeStart = WordAt(whole.text, selection.selectionStart()).start;
        const TWordSpan last = WordAt(whole.text, selection.selectionEnd() - 1);
        rangeEnd = std::max(selection.selectionEnd(), last.start + last.length);
    }
    // The range is converted on its own; its setAside data is what FromEngine needs when writing
    // output.
    const TEngineText range = ToEngine(paneText.mid(rangeStart, rangeEnd - rangeStart));

    std::vector<TMark> marks;
    // This counter is shared by every OutputProc call of this run.
    std::size_t nextSetAside = 0;
    QTextCursor output(Editor2->document());
    TTranslateCallbacks callbacks;
    callbacks.UnknownProc = [this](const std::string& word) { UnknownWords.Add(word); };
    callbacks.PositionProc = [](int32_t line, int32_t column, const std::string& word) { AddPosition(line, column, word); };
    if (marked) {
        // Each non-empty OutText piece is appended at the end of the result in its style. OutLine
        // and OutColumn are updated to the position right after it.
        callbacks.OutputProc = [&](int style) {
            if (OutText.empty()) return;
            QTextCharFormat format = ViewFormat(Settings.TextViews[static_cast<std::size_t>(style)]);
            output.movePosition(QTextCursor::End);
            output.insertText(FromEngine(OutText, range.setAside, nextSetAside), format);
            OutLine = output.blockNumber();
            OutColumn = output.positionInBlock();
        };
        if (markSource)
            callbacks.MarkProc = [&](int style, int from, int to) {
                // Empty stretches are dropped.
                if (from < to) marks.push_back({style, from, to});
            };
    }
    // processEvents keeps the window painting during a run and lets the abort question in
    // Translate be answered. The range is at least 1, because a 0..0 range makes the bar show a
    // busy indicator.
    callbacks.ProgressProc = [this](int position, int total) {
        pbTracking_->setRange(0, std::max(total, 1));
        pbTracking_->setValue(position);
        QApplication::processEvents();
    };

    QString failure;
    // The bracket keeps writes to either pane from marking them modified via PaneChanged. At its
    // end the source keeps its saved flag, while the result takes the flag the run left.
    BeginTextUpdate();
    if (marked) {
        // Undo is off while the output is generated, so the generated text does not enter the undo
        // history; switching it off also clears that history.
        Editor2->document()->setUndoRedoEnabled(false);
        Editor2->clear();
    }
    // The output position and the position table are reset so that the table built during this run
    // refers to the new output only.
    OutLine = 0;
    OutColumn = 0;
    ClearPositions();
    // An engine failure is only recorded, so the update bracket and the busy state are always
    // closed before the error box appears.
    try {
        TranslateText(Module, range.text, callbacks);
    } catch (const std::exception& e) {
        failure = FromCp1251(e.what());
    }
    if (marked) Editor2->document()->setUndoRedoEnabled(true);
    if (marked && markSource) {
        // The source shows what became of each word: the text outside the
        // run is other text, the run's stretches in their styles.
        QTextCursor cursor(Editor->document());
        // One edit block makes the whole restyle a single undo step. Text outside any mark takes
        // view style 4, and marks are shifted by rangeStart from range offsets to pane offsets.
        cursor.beginEditBlock();
        cursor.select(QTextCursor::Document);
        cursor.setCharFormat(ViewFormat(Settings.TextViews[4]));
        for (const TMark& mark : marks) {
            cursor.setPosition(rangeStart + mark.from);
            cursor.setPosition(rangeStart + mark.to, QTextCursor::KeepAnchor);
            cursor.setCharFormat(ViewFormat(Settings.TextViews[static_cast<std::size_t>(mark.style)]));
        }
        cursor.endEditBlock();
    }
    EndTextUpdate(true, false);

    translating_ = false;
    Busy = false;
    SetLongCommand(false);
    // The panels show only if the run filled their lists.
    ShowUnknownPanel(true);
    ShowMessagesPanel(true);
    StatusPanels[4]->setText(FromCp1251(StatsText(Counters)));
    if (!failure.isEmpty())
        prompter_.Ask(this, QStringLiteral("Error"), failure, TButtons::Ok, TIcon::Error, TAnswer::Ok);
    // When the user has switched away during a long run, the window asks for attention.
    if (!isActiveWindow()) QApplication::alert(this);
}

void TfrmKunimor::ShowStatistics() {
    TfrmStat dialog(Module, this);
    dialog.exec();
}

// Searches for the selection or, without one, the word at the caret.
void TfrmKunimor::OpenFind(bool replace) {
    // Without a selection, the word at the caret becomes the search text; if there is none, the
    // dialog opens empty.
    const QTextCursor cursor = ActiveEditor->textCursor();
    QString text = cursor.selectedText();
    if (text.isEmpty()) {
        if (const std::optional<TPaneWord> word = PaneWordAt(*ActiveEditor, cursor.position()))
            text = FromCp1251(word->text);
    }
    findDialog_->Open(ActiveEditor, text, replace);
}

void TfrmKunimor::ShowOptions() {
    // The callback takes over the edited settings and reapplies both engine and view settings at
    // once.
    TfrmOptions dialog(Settings, [this](const TSettings& edited) {
        Settings = edited;
        ApplyEngineSettings();
        ApplyViewSettings();
    }, this);
    dialog.exec();
}

void TfrmKunimor::MinimizeToTray() {
    // Without a system tray, the window just stays minimized.
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
    trayIcon_->setToolTip(windowTitle());
    trayIcon_->show();
    hide();
}

void TfrmKunimor::RestoreFromTray() {
    showNormal();
    raise();
    activateWindow();
    trayIcon_->hide();
}

void TfrmKunimor::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The move to the tray is queued, so it runs after the state change has been fully handled.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && Settings.MinimizeToTray)
        QMetaObject::invokeMethod(this, &TfrmKunimor::MinimizeToTray, Qt::QueuedConnection);
}

void TfrmKunimor::keyPressEvent(QKeyEvent* event) {
    // Escape minimizes only when tray minimizing is on; the state change then sends the window to
    // the tray.
    if (event->key() == Qt::Key_Escape && Settings.MinimizeToTray) {
        showMinimized();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TfrmKunimor::ShowAbout() {
    TfrmAbout dialog(this);
    dialog.exec();
}

// Closing is refused during any long command or save. Busy is set around the dictionary question
// so an auto-save tick cannot run meanwhile.
bool TfrmKunimor::CloseAllowed() {
    if (Busy) return false;
    // Even a copy that never saves the dictionary asks about the texts:
    // closing must not lose them silently. Not under Busy: "Yes" saves.
    if (!ConfirmDiscard()) return false;
    Busy = true;
    const bool saved = DictionarySavedForClosing();
    Busy = false;
    return saved;
}

void TfrmKunimor::closeEvent(QCloseEvent* event) {
    if (!CloseAllowed()) {
        event->ignore();
        return;
    }
    // Placement is stored even when nothing is written. Settings and word edits are written only
    // by a first instance that has a dictionary. Write errors are reported but do not stop the
    // close.
    StorePlacement();
    if (DictionaryLoaded && !SecondInstance) {
        try {
            SaveSettingsFile(Settings, options_.SettingsFolder / kSettingsFile);
            WordEdits->Finish(options_.SettingsFolder);
        } catch (const std::exception& e) {
            AddMessage(e.what());
        }
    }
    event->accept();
}

void TfrmKunimor::StorePlacement() {
    // State codes are 2 maximized, 1 minimized, 0 normal. normalGeometry stores the restore size
    // even for a maximized window.
    Settings.MainWindowState = isMaximized() ? 2 : isMinimized() ? 1 : 0;
    Settings.TextPosition = verticalLayout_;
    const QRect r = normalGeometry();
    Settings.FormPlacements[kMainWindowPlacement] = {r.left(), r.top(), r.width(), r.height()};
    Settings.MainBounds = Settings.FormPlacements[kMainWindowPlacement];
}

// Stored coordinates below zero or sizes of zero or less leave the current values. The window is
// then shrunk to fit the screen and moved fully onto it. For example, with an available area of
// 1920×1040 at 0,0, a 900×640 window at x 1800 moves to x 1020. Only the maximized state is
// restored.
void TfrmKunimor::RestorePlacement() {
    const TFormPlacement& p = Settings.FormPlacements[kMainWindowPlacement];
    QRect r = geometry();
    if (p.Left >= 0 && p.Top >= 0) r.moveTo(p.Left, p.Top);
    if (p.Width > 0 && p.Height > 0) r.setSize(QSize(p.Width, p.Height));
    // Keep the window whole on a screen, whatever monitors it was last on.
    const QScreen* screen = QGuiApplication::screenAt(r.center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        r.setSize(r.size().boundedTo(area.size()));
        r.moveLeft(std::clamp(r.left(), area.left(), area.right() - r.width() + 1));
        r.moveTop(std::clamp(r.top(), area.top(), area.bottom() - r.height() + 1));
    }
    setGeometry(r);
    if (Settings.MainWindowState == 2) setWindowState(Qt::WindowMaximized);
}

}  // namespace kunimor::app
