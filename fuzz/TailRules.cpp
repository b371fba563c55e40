// The learned ending rules (tailrus.ini, tailbel.ini), read through a file
// as the word editor reads them; the first line of the input is instead a
// word typed into the part-of-speech dialog, and its first byte the kind the
// user confirms. A guess must name a word kind, and the rules learned from
// the answer must save and load back as they are.
#include "FuzzCheck.h"
#include "ScratchFile.h"
#include "WordAndFile.h"

#include "editing/TailRules.h"
#include "ground/Error.h"

#include <cstdint>
#include <filesystem>

namespace {

// A folder of the process's own for the saved rules and their backup,
// removed when the process ends.
class SaveFolder {
public:
    SaveFolder() : path_(ScratchFile("").Path() + ".d") { std::filesystem::create_directory(path_); }
    ~SaveFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kunimor;
    const auto input = WordAndFile::Split(data, size);
    if (!input) return 0;
    const ScratchFile file(input->file);
    TTailRules rules = TTailRules::Load(file.Path());
    std::string text = input->word;
    int kind = 0;
    const TTailGuess guess = rules.Guess(text, kind, [](const std::string& start) { return start.size() == 2; });
    if (guess.applied) FUZZ_CHECK(kind >= 1 && kind <= 5);
    rules.Learn(guess, text + std::string(input->choice & 1, 'a'), 1 + (input->choice >> 1) % 6);
    static const SaveFolder folder;
    const std::filesystem::path saved = folder.Path() / "tailrus.ini";
    try {
        rules.Save(saved);
    } catch (const Error&) {
        return 0;
    }
    FUZZ_CHECK(TTailRules::Load(saved).Lines == rules.Lines);
    return 0;
}
