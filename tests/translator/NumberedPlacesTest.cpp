#include "translator/NumberedPlaces.h"

#include "translator/ElementBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kunimor;

namespace {

struct TPlaceCase {
    const char* Text;  // a preposition, perhaps a number, and a noun
    unsigned PrepCases;
    std::vector<int> Expected;
};

}  // namespace

TEST(NumberedPlaces, ANounAfterAPrepositionAndANumberTakesThePrepositional) {
    const std::vector<TPlaceCase> cases = {
        {"в 1985 году", CaseSet({4, 6}), {6}},        // the year: in it, not the dative nor "enough"
        {"в 3 году", CaseSet({4, 6}), {6}},           // paucal digits ask for no prepositional either
        {"к 1985 году", CaseSet({3}), {3, 6, 1}},     // the preposition takes no prepositional
        {"в 2,5 году", CaseSet({4, 6}), {3, 6, 1}},   // a fraction counts
        {"в году", CaseSet({4, 6}), {3, 6, 1}},       // no number: the phrase rules decide
        {"в, 1985 году", CaseSet({4, 6}), {3, 6, 1}}, // not right after the preposition
    };
    for (const TPlaceCase& c : cases) {
        // Segmentation leaves the number out of the elements: the first
        // word and the last are the two elements.
        FreeElements(ElementList, -1);
        SourceText = W(c.Text);
        const std::size_t firstEnd = SourceText.find_first_of(" ,");
        const std::size_t lastStart = SourceText.rfind(' ') + 1;
        TWordEl* prep = AppendElement(nullptr);
        prep->StartPos = 1;
        prep->EndPos = static_cast<int>(firstEnd) + 1;
        TWordEl* noun = AppendElement(prep);
        noun->StartPos = static_cast<int>(lastStart) + 1;
        noun->EndPos = static_cast<int>(SourceText.size()) + 1;
        AppendWordForm(prep->Readings, Func(1, c.PrepCases));
        // году: dative, prepositional; Belarusian годзе is also "enough"
        for (const TWordForm& f : {Noun(2, 3, kMasculine), Noun(2, 6, kMasculine), Func(3)})
            AppendWordForm(noun->Readings, f);
        PreferPlaceAfterNumber();
        EXPECT_EQ(ReadingForms(noun), c.Expected) << c.Text;
    }
    FreeElements(ElementList, -1);
}
