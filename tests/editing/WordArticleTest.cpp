/*
 * Tests TWordArticle, which builds the rows of a word's article (its lemma with translations, link
 * flags and priorities) and edits them. The edits covered are noun, verb and case extras, themes,
 * priority moves and participle rows of Belarusian verbs and collocations, along with the
 * retargeting of participle links, the checks run on closing and the glossary text. The helpers
 * read link tags from the translation table by the Russian and Belarusian numbers, and read word
 * tags through LoadWord. Every test starts from a freshly built dictionary with the Russian
 * direction set.
 */
#include "editing/EditedDictionary.h"

#include "dictionary/ParticipleLink.h"
#include "dictionary/Schema.h"
#include "dictionary/TagCodes.h"
#include "editing/WordArticle.h"
#include "ground/Direction.h"
#include "support/FixtureDictionary.h"
#include "support/Text.h"

#include <map>

using namespace kunimor;

namespace {

// The fixture's Russian words and their Belarusian translations.
constexpr int32_t kDom = 28, kBrat = 30, kChitat = 32, kK = 39;  // дом, брат, читать, к
// The Russian and Belarusian numbers overlap (30 is брат in Russian but дом in Belarusian), so
// each constant must be used with its own language.
constexpr int32_t kDomB = 30, kHataB = 37, kBratB = 32, kChytacB = 34, kKnigaB = 31;  // дом, хата, брат, чытаць, кніга

class WordArticle : public EditedDictionary {
protected:
    // The article member is built with the fixture, before this SetUp opens the dictionary, so
    // each test calls Build before using it.
    void SetUp() override {
        EditedDictionary::SetUp();
        m.SetDirection(kRussian);
    }
    // The key is always the Russian number first, then the Belarusian one, whatever the direction.
    // That is why LinkTag(31, kChytacB) is written that way later.
    int16_t LinkTag(int32_t rus, int32_t bel) {
        EXPECT_TRUE(m.tblTrans().Locate("RusNo;BelNo", {Value(rus), Value(bel)}));
        return static_cast<int16_t>(m.tblTrans().GetInt(TransField::Tag));
    }
    // LoadWord overwrites the module's CurWord.
    int16_t WordTag(int lang, int32_t no) {
        m.LoadWord(lang, no);
        return m.CurWord.Tag;
    }
    // Priorities of the row's translations into Belarusian, by target number.
    std::map<int32_t, int> Priorities(int32_t rus) {
        // Only the дом and хата links are read, so this is meaningful only for a word linked to
        // both, which here is kDom.
        std::map<int32_t, int> priorities;
        for (int32_t bel : {kDomB, kHataB}) priorities[bel] = LinkPriority(LinkTag(rus, bel), kBelarusian);
        return priorities;
    }
    // When the target is missing, the failure is recorded and 0 is returned, so the test goes on
    // with the first translation.
    int TransIndex(const TArticleRow& row, int32_t target) {
        for (size_t i = 0; i < row.Trans.size(); ++i)
            if (row.Trans[i].No == target) return static_cast<int>(i);
        ADD_FAILURE() << "no translation " << target;
        return 0;
    }
    // The existing tag is read first so that only its priority changes, and SetLink writes it back
    // with its other fields intact.
    void SetPriority(int32_t rus, int32_t bel, int priority) {
        int16_t tag = LinkTag(rus, bel);
        SetLinkPriority(tag, kBelarusian, priority);
        m.SetLink(rus, bel, tag);
    }

    TWordArticle article{m};
};

TEST_F(WordArticle, RowsShowTheWordItsTranslationsExtrasAndTheme) {
    // 29 is книга. Flags 3 are what the closing-check cases below call "every form linked".
    // Samples shows the lemma, then its plural and a prefix form in brackets.
    article.Build(29);  // книга
    ASSERT_EQ(article.Rows.size(), 1u);
    const TArticleRow& row = article.Rows[0];
    EXPECT_EQ(U(row.Lemma), "книга");
    EXPECT_EQ(U(row.PlLemma), "книги");
    ASSERT_EQ(row.Trans.size(), 1u);
    EXPECT_EQ(U(row.Trans[0].Text), "кніга");
    EXPECT_EQ(row.Trans[0].LinkFlags, 3);
    const TArticleExtras extras = article.Extras(0);
    EXPECT_EQ(extras.Gender, kRodFeminine);
    EXPECT_EQ(extras.Theme, 1);
    const auto theme = article.ThemeLabel(extras.Theme, kRussian);
    ASSERT_TRUE(theme);
    EXPECT_EQ(U(theme->Abbr), "лит.");
    EXPECT_EQ(U(theme->Name), "Литература");
    // A theme number with no row gives an empty result instead of a label.
    EXPECT_FALSE(article.ThemeLabel(77, kRussian));
    EXPECT_EQ(U(article.Samples(0)), "книга (книги, книго-...)");
}

// Raising хата from 2 to 1 pushes a preferred дом from 1 down to 2, and raising it from 1 to 0
// pushes an exclusive дом from 0 to 1. Raising from 3 to 2, or lowering, leaves дом where it is,
// and 3 cannot go lower.
TEST_F(WordArticle, RaisingAPriorityDemotesTheOthersLoweringMovesOnlyItself) {
    const struct {
        const char* what;
        int dom, hata;  // priorities before
        bool up;        // хата moves
        int domAfter, hataAfter;
    } cases[] = {
        {"2 to 1 among normal ones", 2, 2, true, 2, 1},
        {"2 to 1 demotes the preferred one", 1, 2, true, 2, 1},
        {"1 to 0 demotes the exclusive one", 0, 1, true, 1, 0},
        {"3 to 2 leaves the others", 2, 3, true, 2, 2},
        {"lowering touches no other", 2, 2, false, 2, 3},
        {"3 is the lowest", 2, 3, false, 2, 3},
    };
    // Both priorities are reset and the article is rebuilt for each case, so the cases do not
    // depend on one another.
    for (const auto& c : cases) {
        SetPriority(kDom, kDomB, c.dom);
        SetPriority(kDom, kHataB, c.hata);
        article.Build(kDom);
        const int row = article.RowOf(kDom);
        article.MovePriority(row, TransIndex(article.Rows[static_cast<size_t>(row)], kHataB), c.up);
        EXPECT_EQ(Priorities(kDom), (std::map<int32_t, int>{{kDomB, c.domAfter}, {kHataB, c.hataAfter}})) << c.what;
        EXPECT_EQ(LinkFlags(LinkTag(kDom, kHataB), kBelarusian), 3) << c.what << ": the form links stay";
    }
    // The move touches the exclusive priority 0 only when going up from 1 or down from 0.
    EXPECT_TRUE(TWordArticle::TouchesExclusive(1, true));
    EXPECT_TRUE(TWordArticle::TouchesExclusive(0, false));
    EXPECT_FALSE(TWordArticle::TouchesExclusive(2, true));
    EXPECT_FALSE(TWordArticle::TouchesExclusive(1, false));
}

// An override is stored in field a only when the gender differs from the paradigm's own. Plural is
// refused for a noun that has singular forms, and a message is returned. The first-word flag stays
// as the table has it whatever the extras say.
TEST_F(WordArticle, NounExtrasAreStoredAndCheckedAgainstTheForms) {
    const struct {
        const char* what;
        TArticleExtras extras;
        int storedOverride;
        bool corrected;
    } cases[] = {
        {"the paradigm's own gender is no override", {.Gender = kRodMasculine}, 0, false},
        {"another gender is", {.Gender = kRodFeminine}, kRodFeminine, false},
        {"plural for a noun with a singular is refused", {.Gender = kRodPlural}, 0, true},
        {"undefined", {.Gender = kRodUndefined}, 0, false},
    };
    for (const auto& c : cases) {
        article.Build(kDom);
        const auto message = article.StoreExtras(article.RowOf(kDom), c.extras, false);
        const WordTagFields stored = DecodeWordTag(kNoun, WordTag(kRussian, kDom));
        EXPECT_EQ(stored.a, c.storedOverride) << c.what;
        EXPECT_EQ(stored.firstWord, 1) << c.what << ": the first-word flag is the table's, not the editor's";
        EXPECT_EQ(message.has_value(), c.corrected) << c.what;
        if (message) {
            EXPECT_EQ(U(RussianText(*message)), "Неправильно установлен род/число существительного. Исправлено");
        }
    }
}

// The proper-name flag capitalises the lemma and sets field b on both Belarusian translations, so
// they are capitalised too. NounFlagsConflict returns a message only while proper name and
// abbreviation are both set.
TEST_F(WordArticle, ProperNameShowsCapitalisedAndReachesTheTranslations) {
    article.Build(kDom);
    TArticleExtras extras = article.Extras(article.RowOf(kDom));
    extras.ProperName = true;
    EXPECT_FALSE(article.StoreExtras(article.RowOf(kDom), extras, false));
    const TArticleRow& row = article.Rows[static_cast<size_t>(article.RowOf(kDom))];
    EXPECT_EQ(U(row.Lemma), "Дом");
    EXPECT_TRUE(article.Extras(article.RowOf(kDom)).ProperName);
    for (int32_t bel : {kDomB, kHataB}) EXPECT_EQ(DecodeWordTag(kNoun, WordTag(kBelarusian, bel)).b, 1) << bel;
    EXPECT_EQ(U(row.Trans[0].Text), "Дом") << "a translation is written like the word";

    extras.Abbreviation = true;
    const auto conflict = TWordArticle::NounFlagsConflict(extras);
    ASSERT_TRUE(conflict);
    EXPECT_EQ(U(RussianText(*conflict)), "Слово не может быть одновременно Именем Собственным\rи АББРЕВИАТУРОЙ. Исправлено");
    extras.ProperName = false;
    EXPECT_FALSE(TWordArticle::NounFlagsConflict(extras));
}

// With the last argument false, the theme goes to the word alone; with true, it also goes to the
// translations. SetTranslationTheme then changes one translation and leaves the word's theme
// alone.
TEST_F(WordArticle, ThemeGoesToTheTranslationsOnlyWhenAsked) {
    article.Build(kDom);
    TArticleExtras extras = article.Extras(article.RowOf(kDom));
    extras.Theme = 1;
    article.StoreExtras(article.RowOf(kDom), extras, false);
    EXPECT_EQ(DecodeWordTag(kNoun, WordTag(kRussian, kDom)).theme, 1);
    EXPECT_EQ(DecodeWordTag(kNoun, WordTag(kBelarusian, kHataB)).theme, 0);
    article.StoreExtras(article.RowOf(kDom), extras, true);
    EXPECT_EQ(DecodeWordTag(kNoun, WordTag(kBelarusian, kHataB)).theme, 1);

    const int row = article.RowOf(kDom);
    article.SetTranslationTheme(row, TransIndex(article.Rows[static_cast<size_t>(row)], kDomB), 0);
    EXPECT_EQ(DecodeWordTag(kNoun, WordTag(kBelarusian, kDomB)).theme, 0);
    EXPECT_EQ(DecodeWordTag(kNoun, WordTag(kRussian, kDom)).theme, 1) << "the word keeps its own theme";
}

// VerbCaseCode(2) stores 3 in field a, and ReflexiveCaseCode(2) stores 5 in field b, matching the
// item-to-code tables checked below. Samples turns these into case questions for the verb and its
// reflexive form.
TEST_F(WordArticle, VerbAndFunctionWordCasesAreStoredAndShownAsQuestions) {
    article.Build(kChitat);
    int row = article.RowOf(kChitat);
    TArticleExtras extras = article.Extras(row);
    extras.VerbCase = TWordArticle::VerbCaseCode(2);                // dative
    extras.ReflexiveCase = TWordArticle::ReflexiveCaseCode(2);      // instrumental
    article.StoreExtras(row, extras, false);
    const WordTagFields verb = DecodeWordTag(kImperfectiveVerb, WordTag(kRussian, kChitat));
    EXPECT_EQ(verb.a, 3);
    EXPECT_EQ(verb.b, 5);
    EXPECT_EQ(U(article.Samples(article.RowOf(kChitat))), "читать (кому? чему?),  читаться (кем? чем?)");

    // For к the Cases mask has bit 3 set. Adding bit 2 stores 4|8 = 12, and Samples lists the
    // questions from the lower bit upwards.
    article.Build(kK);
    row = article.RowOf(kK);
    EXPECT_EQ(article.Extras(row).Cases, 1 << 3) << "к takes the dative";
    extras = article.Extras(row);
    extras.Cases |= 1 << 2;
    article.StoreExtras(row, extras, false);
    EXPECT_EQ(DecodeWordTag(kUnchangeable, WordTag(kRussian, kK)).a, (1 << 2) | (1 << 3));
    EXPECT_EQ(U(article.Samples(article.RowOf(kK))), "к (кого? чего?) (кому? чему?)");
}

// Each code maps to a list item and that item maps back to a code. Plain codes 0, 4 and 6 all land
// on item 3, which gives back 4, and reflexive codes 0, 4 and 5 land on item 2, which gives back
// 5.
TEST_F(WordArticle, VerbCaseListsMapCodesToItems) {
    const struct {
        int code, item, back;
    } plain[] = {{0, 3, 4}, {1, 0, 1}, {4, 3, 4}, {5, 4, 5}, {6, 3, 4}};
    for (const auto& c : plain) {
        EXPECT_EQ(TWordArticle::VerbCaseItem(c.code), c.item) << c.code;
        EXPECT_EQ(TWordArticle::VerbCaseCode(c.item), c.back) << c.code;
    }
    const struct {
        int code, item, back;
    } reflexive[] = {{0, 2, 5}, {2, 0, 2}, {3, 1, 3}, {4, 2, 5}, {5, 2, 5}};
    for (const auto& c : reflexive) {
        EXPECT_EQ(TWordArticle::ReflexiveCaseItem(c.code), c.item) << c.code;
        EXPECT_EQ(TWordArticle::ReflexiveCaseCode(c.item), c.back) << c.code;
    }
}

// The expected messages use "\r" as the line separator.
TEST_F(WordArticle, ClosingChecksRefuseWithTheirMessages) {
    const char* const kAllOff =
        "Для слова \"дом\" отключены все переводы\rв слово \"дом\".\rПожалуйста, отметьте нужные переводы\rв группе "
        "\"Связи слова с переводами\"";
    const char* const kPartly =
        "Для части форм слова \"дом\" не указаны переводы.\rПожалуйста, отметьте нужные переводы\rв группе "
        "\"Связи слова с переводами\"";
    const struct {
        const char* what;
        int domFlags, hataFlags;
        const char* message;  // nullptr: closes
    } cases[] = {
        {"every form linked", 3, 3, nullptr},
        {"one side by each translation", 1, 2, nullptr},
        {"singular to plural covers the singular", 4, 2, nullptr},
        {"a translation with no form linked", 0, 3, kAllOff},
        {"the plural linked nowhere", 1, 1, kPartly},
    };
    // The article is rebuilt for each case. The row of kDom is looked up again before the second
    // flag change instead of reusing the first index.
    for (const auto& c : cases) {
        article.Build(kDom);
        int row = article.RowOf(kDom);
        article.SetLinkFlags(row, TransIndex(article.Rows[static_cast<size_t>(row)], kDomB), c.domFlags);
        row = article.RowOf(kDom);
        article.SetLinkFlags(row, TransIndex(article.Rows[static_cast<size_t>(row)], kHataB), c.hataFlags);
        const auto problems = article.CloseProblems(false);
        if (!c.message) {
            EXPECT_TRUE(problems.empty()) << c.what << ": " << (problems.empty() ? "" : U(RussianText(problems[0].message)));
            continue;
        }
        // Each failing case yields exactly one problem. It is a refusal rather than a question,
        // and it points at the row of дом.
        ASSERT_EQ(problems.size(), 1u) << c.what;
        EXPECT_FALSE(problems[0].question);
        EXPECT_EQ(U(RussianText(problems[0].message)), c.message) << c.what;
        EXPECT_EQ(problems[0].row, article.RowOf(kDom));
    }
}

TEST_F(WordArticle, ClosingChecksCompareAnimacyAndAskAboutUntranslatedWords) {
    // Adds a link from брат to хата, which are of different animacy.
    m.SetLink(kBrat, kHataB, NewLinkTag(3));  // an animate noun translated by an inanimate one
    article.Build(kBrat);
    auto problems = article.CloseProblems(false);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(U(RussianText(problems[0].message)),
              "Не совпадает признак одушевленности существительного и его перевода:\rСлово \"брат\" - "
              "одушевленное существительное,\rа его перевод \"хата\" - неасабовы назоўнік");

    // Both translations are removed by their index in the first row. With false there is then
    // nothing to refuse, while true turns the missing translation into a question.
    article.DeleteTranslation(0, TransIndex(article.Rows[0], kHataB));
    article.DeleteTranslation(0, TransIndex(article.Rows[0], kBratB));
    EXPECT_TRUE(article.CloseProblems(false).empty());
    problems = article.CloseProblems(true);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(problems[0].question);
    EXPECT_EQ(U(RussianText(problems[0].message)), "Для слова \"брат\" не определен перевод.\rВсе равно выйти?");
}

// Cross code 1 with a present form marks the link as a present participle link. The verb gets
// eight participle rows after its own, covering codes 1 to 4, each plain and negated, and the link
// shows only on the row RowOf(kChytacB, 1, false).
TEST_F(WordArticle, BelarusianVerbHasParticipleRowsWithTheirOwnTranslations) {
    m.SetDirection(kBelarusian);
    int16_t tag = DefaultLinkTag();
    SetLinkCrossCode(tag, 1);
    m.SetLink(kChytacB, 31, tag);  // чытае (present participle) -> новый, as a stand-in participle
    article.Build(kChytacB);
    std::vector<std::string> shown;
    for (const TArticleRow& row : article.Rows) shown.push_back(U(row.Shown()));
    EXPECT_EQ(shown, (std::vector<std::string>{"чытаць", "які чытае", "які не чытае", "які чытаў", "які не чытаў",
                                               "які чытаецца", "які не чытаецца", "які чытаўся", "які не чытаўся"}));
    const TArticleRow& verb = article.Rows[0];
    ASSERT_EQ(verb.Trans.size(), 1u) << "the participle link is not the verb's";
    EXPECT_EQ(U(verb.Trans[0].Text), "читать");
    const TArticleRow& participle = article.Rows[static_cast<size_t>(article.RowOf(kChytacB, 1, false))];
    EXPECT_EQ(participle.Kind, kAdjective);
    ASSERT_EQ(participle.Trans.size(), 1u);
    EXPECT_EQ(U(participle.Trans[0].Text), "новый");
    EXPECT_TRUE(article.Rows[static_cast<size_t>(article.RowOf(kChytacB, 1, true))].Trans.empty());

    // A participle row has no Tag of its own: storing its extras leaves the verb's.
    const int16_t verbTag = WordTag(kBelarusian, kChytacB);
    // Storing extras on a participle row returns no message and leaves the verb's word tag
    // unchanged.
    EXPECT_FALSE(article.StoreExtras(article.RowOf(kChytacB, 1, false), {.Theme = 1}, false));
    EXPECT_EQ(WordTag(kBelarusian, kChytacB), verbTag);
    EXPECT_TRUE(article.CloseProblems(true).empty()) << "untranslated participles are no question";

    // Raising the participle's priority keeps it a participle link.
    const int row = article.RowOf(kChytacB, 1, false);
    // After the move the link keeps cross code 1, and its priority for the Russian side becomes 1.
    article.MovePriority(row, 0, true);
    EXPECT_EQ(CrossCode(LinkTag(31, kChytacB)), 1);
    EXPECT_EQ(LinkPriority(LinkTag(31, kChytacB), kRussian), 1);
}

TEST_F(WordArticle, BelarusianVerbCollocationHasParticipleRowsToo) {
    m.SetDirection(kBelarusian);
    using namespace CollocField;
    // Collocation 5000100 of kind 4 is put straight into the Belarusian table: чытаць in slot 1
    // and кніга in slot 2 with form 4. The object is carried unchanged into every participle row.
    AddRow(m.CollocTable(kBelarusian), {{No, 5000100}, {Kind, 4}, {MainPar, 0}, {SlotNo(1), kChytacB},
                                        {SlotNo(2), kKnigaB}, {SlotFrm(2), 4}});  // чытаць кнігу
    article.Build(5000100);
    std::vector<std::string> shown;
    for (const TArticleRow& row : article.Rows) shown.push_back(U(row.Shown()));
    EXPECT_EQ(shown, (std::vector<std::string>{"чытаць кнігу", "які чытае кнігу", "які не чытае кнігу",
                                               "які чытаў кнігу", "які не чытаў кнігу", "які чытаецца кнігу",
                                               "які не чытаецца кнігу", "які чытаўся кнігу", "які не чытаўся кнігу"}));
}

// A link from новый to чытаць with cross code 1 and priority 1.
TEST_F(WordArticle, AParticipleTranslationIsRepointedKeepingItsPriority) {
    constexpr int32_t kNovy = 31, kVuchycB = 43;  // новый; вучыць
    int16_t tag = DefaultLinkTag();
    SetLinkCrossCode(tag, 1);
    SetLinkPriority(tag, kBelarusian, 1);
    m.SetLink(kNovy, kChytacB, tag);
    article.Build(kNovy);
    const int row = article.RowOf(kNovy);
    // Keeping the same verb updates the link in place: cross code 2, flag set, priority kept, and
    // the translation now shows as чытаў.
    article.SetParticipleTarget(row, TransIndex(article.Rows[static_cast<size_t>(row)], kChytacB), kChytacB, 2, true);
    EXPECT_EQ(CrossCode(LinkTag(kNovy, kChytacB)), 2);
    EXPECT_TRUE(CrossFlag(LinkTag(kNovy, kChytacB)));
    EXPECT_EQ(LinkPriority(LinkTag(kNovy, kChytacB), kBelarusian), 1);
    const TArticleRow& shown = article.Rows[static_cast<size_t>(row)];
    EXPECT_EQ(U(shown.Trans[static_cast<size_t>(TransIndex(shown, kChytacB))].Text), "чытаў");

    // Another verb: the link moves to it.
    article.SetParticipleTarget(row, TransIndex(article.Rows[static_cast<size_t>(row)], kChytacB), kVuchycB, 1, false);
    EXPECT_FALSE(m.tblTrans().Locate("RusNo;BelNo", {Value(kNovy), Value(kChytacB)}));
    EXPECT_EQ(CrossCode(LinkTag(kNovy, kVuchycB)), 1);
    EXPECT_FALSE(CrossFlag(LinkTag(kNovy, kVuchycB)));
    EXPECT_EQ(LinkPriority(LinkTag(kNovy, kVuchycB), kBelarusian), 1);
}

TEST_F(WordArticle, GlossaryTextIsStoredReplacedAndDeleted) {
    m.SetDirection(kBelarusian);
    article.Build(kKnigaB);
    ASSERT_TRUE(article.HasGlossary(0));
    EXPECT_EQ(U(article.Glossary(0)), "Кніга — выданне ў выглядзе сшытых аркушаў з тэкстам.\nМн. л. кнігі.");
    article.StoreGlossary(0, W("Новы тэкст."));
    EXPECT_EQ(U(article.Glossary(0)), "Новы тэкст.");
    // Storing empty text deletes the glossary entry, so FindGlossary returns -1. Storing new text
    // afterwards creates the entry again.
    article.StoreGlossary(0, "");
    EXPECT_EQ(m.FindGlossary(kBelarusian, W("кніга")), -1);
    article.StoreGlossary(0, W("Зноў."));
    EXPECT_EQ(U(article.Glossary(0)), "Зноў.");
}

}  // namespace
