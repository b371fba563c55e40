/*
 * Turns the dict import arguments into import options and runs the import. The import writes its
 * messages to standard error, and its report is printed to standard output.
 */
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "import/DictionaryImport.h"

#include <iostream>

namespace kunimor::cli {

const std::string_view kDictImportUsage =
    "  dict import --out DATA_DIR [--source DIR] [--supplement PATH] [--prepositions FILE]\n"
    "              [--hunspell BASE] [--no-check]\n"
    "                                build the starter dictionary from the apertium-bel-rus data\n"
    "                                (DIR, default /usr/share/apertium/apertium-bel-rus) and the\n"
    "                                curated pairs of PATH (a .tsv file, or a folder of them),\n"
    "                                with the cases of the prepositions listed in FILE;\n"
    "                                --hunspell takes the Belarusian forms of BASE.aff and\n"
    "                                BASE.dic (e.g. /usr/share/hunspell/be_BY) for the\n"
    "                                spelling check;\n"
    "                                --no-check skips the check of every form\n";

int RunDictImportCommand(std::vector<std::string> args) {
    import::TImportOptions options;
    const auto out = TakeOption(args, "--out");
    // --out is the one required option.
    if (!out) throw UsageError("dict import: where to? give --out DATA_DIR");
    options.OutDir = *out;
    // Each of these options overwrites its member of options only when given, so an absent one
    // keeps whatever TImportOptions holds.
    if (const auto source = TakeOption(args, "--source")) options.SourceDir = *source;
    if (const auto supplement = TakeOption(args, "--supplement")) options.SupplementFile = *supplement;
    if (const auto prepositions = TakeOption(args, "--prepositions")) options.PrepositionFile = *prepositions;
    if (const auto hunspell = TakeOption(args, "--hunspell")) options.HunspellBase = *hunspell;
    // CheckForms is on unless --no-check was given.
    options.CheckForms = !TakeFlag(args, "--no-check");
    // Once the known options are taken, any option left, or any plain argument, is a usage error.
    RequireNoOptions(args);
    RequireArgumentCount(args, 0, 0, "dict import");
    // kExitOk is returned only after the report is printed. An exception from the import passes on
    // to the caller.
    const import::TImportReport report = import::ImportDictionary(options, std::cerr);
    report.Print(std::cout);
    return kExitOk;
}

}  // namespace kunimor::cli
