// Keystroke checks: each judges the text as it would be after the key, so that a value can be typed
// from left to right one character at a time.
#include "edit/engine/typed_internal.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace edit::typed {
namespace {

constexpr char kEAcute = '\xE9';

KeyCheck Accept(std::string posted = {}) {
    return {true, std::move(posted)};
}

KeyCheck Reject() {
    return {false, {}};
}

KeyCheck Verdict(bool accepted) {
    return {accepted, {}};
}

bool IsOneOf(char ch, std::string_view set) {
    return set.find(ch) != std::string_view::npos;
}

char ClassChar(const TypedSettings& settings, char ch) {
    return UpperChar(settings, OemToAnsiText(settings, std::string_view(&ch, 1))[0]);
}

int ValueOf(std::string_view text, std::size_t from, std::size_t count = std::string_view::npos) {
    return from < text.size() ? ReadInteger(text.substr(from, count)) : 0;
}

bool Between(int value, int low, int high) {
    return value >= low && value <= high;
}

// ---- Numbers -------------------------------------------------------------------------------------

// Values from low to high, each end in or out; whole numbers only, or every real between.
struct Span {
    double low = 0;
    double high = 0;
    bool lowIn = true;
    bool highIn = true;
};

// The range compares fractions as 32-bit reals: every real that rounds to a bound lies within.
double ReadsAs(float bound, float beyond) {
    const float next = std::nextafter(bound, beyond);
    return std::isinf(next) ? bound : bound + (static_cast<double>(next) - bound) / 2;
}

bool Meets(const Span& span, bool whole, float minRange, float maxRange) {
    if (whole) {
        return std::max(span.low, std::ceil(double{minRange})) <=
               std::min(span.high, std::floor(double{maxRange}));
    }
    const double min = ReadsAs(minRange, -HUGE_VALF);
    const double max = ReadsAs(maxRange, HUGE_VALF);
    const double low = std::max(span.low, min);
    const double high = std::min(span.high, max);
    const bool lowIn = span.low < min || span.lowIn;
    const bool highIn = span.high > max || span.highIn;
    return low < high || (low == high && lowIn && highIn);
}

// Whether typing on at the end of t can still give a number within MinRange..MaxRange: more digits,
// and where the type has them a point and decimals. "1" can become 10 to 19 or 100 to 199; "0.2" any
// value from 0.2 up to 0.3; a sign stays where it is.
bool CanStillReachRange(const TypedSettings& settings, std::string t) {
    const bool fractions = settings.dataType == DataType::Numeric || settings.dataType == DataType::Float;
    std::erase(t, ' '); // a typed space is dropped, never kept
    bool negative = false;
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
        negative = t[0] == '-';
        t.erase(0, 1);
    }
    auto meets = [&](Span magnitude) {
        if (negative) {
            magnitude = {-magnitude.high, -magnitude.low, magnitude.highIn, magnitude.lowIn};
        }
        return Meets(magnitude, !fractions, settings.minRange, settings.maxRange);
    };
    const double value = ReadReal(t);
    if (const std::size_t point = t.find('.'); point != std::string::npos) {
        const double step = std::pow(10.0, -static_cast<double>(t.size() - point - 1));
        return meets({value, value + step, true, false});
    }
    if (value == 0) { // only zeros so far: any number may follow
        return meets({0, HUGE_VAL});
    }
    const double farthest = std::max(std::fabs(settings.minRange), std::fabs(settings.maxRange));
    for (double scale = 1; value * scale <= farthest; scale *= 10) {
        const Span longer = fractions ? Span{value * scale, (value + 1) * scale, true, false}
                                      : Span{value * scale, (value + 1) * scale - 1};
        if (meets(longer)) {
            return true;
        }
    }
    return false;
}

KeyCheck CheckTypedNumber(const TypedSettings& settings, const Typing& typing) {
    std::string t(typing.after);
    ReplaceAll(t, settings.separators.decimalSep, ".");
    if (t == "+" || t == "-") {
        return Accept();
    }
    const bool misplacedSign = t.find_first_of("+-", 1) != std::string::npos;
    if (CountOccurrences(t, "+.") + CountOccurrences(t, "-.") + CountOccurrences(t, ".+") +
                CountOccurrences(t, ".-") >
            0 ||
        CountChar(t, '-') > 1 || CountChar(t, '+') > 1 || CountChar(t, '.') > 1 || misplacedSign) {
        return Reject();
    }
    // A point typed first becomes "0" and the separator; only for the user's own key, so that the
    // characters posted here cannot come back to post again.
    if (t[0] == '.' && typing.typedByUser && typing.ch == settings.separators.decimalChar) {
        return {false, std::string{'0', settings.separators.decimalChar}};
    }
    // A range judges what the text can still become; the whole text is judged when it is validated.
    if (settings.minRange == settings.maxRange) {
        return Accept();
    }
    return Verdict(CanStillReachRange(settings, t));
}

// ---- Time and dates ------------------------------------------------------------------------------

bool SeparatorAt(std::string_view t, std::size_t at, const std::string& separator) {
    return at < t.size() && t.substr(at, 1) == separator;
}

KeyCheck CheckTypedTime(const TypedSettings& settings, const Typing& typing) {
    const std::string_view t = typing.after;
    const char sep = settings.separators.timeChar;
    const bool digits = t.size() >= 2 && IsAsciiDigit(t[0]) && IsAsciiDigit(t[1]);
    const bool hours = Between(ValueOf(t, 0, 2), 0, 23);
    const bool separator = SeparatorAt(t, 2, settings.separators.timeSep);
    switch (t.size()) {
    case 1:
        return Verdict(IsAsciiDigit(typing.ch) && ValueOf(t, 0) <= 2);
    case 2:
        if (digits && hours) {
            return Accept(settings.allowAutoChange ? std::string(1, sep) : std::string());
        }
        return Reject();
    case 3:
        return Verdict(digits && hours && typing.ch == sep);
    case 4:
        return Verdict(hours && separator && Between(ValueOf(t, 3, 1), 0, 5) && t[3] != sep);
    case 5:
        return Verdict(hours && separator && Between(ValueOf(t, 3), 0, 59) && t[3] != sep && t[4] != sep);
    default:
        return Reject();
    }
}

KeyCheck CheckTypedDate(const TypedSettings& settings, const Typing& typing, DateLayout layout) {
    const std::string_view t = typing.after;
    const char sep = settings.separators.dateChar;
    const bool digit = IsAsciiDigit(typing.ch);
    // A month lies in 1..12 with its first digit 0 or 1; a day in 1..31 with its first digit 0 to 3.
    const int firstLimit = layout.dayFirst ? 31 : 12;
    const int secondLimit = layout.dayFirst ? 12 : 31;
    auto firstDigitLimit = [](int limit) { return limit / 10; };

    const bool firstDigits = t.size() >= 2 && IsAsciiDigit(t[0]) && IsAsciiDigit(t[1]);
    const bool first = Between(ValueOf(t, 0, 2), 1, firstLimit);
    const bool separator = SeparatorAt(t, 2, settings.separators.dateSep);
    const bool secondClean = t.size() >= 5 && t[3] != sep && t[4] != sep;
    const bool second = Between(ValueOf(t, 3), 1, secondLimit);
    const bool dayAndMonth = first && separator && second && secondClean;
    const bool yearSeparator = t.size() >= 6 && t[5] == sep;
    auto postIfAuto = [&](std::string posted) {
        return settings.allowAutoChange ? std::move(posted) : std::string();
    };

    switch (t.size()) {
    case 1:
        return Verdict(digit && ValueOf(t, 0) <= firstDigitLimit(firstLimit));
    case 2:
        return firstDigits && first ? Accept(postIfAuto(std::string(1, sep))) : Reject();
    case 3:
        return Verdict(firstDigits && first && typing.ch == sep);
    case 4:
        return Verdict(first && separator && Between(ValueOf(t, 3, 1), 0, firstDigitLimit(secondLimit)) &&
                       t[3] != sep);
    case 5:
        return dayAndMonth ? Accept(postIfAuto(std::string(1, sep))) : Reject();
    case 6:
        if (dayAndMonth && typing.ch == sep) {
            return Accept(layout.fourDigitYear ? postIfAuto("19") : std::string());
        }
        return Reject();
    default:
        break;
    }
    if (!layout.fourDigitYear) {
        switch (t.size()) {
        case 7:
            return Verdict(dayAndMonth && yearSeparator && digit);
        case 8:
            return Verdict(first && separator && Between(ValueOf(t, 3), 0, secondLimit) && secondClean &&
                           yearSeparator && IsAsciiDigit(t[6]) && digit);
        default:
            return Reject();
        }
    }
    if (t.size() == 7) {
        return Verdict(dayAndMonth && yearSeparator && (typing.ch == '1' || typing.ch == '2'));
    }
    if (t.size() > 10) {
        return Reject();
    }
    // Lengths 8 to 10: the year's earlier digits are digits, and so is the key.
    for (std::size_t at = 6; at + 1 < t.size(); ++at) {
        if (!IsAsciiDigit(t[at])) {
            return Reject();
        }
    }
    return Verdict(dayAndMonth && yearSeparator && digit);
}

// ---- Drives and paths ----------------------------------------------------------------------------

KeyCheck CheckTypedDrive(const TypedSettings& settings, const Typing& typing) {
    std::string t(typing.after);
    for (char& ch : t) {
        ch = UpperChar(settings, ch);
    }
    if (t.empty() || t.size() > 2 || (t.size() == 2 && t[1] != ':') || !IsAsciiLetter(t[0])) {
        return Reject();
    }
    if (!DriveExists(settings, t[0])) {
        return Reject();
    }
    return Accept(settings.allowAutoChange && IsAsciiLetter(typing.ch) ? ":" : "");
}

} // namespace

KeyCheck CheckKeyAlphaNumeric(const TypedSettings& settings, const Typing& typing) {
    const char c = ClassChar(settings, typing.ch);
    return Verdict(IsAsciiLetter(c) || IsAsciiDigit(c) || IsOneOf(typing.ch, "+ -\xE9_") ||
                   typing.ch == settings.separators.decimalChar);
}

KeyCheck CheckKeyAlpha(const TypedSettings& settings, const Typing& typing) {
    return Verdict(IsAsciiLetter(ClassChar(settings, typing.ch)) || typing.ch == kEAcute || typing.ch == ' ');
}

KeyCheck CheckKeyNumeric(const TypedSettings& settings, const Typing& typing) {
    if (IsAsciiDigit(typing.ch) || IsOneOf(typing.ch, "+ -") ||
        typing.ch == settings.separators.decimalChar) {
        return CheckTypedNumber(settings, typing);
    }
    return Reject();
}

KeyCheck CheckKeySigned(const TypedSettings& settings, const Typing& typing) {
    return IsAsciiDigit(typing.ch) || IsOneOf(typing.ch, "+ -") ? CheckTypedNumber(settings, typing)
                                                                : Reject();
}

KeyCheck CheckKeyUnsigned(const TypedSettings& settings, const Typing& typing) {
    return IsAsciiDigit(typing.ch) || typing.ch == ' ' ? CheckTypedNumber(settings, typing) : Reject();
}

KeyCheck CheckKeyTime(const TypedSettings& settings, const Typing& typing) {
    if (IsAsciiDigit(typing.ch) || typing.ch == settings.separators.timeChar) {
        return CheckTypedTime(settings, typing);
    }
    return Reject();
}

KeyCheck CheckKeyDate(const TypedSettings& settings, const Typing& typing, DateLayout layout) {
    if (IsAsciiDigit(typing.ch) || typing.ch == settings.separators.dateChar) {
        return CheckTypedDate(settings, typing, layout);
    }
    return Reject();
}

KeyCheck CheckKeyDrive(const TypedSettings& settings, const Typing& typing) {
    return IsAsciiLetter(typing.ch) || typing.ch == ':' ? CheckTypedDrive(settings, typing) : Reject();
}

KeyCheck CheckKeyFileName(const TypedSettings& settings, const Typing& typing) {
    if (IsOneOf(typing.ch, "\t:;*?><\\/")) {
        return Reject();
    }
    const std::string t = OemToAnsiText(settings, typing.after);
    const int points = CountChar(t, '.');
    if (t.empty() || t[0] == '.' || points > 1 || (points == 0 && t.size() > 8) || t.size() > 12) {
        return Reject();
    }
    if (points == 1) {
        const std::size_t point = t.find('.');
        return Verdict(t.size() - point - 1 <= 3 && point <= 8);
    }
    return Accept();
}

KeyCheck CheckKeyPath(const TypedSettings& settings, const Typing& typing) {
    if (IsOneOf(typing.ch, "\t;*?></")) {
        return Reject();
    }
    std::string t = OemToAnsiText(settings, typing.after);
    // No component may begin with a point, nor a directory end in one.
    if (t.size() > 1 && (t.ends_with(".\\") || t.ends_with("\\."))) {
        return Reject();
    }
    switch (t.size()) {
    case 0:
        return Reject();
    case 1:
        if (IsAsciiLetter(typing.ch) && DriveExists(settings, t[0])) {
            return Accept(settings.allowAutoChange ? ":\\" : "");
        }
        return Reject();
    case 2:
        return Verdict(t[1] == ':');
    case 3:
        return Verdict(t[2] == '\\');
    default:
        if (t.back() == '\\') {
            t.pop_back();
        }
        return Verdict(CheckPathSyntax(settings, t, PathForm::NoSlash, false));
    }
}

} // namespace edit::typed
