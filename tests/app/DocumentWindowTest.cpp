/*
 * Tests the main window's file handling and its outside interfaces through MainWindowFixture. The
 * file tests cover opening and saving in several code pages, saving a translation with its markup
 * as RTF and reopening it, failed saves and opens, RTF sources, saving on close, recent files and
 * dropped files. The other tests cover command-line translation requests served over a local
 * socket, and a second copy handing its file to the first. Files are written and read as raw
 * bytes. prompter.files scripts each file dialog's answer and prompter.answers each question.
 * Looks pairs every pane character with its text view so colours can be compared.
 */
#include <QCoreApplication>
#include <QDropEvent>
#include <QLabel>
#include <QLocalServer>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QTextBlock>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <iterator>

#include "MainWindowFixture.h"
#include "app/FileCommands.h"
#include "app/InstanceProbe.h"
#include "app/PaneText.h"
#include "app/RequestCommands.h"
#include "app/RequestServer.h"
#include "app/TextViewFormat.h"
#include "ground/CodePages.h"

using namespace kunimor;
using namespace kunimor::app;

namespace {

// Reads the whole file byte for byte, with no newline translation, so tests can check exact
// encodings and line ends.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes the bytes exactly as given, so a test controls the file's code page and line ends.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

QString PathText(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// Each character of a pane with the text view it shows.
std::vector<std::pair<QChar, int>> Looks(const QTextEdit& pane) {
    std::vector<std::pair<QChar, int>> looks;
    for (QTextBlock block = pane.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            for (QChar c : it.fragment().text()) looks.emplace_back(c, ViewOfFormat(it.fragment().charFormat(), Settings));
        // Between blocks a line break is recorded with -2 in place of a view, so line structure is
        // compared as well; no break follows the last block.
        if (block.next().isValid()) looks.emplace_back(QChar(u'\n'), -2);
    }
    return looks;
}

// The translation pane's text and looks, ending where its last line ends.
std::vector<std::pair<QChar, int>> WithoutFinalBreak(std::vector<std::pair<QChar, int>> looks) {
    while (!looks.empty() && looks.back().first == u'\n') looks.pop_back();
    // Trailing breaks are dropped so the reopened RTF and the translation pane compare equal even
    // if one of them ends with an extra line break.
    return looks;
}

}  // namespace

TEST_F(MainWindowTest, ACp866FileTranslatedAndSavedAsRtfReopensWithItsColours) {
    auto window = Started();
    DistinctViews(*window);
    const std::filesystem::path doc = settingsDir.Path() / "doc.txt";
    const QString text = QStringLiteral("Брат читает книгу. Зюзя читает!\nКнига дома.");
    // The file is written in code page 866 and opened through a dialog answer that names the same
    // code page.
    WriteFile(doc, ConvertText(true, kCpDos866, ToEngine(text).text, false));

    prompter.files = {TFileChoice{PathText(doc), kCpDos866, 0}};
    window->Files->actOpen->trigger();
    EXPECT_EQ(window->Editor->toPlainText(), text);
    // After opening, the status bar names the code page, the title starts with the file name, the
    // text is unmodified and the new recent entry remembers code page 866.
    EXPECT_EQ(window->StatusPanels[3]->text(), QStringLiteral("ASCII (DOS 866)"));
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("doc.txt - ")));
    EXPECT_FALSE(window->Editor->document()->isModified());
    ASSERT_FALSE(window->Files->RecentFiles().Entries().empty());
    EXPECT_EQ(window->Files->RecentFiles().Entries().front().codePage, kCpDos866);
    EXPECT_TRUE(window->Files->MRUMenu->menuAction()->isVisible());

    window->Translate(true);
    const auto translated = Looks(*window->Editor2);
    std::set<int> views;
    for (const auto& [c, view] : translated) views.insert(view);
    // Both look 0 and look 1 must occur in the translation, so the saved markup has at least two
    // styles to keep.
    ASSERT_TRUE(views.count(0) && views.count(1)) << "translated and unknown words, in two looks";

    const std::filesystem::path rtf = settingsDir.Path() / "doc - перевод.rtf";
    prompter.files = {TFileChoice{PathText(rtf), 0, 0}};
    // Saving with markup proposes the chosen path but leaves the source file name as it was.
    window->Files->actSaveResWithMarkup->trigger();
    ASSERT_FALSE(prompter.fileDialogs.empty());
    EXPECT_EQ(prompter.fileDialogs.back().proposed.path, PathText(rtf));
    ASSERT_TRUE(std::filesystem::exists(rtf));
    EXPECT_TRUE(window->Files->SourceFileName.endsWith(QStringLiteral("doc.txt"))) << "markup saves touch no names";

    // Reopening the RTF in the source pane gives the same characters in the same looks, empties
    // the translation pane and adds a second recent entry.
    EXPECT_TRUE(window->Files->LoadTextFile(PathText(rtf), 0));
    EXPECT_EQ(WithoutFinalBreak(Looks(*window->Editor)), WithoutFinalBreak(translated));
    EXPECT_TRUE(window->Editor2->toPlainText().isEmpty());
    EXPECT_EQ(window->Files->RecentFiles().Entries().size(), 2u);
}

TEST_F(MainWindowTest, SavingTheTranslationProposesItsNameAndConvertsIt) {
    auto window = Started();
    const std::filesystem::path doc = settingsDir.Path() / "doc.txt";
    WriteFile(doc, "\xc1\xf0\xe0\xf2\r\n");  // "Брат" in Windows-1251 with a CR LF
    ASSERT_TRUE(window->Files->LoadTextFile(PathText(doc), 0));
    window->Translate(true);
    const std::filesystem::path result = settingsDir.Path() / "out.txt";
    prompter.files = {TFileChoice{PathText(result), kCpUtf8, 0}};
    window->Files->actSaveRes->trigger();  // no name yet: save as
    ASSERT_EQ(prompter.fileDialogs.size(), 1u);
    EXPECT_EQ(prompter.fileDialogs[0].caption, QStringLiteral("Сохранить результат как..."));
    // With no result name yet, the proposed name is the source name with " - перевод" added.
    EXPECT_TRUE(prompter.fileDialogs[0].proposed.path.endsWith(QStringLiteral("/doc - перевод.txt")));
    // Saved as UTF-8, the file holds the pane text with every line feed turned into CR LF.
    EXPECT_EQ(ReadFile(result), (window->Editor2->toPlainText().replace(u'\n', QStringLiteral("\r\n"))).toStdString());
    EXPECT_FALSE(window->Editor2->document()->isModified());
    // The result name and the front recent entry both become the saved path.
    EXPECT_EQ(window->Files->ResultFileName, PathText(result));
    EXPECT_EQ(window->Files->RecentFiles().Entries().front().path, result.string());

    // Saving the source under a new name forgets the translation's.
    window->Editor->textCursor().insertText(QStringLiteral("Ещё "));
    const std::filesystem::path copy = settingsDir.Path() / "copy.txt";
    prompter.files = {TFileChoice{PathText(copy), kCpAnsi, 0}};
    // Save-as of the source after an edit takes the new name and clears the result name.
    window->Files->actSaveAsOrig->trigger();
    EXPECT_EQ(window->Files->SourceFileName, PathText(copy));
    EXPECT_TRUE(window->Files->ResultFileName.isEmpty());
}

TEST_F(MainWindowTest, AFailedSaveOrOpenChangesNothing) {
    auto window = Started();
    const std::filesystem::path doc = settingsDir.Path() / "doc.txt";
    WriteFile(doc, "old");
    ASSERT_TRUE(window->Files->LoadTextFile(PathText(doc), 0));
    window->Editor->textCursor().insertText(QStringLiteral("new "));

    // A path inside directories that do not exist makes the save fail: an error is shown, and the
    // name, the code page, the modified state and the recent list all stay as they were, so the
    // KOI8-R chosen in the dialog is not taken.
    prompter.files = {TFileChoice{PathText(settingsDir.Path() / "no" / "such" / "x.txt"), kCpKoi8r, 0}};
    window->Files->actSaveAsOrig->trigger();
    ASSERT_FALSE(prompter.asked.empty());
    EXPECT_EQ(prompter.asked.back().caption, QStringLiteral("Error"));
    EXPECT_EQ(window->Files->SourceFileName, PathText(doc));
    EXPECT_EQ(window->Files->FileCodePage, kCpAnsi);
    EXPECT_TRUE(window->Editor->document()->isModified());
    EXPECT_EQ(window->Files->RecentFiles().Entries().size(), 1u);

    // Saving over the file replaces it whole, through a file of its own.
    window->Files->actSaveOrig->trigger();
    EXPECT_EQ(ReadFile(doc), "new old");
    EXPECT_FALSE(window->Editor->document()->isModified());

    window->Editor->textCursor().insertText(QStringLiteral("kept "));
    prompter.asked.clear();
    // A failed open keeps the edited text and the file name.
    EXPECT_FALSE(window->Files->LoadTextFile(PathText(settingsDir.Path() / "missing.txt"), 0));
    EXPECT_EQ(window->Editor->toPlainText(), QStringLiteral("new kept old"));
    EXPECT_EQ(window->Files->SourceFileName, PathText(doc));
}

TEST_F(MainWindowTest, AnRtfSourceIsNotOverwrittenAsPlainTextUnasked) {
    auto window = Started();
    const std::filesystem::path rtf = settingsDir.Path() / "a.RTF";
    const std::string original = "{\\rtf1\\ansi {\\b Bold} text\\par}";
    WriteFile(rtf, original);
    ASSERT_TRUE(window->Files->LoadTextFile(PathText(rtf), 0));
    // An RTF file opens as its plain text.
    EXPECT_EQ(window->Editor->toPlainText(), QStringLiteral("Bold text\n"));
    window->Editor->textCursor().insertText(QStringLiteral("x"));
    // Saving an RTF source as plain text asks for confirmation first; Cancel leaves the file's
    // bytes and the modified state unchanged.
    prompter.answers = {TAnswer::Cancel};
    window->Files->actSaveOrig->trigger();
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.asked[0].caption, QStringLiteral("Confirm"));
    EXPECT_EQ(ReadFile(rtf), original);
    EXPECT_TRUE(window->Editor->document()->isModified());

    // A file named .rtf that holds no RTF is a plain text.
    const std::filesystem::path fake = settingsDir.Path() / "fake.rtf";
    WriteFile(fake, "{not rtf}");
    window->Files->LoadTextFile(PathText(fake), 0);
    EXPECT_EQ(window->Editor->toPlainText(), QStringLiteral("{not rtf}"));
}

// Closing with unsaved changes asks first; Yes saves the file and the window closes.
TEST_F(MainWindowTest, YesWhenClosingSavesAndCloses) {
    auto window = Started();
    const std::filesystem::path doc = settingsDir.Path() / "doc.txt";
    WriteFile(doc, "old");
    ASSERT_TRUE(window->Files->LoadTextFile(PathText(doc), 0));
    window->Editor->textCursor().insertText(QStringLiteral("new "));
    prompter.answers = {TAnswer::Yes};
    EXPECT_TRUE(window->close());
    EXPECT_EQ(ReadFile(doc), "new old");
}

// The file is opened as KOI8-R. New clears the text and returns the code page to ANSI. The recent
// menu shows the file name, and choosing it reopens the same text in KOI8-R. Settings store the
// entry as the path with a comma suffix.
TEST_F(MainWindowTest, ARecentFileReopensInItsCodePage) {
    auto window = Started();
    const std::filesystem::path doc = settingsDir.Path() / "koi.txt";
    WriteFile(doc, "\xe2\xcf\xcd");  // "бом" in KOI8-R
    ASSERT_TRUE(window->Files->LoadTextFile(PathText(doc), kCpKoi8r));
    const QString text = window->Editor->toPlainText();
    window->actNew->trigger();
    EXPECT_TRUE(window->Editor->toPlainText().isEmpty());
    EXPECT_EQ(window->Files->FileCodePage, kCpAnsi);
    ASSERT_EQ(window->Files->MRUMenu->actions().size(), 1);
    EXPECT_EQ(window->Files->MRUMenu->actions()[0]->text(), QStringLiteral("koi.txt"));
    window->Files->MRUMenu->actions()[0]->trigger();
    EXPECT_EQ(window->Editor->toPlainText(), text);
    EXPECT_EQ(window->Files->FileCodePage, kCpKoi8r);
    EXPECT_EQ(Settings.RecentFiles, std::vector<std::string>{doc.string() + ",5"});
}

TEST_F(MainWindowTest, ARequestFromAnotherProgramNeverTakesUnsavedText) {
    auto window = Started();
    // The process id in the name keeps concurrent test processes from sharing a server.
    const QString name = QStringLiteral("kunimor-test-%1").arg(QCoreApplication::applicationPid());
    QLocalServer server;
    // Any stale server of the same name is removed first, so listen does not fail on it.
    QLocalServer::removeServer(name);
    ASSERT_TRUE(server.listen(name));
    TRequestServer requests(server, [&](const TTranslationRequest& request) { return AnswerRequest(*window, request); });

    // Runs the command-line client with a ru-be request sent to the named server, pumping this
    // thread's events every 20 ms until it exits, and returns its exit code, standard output and
    // standard error.
    auto request = [&](const QString& serverName, const QString& text) {
        QProcess cli;
        cli.start(QStringLiteral(KUNIMOR_CLI), {QStringLiteral("request"), QStringLiteral("ru-be"), text,
                                                QStringLiteral("--server"), serverName});
        EXPECT_TRUE(cli.waitForStarted());
        // The window answers from this thread's event loop.
        while (cli.state() != QProcess::NotRunning) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            cli.waitForFinished(20);
        }
        return std::tuple{cli.exitCode(), QString::fromUtf8(cli.readAllStandardOutput()),
                          QString::fromUtf8(cli.readAllStandardError())};
    };

    // With unsaved text in the source pane the request is refused: exit code 1, no output, a
    // message about unsaved text, and the pane left as it was.
    window->Editor->textCursor().insertText(QStringLiteral("Моё несохранённое"));
    const auto [refused, nothing, why] = request(name, QStringLiteral("Брат читает"));
    EXPECT_EQ(refused, 1);
    EXPECT_TRUE(nothing.isEmpty());
    EXPECT_TRUE(why.contains(QStringLiteral("несохраненный"))) << why.toStdString();
    EXPECT_EQ(window->Editor->toPlainText(), QStringLiteral("Моё несохранённое"));
    EXPECT_TRUE(window->Editor->document()->isModified());

    // Once the source is marked saved, the request replaces it. The answer has no trailing line
    // break, the translation pane begins with it, and the pane is left unmodified so the next
    // request is not refused.
    window->SetModified(false, TPane::Source);
    const auto [ok, translation, none] = request(name, QStringLiteral("Брат читает"));
    EXPECT_EQ(ok, 0) << none.toStdString();
    EXPECT_EQ(window->Editor->toPlainText(), QStringLiteral("Брат читает"));
    EXPECT_FALSE(translation.isEmpty());
    EXPECT_FALSE(translation.endsWith(u'\n'));
    EXPECT_TRUE(window->Editor2->toPlainText().startsWith(translation));
    EXPECT_FALSE(window->Editor2->document()->isModified()) << "the next request is not refused";

    // A line break at the end of the request is kept at the end of the answer.
    const auto [again, withBreak, _] = request(name, QStringLiteral("Брат читает\n"));
    EXPECT_EQ(again, 0);
    EXPECT_EQ(withBreak, translation + u'\n');

    // A server name nobody listens on makes the client exit with code 3.
    const auto [absent, __, ___] = request(name + QStringLiteral("-none"), QStringLiteral("Брат"));
    EXPECT_EQ(absent, 3);
}

// A file dropped on either pane opens in the source pane; its name is not
// pasted as text.
TEST_F(MainWindowTest, ADroppedFileOpensInsteadOfBeingPasted) {
    auto window = Started();
    const std::filesystem::path doc = settingsDir.Path() / "dropped.txt";
    WriteFile(doc, "\xe1\xf0\xe0\xf2");  // "брат" in Windows-1251
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(PathText(doc))});
    data.setText(PathText(doc));
    // Qt delivers a drop to where the drag entered.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->Editor2->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->Editor2->viewport(), &drop);
    // A Yes is queued for any question the opening asks.
    prompter.answers = {TAnswer::Yes};
    // The pane contents are checked only after processEvents, so an opening the drop left queued
    // has run by then.
    QCoreApplication::processEvents();
    EXPECT_EQ(window->Editor->toPlainText(), QStringLiteral("брат"));
    // The translation pane stays empty: the dropped file's name was not pasted as text.
    EXPECT_TRUE(window->Editor2->toPlainText().isEmpty());
    EXPECT_EQ(window->Files->SourceFileName, PathText(doc));
}

TEST_F(MainWindowTest, ASecondCopyHandsItsFileToTheFirst) {
    auto window = Started();
    const QString name = QStringLiteral("kunimor-handover-%1").arg(QCoreApplication::applicationPid());
    // The first probe finds no other copy and holds the server the requests are served from.
    TInstanceProbe first(name);
    ASSERT_FALSE(first.SecondInstance());
    TRequestServer requests(*first.Server(), [&](const TTranslationRequest& request) { return AnswerRequest(*window, request); });
    const std::filesystem::path doc = settingsDir.Path() / "handed.txt";
    WriteFile(doc, "\xe1\xf0\xe0\xf2");

    // The second copy waits for the first, whose answers come from this thread's loop.
    std::future<bool> handed = std::async(std::launch::async, [&] {
        const TInstanceProbe second(name);
        // In another thread, the second probe finds the first copy and passes it the file path.
        return second.SecondInstance() && second.HandOver(PathText(doc));
    });
    while (handed.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(handed.get());
    // One more event pass lets the first copy finish opening the handed file before its text is
    // checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(window->Editor->toPlainText(), QStringLiteral("брат"));
}
