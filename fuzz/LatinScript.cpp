// Belarusian in the Latin script, read and written. The text is taken as
// Cyrillic too: where its Latin form reads back as some Cyrillic text, that
// text must have the same Latin form (Cyrillic -> Latin -> Cyrillic gives
// back what it was given wherever the Latin form is unambiguous). It is not
// where it holds an apostrophe, which stands for both "'" and a soft sign
// after a hard consonant, or a letter the conversion copied, which reads as
// a Latin letter, or a capital straight after a small letter, which a letter
// taken along with the one before it does not keep (lI reads as лі). Where
// two letters read back as one (йу: ju, ю; цг: ch, х; гіу: hiu, гю; ййа:
// jja, й'я), that letter takes its case from the letters around it: only the
// letters come back (ЙУ: JU, Ю, Ju).
#include "FuzzCheck.h"

#include "ground/LatinScript.h"
#include "ground/LetterCase.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// The characters Cyrillic text keeps as they are that the Latin script reads
// as its letters (ASCII letters, q, w and x among them, which it keeps too, and
// "и", "щ", "ъ" whose bytes are Latin ones).
const std::array<bool, 256>& CopiedLatinLetters() {
    static const std::array<bool, 256> copied = [] {
        std::array<bool, 256> table{};
        for (int code = 0; code < 256; ++code) {
            const std::string c(1, static_cast<char>(code));
            const bool latinLetter = kunimor::LatinkaToCyr(c) != c || kunimor::UpCaseLat(c[0]) != kunimor::LoCaseLat(c[0]);
            table[code] = kunimor::CyrToLatinka(c) == c && latinLetter;
        }
        return table;
    }();
    return copied;
}

bool CaseRisesInsideAWord(std::string_view text) {
    const auto isSmall = [](char c) { return kunimor::UpCaseCyr(c) != c; };
    const auto isCapital = [](char c) { return kunimor::LoCaseCyr(c) != c; };
    return std::adjacent_find(text.begin(), text.end(),
                              [&](char a, char b) { return isSmall(a) && isCapital(b); }) != text.end();
}

bool Unambiguous(std::string_view text, const std::string& latin) {
    // An apostrophe in either: the vowel it takes along keeps no case of its own (СЯМ'Я: SIAMja).
    return latin.find('\'') == std::string::npos && text.find('\'') == std::string_view::npos &&
           !CaseRisesInsideAWord(text) &&
           std::none_of(text.begin(), text.end(), [](char c) { return CopiedLatinLetters()[static_cast<uint8_t>(c)]; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kunimor;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    LatinkaToCyr(DecodeLatinkaRefs(text));
    const std::string latin = CyrToLatinka(text);
    if (Unambiguous(text, latin)) {
        const std::string cyrillic = LatinkaToCyr(latin);
        const std::string back = CyrToLatinka(cyrillic);
        // The reading may put an apostrophe between й and an iotated letter (jja: й'я).
        const auto apostrophes = static_cast<size_t>(std::count(cyrillic.begin(), cyrillic.end(), '\''));
        if (cyrillic.size() - apostrophes == text.size()) FUZZ_CHECK(back == latin);
        else FUZZ_CHECK(LowerCaseLat(back) == LowerCaseLat(latin));
    }
    // Text of its own "&#" would read as references it never was.
    if (latin.find('&') == std::string::npos) FUZZ_CHECK(DecodeLatinkaRefs(EncodeLatinkaRefs(latin)) == latin);
    return 0;
}
