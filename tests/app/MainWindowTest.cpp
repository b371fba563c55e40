/*
 * Tests drive the main window through its actions, panes and dialogs and check what it shows
 * against an independent run of the engine on the same text. Each test gets a window from the
 * fixture, sets process-wide state such as Settings and SourceLang, and reads back globals such as
 * Counters, ProcessedLength and VariantGroups that the window's work leaves behind. The scripted
 * prompter hands out its queued answers in order and records every question, so each test queues
 * exactly the answers its path needs and counts the questions asked. RunEngine supplies the
 * expected statistics, unknown words and style marks, and RtfCharacters turns exported RTF back
 * into characters with colours.
 */
#include "app/MainWindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include <QAction>
#include <QLabel>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "MainWindowFixture.h"
#include "ScriptedPrompter.h"
#include "app/ColourSchemes.h"
#include "app/FindDialog.h"
#include "app/OptionsDialog.h"
#include "app/OutputVariants.h"
#include "app/PaneRtf.h"
#include "app/PaneText.h"
#include "app/Settings.h"
#include "app/StatDialog.h"
#include "app/TextViewFormat.h"
#include "app/UnknownPanel.h"
#include "dictionary/DictionaryText.h"
#include "ground/Direction.h"
#include "ground/Error.h"
#include "dictionary/LookupSettings.h"
#include "ground/Alphabet.h"
#include "support/TempDir.h"
#include "translator/PositionTable.h"
#include "translator/SegmentationSettings.h"
#include "translator/TranslateText.h"
#include "translator/TranslationStats.h"
#include "translator/Variants.h"

using namespace kunimor;
using namespace kunimor::app;

namespace {

// What the engine itself makes of a text, to check the window against.
struct TEngineRun {
    // Copied from the global Counters right after the run, so it reflects this run alone.
    TTranslationStats stats;
    // Filled by UnknownProc once per unknown word the engine reports.
    TUnknownWords unknown;
    std::vector<std::tuple<int, int, int>> marks;  // style, from, to
};

// Runs the engine on one text in one direction, as the window would, and collects its results.
// Output is discarded; only the statistics, the unknown words and the style marks are kept for
// comparison.
TEngineRun RunEngine(TBelModule& module, int lang, const QString& text) {
    TEngineRun run;
    // Direction and alphabet are both set before translating so that the words are read in the
    // source language.
    module.SetDirection(lang);
    SetAlphabet(lang);
    TTranslateCallbacks callbacks;
    callbacks.UnknownProc = [&](const std::string& word) { run.unknown.Add(word); };
    callbacks.OutputProc = [](int) {};
    callbacks.MarkProc = [&](int style, int from, int to) {
        // Empty ranges are dropped, so every kept mark covers at least one character.
        if (from < to) run.marks.emplace_back(style, from, to);
    };
    // The text goes in the engine's encoding. Mark offsets are byte offsets into that text, which
    // callers map onto QString positions one to one.
    TranslateText(module, ToEngine(text).text, callbacks);
    run.stats = Counters;
    return run;
}

// The colour of every character of an RTF body as TRtfBuilder writes it.
std::vector<std::pair<char, uint32_t>> RtfCharacters(const std::string& rtf) {
    std::vector<uint32_t> colors;
    // The 12 characters skipped are the table's opening and its empty first entry, so pos lands on
    // the first real colour and that colour is number 1.
    std::size_t pos = rtf.find("{\\colortbl ;") + 12;
    // Each entry starts with a backslash; the loop stops at the brace that closes the table.
    while (rtf[pos] == '\\') {
        unsigned r = 0, g = 0, b = 0;
        std::sscanf(rtf.c_str() + pos, "\\red%u\\green%u\\blue%u;", &r, &g, &b);
        // Packed as 0xRRGGBB, so red 18, green 52, blue 86 gives 0x123456, the form TextViews
        // colours use.
        colors.push_back(r << 16 | g << 8 | b);
        pos = rtf.find(';', pos) + 1;
    }
    // The body is taken to start just after the first brace followed by CRLF that comes after the
    // table.
    pos = rtf.find("}\r\n", pos) + 3;
    std::vector<std::pair<char, uint32_t>> out;
    // Characters before the first \cf get colour 0.
    uint32_t color = 0;
    // The last paragraph mark is left out, so the final line adds no '\n', like the plain text it
    // is compared with.
    const std::size_t end = rtf.rfind("\\par\r\n}");
    while (pos < end) {
        const char c = rtf[pos];
        // An escaped backslash or brace stands for that character itself.
        if (c == '\\' && std::string("\\{}").find(rtf[pos + 1]) != std::string::npos) {
            out.emplace_back(rtf[pos + 1], color);
            pos += 2;
        } else if (c == '\\' && rtf[pos + 1] == '\'') {
            // A \'hh escape is one byte given in hex; for example \'c1 yields the byte 0xC1.
            out.emplace_back(static_cast<char>(std::stoi(rtf.substr(pos + 2, 2), nullptr, 16)), color);
            pos += 4;
        } else if (c == '\\') {
            // A control word is letters, an optional number, then an optional single space as
            // delimiter.
            std::size_t word = pos + 1;
            while (std::isalpha(static_cast<unsigned char>(rtf[word]))) ++word;
            std::size_t number = word;
            while (std::isdigit(static_cast<unsigned char>(rtf[number]))) ++number;
            const std::string name = rtf.substr(pos + 1, word - pos - 1);
            // \cf numbers count from 1 because entry 0 is the empty one; at() throws for any
            // number with no table entry.
            if (name == "cf") color = colors.at(std::stoul(rtf.substr(word, number - word)) - 1);
            if (name == "par") out.emplace_back('\n', color);
            pos = number;
            if (rtf[pos] == ' ') ++pos;
            // The CRLF after \par is only RTF layout and is skipped so it is not read as text.
            // Control words other than cf and par are passed over.
            if (name == "par" && rtf.compare(pos, 2, "\r\n") == 0) pos += 2;
        } else {
            out.emplace_back(c, color);
            ++pos;
        }
    }
    return out;
}


TEST_F(MainWindowTest, StartsWithTheDictionaryInRussianToBelarusian) {
    auto window = Started();
    EXPECT_TRUE(window->actRus2Bel->isChecked());
    EXPECT_EQ(SourceLang, 0);
    EXPECT_TRUE(window->Editor->toPlainText().isEmpty());
    EXPECT_EQ(window->StatusPanels[0]->text(), QStringLiteral("Строка:   1  Символ:   1"));
    EXPECT_TRUE(window->StatusPanels[1]->text().isEmpty());
    EXPECT_EQ(window->UnknownPanel(), nullptr);
    // The prompter records every question; a plain start must ask none.
    EXPECT_TRUE(prompter.asked.empty());
    EXPECT_FALSE(SettingsWritten()) << "settings are written on close only";
}

// Options the engine reads take effect from the settings file on.
TEST_F(MainWindowTest, TheEngineFollowsTheTranslationOptionsOfTheSettingsFile) {
    TSettings stored;
    stored.ReturnCounts = stored.AdvTrans = stored.UseAltForms = true;
    // Written before the window starts so that Start reads it.
    SaveSettingsFile(stored, settingsDir.Path() / "kunimor.ini");
    auto window = Started();
    EXPECT_TRUE(kunimor::ReturnCounts);
    EXPECT_TRUE(kunimor::AdvTrans);
    EXPECT_TRUE(kunimor::UseAltForms);
    // These flags are process-wide, so they are reset for the tests that follow.
    kunimor::ReturnCounts = kunimor::AdvTrans = kunimor::UseAltForms = false;
}

TEST_F(MainWindowTest, AMissingDictionaryLeavesAWindowThatWritesNothing) {
    TStartOptions options;
    // A folder that does not exist, so no dictionary can be opened.
    options.DataFolder = settingsDir.Path() / "nowhere";
    options.SettingsFolder = settingsDir.Path();
    TfrmKunimor window(options, prompter);
    // Start still succeeds; the window runs without translation and reports the problem in
    // ProgramMessages.
    EXPECT_TRUE(window.Start());
    window.show();
    EXPECT_FALSE(window.DictionaryLoaded);
    EXPECT_FALSE(window.actTranslate->isEnabled());
    EXPECT_FALSE(window.ProgramMessages.Empty());
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(SettingsWritten());
}

TEST_F(MainWindowTest, TranslatesTwoSentencesInEitherDirection) {
    const struct {
        int lang;
        QString text;
    } cases[] = {{0, QStringLiteral("Брат читает книгу дома. Зюзя читает!")},
                 {1, QStringLiteral("Брат чытае кнігу дома. Зюзя чытае!")}};
    for (const auto& c : cases) {
        auto window = Started();
        (c.lang == 1 ? window->actBel2Rus : window->actRus2Bel)->trigger();
        window->Editor->setPlainText(c.text);
        window->Translate(true);

        // A second, independent engine on the same dictionary gives the expected figures.
        TBelModule engine;
        ASSERT_TRUE(engine.OpenDictionary((data_->Path() / "data").string()));
        const TEngineRun expected = RunEngine(engine, c.lang, c.text);
        // Брат, читает, книгу, дома, Зюзя, читает: 6 words.
        EXPECT_EQ(expected.stats.Words, 6);
        // Status panel 4 shows the same statistics text as StatsText builds from the engine's
        // counters.
        EXPECT_EQ(window->StatusPanels[4]->text(), FromCp1251(StatsText(expected.stats))) << c.lang;
        EXPECT_FALSE(window->Editor2->toPlainText().isEmpty());
        EXPECT_FALSE(window->Busy);
        EXPECT_TRUE(window->actNew->isEnabled());

        ASSERT_NE(window->UnknownPanel(), nullptr);
        EXPECT_TRUE(window->actShowUnknown->isChecked());
        QTableWidget* grid = window->UnknownPanel()->Grid();
        ASSERT_EQ(grid->rowCount(), static_cast<int>(expected.unknown.Entries().size()));
        std::map<QString, QString> shown;
        // Maps the word column to the count column, so the rows are compared whatever their order.
        for (int row = 0; row < grid->rowCount(); ++row) shown[grid->item(row, 0)->text()] = grid->item(row, 1)->text();
        EXPECT_EQ(shown[QStringLiteral("Зюзя")], QStringLiteral("1")) << c.lang;
        for (const auto& [word, count] : expected.unknown.Entries())
            EXPECT_EQ(shown[FromCp1251(word)], QString::number(count));
        EXPECT_TRUE(window->Editor2->toPlainText().contains(QStringLiteral("Зюзя")));
    }
}

TEST_F(MainWindowTest, SourcePaneShowsEveryStretchInItsStyleAndTheRtfSaysTheSame) {
    auto window = Started();
    window->actRus2Bel->trigger();
    // Gives each view its own look so that ViewOfFormat can tell them apart.
    DistinctViews(*window);
    const QString text = QStringLiteral("Перед. Брат читает книгу, Зюзя ДОМА 42 ok!\nКнига.");
    window->Editor->setPlainText(text);
    QTextCursor first(window->Editor->document());
    // "Перед. " is 7 characters, so the selection runs from Брат up to the newline and only that
    // part is translated.
    first.setPosition(7);
    first.setPosition(text.indexOf('\n'), QTextCursor::KeepAnchor);
    window->Editor->setTextCursor(first);
    window->Translate(false);

    TBelModule engine;
    ASSERT_TRUE(engine.OpenDictionary((data_->Path() / "data").string()));
    // The marks are relative to this substring, hence the offset of 7 when they are laid onto the
    // whole text.
    const TEngineRun expected = RunEngine(engine, 0, text.mid(7, text.indexOf('\n') - 7));
    // Every position starts as view 4, which is what the untranslated text before and after the
    // selection must show.
    std::vector<int> viewAt(static_cast<std::size_t>(text.size()), 4);
    std::set<int> styles;
    for (const auto& [style, from, to] : expected.marks) {
        styles.insert(style);
        for (int p = from; p < to; ++p) viewAt[static_cast<std::size_t>(7 + p)] = style;
    }
    EXPECT_TRUE(styles.count(1) && styles.count(4)) << "the text has unknown words and other text";
    for (int pos = 0; pos < text.size(); ++pos) {
        // The block separator has no character format to check.
        if (text[pos] == '\n') continue;
        QTextCursor at(window->Editor->document());
        // A cursor's charFormat is that of the character before it, so position pos + 1 reads
        // character pos.
        at.setPosition(pos + 1);
        EXPECT_EQ(ViewOfFormat(at.charFormat(), Settings), viewAt[static_cast<std::size_t>(pos)])
            << "at " << pos << " '" << text.mid(pos, 1).toStdString() << "'";
    }
    EXPECT_FALSE(window->Editor->document()->isModified()) << "colouring is no change of the text";

    const auto rtf = RtfCharacters(PaneRtf(*window->Editor->document(), Settings.FontName, Settings.FontSize));
    // The RTF must give back the whole text byte for byte, including the '\n' that \par writes
    // between the two lines.
    const std::string plain = ToEngine(text).text;
    ASSERT_EQ(rtf.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        EXPECT_EQ(rtf[i].first, plain[i]) << i;
        if (plain[i] != '\n') {
            // Each character's RTF colour must be the colour of the view it was marked with; line
            // breaks carry none.
            EXPECT_EQ(rtf[i].second, Settings.TextViews[static_cast<std::size_t>(viewAt[i])].Color) << i;
        }
    }
}

TEST_F(MainWindowTest, TranslateDuringARunAsksToAbortAndNothingElseRuns) {
    auto window = Started();
    QString text;
    // 300 sentences of 19 characters: 5700 characters and 900 words, which bound the checks below.
    for (int i = 0; i < 300; ++i) text += QStringLiteral("Брат читает книгу. ");
    window->Editor->setPlainText(text);
    bool disabledDuringRun = false;
    bool readOnlyDuringRun = false;
    // Fires from the event loop while the first Translate is still running; it records the state
    // during the run, then asks for a second translation, which raises the abort question.
    QTimer::singleShot(0, window.get(), [&] {
        disabledDuringRun = !window->actNew->isEnabled() && !window->actWordWarp->isEnabled();
        readOnlyDuringRun = window->Editor->isReadOnly() && window->Editor2->isReadOnly();
        window->Translate(true);
    });
    // Queued before the run starts; the nested Translate consumes it.
    prompter.answers = {TAnswer::Yes};
    window->Translate(true);

    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.asked[0].text, QStringLiteral("Вы действительно хотите прервать перевод?"));
    EXPECT_EQ(prompter.asked[0].buttons, TButtons::YesNo);
    EXPECT_TRUE(disabledDuringRun);
    EXPECT_TRUE(readOnlyDuringRun);
    // A processed length strictly between zero and the text's length shows the run stopped
    // partway.
    EXPECT_GT(ProcessedLength, 0);
    EXPECT_LT(ProcessedLength, text.size());
    EXPECT_LT(Counters.Words, 900);
    EXPECT_FALSE(window->Busy);
    EXPECT_TRUE(window->actNew->isEnabled());
    EXPECT_FALSE(window->Editor->isReadOnly());
    // Text past the abort stays other text.
    QTextCursor last(window->Editor->document());
    // Two characters from the end lies in the last sentence, well past the point of abort.
    last.setPosition(static_cast<int>(text.size()) - 2);
    EXPECT_EQ(ViewOfFormat(last.charFormat(), Settings), 0) << "all views look alike by default";
}

TEST_F(MainWindowTest, ConfirmDiscardAsksForEachModifiedPane) {
    using A = TAnswer;
    // One case per path: the flags and answers set up beforehand, then the expected result, the
    // number of questions and both modified flags afterwards.
    const struct {
        const char* name;
        bool quitConfirm, source, result;
        std::vector<A> answers;
        bool allowed;
        std::size_t questions;
        bool sourceAfter, resultAfter;
    } cases[] = {
        {"nothing modified", true, false, false, {}, true, 0, false, false},
        {"confirming off", false, true, true, {}, true, 0, true, true},
        {"no to both", true, true, true, {A::No, A::No}, true, 2, false, false},
        {"cancel keeps both", true, true, true, {A::Cancel}, false, 1, true, true},
        {"no, then cancel", true, true, true, {A::No, A::Cancel}, false, 2, false, true},
        {"yes cannot save", true, true, false, {A::Yes}, false, 1, true, false},
        {"result only", true, false, true, {A::No}, true, 1, false, false},
    };
    for (const auto& c : cases) {
        auto window = Started();
        // Settings is global, so the window reads the change at once.
        Settings.QuitConfirm = c.quitConfirm;
        window->SetModified(c.source, TPane::Source);
        window->SetModified(c.result, TPane::Result);
        // Only the questions ConfirmDiscard asks are counted.
        prompter.asked.clear();
        prompter.answers.assign(c.answers.begin(), c.answers.end());
        EXPECT_EQ(window->ConfirmDiscard(), c.allowed) << c.name;
        EXPECT_EQ(prompter.asked.size(), c.questions) << c.name;
        EXPECT_EQ(window->Editor->document()->isModified(), c.sourceAfter) << c.name;
        EXPECT_EQ(window->Editor2->document()->isModified(), c.resultAfter) << c.name;
        // Caption and buttons are checked on the first question only.
        if (c.questions > 0) {
            EXPECT_EQ(prompter.asked[0].caption, QStringLiteral("Warning"));
            EXPECT_EQ(prompter.asked[0].buttons, TButtons::YesNoCancel);
        }
    }
}

TEST_F(MainWindowTest, ClosingAsksAboutTextsAndWritesTheSettings) {
    auto window = Started();
    // Typing through the cursor marks the source as modified, which status panel 1 reports.
    window->Editor->textCursor().insertText(QStringLiteral("Брат"));
    EXPECT_EQ(window->StatusPanels[1]->text(), QStringLiteral("Изменен"));
    prompter.answers = {TAnswer::Cancel};
    // A cancelled close writes nothing; the settings are written only once a close goes through.
    EXPECT_FALSE(window->close());
    EXPECT_FALSE(SettingsWritten());
    prompter.answers = {TAnswer::No};
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(SettingsWritten());
}

TEST_F(MainWindowTest, ASecondCopyIsATranslatorThatWritesNothing) {
    {
        // A window started as a second copy first asks whether to go on; Cancel makes Start fail.
        auto cancelled = MakeWindow(true);
        prompter.answers = {TAnswer::Cancel};
        EXPECT_FALSE(cancelled->Start());
        ASSERT_EQ(prompter.asked.size(), 1u);
        EXPECT_TRUE(prompter.asked[0].text.startsWith(QStringLiteral("Программа уже запущена!")));
    }
    prompter.asked.clear();
    auto window = MakeWindow(true);
    // Ok lets the second copy go on with the dictionary loaded.
    prompter.answers = {TAnswer::Ok};
    ASSERT_TRUE(window->Start());
    window->show();
    EXPECT_TRUE(window->DictionaryLoaded);
    window->Editor->setPlainText(QStringLiteral("Брат читает."));
    window->Translate(true);
    EXPECT_FALSE(window->Editor2->toPlainText().isEmpty());
    prompter.answers = {TAnswer::Cancel};
    EXPECT_FALSE(window->close()) << "unsaved texts are asked about in a second copy too";
    // One No per discard question, so the close goes through.
    prompter.answers = {TAnswer::No, TAnswer::No};
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(SettingsWritten());
}

TEST_F(MainWindowTest, DetectDirectionGoesByTheFirstLineWithATellingLetter) {
    const struct {
        QString text;
        bool belarusian;
    } cases[] = {{QStringLiteral("Ён сеў.\nЭто пишет"), true},
                 {QStringLiteral("123\nЩука і рака"), false},
                 {QStringLiteral("Брат"), false}};
    for (const auto& c : cases) {
        auto window = Started();
        window->actRus2Bel->trigger();
        window->Editor->setPlainText(c.text);
        window->DetectDirection();
        EXPECT_EQ(window->actBel2Rus->isChecked(), c.belarusian) << c.text.toStdString();
        EXPECT_EQ(SourceLang, c.belarusian ? 1 : 0);
    }
}

TEST_F(MainWindowTest, UnknownWordsAreSavedWhereTheUserChooses) {
    auto window = Started();
    window->Editor->setPlainText(QStringLiteral("Зюзя и Бяка, зюзя."));
    window->Translate(true);
    ASSERT_NE(window->UnknownPanel(), nullptr);
    // The prompter returns this path when the panel asks where to save.
    prompter.saveFile = QString::fromStdString((settingsDir.Path() / "words.txt").string());
    window->UnknownPanel()->SaveToFile();
    std::ifstream in(settingsDir.Path() / "words.txt", std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(saved.find("Бяка\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Зюзя\n"), std::string::npos) << saved;
    // Зюзя and зюзя are one entry; the form seen first is the one written.
    EXPECT_EQ(saved.find("зюзя"), std::string::npos) << "one line per word whatever its case";
    ASSERT_FALSE(prompter.asked.empty());
    EXPECT_EQ(prompter.asked.back().caption, QStringLiteral("Information"));

    // New asks about both panes; two No answers let it clear them and the list.
    prompter.answers = {TAnswer::No, TAnswer::No};
    window->actNew->trigger();
    EXPECT_EQ(window->UnknownPanel(), nullptr) << "an emptied list takes its panel away";
    EXPECT_FALSE(window->actShowUnknown->isChecked());
}

TEST_F(MainWindowTest, TextUpdatesNestAndAnUnmatchedEndRaises) {
    auto window = Started();
    window->BeginTextUpdate();
    window->BeginTextUpdate();
    window->Editor->setPlainText(QStringLiteral("Брат"));
    // Each end matches one begin; the text set between them leaves the document unmodified.
    window->EndTextUpdate(true, true);
    window->EndTextUpdate(true, true);
    EXPECT_FALSE(window->Editor->document()->isModified());
    // An end with no begin left open throws.
    EXPECT_THROW(window->EndTextUpdate(false, false), kunimor::Error);
}

TEST_F(MainWindowTest, ApplyingOptionsRecoloursBothPanesAsNormalText) {
    auto window = Started();
    window->actRus2Bel->trigger();
    DistinctViews(*window);
    window->Editor->setPlainText(QStringLiteral("Зюзя читает."));
    window->Translate(true);
    QTextCursor unknown(window->Editor->document());
    unknown.setPosition(2);
    // Position 2 is inside Зюзя, which the translation marks as unknown (view 1).
    ASSERT_EQ(ViewOfFormat(unknown.charFormat(), Settings), 1);

    // The dialog's apply callback copies the edited settings into the global ones and reapplies
    // the views.
    TfrmOptions dialog(Settings, [&](const TSettings& edited) {
        Settings = edited;
        window->ApplyViewSettings();
    }, window.get());
    dialog.CheckBox(&TSettings::QuitConfirm)->setChecked(false);
    dialog.FontSize()->setValue(14);
    dialog.TextViews()->setCurrentRow(0);
    dialog.SetViewColor(0x123456);
    dialog.StyleButton(kItalic)->setChecked(true);
    dialog.ApplyButton()->click();

    EXPECT_FALSE(Settings.QuitConfirm);
    EXPECT_EQ(Settings.FontSize, 14);
    EXPECT_EQ(Settings.TextViews[0].Color, 0x123456u);
    EXPECT_EQ(Settings.TextViews[0].Style, kItalic);
    EXPECT_EQ(Settings.TextViews[1].Color, 0xC00000u) << "the other views stay";
    // After the new views are applied, the old marks are gone: the position once marked unknown
    // reads as normal text in both panes.
    for (QTextEdit* pane : {window->Editor, window->Editor2}) {
        QTextCursor at(pane->document());
        at.setPosition(2);
        EXPECT_EQ(ViewOfFormat(at.charFormat(), Settings), 0);
        EXPECT_EQ(pane->font().pointSize(), 14);
    }
}

TEST_F(MainWindowTest, AColourSchemeFromTheSettingsFolderOverridesTheBuiltInOne) {
    auto window = Started();
    Settings.QuitConfirm = false;
    // Applying the built-in scheme changes the views only; QuitConfirm keeps its value.
    window->SchemeActions[0]->trigger();
    const uint32_t builtIn = Settings.TextViews[1].Color;
    EXPECT_NE(builtIn, Settings.TextViews[0].Color) << "the built-in scheme tells unknown words apart";
    EXPECT_FALSE(Settings.QuitConfirm);
    // A theme file of the same name in the settings folder now wins: [txt] sets the font and [unk]
    // the colour of TextViews[1].
    std::ofstream(settingsDir.Path() / "Classic.theme") << "[txt]\nFontName=Serif\n[unk]\nColor=#00FF00\n";
    window->SchemeActions[0]->trigger();
    EXPECT_EQ(Settings.FontName, "Serif");
    EXPECT_EQ(Settings.TextViews[1].Color, 0x00FF00u);
    EXPECT_EQ(window->Editor->font().family(), QStringLiteral("Serif"));
}

TEST(OutputVariants, NextVariantGoesRoundAllGroups) {
    std::vector<TVariantGroup> groups(2);
    groups[0].Items = {{1, 0, 0, "a"}, {2, 0, 0, "b"}};
    groups[1].Items = {{3, 0, 0, "c"}};
    const struct {
        const char* word;
        int direction;
        const char* next;
    } cases[] = {{"a", 1, "b"}, {"b", 1, "c"}, {"c", 1, "a"}, {"a", -1, "c"}, {"c", -1, "b"}, {"x", 1, "a"}, {"x", -1, "a"}};
    for (const auto& c : cases) EXPECT_EQ(NextVariant(groups, c.word, c.direction), c.next) << c.word << c.direction;
    // With no groups there is nothing to return but an empty string.
    EXPECT_EQ(NextVariant({}, "a", 1), "");
}

TEST_F(MainWindowTest, CyclingATranslatedWordWalksItsVariantsInPlace) {
    auto window = Started();
    window->actRus2Bel->trigger();
    window->Editor->setPlainText(QStringLiteral("Дом или брат."));
    window->Translate(true);
    const QString output = window->Editor2->toPlainText();
    // The first word of the result pane, at position 0, leads back to its source word.
    std::optional<TPaneWord> first = PaneWordAt(*window->Editor2, 0);
    ASSERT_TRUE(first);
    ASSERT_TRUE(BuildVariantsAt(window->Module, first->line, first->column)) << output.toStdString();
    std::size_t items = 0;
    for (const TVariantGroup& group : VariantGroups) items += group.Items.size();
    // The global VariantGroups filled by BuildVariantsAt give the number of variants in the round.
    ASSERT_GE(items, 2u) << "the fixture gives дом two translations";

    QTextCursor caret(window->Editor2->document());
    // The caret sits inside the first word so that each cycle replaces that word.
    caret.setPosition(1);
    window->Editor2->setTextCursor(caret);
    std::set<QString> seen;
    for (std::size_t i = 0; i < items; ++i) {
        EXPECT_TRUE(CycleVariant(window->Module, *window->Editor2, 1));
        const std::optional<TPaneWord> word = PaneWordAt(*window->Editor2, 1);
        ASSERT_TRUE(word);
        EXPECT_TRUE(FromCp1251(word->text).at(0).isUpper()) << "the capital stays";
        seen.insert(FromCp1251(word->text));
        // The later words still lead back to their source words.
        const int later = static_cast<int>(word->text.size()) + 1;
        const std::optional<TPaneWord> next = PaneWordAt(*window->Editor2, later);
        ASSERT_TRUE(next);
        int index = 0;
        EXPECT_TRUE(FindPosition(next->line, next->column, index)) << next->column;
    }
    // Each variant appears once in a round of exactly that many cycles.
    EXPECT_EQ(seen.size(), items);
    EXPECT_EQ(window->Editor2->toPlainText(), output) << "a full round gives the first translation back";
}

TEST_F(MainWindowTest, FindStartsWithTheWordAtTheCaretAndWrapsAtTheEnd) {
    auto window = Started();
    // брат sits at 0, Брат at 7, and братья at 13, in a text 19 characters long.
    window->Editor->setPlainText(QStringLiteral("брат и Брат, братья"));
    QTextCursor caret(window->Editor->document());
    // Position 2 is inside the first word, which becomes the search text.
    caret.setPosition(2);
    window->Editor->setTextCursor(caret);
    window->actFind->trigger();
    TFindDialog* find = window->FindDialog();
    ASSERT_TRUE(find->HasSearchText());
    std::vector<int> starts;
    for (int i = 0; i < 4; ++i) {
        find->FindNext();
        starts.push_back(window->Editor->textCursor().selectionStart());
    }
    // From inside the first word: the second, the third (as part of a
    // longer word), then nothing (caret to the end), then the first again.
    EXPECT_EQ(starts, (std::vector<int>{7, 13, 19, 0}));
    window->actReplace->trigger();
    // Each of the three matches, the one inside братья too, is replaced by empty text.
    EXPECT_EQ(find->ReplaceAll(), 3) << "the selected first word is the search text";
    EXPECT_EQ(window->Editor->toPlainText(), QStringLiteral(" и , ья"));
}

TEST_F(MainWindowTest, StatisticsCountBothLanguagesAndKeepTheDirection) {
    auto window = Started();
    window->actBel2Rus->trigger();
    TfrmStat dialog(window->Module, window.get());
    dialog.Count();
    for (int lang : {0, 1}) {
        TBelModule& m = window->Module;
        // A language's total is the records of its three tables together.
        const int all = m.EtalonTable(lang).RecordCount() + m.WordsTable(lang).RecordCount() +
                        m.CollocTable(lang).RecordCount();
        EXPECT_EQ(dialog.FieldText(lang, false), QString::number(all)) << lang;
        EXPECT_EQ(dialog.FieldText(lang, true), QStringLiteral("0")) << "the fixture has no changed records";
    }
    EXPECT_EQ(dialog.AllNewText(), QStringLiteral("0"));
    // Counting leaves the direction chosen before it unchanged.
    EXPECT_EQ(SourceLang, 1);
}

TEST_F(MainWindowTest, TheWindowComesBackWhereItWasClosed) {
    Settings.FormPlacements[kMainWindowPlacement] = {40, 50, 640, 480};
    Settings.TextPosition = false;
    SaveSettingsFile(Settings, settingsDir.Path() / "kunimor.ini");
    // Reset so that the placement can only come from the file.
    Settings = TSettings();
    auto window = Started();
    EXPECT_EQ(window->geometry(), QRect(40, 50, 640, 480));
    window->actTextsVert->trigger();
    window->setGeometry(30, 35, 600, 400);
    // Closing writes the last geometry and the layout chosen by actTextsVert.
    ASSERT_TRUE(window->close());
    TSettings written;
    LoadSettingsFile(written, settingsDir.Path() / "kunimor.ini", false);
    EXPECT_TRUE(written.TextPosition);
    const TFormPlacement& p = written.FormPlacements[kMainWindowPlacement];
    EXPECT_EQ(QRect(p.Left, p.Top, p.Width, p.Height), QRect(30, 35, 600, 400));
}

// Esc puts the window away only when the settings say so, and the tray's
// command brings it back.
TEST_F(MainWindowTest, EscapeMinimisesWhenAskedAndRestoreBringsTheWindowBack) {
    auto window = Started();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    Settings.MinimizeToTray = false;
    QCoreApplication::sendEvent(window.get(), &escape);
    EXPECT_FALSE(window->isMinimized());
    Settings.MinimizeToTray = true;
    QCoreApplication::sendEvent(window.get(), &escape);
    // The change may be applied later from the event loop, and either minimised or hidden counts
    // as put away.
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isMinimized() || window->isHidden());
    window->actApplicationRestore->trigger();
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(window->isVisible());
}

}  // namespace
