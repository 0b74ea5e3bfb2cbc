#include "edit/engine/number_mask.h"

#include "edit/engine/text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace edit {
namespace {

char FirstOf(std::string_view separator) {
    return separator.empty() ? '\0' : separator[0];
}

char DigitOf(double value) {
    return static_cast<char>('0' + std::clamp(static_cast<int>(value), 0, 9));
}

bool IsFractionDigit(char ch) {
    return ch == '0' || ch == '#' || ch == '(' || ch == '+' || ch == '-';
}

struct Section {
    std::string text;
    std::size_t decimalAt = std::string::npos; // where the section's first decimal separator went
    bool fits = true;
    std::string number;
};

Section FormatMaskSection(std::string_view section, double value, char decimal, char thousands) {
    Section out;
    const bool negative = value < 0;
    value = std::fabs(value);
    if (!std::isfinite(value)) {
        out.fits = false;
        return out;
    }
    const std::size_t point = std::min(section.find('.'), section.size());

    // Round at the last fraction position that writes a digit.
    double addend = 0.5;
    for (char ch : section.substr(point)) {
        if (IsFractionDigit(ch)) {
            addend *= 0.1;
        }
    }
    value += addend;
    double fraction = value - std::floor(value);
    value = std::floor(value);

    // The integer part, right to left.
    std::string reversed;
    std::string reversedDigits;
    bool signWritten = false;
    bool hasSignPosition = false;
    auto digit = [&] {
        const char d = DigitOf(std::fmod(value, 10.0));
        reversed += d;
        reversedDigits += d;
        value *= 0.1;
    };
    for (std::size_t at = point; at-- > 0;) {
        const char ch = section[at];
        const bool more = value >= 1.0;
        switch (ch) {
        case '0':
            digit();
            break;
        case '#':
            if (more) {
                digit();
            }
            break;
        case '+':
        case '-':
        case '(':
            hasSignPosition = true;
            if (more) {
                digit();
            } else if (!signWritten) {
                if (ch == '+') {
                    reversed += negative ? '-' : '+';
                    signWritten = true;
                } else if (negative) {
                    reversed += ch;
                    signWritten = true;
                } else if (ch == '(') {
                    signWritten = true;
                }
            }
            break;
        case ')':
            if (negative) {
                reversed += ')';
            }
            break;
        case ',':
            if (thousands != '\0') {
                reversed += thousands;
            }
            break;
        default:
            reversed += ch;
            break;
        }
    }
    // A value with more digits than places does not fit, nor a negative one that needs its sign's place.
    if (value >= 1.0 || (negative && hasSignPosition && !signWritten)) {
        out.fits = false;
        return out;
    }
    for (auto it = reversed.rbegin(); it != reversed.rend(); ++it) {
        if (thousands != '\0' && *it == thousands && (out.text.empty() || !IsAsciiDigit(out.text.back()))) {
            continue;
        }
        out.text += *it;
    }
    out.number.assign(negative ? "-" : "");
    out.number.append(reversedDigits.rbegin(), reversedDigits.rend());
    out.number += '.';

    // The fraction part, left to right; a '#' drops its digit only among the trailing zeros.
    struct Place {
        std::size_t at;
        bool optional;
    };
    std::vector<Place> places;
    for (std::size_t at = point; at < section.size(); ++at) {
        const char ch = section[at];
        if (IsFractionDigit(ch)) {
            fraction *= 10.0;
            const double d = std::floor(fraction);
            fraction -= d;
            places.push_back({out.text.size(), ch == '#'});
            out.text += DigitOf(d);
            out.number += DigitOf(d);
        } else if (ch == ')') {
            if (negative) {
                out.text += ')';
            }
        } else if (ch == ',') {
            if (thousands != '\0') {
                out.text += thousands;
            }
        } else if (ch == '.') {
            if (decimal != '\0') {
                if (at == point) {
                    out.decimalAt = out.text.size();
                }
                out.text += decimal;
            }
        } else {
            out.text += ch;
        }
    }
    while (!places.empty() && places.back().optional && out.text[places.back().at] == '0') {
        out.text.erase(places.back().at, 1);
        places.pop_back();
    }
    return out;
}

} // namespace

std::string JoinNumberMask(std::string_view positive, std::string_view negative, std::string_view zero) {
    std::string mask(positive);
    mask += ';';
    mask += negative;
    mask += ';';
    mask += zero;
    return mask;
}

FormattedNumber FormatNumber(double value, std::string_view mask, const NumberSeparators& separators) {
    std::vector<std::string_view> fields;
    for (std::string_view rest = mask;;) {
        const std::size_t at = rest.find(';');
        fields.push_back(rest.substr(0, at));
        if (at == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(at + 1);
    }
    auto field = [&](std::size_t n) { return n <= fields.size() ? fields[n - 1] : std::string_view(); };
    std::string_view section = mask;
    if (fields.size() > 1) {
        if (value > 0) {
            section = field(1);
        } else {
            section = field(value < 0 ? 2 : 3);
            if (section.empty()) {
                section = field(1);
            }
        }
    }
    FormattedNumber result;
    if (section.empty() || section == " ") {
        return result;
    }
    const char decimal = FirstOf(separators.decimal);
    const char thousands = FirstOf(separators.thousands);
    const Section raw = FormatMaskSection(section, value, decimal, thousands);
    result.fits = raw.fits;
    result.number = raw.number;
    // A separator stays only between two digits; the decimal point also before a digit of its own.
    const std::string& text = raw.text;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char ch = text[at];
        if (ch != '\0' && (ch == decimal || ch == thousands)) {
            const bool digitBefore = at > 0 && IsAsciiDigit(text[at - 1]);
            const bool digitAfter = at + 1 < text.size() && IsAsciiDigit(text[at + 1]);
            if (!(digitAfter && (digitBefore || at == raw.decimalAt))) {
                continue;
            }
        }
        result.text += ch;
    }
    return result;
}

std::string UnformatNumber(std::string_view text, std::string_view decimal) {
    const char point = FirstOf(decimal);
    std::string plain;
    for (char ch : text) {
        if (IsAsciiDigit(ch)) {
            plain += ch;
        } else if (point != '\0' && ch == point) {
            plain += '.';
        }
    }
    if (text.find_first_of("-()") != std::string_view::npos) {
        plain.insert(plain.begin(), '-');
    }
    return plain;
}

double ParseNumber(std::string_view text, std::string_view decimal, std::string_view thousands) {
    std::string copy;
    for (char ch : text) {
        if (std::string_view(" \t\n\v\f\r").find(ch) == std::string_view::npos) {
            copy += ch;
        }
    }
    if (!thousands.empty()) {
        ReplaceAll(copy, thousands, "");
    }
    if (!decimal.empty() && decimal[0] != '.') {
        ReplaceAll(copy, decimal, ".");
    }
    return ReadReal(copy);
}

double ParseNumberPlain(std::string_view text) {
    return ParseNumber(text, ".", " ");
}

} // namespace edit
