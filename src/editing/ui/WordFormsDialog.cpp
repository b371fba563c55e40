/*
 * Dialog that asks for a new word's forms one slot at a time. A session object holds the candidate
 * paradigms, the current slot, the alternate-spelling state and the forms entered. Each answer
 * passes the entry-text check and a spell check. The session's Accept then either advances,
 * finishes by storing the word and accepting the dialog, or reports no fitting paradigm, where an
 * advanced user may define a new one. ShowQuestion redraws the widgets from the session after
 * every step. EditWordForms runs the dialog modally and hands back the stored word number.
 */
#include "editing/ui/WordFormsDialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/ProgramTexts.h"
#include "app/Localizer.h"
#include "app/PaneText.h"
#include "app/Prompter.h"
#include "app/Settings.h"
#include "dictionary/BelModule.h"
#include "editing/BelEditModule.h"
#include "editing/EntryFieldInput.h"
#include "editing/ui/EditMessageText.h"
#include "editing/ui/EntryField.h"
#include "editing/ui/ParadigmDialog.h"
#include "editing/ui/WordEditors.h"
#include "ground/Error.h"
#include "ground/Language.h"
#include "ground/OrthoAnalyzer.h"
#include "morphology/KindNames.h"

namespace kunimor::app {

TfrmSklonenie::TfrmSklonenie(TWordEditors& editors, int lang, int kind, const std::string& word, int16_t tag,
                             int32_t wordNo)
    : QDialog(editors.Parent), editors_(editors), session_(editors.Module, lang, kind, word, tag), wordNo_(wordNo) {
    setObjectName(QStringLiteral("TfrmSklonenie"));
    MarkRuntimeText(*this);  // the caption names the word and its part of speech
    setWindowTitle(Msg(TMsg::WordFormsCaption).arg(FromCp1251(word), FromCp1251(KindName(lang, kind))));
    auto* layout = new QVBoxLayout(this);
    history_ = new QVBoxLayout;
    layout->addLayout(history_);
    lblQuestion = new QLabel(this);
    lblQuestion->setObjectName(QStringLiteral("lblQuestion"));
    MarkRuntimeText(*lblQuestion);
    layout->addWidget(lblQuestion);
    edtForm = new TEntryField(lang, this);
    edtForm->setObjectName(QStringLiteral("edtForm"));
    layout->addWidget(edtForm);
    auto* buttons = new QHBoxLayout;
    btnNext = new QPushButton(QStringLiteral("Далее"), this);
    btnApply = new QPushButton(QStringLiteral("Применить"), this);
    btnBack = new QPushButton(QStringLiteral("Вернуться"), this);
    btnNext->setObjectName(QStringLiteral("btnNext"));
    btnApply->setObjectName(QStringLiteral("btnApply"));
    btnBack->setObjectName(QStringLiteral("btnBack"));
    btnNext->setDefault(true);
    for (QPushButton* b : {btnNext, btnApply, btnBack}) buttons->addWidget(b);
    layout->addLayout(buttons);
    grdCandidates = new QTableWidget(0, 2, this);
    grdCandidates->setObjectName(QStringLiteral("grdCandidates"));
    grdCandidates->horizontalHeader()->hide();
    grdCandidates->verticalHeader()->hide();
    grdCandidates->horizontalHeader()->setStretchLastSection(true);
    grdCandidates->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdCandidates->setSelectionMode(QAbstractItemView::SingleSelection);
    grdCandidates->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCandidates->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(grdCandidates, 1);
    auto* autoU = new QCheckBox(QStringLiteral("Сачыць за \"ў-у\""), this);
    autoU->setObjectName(QStringLiteral("cbAutoU"));
    autoU->setVisible(lang == kBelarusian);
    // The box reads and writes the global WatchShortU directly, so the choice carries over to
    // later dialogs; it is shown only for Belarusian.
    autoU->setChecked(WatchShortU);
    connect(autoU, &QCheckBox::toggled, this, [](bool on) { WatchShortU = on; });
    layout->addWidget(autoU);
    stDescription = new QLabel(this);
    stDescription->setObjectName(QStringLiteral("stDescription"));
    MarkRuntimeText(*stDescription);
    layout->addWidget(stDescription);
    // The filter on edtForm turns digit keys and Ctrl shortcuts into commands before the field
    // sees them.
    edtForm->installEventFilter(this);
    setTabOrder(edtForm, btnNext);
    setTabOrder(btnNext, btnApply);
    setTabOrder(btnApply, btnBack);

    connect(btnNext, &QPushButton::clicked, this, &TfrmSklonenie::Next);
    connect(btnApply, &QPushButton::clicked, this, &TfrmSklonenie::Apply);
    connect(btnBack, &QPushButton::clicked, this, &TfrmSklonenie::Back);
    connect(grdCandidates, &QTableWidget::itemSelectionChanged, this, &TfrmSklonenie::ShowProposal);
    // A double-click accepts the clicked row's proposal, which selecting the row has already put
    // into edtForm.
    connect(grdCandidates, &QTableWidget::cellDoubleClicked, this, [this] { Next(); });
    resize(420, 360);
    ShowQuestion();
}

void TfrmSklonenie::ShowQuestion() {
    // The blocker stops the row refill and selectRow(0) from firing ShowProposal on each change;
    // ShowProposal is called once, explicitly, at the end.
    const QSignalBlocker quiet(grdCandidates);
    const auto& candidates = session_.Candidates();
    grdCandidates->setRowCount(static_cast<int>(candidates.size()));
    for (int i = 0; i < static_cast<int>(candidates.size()); ++i) {
        // Only the first ten rows get a key label: rows 0 to 8 show [1] to [9] and row 9 shows
        // [0], matching the digit handling in eventFilter.
        const QString key = i < 10 ? QStringLiteral("[%1]").arg((i + 1) % 10) : QString();
        grdCandidates->setItem(i, 0, new QTableWidgetItem(key));
        grdCandidates->setItem(i, 1,
                               new QTableWidgetItem(QStringLiteral("%1 (%2)").arg(
                                   FromCp1251(candidates[static_cast<size_t>(i)].Osnova),
                                   FromCp1251(session_.CandidateForm(i)))));
    }
    grdCandidates->resizeColumnToContents(0);
    stDescription->setText(FromCp1251(session_.Description()));
    QString question = FromCp1251(session_.Question());
    // An alternate-spelling question is wrapped in a mark, and its label is greyed out.
    if (session_.Alt()) question = Msg(TMsg::AltFormMark).arg(question);
    lblQuestion->setText(question);
    lblQuestion->setEnabled(!session_.Alt());
    btnBack->setEnabled(session_.CanGoBack());
    btnApply->setEnabled(session_.Slot() < session_.SlotCount() || (session_.Kind() == 2 && !session_.Alt()));
    if (!candidates.empty()) grdCandidates->selectRow(0);
    ShowProposal();
    edtForm->setFocus();
}

void TfrmSklonenie::ShowProposal() {
    const int row = grdCandidates->currentRow();
    // With no current row, the first candidate's proposal is used.
    edtForm->SetText(session_.Proposal(row < 0 ? 0 : row));
    edtForm->selectAll();
}

bool TfrmSklonenie::FormSpellingAccepted(std::string& form) {
    // An empty form skips the spell check.
    if (form.empty()) return true;
    TOrthoAnalyzer analyzer;
    analyzer.EuristicAnalyze = Settings.EuristicAnalyze;
    analyzer.ShowWarnings = Settings.ShowWarnings;
    analyzer.SetSpellLanguage(session_.Lang(), true);
    const int verdict = analyzer.CheckWord(0, form);
    // Only errors and warnings stop the step. Yes accepts the form, and for a warning the form's
    // trigrams are also added to the frequency lists.
    if (verdict != kSpellError && verdict != kSpellWarning) return true;
    const bool error = verdict == kSpellError;
    const QString text =
        Msg(error ? TMsg::FormHasErrorsGoOn : TMsg::FormMaybeWrongGoOn)
            .arg(FromCp1251(form), FromCp1251(analyzer.SpellExplanation));
    if (editors_.Prompter.Ask(this, error ? QStringLiteral("Error") : QStringLiteral("Warning"), text,
                              TButtons::YesNoCancel, error ? TIcon::Error : TIcon::Warning,
                              TAnswer::No) == TAnswer::Yes) {
        if (!error) ProcessFreqLists().AddWordTrigrams(form);
        return true;
    }
    // No or Cancel keeps the question open and replaces the typed form with the first suggestion,
    // if there is one.
    if (!analyzer.SpellSuggestions.empty()) edtForm->SetText(analyzer.SpellSuggestions.front());
    return false;
}

void TfrmSklonenie::Next() {
    std::string form = edtForm->Text();
    // The text check runs before the spell check; either can keep the question open.
    if (!CheckEntryText(editors_.Prompter, this, session_.Lang(), form, false, false)) return;
    if (!FormSpellingAccepted(form)) return;
    switch (session_.Accept(form)) {
        case TWordFormsSession::TStep::Done:
            Complete();
            return;
        case TWordFormsSession::TStep::NoCandidate:
            // When no paradigm fits, a new paradigm that gets stored ends the dialog; otherwise
            // the last answer is undone and the question is shown again.
            if (OfferNewParadigm()) return;
            session_.Back();
            break;
        case TWordFormsSession::TStep::More: break;
    }
    ShowQuestion();
}

void TfrmSklonenie::Apply() {
    const int row = grdCandidates->currentRow();
    // Does nothing without a current candidate row, or once every slot is filled.
    if (row < 0 || session_.Slot() >= session_.SlotCount()) return;
    session_.ApplyCandidate(row);
    ShowQuestion();
}

void TfrmSklonenie::Back() {
    session_.Back();
    ShowQuestion();
}

bool TfrmSklonenie::Complete() {
    try {
        // Store gets the incoming number and returns the stored entry's number; on failure the
        // error is shown and the dialog stays open.
        wordNo_ = session_.Store(wordNo_);
    } catch (const std::exception& e) {
        editors_.Prompter.Ask(this, QStringLiteral("Error"), FailureText(e), TButtons::Ok, TIcon::Error,
                              TAnswer::Ok);
        return false;
    }
    QDialog::accept();
    return true;
}

bool TfrmSklonenie::OfferNewParadigm() {
    const QString word = FromCp1251(session_.Word());
    // Without AdvTrans, the user is only told that no paradigm fits.
    if (!Settings.AdvTrans) {
        editors_.Prompter.Ask(this, QStringLiteral("Warning"), Msg(TMsg::NoParadigmFits).arg(word), TButtons::Ok,
                              TIcon::Warning, TAnswer::Ok);
        return false;
    }
    if (editors_.Prompter.Ask(this, QStringLiteral("Warning"), Msg(TMsg::AddParadigmQuestion).arg(word),
                              TButtons::YesNo, TIcon::Warning, TAnswer::No) != TAnswer::Yes)
        return false;
    // The paradigm editor starts from the forms entered so far, with an empty stem.
    TParadigmEdit edit{session_.Lang(), "", session_.Kind(), 0, session_.EnteredForms()};
    if (!EditParadigm(editors_, edit, false)) return false;
    // The edited paradigm replaces the session's candidates, and the word is stored at once.
    session_.UseNewParadigm(edit.Stem, edit.Forms, edit.Gender);
    return Complete();
}

// Digits pick a candidate row instead of being typed; Ctrl+Enter applies,
// Ctrl+Backspace goes back.
bool TfrmSklonenie::eventFilter(QObject* watched, QEvent* event) {
    // Non-key events and keys not handled below go to the base filter.
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const QString typed = key->text();
    const bool ctrl = key->modifiers() & Qt::ControlModifier;
    if (!ctrl && typed.size() == 1 && typed[0].isDigit()) {
        // Digit 0 means the tenth row, and a digit past the row count picks the last row: 7 with
        // three candidates selects row 2. Digits are swallowed even with no rows, so they never
        // reach the field.
        const int n = typed[0].unicode() == u'0' ? 10 : typed[0].unicode() - u'0';
        if (grdCandidates->rowCount() > 0) grdCandidates->selectRow(std::min(n, grdCandidates->rowCount()) - 1);
        return true;
    }
    if (ctrl && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        Apply();
        return true;
    }
    if (ctrl && key->key() == Qt::Key_Backspace) {
        // Ctrl+Backspace is swallowed even when going back is not possible.
        if (btnBack->isEnabled()) Back();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool EditWordForms(TWordEditors& editors, int lang, int kind, const std::string& word, int16_t tag, int32_t& wordNo) {
    TfrmSklonenie dialog(editors, lang, kind, word, tag, wordNo);
    // A rejected or closed dialog leaves wordNo unchanged.
    if (dialog.exec() != QDialog::Accepted) return false;
    wordNo = dialog.WordNo();
    return true;
}

}  // namespace kunimor::app
