/*
 * Spelling commands of the main window: a check that colours the words of the active pane, a
 * correction that rewrites its text, a jump to the next coloured word and a context-menu entry
 * with suggestions. The long commands run inside a TSpellingRun, which marks the window busy and
 * both editors read-only and undoes that on any exit. Before each use, PrepareAnalyzer gives the
 * shared Analyzer the settings and the language of the active pane, and a TDictionarySpelling is
 * held around every CheckText or CheckWord call. Text goes to the analyzer through ToEngine and
 * comes back through FromEngine.
 */
#include "app/SpellingCommands.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QProgressBar>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QLabel>

#include <optional>
#include <vector>

#include "app/MainWindow.h"
#include "app/OutputVariants.h"
#include "app/PaneText.h"
#include "app/ProgramTexts.h"
#include "app/Prompter.h"
#include "app/Settings.h"
#include "app/TextViewFormat.h"
#include "app/WordAt.h"
#include "dictionary/DictionarySpelling.h"
#include "ground/CharClasses.h"
#include "ground/Direction.h"

namespace kunimor::app {

namespace {


// Resets what a long spelling command changed, however it ends.
class TSpellingRun {
public:
    // The flag is checking_, so a second F7 during the check sees Busy together with checking_ and
    // offers to abort instead of starting again.
    TSpellingRun(TfrmKunimor& window, QAction& action, bool& flag) : window_(window), action_(action), flag_(flag) {
        window.Busy = true;
        flag = true;
        action.setCheckable(true);
        action.setChecked(true);
        window.statusBar()->showMessage(Msg(TMsg::Checking));
        // The counts panel is cleared here and filled again by ShowCounts once the command is
        // over.
        window.StatusPanels[4]->clear();
        window.Editor->setReadOnly(true);
        window.Editor2->setReadOnly(true);
    }
    // Runs on a normal return and when an exception leaves the command, so the window never stays
    // busy or read-only; the action stays checkable, only unchecked.
    ~TSpellingRun() {
        action_.setChecked(false);
        window_.statusBar()->clearMessage();
        window_.Editor->setReadOnly(false);
        window_.Editor2->setReadOnly(false);
        flag_ = false;
        window_.Busy = false;
    }
    TSpellingRun(const TSpellingRun&) = delete;
    TSpellingRun& operator=(const TSpellingRun&) = delete;

private:
    TfrmKunimor& window_;
    QAction& action_;
    bool& flag_;
};

// Only colour and style are compared, so other format properties do not stop a match.
bool LooksLike(const QTextCharFormat& format, const TTextView& view) {
    return ColorOfFormat(format) == view.Color && StyleOfFormat(format) == view.Style;
}

// A view that looks like normal text marks nothing.
bool MarksWords(const TTextView& view) {
    // TextViews[0] is the view of plain text, which the other views are compared with.
    return view.Color != Settings.TextViews[0].Color || view.Style != Settings.TextViews[0].Style;
}

// The last character before from that is not a gap character, or 0.
char PrevCharBefore(const std::string& text, int from) {
    while (from > 0 && GapChars().Contains(text[static_cast<std::size_t>(from - 1)])) --from;
    // Gives '\0' when from is 0 or only gap characters come before it.
    return from > 0 ? text[static_cast<std::size_t>(from - 1)] : '\0';
}

}  // namespace

// The actions are added to the window so their shortcuts work even when no menu shows them; the
// frequency lists' errors are reported through the prompter.
TSpellingCommands::TSpellingCommands(TfrmKunimor& window, TPrompter& prompter)
    : QObject(&window), window_(window), prompter_(prompter) {
    actOrfoAnalyze = new QAction(QStringLiteral("Правописание"), &window);
    actOrfoAnalyze->setShortcut(QKeySequence(Qt::Key_F7));
    actOrfoCorrection = new QAction(QStringLiteral("Исправить"), &window);
    actOrfoCorrection->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F7));
    actSearchNextError = new QAction(QStringLiteral("Следующая ошибка"), &window);
    actSearchNextError->setShortcut(QKeySequence(Qt::Key_F11));
    for (QAction* a : {actOrfoAnalyze, actOrfoCorrection, actSearchNextError}) window.addAction(a);
    connect(actOrfoAnalyze, &QAction::triggered, this, &TSpellingCommands::OrfoAnalyze);
    connect(actOrfoCorrection, &QAction::triggered, this, &TSpellingCommands::OrfoCorrection);
    connect(actSearchNextError, &QAction::triggered, this, &TSpellingCommands::FindNextMark);
    ProcessFreqLists().OnMessage = [this](const std::string& text) {
        prompter_.Ask(&window_, QStringLiteral("Error"), FromCp1251(text), TButtons::Ok, TIcon::Error, TAnswer::Ok);
    };
}

int TSpellingCommands::SpellingLanguage() const {
    // The result pane Editor2 is checked in the target language; any other pane in the source
    // language.
    return window_.ActiveEditor == window_.Editor2 ? TargetLang : SourceLang;
}

void TSpellingCommands::PrepareAnalyzer(bool explain) {
    ProcessFreqLists().DataFolder = window_.Module.FDataDir;
    Analyzer.EuristicAnalyze = Settings.EuristicAnalyze;
    Analyzer.ShowWarnings = Settings.ShowWarnings;
    Analyzer.DictionaryHelps = Settings.SpellWithDictionary;
    // The correction and the context menu pass true and read SpellExplanation or the lists it
    // needs; the plain check passes false.
    Analyzer.SetSpellLanguage(SpellingLanguage(), explain);
}

void TSpellingCommands::ShowCounts() {
    // With 3 errors and 1 warning the panel shows SpellCounts with 3 and 1; with 0 and 0 it shows
    // NoSpellErrors.
    const int errors = Analyzer.SpellErrors, warnings = Analyzer.SpellWarnings;
    window_.StatusPanels[4]->setText(errors + warnings != 0
                                         ? Msg(TMsg::SpellCounts).arg(errors).arg(warnings)
                                         : Msg(TMsg::NoSpellErrors));
}

// The range a command works on, widened to whole words: the selection (to
// its last character when toLastCharacter), else the whole text.
QString TSpellingCommands::CheckRange(QTextEdit& pane, bool toLastCharacter, int& from, int& to) const {
    // Word bounds come from WordAt on the engine text, and its positions are used as positions in
    // the pane.
    const QString text = pane.toPlainText();
    const std::string engine = ToEngine(text).text;
    from = 0;
    to = static_cast<int>(text.size());
    const QTextCursor cursor = pane.textCursor();
    if (cursor.hasSelection()) {
        from = WordAt(engine, cursor.selectionStart()).start;
        // With toLastCharacter the word holding the last selected character, at selectionEnd() -
        // 1, is used; otherwise the word WordAt finds at the end position itself. The max keeps
        // the range from ever ending before the selection.
        const TWordSpan last = WordAt(engine, toLastCharacter ? cursor.selectionEnd() - 1 : cursor.selectionEnd());
        to = std::max(cursor.selectionEnd(), last.start + last.length);
    }
    return text.mid(from, to - from);
}

void TSpellingCommands::OrfoAnalyze() {
    // This branch runs inside the processEvents of a running check; the click unchecked the
    // checkable action, so it is checked again, and SpellAbort is what the running CheckText is
    // stopped by. Other busy states ignore the command.
    if (window_.Busy) {
        if (checking_) {
            actOrfoAnalyze->setChecked(true);
            if (prompter_.Ask(&window_, QStringLiteral("Confirm"), Msg(TMsg::AbortCheck),
                              TButtons::YesNo, TIcon::Question, TAnswer::No) == TAnswer::Yes)
                Analyzer.SpellAbort = true;
        }
        return;
    }
    TSpellingRun run(window_, *actOrfoAnalyze, checking_);
    QTextEdit& pane = *window_.ActiveEditor;
    PrepareAnalyzer(false);
    pane.setFocus();
    int from = 0, to = 0;
    // Only the range is handed over, so the callback's offsets are relative to it and from shifts
    // them back into the pane.
    Analyzer.SpellText = ToEngine(CheckRange(pane, false, from, to)).text;
    window_.BeginTextUpdate();
    QTextCursor cursor(pane.document());
    // One edit block, so all the colouring is undone in one step.
    cursor.beginEditBlock();
    try {
        TDictionarySpelling lent(Analyzer, window_.Module);
        Analyzer.CheckText({},
                           [&](int verdict, int start, int end) {
                               if (start >= end) return;
                               cursor.setPosition(from + start);
                               cursor.setPosition(from + end, QTextCursor::KeepAnchor);
                               cursor.setCharFormat(ViewFormat(Settings.TextViews[static_cast<std::size_t>(verdict)]));
                           },
                           [](int, int) { QApplication::processEvents(); });
    } catch (const std::exception& e) {
        // The exception is shown and swallowed, so the edit block and the text update below are
        // still closed.
        prompter_.Ask(&window_, QStringLiteral("Error"), FromCp1251(e.what()), TButtons::Ok, TIcon::Error, TAnswer::Ok);
    }
    cursor.endEditBlock();
    window_.EndTextUpdate(true, true);
    ShowCounts();
}

void TSpellingCommands::OrfoCorrection() {
    if (window_.Busy) return;
    if (prompter_.Ask(&window_, QStringLiteral("Confirm"), Msg(TMsg::ConfirmCorrection), TButtons::YesNoCancel, TIcon::Question,
                      TAnswer::Yes) != TAnswer::Yes)
        return;
    TSpellingRun run(window_, *actOrfoCorrection, checking_);
    QTextEdit& pane = *window_.ActiveEditor;
    // Tells EndTextUpdate which pane the correction changed.
    const bool source = &pane == window_.Editor;
    pane.setFocus();
    int from = 0, to = 0;
    const TEngineText range = ToEngine(CheckRange(pane, true, from, to));
    // The lists are loaded first: without the frequency check the
    // correction still needs them to tell slips from words it lacks.
    PrepareAnalyzer(true);
    const bool frequencyCheck = Analyzer.UseFreqCheck;
    // Switched off for the correction only; restored below even after a failure, since the catch
    // swallows it.
    Analyzer.UseFreqCheck = false;
    // The corrected text is built whole and put in place once, so that a
    // failure leaves the pane as it was and one undo brings it back.
    std::string corrected;
    QString failure;
    try {
        TDictionarySpelling lent(Analyzer, window_.Module);
        Analyzer.SpellText = range.text;
        Analyzer.CheckText([&](const std::string& piece) { corrected += piece; }, {},
                           [](int, int) { QApplication::processEvents(); });
    } catch (const std::exception& e) {
        failure = FromCp1251(e.what());
    }
    Analyzer.UseFreqCheck = frequencyCheck;
    if (failure.isEmpty()) {
        std::size_t next = 0;
        // FromEngine puts back what ToEngine set aside, counting from the first such piece.
        const QString text = FromEngine(corrected, range.setAside, next);
        // An unchanged range leaves the pane alone: no undo step, and it does not become modified.
        if (text != pane.toPlainText().mid(from, to - from)) {
            window_.BeginTextUpdate();
            QTextCursor cursor(pane.document());
            cursor.setPosition(from);
            cursor.setPosition(to, QTextCursor::KeepAnchor);
            // Replacing the whole range with one insertText makes the correction a single undo
            // step.
            cursor.insertText(text);
            // the corrected pane is changed: it must not pass for saved
            window_.EndTextUpdate(!source, source);
        }
    } else {
        prompter_.Ask(&window_, QStringLiteral("Error"), failure, TButtons::Ok, TIcon::Error, TAnswer::Ok);
    }
    ShowCounts();
}

void TSpellingCommands::FindNextMark() {
    QTextEdit& pane = *window_.ActiveEditor;
    pane.setFocus();
    QTextDocument& document = *pane.document();
    // characterCount includes the final paragraph separator, so one less is the length of the
    // text.
    const int length = document.characterCount() - 1;
    std::vector<bool> marked(static_cast<std::size_t>(std::max(length, 0)), false);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // A view that looks like plain text can't be told apart from it, so such a view marks
            // nothing here.
            const bool error = MarksWords(Settings.TextViews[2]) && LooksLike(format, Settings.TextViews[2]);
            const bool warning = MarksWords(Settings.TextViews[3]) && LooksLike(format, Settings.TextViews[3]);
            if (!error && !warning) continue;
            for (int p = fragment.position(); p < fragment.position() + fragment.length() && p < length; ++p)
                marked[static_cast<std::size_t>(p)] = true;
        }
    }
    // a character's format is the one after its position: the one at p
    // describes the character p
    int p = pane.textCursor().position();
    while (p < length && marked[static_cast<std::size_t>(p)]) ++p;
    while (p < length && !marked[static_cast<std::size_t>(p)]) ++p;
    if (p >= length) return;
    QTextCursor cursor = pane.textCursor();
    cursor.setPosition(p);
    pane.setTextCursor(cursor);
}

void TSpellingCommands::AddOrfoMenu(QMenu& menu, QTextEdit& pane, int position) {
    // A position on no word adds nothing to the menu.
    std::optional<TPaneWord> word = PaneWordAt(pane, position);
    if (!word) return;
    const std::string text = ToEngine(pane.toPlainText()).text;
    // CheckWord is given the last non-gap character before the word along with the word.
    const char prevChar = PrevCharBefore(text, word->cursor.selectionStart());
    PrepareAnalyzer(true);
    int verdict = kSpellCorrect;
    {
        TDictionarySpelling lent(Analyzer, window_.Module);
        verdict = Analyzer.CheckWord(prevChar, word->text);
    }
    // Correct words and non-words add no submenu.
    if (verdict != kSpellError && verdict != kSpellWarning) return;
    const QString written = FromCp1251(word->text);
    QMenu* orfoMenu = menu.addMenu(QStringLiteral("\"%1\"").arg(written));
    orfoMenu->setObjectName(QStringLiteral("OrfoMenu"));
    orfoMenu->menuAction()->setStatusTip(verdict == kSpellError
                                             ? Msg(TMsg::WordHasErrors).arg(written)
                                             : Msg(TMsg::WordMaybeWrong).arg(written));
    const int language = SpellingLanguage();
    for (const std::string& suggestion : Analyzer.SpellSuggestions) {
        QAction* item = orfoMenu->addAction(FromCp1251(suggestion));
        item->setStatusTip(Msg(TMsg::ReplacementHint));
        // The language is captured because the active pane may change before the click; the lambda
        // is mutable because insertText moves the captured cursor.
        connect(item, &QAction::triggered, this, [this, word = *word, suggestion, prevChar, language]() mutable {
            Analyzer.SetSpellLanguage(language, false);
            int shown = kSpellCorrect;
            {
                TDictionarySpelling lent(Analyzer, window_.Module);
                shown = Analyzer.CheckWord(prevChar, suggestion);
            }
            // A suggestion judged not a word is given the plain-text view.
            if (shown == kSpellNotAWord) shown = kSpellCorrect;
            // The replacement gets the view of its own verdict, so it looks as a fresh check would
            // mark it.
            word.cursor.insertText(FromCp1251(suggestion), ViewFormat(Settings.TextViews[static_cast<std::size_t>(shown)]));
        });
    }
    menu.addSeparator();
    window_.AddMessage(ToEngine(Msg(TMsg::CheckingWord).arg(written)).text);
    std::string line;
    // The explanation's lines are split at '\r', and each becomes one message; a last line with no
    // '\r' after it is added below.
    for (char c : Analyzer.SpellExplanation) {
        if (c != '\r') {
            line += c;
            continue;
        }
        window_.AddMessage(line);
        line.clear();
    }
    if (!line.empty()) window_.AddMessage(line);
    window_.ShowMessagesPanel(true);
    window_.activateWindow();
}

}  // namespace kunimor::app
