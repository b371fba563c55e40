#pragma once

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTimer>

#include <deque>
#include <functional>
#include <vector>

// Plays a script against the modal dialogs the code under test opens. Each
// step takes the next dialog that becomes the active modal widget; a step
// may open further dialogs, whose steps run inside it. A dialog with no step
// left, or with another caption than the step expects, is rejected and
// recorded, so a wrong path fails the test instead of hanging it.
class TModalScript : public QObject {
public:
    using TStep = std::function<void(QDialog&)>;

    TModalScript() {
        connect(&poll_, &QTimer::timeout, this, &TModalScript::Poll);
        poll_.start(5);
    }

    void Add(const QString& caption, TStep step) { steps_.push_back({caption, std::move(step)}); }
    bool Finished() const { return steps_.empty(); }

    std::vector<QString> unexpected;  // captions of the dialogs rejected

private:
    struct TEntry {
        QString caption;
        TStep step;
    };

    void Poll() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->property("scripted").toBool()) return;
        dialog->setProperty("scripted", true);
        if (steps_.empty() || steps_.front().caption != dialog->windowTitle()) {
            unexpected.push_back(dialog->windowTitle());
            QTimer::singleShot(0, dialog, &QDialog::reject);
            return;
        }
        TStep step = std::move(steps_.front().step);
        steps_.pop_front();
        // Run outside the poll, so the dialogs the step opens are polled too.
        QTimer::singleShot(0, dialog, [dialog, step] { step(*dialog); });
    }

    QTimer poll_;
    std::deque<TEntry> steps_;
};

// A key as the user presses it, to the widget with the focus.
inline void PressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
}

inline void TypeText(QWidget* target, const QString& text) {
    for (QChar c : text) PressKey(target, 0, Qt::NoModifier, QString(c));
}
