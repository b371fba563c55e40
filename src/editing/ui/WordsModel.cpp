/*
 * A table model that shows a TWordsSelection: rows are the selection's words and there are
 * kColumns columns. Select wraps a reselection in a model reset. The lemma column is always shown,
 * in bold. The type, theme and form columns are computed per cell, and only while drawing_ is on,
 * because computing them loads etalons into the module's shared CurEtalon. Turning drawing back on
 * repaints every cell.
 */
#include "editing/ui/WordsModel.h"

#include "app/PaneText.h"
#include "app/ProgramTexts.h"
#include "dictionary/TagCodes.h"
#include "editing/EntryLabels.h"
#include "ground/Error.h"
#include "morphology/SampleForms.h"

#include <QFont>

namespace kunimor::app {

TWordsModel::TWordsModel(TBelEditModule& module, TWordsSelection& selection, QObject* parent)
    : QAbstractTableModel(parent), module_(module), selection_(selection) {}

// The reset brackets make attached views drop their indexes before the selection changes under
// them.
void TWordsModel::Select(const TWordsFilter& filter, bool recount) {
    beginResetModel();
    selection_.Select(filter, recount);
    endResetModel();
}

void TWordsModel::SetDrawing(bool on) {
    drawing_ = on;
    // Cells were left blank while drawing was off, so the whole table is reported changed.
    if (on && rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, kColumns - 1));
}

// A flat table: valid parents have no children.
int TWordsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : selection_.Size(); }
int TWordsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant TWordsModel::data(const QModelIndex& index, int role) const {
    // Rows point into the table: after a change they wait for the next Select.
    if (!index.isValid() || index.row() >= selection_.Size() || selection_.Stale()) return {};
    if (role == Qt::FontRole && index.column() == colLemma) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    if (role != Qt::DisplayRole) return {};
    if (index.column() == colLemma) return FromCp1251(selection_.LemmaAt(index.row()));
    // With drawing off, every column but the lemma is blank.
    return drawing_ ? DrawnText(index.row(), index.column()) : QString();
}

// The theme needs only the tag; the other columns need the etalon, and a negative etalon number
// gives an empty cell.
QString TWordsModel::DrawnText(int row, int column) const {
    const int lang = selection_.Lang();
    const int16_t tag = selection_.TagAt(row);
    if (column == colTheme) return FromCp1251(ThemeLabel(module_, lang, tag));
    const int16_t etalonNo = selection_.EtalonNoAt(row);
    if (etalonNo < 0) return {};
    try {
        module_.LoadEtalon(lang, etalonNo);
        const TEtalonRec& etalon = module_.CurEtalon;
        if (column == colType) return FromCp1251(EntryTypeText(lang, etalon.Kind, etalon.RodChislo, tag));
        const WordTagFields fields = DecodeWordTag(etalon.Kind, tag);
        // Only nouns vary: fields.b, checked first, gives capitalised samples, fields.c gives
        // upper case, and anything else is lower case.
        const TCasePattern pattern = etalon.Kind != kNoun ? TCasePattern::csLower
                                     : fields.b         ? TCasePattern::csCapital
                                     : fields.c         ? TCasePattern::csUpper
                                                        : TCasePattern::csLower;
        return FromCp1251(SampleForms(lang, etalon.Kind, selection_.OsnovaAt(row), false, pattern, etalon.Forms));
    } catch (const Error&) {
        return QStringLiteral("?");  // a broken paradigm must not stop the list from drawing
    }
}

// Only display text is given; the vertical header is blank, and the lemma header is chosen by
// whether the language is 1.
QVariant TWordsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return QString();
    switch (section) {
        case colType: return Msg(TMsg::ColumnType);
        case colLemma: return Msg(selection_.Lang() == 1 ? TMsg::ColumnLemmaBel : TMsg::ColumnLemmaRus);
        case colTheme: return Msg(TMsg::ColumnTheme);
        case colForms: return Msg(TMsg::ColumnOtherForms);
        default: return {};
    }
}

}  // namespace kunimor::app
