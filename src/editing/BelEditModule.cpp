/*
 * Edits the dictionary tables on top of TBelModule: words, paradigms, links, collocations,
 * abbreviations and glossary entries, and saving the modified tables. Hooks set up at construction
 * mark posted records modified, recompute a word's Lemma on every post and delete a word's stem
 * rows when it is deleted. An entry that replaces another goes through RenumberEntry, which moves
 * the links and collocation slots of the old number onto the new one. The prompter asks the user
 * questions; refusals are thrown as TEditRefusal after being reported. SaveTables stages each
 * table's file and commits them together.
 */
#include "editing/BelEditModule.h"

#include "dictionary/DirectionSwitch.h"
#include "dictionary/StemSeeker.h"
#include "ground/Direction.h"
#include "dictionary/TagCodes.h"
#include "dictionary/TranslationLinks.h"
#include "ground/Error.h"
#include "ground/FormatText.h"
#include "ground/LanguageCode.h"
#include "ground/LetterCase.h"
#include "ground/PathText.h"
#include "morphology/ExtraStems.h"
#include "morphology/KindNames.h"
#include "morphology/FormSynthesis.h"
#include "morphology/FormsText.h"
#include "store/FileSetCommit.h"
#include "store/KunimorStreamFormat.h"

#include <algorithm>
#include <climits>
#include <optional>

namespace kunimor {

namespace {

// The longest stem, abbreviation text and glossary title stored; lemmas and paradigm samples are
// cut to it.
constexpr int kStemFieldSize = 30;
constexpr int32_t kLastParadigmNo = 32767;
// Word numbers end just below the collocation numbers, and collocation numbers just below the new
// abbreviation numbers.
constexpr int32_t kLastWordNo = kFirstCollocNo - 1;
constexpr int32_t kLastCollocNo = kFirstNewAbbrNo - 1;

constexpr std::string_view kDeletedCollocText = "Deleted colloc (%s) #%d due to deleting #%d.";

std::string Num(int64_t n) { return std::to_string(n); }

// Bits of an old noun's Tag that AddWord does not carry over to the word replacing it.
constexpr int16_t kProperNameAndAbbreviationBits = 0x18;
constexpr int kCrossMask = 0xF0;  // participle slot and negation of a link Tag

// Example: with 12 forms, form 6 is in the first half and form 7 in the second.
bool InFirstHalf(int formNo, int kind) { return formNo <= FormCount(kind) / 2; }

// A filter on a table for the length of a scope.
class ScopedFilter {
public:
    // The destructor switches the filter off even when a refusal or an error leaves the scope; the
    // filter text stays set.
    ScopedFilter(Table& t, const std::string& expression) : t_(t) {
        t_.SetFilterText(expression);
        t_.SetFiltered(true);
    }
    ~ScopedFilter() { t_.SetFiltered(false); }
    ScopedFilter(const ScopedFilter&) = delete;
    ScopedFilter& operator=(const ScopedFilter&) = delete;

private:
    Table& t_;
};


}  // namespace

TBelEditModule::TBelEditModule(TEditPrompter& prompter) : prompter_(prompter) { InstallHooks(); }

void TBelEditModule::InstallHooks() {
    for (int lang : {0, 1}) {
        // Every post of a paradigm or collocation marks it modified, whatever changed.
        EtalonTable(lang).beforePost = [](Table& t) { t.Set(EtalonField::Modif, Value(true)); };
        CollocTable(lang).beforePost = [](Table& t) { t.Set(CollocField::Modif, Value(true)); };
        // The Lemma is rebuilt on every post. SuppressModif lets RefreshLemmas post words without
        // setting their Modif field.
        WordsTable(lang).beforePost = [this, lang](Table& t) {
            t.Set(WordsField::Lemma, Value(ComputeLemma(lang, t)));
            if (!SuppressModif) t.Set(WordsField::Modif, Value(true));
        };
        // Locate is repeated until it fails, so every stem row with the word's number goes,
        // however many there are.
        WordsTable(lang).beforeDelete = [this, lang](Table& t) {
            Table& stems = StemTable(lang);
            const int32_t no = t.GetInt(WordsField::No);
            while (stems.Locate("WordNo", {Value(no)})) stems.Delete();
        };
    }
}

// A failed open or a throw leaves the module read-only; the exception still goes to the caller.
bool TBelEditModule::OpenDictionary(const std::string& dataDir) {
    try {
        readOnly_ = !TBelModule::OpenDictionary(dataDir);
    } catch (...) {
        readOnly_ = true;
        throw;
    }
    return !readOnly_;
}

// ---------------------------------------------------------------- numbering

bool TBelEditModule::LocateNo(Table& t, int32_t no) { return t.Locate("No", {Value(no)}); }

// One past the number of the last record under NoInd (field 0), or first on an empty table. The
// sum is 64-bit, so a last number of INT32_MAX is refused instead of wrapping. NoInd stays the
// active index.
int32_t TBelEditModule::NewNumber(Table& t, int32_t first, int32_t limit, const std::string& what) {
    t.SetIndexName("NoInd");
    t.Last();
    const int64_t next = t.HasRecord() ? int64_t{t.GetInt(0)} + 1 : first;
    if (next > limit) throw TEditRefusal({TEditMsg::NumbersRunOut, {what, Num(limit)}});
    return static_cast<int32_t>(next);
}

namespace {

// Both bounds are inclusive.
void RequireNumberIn(int64_t no, int64_t first, int64_t last, const std::string& table) {
    if (no < first || no > last)
        throw TEditRefusal({TEditMsg::NumberOutOfRange, {Num(no), table, Num(first), Num(last)}});
}

}  // namespace

// ---------------------------------------------------------------- paradigms

int16_t TBelEditModule::FindOrAddParadigm(int lang, const std::string& stem, int number, int gender,
                                          std::string forms, int kind) {
    // The trimmed forms are what is matched and what a new paradigm stores.
    forms = TrimForms(forms);
    Table& e = EtalonTable(lang);
    if (number >= 0) RequireNumberIn(number, 0, kLastParadigmNo, e.Name());
    e.SetIndexName("KindInd");
    // A paradigm is matched by kind and forms only, so a noun of another gender can match.
    const bool found = e.Locate("Kind;Forms", {Value(int32_t{kind}), Value(forms)});
    if (found) {
        const int16_t no = static_cast<int16_t>(e.GetInt(EtalonField::No));
        const int matchGender = e.GetInt(EtalonField::RodChislo);
        if (kind == kNoun) {
            // A noun with no first-half forms is taken as plural. One with no second-half forms
            // takes the match's gender, which raises no question.
            const FormHalves halves = HalfForms(kind, forms);
            if (!halves.inFirst) gender = kRodPlural;
            if (!halves.inSecond) gender = matchGender;
            if (gender != matchGender) {
                const std::string sample = e.GetString(EtalonField::Osnova);
                const TEditMessage question{TEditMsg::ParadigmOfOtherGender,
                                            {sample, std::string(GenderName(lang, matchGender)), stem,
                                             std::string(GenderName(lang, gender))}};
                // Yes changes the gender of the stored paradigm that the word will share; no keeps
                // it. Either way the found number is returned.
                if (prompter_.AskYesNo(question)) {
                    LocateNo(e, no);
                    e.Edit();
                    e.Set(EtalonField::RodChislo, Value(int32_t{gender}));
                    e.Post();
                } else {
                    prompter_.Inform({TEditMsg::ParadigmGenderKept,
                                      {std::string(GenderName(lang, matchGender)), std::string(GenderName(lang, gender))}});
                }
            }
        }
        e.SetIndexName("NoInd");
        return no;
    }
    // A given number is used as it is: only its range was checked, not whether it is free.
    const int32_t no = number >= 0 ? number : NewNumber(e, 1, kLastParadigmNo, e.Name());
    e.SetIndexName("NoInd");
    e.Insert();
    e.Set(EtalonField::No, Value(no));
    e.Set(EtalonField::Osnova, Value(stem.substr(0, kStemFieldSize)));
    e.Set(EtalonField::Kind, Value(int32_t{kind}));
    e.Set(EtalonField::Forms, Value(forms));
    e.Set(EtalonField::RodChislo, Value(int32_t{gender}));
    e.Post();
    return static_cast<int16_t>(no);
}

// ---------------------------------------------------------------- words

void TBelEditModule::Refuse(const TEditMessage& message) const {
    // Never returns: the message is reported in Russian, then thrown.
    ReportMessage(RussianText(message));
    throw TEditRefusal(message);
}

void TBelEditModule::CheckStemLength(const std::string& stem) const {
    if (static_cast<int>(stem.size()) > kStemFieldSize)
        Refuse({TEditMsg::StemTooLong, {stem, Num(kStemFieldSize)}});
}

// A word without a paradigm (negative EtalonNo) has its stem as lemma, and one whose paradigm is
// missing has an empty lemma. Locating the paradigm moves the paradigm table's cursor.
std::string TBelEditModule::ComputeLemma(int lang, const Table& words) {
    const int32_t etalonNo = words.GetInt(WordsField::EtalonNo);
    const std::string& stem = words.GetString(WordsField::Osnova);
    if (etalonNo < 0) return stem;
    Table& e = EtalonTable(lang);
    if (!LocateNo(e, etalonNo)) return {};
    bool alt = false;
    int formNo = 1;
    std::string lemma = BuildFirstForm(lang, stem, e.GetString(EtalonField::Forms), kMaxFormNo, alt, formNo);
    // Shown in the browser only: a long form is cut to the field.
    return lemma.substr(0, kStemFieldSize);
}

// Writes one stem row for each extra stem ExtraStems derives from the stem and the paradigm's
// forms.
void TBelEditModule::WriteStems(int lang, int32_t wordNo, const std::string& stem, const std::string& forms) {
    Table& stems = StemTable(lang);
    for (const std::string& s : ExtraStems(lang, stem, forms)) {
        stems.Insert();
        stems.Set(StemField::Stem, Value(s));
        stems.Set(StemField::WordNo, Value(wordNo));
        stems.Post();
    }
}

// Gathers existing words of the same kind that share a key form of the new word in the same half
// of the forms. For each, the prompter or the rules decide whether to keep that word, replace it,
// or leave it. Keeping one returns its number and adds nothing. Replacing deletes the old word,
// merges its Tag into the new one and later moves its links onto the result.
int32_t TBelEditModule::AddWord(int lang, const std::string& stem, int32_t number, int16_t tag, int16_t etalonNo) {
    CheckStemLength(stem);
    Table& words = WordsTable(lang);
    if (number >= 0) RequireNumberIn(number, 1, kLastWordNo, words.Name());
    LoadEtalon(lang, etalonNo);
    const int kind = CurEtalon.Kind;
    const std::string forms = CurEtalon.Forms;
    // Gender and animacy are worked out for nouns only; other kinds use 0.
    const int newGender = kind == kNoun ? NounGender(CurEtalon.RodChislo, tag) : 0;
    const int newAnimacy = kind == kNoun ? Animacy(forms, CurEtalon.RodChislo == kRodMasculine, kNoun) : 0;
    const FirstFormSet keys = FirstForms(lang, kind, stem, forms);

    // SeekWord searches SourceLang's words; the switch is held for the rest of AddWord.
    TDirectionSwitch direction(*this, lang);
    candidates_.clear();
    // candidates_ is emptied on every exit, throws included.
    struct Cleared {
        std::vector<int32_t>& list;
        ~Cleared() { list.clear(); }
    } cleared{candidates_};
    const bool halved = kind == kNoun || IsVerb(kind);
    // Hits of another kind, collocations, hits in the other half (for halved kinds) and repeats
    // are skipped. The list keeps the order in which SeekWord reports.
    auto collect = [&](const std::string& key, bool firstHalf) {
        if (key.empty()) return;
        SeekWord(*this, key, [&](const TWordFormArgs& hit) {
            if (hit.Kind != kind || IsCollocNo(hit.No)) return;
            if (halved && InFirstHalf(hit.Form, kind) != firstHalf) return;
            if (std::find(candidates_.begin(), candidates_.end(), hit.No) == candidates_.end())
                candidates_.push_back(hit.No);
        });
    };
    collect(keys.first, true);
    collect(keys.firstAlt, true);
    collect(keys.second, !halved);
    collect(keys.secondAlt, !halved);

    int32_t result = -1;
    int32_t lastReplaced = -1;
    std::vector<int32_t> renumber;
    for (int32_t candidate : candidates_) {
        LoadWord(lang, candidate);
        const int16_t oldTag = CurWord.Tag;
        TReplaceQuestion q{lang, kind, CurWord.Osnova, CurEtalon.Forms, 0, stem, forms, newGender};
        if (kind == kNoun) q.OldGender = NounGender(CurEtalon.RodChislo, oldTag);
        TReplaceAnswer answer = kReplaceOld;
        // A candidate with another paradigm is always asked about. One with the same noun paradigm
        // is asked about only when neither animacy value is 1 and either gender is masculine or
        // feminine. Every other candidate is replaced without a question.
        if (CurWord.EtalonNo != etalonNo) {
            answer = prompter_.DecideReplacement(q);
        } else if (kind == kNoun) {
            const int oldAnimacy = Animacy(CurEtalon.Forms, CurEtalon.RodChislo == kRodMasculine, kNoun);
            auto personal = [](int g) { return g == kRodMasculine || g == kRodFeminine; };
            if (oldAnimacy != 1 && newAnimacy != 1 && (personal(q.OldGender) || personal(newGender)))
                answer = prompter_.DecideReplacement(q);
        }
        // Candidates replaced before the kept one are already deleted; their links still move to
        // it in the loop below.
        if (answer == kKeepOld) {
            result = candidate;
            break;
        }
        if (answer == kReplaceOld) {
            int16_t kept = oldTag;
            if (kind == kNoun) kept = static_cast<int16_t>(kept & ~kProperNameAndAbbreviationBits);
            // The merged Tag builds up over every replaced candidate.
            tag = static_cast<int16_t>(tag | kept);
            // The delete runs beforeDelete, which removes the old word's stem rows.
            if (LocateNo(words, candidate)) words.Delete();
            lastReplaced = candidate;
            renumber.push_back(candidate);
        }
    }
    if (result < 0) {
        // Example: after replacing candidates 40 and then 57, the new word takes 57, and 40's
        // links are moved to 57.
        result = lastReplaced >= 0 ? lastReplaced : number >= 0 ? number : NewNumber(words, 1, kLastWordNo, words.Name());
        words.Insert();
        words.Set(WordsField::No, Value(result));
        words.Set(WordsField::Osnova, Value(stem));
        words.Set(WordsField::EtalonNo, Value(int32_t{etalonNo}));
        words.Set(WordsField::Tag, Value(int32_t{tag}));
        words.Post();
        // Stem rows are written only for a word that has a paradigm.
        if (etalonNo >= 0) WriteStems(lang, result, stem, forms);
    }
    // RenumberEntry returns at once for the candidate whose number the result reuses.
    for (int32_t replaced : renumber) RenumberEntry(lang, replaced, result);
    return result;
}

// The stored word is replaced by a new one; its links stay on its number until RenumberEntry moves
// them to whatever number AddWord returns.
int32_t TBelEditModule::SaveWord(int lang, int32_t number, int16_t tag, int16_t etalonNo, const std::string& stem) {
    // Everything AddWord would refuse is refused before the stored word goes.
    CheckStemLength(stem);
    LoadEtalon(lang, etalonNo);
    // A stem the paradigm's rules cannot build its key forms from fails there.
    FirstForms(lang, CurEtalon.Kind, stem, CurEtalon.Forms);
    Table& words = WordsTable(lang);
    if (number >= 0) RequireNumberIn(number, 1, kLastWordNo, words.Name());
    // The old word is deleted first so that AddWord's search cannot find it as a candidate. Its
    // Tag bits carry over, and its links are kept.
    if (number >= 0 && LocateNo(words, number)) {
        tag = static_cast<int16_t>(tag | words.GetInt(WordsField::Tag));
        DeleteWord(lang, number, false);
    }
    const int32_t result = AddWord(lang, stem, number, tag, etalonNo);
    RenumberEntry(lang, number, result);
    return result;
}

// With deleteLinks, the word's links and every collocation containing it go too. The collocations
// go through DeleteCollocation, which deletes their links as well.
void TBelEditModule::DeleteWord(int lang, int32_t number, bool deleteLinks) {
    Table& words = WordsTable(lang);
    if (LocateNo(words, number)) words.Delete();
    if (!deleteLinks) return;
    DeleteLinksOf(lang, number);
    DeleteCollocationsOf(lang, number);
}

// The unique pair index makes a post that would duplicate a Russian-Belarusian pair fail;
// RenumberEntry relies on that. The previous index stays active.
void TBelEditModule::EnsureLinkPairIndex() {
    Table& trans = tblTrans();
    if (trans.FindIndex("RusBelNoInd") < 0) {
        const int current = trans.CurrentIndexPosition();
        trans.AddIndex("RusBelNoInd", "RusNo;BelNo", IndexOptions{.unique = true});
        trans.SetIndexName(trans.IndexAt(current).name);
    }
}

// Moves lang's side of every link from oldNo to newNo. For a word it also moves every collocation
// slot that names it. A link whose moved pair already exists is deleted instead. A negative oldNo
// or an equal number changes nothing, and the two numbers must be in the same space.
void TBelEditModule::RenumberEntry(int lang, int32_t oldNo, int32_t newNo) {
    if (oldNo < 0 || oldNo == newNo) return;
    if (IsCollocNo(oldNo) != IsCollocNo(newNo) || newNo < 1)
        throw Error("Cannot renumber entry " + Num(oldNo) + " to " + Num(newNo) + ": another number space");
    EnsureLinkPairIndex();
    Table& trans = tblTrans();
    const int field = trans.FieldIndex(LinkFieldName(lang));
    {
        ScopedFilter filter(trans, std::string(LinkFieldName(lang)) + " = " + Num(oldNo));
        // First is taken again after each change, because an edited or deleted link leaves the
        // filter and the next matching one becomes first.
        for (trans.First(); trans.HasRecord(); trans.First()) {
            trans.Edit();
            trans.Set(field, Value(newNo));
            try {
                trans.Post();
            } catch (const Error&) {
                trans.Cancel();  // the pair exists already: this link is redundant
                trans.Delete();
            }
        }
    }
    if (IsCollocNo(oldNo)) return;
    Table& collocs = CollocTable(lang);
    // Slot filters name No1 to No<kCollocSlots>; each slot is rewritten through the same filter
    // loop.
    for (int n = 1; n <= kCollocSlots; ++n) {
        ScopedFilter filter(collocs, "No" + Num(n) + " = " + Num(oldNo));
        for (collocs.First(); collocs.HasRecord(); collocs.First()) {
            collocs.Edit();
            collocs.Set(CollocField::SlotNo(n), Value(newNo));
            collocs.Post();
        }
    }
}

// ---------------------------------------------------------------- links

void TBelEditModule::SetLink(int32_t sourceNo, int32_t targetNo, int16_t tag) {
    const int s = SourceLang, t = TargetLang;
    const int sourceKind = LoadEntry(s, sourceNo);
    const int targetKind = LoadEntry(t, targetNo);
    Table& trans = tblTrans();
    // Language 0 is the Russian side of a link, 1 the Belarusian side.
    const int32_t rusNo = s == 0 ? sourceNo : targetNo;
    const int32_t belNo = s == 0 ? targetNo : sourceNo;
    if (trans.Locate("RusNo;BelNo", {Value(rusNo), Value(belNo)})) {
        // An existing pair keeps its stored priority for the source side; every other bit comes
        // from tag.
        SetLinkPriority(tag, s, LinkPriority(static_cast<int16_t>(trans.GetInt(TransField::Tag)), s));
        trans.Edit();
    } else {
        // Participle slot and negation bits count only when the kinds differ.
        const int newCross = sourceKind == targetKind ? 0 : (tag & kCrossMask);
        // Both sides are handled before the new link is inserted, so the new link is not yet among
        // the ones counted.
        DemoteSoleTranslation(s, sourceKind, sourceNo, static_cast<int16_t>(newCross));
        DemoteSoleTranslation(t, targetKind, targetNo, static_cast<int16_t>(newCross));
        trans.Insert();
        trans.Set(TransField::RusNo, Value(rusNo));
        trans.Set(TransField::BelNo, Value(belNo));
    }
    trans.Set(TransField::Tag, Value(int32_t{tag}));
    trans.Post();
}

// When no has exactly one matching link and that link's priority for the other language is 2, the
// priority is set to 1. On the Belarusian side a link matches only if it has the same participle
// slot and negation bits as newTag. Ordinary links count as 0.
void TBelEditModule::DemoteSoleTranslation(int lang, int kind, int32_t no, int16_t newTag) {
    int count = 0;
    int32_t sole = 0;
    for (const TransLink& link : LinksOf(tblTrans(), lang, no)) {
        bool same = true;
        if (lang == 1) {
            // LoadEntry returns the other side's kind; a different kind marks a participle link.
            const bool participle = LoadEntry(1 - lang, link.target) != kind;
            const int cross = participle ? (link.tag & kCrossMask) : 0;
            same = cross == (newTag & kCrossMask);
        }
        if (same) {
            ++count;
            sole = link.target;
        }
    }
    Table& trans = tblTrans();
    // After LocatePair the link table is on that pair, which the edit below relies on.
    if (count != 1 || !LocatePair(lang, no, sole)) return;
    int16_t stored = static_cast<int16_t>(trans.GetInt(TransField::Tag));
    if (LinkPriority(stored, 1 - lang) != 2) return;
    SetLinkPriority(stored, 1 - lang, 1);
    trans.Edit();
    trans.Set(TransField::Tag, Value(int32_t{stored}));
    trans.Post();
}

// Locate is repeated until it fails, so every row of the pair goes.
void TBelEditModule::DeleteLink(int32_t sourceNo, int32_t targetNo) {
    while (LocatePair(SourceLang, sourceNo, targetNo)) tblTrans().Delete();
}

// lang 1 means no is Belarusian and otherNo Russian; lang 0 the reverse.
bool TBelEditModule::LocatePair(int lang, int32_t no, int32_t otherNo) {
    const int32_t rusNo = lang == 1 ? otherNo : no;
    const int32_t belNo = lang == 1 ? no : otherNo;
    return tblTrans().Locate("RusNo;BelNo", {Value(rusNo), Value(belNo)});
}

// The links are read whole before deleting; a target listed twice simply finds nothing the second
// time.
void TBelEditModule::DeleteLinksOf(int lang, int32_t no) {
    for (const TransLink& link : LinksOf(tblTrans(), lang, no))
        while (LocatePair(lang, no, link.target)) tblTrans().Delete();
}

// Stores tag on the entry. For a noun, it then copies fields b and c to each linked noun. With
// propagateTheme, it also copies the high byte (the theme) to every linked entry. A missing entry
// raises DictionaryError.
void TBelEditModule::SetEntryTag(int lang, int kind, bool propagateTheme, int16_t tag, int32_t no) {
    Table& own = EntryTable(lang, no);
    if (!LocateNo(own, no)) DictionaryError(own.Name() + ": dead link No " + Num(no));
    own.Edit();
    own.Set("Tag", Value(int32_t{tag}));
    own.Post();
    if (kind != kNoun && !propagateTheme) return;
    const WordTagFields source = DecodeWordTag(kind, tag);
    const int other = 1 - lang;
    for (const TransLink& link : LinksOf(tblTrans(), lang, no)) {
        const int32_t otherNo = link.target;
        Table& t = EntryTable(other, otherNo);
        if (!LocateNo(t, otherNo)) DictionaryError(t.Name() + ": dead link No " + Num(otherNo));
        const int16_t stored = static_cast<int16_t>(t.GetInt(t.FieldIndex("Tag")));
        const int otherKind = LoadEntry(other, otherNo);
        // LoadEntry may move the table's cursor, so the linked entry is located again before
        // editing.
        LocateNo(t, otherNo);
        // Only what both layouts share is copied, so a verb keeps its cases.
        int16_t updated = stored;
        if (kind == kNoun && otherKind == kNoun) {
            WordTagFields fields = DecodeWordTag(kNoun, stored);
            fields.b = source.b;
            fields.c = source.c;
            updated = EncodeWordTag(kNoun, fields);
        }
        if (propagateTheme) updated = static_cast<int16_t>((updated & 0xFF) | (source.theme << 8));
        // An entry whose Tag would not change is not posted, so it is not marked modified.
        if (updated == stored) continue;
        t.Edit();
        t.Set("Tag", Value(int32_t{updated}));
        t.Post();
    }
}

// ---------------------------------------------------------------- collocations

int32_t TBelEditModule::SaveCollocation(int lang, int32_t number, const TCollocRec& rec) {
    // Stores rec under number, or under a duplicate's or a new number. A stored collocation with
    // the same words and forms in every slot is deleted and counts as a duplicate. Links and slots
    // pointing at the replaced numbers move to the result, and the first word is marked as
    // starting a collocation.
    Table& collocs = CollocTable(lang);
    if (rec.Words[0].No < 1) throw Error(collocs.Name() + ": a collocation needs its first word");
    if (number >= 1) RequireNumberIn(number, kFirstCollocNo, kLastCollocNo, collocs.Name());
    // Members are checked first, so that no collocation points at a missing word.
    for (const TCollocWord& w : rec.Words)
        if (w.No >= 1 && !LocateNo(WordsTable(lang), w.No))
            DictionaryError("Dead link No " + Num(w.No) + " in dictionary " + WordsTable(lang).Name());
    std::string keyFields;
    std::vector<Value> key;
    key.reserve(2 * kCollocSlots);
    for (int k = 1; k <= kCollocSlots; ++k) {
        const TCollocWord& w = rec.Words[k - 1];
        // The key covers No1;Frm1 up to the last slot, with unused slots as 0, as they are stored.
        keyFields += (k > 1 ? ";No" : "No") + Num(k) + ";Frm" + Num(k);
        const bool used = w.No >= 1;
        key.emplace_back(int32_t{used ? w.No : 0});
        key.emplace_back(int32_t{used ? w.Frm : 0});
    }
    int32_t duplicate = -1;
    // A match that is the collocation being saved is deleted and the search repeats. The loop
    // stops at the first other duplicate, whose number is kept for reuse, or when nothing matches.
    do {
        duplicate = -1;
        if (collocs.Locate(keyFields, key)) {
            duplicate = collocs.GetInt(CollocField::No);
            collocs.Delete();
        }
    } while (duplicate >= 0 && duplicate == number);

    int32_t result;
    if (number >= 1) {
        result = number;
        // A matching record under this number was deleted above, so this edits only a record whose
        // slots differ.
        if (LocateNo(collocs, number)) collocs.Edit();
        else collocs.Insert();
    } else {
        // Without a number, a deleted duplicate's number is reused before a new one is taken.
        result = duplicate >= 1 ? duplicate : NewNumber(collocs, kFirstCollocNo, kLastCollocNo, collocs.Name());
        collocs.Insert();
    }
    using namespace CollocField;
    collocs.Set(No, Value(result));
    collocs.Set(Kind, Value(int32_t{rec.Kind}));
    collocs.Set(MainPar, Value(int32_t{rec.MainPar}));
    collocs.Set(Tag, Value(int32_t{rec.Tag}));
    for (int k = 1; k <= kCollocSlots; ++k) {
        const TCollocWord& w = rec.Words[k - 1];
        const bool used = w.No >= 1;
        collocs.Set(SlotNo(k), Value(int32_t{used ? w.No : 0}));
        collocs.Set(SlotFrm(k), Value(int32_t{used ? w.Frm : 0}));
        collocs.Set(SlotAlt(k), Value(used && w.Alt));
        // An unused slot, or one without a delimiter, stores a blank.
        collocs.Set(SlotDelim(k), Value(std::string(1, used && w.Delim != 0 ? w.Delim : ' ')));
    }
    collocs.Post();
    // With a given number, only a duplicate under another number is renumbered; without one, only
    // a duplicate is, and only when its number was not reused.
    for (int32_t moved : {duplicate, number})
        if (moved >= 1 && moved != result) RenumberEntry(lang, moved, result);
    UpdateFirstWordFlag(lang, rec.Words[0].No, true);
    return result;
}

// The record's first word, when it is found, replaces firstWordNo. That word's flag is cleared
// only when no other collocation still starts with it.
void TBelEditModule::DeleteCollocation(int lang, int32_t number, bool deleteLinks, int32_t firstWordNo) {
    Table& collocs = CollocTable(lang);
    if (LocateNo(collocs, number)) {
        firstWordNo = collocs.GetInt(CollocField::SlotNo(1));
        collocs.Delete();
    }
    if (firstWordNo > 0) UpdateFirstWordFlag(lang, firstWordNo, false);
    if (!deleteLinks) return;
    DeleteLinksOf(lang, number);
}

// The numbers are gathered first, since deleting while scanning would move the cursor. A
// collocation naming the word in two slots is listed twice.
void TBelEditModule::DeleteCollocationsOf(int lang, int32_t wordNo) {
    std::vector<int32_t> listed;
    Table& collocs = CollocTable(lang);
    for (collocs.First(); !collocs.Eof() && collocs.HasRecord(); collocs.Next())
        for (int k = 1; k <= kCollocSlots; ++k)
            if (collocs.GetInt(CollocField::SlotNo(k)) == wordNo) listed.push_back(collocs.GetInt(CollocField::No));
    for (int32_t no : listed) {
        ReportMessage(FormatText(kDeletedCollocText, {LangFieldPrefix(lang), Num(no), Num(wordNo)}));
        DeleteCollocation(lang, no, true, -1);
    }
}

// Bit 1 of a word's Tag marks that some collocation starts with it. Setting it on a missing word
// raises DictionaryError; clearing it on a missing word does nothing.
void TBelEditModule::UpdateFirstWordFlag(int lang, int32_t wordNo, bool set) {
    Table& words = WordsTable(lang);
    if (!LocateNo(words, wordNo)) {
        if (set) DictionaryError("Dead link No " + Num(wordNo) + " in dictionary " + words.Name());
        return;
    }
    const int32_t tag = words.GetInt(WordsField::Tag);
    const bool on = (tag & 1) != 0;
    if (set == on) return;
    // The flag stays while any collocation still has the word in its first slot.
    if (!set && CollocTable(lang).Locate("No1", {Value(wordNo)})) return;
    LocateNo(words, wordNo);
    words.Edit();
    words.Set(WordsField::Tag, Value(int32_t{set ? (tag | 1) : (tag & ~1)}));
    words.Post();
}

// ---------------------------------------------------------------- abbreviations

void TBelEditModule::CheckAbbreviation(const std::string& bel, const std::string& rus, int32_t self) {
    // Each text must fit the field, and neither may already be stored in its column under another
    // number; self -1 excludes nothing.
    for (const std::string* text : {&bel, &rus})
        if (static_cast<int>(text->size()) > kStemFieldSize)
            Refuse({TEditMsg::AbbrTooLong, {*text, Num(kStemFieldSize)}});
    Table& t = tblAbbr();
    for (auto [field, text] : {std::pair{"Bel", &bel}, std::pair{"Rus", &rus}})
        if (t.Locate(field, {Value(*text)}) && t.GetInt(AbbrField::No) != self)
            Refuse({TEditMsg::AbbrExists, {*text}});
}

// New abbreviation numbers start at kFirstNewAbbrNo.
int32_t TBelEditModule::AddAbbreviation(const std::string& bel, const std::string& rus, int32_t number) {
    CheckAbbreviation(bel, rus, -1);
    Table& t = tblAbbr();
    const int32_t no = number > 0 ? number : NewNumber(t, kFirstNewAbbrNo, INT32_MAX, t.Name());
    t.Insert();
    t.Set(AbbrField::No, Value(no));
    t.Set(AbbrField::Bel, Value(bel));
    t.Set(AbbrField::Rus, Value(rus));
    t.Set(AbbrField::Modif, Value(true));
    t.Post();
    return no;
}

// Checked before deleting, so a refused save keeps the stored abbreviation; the new one takes the
// same number.
int32_t TBelEditModule::SaveAbbreviation(int32_t number, const std::string& bel, const std::string& rus) {
    CheckAbbreviation(bel, rus, number > 0 ? number : -1);
    DeleteAbbreviation(number);
    return AddAbbreviation(bel, rus, number);
}

// Checks the abbreviation and both glossary titles without changing anything.
void TBelEditModule::CheckAbbreviationSave(int32_t number, const std::string& bel, const std::string& rus,
                                           int32_t belArticle, int32_t rusArticle) {
    CheckAbbreviation(bel, rus, number > 0 ? number : -1);
    CheckGlossaryEntry(1, bel, belArticle > 0 ? belArticle : -1);
    CheckGlossaryEntry(0, rus, rusArticle > 0 ? rusArticle : -1);
}

void TBelEditModule::DeleteAbbreviation(int32_t number) {
    if (number > 0 && LocateNo(tblAbbr(), number)) tblAbbr().Delete();
}

// ---------------------------------------------------------------- glossary

void TBelEditModule::CheckGlossaryEntry(int lang, const std::string& title, int32_t self) {
    if (static_cast<int>(title.size()) > kStemFieldSize)
        Refuse({TEditMsg::GlossaryTitleTooLong, {title, Num(kStemFieldSize)}});
    Table& t = tblGlossary();
    // Titles are stored and compared in lower case, so two that differ only in case clash.
    if (t.Locate("Lang;Title", {Value(int32_t{lang}), Value(LowerCaseCyr(title))}) &&
        t.GetInt(GlossaryField::No) != self)
        Refuse({TEditMsg::GlossaryEntryExists, {title}});
}

int32_t TBelEditModule::AddGlossaryEntry(int lang, const std::string& title, int32_t number, const std::string& text) {
    // An empty title adds nothing and returns -1.
    if (title.empty()) return -1;
    CheckGlossaryEntry(lang, title, -1);
    Table& t = tblGlossary();
    const int32_t no = number > 0 ? number : NewNumber(t, 1, INT32_MAX, t.Name());
    t.Insert();
    t.Set(GlossaryField::No, Value(no));
    t.Set(GlossaryField::Lang, Value(int32_t{lang}));
    t.Set(GlossaryField::Title, Value(LowerCaseCyr(title)));
    t.Set(GlossaryField::Text, Value(text));
    t.Set(GlossaryField::Modif, Value(true));
    t.Post();
    return no;
}

void TBelEditModule::SaveGlossaryEntry(int32_t number, int lang, const std::string& text, const std::string& title) {
    // An empty title leaves the stored entry untouched.
    if (title.empty()) return;
    CheckGlossaryEntry(lang, title, number > 0 ? number : -1);
    DeleteGlossaryEntry(number);
    AddGlossaryEntry(lang, title, number, text);
}

void TBelEditModule::DeleteGlossaryEntry(int32_t number) {
    if (number > 0 && LocateNo(tblGlossary(), number)) tblGlossary().Delete();
}

// ---------------------------------------------------------------- indexes and lemmas

void TBelEditModule::UseParadigmIndex(int lang) {
    Table& words = WordsTable(lang);
    // The index is created on first use and then made active.
    if (words.FindIndex("EtalonNoInd") < 0) words.AddIndex("EtalonNoInd", "EtalonNo");
    words.SetIndexName("EtalonNoInd");
}

void TBelEditModule::UseStemWordIndex(int lang) {
    Table& stems = StemTable(lang);
    if (stems.FindIndex("WordNoInd") < 0) stems.AddIndex("WordNoInd", "WordNo");
    stems.SetIndexName("WordNoInd");
}

// Posting each word unchanged runs the beforePost hook, which rebuilds its lemma. SuppressModif
// keeps the Modif fields as they were. On any exit, Restore goes back to the word that was current
// and clears the table's modified state if it was clear before.
void TBelEditModule::RefreshLemmas(int lang) {
    Table& words = WordsTable(lang);
    const bool wasModified = words.Modified();
    const Bookmark here = words.GetBookmark();
    SuppressModif = true;
    words.DisableControls();
    struct Restore {
        TBelEditModule& m;
        Table& words;
        bool wasModified;
        Bookmark here;
        ~Restore() {
            words.EnableControls();
            m.SuppressModif = false;
            words.GotoBookmark(here);
            if (!wasModified) words.ResetModified();
        }
    } restore{*this, words, wasModified, here};
    for (words.First(); !words.Eof() && words.HasRecord(); words.Next()) {
        words.Edit();
        words.Post();
    }
}

// ---------------------------------------------------------------- saving

bool TBelEditModule::AnyModified() const {
    for (int i = 0; i < kTableCount; ++i)
        if (Tbl(static_cast<TableId>(i)).Modified()) return true;
    return false;
}

// Refused when the dictionary is read-only. Loaded is false during the save, and the Finally block
// restores filters, extra indexes and Loaded on every exit. Each table written is staged under its
// base name, and the staged files are committed together only after all of them are written. A
// failed stage or commit is reported, then thrown as DictionaryNotSaved.
void TBelEditModule::SaveTables(const std::string& path, unsigned options) {
    if (readOnly_) throw TEditRefusal({TEditMsg::DictionaryReadOnly, {}});
    // The write order: the order of the progress steps; Theme last, without a step.
    static constexpr TableId kOrder[] = {TableId::WForms, TableId::EtalonB, TableId::EtalonR, TableId::WordsB,
                                         TableId::WordsR, TableId::StemB,   TableId::StemR,   TableId::CollocB,
                                         TableId::CollocR, TableId::Trans,  TableId::Abbr,    TableId::Glossary,
                                         TableId::Theme};
    constexpr int kSteps = 12;
    std::filesystem::path folder(path);
    Loaded = false;
    std::vector<Table*> written;
    struct Finally {
        TBelEditModule& m;
        std::vector<Table*>& written;
        ~Finally() {
            for (TableId id : {TableId::WordsB, TableId::WordsR, TableId::CollocB, TableId::CollocR, TableId::Trans})
                m.Tbl(id).SetFiltered(false);
            for (Table* t : written) m.IndexManager.EnableExtraIndexes(*t, true);
            m.Loaded = true;
        }
    } finally{*this, written};

    std::error_code error;
    if (!std::filesystem::is_directory(folder) && !std::filesystem::create_directories(folder, error))
        throw Error("Cannot create directory " + PathText(folder));
    // A failed file operation goes to the messages, and in the user's words to the caller.
    auto saveFailed = [this](const std::exception& e, const std::string& what) {
        ReportMessage(e.what());
        return TEditRefusal({TEditMsg::DictionaryNotSaved, {what}});
    };
    std::optional<FileSetCommit> commit;
    try {
        commit.emplace(folder);
    } catch (const Error& e) {
        throw saveFailed(e, e.what());
    }
    commit->onStep = onSaveStep;
    if (onSaveProgress) onSaveProgress(0, kSteps);
    int step = 0;
    for (TableId id : kOrder) {
        Table& t = Tbl(id);
        const TableSpec& spec = SpecOf(id);
        // With soOnlyModified an unmodified table is skipped but still counts as a progress step.
        if (!(options & soOnlyModified) || t.Modified()) {
            const std::string name = spec.baseName + kDictionaryExtension;
            const std::filesystem::path staged = commit->Stage(name);
            // The file is written unfiltered, under the table's spec index, with its extra indexes
            // off until the Finally block turns them on again.
            t.SetFiltered(false);
            t.SetIndexName(spec.activeIndex);
            written.push_back(&t);
            IndexManager.EnableExtraIndexes(t, false);
            try {
                KunimorStreamFormat format;
                t.SaveToFile(staged.string(), format);
            } catch (const std::exception& e) {
                throw saveFailed(e, PathText(folder / name));
            }
            if (onSaveStep) onSaveStep("written " + name);
        }
        // Theme is the thirteenth table, so step 13 passes kSteps and reports no progress.
        if (++step <= kSteps && onSaveProgress) onSaveProgress(step, kSteps);
    }
    // When nothing was written, no commit is made.
    if (written.empty()) return;
    try {
        commit->Commit();
    } catch (const Error& e) {
        throw saveFailed(e, e.what());
    }
    // Modified flags are cleared only after the commit succeeds, so a failed save leaves them set
    // for the next try.
    for (Table* t : written) t->ResetModified();
}

bool TBelEditModule::SaveIfModified() {
    if (!AnyModified()) return true;
    try {
        if (readOnly_) {
            // A read-only dictionary is reported once; later calls return false silently.
            if (readOnlyTold_) return false;
            readOnlyTold_ = true;
            throw TEditRefusal({TEditMsg::DictionaryReadOnly, {}});
        }
        SaveTables(FDataDir, soOnlyModified | soBackup);
        return true;
    } catch (const std::exception& e) {
        // Any failure goes to onSaveError instead of the caller, and the save counts as not done.
        if (onSaveError) onSaveError(e.what());
        return false;
    }
}

}  // namespace kunimor
