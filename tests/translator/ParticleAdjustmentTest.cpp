/*
 * Tests that AdjustParticles rewrites a short particle's text into the variant its neighbours call
 * for. Adjust lays three elements over a fixed source text, gives each its own text, and marks the
 * middle element's translation as the target language's special word for that particle. It then
 * runs the adjustment and returns the middle element's text. The cases vary the target language,
 * the particle, the neighbours' texts and the gap that follows the first word.
 */
#include "translator/ParticleAdjustment.h"

#include "ground/Direction.h"
#include "translator/TranslatorFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kunimor;

namespace {

// Three elements over "aaa bbb ccc"; the middle one is the particle, its
// neighbours carry the synthesised texts the rules look at.
class ParticleAdjustment : public TranslatorFixture {
protected:
    std::string Adjust(int targetLang, const char* particle, const char* before, const char* after,
                       const char* gap = " ") {
        // The direction is set by source language, so the target is the opposite: a Belarusian
        // target means a Russian source, and any other target means a Belarusian source.
        Direction(targetLang == kBelarusian ? kRussian : kBelarusian);
        FreeElements(ElementList, -1);
        SourceText = "aaa" + std::string(gap) + "bbb ccc";
        // Positions are one-based and EndPos is exclusive. With a gap of " " the words start at 1,
        // 5 and 9; with ", " they start at 1, 6 and 10, because the longer gap pushes the last two
        // words one place right.
        const int gapLength = static_cast<int>(std::string(gap).size());
        TWordEl* last = nullptr;
        const char* texts[] = {before, particle, after};
        const int starts[] = {1, 4 + gapLength, 8 + gapLength};
        for (int i = 0; i < 3; ++i) {
            last = AppendElement(last);
            last->StartPos = starts[i];
            last->EndPos = starts[i] + 3;
            // The rules read each element's Text, not the source text; the source text only
            // supplies the positions and the gap between the words.
            last->Text = W(texts[i]);
        }
        TWordForm t;
        // The particle's special word number is looked up in the target language and appended to
        // the middle element's Trans list; ElementList->Next is that middle element.
        t.WordNo = m.SpecialWordNo(targetLang, W(particle));
        t.IsSpecial = true;
        AppendWordForm(ElementList->Next->Trans, t);
        AdjustParticles(m);
        return U(ElementList->Next->Text);
    }
};

// lang is the target language; result is the middle element's text expected after AdjustParticles.
struct ParticleCase {
    int lang;
    const char* particle;
    const char* before;
    const char* after;
    const char* result;
};

TEST_F(ParticleAdjustment, ShortWordsTakeTheFormTheirNeighbourAsksFor) {
    const std::vector<ParticleCase> cases = {
        {kBelarusian, "у", "яна", "урадзе", "ва"},
        {kBelarusian, "ва", "яна", "доме", "у"},
        {kBelarusian, "з", "разам", "мной", "са"},
        {kBelarusian, "з", "разам", "мамай", "з"},
        {kBelarusian, "з", "разам", "шчасцем", "са"},
        {kBelarusian, "са", "разам", "сынам", "з"},
        {kBelarusian, "жа", "яна", "дом", "ж"},
        {kBelarusian, "ж", "ён", "дом", "жа"},
        {kBelarusian, "бы", "мама", "дом", "б"},
        {kBelarusian, "б", "брат", "дом", "бы"},
        {kRussian, "в", "дом", "всём", "во"},
        {kRussian, "во", "дом", "доме", "в"},
        {kRussian, "с", "дом", "стола", "со"},
        {kRussian, "с", "дом", "сада", "с"},
        // a cluster alike in sound, and the words usage settled on
        {kRussian, "с", "дом", "значением", "со"},
        {kRussian, "с", "дом", "мной", "со"},
        {kRussian, "с", "дом", "всеми", "со"},
        {kRussian, "в", "дом", "дворе", "во"},
        {kRussian, "в", "дом", "мне", "во"},
        {kRussian, "в", "дом", "две", "в"},
        {kRussian, "в", "дом", "фрагменте", "в"},
        {kRussian, "в", "дом", "воду", "в"},
        {kRussian, "с", "дом", "днём", "с"},
        {kRussian, "о", "дом", "ошибке", "об"},
        {kRussian, "о", "дом", "доме", "о"},
        {kRussian, "о", "дом", "мне", "обо"},
        {kRussian, "о", "дом", "всех", "обо"},
        {kRussian, "ж", "дом", "сад", "же"},
        {kRussian, "б", "дом", "сад", "бы"},
    };
    for (const ParticleCase& c : cases) {
        // The trace names the particle and the word after it, so a failing row of the table can be
        // told apart.
        SCOPED_TRACE(std::string(c.particle) + " " + c.after);
        EXPECT_EQ(Adjust(c.lang, c.particle, c.before, c.after), c.result);
    }
}

TEST_F(ParticleAdjustment, OnlyAPlainSpaceLetsTheNeighbourDecide) {
    // The comma lies between the word before and the particle; the gap after the particle is still
    // a plain space.
    EXPECT_EQ(Adjust(kBelarusian, "з", "разам", "мной", ", "), "са");  // the word after still touches
    EXPECT_EQ(Adjust(kBelarusian, "ж", "ён", "дом", ", "), "ж");       // the word before does not
    // nothing to merge with (в 5 часов, з Xfce): the plain form
    EXPECT_EQ(Adjust(kBelarusian, "ва", "яна", "", " "), "у");
    EXPECT_EQ(Adjust(kBelarusian, "са", "яна", "", " "), "з");
    EXPECT_EQ(Adjust(kRussian, "во", "дом", "", " "), "в");
}

}  // namespace
