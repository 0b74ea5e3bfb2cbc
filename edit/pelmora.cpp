// The masked edit: an edit field that holds a plain text, a number or a text that a pattern covers.
// A numeric field is edited as a plain number, with arithmetic, while it has the focus and shows the
// value through its number mask when it loses it. The masks and the arithmetic are the engine's
// (engine/masked.h); this file is the control.
#include "edit/engine/keys.h"
#include "edit/engine/masked.h"
#include "edit/field.h"
#include "edit/platform_tables.h"
#include "framework/control.h"
#include "framework/owners.h"

#include <cstddef>
#include <cstring>
#include <optional>
#include <string>

QUILLORY_EXPORT LRESULT KARVOTECTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

// What VBM_SETPROPERTY answers to refuse a value: the error of an invalid property value.
constexpr LRESULT kInvalidPropertyValue = 380;

// ---- The instance record -------------------------------------------------------------------------

struct [[gnu::packed]] MaskEditData {
    BYTE caseMode; // 0 none, 1 upper case, 2 lower case
    BOOL noHideSelection;
    BOOL oemConvert;
    BOOL passwordChars;
    BOOL readOnly;
    BOOL notUsed; // 1 from a new control's values on; saved, read by nothing
    WORD recreating;
    BYTE maskType; // 0 none, 1 numeric, 2 string
    float maxRange;
    float minRange; // equal to maxRange: no range
    BOOL beepIfError;
    BYTE incrementValue; // steps of 1, 10 or 100
    HSZ stringMask;      // the four masks are ours: the host makes them, we destroy them
    HSZ positiveMask;
    HSZ zeroMask;
    HSZ negativeMask;
    BYTE alignment; // 0 left, 1 right, 2 centre
    BOOL border3D;
    COLORREF help;
    COLORREF about;
    BOOL useSystemColors;
    BOOL allowBlankField;
    BOOL selectText; // the whole text selected when the focus comes and goes
    char decimalChar;
    SHORT maxLength; // the edit's limit, and the longest text that a string field takes
    // The focus loss could not compute or fit the text: until it changes, it answers as typed.
    BOOL keptAsTyped;
};
static_assert(sizeof(MaskEditData) == 63);

// ---- The model -----------------------------------------------------------------------------------

#define FIELD(name) static_cast<BYTE>(offsetof(MaskEditData, name))

const char kCaseNames[] = "0 - None\0"
                          "1 - UpperCase\0"
                          "2 - Lower Case\0";
const char kMaskTypeNames[] = "0 - None\0"
                              "1 - Numeric\0"
                              "2 - String\0";
const char kLevelNames[] = "0 - Level 1: 1\0"
                           "1 - Level 2: 10\0"
                           "2 - Level 3: 100\0";
const char kAlignmentNames[] = "0 - Left\0"
                               "1 - Right\0"
                               "2 - Center\0";

const PROPINFO kBorder3D{"Border3D", DT_BOOL | kStored, FIELD(border3D), 0, 0, nullptr, 0};
const PROPINFO kHelp = HelpProperty(FIELD(help));
const PROPINFO kAbout = AboutProperty(FIELD(about));
const PROPINFO kCase{"Case", DT_ENUM | kStyle, FIELD(caseMode), 0, 0, kCaseNames, 2};
const PROPINFO kNoHideSelection{
    "NoHideSelection", DT_BOOL | kStyle, FIELD(noHideSelection), 0, 0, nullptr, 0};
const PROPINFO kOemConvert{"OEMConvert", DT_BOOL | kStyle, FIELD(oemConvert), 0, 0, nullptr, 0};
const PROPINFO kPasswordChars{"PasswordChars", DT_BOOL | kStyle, FIELD(passwordChars), 0, 0, nullptr, 0};
const PROPINFO kReadOnly{"ReadOnly", DT_BOOL | kStyle, FIELD(readOnly), 0, 0, nullptr, 0};
const PROPINFO kMaskType{"MaskType", DT_ENUM | kStored, FIELD(maskType), 0, 0, kMaskTypeNames, 2};
const PROPINFO kMaxRange{"MaxRange", DT_REAL | kStored, FIELD(maxRange), 0, 0, nullptr, 0};
const PROPINFO kMinRange{"MinRange", DT_REAL | kStored, FIELD(minRange), 0, 0, nullptr, 0};
const PROPINFO kBeepIfError{"BeepIfError", DT_BOOL | kStored, FIELD(beepIfError), 0, 0, nullptr, 0};
const PROPINFO kSetSel{"SetSel", DT_BOOL | kRunTimeAction, 0, 0, 0, nullptr, 0};
const PROPINFO kIsValid{"IsValid", DT_BOOL | PF_fNoShow | PF_fNoRuntimeW | PF_fGetMsg, 0, 0, 0, nullptr, 0};
const PROPINFO kIncrementValue{
    "IncrementValue", DT_ENUM | kStored, FIELD(incrementValue), 0, 0, kLevelNames, 2};
const PROPINFO kIncrement{"Increment", DT_BOOL | kRunTimeAction, 0, 0, 0, nullptr, 0};
const PROPINFO kDecrement{"Decrement", DT_BOOL | kRunTimeAction, 0, 0, 0, nullptr, 0};
const PROPINFO kUseSystemColors{
    "UseSystemColors", DT_BOOL | kNotified, FIELD(useSystemColors), 0, 0, nullptr, 0};
const PROPINFO kAllowBlankField{
    "AllowBlankField", DT_BOOL | kStored, FIELD(allowBlankField), 0, 0, nullptr, 0};
const PROPINFO kStringMask{"StringMask", DT_HSZ | kNotified, FIELD(stringMask), 0, 0, nullptr, 0};
const PROPINFO kPositiveMask{"PositiveMask", DT_HSZ | kNotified, FIELD(positiveMask), 0, 0, nullptr, 0};
const PROPINFO kNegativeMask{"NegativeMask", DT_HSZ | kNotified, FIELD(negativeMask), 0, 0, nullptr, 0};
const PROPINFO kZeroMask{"ZeroMask", DT_HSZ | kNotified, FIELD(zeroMask), 0, 0, nullptr, 0};
const PROPINFO kIValue{"iValue", DT_SHORT | kRunTimeValue, 0, 0, 0, nullptr, 0};
const PROPINFO kLValue{"lValue", DT_LONG | kRunTimeValue, 0, 0, 0, nullptr, 0};
const PROPINFO kRValue{"rValue", DT_REAL | kRunTimeValue, 0, 0, 0, nullptr, 0};
const PROPINFO kNotUsed{"NotUsed", DT_BOOL | kStored | PF_fNoShow, FIELD(notUsed), 0, 0, nullptr, 0};
const PROPINFO kSelectText{
    "SelectText", DT_BOOL | kStored | PF_fNoRuntimeR, FIELD(selectText), 0, 0, nullptr, 0};
const PROPINFO kFormattedResult{
    "FormattedResult", DT_HSZ | PF_fSetMsg | PF_fNoShow | PF_fNoRuntimeW | PF_fGetMsg, 0, 0, 0, nullptr, 0};
const PROPINFO kUnformattedValue{"UnformattedValue", DT_HSZ | kRunTimeValue, 0, 0, 0, nullptr, 0};
const PROPINFO kAlignment{"Alignment", DT_ENUM | kNotified, FIELD(alignment), 0, 0, kAlignmentNames, 2};
const PROPINFO kSysRefresh{"SysRefresh", DT_SHORT | kRunTimeAction, 0, 0, 0, nullptr, 0};
const PROPINFO kMaxLength{"MaxLength", DT_SHORT | kStored, FIELD(maxLength), 0, 0, nullptr, 0};

#undef FIELD

constexpr auto kPropertyTable = PropertyTable(
    Std(STDPROP_CTLNAME), Std(STDPROP_INDEX), Std(STDPROP_LEFT), Std(STDPROP_TOP), Std(STDPROP_WIDTH),
    Std(STDPROP_HEIGHT), Std(STDPROP_VISIBLE), Std(STDPROP_PARENT), Std(STDPROP_DRAGMODE),
    Std(STDPROP_DRAGICON), Std(STDPROP_TAG), Std(STDPROP_FONTNAME), Std(STDPROP_FONTBOLD),
    Std(STDPROP_FONTSIZE), Std(STDPROP_FORECOLOR), Std(STDPROP_TABINDEX), Std(STDPROP_TABSTOP),
    Std(STDPROP_ENABLED), Std(STDPROP_HWND), Std(STDPROP_BORDERSTYLEON), Std(STDPROP_BACKCOLOR),
    Own(kBorder3D), Own(kHelp), Own(kAbout), Own(kCase), Own(kNoHideSelection), Own(kOemConvert),
    Own(kPasswordChars), Own(kReadOnly), Own(kMaskType), Own(kMaxRange), Own(kMinRange), Own(kBeepIfError),
    Own(kSetSel), Own(kIsValid), Own(kIncrementValue), Own(kIncrement), Own(kDecrement), Std(STDPROP_TEXT),
    Own(kUseSystemColors), Own(kAllowBlankField), Std(STDPROP_FONTITALIC), Std(STDPROP_FONTUNDER),
    Own(kStringMask), Own(kPositiveMask), Own(kNegativeMask), Own(kZeroMask), Own(kIValue), Own(kLValue),
    Own(kRValue), Own(kNotUsed), Own(kSelectText), Own(kFormattedResult), Own(kUnformattedValue),
    Own(kAlignment), Own(kSysRefresh), Own(kMaxLength));
const auto kProperties = ModelProperties(kPropertyTable);

constexpr WORD kPropForeColor = PositionOf(kPropertyTable, STDPROP_FORECOLOR);
constexpr WORD kPropTabStop = PositionOf(kPropertyTable, STDPROP_TABSTOP);
constexpr WORD kPropBorderStyle = PositionOf(kPropertyTable, STDPROP_BORDERSTYLEON);
constexpr WORD kPropBackColor = PositionOf(kPropertyTable, STDPROP_BACKCOLOR);
constexpr WORD kPropCase = PositionOf(kPropertyTable, kCase);
constexpr WORD kPropNoHideSelection = PositionOf(kPropertyTable, kNoHideSelection);
constexpr WORD kPropOemConvert = PositionOf(kPropertyTable, kOemConvert);
constexpr WORD kPropPasswordChars = PositionOf(kPropertyTable, kPasswordChars);
constexpr WORD kPropReadOnly = PositionOf(kPropertyTable, kReadOnly);
constexpr WORD kPropSetSel = PositionOf(kPropertyTable, kSetSel);
constexpr WORD kPropIsValid = PositionOf(kPropertyTable, kIsValid);
constexpr WORD kPropIncrement = PositionOf(kPropertyTable, kIncrement);
constexpr WORD kPropDecrement = PositionOf(kPropertyTable, kDecrement);
constexpr WORD kPropText = PositionOf(kPropertyTable, STDPROP_TEXT);
constexpr WORD kPropUseSystemColors = PositionOf(kPropertyTable, kUseSystemColors);
constexpr WORD kPropStringMask = PositionOf(kPropertyTable, kStringMask);
constexpr WORD kPropPositiveMask = PositionOf(kPropertyTable, kPositiveMask);
constexpr WORD kPropNegativeMask = PositionOf(kPropertyTable, kNegativeMask);
constexpr WORD kPropZeroMask = PositionOf(kPropertyTable, kZeroMask);
constexpr WORD kPropIValue = PositionOf(kPropertyTable, kIValue);
constexpr WORD kPropLValue = PositionOf(kPropertyTable, kLValue);
constexpr WORD kPropRValue = PositionOf(kPropertyTable, kRValue);
constexpr WORD kPropFormattedResult = PositionOf(kPropertyTable, kFormattedResult);
constexpr WORD kPropUnformattedValue = PositionOf(kPropertyTable, kUnformattedValue);
constexpr WORD kPropAlignment = PositionOf(kPropertyTable, kAlignment);
constexpr WORD kPropSysRefresh = PositionOf(kPropertyTable, kSysRefresh);

// Positions in the list below; Change, MaxText and Update come first (field.h).
enum MaskEditEvent : WORD { kEventGotFocus = 5 };

const PEVENTINFO kEvents[] = {
    &field::kChange,
    &field::kMaxText,
    &field::kUpdate,
    PEVENTINFO_STD(STDEVENT_DRAGDROP),
    PEVENTINFO_STD(STDEVENT_DRAGOVER),
    PEVENTINFO_STD(STDEVENT_GOTFOCUS),
    PEVENTINFO_STD(STDEVENT_LOSTFOCUS),
    PEVENTINFO_STD(STDEVENT_KEYPRESS),
    PEVENTINFO_STD(STDEVENT_KEYUP),
    PEVENTINFO_STD(STDEVENT_KEYDOWN),
    PEVENTINFO_STD(STDEVENT_MOUSEUP),
    PEVENTINFO_STD(STDEVENT_MOUSEDOWN),
    nullptr,
};

// The regional separators of the library, read when it starts and serving all its fields.
edit::NumberSeparators& LocaleSeparators() {
    static edit::NumberSeparators separators{".", ""};
    return separators;
}

std::string ReadProfileText(const char* section, const char* key, int size) {
    std::string value(static_cast<std::size_t>(size) + 1, '\0');
    GetProfileString(section, key, "", value.data(), size);
    value.resize(std::strlen(value.c_str()));
    return value;
}

void InitLocaleSeparators() {
    const std::string decimal = ReadProfileText("intl", "sDecimal", 10);
    LocaleSeparators().thousands = ReadProfileText("intl", "sThousand", 10);
    if (!decimal.empty()) {
        LocaleSeparators().decimal = decimal;
    }
}

const MODEL kModel{
    .usVersion = VB_VERSION,
    .fl = MODEL_fArrows | MODEL_fFocusOk | MODEL_fLoadMsg,
    .ctlProc = KARVOTECTLPROC,
    .flWndStyle = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_PARENTDC,
    .flWndStyleEx = WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER | ES_AUTOHSCROLL,
    .cbCtlExtra = sizeof(MaskEditData),
    .idBmpPalette = kToolboxBitmap,
    .defaultName = "QyMask",
    .className = "QyMask",
    .parentClass = "EDIT",
    .properties = kProperties.data(),
    .events = kEvents,
    .nDefProp = kPropText,
    .nDefEvent = kEventGotFocus,
    .nValueProp = kPropText,
};

// ---- The field's settings ------------------------------------------------------------------------

MaskEditData& Data(HCTL control) {
    return *Deref<MaskEditData>(control);
}

edit::MaskType TypeOf(HCTL control) {
    return static_cast<edit::MaskType>(Data(control).maskType);
}

std::string MaskText(HCTL control, HSZ MaskEditData::*field) {
    const LockedHsz mask(Data(control).*field);
    return mask.Text();
}

// The three sections of the number mask, joined; a mask never set is empty.
std::string NumberMask(HCTL control) {
    const std::string positive = MaskText(control, &MaskEditData::positiveMask);
    const std::string negative = MaskText(control, &MaskEditData::negativeMask);
    const std::string zero = MaskText(control, &MaskEditData::zeroMask);
    return edit::JoinNumberMask(positive, negative, zero);
}

// The settings of the value routines. plain: the text is as typed, not as the mask shows it.
edit::MaskValueSettings ValueSettings(HCTL control, const std::string& mask, bool plain) {
    const MaskEditData& data = Data(control);
    edit::MaskValueSettings settings;
    settings.mask = mask;
    settings.locale = LocaleSeparators();
    settings.plain = plain;
    settings.allowBlankField = data.allowBlankField;
    settings.minRange = data.minRange;
    settings.maxRange = data.maxRange;
    settings.incrementLevel = data.incrementValue;
    return settings;
}

bool Focused(HWND window) {
    return window && GetFocus() == window;
}

// A text that could not be shown answers as it did while focused.
bool AnswersAsTyped(HCTL control, HWND window) {
    return Focused(window) || Data(control).keptAsTyped;
}

void ReadDecimalKey(HCTL control) {
    char value[2] = {};
    GetProfileString("Intl", "sDecimal", ".", value, sizeof value);
    Data(control).decimalChar = value[0];
}

// ---- Creation ------------------------------------------------------------------------------------

void OnNcCreate(HCTL control, HWND window) {
    ReadDecimalKey(control);
    field::AddStyleBits(control, window, field::StylesOf<MaskEditData>(control), kPropTabStop);
}

void WriteDesignDefaults(HCTL control) {
    MaskEditData& data = Data(control);
    data.useSystemColors = 1;
    data.caseMode = 0;
    data.border3D = 1;
    data.maskType = static_cast<BYTE>(edit::MaskType::Numeric);
    data.maxLength = 255;
    data.selectText = 1;
    VBSetControlProperty(control, kPropTabStop, 1);
    VBSetControlProperty(control, kPropBorderStyle, 0);
    Data(control).notUsed = 1;
    VBSetControlProperty(control, kPropPositiveMask, ToLParam("###,###,###,##0.00"));
    VBSetControlProperty(control, kPropNegativeMask, ToLParam("-###,###,###,##0.00"));
    VBSetControlProperty(control, kPropZeroMask, ToLParam(" "));
    VBSetControlProperty(control, kPropStringMask, ToLParam("[A-Za-z]+"));
    VBSetControlProperty(control, kPropText, ToLParam(""));
}

void OnCreated(HCTL control, HWND window, WPARAM created) {
    if (IsPlacedNew(created)) {
        WriteDesignDefaults(control);
    }
    if (Data(control).useSystemColors) {
        field::SetSystemColours(control, kPropBackColor, kPropForeColor);
    }
    field::LimitText(control, Data(control).maxLength);
    // Alignment is stored after the window is made: a saved one takes effect here.
    if (window) {
        field::ReplaceStyleBits(window, field::StylesOf<MaskEditData>(control));
    }
    RedrawWithFrame(window);
    ReadDecimalKey(control);
}

// ---- Focus ---------------------------------------------------------------------------------------

// A numeric field shows its plain number while focused.
void OnSetFocus(HCTL control, HWND window) {
    const edit::MaskType type = TypeOf(control);
    if (type == edit::MaskType::None) {
        if (Data(control).selectText) {
            PostMessage(window, EM_SETSEL, 1, MAKELONG(0, 0xFFFF));
        }
        return;
    }
    if (type == edit::MaskType::Numeric && !Data(control).keptAsTyped) {
        field::SetEditText(control,
                           edit::UnformatNumber(field::EditText(control), LocaleSeparators().decimal));
    }
    if (Data(control).selectText) {
        field::SelectAll(control);
    }
    RedrawWithFrame(window);
}

// A numeric field shows its value through the mask once the focus has gone.
LRESULT OnKillFocus(HCTL control, HWND window, WPARAM wParam, LPARAM lParam) {
    const HWND next{wParam};
    if (!next || !IsWindow(next) || next == window) {
        return VBDefControlProc(control, window, WM_KILLFOCUS, wParam, lParam);
    }
    const LRESULT answer = VBDefControlProc(control, window, WM_KILLFOCUS, wParam, lParam);
    const edit::MaskType type = TypeOf(control);
    if (type == edit::MaskType::Numeric) {
        const std::string text = field::EditText(control);
        const std::string mask = NumberMask(control);
        if (const std::optional<std::string> shown =
                edit::FormatForDisplay(ValueSettings(control, mask, true), text)) {
            field::SetEditText(control, *shown);
        } else if (!text.empty()) {
            Data(control).keptAsTyped = 1;
        }
    }
    if (Data(control).selectText) {
        field::SelectAll(control);
    }
    if (type != edit::MaskType::None) {
        RedrawWithFrame(window);
    }
    return answer;
}

// ---- Keystrokes ----------------------------------------------------------------------------------

void Reject(HCTL control) {
    field::Beep(Data(control).beepIfError);
}

void DeleteSelection(HCTL control) {
    const edit::Selection selection = field::EditSelection(control);
    if (selection.start == selection.end) {
        return;
    }
    std::string text = field::EditText(control);
    const auto start = static_cast<std::size_t>(std::min(selection.start, selection.end));
    const auto end =
        std::min(static_cast<std::size_t>(std::max(selection.start, selection.end)), text.size());
    text.erase(std::min(start, text.size()), end - std::min(start, end));
    field::SetEditText(control, text);
    VBSuperControlProc(control, EM_SETSEL, 1, MAKELONG(static_cast<int>(start), static_cast<int>(start)));
}

LRESULT OnChar(HCTL control, HWND window, WPARAM wParam, LPARAM lParam) {
    const char ch = static_cast<char>(wParam);
    switch (edit::GateKey(field::PlatformTables(), Data(control).readOnly, ch)) {
    case edit::KeyGate::Reject:
        Reject(control);
        return 0;
    case edit::KeyGate::PassOn:
        return VBDefControlProc(control, window, WM_CHAR, wParam, lParam);
    case edit::KeyGate::Judge:
        break;
    }
    const std::string stringMask = MaskText(control, &MaskEditData::stringMask);
    edit::MaskKeySettings settings;
    settings.maskType = TypeOf(control);
    settings.decimalChar = Data(control).decimalChar;
    settings.caseMode = Data(control).caseMode;
    settings.stringMask = stringMask;
    settings.maxLength = Data(control).maxLength;
    settings.tables = &field::PlatformTables();
    const edit::MaskKeystroke keystroke =
        edit::MaskedEditKeystroke(settings, field::EditText(control), field::EditSelection(control), ch);
    if (keystroke.deleteSelection) {
        DeleteSelection(control);
    }
    if (keystroke.newText) {
        field::SetEditText(control, *keystroke.newText);
    }
    for (char posted : keystroke.posted) {
        PostMessage(window, WM_CHAR, static_cast<BYTE>(posted), 0);
    }
    if (keystroke.caret) {
        PostMessage(window, EM_SETSEL, 1, MAKELONG(*keystroke.caret, *keystroke.caret));
    }
    switch (keystroke.action) {
    case edit::MaskKeystroke::Action::PassOn:
        return VBDefControlProc(control, window, WM_CHAR, wParam, lParam);
    case edit::MaskKeystroke::Action::Swallow:
        return 0;
    case edit::MaskKeystroke::Action::Reject:
        Reject(control);
        return 0;
    }
    return 0;
}

// ---- Values --------------------------------------------------------------------------------------

bool IsValidText(HCTL control, HWND window, const std::string& text,
                 const edit::MaskValueSettings& settings) {
    switch (TypeOf(control)) {
    case edit::MaskType::None:
    case edit::MaskType::String:
        return Data(control).allowBlankField || GetWindowTextLength(window) > 0;
    case edit::MaskType::Numeric:
        return edit::IsNumericTextValid(settings, text);
    }
    return false;
}

bool OnGetProperty(HCTL control, HWND window, WPARAM property, LPARAM receiver) {
    if (property != kPropIsValid && property != kPropIValue && property != kPropLValue &&
        property != kPropRValue && property != kPropFormattedResult && property != kPropUnformattedValue) {
        return false;
    }
    const std::string text = field::EditText(control);
    const std::string mask = NumberMask(control);
    const edit::MaskValueSettings settings = ValueSettings(control, mask, AnswersAsTyped(control, window));
    switch (property) {
    case kPropIsValid:
        AnswerProperty<SHORT>(receiver, IsValidText(control, window, text, settings) ? 1 : 0);
        break;
    case kPropIValue:
        AnswerProperty<SHORT>(receiver, edit::MaskIntValue(settings, text));
        break;
    case kPropLValue:
        AnswerProperty<LONG>(receiver, edit::MaskLongValue(settings, text));
        break;
    case kPropRValue:
        AnswerProperty<float>(receiver, edit::MaskRealValue(settings, text));
        break;
    case kPropFormattedResult:
        AnswerProperty<HSZ>(receiver, VBCreateHsz(control, edit::GetFormattedResult(settings, text).c_str()));
        break;
    default:
        AnswerProperty<HSZ>(receiver,
                            VBCreateHsz(control, edit::GetUnformattedValue(settings, text).c_str()));
        break;
    }
    return true;
}

// Setting and stepping write the value formatted once: plain while focused, masked otherwise. A value
// that the mask cannot show is refused, and the text stays.
LRESULT SetNumericValue(HCTL control, HWND window, double value) {
    const std::string mask = NumberMask(control);
    const std::optional<std::string> text =
        edit::SetNumericValueText(ValueSettings(control, mask, Focused(window)), value);
    if (!text) {
        return kInvalidPropertyValue;
    }
    field::SetEditText(control, *text);
    return 0;
}

// A text kept as typed is stepped as typed, focused or not.
void StepValue(HCTL control, HWND window, bool up) {
    const std::string text = field::EditText(control);
    const std::string mask = NumberMask(control);
    const edit::MaskValueSettings settings = ValueSettings(control, mask, AnswersAsTyped(control, window));
    if (const std::optional<std::string> stepped = edit::StepValueText(settings, text, up)) {
        field::SetEditText(control, *stepped);
    }
}

bool IsStyleProperty(WPARAM property) {
    return property == kPropAlignment || property == kPropCase || property == kPropNoHideSelection ||
           property == kPropOemConvert || property == kPropPasswordChars;
}

// A style changed at run time: the window is made again with the new bits and the text kept; the masks
// stay, since Recreating keeps WM_NCDESTROY from destroying them.
void Recreate(HCTL control, HWND window) {
    if (!IsWindow(window)) {
        return;
    }
    const BOOL keptAsTyped = Data(control).keptAsTyped;
    field::RecreateWithStyles<MaskEditData>(control, window);
    Data(control).keptAsTyped = keptAsTyped;
}

// The answer when the property was handled here in full: 0, or the refusal of a value.
std::optional<LRESULT> OnSetProperty(HCTL control, HWND window, WPARAM property, LPARAM value) {
    const bool runTime = !IsDesignTime();
    if (IsStyleProperty(property) && runTime && window) {
        Recreate(control, window);
        return 0;
    }
    switch (property) {
    case kPropSetSel:
        field::SelectAll(control);
        return 0;
    case kPropSysRefresh:
        ReadDecimalKey(control);
        return 0;
    case kPropIValue:
        return SetNumericValue(control, window, static_cast<SHORT>(value));
    case kPropLValue:
        return SetNumericValue(control, window, static_cast<LONG>(value));
    case kPropRValue:
        return SetNumericValue(control, window, RealOf(value));
    case kPropUnformattedValue:
        if (runTime && value != 0) {
            return SetNumericValue(control, window, edit::ReadReal(FromLParam<const char>(value)));
        }
        return 0;
    case kPropUseSystemColors:
        if (Data(control).useSystemColors) {
            field::SetSystemColours(control, kPropBackColor, kPropForeColor);
            RedrawWithFrame(window);
        }
        return 0;
    case kPropIncrement:
    case kPropDecrement:
        if (runTime) {
            SetFocus(window);
            StepValue(control, window, property == kPropIncrement);
            field::SelectAll(control);
        }
        return 0;
    case kPropReadOnly:
        field::SetReadOnly(control, window, Data(control).readOnly != 0);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// The masks are ours, unless the window is only being made again.
bool OnNcDestroy(HCTL control) {
    if (Data(control).recreating) {
        return false;
    }
    ReleaseHsz(control, &MaskEditData::stringMask);
    ReleaseHsz(control, &MaskEditData::positiveMask);
    ReleaseHsz(control, &MaskEditData::negativeMask);
    ReleaseHsz(control, &MaskEditData::zeroMask);
    return true;
}

} // namespace

// ---- The control procedure -----------------------------------------------------------------------

QUILLORY_EXPORT LRESULT KARVOTECTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam,
                                       LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE:
        OnNcCreate(control, window);
        break;
    case VBM_CREATED:
        OnCreated(control, window, wParam);
        break;
    case WM_SETFOCUS:
        OnSetFocus(control, window);
        break;
    case WM_KILLFOCUS:
        return OnKillFocus(control, window, wParam, lParam);
    case WM_NCPAINT:
        DrawBorder3DAtRunTime(window, Data(control).border3D);
        break;
    case WM_CHAR:
        return OnChar(control, window, wParam, lParam);
    case WM_NCDESTROY:
        if (!OnNcDestroy(control)) {
            return 0;
        }
        break;
    case VBM_GETPROPERTY:
        if (OnGetProperty(control, window, wParam, lParam)) {
            return 0;
        }
        break;
    case VBM_SETPROPERTY:
        if (const std::optional<LRESULT> answer = OnSetProperty(control, window, wParam, lParam)) {
            return *answer;
        }
        RepaintAtDesignTime(window, DesignRepaint::WithFrame);
        break;
    case VBM_METHOD:
        if (wParam == METH_REFRESH) {
            RedrawWithFrame(window);
            RefreshBorder3D(window);
            return 0;
        }
        break;
    case VBN_COMMAND:
        if (HIWORD(lParam) == EN_CHANGE) {
            Data(control).keptAsTyped = 0;
        }
        field::FireTextEvents(control, lParam);
        break;
    default:
        break;
    }
    return VBDefControlProc(control, window, message, wParam, lParam);
}

const ControlLibrary kControlLibrary{.model = &kModel, .startUp = InitLocaleSeparators};
