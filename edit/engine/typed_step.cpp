// Increment and decrement: numbers by 1, 10 or 100, times by a minute or an hour, dates by a day, a
// month or a year, drives to the next or previous one that exists.
#include "edit/engine/typed_internal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace edit::typed {
namespace {

double StepSize(int level) {
    switch (level) {
    case 0:
        return 1;
    case 1:
        return 10;
    case 2:
        return 100;
    default:
        return 0;
    }
}

std::string Decimal(double value, int decimals = 0) {
    std::string text = FormatReal(value, decimals);
    if (decimals == 0 && text.ends_with('.')) {
        text.pop_back();
    }
    return text;
}

// An empty field that may stay empty is valid, and names no date or drive to step from.
bool LeftBlank(const TypedSettings& settings, std::string_view text) {
    return text.empty() && settings.allowBlankField;
}

std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

std::optional<double> ParseFor(const TypedSettings& settings, std::string_view text, IntegerMode mode) {
    switch (mode) {
    case IntegerMode::SignedLong:
        return ParseSignedLong(settings, text);
    case IntegerMode::SignedInt:
        return ParseSignedInt(settings, text);
    case IntegerMode::UnsignedInt:
        return ParseUnsignedInt(settings, text);
    case IntegerMode::UnsignedLong:
        return ParseUnsignedLong(settings, text);
    }
    return std::nullopt;
}

// The number steps and is written with as many decimals as it had.
Step StepNumber(const TypedSettings& settings, std::string_view text, bool up, bool valid, IntegerMode mode) {
    Step step;
    std::string current(text);
    const IntegerRule rule = RuleOf(mode);
    const bool ranged = settings.minRange != settings.maxRange;
    if (!valid || text.empty()) {
        double start = up ? 0 : settings.maxRange == 0 ? 100 : std::trunc(settings.maxRange);
        // A start that the field would refuse leaves the step nowhere to go: it starts instead at the
        // nearest whole number that the type and the range hold, when there is one.
        const double low = ranged ? std::max(rule.low, std::ceil(double{settings.minRange})) : rule.low;
        const double high = ranged ? std::min(rule.high, std::floor(double{settings.maxRange})) : rule.high;
        if (low <= high) {
            start = std::clamp(start, low, high);
        }
        current = Decimal(start);
        step.start = current;
    }
    ReplaceAll(current, settings.separators.decimalSep, ".");
    const std::size_t point = current.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(current.size() - point - 1);
    const double delta = StepSize(settings.incrementLevel);
    const double x = ReadReal(current) + (up ? delta : -delta);
    if ((ranged && !InRange(settings, x)) || x < rule.low || x > rule.high) {
        return step;
    }
    std::string stepped = Decimal(decimals == 0 ? std::trunc(x) : x, decimals);
    ReplaceAll(stepped, ".", settings.separators.decimalSep);
    step.stepped = stepped;
    return step;
}

} // namespace

Step StepInteger(const TypedSettings& settings, std::string_view text, bool up, IntegerMode mode) {
    return StepNumber(settings, text, up, ParseFor(settings, text, mode).has_value(), mode);
}

Step StepNumeric(const TypedSettings& settings, std::string_view text, bool up) {
    return StepNumber(settings, text, up, ParseReal(settings, text).has_value(), IntegerMode::SignedLong);
}

Step StepTime(const TypedSettings& settings, std::string_view text, bool up) {
    Step step;
    std::string current(text);
    if (!ValidateTime(settings, text) || text.size() != 5) {
        current = up ? "00:00" : "23:59";
        ReplaceAll(current, ":", settings.separators.timeSep);
        step.start = current;
    }
    const std::string& sep = settings.separators.timeSep;
    int hours = ReadInteger(Field(current, sep, 1));
    int minutes = ReadInteger(Field(current, sep, 2));
    auto hourUp = [&] { hours = hours == 23 ? 0 : hours + 1; };
    auto hourDown = [&] { hours = hours == 0 ? 23 : hours - 1; };
    switch (settings.incrementLevel) {
    case 0:
        if (up) {
            minutes == 59 ? (minutes = 0, hourUp()) : void(++minutes);
        } else {
            minutes == 0 ? (minutes = 59, hourDown()) : void(--minutes);
        }
        break;
    case 1:
    case 2:
        up ? hourUp() : hourDown();
        break;
    default:
        break;
    }
    step.stepped = TwoDigits(hours) + sep + TwoDigits(minutes);
    return step;
}

namespace {

struct Date {
    int day = 0;
    int month = 0;
    int year = 0;
};

// A day that the target month lacks lands on its last day, and so does the last day of a month.
Date MoveMonth(Date date, int month, int year) {
    const int last = DaysInMonth(month, year);
    const int day = date.day == DaysInMonth(date.month, date.year) ? last : std::min(date.day, last);
    return IsValidDay(day, month, year) ? Date{day, month, year} : date;
}

Date StepDay(Date d, bool up) {
    if (up) {
        if (IsValidDay(d.day + 1, d.month, d.year)) {
            return {d.day + 1, d.month, d.year};
        }
        if (IsValidDay(1, d.month + 1, d.year)) {
            return {1, d.month + 1, d.year};
        }
        return {1, 1, d.year + 1};
    }
    if (IsValidDay(d.day - 1, d.month, d.year)) {
        return {d.day - 1, d.month, d.year};
    }
    if (IsValidDay(DaysInMonth(d.month - 1, d.year), d.month - 1, d.year)) {
        return {DaysInMonth(d.month - 1, d.year), d.month - 1, d.year};
    }
    return {31, 12, d.year - 1};
}

Date StepMonth(Date d, bool up) {
    if (up) {
        return d.month < 12 ? MoveMonth(d, d.month + 1, d.year) : MoveMonth(d, 1, d.year + 1);
    }
    return d.month > 1 ? MoveMonth(d, d.month - 1, d.year) : MoveMonth(d, 12, d.year - 1);
}

Date StepYear(Date d, bool up) {
    const int year = up ? d.year + 1 : d.year - 1;
    int day = d.day;
    if (d.day == DaysInMonth(d.month, d.year)) {
        day = DaysInMonth(d.month, year);
    }
    return IsValidDay(day, d.month, year) ? Date{day, d.month, year} : d;
}

} // namespace

Step StepDate(const TypedSettings& settings, std::string_view text, bool up, DateLayout layout) {
    Step step;
    if (LeftBlank(settings, text)) {
        return step;
    }
    std::string current(text);
    const std::string& sep = settings.separators.dateSep;
    if (!ValidateDate(settings, text, layout)) {
        current = layout.fourDigitYear ? "01/01/1995" : "01/01/95";
        ReplaceAll(current, "/", sep);
        step.start = current;
    }
    const int first = ReadInteger(Field(current, sep, 1));
    const int second = ReadInteger(Field(current, sep, 2));
    Date date{layout.dayFirst ? first : second, layout.dayFirst ? second : first,
              ReadInteger(Field(current, sep, 3))};
    if (date.year < 1000) {
        date.year += 1900;
    }
    switch (settings.incrementLevel) {
    case 0:
        date = StepDay(date, up);
        break;
    case 1:
        date = StepMonth(date, up);
        break;
    case 2:
        date = StepYear(date, up);
        break;
    default:
        break;
    }
    if (date.day < 1 || date.month < 1) {
        return step;
    }
    // Four digits hold the years 1000 to 2999, two the years 1900 to 1999, as the field reads them back;
    // a step past them writes nothing.
    const int firstYear = layout.fourDigitYear ? 1000 : 1900;
    const int lastYear = layout.fourDigitYear ? 2999 : 1999;
    if (date.year < firstYear || date.year > lastYear) {
        return step;
    }
    const std::string year = layout.fourDigitYear ? std::to_string(date.year) : TwoDigits(date.year % 100);
    const std::string day = TwoDigits(date.day);
    const std::string month = TwoDigits(date.month);
    step.stepped = layout.dayFirst ? day + sep + month + sep + year : month + sep + day + sep + year;
    return step;
}

Step StepDrive(const TypedSettings& settings, std::string_view text, bool up) {
    Step step;
    if (LeftBlank(settings, text)) {
        return step;
    }
    std::string current(text);
    if (!ValidateDrive(settings, text)) {
        if (up) {
            current = "A:";
            step.start = current;
        } else {
            for (char letter = 'Y'; letter >= 'A'; --letter) {
                if (DriveExists(settings, letter)) {
                    current = std::string{letter, ':'};
                    step.start = current;
                    break;
                }
            }
        }
    }
    if (current.size() != 2) {
        return step;
    }
    const int from = static_cast<unsigned char>(UpperChar(settings, current[0]));
    const int first = up ? std::max(from + 1, int{'A'}) : std::min(from - 1, int{'Z'});
    for (int letter = first; letter >= 'A' && letter <= 'Z'; letter += up ? 1 : -1) {
        if (DriveExists(settings, static_cast<char>(letter))) {
            step.stepped = std::string{static_cast<char>(letter), ':'};
            return step;
        }
    }
    return step;
}

} // namespace edit::typed
