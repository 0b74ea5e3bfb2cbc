// The 3D look decorator: no body of its own, it draws sunken frames on its form around other controls
// of the form, chosen by a built-in list of window classes, by its own lists of class names, dialog
// identifiers or window handles that a running program fills, or both. It paints only when asked:
// Refresh makes it paint although its window has no area.
#include "framework/control.h"
#include "framework/owners.h"
#include "visual/graphic_control.h"
#include "visual/shared.h"

#include <array>
#include <cstddef>

QUILLORY_EXPORT LRESULT PRYDAXCTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

// ---- The instance record -------------------------------------------------------------------------

constexpr int kEntryCount = 30;
constexpr int kClassNameSize = 31; // 30 characters and the NUL

// One index of three separate lists; Mode3D decides which is read.
struct [[gnu::packed]] Look3DEntry {
    char className[kClassNameSize]; // empty for none
    WORD controlId;                 // 0 for none
    WORD window;                    // 0 for none
};
static_assert(sizeof(Look3DEntry) == 35);

struct [[gnu::packed]] Look3DData {
    SHORT useSystemColors;
    BYTE mode3D;
    COLORREF help;  // stored by the host
    COLORREF about; // stored by the host
    Look3DEntry entries[kEntryCount];
};
static_assert(sizeof(Look3DData) == 1061);

enum Mode3D : BYTE {
    kDisabled = 0,
    kAutomatic = 1,
    kAutomaticAndClasses = 2,
    kAutomaticAndIds = 3,
    kAutomaticAndWindows = 4,
    kClasses = 5,
    kIds = 6,
    kWindows = 7,
};

// ---- The model -----------------------------------------------------------------------------------

constexpr char kMode3DTexts[] = "0 - Disable all 3D borders\0"
                                "1 - Automatic\0"
                                "2 - Automatic and CLASS names\0"
                                "3 - Automatic and IDs\0"
                                "4 - Automatic and HWNDs\0"
                                "5 - Use CLASS names\0"
                                "6 - Use IDs\0"
                                "7 - Use HWNDs\0";

const PROPINFO kHelp = HelpProperty(offsetof(Look3DData, help));
const PROPINFO kAbout = AboutProperty(offsetof(Look3DData, about));
// Never told of a change: the decorator reads its values at its next paint.
const PROPINFO kUseSystemColors{
    "UseSystemColors", DT_BOOL | kStored, offsetof(Look3DData, useSystemColors), 0, 0, nullptr, 0};
const PROPINFO kMode3D{"Mode3D",     DT_ENUM | kStored, offsetof(Look3DData, mode3D), 0, kAutomatic,
                       kMode3DTexts, kWindows};

constexpr auto kPropertyTable =
    PropertyTable(Std(STDPROP_CTLNAME), Std(STDPROP_INDEX), Std(STDPROP_LEFT), Std(STDPROP_TOP),
                  Std(STDPROP_WIDTH), Std(STDPROP_HEIGHT), Std(STDPROP_PARENT), Std(STDPROP_HWND),
                  Std(STDPROP_TAG), Own(kHelp), Own(kAbout), Own(kUseSystemColors), Own(kMode3D));
const auto kProperties = ModelProperties(kPropertyTable);

constexpr WORD kPropMode3D = PositionOf(kPropertyTable, kMode3D);

const PEVENTINFO kEvents[] = {nullptr};

const MODEL kModel{
    .usVersion = VB_VERSION,
    .fl = MODEL_fLoadMsg,
    .ctlProc = PRYDAXCTLPROC,
    .flWndStyle = CS_PARENTDC,
    .flWndStyleEx = kGraphicWindowStyle,
    .cbCtlExtra = sizeof(Look3DData),
    .idBmpPalette = kToolboxBitmap,
    .defaultName = "Qy3D",
    .className = "Qy3D",
    .parentClass = nullptr,
    .properties = kProperties.data(),
    .events = kEvents,
    .nDefProp = kPropMode3D,
    .nDefEvent = 0,
    .nValueProp = kPropMode3D,
};

// The window classes framed automatically: this suite's picture combo box, file and drive combo box,
// picture list box, file list, validating edit and gauge, and the host's own editor.
constexpr const char* kBuiltInClasses[] = {
    "ThunderQyCombo", "ThunderQyFCombo", "ThunderQyList", "ThunderQyFList",
    "ThunderQyEdit",  "ThunderQyGauge",  "ThunderEditor",
};

constexpr ResourceId kDesignIcon = 3;

// ---- The lists -----------------------------------------------------------------------------------

bool FindListClass(HCTL control, const char* className) {
    const Look3DData& data = *Deref<Look3DData>(control);
    for (const Look3DEntry& entry : data.entries) {
        if (lstrcmp(entry.className, className) == 0) {
            return true;
        }
    }
    return false;
}

// The identifier and handle lists end at their first empty entry.
bool FindListId(HCTL control, WORD id) {
    for (const Look3DEntry& entry : Deref<Look3DData>(control)->entries) {
        if (entry.controlId == 0) {
            return false;
        }
        if (entry.controlId == id) {
            return true;
        }
    }
    return false;
}

bool FindListHwnd(HCTL control, HWND window) {
    for (const Look3DEntry& entry : Deref<Look3DData>(control)->entries) {
        if (entry.window == 0) {
            return false;
        }
        if (entry.window == window.value) {
            return true;
        }
    }
    return false;
}

bool IsBuiltInClass(const char* className) {
    for (const char* builtIn : kBuiltInClasses) {
        if (lstrcmp(builtIn, className) == 0) {
            return true;
        }
    }
    return false;
}

// An unsigned decimal number as the C library reads one: white space, a sign, digits up to the first
// that is not; 0 for none. It saturates where it overflows.
DWORD DecimalNumber(const char* text) {
    while (*text == ' ' || (*text >= '\t' && *text <= '\r')) {
        ++text;
    }
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+') {
        ++text;
    }
    DWORD number = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        const DWORD digit = static_cast<DWORD>(*text - '0');
        if (number > (0xFFFFFFFFu - digit) / 10) {
            return 0xFFFFFFFFu;
        }
        number = number * 10 + digit;
    }
    return negative ? 0u - number : number;
}

// Out of range, an index is the first entry.
int EntryIndex(LPARAM argument) {
    const SHORT index = static_cast<SHORT>(argument & 0xFFFF);
    return index < 0 || index >= kEntryCount ? 0 : index;
}

LRESULT AddItem(HCTL control, const MethodArgList* args) {
    if (args[0] != 3) {
        return 1;
    }
    const int index = EntryIndex(args[2]);
    const LockedHsz item(HSZ{static_cast<DWORD>(args[1])});
    const DWORD number = DecimalNumber(item.Text());
    Look3DData* data = Deref<Look3DData>(control);
    Look3DEntry& entry = data->entries[index];
    switch (data->mode3D) {
    case kAutomaticAndClasses:
    case kClasses:
        lstrcpyn(entry.className, item.Text(), kClassNameSize);
        break;
    case kAutomaticAndIds:
    case kIds:
        if (number != 0) {
            entry.controlId = static_cast<WORD>(number);
        }
        break;
    case kAutomaticAndWindows:
    case kWindows:
        if (number != 0) {
            entry.window = static_cast<WORD>(number);
        }
        break;
    default:
        break;
    }
    return 0;
}

LRESULT RemoveItem(HCTL control, const MethodArgList* args) {
    if (args[0] < 2) {
        return 1;
    }
    Look3DData* data = Deref<Look3DData>(control);
    if (static_cast<SHORT>(args[1] & 0xFFFF) == -1) {
        for (Look3DEntry& entry : data->entries) {
            entry = Look3DEntry{};
        }
    } else {
        data->entries[EntryIndex(args[1])] = Look3DEntry{};
    }
    return 0;
}

// ---- Painting ------------------------------------------------------------------------------------

// The sunken frame just outside one window of the form, drawn on the form.
void FrameSibling(HCTL control, HWND parent, HWND window) {
    const bool system = Deref<Look3DData>(control)->useSystemColors != 0;
    Draw3DBorderOn(parent, window, system ? GetSysColor(COLOR_BTNHIGHLIGHT) : kWhite,
                   system ? GetSysColor(COLOR_BTNSHADOW) : kGrey);
}

// Frames every other window of the form that picks chooses.
template <class Picks>
void FrameSiblings(HCTL control, HWND window, HWND parent, Picks picks) {
    for (HWND sibling = GetWindow(parent, GW_CHILD); sibling; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
        if (sibling != window && picks(sibling)) {
            FrameSibling(control, parent, sibling);
        }
    }
}

// As GetClassName answers it: 29 characters at most and the NUL.
constexpr int kClassNameLimit = 30;

std::array<char, kClassNameLimit> ClassNameOf(HWND window) {
    std::array<char, kClassNameLimit> name{};
    GetClassName(window, name.data(), kClassNameLimit);
    return name;
}

void PaintFrames(HCTL control, HWND window) {
    const BYTE mode = Deref<Look3DData>(control)->mode3D;
    const HWND parent = GetParent(window);
    if (mode >= kAutomatic && mode <= kAutomaticAndWindows) {
        FrameSiblings(control, window, parent,
                      [&](HWND sibling) { return IsBuiltInClass(ClassNameOf(sibling).data()); });
    }
    if (mode == kAutomaticAndClasses || mode == kClasses) {
        FrameSiblings(control, window, parent, [&](HWND sibling) {
            return IsWindowVisible(sibling) && FindListClass(control, ClassNameOf(sibling).data());
        });
    }
    if (mode == kAutomaticAndIds || mode == kIds) {
        FrameSiblings(control, window, parent, [&](HWND sibling) {
            return IsWindowVisible(sibling) && FindListId(control, static_cast<WORD>(GetDlgCtrlID(sibling)));
        });
    }
    if (mode == kAutomaticAndWindows || mode == kWindows) {
        FrameSiblings(control, window, parent, [&](HWND sibling) {
            return IsWindowVisible(sibling) && FindListHwnd(control, sibling);
        });
    }
}

// ---- Handlers ------------------------------------------------------------------------------------

LRESULT OnPaint(HCTL control, HWND window) {
    const PaintDC paint(window);
    if (IsDesignTime()) {
        DrawDesignIcon(paint.get(), window, kDesignIcon);
    } else {
        PaintFrames(control, window);
    }
    return 0;
}

} // namespace

// ---- The control procedure -----------------------------------------------------------------------

QUILLORY_EXPORT LRESULT PRYDAXCTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE:
        if (IsDesignTime()) {
            Deref<Look3DData>(control)->mode3D = kAutomatic;
        }
        break;
    case VBM_CREATED:
        FitDesignIcon(window);
        break;
    case WM_PAINT:
        return OnPaint(control, window);
    case VBM_METHOD:
        switch (wParam) {
        case METH_ADDITEM:
            return AddItem(control, MethodArgs(lParam));
        case METH_REMOVEITEM:
            return RemoveItem(control, MethodArgs(lParam));
        case METH_REFRESH:
            RedrawWindow(window, nullptr, RDW_INTERNALPAINT);
            return 0;
        default:
            break;
        }
        break;
    default:
        break;
    }
    return VBDefControlProc(control, window, message, wParam, lParam);
}

const ControlLibrary kControlLibrary{.model = &kModel};
