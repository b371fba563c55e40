#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The input of a harness that gives an editor's file a word to work on: a
// byte of choices, the word up to the first line end, then the file.
struct WordAndFile {
    uint8_t choice;
    std::string word;
    std::string_view file;

    static std::optional<WordAndFile> Split(const uint8_t* data, size_t size) {
        const std::string_view input(reinterpret_cast<const char*>(data), size);
        const size_t lineEnd = input.find('\n');
        if (size == 0 || lineEnd == std::string_view::npos) return std::nullopt;
        return WordAndFile{data[0], std::string(input.substr(1, lineEnd - 1)), input.substr(lineEnd + 1)};
    }
};
