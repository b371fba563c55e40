/*
 * A modal dialog lists the collocations of one language in an eleven-column grid, filters them by
 * kind or by user changes, and adds, deletes, edits them or opens their articles. The table model
 * only reads a TCollocSelection it shares with the dialog, and every reselection goes through
 * Select so that views are reset around it. Actions that may change the data run inside Keeping,
 * which reselects afterwards and puts the cursor back. Adding, editing and opening articles go
 * through the browser hooks, so each does nothing while its hook is unset.
 */
#include "editing/ui/CollocBrowser.h"

#include "app/Localizer.h"
#include "app/PaneText.h"
#include "app/ProgramTexts.h"
#include "app/Prompter.h"
#include "editing/EntryLabels.h"
#include "editing/ui/BrowserHooks.h"
#include "editing/ui/ProportionalGrid.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kunimor::app {

namespace {

// The constructor raises this and the destructor lowers it, so a browser opened while others are
// open gets a numbered caption.
int openBrowsers = 0;  // collocation browsers open now

}  // namespace

// "Тип", "Тематика", then the five words with the separators between them.
class TCollocModel : public QAbstractTableModel {
public:
    TCollocModel(TBelEditModule& module, TCollocSelection& selection, QObject* parent)
        : QAbstractTableModel(parent), module_(module), selection_(selection) {}

    // Reselecting between beginResetModel and endResetModel makes views drop their rows and query
    // the counts again.
    void Select(int kind, bool onlyModified) {
        beginResetModel();
        selection_.Select(kind, onlyModified);
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : selection_.Size(); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 11; }
    QVariant data(const QModelIndex& index, int role) const override {
        // While the selection is stale every cell is empty, so no row is read from it.
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= selection_.Size() || selection_.Stale())
            return {};
        const int row = index.row(), lang = selection_.Lang();
        if (index.column() == 0) return FromCp1251(KindAbbreviation(lang, selection_.KindAt(row)));
        if (index.column() == 1) return FromCp1251(ThemeLabel(module_, lang, selection_.TagAt(row)));
        // From column 2 on, words and separators alternate: column 2 is word 1, column 3 its
        // separator, column 10 is word 5, since (10 - 2) / 2 + 1 = 5.
        const int k = (index.column() - 2) / 2 + 1;
        return FromCp1251(index.column() % 2 == 0 ? selection_.WordAt(row, k) : selection_.DelimAt(row, k));
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole) return {};
        if (orientation == Qt::Vertical) return QString();
        if (section == 0) return Msg(TMsg::ColumnType);
        if (section == 1) return Msg(TMsg::ColumnTheme);
        const int k = (section - 2) / 2 + 1;
        // Odd sections are separators, headed only by the number of the word they follow; vertical
        // headers stay blank.
        if (section % 2 == 1) return QString::number(k);
        return Msg(selection_.Lang() == 1 ? TMsg::ColumnWordBel : TMsg::ColumnWordRus).arg(k);
    }

private:
    TBelEditModule& module_;
    TCollocSelection& selection_;
};

TfrmBrColloc::TfrmBrColloc(TBelEditModule& module, TPrompter& prompter, int lang, QWidget* parent)
    : QDialog(parent), module_(module), prompter_(prompter), lang_(lang == 1 ? 1 : 0), selection_(module, lang_) {
    setMinimumSize(493, 250);
    resize(720, 420);
    auto* top = new QHBoxLayout;
    btnFilter = new QPushButton(QStringLiteral("Фильтр по выбранному типу"), this);
    btnFilter->setToolTip(QStringLiteral("Просмотр только записей с типом как у текущего словосочетания"));
    btnOnlyModif = new QPushButton(QStringLiteral("Измененные записи"), this);
    btnOnlyModif->setToolTip(QStringLiteral("Просмотр только словосочетаний, измененных пользователем"));
    auto* insert = new QPushButton(QStringLiteral("+"), this);
    auto* remove = new QPushButton(QStringLiteral("-"), this);
    for (QPushButton* b : {btnFilter, btnOnlyModif}) b->setCheckable(true);
    for (QPushButton* b : {btnFilter, btnOnlyModif, insert, remove}) top->addWidget(b);
    top->addStretch();
    grdColloc = new TMyDBGrid(this);
    model_ = new TCollocModel(module_, selection_, this);
    grdColloc->setModel(model_);
    // Eleven base widths: type and theme, then five word columns of 90 with four separator columns
    // of 20 between them.
    grdColloc->SetBaseWidths({60, 60, 90, 20, 90, 20, 90, 20, 90, 20, 90});
    auto* bottom = new QHBoxLayout;
    btnEdit = new QPushButton(QStringLiteral("Изменить..."), this);
    btnEdit->setToolTip(QStringLiteral("Изменить текущее словосочетание"));
    btnTranslations = new QPushButton(QStringLiteral("Переводы..."), this);
    btnTranslations->setToolTip(QStringLiteral("Просмотр переводов выбранного словосочетания"));
    btnTranslations->setDefault(true);
    btnClose = new QPushButton(QStringLiteral("Закрыть"), this);
    btnClose->setToolTip(QStringLiteral("Закрыть окно"));
    // The object names let the language files find the buttons.
    btnFilter->setObjectName(QStringLiteral("btnFilter"));
    btnOnlyModif->setObjectName(QStringLiteral("btnOnlyModif"));
    btnEdit->setObjectName(QStringLiteral("btnEdit"));
    btnTranslations->setObjectName(QStringLiteral("btnTranslations"));
    btnClose->setObjectName(QStringLiteral("btnClose"));
    bottom->addStretch();
    for (QPushButton* b : {btnEdit, btnTranslations, btnClose}) bottom->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grdColloc, 1);
    layout->addLayout(bottom);

    connect(btnFilter, &QPushButton::toggled, this, [this](bool down) {
        kindFilter_ = -1;
        // With no current collocation kindFilter_ stays -1, the same value releasing the button
        // sets.
        if (down && CurrentNo() != 0) kindFilter_ = selection_.KindAt(grdColloc->currentIndex().row());
        ApplyFilters();
    });
    connect(btnOnlyModif, &QPushButton::toggled, this, [this](bool down) {
        onlyModified_ = down;
        ApplyFilters();
    });
    connect(insert, &QPushButton::clicked, this, &TfrmBrColloc::InsertCollocation);
    connect(remove, &QPushButton::clicked, this, &TfrmBrColloc::DeleteCurrent);
    connect(btnEdit, &QPushButton::clicked, this, &TfrmBrColloc::EditCurrent);
    connect(btnTranslations, &QPushButton::clicked, this, &TfrmBrColloc::OpenArticle);
    connect(grdColloc, &QAbstractItemView::doubleClicked, this, &TfrmBrColloc::OpenArticle);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);

    model_->Select(kindFilter_, onlyModified_);
    // The cursor starts on the first word column, which is column 2.
    if (selection_.Size() > 0) grdColloc->setCurrentIndex(model_->index(0, 2));
    const QString caption = Msg(TMsg::CollocsCaption).arg(LanguageNameText(lang_));
    MarkRuntimeText(*this);  // the caption names the dictionary's language
    // The first browser gets the plain caption; with one already open the new one gets ":2"
    // appended.
    setWindowTitle(openBrowsers == 0 ? caption : QStringLiteral("%1 :%2").arg(caption).arg(openBrowsers + 1));
    ++openBrowsers;
}

TfrmBrColloc::~TfrmBrColloc() { --openBrowsers; }

// 0 stands for no current collocation: no row, a row past the end, or a stale selection. Every
// action tests for it first.
int32_t TfrmBrColloc::CurrentNo() const {
    const int row = grdColloc->currentIndex().row();
    return row >= 0 && row < selection_.Size() && !selection_.Stale() ? selection_.NoAt(row) : 0;
}

// Puts the cursor on the first word column of the row holding no; when no is not in the selection,
// for example because a filter hides it, the cursor stays put and false is returned.
bool TfrmBrColloc::Locate(int32_t no) {
    const int row = selection_.RowOfNo(no);
    if (row >= 0) grdColloc->setCurrentIndex(model_->index(row, 2));
    return row >= 0;
}

void TfrmBrColloc::ApplyFilters() {
    const int32_t here = CurrentNo();
    model_->Select(kindFilter_, onlyModified_);
    // A filter that hides the current collocation sends the cursor to the first row.
    if (!Locate(here) && selection_.Size() > 0) grdColloc->setCurrentIndex(model_->index(0, 2));
}

// The restoring runs in a local object's destructor, so it happens as the action's scope is left,
// normally or by an exception. The action gets here by reference and may change it to move the
// cursor to an entry it created or renumbered. The restore tries here, then the collocation that
// followed it before the action (so after a delete the cursor lands on the next row), then row 0.
void TfrmBrColloc::Keeping(const std::function<void(int32_t&)>& action) {
    const int row = grdColloc->currentIndex().row();
    int32_t here = CurrentNo();
    // next is 0 on the last row or with no current collocation, and a 0 next is not located.
    const int32_t next = here != 0 && row + 1 < selection_.Size() ? selection_.NoAt(row + 1) : 0;
    struct Restore {
        TfrmBrColloc& w;
        int32_t& here;
        int32_t next;
        ~Restore() {
            w.model_->Select(w.kindFilter_, w.onlyModified_);
            if (!w.Locate(here) && !(next && w.Locate(next)) && w.selection_.Size() > 0)
                w.grdColloc->setCurrentIndex(w.model_->index(0, 2));
        }
    } restore{*this, here, next};
    action(here);
}

void TfrmBrColloc::EditCurrent() {
    if (CurrentNo() == 0 || !BrowserHooks().EditCollocation) return;
    Keeping([&](int32_t& here) {
        int32_t no = here;
        if (BrowserHooks().EditCollocation(this, module_, lang_, no)) here = no;  // a save may renumber it
    });
}

void TfrmBrColloc::OpenArticle() {
    const int32_t no = CurrentNo();
    if (no == 0 || !BrowserHooks().OpenArticle) return;
    // The article editor may change the data too, so it runs inside Keeping and the cursor returns
    // to no.
    Keeping([&](int32_t&) { BrowserHooks().OpenArticle(this, module_, lang_, no); });
}

void TfrmBrColloc::InsertCollocation() {
    if (!BrowserHooks().AddNewEntry) return;
    Keeping([&](int32_t& here) {
        const int32_t no = BrowserHooks().AddNewEntry(this, module_, lang_, {}, 11);
        // Only a positive number moves the cursor; a cancelled flow returns -1 and the cursor
        // stays on the old collocation.
        if (no > 0) here = no;
    });
}

void TfrmBrColloc::DeleteCurrent() {
    const int32_t no = CurrentNo();
    if (no == 0) return;
    if (prompter_.Ask(this, Msg(TMsg::Confirm), Msg(TMsg::DeleteRecord), TButtons::OkCancel,
                      TIcon::Question, TAnswer::Ok) != TAnswer::Ok)
        return;
    // The first word is read from the current row before the action runs and the selection is
    // reselected.
    const int32_t firstWord = selection_.FirstWordAt(grdColloc->currentIndex().row());
    // The record, its links and the first word's flag go together.
    Keeping([&](int32_t&) { module_.DeleteCollocation(lang_, no, true, firstWord); });
}

void BrowseCollocations(TBelEditModule& module, TPrompter& prompter, int lang, QWidget* parent, int32_t no) {
    // The browser lives on the stack for the modal loop, so the open-browser counter drops when
    // this returns.
    TfrmBrColloc browser(module, prompter, lang, parent);
    // When Locate fails the cursor stays on the first row the constructor chose.
    if (no > 0) browser.Locate(no);
    browser.exec();
}

}  // namespace kunimor::app
