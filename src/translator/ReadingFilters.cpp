#include "translator/ReadingFilters.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "dictionary/BelModule.h"
#include "dictionary/LookupSettings.h"
#include "dictionary/Schema.h"
#include "ground/Cp1251Literal.h"
#include "ground/Direction.h"
#include "ground/Language.h"
#include "morphology/FormCodes.h"
#include "morphology/FormSynthesis.h"
#include "ground/LetterCase.h"
#include "morphology/WordKind.h"
#include "translator/ElementList.h"
#include "translator/PhraseFinders.h"
#include "translator/SourceText.h"
#include "translator/VerbGroups.h"

namespace kunimor {
namespace {

bool ThemeSelected(TBelModule& module, int theme) {
    const Value selected = module.tblTheme().Lookup("No", {Value(int32_t{theme})}, "Selected");
    return !selected.IsNull() && selected.AsBool();
}

// Keeps the candidates with the flag or those without it, when the list
// has both.
void KeepByFlag(TWordForm*& list, bool TWordForm::*flag, bool keepFlagged) {
    bool with = false, without = false;
    for (const TWordForm* f = list; f; f = f->Next) (f->*flag ? with : without) = true;
    if (with && without) RemoveWordForms(list, [&](const TWordForm& f) { return f.*flag != keepFlagged; });
}

// Expert mode off while the filter only asks whether translations exist:
// the lookup of the translations reports what lacks one.
struct TQuietLookups {
    TQuietLookups() = default;
    TQuietLookups(const TQuietLookups&) = delete;
    TQuietLookups& operator=(const TQuietLookups&) = delete;
    ~TQuietLookups() { AdvTrans = expert; }
    bool expert = std::exchange(AdvTrans, false);
};

// The forms a verb of the second conjugation writes alike: положите,
// зачыніце; and the nominative of вы.
constexpr int kFuturePluralForm = 5;
constexpr int kImperativeSingularForm = 14;
constexpr int kImperativePluralForm = 15;
constexpr int kYouPluralForm = 7;
constexpr int kPastMasculineForm = 9;
constexpr int kPastPluralForm = 12;

bool IsHyphenForm(const TWordForm& f) { return (f.Kind == kNoun && f.Form == 13) || IsHyphenAdverbReading(f); }

}  // namespace

void FilterThemes(TBelModule& module, TWordForm*& list) {
    bool keeper = false, deselected = false;
    for (TWordForm* f = list; f; f = f->Next) {
        if (f->Theme == 0 || ThemeSelected(module, f->Theme)) {
            f->Theme = 0;
            keeper = true;
        } else {
            deselected = true;
        }
    }
    if (!deselected) return;
    if (keeper) {
        RemoveWordForms(list, [](const TWordForm& f) { return f.Theme != 0; });
    } else {
        for (TWordForm* f = list; f; f = f->Next) f->Inexact = true;
    }
}

void KeepTranslatableReadings(TBelModule& module) {
    const TQuietLookups quiet;
    for (TWordEl* el = ElementList; el; el = el->Next) {
        if (!el->Readings || !el->Readings->Next) continue;
        // Forms of one word share its translations: asked once per word.
        std::vector<int32_t> untranslatable;
        std::vector<int32_t> asked;
        for (const TWordForm* r = el->Readings; r; r = r->Next) {
            if (std::find(asked.begin(), asked.end(), r->WordNo) != asked.end()) continue;
            asked.push_back(r->WordNo);
            if (!module.ForEachTranslation(r->WordNo, r->Kind, nullptr, r->FormVar, r->Form))
                untranslatable.push_back(r->WordNo);
        }
        if (untranslatable.empty() || untranslatable.size() == asked.size()) continue;
        RemoveWordForms(el->Readings, [&](const TWordForm& f) {
            return std::find(untranslatable.begin(), untranslatable.end(), f.WordNo) != untranslatable.end();
        });
    }
}

namespace {

// The words of el's readings of a kind (kinds: bits of KindBit) and those
// of them the dictionary lists under the very form written without it
// being their first form; listed is empty unless other words remain.
struct TFormEntries {
    std::vector<int32_t> words;
    std::vector<int32_t> listed;
    bool Listed(int32_t word) const { return std::find(listed.begin(), listed.end(), word) != listed.end(); }
};

TFormEntries FindFormEntries(TBelModule& module, const TWordEl* el, unsigned kinds) {
    TFormEntries entries;
    std::vector<int32_t> inFirstForm;
    for (const TWordForm* r = el->Readings; r; r = r->Next) {
        if (!((kinds >> r->Kind) & 1)) continue;
        if (std::find(entries.words.begin(), entries.words.end(), r->WordNo) == entries.words.end())
            entries.words.push_back(r->WordNo);
        if (r->Form == 1) inFirstForm.push_back(r->WordNo);
    }
    if (entries.words.size() < 2) return entries;
    const std::string written = LowerCaseCyr(WrittenText(*el));
    for (const int32_t word : entries.words)
        if (std::find(inFirstForm.begin(), inFirstForm.end(), word) == inFirstForm.end() &&
            DictionaryForm(module, word) == written)
            entries.listed.push_back(word);
    if (entries.listed.size() == entries.words.size()) entries.listed.clear();
    return entries;
}

// A word after which an infinitive is at home: a verb (хочу есть) or a
// word of need or possibility (надо есть, трэба ісці).
bool GovernsInfinitive(TWordEl* el) {
    static constexpr std::string_view kRussianWords[] = {"можно"_cp1251, "нужно"_cp1251, "надо"_cp1251,
                                                         "нельзя"_cp1251, "пора"_cp1251, "необходимо"_cp1251};
    static constexpr std::string_view kBelarusianWords[] = {"можна"_cp1251, "трэба"_cp1251, "нельга"_cp1251,
                                                            "пара"_cp1251,  "варта"_cp1251, "неабходна"_cp1251};
    if (!el || SepAfter(el) != ' ') return false;
    if (AnyReading(el, [](const TWordForm& f) { return IsVerb(f.Kind); })) return true;
    return WrittenAsOneOf(*el, SourceLang == kRussian ? kRussianWords : kBelarusianWords);
}

}  // namespace

void PreferFormEntries(TBelModule& module) {
    constexpr unsigned kVerbs = (1u << kPerfectiveVerb) | (1u << kImperfectiveVerb);
    for (TWordEl* el = ElementList; el; el = el->Next) {
        if (!el->Readings || !el->Readings->Next) continue;
        const TFormEntries nouns = FindFormEntries(module, el, 1u << kNoun);
        if (!nouns.listed.empty())
            RemoveWordForms(el->Readings, [&](const TWordForm& f) { return f.Kind == kNoun && !nouns.Listed(f.WordNo); });
        // Of verbs only another's infinitive gives way, and only where no
        // word before it calls for one (у файла есть имя; хочу есть).
        const TFormEntries verbs = FindFormEntries(module, el, kVerbs);
        if (!verbs.listed.empty() && !GovernsInfinitive(el->Prev))
            RemoveWordForms(el->Readings, [&](const TWordForm& f) {
                return IsVerb(f.Kind) && f.Form == 1 && !verbs.Listed(f.WordNo);
            });
    }
}

namespace {

// The number of the Belarusian demonstrative гэты; 0 when the dictionary
// lacks it.
int32_t DemonstrativeNo(TBelModule& module) {
    const std::string stem("гэт"_cp1251);
    Table& words = module.WordsTable(kBelarusian);
    if (!words.Locate("Osnova", {Value(stem)})) return 0;
    std::vector<int32_t> candidates;
    for (; !words.Eof() && words.GetString(WordsField::Osnova) == stem; words.Next())
        candidates.push_back(words.GetInt(WordsField::No));
    for (const int32_t word : candidates)
        if (DictionaryForm(module, word) == "гэты"_cp1251) return word;
    return 0;
}

bool IsNominativeNoun(const TWordForm& f) { return f.Kind == kNoun && IsNominalReading(f) && f.Case == 1; }

// A predicate can follow: a verb, or an adjective in the nominative.
bool MayBePredicate(const TWordForm& f) {
    return IsVerb(f.Kind) || (f.Kind == kAdjective && IsNominalReading(f) && f.Case == 1);
}

}  // namespace

void ReadDemonstrativeGeta(TBelModule& module) {
    if (SourceLang != kBelarusian) return;
    int32_t demonstrative = -1;
    for (TWordEl* el = ElementList; el; el = el->Next) {
        TWordEl* noun = el->Next;
        if (!noun || !noun->Next || SepAfter(el) != ' ' || SepAfter(noun) != ' ') continue;
        if (LowerCaseCyr(WrittenText(*el)) != "гэта"_cp1251 || !AnyReading(noun, IsNominativeNoun)) continue;
        // Adverbs and particles may stand before the predicate (вельмі, не).
        TWordEl* predicate = noun->Next;
        while (predicate->Next && SepAfter(predicate) == ' ' && IsAdverbOrParticle(*predicate)) predicate = predicate->Next;
        if (IsPersonalPronoun(module, noun) || !AnyReading(predicate, MayBePredicate) ||
            AnyReading(predicate, [](const TWordForm& f) { return f.Kind == kNoun; }))
            continue;
        if (demonstrative < 0) demonstrative = DemonstrativeNo(module);
        if (demonstrative == 0) return;
        unsigned genders = 0;
        for (const TWordForm* f = noun->Readings; f; f = f->Next)
            if (IsNominativeNoun(*f)) genders |= 1u << f->Gender;
        FreeWordForms(el->Readings);
        for (int gender = kMasculine; gender <= kPlural; ++gender) {
            if (!((genders >> gender) & 1)) continue;
            TWordForm f;
            f.WordNo = demonstrative;
            f.Kind = kAdjective;
            f.Form = static_cast<uint8_t>(AdjForm(1, gender));
            f.Gender = static_cast<uint8_t>(gender);
            f.Case = 1;
            AppendWordForm(el->Readings, f);
        }
        KindSumOf(el);
    }
}

void ReadEtoBeforeOtherWords() {
    if (SourceLang != kRussian) return;
    for (TWordEl* el = ElementList; el; el = el->Next) {
        if (!AnyReading(el, [](const TWordForm& f) { return f.Kind == kUnchangeable; }) ||
            LowerCaseCyr(WrittenText(*el)) != "это"_cp1251)
            continue;
        // After a dash это stands for what went before (GNOME — это ...).
        std::size_t before = static_cast<std::size_t>(el->StartPos - 1);
        while (before > 0 && SourceText[before - 1] == ' ') --before;
        const bool afterDash = before > 0 && std::string_view("-\x96\x97").find(SourceText[before - 1]) != std::string_view::npos;
        const auto agreesWith = [el](const TWordForm& a) {
            const auto agrees = [&a](const TWordForm& n) {
                return IsNominalReading(n) && n.Case == a.Case && n.Gender == a.Gender;
            };
            // over the adjectives between it and the noun (это новое окно)
            for (TWordEl* next = el; next->Next && SepAfter(next) == ' ';) {
                next = next->Next;
                if (AnyReading(next, [&](const TWordForm& n) { return n.Kind == kNoun && agrees(n); })) return true;
                if (!AnyReading(next, [&](const TWordForm& n) { return n.Kind == kAdjective && agrees(n); })) return false;
            }
            return false;
        };
        if (afterDash || !AnyReading(el, [&](const TWordForm& a) { return a.Kind == kAdjective && agreesWith(a); }))
            RemoveWordForms(el->Readings, [](const TWordForm& f) { return f.Kind == kAdjective; });
    }
}

void FilterCapitals() {
    for (TWordEl* el = ElementList; el; el = el->Next) {
        KeepByFlag(el->Readings, &TWordForm::IsAbbrWord, el->CaseKind == TCasePattern::csUpper);
        // A sentence starts with a capital anyway, so there the common word
        // goes before a name (Яны: they, not the plural of Ян).
        const bool nameByCapital = el != ElementList && el->CaseKind == TCasePattern::csCapital;
        KeepByFlag(el->Readings, &TWordForm::IsProper, nameByCapital);
    }
}

void FilterHyphenForms() {
    if (!ElementList) return;
    for (TWordEl* el = ElementList->Next; el; el = el->Next) {
        bool hyphen = false, other = false;
        for (const TWordForm* f = el->Readings; f; f = f->Next) (IsHyphenForm(*f) ? hyphen : other) = true;
        if (!hyphen || !other) continue;
        if (el->Next && SepAfter(el) == '-')
            RemoveWordForms(el->Readings, [](const TWordForm& f) { return !IsHyphenForm(f); });
        else
            RemoveWordForms(el->Readings, [](const TWordForm& f) { return f.Kind == kNoun && f.Form == 13; });
    }
}

void PreferPersonalPronouns(const TBelModule& module) {
    const auto personal = [&module](const TWordForm& f) {
        return f.WordNo == module.SrcYaWordNo || f.WordNo == module.SrcTyWordNo;
    };
    // In the nominative the generator keeps some pronouns as words of their
    // own (вы), which are no other noun.
    const auto oblique = [&personal](const TWordForm& f) { return personal(f) && f.Case != 1; };
    // The oblique forms of ён, яна, яно, яны (он, она, оно, они), which the
    // generators keep as adjectives of their own: their nouns written alike
    // are rare (яму: to him, not the pit).
    static constexpr std::string_view kThirdPersonBe[] = {"яго"_cp1251, "яму"_cp1251, "ім"_cp1251, "ёй"_cp1251,
                                                          "яе"_cp1251,  "іх"_cp1251,  "імі"_cp1251, "ёю"_cp1251};
    static constexpr std::string_view kThirdPersonRu[] = {"его"_cp1251, "ему"_cp1251, "им"_cp1251, "ей"_cp1251,
                                                          "ее"_cp1251,  "их"_cp1251,  "ими"_cp1251, "ею"_cp1251};
    const std::span<const std::string_view> thirdPerson =
        SourceLang == kBelarusian ? std::span<const std::string_view>(kThirdPersonBe) : kThirdPersonRu;
    // An adjective agreeing with the noun before it makes it the noun (глыбокую яму).
    const auto attributeBefore = [](TWordEl* el) {
        TWordEl* prev = el->Prev;
        return prev && SepAfter(prev) == ' ' && AnyReading(prev, [el](const TWordForm& a) {
                   return a.Kind == kAdjective && AnyReading(el, [&a](const TWordForm& n) {
                              return n.Kind == kNoun && n.Case == a.Case && n.Gender == a.Gender;
                          });
               });
    };
    for (TWordEl* el = ElementList; el; el = el->Next) {
        // The written text is looked at last: only a word read as an
        // adjective and as a noun or verb can be one to mend.
        const bool thirdPersonForm = AnyReading(el, [](const TWordForm& f) { return f.Kind == kAdjective; }) &&
                                     AnyReading(el, [](const TWordForm& f) { return f.Kind == kNoun || IsVerb(f.Kind); }) &&
                                     WrittenAsOneOf(*el, thirdPerson) && !attributeBefore(el);
        if (!thirdPersonForm && !AnyReading(el, personal)) continue;
        const bool nounsGo = thirdPersonForm || AnyReading(el, oblique);
        RemoveWordForms(el->Readings, [&](const TWordForm& f) {
            return IsVerb(f.Kind) || (nounsGo && f.Kind == kNoun && !personal(f));
        });
    }
}

void PreferVerbsToShortForms() {
    const auto isShort = [](const TWordForm& f) { return f.Kind == kAdjective && f.FormVar == 1 && f.Form <= 4; };
    for (TWordEl* el = ElementList; el; el = el->Next) {
        bool verb = false, shortForm = false;
        for (const TWordForm* f = el->Readings; f; f = f->Next) {
            verb |= IsVerb(f->Kind) && BaseVerbForm(f->Form) >= kPastMasculineForm && BaseVerbForm(f->Form) <= kPastPluralForm;
            shortForm |= isShort(*f);
        }
        if (verb && shortForm) RemoveWordForms(el->Readings, isShort);
    }
}

namespace {

bool IsShortNominative(const TWordForm& f) { return f.Kind == kAdjective && f.FormVar == 1 && f.Form >= 1 && f.Form <= 4; }

// Bit g for each gender/number g a nominative noun reading of el has.
unsigned NominativeNounGenders(const TWordEl* el) {
    unsigned genders = 0;
    for (const TWordForm* f = el->Readings; f; f = f->Next)
        if (f->Kind == kNoun && IsNominalReading(*f) && f->Case == 1) genders |= 1u << f->Gender;
    return genders;
}

// Bit g for each gender/number g of a past or third-person verb reading of
// el (был, будет).
unsigned VerbGenders(const TWordEl* el) {
    unsigned genders = 0;
    for (const TWordForm* f = el->Readings; f; f = f->Next) {
        const int form = BaseVerbForm(f->Form);
        if (IsVerb(f->Kind) && (form == 6 || form == 7 || (form >= kPastMasculineForm && form <= kPastPluralForm)))
            genders |= static_cast<unsigned>(VerbGNMask(f->Form));
    }
    return genders;
}

// The genders/numbers a predicate after el may take: from a noun in the
// nominative, or from a verb, and then (named) from its subject before it.
struct TPredicateGenders {
    unsigned Any = 0;
    unsigned Named = 0;
};

TPredicateGenders PredicateGendersAfter(TWordEl* el) {
    const unsigned nouns = NominativeNounGenders(el);
    const unsigned verbs = VerbGenders(el);
    unsigned named = nouns;
    if (verbs && el->Prev && SepAfter(el->Prev) == ' ') named |= NominativeNounGenders(el->Prev) & verbs;
    return {nouns | verbs, named};
}

// The clause ends after el, or goes on with an infinitive (готов помочь)
// or, after a verb, with a preposition (был готов к).
bool EndsPredicate(TWordEl* el) {
    const char sep = SepAfter(el);
    if (sep == '-') return false;
    if (!el->Next || sep != ' ') return true;
    const bool afterVerb = AnyReading(el->Prev, [](const TWordForm& f) { return IsVerb(f.Kind); });
    return AnyReading(el->Next, [afterVerb](const TWordForm& f) {
        return (afterVerb && f.Kind == kUnchangeable && f.PrepCases != 0) || (IsVerb(f.Kind) && f.Form == 1);
    });
}

}  // namespace

void PreferShortPredicates(TBelModule& module) {
    const auto shortIn = [](unsigned genders) {
        return [genders](const TWordForm& f) { return IsShortNominative(f) && ((genders >> f.Gender) & 1); };
    };
    for (TWordEl* el = ElementList; el; el = el->Next) {
        if (!el->Prev || SepAfter(el->Prev) != ' ' || LineBreakAfter(el->Prev) || !EndsPredicate(el)) continue;
        const TPredicateGenders genders = PredicateGendersAfter(el->Prev);
        // A genitive plural of things written like a short form is common
        // after a noun (список файлов, not файловый); one of beings is not
        // (отчёт готов, not of Goths).
        const bool beings = AnyReading(el, [](const TWordForm& f) { return f.Kind == kNoun; }) && IsAnimateNoun(module, el) &&
                            AnyReading(el, shortIn(genders.Any));
        // Without a subject named the neuter is the state (будет холодно).
        const bool adverbs = AnyReading(el, shortIn(genders.Named));
        if (!beings && !adverbs) continue;
        RemoveWordForms(el->Readings, [&](const TWordForm& f) { return (beings && f.Kind == kNoun) || (adverbs && IsAdverbReading(f)); });
        KindSumOf(el);
    }
}

namespace {

// The verb forms that carry their own subject: the first and second
// persons and the imperative.
bool IsPersonalVerbForm(const TWordForm& f) {
    if (!IsVerb(f.Kind)) return false;
    const int form = BaseVerbForm(f.Form);
    return (form >= 2 && form <= 5) || form == 14 || form == kImperativePluralForm;
}

// After a comma an adjective is rather the noun's before it (з кармай,
// меншай за...): only a sentence's first word is taken.
bool OpensSentence(const TWordEl* el) {
    return !el->Prev || SourceRange(el->Prev->EndPos, el->StartPos).find_first_of(".!?\n") != std::string::npos;
}

// Some adjective reading of el agrees with a reading of the word after it.
bool AgreesWithNext(TWordEl* el) {
    if (!el->Next || SepAfter(el) != ' ') return false;
    return AnyReading(el, [next = el->Next](const TWordForm& a) {
        return a.Kind == kAdjective && IsNominalReading(a) &&
               AnyReading(next, [&a](const TWordForm& n) {
                   return IsNominalReading(n) && n.Case == a.Case && n.Gender == a.Gender;
               });
    });
}

}  // namespace

void PreferPersonalVerbsOpeningSentences() {
    for (TWordEl* el = ElementList; el; el = el->Next) {
        if (!OpensSentence(el) || !AnyReading(el, IsPersonalVerbForm)) continue;
        const auto nominal = [](const TWordForm& f) { return f.Kind == kNoun || f.Kind == kAdjective; };
        const auto nominative = [](const TWordForm& f) { return IsNominalReading(f) && f.Case == 1; };
        if (!AnyReading(el, nominal) || AnyReading(el, nominative) || AgreesWithNext(el)) continue;
        RemoveWordForms(el->Readings, nominal);
        KindSumOf(el);
    }
}

namespace {

bool IsTimeQuantifier(const TWordEl& el) {
    static constexpr std::string_view kRussianWords[] = {"каждый"_cp1251, "каждое"_cp1251, "каждые"_cp1251, "весь"_cp1251,
                                                    "всё"_cp1251,    "все"_cp1251,    "целый"_cp1251,  "целое"_cp1251,
                                                    "целые"_cp1251};
    static constexpr std::string_view kBelarusianWords[] = {"кожны"_cp1251, "кожнае"_cp1251, "кожныя"_cp1251, "увесь"_cp1251,
                                                       "ўвесь"_cp1251, "усё"_cp1251,    "ўсё"_cp1251,    "усе"_cp1251,
                                                       "ўсе"_cp1251,   "цэлы"_cp1251,   "цэлае"_cp1251,  "цэлыя"_cp1251};
    using TWords = std::span<const std::string_view>;
    return WrittenAsOneOf(el, SourceLang == kRussian ? TWords(kRussianWords) : TWords(kBelarusianWords));
}

bool IsTimeNoun(TBelModule& module, const TWordEl* el) {
    static constexpr std::string_view kRussianWords[] = {
        "утро"_cp1251,    "вечер"_cp1251,   "день"_cp1251,    "ночь"_cp1251,     "неделя"_cp1251,  "месяц"_cp1251,
        "год"_cp1251,     "лето"_cp1251,    "зима"_cp1251,    "осень"_cp1251,    "весна"_cp1251,   "время"_cp1251,
        "час"_cp1251,     "минута"_cp1251,  "раз"_cp1251,     "сутки"_cp1251,    "вторник"_cp1251, "четверг"_cp1251,
        "понедельник"_cp1251, "воскресенье"_cp1251};
    static constexpr std::string_view kBelarusianWords[] = {
        "раніца"_cp1251,  "вечар"_cp1251,   "дзень"_cp1251,   "ноч"_cp1251,      "тыдзень"_cp1251, "месяц"_cp1251,
        "год"_cp1251,     "лета"_cp1251,    "зіма"_cp1251,    "восень"_cp1251,   "вясна"_cp1251,   "час"_cp1251,
        "гадзіна"_cp1251, "хвіліна"_cp1251, "раз"_cp1251,     "суткі"_cp1251,    "аўторак"_cp1251, "чацвер"_cp1251,
        "панядзелак"_cp1251, "нядзеля"_cp1251};
    using TWords = std::span<const std::string_view>;
    const TWords lemmas = SourceLang == kRussian ? TWords(kRussianWords) : TWords(kBelarusianWords);
    for (const TWordForm* f = el->Readings; f; f = f->Next)
        if (f->Kind == kNoun && std::find(lemmas.begin(), lemmas.end(), DictionaryForm(module, f->WordNo)) != lemmas.end())
            return true;
    return false;
}

bool IsNominativeReading(const TWordForm& f) { return IsNominalReading(f) && f.Case == 1; }

// A verb follows the noun with no other subject after it (каждое утро
// начинается; but всю ночь шёл дождь).
bool MayBeSubjectOfVerbAfter(TWordEl* noun) {
    TWordEl* verb = noun->Next;
    if (!verb || SepAfter(noun) != ' ' || !AnyReading(verb, [](const TWordForm& f) { return IsVerb(f.Kind); })) return false;
    return !(verb->Next && SepAfter(verb) == ' ' &&
             AnyReading(verb->Next, [](const TWordForm& f) { return f.Kind == kNoun && IsNominativeReading(f); }));
}
bool IsAccusativeReading(const TWordForm& f) { return IsNominalReading(f) && f.Case == 4; }

}  // namespace

void ReadTimeAccusatives(TBelModule& module) {
    for (TWordEl* el = ElementList; el && el->Next; el = el->Next) {
        TWordEl* noun = el->Next;
        if (SepAfter(el) != ' ' || !AnyReading(el, IsAccusativeReading) || !AnyReading(noun, IsAccusativeReading) ||
            !IsTimeQuantifier(*el) || MayBeSubjectOfVerbAfter(noun) || !IsTimeNoun(module, noun))
            continue;
        RemoveWordForms(el->Readings, IsNominativeReading);
        RemoveWordForms(noun->Readings, IsNominativeReading);
    }
}

namespace {

constexpr int kAdverbForm = 25, kComparativeForm = 26;

// Form formNo of source word wordNo (main), empty when it has none.
std::string SourceForm(TBelModule& module, int32_t wordNo, int formNo) {
    module.LoadWord(SourceLang, wordNo);
    std::string form;
    if (!TryBuildForm(SourceLang, module.CurWord.Osnova, module.CurEtalon.Forms, true, form, false, formNo)) return {};
    return form;
}

}  // namespace

void PreferPositivesToComparatives(TBelModule& module) {
    for (TWordEl* el = ElementList; el; el = el->Next) {
        std::vector<int32_t> adjectives;
        for (const TWordForm* f = el->Readings; f; f = f->Next)
            if (f->Kind == kAdjective && std::find(adjectives.begin(), adjectives.end(), f->WordNo) == adjectives.end())
                adjectives.push_back(f->WordNo);
        if (adjectives.size() < 2) continue;
        std::vector<int32_t> comparatives;
        for (const int32_t positive : adjectives) {
            const std::string comparative = SourceForm(module, positive, kComparativeForm);
            if (comparative.empty()) continue;
            for (const int32_t other : adjectives)
                if (other != positive && SourceForm(module, other, kAdverbForm) == comparative) comparatives.push_back(other);
        }
        if (comparatives.empty() || comparatives.size() == adjectives.size()) continue;
        RemoveWordForms(el->Readings, [&](const TWordForm& f) {
            return f.Kind == kAdjective && std::find(comparatives.begin(), comparatives.end(), f.WordNo) != comparatives.end();
        });
    }
}

namespace {

// What can stand by стоить and not стоять: an amount or a price next to
// it, an infinitive in its clause (стоит ли переходить, отключать это
// стоит только), сколько before it (сколько это стоит).
bool TellsACost(TWordEl* verb) {
    static constexpr std::string_view kAmounts[] = {
        "дорого"_cp1251,  "дешево"_cp1251,  "дёшево"_cp1251, "денег"_cp1251,  "того"_cp1251,   "больше"_cp1251,
        "меньше"_cp1251,  "столько"_cp1251, "много"_cp1251,  "немного"_cp1251, "мало"_cp1251,  "копейку"_cp1251,
        "рубль"_cp1251,   "рубля"_cp1251,   "рублей"_cp1251, "ничего"_cp1251, "около"_cp1251,  "всего"_cp1251,
        "недорого"_cp1251, "миллион"_cp1251, "тысячу"_cp1251, "сто"_cp1251};
    static constexpr std::string_view kHowMuch[] = {"сколько"_cp1251};
    std::size_t after = static_cast<std::size_t>(verb->EndPos - 1);
    while (after < SourceText.size() && SourceText[after] == ' ') ++after;
    if (after < SourceText.size() && SourceText[after] >= '0' && SourceText[after] <= '9') return true;
    if (verb->Prev && SepAfter(verb->Prev) == ' ' && WrittenAsOneOf(*verb->Prev, kAmounts)) return true;
    if (verb->Next && SepAfter(verb) == ' ' && WrittenAsOneOf(*verb->Next, kAmounts)) return true;
    const auto infinitive = [](const TWordForm& f) { return IsVerb(f.Kind) && f.Form == 1; };
    const auto inClause = [](TWordEl* el) { return SepAfter(el) == ' ' || SepAfter(el) == '-'; };
    for (TWordEl* el = verb; el->Prev && inClause(el->Prev); el = el->Prev)
        if (AnyReading(el->Prev, infinitive) || WrittenAsOneOf(*el->Prev, kHowMuch)) return true;
    for (TWordEl* el = verb; el->Next && inClause(el); el = el->Next)
        if (AnyReading(el->Next, infinitive)) return true;
    return false;
}

}  // namespace

void ChooseCostOrStand(TBelModule& module) {
    if (SourceLang != kRussian) return;
    for (TWordEl* el = ElementList; el; el = el->Next) {
        // Only a word read as two verbs can be both; most are not, and their
        // dictionary forms need not be built.
        int32_t firstVerb = 0;
        const bool twoVerbs = AnyReading(el, [&firstVerb](const TWordForm& f) {
            if (!IsVerb(f.Kind)) return false;
            if (!firstVerb) firstVerb = f.WordNo;
            return f.WordNo != firstVerb;
        });
        if (!twoVerbs) continue;
        int32_t cost = 0, stand = 0;
        for (const TWordForm* f = el->Readings; f; f = f->Next) {
            if (!IsVerb(f->Kind)) continue;
            const std::string lemma = DictionaryForm(module, f->WordNo);
            if (lemma == "стоить"_cp1251) cost = f->WordNo;
            if (lemma == "стоять"_cp1251) stand = f->WordNo;
        }
        if (!cost || !stand) continue;
        const int32_t dropped = TellsACost(el) ? stand : cost;
        RemoveWordForms(el->Readings, [dropped](const TWordForm& f) { return f.WordNo == dropped; });
    }
}

void ChooseImperativeOrFuture(const TBelModule& module) {
    bool youPlural = false;
    for (const TWordEl* el = ElementList; el && !youPlural; el = el->Next)
        for (const TWordForm* f = el->Readings; f && !youPlural; f = f->Next)
            youPlural = f->WordNo == module.SrcTyWordNo && f->Kind == kNoun && f->Form == kYouPluralForm;
    for (TWordEl* el = ElementList; el; el = el->Next) {
        bool future = false, imperative = false;
        for (const TWordForm* f = el->Readings; f; f = f->Next) {
            if (!IsVerb(f->Kind)) continue;
            future |= BaseVerbForm(f->Form) == kFuturePluralForm;
            imperative |= BaseVerbForm(f->Form) == kImperativePluralForm;
        }
        if (!future || !imperative) continue;
        const int dropped = youPlural ? kImperativePluralForm : kFuturePluralForm;
        RemoveWordForms(el->Readings, [dropped](const TWordForm& f) { return IsVerb(f.Kind) && BaseVerbForm(f.Form) == dropped; });
    }
}

void ChoosePastAfterSubject() {
    const auto imperative = [](const TWordForm& f) {
        const int form = BaseVerbForm(f.Form);
        return IsVerb(f.Kind) && (form == kImperativeSingularForm || form == kImperativePluralForm);
    };
    const auto past = [](const TWordForm& f) {
        const int form = BaseVerbForm(f.Form);
        return IsVerb(f.Kind) && form >= kPastMasculineForm && form <= kPastPluralForm;
    };
    // A word that may be a function word (як: how, or a yak) names no subject.
    const auto subject = [](TWordEl* el) {
        return el && SepAfter(el) == ' ' && !(KindSetOf(el) & ~kNominalKinds) &&
               AnyReading(el, [](const TWordForm& f) { return IsNominalReading(f) && f.Case == 1; });
    };
    for (TWordEl* el = ElementList; el; el = el->Next)
        if (subject(el->Prev) && AnyReading(el, imperative) && AnyReading(el, past))
            RemoveWordForms(el->Readings, imperative);
}

}  // namespace kunimor
