// The masked edit's engine: the path of one typed character and the value side of a numeric field,
// as functions of the window text and the field's settings.
#pragma once

#include "edit/engine/char_tables.h"
#include "edit/engine/number_mask.h"
#include "edit/engine/text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace edit {

enum class MaskType : std::uint8_t { None, Numeric, String };

// ---- Keystrokes ----------------------------------------------------------------------------------

struct MaskKeySettings {
    MaskType maskType = MaskType::None;
    char decimalChar = '.'; // the regional decimal key, typed for '.'
    int caseMode = 0;       // 1 upper case, 2 lower case
    std::string_view stringMask;
    int maxLength = 0;                  // 0: none
    const CharTables* tables = nullptr; // the case of a String field; always given for one
};

struct MaskKeystroke {
    enum class Action { PassOn, Swallow, Reject } action = Action::PassOn;
    bool deleteSelection = false;       // first, before anything else
    std::optional<std::string> newText; // the String field's text after the key
    std::optional<int> caret;           // where the caret goes afterwards
    std::string posted;                 // characters the field types itself next
};

// Characters that a numeric field takes: digits, blanks and the arithmetic.
bool IsNumericMaskChar(char ch);

// One typed character that is not an editing key (keys.h). A rejected key changes nothing. A String key whose
// match would lose text outside the selection (with a selection: would not replace it by something) is
// rejected.
MaskKeystroke MaskedEditKeystroke(const MaskKeySettings& settings, std::string_view text, Selection selection,
                                  char ch);

// ---- Values of a numeric field -------------------------------------------------------------------

struct MaskValueSettings {
    std::string_view mask; // the three sections joined
    NumberSeparators locale;
    bool plain = false; // the text is as typed (focused), not as shown through the mask
    bool allowBlankField = false;
    float minRange = 0; // equal bounds: no range
    float maxRange = 0;
    int incrementLevel = 0; // steps of 1, 10 or 100
};

// The text a focus loss shows, or nothing when it could not compute or fit the text (which stays).
std::optional<std::string> FormatForDisplay(const MaskValueSettings& settings, std::string_view text);

bool IsNumericTextValid(const MaskValueSettings& settings, std::string_view text);
std::string GetUnformattedValue(const MaskValueSettings& settings, std::string_view text);
std::string GetFormattedResult(const MaskValueSettings& settings, std::string_view text);
double GetNumericValue(const MaskValueSettings& settings, std::string_view text);

std::int16_t MaskIntValue(const MaskValueSettings& settings, std::string_view text);
std::int32_t MaskLongValue(const MaskValueSettings& settings, std::string_view text);
float MaskRealValue(const MaskValueSettings& settings, std::string_view text);

// The text that setting a value writes, formatted once: plain when focused, masked otherwise; nothing
// when the mask cannot show the value.
std::optional<std::string> SetNumericValueText(const MaskValueSettings& settings, double value);
// The text after Increment or Decrement; nothing when the step leaves the range or the mask.
std::optional<std::string> StepValueText(const MaskValueSettings& settings, std::string_view text, bool up);

} // namespace edit
