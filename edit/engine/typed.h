// The validating edit's engine: 25 data types, each with a keystroke check, a whole-text test, a step
// and a value source, as functions of the text and the field's settings.
#pragma once

#include "edit/engine/char_tables.h"
#include "edit/engine/text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace edit {

enum class DataType : std::uint8_t {
    None,
    AlphaNumeric,
    Alpha,
    Numeric,
    SignedInt,
    UnsignedInt,
    SignedLong,
    UnsignedLong,
    Float,
    Time,
    DateMDY,
    DateDMY,
    DateMDYYYY,
    DateDMYYYY,
    Drive,
    FileName,
    FileNameWithDirs,
    FileNameExistingDirs,
    ExistingFile,
    DirWithSlash,
    ExistingDirWithSlash,
    DirNoSlash,
    ExistingDirNoSlash,
    Dir,
    ExistingDir,
};
constexpr int kDataTypeCount = 25;

// The names under which the types are offered, "0 - None" to "24 - Existing directory".
const char* DataTypeName(DataType type);

// What the drive and path types ask of the disk. Paths are DOS paths ("C:\DOS\EDIT.COM").
class FileSystem {
public:
    virtual bool DriveExists(char letter) const = 0;
    virtual bool IsExistingDir(const std::string& path) const = 0;
    virtual bool IsExistingFile(const std::string& path) const = 0;

protected:
    ~FileSystem() = default;
};

struct TypedSettings {
    DataType dataType = DataType::None;
    float minRange = 0; // equal bounds: no range
    float maxRange = 0;
    bool allowAutoChange = false; // the field types separators itself
    bool allowBlankField = false;
    bool useSystemCfg = false;
    int incrementLevel = 0; // 0: 1, a minute or a day; 1: 10, an hour or a month; 2: 100 or a year
    RegionalSeparators separators;
    const FileSystem* files = nullptr;  // needed by the drive and path types
    const CharTables* tables = nullptr; // the code page and case of typed names; always given
};

// ---- Keystrokes ----------------------------------------------------------------------------------

enum class KeyAction {
    PassOn,  // the edit inserts the character
    Swallow, // dropped without a beep
    Reject,  // dropped, with a beep when the field asks for one
};

struct Keystroke {
    KeyAction action = KeyAction::PassOn;
    std::string posted; // characters the field types itself next, in order
    // The posted characters stand for the user's own key (a separator translated), not the field's.
    bool postedForUser = false;
};

// One typed character that is not an editing key (keys.h), judged on the text as it would be after
// it. typedByUser is false for the characters that the field posted to itself, unless they stand for
// the user's own key (postedForUser).
Keystroke TypedEditKeystroke(const TypedSettings& settings, std::string_view text, Selection selection,
                             char ch, bool typedByUser);

// ---- The whole text ------------------------------------------------------------------------------

bool IsTypedTextValid(const TypedSettings& settings, std::string_view text);

// The value of the number types (3 to 8); nothing for an invalid text or a type without a value.
std::optional<double> TypedValue(const TypedSettings& settings, std::string_view text);
std::int16_t TypedIntValue(const TypedSettings& settings, std::string_view text);
std::int32_t TypedLongValue(const TypedSettings& settings, std::string_view text);
float TypedRealValue(const TypedSettings& settings, std::string_view text, int decimalDigits);

// The texts that setting iValue or lValue, and rValue, write.
std::string TypedTextOfInteger(const TypedSettings& settings, long long value);
std::string TypedTextOfReal(const TypedSettings& settings, float value, int decimalDigits);

// ---- Stepping ------------------------------------------------------------------------------------

// A step writes a start text first when the text is not valid, then the stepped text; either may be
// missing (a step that would leave the allowed values writes nothing further).
struct Step {
    std::optional<std::string> start;
    std::optional<std::string> stepped;
};
Step StepTypedText(const TypedSettings& settings, std::string_view text, bool up);

// ---- The calendar --------------------------------------------------------------------------------

bool IsLeapYear(int year);
int DaysInMonth(int month, int year);          // 0 for a month outside 1..12
bool IsValidDay(int day, int month, int year); // a year below 1000 counts as 1900 + year

} // namespace edit
