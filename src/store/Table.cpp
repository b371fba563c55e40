/*
 * Keeps a table's records in memory, behind a cursor and a set of sorted indexes. Index 0,
 * "@RecordOrder", holds every record; each other index holds the same Record pointers sorted by
 * its key fields. The cursor is a position in View(), and an optional filter makes Scan skip
 * records. Edits work on a copy in buffer_, which Post writes back while moving the record only in
 * indexes whose key changed. Each change takes a new number from a counter shared by all tables,
 * and stamped lookups and the landing cache compare it to find that their saved answers are stale.
 */
#include "store/Table.h"

#include "ground/Error.h"
#include "store/FieldName.h"

#include <algorithm>
#include <atomic>
#include <cctype>

namespace kunimor {

namespace {

// Collation decides equality only for text keys. Two numeric keys on the same field match whatever
// collation they carry, so "Number" and "Number:L" are the same key.
bool SameKeys(const std::vector<KeyField>& a, const std::vector<KeyField>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].field != b[i].field || (a[i].text && a[i].collation != b[i].collation)) return false;
    return true;
}

bool NoCaseEqual(std::string_view a, std::string_view b) {
    return CompareStrings(a, b, Collation::DictionaryNoCase) == 0;
}

bool NoCaseStartsWith(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && NoCaseEqual(s.substr(0, prefix.size()), prefix);
}

// Shared by every table and atomic, so no two changes anywhere get the same generation. The first
// number handed out is 1.
std::atomic<uint64_t> lastGeneration{0};

}  // namespace

Table::Table(std::string name, std::vector<FieldDef> fields) : name_(std::move(name)), fields_(std::move(fields)) {
    // The null flags are one 64-bit mask indexed by field number, which sets the limit.
    if (fields_.size() > 64) throw Error("Table " + name_ + " has more fields than the store supports");
    // Text and numeric fields are numbered apart. For String, Integer, Memo, Boolean the slots are
    // strings 0, ints 0, strings 1, ints 1.
    for (FieldDef& f : fields_) f.slot = f.IsText() ? stringSlots_++ : intSlots_++;
    auto order = std::make_unique<Index>();
    order->name = "@RecordOrder";
    indexes_.push_back(std::move(order));
    Changed();
}

void Table::Changed() { generation_ = ++lastGeneration; }

uint64_t Table::LastGeneration() { return lastGeneration.load(std::memory_order_relaxed); }

Table::~Table() = default;

void Table::Close() {
    EmptyTable();
    active_ = false;
    modified_ = false;
}

int Table::RecordCount() const {
    const auto& all = RecordOrder();
    if (!filtered_) return static_cast<int>(all.size());
    // With a filter on, counting visits every record and runs the filter on each.
    return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const Record* r) { return Accepts(*r); }));
}

int Table::FindField(std::string_view name) const {
    for (size_t i = 0; i < fields_.size(); ++i)
        if (SameFieldName(fields_[i].name, name)) return static_cast<int>(i);
    return -1;
}

int Table::FieldIndex(std::string_view name) const {
    const int i = FindField(name);
    if (i < 0) throw Error(name_ + ": Field '" + std::string(name) + "' not found");
    return i;
}

// ---------------------------------------------------------------- cursor

long Table::Scan(long from, int step) const {
    // Walks from `from` in steps of +1 or -1 and returns the first accepted position, or -1. A
    // start outside View (such as -1 on an empty table) returns -1 at once.
    const auto& v = View();
    for (long p = from; p >= 0 && p < static_cast<long>(v.size()); p += step)
        if (Accepts(*v[p])) return p;
    return -1;
}

void Table::Fetch() {
    Record* r = View()[pos_];
    current_ = r;
    // pos_ must already be a valid position in View.
    if (recalcOnFetch && onCalcFields) onCalcFields(*this, *r);
}

void Table::Land(long pos) {
    // A negative position means no record: the cursor empties and both eof_ and bof_ are set.
    if (pos < 0) {
        pos_ = -1;
        current_ = nullptr;
        eof_ = bof_ = true;
        return;
    }
    pos_ = pos;
    Fetch();
    eof_ = bof_ = false;
}

void Table::First() {
    CheckBrowseMode();
    Land(Scan(0, 1));
    // Set after Land, so bof_ is true even when a record was found; Last does the same with eof_.
    bof_ = true;
}

void Table::Last() {
    CheckBrowseMode();
    Land(Scan(static_cast<long>(View().size()) - 1, -1));
    eof_ = true;
}

void Table::Next() {
    CheckBrowseMode();
    if (!current_) { eof_ = true; return; }
    const long p = Scan(pos_ + 1, 1);
    // With no accepted record further on, the cursor stays where it was and only eof_ is set;
    // Prior mirrors this with bof_.
    if (p < 0) { eof_ = true; return; }
    pos_ = p;
    Fetch();
    eof_ = bof_ = false;
}

void Table::Prior() {
    CheckBrowseMode();
    if (!current_) { bof_ = true; return; }
    const long p = Scan(pos_ - 1, -1);
    if (p < 0) { bof_ = true; return; }
    pos_ = p;
    Fetch();
    eof_ = bof_ = false;
}

int Table::MoveBy(int distance) {
    int moved = 0;
    // Counts only the steps that landed: MoveBy(3) with two records after the current one returns
    // 2.
    for (; distance > 0 && !eof_; --distance) {
        Next();
        if (!eof_) ++moved;
    }
    for (; distance < 0 && !bof_; ++distance) {
        Prior();
        if (!bof_) --moved;
    }
    return moved;
}

Bookmark Table::GetBookmark() const { return current_ ? Bookmark{current_, current_->id} : Bookmark{}; }

bool Table::GotoBookmark(const Bookmark& b) {
    CheckBrowseMode();
    if (!b.record) return false;
    // The record may be gone: find it by address before anything reads it.
    const auto& all = RecordOrder();
    // The record may have been released and its memory reused. Finding the address among all
    // records first, then comparing ids, tells a live record from one remade by a later Make.
    if (std::find(all.begin(), all.end(), b.record) == all.end() || b.record->id != b.id) return false;
    // -1 when the current index does not hold the record, for instance when it is disabled.
    const long p = indexes_[currentIndex_]->Position(b.record);
    if (p < 0) return false;
    Land(p);
    return true;
}

void Table::Refresh() {
    if (current_) {
        const long p = indexes_[currentIndex_]->Position(current_);
        // The cursor stays on its record only while the current index still holds it and the
        // filter accepts it; otherwise it goes to the first record.
        if (p >= 0 && Accepts(*current_)) {
            Land(p);
            return;
        }
    }
    First();
}

// ---------------------------------------------------------------- fields

void Table::RequireActive() const {
    if (!active_) throw Error(name_ + ": Cannot perform this operation on a closed dataset");
}

void Table::RequireRecord() const {
    RequireActive();
    if (!current_) throw Error(name_ + ": Cannot perform this operation on an empty dataset");
}

const Record& Table::Reading() const {
    // In Edit or Insert mode every read goes to the buffer, so Get sees values not yet posted.
    if (state_ != State::Browse) return *buffer_;
    RequireRecord();
    return *current_;
}

Record& Table::Buffer() {
    if (state_ == State::Browse) throw Error(name_ + ": Dataset not in edit or insert mode");
    return *buffer_;
}

Value Table::FieldValue(const Record& r, int field) const {
    const FieldDef& f = fields_[field];
    // The null bit is checked before the type, so a null field reads as an empty Value whatever
    // its slot holds.
    if (r.nulls >> field & 1) return {};
    switch (f.type) {
    case FieldType::Boolean: return Value(r.ints[f.slot] != 0);
    case FieldType::String:
    case FieldType::Memo: return Value(r.strings[f.slot]);
    default: return Value(r.ints[f.slot]);
    }
}

Value Table::Get(int field) const { return FieldValue(Reading(), field); }

int32_t Table::GetInt(int field) const {
    const FieldDef& f = fields_[field];
    if (f.IsText()) return Get(field).AsInt();
    // Reads the slot without looking at the null bit. A null number reads 0, because Set and
    // MakeEmpty leave its slot at 0.
    return Reading().ints[f.slot];
}

const std::string& Table::GetString(int field) const {
    const FieldDef& f = fields_[field];
    if (!f.IsText()) throw Error(name_ + ": Field '" + f.name + "' is not a string field");
    // The reference points into the record or the buffer, and changes when that record does.
    return Reading().strings[f.slot];
}

bool Table::IsNull(int field) const { return (Reading().nulls >> field & 1) != 0; }

void Table::Set(int field, const Value& v) {
    Record& r = Buffer();
    const FieldDef& f = fields_[field];
    // A null clears the slot as well, which keeps GetInt and GetString at 0 or "" for null fields.
    if (v.IsNull()) {
        r.nulls |= uint64_t{1} << field;
        if (f.IsText()) r.strings[f.slot].clear();
        else r.ints[f.slot] = 0;
        return;
    }
    switch (f.type) {
    case FieldType::String:
    case FieldType::Memo: {
        std::string s = v.AsString();
        // Size 0 means no limit; with size 10, an 11-character string throws and the field keeps
        // its old value.
        if (f.type == FieldType::String && f.size > 0 && static_cast<int>(s.size()) > f.size)
            throw Error(name_ + ": Value of field '" + f.name + "' is longer than " + std::to_string(f.size) +
                        " characters");
        r.strings[f.slot] = std::move(s);
        break;
    }
    case FieldType::Boolean:
        r.ints[f.slot] = v.AsBool() ? 1 : 0;
        break;
    case FieldType::Smallint: {
        const int32_t i = v.AsInt();
        if (i < -32768 || i > 32767)
            throw Error(name_ + ": Value " + std::to_string(i) + " out of range for field '" + f.name + "'");
        r.ints[f.slot] = i;
        break;
    }
    case FieldType::Integer:
        r.ints[f.slot] = v.AsInt();
        break;
    }
    // The null bit is cleared only after the value was stored, so a conversion or range error
    // leaves the field null if it was null.
    r.nulls &= ~(uint64_t{1} << field);
}

// ---------------------------------------------------------------- editing

void Table::MakeEmpty(Record& r) {
    r.id = nextId_++;
    r.ints.resize(intSlots_);
    r.strings.resize(stringSlots_);
    // Every field starts null: 3 fields give the mask 0b111. For 64 fields the shift would be
    // undefined, so all bits are set directly.
    r.nulls = fields_.size() == 64 ? ~uint64_t{0} : (uint64_t{1} << fields_.size()) - 1;
}

void Table::Edit() {
    RequireRecord();
    // A second Edit while editing or inserting does nothing and keeps the pending changes.
    if (state_ != State::Browse) return;
    buffer_ = std::make_unique<Record>(*current_);
    editing_ = current_;
    state_ = State::Edit;
}

void Table::CheckBrowseMode() {
    // Moving the cursor or changing indexes first posts a pending edit or insert, and the unique
    // checks in Post may throw from there.
    if (state_ != State::Browse) Post();
}

void Table::Insert() {
    RequireActive();
    CheckBrowseMode();
    buffer_ = std::make_unique<Record>();
    MakeEmpty(*buffer_);
    state_ = State::Insert;
}

void Table::CheckUniqueFor(const Record& r, const Record* self) const {
    for (const auto& idx : indexes_) {
        if (!idx->options.unique || !idx->enabled || idx->IsRecordOrder()) continue;
        // Each index's refs must stay sorted by its key for this binary search. It walks the run
        // of equal keys, and the record being edited (self) does not count against itself.
        auto first = std::partition_point(idx->refs.begin(), idx->refs.end(),
                                          [&](const Record* x) { return idx->Compare(*x, r) < 0; });
        for (auto it = first; it != idx->refs.end() && idx->Compare(**it, r) == 0; ++it)
            if (*it != self) throw Error(name_ + ": Key violation in unique index " + idx->name);
    }
}

void Table::Post() {
    if (state_ == State::Browse) return;
    // beforePost runs before any check or change, so it can still alter the buffer or throw to
    // stop the post.
    if (beforePost) beforePost(*this);
    Record* posted;
    if (state_ == State::Edit) {
        Record* r = editing_;
        CheckUniqueFor(*buffer_, r);
        // Only indexes whose key changed move the record; elsewhere it keeps
        // its place among equal keys.
        std::vector<Index*> moved;
        // Compared while r still holds the old values. Index 0 is skipped because it does not
        // depend on keys.
        for (size_t i = 1; i < indexes_.size(); ++i)
            if (indexes_[i]->enabled && indexes_[i]->Compare(*r, *buffer_) != 0) moved.push_back(indexes_[i].get());
        // Removed before the values change and inserted after, so each moved index is sorted by
        // the new key.
        for (Index* idx : moved) idx->Remove(r);
        const uint32_t id = r->id;
        *r = std::move(*buffer_);
        // The record keeps its id, so bookmarks to it stay valid after the edit.
        r->id = id;
        for (Index* idx : moved) idx->Insert(r);
        posted = r;
    } else {
        // The unique check comes before Make, so a key violation takes no record from the pool.
        CheckUniqueFor(*buffer_, nullptr);
        posted = records_.Make();
        *posted = std::move(*buffer_);
        for (auto& idx : indexes_)
            if (idx->enabled) idx->Insert(posted);
    }
    buffer_.reset();
    editing_ = nullptr;
    state_ = State::Browse;
    modified_ = true;
    Changed();
    // Lands on the posted record's place in the current index; if that index does not hold it, the
    // cursor empties.
    Land(indexes_[currentIndex_]->Position(posted));
}

void Table::Cancel() {
    buffer_.reset();
    editing_ = nullptr;
    state_ = State::Browse;
}

void Table::Delete() {
    RequireRecord();
    // Any pending edit or insert is dropped, not posted.
    Cancel();
    if (beforeDelete) beforeDelete(*this);
    Record* r = current_;
    const long pos = pos_;
    for (auto& idx : indexes_)
        if (idx->enabled) idx->Remove(r);
    records_.Release(r);
    modified_ = true;
    Changed();
    // After the removal the next record has moved up into the old position, so Scan(pos, 1) finds
    // it. Deleting the last of five at position 4 falls back to Scan(3, -1), which lands on 3.
    long p = Scan(pos, 1);
    if (p < 0) p = Scan(pos - 1, -1);
    Land(p);
}

void Table::EmptyTable() {
    Cancel();
    // Index lists are cleared before the pool frees the records, so no index is left holding freed
    // pointers.
    for (auto& idx : indexes_) idx->refs.clear();
    records_.Clear();
    modified_ = true;
    Changed();
    Land(-1);
}

// ---------------------------------------------------------------- indexes

std::vector<KeyField> Table::ParseFieldList(std::string_view list) const {
    std::vector<KeyField> keys;
    size_t start = 0;
    // Semicolons separate the fields; options follow a colon: L selects Dictionary and C
    // DictionaryNoCase, and with neither the field keeps KeyField's default collation.
    // "Word:C;;Number;" gives Word, then Number. The `<=` lets a last item without a trailing
    // semicolon be read.
    while (start <= list.size()) {
        size_t end = list.find(';', start);
        if (end == std::string_view::npos) end = list.size();
        std::string_view item = list.substr(start, end - start);
        start = end + 1;
        if (item.empty()) {
            // An empty item at the end of the list ends the loop; otherwise start would go past
            // the list's size.
            if (end == list.size()) break;
            continue;
        }
        KeyField k;
        const size_t colon = item.find(':');
        for (char opt : item.substr(colon == std::string_view::npos ? item.size() : colon + 1)) {
            if (opt == 'L' || opt == 'l') k.collation = Collation::Dictionary;
            else if (opt == 'C' || opt == 'c') k.collation = Collation::DictionaryNoCase;
            else throw Error(name_ + ": Unknown index field option '" + std::string(1, opt) + "'");
        }
        k.field = FieldIndex(item.substr(0, colon));
        k.slot = fields_[k.field].slot;
        k.text = fields_[k.field].IsText();
        keys.push_back(k);
    }
    if (keys.empty()) throw Error(name_ + ": Empty index field list");
    return keys;
}

const std::vector<KeyField>& Table::KeysOf(std::string_view list) const {
    // Up to 16 parsed lists are kept, the oldest dropped first. The returned reference is only
    // good until a later KeysOf adds a list.
    for (const auto& [text, keys] : parsedLists_)
        if (text == list) return keys;
    constexpr size_t kRemembered = 16;
    std::vector<KeyField> keys = ParseFieldList(list);  // first: a bad list is not remembered
    if (parsedLists_.size() == kRemembered) parsedLists_.erase(parsedLists_.begin());
    return parsedLists_.emplace_back(std::string(list), std::move(keys)).second;
}

void Table::AddIndex(const std::string& name, const std::string& fieldList, IndexOptions options) {
    // Names match as SameFieldName decides, the same way field names do.
    if (FindIndex(name) >= 0) throw Error(name_ + ": Duplicate index name " + name);
    auto idx = std::make_unique<Index>();
    idx->name = name;
    idx->fieldList = fieldList;
    idx->options = options;
    // Parsed before the push, so a bad field list leaves the table's indexes unchanged.
    idx->keys = ParseFieldList(fieldList);
    indexes_.push_back(std::move(idx));
    RebuildIndex(IndexCount() - 1);
}

int Table::FindIndex(std::string_view name) const {
    for (size_t i = 0; i < indexes_.size(); ++i)
        if (SameFieldName(indexes_[i]->name, name)) return static_cast<int>(i);
    return -1;
}

void Table::SetIndexName(std::string_view name) {
    const int i = FindIndex(name);
    if (i < 0) throw Error(name_ + ": Index '" + std::string(name) + "' not found");
    CheckBrowseMode();
    // Selecting a disabled index enables it, which rebuilds its order.
    if (!indexes_[i]->enabled) EnableIndex(i, true);
    if (i == currentIndex_) return;
    currentIndex_ = i;
    // Refresh keeps the cursor on the same record, now at its place in the new order.
    Refresh();
}

void Table::SetIndexFieldNames(std::string_view fieldList) {
    const std::vector<KeyField>& keys = KeysOf(fieldList);
    // An existing index with the same fields and collations is reused. Otherwise an index named
    // "@" plus the list, such as "@Word;Number", is added and kept.
    for (size_t i = 1; i < indexes_.size(); ++i)
        if (SameKeys(indexes_[i]->keys, keys)) {
            SetIndexName(indexes_[i]->name);
            return;
        }
    std::string name = "@" + std::string(fieldList);
    AddIndex(name, std::string(fieldList));
    SetIndexName(name);
}

void Table::EnableIndex(int i, bool enabled) {
    // Index 0 cannot be toggled, and an out-of-range number does nothing.
    if (i <= 0 || i >= IndexCount()) return;
    Index& idx = *indexes_[i];
    if (enabled == idx.enabled) return;
    idx.enabled = enabled;
    if (enabled) {
        if (!idx.ordered) RebuildIndex(i);
        return;
    }
    // Disabling frees the list and marks it unordered, so enabling it again always rebuilds it.
    idx.refs.clear();
    idx.refs.shrink_to_fit();
    idx.ordered = false;
    Changed();
    if (currentIndex_ == i) {
        // When the current index is disabled, the cursor falls back to record order.
        currentIndex_ = 0;
        Refresh();
    }
}

void Table::RebuildIndex(int i) {
    Index& idx = *indexes_[i];
    if (idx.IsRecordOrder()) return;
    // A rebuild starts from all records and sorts them, so it also picks up records that
    // AppendUnindexed added to index 0 only.
    idx.refs = RecordOrder();
    idx.ordered = false;
    idx.Sort();
    Changed();
}

void Table::AssignIndex(int i, std::vector<Record*> refs) {
    Index& idx = *indexes_[i];
    idx.refs = std::move(refs);
    idx.ordered = false;
    // Sort runs even though the refs came from a stored order.
    idx.Sort();  // a stored order that is not in key order is repaired, never trusted
    Changed();
}

void Table::AssignOrderedIndex(int i, std::vector<Record*> refs) {
    Index& idx = *indexes_[i];
    idx.refs = std::move(refs);
    // No sort: the caller hands over refs already in key order. Only ordered indexes serve
    // FirstMatch and NumberPosition.
    idx.ordered = true;
    Changed();
}

void Table::CheckUnique(int i) const {
    const Index& idx = *indexes_[i];
    if (!idx.options.unique || idx.IsRecordOrder()) return;
    const bool byNumber = idx.keys.size() == 1 && !idx.keys.front().text;
    const int slot = idx.keys.front().slot;
    // In sorted refs equal keys sit next to each other, so comparing neighbours finds any
    // duplicate.
    for (size_t k = 1; k < idx.refs.size(); ++k) {
        // Record numbers, the unique key of the largest tables, compared directly.
        const Record &a = *idx.refs[k - 1], &b = *idx.refs[k];
        if (byNumber ? a.ints[slot] == b.ints[slot] : idx.Compare(a, b) == 0)
            throw Error(name_ + ": Key violation in unique index " + idx.name);
    }
}

void Table::ReserveRecords(size_t n) {
    // Lets a load of n records take one pool block and one growth of the record-order list.
    records_.Reserve(n);
    indexes_[0]->refs.reserve(n);
}

Record& Table::AppendUnindexed() {
    Record* r = records_.Make();
    MakeEmpty(*r);
    // The new record goes into index 0 only. Other indexes see it after RebuildIndex or
    // AssignIndex, and CheckUnique must be called separately.
    indexes_[0]->refs.push_back(r);
    Changed();
    return *r;
}

// ---------------------------------------------------------------- searching

bool Table::FindKey(const std::vector<Value>& key) {
    RequireActive();
    CheckBrowseMode();
    const Index& idx = CurrentIndex();
    if (idx.IsRecordOrder()) throw Error(name_ + ": No index currently active");
    const auto& v = idx.refs;
    const bool byNumber = key.size() == 1 && !idx.keys.front().text;
    // A single number sought on a numeric leading key uses the index's stamped table of where each
    // number starts. Otherwise LowerBound searches by key. The loop takes the first
    // filter-accepted record among the equal keys.
    for (size_t p = byNumber ? idx.StampedLowerBound(key.front().AsInt(), generation_) : idx.LowerBound(key);
         p < v.size() && idx.CompareKey(*v[p], key) == 0; ++p)
        if (Accepts(*v[p])) {
            Land(static_cast<long>(p));
            return true;
        }
    // On no match the cursor does not move.
    return false;
}

void Table::FindNearest(const std::vector<Value>& key) {
    RequireActive();
    CheckBrowseMode();
    const Index& idx = CurrentIndex();
    if (idx.IsRecordOrder()) throw Error(name_ + ": No index currently active");
    // Lands on the first accepted record at or after the key; when none follows, it lands on the
    // last accepted record.
    const long p = Scan(static_cast<long>(idx.LowerBound(key)), 1);
    if (p < 0) {
        Last();
        return;
    }
    Land(p);
}

Record* Table::FirstMatch(const std::vector<KeyField>& keys, const std::vector<Value>& values,
                                            LocateOptions options) const {
    // Each field listed for the search is matched by position to the value at the same place in
    // values.
    if (keys.size() != values.size()) throw Error(name_ + ": Locate needs one value for each field");

    // The values converted once, without copying the strings they hold: a
    // locate runs for nearly every word of a translation.
    SlotArray<std::string_view, 4> texts;
    SlotArray<int32_t, 4> numbers;
    SlotArray<int32_t, 4> keyNumbers;  // as the index compares them
    texts.resize(keys.size());
    numbers.resize(keys.size());
    keyNumbers.resize(keys.size());
    std::vector<std::string> converted;  // reserved whole: texts keep views into it
    // Reserved to exactly the number of text values that need converting, so emplace_back never
    // reallocates and the views in texts stay valid.
    converted.reserve(static_cast<size_t>(std::count_if(values.begin(), values.end(), [&](const Value& v) {
        return keys[static_cast<size_t>(&v - values.data())].text && !v.StringIf();
    })));
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].text) {
            const std::string* s = values[i].StringIf();
            texts[i] = s ? std::string_view(*s) : std::string_view(converted.emplace_back(values[i].AsString()));
        } else {
            const bool boolean = fields_[keys[i].field].type == FieldType::Boolean;
            // numbers is what matches() compares with a record's slot. keyNumbers is what
            // compareLeading uses to find the start in the index, and differs only for a Boolean
            // field sought with a non-string value.
            numbers[i] = boolean ? values[i].AsBool() : values[i].AsInt();
            keyNumbers[i] = boolean && values[i].IsString() ? numbers[i] : values[i].AsInt();
        }
    }
    auto matches = [&](const Record& r) {
        for (size_t i = 0; i < keys.size(); ++i) {
            const KeyField& k = keys[i];
            if (!k.text) {
                if (r.ints[k.slot] != numbers[i]) return false;
                continue;
            }
            const std::string& s = r.strings[k.slot];
            // Only the last field can be a prefix, and only when partialKey is set.
            const bool prefix = options.partialKey && i + 1 == keys.size();
            if (options.caseInsensitive) {
                if (!(prefix ? NoCaseStartsWith(s, texts[i]) : NoCaseEqual(s, texts[i]))) return false;
            } else if (!(prefix ? s.starts_with(texts[i]) : s == texts[i])) {
                return false;
            }
        }
        // The filter is tested last, after the cheaper field comparisons.
        return Accepts(r);
    };

    // The index that serves the longest run of leading locate fields; the
    // current index wins a tie, so its order needs no re-ranking.
    int best = -1;
    size_t bestRun = 0;
    for (int n = 0; n < IndexCount(); ++n) {
        // The current index is tried first and index 0 in its place. With current index 3 the
        // order is 3, 1, 2, 0, 4, ….
        const int i = n == 0 ? currentIndex_ : (n == currentIndex_ ? 0 : n);
        const Index& idx = *indexes_[i];
        // Only enabled, ordered indexes can be binary-searched.
        if (idx.IsRecordOrder() || !idx.enabled || !idx.ordered) continue;
        size_t run = 0;
        // The run counts the leading locate fields that are also the index's leading keys, in
        // order. An index on Word;Number serves a locate on Word;Number with a run of 2, and a
        // locate on Number with a run of 0.
        while (run < keys.size() && run < idx.keys.size() && idx.keys[run].field == keys[run].field) {
            const KeyField& k = idx.keys[run];
            const bool prefix = options.partialKey && run + 1 == keys.size();
            if (k.text) {
                // A case-insensitive search can only use a text key sorted without case.
                if (options.caseInsensitive && k.collation != Collation::DictionaryNoCase) break;
                // Prefixes stay together only in the character-by-character collations.
                if (prefix && k.collation == Collation::Locale) break;
            }
            ++run;
        }
        // Strictly greater, so an index tried earlier (the current one first) keeps a tie.
        if (run > bestRun) {
            best = i;
            bestRun = run;
        }
    }

    if (best < 0) {
        // With no usable index, records are tested in the current order, so the first match is
        // already the earliest one there.
        for (Record* r : View())
            if (matches(*r)) return r;
        return nullptr;
    }
    const Index& idx = *indexes_[best];
    // When the run covers a text prefix field, that field is left out of the exact comparison
    // (lead) and checked by prefix in inRange.
    const bool partialInRun = options.partialKey && bestRun == keys.size() && keys.back().text;
    // Seeking Word prefix "ab" on an index on Word gives bestRun 1 and lead 0. The search starts
    // at the first Word not below "ab" and walks while the words start with "ab".
    const size_t lead = bestRun - (partialInRun ? 1 : 0);
    // The index's order on its first n key fields against the converted values.
    auto compareLeading = [&](const Record& r, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            const KeyField& k = idx.keys[i];
            const int c = k.text ? CompareStrings(r.strings[k.slot], texts[i], k.collation)
                                 : (r.ints[k.slot] < keyNumbers[i] ? -1 : (r.ints[k.slot] > keyNumbers[i] ? 1 : 0));
            if (c != 0) return c;
        }
        return 0;
    };
    auto inRange = [&](const Record& r) {
        if (compareLeading(r, lead) != 0) return false;
        if (!partialInRun) return true;
        // The range follows the index's collation; matches() then applies the search's own case rule.
        const std::string& s = r.strings[keys.back().slot];
        // This uses the index's own case rule: it must cover every record the index keeps together
        // under the prefix.
        return idx.keys[bestRun - 1].collation == Collation::DictionaryNoCase ? NoCaseStartsWith(s, texts[bestRun - 1])
                                                                              : s.starts_with(texts[bestRun - 1]);
    };
    // Among the matches the one that comes first in the current index.
    Record* first = nullptr;
    long firstPos = -1;
    // The start compares all bestRun fields, the prefix included, so it is the first record not
    // below the sought values.
    const size_t from =
        bestRun == 1 && !idx.keys.front().text
            ? idx.StampedLowerBound(keyNumbers[0], generation_)
            : static_cast<size_t>(std::partition_point(idx.refs.begin(), idx.refs.end(),
                                                       [&](const Record* r) { return compareLeading(*r, bestRun) < 0; }) -
                                  idx.refs.begin());
    for (size_t p = from; p < idx.refs.size() && inRange(*idx.refs[p]); ++p) {
        Record* r = idx.refs[p];
        if (!matches(*r)) continue;
        // Searching the current index itself, the first match in its order is the answer.
        if (best == currentIndex_) return r;
        // Otherwise each match is ranked by its place in the current index, and a record that
        // index does not hold (-1) is passed over.
        const long pos = CurrentIndex().StampedPosition(r, generation_);
        if (pos >= 0 && (firstPos < 0 || pos < firstPos)) {
            first = r;
            firstPos = pos;
        }
    }
    return first;
}

bool Table::Locate(std::string_view fields, const std::vector<Value>& values, LocateOptions options) {
    RequireActive();
    CheckBrowseMode();
    const std::vector<KeyField>& keys = KeysOf(fields);
    // A number sought on the current index's own leading field (a paradigm
    // by its number, for nearly every word) is a find-key, and that is
    // answered from the index's table of where each number starts.
    const Index& current = CurrentIndex();
    // One number sought on the current index's own leading field goes to FindKey. That path
    // ignores options and, for equal numbers, takes the first accepted record in index order.
    if (keys.size() == 1 && values.size() == 1 && !keys[0].text && fields_[keys[0].field].type != FieldType::Boolean &&
        !current.IsRecordOrder() && current.ordered && current.keys.front().field == keys[0].field)
        return FindKey(values);
    Record* found = FirstMatch(keys, values, options);
    if (!found) return false;
    const long p = CurrentIndex().StampedPosition(found, generation_);
    // -1 when the current index does not hold the record found.
    if (p < 0) return false;
    Land(p);
    return true;
}

bool Table::LocateNumber(int field, int32_t value) {
    RequireActive();
    CheckBrowseMode();
    NumberLanding* landing = nullptr;
    // The cache is used only when no filter is on, and only for fields whose kind is Data.
    if (!filtered_ && fields_[static_cast<size_t>(field)].kind == FieldKind::Data) {
        // Enough for the distinct words of a long text, small enough to stay in the processor's cache.
        constexpr size_t kLandings = 1 << 13;
        // The whole cache is cleared when the table changed or another index became current,
        // because the saved positions belong to one order at one generation.
        if (landingsStamp_ != generation_ || landingsIndex_ != currentIndex_ || landings_.empty()) {
            landings_.assign(kLandings, {});
            landingsStamp_ = generation_;
            landingsIndex_ = currentIndex_;
        }
        // The top 13 bits of the 32-bit product pick one of 8192 slots. A slot keeps one answer,
        // and a field and value mismatch means another number took it.
        landing = &landings_[(static_cast<uint32_t>(value) * 0x9E3779B1u >> 19) & (kLandings - 1)];
        if (landing->field == field && landing->value == value) {
            if (landing->pos < 0) return false;
            Land(landing->pos);
            return true;
        }
    }
    const long pos = NumberPosition(field, value);
    // Misses are stored too, as position -1, so a number that is absent is answered from the cache
    // the next time.
    if (landing) *landing = {value, field, pos};
    if (pos < 0) return false;
    Land(pos);
    return true;
}

long Table::NumberPosition(int field, int32_t value) {
    const FieldDef& def = fields_[static_cast<size_t>(field)];
    auto leadsWithField = [&](const Index& idx) {
        return !idx.IsRecordOrder() && idx.enabled && idx.ordered && idx.keys.front().field == field;
    };
    const Index* by = nullptr;
    // Text and Boolean fields always take the FirstMatch path.
    if (!def.IsText() && def.type != FieldType::Boolean)
        for (int n = 0; n < IndexCount() && !by; ++n) {
            // The current index first: its own order needs no ranking of the matches.
            const int i = n == 0 ? currentIndex_ : (n == currentIndex_ ? 0 : n);
            if (leadsWithField(*indexes_[i])) by = indexes_[i].get();
        }
    if (!by) {
        const Record* r = FirstMatch(KeysOf(def.name), {Value(value)}, {});
        // Without an ordered index led by the field, FirstMatch does the search, and its record is
        // placed in the current index.
        return r ? CurrentIndex().StampedPosition(r, generation_) : -1;
    }
    const Index& current = CurrentIndex();
    const int slot = def.slot;
    long first = -1;
    // Walks the run of equal values from the index's stamped start. The first accepted record ends
    // the walk when the index is the current one; otherwise the earliest place in the current
    // index wins.
    for (size_t p = by->StampedLowerBound(value, generation_); p < by->refs.size() && by->refs[p]->ints[slot] == value;
         ++p) {
        const Record* r = by->refs[p];
        if (!Accepts(*r)) continue;
        if (by == &current) {
            first = static_cast<long>(p);
            break;
        }
        // Among the matches the one that comes first in the current index.
        const long pos = current.StampedPosition(r, generation_);
        if (pos >= 0 && (first < 0 || pos < first)) first = pos;
    }
    return first;
}

Value Table::Lookup(std::string_view keyFields, const std::vector<Value>& values, std::string_view resultField) const {
    RequireActive();
    const int result = FieldIndex(resultField);
    const Record* found = FirstMatch(KeysOf(keyFields), values, {});
    // The cursor does not move; no match gives a null Value.
    return found ? FieldValue(*found, result) : Value{};
}

Value Table::IndexLookup(std::string_view index, const std::vector<Value>& key, std::string_view resultField) const {
    RequireActive();
    const int i = FindIndex(index);
    if (i < 0) throw Error(name_ + ": Index '" + std::string(index) + "' not found");
    const Index& idx = *indexes_[i];
    if (idx.IsRecordOrder() || !idx.enabled) throw Error(name_ + ": Index '" + idx.name + "' cannot be searched");
    const int result = FieldIndex(resultField);
    // Uses this index's order whatever index is current, and returns the first accepted record
    // with an equal key.
    for (size_t p = idx.LowerBound(key); p < idx.refs.size() && idx.CompareKey(*idx.refs[p], key) == 0; ++p)
        if (Accepts(*idx.refs[p])) return FieldValue(*idx.refs[p], result);
    return {};
}

// ---------------------------------------------------------------- filtering

void Table::SetFilterText(std::string_view expression) {
    if (expression.empty()) filterExpr_.reset();
    else filterExpr_ = FilterExpression(expression, fields_);  // parsed first: a bad one keeps the old filter
    filterText_ = std::string(expression);
    Changed();
    // With filtering off, the new filter is only stored; the cursor moves to the first record only
    // while filtering is on.
    if (filtered_) First();
}

void Table::SetFiltered(bool on) {
    CheckBrowseMode();
    filtered_ = on;
    Changed();
    // Refresh keeps the cursor on its record only if the filter now accepts it.
    Refresh();
}

void Table::SetFilterCallback(std::function<bool(const Table&, const Record&)> accept) {
    filterCallback_ = std::move(accept);
    Changed();
    if (filtered_) First();
}

bool Table::Accepts(const Record& r) const {
    if (!filtered_) return true;
    // With filtering on, a record must pass both the expression and the callback; a missing one
    // accepts everything.
    if (filterExpr_ && !filterExpr_->Matches(r)) return false;
    return !filterCallback_ || filterCallback_(*this, r);
}

void Table::Recalculate(Record& r) {
    if (onCalcFields) onCalcFields(*this, r);
    // A calculated value may change what filters or searches see, so the table counts as changed.
    Changed();
}

// ---------------------------------------------------------------- files

void Table::LoadFromFile(const std::string& path, TableFormat& format) {
    // Whatever the table held before is replaced, and a failed load leaves
    // the table empty and closed rather than half filled.
    EmptyTable();
    // The table is open during the load so that the format's calls on it are allowed.
    active_ = true;
    try {
        format.BeforeLoad(*this, path);
        format.LoadData(*this);
        format.AfterLoad(*this);
    } catch (...) {
        // A failed load empties and closes the table again, then rethrows.
        EmptyTable();
        active_ = false;
        throw;
    }
    // EmptyTable marked the table modified; a table just loaded matches its file.
    modified_ = false;
    First();
}

void Table::SaveToFile(const std::string& path, TableFormat& format) {
    RequireActive();
    // A pending edit or insert is posted first, so the file holds it. A key violation there throws
    // before anything is written.
    if (state_ != State::Browse) Post();
    format.BeforeSave(*this, path);
    format.SaveData(*this);
    format.AfterSave(*this);
}

}  // namespace kunimor
