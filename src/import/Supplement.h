#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kunimor::import {

// One hand-checked translation pair of the curated supplement: the words the
// open data lacks or translates badly. Text in Windows-1251, lower case,
// Russian ё written е.
struct TSupplementEntry {
    std::string Ru, Be;
    int Kind;      // WordKind.h code; kUndefinedKind (pron) matches a word of any kind
    int Priority;  // 0..3, 0 best, as translation-link priorities
    // By source language: whether the pair belongs to the core vocabulary
    // for translating from it (a file whose first row is "direction ru-be",
    // "direction be-ru" or "direction both"). In a core direction the
    // priority holds only into the target, and the translations the core
    // lists for the source word outrank all its others. A pair of no core
    // list sets its priority both ways and no more.
    bool CoreFrom[2] = {false, false};
};

// Reads a supplement file: UTF-8, one pair a line as tab-separated fields
// Russian, Belarusian (each possibly with a form in brackets, below), part
// of speech (noun, adj, adv, verb-perf,
// verb-imperf, func, pron), priority and an optional comment; blank lines and
// lines starting with # are skipped. Adverbs and function words are
// unchangeable words. A first row "direction ru-be" (be-ru, both) makes the
// file a core list of that direction. Throws kunimor::Error naming the file
// and line of the first bad row, and of a pair of the same kind listed twice.
std::vector<TSupplementEntry> ReadSupplement(const std::string& path);

// A lemma may carry one of its forms in brackets to tell homonyms apart
// ("нажать (нажму)", not the нажать of нажну): the lemma and that form, the
// form empty when there is none.
std::pair<std::string_view, std::string_view> SplitHomonymForm(std::string_view lemma);

// A word of a supplement row (UTF-8) as dictionary text: Windows-1251, lower
// case, Russian ё as е. Throws kunimor::Error, where first, when it is not
// a lower-case word of lang.
std::string SupplementWord(const std::string& utf8, int lang, const std::string& where);

// A supplement file about one language's words, whose first row is a
// keyword and "ru" or "be" ("words be"): the language and every later row
// that is no comment, each with "file:line: " for messages. Nothing when the
// first row is no such row; throws kunimor::Error when it names no language.
struct TLanguageRows {
    struct TRow {
        std::string Line;
        std::string Where;
    };
    int Lang = 0;
    std::vector<TRow> Rows;
};
std::optional<TLanguageRows> ReadLanguageRows(const std::string& path, std::string_view keyword);

// Such a file with each row parsed by parse(line, lang, where).
template <class Row>
struct TLanguageFile {
    int Lang = 0;
    std::vector<Row> Rows;
};
template <class Row, class Parse>
std::optional<TLanguageFile<Row>> ReadLanguageFile(const std::string& path, std::string_view keyword, Parse parse) {
    const std::optional<TLanguageRows> rows = ReadLanguageRows(path, keyword);
    if (!rows) return std::nullopt;
    TLanguageFile<Row> file{rows->Lang, {}};
    for (const TLanguageRows::TRow& row : rows->Rows) file.Rows.push_back(parse(row.Line, file.Lang, row.Where));
    return file;
}

// The tab-separated fields of a supplement row.
std::vector<std::string> SplitFields(const std::string& line);

}  // namespace kunimor::import
