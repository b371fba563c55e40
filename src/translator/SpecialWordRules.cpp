#include "translator/SpecialWordRules.h"

#include <optional>
#include <span>

#include "dictionary/BelModule.h"
#include "dictionary/Schema.h"
#include "dictionary/TagCodes.h"
#include "ground/Direction.h"
#include "ground/Language.h"
#include "morphology/FormCodes.h"
#include "morphology/WordKind.h"
#include "ground/Cp1251Literal.h"
#include "ground/LetterCase.h"
#include "translator/ElementList.h"
#include "translator/EntryMemo.h"
#include "translator/PhraseFinders.h"
#include "translator/SourceText.h"
#include "translator/TranslationRanking.h"

namespace kunimor {
namespace {

char GapBefore(TWordEl* el) { return el->Prev ? SepAfter(el->Prev) : '.'; }

class TSpecialWords {
public:
    explicit TSpecialWords(TBelModule& module) : module_(module) {}

    // Runs the rule of el's first special reading; returns the element the
    // walk goes on with.
    TWordEl* Apply(TWordEl* el);
    // у with a genitive (у нас, у файла) is у in both languages.
    void KeepPossessiveU(TWordEl* el);
    // Belarusian калі opening a question asks when (калі ты вернешся?:
    // когда), elsewhere it is mostly if.
    void ChooseWhenInQuestion(TWordEl* el) const;
    // таму, назад after a span of time says how long ago (пяць гадоў
    // таму: пять лет назад), not why or where to.
    void ChooseAgo(TWordEl* el);
    // The case of the phrase after a preposition chooses among its
    // translations (да вечара: до, not к).
    void ChooseByGovernedCase(TWordEl* el);

private:
    int32_t Source(std::string_view stem, std::string_view lemma = {}) const {
        return module_.SpecialWordNo(SourceLang, std::string(stem), std::string(lemma));
    }
    void Keep(TWordEl* el, std::string_view targetStem) const {
        KeepTranslation(el, module_.SpecialWordNo(TargetLang, std::string(targetStem)));
    }
    // The word number of el's translation written text; 0 when it has none.
    int32_t TranslationWritten(const TWordEl* el, std::string_view text) const;
    bool IsInitial(TWordEl* el) const;
    void ChooseFromPreposition(TWordEl* el) const;
    // A noun phrase follows el whose every word has a translation.
    bool MovablePhraseAfter(TWordEl* el) const;

    TWordEl* MoveParticleBeforeVerb(TWordEl* el);
    TWordEl* MoveQuestionParticle(TWordEl* el);
    void JoinHyphenAdverb(TWordEl*& el);
    void HyphenedTo(TWordEl* el);

    TBelModule& module_;
    int32_t sourceU_ = -1;  // the prepositions у of both languages, looked up on first use
    int32_t targetU_ = -1;
    int32_t sourceDa_ = -1;  // the preposition да, looked up on first use
};

int32_t LocateUnchangeableNo(TBelModule& module, int lang, std::string_view text, bool preposition) {
    Table& words = module.WordsTable(lang);
    if (!words.Locate("Osnova", {Value(std::string(text))})) return 0;
    for (; !words.Eof() && words.GetString(WordsField::Osnova) == text; words.Next())
        if (words.GetInt(WordsField::EtalonNo) == -1 && (!preposition || ((words.GetInt(WordsField::Tag) >> 1) & 0x7F) != 0))
            return words.GetInt(WordsField::No);
    return 0;
}

int32_t TSpecialWords::TranslationWritten(const TWordEl* el, std::string_view text) const {
    for (const TWordForm* t = el->Trans; t; t = t->Next) {
        if (IsCollocNo(t->WordNo)) continue;
        module_.LoadWord(TargetLang, t->WordNo);
        if (module_.CurWord.Osnova == text) return t->WordNo;
    }
    return 0;
}

// The one case of el's nominal readings; 0 when they are in several or
// there are none.
int SingleNominalCase(const TWordEl* el) {
    int c = 0;
    for (const TWordForm* f = el->Readings; f; f = f->Next) {
        if (!IsNominalReading(*f)) continue;
        if (c != 0 && f->Case != c) return 0;
        c = f->Case;
    }
    return c;
}

// The case of the phrase after a preposition, by its first word; a word
// that may be unchangeable and whose case the noun after it cannot share
// only says whose (з яе дапамогай: яе is a form of яна and her), and the
// noun tells.
int PhraseCase(TWordEl* prep) {
    TWordEl* next = prep->Next;
    if (!next || SepAfter(prep) != ' ') return 0;
    const int c = SingleNominalCase(next);
    TWordEl* noun = next->Next;
    const bool mayBeUnchangeable = AnyReading(next, [](const TWordForm& f) { return f.Kind == kUnchangeable; });
    if (!mayBeUnchangeable || !noun || SepAfter(next) != ' ' || KindSumOf(noun) != kNoun) return c;
    if (c != 0 && AnyReading(noun, [c](const TWordForm& f) { return IsNominalReading(f) && f.Case == c; })) return c;
    return SingleNominalCase(noun);
}

// A number written in digits comes next in the source.
bool NumberFollows(const TWordEl* el) {
    std::size_t pos = static_cast<std::size_t>(el->EndPos - 1);
    while (pos < SourceText.size() && SourceText[pos] == ' ') ++pos;
    return pos < SourceText.size() && SourceText[pos] >= '0' && SourceText[pos] <= '9';
}

// The word before el, with a space between, is a noun with one of these
// dictionary forms.
bool NounBeforeIsOneOf(TBelModule& module, TWordEl* el, std::span<const std::string_view> lemmas) {
    TWordEl* prev = el->Prev;
    if (!prev || SepAfter(prev) != ' ') return false;
    for (const TWordForm* f = prev->Readings; f; f = f->Next) {
        if (f->Kind != kNoun) continue;
        const std::string lemma = DictionaryForm(module, f->WordNo);
        for (std::string_view wanted : lemmas)
            if (lemma == wanted) return true;
    }
    return false;
}

// Nouns whose complement with да says towards what (доступ да файла: к
// файлу); after any other noun да says how far (білет да Мінска, ад раніцы
// да вечара: до). Which nouns take it is a matter of each word.
constexpr std::string_view kTowardsNouns[] = {
    "адносіны"_cp1251,   "вяртанне"_cp1251,   "гатоўнасць"_cp1251, "дадатак"_cp1251,
    "далучэнне"_cp1251,  "дапаўненне"_cp1251, "давер"_cp1251,      "доступ"_cp1251,     "заўвага"_cp1251,
    "здольнасць"_cp1251, "зварот"_cp1251,     "інструкцыя"_cp1251, "інтарэс"_cp1251,    "каментарый"_cp1251,
    "ключ"_cp1251,       "любоў"_cp1251,      "павага"_cp1251,     "падказка"_cp1251,   "падключэнне"_cp1251,
    "падрыхтоўка"_cp1251, "падыход"_cp1251,   "пароль"_cp1251,     "патрабаванне"_cp1251, "пераход"_cp1251,
    "прадмова"_cp1251,   "прывязка"_cp1251,   "схільнасць"_cp1251, "увага"_cp1251,      "цяга"_cp1251,
    "шлях"_cp1251,
};

// A noun of kTowardsNouns directly before the preposition, whose
// complement the phrase after it is.
bool CompletesTowardsNoun(TBelModule& module, TWordEl* prep) {
    TWordEl* prev = prep->Prev;
    if (!prev || KindSumOf(prev) != kNoun) return false;
    return NounBeforeIsOneOf(module, prep, kTowardsNouns);
}


// The word before el is a span of time (гадоў, дзень, минут).
bool AfterSpanOfTime(TBelModule& module, TWordEl* el) {
    static constexpr std::string_view kRussianSpans[] = {
        "секунда"_cp1251, "минута"_cp1251, "час"_cp1251, "день"_cp1251, "сутки"_cp1251, "неделя"_cp1251,
        "месяц"_cp1251,   "год"_cp1251,    "лет"_cp1251, "век"_cp1251, "столетие"_cp1251, "десятилетие"_cp1251};
    static constexpr std::string_view kBelarusianSpans[] = {
        "секунда"_cp1251, "хвіліна"_cp1251, "гадзіна"_cp1251, "дзень"_cp1251, "суткі"_cp1251, "тыдзень"_cp1251,
        "месяц"_cp1251,   "год"_cp1251,     "век"_cp1251, "стагоддзе"_cp1251, "дзесяцігоддзе"_cp1251};
    return NounBeforeIsOneOf(module, el,
                             SourceLang == kRussian ? std::span<const std::string_view>(kRussianSpans) : kBelarusianSpans);
}

// Whether the phrase after у is a genitive: Russian у takes nothing else;
// after Belarusian у a word that may also be a locative is one (у памяці),
// unless it is a personal pronoun (у нас).
bool PossessiveFollows(const TBelModule& module, TWordEl* prep) {
    if (SourceLang == kRussian) return PhraseCase(prep) == 2;
    TWordEl* next = prep->Next;
    if (!next || SepAfter(prep) != ' ') return false;
    bool genitive = false, locative = false, personal = false;
    for (const TWordForm* f = next->Readings; f; f = f->Next) {
        // нас is also read as a word of its own, which may come first
        personal |= f->WordNo == module.SrcYaWordNo || f->WordNo == module.SrcTyWordNo;
        if (!IsNominalReading(*f)) continue;
        genitive |= f->Case == 2;
        locative |= f->Case == 6;
    }
    return genitive && (!locative || personal);
}

// Russian у right after a verb and before a thing says where: ля (мы
// встретимся у входа: ля ўваходу); before a person or after anything else
// it says whose (живёт у брата, стороны у элемента).
bool PlaceAfterU(TBelModule& module, TWordEl* prep) {
    TWordEl* verb = prep->Prev;
    if (!verb || SepAfter(verb) != ' ' || !IsVerb(KindSumOf(verb))) return false;
    TWordEl* head = prep->Next;
    while (head && head->Next && KindSumOf(head) == kAdjective && SepAfter(head) == ' ') head = head->Next;
    return head && KindSumOf(head) == kNoun && !IsPersonalPronoun(module, head) && !IsAnimateNoun(module, head);
}

void TSpecialWords::KeepPossessiveU(TWordEl* el) {
    if (sourceU_ < 0) {
        sourceU_ = UnchangeableNo(module_, SourceLang, "у"_cp1251, true);
        targetU_ = UnchangeableNo(module_, TargetLang, "у"_cp1251, true);
    }
    if (sourceU_ == 0 || targetU_ == 0 || !el->Readings || el->Readings->WordNo != sourceU_) return;
    if (!el->Trans || !PossessiveFollows(module_, el)) return;
    if (SourceLang == kRussian && PlaceAfterU(module_, el)) return;
    FreeWordForms(el->Trans);
    TWordForm u;
    u.WordNo = targetU_;
    u.Kind = kUnchangeable;
    u.Form = 1;
    u.PrepCases = 1u << 2;
    AppendWordForm(el->Trans, u);
}

// The piece ends with a question mark.
bool PieceAsks() {
    const TWordEl* last = ElementList;
    while (last && last->Next) last = last->Next;
    if (!last) return false;
    for (std::size_t pos = static_cast<std::size_t>(last->EndPos - 1); pos < SourceText.size(); ++pos) {
        const char c = SourceText[pos];
        if (c == '?') return true;
        if (c == '.' || c == '!' || c == '\n') return false;
    }
    return false;
}

void TSpecialWords::ChooseWhenInQuestion(TWordEl* el) const {
    if (SourceLang != kBelarusian || el != ElementList || !el->Trans || !el->Trans->Next) return;
    if (LowerCaseCyr(WrittenText(*el)) != "калі"_cp1251 || !PieceAsks()) return;
    KeepTranslation(el, TranslationWritten(el, "когда"_cp1251));
}

void TSpecialWords::ChooseAgo(TWordEl* el) {
    if (!el->Trans || !AnyReading(el, [](const TWordForm& f) { return f.Kind == kUnchangeable; })) return;
    const bool russian = SourceLang == kRussian;
    const std::string written = LowerCaseCyr(WrittenText(*el));
    if (written != (russian ? "назад"_cp1251 : "таму"_cp1251) || !AfterSpanOfTime(module_, el)) return;
    // таму before a noun in its case is that noun's attribute (таму чалавеку).
    TWordEl* next = SepAfter(el) == ' ' ? el->Next : nullptr;
    for (const TWordForm* f = el->Readings; f && next; f = f->Next)
        if (f->Kind == kAdjective && IsNominalReading(*f) &&
            AnyReading(next, [f](const TWordForm& n) { return n.Kind == kNoun && IsNominalReading(n) && n.Case == f->Case; }))
            return;
    const int32_t ago = UnchangeableNo(module_, TargetLang, russian ? "таму"_cp1251 : "назад"_cp1251);
    if (ago == 0) return;
    FreeWordForms(el->Trans);
    TWordForm t;
    t.WordNo = ago;
    t.Kind = kUnchangeable;
    t.Form = 1;
    AppendWordForm(el->Trans, t);
}

void TSpecialWords::ChooseByGovernedCase(TWordEl* el) {
    const TWordForm* r = el->Readings;
    if (!r || r->Kind != kUnchangeable || r->PrepCases == 0 || !el->Trans || !el->Trans->Next) return;
    // A number takes the case the preposition governs (да 10: до 10).
    const bool number = NumberFollows(el);
    const int c = number ? SingleCase(r->PrepCases) : PhraseCase(el);
    if (c == 0 || !((r->PrepCases >> c) & 1)) return;
    // Russian о chooses by a rule of its own (о работе: пра працу); Belarusian
    // пра is written о in Russian, which takes the prepositional (пра працу:
    // о работе), not про, which keeps the accusative but is colloquial.
    if (SourceLang == kRussian && r->WordNo == Source("о"_cp1251)) return;
    if (SourceLang == kBelarusian && r->WordNo == Source("пра"_cp1251)) return;
    if (sourceDa_ < 0) sourceDa_ = UnchangeableNo(module_, SourceLang, "да"_cp1251, true);
    if (!number) {
        // Towards a person each language says it its own way (да сяброў: к
        // друзьям, да сястры: к сестре), so there the ranking stands.
        if (IsPersonalPronoun(module_, el->Next) || IsAnimateNoun(module_, el->Next)) return;
        // да completing a noun that says towards what keeps its ranking (к).
        if (r->WordNo == sourceDa_ && CompletesTowardsNoun(module_, el)) return;
    }
    const auto governs = [c](const TWordForm& t) { return ((t.PrepCases >> c) & 1) != 0; };
    bool any = false;
    for (const TWordForm* t = el->Trans; t && !any; t = t->Next) any = governs(*t);
    if (any) RemoveWordForms(el->Trans, [&](const TWordForm& t) { return !governs(t); });
}

bool TSpecialWords::MovablePhraseAfter(TWordEl* el) const {
    const TPhraseAt phrase = FindPhraseAt(module_, el->Next);
    if (!phrase.Found || phrase.IsGroup) return false;
    for (TWordEl* word = el->Next; word; word = word->Next) {
        if (!word->Trans) return false;
        if (word == phrase.Head) return true;
    }
    return false;
}

// Belarusian з (са): with a genitive it says where from (из), with an
// instrumental with whom or what (с).
void TSpecialWords::ChooseFromPreposition(TWordEl* el) const {
    if (PhraseCase(el) == 2) KeepTranslation(el, TranslationWritten(el, "из"_cp1251));
}

// A one-letter capital before a full stop is someone's initial; it stays
// as written unless its letter belongs to the source alphabet alone.
bool TSpecialWords::IsInitial(TWordEl* el) const {
    if (!el->Trans || el->EndPos - el->StartPos != 1 || el->CaseKind == TCasePattern::csLower) return false;
    if (SourceRange(el->EndPos, el->EndPos + 1) != ".") return false;
    const std::string letter = LowerCaseCyr(WrittenText(*el));
    const std::string_view own = SourceLang == kBelarusian ? "іў'"_cp1251 : "ищъ"_cp1251;
    return own.find(letter) == std::string_view::npos;
}

// The plain spaces directly before position pos, down to from: the part of
// a gap that may go with a moved word. Anything else (line breaks, quotes,
// punctuation) stays where it was.
int SpacesBefore(int pos, int from) {
    while (pos > from && SourceText[static_cast<std::size_t>(pos - 2)] == ' ') --pos;
    return pos;
}
int SpacesAfter(int pos, int to) {
    while (pos < to && SourceText[static_cast<std::size_t>(pos - 1)] == ' ') ++pos;
    return pos;
}

// Russian ли/ль goes before the verb it asks about, as Belarusian ці.
TWordEl* TSpecialWords::MoveParticleBeforeVerb(TWordEl* el) {
    TWordEl* prev = el->Prev;
    if (!prev) return el->Next;
    const TNounPhrase phrase = FindNounPhrase(module_, prev, false, false);
    TWordEl* bound = phrase.Found ? phrase.Bound : prev;
    TWordEl* x = el;
    while (x->Prev && SepAfter(x->Prev) == ' ' && x != bound) x = x->Prev;
    if (x == el) return el->Next;
    const int32_t ne = Source("не"_cp1251);
    if (x->Prev && x->Prev->Readings && x->Prev->Readings->WordNo == ne && SepAfter(x->Prev) == ' ') x = x->Prev;
    el->StartPos = SpacesBefore(el->StartPos, prev->EndPos);
    MoveElement(el, x, true);
    return prev->Next;
}

// A word that opens a clause of its own (калі, што, каб): ці before it
// joins two clauses, or.
bool OpensClause(const TWordEl* el) {
    static constexpr std::string_view kOpeners[] = {"калі"_cp1251, "што"_cp1251, "як"_cp1251, "дзе"_cp1251,
                                                    "каб"_cp1251,  "бо"_cp1251,  "хоць"_cp1251};
    return WrittenAsOneOf(*el, kOpeners);
}

// Belarusian ці opening a clause goes after the verb, as Russian ли.
TWordEl* TSpecialWords::MoveQuestionParticle(TWordEl* el) {
    TWordEl* next = el->Next;
    if (!next || GapBefore(el) == ' ' || OpensClause(next)) {
        Keep(el, "или"_cp1251);
        return next;
    }
    const int32_t ne = Source("не"_cp1251);
    TWordEl* c = next->Readings && next->Readings->WordNo == ne && SepAfter(el) == ' ' ? next : el;
    TWordEl* head = c;
    if (c->Next) {
        const TNounPhrase phrase = FindNounPhrase(module_, c->Next, false, true);
        if (phrase.Found) head = phrase.Bound;
    }
    TWordEl* stop = head->Next;
    while (c->Next && SepAfter(c) == ' ' && c != stop) c = c->Next;
    if (c == el) return next;
    el->EndPos = SpacesAfter(el->EndPos, next->StartPos);
    MoveElement(el, c, false);
    Keep(el, "ли"_cp1251);
    return next;
}

// по-/па- and the adverb after it are one word.
void TSpecialWords::JoinHyphenAdverb(TWordEl*& el) {
    TWordEl* adverb = el->Next;
    if (!adverb || SepAfter(el) != '-') return;
    if (!AnyReading(adverb, IsHyphenAdverbReading)) return;
    adverb->StartPos = el->StartPos;
    adverb->CaseKind = el->CaseKind;
    FreeElements(el, 1);
    RemoveWordForms(adverb->Trans, [](const TWordForm& t) { return t.Kind != kAdjective || t.Form != 25; });
    for (TWordForm* t = adverb->Trans; t; t = t->Next) t->StartsColloc = true;  // the preferred adverb
    el = adverb;
}

// -то after a word: вось, with the hyphen become a space.
void TSpecialWords::HyphenedTo(TWordEl* el) {
    TWordEl* prev = el->Prev;
    if (!prev || SepAfter(prev) != '-') return;
    Keep(el, "вось"_cp1251);
    for (int pos = prev->EndPos; pos < el->StartPos; ++pos)
        if (SourceText[static_cast<std::size_t>(pos - 1)] == '-') SourceText[static_cast<std::size_t>(pos - 1)] = ' ';
    prev->SepClass = ' ';
}

TWordEl* TSpecialWords::Apply(TWordEl* el) {
    if (IsInitial(el)) {
        FreeWordForms(el->Trans);
        return el->Next;
    }
    TWordForm* special = el->Readings;
    while (special && !special->IsSpecial) special = special->Next;
    if (!special) return el->Next;
    special->IsSpecial = false;
    const int32_t word = special->WordNo;
    if (SourceLang == kRussian) {
        if (word == Source("да"_cp1251) || word == Source("нет"_cp1251)) {
            const bool inSentence = SepAfter(el) == ' ' || GapBefore(el) == ' ';
            if (word == Source("да"_cp1251))
                Keep(el, inSentence ? "ды"_cp1251 : "так"_cp1251);
            else
                Keep(el, inSentence ? "няма"_cp1251 : "не"_cp1251);
        } else if (word == Source("ли"_cp1251) || word == Source("ль"_cp1251)) {
            return MoveParticleBeforeVerb(el);
        } else if (word == Source("по"_cp1251)) {
            JoinHyphenAdverb(el);
        } else if (word == Source("о"_cp1251)) {
            // пра takes the accusative, which only a noun phrase's
            // translated words are moved into (о новом доме: пра новы дом;
            // but о том, что: аб тым, што): elsewhere the ranking stands.
            if (SepAfter(el) != ' ')
                Keep(el, "о"_cp1251);
            else if (MovablePhraseAfter(el))
                Keep(el, "пра"_cp1251);
        } else if (word == Source("то"_cp1251)) {
            HyphenedTo(el);
        }
        return el->Next;
    }
    if (word == Source("ці"_cp1251)) return MoveQuestionParticle(el);
    if (word == Source("як"_cp1251, "які"_cp1251)) {
        if (special->Form <= 24) {
            // After a comma які opens a relative clause unless a noun follows
            // it (кніга, якую я чытаю; кніга, якую яны чытаюць).
            // які-небудзь, які-колечы are indefinite, never relative.
            const uint8_t next = el->Next && SepAfter(el) == ' ' ? KindSumOf(el->Next) : 0;
            const bool nominalFollows = (next == kNoun || (next == kAdjective && GapBefore(el) != ',')) &&
                                        !IsPersonalPronoun(module_, el->Next);
            const bool asks = nominalFollows || SepAfter(el) == '-';
            const std::string_view stem = asks ? "как"_cp1251 : "котор"_cp1251;
            const std::string_view lemma = asks ? "какой"_cp1251 : "который"_cp1251;
            KeepTranslation(el, module_.SpecialWordNo(kRussian, std::string(stem), std::string(lemma)));
        }
    } else if (word == Source("па"_cp1251)) {
        JoinHyphenAdverb(el);
    } else if (word == Source("з"_cp1251) || word == Source("са"_cp1251)) {
        ChooseFromPreposition(el);
    }
    return el->Next;
}

}  // namespace

void ApplySpecialWords(TBelModule& module) {
    TSpecialWords rules(module);
    for (TWordEl* el = ElementList; el;) {
        rules.KeepPossessiveU(el);
        rules.ChooseAgo(el);
        rules.ChooseWhenInQuestion(el);
        rules.ChooseByGovernedCase(el);
        el = rules.Apply(el);
    }
}

int32_t UnchangeableNo(TBelModule& module, int lang, std::string_view text, bool preposition) {
    static TEntryMemo<int32_t> memo;
    const std::optional<uint64_t> key = ShortTextKey(text, (lang == 1 ? 2u : 0u) | (preposition ? 1u : 0u));
    if (!key) return LocateUnchangeableNo(module, lang, text, preposition);
    return memo.Get(module, *key, [&] { return LocateUnchangeableNo(module, lang, text, preposition); });
}

}  // namespace kunimor
