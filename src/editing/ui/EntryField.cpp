/*
 * Provides the line edit for dictionary entries, which works in the engine's Cp1251 text and keeps
 * its contents normalized for its language. A plain typed character may be remapped by
 * MapTypedChar. The mapped character is then inserted instead of the key, the text is normalized,
 * and onLayoutWanted is told the field's language. Any other edit is normalized through the
 * textEdited signal. CheckEntryText validates a finished entry and warns the user when the check
 * refuses it.
 */
#include "editing/ui/EntryField.h"

#include <QKeyEvent>

#include "app/PaneText.h"
#include "app/ProgramTexts.h"
#include "app/Prompter.h"
#include "editing/EntryFieldInput.h"
#include "editing/ui/EditMessageText.h"
#include "ground/Language.h"

namespace kunimor::app {

// When false, Belarusian fields skip normalization altogether, while other languages are always
// normalized.
bool WatchShortU = true;

namespace {

// Converts through ToEngine and keeps only its text, so characters outside Cp1251 become whatever
// ToEngine produces for them.
std::string ToCp1251(const QString& text) { return ToEngine(text).text; }

}  // namespace

TEntryField::TEntryField(int lang, QWidget* parent) : QLineEdit(parent), lang_(lang) {
    connect(this, &QLineEdit::textEdited, this, [this] { Normalize(); });
}

std::string TEntryField::Text() const { return ToCp1251(text()); }

void TEntryField::SetText(const std::string& cp1251) { setText(FromCp1251(cp1251)); }

void TEntryField::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    // Keys pressed with Ctrl or Alt are shortcuts, not text, so they are never remapped.
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (plain && typed.size() == 1 && typed[0].isPrint()) {
        const std::string c = ToCp1251(typed);
        // Only a character that is exactly one Cp1251 byte can be mapped; anything longer falls
        // through to the normal key handling.
        if (c.size() == 1) {
            const auto [mapped, changed] = MapTypedChar(lang_, c[0]);
            if (changed) {
                insert(FromCp1251(std::string(1, mapped)));
                Normalize();
                if (onLayoutWanted) onLayoutWanted(lang_);
                // The key is consumed, so QLineEdit never inserts the original character.
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TEntryField::Normalize() {
    if (lang_ == kBelarusian && !WatchShortU) return;
    const std::string before = Text();
    const std::string after = NormalizeEditText(lang_, before);
    // When nothing changed, the text is left alone so the caret and undo history stay untouched.
    if (after == before) return;
    const int caret = cursorPosition();
    const int start = selectionStart();
    // The caret and any selection are saved first, because setText resets both.
    const int length = selectedText().size();
    // Blocks signals while the normalized text is set, so the textEdited connection is not
    // triggered again.
    const QSignalBlocker quiet(this);
    setText(FromCp1251(after));
    // selectionStart() is -1 when nothing is selected; only then is the bare caret position
    // restored.
    if (start >= 0) setSelection(start, length);
    else setCursorPosition(caret);
}

bool CheckEntryText(TPrompter& prompter, QWidget* parent, int lang, std::string& text, bool abbreviation, bool extra) {
    const std::optional<TEditMessage> refused = CheckWordChars(lang, text, abbreviation, extra);
    if (!refused) return true;
    // A refusal always ends in a warning the user must confirm, and the caller receives false.
    prompter.Ask(parent, Msg(TMsg::Error), MessageText(*refused), TButtons::Ok, TIcon::Warning, TAnswer::Ok);
    return false;
}

}  // namespace kunimor::app
