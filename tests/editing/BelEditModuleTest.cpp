/*
 * Exercises the editing operations of the module m held by the EditedDictionary fixture: adding,
 * replacing, saving and deleting words, paradigms, links, collocations, abbreviations and glossary
 * entries. The EditModule helpers read the stored tables directly, through Locate, through
 * LoadWord into CurWord, or by scanning the translation table. This lets each test check records
 * and not only return values. Many tests pair a refused operation with checks that the tables kept
 * their records and their Modified flag. The fixture's prompter is given scripted answers through
 * replaceAnswer and yesNo, and the tests read back its replacements, questions and informed lists
 * to see whether the user was asked.
 */
#include "editing/EditedDictionary.h"

#include "dictionary/AdvStemSeeker.h"
#include "dictionary/TagCodes.h"
#include "ground/Cp1251Literal.h"
#include "ground/Direction.h"
#include "ground/Error.h"
#include "support/FixtureDictionary.h"
#include "support/Text.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace kunimor;
using ::testing::HasSubstr;

namespace {


// Fixture with probes keyed by word or link number; each probe moves the current record of the
// table it touches, so a test should not count on a table cursor staying put across probe calls.
class EditModule : public EditedDictionary {
protected:
    bool HasWord(int lang, int32_t no) { return m.WordsTable(lang).Locate("No", {Value(no)}); }
    // Loads the word into m.CurWord, replacing the record that was there, and reads its Tag.
    int WordTag(int lang, int32_t no) {
        m.LoadWord(lang, no);
        return m.CurWord.Tag;
    }
    int16_t WordParadigm(int lang, int32_t no) {
        m.LoadWord(lang, no);
        return m.CurWord.EtalonNo;
    }
    bool HasLink(int32_t rus, int32_t bel) { return m.tblTrans().Locate("RusNo;BelNo", {Value(rus), Value(bel)}); }
    int LinkTag(int32_t rus, int32_t bel) {
        // Gives -1 when the pair has no link; otherwise it reads Tag from the record that the
        // Locate inside HasLink made current.
        return HasLink(rus, bel) ? m.tblTrans().GetInt(TransField::Tag) : -1;
    }
    // Scans the whole translation table instead of using Locate, which stops at the first match,
    // so that duplicate pairs are counted.
    int CountLinks(int32_t rus, int32_t bel) {
        int n = 0;
        Table& t = m.tblTrans();
        // The loop ends on Eof or when there is no record, so an empty table yields 0.
        for (t.First(); !t.Eof() && t.HasRecord(); t.Next())
            if (t.GetInt(TransField::RusNo) == rus && t.GetInt(TransField::BelNo) == bel) ++n;
        return n;
    }
    // The fixture's word with this stem (UTF-8), its paradigm, and the
    // number the next new record of a table gets.
    int32_t No(int lang, const char* stem) { return WordNo(m, lang, stem); }
    int16_t ParadigmOf(int lang, const char* stem) { return EditedDictionary::ParadigmOf(m, lang, stem); }
    // Predicts the number an added record gets, as one more than the largest field-0 value:
    // numbers 3, 7 and 5 give 8, and an empty table gives 1.
    static int32_t NextNo(Table& t) {
        int32_t last = 0;
        for (t.First(); !t.Eof() && t.HasRecord(); t.Next()) last = std::max(last, t.GetInt(0));
        return last + 1;
    }
    // Returns the message of an Error thrown by the operation, or "no error" if it returns
    // normally; any other exception type propagates and fails the test.
    std::string ErrorOf(const std::function<void()>& operation) {
        try {
            operation();
        } catch (const Error& e) {
            return e.what();
        }
        return "no error";
    }
};

TEST_F(EditModule, AStemOfThirtyOneLettersIsRefusedAndNothingChanges) {
    const int16_t kDomParadigm = ParadigmOf(0, "дом");
    const int before = m.WordsTable(0).RecordCount();
    // 31 copies of the first byte of the CP1251 д, one more than the 30-character limit the
    // message names.
    const std::string stem(31, "д"_cp1251[0]);
    EXPECT_THAT(ErrorOf([&] { m.AddWord(0, stem, -1, 0, kDomParadigm); }),
                HasSubstr(std::string("допустимую длину основы 30 символов"_cp1251)));
    EXPECT_EQ(m.WordsTable(0).RecordCount(), before);
    // The refused add also leaves Modified false, so a later save has nothing of it to write.
    EXPECT_FALSE(m.WordsTable(0).Modified());
}

TEST_F(EditModule, ANewWordGetsTheNextNumberItsStemsAndLemmaAndIsMarkedModified) {
    // Belarusian дом's paradigm changes the stem (дам-): the stem table learns it.
    const int32_t next = NextNo(m.WordsTable(1));
    // Captured before AddWord; the final check expects AddWord to leave SourceLang as it found it.
    const int direction = SourceLang;
    const int32_t no = m.AddWord(1, std::string("стол"_cp1251), -1, 0, ParadigmOf(1, "дом"));
    EXPECT_EQ(no, next);
    Table& words = m.WordsTable(1);
    ASSERT_TRUE(words.Locate("No", {Value(no)}));
    EXPECT_TRUE(words.GetBool(WordsField::Modif));
    EXPECT_EQ(words.GetString(WordsField::Lemma), std::string("стол"_cp1251));
    // Under the borrowed paradigm, стол is filed under the derived stem стал, paired with the new
    // number.
    EXPECT_TRUE(m.StemTable(1).Locate("Stem;WordNo", {Value(std::string("стал"_cp1251)), Value(no)}));
    EXPECT_EQ(SourceLang, direction) << "the direction is restored";
}

TEST_F(EditModule, TheSameInanimateNounWithTheSameParadigmReplacesTheOldOneWithoutAsking) {
    // Russian дом is inanimate and the first member of a collocation.
    const int32_t dom = No(0, "дом");
    const int before = m.WordsTable(0).RecordCount();
    // The Tag passed is 0x18; the stored Tag becomes that plus the old record's first-word bit 1,
    // giving 0x19. The record count is unchanged and no prompt was raised.
    const int32_t no = m.AddWord(0, std::string("дом"_cp1251), -1, 0x18, ParadigmOf(0, "дом"));
    EXPECT_EQ(no, dom);
    EXPECT_TRUE(prompter.replacements.empty());
    EXPECT_EQ(WordTag(0, dom), 0x19) << "the old first-word flag joins the new Tag";
    EXPECT_EQ(m.WordsTable(0).RecordCount(), before);
    EXPECT_TRUE(HasLink(dom, No(1, "дом")));
    EXPECT_TRUE(HasLink(dom, No(1, "хат")));
}

// One scripted answer to the replacement prompt, and the outcome expected after it.
struct ReplacementCase {
    const char* name;
    TReplaceAnswer answer;
    bool newNumber;     // else the old word's
    bool oldParadigm;   // what the old word's paradigm is afterwards, else the new one
    // How much the words table grows; only keeping both adds a record.
    int addedWords;
};

class Replacement : public EditModule, public ::testing::WithParamInterface<ReplacementCase> {};

// The new дом differs from the stored one only in taking брат's paradigm, so exactly one
// replacement prompt is raised. The answer decides the returned number and which paradigm the old
// record keeps, while its links survive in every case.
TEST_P(Replacement, AnotherParadigmAsksAndFollowsTheAnswer) {
    const ReplacementCase& c = GetParam();
    prompter.replaceAnswer = c.answer;
    const int32_t dom = No(0, "дом");
    const int16_t domParadigm = ParadigmOf(0, "дом");
    const int16_t bratParadigm = ParadigmOf(0, "брат");
    // Taken before AddWord, because in the KeepBoth case the new word must take this number.
    const int32_t next = NextNo(m.WordsTable(0));
    const int before = m.WordsTable(0).RecordCount();
    const int32_t no = m.AddWord(0, std::string("дом"_cp1251), -1, 0, bratParadigm);
    ASSERT_EQ(prompter.replacements.size(), 1u);
    EXPECT_EQ(prompter.replacements[0].OldStem, std::string("дом"_cp1251));
    EXPECT_EQ(no, c.newNumber ? next : dom);
    EXPECT_EQ(WordParadigm(0, dom), c.oldParadigm ? domParadigm : bratParadigm);
    EXPECT_EQ(m.WordsTable(0).RecordCount(), before + c.addedWords);
    EXPECT_TRUE(HasLink(dom, No(1, "дом"))) << "links of the old word stay";
}

// Keeping the old word changes nothing and returns its number. Replacing swaps in the new paradigm
// under the old number. Keeping both adds one word under the next number.
INSTANTIATE_TEST_SUITE_P(Answers, Replacement,
                         ::testing::Values(ReplacementCase{"KeepOld", kKeepOld, false, true, 0},
                                           ReplacementCase{"Replace", kReplaceOld, false, false, 0},
                                           ReplacementCase{"KeepBoth", kKeepBoth, true, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditModule, AWordOfAnotherKindIsNoCandidate) {
    const int32_t dom = No(0, "дом");
    // With the paradigm argument -1, the stored noun is not matched: there is no prompt, the
    // number differs, and the old word remains.
    EXPECT_NE(m.AddWord(0, std::string("дом"_cp1251), -1, 0, -1), dom);
    EXPECT_TRUE(prompter.replacements.empty());
    EXPECT_TRUE(HasWord(0, dom));
}

TEST_F(EditModule, NumbersOutsideTheirSpaceFailInsteadOfWrapping) {
    const int16_t kDomParadigm = ParadigmOf(0, "дом");
    // 40000 does not fit the int16_t that paradigm numbers use, so the call fails with a message
    // naming 40000 instead of storing a wrapped value.
    EXPECT_THAT(ErrorOf([&] { m.FindOrAddParadigm(0, "x", 40000, 1, "@;a", kNoun); }), HasSubstr("40000"));
    // A word number equal to kFirstCollocNo falls in the collocation range and is refused.
    EXPECT_THAT(ErrorOf([&] { m.AddWord(0, std::string("стол"_cp1251), kFirstCollocNo, 0, kDomParadigm); }),
                HasSubstr("5000000"));
    // Once a paradigm holds 32767, the largest int16_t, the next paradigm asked for with -1 has no
    // free number left.
    m.FindOrAddParadigm(0, std::string("ы"_cp1251), 32767, 1, std::string("@;а"_cp1251), kNoun);
    EXPECT_THAT(ErrorOf([&] { m.FindOrAddParadigm(0, "y", -1, 1, std::string("@;ы"_cp1251), kNoun); }),
                HasSubstr(std::string("нет больше свободных номеров"_cp1251)));
    // Likewise, a word numbered kFirstCollocNo - 1 uses up the last word number, so the next word
    // asked for with -1 is refused.
    m.AddWord(0, std::string("стол"_cp1251), kFirstCollocNo - 1, 0, kDomParadigm);
    EXPECT_THAT(ErrorOf([&] { m.AddWord(0, std::string("пол"_cp1251), -1, 0, -1); }),
                HasSubstr(std::string("нет больше свободных номеров"_cp1251)));
}

TEST_F(EditModule, FindOrAddParadigmNormalisesAndReusesAnEqualParadigm) {
    // These forms end in an empty part after | and ;;, and once normalised they equal дом's stored
    // paradigm. Its number comes back and the etalon table stays unmodified.
    EXPECT_EQ(m.FindOrAddParadigm(0, "x", -1, 1, std::string("@;а;у;@;ом;е;а;ов;ам;а;ами;ах;о|;;"_cp1251), kNoun),
              ParadigmOf(0, "дом"));
    EXPECT_FALSE(m.EtalonTable(0).Modified());
    const int32_t next = NextNo(m.EtalonTable(0));
    // A form set with no match is added under the next number, stored as а;ы without the trailing
    // |; and marked Modif.
    const int16_t added = m.FindOrAddParadigm(0, "x", -1, 2, std::string("а;ы|;"_cp1251), kNoun);
    EXPECT_EQ(added, next);
    m.LoadEtalon(0, added);
    EXPECT_EQ(m.CurEtalon.Forms, std::string("а;ы"_cp1251));
    EXPECT_TRUE(m.CurEtalon.Modif);
}

TEST_F(EditModule, AnEqualNounParadigmOfAnotherGenderAsksWhetherToChangeIt) {
    const std::string forms(std::string("@;а;у;@;ом;е;а;ов;ам;а;ами;ах;о"_cp1251));
    const int16_t kDomParadigm = ParadigmOf(0, "дом");
    // The single yes/no answer; false keeps the stored masculine gender, though one notice still
    // reaches informed.
    prompter.yesNo = {false};
    m.FindOrAddParadigm(0, "x", -1, kRodFeminine, forms, kNoun);
    ASSERT_EQ(prompter.questions.size(), 1u);
    EXPECT_THAT(prompter.questions[0], HasSubstr(std::string("Женский"_cp1251)));
    EXPECT_EQ(prompter.informed.size(), 1u);
    m.LoadEtalon(0, kDomParadigm);
    EXPECT_EQ(m.CurEtalon.RodChislo, kRodMasculine);
    prompter.yesNo = {true};
    // The same request, answered yes, rewrites дом's paradigm to feminine instead of adding a new
    // one.
    m.FindOrAddParadigm(0, "x", -1, kRodFeminine, forms, kNoun);
    m.LoadEtalon(0, kDomParadigm);
    EXPECT_EQ(m.CurEtalon.RodChislo, kRodFeminine);
}

TEST_F(EditModule, ASecondTranslationDemotesTheSoleOneToPreferred) {
    // Russian новый has one translation, новы.
    const int32_t novy = No(0, "нов"), belNovy = No(1, "нов");
    const int32_t bel = m.AddWord(1, std::string("чырвон"_cp1251), -1, 0, ParadigmOf(1, "нов"));
    m.SetDirection(0);
    m.SetLink(novy, bel, DefaultLinkTag());
    // After the second translation, priority index 1 reads 1 on the old link's tag and 2 on the
    // new link's tag.
    EXPECT_EQ(LinkPriority(static_cast<int16_t>(LinkTag(novy, belNovy)), 1), 1);
    EXPECT_EQ(LinkPriority(static_cast<int16_t>(LinkTag(novy, bel)), 1), 2);
    // дом has two translations: neither is demoted.
    const int32_t dom = No(0, "дом");
    // дом already has two translations, so adding a third leaves both old tags at 58.
    m.SetLink(dom, bel, DefaultLinkTag());
    EXPECT_EQ(LinkTag(dom, No(1, "дом")), 58);
    EXPECT_EQ(LinkTag(dom, No(1, "хат")), 58);
}

TEST_F(EditModule, SetLinkOnAnExistingPairKeepsTheSourcePriority) {
    m.SetDirection(0);
    const int32_t rus = No(0, "дом"), bel = No(1, "дом");
    int16_t tag = 58;
    // The requested tag carries 3 at index 0 and 0 at index 1. On the existing pair, index 0 keeps
    // its stored value 2 while index 1 takes the requested 0.
    SetLinkPriority(tag, 0, 3);
    SetLinkPriority(tag, 1, 0);
    m.SetLink(rus, bel, tag);
    EXPECT_EQ(LinkPriority(static_cast<int16_t>(LinkTag(rus, bel)), 0), 2);
    EXPECT_EQ(LinkPriority(static_cast<int16_t>(LinkTag(rus, bel)), 1), 0);
    m.DeleteLink(rus, bel);
    EXPECT_FALSE(HasLink(rus, bel));
}

TEST_F(EditModule, RenumberingMergesDuplicateLinks) {
    // Russian 1 links to both 17 and 23; renumbering 17 to 23 would make the first a duplicate of
    // the second, so only one of them may remain.
    AddRow(m.tblTrans(), {{TransField::RusNo, Value(1)}, {TransField::BelNo, Value(17)}, {TransField::Tag, Value(10)}});
    AddRow(m.tblTrans(), {{TransField::RusNo, Value(1)}, {TransField::BelNo, Value(23)}, {TransField::Tag, Value(10)}});
    m.RenumberEntry(1, 17, 23);
    EXPECT_EQ(CountLinks(1, 17), 0);
    EXPECT_EQ(CountLinks(1, 23), 1);
    // The fixture's link from 15 to 17 is carried to 23 as well.
    EXPECT_EQ(CountLinks(15, 23), 1) << "the other link of 17 moved";
    // A target inside the collocation range is refused with a message naming the number space.
    EXPECT_THAT(ErrorOf([&] { m.RenumberEntry(1, 17, kFirstCollocNo); }), HasSubstr("number space"));
}

TEST_F(EditModule, AnIdenticalCollocationReplacesTheOldOneAndKeepsItsNumber) {
    m.LoadColloc(0, 5000001);
    TCollocRec rec = m.CurColloc;
    // Saving an unchanged copy with number 0 finds the identical stored collocation and returns
    // 5000001 instead of adding a record.
    EXPECT_EQ(m.SaveCollocation(0, 0, rec), 5000001);
    EXPECT_EQ(m.CollocTable(0).RecordCount(), 1);
    EXPECT_TRUE(HasLink(5000001, 5000001));
    // A different form for the second member makes a distinct collocation, added as 5000002.
    rec.Words[1].Frm = 3;
    EXPECT_EQ(m.SaveCollocation(0, 0, rec), 5000002);
    // Editing the new one into a copy of the old absorbs the old and its links.
    rec.Words[1].Frm = 2;
    // Editing 5000002 back into a copy of 5000001 deletes 5000001, re-points its link to start
    // from 5000002, and leaves one record.
    EXPECT_EQ(m.SaveCollocation(0, 5000002, rec), 5000002);
    EXPECT_EQ(m.CollocTable(0).RecordCount(), 1);
    EXPECT_TRUE(HasLink(5000002, 5000001));
    // дом still carries first-word bit 1, because it heads the surviving collocation.
    EXPECT_EQ(WordTag(0, No(0, "дом")) & 1, 1);
    // A member number with no word behind it is refused, with the dead number named.
    rec.Words[2].No = 999;
    EXPECT_THAT(ErrorOf([&] { m.SaveCollocation(0, 0, rec); }), HasSubstr("Dead link No 999"));
}

TEST_F(EditModule, DeletingAMemberDeletesItsCollocationLinksAndFirstWordFlag) {
    // Belarusian кніга is member 2 of collocation 5000001, whose first word is дом.
    const int32_t kniga = No(1, "кні"), dom = No(1, "дом");
    EXPECT_EQ(WordTag(1, dom) & 1, 1);
    m.DeleteWord(1, kniga, true);
    EXPECT_FALSE(HasWord(1, kniga));
    EXPECT_EQ(m.CollocTable(1).RecordCount(), 0);
    EXPECT_FALSE(HasLink(5000001, 5000001));
    EXPECT_FALSE(HasLink(No(0, "книг"), kniga));
    // The cascading deletion is reported in messages, with both the collocation number and the
    // word number.
    EXPECT_THAT(messages, ::testing::Contains("Deleted colloc (bel) #5000001 due to deleting #" +
                                              std::to_string(kniga) + "."));
    // дом no longer heads any Belarusian collocation, so its bit 1 is cleared; no stem row for
    // кніга remains either.
    EXPECT_EQ(WordTag(1, dom) & 1, 0);
    EXPECT_FALSE(m.StemTable(1).Locate("WordNo", {Value(kniga)}));
}

TEST_F(EditModule, AFailedSaveWordLeavesTheWordItsLinksAndStems) {
    const int32_t dom = No(1, "дом"), rus = No(0, "дом");
    const int16_t paradigm = ParadigmOf(1, "дом");
    struct Refused {
        std::string stem;
        int16_t paradigm;
        std::string error;
    };
    // м's paradigm builds its first form by changing a final м or і (rule 4), which дол lacks.
    const Refused refused[] = {{std::string(31, "д"_cp1251[0]), paradigm, "30"},
                               {std::string("дол"_cp1251), ParadigmOf(1, "м"), "Error creating form"}};
    for (const Refused& r : refused) {
        EXPECT_THAT(ErrorOf([&] { m.SaveWord(1, dom, 0, r.paradigm, r.stem); }), HasSubstr(r.error));
        EXPECT_TRUE(HasWord(1, dom)) << r.error;
        EXPECT_EQ(WordParadigm(1, dom), paradigm) << r.error;
        EXPECT_TRUE(HasLink(rus, dom)) << r.error;
        EXPECT_TRUE(m.StemTable(1).Locate("WordNo", {Value(dom)})) << r.error;
    }
    // A valid save keeps the number; Tag 0x100 joined with the stored bit 1 gives 0x101, and the
    // link stays.
    EXPECT_EQ(m.SaveWord(1, dom, 0x100, paradigm, std::string("дом"_cp1251)), dom);
    EXPECT_EQ(WordTag(1, dom), 0x101) << "the stored Tag joins the new one";
    EXPECT_TRUE(HasLink(rus, dom));
}

TEST_F(EditModule, SetEntryTagCopiesProperNameAndThemeToNounTranslationsOnly) {
    // Belarusian дом translates Russian дом, a noun.
    const int32_t bel = No(1, "дом"), rus = No(0, "дом");
    // The Belarusian word gets exactly 0x0508, while its Russian noun translation gets the same
    // bits plus its own bit 1.
    m.SetEntryTag(1, kNoun, true, 0x0508, bel);
    EXPECT_EQ(WordTag(1, bel), 0x0508);
    EXPECT_EQ(WordTag(0, rus), 0x0509) << "proper name and theme copied, first-word flag kept";
    // A word number missing from the Belarusian words table fails, with the table and the number
    // named.
    EXPECT_THAT(ErrorOf([&] { m.SetEntryTag(1, kNoun, false, 0, 99); }), HasSubstr("tblWordsB: dead link No 99"));
}

TEST_F(EditModule, Abbreviations) {
    // г.зн. is already stored, so adding it again is a duplicate; a 31-character text exceeds the
    // 30 limit.
    EXPECT_THAT(ErrorOf([&] { m.AddAbbreviation(std::string("г.зн."_cp1251), "x", -1); }),
                HasSubstr(std::string("уже есть в базе"_cp1251)));
    EXPECT_THAT(ErrorOf([&] { m.AddAbbreviation(std::string(31, 'x'), "y", -1); }), HasSubstr("30"));
    const int32_t no = m.AddAbbreviation("a", "b", -1);
    EXPECT_EQ(no, 2);
    // A replacement that fails its check leaves the entry it would replace.
    EXPECT_ANY_THROW(m.SaveAbbreviation(no, std::string("г.зн."_cp1251), "c"));
    m.LoadAbbr(no);
    EXPECT_EQ(m.CurAbbr.Bel, "a");
    EXPECT_EQ(m.SaveAbbreviation(no, "a", "c"), no) << "compared only with the other entries";
    m.DeleteAbbreviation(1);
    m.DeleteAbbreviation(no);
    // Once both entries are deleted, the next new abbreviation is numbered 6000000 and not 1.
    EXPECT_EQ(m.AddAbbreviation("d", "e", -1), 6000000);
}

TEST_F(EditModule, GlossaryTitlesAreStoredInLowerCaseAndUniquePerLanguage) {
    // An empty title adds nothing and returns -1 without throwing.
    EXPECT_EQ(m.AddGlossaryEntry(1, "", -1, "x"), -1);
    // The upper-case КНІГА collides with the stored Belarusian кніга, so titles are compared
    // regardless of case.
    EXPECT_THAT(ErrorOf([&] { m.AddGlossaryEntry(1, std::string("КНІГА"_cp1251), -1, "x"); }),
                HasSubstr(std::string("уже есть в базе"_cp1251)));
    const int32_t no = m.AddGlossaryEntry(0, std::string("Книга"_cp1251), -1, "x");
    // The Russian title Книга is found by its lower-case form.
    EXPECT_EQ(m.FindGlossary(0, std::string("книга"_cp1251)), no);
    EXPECT_ANY_THROW(m.SaveGlossaryEntry(no, 1, "y", std::string("кніга"_cp1251)));
    EXPECT_EQ(m.FindGlossary(0, std::string("книга"_cp1251)), no) << "the failed replacement left the entry";
}

TEST_F(EditModule, RefreshLemmasLeavesTheTableUnmodified) {
    // Lemmas are recomputed without setting Modified, and кніга's stored lemma is still correct
    // afterwards.
    m.RefreshLemmas(1);
    EXPECT_FALSE(m.WordsTable(1).Modified());
    ASSERT_TRUE(m.WordsTable(1).Locate("No", {Value(No(1, "кні"))}));
    EXPECT_EQ(m.WordsTable(1).GetString(WordsField::Lemma), std::string("кніга"_cp1251));
}

TEST_F(EditModule, NewParadigmFromFormsAddsTheParadigmAsTheOnlyCandidate) {
    const int32_t nextParadigm = NextNo(m.EtalonTable(0));
    const int32_t nextWord = NextNo(m.WordsTable(0));
    TAdvStemSeeker seeker(m, 0, kNoun);
    const char* forms[] = {"стул", "стула", "стулу", "стул", "стулом", "стуле", "стулья", "стульев", "стульям",
                           "стулья", "стульями", "стульях"};
    // The forms go to slots 1 to 12 in list order: six singular forms, then six plural.
    for (int f = 1; f <= 12; ++f) seeker.SetForm(f, false, W(forms[f - 1]));
    seeker.Gender = kRodMasculine;
    // The second callback answers false, so the call returns false and no paradigm is stored.
    bool declined = seeker.NewParadigmFromForms(
        [&](int lang, const std::string& stem, const std::string& text, int kind, int gender) {
            return m.FindOrAddParadigm(lang, stem, -1, gender, text, kind);
        },
        [](const std::string&, const std::string&) { return false; });
    EXPECT_FALSE(declined);
    EXPECT_FALSE(m.EtalonTable(0).Modified());
    // Without that callback, the new paradigm is added under the next etalon number as the only
    // candidate, with stem стул.
    ASSERT_TRUE(seeker.NewParadigmFromForms([&](int lang, const std::string& stem, const std::string& text, int kind,
                                                int gender) { return m.FindOrAddParadigm(lang, stem, -1, gender, text, kind); }));
    ASSERT_EQ(seeker.Candidates.size(), 1u);
    EXPECT_EQ(seeker.Candidates[0].EtalonNo, nextParadigm);
    EXPECT_EQ(seeker.Candidates[0].Stems, std::string("стул"_cp1251));
    int32_t wordNo = -1;
    int16_t tag = 0;
    // Applying the candidate calls back into AddWord, which fills wordNo with the next word
    // number.
    seeker.ApplyCandidate(wordNo, tag, [&](int lang, int32_t n, int16_t t, int32_t etalonNo, const std::string& stem) {
        return m.AddWord(lang, stem, n, t, static_cast<int16_t>(etalonNo));
    });
    EXPECT_EQ(wordNo, nextWord);
}

}  // namespace
