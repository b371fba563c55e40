/*
 * Answers the editing module's questions and notices through the program's prompter as warning or
 * information boxes, and hands replacement decisions to the word replacement dialog.
 */
#include "editing/ui/DialogEditPrompter.h"

#include "app/ProgramTexts.h"
#include "app/Prompter.h"
#include "editing/ui/EditMessageText.h"
#include "editing/ui/ReplaceWordDialog.h"

namespace kunimor::app {

bool TDialogEditPrompter::AskYesNo(const TEditMessage& question) {
    // No is the default answer, so dismissing the box counts as declining.
    return prompter_.Ask(parent_, Msg(TMsg::Warning), MessageText(question), TButtons::YesNo, TIcon::Warning,
                         TAnswer::No) == TAnswer::Yes;
}

void TDialogEditPrompter::Inform(const TEditMessage& notice) {
    prompter_.Ask(parent_, Msg(TMsg::Information), MessageText(notice), TButtons::Ok, TIcon::Information,
                  TAnswer::Ok);
}

TReplaceAnswer TDialogEditPrompter::DecideReplacement(const TReplaceQuestion& question) {
    return DecideWordReplacement(question, parent_);
}

}  // namespace kunimor::app
