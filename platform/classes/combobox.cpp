// "ComboBox": a selection field with a button that drops a list. The list is a child of the combo's
// top-level window, above all its other children, so that it may reach past the combo's parent. Only
// the drop-down list kind is offered: the other kinds behave as one, without an edit field.
#include "platform/classes.h"
#include "platform/classes/list_box.h"
#include "platform/gdi.h"
#include "platform/internal/classes.h"
#include "platform/user.h"

#include <algorithm>
#include <string>

namespace {

// Frame and inset count on both sides of the item, so an item 16 high gives a field 16 + 2 * (1 +
// 1) = 20 high.
constexpr int kFrame = 1; // the black frame
constexpr int kInset = 1; // between the frame and the field's item
constexpr int kArrowHeight = 4;
constexpr int kMaximumItemHeight = 255; // as the list's

// One per window, owned through the window's pointer slot 0. The items and the current selection
// live in the list window, which can be gone before the combo because it is not the combo's child.
struct ComboBox {
    HWND window;
    HWND list;
    // Kept after creation because painting, measuring and typing look up the owner-draw and string
    // bits here.
    DWORD listStyle = 0;
    HFONT font;
    int itemHeight = 16; // the field's item
    int listHeight = 0;  // the dropped list's, frame included
    // Changes made by program update this silently, so a difference from the list's selection
    // means a user's choice not yet announced. It is also what a cancelled drop goes back to.
    int reported = -1;   // the selection that the parent last heard of
    bool dropped = false;
    bool extendedUI = false;
};

// Null before WM_NCCREATE and after Destroy, so it also tells whether the combo outlived a
// notification.
ComboBox* StateOf(HWND window) {
    return static_cast<ComboBox*>(GetWindowPtr(window, 0));
}

int FieldHeight(const ComboBox& combo) {
    return combo.itemHeight + 2 * (kFrame + kInset);
}

RECT Client(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    return client;
}

// In a combo narrower than a scroll bar the left edge turns negative; Paint clips to the client
// area for that reason.
RECT ButtonRect(HWND window) {
    RECT client = Client(window);
    return {client.right - GetSystemMetrics(SM_CXVSCROLL), client.top, client.right, client.bottom};
}

// With a client area of 100 by 20 and a scroll bar width of 16, the button starts at 84 and the
// item is 2, 2, 83, 18.
RECT ItemRect(HWND window) {
    RECT client = Client(window);
    return {kFrame + kInset, kFrame + kInset, ButtonRect(window).left - kInset,
            client.bottom - kFrame - kInset};
}

// Climbs to the first window without WS_CHILD. The list is created in that window, so drop
// positions are converted to its coordinates.
HWND TopLevel(HWND window) {
    while (GetWindowLong(window, GWL_STYLE) & WS_CHILD) {
        window = GetParent(window);
    }
    return window;
}

// Once the list is gone every request answers CB_ERR, which is -1. Selected then reads as no
// selection and counts as not positive, so callers need no separate test.
LRESULT ToList(const ComboBox& combo, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return IsWindow(combo.list) ? SendMessage(combo.list, message, wParam, lParam) : CB_ERR;
}

int Selected(const ComboBox& combo) {
    return static_cast<int>(ToList(combo, LB_GETCURSEL));
}

// Answers false when the parent destroyed the combo meanwhile.
bool Notify(HWND window, WORD code) {
    WPARAM id = static_cast<WPARAM>(GetDlgCtrlID(window));
    SendMessage(GetParent(window), WM_COMMAND, id, MAKELONG(window.value, code));
    return StateOf(window) != nullptr;
}

bool ReportSelection(HWND window) {
    ComboBox* combo = StateOf(window);
    int selected = Selected(*combo);
    if (selected == combo->reported) {
        return true;
    }
    // Recorded before the parent is told, so a nested call from its handler finds nothing new and
    // does not announce the same choice twice.
    combo->reported = selected;
    return Notify(window, CBN_SELCHANGE);
}

void InvalidateField(HWND window) {
    InvalidateRect(window, nullptr, false);
}

// ---- Drawing ---------------------------------------------------------------------------------------

void Line(HDC dc, int x0, int y0, int x1, int y1, int color) {
    HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(color));
    HPEN old = SelectObject(dc, pen);
    MoveTo(dc, x0, y0);
    LineTo(dc, x1, y1);
    SelectObject(dc, old);
    DeleteObject(pen);
}

// The button at the right: a raised face with an arrow over a bar, sunk while the list is down.
void DrawButton(HDC dc, RECT r, bool sunk) {
    FillRect(dc, &r, SysColorBrushRef(COLOR_WINDOWFRAME));
    RECT face = Inset(r, 1, 1);
    FillRect(dc, &face, SysColorBrushRef(COLOR_BTNFACE));
    int l = face.left;
    int t = face.top;
    int right = face.right - 1;
    int b = face.bottom - 1;
    // Sunk, the face has a single shadow line at the top and left; raised, it has one highlight
    // line there and two shadow lines at the right and bottom.
    if (sunk) {
        Line(dc, l, t, right + 1, t, COLOR_BTNSHADOW);
        Line(dc, l, t, l, b + 1, COLOR_BTNSHADOW);
    } else {
        Line(dc, l, t, right, t, COLOR_BTNHIGHLIGHT);
        Line(dc, l, t, l, b, COLOR_BTNHIGHLIGHT);
        Line(dc, right, t, right, b + 1, COLOR_BTNSHADOW);
        Line(dc, l, b, right + 1, b, COLOR_BTNSHADOW);
        Line(dc, right - 1, t + 1, right - 1, b, COLOR_BTNSHADOW);
        Line(dc, l + 1, b - 1, right, b - 1, COLOR_BTNSHADOW);
    }
    // The arrow moves one pixel right and down while sunk, so it appears to move with the face.
    int shift = sunk ? 1 : 0;
    int centre = (face.left + face.right) / 2 + shift;
    int top = (face.top + face.bottom) / 2 - kArrowHeight + shift;
    // LineTo omits the end point, so the rows are 7, 5, 3 and 1 pixels wide, a triangle pointing
    // down.
    for (int row = 0; row < kArrowHeight; ++row) {
        Line(dc, centre - (kArrowHeight - 1 - row), top + row, centre + (kArrowHeight - row), top + row,
             COLOR_BTNTEXT);
    }
    // One empty row separates the arrow's tip from the bar, which is 7 pixels wide like the
    // arrow's top row.
    int bar = top + kArrowHeight + 1;
    Line(dc, centre - kArrowHeight + 1, bar, centre + kArrowHeight, bar, COLOR_BTNTEXT);
}

void DrawField(HWND window, const ComboBox& combo, HDC dc) {
    RECT item = ItemRect(window);
    int selected = Selected(combo);
    // While the list is down it shows the highlight itself, so the field gives up its own.
    bool focused = GetFocus() == window && !combo.dropped;
    bool enabled = IsWindowEnabled(window);
    if (combo.listStyle & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) {
        DRAWITEMSTRUCT draw;
        draw.CtlType = ODT_COMBOBOX;
        draw.CtlID = static_cast<UINT>(GetDlgCtrlID(window));
        // With nothing selected this is -1 as an unsigned value, and itemData below is 0.
        draw.itemID = static_cast<UINT>(selected);
        draw.itemAction = ODA_DRAWENTIRE;
        draw.itemState = (focused ? ODS_SELECTED | ODS_FOCUS : 0) | (enabled ? 0 : ODS_DISABLED);
        draw.hwndItem = window;
        draw.hDC = dc;
        draw.rcItem = item;
        draw.itemData = selected >= 0 ? static_cast<DWORD>(ToList(combo, LB_GETITEMDATA, selected)) : 0;
        // The owner draws the field alone: not the frame, the button or the parent around it.
        const int saved = SaveDC(dc);
        IntersectClipRect(dc, item.left, item.top, item.right, item.bottom);
        SendMessage(GetParent(window), WM_DRAWITEM, static_cast<WPARAM>(draw.CtlID), ToLParam(&draw));
        RestoreDC(dc, saved);
        return;
    }
    FillRect(dc, &item, SysColorBrushRef(focused ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if (selected >= 0) {
        LRESULT length = ToList(combo, LB_GETTEXTLEN, static_cast<WPARAM>(selected));
        // One extra byte holds the terminator. A length of -1 from the list is raised to 0, so the
        // buffer still has room for an empty string.
        std::string text(static_cast<std::size_t>(std::max<LRESULT>(length, 0)) + 1, '\0');
        ToList(combo, LB_GETTEXT, static_cast<WPARAM>(selected), ToLParam(text.data()));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(!enabled  ? COLOR_GRAYTEXT
                                     : focused ? COLOR_HIGHLIGHTTEXT
                                               : COLOR_WINDOWTEXT));
        RECT label = Inset(item, 1, 0);
        // DT_NOPREFIX shows an ampersand in an item as itself instead of underlining the next
        // letter.
        DrawText(dc, text.c_str(), -1, &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    if (focused) {
        DrawFocusRect(dc, &item);
    }
}

void Paint(HWND window, ComboBox& combo) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    HFONT old;
    if (combo.font) {
        old = SelectObject(dc, combo.font);
    }
    RECT client = Client(window);
    // The class's DC reaches its parent, and the button overshoots a combo narrower than it.
    IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);
    FrameRect(dc, &client, SysColorBrushRef(COLOR_WINDOWFRAME));
    RECT field{kFrame, kFrame, ButtonRect(window).left, client.bottom - kFrame};
    HBRUSH brush{static_cast<WORD>(
        SendMessage(GetParent(window), WM_CTLCOLOR, dc.value, MAKELONG(window.value, CTLCOLOR_LISTBOX)))};
    // Fills the field up to the button, including the inset ring that DrawField leaves untouched,
    // so it has to come before the item is drawn.
    FillRect(dc, &field, brush ? brush : SysColorBrushRef(COLOR_WINDOW));
    DrawButton(dc, ButtonRect(window), combo.dropped);
    DrawField(window, combo, dc);
    if (old) {
        SelectObject(dc, old);
    }
    EndPaint(window, &paint);
}

// ---- Dropping and closing --------------------------------------------------------------------------

RECT DroppedRect(HWND window, const ComboBox& combo) {
    RECT client = Client(window);
    HWND top = TopLevel(window);
    POINT corner{0, client.bottom};
    MapWindowPoints(window, top, &corner, 1);
    RECT room = Client(top);
    // Below the field where it fits in the form, else above it where it fits there, else below.
    if (corner.y + combo.listHeight > room.bottom && corner.y - client.bottom - combo.listHeight >= 0) {
        corner.y -= client.bottom + combo.listHeight;
    }
    return RectAt(corner.x, corner.y, Width(client), combo.listHeight);
}

// Opens the list, if it is not already open, after giving the parent a chance to fill it.
void Drop(HWND window) {
    ComboBox* combo = StateOf(window);
    if (combo->dropped || !IsWindow(combo->list)) {
        return;
    }
    // Sent before the list is placed or the selection read, so items and sizes that the parent
    // changes in its handler are taken into account.
    if (!Notify(window, CBN_DROPDOWN)) {
        return;
    }
    // The handler may have opened the list itself, for example through CB_SHOWDROPDOWN, so the
    // conditions are tested a second time.
    combo = StateOf(window);
    if (!combo->list || combo->dropped) {
        return;
    }
    combo->dropped = true;
    RECT place = DroppedRect(window, *combo);
    SetWindowPos(combo->list, HWND_TOP, place.left, place.top, Width(place), Height(place),
                 SWP_SHOWWINDOW | SWP_NOACTIVATE);
    int selected = Selected(*combo);
    if (selected >= 0) {
        // The selection stays the same; setting it again is for the scrolling into view that comes
        // with LB_SETCURSEL.
        SendMessage(combo->list, LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
    }
    // The list holds the mouse while it is down, so that a click anywhere else closes it.
    SetCapture(combo->list);
    InvalidateField(window);
}

// Both ways of closing end here. Accepted keeps the list's selection and announces it if it
// changed; otherwise the last reported one comes back. The parent hears CBN_SELENDOK or
// CBN_SELENDCANCEL, then CBN_CLOSEUP, then perhaps CBN_SELCHANGE.
void Close(HWND window, bool accepted) {
    ComboBox* combo = StateOf(window);
    if (!combo || !combo->dropped) {
        return;
    }
    // Cleared first, because releasing the capture, hiding the list and notifying can all lead
    // back here; such a nested call then returns at once.
    combo->dropped = false;
    if (GetCapture() == combo->list) {
        ReleaseCapture();
    }
    // The highlight that followed the pointer was no choice.
    if (!accepted && Selected(*combo) != combo->reported) {
        // A reported value of -1 clears the list's selection, as LB_SETCURSEL does with that
        // index.
        ToList(*combo, LB_SETCURSEL, static_cast<WPARAM>(combo->reported));
    }
    ShowWindow(combo->list, SW_HIDE);
    InvalidateField(window);
    // Each Notify answers false if the combo is gone, and the && stops the remaining steps, which
    // would need its state. After a cancel the selection equals the reported one, so
    // ReportSelection sends nothing.
    if (Notify(window, accepted ? CBN_SELENDOK : CBN_SELENDCANCEL) && Notify(window, CBN_CLOSEUP)) {
        ReportSelection(window);
    }
}

// ---- Keyboard --------------------------------------------------------------------------------------

void SelectByUser(HWND window, int index) {
    ComboBox* combo = StateOf(window);
    int count = static_cast<int>(ToList(*combo, LB_GETCOUNT));
    if (count <= 0) {
        return;
    }
    // Callers may overshoot: with 10 items, a page down from 8 by 5 asks for 13 and gets 9. An
    // empty or missing list has returned above, which keeps the upper bound from falling below 0.
    index = std::clamp(index, 0, count - 1);
    if (index == Selected(*combo)) {
        return;
    }
    ToList(*combo, LB_SETCURSEL, static_cast<WPARAM>(index));
    InvalidateField(window);
    ReportSelection(window);
}

// One row fewer than fits, so that a row of context remains: a list 100 high with items of 16
// gives 100 / 16 - 1 = 5. The inner maximum prevents a division by zero or by the -1 of a missing
// list, the outer one keeps the step at least 1.
int Page(const ComboBox& combo) {
    LRESULT height = ToList(combo, LB_GETITEMHEIGHT, 0);
    return std::max(1, combo.listHeight / std::max<int>(1, static_cast<int>(height)) - 1);
}

void OnKey(HWND window, WORD key) {
    ComboBox* combo = StateOf(window);
    int selected = Selected(*combo);
    switch (key) {
    case VK_F4:
        if (!combo->extendedUI) {
            // Closing by this key accepts the highlighted item, as Alt with an arrow key does.
            combo->dropped ? Close(window, true) : Drop(window);
        }
        return;
    case VK_DOWN:
        // With the extended interface F4 does nothing, and Down opens a closed list instead of
        // moving the selection.
        if (combo->extendedUI && !combo->dropped) {
            Drop(window);
            return;
        }
        SelectByUser(window, selected + 1);
        return;
    case VK_RIGHT:
        SelectByUser(window, selected + 1);
        return;
    case VK_UP:
    case VK_LEFT:
        // With no selection, -1 - 1 is raised to 0, so Up picks the first item.
        SelectByUser(window, std::max(selected - 1, 0));
        return;
    case VK_PRIOR:
        SelectByUser(window, std::max(selected - Page(*combo), 0));
        return;
    case VK_NEXT:
        SelectByUser(window, selected + Page(*combo));
        return;
    case VK_HOME:
        SelectByUser(window, 0);
        return;
    case VK_END:
        SelectByUser(window, static_cast<int>(ToList(*combo, LB_GETCOUNT)) - 1);
        return;
    default:
        return; // Enter and Esc are the owner's, through WM_CHAR
    }
}

// A typed character selects the next item that begins with it.
void OnChar(HWND window, char c) {
    ComboBox* combo = StateOf(window);
    // The cast keeps characters from 0x80 up from comparing as negative where char is signed,
    // which would discard accented letters as control characters.
    if (c == '\r' || c == '\x1B' || static_cast<unsigned char>(c) < ' ') {
        return;
    }
    // Owner-drawn items without LBS_HASSTRINGS hold a value and no text, so there is nothing to
    // compare a typed character with.
    bool strings = !(combo->listStyle & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) ||
                   (combo->listStyle & LBS_HASSTRINGS);
    if (!strings) {
        return;
    }
    const char prefix[2] = {c, '\0'};
    // LB_FINDSTRING begins after the given index and wraps round at the end, so repeating a letter
    // steps through the items that start with it. Without a selection the -1 makes it search from
    // the first item.
    LRESULT found = ToList(*combo, LB_FINDSTRING, static_cast<WPARAM>(Selected(*combo)), ToLParam(prefix));
    if (found >= 0) {
        SelectByUser(window, static_cast<int>(found));
    }
}

// ---- Creation --------------------------------------------------------------------------------------

int MeasureField(HWND window, ComboBox& combo) {
    if (combo.listStyle & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) {
        MEASUREITEMSTRUCT measure;
        measure.CtlType = ODT_COMBOBOX;
        measure.CtlID = static_cast<UINT>(GetDlgCtrlID(window));
        measure.itemID = static_cast<UINT>(-1);
        // The present height goes in as the default and stays if the parent does not answer.
        measure.itemHeight = static_cast<UINT>(combo.itemHeight);
        SendMessage(GetParent(window), WM_MEASUREITEM, static_cast<WPARAM>(measure.CtlID),
                    ToLParam(&measure));
        return std::clamp<int>(measure.itemHeight, 1, kMaximumItemHeight);
    }
    HDC dc = GetDC(window);
    HFONT old;
    // The font must be selected before GetTextMetrics, which measures whatever font the DC holds.
    if (combo.font) {
        old = SelectObject(dc, combo.font);
    }
    TEXTMETRIC metrics;
    GetTextMetrics(dc, &metrics);
    if (old) {
        SelectObject(dc, old);
    }
    ReleaseDC(window, dc);
    return metrics.tmHeight;
}

// The scroll bars and the list's styles belong to the dropped list, not the field.
LRESULT NonClientCreate(HWND window, WPARAM wParam, LPARAM lParam) {
    auto* create = FromLParam<CREATESTRUCT>(lParam);
    DWORD style = create->style;
    auto* combo = new ComboBox{window, HWND{}};
    SetWindowPtr(window, 0, combo);
    combo->listStyle = WS_CHILD | WS_BORDER | (style & (WS_VSCROLL | WS_HSCROLL));
    // The & binds tighter than the ?:, so each line tests one combo style and adds the matching
    // list style or nothing.
    combo->listStyle |= style & CBS_OWNERDRAWFIXED ? LBS_OWNERDRAWFIXED : 0;
    combo->listStyle |= style & CBS_OWNERDRAWVARIABLE ? LBS_OWNERDRAWVARIABLE : 0;
    combo->listStyle |= style & CBS_HASSTRINGS ? LBS_HASSTRINGS : 0;
    combo->listStyle |= style & CBS_SORT ? LBS_SORT : 0;
    combo->listStyle |= style & CBS_DISABLENOSCROLL ? LBS_DISABLENOSCROLL : 0;
    combo->listStyle |= style & CBS_NOINTEGRALHEIGHT ? LBS_NOINTEGRALHEIGHT : 0;
    style &= ~(WS_VSCROLL | WS_HSCROLL);
    // The reduced style goes both into the creation data and into the window itself, so neither
    // DefWindowProc nor a later reader of the style finds scroll bars on the field.
    create->style = style;
    SetWindowLong(window, GWL_STYLE, static_cast<LONG>(style));
    return DefWindowProc(window, WM_NCCREATE, wParam, lParam);
}

LRESULT Create(HWND window, const CREATESTRUCT& create) {
    ComboBox* combo = StateOf(window);
    // Must come first, as FieldHeight depends on it. A combo created 120 high with an item of 16
    // keeps a field of 20 and leaves 100 for the list.
    combo->itemHeight = MeasureField(window, *combo);
    combo->listHeight = std::max(create.cy - FieldHeight(*combo), 0);
    // Made at its size, so that it scrolls its selection into view before it first shows.
    ComboListLink link{window};
    combo->list = CreateWindow(kComboListClass, "", combo->listStyle, 0, 0, std::max(create.cx, 0),
                               combo->listHeight, TopLevel(window), 0, create.hInstance, &link);
    combo = StateOf(window);
    if (!combo || !combo->list) {
        // Returning -1 from WM_CREATE makes the creation of the combo fail.
        return -1;
    }
    // Shrinks the window to its field. The height already equals FieldHeight, so the
    // WM_WINDOWPOSCHANGING that this causes leaves listHeight alone.
    SetWindowPos(window, HWND{}, 0, 0, create.cx, FieldHeight(*combo),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
}

// A control may keep WM_NCDESTROY (or WM_DESTROY) from the class: the first of the two frees.
void Destroy(HWND window) {
    ComboBox* combo = StateOf(window);
    if (!combo) {
        return;
    }
    // Cleared before the list is destroyed, so messages that reach the combo meanwhile find no
    // state. The list needs explicit destruction because it is a child of the top-level window and
    // would outlive the combo.
    SetWindowPtr(window, 0, nullptr);
    if (IsWindow(combo->list)) {
        DestroyWindow(combo->list);
    }
    delete combo;
}

// ---- The procedure -----------------------------------------------------------------------------------

LRESULT Handle(HWND window, ComboBox& combo, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        Paint(window, combo);
        return 0;
    case WM_ERASEBKGND:
        return 1; // WM_PAINT covers the whole window
    // Closed, the window is only as high as its field: a taller size is the dropped list's.
    case WM_WINDOWPOSCHANGING: {
        auto* position = FromLParam<WINDOWPOS>(lParam);
        if (!(position->flags & SWP_NOSIZE) && position->cy != FieldHeight(combo)) {
            // A request for 150 with a field of 20 makes the list 130 high and the window 20. A
            // request below the field's height is corrected and leaves the list's height alone.
            if (position->cy > FieldHeight(combo)) {
                combo.listHeight = position->cy - FieldHeight(combo);
            }
            position->cy = FieldHeight(combo);
            if (IsWindow(combo.list)) {
                SetWindowPos(combo.list, HWND{}, 0, 0, position->cx, combo.listHeight,
                             SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            }
        }
        return 0;
    }
    case WM_WINDOWPOSCHANGED:
    case WM_SHOWWINDOW:
    case WM_CANCELMODE:
        // Moving, sizing, showing or hiding the combo would leave an open list in the wrong place,
        // so it closes without accepting.
        Close(window, false);
        return DefWindowProc(window, message, wParam, lParam);
    case WM_SETFONT:
        combo.font = HFONT{wParam};
        ToList(combo, WM_SETFONT, wParam, lParam);
        if (!(combo.listStyle & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE))) {
            // Taken before the item height changes. Asking for the same total again lets
            // WM_WINDOWPOSCHANGING give the list the rest: with a total of 120, an item growing
            // from 16 to 20 makes the field 24 and the list 96.
            int total = FieldHeight(combo) + combo.listHeight;
            combo.itemHeight = MeasureField(window, combo);
            RECT client = Client(window);
            SetWindowPos(window, HWND{}, 0, 0, client.right, total,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        if (lParam) {
            InvalidateField(window);
        }
        return 0;
    case WM_GETFONT:
        return combo.font.value;
    case WM_ENABLE:
        InvalidateField(window);
        return 0;
    case WM_GETDLGCODE:
        // Without these codes a dialog would use the arrow keys to move between controls, and
        // OnKey would not see them.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
        InvalidateField(window);
        Notify(window, CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        Close(window, false);
        // The notifications in Close may have destroyed the combo.
        if (StateOf(window)) {
            InvalidateField(window);
            Notify(window, CBN_KILLFOCUS);
        }
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (GetFocus() != window) {
            SetFocus(window);
        }
        // Both the focus change and the notification in Drop can destroy the combo or change its
        // state, so it is read anew after each. The list is asked to track the button, still held
        // from this click, if it really is down.
        if (ComboBox* again = StateOf(window); again && !again->dropped) {
            Drop(window);
            again = StateOf(window);
            if (again && again->dropped) {
                ComboListTrack(again->list);
            }
        }
        return 0;
    case WM_KEYDOWN:
        OnKey(window, wParam);
        return 0;
    case WM_SYSKEYDOWN:
        if (wParam == VK_DOWN || wParam == VK_UP) {
            // Alt with Up or Down toggles the list whether or not the extended interface is on.
            // Other system keys go on to DefWindowProc, which handles menu shortcuts.
            combo.dropped ? Close(window, true) : Drop(window);
            return 0;
        }
        break;
    case WM_CHAR:
        OnChar(window, static_cast<char>(wParam));
        return 0;

    case CB_ADDSTRING:
    case CB_INSERTSTRING: {
        LRESULT result = message == CB_ADDSTRING ? ToList(combo, LB_ADDSTRING, 0, lParam)
                                                 : ToList(combo, LB_INSERTSTRING, wParam, lParam);
        if (result == LB_ERRSPACE) {
            // An insertion at or above the reported index shifts it: with 3 reported, a new item
            // at 1 makes it 4 and one at 5 changes nothing. With -1 reported no insertion
            // qualifies.
            Notify(window, CBN_ERRSPACE);
        } else if (result >= 0 && result <= combo.reported) {
            ++combo.reported; // the selection moved down with it
        }
        return result;
    }
    case CB_DELETESTRING: {
        // Read before the deletion, to judge whether the field's item was removed or moved. The
        // reported index is then refreshed without a CBN_SELCHANGE.
        int selected = Selected(combo);
        LRESULT result = ToList(combo, LB_DELETESTRING, wParam);
        combo.reported = Selected(combo);
        if (result >= 0 && static_cast<int>(static_cast<SHORT>(wParam)) <= selected) {
            InvalidateField(window);
        }
        return result;
    }
    case CB_RESETCONTENT:
        ToList(combo, LB_RESETCONTENT);
        combo.reported = -1;
        InvalidateField(window);
        return CB_OKAY;
    case CB_GETCOUNT:
        return ToList(combo, LB_GETCOUNT);
    case CB_GETCURSEL:
        return Selected(combo);
    case CB_SETCURSEL: {
        LRESULT result = ToList(combo, LB_SETCURSEL, wParam);
        // Keeping the reported index in step means a selection made by program is not announced at
        // the next close.
        combo.reported = Selected(combo);
        InvalidateField(window);
        return result;
    }
    case CB_SELECTSTRING: {
        LRESULT result = ToList(combo, LB_SELECTSTRING, wParam, lParam);
        combo.reported = Selected(combo);
        InvalidateField(window);
        return result;
    }
    case CB_GETLBTEXT:
        return ToList(combo, LB_GETTEXT, wParam, lParam);
    case CB_GETLBTEXTLEN:
        return ToList(combo, LB_GETTEXTLEN, wParam);
    case CB_FINDSTRING:
        return ToList(combo, LB_FINDSTRING, wParam, lParam);
    case CB_FINDSTRINGEXACT:
        return ToList(combo, LB_FINDSTRINGEXACT, wParam, lParam);
    case CB_GETITEMDATA:
        return ToList(combo, LB_GETITEMDATA, wParam);
    case CB_SETITEMDATA:
        return ToList(combo, LB_SETITEMDATA, wParam, lParam);
    case CB_SHOWDROPDOWN:
        // Closing by program accepts the list's current selection.
        wParam ? Drop(window) : Close(window, true);
        return 1;
    case CB_GETDROPPEDSTATE:
        return combo.dropped;
    case CB_GETDROPPEDCONTROLRECT: {
        if (!lParam) {
            return CB_ERR;
        }
        RECT place = DroppedRect(window, combo);
        // The rectangle is mapped to screen coordinates as two points. It is computed and not read
        // from the list window, so it is also available while the list is closed.
        MapWindowPoints(TopLevel(window), HWND_DESKTOP, reinterpret_cast<POINT*>(&place), 2);
        *FromLParam<RECT>(lParam) = place;
        return CB_OKAY;
    }
    case CB_SETITEMHEIGHT:
        // An index of -1 means the field; other values set the height of list items.
        if (static_cast<SHORT>(wParam) != -1) {
            return ToList(combo, LB_SETITEMHEIGHT, wParam, lParam);
        }
        if (lParam < 1 || lParam > kMaximumItemHeight) {
            return CB_ERR;
        } else {
            // As with a new font, the total height stays the same, and the list gains or loses
            // what the field gives or takes.
            int total = FieldHeight(combo) + combo.listHeight;
            combo.itemHeight = static_cast<int>(lParam);
            RECT client = Client(window);
            SetWindowPos(window, HWND{}, 0, 0, client.right, total,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            InvalidateField(window);
        }
        return CB_OKAY;
    case CB_GETITEMHEIGHT:
        return static_cast<SHORT>(wParam) == -1 ? combo.itemHeight : ToList(combo, LB_GETITEMHEIGHT, wParam);
    case CB_SETEXTENDEDUI:
        combo.extendedUI = wParam != 0;
        return CB_OKAY;
    case CB_GETEXTENDEDUI:
        return combo.extendedUI;
    case CB_GETEDITSEL:
    case CB_SETEDITSEL:
    case CB_LIMITTEXT:
        return CB_ERR; // no edit field
    default:
        break;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

// The creation and destruction messages are taken before the lookup, since they make or free the
// state. Whatever else arrives without a state goes to DefWindowProc.
LRESULT ComboBoxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE:
        return NonClientCreate(window, wParam, lParam);
    case WM_CREATE:
        return Create(window, *FromLParam<const CREATESTRUCT>(lParam));
    case WM_DESTROY:
    case WM_NCDESTROY:
        Destroy(window);
        return DefWindowProc(window, message, wParam, lParam);
    default:
        break;
    }
    ComboBox* combo = StateOf(window);
    if (!combo) {
        return DefWindowProc(window, message, wParam, lParam);
    }
    return Handle(window, *combo, message, wParam, lParam);
}

WNDCLASS MakeComboBoxClass() {
    // CS_DBLCLKS turns a quick second click into WM_LBUTTONDBLCLK, which Handle treats like a
    // first. CS_PARENTDC lets drawing reach beyond the combo, hence the clipping in Paint.
    return StandardClass("ComboBox", ComboBoxProcedure, CS_DBLCLKS | CS_PARENTDC, IDC_ARROW);
}

const bool registered = AddStandardClass(MakeComboBoxClass);

} // namespace

// Outside the unnamed namespace so that other files can call it. The selection is not passed
// along: Close reads it from the list, which must have set it before calling.
void ComboListChosen(HWND combo) {
    if (StateOf(combo)) {
        Close(combo, true);
    }
}

// The counterpart for a dismissed list: Close restores the last reported selection. A combo
// without state is left alone.
void ComboListCancelled(HWND combo) {
    if (StateOf(combo)) {
        Close(combo, false);
    }
}
