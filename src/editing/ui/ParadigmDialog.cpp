/*
 * The paradigm (etalon) editor is a dialog showing one word's part of speech, its gender for
 * nouns, and a grid with a main and an alternative form for every slot. The grid is filled from a
 * TParadigmEdit: each form is built from its stem and forms text, or read from the forms text
 * alone when there is no stem. On "Готово", accept checks every cell with FormAccepted. It then
 * feeds the cells to a TStemSeeker, which must find a common stem and forms text, and stores them
 * in result_. EditParadigm runs the dialog and copies result_ back only when it is accepted.
 */
#include "editing/ui/ParadigmDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/ProgramTexts.h"
#include "app/Localizer.h"
#include "app/PaneText.h"
#include "app/Prompter.h"
#include "dictionary/BelModule.h"
#include "editing/BelEditModule.h"
#include "editing/ui/DoneCancelButtons.h"
#include "editing/EntryFieldInput.h"
#include "editing/ui/EntryField.h"
#include "editing/ui/WordEditors.h"
#include "ground/NormalizeWord.h"
#include "ground/OrthoAnalyzer.h"
#include "morphology/FormStemSeeker.h"
#include "morphology/FormSynthesis.h"
#include "morphology/FormsText.h"
#include "morphology/KindNames.h"
#include "morphology/WordKind.h"

namespace kunimor::app {

namespace {

// Grid columns 0 and 1 hold the slot number and the question, so the two form columns come after
// them.
constexpr int kMainColumn = 2, kAltColumn = 3;

// Looks up the row for alt first and then the non-alt row, returning the first question found, or
// an empty string when neither row exists.
std::string QuestionOf(TBelModule& m, int lang, int kind, int slot, bool alt) {
    Table& t = m.tblWForms();
    for (bool a : {alt, false})
        if (t.Locate("Lang;Kind;No;Alt", {Value(int32_t{lang}), Value(int32_t{kind}), Value(int32_t{slot}), Value(a)}))
            return t.GetString(WFormsField::Quest);
    return {};
}

// The form of slot in the edit: built from the stem and the forms text, or
// read from the full forms when there is no stem.
std::string FormOf(const TParadigmEdit& edit, int slot, bool alt) {
    if (edit.Stem.empty()) {
        std::string_view entry = FormEnding(edit.Forms, slot, alt);
        return std::string(entry);
    }
    // With a stem but no forms text, every slot shows the bare stem.
    if (edit.Forms.empty()) return edit.Stem;
    std::string form;
    // The build's result is not checked, so form holds whatever TryBuildForm leaves in it.
    TryBuildForm(edit.Lang, edit.Stem, edit.Forms, true, form, alt, slot);
    return form;
}

// Missing cells read as empty, and the text is trimmed before it is converted to the engine
// encoding.
std::string CellText(QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? ToEngine(item->text().trimmed()).text : std::string();
}

}  // namespace

TfrmEdEtalon::TfrmEdEtalon(TWordEditors& editors, const TParadigmEdit& edit, bool kindChangeable)
    : QDialog(editors.Parent), editors_(editors), result_(edit) {
    setObjectName(QStringLiteral("TfrmEdEtalon"));
    setWindowTitle(QStringLiteral("Редактирование эталона"));
    auto* layout = new QVBoxLayout(this);
    cbKind = new QComboBox(this);
    cbKind->setObjectName(QStringLiteral("cbKind"));
    MarkRuntimeText(*cbKind);  // the dictionary's own names of its parts of speech
    // Kinds are numbered 1 to 5, so combo index = kind − 1 both here and in accept.
    for (int kind = 1; kind <= 5; ++kind) cbKind->addItem(FromCp1251(KindName(edit.Lang, kind)));
    cbKind->setCurrentIndex(edit.Kind - 1);
    cbKind->setEnabled(kindChangeable);
    layout->addWidget(cbKind);
    auto* rod = new QGroupBox(QStringLiteral("Род / число"), this);
    rod->setObjectName(QStringLiteral("gbRod"));
    auto* rodLayout = new QHBoxLayout(rod);
    rgRod = new QButtonGroup(this);
    for (int g = 1; g <= 4; ++g) {
        auto* item = new QRadioButton(FromCp1251(GenderName(edit.Lang, g)), rod);
        MarkRuntimeText(*item);
        rgRod->addButton(item, g);
        rodLayout->addWidget(item);
    }
    // Radio ids are gender numbers 1 to 4; any other gender leaves every radio button unchecked.
    if (edit.Gender >= 1 && edit.Gender <= 4) rgRod->button(edit.Gender)->setChecked(true);
    // The gender box's visibility follows the kind the dialog was opened with.
    rod->setVisible(edit.Kind == kNoun);
    layout->addWidget(rod);
    const int slotCount = FormCount(edit.Kind);
    // The row count is fixed by the starting kind's FormCount, and row r holds slot r + 1.
    grdForms = new QTableWidget(slotCount, 4, this);
    grdForms->setObjectName(QStringLiteral("grdForms"));
    grdForms->setHorizontalHeaderLabels(
        {QStringLiteral("№"), QStringLiteral("Наводящий вопрос"), QStringLiteral("Форма"), QStringLiteral("Альт. форма")});
    grdForms->verticalHeader()->hide();
    grdForms->horizontalHeader()->setStretchLastSection(true);
    for (int slot = 1; slot <= slotCount; ++slot) {
        auto* no = new QTableWidgetItem(QString::number(slot));
        // With only ItemIsEnabled set, the number and question cells cannot be edited or selected.
        no->setFlags(Qt::ItemIsEnabled);
        grdForms->setItem(slot - 1, 0, no);
        auto* question = new QTableWidgetItem(FromCp1251(QuestionOf(editors.Module, edit.Lang, edit.Kind, slot, false)));
        question->setFlags(Qt::ItemIsEnabled);
        grdForms->setItem(slot - 1, 1, question);
        for (bool alt : {false, true})
            grdForms->setItem(slot - 1, alt ? kAltColumn : kMainColumn, new QTableWidgetItem(FromCp1251(FormOf(edit, slot, alt))));
    }
    grdForms->resizeColumnsToContents();
    layout->addWidget(grdForms, 1);
    cbOrfo = new QCheckBox(QStringLiteral("Орфография"), this);
    cbOrfo->setObjectName(QStringLiteral("cbOrfo"));
    cbOrfo->setChecked(true);
    layout->addWidget(cbOrfo);
    layout->addWidget(DoneCancelButtons(this));
    resize(560, 480);
    grdForms->setCurrentCell(0, kMainColumn);
    grdForms->setFocus();
}

// Validates one form cell in place and returns false after putting the cursor back on the cell.
// Empty cells are accepted. The normalized text is written back before the spelling check, so the
// user sees exactly what was checked.
bool TfrmEdEtalon::FormAccepted(int row, int column) {
    std::string form = NormalizeEditText(result_.Lang, CellText(grdForms, row, column));
    // Writes the current form, which may have been replaced by a suggestion, back to the cell and
    // focuses it before refusing.
    auto refuse = [&] {
        grdForms->item(row, column)->setText(FromCp1251(form));
        grdForms->setCurrentCell(row, column);
        return false;
    };
    if (form.empty()) return true;
    if (!CheckEntryText(editors_.Prompter, this, result_.Lang, form, false, false)) return refuse();
    grdForms->item(row, column)->setText(FromCp1251(form));
    // With the spelling box unchecked, the character check is the only test.
    if (!cbOrfo->isChecked()) return true;
    TOrthoAnalyzer analyzer;
    analyzer.SetSpellLanguage(result_.Lang, true);
    const int verdict = analyzer.CheckWord(0, form);
    if (verdict == kSpellWarning) {
        if (editors_.Prompter.Ask(this, QStringLiteral("Warning"),
                                  Msg(TMsg::FormMaybeWrongSave).arg(FromCp1251(form), FromCp1251(analyzer.SpellExplanation)),
                                  TButtons::YesNoCancel, TIcon::Warning, TAnswer::No) == TAnswer::Yes) {
            ProcessFreqLists().AddWordTrigrams(form);
            return true;
        }
    } else if (verdict == kSpellError) {
        editors_.Prompter.Ask(this, QStringLiteral("Error"),
                              Msg(TMsg::FormHasErrors).arg(FromCp1251(form), FromCp1251(analyzer.SpellExplanation)),
                              TButtons::Ok, TIcon::Error, TAnswer::Ok);
    } else {
        return true;
    }
    // After a warning that was not accepted, or after an error, the analyzer's last suggestion
    // replaces the form in the cell, if there is one.
    if (!analyzer.SpellSuggestions.empty()) form = analyzer.SpellSuggestions.back();
    return refuse();
}

void TfrmEdEtalon::accept() {
    const int kind = cbKind->currentIndex() + 1;
    // A noun needs a gender; checkedId() is -1 when no radio button is checked.
    if (kind == kNoun && rgRod->checkedId() < 1) {
        editors_.Prompter.Ask(this, QStringLiteral("Warning"), Msg(TMsg::GenderNotSet),
                              TButtons::Ok, TIcon::Warning, TAnswer::Ok);
        rgRod->button(1)->setFocus();
        return;
    }
    TStemSeeker seeker(result_.Lang, FormCount(kind));
    for (int row = 0; row < grdForms->rowCount(); ++row)
        for (int column : {kMainColumn, kAltColumn}) {
            // The first refused cell stops the whole accept, and the dialog stays open with that
            // cell focused.
            if (!FormAccepted(row, column)) return;
            seeker.SetForm(row + 1, column == kAltColumn, CellText(grdForms, row, column));
        }
    int formNo = 0;
    bool alt = false;
    std::string suggestion;
    // For verbs, mismatched reflexive forms are reported one at a time with a suggested
    // replacement for each.
    if (IsVerb(kind) && !seeker.CheckReflexiveForms(formNo, alt, suggestion)) {
        grdForms->setCurrentCell(formNo - 1, alt ? kAltColumn : kMainColumn);
        if (editors_.Prompter.Ask(this, QStringLiteral("Warning"),
                                  Msg(TMsg::ReflexiveFormsDiffer),
                                  TButtons::YesNo, TIcon::Warning, TAnswer::No) == TAnswer::Yes) {
            // On Yes, suggestions are applied until the check passes. Either answer returns
            // without accepting, so the user sees the changed grid and has to press "Готово"
            // again.
            do {
                grdForms->item(formNo - 1, alt ? kAltColumn : kMainColumn)->setText(FromCp1251(suggestion));
                seeker.SetForm(formNo, alt, suggestion);
            } while (!seeker.CheckReflexiveForms(formNo, alt, suggestion));
        }
        return;
    }
    if (!seeker.FindStemAndForms()) {
        editors_.Prompter.Ask(this, QStringLiteral("Warning"),
                              Msg(TMsg::FormsDisagree),
                              TButtons::Ok, TIcon::Warning, TAnswer::Ok);
        grdForms->setFocus();
        return;
    }
    result_.Stem = seeker.BestStem;
    result_.Forms = seeker.BestForms;
    result_.Kind = kind;
    // Only nouns keep a gender; any other kind stores 0.
    result_.Gender = kind == kNoun ? rgRod->checkedId() : 0;
    QDialog::accept();
}

bool EditParadigm(TWordEditors& editors, TParadigmEdit& edit, bool kindChangeable) {
    TfrmEdEtalon dialog(editors, edit, kindChangeable);
    if (dialog.exec() != QDialog::Accepted) return false;
    // edit changes only when the dialog was accepted.
    edit = dialog.Result();
    return true;
}

}  // namespace kunimor::app
