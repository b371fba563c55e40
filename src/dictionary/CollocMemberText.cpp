#include "dictionary/CollocMemberText.h"

#include "ground/Cp1251Literal.h"
#include "morphology/FormSynthesis.h"
#include "morphology/WordKind.h"

#include <exception>

namespace kunimor {

std::string CollocMemberText(TBelModule& module, int lang, const TCollocWord& word) {
    if (word.No <= 0) return {};
    // The alternative is honoured only when a form was given. Frm 0 with Alt set builds form 1,
    // main alternative.
    const int requested = word.Frm == 0 ? 1 : word.Frm;
    try {
        module.LoadWord(lang, word.No);
        bool alt = word.Frm != 0 && word.Alt;
        int form = requested;
        std::string text = BuildFirstForm(lang, module.CurWord.Osnova, module.CurEtalon.Forms, kMaxFormNo, alt, form);
        if (!text.empty()) return text;
        return std::string("??? ф.№"_cp1251) + std::to_string(requested);
    } catch (const std::exception&) {
        return std::string("??? №"_cp1251) + std::to_string(word.No);
    }
}

}  // namespace kunimor
