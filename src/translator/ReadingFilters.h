#pragma once

#include "translator/WordEl.h"

namespace kunimor {

class TBelModule;

// Candidates of themes the user has deselected leave the list when others
// remain; if every candidate is of a deselected theme all stay, inexact.
void FilterThemes(TBelModule& module, TWordForm*& list);

// A reading that has no translation leaves the element when another reading
// has one: agreement must not keep a reading only because it agrees (её as
// a possessive without a translation, но as a noun) and lose the word.
void KeepTranslatableReadings(TBelModule& module);

// A noun the dictionary lists under the very form written, though that is
// not its first form (лет, listed for год), is meant before the forms of
// other nouns written alike (лето); such a verb (есть: is) before another
// verb's infinitive (есть: to eat), unless a verb or a word of need comes
// before it.
void PreferFormEntries(TBelModule& module);

// Belarusian гэта before a noun in the nominative that a predicate follows
// is that noun's demonstrative (гэта кніга цікавая: эта книга), not the
// subject "это" it is before a noun ending the clause (гэта кніга.).
void ReadDemonstrativeGeta(TBelModule& module);

// Russian это is the demonstrative only before a noun it agrees with (это
// окно: гэтае акно); elsewhere it is the word "это" itself (что это правда:
// гэта).
void ReadEtoBeforeOtherWords();

// Abbreviation and proper-name readings kept or dropped by how each word of
// the piece is written (the first word's capital says nothing, so there
// the other readings win).
void FilterCapitals();

// A form that exists only before a hyphen (a noun's joining form, an
// adverb written with a hyphen prefix) is kept only where the hyphen is.
void FilterHyphenForms();

// A form of a personal pronoun is never a verb or another noun written
// alike (мне: me, not crumples; нам: us, not the deputy's short name; яму:
// to him, not the pit).
void PreferPersonalPronouns(const TBelModule& module);

// A short adjective form written like a past verb form is the verb (дал,
// дали: gave, not far); one written like a present or future stays
// (подчёркнут, совместим), where agreement chooses.
void PreferVerbsToShortForms();

// A short adjective form that agrees with the nominative noun or the verb
// right before it and ends its clause (or goes on with a preposition or an
// infinitive) is the predicate, never a genitive plural of beings written
// alike (отчёт готов, отчёт был готов: ready, not of Goths), nor, with its
// subject named, an adverb (письмо готово, письмо было отправлено; but
// будет холодно).
void PreferShortPredicates(TBelModule& module);

// A word opening a sentence that may be a verb of the first or second person
// or the imperative, which needs no subject, is that verb rather than a
// noun or adjective in a case other than the nominative, unless the word
// after it agrees with the adjective (Вітаю!: greet, not twisted; Мою
// руки; but Мою книгу).
void PreferPersonalVerbsOpeningSentences();

// каждый, весь, целый (кожны, увесь, цэлы) with a noun of time, in a form
// that is both the nominative and the accusative, say when and how long:
// the accusative, unless a verb follows that the phrase may be the subject
// of (каждое утро я пью: кожную раніцу; увесь тыдзень ішоў дождж: всю
// неделю; but каждое утро начинается).
void ReadTimeAccusatives(TBelModule& module);

// Of two adjectives written alike, one whose adverb is the other's
// comparative (больший: больше, большой's comparative) is that comparative's
// own adjective and gives way to the plain one (большая: большой).
void PreferPositivesToComparatives(TBelModule& module);

// Russian стоить and стоять share their present forms (стоят, стоит): a
// price or an amount next to it, or an infinitive in its clause, tells
// стоить (стоит 5 рублей, стоит отметить); otherwise it stands (стоят у
// дома).
void ChooseCostOrStand(TBelModule& module);

// A verb form that is both the second person plural and the imperative
// (положите) is the imperative unless the piece says вы.
void ChooseImperativeOrFuture(const TBelModule& module);

// A verb form that is both an imperative and a past form (Belarusian стаў:
// put! of ставіць, stood of стаць) is the past right after a word in the
// nominative: an imperative names no subject before it (ён стаў).
void ChoosePastAfterSubject();

}  // namespace kunimor
