// The validating edit's table of data types and the path of one typed character.
#include "edit/engine/typed_internal.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace edit {
namespace {

using namespace typed;

// One row per data type: the keystroke check (none: every character), the whole-text test of a
// non-empty text, the step (none: Increment and Decrement change nothing) and the value source.
struct DataTypeRow {
    const char* name;
    KeyCheckFn key;
    ValidateFn valid;
    StepFn step;
    ParseFn value;
};

template <DateLayout layout>
KeyCheck KeyDate(const TypedSettings& settings, const Typing& typing) {
    return CheckKeyDate(settings, typing, layout);
}

template <DateLayout layout>
bool ValidDate(const TypedSettings& settings, std::string_view text) {
    return ValidateDate(settings, text, layout);
}

template <DateLayout layout>
Step StepDateIn(const TypedSettings& settings, std::string_view text, bool up) {
    return StepDate(settings, text, up, layout);
}

template <ParseFn parse>
bool Parses(const TypedSettings& settings, std::string_view text) {
    return parse(settings, text).has_value();
}

template <IntegerMode mode>
Step StepIntegerIn(const TypedSettings& settings, std::string_view text, bool up) {
    return StepInteger(settings, text, up, mode);
}

template <DataType type>
bool ValidPath(const TypedSettings& settings, std::string_view text) {
    return ValidatePath(settings, text, type);
}

bool ValidDrive(const TypedSettings& settings, std::string_view text) {
    return ValidateDrive(settings, text);
}

bool ValidTime(const TypedSettings& settings, std::string_view text) {
    return ValidateTime(settings, text);
}

using enum DataType;
constexpr DataTypeRow kDataTypes[kDataTypeCount] = {
    {"0 - None", nullptr, ValidateAny, nullptr, nullptr},
    {"1 - AlphaNumeric", CheckKeyAlphaNumeric, ValidateAlphaNumeric, nullptr, nullptr},
    {"2 - Alpha", CheckKeyAlpha, ValidateAlpha, nullptr, nullptr},
    {"3 - Numeric", CheckKeyNumeric, Parses<ParseReal>, StepNumeric, ParseReal},
    {"4 - Signed integer", CheckKeySigned, Parses<ParseSignedInt>, StepIntegerIn<IntegerMode::SignedInt>,
     ParseSignedInt},
    {"5 - Unsigned integer", CheckKeyUnsigned, Parses<ParseUnsignedInt>,
     StepIntegerIn<IntegerMode::UnsignedInt>, ParseUnsignedInt},
    {"6 - Signed long", CheckKeySigned, Parses<ParseSignedLong>, StepIntegerIn<IntegerMode::SignedLong>,
     ParseSignedLong},
    {"7 - Unsigned long", CheckKeyUnsigned, Parses<ParseUnsignedLong>,
     StepIntegerIn<IntegerMode::UnsignedLong>, ParseUnsignedLong},
    {"8 - Float (real)", CheckKeyNumeric, Parses<ParseReal>, nullptr, ParseReal},
    {"9 - Time (HH:MM)", CheckKeyTime, ValidTime, StepTime, nullptr},
    {"10 - Date (MM/DD/YY)", KeyDate<kMDY>, ValidDate<kMDY>, StepDateIn<kMDY>, nullptr},
    {"11 - Date (DD/MM/YY)", KeyDate<kDMY>, ValidDate<kDMY>, StepDateIn<kDMY>, nullptr},
    {"12 - Date (MM/DD/YYYY)", KeyDate<kMDYYYY>, ValidDate<kMDYYYY>, StepDateIn<kMDYYYY>, nullptr},
    {"13 - Date (DD/MM/YYYY)", KeyDate<kDMYYYY>, ValidDate<kDMYYYY>, StepDateIn<kDMYYYY>, nullptr},
    {"14 - Drive (A:)", CheckKeyDrive, ValidDrive, StepDrive, nullptr},
    {"15 - Filename", CheckKeyFileName, ValidateFileName, nullptr, nullptr},
    {"16 - Filename with dir(s)", CheckKeyPath, ValidPath<FileNameWithDirs>, nullptr, nullptr},
    {"17 - Filename with existing dir(s)", CheckKeyPath, ValidPath<FileNameExistingDirs>, nullptr, nullptr},
    {"18 - Existing dir(s) and filename", CheckKeyPath, ValidPath<ExistingFile>, nullptr, nullptr},
    {"19 - Directory with final slash", CheckKeyPath, ValidPath<DirWithSlash>, nullptr, nullptr},
    {"20 - Existing directory with slash", CheckKeyPath, ValidPath<ExistingDirWithSlash>, nullptr, nullptr},
    {"21 - Directory without final slash", CheckKeyPath, ValidPath<DirNoSlash>, nullptr, nullptr},
    {"22 - Existing directory without slash", CheckKeyPath, ValidPath<ExistingDirNoSlash>, nullptr, nullptr},
    {"23 - Directory", CheckKeyPath, ValidPath<Dir>, nullptr, nullptr},
    {"24 - Existing directory", CheckKeyPath, ValidPath<ExistingDir>, nullptr, nullptr},
};

const DataTypeRow& RowOf(DataType type) {
    const auto index = static_cast<std::size_t>(type);
    return kDataTypes[index < std::size(kDataTypes) ? index : 0];
}

bool IsIn(DataType type, DataType first, DataType last) {
    return type >= first && type <= last;
}

// The separator that the user types for the field's own, when they differ.
std::optional<char> TranslatedSeparator(const TypedSettings& settings, char ch) {
    const RegionalSeparators& seps = settings.separators;
    const DataType type = settings.dataType;
    if (!settings.useSystemCfg) {
        return std::nullopt;
    }
    if (ch == '.' && seps.decimalChar != '.' && (type == Numeric || type == Float)) {
        return seps.decimalChar;
    }
    if (ch == '/' && seps.dateChar != '/' && IsIn(type, DateMDY, DateDMYYYY)) {
        return seps.dateChar;
    }
    if (((ch == ':' && seps.timeChar != ':') || (ch == '-' && seps.timeChar != '-')) && type == Time) {
        return seps.timeChar;
    }
    return std::nullopt;
}

} // namespace

const char* DataTypeName(DataType type) {
    return RowOf(type).name;
}

Keystroke TypedEditKeystroke(const TypedSettings& settings, std::string_view text, Selection selection,
                             char ch, bool typedByUser) {
    if (const std::optional<char> separator = TranslatedSeparator(settings, ch)) {
        return {KeyAction::Swallow, std::string(1, *separator), typedByUser};
    }
    if (ch == '/' && IsIn(settings.dataType, FileNameWithDirs, ExistingDir)) {
        return {KeyAction::Swallow, "\\", typedByUser};
    }
    const DataTypeRow& row = RowOf(settings.dataType);
    if (row.key != nullptr) {
        const std::string after = BuildTypedText(text, selection, ch);
        KeyCheck check = row.key(settings, Typing{after, ch, typedByUser});
        if (!check.accepted) {
            return {KeyAction::Reject, std::move(check.posted)};
        }
        if (ch == ' ') {
            return {KeyAction::Swallow, std::move(check.posted)};
        }
        return {KeyAction::PassOn, std::move(check.posted)};
    }
    return {KeyAction::PassOn, {}};
}

bool IsTypedTextValid(const TypedSettings& settings, std::string_view text) {
    if (text.empty()) {
        return settings.allowBlankField;
    }
    return RowOf(settings.dataType).valid(settings, text);
}

std::optional<double> TypedValue(const TypedSettings& settings, std::string_view text) {
    const ParseFn parse = RowOf(settings.dataType).value;
    if (parse == nullptr || text.empty()) {
        return std::nullopt;
    }
    return parse(settings, text);
}

namespace {

// The reals are rounded to whole numbers before they become iValue or lValue.
std::optional<double> WholeValue(const TypedSettings& settings, std::string_view text) {
    std::optional<double> value = TypedValue(settings, text);
    if (value && (settings.dataType == Numeric || settings.dataType == Float)) {
        *value = RoundReal(*value, 0);
    }
    return value;
}

} // namespace

std::int16_t TypedIntValue(const TypedSettings& settings, std::string_view text) {
    const std::optional<double> value = WholeValue(settings, text);
    return value && *value > -32769 && *value < 32768 ? static_cast<std::int16_t>(std::trunc(*value)) : 0;
}

std::int32_t TypedLongValue(const TypedSettings& settings, std::string_view text) {
    const std::optional<double> value = WholeValue(settings, text);
    return value && *value >= -2147483648.0 && *value <= 2147483647.0
               ? static_cast<std::int32_t>(std::trunc(*value))
               : 0;
}

float TypedRealValue(const TypedSettings& settings, std::string_view text, int decimalDigits) {
    const std::optional<double> value = TypedValue(settings, text);
    if (!value) {
        return 0;
    }
    const double rounded = RoundReal(*value, decimalDigits);
    return std::fabs(rounded) <= FLT_MAX ? static_cast<float>(rounded) : 0;
}

std::string TypedTextOfInteger(const TypedSettings&, long long value) {
    return std::to_string(value);
}

namespace {

// Rounding keeps a value that the type holds within its ends (32767 to tens gives 32760). A 32-bit real
// cannot tell the top of a long from one past it, so that real stands for the top.
double WithinType(const IntegerRule& rule, float value, double rounded, int decimals) {
    if (value < static_cast<float>(rule.low) || value > static_cast<float>(rule.high)) {
        return rounded;
    }
    const double scale = std::pow(10.0, -decimals);
    if (rounded > rule.high) {
        return std::floor(rule.high / scale) * scale;
    }
    if (rounded < rule.low) {
        return std::ceil(rule.low / scale) * scale;
    }
    return rounded;
}

} // namespace

std::string TypedTextOfReal(const TypedSettings& settings, float value, int decimalDigits) {
    // The whole-number types hold no decimals.
    const std::optional<IntegerMode> whole = IntegerModeOf(settings.dataType);
    const int decimals = whole ? std::min(decimalDigits, 0) : decimalDigits;
    double written = RoundRealWithin(value, decimals, settings.minRange, settings.maxRange);
    if (whole) {
        written = WithinType(RuleOf(*whole), value, written, decimals);
    }
    std::string text = FormatReal(written, decimals);
    // No decimals means no point: "12", which the field reads back, not "12.".
    if (decimals <= 0 && text.ends_with('.')) {
        text.pop_back();
    }
    ReplaceAll(text, ".", settings.separators.decimalSep);
    return text;
}

Step StepTypedText(const TypedSettings& settings, std::string_view text, bool up) {
    const StepFn step = RowOf(settings.dataType).step;
    return step != nullptr ? step(settings, text, up) : Step{};
}

} // namespace edit
