#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editing/EditMessage.h"

namespace kunimor {

class TBelEditModule;

// One translation of an article row, seen from the source word.
struct TArticleTrans {
    int32_t No = 0;          // target word or collocation
    int ParticipleSlot = 0;  // 1-4 for a link to a participle of a Belarusian verb
    bool Negated = false;    // that participle rendered with "не "
    std::string Text, SgForm, PlForm;  // Windows-1251
    int Animacy = 0;
    int16_t TargetTag = 0;
    int Priority = 2;   // towards the target: 0 exclusive, 1 preferred, 2 normal, 3 disabled
    int LinkFlags = 0;  // 1 "11", 2 "22", 4 "12", 8 "21", seen from the source; 0 for participle links
};

// One source entry of the article: a word, a collocation, or a participle
// of a Belarusian verb (which shares the verb's number).
struct TArticleRow {
    int32_t No = 0;
    int ParticipleSlot = 0;  // 0 the entry itself, 1-4 a participle row
    bool Negated = false;
    int Kind = 0;      // shown and edited: 2 for a participle row
    int OrigKind = 0;  // of the dictionary entry
    int16_t EtalonNo = -1;
    int RodChislo = 0;  // of the paradigm
    std::string Osnova, Forms, Lemma, SgLemma, PlLemma;
    int16_t Tag = 0;
    int Animacy = 0;
    std::vector<TArticleTrans> Trans;  // by priority, then text

    bool IsParticiple() const { return ParticipleSlot != 0; }
    // The text the grid shows: a participle row as a relative clause.
    std::string Shown() const;
};

// "які " (and "не ") before a Belarusian participle form.
std::string RelativeClause(const std::string& form, bool negated);

// The grammatical extras an entry's Tag holds, as the editor shows them.
struct TArticleExtras {
    int Gender = 0;  // nouns: the override, or the paradigm's gender without one
    bool ProperName = false, Abbreviation = false;
    int VerbCase = 0, ReflexiveCase = 0;  // verbs: case codes 0-6
    int Cases = 0;                        // function words: bit c for case c
    int Theme = 0;
    bool operator==(const TArticleExtras&) const = default;
};

// What the word article editor shows of a source entry (SourceLang) and the
// words that look like it, with their translations into TargetLang, and
// the changes it writes through the editing module at once. The rows are
// rebuilt from the tables after every change.
class TWordArticle {
public:
    explicit TWordArticle(TBelEditModule& module) : m_(module) {}

    // The entry and, for a word, every word sharing the first five letters
    // of one of its stems; a Belarusian verb is followed by its participle
    // rows. No rows when the entry does not exist.
    void Build(int32_t no, int participleSlot = 0, bool negated = false);
    // The row of (no, slot, negation); row 0, or -1 without rows, when none.
    int RowOf(int32_t no, int participleSlot = 0, bool negated = false) const;
    std::vector<TArticleRow> Rows;

    // Whether moving a translation of priority p needs the exclusive-priority question.
    static bool TouchesExclusive(int priority, bool up);
    // Raises (or lowers) the translation's priority; raising to p lowers the
    // other translations of priority p to the one it left.
    void MovePriority(int row, int trans, bool up);
    void SetLinkFlags(int row, int trans, int flags);
    void DeleteTranslation(int row, int trans);
    // Makes a participle translation the participle of slot (1-4, negated or
    // not) of Belarusian verb or verb collocation no, keeping its priority.
    void SetParticipleTarget(int row, int trans, int32_t no, int slot, bool negated);

    TArticleExtras Extras(int row) const;
    // Writes the row's extras as its Tag (and, with propagateTheme, the
    // theme into its translations). A noun's gender that contradicts its
    // forms is stored as undefined: the message to show is returned.
    // A participle row has no Tag of its own and stores nothing.
    std::optional<TEditMessage> StoreExtras(int row, TArticleExtras extras, bool propagateTheme);
    // Sets the theme of the translation's own entry.
    void SetTranslationTheme(int row, int trans, int theme);
    // The question before a new theme of the row reaches its translations.
    static TEditMessage ThemeToTranslationsQuestion(const std::string& themeName);
    // Whether both noun flags are set, with the message that says why not.
    static std::optional<TEditMessage> NounFlagsConflict(const TArticleExtras& extras);

    // The usage line under the extras: the row's key forms; for a verb the
    // questions of the cases it governs, for a function word those of the
    // cases that may follow it.
    std::string Samples(int row) const;

    // The verb case lists: the non-reflexive one holds the cases 1-5 (an
    // unset case shows as the accusative), the reflexive one 2, 3 and 5 (any
    // other shows as the instrumental).
    static int VerbCaseItem(int code);
    static int VerbCaseCode(int item);
    static int ReflexiveCaseItem(int code);
    static int ReflexiveCaseCode(int item);

    // The glossary text titled with the row's lemma; whether the row may have one.
    bool HasGlossary(int row) const;
    std::string Glossary(int row) const;
    // Stores the text as the row's glossary article; an empty text deletes it.
    void StoreGlossary(int row, const std::string& text);

    // A theme's short and full name in lang; nullopt for one the table lacks.
    struct TThemeLabel {
        std::string Abbr, Name;
    };
    std::optional<TThemeLabel> ThemeLabel(int theme, int lang) const;

    // What keeps the editor from closing, in row order. An error refuses;
    // a question (an untranslated word, with checkUntranslated) is asked once.
    struct TCloseProblem {
        bool question = false;
        TEditMessage message;
        int row = -1, trans = -1;
    };
    std::vector<TCloseProblem> CloseProblems(bool checkUntranslated) const;

private:
    void WriteLink(const TArticleRow& row, const TArticleTrans& trans);
    void Rebuild();
    std::vector<std::string> Prefixes(int32_t no);
    TArticleRow WordRow(int32_t no);
    TArticleRow CollocRow(int32_t no);
    // The participle of slot 1-4 of a Belarusian verb or verb collocation;
    // empty when it lacks that form.
    std::string ParticipleText(int32_t no, int slot);
    void AddParticipleRows(TArticleRow verb);
    void AddTranslations(TArticleRow& row);

    TBelEditModule& m_;
    int32_t requested_ = 0;
    int requestedSlot_ = 0;
    bool requestedNegated_ = false;
};

}  // namespace kunimor
