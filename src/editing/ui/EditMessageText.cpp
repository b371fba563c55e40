/*
 * Turns editing messages and failures into interface-language text. The message's id selects a
 * pattern through Msg, and its Cp1251 arguments replace %1 to %9 in one left-to-right pass.
 */
#include "editing/ui/EditMessageText.h"

#include "app/PaneText.h"
#include "app/ProgramTexts.h"

namespace kunimor::app {

QString MessageText(const TEditMessage& message) {
    // The message id's integer value is taken directly as a TMsg, so both enumerations must number
    // their messages alike.
    const QString pattern = Msg(static_cast<TMsg>(static_cast<int>(message.Id)));
    // One pass, so that an argument holding "%2" stays as it is.
    QString text;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        // Only one digit is read: in "%12" %1 takes Args[0] and the "2" stays as text. "%0" and a
        // '%' before a non-digit give a negative arg, so they are copied unchanged.
        const int arg = i + 1 < pattern.size() ? pattern[i + 1].digitValue() - 1 : -1;
        if (pattern[i] == u'%' && arg >= 0) {
            // A placeholder with no matching argument, such as %3 with two Args, drops out
            // entirely, because both characters are skipped.
            if (arg < static_cast<int>(message.Args.size())) text += FromCp1251(message.Args[arg]);
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

QString FailureText(const std::exception& failure) {
    // Refusals carry a structured message; any other exception's what() is taken to be Cp1251
    // text.
    if (const auto* refusal = dynamic_cast<const TEditRefusal*>(&failure)) return MessageText(refusal->Message);
    return FromCp1251(failure.what());
}

}  // namespace kunimor::app
