#include "translator/WrittenNumbers.h"

#include <cstddef>
#include <string_view>

#include "translator/SourceText.h"

namespace kunimor {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// What may stand before a number that counts: the start of the text, a
// gap, or an opening bracket or quote.
bool OpensNumber(std::size_t start) {
    return start == 0 || std::string_view(" \t\r\n(\"\xAB\x84").find(SourceText[start - 1]) != std::string_view::npos;
}

// The digits ending just before end: their first position.
std::size_t DigitsStart(std::size_t end) {
    while (end > 0 && IsDigit(SourceText[end - 1])) --end;
    return end;
}

}  // namespace

TNumberBefore NumberBefore(const TWordEl* el) {
    const std::size_t wordStart = static_cast<std::size_t>(el->StartPos - 1);
    if (wordStart == 0 || wordStart > SourceText.size()) return {};
    std::size_t end = wordStart;
    while (end > 0 && SourceText[end - 1] == ' ') --end;
    if (end == wordStart) return {};
    std::size_t start = DigitsStart(end);
    if (start == end) return {};
    const char last = SourceText[end - 1];
    const char tens = end - start >= 2 ? SourceText[end - 2] : '0';
    // 2,5 and 1.5: the whole part before the mark is digits too.
    if (start >= 2 && (SourceText[start - 1] == ',' || SourceText[start - 1] == '.') && IsDigit(SourceText[start - 2])) {
        const std::size_t wholeEnd = start - 1;
        start = DigitsStart(wholeEnd);
        if (!OpensNumber(start)) return {};
        return {TDigitCount::Fraction, static_cast<int>(wholeEnd - start), static_cast<int32_t>(start + 1)};
    }
    if (!OpensNumber(start)) return {};
    const int digits = static_cast<int>(end - start);
    const auto startPos = static_cast<int32_t>(start + 1);
    if (tens == '1' || last == '0' || last >= '5') return {TDigitCount::Many, digits, startPos};
    return {last == '1' ? TDigitCount::One : TDigitCount::Paucal, digits, startPos};
}

bool RightBeforeNumber(const TWordEl* el, int32_t pos) {
    if (el->EndPos > pos) return false;
    for (int32_t p = el->EndPos; p < pos; ++p)
        if (SourceText[static_cast<std::size_t>(p - 1)] != ' ') return false;
    return true;
}

}  // namespace kunimor
