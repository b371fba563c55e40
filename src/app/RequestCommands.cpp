/*
 * Answers another program's requests: open a file, or translate a text and send the translation
 * back. Opening is put off to the event loop and retried every half second while the window is
 * busy. Translation runs at once, in the window's own panes, but is refused while the window is
 * busy, without a dictionary, or while either pane holds unsaved changes.
 */
#include "app/RequestCommands.h"

#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include "app/FileCommands.h"
#include "app/MainWindow.h"
#include "app/ProgramTexts.h"
#include "ground/CodePages.h"

namespace kunimor::app {
namespace {

// The other program shows the refusal to its user: in the interface language.
TTranslationReply Refusal(TReplyStatus status, TMsg text) { return {status, Msg(text).toStdString()}; }

void OpenWhenFree(TfrmKunimor& window, const QString& path) {
    window.showNormal();
    window.raise();
    window.activateWindow();
    if (window.Busy) {
        // With the window as context, the retry is dropped if the window is destroyed first.
        QTimer::singleShot(500, &window, [&window, path] { OpenWhenFree(window, path); });
        return;
    }
    // If the user declines to discard the unsaved text, the file is not opened.
    if (window.ConfirmDiscard()) window.Files->LoadTextFile(path, kCpAnsi);
}

}  // namespace

TTranslationReply AnswerRequest(TfrmKunimor& window, const TTranslationRequest& request) {
    if (request.kind == TRequestKind::OpenFile) {
        const QString path = QString::fromStdString(request.text);
        // Posted with zero delay, so the empty reply goes back before any question ConfirmDiscard
        // may ask.
        QTimer::singleShot(0, &window, [&window, path] { OpenWhenFree(window, path); });
        return {};
    }
    if (window.Busy)
        return Refusal(TReplyStatus::Busy, TMsg::RequestWhileBusy);
    if (!window.DictionaryLoaded) return Refusal(TReplyStatus::Failed, TMsg::NoDictionary);
    // Putting the request into Editor would overwrite the user's unsaved text, so it is refused
    // instead.
    if (window.Editor->document()->isModified() || window.Editor2->document()->isModified())
        return Refusal(TReplyStatus::Busy, TMsg::RequestUnsavedText);

    QString text = QString::fromUtf8(request.text.data(), qsizetype(request.text.size()));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    window.Editor->setPlainText(text);
    // The direction is set before TranslateForRequest; Detect lets DetectDirection choose it from
    // the text.
    switch (request.direction) {
        case TRequestDirection::RusToBel: window.actRus2Bel->trigger(); break;
        case TRequestDirection::BelToRus: window.actBel2Rus->trigger(); break;
        case TRequestDirection::Detect: window.DetectDirection(); break;
    }
    window.TranslateForRequest();
    // The texts came from the other program, which gets the translation:
    // there is nothing here the user has to save.
    window.SetModified(false, TPane::Source);
    window.SetModified(false, TPane::Result);
    // The reply carries the request's own text along with the translation taken from the result
    // pane.
    return {TReplyStatus::Ok, ReplyText(request.text, window.Editor2->toPlainText().toStdString())};
}

}  // namespace kunimor::app
