/*
 * Builds one language's list of collocation records, in the order of the table's "No12Ind" index,
 * optionally narrowed by kind and by the modified flag. It also reads single fields of the listed
 * records. Select fills the row pointers and records the table's generation; every accessor reads
 * through those pointers, so Select must come first and again whenever Stale reports a change.
 */
#include "editing/CollocSelection.h"

namespace kunimor {

// Only a negative kind means any kind, so kind 0 still filters, giving "(Kind = '0')"; " AND " is
// inserted only when a kind clause precedes.
std::string CollocFilterExpression(int kind, bool onlyModified) {
    std::string expression;
    if (kind >= 0) expression = "(Kind = '" + std::to_string(kind) + "')";
    if (onlyModified) expression += (expression.empty() ? "" : " AND ") + std::string("(Modif =  True)");
    return expression;
}

// Any lang other than 1 (say 2 or -1) selects the language-0 table.
TCollocSelection::TCollocSelection(TBelEditModule& module, int lang) : module_(module), lang_(lang == 1 ? 1 : 0) {}

void TCollocSelection::Select(int kind, bool onlyModified) {
    Table& collocs = module_.CollocTable(lang_);
    const Index& order = collocs.IndexAt(collocs.FindIndex("No12Ind"));
    rows_.clear();
    const std::string expression = CollocFilterExpression(kind, onlyModified);
    // With no filter the table's filter state is left alone and every record of the index is
    // listed.
    if (expression.empty()) {
        rows_.assign(order.refs.begin(), order.refs.end());
    } else {
        // The filter is set on the shared table itself, and each record is tested with Accepts
        // while it is on.
        collocs.SetFilterText(expression);
        collocs.SetFiltered(true);
        for (const Record* r : order.refs)
            if (collocs.Accepts(*r)) rows_.push_back(r);
        // The editing operations must see the whole table.
        collocs.SetFiltered(false);
    }
    // Stored after the rows are built, so Stale turns true only on a later change of the table.
    generation_ = collocs.Generation();
}

int32_t TCollocSelection::NoAt(int row) const { return Field(row, CollocField::No).AsInt(); }
int32_t TCollocSelection::FirstWordAt(int row) const { return Field(row, CollocField::SlotNo(1)).AsInt(); }

int TCollocSelection::KindAt(int row) const {
    const Value kind = Field(row, CollocField::Kind);
    return kind.IsNull() ? -1 : kind.AsInt();
}

int16_t TCollocSelection::TagAt(int row) const { return static_cast<int16_t>(Field(row, CollocField::Tag).AsInt()); }

// The stored Frm is truncated to one byte, and the module turns the number, form and Alt flag into
// the text.
std::string TCollocSelection::WordAt(int row, int k) {
    TCollocWord member;
    member.No = Field(row, CollocField::SlotNo(k)).AsInt();
    member.Frm = static_cast<uint8_t>(Field(row, CollocField::SlotFrm(k)).AsInt());
    member.Alt = Field(row, CollocField::SlotAlt(k)).AsBool();
    return module_.CollocMemberText(lang_, member);
}

std::string TCollocSelection::DelimAt(int row, int k) const { return Field(row, CollocField::SlotDelim(k)).AsString(); }

// A linear scan in list order that returns the first match, or -1 when the number is absent or
// filtered out.
int TCollocSelection::RowOfNo(int32_t no) const {
    for (int row = 0; row < Size(); ++row)
        if (NoAt(row) == no) return row;
    return -1;
}

}  // namespace kunimor
