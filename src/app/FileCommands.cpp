/*
 * Holds the File menu's commands for the main window: opening a text or RTF file into the source
 * pane, saving either pane as text in a chosen code page, saving the result pane as RTF, the
 * recent-files menu and opening files dropped on the window. Loading and saving go through
 * LoadTextFile, SaveTextFile and SaveRtfFile, which refuse while the window's Busy flag is set,
 * show a status hint while working and report failures through the prompter. SourceFileName,
 * ResultFileName, FileCodePage, sourceIsRtf_ and crlf_ describe the open document: naming the
 * source drops the result's name, and the code page and line ends of the last load are reused when
 * saving. Start reads the recent files from the settings and builds their menu.
 */
#include "app/FileCommands.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSaveFile>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "app/DocumentNames.h"
#include "app/DocumentText.h"
#include "app/MainWindow.h"
#include "app/PaneRtf.h"
#include "app/ProgramTexts.h"
#include "app/Prompter.h"
#include "app/RtfReader.h"
#include "app/Settings.h"
#include "app/TextViewFormat.h"
#include "ground/CodePages.h"

namespace kunimor::app {
namespace {

// In the interface language of the moment.
QStringList TextFilters() {
    // Built anew on each call, so every dialog shows the filter names of the language in use at
    // that moment; the order must stay fixed because the chosen position is kept in
    // openFilterIndex_ and offered back.
    return {Msg(TMsg::FilterTexts), Msg(TMsg::FilterPages), Msg(TMsg::FilterSpecial), Msg(TMsg::FilterPrograms),
            Msg(TMsg::FilterAll)};
}

QStringList RtfFilters() { return {Msg(TMsg::FilterRtf), Msg(TMsg::FilterAll)}; }

// codePage is used directly as an index into CodePageNames, so it must be one of that table's
// positions.
QString CodePageName(int codePage) {
    const std::string_view name = CodePageNames[static_cast<std::size_t>(codePage)];
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

// Only the last four characters are compared, ignoring case: "A.RTF" counts, "a.rtf.txt" does not.
bool IsRtfName(const QString& name) { return name.right(4).toLower() == QStringLiteral(".rtf"); }

// Puts RTF runs into a pane, each in its colour, style and size; what the
// file leaves unsaid looks like normal text.
void InsertRuns(QTextEdit& pane, const std::vector<TRtfRun>& runs) {
    QTextCursor cursor(pane.document());
    for (const TRtfRun& run : runs) {
        // Each run starts from the first text view's look, then takes the run's colour only when
        // it has one, its style always and its size only when above zero.
        TTextView view = Settings.TextViews[0];
        if (run.hasColor) view.Color = run.color;
        view.Style = run.style;
        QTextCharFormat format = ViewFormat(view);
        if (run.fontSize > 0) format.setFontPointSize(run.fontSize);
        QString text = QString::fromStdU16String(run.text);
        // Carriage returns from the RTF text become "\n", so each one starts a new line in the
        // pane.
        text.replace(QChar(u'\r'), QChar(u'\n'));
        cursor.insertText(text, format);
    }
}

}  // namespace

TFileCommands::TFileCommands(TfrmKunimor& window, TPrompter& prompter)
    : QObject(&window), window_(window), prompter_(prompter) {
    // Actions are owned by the window, so they live as long as it; a shortcut is set only when
    // keys are given, and triggering calls the slot.
    auto make = [this](const QString& caption, const QKeySequence& keys, auto slot) {
        auto* action = new QAction(caption, &window_);
        if (!keys.isEmpty()) action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    // F3 opens, F2 saves the result and Ctrl+F2 saves the source.
    actOpen = make(QStringLiteral("Открыть..."), QKeySequence(Qt::Key_F3), [this] { Open(); });
    actSaveOrig = make(QStringLiteral("Сохранить оригинал"), QKeySequence(Qt::CTRL | Qt::Key_F2),
                       [this] { Save(TPane::Source); });
    actSaveAsOrig = make(QStringLiteral("Сохранить оригинал как..."), {}, [this] { SaveAs(TPane::Source); });
    actSaveRes = make(QStringLiteral("Сохранить результат"), QKeySequence(Qt::Key_F2), [this] { Save(TPane::Result); });
    actSaveAsRes = make(QStringLiteral("Сохранить результат как..."), {}, [this] { SaveAs(TPane::Result); });
    actSaveResWithMarkup = make(QStringLiteral("Сохранить результат с разметкой..."), {}, [this] { SaveWithMarkup(); });
    MRUMenu = new QMenu(QStringLiteral("Последние файлы"), &window_);
    MRUMenu->setObjectName(QStringLiteral("MRUMenu"));
    const std::pair<QAction*, const char*> names[] = {
        {actOpen, "actOpen"},         {actSaveOrig, "actSaveOrig"},   {actSaveAsOrig, "actSaveAsOrig"},
        {actSaveRes, "actSaveRes"},   {actSaveAsRes, "actSaveAsRes"}, {actSaveResWithMarkup, "actSaveResWithMarkup"}};
    // The object names let language files, through paths from the window, reach and retitle these
    // actions.
    for (const auto& [action, name] : names) action->setObjectName(QString::fromLatin1(name));
    // The recent-files submenu stays hidden until RebuildRecentMenu finds at least one entry.
    MRUMenu->menuAction()->setVisible(false);

    // The save commands are there while their pane holds unsaved text.
    const std::pair<QTextEdit*, QAction*> saves[] = {{window_.Editor, actSaveOrig}, {window_.Editor2, actSaveRes}};
    for (const auto& [pane, action] : saves) {
        // modificationChanged fires only on a change, so each action first takes the pane's
        // present state.
        action->setEnabled(pane->document()->isModified());
        connect(pane->document(), &QTextDocument::modificationChanged, action, &QAction::setEnabled);
    }
    // Lets the window ask for a pane to be saved through the same path as the Save commands,
    // including the Save As fallback.
    window_.SaveText = [this](TPane pane) { Save(pane); };

    window_.setAcceptDrops(true);
    // Drag and drop events reach a QTextEdit's viewport rather than the edit itself, so the filter
    // sits on the viewports; without it a dropped file would be pasted as text. The window's own
    // filter catches drops elsewhere.
    for (QTextEdit* pane : {window_.Editor, window_.Editor2}) pane->viewport()->installEventFilter(this);
    window_.installEventFilter(this);
}

// Inserted before the given action, in this order: Open, the recent submenu, a separator, the five
// save commands, another separator.
void TFileCommands::AddToMenu(QMenu& file, QAction* before) {
    file.insertAction(before, actOpen);
    file.insertMenu(before, MRUMenu);
    file.insertSeparator(before);
    file.insertActions(before, {actSaveOrig, actSaveAsOrig, actSaveRes, actSaveAsRes, actSaveResWithMarkup});
    file.insertSeparator(before);
}

void TFileCommands::Start() {
    recent_ = TRecentFiles::FromSettings(Settings.RecentFiles);
    RebuildRecentMenu();
}

void TFileCommands::ShowHint(const QString& hint) {
    if (hint.isEmpty()) window_.statusBar()->clearMessage();
    else window_.statusBar()->showMessage(hint);
}

void TFileCommands::SetFileName(const QString& name) {
    // LoadDir follows each named file's folder, so the next open or save dialog starts there; an
    // empty name leaves it as it was.
    if (!name.isEmpty()) Settings.LoadDir = QFileInfo(name).absolutePath().toStdString();
    SourceFileName = name;
    // A new source name always forgets the result's file, so the next result save asks for a name
    // again.
    ResultFileName.clear();
    UpdateTitle();
}

void TFileCommands::UpdateTitle() {
    const QString program = Msg(TMsg::MainCaption);
    window_.setWindowTitle(SourceFileName.isEmpty() ? program
                                                    : QFileInfo(SourceFileName).fileName() + QStringLiteral(" - ") + program);
}

void TFileCommands::SetFileCodePage(int codePage) {
    FileCodePage = codePage;
    // Status panel 3 shows the document's code page by name.
    window_.StatusPanels[3]->setText(CodePageName(codePage));
}

void TFileCommands::NewDocument() {
    SetFileName({});
    SetFileCodePage(kCpAnsi);
    sourceIsRtf_ = false;
    crlf_ = false;
    // Clearing the undo history keeps the new document from undoing back into the previous one.
    for (QTextEdit* pane : {window_.Editor, window_.Editor2}) pane->document()->clearUndoRedoStacks();
}

void TFileCommands::Open() {
    // Nothing happens while busy or when the user keeps the unsaved text.
    if (window_.Busy || !window_.ConfirmDiscard()) return;
    const TFileChoice proposed{QString::fromStdString(Settings.LoadDir), FileCodePage, openFilterIndex_};
    const std::optional<TFileChoice> chosen = prompter_.ChooseFile(&window_, TFileDialog::OpenText,
                                                                   Msg(TMsg::OpenCaption), proposed, TextFilters());
    if (!chosen) return;
    // A negative filter index from the dialog is stored as 0, the first filter.
    openFilterIndex_ = std::max(0, chosen->filterIndex);
    Settings.LoadDir = QFileInfo(chosen->path).absolutePath().toStdString();
    LoadTextFile(chosen->path, chosen->codePage);
}

bool TFileCommands::LoadTextFile(const QString& name, int codePage) {
    if (window_.Busy) return false;
    // isFile is false both for a missing path and for a folder; either gives a warning and no
    // load.
    if (!QFileInfo(name).isFile()) {
        prompter_.Ask(&window_, QStringLiteral("Warning"), Msg(TMsg::FileNotFound).arg(name),
                      TButtons::Ok, TIcon::Warning, TAnswer::Ok);
        return false;
    }
    // Busy is set from here on, and every return below clears it first.
    window_.Busy = true;
    ShowHint(Msg(TMsg::LoadingFile));
    QFile file(name);
    QByteArray bytes;
    // The comma operator reads all bytes and then checks the error, so read is false when opening
    // fails or reading reports an error; an empty file reads as success with no bytes.
    const bool read = file.open(QIODevice::ReadOnly) && (bytes = file.readAll(), file.error() == QFileDevice::NoError);
    file.close();
    if (!read) {
        ShowHint({});
        window_.Busy = false;
        prompter_.Ask(&window_, QStringLiteral("Error"), Msg(TMsg::CannotLoad).arg(name),
                      TButtons::Ok, TIcon::Error, TAnswer::Ok);
        return false;
    }
    const std::string_view content(bytes.constData(), std::size_t(bytes.size()));
    // RTF needs both an .rtf name and RTF content; a file named .rtf holding plain text is decoded
    // as text in the chosen code page.
    const bool rtf = IsRtfName(name) && LooksLikeRtf(content);

    window_.BeginTextUpdate();
    window_.Editor->clear();
    window_.Editor2->clear();
    if (rtf) {
        InsertRuns(*window_.Editor, ReadRtf(content));
        crlf_ = false;
    } else {
        // The decoder may settle on another code page than the one asked for, which replaces it,
        // and notes whether lines ended in CR LF so saving writes them the same way.
        const TDecodedText decoded = DecodeDocument(content, codePage);
        codePage = decoded.codePage;
        crlf_ = decoded.crlf;
        // The plain text is inserted in the first text view's format, as RTF runs without their
        // own look are.
        window_.Editor->setCurrentCharFormat(ViewFormat(Settings.TextViews[0]));
        window_.Editor->insertPlainText(decoded.text);
    }
    // Clearing undo here means the load itself cannot be undone.
    for (QTextEdit* pane : {window_.Editor, window_.Editor2}) pane->document()->clearUndoRedoStacks();
    window_.EndTextUpdate(false, false);
    sourceIsRtf_ = rtf;
    SetFileName(name);
    SetFileCodePage(codePage);
    // The recent entry keeps the code page actually used, so reopening it from the menu decodes
    // the file the same way.
    AddRecentFile(name, FileCodePage);

    // Text from the Latin-script code page is Belarusian, so the Belarusian-to-Russian direction
    // is set through its action; other text leaves the direction to the window's own detection.
    if (codePage == kCpLatinka) window_.actBel2Rus->trigger();
    else window_.DetectDirection();
    window_.Editor->moveCursor(QTextCursor::Start);
    window_.UpdateCaretStatus();
    ShowHint({});
    // The inserts above marked both panes modified; clearing that disables the save commands until
    // the user edits.
    window_.SetModified(false, TPane::Source);
    window_.SetModified(false, TPane::Result);
    window_.ClearLists();
    window_.Busy = false;
    return true;
}

bool TFileCommands::WriteFile(const QString& name, const std::string& bytes) {
    // QSaveFile writes to a temporary file and puts it in place only on commit, so a failed save
    // leaves the old file as it was.
    QSaveFile file(name);
    // Failing to open, a short write or a failed commit all end in the same message, carrying the
    // file's error text; cancelWriting drops what was written.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()) &&
        file.commit())
        return true;
    file.cancelWriting();
    prompter_.Ask(&window_, QStringLiteral("Error"),
                  Msg(TMsg::CannotSave).arg(name, file.errorString()), TButtons::Ok,
                  TIcon::Error, TAnswer::Ok);
    return false;
}

bool TFileCommands::SaveTextFile(const QString& name, TPane pane, int codePage) {
    if (window_.Busy) return false;
    QTextEdit* editor = pane == TPane::Source ? window_.Editor : window_.Editor2;
    // The text is encoded with the line ends of the last load (crlf_) and the DopLatCoding setting
    // as a flag.
    const TEncodedText encoded = EncodeDocument(editor->toPlainText(), codePage, Settings.DopLatCoding == 1, crlf_);
    // When characters cannot be written in this code page, the user is asked with No as default;
    // any answer but Yes writes nothing and returns false.
    if (encoded.lost > 0 &&
        prompter_.Ask(&window_, QStringLiteral("Confirm"),
                      Msg(TMsg::LossySave)
                          .arg(CodePageName(codePage))
                          .arg(encoded.lost),
                      TButtons::YesNo, TIcon::Question, TAnswer::No) != TAnswer::Yes)
        return false;
    window_.Busy = true;
    ShowHint(Msg(TMsg::SavingFile));
    const bool written = WriteFile(name, encoded.bytes);
    ShowHint({});
    window_.Busy = false;
    if (!written) return false;
    // Saving the source renames the document and marks it plain text, so a later Save no longer
    // warns about RTF; a result save only records its name.
    if (pane == TPane::Source) {
        SetFileName(name);
        sourceIsRtf_ = false;
    } else {
        ResultFileName = name;
    }
    // The code page just written becomes the document's, and the next Save uses it.
    SetFileCodePage(codePage);
    window_.SetModified(false, pane);
    return true;
}

bool TFileCommands::SaveRtfFile(const QString& name) {
    if (window_.Busy) return false;
    window_.Busy = true;
    ShowHint(Msg(TMsg::SavingFile));
    // Only the result pane is written as RTF, with the font settings; the file names, code page
    // and modified flags stay as they were.
    const bool written = WriteFile(name, PaneRtf(*window_.Editor2->document(), Settings.FontName, Settings.FontSize));
    ShowHint({});
    window_.Busy = false;
    return written;
}

void TFileCommands::Save(TPane pane) {
    const QString& name = pane == TPane::Source ? SourceFileName : ResultFileName;
    // A pane with no file yet is saved as with Save As.
    if (name.isEmpty()) {
        SaveAs(pane);
        return;
    }
    if (pane == TPane::Source && sourceIsRtf_) {
        // Saving writes plain text: the file's markup would be gone.
        switch (prompter_.Ask(&window_, QStringLiteral("Confirm"),
                              Msg(TMsg::RtfAsPlain)
                                  .arg(QFileInfo(name).fileName()),
                              TButtons::YesNoCancel, TIcon::Question, TAnswer::No)) {
            // Yes writes plain text over the RTF file, No opens Save As instead, and Cancel or
            // closing the question does nothing.
            case TAnswer::Yes: break;
            case TAnswer::No: SaveAs(pane); return;
            default: return;
        }
    }
    SaveTextFile(name, pane, FileCodePage);
}

void TFileCommands::SaveAs(TPane pane) {
    // The proposal starts with the document's code page and the first filter.
    TFileChoice proposed{{}, FileCodePage, 0};
    QString caption;
    if (pane == TPane::Source) {
        caption = Msg(TMsg::SaveSourceAs);
        proposed.path = SourceFileName.isEmpty() ? QStringLiteral("text") : SourceFileName;
    } else {
        caption = Msg(TMsg::SaveResultAs);
        // The result keeps its own file if it has one, else a name derived from the source in the
        // source's folder with the open filter ("/t/doc.txt" gives "doc - " plus the word before
        // ".txt"), else "text".
        if (!ResultFileName.isEmpty()) {
            proposed.path = ResultFileName;
        } else if (!SourceFileName.isEmpty()) {
            const std::string name =
                ProposedResultName(SourceFileName.toStdString(), Msg(TMsg::TranslationFileWord).toStdString());
            proposed.path = QFileInfo(SourceFileName).dir().filePath(QString::fromStdString(name));
            proposed.filterIndex = openFilterIndex_;
        } else {
            proposed.path = QStringLiteral("text");
        }
    }
    // A relative proposal is placed in the folder of the last load.
    if (QFileInfo(proposed.path).isRelative() && !Settings.LoadDir.empty())
        proposed.path = QDir(QString::fromStdString(Settings.LoadDir)).filePath(proposed.path);
    const std::optional<TFileChoice> chosen =
        prompter_.ChooseFile(&window_, TFileDialog::SaveText, caption, proposed, TextFilters());
    if (!chosen) return;
    // After a successful save SaveTextFile has set the pane's name and FileCodePage, so the recent
    // entry gets the new file and the code page just used.
    if (SaveTextFile(chosen->path, pane, chosen->codePage))
        AddRecentFile(pane == TPane::Source ? SourceFileName : ResultFileName, FileCodePage);
}

void TFileCommands::SaveWithMarkup() {
    // The name is derived from the result's file, else the source's; with neither it is "text - "
    // plus the word and ".rtf", with no folder.
    const QString proposed =
        QString::fromStdString(ProposedMarkupName(ResultFileName.toStdString(), SourceFileName.toStdString(),
                                                  Msg(TMsg::TranslationFileWord).toStdString()));
    const std::optional<TFileChoice> chosen =
        prompter_.ChooseFile(&window_, TFileDialog::SaveRtf, Msg(TMsg::SaveMarkupAs),
                             {proposed, 0, 0}, RtfFilters());
    if (chosen) SaveRtfFile(chosen->path);
}

// The list goes to the settings at once, so it is kept even if the program ends before its
// settings are written again.
void TFileCommands::AddRecentFile(const QString& path, int codePage) {
    recent_.Add(path.toStdString(), codePage);
    Settings.RecentFiles = recent_.ToSettings();
    RebuildRecentMenu();
}

// Every item captures its path and code page by value, so it reopens the file with the code page
// stored for it, even after the list has changed.
void TFileCommands::RebuildRecentMenu() {
    MRUMenu->clear();
    for (const TRecentFile& entry : recent_.Entries()) {
        const QString path = QString::fromStdString(entry.path);
        QAction* item = MRUMenu->addAction(QFileInfo(path).fileName());
        item->setToolTip(path);
        item->setStatusTip(path);
        connect(item, &QAction::triggered, this, [this, path, codePage = entry.codePage] {
            if (!window_.Busy && window_.ConfirmDiscard()) LoadTextFile(path, codePage);
        });
    }
    MRUMenu->setToolTipsVisible(true);
    MRUMenu->menuAction()->setVisible(!recent_.Entries().empty());
}

// Only the first dropped path is used, and it is asked about with Yes as default; it loads with
// the ANSI code page as the starting choice.
void TFileCommands::FilesDropped(const QStringList& paths) {
    if (paths.isEmpty() || window_.Busy || !window_.ConfirmDiscard()) return;
    const QString name = paths.front();
    if (prompter_.Ask(&window_, QStringLiteral("Confirm"), Msg(TMsg::LoadDropped).arg(name),
                      TButtons::YesNoCancel, TIcon::Question, TAnswer::Yes) == TAnswer::Yes)
        LoadTextFile(name, kCpAnsi);
}

// Files dropped on a pane open instead of being pasted there as text.
bool TFileCommands::eventFilter(QObject* watched, QEvent* event) {
    // Only local files count; drags of text or of other URLs fall through to the pane's normal
    // handling.
    const auto localFiles = [](const QMimeData* data) {
        QStringList paths;
        if (data && data->hasUrls())
            for (const QUrl& url : data->urls())
                if (url.isLocalFile()) paths << url.toLocalFile();
        return paths;
    };
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (localFiles(drag->mimeData()).isEmpty()) break;
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QStringList paths = localFiles(drop->mimeData());
            if (paths.isEmpty()) break;
            drop->acceptProposedAction();
            // The drag source waits for the drop to end before the questions come.
            QMetaObject::invokeMethod(this, [this, paths] { FilesDropped(paths); }, Qt::QueuedConnection);
            // Returning true keeps the pane from inserting the dropped data.
            return true;
        }
        default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kunimor::app
