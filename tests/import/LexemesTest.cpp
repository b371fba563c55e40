/*
 * Checks how entries from the morphology data become lexemes and form tables. Each repair case
 * feeds analysis and surface pairs for one language into a fresh TLexemeCollector and expects them
 * to gather into a single lexeme. It then builds that lexeme's table with FormTableOf and compares
 * one cell, main or alternative, with the expected UTF-8 text. The homonym test checks that words
 * marked ¹ and ² come out in the order of their marks, while the other words keep the order they
 * were added in.
 */
#include "import/Lexemes.h"

#include "ground/Language.h"
#include "morphology/WordKind.h"
#include "support/Text.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kunimor;
using namespace kunimor::import;

namespace {

// One repair case. Rule only names the case in the trace, and Entries are added to the collector
// in the order listed, which the order-sensitive cases rely on.
struct FormCase {
    const char* Rule;
    int Lang;
    std::vector<std::pair<const char*, const char*>> Entries;  // analysis, surface (UTF-8)
    // The form's number in the table, counted from 1: the test reads table[Form - 1], so form 6 is
    // element 5.
    int Form;
    // True reads the alternative text of that form, false the main one.
    bool Alt;
    // An empty string demands that the chosen cell holds nothing, as in the case of детский's
    // short form, which must not exist.
    const char* Expected;  // UTF-8; "" for no form
};

// The generators' faults the form table mends, each on the entries that show it.
const FormCase kRepairs[] = {
    {"a consonant three times running", kBelarusian,
     {{"умывацца<vblex><impf><inf>", "умывацца"}, {"умывацца<vblex><impf><pres><p3><sg>", "умываеццца"}}, 6, false,
     "умываецца"},
    {"two participle endings glued together", kRussian,
     {{"загрузить<vblex><perf><tv><pp><pasv><m><an><sg><nom>", "загружённыйенный"},
      {"загрузить<vblex><perf><tv><pp><pasv><m><an><sg><gen>", "загружённыйенного"}},
     5, false, "загруженного"},
    {"a relative adjective's adverb in -ски", kRussian,
     {{"циклический<adj><m><an><sg><nom>", "циклический"}, {"циклический<adj><cmp>", "циклическо"}}, 25, false,
     "циклически"},
    {"a relative adjective has no short form", kRussian,
     {{"детский<adj><m><an><sg><nom>", "детский"}, {"детский<adj><short><nt><sg>", "детско"}}, 3, true, ""},
    {"a quality in -оский keeps its adverb", kRussian,
     {{"плоский<adj><m><an><sg><nom>", "плоский"}, {"плоский<adj><cmp>", "плоско"}}, 25, false, "плоско"},
    {"a short form cut inside the stem is built again", kRussian,
     {{"высокий<adj><sint><m><an><sg><nom>", "высокий"}, {"высокий<adj><sint><short><m><sg>", "вы"}}, 1, true,
     "высок"},
    {"the same for the plural, with и after к", kRussian,
     {{"высокий<adj><sint><m><an><sg><nom>", "высокий"}, {"высокий<adj><sint><short><mfn><pl>", "выи"}}, 4, true,
     "высоки"},
    {"the same for the adverb", kRussian,
     {{"высокий<adj><sint><m><an><sg><nom>", "высокий"}, {"высокий<adj><sint><cmp>", "выо"}}, 25, false, "высоко"},
    {"a short form that changes the stem's end stays", kRussian,
     {{"достойный<adj><m><an><sg><nom>", "достойный"}, {"достойный<adj><short><m><sg>", "достоин"}}, 1, true,
     "достоин"},
    {"a Belarusian participle's short feminine", kBelarusian,
     {{"выдаліць<vblex><perf><pp><pasv><m><an><sg><nom>", "выдалены"},
      {"выдаліць<vblex><perf><pp><pasv><nt><an><sg><nom>", "выдаленае"}},
     2, true, "выдалена"},
    {"one н in the participle of a -ваць verb", kBelarusian,
     {{"выкарыстоўваць<vblex><impf><pp><pasv><m><an><sg><nom>", "выкарыстоўванны"},
      {"выкарыстоўваць<vblex><impf><pp><pasv><nt><an><sg><nom>", "выкарыстоўваннае"}},
     3, true, "выкарыстоўвана"},
    {"and its short plural", kBelarusian,
     {{"выдаліць<vblex><perf><pp><pasv><m><an><sg><nom>", "выдалены"},
      {"выдаліць<vblex><perf><pp><pasv><nt><an><sg><nom>", "выдаленае"}},
     4, true, "выдалены"},
    {"a -віць verb's garbled participle gives way to the short form", kBelarusian,
     {{"выявіць<vblex><perf><pp><pasv><nt><an><sg><nom>", "выяялененае"},
      {"выявіць<vblex><perf><pp><pasv><nt><an><sg><nom>", "выяўленае"},
      {"выявіць<vblex><perf><pp><pasv><m><an><sg><nom>", "выяўлены"},
      {"выявіць<vblex><perf><pp><pasv><m><an><sg><nom>", "выяяленены"}},
     3, true, "выяўлена"},
    {"and the right one is the main form", kBelarusian,
     {{"выявіць<vblex><perf><pp><pasv><nt><an><sg><nom>", "выяялененае"},
      {"выявіць<vblex><perf><pp><pasv><nt><an><sg><nom>", "выяўленае"}},
     3, false, "выяўленае"},
    {"a Belarusian participle's inanimate accusative plural is its nominative", kBelarusian,
     {{"адкрыць<vblex><perf><pp><pasv><mfn><an><pl><nom>", "адкрытыя"},
      {"адкрыць<vblex><perf><pp><pasv><mfn><an><pl><gen>", "адкрытых"},
      {"адкрыць<vblex><perf><pp><pasv><mfn><nn><pl><acc>", "адкрытых"},
      {"адкрыць<vblex><perf><pp><pasv><mfn><aa><pl><acc>", "адкрытых"}},
     16, false, "адкрытыя"},
    {"the animate one stays beside it, in whatever order the data gives them", kBelarusian,
     {{"адкрыць<vblex><perf><pp><pasv><mfn><an><pl><nom>", "адкрытыя"},
      {"адкрыць<vblex><perf><pp><pasv><mfn><an><pl><gen>", "адкрытых"},
      {"адкрыць<vblex><perf><pp><pasv><mfn><aa><pl><acc>", "адкрытых"},
      {"адкрыць<vblex><perf><pp><pasv><mfn><nn><pl><acc>", "адкрытых"}},
     16, true, "адкрытых"},
    {"a Belarusian feminine instrumental's variant in -ю", kBelarusian,
     {{"сетка<n><f><nn><sg><nom>", "сетка"}, {"сетка<n><f><nn><sg><ins>", "сеткай"}}, 5, true, "сеткаю"},
    {"the same for an adjective", kBelarusian,
     {{"вялікі<adj><m><an><sg><nom>", "вялікі"}, {"вялікі<adj><f><an><sg><ins>", "вялікай"}}, 18, true, "вялікаю"},
};

// Each case gets its own report and collector, so no lexeme or count from an earlier case leaks
// into the next.
TEST(FormTableRepairs, MendTheGeneratorsFaults) {
    for (const FormCase& c : kRepairs) {
        SCOPED_TRACE(c.Rule);
        TImportReport report;
        TLexemeCollector collector(c.Lang, report);
        for (const auto& [analysis, surface] : c.Entries) collector.Add(analysis, surface);
        // An ASSERT inside the loop returns from the whole test, so a case whose entries split
        // into two lexemes also ends the cases after it.
        ASSERT_EQ(collector.Lexemes().size(), 1u);
        const TFormTable table = FormTableOf(c.Lang, collector.Lexemes()[0], report);
        // Each table element is a pair of main and alternative texts. For example, the plural
        // short form of высокий has Form 4 and Alt true, so the check reads table[3].second and
        // expects "высоки", rebuilt from the stem rather than the generator's "выи".
        const auto& [main, alt] = table[static_cast<size_t>(c.Form - 1)];
        // U turns the table's text into UTF-8 so it can be compared with the literal.
        EXPECT_EQ(U(c.Alt ? alt : main), c.Expected);
    }
}

// The data's first homonym is the common sense (нажать¹ нажму "press",
// нажать² нажну "reap"); it comes first whatever order the data lists them in.
TEST(FormTableRepairs, HomonymsComeInTheOrderOfTheirMarks) {
    // The homonyms are added in reverse, with дом between them, to show that only the marked pair
    // is reordered.
    TImportReport report;
    TLexemeCollector collector(kRussian, report);
    collector.Add("читать<vblex><impf><tv><inf>", "читать");
    collector.Add("нажать²<vblex><perf><tv><fut><p1><sg>", "нажну");
    collector.Add("дом<n><m><nn><sg><nom>", "дом");
    collector.Add("нажать¹<vblex><perf><tv><fut><p1><sg>", "нажму");
    const std::vector<TLexeme>& words = collector.Lexemes();
    // Four lexemes: the two нажать entries stay separate words because their marks differ.
    ASSERT_EQ(words.size(), 4u);
    EXPECT_EQ(U(words[0].Lemma), "читать");
    // The homonyms are told apart by their first form: нажать¹ must take the second position even
    // though нажать² was added before it, and читать and дом stay where they were.
    EXPECT_EQ(U(words[1].Forms.at(0).Text), "нажму");
    EXPECT_EQ(U(words[2].Lemma), "дом");
    EXPECT_EQ(U(words[3].Forms.at(0).Text), "нажну");
}

}  // namespace
