/*
 * Edits a Belarusian participle clause of a special kind: the verb after a relative word, together
 * with which dictionary verb or verb collocation and which participle it stands for.
 * EditParticipleClause builds a TParticipleClause by parsing text or by rebuilding it from its
 * number, code and negation. The dialog then shows the clause's text and its variants, and every
 * change of the combo box goes straight to clause_.Choose. Done accepts only when the clause's
 * CheckSave finds nothing to refuse. On success the chosen variant's number and code and the
 * negation are written back through the reference parameters.
 */
#include "editing/ui/ParticipleClauseEditor.h"

#include "app/Localizer.h"
#include "app/PaneText.h"
#include "app/ProgramTexts.h"
#include "app/Prompter.h"
#include "dictionary/LanguageSwitch.h"
#include "editing/ui/DoneCancelButtons.h"
#include "editing/ui/EditMessageText.h"
#include "editing/ui/WordEditors.h"
#include "ground/Language.h"
#include "morphology/KindNames.h"
#include "morphology/WordKind.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace kunimor::app {

TfrmEdSpecColloc::TfrmEdSpecColloc(TParticipleClause& clause, TPrompter& prompter, QWidget* parent)
    : QDialog(parent), clause_(clause), prompter_(prompter) {
    setObjectName(QStringLiteral("frmEdSpecColloc"));
    setWindowTitle(QStringLiteral("Редактирование беларуского словосочетания-причастия спец. вида"));
    auto* layout = new QVBoxLayout(this);
    auto* verbRow = new QHBoxLayout;
    lblRelative = new QLabel(QStringLiteral("які / якая / якое / якія / што"), this);
    lblRelative->setObjectName(QStringLiteral("lblRelative"));
    // MarkRuntimeText keeps this Belarusian label out of translation.
    MarkRuntimeText(*lblRelative);  // Belarusian words in any interface language
    edtVerb = new QLineEdit(this);
    edtVerb->setObjectName(QStringLiteral("edtVerb"));
    edtVerb->setReadOnly(true);
    verbRow->addWidget(lblRelative);
    verbRow->addWidget(edtVerb, 1);
    layout->addLayout(verbRow);
    auto* variantRow = new QHBoxLayout;
    cbVariant = new QComboBox(this);
    cbVariant->setObjectName(QStringLiteral("cbVariant"));
    MarkRuntimeText(*cbVariant);
    btnNewVariant = new QToolButton(this);
    btnNewVariant->setObjectName(QStringLiteral("btnNewVariant"));
    btnNewVariant->setText(QStringLiteral("+"));
    btnNewVariant->setToolTip(QStringLiteral("Указать новый вариант слова.\n(Если он отсутствует в словаре)"));
    variantRow->addWidget(cbVariant, 1);
    variantRow->addWidget(btnNewVariant);
    layout->addLayout(variantRow);
    // The kind label shows the Belarusian adjective kind name and is never changed after
    // construction.
    stKind = new QLabel(FromCp1251(KindName(kBelarusian, kAdjective)), this);
    stKind->setObjectName(QStringLiteral("stKind"));
    MarkRuntimeText(*stKind);
    layout->addWidget(stKind);
    // The done callback replaces the plain accept, so "Готово" closes the dialog only through
    // Done.
    layout->addWidget(DoneCancelButtons(this, [this] { Done(); }));

    // Combo index i corresponds to clause_.Variants()[i], the order in which ShowClause fills the
    // combo.
    connect(cbVariant, &QComboBox::currentIndexChanged, this, [this](int index) { clause_.Choose(index); });
    connect(btnNewVariant, &QToolButton::clicked, this, [this] {
        if (!OnNewVariant) return;
        const int32_t added = OnNewVariant(clause_.VerbText());
        // A result of zero or less means no entry was added, and the variants are left as they
        // are.
        if (added <= 0) return;
        // The clause reads its variants again, passing added, and the dialog is then redrawn from
        // it.
        clause_.ReadAgain(added);
        ShowClause();
    });
    ShowClause();
}

void TfrmEdSpecColloc::ShowClause() {
    edtVerb->setText(FromCp1251(clause_.ShownText()));
    // Signals stay blocked while the combo is refilled, so clearing and re-adding items does not
    // call Choose with passing indexes.
    const QSignalBlocker block(cbVariant);
    cbVariant->clear();
    for (const TParticipleVariant& v : clause_.Variants())
        cbVariant->addItem(FromCp1251(KindName(kBelarusian, v.Kind)));
    cbVariant->setCurrentIndex(clause_.Chosen());
}

void TfrmEdSpecColloc::Done() {
    // CheckSave gives a refusal message when the clause cannot be saved yet; the dialog then stays
    // open with focus on the variants.
    if (const auto refusal = clause_.CheckSave()) {
        prompter_.Ask(this, Msg(TMsg::Error), MessageText(*refusal), TButtons::Ok, TIcon::Error, TAnswer::Ok);
        cbVariant->setFocus();
        return;
    }
    accept();
}

bool EditParticipleClause(TWordEditors& editors, QWidget* parent, const std::string& text, int32_t& no, int& code,
                          bool& negation) {
    // The Belarusian language switch is held for the whole call, covering parsing, the dialog and
    // any new entry added from it.
    const TLanguageSwitch language(editors.Module, kBelarusian);
    TParticipleClause clause(editors.Module);
    try {
        // Empty text means an existing clause, which is rebuilt from its stored number, code and
        // negation.
        if (text.empty()) clause.Rebuild(no, code, negation);
        else clause.Parse(text);
    } catch (const std::exception& e) {
        // Parse and rebuild failures are shown through FailureText, and the out parameters stay
        // unchanged.
        editors.Prompter.Ask(parent, Msg(TMsg::Error), FailureText(e), TButtons::Ok, TIcon::Error, TAnswer::Ok);
        return false;
    }
    TfrmEdSpecColloc dialog(clause, editors.Prompter, parent);
    // The callback adds a new dictionary entry for the verb text through AddNewEntry and returns
    // its result.
    dialog.OnNewVariant = [&](const std::string& verb) { return AddNewEntry(editors, verb, 1, 0, 0); };
    if (dialog.exec() != QDialog::Accepted) return false;
    // The out parameters are written only on acceptance, from the variant that is chosen at that
    // moment.
    const TParticipleVariant& chosen = clause.Variants()[clause.Chosen()];
    no = chosen.No;
    code = chosen.Code;
    negation = clause.Negation();
    return true;
}

}  // namespace kunimor::app
