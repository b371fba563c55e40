/*
 * A modal dialog edits a collocation draft word by word and saves it. It builds a fixed number of
 * control rows, connects only the rows the draft has, passes each user change to the draft and
 * then redraws every row from the draft with signals blocked. Done lets the draft refuse or save,
 * and a refusal or failure keeps the dialog open. EditCollocation builds the draft from a stored
 * record or from new text under a language switch, runs the dialog and returns the saved number.
 */
#include "editing/ui/CollocationEditor.h"

#include "app/Localizer.h"
#include "app/PaneText.h"
#include "app/ProgramTexts.h"
#include "app/Prompter.h"
#include "dictionary/LanguageSwitch.h"
#include "editing/ui/DoneCancelButtons.h"
#include "editing/ui/EditMessageText.h"
#include "editing/ui/WordEditors.h"
#include "morphology/KindNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <optional>

namespace kunimor::app {

namespace {

// Class is the byte the draft stores, Shown the text in the combo box, and Names is indexed by the
// draft's language.
struct TSeparatorChoice {
    char Class;
    const char16_t* Shown;
    const char16_t* Names[2];  // Russian, Belarusian
};

// The combo items are added in this order, so a combo index is also an index into this array.
constexpr std::array<TSeparatorChoice, 6> kSeparators{{
    {' ', u" ", {u"пробел", u"прабел"}},
    {',', u",", {u"запятая", u"коска"}},
    {'-', u"-", {u"дефис", u"дэфіс"}},
    {':', u":", {u"двоеточие", u"двукроп'е"}},
    {'_', u" - ", {u"тире", u"працяжнік"}},
    {'/', u"/", {u"знак", u"знак"}},
}};

// An unknown class falls back to index 0, the blank.
int SeparatorIndex(char separatorClass) {
    for (size_t i = 0; i < kSeparators.size(); ++i)
        if (kSeparators[i].Class == separatorClass) return static_cast<int>(i);
    return 0;
}

// Appends the 1-based row, so Named("cbMain", 0) gives "cbMain1".
QString Named(const char* name, int row) { return QString::fromLatin1(name) + QString::number(row + 1); }

}  // namespace

TfrmEdColloc::TfrmEdColloc(TCollocDraft& draft, TPrompter& prompter, int requiredKind, int32_t number, int16_t tag,
                           QWidget* parent)
    : QDialog(parent), draft_(draft), prompter_(prompter), requiredKind_(requiredKind), number_(number), tag_(tag) {
    setObjectName(QStringLiteral("frmEdColloc"));
    setWindowTitle(QStringLiteral("Редактирование словосочетания"));
    auto* layout = new QVBoxLayout(this);
    auto* words = new QGroupBox(this);
    words->setObjectName(QStringLiteral("gbWords"));
    auto* grid = new QGridLayout(words);
    // Every row exists, so that each control has its name for the language
    // files; the ones past the last word stay hidden.
    for (int row = 0; row < kCollocSlots; ++row) AddWordRow(*grid, row);
    grid->setColumnStretch(2, 1);
    layout->addWidget(words);
    auto* summary = new QFormLayout;
    auto* lblPreview = new QLabel(QStringLiteral("Вид:"), this);
    lblPreview->setObjectName(QStringLiteral("lblPreview"));
    stPreview = new QLabel(this);
    stPreview->setObjectName(QStringLiteral("stPreview"));
    MarkRuntimeText(*stPreview);
    auto* lblCollocKind = new QLabel(QStringLiteral("Часть речи словосочетания:"), this);
    lblCollocKind->setObjectName(QStringLiteral("lblCollocKind"));
    stCollocKind = new QLabel(this);
    stCollocKind->setObjectName(QStringLiteral("stCollocKind"));
    MarkRuntimeText(*stCollocKind);
    summary->addRow(lblPreview, stPreview);
    summary->addRow(lblCollocKind, stCollocKind);
    layout->addLayout(summary);
    layout->addWidget(DoneCancelButtons(this, [this] { Done(); }));
    // ShowDraft runs after every row exists, because it walks all of Words.
    ShowDraft();
}

void TfrmEdColloc::AddWordRow(QGridLayout& grid, int row) {
    QWidget* box = grid.parentWidget();
    TWordControls c{};
    c.lblNo = new QLabel(QStringLiteral("%1.").arg(row + 1), box);
    c.cbMain = new QCheckBox(QStringLiteral("Гл."), box);
    c.cbMain->setToolTip(QStringLiteral("Главное слово"));
    c.edtWord = new QLineEdit(box);
    // The word text cannot be typed over; a row changes only through its variant, separator and
    // two check boxes.
    c.edtWord->setReadOnly(true);
    // About twelve 'm' widths, so short words do not squeeze the column.
    c.edtWord->setMinimumWidth(c.edtWord->fontMetrics().horizontalAdvance(QLatin1Char('m')) * 12);
    c.cbFixed = new QCheckBox(QStringLiteral("Закр."), box);
    c.cbDelim = new QComboBox(box);
    for (const TSeparatorChoice& s : kSeparators) {
        const QString name = QString::fromUtf16(s.Names[draft_.Lang()]);
        c.cbDelim->addItem(QStringLiteral("\"%1\" %2").arg(QString::fromUtf16(s.Shown), name));
    }
    c.cbVariant = new QComboBox(box);
    c.stKind = new QLabel(box);
    // Separators, forms and kinds are named in the collocation's language.
    MarkRuntimeText(*c.cbDelim);
    MarkRuntimeText(*c.cbVariant);
    MarkRuntimeText(*c.stKind);
    c.btnNewVariant = new QToolButton(box);
    c.btnNewVariant->setText(QStringLiteral("+"));
    c.btnNewVariant->setToolTip(QStringLiteral("Указать новый вариант слова.\n(Если он отсутствует в словаре)"));
    // The grid column of each control is its place in this list.
    const std::array<std::pair<QWidget*, const char*>, 8> named{{{c.lblNo, "lblNo"},
                                                                 {c.cbMain, "cbMain"},
                                                                 {c.edtWord, "edtWord"},
                                                                 {c.cbFixed, "cbFixed"},
                                                                 {c.cbDelim, "cbDelim"},
                                                                 {c.cbVariant, "cbVariant"},
                                                                 {c.stKind, "stKind"},
                                                                 {c.btnNewVariant, "btnNewVariant"}}};
    for (int column = 0; column < static_cast<int>(named.size()); ++column) {
        named[column].first->setObjectName(Named(named[column].second, row));
        grid.addWidget(named[column].first, row, column);
    }
    // Words gets every row, hidden ones too, so Words[row] always matches grid row row.
    Words.push_back(c);
    // Rows past the draft's words get no connections, so they never write to draft rows that do
    // not exist.
    if (row >= static_cast<int>(draft_.Rows().size())) return;  // a hidden row does nothing

    connect(c.cbMain, &QCheckBox::toggled, this, [this, row](bool on) {
        draft_.SetMain(row, on);
        ShowDraft();
    });
    connect(c.cbFixed, &QCheckBox::toggled, this, [this, row](bool on) {
        draft_.SetFixed(row, on);
        ShowDraft();
    });
    connect(c.cbDelim, &QComboBox::currentIndexChanged, this, [this, row](int index) {
        // A cleared combo reports -1; the separator then stays as it was, but the draft is still
        // redrawn.
        if (index >= 0) draft_.SetSeparator(row, kSeparators[index].Class);
        ShowDraft();
    });
    connect(c.cbVariant, &QComboBox::currentIndexChanged, this, [this, row](int index) {
        draft_.Choose(row, index);
        ShowDraft();
    });
    connect(c.btnNewVariant, &QToolButton::clicked, this, [this, row] {
        // With no handler set the button does nothing.
        if (!OnNewVariant) return;
        const int32_t added = OnNewVariant(draft_.Rows()[row].Text);
        // Only a positive number counts as an added word; the row's variants are then read again
        // with it.
        if (added > 0) draft_.ReadVariants(row, added);
        ShowDraft();
    });
}

void TfrmEdColloc::ShowDraft() {
    const size_t words = draft_.Rows().size();
    for (size_t row = 0; row < Words.size(); ++row) {
        const TWordControls& c = Words[row];
        // All controls of a row are shown or hidden together, depending on whether the draft has
        // that word.
        for (QWidget* w : std::initializer_list<QWidget*>{c.lblNo, c.cbMain, c.edtWord, c.cbFixed, c.cbDelim,
                                                          c.cbVariant, c.stKind, c.btnNewVariant})
            w->setVisible(row < words);
        if (row >= words) continue;
        const TCollocWordRow& r = draft_.Rows()[row];
        // Without the blockers these setters would fire the connected lambdas, writing the shown
        // values back into the draft and calling ShowDraft again.
        const QSignalBlocker b1(c.cbMain), b2(c.cbFixed), b3(c.cbDelim), b4(c.cbVariant);
        c.edtWord->setText(FromCp1251(r.Text));
        c.cbDelim->setEnabled(row + 1 < words);  // nothing follows the last word
        c.cbMain->setChecked(draft_.Main() == static_cast<int>(row));
        c.cbFixed->setChecked(r.Fixed);
        c.cbDelim->setCurrentIndex(SeparatorIndex(r.Separator));
        // The variant list is rebuilt on every redraw because ReadVariants may have added a
        // variant.
        c.cbVariant->clear();
        for (const TCollocVariant& v : r.Variants) c.cbVariant->addItem(FromCp1251(draft_.VariantCaption(v)));
        c.cbVariant->setCurrentIndex(r.Chosen);
        // Chosen below 0 means no variant is chosen, so the kind label is blank.
        c.stKind->setText(r.Chosen < 0 ? QString()
                                       : FromCp1251(KindName(draft_.Lang(), r.Variants[r.Chosen].Kind)));
    }
    stPreview->setText(FromCp1251(draft_.Preview()));
    stCollocKind->setText(FromCp1251(KindName(draft_.Lang(), draft_.Kind())));
}

void TfrmEdColloc::Done() {
    // CheckSave returns a refusal when the draft cannot be saved for requiredKind_; a refusal row
    // of 0 or more gets the focus on its variant box.
    if (const auto refusal = draft_.CheckSave(requiredKind_)) {
        prompter_.Ask(this, Msg(TMsg::Error), MessageText(refusal->Message), TButtons::Ok, TIcon::Error, TAnswer::Ok);
        if (refusal->Row >= 0) Words[refusal->Row].cbVariant->setFocus();
        return;
    }
    try {
        // savedNo_ keeps -1 until a save succeeds; a throwing save is reported and the dialog
        // stays open.
        savedNo_ = draft_.Save(number_, tag_);
    } catch (const std::exception& e) {
        prompter_.Ask(this, Msg(TMsg::Error), FailureText(e), TButtons::Ok, TIcon::Error, TAnswer::Ok);
        return;
    }
    accept();
}

bool EditCollocation(TWordEditors& editors, QWidget* parent, int lang, int requiredKind, const std::string& text,
                     int16_t tag, int32_t& no) {
    TBelEditModule& module = editors.Module;
    // The switch lasts the whole call, so loading, the dialog and any word added from it all work
    // in lang.
    const TLanguageSwitch language(module, lang);
    std::optional<TCollocDraft> draft;
    int32_t number = 0;
    try {
        // Empty text edits stored collocation no; otherwise a draft is made from text, and number
        // stays 0 so the dialog saves it as a new collocation.
        if (text.empty()) {
            module.LoadColloc(lang, no);
            const TCollocRec record = module.CurColloc;
            tag = record.Tag;  // editing keeps the collocation's theme and flags
            number = no;
            draft.emplace(module, lang, record);
        } else {
            draft.emplace(module, lang, text);
        }
    } catch (const std::exception& e) {
        editors.Prompter.Ask(parent, Msg(TMsg::Error), FailureText(e), TButtons::Ok, TIcon::Error, TAnswer::Ok);
        return false;
    }
    TfrmEdColloc dialog(*draft, editors.Prompter, requiredKind, number, tag, parent);
    // A new variant is added as a plain new word with flags, kind and tag all 0.
    dialog.OnNewVariant = [&](const std::string& word) { return AddNewEntry(editors, word, 0, 0, 0); };
    if (dialog.exec() != QDialog::Accepted) return false;
    // no changes only after a save.
    no = dialog.SavedNo();
    return true;
}

}  // namespace kunimor::app
