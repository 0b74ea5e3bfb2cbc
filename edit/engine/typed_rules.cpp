// The rules that the keystroke checks, the whole-text tests and the steps share: the code page and
// case of typed names, the range, fields of a text, drives, and the calendar.
#include "edit/engine/typed_internal.h"

namespace edit::typed {

std::string OemToAnsiText(const TypedSettings& settings, std::string_view text) {
    // Converted up to a NUL, as a NUL-terminated text; what follows reads as NULs.
    std::string ansi(text.size(), '\0');
    for (std::size_t at = 0; at < text.size() && text[at] != '\0'; ++at) {
        ansi[at] = settings.tables->oemToAnsi[static_cast<unsigned char>(text[at])];
    }
    return ansi;
}

char UpperChar(const TypedSettings& settings, char ch) {
    return UpperOf(*settings.tables, ch);
}

bool InRange(const TypedSettings& settings, double value) {
    return edit::InRange(value, settings.minRange, settings.maxRange);
}

std::string_view Field(std::string_view text, std::string_view separator, int n) {
    if (separator.empty()) {
        return n == 1 ? text : std::string_view();
    }
    for (int field = 1; field < n; ++field) {
        const std::size_t at = text.find(separator);
        if (at == std::string_view::npos) {
            return {};
        }
        text.remove_prefix(at + separator.size());
    }
    return text.substr(0, text.find(separator));
}

bool DriveExists(const TypedSettings& settings, char letter) {
    const char upper = UpperChar(settings, letter);
    return IsAsciiLetter(upper) && settings.files != nullptr && settings.files->DriveExists(upper);
}

} // namespace edit::typed

namespace edit {

bool IsLeapYear(int year) {
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

int DaysInMonth(int month, int year) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValidDay(int day, int month, int year) {
    if (year < 1000) {
        year += 1900;
    }
    return day >= 1 && month >= 1 && month <= 12 && day <= DaysInMonth(month, year);
}

} // namespace edit
