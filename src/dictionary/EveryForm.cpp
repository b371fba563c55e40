#include "dictionary/EveryForm.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

#include "dictionary/BelModule.h"
#include "dictionary/Schema.h"
#include "morphology/FormSynthesis.h"
#include "morphology/WordKind.h"
#include "store/IndexedRecords.h"

namespace kunimor {

namespace {

struct TWordCopy {
    int32_t No;
    std::string Osnova;
    int16_t EtalonNo;
};

struct TParadigmCopy {
    uint8_t Kind = kUnchangeable;
    std::string Forms = "@";
    // Each form's entry of Forms, split once: finding the entry of a form
    // number anew walks the text from its start, for every word.
    std::vector<std::string_view> Entries;
};

TParadigmCopy Paradigm(const TBelModule& module, const TIndexedRecords& etalons, int16_t etalonNo) {
    if (etalonNo < 0) return {};
    for (std::size_t p = etalons.LowerBound(etalonNo); const Record* e = etalons.At(p); ++p) {
        if (etalons.Number(*e, EtalonField::No) != etalonNo) break;
        if (etalons.Accepts(*e))
            return {static_cast<uint8_t>(etalons.Number(*e, EtalonField::Kind)), etalons.Text(*e, EtalonField::Forms), {}};
    }
    module.DictionaryError("Dead link No " + std::to_string(etalonNo) + " in dictionary " + etalons.TableName());
}

}  // namespace

void ForEachForm(TBelModule& module, int lang,
                 const std::function<void(int32_t no, int form, bool alt, const std::string& text)>& proc) {
    // Read from the indexes, not through the cursors: a spelling check walks
    // the words while a browser may show them. Copied first, as proc may
    // change the tables.
    std::vector<TWordCopy> words;
    const TIndexedRecords byNo(module.WordsTable(lang), "NoInd");
    for (std::size_t p = 0; const Record* w = byNo.At(p); ++p)
        if (byNo.Accepts(*w))
            words.push_back({byNo.Number(*w, WordsField::No), byNo.Text(*w, WordsField::Osnova),
                             static_cast<int16_t>(byNo.Number(*w, WordsField::EtalonNo))});
    std::map<int16_t, TParadigmCopy> paradigms;
    {
        const TIndexedRecords etalons(module.EtalonTable(lang), "NoInd");
        for (const TWordCopy& w : words)
            if (!paradigms.contains(w.EtalonNo)) paradigms.emplace(w.EtalonNo, Paradigm(module, etalons, w.EtalonNo));
    }
    for (auto& [no, paradigm] : paradigms) {
        const std::string_view forms = paradigm.Forms;
        for (std::size_t start = 0; start <= forms.size();) {
            const std::size_t end = std::min(forms.find(';', start), forms.size());
            paradigm.Entries.push_back(forms.substr(start, end - start));
            start = end + 1;
        }
    }
    for (const TWordCopy& w : words) {
        const TParadigmCopy& paradigm = paradigms.at(w.EtalonNo);
        const int count = std::min(FormCount(paradigm.Kind), static_cast<int>(paradigm.Entries.size()));
        for (int f = 1; f <= count; ++f) {
            for (int alt = 0; alt < 2; ++alt) {
                // Form f's entry alone reads as form 1.
                const std::string form = BuildForm(lang, w.Osnova, paradigm.Entries[f - 1], alt != 0, 1);
                if (!form.empty()) proc(w.No, f, alt != 0, form);
            }
        }
    }
}

}  // namespace kunimor
