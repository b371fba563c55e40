/*
 * Reads and writes a table as a scrambled stream. The stream holds a magic label, then a data
 * block of labelled records in the active index's order, then a block of record positions for each
 * other enabled index, then an end label. Saving runs BeforeSave, SaveData and AfterSave in that
 * order; SaveData leaves each record's file position in scratch, which AfterSave writes as index
 * entries. Loading runs BeforeLoad, LoadData and AfterLoad. Both sides take layout_ from
 * MakeLayout on the table as it is now, so a file is read with the fields and delta key the table
 * has when loading. The active index's first key, when an Integer or a String, is written as steps
 * from the previous record.
 */
#include "store/KunimorStreamFormat.h"

#include "ground/Error.h"

#include <cstring>

namespace kunimor {

namespace {

// A field's fileWidth overrides the type's width: 2 bytes for Smallint, 4 otherwise.
int NumberWidth(const FieldDef& f) {
    if (f.fileWidth > 0) return f.fileWidth;
    return f.type == FieldType::Smallint ? 2 : 4;
}

// Largest value a field of this width holds; the all-ones pattern means -1.
int64_t MaxStored(int width) { return width >= 4 ? INT32_MAX : (int64_t{1} << (8 * width)) - 2; }

constexpr size_t kMaxTextLength = 0xFFFE;  // 0xFFFF would read back as -1
// A step-coded text stores its total length in one byte.
constexpr size_t kMaxDeltaTextLength = 0xFF;

// The width leaves the all-ones terminator free of any position: 255 records use positions 0…254
// and one byte; 256 records need two bytes.
int IndexEntryWidth(size_t n) {
    if (n < 256) return 1;
    if (n <= 0xFFFF) return 2;
    if (n <= 0xFFFFFF) return 3;
    return 4;
}

bool IsDeltaCapable(FieldType t) { return t == FieldType::String || t == FieldType::Integer; }

}  // namespace

KunimorStreamFormat::Layout KunimorStreamFormat::MakeLayout(const Table& t) const {
    Layout l;
    const auto& fields = t.Fields();
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].kind == FieldKind::Data && (fields[i].visible || includeInvisibleFields))
            l.fields.push_back(static_cast<int>(i));
    l.activeIndex = t.CurrentIndexPosition();
    const Index& active = t.CurrentIndex();
    // Only the first key field of a keyed active index can be step-coded, and only when it is a
    // String or an Integer.
    if (!active.IsRecordOrder() && IsDeltaCapable(fields[active.keys[0].field].type))
        l.deltaField = active.keys[0].field;
    return l;
}

const std::vector<Record*>& KunimorStreamFormat::WriteOrder(const Table& t) const {
    return t.IndexAt(layout_.activeIndex).refs;
}

[[noreturn]] void KunimorStreamFormat::Damaged(const std::string& what) const {
    // The offset is 0 while no reader is open.
    throw Error(path_ + ": " + what + " at offset " + std::to_string(reader_ ? reader_->Position() : 0));
}

// ---------------------------------------------------------------- saving

void KunimorStreamFormat::CheckStorable(const Table& t) const {
    // Uses the same layout and write order as SaveData, so prev follows the same steps the writer
    // will take.
    const Layout l = MakeLayout(t);
    const auto& order = t.IndexAt(l.activeIndex).refs;
    int64_t prev = 0;
    for (size_t n = 0; n < order.size(); ++n) {
        const Record& r = *order[n];
        for (int field : l.fields) {
            const FieldDef& f = t.Fields()[field];
            auto fail = [&](const std::string& what) {
                throw Error(t.Name() + ": record " + std::to_string(n + 1) + ", field " + f.name + ": " + what);
            };
            if (f.IsText()) {
                const size_t len = r.strings[f.slot].size();
                const size_t max = field == l.deltaField ? kMaxDeltaTextLength : kMaxTextLength;
                if (len > max)
                    fail("text of " + std::to_string(len) + " characters is longer than a dictionary file holds (" +
                         std::to_string(max) + ")");
                continue;
            }
            if (f.type == FieldType::Boolean) continue;
            const int64_t v = r.ints[f.slot];
            const int width = NumberWidth(f);
            if (field == l.deltaField) {
                // Steps are written unsigned, so the step-coded key must not go down in write
                // order.
                if (v < prev) fail("value " + std::to_string(v) + " would need a negative step");
                // A 3-byte field's escaped step holds at most MaxStored(3) = 16777214; any other
                // field gets 4 bytes.
                if (v - prev > MaxStored(width == 3 ? 3 : 4)) fail("step to " + std::to_string(v) + " is too large");
                prev = v;
            }
            // A key is written as steps, but saved under another index it is written whole: it must fit too.
            if (f.type == FieldType::Integer && width < 4 && (v < -1 || v > MaxStored(width))) {
                fail("value " + std::to_string(v) + " does not fit in " + std::to_string(width) + " bytes");
            } else if (f.type == FieldType::Smallint && width == 1 && (v < -1 || v > 0xFF)) {
                fail("value " + std::to_string(v) + " does not fit in one byte");
            }
        }
    }
}

void KunimorStreamFormat::BeforeSave(Table& t, const std::string& path) {
    CheckStorable(t);  // before the file is touched: a refused save leaves the old file intact
    layout_ = MakeLayout(t);
    path_ = path;
    writer_ = std::make_unique<ScrambledWriter>(path);
    // The magic label comes first; BeforeLoad refuses a file that does not start with it.
    writer_->WriteRaw(kMagic, sizeof kMagic);
}

void KunimorStreamFormat::WriteField(const Table& t, const Record& r, int field, int64_t& prevNumber,
                                     std::string& prevText) {
    const FieldDef& f = t.Fields()[field];
    ScrambledWriter& w = *writer_;
    if (field == layout_.deltaField) {
        if (f.type == FieldType::Integer) {
            const int64_t d = r.ints[f.slot] - prevNumber;
            prevNumber = r.ints[f.slot];
            // A step below 255 takes one byte; 255 is the escape, 0xFF followed by the whole step.
            // For example, steps 1 and 254 take one byte each, and 300 takes 0xFF then 300 in 3 or
            // 4 bytes.
            if (d < 255) {
                w.WriteNumber(static_cast<uint32_t>(d), 1);
            } else {
                w.WriteNumber(0xFF, 1);
                w.WriteNumber(static_cast<uint32_t>(d), NumberWidth(f) == 3 ? 3 : 4);
            }
        } else {
            const std::string& s = r.strings[f.slot];
            size_t p = 0;
            while (p < s.size() && p < prevText.size() && s[p] == prevText[p]) ++p;
            w.WriteNumber(static_cast<uint32_t>(s.size()), 1);
            w.WriteNumber(static_cast<uint32_t>(s.size() - p), 1);
            w.WriteItem(s.data() + p, s.size() - p);
            // The previous key carries over from record to record through the caller's prevText.
            prevText = s;
        }
        return;
    }
    switch (f.type) {
    case FieldType::Boolean:
        w.WriteNumber(r.ints[f.slot] ? 1 : 0, 1);
        break;
    case FieldType::Smallint:
    case FieldType::Integer:
        w.WriteNumber(static_cast<uint32_t>(r.ints[f.slot]), NumberWidth(f));
        break;
    case FieldType::String:
    case FieldType::Memo: {
        const std::string& s = r.strings[f.slot];
        // Other texts take a 2-byte length, then their bytes.
        w.WriteNumber(static_cast<uint32_t>(s.size()), 2);
        w.WriteItem(s.data(), s.size());
        break;
    }
    }
}

void KunimorStreamFormat::SaveData(Table& t) {
    const auto& order = WriteOrder(t);
    writer_->WriteNumber(kLabelData, 1);
    writer_->WriteNumber(static_cast<uint32_t>(order.size()), 4);
    int64_t prevNumber = 0;
    std::string prevText;
    for (size_t n = 0; n < order.size(); ++n) {
        // Progress is reported every 100 records, as a percentage of the records written.
        if (n % 100 == 0 && t.onProgress) t.onProgress(static_cast<int>(n * 100 / order.size()));
        Record& r = *order[n];
        // scratch keeps the record's position in the file so that AfterSave can write the other
        // indexes as positions.
        r.scratch = static_cast<int32_t>(n);
        writer_->WriteNumber(kLabelRecord, 1);
        for (int field : layout_.fields) WriteField(t, r, field, prevNumber, prevText);
    }
}

void KunimorStreamFormat::AfterSave(Table& t) {
    for (int i = 1; i < t.IndexCount(); ++i) {
        const Index& idx = t.IndexAt(i);
        // Index 0 is never written, nor the active index, whose order is the data block's, nor a
        // disabled one.
        if (i == layout_.activeIndex || !idx.enabled) continue;
        const size_t n = idx.refs.size();
        const int width = IndexEntryWidth(n);
        writer_->WriteNumber(kLabelIndex, 1);
        writer_->WriteNumber(static_cast<uint32_t>(n), 4);
        writer_->WriteNumber(static_cast<uint32_t>(width), 1);
        for (const Record* r : idx.refs) writer_->WriteNumber(static_cast<uint32_t>(r->scratch), width);
        // All ones ends the block; ReadIndexBlock requires it.
        writer_->WriteNumber(0xFFFFFFFF, width);
    }
    writer_->WriteNumber(kLabelEnd, 1);
    // The writer is moved out first, so writer_ is empty even if Finish throws.
    auto w = std::move(writer_);
    w->Finish();
}

// ---------------------------------------------------------------- loading

void KunimorStreamFormat::BeforeLoad(Table& t, const std::string& path) {
    layout_ = MakeLayout(t);
    path_ = path;
    reader_ = std::make_unique<ScrambledReader>(path);
    char magic[4] = {};
    // A file shorter than the label gets the same refusal as a wrong label.
    if (reader_->Left() < sizeof magic) throw Error("Invalid file version label");
    reader_->ReadRaw(magic, sizeof magic);
    if (std::memcmp(magic, kMagic, sizeof magic) != 0) throw Error("Invalid file version label");
}

// How one stored field is read, worked out once for a file instead of for
// every value: a dictionary load reads a few million of them.
struct KunimorStreamFormat::FieldCode {
    // DeltaNumber and DeltaText are the step-coded key; SignedShort is a 2-byte Smallint read with
    // its sign.
    enum Kind : uint8_t { DeltaNumber, DeltaText, Flag, Number, SignedShort, Text };
    Kind kind;
    uint8_t width;  // bytes of a number
    int64_t maxKey;  // of a DeltaNumber: what the field holds written whole
    int slot;
    int maxLength;  // of a String; 0 for none
    const FieldDef* def;
};

std::vector<KunimorStreamFormat::FieldCode> KunimorStreamFormat::ReadPlan(const Table& t) const {
    std::vector<FieldCode> plan;
    for (int field : layout_.fields) {
        const FieldDef& f = t.Fields()[field];
        // Each field starts as a plain Number of its width with no key limit; the branches below
        // pick its kind.
        FieldCode c{FieldCode::Number, static_cast<uint8_t>(NumberWidth(f)), INT32_MAX, f.slot,
                    f.type == FieldType::String ? f.size : 0, &f};
        if (field == layout_.deltaField) {
            c.kind = f.IsText() ? FieldCode::DeltaText : FieldCode::DeltaNumber;
            // Beyond what the field holds written whole, the table could be saved under no other index.
            if (f.type == FieldType::Integer && c.width < 4) c.maxKey = MaxStored(c.width);
            // The escaped step is 3 bytes only for a 3-byte field, as WriteField writes it.
            c.width = c.width == 3 ? 3 : 4;
        } else if (f.IsText()) {
            c.kind = FieldCode::Text;
        } else if (f.type == FieldType::Boolean) {
            c.kind = FieldCode::Flag;
        } else if (f.type == FieldType::Smallint && c.width == 2) {
            // Read back as a signed 16-bit value, so a word Tag with a theme
            // of 128 or more survives.
            c.kind = FieldCode::SignedShort;
        }
        plan.push_back(c);
    }
    return plan;
}

// Inline: the heart of a load, called for every field of every record.
inline void KunimorStreamFormat::ReadField(const FieldCode& c, Record& r, DeltaState& delta) {
    ScrambledReader& in = *reader_;
    auto badValue = [&](const std::string& what) { Damaged("field " + c.def->name + ": " + what); };
    switch (c.kind) {
    case FieldCode::DeltaNumber: {
        int64_t d = in.ReadNumber(1);
        // -1 is the escape byte 0xFF: the whole step follows, and a negative one is refused.
        if (d == -1) {
            d = in.ReadNumber(c.width);
            if (d < 0) badValue("invalid key step");
        }
        const int64_t v = delta.number + d;
        // maxKey keeps out a key that could not be written whole if the table were saved under
        // another index.
        if (v > c.maxKey) badValue("key out of range");
        r.ints[c.slot] = static_cast<int32_t>(v);
        delta.number = v;
        break;
    }
    case FieldCode::DeltaText: {
        const int64_t total = in.ReadNumber(1), tail = in.ReadNumber(1);
        std::string& prev = delta.text;
        // The kept part must exist in the previous text, and a String must fit its size: after
        // "kana", a total of 5 with a tail of 2 keeps 3 characters.
        if (total < 0 || tail < 0 || tail > total || total - tail > static_cast<int64_t>(prev.size()) ||
            (c.maxLength > 0 && total > c.maxLength))
            badValue("invalid text lengths");
        const auto kept = static_cast<size_t>(total - tail);
        // The tail length comes from one byte and is checked against total, so the buffer of
        // kMaxDeltaTextLength bytes holds it.
        char added[kMaxDeltaTextLength];
        in.ReadItem(added, static_cast<size_t>(tail));
        const std::string_view tailText(added, static_cast<size_t>(tail));
        // Both share the kept start, so their order is the order of what follows it.
        if (CompareStrings(std::string_view(prev).substr(kept), tailText, delta.collation) > 0) delta.ascending = false;
        prev.resize(kept);
        prev += tailText;
        r.strings[c.slot] = prev;
        break;
    }
    case FieldCode::Flag: {
        const int64_t b = in.ReadNumber(1);
        if (b != 0 && b != 1) badValue("invalid boolean");
        r.ints[c.slot] = static_cast<int32_t>(b);
        break;
    }
    case FieldCode::Number:
        r.ints[c.slot] = static_cast<int32_t>(in.ReadNumber(c.width));
        break;
    case FieldCode::SignedShort:
        // Sign-extends the two bytes: 0xFF80 reads as -128.
        r.ints[c.slot] = static_cast<int16_t>(static_cast<uint16_t>(in.ReadNumber(2)));
        break;
    case FieldCode::Text: {
        const int64_t len = in.ReadNumber(2);
        // The length is checked against what is left of the file before the string is resized.
        if (len < 0 || static_cast<size_t>(len) > in.Left() || (c.maxLength > 0 && len > c.maxLength))
            badValue("invalid text length " + std::to_string(len));
        std::string& s = r.strings[c.slot];
        s.resize(static_cast<size_t>(len));
        in.ReadItem(s.data(), s.size());
        break;
    }
    }
}

void KunimorStreamFormat::LoadData(Table& t) {
    ScrambledReader& in = *reader_;
    if (in.ReadNumber(1) != kLabelData) throw Error("Invalid stream label");
    const int64_t count = in.ReadNumber(4);
    // A negative count comes from an all-ones count field.
    if (count < 0) Damaged("invalid record count");
    // Every record takes at least its label byte: never reserve more than the file can hold.
    t.ReserveRecords(std::min<size_t>(static_cast<size_t>(count), in.Left()));
    const std::vector<FieldCode> plan = ReadPlan(t);
    uint64_t stored = 0;  // the fields the file gives a value
    // One bit per stored field; the fields the file gives a value lose their null bit on each new
    // record.
    for (int field : layout_.fields) stored |= uint64_t{1} << field;
    DeltaState delta;
    const Index& active = t.IndexAt(layout_.activeIndex);
    // Step-coded texts are ordered by the collation of the active index's first key.
    if (layout_.deltaField >= 0) delta.collation = active.keys.front().collation;
    recordsRead_ = 0;
    // Records are read while the next byte is a record label; the count is checked only
    // afterwards.
    while (in.PeekByte() == kLabelRecord) {
        in.ReadNumber(1);
        if (recordsRead_ % 100 == 0 && t.onProgress)
            t.onProgress(static_cast<int>(in.Position() * 100 / in.Size()));
        // Records are appended without indexing; AfterLoad assigns the indexes.
        Record& r = t.AppendUnindexed();
        r.nulls &= ~stored;
        for (const FieldCode& c : plan) ReadField(c, r, delta);
        ++recordsRead_;
    }
    if (static_cast<int64_t>(recordsRead_) != count)
        Damaged("the file holds " + std::to_string(recordsRead_) + " records instead of " + std::to_string(count));
    // An index keyed by the delta field alone is in order when no step went
    // down; any other has to be checked by the table.
    activeInOrder_ = layout_.deltaField >= 0 && active.keys.size() == 1 && delta.ascending;
}

void KunimorStreamFormat::ReadIndexBlock(Table& t, int index) {
    ScrambledReader& in = *reader_;
    // Skips the index label that AfterLoad has already peeked.
    in.ReadNumber(1);
    const auto& records = t.RecordOrder();
    const int64_t n = in.ReadNumber(4);
    // An index block must list every record exactly once.
    if (n != static_cast<int64_t>(records.size())) Damaged("index block of " + std::to_string(n) + " entries");
    const int64_t width = in.ReadNumber(1);
    if (width != IndexEntryWidth(static_cast<size_t>(n))) Damaged("invalid index entry width");
    // n entries plus the terminator must fit in what is left, checked before n pointers are
    // allocated.
    if (static_cast<uint64_t>(n + 1) * static_cast<uint64_t>(width) > in.Left()) Damaged("truncated index block");
    std::vector<Record*> refs(static_cast<size_t>(n));
    std::vector<unsigned char> seen(records.size());
    for (Record*& ref : refs) {
        const int64_t p = in.ReadNumber(static_cast<size_t>(width));
        // seen refuses a repeated position, so the block has to be a permutation of the records.
        if (p < 0 || p >= n || seen[static_cast<size_t>(p)]) Damaged("invalid index entry");
        seen[static_cast<size_t>(p)] = 1;
        ref = records[static_cast<size_t>(p)];
    }
    if (in.ReadNumber(static_cast<size_t>(width)) != -1) Damaged("missing index terminator");
    t.AssignIndex(index, std::move(refs));
}

void KunimorStreamFormat::AfterLoad(Table& t) {
    ScrambledReader& in = *reader_;
    // The records were read in the active index's order, so RecordOrder is that index; only the
    // step-coded, single-key case found ascending is assigned as ordered. An active index of 0
    // keeps the appended order.
    if (layout_.activeIndex > 0) {
        if (activeInOrder_) t.AssignOrderedIndex(layout_.activeIndex, t.RecordOrder());
        else t.AssignIndex(layout_.activeIndex, t.RecordOrder());
    }
    for (int i = 1; i < t.IndexCount(); ++i) {
        if (i == layout_.activeIndex || !t.IndexAt(i).enabled) continue;
        // Blocks come in index order, as AfterSave wrote them; an enabled index with no block is
        // rebuilt.
        if (in.PeekByte() == kLabelIndex) ReadIndexBlock(t, i);
        else t.RebuildIndex(i);
    }
    for (int i = 1; i < t.IndexCount(); ++i) {
        try {
            t.CheckUnique(i);
        } catch (const Error& e) {
            // A uniqueness failure is reported as a damaged file, with the reader's offset.
            Damaged(e.what());
        }
    }
    if (in.ReadNumber(1) != kLabelEnd) throw Error("Invalid stream label");
    // Anything after the end label is refused.
    if (in.Left() != 0) Damaged("unexpected data after the end label");
    if (t.onProgress) t.onProgress(100);
    reader_.reset();
}

}  // namespace kunimor
