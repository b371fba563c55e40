/*
 * Holds the two entry flows that the word editors share, plus the loading and saving of the
 * learned ending rules per language. AddNewEntry asks the part of speech until the text is a
 * single word or goes to the collocation editor. It then runs the forms dialog and, if asked, the
 * article editor, reporting each built form to OnNewWordForm. AddTranslation asks the translation
 * text with suggestions and resolves it to a participle, an existing word or a new target-language
 * entry. It then links the source entry to it.
 */
#include "editing/ui/WordEditors.h"

#include "app/ProgramTexts.h"
#include "app/PaneText.h"
#include "app/Prompter.h"
#include "app/Settings.h"
#include "dictionary/DirectionSwitch.h"
#include "dictionary/TagCodes.h"
#include "editing/BelEditModule.h"
#include "editing/TranslationSuggestions.h"
#include "editing/ui/CollocationEntry.h"
#include "editing/ui/TranslationDialogs.h"
#include "editing/ui/WordKindDialog.h"
#include "ground/Alphabet.h"
#include "ground/Direction.h"
#include "ground/Language.h"
#include "ground/SplitWords.h"
#include "morphology/FormSynthesis.h"
#include "morphology/WordKind.h"

namespace kunimor::app {

namespace {

std::filesystem::path TailFile(const std::filesystem::path& folder, int lang) {
    // Any language other than Belarusian maps to the Russian file.
    return folder / (lang == kBelarusian ? "tailbel.ini" : "tailrus.ini");
}

}  // namespace

void TWordEditors::LoadTails(const std::filesystem::path& settingsFolder) {
    // Tails index 1 holds Belarusian and 0 holds Russian; SaveTails uses the same mapping.
    for (int lang : {kRussian, kBelarusian}) Tails[lang == kBelarusian ? 1 : 0] = TTailRules::Load(TailFile(settingsFolder, lang));
}

void TWordEditors::SaveTails(const std::filesystem::path& settingsFolder) const {
    // With AdvTrans off, nothing is written, even for rules marked Changed.
    if (!Settings.AdvTrans) return;
    for (int lang : {kRussian, kBelarusian}) {
        const TTailRules& rules = Tails[lang == kBelarusian ? 1 : 0];
        if (!rules.Changed) continue;
        try {
            rules.Save(TailFile(settingsFolder, lang));
        } catch (const std::exception&) {
            // A lost rule is learned again.
        }
    }
}

int32_t AddNewEntry(TWordEditors& editors, std::string text, int flags, int kind, int16_t tag) {
    const int lang = SourceLang;
    // Kind 0 opens the part-of-speech dialog. A multi-word text without kAllowCollocations is
    // warned about, its kind reset to 0 and asked again, until the user gives a single word or
    // cancels.
    for (;;) {
        if (kind == 0) {
            bool abbreviation = false;
            if (!WordKindDialog(editors, lang, false, text, abbreviation, kind)) return -1;
        }
        if (HasSeveralWords(lang, text)) {
            if (flags & kAllowCollocations) return AddCollocationEntry(editors, editors.Parent, text, flags, kind, tag);
            editors.Prompter.Ask(editors.Parent, QStringLiteral("Warning"),
                                 Msg(TMsg::SingleWordOnly),
                                 TButtons::Ok, TIcon::Warning, TAnswer::Ok);
            kind = 0;
            continue;
        }
        break;
    }
    // Re-encodes the tag for the final kind, keeping what DecodeWordTag reads from the caller's
    // tag.
    tag = EncodeWordTag(kind, DecodeWordTag(kind, tag));
    int32_t no = -1;
    if (!EditWordForms(editors, lang, kind, text, tag, no)) return -1;
    // Forms are reported only when the article editor closes with a translation and a listener is
    // set.
    if ((flags & kOpenArticle) && EditWordArticle(editors, no) && editors.OnNewWordForm) {
        TBelEditModule& m = editors.Module;
        m.LoadWord(lang, no);
        // Each slot of the kind is built in its main and alternate spelling, so FormCount 6 tries
        // 12 builds. A word without a paradigm (EtalonNo < 0) yields only its stem, in slot 1
        // main.
        for (int slot = 1; slot <= FormCount(kind); ++slot)
            for (bool alt : {false, true}) {
                std::string form;
                if (m.CurWord.EtalonNo < 0) form = slot == 1 && !alt ? m.CurWord.Osnova : "";
                else TryBuildForm(lang, m.CurWord.Osnova, m.CurEtalon.Forms, true, form, alt, slot);
                if (!form.empty()) editors.OnNewWordForm(form);
            }
    }
    return no;
}

int32_t AddTranslation(TWordEditors& editors, const TTranslationSource& source) {
    TBelEditModule& m = editors.Module;
    const int target = TargetLang;
    std::string text;
    const std::vector<std::string> suggestions =
        TranslationSuggestions(m, m.WordPrefixes, source.Lemma, source.Stem, source.Kind, source.Existing);
    if (!NewTranslationDialog(editors, target, source.Lemma, suggestions, source.Kind, text)) return -1;
    int32_t no = -1;
    int slot = source.ParticipleSlot;
    bool negated = source.Negated;
    // A "які" clause of a known verb is that verb's participle, not a new entry.
    const auto participle = target == kBelarusian && slot == 0 ? FindParticipleOfVerb(m, text) : std::nullopt;
    if (participle) {
        no = participle->No;
        slot = participle->Slot;
        negated = participle->Negated;
    } else if (!SelectExistingTranslation(editors, target, source.Kind, text, no)) {
        TLanguageSwitch language(m, target);
        no = AddNewEntry(editors, text, kAllowCollocations | kAllowWhichClauses, source.Kind, source.TagTemplate);
    }
    if (no < 0) return -1;
    int16_t tag = DefaultLinkTag();
    // A participle link carries the slot code and the negation flag; any other link takes the
    // module's default flags for this source and target pair.
    if (slot != 0) {
        SetLinkCrossCode(tag, slot);
        SetLinkCrossFlag(tag, negated);
    } else {
        tag = NewLinkTag(m.DefaultLinkFlags(target, source.No, no));
    }
    m.SetLink(source.No, no, tag);
    return no;
}

}  // namespace kunimor::app
