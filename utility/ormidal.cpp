// The profile accessor: one key of a profile file, named by FileName, Section and Key, read and written
// through its value properties. The file is the only state: every read goes to it, every write goes
// to it at once. At design time a 32 by 32 icon; in a running program it shrinks to nothing.
#include "framework/control.h"
#include "framework/hsz.h"
#include "utility/shared.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>

namespace {

// ---- The instance record -------------------------------------------------------------------------

struct [[gnu::packed]] IniData {
    COLORREF help;  // stored by the host
    COLORREF about; // stored by the host
    HSZ fileName;   // the three names, stored by the host and destroyed here
    HSZ section;
    HSZ key;
};
static_assert(sizeof(IniData) == 20);

// ---- The model -----------------------------------------------------------------------------------

const PROPINFO kHelp = HelpProperty(offsetof(IniData, help));
const PROPINFO kAbout = AboutProperty(offsetof(IniData, about));
const PROPINFO kFileName = FileNameProperty(offsetof(IniData, fileName));
const PROPINFO kSection{"Section", DT_HSZ | kNotified, offsetof(IniData, section), 0, 0, nullptr, 0};
const PROPINFO kKey{"Key", DT_HSZ | kNotified, offsetof(IniData, key), 0, 0, nullptr, 0};
const PROPINFO kStringValue{"sValue", DT_HSZ | kRunTimeValue, 0, 0, 0, nullptr, 0};
const PROPINFO kIntegerValue{"iValue", DT_SHORT | kRunTimeValue, 0, 0, 0, nullptr, 0};
const PROPINFO kLongValue{"lValue", DT_LONG | kRunTimeValue, 0, 0, 0, nullptr, 0};
const PROPINFO kRealValue{"rValue", DT_REAL | kRunTimeValue, 0, 0, 0, nullptr, 0};
const PROPINFO kBooleanValue{"bValue", DT_BOOL | kRunTimeValue, 0, 0, 0, nullptr, 0};
const PROPINFO kKeyExist{"KeyExist", DT_BOOL | kRunTimeReadOnly, 0, 0, 0, nullptr, 0};
const PROPINFO kFileExist{"FileExist", DT_BOOL | kRunTimeReadOnly, 0, 0, 0, nullptr, 0};

constexpr auto kPropertyTable = PropertyTable(
    Std(STDPROP_CTLNAME), Std(STDPROP_INDEX), Std(STDPROP_LEFT), Std(STDPROP_TOP), Std(STDPROP_WIDTH),
    Std(STDPROP_HEIGHT), Std(STDPROP_PARENT), Std(STDPROP_HWND), Std(STDPROP_TAG), Own(kHelp), Own(kAbout),
    Own(kFileName), Own(kSection), Own(kKey), Own(kStringValue), Own(kIntegerValue), Own(kLongValue),
    Own(kRealValue), Own(kBooleanValue), Own(kKeyExist), Own(kFileExist));
const auto kProperties = ModelProperties(kPropertyTable);

constexpr WORD kPropFileName = PositionOf(kPropertyTable, kFileName);
constexpr WORD kPropStringValue = PositionOf(kPropertyTable, kStringValue);
constexpr WORD kPropIntegerValue = PositionOf(kPropertyTable, kIntegerValue);
constexpr WORD kPropLongValue = PositionOf(kPropertyTable, kLongValue);
constexpr WORD kPropRealValue = PositionOf(kPropertyTable, kRealValue);
constexpr WORD kPropBooleanValue = PositionOf(kPropertyTable, kBooleanValue);
constexpr WORD kPropKeyExist = PositionOf(kPropertyTable, kKeyExist);
constexpr WORD kPropFileExist = PositionOf(kPropertyTable, kFileExist);

const MODEL kModel = AccessorModel("QyIni", sizeof(IniData), kProperties.data());

// The profile functions read at most this much of a value.
constexpr int kValueBuffer = 1024;
// A default no value is expected to hold; a second read with another tells a key of that value apart.
constexpr char kAbsent[] = "DONOTUSETHISCODE";

// The Windows initialization files by the names a program may give them.
struct Symbolic {
    const char* name;
    const char* file;
};
constexpr Symbolic kSymbolicNames[] = {
    {"WININI$", "WIN.INI"},         {"SYSINI$", "SYSTEM.INI"},      {"CONTROLINI$", "CONTROL.INI"},
    {"WINFILEINI$", "WINFILE.INI"}, {"PROGMANINI$", "PROGMAN.INI"},
};

// ---- Names ---------------------------------------------------------------------------------------

// The file that FileName names, and whether it exists. A symbolic name and a name without a directory
// are in the Windows directory, where the profile functions look for them.
bool ResolveIniFileName(std::string* path, HCTL control) {
    const HSZ fileName = Deref<IniData>(control)->fileName;
    if (!fileName) {
        return false;
    }
    *path = HszText(fileName);
    for (const Symbolic& symbolic : kSymbolicNames) {
        if (lstrcmpi(path->c_str(), symbolic.name) == 0) {
            *path = symbolic.file;
        }
    }
    if (!path->empty() && path->find_first_of("\\/:") == std::string::npos) {
        char directory[256];
        GetWindowsDirectory(directory, sizeof directory);
        AnsiUpper(directory);
        std::string inWindows(directory);
        if (inWindows.empty() || inWindows.back() != '\\') {
            inWindows += '\\';
        }
        *path = inWindows.append(*path);
    }
    DosFileStatus status;
    return !path->empty() && DosGetFileStatus(path->c_str(), &status);
}

// The key's place: false while FileName, Section or Key is unset or empty.
struct Place {
    std::string file;
    std::string section;
    std::string key;
    bool fileExists = false;
};

bool FindPlace(HCTL control, Place* place) {
    place->fileExists = ResolveIniFileName(&place->file, control);
    const IniData* data = Deref<IniData>(control);
    const HSZ section = data->section;
    const HSZ key = data->key;
    place->section = HszText(section);
    place->key = HszText(key);
    return !place->file.empty() && !place->section.empty() && !place->key.empty();
}

std::string ReadValue(const Place& place, const char* defaultValue) {
    char buffer[kValueBuffer];
    GetPrivateProfileString(place.section.c_str(), place.key.c_str(), defaultValue, buffer, sizeof buffer,
                            place.file.c_str());
    return buffer;
}

// ---- Reading -------------------------------------------------------------------------------------

LRESULT OnGetProperty(HCTL control, WORD property, LPARAM receiver) {
    Place place;
    const bool placed = FindPlace(control, &place);
    if (property == kPropFileExist) {
        AnswerProperty<LONG>(receiver, place.fileExists ? -1 : 0);
        return 0;
    }
    const bool readable = placed && place.fileExists;
    if (property == kPropKeyExist) {
        const bool exists =
            readable && (ReadValue(place, kAbsent) != kAbsent || !ReadValue(place, "").empty());
        AnswerProperty<LONG>(receiver, exists ? -1 : 0);
        return 0;
    }
    const std::string text = readable ? ReadValue(place, "") : "";
    switch (property) {
    case kPropStringValue:
        AnswerProperty(receiver, VBCreateHsz(control, text.c_str()));
        break;
    case kPropIntegerValue:
    case kPropLongValue:
        AnswerProperty<LONG>(receiver, LeadingLong(text.c_str()));
        break;
    case kPropRealValue:
        AnswerProperty<float>(receiver, LeadingSingle(text.c_str()));
        break;
    case kPropBooleanValue:
        AnswerProperty<LONG>(receiver, LeadingLong(text.c_str()) != 0 ? -1 : 0);
        break;
    default:
        break;
    }
    return 0;
}

// ---- Writing -------------------------------------------------------------------------------------

// Six decimals, without them when they round to nothing; the integer part with all its digits.
std::string RealText(float value) {
    const double magnitude = std::fabs(static_cast<double>(value));
    double whole = std::floor(magnitude);
    long fraction = std::lround((magnitude - whole) * 1e6);
    if (fraction >= 1'000'000) {
        whole += 1;
        fraction = 0;
    }
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.0f", whole);
    std::string text = value < 0 ? "-" : "";
    text += digits;
    if (fraction != 0) {
        std::snprintf(digits, sizeof digits, ".%06ld", fraction);
        text += digits;
    }
    return text;
}

void WriteValue(HCTL control, WORD property, LPARAM value) {
    Place place;
    if (!FindPlace(control, &place)) {
        return;
    }
    std::string text;
    switch (property) {
    case kPropStringValue:
        text = value != 0 ? FromLParam<const char>(value) : "";
        break;
    case kPropIntegerValue:
        text = std::to_string(static_cast<SHORT>(value));
        break;
    case kPropLongValue:
        text = std::to_string(static_cast<LONG>(value));
        break;
    case kPropRealValue:
        text = RealText(RealOf(value));
        break;
    case kPropBooleanValue:
        text = value != 0 ? "-1" : "0";
        break;
    default:
        return;
    }
    // The profile functions refuse a text that would make lines of its own; nothing is reported.
    WritePrivateProfileString(place.section.c_str(), place.key.c_str(), text.c_str(), place.file.c_str());
}

LRESULT OnSetProperty(HCTL control, HWND window, WORD property, LPARAM value) {
    if (IsDesignTime()) {
        return 0;
    }
    if (property == kPropFileName) {
        PromptOnQuestionMark(window, Deref<IniData>(control)->fileName, kPropFileName);
        return 0;
    }
    WriteValue(control, property, value);
    return 0;
}

} // namespace

// ---- The control procedure -----------------------------------------------------------------------

QUILLORY_EXPORT LRESULT PRYDAXCTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case VBM_CREATED:
        FitDesignIcon(window);
        break;
    case WM_PAINT:
        return PaintAccessorIcon(window);
    case VBM_GETPROPERTY:
        if (wParam >= kPropStringValue && wParam <= kPropFileExist) {
            return OnGetProperty(control, wParam, lParam);
        }
        break;
    case VBM_SETPROPERTY:
        if (wParam == kPropFileName || (wParam >= kPropStringValue && wParam <= kPropBooleanValue)) {
            return OnSetProperty(control, window, wParam, lParam);
        }
        break;
    case WM_NCDESTROY:
        ReleaseHsz(control, &IniData::fileName);
        ReleaseHsz(control, &IniData::section);
        ReleaseHsz(control, &IniData::key);
        break;
    default:
        break;
    }
    return VBDefControlProc(control, window, message, wParam, lParam);
}

const ControlLibrary kControlLibrary{.model = &kModel};
