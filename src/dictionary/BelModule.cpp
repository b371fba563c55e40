/*
 * Loads the dictionary tables for the translator and answers record-level queries over them. The
 * constructor makes one closed table per spec. OpenDictionary finishes any cut-off save, loads
 * every table, and closes them all again if one fails. It then resolves the fixed special-word
 * list into entry numbers, kept in a flat string map and the protected sets, finds the special
 * paradigm of each language and sets the direction. The record loaders move a table's cursor to a
 * numbered record and copy it into the shared Cur* buffers, so each load overwrites the last one
 * of its kind. NextCollocByFirstWords and NextAbbr keep their search in member state, so a
 * starting call must come before the calls that continue it.
 */
#include "dictionary/BelModule.h"

#include "ground/Direction.h"
#include "ground/Error.h"
#include "store/FileSetCommit.h"
#include "store/KunimorStreamFormat.h"
#include "ground/PathText.h"
#include "dictionary/TagCodes.h"
#include "morphology/FormSynthesis.h"
#include "ground/Cp1251Literal.h"
#include "ground/FormatText.h"
#include "ground/LetterCase.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace kunimor {

namespace {

// Message formats in cp1251; FormatText puts the file's path in place of %s.
constexpr std::string_view kMissingFileText =
    "Не обнаружен файл словаря:\r%s\rВы должны установить русско-беларуско-русский словарь!\r"
    "Словарь можно загрузить с сайта Кунимора."_cp1251;
constexpr std::string_view kCorruptFileText =
    "Испорчен Файл словаря:\r%s\rПереустановите русско-беларуско-русский словарь заново!\r"
    "Словарь можно загрузить с сайта Кунимора."_cp1251;
// These two take the table's name and then the stem, or the forms string the special paradigm must
// have.
constexpr std::string_view kMissingSpecialWordText =
    "В словаре %s отсутствует специальное слово \"%s\". Словарь поврежден!"_cp1251;
constexpr std::string_view kMissingSpecialEtalonText =
    "В словаре %s отсутствует специальный эталон \"%s\". Словарь поврежден!"_cp1251;

// A special word's language, stem and lemma as one short string, written
// into key: the engine asks for special words several times a word, and
// hashing one string answers quicker than comparing tuples down a tree.
// Empty when it does not fit, as no special word's key is that long.
using SpecialWordKeyRoom = std::array<char, 32>;
// The key is one language character ('1' for language 1, '0' for any other value), the stem, a
// NUL, then the lemma. For example, language 1 with a 2-byte stem and an empty lemma gives 4
// bytes. The NUL keeps stem "ab" with lemma "c" apart from stem "a" with lemma "bc".
std::string_view SpecialWordKey(int lang, std::string_view stem, std::string_view lemma, SpecialWordKeyRoom& key) {
    // The 2 counts the language character and the separator, so stem and lemma may hold at most 30
    // bytes together in the 32-byte room.
    if (stem.size() + lemma.size() + 2 > key.size()) return {};
    char* end = key.data();
    *end++ = lang == 1 ? '1' : '0';
    end = std::copy(stem.begin(), stem.end(), end);
    *end++ = '\0';
    end = std::copy(lemma.begin(), lemma.end(), end);
    return {key.data(), static_cast<std::size_t>(end - key.data())};
}

// One row of the list. kind is the paradigm kind the entry must have. lemma is the text its built
// first form must equal. isProtected adds the found number to the language's protected set.
struct SpecialWord {
    int lang;
    std::string_view stem;
    int kind;
    std::string_view lemma;
    bool isProtected;
};

// Words the translator treats specially, in lookup order.
constexpr SpecialWord kSpecialWords[] = {
    {1, "або"_cp1251, 5, "", false},      {1, "б"_cp1251, 5, "", true},
    {1, "бы"_cp1251, 5, "", true},        {1, "вось"_cp1251, 5, "", false},
    {1, "няма"_cp1251, 5, "", false},     {1, "так"_cp1251, 5, "", false},
    {1, "ды"_cp1251, 5, "", false},       {1, "ж"_cp1251, 5, "", true},
    {1, "жа"_cp1251, 5, "", true},        {1, "не"_cp1251, 5, "", false},
    {1, "ні"_cp1251, 5, "", false},       {1, "як"_cp1251, 2, "які"_cp1251, true},
    {1, "са"_cp1251, 5, "", true},        {1, "што"_cp1251, 5, "", false},
    {1, "ці"_cp1251, 5, "", true},        {1, "і"_cp1251, 5, "", false},
    {1, "у"_cp1251, 5, "", true},         {1, "о"_cp1251, 5, "", false},
    {1, "па"_cp1251, 5, "", true},        {1, "пра"_cp1251, 5, "", false},
    {1, "ва"_cp1251, 5, "", true},        {1, "з"_cp1251, 5, "", true},
    {1, "м"_cp1251, 1, "я"_cp1251, false}, {1, "в"_cp1251, 1, "ты"_cp1251, false},
    {1, "дв"_cp1251, 2, "два"_cp1251, false},
    {1, "дзв"_cp1251, 2, "дзве"_cp1251, false},
    {1, "абодв"_cp1251, 2, "абодва"_cp1251, false},
    {1, "абедзв"_cp1251, 2, "абедзве"_cp1251, false},
    {1, "аба"_cp1251, 2, "абое"_cp1251, false},
    {0, "б"_cp1251, 5, "", true},         {0, "бы"_cp1251, 5, "", true},
    {0, "в"_cp1251, 5, "", true},         {0, "во"_cp1251, 5, "", true},
    {0, "да"_cp1251, 5, "", true},        {0, "ж"_cp1251, 5, "", true},
    {0, "же"_cp1251, 5, "", true},        {0, "и"_cp1251, 5, "", false},
    {0, "или"_cp1251, 5, "", false},      {0, "как"_cp1251, 2, "какой"_cp1251, false},
    {0, "котор"_cp1251, 2, "который"_cp1251, false},
    {0, "ли"_cp1251, 5, "", true},        {0, "ль"_cp1251, 5, "", true},
    {0, "нет"_cp1251, 5, "", true},       {0, "не"_cp1251, 5, "", false},
    {0, "ни"_cp1251, 5, "", false},       {0, "о"_cp1251, 5, "", true},
    {0, "по"_cp1251, 5, "", true},        {0, "с"_cp1251, 5, "", true},
    {0, "со"_cp1251, 5, "", true},        {0, "то"_cp1251, 5, "", true},
    {0, "в"_cp1251, 5, "", false},        {0, "м"_cp1251, 1, "я"_cp1251, false},
    {0, "в"_cp1251, 1, "ты"_cp1251, false},
    {0, "дв"_cp1251, 2, "два"_cp1251, false},
    {0, "дв"_cp1251, 2, "две"_cp1251, false},
    {0, "обо"_cp1251, 2, "оба"_cp1251, false},
    {0, "обе"_cp1251, 2, "обе"_cp1251, false},
};

// Checked at compile time, so SpecialWordKey never comes back empty for a listed word, and neither
// the insert nor SpecialWordNo's lookup can miss for length.
static_assert(std::ranges::all_of(kSpecialWords, [](const SpecialWord& w) {
                  return w.stem.size() + w.lemma.size() + 2 <= SpecialWordKeyRoom{}.size();
              }),
              "every special word has a key");

constexpr int kSpecialEtalonForms = 24;

// The forms string the special paradigm must have: kSpecialEtalonForms entries of "@" joined by
// ";". With 24 entries that is "@" followed by 23 copies of ";@", 47 characters.
std::string SpecialEtalonForms() {
    std::string forms = "@";
    for (int i = 1; i < kSpecialEtalonForms; ++i) forms += ";@";
    return forms;
}

// Moves t to its entry numbered no (a unique key), or says there is none.
// The passes of a translation load the same entry several times in a row,
// so a cursor already on it stays, when staying cannot differ from landing
// on it again: no edit pending, no filter, no recalculation, not at an end.
bool LocateNo(Table& t, int noField, int32_t no) {
    // Staying is allowed only when the table is open and browsing, unfiltered and not
    // recalculating, sits on a record away from both ends, and that record's number field is
    // non-null and equal to no.
    if (t.Active() && t.EditState() == Table::State::Browse && !t.Filtered() && !t.recalcOnFetch && t.HasRecord() &&
        !t.Eof() && !t.Bof() && !t.IsNull(noField) && t.GetInt(noField) == no)
        return true;
    // Otherwise a full locate on the number field.
    return t.LocateNumber(noField, no);
}

}  // namespace

// Every table starts closed. OpenDictionary later treats any table that is still inactive as a
// failed load.
TBelModule::TBelModule() {
    for (const TableSpec& spec : TableSpecs()) {
        tables_.push_back(CreateTable(spec));
        tables_.back()->Close();
    }
}

TBelModule::~TBelModule() = default;

// ---------------------------------------------------------------- opening

void TBelModule::LoadTable(Table& t, const TableSpec& spec, const std::string& dataDir) {
    IndexManager.Remember(t);
    const std::string file = dataDir + spec.baseName + kDictionaryExtension;
    // A missing file gets its own message, distinct from the one for a damaged file.
    if (!std::filesystem::exists(file)) throw Error(FormatText(kMissingFileText, {PathText(file)}));
    try {
        KunimorStreamFormat format;
        t.LoadFromFile(file, format);
    } catch (const std::exception& e) {
        // The progress hook is cleared on the failure path as well as after success, so no table
        // keeps a callback once its load is over.
        t.onProgress = nullptr;
        // The Error raised below carries only the user-facing text, so the exception's own text is
        // reported here.
        ReportMessage(e.what());  // the technical detail, for whoever repairs the file
        throw Error(FormatText(kCorruptFileText, {PathText(file)}));
    }
    t.onProgress = nullptr;
}

void TBelModule::LoadAllTables(const std::string& dataDir, const std::function<void(int, int)>& progress) {
    // A save that was cut off is finished (or undone) before anything is read.
    RecoverFileSet(dataDir, DictionaryFileNames());
    // progress(0, total) comes first, then one call after each table but the last. With
    // kTableCount 13 the calls run (0,12), (1,12) … (12,12), and loading the last table reports
    // nothing.
    const int reported = kTableCount - 1;
    if (progress) progress(0, reported);
    for (int i = 0; i < kTableCount; ++i) {
        const TableSpec& spec = TableSpecs()[i];
        LoadTable(Tbl(spec.id), spec, dataDir);
        if (progress && i < reported) progress(i + 1, reported);
    }
}

void TBelModule::ReportLoadProgress(int done, int total) {
    ReportMessage("Loaded " + std::to_string(done) + " of " + std::to_string(total) + " tables...");
}

void TBelModule::LoadTables() {
    // LoadTables is virtual; this default sends progress as text through OnMessage.
    LoadAllTables(FDataDir, [this](int done, int total) { ReportLoadProgress(done, total); });
}

bool TBelModule::OpenDictionary(const std::string& dataDir) {
    FDataDir = dataDir;
    // An empty directory stays empty, so the file names are then used as they stand, relative to
    // the working directory.
    if (!FDataDir.empty() && FDataDir.back() != '/') FDataDir += '/';
    // Cleared first, so an open that fails or raises leaves the module not Loaded.
    Loaded = false;
    auto closeAll = [this] {
        for (auto& t : tables_) t->Close();
    };
    try {
        LoadTables();
    } catch (const std::exception& e) {
        closeAll();  // a partly loaded dictionary is never used
        // DictionaryError reports the text and raises again, so the check below runs only when
        // LoadTables returned normally.
        DictionaryError(e.what());
    }
    // An overridden LoadTables may return while leaving a table closed. That open fails by
    // returning false, not by raising.
    for (const auto& t : tables_)
        if (!t->Active()) {
            closeAll();
            return false;
        }

    // Emptied before resolving again, so reopening does not keep numbers from the previous
    // dictionary.
    ProtectedBel.clear();
    ProtectedRus.clear();
    specialWords_.Clear();
    // Set before the special-word search, whose Next loop expects records with equal stems to
    // follow one another.
    WordsTable(1).SetIndexName("OsnovaInd");
    WordsTable(0).SetIndexName("OsnovaInd");
    for (const SpecialWord& w : kSpecialWords)
        FindSpecialWord(w.lang, std::string(w.stem), w.kind, std::string(w.lemma), w.isProtected);
    // The special paradigms are looked up after all the special words. Any one that is missing
    // raises before the direction is set and before Loaded becomes true.
    FindSpecialEtalon(1);
    FindSpecialEtalon(0);
    // After the special words, so that the source's я and ты are known.
    SetDirection(SourceLang);
    Loaded = true;
    return true;
}

// An unchangeable word must have a record with this stem and paradigm -1. Any other word needs a
// record with this stem whose paradigm exists, has the wanted kind, and builds lemma as its first
// form. found stays 0 when nothing matches.
void TBelModule::FindSpecialWord(int lang, const std::string& stem, int kind, const std::string& lemma,
                                 bool isProtected) {
    Table& words = WordsTable(lang);
    Table& etalons = EtalonTable(lang);
    int32_t found = 0;
    if (kind == kUnchangeable) {
        if (words.Locate("Osnova;EtalonNo", {Value(stem), Value(int32_t{-1})})) found = words.GetInt(WordsField::No);
    } else if (words.Locate("Osnova", {Value(stem)})) {
        // Walks on from the first record with this stem while the stem still matches, trying each
        // paradigm in turn.
        for (; !words.Eof() && words.GetString(WordsField::Osnova) == stem; words.Next()) {
            if (!etalons.Locate("No", {Value(words.GetInt(WordsField::EtalonNo))}) ||
                etalons.GetInt(EtalonField::Kind) != kind)
                continue;
            bool alt = false;
            int formNo = 1;
            std::string first;
            try {
                first = BuildFirstForm(lang, stem, etalons.GetString(EtalonField::Forms), 30, alt, formNo);
            } catch (const Error&) {
                continue;  // a paradigm that cannot build this stem is not the one sought
            }
            if (first == lemma) {
                found = words.GetInt(WordsField::No);
                break;
            }
        }
    }
    // DictionaryError raises, so only a found number is inserted below.
    if (found == 0) DictionaryError(FormatText(kMissingSpecialWordText, {words.Name(), stem}));
    SpecialWordKeyRoom key;
    // The same key is rebuilt by SpecialWordNo, so these stem and lemma strings are what callers
    // must pass.
    specialWords_.Insert(SpecialWordKey(lang, stem, lemma, key), found);
    if (isProtected) (lang == 1 ? ProtectedBel : ProtectedRus).insert(found);
}

void TBelModule::FindSpecialEtalon(int lang) {
    Table& etalons = EtalonTable(lang);
    const std::string wanted = SpecialEtalonForms();
    int found = -1;
    // Switches to an order by kind, so the adjective paradigms follow one another for the scan.
    etalons.SetIndexFieldNames("Kind");
    if (etalons.Locate("Kind", {Value(int32_t{kAdjective})}))
        for (; !etalons.Eof() && etalons.GetInt(EtalonField::Kind) == kAdjective; etalons.Next())
            if (etalons.GetString(EtalonField::Forms) == wanted) {
                found = etalons.GetInt(EtalonField::No);
                break;
            }
    // Restored before the possible raise, so the table is back on its number index either way.
    etalons.SetIndexName("NoInd");
    if (found < 0) DictionaryError(FormatText(kMissingSpecialEtalonText, {etalons.Name(), wanted}));
    // Any language other than 1 uses slot 0. The value stays -1 only when no search has succeeded.
    specialEtalon_[lang == 1 ? 1 : 0] = static_cast<int16_t>(found);
}

void TBelModule::SetDirection(int sourceLang) {
    // Any value other than 1 selects language 0, so the target is always the other one of the two.
    SourceLang = sourceLang == 1 ? 1 : 0;
    TargetLang = static_cast<uint8_t>(1 - SourceLang);
    SrcWords = &WordsTable(SourceLang);
    SrcStems = &StemTable(SourceLang);
    SrcEtalons = &EtalonTable(SourceLang);
    SrcCollocs = &CollocTable(SourceLang);
    TrgWords = &WordsTable(TargetLang);
    TrgEtalons = &EtalonTable(TargetLang);
    TrgCollocs = &CollocTable(TargetLang);
    // These are 0 when the special words have not been resolved, since SpecialWordNo answers 0 for
    // an unknown key.
    SrcYaWordNo = SpecialWordNo(SourceLang, "м"_cp1251, "я"_cp1251);
    SrcTyWordNo = SpecialWordNo(SourceLang, "в"_cp1251, "ты"_cp1251);
}

// ---------------------------------------------------------------- record loaders

void TBelModule::DeadLink(int32_t no, const Table& t) const {
    DictionaryError("Dead link No " + std::to_string(no) + " in dictionary " + t.Name());
}

// A negative number reads nothing: the buffer becomes an unchangeable paradigm with the single
// form "@". Number 0 copies whatever record the cursor is on. A positive number is located first,
// and a dangling one raises.
void TBelModule::LoadEtalon(int lang, int16_t etalonNo) {
    if (etalonNo < 0) {
        CurEtalon = TEtalonRec{};
        CurEtalon.Kind = kUnchangeable;
        CurEtalon.Forms = "@";
        return;
    }
    Table& t = EtalonTable(lang);
    if (etalonNo > 0 && !LocateNo(t, EtalonField::No, etalonNo)) DeadLink(etalonNo, t);
    CurEtalon.No = static_cast<int16_t>(t.GetInt(EtalonField::No));
    CurEtalon.Osnova = t.GetString(EtalonField::Osnova);
    CurEtalon.Kind = static_cast<uint8_t>(t.GetInt(EtalonField::Kind));
    CurEtalon.Forms = t.GetString(EtalonField::Forms);
    CurEtalon.RodChislo = static_cast<uint8_t>(t.GetInt(EtalonField::RodChislo));
    CurEtalon.Modif = t.GetBool(EtalonField::Modif);
}

// A non-positive wordNo copies the current record. The word's paradigm is then loaded in the same
// language, so CurWord and CurEtalon both change.
void TBelModule::LoadWord(int lang, int32_t wordNo) {
    Table& t = WordsTable(lang);
    if (wordNo > 0 && !LocateNo(t, WordsField::No, wordNo)) DeadLink(wordNo, t);
    CurWord.EtalonNo = static_cast<int16_t>(t.GetInt(WordsField::EtalonNo));
    CurWord.Tag = static_cast<int16_t>(t.GetInt(WordsField::Tag));
    CurWord.Osnova = t.GetString(WordsField::Osnova);
    CurWord.Modif = t.GetBool(WordsField::Modif);
    // LoadEtalon treats 0 as "copy the current record", so paradigm 0 is located here first, and
    // LoadEtalon(…, 0) below then copies it.
    if (CurWord.EtalonNo == 0) {
        // Paradigm 0 is a real paradigm here, not "the current record".
        Table& e = EtalonTable(lang);
        if (!LocateNo(e, EtalonField::No, 0)) DeadLink(0, e);
    }
    LoadEtalon(lang, CurWord.EtalonNo);
}

// Reads the collocation the cursor is on. Kind 0 is stored as kUnchangeable.
void TBelModule::FillCollocFromCurrent(const Table& t) {
    using namespace CollocField;
    CurColloc = TCollocRec{};
    const int kind = t.GetInt(Kind);
    CurColloc.Kind = static_cast<uint8_t>(kind == 0 ? kUnchangeable : kind);
    CurColloc.MainPar = static_cast<int8_t>(t.GetInt(MainPar));
    CurColloc.Tag = static_cast<int16_t>(t.GetInt(Tag));
    for (int k = 1; k <= kCollocSlots; ++k) {
        // Slots are read from 1 up and stop at the first null or non-positive number. Count is
        // therefore the members before the first gap, and any slot after a gap is ignored.
        if (t.IsNull(SlotNo(k)) || t.GetInt(SlotNo(k)) < 1) break;
        TCollocWord& w = CurColloc.Words[k - 1];
        w.No = t.GetInt(SlotNo(k));
        w.Found = 0;
        w.Frm = static_cast<uint8_t>(t.GetInt(SlotFrm(k)));
        w.Alt = t.GetBool(SlotAlt(k));
        const std::string& delim = t.GetString(SlotDelim(k));
        // Only the delimiter's first character is kept; an empty one becomes a space.
        w.Delim = delim.empty() ? ' ' : delim[0];
        ++CurColloc.Count;
    }
    CurColloc.Modif = t.GetBool(CollocField::Modif);
}

void TBelModule::LoadColloc(int lang, int32_t collocNo) {
    CurColloc = TCollocRec{};
    Table& t = CollocTable(lang);
    if (collocNo > 0) {
        // This changes the table's index and cursor. A NextCollocByFirstWords continuation on the
        // same language after this call no longer steps through its own enumeration.
        t.SetIndexFieldNames("No");
        if (!t.FindKey({Value(collocNo)})) DeadLink(collocNo, t);
    }
    FillCollocFromCurrent(t);
}

int TBelModule::LoadEntry(int lang, int32_t no) {
    // IsCollocNo decides the table, and the result is the kind of the buffer just filled.
    if (IsCollocNo(no)) {
        LoadColloc(lang, no);
        return CurColloc.Kind;
    }
    LoadWord(lang, no);
    return CurEtalon.Kind;
}

void TBelModule::LoadAbbr(int32_t no) {
    Table& t = tblAbbr();
    // Number 0 or below copies the current record, as in the word loaders.
    if (no > 0 && !t.Locate("No", {Value(no)})) DeadLink(no, t);
    CurAbbr.Bel = t.GetString(AbbrField::Bel);
    CurAbbr.Rus = t.GetString(AbbrField::Rus);
    CurAbbr.Modif = t.GetBool(AbbrField::Modif);
}

void TBelModule::LoadGlossary(int32_t no) {
    Table& t = tblGlossary();
    if (no > 0 && !t.Locate("No", {Value(no)})) DeadLink(no, t);
    CurGlossary.Lang = static_cast<uint8_t>(t.GetInt(GlossaryField::Lang));
    CurGlossary.Title = t.GetString(GlossaryField::Title);
    CurGlossary.Text = t.GetString(GlossaryField::Text);
    CurGlossary.Modif = t.GetBool(GlossaryField::Modif);
}

// ---------------------------------------------------------------- queries

bool TBelModule::IsProtectedWord(int lang, int32_t wordNo) const {
    return (lang == 1 ? ProtectedBel : ProtectedRus).count(wordNo) != 0;
}

// 0 both when the stem and lemma are too long for a key and when they were never resolved.
int32_t TBelModule::SpecialWordNo(int lang, std::string_view stem, std::string_view lemma) const {
    SpecialWordKeyRoom room;
    const std::string_view key = SpecialWordKey(lang, stem, lemma, room);
    if (key.empty()) return 0;
    const int32_t* no = specialWords_.Find(key);
    return no ? *no : 0;
}

int16_t TBelModule::SpecialEtalonNo(int lang) const { return specialEtalon_[lang == 1 ? 1 : 0]; }

// Scans every collocation and every slot, so a word found in two slots of one collocation is
// reported twice. Without proc, it returns the first match's number. With proc, it returns the
// last reported number, or 0. The table's cursor is left wherever the scan stopped.
int32_t TBelModule::ForEachCollocOfWord(int lang, int32_t wordNo, const std::function<void(int32_t)>& proc) {
    Table& t = CollocTable(lang);
    int32_t last = 0;
    for (t.First(); !t.Eof(); t.Next())
        for (int k = 1; k <= kCollocSlots; ++k)
            if (t.GetInt(CollocField::SlotNo(k)) == wordNo) {
                if (!proc) return t.GetInt(CollocField::No);
                last = t.GetInt(CollocField::No);
                proc(last);
            }
    return last;
}

int32_t TBelModule::NextCollocByFirstWords(int lang, int32_t no1, TCollocRec& rec, int32_t no2) {
    Table& t = CollocTable(lang);
    int32_t* pair = nextPair_[lang == 1 ? 1 : 0];
    // A positive no1 starts a new search: it orders by the first two members, remembers the pair
    // for this language and seeks it. Any other value steps from the cursor left by the previous
    // call.
    if (no1 >= 1) {
        t.SetIndexFieldNames("No1;No2");
        pair[0] = no1;
        pair[1] = no2;
        if (!t.FindKey({Value(no1), Value(no2)})) return 0;
    } else {
        t.Next();
    }
    // A record counts only while its first two slots still hold the remembered pair. 0 ends the
    // enumeration.
    if (t.Eof() || !t.HasRecord() || t.GetInt(CollocField::SlotNo(1)) != pair[0] ||
        t.GetInt(CollocField::SlotNo(2)) != pair[1])
        return 0;
    FillCollocFromCurrent(t);
    // CurColloc is overwritten as well as rec.
    rec = CurColloc;
    return t.GetInt(CollocField::No);
}

int32_t TBelModule::NextAbbr(int lang, const std::string& prefix, std::string& translation, std::string& abbr) {
    Table& t = tblAbbr();
    const bool bel = lang == 1;
    // A non-empty prefix orders by the asked language's text and lands on the nearest entry, then
    // remembers the prefix. An empty one steps to the next entry.
    if (!prefix.empty()) {
        t.SetIndexName(bel ? "BelInd" : "RusInd");
        t.FindNearest({Value(prefix)});
        abbrPrefix_ = prefix;
    } else {
        t.Next();
    }
    if (t.Eof() || !t.HasRecord()) return 0;
    const std::string& own = t.GetString(bel ? AbbrField::Bel : AbbrField::Rus);
    // Stops at the first entry whose own text no longer starts with the remembered prefix, since
    // the index order keeps the prefix's entries together.
    if (!own.starts_with(abbrPrefix_)) return 0;
    abbr = own;
    translation = t.GetString(bel ? AbbrField::Rus : AbbrField::Bel);
    return t.GetInt(AbbrField::No);
}

int32_t TBelModule::FindGlossary(int lang, const std::string& title) {
    Table& t = tblGlossary();
    // Searches by language and the title after LowerCaseCyr. -1 means no match; 0 is not used for
    // that.
    if (!t.Locate("Lang;Title", {Value(int32_t{lang}), Value(LowerCaseCyr(title))})) return -1;
    // Copies the found record into CurGlossary before its number is returned.
    LoadGlossary(0);
    return t.GetInt(GlossaryField::No);
}

void TBelModule::ReportMessage(const std::string& text) const {
    // Without a handler, messages are dropped silently.
    if (OnMessage) OnMessage(text);
}

void TBelModule::DictionaryError(const std::string& text) const {
    // Reported first, so the text reaches OnMessage even when a caller catches the Error.
    ReportMessage(text);
    throw Error(text);
}

}  // namespace kunimor
