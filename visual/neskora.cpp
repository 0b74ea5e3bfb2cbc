// The tab: one tab of a tabbed dialog. Every tab of one parent window belongs to one set, found by its
// window class; the tabs cooperate through the host's property operations and share no memory. The
// active tab of the front row stands 1 pixel higher and up to 4 wider than its neighbours, open onto
// the page below; clicking another front-row tab makes that one active, and clicking a back-row tab
// exchanges its caption with the active one's. The button class does the pressing, capture, keys and
// focus; the painting is visual/tab_painting.cpp.
#include "framework/control.h"
#include "framework/memory.h"
#include "framework/owners.h"
#include "framework/patterns.h"
#include "visual/caption.h"
#include "visual/shared.h"
#include "visual/tab_painting.h"

#include <cstddef>

QUILLORY_EXPORT LRESULT ONGLETCTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

// ---- The instance record -------------------------------------------------------------------------

struct [[gnu::packed]] TabData {
    BOOL active;            // the selected tab of the set
    COLORREF backColor;     // the face
    COLORREF flashColor;    // the box behind the caption while the tab is held down
    COLORREF flashTxtColor; // the caption's colour meanwhile
    BOOL handCursor;
    BYTE text3D;     // an Effect3D
    HFONT font;      // the last WM_SETFONT's; the host's
    HSZ caption;     // ours; 0 until a caption is set
    HBRUSH brush;    // BackColor when it was made: the answer to WM_CTLCOLOR; ours
    BOOL firstLine;  // front row
    BOOL firstLeft;  // the front row's leftmost tab
    BOOL firstRight; // and its rightmost
    BOOL useSystemColors;
    BOOL tabCorners; // bevelled top corners
    COLORREF help;   // stored by the host
    COLORREF about;  // stored by the host
    // How far the active tab grew at each side; both 0 while it stands as placed.
    BYTE grownLeft;
    BYTE grownRight;
};
static_assert(sizeof(TabData) == 45);

// ---- The model -----------------------------------------------------------------------------------

#define FIELD(name) static_cast<BYTE>(offsetof(TabData, name))

const PROPINFO kBackColor = {"BackColor", DT_COLOR | kNotified, FIELD(backColor), 0, 0, nullptr, 0};
const PROPINFO kFlashColor = {"FlashColor", DT_COLOR | kNotified, FIELD(flashColor), 0, 0, nullptr, 0};
const PROPINFO kFlashTxtColor = {"FlashTxtColor", DT_COLOR | kStored, FIELD(flashTxtColor), 0, 0, nullptr, 0};
const PROPINFO kActive = {"Active", DT_BOOL | kNotified, FIELD(active), 0, 0, nullptr, 0};
const PROPINFO kHandCursor = {"HandCursor", DT_BOOL | kStored, FIELD(handCursor), 0, 0, nullptr, 0};
const PROPINFO kText3D = {"Text3D",
                          DT_ENUM | kNotified,
                          FIELD(text3D),
                          0,
                          0,
                          "0 - No 3D\0"
                          "1 - Raised 3D\0"
                          "2 - Inset 3D\0",
                          kEffectInset};
const PROPINFO kAbout = AboutProperty(FIELD(about));
const PROPINFO kHelp = HelpProperty(FIELD(help));
const PROPINFO kUseSystemColors = {
    "UseSystemColors", DT_BOOL | kNotified, FIELD(useSystemColors), 0, 0, nullptr, 0};
const PROPINFO kFirstLine = {"FirstLine", DT_BOOL | kNotified, FIELD(firstLine), 0, 0, nullptr, 0};
const PROPINFO kFirstLeft = {"FirstLeft", DT_BOOL | kNotified, FIELD(firstLeft), 0, 0, nullptr, 0};
const PROPINFO kFirstRight = {"FirstRight", DT_BOOL | kNotified, FIELD(firstRight), 0, 0, nullptr, 0};
const PROPINFO kTabCorners = {"TabCorners", DT_BOOL | kNotified, FIELD(tabCorners), 0, 0, nullptr, 0};

#undef FIELD

constexpr auto kPropertyTable = PropertyTable(
    Std(STDPROP_CTLNAME), Std(STDPROP_INDEX), Std(STDPROP_LEFT), Std(STDPROP_TOP), Std(STDPROP_WIDTH),
    Std(STDPROP_HEIGHT), Std(STDPROP_VISIBLE), Std(STDPROP_PARENT), Std(STDPROP_DRAGMODE),
    Std(STDPROP_DRAGICON), Std(STDPROP_TAG), Own(kBackColor), Own(kFlashColor), Own(kFlashTxtColor),
    Own(kActive), Own(kHandCursor), Own(kText3D), Own(kAbout), Std(STDPROP_CAPTION), Std(STDPROP_FONTNAME),
    Std(STDPROP_FONTBOLD), Std(STDPROP_FONTITALIC), Std(STDPROP_FONTUNDER), Std(STDPROP_FONTSIZE),
    Std(STDPROP_FORECOLOR), Std(STDPROP_TABINDEX), Std(STDPROP_TABSTOP), Std(STDPROP_ENABLED),
    Std(STDPROP_MOUSEPOINTER), Std(STDPROP_HWND), Own(kHelp), Own(kUseSystemColors), Own(kFirstLine),
    Own(kFirstLeft), Own(kFirstRight), Own(kTabCorners));
const auto kProperties = ModelProperties(kPropertyTable);

constexpr WORD kPropActive = PositionOf(kPropertyTable, kActive);
constexpr WORD kPropCaption = PositionOf(kPropertyTable, STDPROP_CAPTION);
constexpr WORD kPropFontBold = PositionOf(kPropertyTable, STDPROP_FONTBOLD);
constexpr WORD kPropForeColor = PositionOf(kPropertyTable, STDPROP_FORECOLOR);
constexpr WORD kPropUseSystemColors = PositionOf(kPropertyTable, kUseSystemColors);

const EVENTINFO kClick = {"Click", 0, 0, nullptr, nullptr, 0};
const EVENTINFO kDblClick = {"DblClick", 0, 0, nullptr, nullptr, 0};

enum TabEvent : WORD { kEventClick = 0, kEventDblClick = 1 };

const PEVENTINFO kEvents[] = {
    &kClick,
    &kDblClick,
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
    .fl = MODEL_fFocusOk | MODEL_fMnemonic | MODEL_fLoadMsg,
    .ctlProc = ONGLETCTLPROC,
    .flWndStyle = CS_PARENTDC | CS_DBLCLKS,
    .flWndStyleEx = WS_CLIPSIBLINGS | WS_CLIPCHILDREN | BS_OWNERDRAW,
    .cbCtlExtra = sizeof(TabData),
    .idBmpPalette = kToolboxBitmap,
    .defaultName = "QyTab",
    .className = "QyTab",
    .parentClass = "Button",
    .properties = kProperties.data(),
    .events = kEvents,
    .nDefProp = kPropCaption,
    .nDefEvent = kEventClick,
    .nValueProp = kPropCaption,
};

// The name the host gives the class's windows: the tabs of a set know one another by it.
constexpr char kTabWindowClass[] = "ThunderQyTab";
constexpr COLORREF kYellow = RGB(0xFF, 0xFF, 0x00);

// Sent by the tab that became active to each active tab of its set that it cleared.
constexpr UINT kMsgStandDown = WM_USER + 0x100;

// ---- Handlers ------------------------------------------------------------------------------------

LONG PropertyOf(HCTL control, WORD property) {
    LONG value = 0;
    VBGetControlProperty(control, property, &value);
    return value;
}

// The brush answers WM_CTLCOLOR in the colour the face had when it was made.
void RenewBrush(HCTL control) {
    ReleaseBrush(control, &TabData::brush);
    TabData* data = Deref<TabData>(control);
    data->brush = CreateSolidBrush(ResolveColor(data->backColor));
}

void TakeSystemColours(HCTL control) {
    Deref<TabData>(control)->backColor = GetSysColor(COLOR_BTNFACE);
    VBSetControlProperty(control, kPropForeColor, static_cast<LPARAM>(GetSysColor(COLOR_BTNTEXT)));
}

// ---- The set of tabs -----------------------------------------------------------------------------

bool IsTab(HWND window) {
    char name[14] = {};
    GetClassName(window, name, sizeof name);
    return lstrcmp(name, kTabWindowClass) == 0;
}

// The other tabs of the window's parent, one after another; each call may change what the tabs hold.
template <class Visit>
void ForEachOtherTab(HWND window, Visit visit) {
    for (HWND other = GetWindow(GetParent(window), GW_CHILD); other; other = GetWindow(other, GW_HWNDNEXT)) {
        if (other == window || !IsTab(other)) {
            continue;
        }
        if (const HCTL control = VBGetHwndControl(other); control && !visit(other, control)) {
            return;
        }
    }
}

RECT RectInParent(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    POINT topLeft{rect.left, rect.top};
    POINT bottomRight{rect.right, rect.bottom};
    ScreenToClient(GetParent(window), &topLeft);
    ScreenToClient(GetParent(window), &bottomRight);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

// The tab draws one pixel beyond its window, onto the form and under its neighbours: when that drawing
// changes, the parent repaints there, and the tab, reaching it, is painted again with it.
void RepaintWithReach(HWND window) {
    if (!IsWindowVisible(window)) {
        return;
    }
    RECT reach = RectInParent(window);
    InflateRect(&reach, 1, 1);
    RedrawWindow(GetParent(window), &reach, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// The active tab rises 1 pixel and widens 2 at each side that is not an end of the row, the leftmost
// tested first, and comes to the top so as to cover its neighbours' edges. A tab that has grown
// stays as it is.
void GrowActive(HCTL control, HWND window) {
    TabData* data = Deref<TabData>(control);
    if (data->grownLeft != 0 || data->grownRight != 0) {
        return;
    }
    data->grownLeft = data->firstLeft != 0 ? 0 : 2;
    data->grownRight = data->firstLeft == 0 && data->firstRight != 0 ? 0 : 2;
    const int left = data->grownLeft;
    const int right = data->grownRight;
    const RECT r = RectInParent(window);
    MoveWindow(window, r.left - left, r.top - 1, Width(r) + left + right, Height(r) + 1, true);
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// No longer active: a tab that grew shrinks back by what it grew, any other is repainted.
void StandDown(HCTL control, HWND window) {
    TabData* data = Deref<TabData>(control);
    const int left = std::exchange(data->grownLeft, 0);
    const int right = std::exchange(data->grownRight, 0);
    if (left == 0 && right == 0) {
        RepaintWithReach(window); // its page edge comes back
        return;
    }
    const RECT r = RectInParent(window);
    MoveWindow(window, r.left + left, r.top + 1, Width(r) - left - right, Height(r) - 1, true);
}

// Every active tab of the set is cleared, not only the first.
void DeactivateSiblings(HWND window) {
    ForEachOtherTab(window, [](HWND other, HCTL tab) {
        if (PropertyOf(tab, kPropActive) != 0) {
            VBSetControlProperty(tab, kPropActive, 0);
            if (IsWindow(other)) {
                SendMessage(other, kMsgStandDown, 0, 0);
            }
        }
        return true;
    });
}

// The window's text, whole; empty when there is no memory for it.
struct WindowText {
    explicit WindowText(HWND window) : block(static_cast<DWORD>(GetWindowTextLength(window)) + 1) {
        if (block) {
            GetWindowText(window, block.Text(), static_cast<int>(block.Bytes().size()));
        }
    }
    const char* Text() const { return block ? block.Text() : ""; }
    ScratchBlock block;
};

// The captions of this tab and the active one change places, and the active tab takes the focus.
void SwapWithActive(HWND window) {
    HWND active{};
    ForEachOtherTab(window, [&](HWND other, HCTL tab) {
        if (PropertyOf(tab, kPropActive) != 0) {
            active = other;
            return false;
        }
        return true;
    });
    if (!active) {
        return;
    }
    const WindowText mine(window);
    const WindowText theirs(active);
    SetWindowText(window, theirs.Text());
    SetWindowText(active, mine.Text());
    if (IsWindow(active)) {
        SetFocus(active);
    }
}

// A click or the caption's mnemonic. Click comes last: by then a back-row tab holds the caption that
// was in front.
void OnClicked(HCTL control, HWND window) {
    TabData* data = Deref<TabData>(control);
    if (data->active == 0 && window) {
        if (data->firstLine != 0) {
            data->active = 1;
            if (IsDesignTime()) {
                SwapWithActive(window);
            } else {
                GrowActive(control, window);
                DeactivateSiblings(window);
            }
        } else {
            SwapWithActive(window);
        }
    }
    VBFireEvent(control, kEventClick, nullptr);
}

// The designer's new tab takes its values here; one opened from a form keeps its own.
void OnCreated(HCTL control, HWND window, WPARAM created) {
    TabData* data = Deref<TabData>(control);
    if (IsPlacedNew(created)) {
        data->backColor = kLightGrey;
        data->flashColor = kYellow;
        data->flashTxtColor = RGB(0, 0, 0);
        data->handCursor = 1;
        data->active = 0;
        data->text3D = kEffectInset;
        data->firstLine = 1;
        data->useSystemColors = 1;
        data->tabCorners = 1;
        VBSetControlProperty(control, kPropForeColor, static_cast<LPARAM>(RGB(0, 0, 0)));
        VBSetControlProperty(control, kPropFontBold, -1);
    }
    if (Deref<TabData>(control)->useSystemColors != 0) {
        TakeSystemColours(control);
    }
    RenewBrush(control);
    data = Deref<TabData>(control);
    if (!IsDesignTime() && window && data->active != 0 && data->firstLine != 0) {
        GrowActive(control, window);
    }
}

void OnSetProperty(HCTL control, HWND window, WPARAM property) {
    if (property == kPropUseSystemColors && Deref<TabData>(control)->useSystemColors != 0) {
        TakeSystemColours(control);
        RenewBrush(control);
    }
    if (IsDesignTime() && window) {
        RepaintWithReach(window);
    }
}

TabLook LookOf(HCTL control, const char* caption) {
    const COLORREF foreColor = ColorProperty(control, kPropForeColor);
    const TabData& data = *Deref<TabData>(control);
    return {
        .face = ResolveColor(data.backColor),
        .flash = ResolveColor(data.flashColor),
        .flashText = ResolveColor(data.flashTxtColor),
        .foreColor = foreColor,
        .useSystemColors = data.useSystemColors != 0,
        .active = data.active != 0,
        .firstLine = data.firstLine != 0,
        .firstRight = data.firstRight != 0,
        .corners = data.tabCorners != 0,
        .text3D = data.text3D,
        .font = data.font,
        .caption = caption,
    };
}

// Answers whether it drew.
bool OnDrawItem(HCTL control, HWND window, const DRAWITEMSTRUCT* item) {
    if (item == nullptr || !window || item->hwndItem != window) {
        return false;
    }
    const UINT action = item->itemAction;
    if (action != ODA_DRAWENTIRE && action != ODA_SELECT && action != ODA_FOCUS) {
        return false;
    }
    const LockedHsz caption(Deref<TabData>(control)->caption);
    const TabLook look = LookOf(control, caption.Text());
    switch (action) {
    case ODA_DRAWENTIRE:
        TabDrawItem(look, window, *item);
        // Painted again while held down, as when the form repaints beside it: still held.
        if ((item->itemState & ODS_SELECTED) != 0) {
            TabDrawPressed(look, window, *item);
        }
        break;
    case ODA_SELECT:
        TabDrawPressed(look, window, *item);
        // The held-down look changed edges, some of them on the form: released, it is drawn whole again.
        if ((item->itemState & ODS_SELECTED) == 0) {
            RepaintWithReach(window);
        }
        break;
    default:
        TabDrawFocus(*item);
        break;
    }
    return true;
}

} // namespace

// ---- The control procedure -----------------------------------------------------------------------

QUILLORY_EXPORT LRESULT ONGLETCTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (const std::optional<LRESULT> answer =
            CaptionMessage<TabData>(control, window, message, wParam, lParam)) {
        return *answer;
    }
    switch (message) {
    case WM_ERASEBKGND:
        return 1; // the drawing paints the whole face
    case WM_CTLCOLOR:
    case VBN_CTLCOLOR:
        return Deref<TabData>(control)->brush.value;
    case WM_SETCURSOR:
        if (ShowHandCursor(Deref<TabData>(control)->handCursor != 0)) {
            return 1;
        }
        break;
    case WM_LBUTTONDBLCLK:
        VBFireEvent(control, kEventDblClick, nullptr);
        break;
    case WM_NCDESTROY:
        ReleaseBrush(control, &TabData::brush); // the caption has gone already
        break;
    case kMsgStandDown:
        if (window) {
            StandDown(control, window);
        }
        return 0;
    case VBM_CREATED:
        OnCreated(control, window, wParam);
        break;
    case VBM_SETPROPERTY:
        OnSetProperty(control, window, wParam);
        break;
    case VBN_COMMAND:
        if (HIWORD(lParam) == BN_CLICKED) {
            OnClicked(control, window);
        }
        return 0;
    case VBM_MNEMONIC:
        OnClicked(control, window);
        return 0;
    case VBM_METHOD:
        if (wParam == METH_REFRESH) {
            if (window) {
                RepaintWithReach(window);
            }
            return 0;
        }
        break;
    case VBN_DRAWITEM:
        if (OnDrawItem(control, window, FromLParam<const DRAWITEMSTRUCT>(lParam))) {
            return 1;
        }
        break;
    default:
        break;
    }
    return VBDefControlProc(control, window, message, wParam, lParam);
}

const ControlLibrary kControlLibrary{.model = &kModel};
