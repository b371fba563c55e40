#include "translator/PaucalNumerals.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "ground/Cp1251Literal.h"
#include "ground/Direction.h"
#include "ground/Language.h"
#include "ground/LetterCase.h"
#include "morphology/FormCodes.h"
#include "morphology/WordKind.h"
#include "translator/ElementList.h"
#include "translator/PhraseFinders.h"
#include "translator/WrittenNumbers.h"

namespace kunimor {
namespace {

// Noun forms: genitive singular, nominative and accusative plural;
// adjective forms: nominative, genitive and accusative plural.
constexpr int kNounGenSg = 2, kNounNomPl = 7, kNounAccPl = 10;
constexpr int kAdjNomPl = 4, kAdjGenPl = 8, kAdjAccPl = 16;
constexpr int kMaxAttributes = 3;

bool IsPaucalNumeral(const TWordEl* el) {
    static constexpr std::array<std::string_view, 6> russian = {"два"_cp1251, "две"_cp1251, "три"_cp1251,
                                                                "четыре"_cp1251, "оба"_cp1251, "обе"_cp1251};
    static constexpr std::array<std::string_view, 6> belarusian = {
        "два"_cp1251, "дзве"_cp1251, "тры"_cp1251, "чатыры"_cp1251, "абодва"_cp1251, "абедзве"_cp1251};
    const auto& words = SourceLang == kRussian ? russian : belarusian;
    const std::string written = LowerCaseCyr(WrittenText(*el));
    if (std::find(words.begin(), words.end(), written) == words.end()) return false;
    for (const TWordForm* t = el->Trans; t; t = t->Next)
        if (t->Kind == kAdjective && (t->Form == kAdjNomPl || t->Form == kAdjAccPl)) return true;
    return false;
}

void SetNounForm(TWordForm& t, int form) {
    t.Form = static_cast<uint8_t>(form);
    t.Case = static_cast<uint8_t>((form - 1) % 6 + 1);
    t.Gender = static_cast<uint8_t>(form > 6 ? kPlural : t.RodChislo);
}

void SetAdjForm(TWordForm& t, int form) {
    t.Form = static_cast<uint8_t>(form);
    t.FormVar = 0;
    t.Case = static_cast<uint8_t>((form - 1) / 4 + 1);
}

// The noun and its attributes from first on into the target's pattern.
void MovePhrase(TWordEl* first, TWordEl* head) {
    const bool intoRussian = TargetLang == kRussian;
    // Russian keeps a feminine noun's attributes in the nominative plural
    // (две новые книги), others' go to the genitive (два новых файла).
    const bool feminine = head->Trans && head->Trans->Kind == kNoun && head->Trans->RodChislo == kFeminine;
    const int russianAttribute = feminine ? kAdjNomPl : kAdjGenPl;
    for (TWordEl* el = first; el; el = el->Next) {
        for (TWordForm* t = el->Trans; t; t = t->Next) {
            if (el == head && t->Kind == kNoun) {
                if (intoRussian && (t->Form == kNounNomPl || t->Form == kNounAccPl)) SetNounForm(*t, kNounGenSg);
                else if (!intoRussian && t->Form == kNounGenSg) SetNounForm(*t, kNounNomPl);
            } else if (el != head && t->Kind == kAdjective) {
                if (intoRussian && (t->Form == kAdjNomPl || t->Form == kAdjAccPl)) SetAdjForm(*t, russianAttribute);
                else if (!intoRussian && (t->Form == kAdjGenPl || t->Form == kAdjAccPl)) SetAdjForm(*t, kAdjNomPl);
            }
        }
        if (el == head) break;
    }
}

// A number in digits shows no case: the noun tells whether it counts in the
// nominative or accusative (3 файла) or in another case (32 цифр).
bool InPaucalForm(const TWordEl* head) {
    const TWordForm* t = head->Trans;
    return TargetLang == kRussian ? t->Form == kNounNomPl || t->Form == kNounAccPl : t->Form == kNounGenSg;
}

// The noun a numeral counts: the first noun from first on, over at most a
// few adjectives, all joined by spaces.
TWordEl* CountedNoun(TWordEl* first) {
    TWordEl* el = first;
    for (int attributes = 0;; ++attributes) {
        if (!el->Trans) return nullptr;
        if (el->Trans->Kind == kNoun) return el;
        if (el->Trans->Kind != kAdjective || attributes == kMaxAttributes || !el->Next || SepAfter(el) != ' ')
            return nullptr;
        el = el->Next;
    }
}

// A number right after a noun in the nominative labels it (раздел 3
// документа: section 3 of the document) and counts nothing.
bool LabelsANoun(const TWordEl* first, int32_t numberStart) {
    const TWordEl* noun = first->Prev;
    if (!noun || !RightBeforeNumber(noun, numberStart)) return false;
    return !AnyReading(noun, [](const TWordForm& f) { return f.Kind != kNoun; }) &&
           AnyReading(noun, [](const TWordForm& f) { return f.Case == 1; });
}

// A day before a month's name, a year before года, are ordinals: 3 марта,
// 2024 года count nothing. Only a Russian genitive singular would move.
bool NamesADate(const TWordEl* noun, int digits) {
    static constexpr std::array<std::string_view, 12> months = {
        "января"_cp1251, "февраля"_cp1251, "марта"_cp1251,    "апреля"_cp1251,  "мая"_cp1251,    "июня"_cp1251,
        "июля"_cp1251,   "августа"_cp1251, "сентября"_cp1251, "октября"_cp1251, "ноября"_cp1251, "декабря"_cp1251};
    constexpr int kYearDigits = 4;
    if (SourceLang != kRussian) return false;
    const std::string written = LowerCaseCyr(WrittenText(*noun));
    return std::find(months.begin(), months.end(), written) != months.end() ||
           (digits == kYearDigits && written == "года"_cp1251);
}

}  // namespace

void AgreePaucalNumerals() {
    for (TWordEl* el = ElementList; el; el = el->Next) {
        if (el->Trans && el->Next && SepAfter(el) == ' ' && IsPaucalNumeral(el)) {
            if (TWordEl* head = CountedNoun(el->Next)) MovePhrase(el->Next, head);
            continue;
        }
        const TNumberBefore number = NumberBefore(el);
        if (number.Count != TDigitCount::Paucal || LabelsANoun(el, number.StartPos)) continue;
        TWordEl* head = CountedNoun(el);
        if (head && InPaucalForm(head) && !NamesADate(head, number.Digits)) MovePhrase(el, head);
    }
}

}  // namespace kunimor
