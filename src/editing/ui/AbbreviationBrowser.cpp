/*
 * Shows the pairs of the module's abbreviation table in a dialog, with buttons to insert, edit and
 * delete a pair and to show only pairs the user modified. TAbbrModel keeps pointers to the table's
 * records together with the table's generation at that moment. Once the generation changes, the
 * model shows nothing and NoAt gives 0 until Select runs again. Every action runs through Keeping,
 * which reselects the rows afterwards and puts the current row back on the same pair by number.
 */
#include "editing/ui/AbbreviationBrowser.h"

#include "app/PaneText.h"
#include "app/ProgramTexts.h"
#include "app/Prompter.h"
#include "editing/BelEditModule.h"
#include "editing/ui/AbbreviationEditor.h"
#include "editing/ui/ProportionalGrid.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kunimor::app {

// The pairs in the table's current order, Belarusian then Russian.
class TAbbrModel : public QAbstractTableModel {
public:
    // The model has no rows until Select runs.
    TAbbrModel(Table& abbr, QObject* parent) : QAbstractTableModel(parent), abbr_(abbr) {}

    void Select(bool onlyModified) {
        beginResetModel();
        rows_.clear();
        // Rows follow the table's current index; with onlyModified, only records whose Modif field
        // is true are kept.
        for (const Record* r : abbr_.CurrentIndex().refs)
            if (!onlyModified || abbr_.FieldValue(*r, AbbrField::Modif).AsBool()) rows_.push_back(r);
        // The generation lets Stale tell when the table has changed under the stored record
        // pointers.
        generation_ = abbr_.Generation();
        endResetModel();
    }
    int32_t NoAt(int row) const {
        // Gives 0 for a row out of range (including -1, when there is no current index) or when
        // the rows are stale, so 0 means "no pair".
        return row >= 0 && row < Size() && !Stale() ? abbr_.FieldValue(*rows_[row], AbbrField::No).AsInt() : 0;
    }
    int Size() const { return static_cast<int>(rows_.size()); }
    bool Stale() const { return generation_ != abbr_.Generation(); }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : Size(); }
    // A flat table: child indexes have no rows or columns. Column 0 is Belarusian and column 1 is
    // Russian.
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= Size() || Stale()) return {};
        return FromCp1251(abbr_.FieldValue(*rows_[index.row()], index.column() == 0 ? AbbrField::Bel : AbbrField::Rus)
                              .AsString());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole) return {};
        // Rows get empty vertical header labels.
        if (orientation == Qt::Vertical) return QString();
        return Msg(section == 0 ? TMsg::ColumnAbbrBel : TMsg::ColumnAbbrRus);
    }

private:
    Table& abbr_;
    std::vector<const Record*> rows_;
    uint64_t generation_ = 0;
};

TfBrAbbr::TfBrAbbr(TBelEditModule& module, TPrompter& prompter, QWidget* parent)
    : QDialog(parent), module_(module), prompter_(prompter) {
    setWindowTitle(QStringLiteral("Сокращения со знаками препинания"));
    resize(480, 400);
    auto* top = new QHBoxLayout;
    auto* insert = new QPushButton(QStringLiteral("+"), this);
    auto* remove = new QPushButton(QStringLiteral("-"), this);
    btnOnlyModif = new QPushButton(QStringLiteral("Измененные"), this);
    btnOnlyModif->setToolTip(QStringLiteral("Просмотр только сокращений, измененных пользователем"));
    btnOnlyModif->setCheckable(true);
    for (QPushButton* b : {insert, remove, btnOnlyModif}) top->addWidget(b);
    top->addStretch();
    grd = new TMyDBGrid(this);
    model_ = new TAbbrModel(module_.tblAbbr(), this);
    grd->setModel(model_);
    grd->SetBaseWidths({100, 100});
    auto* bottom = new QHBoxLayout;
    btnEdit = new QPushButton(QStringLiteral("Правка..."), this);
    btnEdit->setToolTip(QStringLiteral("Редактирование выбранного сокращения"));
    btnEdit->setDefault(true);
    btnClose = new QPushButton(QStringLiteral("Закрыть"), this);
    btnClose->setToolTip(QStringLiteral("Закрыть окно"));
    btnOnlyModif->setObjectName(QStringLiteral("btnOnlyModif"));
    btnEdit->setObjectName(QStringLiteral("btnEdit"));
    btnClose->setObjectName(QStringLiteral("btnClose"));
    bottom->addStretch();
    bottom->addWidget(btnEdit);
    bottom->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grd, 1);
    layout->addLayout(bottom);
    connect(insert, &QPushButton::clicked, this, &TfBrAbbr::InsertPair);
    connect(remove, &QPushButton::clicked, this, &TfBrAbbr::DeleteCurrent);
    // Toggling the filter runs Keeping with no action, so the list is reselected under the new
    // filter and the current pair stays selected when it is still shown.
    connect(btnOnlyModif, &QPushButton::toggled, this, [this] { Keeping([](int32_t&) {}); });
    connect(btnEdit, &QPushButton::clicked, this, &TfBrAbbr::EditCurrent);
    connect(grd, &QAbstractItemView::doubleClicked, this, &TfBrAbbr::EditCurrent);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    // The list starts unfiltered, with the first row current.
    model_->Select(false);
    if (model_->Size() > 0) grd->setCurrentIndex(model_->index(0, 0));
}

int32_t TfBrAbbr::CurrentNo() const { return model_->NoAt(grd->currentIndex().row()); }

// Makes the first row holding pair no current; returns false, changing nothing, when no row holds
// it.
bool TfBrAbbr::Locate(int32_t no) {
    for (int row = 0; row < model_->Size(); ++row)
        if (model_->NoAt(row) == no) {
            grd->setCurrentIndex(model_->index(row, 0));
            return true;
        }
    return false;
}

// Before the action runs, Keeping records the current pair's number and the number of the pair on
// the next row. The action may change here to name a different pair.
void TfBrAbbr::Keeping(const std::function<void(int32_t&)>& action) {
    const int row = grd->currentIndex().row();
    int32_t here = CurrentNo();
    const int32_t next = model_->NoAt(row + 1);
    // The destructor runs after the action, even if it throws. It reselects under the filter, then
    // locates here; failing that, the next pair (when there was one); failing that, the first row.
    // For example, deleting the pair on row 3 makes the pair that was on row 4 current.
    struct Restore {
        TfBrAbbr& w;
        int32_t& here;
        int32_t next;
        ~Restore() {
            w.model_->Select(w.btnOnlyModif->isChecked());
            if (!w.Locate(here) && !(next && w.Locate(next)) && w.model_->Size() > 0)
                w.grd->setCurrentIndex(w.model_->index(0, 0));
        }
    } restore{*this, here, next};
    action(here);
}

void TfBrAbbr::EditCurrent() {
    // Does nothing when no pair is current.
    if (CurrentNo() == 0) return;
    Keeping([&](int32_t& here) {
        int32_t no = here;
        // The editor opens with language 1 and no text; when it is accepted, here becomes the
        // number it saved, so the edited pair stays current.
        if (EditAbbreviation(module_, prompter_, no, 1, {}, this)) here = no;
    });
}

void TfBrAbbr::InsertPair() {
    Keeping([&](int32_t& here) {
        // Number 0 opens the editor empty for a new pair, which becomes current when saved.
        int32_t no = 0;
        if (EditAbbreviation(module_, prompter_, no, 1, {}, this)) here = no;
    });
}

void TfBrAbbr::DeleteCurrent() {
    const int32_t no = CurrentNo();
    // Nothing is deleted unless a pair is current and the user answers Ok to the confirmation.
    if (no == 0 || prompter_.Ask(this, Msg(TMsg::Confirm), Msg(TMsg::DeleteRecord), TButtons::OkCancel,
                                 TIcon::Question, TAnswer::Ok) != TAnswer::Ok)
        return;
    Keeping([&](int32_t&) { module_.DeleteAbbreviation(no); });
}

}  // namespace kunimor::app
