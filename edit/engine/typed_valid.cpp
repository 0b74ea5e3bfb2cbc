// Whole-text tests, the number parsers behind the values, and the drive and path tests.
#include "edit/engine/typed_internal.h"

#include <algorithm>
#include <cfloat>
#include <vector>

namespace edit::typed {

// ---- Character classes ---------------------------------------------------------------------------

namespace {

bool IsClassText(const TypedSettings& settings, std::string_view text, bool digits, std::string_view extras) {
    std::string converted = OemToAnsiText(settings, text);
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = UpperChar(settings, converted[at]);
        if (!(IsAsciiLetter(c) || (digits && IsAsciiDigit(c)) ||
              extras.find(text[at]) != std::string_view::npos)) {
            return false;
        }
    }
    return true;
}

bool IsSign(char ch) {
    return ch == '+' || ch == '-';
}

// One sign at most, and none with digits on both sides of it.
bool SignsInPlace(std::string_view text) {
    const std::size_t sign = text.find_first_of("+-");
    if (sign == std::string_view::npos) {
        return true;
    }
    if (text.find_first_of("+-", sign + 1) != std::string_view::npos) {
        return false;
    }
    auto hasDigit = [](std::string_view part) {
        return part.find_first_of("0123456789") != std::string_view::npos;
    };
    return !(hasDigit(text.substr(0, sign)) && hasDigit(text.substr(sign + 1)));
}

std::optional<double> ParseIntegerText(const TypedSettings& settings, std::string_view raw,
                                       IntegerRule rule) {
    const std::string text = OemToAnsiText(settings, raw);
    if (text == "+" || text == "-") {
        return std::nullopt;
    }
    for (char ch : text) {
        if (!(IsAsciiDigit(ch) || (rule.signs && IsSign(ch)))) {
            return std::nullopt;
        }
    }
    if (!SignsInPlace(text)) {
        return std::nullopt;
    }
    // Read as the C library does (a sign, then digits), but exactly: whole numbers stay whole.
    std::size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && IsSign(text[0])) {
        ++at;
    }
    double magnitude = 0;
    for (; at < text.size() && IsAsciiDigit(text[at]); ++at) {
        magnitude = std::min(magnitude * 10 + (text[at] - '0'), 1e300);
    }
    const double value = negative ? -magnitude : magnitude;
    if (settings.minRange != settings.maxRange && !InRange(settings, value)) {
        return std::nullopt;
    }
    if (value < rule.low || value > rule.high) {
        return std::nullopt;
    }
    return value;
}

} // namespace

bool ValidateAny(const TypedSettings&, std::string_view) {
    return true;
}

bool ValidateAlphaNumeric(const TypedSettings& settings, std::string_view text) {
    const char extras[] = {'+', '-', settings.separators.decimalChar, '_', '\xE9'};
    return IsClassText(settings, text, true, std::string_view(extras, sizeof extras));
}

bool ValidateAlpha(const TypedSettings& settings, std::string_view text) {
    return IsClassText(settings, text, false, "_\xE9");
}

// ---- Numbers -------------------------------------------------------------------------------------

std::optional<double> ParseReal(const TypedSettings& settings, std::string_view raw) {
    std::string text = OemToAnsiText(settings, raw);
    const char decimal = settings.separators.decimalChar;
    if (text.empty() || text[0] == decimal || (text.size() > 1 && text.back() == decimal) || text == "+" ||
        text == "-") {
        return std::nullopt;
    }
    bool negative = false;
    for (char& ch : text) {
        if (!(IsAsciiDigit(ch) || IsSign(ch) || ch == decimal)) {
            return std::nullopt;
        }
        if (ch == '-') {
            ch = '+';
            negative = true;
        }
    }
    if (!SignsInPlace(text) || CountChar(text, decimal) > 1) {
        return std::nullopt;
    }
    ReplaceAll(text, settings.separators.decimalSep, ".");
    const double magnitude = ReadReal(text);
    const double value = negative ? -magnitude : magnitude;
    // Without a range, any value that rValue can hold: the largest 32-bit real, which it writes too.
    if (settings.minRange == settings.maxRange) {
        if (!(magnitude <= FLT_MAX)) {
            return std::nullopt;
        }
    } else if (!InRange(settings, value)) {
        return std::nullopt;
    }
    return value;
}

IntegerRule RuleOf(IntegerMode mode) {
    switch (mode) {
    case IntegerMode::SignedLong:
        return {true, -2147483648.0, 2147483647.0};
    case IntegerMode::SignedInt:
        return {true, -32768, 32767}; // every value that iValue writes, -32768 included
    case IntegerMode::UnsignedInt:
        return {false, 0, 65535};
    case IntegerMode::UnsignedLong:
        return {false, 0, 4294967295.0};
    }
    return {false, 0, 0};
}

std::optional<IntegerMode> IntegerModeOf(DataType type) {
    switch (type) {
    case DataType::SignedInt:
        return IntegerMode::SignedInt;
    case DataType::UnsignedInt:
        return IntegerMode::UnsignedInt;
    case DataType::SignedLong:
        return IntegerMode::SignedLong;
    case DataType::UnsignedLong:
        return IntegerMode::UnsignedLong;
    default:
        return std::nullopt;
    }
}

std::optional<double> ParseSignedInt(const TypedSettings& settings, std::string_view text) {
    return ParseIntegerText(settings, text, RuleOf(IntegerMode::SignedInt));
}

std::optional<double> ParseUnsignedInt(const TypedSettings& settings, std::string_view text) {
    return ParseIntegerText(settings, text, RuleOf(IntegerMode::UnsignedInt));
}

std::optional<double> ParseSignedLong(const TypedSettings& settings, std::string_view text) {
    return ParseIntegerText(settings, text, RuleOf(IntegerMode::SignedLong));
}

std::optional<double> ParseUnsignedLong(const TypedSettings& settings, std::string_view text) {
    return ParseIntegerText(settings, text, RuleOf(IntegerMode::UnsignedLong));
}

// ---- Time and dates ------------------------------------------------------------------------------

bool ValidateTime(const TypedSettings& settings, std::string_view text) {
    if (text.size() != 5 || !IsAsciiDigit(text[0]) || !IsAsciiDigit(text[1]) || !IsAsciiDigit(text[3]) ||
        !IsAsciiDigit(text[4]) || text[2] != settings.separators.timeChar) {
        return false;
    }
    const int hours = ReadInteger(Field(text, settings.separators.timeSep, 1));
    const int minutes = ReadInteger(Field(text, settings.separators.timeSep, 2));
    return hours >= 0 && hours <= 23 && minutes >= 0 && minutes <= 59;
}

bool ValidateDate(const TypedSettings& settings, std::string_view text, DateLayout layout) {
    const std::size_t length = layout.fourDigitYear ? 10 : 8;
    if (text.size() != length || text[2] != settings.separators.dateChar ||
        text[5] != settings.separators.dateChar) {
        return false;
    }
    for (std::size_t at : {0, 1, 3, 4, 6, 7}) {
        if (!IsAsciiDigit(text[at]) && !(layout.fourDigitYear && at == 6)) {
            return false;
        }
    }
    if (layout.fourDigitYear &&
        !((text[6] == '1' || text[6] == '2') && IsAsciiDigit(text[8]) && IsAsciiDigit(text[9]))) {
        return false;
    }
    const std::string& sep = settings.separators.dateSep;
    const int first = ReadInteger(Field(text, sep, 1));
    const int second = ReadInteger(Field(text, sep, 2));
    const int year = ReadInteger(Field(text, sep, 3));
    const int day = layout.dayFirst ? first : second;
    const int month = layout.dayFirst ? second : first;
    const bool yearInRange = layout.fourDigitYear ? year >= 1000 && year <= 2999 : year >= 0 && year <= 99;
    return day >= 1 && day <= 31 && month >= 1 && month <= 12 && yearInRange && IsValidDay(day, month, year);
}

// ---- Drives, names and paths ---------------------------------------------------------------------

bool ValidateDrive(const TypedSettings& settings, std::string_view text) {
    return text.size() == 2 && IsAsciiLetter(UpperChar(settings, text[0])) && text[1] == ':' &&
           DriveExists(settings, text[0]);
}

namespace {

// An 8.3 name: at most one point, not first; eight characters before it and three after it.
bool IsShortName(std::string_view name) {
    const int points = CountChar(name, '.');
    if (points > 1 || name.empty() || name[0] == '.' || name.size() > 12) {
        return false;
    }
    if (points == 0) {
        return name.size() <= 8;
    }
    const std::size_t point = name.find('.');
    return point <= 8 && name.size() - point - 1 <= 3;
}

} // namespace

bool ValidateFileName(const TypedSettings& settings, std::string_view raw) {
    const std::string text = OemToAnsiText(settings, raw);
    if (text.find_first_of("\t:;*?><\\/ ") != std::string::npos || !IsShortName(text)) {
        return false;
    }
    const std::size_t point = text.find('.');
    return point == std::string::npos || point + 1 < text.size();
}

bool CheckPathSyntax(const TypedSettings& settings, std::string_view path, PathForm form,
                     bool dirsMustExist) {
    if (path.size() < 3 || !IsAsciiLetter(path[0]) || !DriveExists(settings, path[0]) || path[1] != ':' ||
        path[2] != '\\') {
        return false;
    }
    if (form == PathForm::WithSlash && path.back() != '\\') {
        return false;
    }
    std::vector<std::string_view> components;
    for (std::string_view rest = path.substr(3);;) {
        const std::size_t slash = rest.find('\\');
        components.push_back(rest.substr(0, slash));
        if (slash == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(slash + 1);
    }
    // The text after a final backslash is no component of a directory path.
    if (form == PathForm::WithSlash) {
        components.pop_back();
    }
    std::string built(path.substr(0, 3));
    for (std::size_t index = 0; index < components.size(); ++index) {
        const std::string_view component = components[index];
        const bool last = index + 1 == components.size();
        if (component.find_first_of("*?:,/><;\t ") != std::string_view::npos) {
            return false;
        }
        if (form == PathForm::NoSlash && !last && component.ends_with('.')) {
            return false;
        }
        if (!IsShortName(component) || (component.size() > 8 && CountChar(component, '.') != 1)) {
            return false;
        }
        if (index > 0) {
            built += '\\';
        }
        built += component;
        if (dirsMustExist && !last && (settings.files == nullptr || !settings.files->IsExistingDir(built))) {
            return false;
        }
    }
    return true;
}

bool ValidatePath(const TypedSettings& settings, std::string_view raw, DataType type) {
    std::string text = OemToAnsiText(settings, raw);
    if (text.size() < 3 || !DriveExists(settings, text[0]) || text[1] != ':' || text[2] != '\\') {
        return false;
    }
    const bool finalSlash = text.back() == '\\';
    const FileSystem* files = settings.files;
    auto existingDir = [&](std::string dir) {
        if (dir.size() == 2) {
            dir += '\\'; // a drive's root
        }
        return files != nullptr && files->IsExistingDir(dir);
    };
    switch (type) {
    case DataType::FileNameWithDirs:
    case DataType::DirNoSlash:
        return !finalSlash && CheckPathSyntax(settings, text, PathForm::NoSlash, false);
    case DataType::FileNameExistingDirs:
        return !finalSlash && CheckPathSyntax(settings, text, PathForm::NoSlash, true);
    case DataType::ExistingFile:
        return !finalSlash && CheckPathSyntax(settings, text, PathForm::NoSlash, false) && files != nullptr &&
               files->IsExistingFile(text);
    case DataType::DirWithSlash:
        return finalSlash && CheckPathSyntax(settings, text, PathForm::WithSlash, false);
    case DataType::ExistingDirWithSlash:
        return finalSlash && CheckPathSyntax(settings, text, PathForm::WithSlash, false) &&
               existingDir(text.substr(0, text.size() - 1));
    case DataType::ExistingDirNoSlash:
        return !finalSlash && CheckPathSyntax(settings, text, PathForm::NoSlash, false) && existingDir(text);
    case DataType::Dir:
    case DataType::ExistingDir:
        if (text.size() == 3) {
            return true;
        }
        if (finalSlash) {
            text.pop_back();
        }
        return CheckPathSyntax(settings, text, PathForm::NoSlash, false) &&
               (type == DataType::Dir || existingDir(text));
    default:
        return false;
    }
}

} // namespace edit::typed
