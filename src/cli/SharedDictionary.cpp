#include "cli/SharedDictionary.h"

#include <malloc.h>

#include <algorithm>
#include <utility>

#include "cli/BatchTranslator.h"
#include "cli/DictionaryFolder.h"
#include "cli/TextEdge.h"
#include "ground/CodePages.h"

namespace kunimor::cli {
namespace {

// A module that reads its tables with the turn on the dictionary given up:
// reading the tables, most of a load, touches nothing a translation uses,
// while what follows it (finding the special words, setting the direction)
// writes the translator's process-wide state and must take its turn.
class TModuleReadBeside : public TBelModule {
public:
    explicit TModuleReadBeside(std::unique_lock<std::mutex>& turn) : turn_(&turn) {}

    void LoadTables() override {
        if (!turn_) return TBelModule::LoadTables();
        turn_->unlock();
        struct TRetake {
            std::unique_lock<std::mutex>& turn;
            ~TRetake() { turn.lock(); }
        } retake{*turn_};
        TBelModule::LoadTables();
    }
    // Once loaded, the module is an ordinary one.
    void ForgetTurn() { turn_ = nullptr; }

private:
    std::unique_lock<std::mutex>* turn_;
};

// The dictionary in dataDir, loaded while holding turn.
std::unique_ptr<TBelModule> LoadDictionary(const std::filesystem::path& dataDir, std::unique_lock<std::mutex>& turn) {
    auto module = std::make_unique<TModuleReadBeside>(turn);
    OpenDictionaryFolder(*module, dataDir);
    module->ForgetTurn();
    return module;
}

// Text (UTF-8) translated in the module's direction; with a picker the
// words with several translations are output as it picks, and their
// counts of translations go to variantCounts.
std::string RunTranslation(TBelModule& module, const std::string& text, TVariantPicker picker = {},
                           std::vector<std::size_t>* variantCounts = nullptr) {
    static const TTextEdge kUtf8(kCpUtf8);
    std::string out;
    TBatchTranslator translator(module, kUtf8, false, false, [&out](std::string_view bytes) { out += bytes; });
    if (picker) translator.PickVariants(std::move(picker));
    translator.Translate(text);
    translator.Flush();
    if (variantCounts) *variantCounts = translator.VariantCounts();
    return out;
}

}  // namespace

TSharedDictionary::TSharedDictionary(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {
    std::unique_lock turn(turn_);
    module_ = LoadDictionary(dataDir_, turn);
}

std::string TSharedDictionary::Translate(int sourceLang, std::string text) {
    return Translate(sourceLang, text, 0).text;
}

TSharedDictionary::TTranslations TSharedDictionary::Translate(int sourceLang, const std::string& text,
                                                             std::size_t alternativeCount) {
    const std::lock_guard turn(turn_);
    module_->SetDirection(sourceLang);
    if (alternativeCount == 0) return {RunTranslation(*module_, text), {}};
    // Picking every word's first translation writes the translation itself
    // and counts what each word could be instead.
    std::vector<std::size_t> counts;
    TTranslations result{
        RunTranslation(*module_, text, [](std::size_t, std::size_t) { return std::size_t{0}; }, &counts), {}};
    const std::size_t ranks = counts.empty() ? 0 : *std::ranges::max_element(counts);
    for (std::size_t rank = 1; rank < ranks; ++rank) {
        for (std::size_t word = 0; word < counts.size(); ++word) {
            if (result.alternatives.size() == alternativeCount) return result;
            if (rank >= counts[word]) continue;
            std::string other = RunTranslation(*module_, text, [&](std::size_t w, std::size_t) {
                return w == word ? rank : 0;
            });
            if (other != result.text && std::ranges::find(result.alternatives, other) == result.alternatives.end())
                result.alternatives.push_back(std::move(other));
        }
    }
    return result;
}

void TSharedDictionary::Reload() {
    {
        std::unique_lock turn(turn_);
        std::unique_ptr<TBelModule> fresh = LoadDictionary(dataDir_, turn);
        module_ = std::move(fresh);
    }
    // The old tables' memory goes back to the system: kept by the
    // allocator, a few reloads tripled the server's memory.
    malloc_trim(0);
}

}  // namespace kunimor::cli
