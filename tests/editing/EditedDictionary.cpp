/*
 * Builds the fixture dictionary into a fresh temporary folder for each test and opens it in the
 * edit module, recording every message the module sends. The other helpers serve the tests after
 * that: Dump and Listing take snapshots of a data folder (its tables as text, or each file's size
 * and write time) so a test can compare the folder before and after a save. WordNo and ParadigmOf
 * find a word by its stem through the module's own tables.
 */
#include "editing/EditedDictionary.h"

#include "dictionary/DictionaryText.h"
#include "dictionary/Schema.h"
#include "support/Text.h"

#include <chrono>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

// The folder is rebuilt from the fixtures for every test, so anything one test saves over it never
// reaches another. OnMessage is set before OpenDictionary so that messages raised while opening
// are recorded as well.
void EditedDictionary::SetUp() {
    kunimor::BuildDictionary(fs::path(KUNIMOR_FIXTURES_DIR) / "dictionary", DataDir());
    m.OnMessage = [this](const std::string& text) { messages.push_back(text); };
    ASSERT_TRUE(m.OpenDictionary(DataDir().string()));
}

// The text dump goes to a second temporary folder that is removed on return. Each file is read
// whole in binary mode and keyed by file name, and because the map is ordered, two dumps can be
// compared with one ==.
std::map<std::string, std::string> EditedDictionary::Dump(const fs::path& dataDir) {
    TempDir text;
    kunimor::DumpDictionary(dataDir, text.Path() / "text");
    std::map<std::string, std::string> tables;
    for (const fs::directory_entry& e : fs::directory_iterator(text.Path() / "text")) {
        std::ifstream in(e.path(), std::ios::binary);
        tables[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return tables;
}

// Each entry becomes "size@nanoseconds". Directories count as size 0. A file rewritten with the
// same size still shows up through its changed time.
std::map<std::string, std::string> EditedDictionary::Listing(const fs::path& dataDir) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& e : fs::directory_iterator(dataDir)) {
        const auto time = fs::last_write_time(e.path()).time_since_epoch();
        files[e.path().filename().string()] =
            std::to_string(e.is_regular_file() ? fs::file_size(e.path()) : 0) + "@" +
            std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(time).count());
    }
    return files;
}

// The stem is looked up through the "Osnova" index after W conversion. A miss is a non-fatal
// failure tagged with the stem, and the number is read from the row that Locate left current.
int32_t EditedDictionary::WordNo(kunimor::TBelModule& module, int lang, const char* stem) {
    kunimor::Table& words = module.WordsTable(lang);
    EXPECT_TRUE(words.Locate("Osnova", {kunimor::Value(W(stem))})) << stem;
    return words.GetInt(kunimor::WordsField::No);
}

// LoadWord replaces the module's CurWord, so calling this changes the current word as a side
// effect.
int16_t EditedDictionary::ParadigmOf(kunimor::TBelModule& module, int lang, const char* stem) {
    module.LoadWord(lang, WordNo(module, lang, stem));
    return module.CurWord.EtalonNo;
}
