#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "ScriptedPrompter.h"
#include "dictionary/DictionaryText.h"
#include "editing/BelEditModule.h"
#include "support/TempDir.h"

// The test dictionary (tests/fixtures/dictionary) built into a folder of the
// test's own and opened for editing, with a prompter that answers the
// windows' questions from a script.
class EditedFixture : public ::testing::Test {
protected:
    void SetUp() override {
        kunimor::BuildDictionary(std::filesystem::path(KUNIMOR_FIXTURES_DIR) / "dictionary", Data());
        ASSERT_TRUE(module.OpenDictionary(Data().string()));
    }
    std::filesystem::path Data() const { return dir.Path() / "data"; }

    TempDir dir;
    kunimor::TQuietPrompter quiet;
    kunimor::TBelEditModule module{quiet};
    TScriptedPrompter prompter;
};
