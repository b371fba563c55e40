/*
 * Tests TCollocDraft, the editable form of a collocation, built either from typed Russian text or
 * from a stored TCollocRec in module m. A draft holds one row per word, each with its separator,
 * dictionary variants, chosen variant and Fixed flag, and it has at most one main word. SetMain
 * and SetFixed keep the main word and the flags consistent with each other. CheckSave names a
 * refusing row and its message, and Save writes the record back under a given or new number. The
 * fixture's helpers flatten a draft into vectors and strings for comparison.
 */
#include "editing/CollocDraft.h"

#include "editing/EditedDictionary.h"
#include "ground/Error.h"
#include "support/Text.h"

#include <gtest/gtest.h>

using namespace kunimor;

namespace {

// The fixture's Russian words: дом 28 and книга 29 (nouns), читать 32 (an
// imperfective verb); collocation 5000001 is "дом книги", дом its main word.
class CollocDraft : public EditedDictionary {
protected:
    // Always builds a Russian (language 0) draft from UTF-8 text.
    TCollocDraft Phrase(const char* utf8) { return TCollocDraft(m, 0, W(utf8)); }
    static std::vector<bool> Fixed(const TCollocDraft& d) {
        std::vector<bool> fixed;
        for (const TCollocWordRow& row : d.Rows()) fixed.push_back(row.Fixed);
        return fixed;
    }
    // Empty when CheckSave returns no refusal, else the refusal's Russian message converted to
    // UTF-8.
    static std::string Refusal(const TCollocDraft& d, int requiredKind) {
        const auto refusal = d.CheckSave(requiredKind);
        return refusal ? U(RussianText(refusal->Message)) : std::string();
    }
};

TEST_F(CollocDraft, APhraseStartsFixedWithoutAMainWordAndEachWordReadAsADictionaryWord) {
    TCollocDraft d = Phrase("дом, книги");
    ASSERT_EQ(d.Rows().size(), 2u);
    EXPECT_EQ(Fixed(d), std::vector<bool>({true, true}));
    EXPECT_EQ(d.Main(), -1);
    EXPECT_EQ(d.Kind(), 0);
    // The comma typed after дом is kept as row 0's separator and reappears in the preview.
    EXPECT_EQ(d.Rows()[0].Separator, ',');
    EXPECT_EQ(U(d.Preview()), "дом, книги");
    const TCollocWordRow& book = d.Rows()[1];
    ASSERT_GE(book.Chosen, 0);
    // книги resolves to word 29 in form 2, which is captioned genitive singular.
    EXPECT_EQ(book.Variants[book.Chosen].No, 29);
    EXPECT_EQ(book.Variants[book.Chosen].Form, 2);
    EXPECT_EQ(U(d.VariantCaption(book.Variants[book.Chosen])), "Родительный падеж, единственное число");
}

TEST_F(CollocDraft, TwoToFiveWordsMakeACollocationOneOrSixDoNot) {
    EXPECT_EQ(Phrase("дом книги").Rows().size(), 2u);
    EXPECT_EQ(Phrase("дом книги дом книги дом").Rows().size(), 5u);
    // A single word, empty text and six words all throw the same 2-to-5 message.
    for (const char* phrase : {"дом", "", "дом книги дом книги дом книги"}) {
        try {
            Phrase(phrase);
            // Reached only if the constructor did not throw.
            ADD_FAILURE() << phrase;
        } catch (const Error& e) {
            EXPECT_EQ(U(e.what()), "Словосочетание должно содержать от 2 до 5 слов!") << phrase;
        }
    }
}

TEST_F(CollocDraft, TheMainWordAndTheFixedFlagsFollowEachOther) {
    TCollocDraft d = Phrase("дом книги читать");
    d.SetMain(1, true);  // the main word takes the requested form
    EXPECT_EQ(d.Main(), 1);
    EXPECT_EQ(Fixed(d), std::vector<bool>({true, false, true}));
    // The main word is marked with [...] after it in the preview.
    EXPECT_EQ(U(d.Preview()), "дом книги[...] читать");
    // Kind follows the main word: 1 with the noun книги here, 4 below with читать, and 0 with no
    // main word.
    EXPECT_EQ(d.Kind(), 1);

    d.SetFixed(2, false);  // another word may follow the form too, the main one stays
    d.SetMain(0, true);    // one main word only
    EXPECT_EQ(d.Main(), 0);
    EXPECT_EQ(Fixed(d), std::vector<bool>({false, false, false}));

    d.SetMain(0, false);  // no main word: everything fixed again
    EXPECT_EQ(d.Main(), -1);
    EXPECT_EQ(Fixed(d), std::vector<bool>({true, true, true}));

    d.SetFixed(2, false);  // unfixing a word while none is main makes it main
    EXPECT_EQ(d.Main(), 2);
    EXPECT_EQ(d.Kind(), 4);
    d.SetFixed(2, true);  // fixing the main word unmarks it
    EXPECT_EQ(d.Main(), -1);
    d.SetMain(1, false);  // unmarking a word that is not main changes nothing
    EXPECT_EQ(d.Main(), -1);
}

TEST_F(CollocDraft, SavingChecksTheMainWordAgainstTheKindTheEntryNeeds) {
    // With no main word, required kind 1 is refused for lacking one, while kinds 5 and 0 pass.
    // With читать as main, kind 1 is refused for the type mismatch and kind 5 because it allows no
    // main word, while 4 passes.
    TCollocDraft d = Phrase("читать книги");
    EXPECT_EQ(Refusal(d, 1),
              "В этом словосочетании должно быть указано главное слово!\rУстановите флажок \"Главное слово\" на нужном "
              "слове.");
    EXPECT_EQ(Refusal(d, 5), "");
    EXPECT_EQ(Refusal(d, 0), "");
    d.SetMain(0, true);
    EXPECT_EQ(Refusal(d, 1), "Это словосочетание должно иметь тип \"Существительное\",\rа установлен - тип \"Глагол "
                             "несовершенного вида\".");
    EXPECT_EQ(Refusal(d, 5), "В этом словосочетании не может быть главного слова!\rСнимите флажок \"Главное слово\", "
                             "чтобы сохранить эту запись.");
    EXPECT_EQ(Refusal(d, 4), "");
}

TEST_F(CollocDraft, AWordTheDictionaryLacksCannotBeSaved) {
    TCollocDraft unknown = Phrase("дом шмуки");
    // шмуки has no dictionary variants, so CheckSave refuses at row 1 with a message naming it.
    EXPECT_TRUE(unknown.Rows()[1].Variants.empty());
    const auto refusal = unknown.CheckSave(0);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(U(RussianText(refusal->Message)), "Вариант для слова шмуки не определен!");
    EXPECT_EQ(refusal->Row, 1);

    // A stored collocation whose member was deleted behind its back.
    TCollocRec record;
    record.MainPar = 0;
    record.Words[0] = {28, 0, 0, false, ' '};
    record.Words[1] = {999, 0, 2, false, ' '};
    TCollocDraft dead(m, 0, record);
    ASSERT_EQ(dead.Rows().size(), 2u);
    EXPECT_EQ(U(dead.Rows()[1].Text), "??? №999");
    EXPECT_EQ(dead.Rows()[1].Chosen, -1);
    ASSERT_TRUE(dead.CheckSave(0));
    EXPECT_EQ(dead.CheckSave(0)->Row, 1);
}

TEST_F(CollocDraft, AStoredCollocationOpensAsItWasSavedAndSavesBackUnderItsNumber) {
    m.LoadColloc(0, 5000001);
    const TCollocRec stored = m.CurColloc;
    TCollocDraft d(m, 0, stored);
    ASSERT_EQ(d.Rows().size(), 2u);
    // The fixed member opens in its stored form, and the main word дом is the one row left
    // unfixed.
    EXPECT_EQ(U(d.Rows()[1].Text), "книги");  // the member's fixed form
    EXPECT_EQ(d.Main(), 0);
    EXPECT_EQ(Fixed(d), std::vector<bool>({false, true}));
    EXPECT_EQ(d.Rows()[1].Variants[d.Rows()[1].Chosen].Form, 2);

    d.SetSeparator(0, '-');
    // Saving under the stored number overwrites the record. The main word is written with form 0
    // and the new '-' separator, the fixed member with form 2, and the unused third slot with No
    // 0.
    EXPECT_EQ(d.Save(5000001, stored.Tag), 5000001);
    m.LoadColloc(0, 5000001);
    EXPECT_EQ(m.CurColloc.Kind, 1);
    EXPECT_EQ(m.CurColloc.MainPar, 0);
    EXPECT_EQ(m.CurColloc.Words[0].No, 28);
    EXPECT_EQ(m.CurColloc.Words[0].Frm, 0);  // the main word is not fixed
    EXPECT_EQ(m.CurColloc.Words[0].Delim, '-');
    EXPECT_EQ(m.CurColloc.Words[1].No, 29);
    EXPECT_EQ(m.CurColloc.Words[1].Frm, 2);
    EXPECT_EQ(m.CurColloc.Words[2].No, 0);
}

TEST_F(CollocDraft, ANewCollocationGetsANewNumberAndItsFirstWordTheFirstWordFlag) {
    TCollocDraft d = Phrase("читать книги");
    // Number 0 asks for a new record, which becomes 5000002, after the fixture's 5000001. MainPar
    // -1 records that there is no main word, and читать, word 32, gains first-word bit 1.
    const int32_t no = d.Save(0, 0);
    EXPECT_EQ(no, 5000002);
    m.LoadColloc(0, no);
    EXPECT_EQ(m.CurColloc.MainPar, -1);
    EXPECT_EQ(m.CurColloc.Words[0].No, 32);
    m.LoadWord(0, 32);
    EXPECT_EQ(m.CurWord.Tag & 1, 1);
}

}  // namespace
