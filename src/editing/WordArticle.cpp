/*
 * Assembles the rows of a dictionary article for an entry and edits its translation links, tags,
 * themes and glossary. Build stores the request and Rebuild recomputes Rows from it. A collocation
 * gives one row. A word gives a row for each word whose stem shares a five-letter prefix with one
 * of the entry's stems, sorted by lemma. With Belarusian as source, each verb row is followed by
 * up to eight participle rows. Each row's translations come from the link table, filtered for
 * participle rows and sorted by priority and text. Every editing method writes through the module
 * and then calls Rebuild, so the row and translation indices a caller holds are stale afterwards.
 */
#include "editing/WordArticle.h"

#include "dictionary/ParticipleLink.h"
#include "dictionary/Schema.h"
#include "dictionary/TagCodes.h"
#include "dictionary/TranslationLinks.h"
#include "editing/BelEditModule.h"
#include "ground/Cp1251Literal.h"
#include "ground/Direction.h"
#include "ground/LetterCase.h"
#include "morphology/FormSynthesis.h"
#include "morphology/FormsText.h"
#include "morphology/FormCodes.h"
#include "morphology/KindNames.h"
#include "morphology/SampleForms.h"
#include "morphology/WordKind.h"
#include "store/IndexedRecords.h"

#include <algorithm>
#include <array>
#include <span>

namespace kunimor {

namespace {

constexpr size_t kPrefixLength = 5;

// A noun's forms are shown as a proper name or an abbreviation is written.
TCasePattern NounCasePattern(int kind, int16_t tag) {
    // Only nouns get a pattern. The proper-name field b wins over the abbreviation field c when
    // both are set.
    if (kind != kNoun) return TCasePattern::csLower;
    const WordTagFields fields = DecodeWordTag(kNoun, tag);
    return fields.b ? TCasePattern::csCapital : fields.c ? TCasePattern::csUpper : TCasePattern::csLower;
}

struct TKeyForms {
    std::string sg, pl;
};

// A word's first singular and first plural form, capitalised as a proper
// name or an abbreviation is.
TKeyForms KeyForms(int lang, int kind, const std::string& stem, const std::string& forms, int16_t tag) {
    TKeyForms keys;
    // Without forms, the stem is the singular form, there is no plural, and no case pattern is
    // applied.
    if (forms.empty()) {
        keys.sg = stem;
        return keys;
    }
    const FirstFormSet set = FirstForms(lang, kind, stem, forms);
    keys.sg = set.first;
    if (kind == kNoun || IsVerb(kind)) {
        // The first form lies in the second half when the first half has none.
        bool alt = false;
        int formNo = 1;
        // BuildFirstForm reports in formNo the number of the first form it could build. A number
        // past half the kind's forms means the word has plural forms only, so the first form
        // becomes the plural key.
        BuildFirstForm(lang, stem, forms, FormCount(kind), alt, formNo);
        if (formNo > FormCount(kind) / 2) keys = {"", set.first};
        else keys.pl = set.second;
    }
    const TCasePattern pattern = NounCasePattern(kind, tag);
    if (pattern != TCasePattern::csLower)
        for (std::string* s : {&keys.sg, &keys.pl}) *s = ApplyCasePattern(*s, pattern, true);
    return keys;
}

// A collocation's first form and its first plural form, or only the first
// form when that is plural already or the kind has no numbers.
TKeyForms CollocKeyForms(TBelEditModule& m, int lang) {
    TKeyForms keys;
    int alt = 0, form = 1;
    // CollocTextAny reports in form the number of the form it built. A number past half means the
    // collocation is plural only.
    const std::string first = m.CollocTextAny(lang, m.CurColloc, 0, alt, form);
    const int kind = m.CurColloc.Kind;
    if (kind != kNoun && !IsVerb(kind)) return {first, ""};
    const int half = FormCount(kind) / 2;
    if (form > half) return {"", first};
    // The plural is asked for starting at the first form of the second half.
    int pluralAlt = 0, plural = half + 1;
    keys.sg = first;
    keys.pl = m.CollocTextAny(lang, m.CurColloc, 0, pluralAlt, plural);
    return keys;
}

}  // namespace

std::string RelativeClause(const std::string& form, bool negated) {
    // For example, "які " + "не " + "чытае" gives "які не чытае".
    return std::string("які "_cp1251) + (negated ? std::string("не "_cp1251) : std::string()) + form;
}

std::string TArticleRow::Shown() const { return IsParticiple() ? RelativeClause(Lemma, Negated) : Lemma; }

void TWordArticle::AddTranslations(TArticleRow& row) {
    // LoadEntry makes the target current in the module. That is why the target's Tag and forms are
    // read right after it, and before ParticipleText loads another entry.
    for (const TransLink& link : LinksOf(m_.tblTrans(), SourceLang, row.No)) {
        TArticleTrans t;
        t.No = link.target;
        const int kind = m_.LoadEntry(TargetLang, link.target);
        // A link between kinds that differ joins a Belarusian verb's participle
        // to a Russian word; its Tag holds the participle, not form links.
        const bool participle = kind != row.OrigKind && (IsVerb(kind) || IsVerb(row.OrigKind)) &&
                                CrossCode(link.tag) != 0;
        if (participle) {
            t.ParticipleSlot = CrossCode(link.tag);
            t.Negated = CrossFlag(link.tag);
        }
        // With Belarusian as source, a row keeps only the links with its own slot and negation. A
        // verb row (slot 0, not negated) keeps only links that are not participle links.
        if (SourceLang == kBelarusian && (t.ParticipleSlot != row.ParticipleSlot || t.Negated != row.Negated))
            continue;
        t.Priority = LinkPriority(link.tag, TargetLang);
        // Participle links carry no form flags, so they show 0.
        t.LinkFlags = participle ? 0 : LinkFlags(link.tag, TargetLang);
        if (IsCollocNo(link.target)) {
            t.TargetTag = m_.CurColloc.Tag;
            if (participle && TargetLang == kBelarusian) {
                t.SgForm = ParticipleText(link.target, t.ParticipleSlot);
            } else {
                const TKeyForms target = CollocKeyForms(m_, TargetLang);
                t.SgForm = target.sg;
                t.PlForm = target.pl;
            }
        } else {
            t.TargetTag = m_.CurWord.Tag;
            // Without an etalon there are no forms, and KeyForms falls back to the stem.
            const std::string forms = m_.CurWord.EtalonNo >= 0 ? m_.CurEtalon.Forms : std::string();
            if (kind == kNoun) t.Animacy = Animacy(forms, m_.CurEtalon.RodChislo == kRodMasculine, kNoun);
            if (participle && TargetLang == kBelarusian) {
                t.SgForm = ParticipleText(link.target, t.ParticipleSlot);
            } else {
                const TKeyForms target = KeyForms(TargetLang, row.Kind, m_.CurWord.Osnova, forms, t.TargetTag);
                t.SgForm = target.sg;
                t.PlForm = target.pl;
            }
        }
        // A plural-only target shows its plural form.
        t.Text = t.SgForm.empty() ? t.PlForm : t.SgForm;
        row.Trans.push_back(std::move(t));
    }
    // Translations are sorted by priority (0 first), then by text. Equal pairs keep the link
    // table's order.
    std::stable_sort(row.Trans.begin(), row.Trans.end(), [](const TArticleTrans& a, const TArticleTrans& b) {
        return a.Priority != b.Priority ? a.Priority < b.Priority : a.Text < b.Text;
    });
}

TArticleRow TWordArticle::WordRow(int32_t no) {
    TArticleRow row;
    row.No = no;
    // Word and collocation rows start with Kind equal to OrigKind. Participle rows change Kind to
    // adjective but keep the verb's OrigKind.
    row.Kind = row.OrigKind = m_.LoadEntry(SourceLang, no);
    row.EtalonNo = m_.CurWord.EtalonNo;
    // Without an etalon, RodChislo is 0 and Forms is empty.
    row.RodChislo = row.EtalonNo >= 0 ? m_.CurEtalon.RodChislo : 0;
    row.Osnova = m_.CurWord.Osnova;
    row.Forms = row.EtalonNo >= 0 ? m_.CurEtalon.Forms : std::string();
    row.Tag = m_.CurWord.Tag;
    if (row.Kind == kNoun) row.Animacy = Animacy(row.Forms, row.RodChislo == kRodMasculine, kNoun);
    const TKeyForms keys = KeyForms(SourceLang, row.Kind, row.Osnova, row.Forms, row.Tag);
    row.SgLemma = keys.sg;
    row.PlLemma = keys.pl;
    // Lemma falls back to the plural for a plural-only word.
    row.Lemma = keys.sg.empty() ? keys.pl : keys.sg;
    AddTranslations(row);
    return row;
}

TArticleRow TWordArticle::CollocRow(int32_t no) {
    TArticleRow row;
    row.No = no;
    row.Kind = row.OrigKind = m_.LoadEntry(SourceLang, no);
    row.Tag = m_.CurColloc.Tag;
    const TKeyForms keys = CollocKeyForms(m_, SourceLang);
    row.SgLemma = keys.sg;
    row.PlLemma = keys.pl;
    row.Lemma = keys.sg.empty() ? keys.pl : keys.sg;
    AddTranslations(row);
    return row;
}

// The text stays empty when the word has no etalon or the form cannot be built. AddParticipleRows
// skips such slots.
std::string TWordArticle::ParticipleText(int32_t no, int slot) {
    const int form = ParticipleSlotForm(slot);
    std::string text;
    if (IsCollocNo(no)) {
        m_.LoadColloc(kBelarusian, no);
        text = m_.CollocText(kBelarusian, m_.CurColloc, 0, form);
    } else {
        m_.LoadWord(kBelarusian, no);
        if (m_.CurWord.EtalonNo >= 0)
            TryBuildForm(kBelarusian, m_.CurWord.Osnova, m_.CurEtalon.Forms, true, text, false, form);
    }
    return text;
}

// Each participle of a Belarusian verb or verb collocation is a row of its
// own, plain and negated, with the translations linked to that participle.
void TWordArticle::AddParticipleRows(TArticleRow verb) {
    // Each slot with a form gives two rows, plain and then negated, so a verb gets at most eight
    // participle rows.
    for (int slot = 1; slot <= 4; ++slot) {
        const std::string form = ParticipleText(verb.No, slot);
        if (form.empty()) continue;
        for (bool negated : {false, true}) {
            TArticleRow row;
            row.No = verb.No;
            row.ParticipleSlot = slot;
            row.Negated = negated;
            row.Kind = kAdjective;
            row.OrigKind = verb.OrigKind;
            row.Lemma = row.SgLemma = form;
            AddTranslations(row);
            Rows.push_back(std::move(row));
        }
    }
}

// The first five letters of the word's stem and of each of its further stems.
std::vector<std::string> TWordArticle::Prefixes(int32_t no) {
    std::vector<std::string> prefixes;
    Table& words = m_.WordsTable(SourceLang);
    // An unknown number gives no prefixes, and the stem index is not touched.
    if (!words.Locate("No", {Value(no)})) return prefixes;
    prefixes.push_back(words.GetString(WordsField::Osnova).substr(0, kPrefixLength));
    Table& stemTable = m_.StemTable(SourceLang);
    // The stem table is switched to the word-number index for the scan. It is set back to
    // "StemInd" after the scope, once the scanner no longer exists.
    m_.UseStemWordIndex(SourceLang);
    {
        const TIndexedRecords stems(stemTable, "WordNoInd");
        // The scan starts at the first stem of this word and stops at the first record of another
        // word or at the end.
        for (size_t p = stems.LowerBound(no); const Record* r = stems.At(p); ++p) {
            if (stems.Number(*r, StemField::WordNo) != no) break;
            prefixes.push_back(stems.Text(*r, StemField::Stem).substr(0, kPrefixLength));
        }
    }
    stemTable.SetIndexName("StemInd");
    // A prefix shared by several stems is searched only once.
    std::sort(prefixes.begin(), prefixes.end());
    prefixes.erase(std::unique(prefixes.begin(), prefixes.end()), prefixes.end());
    return prefixes;
}

void TWordArticle::Build(int32_t no, int participleSlot, bool negated) {
    // The request is stored so that every later Rebuild recomputes the same article.
    requested_ = no;
    requestedSlot_ = participleSlot;
    requestedNegated_ = negated;
    Rebuild();
}

void TWordArticle::Rebuild() {
    Rows.clear();
    if (IsCollocNo(requested_)) {
        // A collocation number that is not in the table leaves Rows empty.
        if (!m_.CollocTable(SourceLang).Locate("No", {Value(requested_)})) return;
        Rows.push_back(CollocRow(requested_));
        if (IsVerb(Rows.back().Kind) && SourceLang == kBelarusian) AddParticipleRows(Rows.back());
        return;
    }
    std::vector<int32_t> similar;
    const TIndexedRecords words(m_.WordsTable(SourceLang), "OsnovaInd");
    for (const std::string& prefix : Prefixes(requested_)) {
        std::array<size_t, kPrefixLength + 1> starts{};
        // The entry for the whole prefix, starts[prefix.size()], is where matching stems begin.
        words.PrefixStarts(prefix, std::span(starts).first(prefix.size() + 1));
        for (size_t p = starts[prefix.size()]; const Record* r = words.At(p); ++p) {
            // The scan stops at the first stem whose first five letters differ. For a prefix under
            // five letters, only stems exactly equal to it are collected.
            if (words.Text(*r, WordsField::Osnova).substr(0, kPrefixLength) != prefix) break;
            similar.push_back(words.Number(*r, WordsField::No));
        }
    }
    // When no stem matched, the entry itself is still shown if it exists.
    if (similar.empty() && m_.WordsTable(SourceLang).Locate("No", {Value(requested_)})) similar.push_back(requested_);
    std::sort(similar.begin(), similar.end());
    similar.erase(std::unique(similar.begin(), similar.end()), similar.end());
    std::vector<TArticleRow> found;
    for (int32_t n : similar) found.push_back(WordRow(n));
    // Lemmas are compared in lower case. Equal lemmas keep ascending number order.
    std::stable_sort(found.begin(), found.end(), [](const TArticleRow& a, const TArticleRow& b) {
        return LowerCaseCyr(a.Lemma) < LowerCaseCyr(b.Lemma);
    });
    for (TArticleRow& row : found) {
        // The row is copied into Rows before it is moved, so the participle rows follow their
        // verb.
        Rows.push_back(row);
        if (IsVerb(row.Kind) && SourceLang == kBelarusian) AddParticipleRows(std::move(row));
    }
}

int TWordArticle::RowOf(int32_t no, int participleSlot, bool negated) const {
    for (size_t i = 0; i < Rows.size(); ++i)
        if (Rows[i].No == no && Rows[i].ParticipleSlot == participleSlot && Rows[i].Negated == negated)
            return static_cast<int>(i);
    // Without an exact match, the first row is returned. -1 is returned only when there are no
    // rows.
    return Rows.empty() ? -1 : 0;
}

void TWordArticle::WriteLink(const TArticleRow& row, const TArticleTrans& trans) {
    // A participle link stores slot and negation. Any other link stores form flags. The priority
    // is stored in both.
    int16_t tag = DefaultLinkTag();
    SetLinkPriority(tag, TargetLang, trans.Priority);
    if (trans.ParticipleSlot != 0) {
        SetLinkCrossCode(tag, trans.ParticipleSlot);
        SetLinkCrossFlag(tag, trans.Negated);
    } else {
        kunimor::SetLinkFlags(tag, TargetLang, trans.LinkFlags);  // not the member of the same name
    }
    m_.SetLink(row.No, trans.No, tag);
}

// Moving up from 0 or 1, or down from 0, touches priority 0.
bool TWordArticle::TouchesExclusive(int priority, bool up) { return up ? priority <= 1 : priority == 0; }

void TWordArticle::MovePriority(int row, int trans, bool up) {
    TArticleRow& r = Rows.at(static_cast<size_t>(row));
    TArticleTrans& t = r.Trans.at(static_cast<size_t>(trans));
    const int p = t.Priority;
    if (up) {
        // Priority 0 cannot move up and 3 cannot move down.
        if (p == 0) return;
        t.Priority = p - 1;
        // Moving from 2 to 1, or from 1 to 0, pushes every other translation at the new priority
        // down to the old one and writes it. For example, a 2 moved up swaps with all the 1s.
        // Moving from 3 to 2 pushes nothing.
        if (p == 1 || p == 2)
            for (TArticleTrans& other : r.Trans)
                if (&other != &t && other.Priority == p - 1) {
                    other.Priority = p;
                    WriteLink(r, other);
                }
    } else {
        if (p == 3) return;
        t.Priority = p + 1;
    }
    WriteLink(r, t);
    Rebuild();
}

void TWordArticle::SetLinkFlags(int row, int trans, int flags) {
    TArticleRow& r = Rows.at(static_cast<size_t>(row));
    TArticleTrans& t = r.Trans.at(static_cast<size_t>(trans));
    t.LinkFlags = flags;
    WriteLink(r, t);
    Rebuild();
}

void TWordArticle::DeleteTranslation(int row, int trans) {
    const TArticleRow& r = Rows.at(static_cast<size_t>(row));
    m_.DeleteLink(r.No, r.Trans.at(static_cast<size_t>(trans)).No);
    Rebuild();
}

void TWordArticle::SetParticipleTarget(int row, int trans, int32_t no, int slot, bool negated) {
    const TArticleRow& r = Rows.at(static_cast<size_t>(row));
    // The translation is copied, because Rebuild replaces Rows.
    TArticleTrans t = r.Trans.at(static_cast<size_t>(trans));
    // When the target changes, the old link is deleted before the new one is written with the same
    // priority.
    if (t.No != no) m_.DeleteLink(r.No, t.No);
    t.No = no;
    t.ParticipleSlot = slot;
    t.Negated = negated;
    WriteLink(r, t);
    Rebuild();
}

TArticleExtras TWordArticle::Extras(int row) const {
    const TArticleRow& r = Rows.at(static_cast<size_t>(row));
    const WordTagFields fields = DecodeWordTag(r.Kind, r.Tag);
    TArticleExtras extras;
    extras.Theme = fields.theme;
    switch (r.Kind) {
        case kNoun:
            // A tag gender of 0 means the gender of the etalon.
            extras.Gender = fields.a != 0 ? fields.a : r.RodChislo;
            extras.ProperName = fields.b != 0;
            extras.Abbreviation = fields.c != 0;
            break;
        case kPerfectiveVerb:
        case kImperfectiveVerb:
            extras.VerbCase = fields.a;
            extras.ReflexiveCase = fields.b;
            break;
        case kUnchangeable: extras.Cases = fields.a; break;
        default: break;
    }
    return extras;
}

std::optional<TEditMessage> TWordArticle::StoreExtras(int row, TArticleExtras extras, bool propagateTheme) {
    const TArticleRow& r = Rows.at(static_cast<size_t>(row));
    // A participle row shares the verb's number but not its Tag.
    if (r.IsParticiple()) return std::nullopt;
    std::optional<TEditMessage> corrected;
    WordTagFields fields;
    // Only firstWord is carried over from the old tag. Every other field is set anew below.
    fields.firstWord = DecodeWordTag(r.Kind, r.Tag).firstWord;
    fields.theme = static_cast<uint8_t>(extras.Theme);
    switch (r.Kind) {
        case kNoun: {
            // A plural-only noun can only be plural, any other noun not only plural.
            const bool pluralOnly = r.SgLemma.empty();
            // A plural-only noun (no singular lemma) may not get a masculine, feminine or neuter
            // gender. Any other noun may not get the plural. A rejected gender becomes undefined,
            // and GenderCorrected is reported.
            const bool wrong = pluralOnly ? extras.Gender >= kRodMasculine && extras.Gender <= kRodNeuter
                                          : extras.Gender == kRodPlural;
            if (wrong) {
                extras.Gender = kRodUndefined;
                corrected = TEditMessage{TEditMsg::GenderCorrected, {}};
            }
            // Only a gender that differs from the etalon's and is not plural is stored. Otherwise
            // 0 is stored, and Extras shows the etalon's gender.
            fields.a = static_cast<uint8_t>(extras.Gender == r.RodChislo || extras.Gender == kRodPlural ? 0 : extras.Gender);
            fields.b = extras.ProperName;
            fields.c = extras.Abbreviation;
            break;
        }
        case kPerfectiveVerb:
        case kImperfectiveVerb:
            fields.a = static_cast<uint8_t>(extras.VerbCase);
            fields.b = static_cast<uint8_t>(extras.ReflexiveCase);
            break;
        case kUnchangeable: fields.a = static_cast<uint8_t>(extras.Cases); break;
        default: break;
    }
    m_.SetEntryTag(SourceLang, r.Kind, propagateTheme, EncodeWordTag(r.Kind, fields), r.No);
    Rebuild();
    return corrected;
}

void TWordArticle::SetTranslationTheme(int row, int trans, int theme) {
    const TArticleTrans& t = Rows.at(static_cast<size_t>(row)).Trans.at(static_cast<size_t>(trans));
    // The target's low byte is kept and the theme goes in the high byte. For example, tag 0x0012
    // with theme 5 gives 0x0512.
    const int16_t tag = static_cast<int16_t>((t.TargetTag & 0xFF) | (theme & 0xFF) << 8);
    // Written as it is: the theme is the translation's own, nothing spreads from it.
    m_.SetEntryTag(TargetLang, kAdjective, false, tag, t.No);
    Rebuild();
}

TEditMessage TWordArticle::ThemeToTranslationsQuestion(const std::string& themeName) {
    return {TEditMsg::ThemeToTranslations, {themeName}};
}

std::optional<TEditMessage> TWordArticle::NounFlagsConflict(const TArticleExtras& extras) {
    // The conflict is reported only when both flags are set.
    if (!extras.ProperName || !extras.Abbreviation) return std::nullopt;
    return TEditMessage{TEditMsg::ProperNameAndAbbreviation, {}};
}

bool TWordArticle::HasGlossary(int row) const {
    const TArticleRow& r = Rows.at(static_cast<size_t>(row));
    // Participle rows, collocations and rows with an empty lemma have no glossary.
    return !r.IsParticiple() && !IsCollocNo(r.No) && !r.Lemma.empty();
}

std::string TWordArticle::Glossary(int row) const {
    if (!HasGlossary(row)) return {};
    // A negative number means the lemma has no glossary entry, which gives an empty text.
    if (m_.FindGlossary(SourceLang, Rows[static_cast<size_t>(row)].Lemma) < 0) return {};
    return m_.CurGlossary.Text;
}

void TWordArticle::StoreGlossary(int row, const std::string& text) {
    if (!HasGlossary(row)) return;
    const std::string& lemma = Rows[static_cast<size_t>(row)].Lemma;
    const int32_t no = m_.FindGlossary(SourceLang, lemma);
    // An empty text deletes the entry. A new or changed text is saved, and an unchanged text
    // writes nothing.
    if (text.empty()) m_.DeleteGlossaryEntry(no);
    else if (no < 0 || m_.CurGlossary.Text != text) m_.SaveGlossaryEntry(no, SourceLang, text, lemma);
}

std::optional<TWordArticle::TThemeLabel> TWordArticle::ThemeLabel(int theme, int lang) const {
    Table& themes = m_.tblTheme();
    // A theme number missing from the table gives nullopt.
    if (!themes.Locate("No", {Value(int32_t{theme})})) return std::nullopt;
    const bool bel = lang == kBelarusian;
    return TThemeLabel{themes.GetString(bel ? ThemeField::BelAbbr : ThemeField::RusAbbr),
                       themes.GetString(bel ? ThemeField::Bel : ThemeField::Rus)};
}

namespace {

std::string Question(int caseNo) {
    return " (" + std::string(CaseQuestion(SourceLang, caseNo)) + ")";
}

}  // namespace

std::string TWordArticle::Samples(int row) const {
    const TArticleRow& r = Rows.at(static_cast<size_t>(row));
    const WordTagFields fields = DecodeWordTag(r.Kind, r.Tag);
    if (IsVerb(r.Kind) && r.EtalonNo >= 0) {
        std::string plain, reflexive;
        TryBuildForm(SourceLang, r.Osnova, r.Forms, true, plain, false, 1);
        // The case code passes through its item and back. An out-of-range tag code is shown as
        // code 4.
        std::string text = plain + Question(VerbCaseCode(VerbCaseItem(fields.a)));
        // The reflexive form 16 is added only when it could be built and is not empty.
        if (TryBuildForm(SourceLang, r.Osnova, r.Forms, true, reflexive, false, 16) && !reflexive.empty())
            text += ",  " + reflexive + Question(ReflexiveCaseCode(ReflexiveCaseItem(fields.b)));
        return text;
    }
    std::string text = r.EtalonNo < 0 ? r.Lemma
                                      : SampleForms(SourceLang, r.Kind, r.Osnova, true, NounCasePattern(r.Kind, r.Tag), r.Forms);
    if (r.Kind == kUnchangeable)
        for (int c = 1; c <= 6; ++c)
            if (fields.a & 1 << c) text += Question(c);
    return text;
}

// Codes 1-5 become items 0-4, and any other code becomes item 3.
int TWordArticle::VerbCaseItem(int code) { return code >= 1 && code <= 5 ? code - 1 : 3; }
int TWordArticle::VerbCaseCode(int item) { return item + 1; }
// Code 2 becomes item 0 and code 3 becomes item 1. Any other code becomes item 2, which maps back
// to code 5.
int TWordArticle::ReflexiveCaseItem(int code) { return code == 2 ? 0 : code == 3 ? 1 : 2; }
int TWordArticle::ReflexiveCaseCode(int item) { return item == 0 ? 2 : item == 1 ? 3 : 5; }

std::vector<TWordArticle::TCloseProblem> TWordArticle::CloseProblems(bool checkUntranslated) const {
    std::vector<TCloseProblem> problems;
    for (size_t i = 0; i < Rows.size(); ++i) {
        const TArticleRow& r = Rows[i];
        const int ri = static_cast<int>(i);
        // Untranslated rows are collected over all rows, and participle rows are never reported.
        // Every other problem ends the check at once.
        if (r.Trans.empty()) {
            if (checkUntranslated && !r.IsParticiple())
                problems.push_back({true, {TEditMsg::NoTranslation, {r.Lemma}}, ri, -1});
            continue;
        }
        if (r.Kind != kNoun && !IsVerb(r.Kind)) continue;
        // A collocation's forms follow its main word: it is covered either way.
        const bool colloc = IsCollocNo(r.No);
        // A collocation, or a row with no singular or no plural lemma, counts as covered for that
        // number.
        bool sgCovered = colloc || r.SgLemma.empty(), plCovered = colloc || r.PlLemma.empty();
        for (size_t j = 0; j < r.Trans.size(); ++j) {
            const TArticleTrans& t = r.Trans[j];
            const int tj = static_cast<int>(j);
            if (t.LinkFlags == 0) {
                problems.push_back({false, {TEditMsg::AllLinksOff, {r.Lemma, t.Text}}, ri, tj});
                return problems;
            }
            // Flags 1 and 4 cover the singular, and flags 2 and 8 the plural.
            if (t.LinkFlags & (1 | 4)) sgCovered = true;
            if (t.LinkFlags & (2 | 8)) plCovered = true;
            // Animacy is compared only when both sides have one.
            if (r.Animacy != 0 && t.Animacy != 0 && r.Animacy != t.Animacy) {
                problems.push_back({false,
                                    {TEditMsg::AnimacyMismatch,
                                     {r.Lemma, std::string(AnimacyName(SourceLang, r.Animacy)), t.Text,
                                      std::string(AnimacyName(TargetLang, t.Animacy))}},
                                    ri, tj});
                return problems;
            }
        }
        if (!sgCovered || !plCovered) {
            problems.push_back({false, {TEditMsg::FormsWithoutTranslation, {r.Lemma}}, ri, -1});
            return problems;
        }
    }
    return problems;
}

}  // namespace kunimor
