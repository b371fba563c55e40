/*
 * Wires the dictionary menu commands to the main window. The constructor creates each QAction
 * through Command, which ties its triggered signal to a member function together with a fixed
 * language argument (1 for the Belarusian entries, 0 for the Russian ones and for commands that
 * ignore it). AddToMenus places the actions in the window's menus, and SetEnabled follows the
 * dictionary's loaded state. Each browse or theme handler also checks DictionaryLoaded and Busy on
 * the window itself, so a shortcut fired while the window is busy does nothing.
 */
#include "editing/ui/DictionaryCommands.h"

#include "app/MainWindow.h"
#include "editing/ui/AbbreviationBrowser.h"
#include "editing/ui/CollocBrowser.h"
#include "editing/ui/ThemePicker.h"
#include "editing/ui/WordsBrowser.h"
#include "ground/Direction.h"

#include <QAction>
#include <QMenu>

namespace kunimor::app {

TDictionaryCommands::TDictionaryCommands(TfrmKunimor& window, TPrompter& prompter)
    : QObject(&window), window_(window), prompter_(prompter) {
    actBrWordsBel = Command("actBrWordsBel", QStringLiteral("Беларуский словарь..."), QKeySequence(Qt::SHIFT | Qt::Key_F7),
                            &TDictionaryCommands::BrowseWordsOf, 1);
    actBrWordsRus = Command("actBrWordsRus", QStringLiteral("Русский словарь..."), QKeySequence(Qt::CTRL | Qt::Key_F7),
                            &TDictionaryCommands::BrowseWordsOf, 0);
    actBrCollocB = Command("actBrCollocB", QStringLiteral("Беларуские словосочетания..."), QKeySequence(Qt::SHIFT | Qt::Key_F8),
                           &TDictionaryCommands::BrowseCollocationsOf, 1);
    actBrCollocR = Command("actBrCollocR", QStringLiteral("Русские словосочетания..."), QKeySequence(Qt::CTRL | Qt::Key_F8),
                           &TDictionaryCommands::BrowseCollocationsOf, 0);
    actBrAbbr = Command("actBrAbbr", QStringLiteral("Сокращения..."), {}, &TDictionaryCommands::BrowseAbbreviations, 0);
    actSaveDatabase = Command("actSaveDatabase", QStringLiteral("Сохранить словарь"), QKeySequence(Qt::Key_F12), &TDictionaryCommands::Save, 0);
    actSelThemes = Command("actSelThemes", QStringLiteral("Тематики текста..."), {}, &TDictionaryCommands::ChooseTextThemes, 0);
}

// Builds one action owned by the window; run is called with lang whenever it fires. Adding it to
// the window makes its shortcut work even while no menu holding it is open.
QAction* TDictionaryCommands::Command(const char* name, const QString& caption, const QKeySequence& shortcut,
                                      void (TDictionaryCommands::*run)(int), int lang) {
    auto* action = new QAction(caption, &window_);
    // The object name is how language files find the action, so it must stay stable across
    // releases.
    action->setObjectName(QString::fromLatin1(name));  // language files name it
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, [this, run, lang] { (this->*run)(lang); });
    window_.addAction(action);
    return action;
}

// The caller supplies statistics, which is not created here, and it sits between the separator and
// the save command. Only the themes command goes into the text menu.
void TDictionaryCommands::AddToMenus(QMenu& dictionaries, QMenu& text, QAction* statistics) {
    QMenu* words = dictionaries.addMenu(QStringLiteral("Слова"));
    words->setObjectName(QStringLiteral("miWords"));
    words->addActions({actBrWordsBel, actBrWordsRus});
    QMenu* collocations = dictionaries.addMenu(QStringLiteral("Словосочетания"));
    collocations->setObjectName(QStringLiteral("miCollocations"));
    collocations->addActions({actBrCollocB, actBrCollocR});
    dictionaries.addAction(actBrAbbr);
    dictionaries.addSeparator();
    dictionaries.addAction(statistics);
    dictionaries.addAction(actSaveDatabase);
    text.addAction(actSelThemes);
}

// The save command also stays off in a second instance, so only the first instance can write the
// dictionary.
void TDictionaryCommands::SetEnabled(bool loaded) {
    for (QAction* a : {actBrWordsBel, actBrWordsRus, actBrCollocB, actBrCollocR, actBrAbbr, actSelThemes})
        a->setEnabled(loaded);
    actSaveDatabase->setEnabled(loaded && !window_.SecondInstance);
}

void TDictionaryCommands::BrowseWordsOf(int lang) {
    if (!window_.DictionaryLoaded || window_.Busy) return;
    BrowseWords(window_.Module, prompter_, lang, &window_);
}

void TDictionaryCommands::BrowseCollocationsOf(int lang) {
    if (!window_.DictionaryLoaded || window_.Busy) return;
    BrowseCollocations(window_.Module, prompter_, lang, &window_);
}

void TDictionaryCommands::BrowseAbbreviations(int) {
    if (!window_.DictionaryLoaded || window_.Busy) return;
    TfBrAbbr browser(window_.Module, prompter_, &window_);
    browser.exec();
}

// Unlike the other handlers, saving is not gated on DictionaryLoaded or Busy here; it goes
// straight to the window's AutoSave.
void TDictionaryCommands::Save(int) { window_.AutoSave(); }

void TDictionaryCommands::ChooseTextThemes(int) {
    if (!window_.DictionaryLoaded || window_.Busy) return;
    // Passed by reference as the entry theme that the picker may fill in; its value afterwards is
    // not used.
    int noEntryTheme = 0;
    SelectThemes(window_.Module, SourceLang, true, noEntryTheme, &window_);
}

}  // namespace kunimor::app
