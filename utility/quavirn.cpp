// The file-information accessor: the size, stamp, attributes, version resource and drive kind of the
// file that FileName names, read afresh at every read; in a running program the stamp and the
// attributes can be set too. At design time a 32 by 32 icon; in a running program it shrinks to nothing.
#include "lists/drive_kinds.h"
#include "utility/shared.h"
#include "utility/version_queries.h"

#include <cstddef>
#include <string>

namespace {

// ---- The instance record -------------------------------------------------------------------------

struct [[gnu::packed]] FileInfoData {
    COLORREF help;  // stored by the host
    COLORREF about; // stored by the host
    HSZ fileName;   // stored by the host, destroyed here
};
static_assert(sizeof(FileInfoData) == 12);

// ---- The model -----------------------------------------------------------------------------------

constexpr PROPINFO Fact(const char* name, DWORD flags) {
    return {name, flags, 0, 0, 0, nullptr, 0};
}

const PROPINFO kHelp = HelpProperty(offsetof(FileInfoData, help));
const PROPINFO kAbout = AboutProperty(offsetof(FileInfoData, about));
const PROPINFO kFileName = FileNameProperty(offsetof(FileInfoData, fileName));
const PROPINFO kFacts[] = {
    Fact("szVersion", DT_HSZ | kRunTimeReadOnly),
    Fact("Version", DT_REAL | kRunTimeReadOnly),
    Fact("Size", DT_LONG | kRunTimeReadOnly),
    Fact("Date", DT_LONG | kRunTimeValue),
    Fact("DateDay", DT_SHORT | kRunTimeValue),
    Fact("DateMonth", DT_SHORT | kRunTimeValue),
    Fact("DateYear", DT_SHORT | kRunTimeValue),
    Fact("TimeHour", DT_SHORT | kRunTimeValue),
    Fact("TimeMin", DT_SHORT | kRunTimeValue),
    Fact("TimeSec", DT_SHORT | kRunTimeValue),
    Fact("Exist", DT_BOOL | kRunTimeReadOnly),
    Fact("ReadOnly", DT_BOOL | kRunTimeValue),
    Fact("System", DT_BOOL | kRunTimeValue),
    Fact("Time", DT_LONG | kRunTimeValue),
    Fact("Hidden", DT_BOOL | kRunTimeValue),
    Fact("Archive", DT_BOOL | kRunTimeValue),
    Fact("Normal", DT_BOOL | kRunTimeValue),
    Fact("VersionDebug", DT_BOOL | kRunTimeReadOnly),
    Fact("VersionBeta", DT_BOOL | kRunTimeReadOnly),
    Fact("VersionPatched", DT_BOOL | kRunTimeReadOnly),
    Fact("VersionModuleType", DT_SHORT | kRunTimeReadOnly),
    Fact("VersionInternalName", DT_HSZ | kRunTimeReadOnly),
    Fact("VersionFileName", DT_HSZ | kRunTimeReadOnly),
    Fact("VersionCompany", DT_HSZ | kRunTimeReadOnly),
    Fact("VersionComment", DT_HSZ | kRunTimeReadOnly),
    Fact("VersionProductName", DT_HSZ | kRunTimeReadOnly),
    Fact("VersionFileDescription", DT_HSZ | kRunTimeReadOnly),
    Fact("VersionCopyright", DT_HSZ | kRunTimeReadOnly),
    Fact("VersionTrademarks", DT_HSZ | kRunTimeReadOnly),
    Fact("VersionLanguageCode", DT_LONG | kRunTimeReadOnly),
    Fact("VersionLanguageName", DT_HSZ | kRunTimeReadOnly),
    Fact("DriveType", DT_SHORT | kRunTimeReadOnly),
    Fact("DriveValid", DT_BOOL | kRunTimeReadOnly),
};

constexpr auto kPropertyTable =
    PropertyTable(Std(STDPROP_CTLNAME), Std(STDPROP_INDEX), Std(STDPROP_LEFT), Std(STDPROP_TOP),
                  Std(STDPROP_WIDTH), Std(STDPROP_HEIGHT), Std(STDPROP_PARENT), Std(STDPROP_HWND),
                  Std(STDPROP_TAG), Own(kHelp), Own(kAbout), Own(kFileName), Own(kFacts));
const auto kProperties = ModelProperties(kPropertyTable);

constexpr WORD kPropFileName = PositionOf(kPropertyTable, kFileName);
constexpr WORD kPropVersionText = PositionOf(kPropertyTable, kFacts[0]);
constexpr WORD kPropVersion = PositionOf(kPropertyTable, kFacts[1]);
constexpr WORD kPropSize = PositionOf(kPropertyTable, kFacts[2]);
constexpr WORD kPropDate = PositionOf(kPropertyTable, kFacts[3]);
constexpr WORD kPropDateDay = PositionOf(kPropertyTable, kFacts[4]);
constexpr WORD kPropDateMonth = PositionOf(kPropertyTable, kFacts[5]);
constexpr WORD kPropDateYear = PositionOf(kPropertyTable, kFacts[6]);
constexpr WORD kPropTimeHour = PositionOf(kPropertyTable, kFacts[7]);
constexpr WORD kPropTimeMin = PositionOf(kPropertyTable, kFacts[8]);
constexpr WORD kPropTimeSec = PositionOf(kPropertyTable, kFacts[9]);
constexpr WORD kPropExist = PositionOf(kPropertyTable, kFacts[10]);
constexpr WORD kPropReadOnly = PositionOf(kPropertyTable, kFacts[11]);
constexpr WORD kPropSystem = PositionOf(kPropertyTable, kFacts[12]);
constexpr WORD kPropTime = PositionOf(kPropertyTable, kFacts[13]);
constexpr WORD kPropHidden = PositionOf(kPropertyTable, kFacts[14]);
constexpr WORD kPropArchive = PositionOf(kPropertyTable, kFacts[15]);
constexpr WORD kPropNormal = PositionOf(kPropertyTable, kFacts[16]);
constexpr WORD kPropVersionDebug = PositionOf(kPropertyTable, kFacts[17]);
constexpr WORD kPropVersionBeta = PositionOf(kPropertyTable, kFacts[18]);
constexpr WORD kPropVersionPatched = PositionOf(kPropertyTable, kFacts[19]);
constexpr WORD kPropVersionModuleType = PositionOf(kPropertyTable, kFacts[20]);
constexpr WORD kPropVersionInternalName = PositionOf(kPropertyTable, kFacts[21]);
constexpr WORD kPropVersionFileName = PositionOf(kPropertyTable, kFacts[22]);
constexpr WORD kPropVersionCompany = PositionOf(kPropertyTable, kFacts[23]);
constexpr WORD kPropVersionComment = PositionOf(kPropertyTable, kFacts[24]);
constexpr WORD kPropVersionProductName = PositionOf(kPropertyTable, kFacts[25]);
constexpr WORD kPropVersionFileDescription = PositionOf(kPropertyTable, kFacts[26]);
constexpr WORD kPropVersionCopyright = PositionOf(kPropertyTable, kFacts[27]);
constexpr WORD kPropVersionTrademarks = PositionOf(kPropertyTable, kFacts[28]);
constexpr WORD kPropVersionLanguageCode = PositionOf(kPropertyTable, kFacts[29]);
constexpr WORD kPropVersionLanguageName = PositionOf(kPropertyTable, kFacts[30]);
constexpr WORD kPropDriveType = PositionOf(kPropertyTable, kFacts[31]);
constexpr WORD kPropDriveValid = PositionOf(kPropertyTable, kFacts[32]);

const MODEL kModel = AccessorModel("QyFInfo", sizeof(FileInfoData), kProperties.data());

// ---- The stamp's fields --------------------------------------------------------------------------

struct Field {
    WORD property;
    bool inTime; // else in the date
    int shift;
    WORD mask;
    int lowest, highest; // what may be set
    int offset;          // added when read, taken off when set
    int scale;           // the stored value times this is the field
};
constexpr Field kFields[] = {
    {kPropDateDay, false, 0, 0x1F, 1, 31, 0, 1},          {kPropDateMonth, false, 5, 0x0F, 1, 12, 0, 1},
    {kPropDateYear, false, 9, 0x7F, 1980, 2107, 1980, 1}, {kPropTimeHour, true, 11, 0x1F, 0, 23, 0, 1},
    {kPropTimeMin, true, 5, 0x3F, 0, 59, 0, 1},           {kPropTimeSec, true, 0, 0x1F, 0, 59, 0, 2},
};

const Field* FieldOf(WORD property) {
    for (const Field& field : kFields) {
        if (field.property == property) {
            return &field;
        }
    }
    return nullptr;
}

// ---- Facts ---------------------------------------------------------------------------------------

std::string FileNameText(HCTL control) {
    const LockedHsz name(Deref<FileInfoData>(control)->fileName);
    return name.Text();
}

bool ReadStamp(const std::string& file, DosStamp* stamp) {
    const HFILE opened = DosOpen(file.c_str(), DOS_OPEN_READ);
    const bool read = opened && DosGetFileTime(opened, stamp);
    DosClose(opened);
    return read;
}

// The drive of a name that starts with one, or the current drive.
SHORT GetDriveTypeCode(const std::string& file) {
    const bool named = !file.empty() && IsCharAlpha(file[0]) && (file.size() == 1 || file[1] == ':');
    const int drive = named ? AnsiUpperChar(file[0]) - 'A' : DosGetDrive() - 1;
    switch (ClassifyDrive(static_cast<SHORT>(drive))) {
    case 0:
        return 0;
    case 2:
        return 2;
    case 3:
        return 3;
    case 4:
        return 4;
    case 6:
        return 5;
    default:
        return 1; // removable, floppies among them
    }
}

VersionText TextOf(WORD property) {
    switch (property) {
    case kPropVersionInternalName:
        return VersionText::InternalName;
    case kPropVersionFileName:
        return VersionText::FileName;
    case kPropVersionCompany:
        return VersionText::Company;
    case kPropVersionComment:
        return VersionText::Comment;
    case kPropVersionProductName:
        return VersionText::ProductName;
    case kPropVersionFileDescription:
        return VersionText::FileDescription;
    case kPropVersionCopyright:
        return VersionText::Copyright;
    case kPropVersionTrademarks:
        return VersionText::Trademarks;
    case kPropVersionLanguageName:
        return VersionText::LanguageName;
    default:
        return VersionText::Version;
    }
}

bool IsText(WORD property) {
    return property == kPropVersionText ||
           (property >= kPropVersionInternalName && property <= kPropVersionTrademarks) ||
           property == kPropVersionLanguageName;
}

LONG ReadFact(const std::string& file, WORD property) {
    DosFileStatus status;
    BYTE attributes = 0;
    DosStamp stamp;
    auto attribute = [&](BYTE bit) {
        return DosGetFileAttributes(file.c_str(), &attributes) && (attributes & bit) != 0 ? -1 : 0;
    };
    if (const Field* field = FieldOf(property)) {
        if (!ReadStamp(file, &stamp)) {
            return 0;
        }
        const WORD word = field->inTime ? stamp.time : stamp.date;
        return (word >> field->shift & field->mask) * field->scale + field->offset;
    }
    switch (property) {
    case kPropSize:
        return DosGetFileStatus(file.c_str(), &status) ? status.size : 0;
    case kPropExist:
        return DosGetFileStatus(file.c_str(), &status) && !status.directory ? -1 : 0;
    case kPropDriveValid:
        return DosGetFileStatus(file.c_str(), &status) && status.directory ? -1 : 0;
    case kPropDate:
        return ReadStamp(file, &stamp) ? stamp.date : 0;
    case kPropTime:
        return ReadStamp(file, &stamp) ? stamp.time : 0;
    case kPropReadOnly:
        return attribute(DOS_ATTRIBUTE_READONLY);
    case kPropHidden:
        return attribute(DOS_ATTRIBUTE_HIDDEN);
    case kPropSystem:
        return attribute(DOS_ATTRIBUTE_SYSTEM);
    case kPropArchive:
        return attribute(DOS_ATTRIBUTE_ARCHIVE);
    case kPropVersionDebug:
        return GetVersionValue(VersionValue::Debug, file.c_str());
    case kPropVersionBeta:
        return GetVersionValue(VersionValue::Beta, file.c_str());
    case kPropVersionPatched:
        return GetVersionValue(VersionValue::Patched, file.c_str());
    case kPropVersionModuleType:
        return GetVersionValue(VersionValue::ModuleType, file.c_str());
    case kPropVersionLanguageCode:
        return GetVersionValue(VersionValue::LanguageCode, file.c_str());
    case kPropDriveType:
        return GetDriveTypeCode(file);
    default: // Normal
        return 0;
    }
}

LRESULT OnGetProperty(HCTL control, WORD property, LPARAM receiver) {
    const std::string file = FileNameText(control);
    if (IsText(property)) {
        std::string text;
        if (!file.empty()) {
            GetVersionText(TextOf(property), &text, file.c_str());
        }
        AnswerProperty(receiver, VBCreateHsz(control, text.c_str()));
    } else if (property == kPropVersion) {
        AnswerProperty<float>(receiver, file.empty() ? 0.0F : GetVersionNumber(file.c_str()));
    } else if (property == kPropDriveType) {
        AnswerProperty<LONG>(receiver, GetDriveTypeCode(file));
    } else {
        AnswerProperty<LONG>(receiver, file.empty() ? 0 : ReadFact(file, property));
    }
    return 0;
}

// ---- Changes -------------------------------------------------------------------------------------

// A field set outside its range would run into its neighbours: it changes nothing.
void SetStamp(const std::string& file, WORD property, SHORT value) {
    const Field* field = FieldOf(property);
    if (field != nullptr && (value < field->lowest || value > field->highest)) {
        return;
    }
    const HFILE opened = DosOpen(file.c_str(), DOS_OPEN_READ);
    DosStamp stamp;
    if (opened && DosGetFileTime(opened, &stamp)) {
        if (property == kPropDate) {
            stamp.date = static_cast<WORD>(value);
        } else if (property == kPropTime) {
            stamp.time = static_cast<WORD>(value);
        } else if (field != nullptr) {
            WORD& word = field->inTime ? stamp.time : stamp.date;
            const auto bits = static_cast<WORD>((value - field->offset) / field->scale & field->mask);
            word = static_cast<WORD>((word & ~(field->mask << field->shift)) | bits << field->shift);
        }
        DosSetFileTime(opened, stamp);
    }
    DosClose(opened);
}

void SetAttribute(const std::string& file, WORD property, bool on) {
    BYTE attributes = 0;
    if (!DosGetFileAttributes(file.c_str(), &attributes)) {
        return;
    }
    auto change = [&](BYTE bit) { attributes = on ? attributes | bit : attributes & ~bit; };
    switch (property) {
    case kPropReadOnly:
        change(DOS_ATTRIBUTE_READONLY);
        break;
    case kPropSystem:
        change(DOS_ATTRIBUTE_SYSTEM);
        break;
    case kPropHidden:
        change(DOS_ATTRIBUTE_HIDDEN);
        break;
    case kPropArchive:
        change(DOS_ATTRIBUTE_ARCHIVE);
        break;
    default: // Normal: only ever makes a file writable
        if (on) {
            attributes &= ~DOS_ATTRIBUTE_READONLY;
        }
        break;
    }
    DosSetFileAttributes(file.c_str(), attributes);
}

bool IsWritable(WORD property) {
    return property == kPropDate || property == kPropTime || FieldOf(property) != nullptr ||
           property == kPropReadOnly || property == kPropSystem || property == kPropHidden ||
           property == kPropArchive || property == kPropNormal;
}

LRESULT OnSetProperty(HCTL control, HWND window, WORD property, LPARAM value) {
    if (IsDesignTime()) {
        return 0;
    }
    if (property == kPropFileName) {
        PromptOnQuestionMark(window, Deref<FileInfoData>(control)->fileName, kPropFileName);
        return 0;
    }
    const std::string file = FileNameText(control);
    if (file.empty()) {
        return 0;
    }
    const auto word = static_cast<SHORT>(LOWORD(value));
    if (property == kPropDate || property == kPropTime || FieldOf(property) != nullptr) {
        SetStamp(file, property, word);
    } else {
        SetAttribute(file, property, word != 0);
    }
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
        if (wParam >= kPropVersionText && wParam <= kPropDriveValid) {
            return OnGetProperty(control, wParam, lParam);
        }
        break;
    case VBM_SETPROPERTY:
        if (wParam == kPropFileName || IsWritable(wParam)) {
            return OnSetProperty(control, window, wParam, lParam);
        }
        break;
    case WM_NCDESTROY:
        ReleaseHsz(control, &FileInfoData::fileName);
        break;
    default:
        break;
    }
    return VBDefControlProc(control, window, message, wParam, lParam);
}

const ControlLibrary kControlLibrary{.model = &kModel};
