#include "edit/engine/text.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace edit {

std::string BuildTypedText(std::string_view text, Selection selection, char ch) {
    const int length = static_cast<int>(text.size());
    int start = std::clamp(std::min(selection.start, selection.end), 0, length);
    int end = std::clamp(std::max(selection.start, selection.end), 0, length);
    std::string typed;
    typed.reserve(text.size() + 1);
    typed.append(text.substr(0, start));
    typed.push_back(ch);
    typed.append(text.substr(end));
    return typed;
}

RegionalSeparators SeparatorsFromProfile(std::string_view thousand, std::string_view decimal,
                                         std::string_view date, std::string_view time) {
    RegionalSeparators separators;
    auto take = [](std::string_view value, char& ch, std::string& sep) {
        sep = std::string(value.substr(0, 1));
        ch = sep.empty() ? '\0' : sep[0];
    };
    take(thousand.empty() ? std::string_view(" ") : thousand, separators.thousandChar,
         separators.thousandSep);
    take(decimal, separators.decimalChar, separators.decimalSep);
    take(date, separators.dateChar, separators.dateSep);
    take(time, separators.timeChar, separators.timeSep);
    return separators;
}

std::string FormatReal(double value, int n) {
    n = std::max(n, 0);
    // Rounded as RoundReal rounds, halves up, so that a value written reads back as the same value.
    const double rounded = std::fabs(RoundReal(value, n));
    std::string digits(std::size_t(330) + static_cast<std::size_t>(n), '\0');
    const auto [end, error] =
        std::to_chars(digits.data(), digits.data() + digits.size(), rounded, std::chars_format::fixed, n);
    digits.resize(error == std::errc() ? static_cast<std::size_t>(end - digits.data()) : 0);
    if (n == 0 && std::isfinite(value)) {
        digits.push_back('.');
    }
    return value < 0 ? "-" + digits : digits;
}

double RoundReal(double x, int n) {
    // x / 0.1^n, worked with the exact power of ten: a decimal half is then a half, and 0.125 with 2
    // decimals goes up to 0.13 instead of down through the inexact 0.01.
    const double scale = std::pow(10.0, std::abs(n));
    const double steps = std::floor((n >= 0 ? x * scale : x / scale) + 0.5);
    const double rounded = n >= 0 ? steps / scale : steps * scale;
    // Beyond the double's decimals the scale overflows; the value is then as exact as it gets.
    return std::isfinite(rounded) ? rounded : x;
}

double RoundRealWithin(double x, int n, float low, float high) {
    const double rounded = RoundReal(x, n);
    if (low == high || !InRange(x, low, high) || InRange(rounded, low, high)) {
        return rounded;
    }
    // The neighbour on the other side of x, which lies toward the range.
    const double scale = std::pow(10.0, std::abs(n));
    const double steps = n >= 0 ? x * scale : x / scale;
    const double other = rounded > x ? std::floor(steps) : std::ceil(steps);
    const double inside = n >= 0 ? other / scale : other * scale;
    return InRange(inside, low, high) ? inside : rounded;
}

void ReplaceAll(std::string& text, std::string_view old, std::string_view replacement) {
    if (old.empty() || old == replacement) {
        return;
    }
    std::string result;
    std::size_t from = 0;
    for (std::size_t at = text.find(old); at != std::string::npos; at = text.find(old, from)) {
        result.append(text, from, at - from);
        result.append(replacement);
        from = at + old.size();
    }
    result.append(text, from);
    text = std::move(result);
}

int CountOccurrences(std::string_view text, std::string_view piece) {
    if (piece.empty()) {
        return 0;
    }
    int count = 0;
    for (std::size_t at = text.find(piece); at != std::string_view::npos; at = text.find(piece, at + 1)) {
        ++count;
    }
    return count;
}

int CountChar(std::string_view text, char ch) {
    return static_cast<int>(std::count(text.begin(), text.end(), ch));
}

double ReadReal(std::string_view text) {
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t{});
    // Decimal digits only, as the C library of the platform read them: "nan", "inf" and "0x10" are
    // not numbers to it, and give 0 or the digits before the letter.
    text = text.substr(0, text.find('\0'));
    std::size_t end = text.find_first_not_of(" \t\n\v\f\r");
    if (end == std::string_view::npos) {
        return 0;
    }
    auto skipDigits = [&] {
        while (end < text.size() && IsAsciiDigit(text[end])) {
            ++end;
        }
    };
    if (text[end] == '+' || text[end] == '-') {
        ++end;
    }
    skipDigits();
    if (end < text.size() && text[end] == '.') {
        ++end;
        skipDigits();
    }
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        ++end;
        if (end < text.size() && (text[end] == '+' || text[end] == '-')) {
            ++end;
        }
        skipDigits();
    }
    const std::string number(text.substr(0, end));
    return strtod_l(number.c_str(), nullptr, classic);
}

int ReadInteger(std::string_view text) {
    std::size_t at = text.find_first_not_of(" \t\n\v\f\r");
    if (at == std::string_view::npos) {
        return 0;
    }
    bool negative = false;
    if (text[at] == '+' || text[at] == '-') {
        negative = text[at] == '-';
        ++at;
    }
    long long value = 0;
    for (; at < text.size() && IsAsciiDigit(text[at]); ++at) {
        value = std::min(value * 10 + (text[at] - '0'), 1LL << 32);
    }
    value = negative ? -value : value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

bool InRange(double value, float low, float high) {
    if (value == std::trunc(value)) {
        return value >= low && value <= high;
    }
    const float single = static_cast<float>(value);
    return single >= low && single <= high;
}

bool IsAsciiDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

bool IsAsciiLetter(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

} // namespace edit
