#pragma once

#include "editing/EditPrompter.h"

class QWidget;

namespace kunimor::app {

class TPrompter;

// Puts the editing module's questions to the user through the program's
// prompter, so that a scripted prompter answers them in tests too; whether
// a new word replaces an old one is decided by the word replacement dialog.
class TDialogEditPrompter : public TEditPrompter {
public:
    // Both must outlive this object; parent may be null.
    TDialogEditPrompter(TPrompter& prompter, QWidget* parent) : prompter_(prompter), parent_(parent) {}

    bool AskYesNo(const TEditMessage& question) override;
    void Inform(const TEditMessage& notice) override;
    TReplaceAnswer DecideReplacement(const TReplaceQuestion& question) override;

private:
    TPrompter& prompter_;
    QWidget* parent_;
};

}  // namespace kunimor::app
