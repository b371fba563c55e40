/*
 * Two dialogs used when a translation is added to a word. TfrmNewTrans shows the suggested
 * translations as numbered radio buttons and copies the chosen one into an entry field the user
 * may edit. It accepts only text that CheckEntryText lets pass. NewTranslationDialog runs that
 * dialog and hands back the trimmed text. SelectExistingTranslation searches the target language
 * for entries of the same kind whose key form matches the text; when any exist, it lets the user
 * pick one and returns that entry's number.
 */
#include "editing/ui/TranslationDialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/ProgramTexts.h"
#include "app/Localizer.h"
#include "app/PaneText.h"
#include "app/Prompter.h"
#include "dictionary/DirectionSwitch.h"
#include "dictionary/StemSeeker.h"
#include "dictionary/TagCodes.h"
#include "editing/BelEditModule.h"
#include "editing/ui/DoneCancelButtons.h"
#include "editing/ui/EntryField.h"
#include "editing/ui/WordEditors.h"
#include "ground/Language.h"
#include "morphology/FormSynthesis.h"
#include "morphology/FormsText.h"
#include "morphology/KindNames.h"
#include "morphology/WordKind.h"

#include <algorithm>

namespace kunimor::app {

namespace {

// Maps a suggestion index to the key shown beside it: indexes 0–8 show "1"–"9", index 9 shows "0",
// and later ones show "_", which no key can select.
QString DigitKey(int index) { return index < 9 ? QString::number(index + 1) : index == 9 ? QStringLiteral("0") : "_"; }

// The suggestion index a digit key selects, -1 for none.
int IndexOfDigit(const QString& typed, int count) {
    if (typed.size() != 1 || !typed[0].isDigit()) return -1;
    // '0' stands for the tenth suggestion, so "3" gives index 2, and "0" gives 9. The index is
    // accepted only when that many suggestions exist.
    const int index = typed[0] == u'0' ? 9 : typed[0].unicode() - u'1';
    return index < count ? index : -1;
}

}  // namespace

TfrmNewTrans::TfrmNewTrans(TWordEditors& editors, int targetLang, const std::string& lemma,
                           const std::vector<std::string>& suggestions, int kind)
    : QDialog(editors.Parent), editors_(editors), suggestions_(suggestions) {
    setObjectName(QStringLiteral("TfrmNewTrans"));
    MarkRuntimeText(*this);  // the caption names the word
    setWindowTitle(Msg(TMsg::TranslationFor).arg(FromCp1251(lemma)));
    auto* layout = new QVBoxLayout(this);
    auto* stLang = new QLabel(LanguageNameText(targetLang), this);
    auto* stWordKind = new QLabel(FromCp1251(KindName(targetLang, kind)), this);
    for (QLabel* fromData : {stLang, stWordKind}) {
        MarkRuntimeText(*fromData);
        layout->addWidget(fromData);
    }
    auto* group = new QGroupBox(QStringLiteral("Варианты перевода:"), this);
    group->setObjectName(QStringLiteral("gbVariants"));
    auto* grid = new QGridLayout(group);
    rgVariants = new QButtonGroup(this);
    // Buttons are laid out in two columns: suggestion i goes to row i / 2 and column i % 2, so
    // five suggestions fill three rows.
    for (int i = 0; i < static_cast<int>(suggestions.size()); ++i) {
        auto* item = new QRadioButton(
            QStringLiteral(" [%1] %2").arg(DigitKey(i), FromCp1251(suggestions[static_cast<size_t>(i)])), group);
        MarkRuntimeText(*item);
        rgVariants->addButton(item, i);
        grid->addWidget(item, i / 2, i % 2);
    }
    // With a single suggestion the list adds nothing, because the field already holds that
    // suggestion.
    group->setVisible(suggestions.size() > 1);
    layout->addWidget(group);
    edtWord = new TEntryField(targetLang, this);
    edtWord->setObjectName(QStringLiteral("edtWord"));
    layout->addWidget(edtWord);
    auto* autoU = new QCheckBox(QStringLiteral("Сачыць за \"ў-у\""), this);
    autoU->setObjectName(QStringLiteral("cbAutoU"));
    autoU->setVisible(targetLang == kBelarusian);
    autoU->setChecked(WatchShortU);
    // The box writes the shared WatchShortU setting directly, so the choice outlives this dialog.
    connect(autoU, &QCheckBox::toggled, this, [](bool on) { WatchShortU = on; });
    layout->addWidget(autoU);
    layout->addWidget(DoneCancelButtons(this));
    connect(rgVariants, &QButtonGroup::idClicked, this,
            [this](int id) { edtWord->SetText(suggestions_[static_cast<size_t>(id)]); });
    // The first suggestion is preselected and copied into the field. With no suggestions the field
    // starts empty and no button exists.
    if (!suggestions.empty()) {
        rgVariants->button(0)->setChecked(true);
        edtWord->SetText(suggestions.front());
    }
    // Digit keys typed in the field pick a suggestion; see eventFilter.
    edtWord->installEventFilter(this);
    edtWord->setFocus();
}

bool TfrmNewTrans::eventFilter(QObject* watched, QEvent* event) {
    // Digits are intercepted only while the suggestion list is visible. With one suggestion they
    // are typed into the field as usual.
    if (event->type() == QEvent::KeyPress && suggestions_.size() > 1) {
        const int index = IndexOfDigit(static_cast<QKeyEvent*>(event)->text(), static_cast<int>(suggestions_.size()));
        if (index >= 0) {
            // click() fires idClicked, which checks the button and copies the suggestion into the
            // field. Returning true keeps the digit out of the text.
            rgVariants->button(index)->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

std::string TfrmNewTrans::Text() const {
    std::string text = edtWord->Text();
    // Only spaces are trimmed. For "  ab  ", a = 2 and the last non-space is at 3, so substr(2, 2)
    // gives "ab". A field of spaces alone gives an empty string.
    const size_t a = text.find_first_not_of(' ');
    return a == std::string::npos ? std::string() : text.substr(a, text.find_last_not_of(' ') - a + 1);
}

void TfrmNewTrans::accept() {
    std::string text = Text();
    // Confirming an empty field closes the dialog as if it had been cancelled.
    if (text.empty()) {
        reject();
        return;
    }
    const bool ok = CheckEntryText(editors_.Prompter, this, edtWord->Lang(), text, false, true);
    // The trimmed text is written back even when the check fails, so a dialog that stays open
    // shows exactly what was checked.
    edtWord->SetText(text);
    if (ok) QDialog::accept();
}

bool NewTranslationDialog(TWordEditors& editors, int targetLang, const std::string& lemma,
                          const std::vector<std::string>& suggestions, int kind, std::string& text) {
    TfrmNewTrans dialog(editors, targetLang, lemma, suggestions, kind);
    if (dialog.exec() != QDialog::Accepted) return false;
    text = dialog.Text();
    // Text that was accepted but is empty still counts as no translation.
    return !text.empty();
}

bool SelectExistingTranslation(TWordEditors& editors, int targetLang, int kind, const std::string& text, int32_t& no) {
    TBelEditModule& m = editors.Module;
    std::vector<int32_t> hits;
    {
        // The direction switch lives only for the search. The dialog below loads each hit with
        // targetLang given explicitly.
        TDirectionSwitch direction(m, targetLang);
        // With 12 forms, for example, firstPlural is 7. Nouns and verbs also match on that form;
        // every other kind matches only on form 1.
        const int firstPlural = FormCount(kind) / 2 + 1;
        SeekWord(m, text, [&](const TWordFormArgs& hit) {
            const bool keyForm = hit.Form == 1 || ((kind == kNoun || IsVerb(kind)) && hit.Form == firstPlural);
            // Collocation numbers are skipped, and each entry number is kept once however many of
            // its forms match.
            if (hit.Kind == kind && keyForm && !IsCollocNo(hit.No) &&
                std::find(hits.begin(), hits.end(), hit.No) == hits.end())
                hits.push_back(hit.No);
        });
    }
    // When no entry matches, nothing is shown and the caller gets false.
    if (hits.empty()) return false;

    QDialog dialog(editors.Parent);
    dialog.setObjectName(QStringLiteral("TfrmSelTrans"));
    dialog.setWindowTitle(Msg(TMsg::ChooseDictionaryTranslation));
    auto* layout = new QVBoxLayout(&dialog);
    auto* field = new QLineEdit(FromCp1251(text), &dialog);
    field->setEnabled(false);
    layout->addWidget(field);
    layout->addWidget(new QLabel(Msg(TMsg::WordAlreadyTranslated), &dialog));
    layout->addWidget(new QLabel(LanguageNameText(targetLang) + ", " + FromCp1251(KindName(targetLang, kind)), &dialog));
    auto* group = new QGroupBox(QStringLiteral("Варианты перевода:"), &dialog);
    auto* groupLayout = new QVBoxLayout(group);
    QButtonGroup variants(&dialog);
    for (int i = 0; i < static_cast<int>(hits.size()); ++i) {
        m.LoadWord(targetLang, hits[static_cast<size_t>(i)]);
        const FirstFormSet keys = FirstForms(targetLang, kind, m.CurWord.Osnova, m.CurEtalon.Forms);
        // The summary is the first key form, or the second one when the first is empty. When both
        // exist they are joined by ", ".
        QString summary = FromCp1251(keys.first.empty() ? keys.second : keys.first);
        if (!keys.first.empty() && !keys.second.empty()) summary += ", " + FromCp1251(keys.second);
        if (kind == kNoun) {
            const int gender = NounGender(m.CurEtalon.RodChislo, m.CurWord.Tag);
            const int animacy = Animacy(m.CurEtalon.Forms, m.CurEtalon.RodChislo == kRodMasculine, kNoun);
            summary = QStringLiteral("%1, %2, %3")
                          .arg(summary, FromCp1251(GenderShortName(targetLang, gender)),
                               FromCp1251(AnimacyShortName(targetLang, animacy)));
        }
        // Labels run 1–9 and then 0, wrapping again after ten. Unlike TfrmNewTrans, no digit key
        // selects these buttons.
        auto* item = new QRadioButton(QStringLiteral(" [%1] %2").arg((i + 1) % 10).arg(summary), group);
        variants.addButton(item, i);
        groupLayout->addWidget(item);
    }
    variants.button(0)->setChecked(true);
    layout->addWidget(group);
    layout->addWidget(DoneCancelButtons(&dialog));
    if (dialog.exec() != QDialog::Accepted) return false;
    // checkedId is -1 when nothing is checked, and the first hit is returned in that case.
    no = hits[static_cast<size_t>(std::max(0, variants.checkedId()))];
    return true;
}

}  // namespace kunimor::app
