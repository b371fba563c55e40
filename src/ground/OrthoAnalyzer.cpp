/*
 * Judges the spelling of single words, or of a whole text, in Windows-1251. CheckText splits
 * SpellText into gaps and words, finds the character before each word, and calls CheckWord for
 * each word. CheckWord builds a TWordState holding the lower-cased word and hands it to Judge.
 * Judge runs the numbered rules in order: each rule rewrites TWordState::Word and records what it
 * changed as suggestions. Judge then asks a lent lexicon and the near spellings, then runs the
 * warning rules, and FrequencyVerdict may follow. Finish counts the verdict and shapes the
 * suggestions, and Correction reads them, so it only means something after CheckWord.
 */
#include "ground/OrthoAnalyzer.h"

#include <algorithm>
#include <array>
#include <utility>

#include "ground/Alphabet.h"
#include "ground/CharClasses.h"
#include "ground/Cp1251Literal.h"
#include "ground/FormatText.h"
#include "ground/Language.h"
#include "ground/LetterCase.h"

namespace kunimor {
namespace {

// Rule 6 checks "й" against these vowels when Russian is selected, through vowels_.
constexpr CharSet kRusVowels{"аеиоуыэюя"_cp1251};
// BelPrevConsonants without the apostrophe and "ь": what Rule 3 stops before.
constexpr CharSet kConsonantsAfterV{"ўбвгджзйклмнпрстфхцчш"_cp1251};
// Rule 5 allows these letters before an apostrophe.
constexpr CharSet kBelPrevConsonants{"'ўбвгджзйклмнпрстфхцчшь"_cp1251};
// Rule 5 allows these letters after an apostrophe.
constexpr CharSet kVowelsAfterApostrophe{"іёеюя"_cp1251};
// Rule 7 faults any of these that follows a letter of kHardConsonants.
constexpr CharSet kSoftVowels{"іеёюяь"_cp1251};
constexpr CharSet kHardConsonants{"джртчш"_cp1251};

constexpr char kU = U'у'_cp1251;
constexpr char kShortU = U'ў'_cp1251;

// A Latin letter typed in place of a Cyrillic one of like shape.
struct TLookAlike {
    char Latin;
    char Cyrillic;
};
// Rule 1 searches this list by its Latin field. A stray character with no pair here is still
// reported, but it stays in the word.
constexpr std::array<TLookAlike, 13> kLookAlikes{{{'\x92', '\''},
                                                  {'a', U'а'_cp1251},
                                                  {'c', U'с'_cp1251},
                                                  {'e', U'е'_cp1251},
                                                  {'h', U'н'_cp1251},
                                                  {'i', U'і'_cp1251},
                                                  {'k', U'к'_cp1251},
                                                  {'m', U'м'_cp1251},
                                                  {'o', U'о'_cp1251},
                                                  {'p', U'р'_cp1251},
                                                  {'t', U'т'_cp1251},
                                                  {'x', U'х'_cp1251},
                                                  {'y', U'у'_cp1251}}};

// Rule 4 gives Verdict wherever Text occurs and puts Replacement in place of Text.
struct TCombination {
    int Verdict;
    std::string_view Text;
    std::string_view Replacement;
};
// The order matters. "и" is made "і" before the "іо" entry is checked, so "ио" ends as "іо" and
// then as "іё", with a warning added on top of the error. No Replacement contains its own Text, so
// Rule 4's repeated search always ends.
const std::array<TCombination, 7> kCombinations{{{kSpellError, "и"_cp1251, "і"_cp1251},
                                                 {kSpellError, "щ"_cp1251, "шч"_cp1251},
                                                 {kSpellError, "ъ"_cp1251, "'"},
                                                 {kSpellError, "йо"_cp1251, "ё"_cp1251},
                                                 {kSpellError, "вь"_cp1251, "у"_cp1251},
                                                 {kSpellWarning, "юо"_cp1251, "юё"_cp1251},
                                                 {kSpellWarning, "іо"_cp1251, "іё"_cp1251}}};

// An ending Rule 8 warns on, with the ending it suggests in its place.
struct TEnding {
    std::string_view Ending;
    std::string_view Replacement;
};
// The endings Rule 8 warns on. Not the Russian endings the near spellings
// undo: these meet a word whose "и" Rule 4 has already made "і", and they
// leave out endings that Belarusian writes too when stressed ("-ое", "-ой").
const std::array<TEnding, 12> kRareEndings{{{"тся"_cp1251, "цца"_cp1251},
                                               {"ться"_cp1251, "цца"_cp1251},
                                               {"нный"_cp1251, "ны"_cp1251},
                                               {"нного"_cp1251, "нога"_cp1251},
                                               {"нном"_cp1251, "ном"_cp1251},
                                               {"нные"_cp1251, "ныя"_cp1251},
                                               {"скій"_cp1251, "скі"_cp1251},
                                               {"кіе"_cp1251, "кія"_cp1251},
                                               {"кій"_cp1251, "кі"_cp1251},
                                               {"ный"_cp1251, "ны"_cp1251},
                                               {"тый"_cp1251, "ты"_cp1251},
                                               {"ке"_cp1251, "цы"_cp1251}}};

// Explanation templates: each %s takes the argument passed with it to FormatText.
constexpr std::string_view kNotInAlphabet = "Символ \"%s\" не входит в алфавит языка"_cp1251;
constexpr std::string_view kUFault = "Нарушено правило написания \"ў\""_cp1251;
constexpr std::string_view kBeforeConsonant =
    "Сочетание букв \"%s\" почти никогда не пишется перед согласными (за искл.\"ь\"), или на конце слова."_cp1251;
constexpr std::string_view kRareCombination = "Сочетание букв \"%s\" почти никогда не используется."_cp1251;
constexpr std::string_view kApostropheFault =
    "\"'\" - может стоять только после согласной, перед гласными \"і, е, ё, ю, я\""_cp1251;
constexpr std::string_view kShortIFault = "\"й\" может стоять только после гласной, или в начале слова"_cp1251;
constexpr std::string_view kSoftVowelFault =
    "Сочетание \"%s\" нарушает правило написания согласного \"%s\" перед гласными \"і, е, ё, ю, я\" и мягким знаком"_cp1251;
constexpr std::string_view kRareEnding = "Сочетание \"%s\" в конце слова встречается редко. Возможно, это ошибка"_cp1251;
constexpr std::string_view kNearKnownWord = "Слова нет в словаре, а похожее \"%s\" в нём есть"_cp1251;
constexpr std::string_view kRussianEnding =
    "Окончание \"%s\" - русское: в словаре так почти не кончаются слова"_cp1251;
constexpr std::string_view kManyO = "Возможно, одна или несколько букв \"о\" должны быть \"а\""_cp1251;
// FrequencyVerdict indexes this by the trigram's place minus one: start, middle, end.
constexpr std::array<std::string_view, 3> kRareTrigram{
    "Сочетание \"%s\" в начале слова встречается редко. Возможно, это ошибка"_cp1251,
    "Сочетание \"%s\" в середине слова встречается редко. Возможно, это ошибка"_cp1251,
    "Сочетание \"%s\" в конце слова встречается редко. Возможно, это ошибка"_cp1251};

// Alphabetical rank ignoring case: "ё", "і" and "ў" follow "е", "и" and "у",
// the apostrophe and ASCII come before the letters, anything else after.
int SortRank(char c) {
    // Lower-casing first makes case irrelevant to the rank.
    const auto lower = static_cast<unsigned char>(LoCaseCyr(c));
    // Bytes from 0xE0 up get even ranks: 0xE0 gets 1000, 0xE1 gets 1002. This leaves an odd rank
    // free after each, where the three extra letters fit.
    if (lower >= 0xE0) return 1000 + 2 * (lower - 0xE0);
    if (lower == static_cast<unsigned char>(U'ё'_cp1251)) return SortRank(U'е'_cp1251) + 1;
    if (lower == static_cast<unsigned char>(U'і'_cp1251)) return SortRank(U'и'_cp1251) + 1;
    if (lower == static_cast<unsigned char>(kShortU)) return SortRank(kU) + 1;
    // Bytes below 0x80, the apostrophe among them, keep their value and so sort before every
    // letter. Other bytes get 2000 and up.
    return lower < 0x80 ? lower : 2000 + lower;
}

// A strict weak order on ranks, which lower_bound in AddSuggestion relies on.
bool SortsBefore(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return SortRank(x) < SortRank(y); });
}

// Equal ranks all through means the same letters, whatever their case.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return !SortsBefore(a, b) && !SortsBefore(b, a);
}

// Rule 2 on a whole word: "ў" after a vowel, "у" elsewhere, judged by the
// character before each as written; the first is judged only after a
// preceding character.
std::string WithCheckedU(char prevChar, std::string word) {
    // With prevChar 0 the first letter is left alone, since nothing decides it.
    char prev = prevChar;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        if (i > 0 || prevChar != 0) {
            if (c == kU && kBelVowels.Contains(prev)) word[i] = kShortU;
            else if (c == kShortU && !kBelVowels.Contains(prev)) word[i] = kU;
        }
        prev = c;
    }
    return word;
}

bool EndsWith(std::string_view word, std::string_view ending) {
    return word.size() >= ending.size() && word.substr(word.size() - ending.size()) == ending;
}

}  // namespace

struct TOrthoAnalyzer::TWordState {
    char PrevChar;
    std::string_view Written;
    TCasePattern Pattern;
    std::string Lower;  // the word as written, lower case
    std::string Word;   // the word with the rules' changes so far
};

// Any language other than Belarusian falls back to Russian. near_ learns the language's set even
// with UseFreqCheck off. If that set is not loaded, it passes nothing over.
void TOrthoAnalyzer::SetSpellLanguage(int lang, bool explainMode) {
    lang_ = lang == kBelarusian ? kBelarusian : kRussian;
    const LanguageLetters& letters = LettersOf(lang_);
    letters_ = letters.letters;
    lower_ = letters.lower;
    vowels_ = lang_ == kBelarusian ? kBelVowels : kRusVowels;
    ExplainMode = explainMode;
    if (UseFreqCheck) lists_.LoadFreqLists(lang_);
    near_.Learn(lists_.Set(lang_));
}

// Only explain mode keeps suggestions. Inserting at lower_bound keeps the list sorted, and a
// spelling equal to a listed one ignoring case is dropped.
void TOrthoAnalyzer::AddSuggestion(std::string suggestion) {
    if (!ExplainMode) return;
    const auto at = std::lower_bound(SpellSuggestions.begin(), SpellSuggestions.end(), suggestion, SortsBefore);
    if (at != SpellSuggestions.end() && SameIgnoringCase(*at, suggestion)) return;
    SpellSuggestions.insert(at, std::move(suggestion));
}

// Replaces the spelling a previous rule left with the newer one, so the list holds the latest
// rewrite. For example, if Rule 2 records A to B and Rule 4 then turns B into C, only C remains.
// If before was not listed, after is simply added.
void TOrthoAnalyzer::Record(const std::string& before, const std::string& after) {
    if (!ExplainMode) return;
    const auto old = std::find(SpellSuggestions.begin(), SpellSuggestions.end(), before);
    if (old != SpellSuggestions.end()) SpellSuggestions.erase(old);
    AddSuggestion(after);
}

// Each line ends with CR, as CheckWord's callers expect.
void TOrthoAnalyzer::Explain(std::string line) {
    if (ExplainMode) SpellExplanation += line + '\r';
}

// Returns a fault flag, not a verdict. Every stray character gets its own explanation line.
bool TOrthoAnalyzer::Rule1Alphabet(TWordState& w) {
    bool fault = false;
    for (std::size_t i = 0; i < w.Word.size(); ++i) {
        const char c = w.Word[i];
        if (lower_.Contains(c)) continue;
        fault = true;
        Explain(FormatText(kNotInAlphabet, {std::string_view(&c, 1)}));
        const auto look = std::find_if(kLookAlikes.begin(), kLookAlikes.end(),
                                       [c](const TLookAlike& l) { return l.Latin == c; });
        if (look == kLookAlikes.end()) continue;
        const std::string before = w.Word;
        w.Word[i] = look->Cyrillic;
        Record(before, w.Word);
    }
    return fault;
}

// One error with one explanation, however many letters WithCheckedU changed; AutoU off disables
// the rule.
int TOrthoAnalyzer::Rule2U(TWordState& w) {
    if (!AutoU) return kSpellCorrect;
    std::string checked = WithCheckedU(w.PrevChar, w.Word);
    if (checked == w.Word) return kSpellCorrect;
    Explain(std::string(kUFault));
    Record(w.Word, checked);
    w.Word = std::move(checked);
    return kSpellError;
}

// "ов" is checked first, then a lone "в". Either counts only before a consonant in
// kConsonantsAfterV or at the word's end, so before "ь" it is left alone. For example, "домов"
// ends in "ов" and becomes "домаў", after which no "в" is left. Each replacement has the pattern's
// length, so the indices stay valid.
int TOrthoAnalyzer::Rule3EndingsBeforeConsonants(TWordState& w) {
    int v = kSpellCorrect;
    const std::array<std::pair<std::string_view, std::string_view>, 2> patterns{
        {{"ов"_cp1251, "аў"_cp1251}, {"в"_cp1251, "у"_cp1251}}};
    for (const auto& [pattern, replacement] : patterns) {
        for (std::size_t i = 0; i + pattern.size() <= w.Word.size(); ++i) {
            if (std::string_view(w.Word).substr(i, pattern.size()) != pattern) continue;
            const std::size_t next = i + pattern.size();
            if (next < w.Word.size() && !kConsonantsAfterV.Contains(w.Word[next])) continue;
            v = kSpellError;
            Explain(FormatText(kBeforeConsonant, {pattern}));
            const std::string before = w.Word;
            w.Word.replace(i, pattern.size(), replacement);
            Record(before, w.Word);
        }
    }
    return v;
}

// Takes the running verdict and returns it. An error already set stays; otherwise the verdict of
// the last combination found wins. Each search restarts from the beginning after a replacement.
int TOrthoAnalyzer::Rule4Combinations(TWordState& w, int v) {
    for (const TCombination& c : kCombinations) {
        for (std::size_t at = w.Word.find(c.Text); at != std::string::npos; at = w.Word.find(c.Text)) {
            if (v != kSpellError) v = c.Verdict;
            Explain(FormatText(kRareCombination, {c.Text}));
            const std::string before = w.Word;
            w.Word.replace(at, c.Text.size(), c.Replacement);
            Record(before, w.Word);
        }
    }
    return v;
}

// Only apostrophes with a character on both sides are judged. The first fault ends the rule.
int TOrthoAnalyzer::Rule5Apostrophe(TWordState& w) {
    const std::string& s = w.Word;
    for (std::size_t i = 1; i + 1 < s.size(); ++i) {
        if (s[i] != '\'') continue;
        if (kBelPrevConsonants.Contains(s[i - 1]) && kVowelsAfterApostrophe.Contains(s[i + 1])) continue;
        Explain(std::string(kApostropheFault));
        return kSpellError;
    }
    return kSpellCorrect;
}

// "й" may open the word; anywhere else it must follow a vowel of the language. The first fault
// ends the rule.
int TOrthoAnalyzer::Rule6ShortI(TWordState& w) {
    const std::string& s = w.Word;
    for (std::size_t i = 1; i < s.size(); ++i) {
        if (s[i] != U'й'_cp1251 || vowels_.Contains(s[i - 1])) continue;
        Explain(std::string(kShortIFault));
        return kSpellError;
    }
    return kSpellCorrect;
}

// Outside explain mode the first hard consonant before a soft letter settles the error. In explain
// mode each such pair is explained and given its alternatives, and then Word is hardened at that
// place.
int TOrthoAnalyzer::Rule7SoftVowels(TWordState& w) {
    int v = kSpellCorrect;
    for (std::size_t i = 1; i < w.Word.size(); ++i) {
        const char vowel = w.Word[i];
        const char consonant = w.Word[i - 1];
        if (!kSoftVowels.Contains(vowel) || !kHardConsonants.Contains(consonant)) continue;
        v = kSpellError;
        if (!ExplainMode) return v;
        Explain(FormatText(kSoftVowelFault, {std::string{consonant, vowel}, std::string(1, consonant)}));
        const bool e = vowel == U'е'_cp1251;
        std::string copy = w.Word;
        // For example, "дело" offers "дзело" and "тело" offers "цело". Other hard consonants
        // before "е" offer "а", as in "шест" to "шаст". A word ending in "ре" also offers "ры".
        if (consonant == U'д'_cp1251) {
            AddSuggestion(copy.insert(i, 1, U'з'_cp1251));
        } else if (consonant == U'т'_cp1251) {
            copy[i - 1] = U'ц'_cp1251;
            AddSuggestion(copy);
        } else if (e) {
            copy[i] = U'а'_cp1251;
            AddSuggestion(copy);
            if (consonant == U'р'_cp1251 && i + 1 == w.Word.size()) {
                copy[i] = U'ы'_cp1251;
                AddSuggestion(copy);
            }
        }
        const std::string before = w.Word;
        constexpr std::string_view kSoft = "іеёюя"_cp1251;
        constexpr std::string_view kHard = "ыэоуа"_cp1251;
        // The soft letter's position in kSoft picks its hard pair in kHard. The soft sign is not
        // in kSoft, so it is dropped instead.
        const std::size_t soft = kSoft.find(vowel);
        if (soft == std::string_view::npos) w.Word.erase(i, 1);  // the soft sign
        else w.Word[i] = kHard[soft];
        Record(before, w.Word);
    }
    return v;
}

// Each listed ending is tested on the word as rewritten so far, so the longer ending listed first
// wins. For example, "ранный" matches "нный" and becomes "раны", and "ный" then no longer matches.
int TOrthoAnalyzer::Rule8Endings(TWordState& w) {
    int v = kSpellCorrect;
    for (const TEnding& e : kRareEndings) {
        if (!EndsWith(w.Word, e.Ending)) continue;
        v = kSpellWarning;
        Explain(FormatText(kRareEnding, {e.Ending}));
        const std::string before = w.Word;
        const std::string stem = w.Word.substr(0, w.Word.size() - e.Ending.size());
        w.Word = stem + std::string(e.Replacement);
        Record(before, w.Word);
        // "ке" gives two suggestions. The second Record no longer finds before, so it simply adds
        // "кэ", and both suggestions stay.
        if (e.Replacement == "цы"_cp1251) {
            w.Word = stem + std::string("кэ"_cp1251);
            Record(before, w.Word);
        }
    }
    return v;
}

// A warning needs three or more "о". For example, "молоко" has "о" at positions 1, 3 and 5. It
// suggests "малака", then each variant keeping one of the first three: "молака", "малока" and
// "малако".
int TOrthoAnalyzer::Rule9LetterO(TWordState& w) {
    constexpr char kO = U'о'_cp1251;
    constexpr char kA = U'а'_cp1251;
    std::vector<std::size_t> os;
    for (std::size_t i = 0; i < w.Word.size(); ++i)
        if (w.Word[i] == kO) os.push_back(i);
    if (os.size() < 3) return kSpellCorrect;
    Explain(std::string(kManyO));
    std::string allA = w.Word;
    for (std::size_t i : os) allA[i] = kA;
    AddSuggestion(allA);
    for (std::size_t k = 0; k < 3; ++k) {
        std::string keepOne = allA;
        keepOne[os[k]] = kO;
        AddSuggestion(keepOne);
    }
    return kSpellWarning;
}

// A word with no rare trigram keeps its verdict. With the lexicon helping, a known word is not
// reported either. Otherwise an error stays an error and anything else becomes a warning.
int TOrthoAnalyzer::FrequencyVerdict(TWordState& w, int v) {
    const TRareTrigram rare = lists_.CheckTrigrams(w.Word);
    if (rare.Place == TTrigramPlace::None) return v;
    if (Helped() && Knows(w.Lower)) return v;
    if (ExplainMode) SpellExplanation += FormatText(kRareTrigram[static_cast<int>(rare.Place) - 1], {rare.Trigram});
    return v == kSpellError ? v : kSpellWarning;
}

// Rules 1 to 9 in their order. Returns the verdict; frequencyNext tells
// whether the frequency check follows or the word goes to the finish.
int TOrthoAnalyzer::Judge(TWordState& w, bool& frequencyNext) {
    frequencyNext = false;
    const bool belarusian = lang_ == kBelarusian;
    int v = kSpellCorrect;
    // Outside explain mode the first fault ends judging, since no suggestions are wanted.
    const auto halt = [&] { return v != kSpellCorrect && !ExplainMode; };
    // An error always wins. A warning replaces only a verdict that is still correct.
    const auto worst = [&](int verdict) {
        if (verdict == kSpellError || v == kSpellCorrect) v = verdict;
    };
    const bool alphabetFault = Rule1Alphabet(w);
    if (alphabetFault) v = kSpellError;
    if (halt()) return v;
    // With heuristics off, only the alphabet and frequency checks apply.
    if (!EuristicAnalyze) {
        frequencyNext = true;
        return v;
    }
    // True when judging should stop here: a halt, or more than one suggestion already offered.
    bool finish = [&] {
        if (belarusian) {
            worst(Rule2U(w));
            if (halt()) return true;
            worst(Rule3EndingsBeforeConsonants(w));
            if (halt()) return true;
            // Rule 4 keeps an error itself, so it takes the verdict directly instead of going
            // through worst.
            v = Rule4Combinations(w, v);
            if (halt()) return true;
            worst(Rule5Apostrophe(w));
            if (halt()) return true;
        }
        worst(Rule6ShortI(w));
        if (halt()) return true;
        if (!belarusian) return false;
        worst(Rule7SoftVowels(w));
        return halt() || SpellSuggestions.size() > 1;
    }();
    // A word the lexicon knows as written cancels errors from rules 2 to 7, but not an alphabet
    // fault. It drops their suggestions and lets the warning rules run on the word as written.
    if (v == kSpellError && !alphabetFault && Helped() && KnownAsWritten(w)) {
        v = kSpellCorrect;
        finish = false;
        SpellSuggestions.clear();
        SpellExplanation.clear();
        w.Word = w.Lower;
    }
    // Judges an unknown Belarusian word by its near words. The search runs when the word is not
    // yet an error, or in explain mode when no suggestion so far is a known word.
    if (Helped() && belarusian && !MayBeAName(w) && !Knows(w.Lower)) {
        const bool suggestionKnown = std::any_of(SpellSuggestions.begin(), SpellSuggestions.end(),
                                                 [&](const std::string& s) { return Knows(Fitted(s, w)); });
        if (v != kSpellError || (ExplainMode && !suggestionKnown)) FindNearKnownWords(w, v == kSpellError);
        if (!nearKnown_.empty()) {
            // A word already in error has the rules' lines to explain it.
            if (v != kSpellError) Explain(FormatText(kNearKnownWord, {FinalForm(nearKnown_.front(), w)}));
            for (const std::string& near : nearKnown_) AddSuggestion(near);
            return kSpellError;
        }
        if (v != kSpellError && RussianEndingNoWordHas(w)) return kSpellError;
    }
    // Warnings only for a word still correct whose judging has not finished.
    if (finish || v != kSpellCorrect || !ShowWarnings) return v;
    if (belarusian) {
        // v is still correct here, so plain assignment loses nothing.
        v = Rule8Endings(w);
        if (halt() || SpellSuggestions.size() > 1) return v;
        worst(Rule9LetterO(w));
        if (halt() || SpellSuggestions.size() > 1) return v;
    }
    frequencyNext = true;
    return v;
}

// The lexicon knows the word, and the word's first "у" or "ў", which the
// preceding word decides and the lexicon cannot, is right too.
bool TOrthoAnalyzer::KnownAsWritten(const TWordState& w) const {
    // For example, after a vowel a word written with a leading "у" is faulted even if the lexicon
    // knows it, because the preceding word decides that letter.
    if (lang_ == kBelarusian && AutoU && w.PrevChar != 0 && !w.Lower.empty()) {
        const bool afterVowel = kBelVowels.Contains(w.PrevChar);
        if ((w.Lower.front() == kU && afterVowel) || (w.Lower.front() == kShortU && !afterVowel)) return false;
    }
    return Knows(w.Lower);
}

// Written is never empty here, since CheckWord returns before judging an empty word.
bool TOrthoAnalyzer::MayBeAName(const TWordState& w) const {
    if (w.Lower.size() <= 3 || w.Pattern == TCasePattern::csUpper) return true;
    if (std::any_of(w.Written.begin() + 1, w.Written.end(), [](char c) { return LoCaseCyr(c) != c; })) return true;
    const bool sentenceStart = w.PrevChar == 0 || SentenceEndChars().Contains(w.PrevChar);
    return w.Pattern == TCasePattern::csCapital && !sentenceStart;
}

// In explain mode a few, for the suggestions; otherwise one settles it. A
// Russian habit is reason enough to think the word misspelt; a one-letter
// change is not, since the lexicon lacks words (a name, a term, a lemma the
// open data has no paradigm for) that are one letter from one it has. Such
// a change counts only for a word already in error, one with a letter
// combination no word of the language has, or one the lexicon takes for a
// slip. The letter combinations are those of the lists loaded for the
// language, whether or not the frequency check runs (a correction runs
// without it).
void TOrthoAnalyzer::FindNearKnownWords(const TWordState& w, bool inError) {
    // Outside a run nothing is memoised. The key adds a byte for inError because the search
    // differs with it.
    if (!inRun_) return SeekNearKnownWords(w, inError);
    std::string key = w.Lower;
    key.push_back(inError ? '\1' : '\0');
    if (const auto known = nearMemo_.find(key); known != nearMemo_.end()) {
        nearKnown_ = known->second;
        return;
    }
    SeekNearKnownWords(w, inError);
    nearMemo_.emplace(std::move(key), nearKnown_);
}

// Russian habits are tried first and may fill the wanted count alone. One-letter changes follow
// only when the word is decided misspelt or could be a slip.
void TOrthoAnalyzer::SeekNearKnownWords(const TWordState& w, bool inError) {
    const std::size_t wanted = ExplainMode ? 4 : 1;
    const auto listed = [this](const std::string& s) {
        return std::find(nearKnown_.begin(), nearKnown_.end(), s) != nearKnown_.end();
    };
    const auto keep = [&](const std::string& s) {
        if (Knows(s) && !listed(s)) nearKnown_.push_back(s);
        return nearKnown_.size() >= wanted;
    };
    // A lexicon that tells the letter combinations no word has passes over
    // what the lists would, and knows words (of its word list) whose
    // combinations the lists lack.
    const TNearSpellings& near = NewToLexicon ? anyNear_ : near_;
    if (near.ForEachHabitUndone(w.Lower, keep)) return;
    // The trigram check counts only when the lists in use are this language's and loaded.
    const bool listsOfLanguage = &lists_.Current() == &lists_.Set(lang_) && lists_.Loaded();
    const bool decided = inError || (listsOfLanguage && lists_.CheckTrigrams(w.Lower).Place != TTrigramPlace::None) ||
                         (NewToLexicon && NewToLexicon(w.Lower));
    if (!decided && !(LooksLikeSlip && LooksLikeSlip(w.Lower, {}))) return;
    // All of them when a slip is to be judged or the likeliest offered.
    const bool firstSettles = decided && !ExplainMode;
    std::vector<std::string> oneLetter;
    // Collects known, distinct changes not already listed. When the first settles, it stops at the
    // first one found.
    near.ForEachOneLetterChange(w.Lower, [&](const std::string& s) {
        if (Knows(s) && !listed(s) && std::find(oneLetter.begin(), oneLetter.end(), s) == oneLetter.end())
            oneLetter.push_back(s);
        return firstSettles && !oneLetter.empty();
    });
    // This point is reached undecided only if LooksLikeSlip is set, so the call is valid.
    if (!decided && !LooksLikeSlip(w.Lower, oneLetter)) return;
    // A stable sort keeps the order of generation among changes of equal cost.
    std::stable_sort(oneLetter.begin(), oneLetter.end(), [&](const std::string& a, const std::string& b) {
        return TNearSpellings::SlipCost(w.Lower, a) < TNearSpellings::SlipCost(w.Lower, b);
    });
    for (std::string& s : oneLetter)
        if (nearKnown_.size() < wanted) nearKnown_.push_back(std::move(s));
}

// The word ends with a Russian ending that, with the letter before it, hardly
// any word of the lexicon ends with: the first such is explained and its
// Belarusian counterpart suggested, though the lexicon lacks that too.
bool TOrthoAnalyzer::RussianEndingNoWordHas(const TWordState& w) {
    // The lexicon is asked about the ending together with the letter before it.
    // ForEachRussianEnding leaves at least two letters of stem, so the index stays in range. For
    // example, with the ending "ый", "чорный" asks about "ный".
    if (!HardlyAnyWordEndsWith) return false;
    return TNearSpellings::ForEachRussianEnding(w.Lower, [&](std::string_view ending, const std::string& undone) {
        if (!HardlyAnyWordEndsWith(std::string_view(w.Lower).substr(w.Lower.size() - ending.size() - 1))) return false;
        Explain(FormatText(kRussianEnding, {ending}));
        AddSuggestion(undone);
        return true;
    });
}

// A suggestion with its "ў" fitted to the word before.
std::string TOrthoAnalyzer::Fitted(const std::string& suggestion, const TWordState& w) const {
    return lang_ == kBelarusian && AutoU ? WithCheckedU(w.PrevChar, suggestion) : suggestion;
}

// A suggestion as offered: fitted, in the word's case.
std::string TOrthoAnalyzer::FinalForm(const std::string& suggestion, const TWordState& w) const {
    return ApplyCasePattern(Fitted(suggestion, w), w.Pattern, true);
}

// Counts the verdict. In explain mode it re-adds each suggestion in its final form, which sorts
// and dedupes them in the word's case.
void TOrthoAnalyzer::Finish(TWordState& w, int v) {
    if (v == kSpellCorrect) return;
    if (v == kSpellError) ++SpellErrors;
    else ++SpellWarnings;
    if (!ExplainMode) return;
    std::vector<std::string> final;
    for (const std::string& s : SpellSuggestions) final.push_back(FinalForm(s, w));
    SpellSuggestions.clear();
    for (std::string& s : final) AddSuggestion(std::move(s));
    if (!Helped()) return;
    // Known suggestions move to the front, keeping their order, and Correction then takes the
    // front one.
    const auto known = std::stable_partition(SpellSuggestions.begin(), SpellSuggestions.end(),
                                             [this](const std::string& s) { return Knows(LowerCaseCyr(s)); });
    knownFirst_ = known != SpellSuggestions.begin();
    // The near words lead, the likeliest first.
    for (auto near = nearKnown_.rbegin(); near != nearKnown_.rend(); ++near) {
        const auto at = std::find(SpellSuggestions.begin(), SpellSuggestions.end(), FinalForm(*near, w));
        if (at != SpellSuggestions.end()) std::rotate(SpellSuggestions.begin(), at, at + 1);
    }
}

// Clears the previous word's results before anything can return.
int TOrthoAnalyzer::CheckWord(char prevChar, std::string_view written) {
    SpellSuggestions.clear();
    SpellExplanation.clear();
    knownFirst_ = false;
    nearKnown_.clear();
    if (written.empty()) return kSpellCorrect;
    // A word with no letter of the language gets the same verdict as a gap.
    if (std::none_of(written.begin(), written.end(), [this](char c) { return letters_.Contains(c); }))
        return kSpellNotAWord;
    TWordState w{prevChar, written, GetCasePattern(written), LowerCaseCyr(written), {}};
    w.Word = w.Lower;
    if (ExplainMode && w.Pattern == TCasePattern::csUpper && Knows(w.Lower)) return kSpellCorrect;
    bool frequencyNext = false;
    int v = Judge(w, frequencyNext);
    // Explain mode leaves a known word's verdict unchanged by the frequency check.
    if (frequencyNext && UseFreqCheck && lists_.Loaded()) {
        if (ExplainMode && Knows(w.Lower)) return v;
        v = FrequencyVerdict(w, v);
    }
    Finish(w, v);
    return v;
}

// Expects at least one suggestion. Known suggestions lead when knownFirst_ is set; otherwise the
// last of the sorted list is taken.
const std::string& TOrthoAnalyzer::Correction() const {
    return knownFirst_ ? SpellSuggestions.front() : SpellSuggestions.back();
}

void TOrthoAnalyzer::CheckText(const TInsertProc& insertProc, const TMarkProc& markProc,
                               const TProgressProc& progressProc) {
    // Explain mode is on exactly when insertProc is given.
    SpellAbort = false;
    ExplainMode = static_cast<bool>(insertProc);
    // A text repeats the words it is about: a run seeks the near words of
    // each spelling once, as the lexicon stays as it is while it lasts.
    struct TRunMemo {
        TOrthoAnalyzer& analyzer;
        explicit TRunMemo(TOrthoAnalyzer& a) : analyzer(a) { analyzer.inRun_ = true; }
        ~TRunMemo() {
            analyzer.inRun_ = false;
            analyzer.nearMemo_.clear();
        }
    } memo(*this);
    SpellErrors = 0;
    SpellWarnings = 0;
    // The language's delimiters hold the sentence ends too.
    const CharSet& separators = DelimitersOf(lang_);
    const std::string& text = SpellText;
    const int total = static_cast<int>(text.size());
    std::size_t p = 0;
    // Each pass handles one gap of separators and apostrophes, then one word up to the next
    // separator. Trailing apostrophes are left to the next gap. For example, "'слова'" gives the
    // gap "'", the word "слова", and a gap starting with the final apostrophe.
    while (!SpellAbort && p < text.size()) {
        std::size_t s = p;
        while (s < text.size() && (separators.Contains(text[s]) || text[s] == '\'')) ++s;
        if (insertProc) insertProc(text.substr(p, s - p));
        if (markProc) markProc(kSpellNotAWord, static_cast<int>(p), static_cast<int>(s));
        std::size_t e = s;
        while (e < text.size() && !separators.Contains(text[e])) ++e;
        while (e > s && text[e - 1] == '\'') --e;
        p = e;
        // A word starts at a character that is neither a separator nor an apostrophe. So e equals
        // s only at the end of the text.
        if (e == s) continue;
        std::size_t before = s;
        while (before > 0 && GapChars().Contains(text[before - 1])) --before;
        const char prevChar = before > 0 ? text[before - 1] : '\0';
        const std::string_view word = std::string_view(text).substr(s, e - s);
        const int v = CheckWord(prevChar, word);
        if (markProc) markProc(v, static_cast<int>(s), static_cast<int>(e));
        if (insertProc) {
            // Only errors and warnings that have a suggestion are replaced; every other word is
            // inserted as written.
            const bool corrected = (v == kSpellError || v == kSpellWarning) && !SpellSuggestions.empty();
            insertProc(corrected ? Correction() : std::string(word));
        }
        if (progressProc) progressProc(static_cast<int>(s), total);
    }
}

}  // namespace kunimor
