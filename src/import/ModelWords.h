#pragma once

#include <optional>
#include <string>
#include <vector>

#include "import/ImportReport.h"
#include "import/Supplement.h"
#include "import/Lexemes.h"

namespace kunimor::import {

// A frequent word the generator lacks (акно, інтэрфейс, настройка), declined
// like a model word it has. A file of them is a supplement file whose first
// row is "words ru" or "words be"; then one word a line, tab-separated:
// dictionary form, model word (with a form in brackets to pick one of
// homonyms), optionally the forms the model gets wrong, separated by
// spaces, and a comment. Windows-1251 texts.
struct TModelWord {
    std::string Lemma;
    std::string Model;
    std::string ModelForm;           // picks one of the model's homonyms; empty for the first
    std::vector<std::string> Forms;  // given forms, each replacing the model's most alike one
    std::string Where;               // "file:line: " for messages
};

using TModelWordFile = TLanguageFile<TModelWord>;

// The file's words, or nothing when its first row is no "words" row (a file
// of pairs). Throws kunimor::Error naming the file and line of a bad row.
std::optional<TModelWordFile> ReadModelWords(const std::string& path);

// Adds each word to the generator's lexemes as a copy of its model's, every
// form built from the model's form by the change that makes it from the
// model's dictionary form (раць → раццю gives памяць → памяццю). A given
// form replaces the built forms whose model form ends most like it
// (сукно → акно with вокны: the plural of сукны becomes вокны); a form with
// another first letter becomes a further word of the same lemma, as the
// generator's suppletive forms do. A word the generator has already keeps
// its forms and gets only those of the slots it has none for (the plural of
// налада, which the generator has in the singular only). Throws kunimor::Error when the model is missing or one of
// its forms cannot be built and none was given.
void AddModelWords(int lang, const std::vector<TModelWord>& words, std::vector<TLexeme>& lexemes,
                   TImportReport& report);

}  // namespace kunimor::import
