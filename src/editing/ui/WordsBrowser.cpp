/*
 * A modal browser over one language's words: a grid shows TWordsModel rows, and the model reads
 * straight from selection_ as chosen by filter_. Typing in the search field jumps to the first
 * word with that prefix, and the filter buttons change filter_ and reselect through ApplyFilters
 * while keeping the current word when it survives. Opening, inserting, deleting and renaming words
 * run inside Keeping, which stops cell drawing during the action and afterwards reselects and puts
 * the cursor back on the same word, the next one, or the first row. The openBrowsers counter
 * numbers the captions of nested browsers and offsets their placement.
 */
#include "editing/ui/WordsBrowser.h"

#include "app/Labelled.h"
#include "app/Localizer.h"
#include "app/PaneText.h"
#include "app/ProgramTexts.h"
#include "app/Prompter.h"
#include "dictionary/DirectionSwitch.h"
#include "editing/ui/BrowserHooks.h"
#include "editing/ui/ProportionalGrid.h"
#include "editing/ui/WordsModel.h"
#include "ground/LetterCase.h"
#include "morphology/FormSynthesis.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kunimor::app {

namespace {

// Incremented in the constructor after the caption is set and decremented in the destructor, so it
// equals the nesting depth of browsers open at once.
int openBrowsers = 0;  // words browsers open now, the outermost first

QToolButton* ToolButton(QWidget* parent, const char* name, const QString& text, const QString& hint, bool checkable) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setToolTip(hint);
    b->setCheckable(checkable);
    return b;
}

}  // namespace

TfrmBrWords::TfrmBrWords(TBelEditModule& module, TPrompter& prompter, int lang, QWidget* parent)
    : QDialog(parent), module_(module), prompter_(prompter), lang_(lang == 1 ? 1 : 0), selection_(module, lang_) {
    setMinimumSize(430, 300);
    resize(620, 480);
    auto* top = new QHBoxLayout;
    top->addWidget(Labelled(QStringLiteral("lblSearch"), QStringLiteral("Поиск слова:"), this));
    edtLemma = new QLineEdit(this);
    top->addWidget(edtLemma, 1);
    btnLemmaSearch = ToolButton(this, "btnLemmaSearch", QStringLiteral("*"), QStringLiteral("Поиск слова по шаблону"), false);
    btnEtalonFilter =
        ToolButton(this, "btnEtalonFilter", QStringLiteral("Э"), QStringLiteral("Отбор слов с эталоном как у выбранного слова"), true);
    btnOnlyModif = ToolButton(this, "btnOnlyModif", QStringLiteral("И"), QStringLiteral("Отбор слов, измененных пользователем"), true);
    btnNontransFilter = ToolButton(this, "btnNontransFilter", QStringLiteral("П"), QStringLiteral("Отбор слов без перевода"), true);
    sbAbbrev = ToolButton(this, "sbAbbrev", QStringLiteral("Имя"), QStringLiteral("Пометить как Имя Собственное"), false);
    for (QToolButton* b : {btnLemmaSearch, btnEtalonFilter, btnOnlyModif, btnNontransFilter, sbAbbrev}) top->addWidget(b);
    auto* first = ToolButton(this, "btnFirst", QStringLiteral("|<"), QStringLiteral("Первая запись"), false);
    auto* last = ToolButton(this, "btnLast", QStringLiteral(">|"), QStringLiteral("Последняя запись"), false);
    auto* insert = ToolButton(this, "btnInsert", QStringLiteral("+"), QStringLiteral("Добавить слово"), false);
    auto* remove = ToolButton(this, "btnDelete", QStringLiteral("-"), QStringLiteral("Удалить слово"), false);
    for (QToolButton* b : {first, last, insert, remove}) top->addWidget(b);

    grdWords = new TMyDBGrid(this);
    // Every reselection goes through model_->Select so that the grid is reset together with
    // selection_.
    model_ = new TWordsModel(module_, selection_, this);
    grdWords->setModel(model_);
    grdWords->SetBaseWidths({90, 150, 70, 200});

    auto* glossary = new QGroupBox(QStringLiteral("Толкование текущего слова:"), this);
    glossary->setObjectName(QStringLiteral("gbGlossary"));
    mmGlossary = new QPlainTextEdit(glossary);
    mmGlossary->setReadOnly(true);
    mmGlossary->setMaximumHeight(70);
    (new QVBoxLayout(glossary))->addWidget(mmGlossary);

    auto* bottom = new QHBoxLayout;
    stPos = new QLabel(this);
    MarkRuntimeText(*stPos);
    bottom->addWidget(stPos, 1);
    btnEdit = new QPushButton(QStringLiteral("Переводы..."), this);
    btnEdit->setToolTip(QStringLiteral("Просмотр переводов выбранного слова"));
    btnEdit->setDefault(true);
    btnClose = new QPushButton(QStringLiteral("Закрыть"), this);
    btnClose->setToolTip(QStringLiteral("Закрыть окно"));
    btnEdit->setObjectName(QStringLiteral("btnEdit"));
    btnClose->setObjectName(QStringLiteral("btnClose"));
    bottom->addWidget(btnEdit);
    bottom->addWidget(btnClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grdWords, 1);
    layout->addWidget(glossary);
    layout->addLayout(bottom);

    connect(edtLemma, &QLineEdit::textChanged, this, &TfrmBrWords::Search);
    connect(btnLemmaSearch, &QToolButton::clicked, this, &TfrmBrWords::ApplyPattern);
    // Pressing the button takes the paradigm from the current row. With no row, or a row without
    // an etalon, the button is unchecked with its signals blocked, so this handler does not run
    // again and the paradigm stays cleared. Releasing clears it and reselects.
    connect(btnEtalonFilter, &QToolButton::toggled, this, [this](bool down) {
        filter_.Paradigm = 0;
        if (down) {
            const int row = CurrentRow();
            if (row < 0 || selection_.EtalonNoAt(row) < 0) {
                const QSignalBlocker block(btnEtalonFilter);
                btnEtalonFilter->setChecked(false);
                return;
            }
            filter_.Paradigm = selection_.EtalonNoAt(row);
        }
        ApplyFilters(true);
    });
    connect(btnOnlyModif, &QToolButton::toggled, this, [this](bool down) {
        filter_.OnlyModified = down;
        ApplyFilters(true);
    });
    connect(btnNontransFilter, &QToolButton::toggled, this, [this](bool down) {
        filter_.Untranslated = down;
        ApplyFilters(true);
    });
    connect(sbAbbrev, &QToolButton::clicked, this, &TfrmBrWords::ToggleProperName);
    connect(first, &QToolButton::clicked, this, [this] { GoToRow(0); });
    // On an empty selection this asks for row -1, which GoToRow ignores apart from refreshing the
    // status.
    connect(last, &QToolButton::clicked, this, [this] { GoToRow(selection_.Size() - 1); });
    connect(insert, &QToolButton::clicked, this, &TfrmBrWords::InsertWord);
    connect(remove, &QToolButton::clicked, this, &TfrmBrWords::DeleteWord);
    connect(grdWords, &QAbstractItemView::doubleClicked, this, &TfrmBrWords::OpenArticle);
    connect(btnEdit, &QPushButton::clicked, this, &TfrmBrWords::OpenArticle);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(grdWords->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TfrmBrWords::RefreshStatus);
    // Only the search field and the grid get the key filter; eventFilter tells the two apart.
    edtLemma->installEventFilter(this);
    grdWords->installEventFilter(this);

    // The first selection counts matches (recount true) before the cursor is placed on row 0.
    model_->Select(filter_, true);
    GoToRow(0);
    const QString caption = Msg(TMsg::WordsCaption).arg(LanguageNameText(lang_));
    MarkRuntimeText(*this);  // the caption names the dictionary's language
    // The first browser shows the plain caption; nested ones append their depth, so a browser
    // opened from another reads "caption :2".
    setWindowTitle(openBrowsers == 0 ? caption : QStringLiteral("%1 :%2").arg(caption).arg(openBrowsers + 1));
    ++openBrowsers;
}

TfrmBrWords::~TfrmBrWords() { --openBrowsers; }

void TfrmBrWords::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A nested browser is shifted by (10, 15) from its parent's window so that it does not fully
    // cover it.
    if (openBrowsers > 1 && parentWidget()) move(parentWidget()->window()->pos() + QPoint(10, 15));
    grdWords->setFocus();
}

// Returns -1 when there is no current index or the index lies beyond the current selection, for
// example after a reselection shrank it.
int TfrmBrWords::CurrentRow() const {
    const int row = grdWords->currentIndex().row();
    return row >= 0 && row < selection_.Size() ? row : -1;
}

// Word number 0 stands for no word; every action returns early on it.
int32_t TfrmBrWords::CurrentNo() const {
    const int row = CurrentRow();
    return row < 0 ? 0 : selection_.NoAt(row);
}

// A row out of range leaves the cursor where it was, but the status and glossary are still
// refreshed.
void TfrmBrWords::GoToRow(int row) {
    if (row >= 0 && row < selection_.Size()) {
        const QModelIndex at = model_->index(row, TWordsModel::colLemma);
        grdWords->setCurrentIndex(at);
        grdWords->scrollTo(at, QAbstractItemView::PositionAtCenter);
    }
    RefreshStatus();
}

bool TfrmBrWords::Locate(int32_t no) {
    const int row = selection_.RowOfNo(no);
    if (row >= 0) GoToRow(row);
    return row >= 0;
}

// Connected to textChanged, so each keystroke moves the cursor; the text is converted to the
// engine's encoding and lowercased first, and no match leaves the cursor in place.
void TfrmBrWords::Search(const QString& text) {
    const std::string prefix = LowerCaseCyr(ToEngine(text).text);
    const int row = selection_.FirstWithPrefix(prefix);
    if (row >= 0) GoToRow(row);
}

// The reselection runs whether or not the text was a pattern; when it was not one, the text is
// then used as a plain prefix search.
void TfrmBrWords::ApplyPattern() {
    const bool isPattern = filter_.TakePattern(LowerCaseCyr(ToEngine(edtLemma->text()).text));
    ApplyFilters(true);
    if (!isPattern) Search(edtLemma->text());
}

// Stays on the word that was current if it is still selected, otherwise goes to the first row.
void TfrmBrWords::ApplyFilters(bool recount) {
    const int32_t here = CurrentNo();
    model_->Select(filter_, recount);
    if (!Locate(here)) GoToRow(0);
}

void TfrmBrWords::RefreshStatus() {
    const int row = CurrentRow();
    // With a filter active the count of matches is shown; otherwise it shows "row of total", where
    // no current row shows 0.
    if (filter_.Active())
        stPos->setText(Msg(TMsg::SelectedCount).arg(selection_.Counted()));
    else
        stPos->setText(Msg(TMsg::RecordOf).arg(row + 1).arg(selection_.Size()));
    mmGlossary->clear();
    if (row < 0 || selection_.EtalonNoAt(row) < 0) return;
    // LoadEtalon replaces module_.CurEtalon, the same shared record the model fills while drawing
    // cells. The first form built from the stem and the paradigm is looked up, and a glossary is
    // shown only when FindGlossary returns a positive result.
    module_.LoadEtalon(lang_, selection_.EtalonNoAt(row));
    bool alt = false;
    int form = 1;
    const std::string title = BuildFirstForm(lang_, selection_.OsnovaAt(row), module_.CurEtalon.Forms, 1, alt, form);
    if (!title.empty() && module_.FindGlossary(lang_, title) > 0)
        mmGlossary->setPlainText(FromCp1251(module_.CurGlossary.Text));
}

// Remembers the current word and the one after it. Restore's destructor runs when Keeping leaves,
// normally or by an exception: it turns drawing back on, reselects without recounting, and then
// locates the old word, or else its successor, or else row 0. Example: deleting the word at row 5
// leaves here missing, so the cursor lands on the former row 6 word, which now stands at row 5.
void TfrmBrWords::Keeping(const std::function<void()>& action) {
    const int row = CurrentRow();
    const int32_t here = CurrentNo();
    const int32_t next = row >= 0 && row + 1 < selection_.Size() ? selection_.NoAt(row + 1) : 0;
    struct Restore {
        TfrmBrWords& w;
        int32_t here, next;
        ~Restore() {
            w.model_->SetDrawing(true);
            w.model_->Select(w.filter_, false);
            if (!w.Locate(here) && !(next && w.Locate(next))) w.GoToRow(0);
        }
    } restore{*this, here, next};
    // While drawing is off the model leaves computed columns blank, so no etalon is loaded from
    // the module while the action changes it.
    model_->SetDrawing(false);
    action();
}

void TfrmBrWords::OpenArticle() {
    const int32_t no = CurrentNo();
    // Nothing happens without a current word or without a registered OpenArticle hook.
    if (no == 0 || !BrowserHooks().OpenArticle) return;
    Keeping([&] { BrowserHooks().OpenArticle(this, module_, lang_, no); });
}

void TfrmBrWords::InsertWord() {
    if (!BrowserHooks().AddNewEntry) return;
    std::string text = ToEngine(edtLemma->text()).text;
    // The search text is preferred; when it is empty, the current row's lemma is offered instead.
    if (text.empty() && CurrentRow() >= 0) text = selection_.LemmaAt(CurrentRow());
    Keeping([&] { BrowserHooks().AddNewEntry(this, module_, lang_, text, 8); });
}

// The user confirms first. Inside Keeping, protected words are refused. If the word has a
// collocation, the text of one of them is shown and deletion needs an explicit Yes, with No as the
// default.
void TfrmBrWords::DeleteWord() {
    const int32_t no = CurrentNo();
    if (no == 0) return;
    if (prompter_.Ask(this, Msg(TMsg::Confirm), Msg(TMsg::ConfirmDeleteWord), TButtons::OkCancel, TIcon::Question, TAnswer::Ok) != TAnswer::Ok)
        return;
    // The lemma is read while the current row still points at the word.
    const QString lemma = FromCp1251(selection_.LemmaAt(CurrentRow()));
    Keeping([&] {
        if (module_.IsProtectedWord(lang_, no)) {
            prompter_.Ask(this, Msg(TMsg::Warning), Msg(TMsg::WordUndeletable).arg(lemma), TButtons::Ok, TIcon::Warning, TAnswer::Ok);
            return;
        }
        if (const int32_t colloc = module_.ForEachCollocOfWord(lang_, no, nullptr); colloc > 0) {
            module_.LoadColloc(lang_, colloc);
            int alt = 0, form = 0;
            const std::string text = module_.CollocTextAny(lang_, module_.CurColloc, 30, alt, form);
            if (prompter_.Ask(this, Msg(TMsg::Warning), Msg(TMsg::DeleteWordCollocs).arg(FromCp1251(text)), TButtons::YesNo, TIcon::Warning, TAnswer::No) != TAnswer::Yes)
                return;
        }
        module_.DeleteWord(lang_, no, true);
    });
}

void TfrmBrWords::ToggleProperName() {
    const int32_t no = CurrentNo();
    if (no == 0) return;
    module_.LoadWord(lang_, no);
    if (module_.CurWord.EtalonNo < 0) return;
    module_.LoadEtalon(lang_, module_.CurWord.EtalonNo);
    if (module_.CurEtalon.Kind != kNoun) return;
    // Flips the bit with value 8 in the word's tag, and only for nouns that have an etalon; focus
    // goes back to the grid because clicking the tool button took it away.
    const auto tag = static_cast<int16_t>(module_.CurWord.Tag ^ 8);
    Keeping([&] { module_.SetEntryTag(lang_, kNoun, false, tag, no); });
    grdWords->setFocus();
}

bool TfrmBrWords::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool ctrl = key->modifiers() & Qt::ControlModifier;
    // In the search field, Ctrl+N inserts and Enter opens. Up, Down, PageUp and PageDown are
    // re-sent to the grid after moving the focus there, so the list can be browsed without leaving
    // the keyboard.
    if (watched == edtLemma) {
        if (ctrl && key->key() == Qt::Key_N) {
            InsertWord();
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            OpenArticle();
            return true;
        }
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down || key->key() == Qt::Key_PageUp ||
            key->key() == Qt::Key_PageDown) {
            grdWords->setFocus();
            QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers());
            QCoreApplication::sendEvent(grdWords, &again);
            return true;
        }
    } else if (watched == grdWords) {
        // In the grid, Ctrl+Delete deletes and Enter opens. A printable key without Ctrl moves the
        // focus to the search field and is inserted there in lower case, which starts a search
        // through textChanged.
        if (ctrl && key->key() == Qt::Key_Delete) {
            DeleteWord();
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            OpenArticle();
            return true;
        }
        // Typing anywhere searches.
        if (!ctrl && !key->text().isEmpty() && key->text().front().isPrint()) {
            edtLemma->setFocus();
            edtLemma->insert(key->text().toLower());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void BrowseWords(TBelEditModule& module, TPrompter& prompter, int lang, QWidget* parent, int32_t no) {
    // The direction switch lives until the dialog closes; a word number that is not selected
    // leaves the cursor on the first row.
    const TDirectionSwitch direction(module, lang);
    TfrmBrWords browser(module, prompter, lang, parent);
    if (no > 0) browser.Locate(no);
    browser.exec();
}

}  // namespace kunimor::app
