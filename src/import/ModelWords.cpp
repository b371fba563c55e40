#include "import/ModelWords.h"

#include "import/Supplement.h"
#include "ground/Error.h"
#include "ground/Language.h"

#include <set>
#include <sstream>
#include <unordered_map>

namespace kunimor::import {

namespace {

size_t CommonPrefix(std::string_view a, std::string_view b) {
    size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
    return n;
}

size_t CommonSuffix(std::string_view a, std::string_view b) {
    size_t n = 0;
    while (n < a.size() && n < b.size() && a[a.size() - 1 - n] == b[b.size() - 1 - n]) ++n;
    return n;
}

TModelWord ParseRow(const std::string& line, int lang, const std::string& where) {
    const std::vector<std::string> fields = SplitFields(line);
    if (fields.size() < 2 || fields.size() > 4)
        throw Error(where + "expected dictionary form, model word, optional forms and an optional comment");
    TModelWord word;
    word.Where = where;
    word.Lemma = SupplementWord(fields[0], lang, where);
    if (!SplitHomonymForm(word.Lemma).second.empty()) throw Error(where + "a new word has no homonym to pick: " + word.Lemma);
    const std::string model = SupplementWord(fields[1], lang, where);
    const auto [lemma, form] = SplitHomonymForm(model);
    word.Model = lemma;
    word.ModelForm = form;
    if (fields.size() > 2) {
        std::istringstream forms(fields[2]);
        for (std::string f; forms >> f;) word.Forms.push_back(SupplementWord(f, lang, where));
    }
    return word;
}

// The model's form made for lemma: the letters that turn the model's
// dictionary form into the form, applied to lemma; nothing when lemma does
// not end in the letters the model changes.
std::optional<std::string> BuiltLike(const std::string& model, const std::string& form, const std::string& lemma) {
    const size_t kept = CommonPrefix(model, form);
    const std::string_view changed = std::string_view(model).substr(kept);
    if (!lemma.ends_with(changed) || lemma.size() == changed.size()) return std::nullopt;
    return lemma.substr(0, lemma.size() - changed.size()) + form.substr(kept);
}

class TModels {
public:
    explicit TModels(const std::vector<TLexeme>& lexemes) {
        for (size_t i = 0; i < lexemes.size(); ++i)
            if (lexemes[i].Participle.empty()) byLemma_[lexemes[i].Lemma].push_back(i);
    }

    // The first word of that dictionary form having form, any when form is empty.
    std::optional<size_t> Find(const std::vector<TLexeme>& lexemes, const std::string& lemma,
                               const std::string& form) const {
        for (size_t i : Of(lemma)) {
            if (form.empty()) return i;
            for (const TLexeme::TForm& f : lexemes[i].Forms)
                if (f.Text == form) return i;
        }
        return std::nullopt;
    }

    std::optional<size_t> OfKind(const std::vector<TLexeme>& lexemes, const std::string& lemma, int kind) const {
        for (size_t i : Of(lemma))
            if (lexemes[i].Kind == kind) return i;
        return std::nullopt;
    }

private:
    const std::vector<size_t>& Of(const std::string& lemma) const {
        static const std::vector<size_t> kNone;
        const auto it = byLemma_.find(lemma);
        return it == byLemma_.end() ? kNone : it->second;
    }

    std::unordered_map<std::string, std::vector<size_t>> byLemma_;
};

TLexeme DeclinedLike(const TLexeme& model, const TModelWord& word) {
    TLexeme w = model;
    w.Lemma = word.Lemma;
    w.Homonym = 0;
    w.ProperName = false;
    std::vector<bool> given(w.Forms.size(), false);
    for (const std::string& form : word.Forms) {
        // The longest shared ending; of equal ones the form nearest in length
        // (скапіюе is паспрабуе, not паспрабуйце).
        size_t best = 0, lengthGap = 0;
        std::string alike;
        for (const TLexeme::TForm& f : model.Forms) {
            const size_t shared = CommonSuffix(form, f.Text);
            const size_t gap = f.Text.size() > form.size() ? f.Text.size() - form.size() : form.size() - f.Text.size();
            if (shared > best || (shared == best && shared > 0 && gap < lengthGap)) {
                best = shared;
                lengthGap = gap;
                alike = f.Text;
            }
        }
        if (best == 0) throw Error(word.Where + "no form of the model ends like " + form);
        for (size_t i = 0; i < w.Forms.size(); ++i) {
            if (model.Forms[i].Text != alike) continue;
            w.Forms[i].Text = form;
            given[i] = true;
        }
    }
    for (size_t i = 0; i < w.Forms.size(); ++i) {
        if (given[i]) continue;
        const auto built = BuiltLike(model.Lemma, model.Forms[i].Text, word.Lemma);
        if (!built) {
            throw Error(word.Where + "the model's form " + model.Forms[i].Text +
                        " cannot be built for this word: give its form");
        }
        w.Forms[i].Text = *built;
    }
    return w;
}

// Gives own the forms of made whose slots it has no form for (the plural of
// налада); false when it has them all.
bool AddMissingForms(const TLexeme& made, TLexeme& own) {
    std::set<std::pair<uint8_t, bool>> slots;
    for (const TLexeme::TForm& f : own.Forms) slots.emplace(f.Form, f.Alt);
    bool added = false;
    for (const TLexeme::TForm& f : made.Forms) {
        if (slots.contains({f.Form, f.Alt})) continue;
        own.Forms.push_back(f);
        added = true;
    }
    return added;
}

}  // namespace

std::optional<TModelWordFile> ReadModelWords(const std::string& path) {
    return ReadLanguageFile<TModelWord>(path, "words", ParseRow);
}

void AddModelWords(int lang, const std::vector<TModelWord>& words, std::vector<TLexeme>& lexemes,
                   TImportReport& report) {
    const TModels models(lexemes);
    const std::string language = LanguageName(lang);
    for (const TModelWord& word : words) {
        const auto model = models.Find(lexemes, word.Model, word.ModelForm);
        if (!model) throw Error(word.Where + "the generator has no model word " + word.Model);
        const TLexeme& m = lexemes[*model];
        TLexeme w = DeclinedLike(m, word);
        if (const auto own = models.OfKind(lexemes, word.Lemma, m.Kind)) {
            if (!AddMissingForms(w, lexemes[*own]))
                report.CountExample("dropped", language + " word declined like a model: the generator has every form",
                                    word.Lemma);
            else
                report.CountExample("taken", language + " words: forms the generator lacks, from a model", word.Lemma);
            continue;
        }
        lexemes.push_back(std::move(w));
        report.Count("taken", language + " words declined like a model word");
    }
}

}  // namespace kunimor::import
