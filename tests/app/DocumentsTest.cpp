/*
 * Checks the app layer's document helpers. It covers the names proposed for a translation and for
 * its markup copy, and the recent-files list, which keeps the newest file first and has a settings
 * form. It also covers how document text is encoded and decoded across code pages, line ends and
 * byte order marks.
 */
#include <gtest/gtest.h>

#include "app/DocumentNames.h"
#include "app/DocumentText.h"
#include "app/RecentFiles.h"
#include "ground/CodePages.h"

using namespace kunimor;
using namespace kunimor::app;

// ProposedResultName drops the folder and puts " - <word>" before the last dot of the file name
// only. For example, "/t/a.b/c.tar.gz" becomes "c.tar - перевод.gz", and a name with no dot, or
// only a leading one, gets the word at its end.
TEST(DocumentNames, ProposeTheTranslationBesideTheSource) {
    const struct {
        const char* source;
        const char* result;
    } cases[] = {
        {"/t/doc.txt", "doc - перевод.txt"},
        {"/t/README", "README - перевод"},
        {"/t/a.b/c.tar.gz", "c.tar - перевод.gz"},  // before the last dot of the name, not of a folder
        {"/t/.profile", ".profile - перевод"},      // a hidden file has no extension
    };
    for (const auto& c : cases) EXPECT_EQ(ProposedResultName(c.source, "перевод"), c.result) << c.source;
    EXPECT_EQ(ProposedResultName("/t/doc.txt", "пераклад"), "doc - пераклад.txt");  // in the interface language

    // In every case shown, ProposedMarkupName uses the folder and stem of the first argument when
    // it is non-empty, or otherwise those of the source, and ends in .rtf. With both arguments
    // empty, the stem falls back to "text" and there is no folder.
    EXPECT_EQ(ProposedMarkupName("", "/t/doc.txt", "перевод"), "/t/doc - перевод.rtf");
    EXPECT_EQ(ProposedMarkupName("/u/res.txt", "/t/doc.txt", "перевод"), "/u/res - перевод.rtf");
    EXPECT_EQ(ProposedMarkupName("", "", "перевод"), "text - перевод.rtf");
}

// Eleven adds leave ten entries with the newest in front, so "/t/1.txt", the first one added, is
// the one that goes.
TEST(RecentFiles, NewestFirstAtMostTenNoneTwice) {
    TRecentFiles list;
    for (int i = 1; i <= 11; ++i) list.Add("/t/" + std::to_string(i) + ".txt", 0);
    ASSERT_EQ(list.Entries().size(), 10u);
    EXPECT_EQ(list.Entries().front().path, "/t/11.txt");
    EXPECT_EQ(list.Entries().back().path, "/t/2.txt");  // the oldest went

    // Re-adding a listed path moves it to the front and replaces its code page, rather than adding
    // a second copy, so the size stays at ten.
    list.Add("/t/5.txt", kCpKoi8r);  // reopened in another code page
    ASSERT_EQ(list.Entries().size(), 10u);
    EXPECT_EQ(list.Entries().front().path, "/t/5.txt");
    EXPECT_EQ(list.Entries().front().codePage, kCpKoi8r);
    EXPECT_EQ(std::count_if(list.Entries().begin(), list.Entries().end(),
                            [](const TRecentFile& f) { return f.path == "/t/5.txt"; }),
              1);
    // An empty path is expected to be ignored: the front entry stays the same.
    list.Add("", 3);
    EXPECT_EQ(list.Entries().front().path, "/t/5.txt");
    list.Add("/t/DOC.txt", 0);
    // Paths compare case-sensitively, so both entries stay. The later add goes in front and pushes
    // "/t/DOC.txt" to index 1.
    list.Add("/t/doc.txt", 0);  // names differing in case are two files here
    EXPECT_EQ(list.Entries()[1].path, "/t/DOC.txt");
}

// A settings value is a path, optionally followed by a comma and a code page. The suffix is taken
// off only when it names a known code page. So "/texts/x,9" and "/texts/b,c.txt" keep their whole
// text as the path with code page 0, while "/t/y,0" loses its ",0".
TEST(RecentFiles, SettingsValuesCarryTheCodePage) {
    const TRecentFiles list = TRecentFiles::FromSettings({"/texts/a.txt,5", "/texts/x,9", "/texts/b,c.txt", "/t/y,0"});
    ASSERT_EQ(list.Entries().size(), 4u);
    EXPECT_EQ(list.Entries()[0].path, "/texts/a.txt");
    EXPECT_EQ(list.Entries()[0].codePage, 5);
    EXPECT_EQ(list.Entries()[1].path, "/texts/x,9");  // 9 is no code page
    EXPECT_EQ(list.Entries()[1].codePage, 0);
    EXPECT_EQ(list.Entries()[2].path, "/texts/b,c.txt");
    EXPECT_EQ(list.Entries()[3].path, "/t/y");
    // ToSettings always appends ",<codePage>". That is why the two paths with a comma of their own
    // gain ",0", which lets them read back unchanged.
    EXPECT_EQ(list.ToSettings(), (std::vector<std::string>{"/texts/a.txt,5", "/texts/x,9,0", "/texts/b,c.txt,0", "/t/y,0"}));
    // What it wrote reads back the same.
    EXPECT_EQ(TRecentFiles::FromSettings(list.ToSettings()).ToSettings(), list.ToSettings());
}

// Round-trips a mixed Belarusian text through four code pages with both kinds of line end. No
// character may be lost, and the decoder must report the line-end style back.
TEST(DocumentText, ReadsEachCodePageIntoThePane) {
    const QString text = QStringLiteral("Ўсё і ўсе\nдругі радок");
    for (int cp : {kCpAnsi, kCpDos866, kCpUtf8, kCpUnicode}) {
        for (bool crlf : {false, true}) {
            const TEncodedText encoded = EncodeDocument(text, cp, false, crlf);
            EXPECT_EQ(encoded.lost, 0) << cp;
            // The raw check for a CR LF pair is left out for kCpUnicode, whose bytes for a line
            // break need not contain those two bytes side by side.
            if (cp != kCpUnicode) {
                EXPECT_EQ(encoded.bytes.find("\r\n") != std::string::npos, crlf) << cp;
            }
            const TDecodedText decoded = DecodeDocument(encoded.bytes, cp);
            EXPECT_EQ(decoded.text, text) << cp;
            EXPECT_EQ(decoded.crlf, crlf) << cp;
        }
    }
}

// Characters the target code page lacks survive UTF-8 but become '?' under kCpAnsi. EncodeDocument
// counts them: here that is the two ideographs, while і and € fit and are kept.
TEST(DocumentText, KeepsWhatWindowsCp1251CannotHoldWhereTheFileCan) {
    const QString text = QStringLiteral("漢字 і €");
    const TEncodedText utf8 = EncodeDocument(text, kCpUtf8, false, false);
    EXPECT_EQ(DecodeDocument(utf8.bytes, kCpUtf8).text, text);
    const TEncodedText ansi = EncodeDocument(text, kCpAnsi, false, false);
    EXPECT_EQ(ansi.lost, 2);  // counted, so that saving can ask first
    EXPECT_EQ(DecodeDocument(ansi.bytes, kCpAnsi).text, QStringLiteral("?? і €"));
}

// A byte order mark at the start overrides the kCpAnsi the caller passed, and the detected code
// page is reported back. A lone CR and a CR LF pair are both read as one newline.
TEST(DocumentText, AByteOrderMarkTellsTheEncodingOfAnAnsiOpen) {
    EXPECT_EQ(DecodeDocument("\xEF\xBB\xBF\xD1\x9E", kCpAnsi).codePage, kCpUtf8);
    EXPECT_EQ(DecodeDocument("\xEF\xBB\xBF\xD1\x9E", kCpAnsi).text, QStringLiteral("ў"));
    EXPECT_EQ(DecodeDocument(std::string("\xFF\xFE\x5E\x04", 4), kCpAnsi).text, QStringLiteral("ў"));
    EXPECT_EQ(DecodeDocument("a\rb\r\nc", kCpAnsi).text, QStringLiteral("a\nb\nc"));
    // Chosen by the user, the code page stands.
    EXPECT_EQ(DecodeDocument("\xEF\xBB\xBF", kCpKoi8r).codePage, kCpKoi8r);
}
