#include "translator/TranslateText.h"

#include "morphology/WordPrefixes.h"
#include "translator/TranslationStats.h"
#include "translator/TranslatorFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

using namespace kunimor;
using ::testing::ElementsAre;

namespace {

// Whole texts through the translator on the test dictionary.
class SentenceTranslation : public TranslatorFixture {
protected:
    void SetUp() override {
        TranslatorFixture::SetUp();
        callbacks.OutputProc = [this](int) {
            output += OutText;
            if (!OutVariants.empty()) variants.push_back(OutVariants);
        };
        callbacks.UnknownProc = [this](const std::string& word) { unknown.push_back(U(word)); };
    }

    std::string Translate(int sourceLang, const std::string& utf8) {
        Direction(sourceLang);
        output.clear();
        unknown.clear();
        variants.clear();
        TranslateText(m, W(utf8), callbacks);
        return U(output);
    }

    TTranslateCallbacks callbacks;
    std::string output;  // Windows-1251
    std::vector<std::string> unknown;
    std::vector<std::vector<std::string>> variants;  // Windows-1251
};

struct SentenceCase {
    int from;
    const char* source;
    const char* translation;
};

TEST_F(SentenceTranslation, GrammarCarriesOverWhereTheLanguagesDiffer) {
    const std::vector<SentenceCase> cases = {
        // a preposition governing another case
        {kRussian, "о новом доме", "пра новы дом"},
        {kBelarusian, "пра новы дом", "о новом доме"},
        // a noun of another gender takes its attributes and its past verb along
        {kRussian, "Новая собака читала книгу.", "Новы сабака чытаў кнігу."},
        {kBelarusian, "Новы сабака чытаў кнігу.", "Новая собака читала книгу."},
        // so over the subject's genitive or a prepositional phrase
        {kBelarusian, "Сабака брата чытаў.", "Собака брата читала."},
        {kRussian, "Собака с братом читала книгу.", "Сабака з братам чытаў кнігу."},
        // but not past a bracket
        {kBelarusian, "Сабака (не чытаў).", "Собака (не читал)."},
        // the gendered numerals follow the head's gender in the target
        {kRussian, "две книги", "дзве кнігі"},
        {kRussian, "два дома", "два дамы"},
        {kRussian, "две собаки", "два сабакі"},
        {kBelarusian, "два сабакі", "две собаки"},
        {kBelarusian, "дзве кнігі", "две книги"},
        // after два Russian counts in the genitive singular, Belarusian in the nominative plural
        {kRussian, "два брата", "два браты"},
        {kRussian, "два новых брата", "два новыя браты"},
        {kBelarusian, "два новыя браты", "два новых брата"},
        // so after a number in digits ending in 2-4, but not 12-14
        {kRussian, "3 брата", "3 браты"},
        {kRussian, "22 новых брата", "22 новыя браты"},
        {kBelarusian, "(3 новыя браты)", "(3 новых брата)"},
        {kBelarusian, "дзве новыя кнігі", "две новые книги"},
        {kRussian, "две новые книги", "дзве новыя кнігі"},
        {kRussian, "12 братьев", "12 братоў"},
        // a number after a noun labels it, and a year names one
        {kRussian, "Дом 3 брата", "Дом 3 брата"},
        {kRussian, "2024 года", "2024 года"},
        // я agrees with a feminine verb through its twin
        {kRussian, "я читала", "я чытала"},
        // capitals as in the source
        {kRussian, "НОВЫЙ ДОМ. Новый дом", "НОВЫ ДОМ. Новы дом"},
    };
    for (const SentenceCase& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(Translate(c.from, c.source), c.translation);
    }
}

TEST_F(SentenceTranslation, SpecialWordsChooseByNeighboursMoveAndJoin) {
    const std::vector<SentenceCase> cases = {
        {kRussian, "Да, я читаю. Брат да брат. Нет. Книги нет.", "Так, я чытаю. Брат ды брат. Не. Кнігі няма."},
        // the question particle goes before the verb, the capital with it
        {kRussian, "Читаешь ли ты?", "Ці чытаеш ты?"},
        {kBelarusian, "Ці чытаеш ты?", "Читаешь ли ты?"},
        {kBelarusian, "брат ці брат", "брат или брат"},
        // after a comma ці asks about the verb after it, but before a word
        // opening a clause of its own it is or
        {kBelarusian, "брат, ці чытае брат", "брат, читает ли брат"},
        {kBelarusian, "брат, ці як брат", "брат, или як брат"},  // як: not in the test dictionary
        // what stood in the gap a moved word leaves stays in place
        {kRussian, "«Читаешь» ли ты?", "«Ці чытаеш» ты?"},
        {kRussian, "Читаешь\tли ты?", "Ці чытаеш\t ты?"},
        {kBelarusian, "Ці\nчытаеш ты?", "\nЧитаешь ли ты?"},
        // по- joins its adverb
        {kRussian, "по-новому", "па-новаму"},
        {kBelarusian, "па-новаму", "по-новому"},
        {kRussian, "о доме, о-о", "пра дом, о-о"},
        {kRussian, "брат-то", "брат вось"},
        {kBelarusian, "які дом", "какой дом"},
        // an initial stays as written unless its letter is the source's own
        {kRussian, "А. Брат", "А. Брат"},
        {kRussian, "И. Брат", "І. Брат"},
        // at the ends of a piece the rules find nothing to move or join
        {kRussian, "ли", "ці"},
        {kRussian, "-то", "-вось"},
        {kRussian, "по-", "па-"},
        {kBelarusian, "ці", "или"},
        {kBelarusian, "Ці?", "Или?"},
        // the target's short words fit their neighbours
        {kRussian, "со мной, дом же, книга же", "са мной, дом жа, кніга ж"},
        {kBelarusian, "дом жа, з мной", "дом же, со мной"},
    };
    for (const SentenceCase& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(Translate(c.from, c.source), c.translation);
    }
}

TEST_F(SentenceTranslation, CommonReadingsAndWholeWordsWin) {
    const std::vector<SentenceCase> cases = {
        // a word the dictionary has with its hyphen is one word; other
        // hyphened pairs stay two
        {kRussian, "Кто-то читает.", "Хтосьці чытае."},
        {kRussian, "дом-кто-то", "дом-хтосьці"},
        {kRussian, "брат-книга", "брат-кніга"},
        // з says where from with a genitive, with whom with an instrumental
        {kBelarusian, "з дома", "из дома"},
        {kBelarusian, "з братам", "с братом"},
        // the case after a preposition chooses its translation, except
        // towards a person, where each language says it its own way
        {kBelarusian, "да дома", "до дома"},
        {kBelarusian, "да брата", "к брату"},
        {kRussian, "до дома", "да дома"},
        // у with a genitive is у in both languages
        {kRussian, "у брата", "у брата"},
        {kBelarusian, "у брата", "у брата"},
        {kBelarusian, "у дом", "в дом"},
        // but Russian у right after a verb and before a thing says where
        {kRussian, "читаю у дома", "чытаю ля дома"},
        {kRussian, "читаю у брата", "чытаю ў брата"},
        {kRussian, "книга у дома", "кніга ў дома"},
        // after a subject pronoun a word that may be a noun or a verb is the
        // verb; a past verb beats a short adjective written alike
        {kBelarusian, "Ён сказаў.", "Он сказал."},
        {kBelarusian, "Я сказаў.", "Я сказал."},
        {kBelarusian, "Мы сказаў.", "Мы сказов."},  // the verb would not agree
        {kRussian, "Он спел.", "Ён праспяваў."},
        {kRussian, "Дом спел.", "Дом праспяваў."},
        // a noun listed under the very form written beats a form of
        // another noun (лет: years, not summers)
        {kRussian, "лет", "гадоў"},
        {kRussian, "лето", "лета"},
        // and among the translations, a word listed under the form asked
        // beats a form of another word (гадоў: лет, not годов)
        {kBelarusian, "гадоў", "лет"},
        {kBelarusian, "гады", "года"},
        // a verb listed under the form written beats another verb's
        // infinitive unless a verb comes before, and translates to its like
        {kRussian, "У брата есть дом.", "У брата ёсць дом."},
        {kRussian, "Читаю есть.", "Чытаю есці."},
        {kBelarusian, "У брата ёсць дом.", "У брата есть дом."},
        // after a span of time таму and назад say how long ago
        {kBelarusian, "год таму", "год назад"},
        {kBelarusian, "таму год", "поэтому год"},
        {kRussian, "лет назад", "гадоў таму"},
        {kRussian, "назад", "назад"},
        // гэта before a noun and its predicate is the noun's demonstrative,
        // of the target noun's gender; before a noun alone it is это
        {kBelarusian, "Гэта кніга новая.", "Эта книга новая."},
        {kBelarusian, "Гэта кніга не новая.", "Эта книга не новая."},
        {kBelarusian, "Гэта сабака чытае.", "Эта собака читает."},
        {kBelarusian, "Гэта кніга.", "Это книга."},
        {kBelarusian, "Гэта кніга брата.", "Это книга брата."},
        // a form of a personal pronoun is never a verb written alike
        {kBelarusian, "Мне новы дом.", "Мне новый дом."},
        {kBelarusian, "Не чытаць мне дом.", "Не читать мне дом."},
        // Russian это is the demonstrative only before a noun it agrees with
        {kRussian, "читаю это", "чытаю гэта"},
        {kRussian, "Это новый дом.", "Гэта новы дом."},
        // калі opening a question asks when
        {kBelarusian, "Калі брат чытае?", "Когда брат читает?"},
        {kBelarusian, "Калі брат чытае.", "Если брат читает."},
        // які after a comma opens a relative clause
        {kBelarusian, "дом, які я чытаю", "дом, который я читаю"},
        {kBelarusian, "які дом", "какой дом"},
    };
    for (const SentenceCase& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(Translate(c.from, c.source), c.translation);
    }
}

TEST_F(SentenceTranslation, FormsFollowTheWordsAround) {
    const std::vector<SentenceCase> cases = {
        // Russian н before a third-person pronoun only after a preposition,
        // and not when the pronoun says whose
        {kBelarusian, "чытаю яго", "читаю его"},
        {kBelarusian, "з яго", "с него"},
        {kBelarusian, "з яго кнігай", "с его книгой"},
        // after a word that only says whose, the noun tells the case
        {kBelarusian, "з яго дома", "из его дома"},
        {kBelarusian, "з дома брата", "из дома брата"},
        // a past feminine and neuter written alike: neuter without a subject
        {kBelarusian, "Не чытала.", "Не читало."},
        {kBelarusian, "Кніга чытала.", "Книга читала."},
        {kBelarusian, "Кніга з братам чытала.", "Книга с братом читала."},
        // a lone verb after its subject is not the infinitive it is written
        // alike with; without a subject it is
        {kBelarusian, "Брат вучыць.", "Брат учит."},
        {kBelarusian, "Браты вучацца.", "Братья учатся."},
        {kBelarusian, "Вучыць брата.", "Учить брата."},
        {kBelarusian, "Ён вучыць.", "Он учит."},
        {kBelarusian, "Новы вучыць.", "Новый учить."},
        // of several verbs after the subject, the first has the person
        {kBelarusian, "Брат вучыць чытаць.", "Брат учит читать."},
        // nor is a reflexive one before its subject, which takes no object
        // in the nominative
        {kBelarusian, "Вучыцца брат.", "Учится брат."},
        {kBelarusian, "Вучыць брат.", "Учить брат."},
        // a word in the nominative before the verb is its subject: a noun
        // after the verb is not sought (which would change its gender)
        {kBelarusian, "новы чытаў сабака", "новый читал собака"},
        // after a subject pronoun, a noun after the verb is its object even
        // where its nominative and accusative are written alike
        {kRussian, "Он читал кафе.", "Ён чытаў кавярню."},
        {kRussian, "Брат читал кафе.", "Брат чытаў кавярню."},
        // an adjective ending the clause after a noun in the nominative is
        // its predicate and agrees with it; so after a verb whose subject
        // is out of reach
        {kBelarusian, "Дамы новы.", "Дома новы."},
        {kBelarusian, "Дом новы.", "Дом новый."},
        // a predicate takes the gender the subject's translation has, over
        // adverbs between, but an adjective before a noun is that noun's
        {kBelarusian, "Сабака новы.", "Собака новая."},
        {kBelarusian, "Сабака не новы.", "Собака не новая."},
        // and over the subject's genitive or a prepositional phrase
        {kBelarusian, "Сабака брата новы.", "Собака брата новая."},
        {kBelarusian, "Сабака з братам новы.", "Собака с братом новая."},
        {kBelarusian, "Сабака новы брат.", "Собака новый брат."},
        {kBelarusian, "Кнігі, дом, чыталі новы.", "Книги, дом, читали новы."},
        // a participle as a predicate is short in Russian, an adjective not
        {kBelarusian, "Дом чытаны.", "Дом читан."},
        {kBelarusian, "Кніга чытаная.", "Книга читана."},
        // a short form written alike in the feminine and the neuter is
        // neuter unless a feminine word comes with it
        {kBelarusian, "Чытана.", "Читано."},
        {kBelarusian, "Кніга чытана.", "Книга читана."},
        {kBelarusian, "Чытана кніга.", "Читана книга."},
        // у after a vowel is ў, but not as a capital starting a line
        {kRussian, "книга\nу брата", "кніга\nў брата"},
        {kRussian, "книга\nУ брата", "кніга\nУ брата"},
        // a form that is a locative singular and an accusative plural (or
        // a genitive) after у is the place, unless the attributes say not
        {kBelarusian, "у паліцы", "в полке"},
        {kBelarusian, "у дзве паліцы", "в две полки"},
        // у with a thing in the genitive is rare beside the direction
        {kBelarusian, "у кнігі", "в книги"},
        // so is a noun that does not decline
        {kRussian, "дом в кафе", "дом у кавярні"},
        // да: to a number how far; towards what after a noun that takes
        // it so (шлях да: путь к), how far after any other
        {kBelarusian, "да 5", "до 5"},
        {kBelarusian, "шлях да дома", "шлях к дому"},
        {kBelarusian, "шляхі да дома", "шляхі к дому"},
        {kBelarusian, "дом да дома", "дом до дома"},
        {kBelarusian, "чытаю да дома", "читаю до дома"},
        // які before a hyphened particle is indefinite, never relative
        {kBelarusian, "брат, які-небудзь брат", "брат, какой-небудзь брат"},
    };
    for (const SentenceCase& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(Translate(c.from, c.source), c.translation);
    }
}

TEST_F(SentenceTranslation, RussianOIsPraBeforeANounPhraseThoughAbKeepsItsCase) {
    constexpr int32_t kAb = 900;  // above the test dictionary's numbers
    AddRow(m.WordsTable(kBelarusian), {{WordsField::No, kAb},
                                       {WordsField::Osnova, W("аб")},
                                       {WordsField::EtalonNo, int32_t{-1}},
                                       {WordsField::Tag, int32_t{128}}});  // governs the locative
    AddRow(m.tblTrans(), {{TransField::RusNo, int32_t{15}}, {TransField::BelNo, kAb}, {TransField::Tag, int32_t{10}}});
    EXPECT_EQ(Translate(kRussian, "о новом доме"), "пра новы дом");
}

TEST_F(SentenceTranslation, QuotesAndDashesAreTheTargetsOwn) {
    const std::vector<SentenceCase> cases = {
        {kRussian, "дом - \"дом\"", "дом — «дом»"},
        {kBelarusian, "\"дом\" (\"дом\")", "«дом» («дом»)"},
        // a hyphen inside a word or before a number stays
        {kRussian, "брат-то, -5", "брат вось, -5"},
        {kRussian, "\"", "«"},
    };
    for (const SentenceCase& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(Translate(c.from, c.source), c.translation);
    }
}

TEST_F(SentenceTranslation, WordsWithoutTranslationAreReportedEachTime) {
    EXPECT_EQ(Translate(kRussian, "Кот и кот."), "Кот і кот.");
    EXPECT_THAT(unknown, ElementsAre("Кот", "кот"));
    EXPECT_EQ(Counters.Unknown, 2);
    EXPECT_EQ(Counters.Translated, 1);
}

TEST_F(SentenceTranslation, VariantsListTheOtherTranslationsFirstTheOneOutput) {
    callbacks.WantVariants = true;
    EXPECT_EQ(Translate(kRussian, "Дом и брат"), "Дом і брат");
    ASSERT_EQ(variants.size(), 1u);
    // дом may be a nominative or an accusative: both readings' translations
    EXPECT_THAT(variants[0], ElementsAre(W("Дом"), W("Хата"), W("Хату")));
    callbacks.WantVariants = false;
    Translate(kRussian, "Дом и брат");
    EXPECT_TRUE(variants.empty());
}

TEST_F(SentenceTranslation, AnUnknownWordIsReadAsAListedPrefixAndAKnownWord) {
    const std::vector<SentenceCase> cases = {
        {kRussian, "Брат перечитал книгу.", "Брат перачытаў кнігу."},
        {kRussian, "Перечитать книги", "Перачытаць кнігі"},  // a capital that starts a line
        {kRussian, "новая антикнига", "новая антыкніга"},
        {kBelarusian, "Брат перачытаў кнігу.", "Брат перечитал книгу."},
        {kRussian, "Брат Перечитал", "Брат Перечитал"},  // a capital inside a sentence: a name
        {kRussian, "Брат перекнига", "Брат перекнига"},  // a verbal prefix before a noun
    };
    m.WordPrefixes = TWordPrefixes::Parse(W("пере=пера\n[nouns and adjectives]\nанти=анты\n"));
    for (const SentenceCase& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(Translate(c.from, c.source), c.translation);
    }
    // A guess, not an unknown word.
    Translate(kRussian, "Брат читал книгу.");
    const int inexact = Counters.Inexact;
    Translate(kRussian, "Брат перечитал книгу.");
    EXPECT_TRUE(unknown.empty());
    EXPECT_EQ(Counters.Inexact, inexact + 1);
    // Without a prefix list the word stays unknown.
    m.WordPrefixes = {};
    EXPECT_EQ(Translate(kRussian, "Брат перечитал книгу."), "Брат перечитал кнігу.");
    EXPECT_THAT(unknown, ElementsAre("перечитал"));
}

}  // namespace
