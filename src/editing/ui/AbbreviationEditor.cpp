/*
 * Edits one abbreviation pair, a Belarusian and a Russian form, each with a glossary expansion
 * text. The constructor loads the pair when the number is positive, or else puts the given text in
 * one field. It then looks up the glossary articles titled with each field's text and keeps their
 * numbers for saving. Done checks and corrects both fields, has the module check the save, and
 * then saves the pair and both glossary entries. The dialog is accepted only when none of these
 * steps throws. EditAbbreviation runs the dialog modally and passes back the saved number.
 */
#include "editing/ui/AbbreviationEditor.h"

#include "app/PaneText.h"
#include "app/ProgramTexts.h"
#include "app/Prompter.h"
#include "editing/AbbreviationCheck.h"
#include "editing/BelEditModule.h"
#include "editing/ui/EditMessageText.h"
#include "ground/Error.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kunimor::app {

namespace {

// Whitespace is trimmed before the text is converted for the engine.
std::string Trimmed(const QString& text) { return ToEngine(text.trimmed()).text; }

}  // namespace

TfEdAbbr::TfEdAbbr(TBelEditModule& module, TPrompter& prompter, int32_t number, int lang, const std::string& text,
                   QWidget* parent)
    : QDialog(parent), module_(module), prompter_(prompter), number_(number) {
    setWindowTitle(QStringLiteral("Редактирование сокращения"));
    auto* layout = new QVBoxLayout(this);
    auto group = [&](const char* name, const QString& caption, QLineEdit*& field, QPlainTextEdit*& memo) {
        auto* box = new QGroupBox(caption, this);
        box->setObjectName(QString::fromLatin1(name));
        auto* inner = new QVBoxLayout(box);
        field = new QLineEdit(box);
        // Each abbreviation field holds at most 30 characters.
        field->setMaxLength(30);
        memo = new QPlainTextEdit(box);
        inner->addWidget(field);
        inner->addWidget(memo);
        layout->addWidget(box);
    };
    group("gbBel", QStringLiteral("Сокращение на беларуском языке с расшифровкой"), eBel, mmBelExpansion);
    group("gbRus", QStringLiteral("Сокращение на русском языке с расшифровкой"), eRus, mmRusExpansion);
    auto* buttons = new QHBoxLayout;
    btnDone = new QPushButton(QStringLiteral("Готово"), this);
    btnDone->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Отмена"), this);
    btnDone->setObjectName(QStringLiteral("btnDone"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addStretch();
    buttons->addWidget(btnDone);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    connect(btnDone, &QPushButton::clicked, this, &TfEdAbbr::Done);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    if (number_ > 0) {
        // LoadAbbr fills module_.CurAbbr, which is read right after.
        module_.LoadAbbr(number_);
        eBel->setText(FromCp1251(module_.CurAbbr.Bel));
        eRus->setText(FromCp1251(module_.CurAbbr.Rus));
    } else {
        (lang == 1 ? eBel : eRus)->setText(FromCp1251(text));
    }
    for (auto [l, field, memo, article] : {std::tuple{1, eBel, mmBelExpansion, &belArticle_},
                                           std::tuple{0, eRus, mmRusExpansion, &rusArticle_}}) {
        const std::string title = ToEngine(field->text()).text;
        *article = title.empty() ? -1 : module_.FindGlossary(l, title);
        if (*article > 0) memo->setPlainText(FromCp1251(module_.CurGlossary.Text));
    }
}

void TfEdAbbr::Warn(const QString& text) {
    prompter_.Ask(this, Msg(TMsg::Warning), text, TButtons::Ok, TIcon::Warning, TAnswer::Ok);
}

bool TfEdAbbr::CheckField(int lang, QLineEdit* field, bool& noDelimiter) {
    std::string text = ToEngine(field->text()).text;
    // The same noDelimiter flag is passed through both field checks.
    const auto refused = CheckAbbreviationField(lang, text, noDelimiter);
    field->setText(FromCp1251(text));  // corrected even when refused
    if (!refused) return true;
    Warn(MessageText(*refused));
    field->setFocus();
    return false;
}

void TfEdAbbr::Done() {
    bool noDelimiter = false;
    // The Belarusian field is checked first; if it is refused, the Russian field is not checked.
    if (!CheckField(1, eBel, noDelimiter) || !CheckField(0, eRus, noDelimiter)) return;
    // The texts are read again because CheckField may have rewritten the fields.
    const std::string bel = ToEngine(eBel->text()).text, rus = ToEngine(eRus->text()).text;
    try {
        // The save is checked before anything is written. The number SaveAbbreviation returns
        // replaces number_, and the glossary entries use the article numbers found when the dialog
        // opened, with the pair's text as their title.
        module_.CheckAbbreviationSave(number_, bel, rus, belArticle_, rusArticle_);
        number_ = module_.SaveAbbreviation(number_, bel, rus);
        module_.SaveGlossaryEntry(belArticle_, 1, Trimmed(mmBelExpansion->toPlainText()), bel);
        module_.SaveGlossaryEntry(rusArticle_, 0, Trimmed(mmRusExpansion->toPlainText()), rus);
    } catch (const Error& e) {
        // Any Error is shown as a warning and leaves the dialog open.
        Warn(FailureText(e));
        return;
    }
    accept();
}

bool EditAbbreviation(TBelEditModule& module, TPrompter& prompter, int32_t& number, int lang, const std::string& text,
                      QWidget* parent) {
    TfEdAbbr editor(module, prompter, number, lang, text, parent);
    // On cancel it returns false and leaves number unchanged.
    if (editor.exec() != QDialog::Accepted) return false;
    number = editor.Number();
    return true;
}

}  // namespace kunimor::app
