// The validating edit's per-type routines, gathered by the table of typed.cpp.
#pragma once

#include "edit/engine/typed.h"

#include <optional>
#include <string>
#include <string_view>

namespace edit::typed {

// ---- Shared rules --------------------------------------------------------------------------------

// The text read as code page 437 and written as Windows-1252, as the field judges typed names, and
// the case of a character, by the settings' tables.
std::string OemToAnsiText(const TypedSettings& settings, std::string_view text);
char UpperChar(const TypedSettings& settings, char ch);

// A number against MinRange..MaxRange: whole numbers exactly, fractions as 32-bit reals.
bool InRange(const TypedSettings& settings, double value);

// Field n (1-based) of text split at separator; the whole text is field 1 when separator is empty.
std::string_view Field(std::string_view text, std::string_view separator, int n);

enum class PathForm { WithSlash, NoSlash };
bool CheckPathSyntax(const TypedSettings& settings, std::string_view path, PathForm form, bool dirsMustExist);
bool DriveExists(const TypedSettings& settings, char letter);

// The four date layouts are one routine with a layout.
struct DateLayout {
    bool dayFirst = false;
    bool fourDigitYear = false;
};
constexpr DateLayout kMDY{false, false};
constexpr DateLayout kDMY{true, false};
constexpr DateLayout kMDYYYY{false, true};
constexpr DateLayout kDMYYYY{true, true};

// ---- Keystroke checks: the text after the key, the key, and who typed it -------------------------

struct Typing {
    std::string_view after;
    char ch = 0;
    bool typedByUser = true;
};

struct KeyCheck {
    bool accepted = false;
    std::string posted;
};

using KeyCheckFn = KeyCheck (*)(const TypedSettings&, const Typing&);
KeyCheck CheckKeyAlphaNumeric(const TypedSettings& settings, const Typing& typing);
KeyCheck CheckKeyAlpha(const TypedSettings& settings, const Typing& typing);
KeyCheck CheckKeyNumeric(const TypedSettings& settings, const Typing& typing); // and Float
KeyCheck CheckKeySigned(const TypedSettings& settings, const Typing& typing);  // int and long
KeyCheck CheckKeyUnsigned(const TypedSettings& settings, const Typing& typing);
KeyCheck CheckKeyTime(const TypedSettings& settings, const Typing& typing);
KeyCheck CheckKeyDate(const TypedSettings& settings, const Typing& typing, DateLayout layout);
KeyCheck CheckKeyDrive(const TypedSettings& settings, const Typing& typing);
KeyCheck CheckKeyFileName(const TypedSettings& settings, const Typing& typing);
KeyCheck CheckKeyPath(const TypedSettings& settings, const Typing& typing);

// ---- Whole-text tests and parsers (a non-empty text; the blank rule is the table's) ----------------

using ValidateFn = bool (*)(const TypedSettings&, std::string_view);
bool ValidateAny(const TypedSettings& settings, std::string_view text);
bool ValidateAlphaNumeric(const TypedSettings& settings, std::string_view text);
bool ValidateAlpha(const TypedSettings& settings, std::string_view text);
bool ValidateTime(const TypedSettings& settings, std::string_view text);
bool ValidateDate(const TypedSettings& settings, std::string_view text, DateLayout layout);
bool ValidateDrive(const TypedSettings& settings, std::string_view text);
bool ValidateFileName(const TypedSettings& settings, std::string_view text);
bool ValidatePath(const TypedSettings& settings, std::string_view text, DataType type);

// The whole-number types: the signs they take and the values they hold, which their parsers, steps
// and writers keep to.
enum class IntegerMode { SignedLong, SignedInt, UnsignedInt, UnsignedLong };
struct IntegerRule {
    bool signs;
    double low;
    double high;
};
IntegerRule RuleOf(IntegerMode mode);
std::optional<IntegerMode> IntegerModeOf(DataType type); // none for the other types

using ParseFn = std::optional<double> (*)(const TypedSettings&, std::string_view);
std::optional<double> ParseReal(const TypedSettings& settings, std::string_view text);
std::optional<double> ParseSignedInt(const TypedSettings& settings, std::string_view text);
std::optional<double> ParseUnsignedInt(const TypedSettings& settings, std::string_view text);
std::optional<double> ParseSignedLong(const TypedSettings& settings, std::string_view text);
std::optional<double> ParseUnsignedLong(const TypedSettings& settings, std::string_view text);

// ---- Steps ---------------------------------------------------------------------------------------

using StepFn = Step (*)(const TypedSettings&, std::string_view, bool up);
Step StepInteger(const TypedSettings& settings, std::string_view text, bool up, IntegerMode mode);
Step StepNumeric(const TypedSettings& settings, std::string_view text, bool up);
Step StepTime(const TypedSettings& settings, std::string_view text, bool up);
Step StepDate(const TypedSettings& settings, std::string_view text, bool up, DateLayout layout);
Step StepDrive(const TypedSettings& settings, std::string_view text, bool up);

} // namespace edit::typed
