/*
 * Narrows the readings of a noun counted by a numeral before it. PreferGenitiveAfterNumerals looks
 * at each element read as a genitive noun and asks NumberBefore how a number in digits before it
 * counts. For the genitive plural it also checks whether the word just before, after one space, is
 * a numeral of many in the source language. A counted noun loses its nominative and accusative
 * plural readings. After a numeral of many it also loses verb readings and its other noun forms,
 * and plural-only readings give way when a countable genitive plural exists.
 */
#include "translator/CountedNouns.h"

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

// Noun form codes compared with TWordForm::Form.
constexpr int kNounGenSg = 2, kNounNomPl = 7, kNounGenPl = 8, kNounAccPl = 10;

// The whole word must equal a list entry; each list ends with the words for several and how many.
bool IsNumeralOfMany(std::string_view word) {
    static constexpr std::array<std::string_view, 34> russian = {
        "пять"_cp1251,        "шесть"_cp1251,        "семь"_cp1251,        "восемь"_cp1251,       "девять"_cp1251,
        "десять"_cp1251,      "одиннадцать"_cp1251,  "двенадцать"_cp1251,  "тринадцать"_cp1251,   "четырнадцать"_cp1251,
        "пятнадцать"_cp1251,  "шестнадцать"_cp1251,  "семнадцать"_cp1251,  "восемнадцать"_cp1251, "девятнадцать"_cp1251,
        "двадцать"_cp1251,    "тридцать"_cp1251,     "сорок"_cp1251,       "пятьдесят"_cp1251,    "шестьдесят"_cp1251,
        "семьдесят"_cp1251,   "восемьдесят"_cp1251,  "девяносто"_cp1251,   "сто"_cp1251,          "двести"_cp1251,
        "триста"_cp1251,      "четыреста"_cp1251,    "пятьсот"_cp1251,     "шестьсот"_cp1251,     "семьсот"_cp1251,
        "восемьсот"_cp1251,   "девятьсот"_cp1251,    "несколько"_cp1251,   "сколько"_cp1251};
    static constexpr std::array<std::string_view, 34> belarusian = {
        "пяць"_cp1251,          "шэсць"_cp1251,         "сем"_cp1251,          "восем"_cp1251,
        "дзевяць"_cp1251,       "дзесяць"_cp1251,       "адзінаццаць"_cp1251,  "дванаццаць"_cp1251,
        "трынаццаць"_cp1251,    "чатырнаццаць"_cp1251,  "пятнаццаць"_cp1251,   "шаснаццаць"_cp1251,
        "сямнаццаць"_cp1251,    "васямнаццаць"_cp1251,  "дзевятнаццаць"_cp1251, "дваццаць"_cp1251,
        "трыццаць"_cp1251,      "сорак"_cp1251,         "пяцьдзясят"_cp1251,   "шэсцьдзясят"_cp1251,
        "семдзесят"_cp1251,     "восемдзесят"_cp1251,   "дзевяноста"_cp1251,   "сто"_cp1251,
        "дзвесце"_cp1251,       "трыста"_cp1251,        "чатырыста"_cp1251,    "пяцьсот"_cp1251,
        "шэсцьсот"_cp1251,      "семсот"_cp1251,        "восемсот"_cp1251,     "дзевяцьсот"_cp1251,
        "некалькі"_cp1251,      "колькі"_cp1251};
    // Any source language other than Russian uses the Belarusian list.
    const auto& words = SourceLang == kRussian ? russian : belarusian;
    return std::find(words.begin(), words.end(), word) != words.end();
}

// digits: how the number in digits before the noun counts, if there is one.
bool CountedInGenitivePlural(TWordEl* noun, TDigitCount digits) {
    // Digits counting many settle it. Otherwise the previous element must be a numeral word
    // separated by a plain space only, so a comma or other gap breaks the link.
    if (digits == TDigitCount::Many) return true;
    TWordEl* prev = noun->Prev;
    // The source text is lowercased first, so a capitalised numeral at a sentence start still
    // matches.
    return prev && SepAfter(prev) == ' ' && IsNumeralOfMany(LowerCaseCyr(WrittenText(*prev)));
}

}  // namespace

void PreferGenitiveAfterNumerals() {
    for (TWordEl* el = ElementList; el; el = el->Next) {
        const auto readAs = [el](int form) {
            return AnyReading(el, [form](const TWordForm& f) { return f.Kind == kNoun && f.Form == form; });
        };
        const bool genitivePlural = readAs(kNounGenPl), genitiveSingular = readAs(kNounGenSg);
        // Only a noun read in a genitive can be counted: the text before others is not looked at.
        if (!genitivePlural && !genitiveSingular) continue;
        const TDigitCount digits = NumberBefore(el).Count;
        // A fraction asks for the genitive singular in both languages, and paucal digits do so
        // only in Russian: after 3, Russian года counts as singular, while Belarusian does not.
        const bool singular = digits == TDigitCount::Fraction || (SourceLang == kRussian && digits == TDigitCount::Paucal);
        const bool many = genitivePlural && CountedInGenitivePlural(el, digits);
        // A genitive singular reading is counted only after a fraction or Russian paucal digits,
        // and a genitive plural only after many. For example, 2024 года in Russian is paucal with
        // a genitive singular reading, so it is counted and its plural readings go.
        const bool counted = many || (genitiveSingular && singular);
        if (!counted) continue;
        // Both kinds of count drop the nominative and accusative plural noun readings.
        RemoveWordForms(el->Readings, [](const TWordForm& f) {
            return f.Kind == kNoun && (f.Form == kNounNomPl || f.Form == kNounAccPl);
        });
        // What a numeral of many counts is no verb nor another noun's other
        // form written alike (пять минут: of minutes, not they pass).
        if (many)
            RemoveWordForms(el->Readings, [](const TWordForm& f) {
                return IsVerb(f.Kind) || (f.Kind == kNoun && f.Form != kNounGenPl);
            });
        // A numeral counts a noun that has a singular (пять часов: час, not часы).
        const auto countable = [](const TWordForm& f) {
            return f.Kind == kNoun && f.Form == kNounGenPl && f.RodChislo != kPlural;
        };
        // Plural-only readings are removed only when a countable genitive plural remains, so a
        // noun that has nothing but plural-only readings keeps them.
        if (AnyReading(el, countable))
            RemoveWordForms(el->Readings, [](const TWordForm& f) { return f.Kind == kNoun && f.RodChislo == kPlural; });
    }
}

}  // namespace kunimor
