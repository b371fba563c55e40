/*
 * A modal dialog for a new dictionary entry that asks for the word and either a part of speech
 * (kinds 1 to 5) or the abbreviation mark. When the given text is one word and
 * Settings.ModifyTails is on, the constructor runs the language's tail guesser, which may rewrite
 * the shown text and preselect a kind. While the dialog is open, digit keys 1 to 6 pick a kind or
 * toggle the abbreviation mark. accept() checks the input and, when Settings.AdvTrans is on,
 * passes the stored guess and the final text to the tail learner. WordKindDialog runs the dialog
 * and writes the results back through its reference arguments.
 */
#include "editing/ui/WordKindDialog.h"
#include "editing/BelEditModule.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/ProgramTexts.h"
#include "app/Localizer.h"
#include "app/PaneText.h"
#include "app/Prompter.h"
#include "app/Settings.h"
#include "editing/ui/DoneCancelButtons.h"
#include "editing/ui/EntryField.h"
#include "editing/ui/WordEditors.h"
#include "ground/Language.h"
#include "ground/SplitWords.h"
#include "morphology/KindNames.h"

namespace kunimor::app {

namespace {

// Row 1 is for Belarusian and row 0 for any other language; the column is kind - 1, so kind must
// be 1 to 5. Kind 5 gives an empty question, and the caller's trimmed() removes the space left
// before it.
QString KindQuestion(int lang, int kind) {
    static const char16_t* const questions[2][5] = {
        {u"(Кто? Что?)", u"(Какой?)", u"(Что сделать?)", u"(Что делать?)", u""},
        {u"(Хто? Што?)", u"(Які?)", u"(Што зрабіць?)", u"(Што рабіць?)", u""}};
    return QString::fromUtf16(questions[lang == kBelarusian ? 1 : 0][kind - 1]);
}

// Only spaces are trimmed, not tabs or line breaks; empty or all-space input gives an empty
// string. Example: "  дом " gives a = 2 and last = 4, so substr(2, 3) is "дом".
std::string Trimmed(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

}  // namespace

TfrmWordKind::TfrmWordKind(TWordEditors& editors, int lang, bool abbreviationAllowed, const std::string& text,
                           bool abbreviation)
    : QDialog(editors.Parent), editors_(editors), lang_(lang) {
    setObjectName(QStringLiteral("TfrmWordKind"));
    setWindowTitle(QStringLiteral("Новая словарная статья"));
    auto* layout = new QVBoxLayout(this);
    auto* stLang = new QLabel(LanguageNameText(lang), this);
    stLang->setObjectName(QStringLiteral("stLang"));
    MarkRuntimeText(*stLang);  // the word's language
    layout->addWidget(stLang);
    edtWord = new TEntryField(lang, this);
    edtWord->setObjectName(QStringLiteral("edtWord"));
    layout->addWidget(edtWord);
    auto* group = new QGroupBox(QStringLiteral("Часть речи"), this);
    group->setObjectName(QStringLiteral("gbKind"));
    auto* groupLayout = new QVBoxLayout(group);
    rgKind = new QButtonGroup(this);
    // Button ids equal the kind numbers 1 to 5, so checkedId() is the kind itself and button(kind)
    // finds a kind's button in the guess, in the key filter and in accept().
    for (int kind = 1; kind <= 5; ++kind) {
        auto* item = new QRadioButton(QStringLiteral("[%1] %2 %3")
                                          .arg(kind)
                                          .arg(FromCp1251(KindName(lang, kind)), KindQuestion(lang, kind))
                                          .trimmed(),
                                      group);
        MarkRuntimeText(*item);  // the dictionary's own names of its parts of speech
        rgKind->addButton(item, kind);
        groupLayout->addWidget(item);
    }
    layout->addWidget(group);
    cbAbbr = new QCheckBox(QStringLiteral("[6] Сокращение (допускается точка \".\")"), this);
    cbAbbr->setObjectName(QStringLiteral("cbAbbr"));
    // The abbreviation box is checked only when abbreviations are allowed; while it is checked,
    // the kind group is disabled, here at the start and through the toggled connection afterwards.
    cbAbbr->setVisible(abbreviationAllowed);
    cbAbbr->setChecked(abbreviationAllowed && abbreviation);
    group->setEnabled(!cbAbbr->isChecked());
    connect(cbAbbr, &QCheckBox::toggled, group, [group](bool on) { group->setEnabled(!on); });
    layout->addWidget(cbAbbr);
    auto* autoU = new QCheckBox(QStringLiteral("Сачыць за \"ў-у\""), this);
    autoU->setObjectName(QStringLiteral("cbAutoU"));
    autoU->setVisible(lang == kBelarusian);
    autoU->setChecked(WatchShortU);
    // WatchShortU is a global setting, and it changes as soon as the box toggles, even if the
    // dialog is then cancelled.
    connect(autoU, &QCheckBox::toggled, this, [](bool on) { WatchShortU = on; });
    layout->addWidget(autoU);
    layout->addWidget(DoneCancelButtons(this));

    // Guess may rewrite shown and sets kind; guess_ keeps what accept() later passes to Learn. For
    // several words, or with ModifyTails off, there is no guess and guess_.received is just the
    // text as given.
    std::string shown = text;
    int kind = 0;
    if (!HasSeveralWords(lang, text) && Settings.ModifyTails)
        guess_ = editors.Tails[lang == kBelarusian ? 1 : 0].Guess(
            shown, kind, [&](const std::string& start) { return editors.Module.WordPrefixes.HasKnownPrefix(start, lang); });
    else
        guess_.received = text;
    // A guessed kind outside 1 to 5 (0 when there was no guess) leaves every kind button
    // unchecked.
    if (kind >= 1 && kind <= 5) rgKind->button(kind)->setChecked(true);
    edtWord->SetText(shown);
    // The filter is installed on every child, including the entry field, so digits 1 to 6 act as
    // shortcuts wherever the focus is and can never be typed into the word.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    edtWord->setFocus();
}

// A digit key is always consumed: 6 toggles the abbreviation box only while it is visible, and 1
// to 5 select a kind only while the abbreviation box is unchecked.
bool TfrmWordKind::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const QString key = static_cast<QKeyEvent*>(event)->text();
        if (key.size() == 1 && key[0] >= u'1' && key[0] <= u'6') {
            const int n = key[0].unicode() - u'0';
            if (n == 6) {
                if (cbAbbr->isVisible()) cbAbbr->toggle();
            } else if (!cbAbbr->isChecked()) {
                rgKind->button(n)->setChecked(true);
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

std::string TfrmWordKind::Text() const { return Trimmed(edtWord->Text()); }
// A hidden box never counts as an abbreviation, whatever its checked state.
bool TfrmWordKind::Abbreviation() const { return cbAbbr->isVisible() && cbAbbr->isChecked(); }
// checkedId() is -1 when no button is checked, which is reported as kind 0.
int TfrmWordKind::Kind() const { return rgKind->checkedId() > 0 ? rgKind->checkedId() : 0; }

// The checks run in order: empty text, then a missing kind (needed only without the abbreviation
// mark), then CheckEntryText; each failure keeps the dialog open.
void TfrmWordKind::accept() {
    std::string text = Text();
    if (text.empty()) {
        editors_.Prompter.Ask(this, QStringLiteral("Warning"), Msg(TMsg::NoCanonicalForm),
                              TButtons::Ok, TIcon::Warning, TAnswer::Ok);
        edtWord->setFocus();
        return;
    }
    if (!Abbreviation() && Kind() == 0) {
        editors_.Prompter.Ask(this, QStringLiteral("Warning"),
                              Msg(TMsg::KindNotChosen), TButtons::Ok,
                              TIcon::Warning, TAnswer::Ok);
        rgKind->button(1)->setFocus();
        return;
    }
    const bool ok = CheckEntryText(editors_.Prompter, this, lang_, text, Abbreviation(), true);
    // The trimmed text goes back into the field whether or not the check passed, so the user sees
    // and edits exactly what was checked.
    edtWord->SetText(text);
    if (!ok) return;
    // Learn uses guess_ from construction, paired with the text and kind the user finally
    // accepted.
    if (!HasSeveralWords(lang_, text) && Settings.AdvTrans)
        editors_.Tails[lang_ == kBelarusian ? 1 : 0].Learn(guess_, text, Kind());
    QDialog::accept();
}

// On cancel it returns false and leaves text, abbreviation and kind untouched; an abbreviation
// always reports kind 0.
bool WordKindDialog(TWordEditors& editors, int lang, bool abbreviationAllowed, std::string& text, bool& abbreviation,
                    int& kind) {
    TfrmWordKind dialog(editors, lang, abbreviationAllowed, text, abbreviation);
    if (dialog.exec() != QDialog::Accepted) return false;
    text = dialog.Text();
    abbreviation = dialog.Abbreviation();
    kind = abbreviation ? 0 : dialog.Kind();
    return true;
}

}  // namespace kunimor::app
