// The validating edit: an edit field that judges every typed character against one of 25 data types,
// answers whether its whole text is valid, gives and takes its value as numbers, and steps numbers,
// times, dates and drives. The judging is the engine's (engine/typed.h); this file is the control.
#include "edit/engine/keys.h"
#include "edit/engine/typed.h"
#include "edit/field.h"
#include "edit/platform_tables.h"
#include "framework/control.h"
#include "framework/owners.h"
#include "platform/dos.h"

#include <cstddef>
#include <string>

QUILLORY_EXPORT LRESULT KARVOTECTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

// ---- The instance record -------------------------------------------------------------------------

struct [[gnu::packed]] TypedEditData {
    BYTE caseMode; // 0 none, 1 upper case, 2 lower case
    BOOL noHideSelection;
    BOOL oemConvert;
    BOOL passwordChars;
    BOOL readOnly;
    BYTE dataType;   // 0 to 24
    SHORT maxLength; // the edit's limit from the next VBM_CREATED on
    float maxRange;
    float minRange; // equal to maxRange: no range
    BOOL beepIfError;
    BOOL allowAutoChange; // the field types separators itself
    BYTE incrementValue;  // the step level 0, 1 or 2
    BOOL border3D;
    COLORREF help;
    COLORREF about;
    BOOL useSystemColors;
    BOOL allowBlankField;
    BYTE alignment; // 0 left, 1 right, 2 centre
    SHORT decimalDigits;
    BOOL useSystemCfg; // separators from the regional settings
    char decimalChar;
    char thousandChar; // written, never read
    char dateChar;
    char timeChar;
    char decimalSep[3];
    char thousandSep[3];
    char dateSep[3];
    char timeSep[3];
    WORD recreating;
    WORD savedBorderStyle;
};
static_assert(sizeof(TypedEditData) == 64);

// ---- The model -----------------------------------------------------------------------------------

#define FIELD(name) static_cast<BYTE>(offsetof(TypedEditData, name))

const char kCaseNames[] = "0 - None\0"
                          "1 - UpperCase\0"
                          "2 - Lower Case\0";
const char kLevelNames[] = "0 - Level 1: 1, one minute or one day\0"
                           "1 - Level 2: 10, one hour or one month\0"
                           "2 - Level 3: 100 or one year\0";
const char kAlignmentNames[] = "0 - Left\0"
                               "1 - Right\0"
                               "2 - Center\0";

std::string DataTypeNames() {
    std::string names;
    for (int type = 0; type < edit::kDataTypeCount; ++type) {
        names += edit::DataTypeName(static_cast<edit::DataType>(type));
        names += '\0';
    }
    return names;
}
const std::string kDataTypeNames = DataTypeNames();

const PROPINFO kBorder3D{"Border3D", DT_BOOL | kStored, FIELD(border3D), 0, 0, nullptr, 0};
const PROPINFO kHelp = HelpProperty(FIELD(help));
const PROPINFO kAbout = AboutProperty(FIELD(about));
const PROPINFO kCase{"Case", DT_ENUM | kStyle, FIELD(caseMode), 0, 0, kCaseNames, 2};
const PROPINFO kNoHideSelection{
    "NoHideSelection", DT_BOOL | kStyle, FIELD(noHideSelection), 0, 0, nullptr, 0};
const PROPINFO kOemConvert{"OEMConvert", DT_BOOL | kStyle, FIELD(oemConvert), 0, 0, nullptr, 0};
const PROPINFO kPasswordChars{"PasswordChars", DT_BOOL | kStyle, FIELD(passwordChars), 0, 0, nullptr, 0};
const PROPINFO kReadOnly{"ReadOnly", DT_BOOL | kStyle, FIELD(readOnly), 0, 0, nullptr, 0};
const PROPINFO kDataType{"DataType", DT_ENUM | kStored, FIELD(dataType), 0, 0, kDataTypeNames.c_str(), 24};
const PROPINFO kMaxLength{"MaxLength", DT_SHORT | kStored, FIELD(maxLength), 0, 0, nullptr, 0};
const PROPINFO kMaxRange{"MaxRange", DT_REAL | kStored, FIELD(maxRange), 0, 0, nullptr, 0};
const PROPINFO kMinRange{"MinRange", DT_REAL | kStored, FIELD(minRange), 0, 0, nullptr, 0};
const PROPINFO kBeepIfError{"BeepIfError", DT_BOOL | kStored, FIELD(beepIfError), 0, 0, nullptr, 0};
const PROPINFO kAllowAutoChange{
    "AllowAutoChange", DT_BOOL | kStored, FIELD(allowAutoChange), 0, 0, nullptr, 0};
const PROPINFO kSetSel{"SetSel", DT_BOOL | kRunTimeAction, 0, 0, 0, nullptr, 0};
const PROPINFO kIsValid{"IsValid", DT_BOOL | PF_fNoShow | PF_fNoRuntimeW | PF_fGetMsg, 0, 0, 0, nullptr, 0};
const PROPINFO kIncrementValue{
    "IncrementValue", DT_ENUM | kStored, FIELD(incrementValue), 0, 0, kLevelNames, 2};
const PROPINFO kIncrement{"Increment", DT_BOOL | kRunTimeAction, 0, 0, 0, nullptr, 0};
const PROPINFO kDecrement{"Decrement", DT_BOOL | kRunTimeAction, 0, 0, 0, nullptr, 0};
const PROPINFO kUseSystemColors{
    "UseSystemColors", DT_BOOL | kStored | PF_fSetMsg, FIELD(useSystemColors), 0, 0, nullptr, 0};
const PROPINFO kAllowBlankField{
    "AllowBlankField", DT_BOOL | kStored, FIELD(allowBlankField), 0, 0, nullptr, 0};
const PROPINFO kAlignment{"Alignment", DT_ENUM | kStyle, FIELD(alignment), 0, 0, kAlignmentNames, 2};
const PROPINFO kSysRefresh{"SysRefresh", DT_SHORT | kRunTimeAction, 0, 0, 0, nullptr, 0};
const PROPINFO kIValue{"iValue", DT_SHORT | kRunTimeValue, 0, 0, 0, nullptr, 0};
const PROPINFO kLValue{"lValue", DT_LONG | kRunTimeValue, 0, 0, 0, nullptr, 0};
const PROPINFO kRValue{"rValue", DT_REAL | kRunTimeValue, 0, 0, 0, nullptr, 0};
const PROPINFO kUseSystemCfg{"UseSystemCfg", DT_BOOL | kStored, FIELD(useSystemCfg), 0, 0, nullptr, 0};
const PROPINFO kDecimalDigits{"DecimalDigits", DT_SHORT | kStored, FIELD(decimalDigits), 0, 0, nullptr, 0};

#undef FIELD

constexpr auto kPropertyTable = PropertyTable(
    Std(STDPROP_CTLNAME), Std(STDPROP_INDEX), Std(STDPROP_LEFT), Std(STDPROP_TOP), Std(STDPROP_WIDTH),
    Std(STDPROP_HEIGHT), Std(STDPROP_VISIBLE), Std(STDPROP_PARENT), Std(STDPROP_DRAGMODE),
    Std(STDPROP_DRAGICON), Std(STDPROP_TAG), Std(STDPROP_FONTNAME), Std(STDPROP_FONTBOLD),
    Std(STDPROP_FONTSIZE), Std(STDPROP_FORECOLOR), Std(STDPROP_TABINDEX), Std(STDPROP_TABSTOP),
    Std(STDPROP_ENABLED), Std(STDPROP_HWND), Std(STDPROP_BORDERSTYLEON), Std(STDPROP_BACKCOLOR),
    Own(kBorder3D), Own(kHelp), Own(kAbout), Own(kCase), Own(kNoHideSelection), Own(kOemConvert),
    Own(kPasswordChars), Own(kReadOnly), Own(kDataType), Own(kMaxLength), Own(kMaxRange), Own(kMinRange),
    Own(kBeepIfError), Own(kAllowAutoChange), Own(kSetSel), Own(kIsValid), Own(kIncrementValue),
    Own(kIncrement), Own(kDecrement), Std(STDPROP_TEXT), Own(kUseSystemColors), Own(kAllowBlankField),
    Own(kAlignment), Own(kSysRefresh), Own(kIValue), Own(kLValue), Own(kRValue), Own(kUseSystemCfg),
    Own(kDecimalDigits));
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
constexpr WORD kPropAlignment = PositionOf(kPropertyTable, kAlignment);
constexpr WORD kPropSysRefresh = PositionOf(kPropertyTable, kSysRefresh);
constexpr WORD kPropIValue = PositionOf(kPropertyTable, kIValue);
constexpr WORD kPropLValue = PositionOf(kPropertyTable, kLValue);
constexpr WORD kPropRValue = PositionOf(kPropertyTable, kRValue);

// Positions in the list below.
enum TypedEditEvent : WORD { kEventGotFocus = 5 }; // Change, MaxText and Update come first (field.h)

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

const MODEL kModel{
    .usVersion = VB_VERSION,
    .fl = MODEL_fArrows | MODEL_fFocusOk | MODEL_fLoadMsg,
    .ctlProc = KARVOTECTLPROC,
    .flWndStyle = CS_DBLCLKS | CS_PARENTDC,
    .flWndStyleEx = WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER | ES_AUTOHSCROLL,
    .cbCtlExtra = sizeof(TypedEditData),
    .idBmpPalette = kToolboxBitmap,
    .defaultName = "QyEdit",
    .className = "QyEdit",
    .parentClass = "Edit",
    .properties = kProperties.data(),
    .events = kEvents,
    .nDefProp = kPropText,
    .nDefEvent = kEventGotFocus,
    .nValueProp = kPropText,
};

// ---- The disk, as the drive and path types ask after it ------------------------------------------

class DosDisk final : public edit::FileSystem {
public:
    // A drive exists when it can be made the current one; the current drive is set back at once.
    bool DriveExists(char letter) const override {
        const int drive = letter - 0x40;
        const int previous = DosGetDrive();
        const bool exists = DosSetDrive(drive) && DosGetDrive() == drive;
        DosSetDrive(previous);
        return exists;
    }
    bool IsExistingDir(const std::string& path) const override {
        DosFileStatus status;
        return DosGetFileStatus(path.c_str(), &status) && status.directory;
    }
    bool IsExistingFile(const std::string& path) const override {
        DosFileStatus status;
        return DosGetFileStatus(path.c_str(), &status) && !status.directory;
    }
};
const DosDisk kDisk;

// ---- The field's settings ------------------------------------------------------------------------

edit::TypedSettings SettingsOf(HCTL control) {
    const TypedEditData& data = *Deref<TypedEditData>(control);
    edit::TypedSettings settings;
    settings.dataType = static_cast<edit::DataType>(data.dataType < edit::kDataTypeCount ? data.dataType : 0);
    settings.minRange = data.minRange;
    settings.maxRange = data.maxRange;
    settings.allowAutoChange = data.allowAutoChange;
    settings.allowBlankField = data.allowBlankField;
    settings.useSystemCfg = data.useSystemCfg;
    settings.incrementLevel = data.incrementValue;
    settings.separators.decimalChar = data.decimalChar;
    settings.separators.dateChar = data.dateChar;
    settings.separators.timeChar = data.timeChar;
    settings.separators.decimalSep = data.decimalSep;
    settings.separators.thousandSep = data.thousandSep;
    settings.separators.dateSep = data.dateSep;
    settings.separators.timeSep = data.timeSep;
    settings.files = &kDisk;
    settings.tables = &field::PlatformTables();
    return settings;
}

std::string ProfileValue(const char* key, const char* fallback) {
    char value[2] = {};
    GetProfileString("intl", key, fallback, value, sizeof value);
    return value;
}

void LoadRegionalSettings(HCTL control) {
    edit::RegionalSeparators separators;
    if (Deref<TypedEditData>(control)->useSystemCfg) {
        separators =
            edit::SeparatorsFromProfile(ProfileValue("sThousand", " "), ProfileValue("sDecimal", "."),
                                        ProfileValue("sDate", "/"), ProfileValue("sTime", ":"));
    }
    TypedEditData& data = *Deref<TypedEditData>(control);
    data.decimalChar = separators.decimalChar;
    data.thousandChar = separators.thousandChar;
    data.dateChar = separators.dateChar;
    data.timeChar = separators.timeChar;
    lstrcpyn(data.decimalSep, separators.decimalSep.c_str(), sizeof data.decimalSep);
    lstrcpyn(data.thousandSep, separators.thousandSep.c_str(), sizeof data.thousandSep);
    lstrcpyn(data.dateSep, separators.dateSep.c_str(), sizeof data.dateSep);
    lstrcpyn(data.timeSep, separators.timeSep.c_str(), sizeof data.timeSep);
}

// ---- Handlers ------------------------------------------------------------------------------------

void OnNcCreate(HCTL control, HWND window) {
    LoadRegionalSettings(control);
    field::AddStyleBits(control, window, field::StylesOf<TypedEditData>(control), kPropTabStop);
}

void SetSystemColours(HCTL control) {
    field::SetSystemColours(control, kPropBackColor, kPropForeColor);
}

void OnCreated(HCTL control, WPARAM created) {
    if (IsPlacedNew(created)) {
        TypedEditData* data = Deref<TypedEditData>(control);
        data->useSystemColors = 1;
        data->caseMode = 0;
        data->maxLength = 255;
        data->border3D = 1;
        data->decimalDigits = 2;
        VBSetControlProperty(control, kPropTabStop, 1);
    }
    if (Deref<TypedEditData>(control)->useSystemColors) {
        SetSystemColours(control);
    }
    field::LimitText(control, Deref<TypedEditData>(control)->maxLength);
    LoadRegionalSettings(control);
}

void Reject(HCTL control) {
    field::Beep(Deref<TypedEditData>(control)->beepIfError);
}

// The path of one typed character. Characters that the field types itself come back with lParam 0.
LRESULT OnChar(HCTL control, HWND window, WPARAM wParam, LPARAM lParam) {
    const char ch = static_cast<char>(wParam);
    switch (edit::GateKey(field::PlatformTables(), Deref<TypedEditData>(control)->readOnly, ch)) {
    case edit::KeyGate::Reject:
        Reject(control);
        return 0;
    case edit::KeyGate::PassOn:
        return VBDefControlProc(control, window, WM_CHAR, wParam, lParam);
    case edit::KeyGate::Judge:
        break;
    }
    const std::string text = field::EditText(control);
    const edit::Selection selection = field::EditSelection(control);
    const edit::Keystroke keystroke =
        edit::TypedEditKeystroke(SettingsOf(control), text, selection, ch, lParam != 0);
    // The field's own characters come back with lParam 0; a translated key keeps the user's.
    const LPARAM postedData = keystroke.postedForUser ? lParam : 0;
    for (char posted : keystroke.posted) {
        PostMessage(window, WM_CHAR, static_cast<BYTE>(posted), postedData);
    }
    switch (keystroke.action) {
    case edit::KeyAction::PassOn:
        return VBDefControlProc(control, window, WM_CHAR, wParam, lParam);
    case edit::KeyAction::Swallow:
        return 0;
    case edit::KeyAction::Reject:
        Reject(control);
        return 0;
    }
    return 0;
}

bool OnGetProperty(HCTL control, WPARAM property, LPARAM receiver) {
    if (property != kPropIValue && property != kPropLValue && property != kPropRValue &&
        property != kPropIsValid) {
        return false;
    }
    const std::string text = field::EditText(control);
    const edit::TypedSettings settings = SettingsOf(control);
    switch (property) {
    case kPropIValue:
        AnswerProperty<SHORT>(receiver, edit::TypedIntValue(settings, text));
        break;
    case kPropLValue:
        AnswerProperty<LONG>(receiver, edit::TypedLongValue(settings, text));
        break;
    case kPropRValue:
        AnswerProperty<float>(
            receiver, edit::TypedRealValue(settings, text, Deref<TypedEditData>(control)->decimalDigits));
        break;
    default:
        AnswerProperty<SHORT>(receiver, edit::IsTypedTextValid(settings, text) ? 1 : 0);
        break;
    }
    return true;
}

bool IsStyleProperty(WPARAM property) {
    return property == kPropCase || property == kPropNoHideSelection || property == kPropOemConvert ||
           property == kPropPasswordChars || property == kPropAlignment;
}

// A style changed at run time: the window is made again with the new bits, its text and border kept.
void Recreate(HCTL control, HWND window) {
    if (!IsWindow(window)) {
        return;
    }
    LONG borderStyle = 0;
    VBGetControlProperty(control, kPropBorderStyle, &borderStyle);
    Deref<TypedEditData>(control)->savedBorderStyle = static_cast<WORD>(borderStyle);
    field::RecreateWithStyles<TypedEditData>(control, window);
    VBSetControlProperty(control, kPropBorderStyle, Deref<TypedEditData>(control)->savedBorderStyle);
}

void Step(HCTL control, HWND window, bool up) {
    const edit::Step step = edit::StepTypedText(SettingsOf(control), field::EditText(control), up);
    if (step.start) {
        field::SetEditText(control, *step.start);
    }
    if (step.stepped) {
        field::SetEditText(control, *step.stepped);
    }
    SetFocus(window);
    field::SelectAll(control);
}

// Answers whether the property was handled here in full.
bool OnSetProperty(HCTL control, HWND window, WPARAM property, LPARAM value) {
    const bool runTime = !IsDesignTime();
    if (IsStyleProperty(property) && runTime && window) {
        Recreate(control, window);
        return true;
    }
    const edit::TypedSettings settings = SettingsOf(control);
    switch (property) {
    case kPropIValue:
        field::SetEditText(control, edit::TypedTextOfInteger(settings, static_cast<SHORT>(value)));
        return true;
    case kPropLValue:
        field::SetEditText(control, edit::TypedTextOfInteger(settings, static_cast<LONG>(value)));
        return true;
    case kPropRValue:
        field::SetEditText(control, edit::TypedTextOfReal(settings, RealOf(value),
                                                          Deref<TypedEditData>(control)->decimalDigits));
        return true;
    case kPropSetSel:
        field::SelectAll(control);
        return true;
    case kPropSysRefresh:
        LoadRegionalSettings(control);
        return true;
    case kPropUseSystemColors:
        if (Deref<TypedEditData>(control)->useSystemColors) {
            SetSystemColours(control);
            RedrawWithFrame(window);
        }
        return true;
    case kPropIncrement:
    case kPropDecrement:
        Step(control, window, property == kPropIncrement);
        return true;
    case kPropReadOnly:
        field::SetReadOnly(control, window, Deref<TypedEditData>(control)->readOnly != 0);
        return false;
    default:
        return false;
    }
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
        OnCreated(control, wParam);
        break;
    case WM_NCPAINT:
        DrawBorder3DAtRunTime(window, Deref<TypedEditData>(control)->border3D);
        break;
    case WM_CHAR:
        return OnChar(control, window, wParam, lParam);
    case VBM_GETPROPERTY:
        if (OnGetProperty(control, wParam, lParam)) {
            return 0;
        }
        break;
    case VBM_SETPROPERTY:
        if (OnSetProperty(control, window, wParam, lParam)) {
            return 0;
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
        field::FireTextEvents(control, lParam);
        break;
    default:
        break;
    }
    return VBDefControlProc(control, window, message, wParam, lParam);
}

const ControlLibrary kControlLibrary{.model = &kModel};
