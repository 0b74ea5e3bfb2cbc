// "ListBox": a column of items, drawn by the list or by its owner, with single, multiple or extended
// selection. Also the list that a combo box drops ("ComboLBox").
#include "platform/classes.h"
#include "platform/classes/block_list.h"
#include "platform/classes/list_box.h"
#include "platform/gdi.h"
#include "platform/internal/classes.h"
#include "platform/kernel.h"
#include "platform/user.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Keeps all the state of a list in one ListBox record that hangs on its window: WM_CREATE makes
// it, the first of WM_DESTROY and WM_NCDESTROY frees it, and the window procedure looks it up for
// the other messages. Input goes through UserMoveTo or SetSelected, which change the selection,
// move the caret and then notify the parent; the LB_ messages reach the same helpers without
// notifying about the selection. Changes are drawn at once where possible, and otherwise left to
// WM_PAINT through repaintPending and changedUnseen. Whatever changes the items, their heights or
// the client size must run UpdateScrollBars, which brings top and xOrigin back into range.
constexpr int kMaximumItems = 32767;
constexpr int kMaximumItemHeight = 255;
constexpr UINT kScrollTimer = 1;
constexpr UINT kScrollPeriod = 50;
constexpr int kWheelLines = 3;
constexpr int kWheelDelta = 120;
constexpr int kTextInset = 2;

// In a list without strings the text stays empty and data holds the value the program passed when
// it added the item.
struct Item {
    std::string text;
    DWORD data = 0;
    BYTE height = 0;       // variable heights only
    bool selected = false; // multiple and extended selection only
};

enum class Selection { Single, Multiple, Extended };

// One per window, owned through the window's extra pointer. The indexes in it refer to positions
// in items, so an insertion or deletion has to shift current, caret, anchor and top together.
struct ListBox {
    HWND window;
    HWND combo; // set for a combo box's dropped list
    DWORD style = 0;
    Selection selection = Selection::Single;
    BlockList<Item> items;
    int current = -1; // single selection: the selected item
    // Stays within the items, and is 0 in an empty list, so code that has checked for an empty
    // list may use it as an index.
    int caret = 0;    // the item with the focus rectangle
    int anchor = 0;   // extended selection: where a Shift range starts
    // Equals the number of items whose selected flag is set; SetSelected and DeleteString keep it
    // so. It stays 0 in single selection, which uses current instead.
    int selectedCount = 0;
    // The first item shown. It is an item index and not a pixel offset, so an item starts exactly
    // at the top edge of the client area.
    int top = 0;
    int itemHeight = 16; // every item's, or the default of variable ones
    int extent = 0;      // LB_SETHORIZONTALEXTENT
    // How many pixels the contents are shifted to the left; ItemRect subtracts it from both sides
    // of an item.
    int xOrigin = 0;
    std::vector<int> tabStops; // pixels
    HFONT font;
    bool redraw = true;
    bool changedUnseen = false;  // something changed while redrawing was off
    bool repaintPending = false; // the whole window waits for WM_PAINT
    bool focusShown = false;     // the focus rectangle is on the screen
    bool tracking = false;       // the left button went down in the list
    POINT pointer;               // where it was last, while tracking
    // Set while UpdateScrollBars runs: showing or hiding a bar resizes the client area, and the
    // WM_SIZE that follows would enter it again.
    bool updatingBars = false;
    // These two remember what ShowScrollBar was last told, so that it is called only on a change.
    bool verticalShown = false;
    bool horizontalShown = false;

    bool OwnerDrawn() const { return (style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0; }
    bool Variable() const { return (style & LBS_OWNERDRAWVARIABLE) != 0; }
    bool HasStrings() const { return !OwnerDrawn() || (style & LBS_HASSTRINGS) != 0; }
    bool Notifies() const { return (style & LBS_NOTIFY) != 0; }
    int Count() const { return static_cast<int>(items.size()); }
    bool Valid(int index) const { return index >= 0 && index < Count(); }
    // With variable heights the index must be valid; with a fixed height it is not looked at.
    int HeightOf(int index) const {
        return Variable() ? items[static_cast<std::size_t>(index)].height : itemHeight;
    }
    Item& At(int index) { return items[static_cast<std::size_t>(index)]; }
    // Single selection has no flag per item: the answer comes from current, which therefore has to
    // be updated before an item is redrawn.
    bool IsSelected(int index) const {
        return selection == Selection::Single ? index == current
                                              : items[static_cast<std::size_t>(index)].selected;
    }
};

ListBox* StateOf(HWND window) {
    return static_cast<ListBox*>(GetWindowPtr(window, 0));
}

RECT Client(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    return client;
}

// ---- Geometry --------------------------------------------------------------------------------------

// The items from top that show whole; at least one.
int VisibleFrom(ListBox& list, int top) {
    int room = Height(Client(list.window));
    if (!list.Variable()) {
        return std::max(1, room / std::max(1, list.itemHeight));
    }
    int shown = 0;
    int used = 0;
    for (int i = top; i < list.Count(); ++i) {
        used += list.HeightOf(i);
        if (used > room) {
            break;
        }
        ++shown;
    }
    return std::max(1, shown);
}

// The top index that shows the last item whole at the bottom.
int MaxTop(ListBox& list) {
    int room = Height(Client(list.window));
    if (!list.Variable()) {
        return std::max(0, list.Count() - std::max(1, room / std::max(1, list.itemHeight)));
    }
    int used = 0;
    int top = list.Count();
    while (top > 0 && used + list.HeightOf(top - 1) <= room) {
        used += list.HeightOf(top - 1);
        --top;
    }
    // A last item taller than the window leaves top at Count(), one past the end; this brings it
    // back to the last item, or to 0 in an empty list.
    return std::min(top, std::max(0, list.Count() - 1));
}

// In client coordinates, and not clipped: an item above top gets a negative y, and the width is
// the larger of the client's and the horizontal extent. With top 10 and a height of 16, item 12
// starts at 32 and item 9 at -16.
RECT ItemRect(ListBox& list, int index) {
    RECT client = Client(list.window);
    int y = 0;
    if (!list.Variable()) {
        y = (index - list.top) * list.itemHeight;
    } else if (index >= list.top) {
        for (int i = list.top; i < index; ++i) {
            y += list.HeightOf(i);
        }
    } else {
        for (int i = index; i < list.top; ++i) {
            y -= list.HeightOf(i);
        }
    }
    // An empty list can be asked for item 0, where the focus rectangle goes; the default height
    // serves there.
    int height = list.Valid(index) ? list.HeightOf(index) : list.itemHeight;
    int width = std::max(Width(client), list.extent);
    return {-list.xOrigin, y, width - list.xOrigin, y + height};
}

// An item's place if any of it shows, found without walking past the bottom of the list.
bool ShownRect(ListBox& list, int index, RECT* rect) {
    if (index < list.top) {
        return false;
    }
    int bottom = Client(list.window).bottom;
    if (list.Variable()) {
        // After each step y is where item i + 1 starts, so once it reaches the bottom the wanted
        // item cannot show. Fixed heights need no such walk, as ItemRect works them out by
        // multiplication.
        for (int i = list.top, y = 0; i < index; ++i) {
            y += list.HeightOf(i);
            if (y >= bottom) {
                return false;
            }
        }
    }
    *rect = ItemRect(list, index);
    return rect->top < bottom;
}

// The item under a client point, or -1 below the last one.
int ItemAt(ListBox& list, POINT point) {
    if (point.y < 0) {
        return -1;
    }
    if (!list.Variable()) {
        int index = list.top + point.y / std::max(1, list.itemHeight);
        return list.Valid(index) ? index : -1;
    }
    int y = 0;
    for (int i = list.top; i < list.Count(); ++i) {
        y += list.HeightOf(i);
        if (point.y < y) {
            return i;
        }
    }
    return -1;
}

// ---- Drawing ---------------------------------------------------------------------------------------

bool CanDraw(ListBox& list) {
    return list.redraw && IsWindowVisible(list.window);
}

// Every drawing outside WM_PAINT goes through here; it also stands in for a paint that redrawing
// being off kept back.
bool CanDrawNow(ListBox& list) {
    if (!CanDraw(list)) {
        list.changedUnseen = true;
        return false;
    }
    // With a whole repaint waiting, drawing now would be wasted: WM_PAINT will draw the item from
    // the new state.
    return !list.repaintPending;
}

// Paint clears repaintPending again; until then the direct drawing of items is skipped. If the
// list cannot draw, the request is kept in changedUnseen for WM_SETREDRAW.
void InvalidateAll(ListBox& list) {
    if (!CanDraw(list)) {
        list.changedUnseen = true;
        return;
    }
    list.repaintPending = true;
    InvalidateRect(list.window, nullptr, true);
}

// Who draws and measures: the parent, or for a dropped list the combo box's parent.
HWND Owner(ListBox& list) {
    return GetParent(list.combo ? list.combo : list.window);
}

// The window that the owner's messages name as their source: the owner of a dropped list knows the
// combo box and not the list.
HWND Control(ListBox& list) {
    return list.combo ? list.combo : list.window;
}

// Asks the owner with WM_CTLCOLOR, the control in the low word and the kind in the high word. An
// owner that returns no brush gets the system window colour.
HBRUSH Background(ListBox& list, HDC dc) {
    LPARAM which = MAKELONG(Control(list).value, CTLCOLOR_LISTBOX);
    HBRUSH brush{static_cast<WORD>(SendMessage(Owner(list), WM_CTLCOLOR, dc.value, which))};
    return brush ? brush : SysColorBrushRef(COLOR_WINDOW);
}

// The list's own look of an item, for lists that are not owner-drawn.
void DrawOwnItem(ListBox& list, HDC dc, int index, UINT action, bool selected, const RECT& rect) {
    if (action == ODA_FOCUS) {
        // DrawFocusRect inverts pixels, so this step must not fill or write anything: the same
        // call a second time takes the rectangle off again.
        DrawFocusRect(dc, &rect);
        return;
    }
    const Item& item = list.At(index);
    bool enabled = IsWindowEnabled(list.window);
    // A selected item keeps the highlight fill even in a disabled list; only its text turns grey.
    int fill = selected ? COLOR_HIGHLIGHT : COLOR_WINDOW;
    FillRect(dc, &rect, SysColorBrushRef(fill));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(!enabled   ? COLOR_GRAYTEXT
                                 : selected ? COLOR_HIGHLIGHTTEXT
                                            : COLOR_WINDOWTEXT));
    int count = static_cast<int>(item.text.size());
    if (list.style & LBS_USETABSTOPS) {
        // The tab origin moves with the item, so the columns stay in place relative to the text
        // when the list is scrolled sideways.
        TabbedTextOut(dc, rect.left + kTextInset, rect.top, item.text.c_str(), count,
                      static_cast<int>(list.tabStops.size()), list.tabStops.data(), rect.left + kTextInset);
    } else {
        TextOut(dc, rect.left + kTextInset, rect.top, item.text.c_str(), count);
    }
}

// One item, or the focus rectangle of an empty list (index -1).
void DrawItem(ListBox& list, HDC dc, int index, UINT action, bool focus = false) {
    RECT rect;
    if (!ShownRect(list, index < 0 ? 0 : index, &rect)) {
        return;
    }
    RECT client = Client(list.window);
    bool selected = index >= 0 && list.IsSelected(index);
    if (!list.OwnerDrawn()) {
        if (index >= 0 || action == ODA_FOCUS) {
            // An item can be wider than the window when an extent is set. Cutting the focus
            // rectangle to the client area keeps its left and right edges in sight.
            RECT inside = action == ODA_FOCUS ? Intersection(rect, client) : rect;
            DrawOwnItem(list, dc, index, action, selected, inside);
        }
        return;
    }
    DRAWITEMSTRUCT draw;
    draw.CtlType = list.combo ? ODT_COMBOBOX : ODT_LISTBOX;
    draw.CtlID = static_cast<UINT>(GetDlgCtrlID(Control(list)));
    // For an empty list this is -1 as an unsigned value, with item data 0, which tells the owner
    // that there is only a focus rectangle to draw.
    draw.itemID = static_cast<UINT>(index);
    draw.itemAction = action;
    draw.itemState = (selected ? ODS_SELECTED : 0) | (focus ? ODS_FOCUS : 0) |
                     (IsWindowEnabled(list.window) ? 0 : ODS_DISABLED);
    draw.hwndItem = Control(list);
    draw.hDC = dc;
    draw.rcItem = rect;
    draw.itemData = index >= 0 ? list.At(index).data : 0;
    SendMessage(Owner(list), WM_DRAWITEM, static_cast<WPARAM>(draw.CtlID), ToLParam(&draw));
}

// A DC on the client area with the list's font, released when it goes.
class ListDC {
public:
    explicit ListDC(ListBox& list) : window_(list.window), dc_(GetDC(list.window)) {
        RECT client = Client(window_);
        // The ListBox class has CS_PARENTDC, under which a DC may be clipped to the parent and not
        // to the list. Without this an item partly below the bottom edge could be drawn outside
        // the window.
        IntersectClipRect(dc_, client.left, client.top, client.right, client.bottom);
        if (list.font) {
            old_ = SelectObject(dc_, list.font);
        }
    }
    ~ListDC() {
        if (old_) {
            SelectObject(dc_, old_);
        }
        ReleaseDC(window_, dc_);
    }
    // A copy would release the same DC a second time.
    ListDC(const ListDC&) = delete;
    ListDC& operator=(const ListDC&) = delete;
    HDC Get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
    HFONT old_;
};

// A dropped list does not take the focus when it is clicked, so it shows no rectangle on that
// ground.
bool WantsFocusRect(ListBox& list) {
    return !list.combo && GetFocus() == list.window;
}

// The rectangle is drawn by inverting, so the list keeps track of whether it is on the screen.
void ShowFocusRect(ListBox& list, bool show) {
    if (list.focusShown == show) {
        return;
    }
    if (!CanDraw(list)) {
        // Old pixels may still be on the screen here, but changedUnseen asks for a full repaint,
        // and Paint decides afresh whether a rectangle is due.
        list.focusShown = false; // the next paint puts it back
        list.changedUnseen = true;
        return;
    }
    // Recorded even when a repaint is waiting, so that the flag states the intention; Paint then
    // does the drawing.
    list.focusShown = show;
    if (list.repaintPending) {
        return;
    }
    ListDC dc(list);
    DrawItem(list, dc.Get(), list.Count() == 0 ? -1 : list.caret, ODA_FOCUS, show);
}

// A changed selection look, with the focus rectangle taken off the item first.
void RedrawSelection(ListBox& list, int index) {
    if (!list.Valid(index) || !CanDrawNow(list)) {
        return;
    }
    bool focused = list.focusShown && index == list.caret;
    if (focused) {
        ShowFocusRect(list, false);
    }
    {
        ListDC dc(list);
        // The inner block gives this DC back before ShowFocusRect below takes one of its own.
        DrawItem(list, dc.Get(), index, ODA_SELECT);
    }
    if (focused) {
        ShowFocusRect(list, true);
    }
}

void Paint(ListBox& list) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(list.window, &paint);
    // Cleared before anything is drawn, so that a change made by the owner's handler during
    // WM_DRAWITEM can ask for another full repaint without having it forgotten.
    list.repaintPending = false;
    RECT client = Client(list.window);
    IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);
    HFONT old;
    if (list.font) {
        old = SelectObject(dc, list.font);
    }
    // Erased first, so that an owner who draws only what changes starts from a clean item.
    FillRect(dc, &paint.rcPaint, Background(list, dc));
    int y = 0;
    for (int i = list.top; i < list.Count() && y < client.bottom; ++i) {
        int height = list.HeightOf(i);
        // Items that only touch the update rectangle's edge are left out. With an update from 32
        // to 64 and a height of 16, the items starting at 32 and 48 are drawn, those at 16 and 64
        // are not.
        if (y + height > paint.rcPaint.top && y < paint.rcPaint.bottom) {
            DrawItem(list, dc, i, ODA_DRAWENTIRE);
        }
        y += height;
    }
    // The area was just erased, so the rectangle is drawn anew and the flag is set from the actual
    // focus, whatever it said before.
    list.focusShown = WantsFocusRect(list);
    if (list.focusShown) {
        DrawItem(list, dc, list.Count() == 0 ? -1 : list.caret, ODA_FOCUS, true);
    }
    if (old) {
        SelectObject(dc, old);
    }
    EndPaint(list.window, &paint);
}

// ---- Scrolling -------------------------------------------------------------------------------------

void ShowBar(HWND window, int bar, bool& shown, bool show) {
    if (shown != show) {
        shown = show;
        ShowScrollBar(window, bar, show);
    }
}

// Brings top and xOrigin into range, then shows, hides or disables the bars to match. With
// redrawing off it does nothing, and WM_SETREDRAW calls it again when drawing is switched back on.
// It does not invalidate; that is left to the callers.
void UpdateScrollBars(ListBox& list) {
    if (list.updatingBars || !list.redraw) {
        return;
    }
    list.updatingBars = true;
    bool keep = (list.style & LBS_DISABLENOSCROLL) != 0;
    // Showing one bar narrows the client area, which may call for the other: twice is enough.
    for (int pass = 0; pass < 2; ++pass) {
        if (list.style & WS_VSCROLL) {
            int maxTop = MaxTop(list);
            // Deleting items or enlarging the window can leave top beyond the last useful one, so
            // it is corrected before the bar is given its position.
            list.top = std::clamp(list.top, 0, maxTop);
            bool needed = maxTop > 0;
            ShowBar(list.window, SB_VERT, list.verticalShown, needed || keep);
            if (needed || keep) {
                // An empty range makes Windows hide the bar. With LBS_DISABLENOSCROLL and nothing
                // to scroll, the range 0 to 1 keeps it on the screen, and it is then disabled.
                SetScrollRange(list.window, SB_VERT, 0, std::max(maxTop, 1), false);
                SetScrollPos(list.window, SB_VERT, list.top, true);
                EnableScrollBar(list.window, SB_VERT, needed ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
            }
        } else {
            list.top = std::clamp(list.top, 0, MaxTop(list));
        }
        if (list.style & WS_HSCROLL) {
            int overhang = list.extent - Width(Client(list.window));
            bool needed = overhang > 0;
            // An extent of 300 in a client 200 wide allows origins from 0 to 100; a narrower
            // extent forces 0.
            list.xOrigin = std::clamp(list.xOrigin, 0, std::max(0, overhang));
            ShowBar(list.window, SB_HORZ, list.horizontalShown, needed || keep);
            if (needed || keep) {
                SetScrollRange(list.window, SB_HORZ, 0, std::max(overhang, 1), false);
                SetScrollPos(list.window, SB_HORZ, list.xOrigin, true);
                EnableScrollBar(list.window, SB_HORZ, needed ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
            }
        } else {
            list.xOrigin = 0;
        }
    }
    list.updatingBars = false;
}

// The pixels between two tops, up to the client's height.
int ScrollDistance(ListBox& list, int from, int to) {
    const int room = Height(Client(list.window));
    int distance = 0;
    for (int i = std::min(from, to); i < std::max(from, to) && distance < room; ++i) {
        distance += list.HeightOf(i);
    }
    return distance;
}

// Moves what shows by the items between the old top and the new, so that only the items coming into
// view are drawn; a list that waits to be drawn whole, or moves by a page or more, is drawn whole.
void ScrollItems(ListBox& list, int oldTop) {
    const RECT client = Client(list.window);
    const int distance = ScrollDistance(list, oldTop, list.top);
    if (!CanDraw(list) || list.repaintPending || distance >= Height(client)) {
        InvalidateAll(list);
        return;
    }
    // A larger top moves the picture up, hence the negative distance. ScrollWindow invalidates the
    // uncovered strip, which WM_PAINT then fills.
    ScrollWindow(list.window, 0, list.top > oldTop ? -distance : distance, &client, &client);
}

// Any value may be passed, as it is clamped here. Scroll bar, wheel, timer and caret moves all
// come through this, so the bar's position and the picture follow top together.
void SetTop(ListBox& list, int top) {
    top = std::clamp(top, 0, MaxTop(list));
    if (top == list.top) {
        return;
    }
    const int oldTop = list.top;
    // Changed before ScrollItems is called, which takes the new top from the list and only the old
    // one as an argument.
    list.top = top;
    if (list.verticalShown) {
        SetScrollPos(list.window, SB_VERT, top, true);
    }
    ScrollItems(list, oldTop);
}

void SetXOrigin(ListBox& list, int x) {
    x = std::clamp(x, 0, std::max(0, list.extent - Width(Client(list.window))));
    if (x == list.xOrigin) {
        return;
    }
    list.xOrigin = x;
    if (list.horizontalShown) {
        SetScrollPos(list.window, SB_HORZ, x, true);
    }
    InvalidateAll(list);
}

// The top nearest the current one that shows a valid item.
int TopShowing(ListBox& list, int index) {
    if (index < list.top) {
        return index;
    }
    int room = Height(Client(list.window));
    int used = 0;
    int top = index + 1;
    while (top > list.top && used + list.HeightOf(top - 1) <= room) {
        used += list.HeightOf(top - 1);
        --top;
    }
    // If the item alone is taller than the window, the walk ends at index + 1; the minimum makes
    // the item itself the top.
    return top > list.top ? std::min(top, index) : list.top;
}

void EnsureVisible(ListBox& list, int index) {
    if (!list.Valid(index)) {
        return;
    }
    if (const int top = TopShowing(list, index); top != list.top) {
        SetTop(list, top);
    }
}

// A move to an item that scrolls by a page or more draws the list whole: made before the selection
// changes, it spares drawing the items that change first, only to draw them again.
void ScrollFirstWhenDrawnWhole(ListBox& list, int index) {
    if (!list.Valid(index) || !CanDraw(list) || list.repaintPending) {
        return;
    }
    // Clamped as SetTop will clamp it, so that the distance measured is the one really scrolled.
    // After such a scroll repaintPending is set, and RedrawSelection skips its drawing.
    const int top = std::clamp(TopShowing(list, index), 0, MaxTop(list));
    if (top != list.top && ScrollDistance(list, list.top, top) >= Height(Client(list.window))) {
        EnsureVisible(list, index);
    }
}

// Where a scroll bar's request leads from the current position; the callers keep it in range.
int ScrollTarget(WPARAM code, int current, int line, int page, int thumb, int end) {
    switch (code) {
    case SB_LINEUP:
        return current - line;
    case SB_LINEDOWN:
        return current + line;
    case SB_PAGEUP:
        return current - page;
    case SB_PAGEDOWN:
        return current + page;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        return thumb;
    case SB_TOP:
        return 0;
    case SB_BOTTOM:
        return end;
    default:
        // Codes that ask for no movement, such as the end of scrolling, keep the position, and the
        // setters then return early.
        return current;
    }
}

// Vertically by items, horizontally by pixels.
void VerticalScroll(ListBox& list, WPARAM code, int thumb) {
    // One item less than what fits, so that a page keeps one item of the last in view: 6 visible
    // items give a page of 5. VK_PRIOR and VK_NEXT use the same measure.
    int page = std::max(1, VisibleFrom(list, list.top) - 1);
    SetTop(list, ScrollTarget(code, list.top, 1, page, thumb, list.Count()));
}

void HorizontalScroll(ListBox& list, WPARAM code, int thumb) {
    int line = std::max(1, list.itemHeight / 2);
    int page = Width(Client(list.window));
    SetXOrigin(list, ScrollTarget(code, list.xOrigin, line, page, thumb, list.extent));
}

// ---- Selection -------------------------------------------------------------------------------------

void Notify(ListBox& list, WORD code) {
    if (list.combo || (!list.Notifies() && code != LBN_ERRSPACE)) {
        return;
    }
    WPARAM id = static_cast<WPARAM>(GetDlgCtrlID(list.window));
    SendMessage(GetParent(list.window), WM_COMMAND, id, MAKELONG(list.window.value, code));
}

// Moves the focus rectangle and scrolls the item into view; the selection is not touched and
// nobody is notified.
void MoveCaret(ListBox& list, int index) {
    if (!list.Valid(index)) {
        return;
    }
    // Remembered first, because taking the rectangle off clears the flag that says whether to put
    // it back.
    bool shown = list.focusShown;
    if (index != list.caret) {
        ShowFocusRect(list, false);
        list.caret = index;
    }
    EnsureVisible(list, index);
    ShowFocusRect(list, shown || WantsFocusRect(list));
}

// Single selection: answers whether it changed.
bool SelectOnly(ListBox& list, int index) {
    if (index == list.current) {
        return false;
    }
    int old = list.current;
    // Set before the two redraws: the old item must already look unselected and the new one
    // selected.
    list.current = list.Valid(index) ? index : -1;
    RedrawSelection(list, old);
    RedrawSelection(list, list.current);
    return true;
}

// The index must be valid. Flag and selectedCount change together here, and the result tells the
// caller whether there is anything to notify about.
bool SetSelected(ListBox& list, int index, bool selected) {
    Item& item = list.At(index);
    if (item.selected == selected) {
        return false;
    }
    item.selected = selected;
    list.selectedCount += selected ? 1 : -1;
    RedrawSelection(list, index);
    return true;
}

// Multiple and extended selection: items first..last selected, every other one not.
bool SelectRangeOnly(ListBox& list, int first, int last) {
    // The ends may come in either order, as when a Shift range runs upwards from its anchor: 5 and
    // 2 become 2 to 5.
    if (first > last) {
        std::swap(first, last);
    }
    bool changed = false;
    if (list.selectedCount > 0) {
        // Ends as soon as nothing is selected any more, so a single selected item near the top
        // does not cost a walk over the whole list.
        for (int i = 0; i < list.Count() && list.selectedCount > 0; ++i) {
            if ((i < first || i > last) && list.At(i).selected) {
                changed |= SetSelected(list, i, false);
            }
        }
    }
    for (int i = std::max(first, 0); i <= last && i < list.Count(); ++i) {
        // Items that were selected already are not redrawn, so extending a range by one item draws
        // just that item.
        changed |= SetSelected(list, i, true);
    }
    return changed;
}

// The user moved to an item (a key or the mouse): what that selects depends on the mode.
void UserMoveTo(ListBox& list, int index, bool shift, bool control) {
    if (!list.Valid(index)) {
        return;
    }
    ScrollFirstWhenDrawnWhole(list, index);
    bool changed = false;
    switch (list.selection) {
    case Selection::Single:
        changed = SelectOnly(list, index);
        break;
    case Selection::Multiple:
        // Here a move only takes the caret along; Space or a click does the selecting.
        break;
    case Selection::Extended:
        // Control alone moves the caret and leaves the selection and the anchor as they are.
        // Control with Shift counts as Shift.
        if (control && !shift) {
            break;
        }
        if (!shift) {
            // Without Shift the item becomes the new anchor, and the range is that one item. A
            // click on 3 and a Shift click on 7 select 3 to 7; a Shift click on 1 then selects 1
            // to 3, as the anchor stays at 3.
            list.anchor = index;
        }
        changed = SelectRangeOnly(list, list.anchor, index);
        break;
    }
    // The caret moves before the parent is notified, so a handler that asks for selection or caret
    // gets the final state.
    MoveCaret(list, index);
    if (changed) {
        Notify(list, LBN_SELCHANGE);
    }
}

// ---- Items -----------------------------------------------------------------------------------------

UINT Measure(ListBox& list, int index, DWORD data) {
    MEASUREITEMSTRUCT measure;
    measure.CtlType = list.combo ? ODT_COMBOBOX : ODT_LISTBOX;
    measure.CtlID = static_cast<UINT>(GetDlgCtrlID(Control(list)));
    measure.itemID = static_cast<UINT>(index);
    // Filled in beforehand, so an owner that does not answer leaves the default height in place.
    measure.itemHeight = static_cast<UINT>(list.itemHeight);
    measure.itemData = data;
    SendMessage(Owner(list), WM_MEASUREITEM, static_cast<WPARAM>(measure.CtlID), ToLParam(&measure));
    return measure.itemHeight;
}

// At least 1, because the fixed height is a divisor and a walk over variable heights has to
// advance; at most 255, because an item keeps its height in a BYTE. So 0 becomes 1 and 300 becomes
// 255.
int ClampHeight(long height) {
    return static_cast<int>(std::clamp<long>(height, 1, kMaximumItemHeight));
}

// What LB_ADDSTRING and LB_INSERTSTRING carry: a text, or without strings the item data itself.
Item MakeItem(ListBox& list, LPARAM lParam) {
    Item item;
    if (list.HasStrings()) {
        const char* text = FromLParam<const char>(lParam);
        item.text = text ? text : "";
    } else {
        item.data = static_cast<DWORD>(lParam);
    }
    return item;
}

// The index must lie between 0 and Count(). Returns it, or LB_ERRSPACE when the list is full.
LRESULT Insert(ListBox& list, int index, Item item) {
    if (list.Count() >= kMaximumItems) {
        Notify(list, LBN_ERRSPACE);
        return LB_ERRSPACE;
    }
    list.items.insert(static_cast<std::size_t>(index), std::move(item));
    if (list.Variable()) {
        // Measured once the item is in the list, so that an owner who asks the list about the item
        // while measuring finds it.
        list.At(index).height = static_cast<BYTE>(ClampHeight(Measure(list, index, list.At(index).data)));
    }
    // Keeps the same item selected: with current 2, an insertion at 1 or 2 makes it 3. No
    // selection is -1, which is below any index.
    if (list.current >= index) {
        ++list.current;
    }
    // Count() already includes the new item. In a list that was empty, caret and anchor stay 0 and
    // so land on the first item.
    if (list.caret >= index && list.Count() > 1) {
        ++list.caret;
    }
    if (list.anchor >= index && list.Count() > 1) {
        ++list.anchor;
    }
    // An insertion above the window shifts top too, so the items in view remain. One exactly at
    // top is shown as the new first item.
    if (index < list.top) {
        ++list.top;
    }
    UpdateScrollBars(list);
    if (!CanDraw(list)) {
        list.changedUnseen = true;
        return index;
    }
    // What lies from the new item down moved; found without walking past the bottom of the list.
    RECT client = Client(list.window);
    int y = 0;
    for (int i = list.top; i < index && y < client.bottom; ++i) {
        y += list.HeightOf(i);
    }
    if (y < client.bottom) {
        // With top 0, a height of 16 and index 3, everything from y = 48 down is repainted. An
        // item added below the bottom edge repaints nothing, which keeps filling a long list
        // cheap.
        RECT below{client.left, index < list.top ? 0 : y, client.right, client.bottom};
        InvalidateRect(list.window, &below, true);
    }
    return index;
}

LRESULT AddString(ListBox& list, LPARAM lParam) {
    Item item = MakeItem(list, lParam);
    std::size_t index = list.items.size();
    if ((list.style & LBS_SORT) && list.HasStrings()) {
        // A binary search for the first item that sorts after the text, so equal texts keep the
        // order in which they were added. It counts on the items being in order already;
        // LB_INSERTSTRING places an item where it is told, whatever the style.
        index = list.items.UpperBound(item.text, [](const std::string& key, const Item& other) {
            return lstrcmp(key.c_str(), other.text.c_str()) < 0;
        });
    }
    return Insert(list, static_cast<int>(index), std::move(item));
}

LRESULT DeleteString(ListBox& list, int index) {
    if (!list.Valid(index)) {
        return LB_ERR;
    }
    // Taken off while the caret still names the item on which the rectangle is drawn.
    ShowFocusRect(list, false);
    if (list.At(index).selected) {
        --list.selectedCount;
    }
    list.items.erase(static_cast<std::size_t>(index));
    // Deleting the selected item leaves no selection; deleting one before it moves the index
    // along, so 4 becomes 3.
    if (list.current == index) {
        list.current = -1;
    } else if (list.current > index) {
        --list.current;
    }
    // If the caret's own item goes, the caret stays and names the item that moved up, unless it
    // was the last: in a list of 5 with the caret at 4, deleting 4 gives 3. The anchor follows the
    // same rule.
    if (list.caret > index || list.caret >= list.Count()) {
        list.caret = std::max(0, list.caret - 1);
    }
    if (list.anchor > index || list.anchor >= list.Count()) {
        list.anchor = std::max(0, list.anchor - 1);
    }
    if (index < list.top) {
        --list.top;
    }
    UpdateScrollBars(list);
    InvalidateAll(list);
    return list.Count();
}

// Drops the items and with them every index and the scroll position; font, tab stops, item height
// and extent remain.
void ResetContent(ListBox& list) {
    ShowFocusRect(list, false);
    list.items.clear();
    list.current = -1;
    list.caret = 0;
    list.anchor = 0;
    list.selectedCount = 0;
    list.top = 0;
    list.xOrigin = 0;
    UpdateScrollBars(list);
    InvalidateAll(list);
}

// LB_FINDSTRING and LB_FINDSTRINGEXACT: from the item after start, round to start itself.
LRESULT Find(ListBox& list, int start, const char* text, bool exact) {
    if (list.Count() == 0 || !text) {
        return LB_ERR;
    }
    std::size_t length = std::strlen(text);
    // An invalid start, such as -1, begins at the first item. With 5 items and start 3 the order
    // is 4, 0, 1, 2, 3.
    int first = list.Valid(start) ? start + 1 : 0;
    for (int n = 0; n < list.Count(); ++n) {
        int i = (first + n) % list.Count();
        const Item& item = list.At(i);
        if (!list.HasStrings()) {
            if (item.data == static_cast<DWORD>(reinterpret_cast<std::uintptr_t>(text))) {
                return i;
            }
            continue;
        }
        // Both ways ignore case. A prefix needs an item at least as long as the text, so "ab"
        // finds "Abacus" but not "a"; an empty prefix matches the first item looked at.
        if (exact ? lstrcmpi(item.text.c_str(), text) == 0
                  : item.text.size() >= length && lstrcmpi(item.text.substr(0, length).c_str(), text) == 0) {
            return i;
        }
    }
    return LB_ERR;
}

// The buffer's size is not passed, so the caller must provide for the text and its terminator: one
// more than LB_GETTEXTLEN answers. The length returned leaves the terminator out.
LRESULT GetText(ListBox& list, int index, char* buffer) {
    if (!list.Valid(index) || !buffer) {
        return LB_ERR;
    }
    const Item& item = list.At(index);
    if (!list.HasStrings()) {
        std::memcpy(buffer, &item.data, sizeof item.data);
        return sizeof item.data;
    }
    std::memcpy(buffer, item.text.c_str(), item.text.size() + 1);
    return static_cast<LRESULT>(item.text.size());
}

void SetTabStops(ListBox& list, int count, const int* stops) {
    list.tabStops.clear();
    // Dialog units: a quarter of the average character width.
    int quarter = 0;
    {
        ListDC dc(list);
        TEXTMETRIC metrics;
        GetTextMetrics(dc.Get(), &metrics);
        // This is the whole average width; the quarter is taken below, after multiplying, so that
        // less is lost to rounding. A stop at 6 with a width of 7 gives 42 / 4 = 10 pixels.
        quarter = metrics.tmAveCharWidth;
    }
    if (count == 0 || !stops) {
        return; // every eight characters, TabbedTextOut's own
    }
    for (int i = 0; i < count; ++i) {
        list.tabStops.push_back(stops[i] * quarter / 4);
    }
}

// Measured with the list's font, or with the DC's own if none has been set.
int FontHeight(ListBox& list) {
    ListDC dc(list);
    TEXTMETRIC metrics;
    GetTextMetrics(dc.Get(), &metrics);
    return metrics.tmHeight;
}

// ---- What the program asks ------------------------------------------------------------------------
// Unlike the user's doing, none of these notifies the parent.

LRESULT SetCurrent(ListBox& list, int index) {
    if (list.selection != Selection::Single) {
        return LB_ERR;
    }
    if (index == -1) {
        SelectOnly(list, -1);
    }
    if (!list.Valid(index)) {
        return LB_ERR; // also for -1, which empties the selection
    }
    // Before the selection changes, for the reason given there; MoveCaret afterwards handles the
    // shorter scrolls.
    ScrollFirstWhenDrawnWhole(list, index);
    SelectOnly(list, index);
    MoveCaret(list, index);
    return index;
}

// Multiple and extended selection: items first to last.
LRESULT SelectRange(ListBox& list, int first, int last, bool selected) {
    if (list.selection == Selection::Single) {
        return LB_ERR;
    }
    // The range is cut to the items that exist, and one with first beyond last changes nothing.
    // Caret and anchor stay where they are.
    for (int i = std::max(first, 0); i <= std::min(last, list.Count() - 1); ++i) {
        SetSelected(list, i, selected);
    }
    return LB_OKAY;
}

// One item, or -1 for all.
LRESULT SetSelection(ListBox& list, int index, bool selected) {
    if (index == -1) {
        return SelectRange(list, 0, list.Count() - 1, selected);
    }
    return list.Valid(index) ? SelectRange(list, index, index, selected) : LB_ERR;
}

// Writes the indexes in ascending order, at most room of them, and returns how many it wrote;
// without a buffer that is 0.
LRESULT SelectedItems(ListBox& list, int room, int* out) {
    if (list.selection == Selection::Single) {
        return LB_ERR;
    }
    int written = 0;
    for (int i = 0; out && i < list.Count() && written < room; ++i) {
        if (list.At(i).selected) {
            out[written++] = i;
        }
    }
    return written;
}

LRESULT GetItemHeight(ListBox& list, int index) {
    if (!list.Variable()) {
        return list.itemHeight;
    }
    if (!list.Valid(index)) {
        // An empty list of variable heights has no item to ask, so it answers with the default.
        return list.Count() == 0 ? list.itemHeight : LB_ERR;
    }
    return list.HeightOf(index);
}

LRESULT SetItemHeight(ListBox& list, int index, LPARAM height) {
    // Unlike a measured height, one out of range is refused and not clamped. The index matters
    // only with variable heights.
    if (height < 1 || height > kMaximumItemHeight || (list.Variable() && !list.Valid(index))) {
        return LB_ERR;
    }
    if (list.Variable()) {
        list.At(index).height = static_cast<BYTE>(height);
    } else {
        list.itemHeight = static_cast<int>(height);
    }
    UpdateScrollBars(list);
    InvalidateAll(list);
    return LB_OKAY;
}

// ---- Input -----------------------------------------------------------------------------------------

bool KeyDown(int key) {
    // The high bit says that the key is down; the low one is the toggle state and must not count.
    return (GetKeyState(key) & 0x8000) != 0;
}

void OnKey(ListBox& list, WORD key) {
    if (list.Count() == 0) {
        return;
    }
    bool shift = KeyDown(VK_SHIFT);
    bool control = KeyDown(VK_CONTROL);
    int page = std::max(1, VisibleFrom(list, list.top) - 1);
    int target = 0;
    switch (key) {
    case VK_UP:
    case VK_LEFT:
        target = list.caret - 1;
        break;
    case VK_DOWN:
    case VK_RIGHT:
        target = list.caret + 1;
        break;
    case VK_PRIOR:
        target = list.caret - page;
        break;
    case VK_NEXT:
        target = list.caret + page;
        break;
    case VK_HOME:
        target = 0;
        break;
    case VK_END:
        target = list.Count() - 1;
        break;
    case VK_SPACE:
        // Space toggles the caret's item in multiple selection. In extended selection it does so
        // only with Control; otherwise it selects like a click there, with Shift as a range from
        // the anchor.
        if (list.selection == Selection::Multiple) {
            SetSelected(list, list.caret, !list.At(list.caret).selected);
            Notify(list, LBN_SELCHANGE);
        } else if (list.selection == Selection::Extended) {
            if (control) {
                list.anchor = list.caret;
                SetSelected(list, list.caret, !list.At(list.caret).selected);
                Notify(list, LBN_SELCHANGE);
            } else {
                UserMoveTo(list, list.caret, shift, false);
            }
        }
        return;
    default:
        return;
    }
    bool arrow = key == VK_UP || key == VK_DOWN || key == VK_LEFT || key == VK_RIGHT;
    if (arrow && list.selection == Selection::Single && list.current < 0) {
        target = list.caret; // the first arrow selects where the caret is
    }
    target = std::clamp(target, 0, list.Count() - 1);
    // A key that leads nowhere, such as Down on the last item, ends here without a notification.
    // In single selection it still goes on if the caret's item is not the selected one, so that
    // Home selects item 0 when nothing is selected.
    if (target == list.caret && !(list.selection == Selection::Single && list.current != target)) {
        return;
    }
    UserMoveTo(list, target, shift, control);
}

void OnChar(ListBox& list, char c) {
    if (!list.HasStrings() || list.Count() == 0 || static_cast<unsigned char>(c) < ' ') {
        return;
    }
    char wanted = AnsiUpperChar(c);
    // The search begins after the caret, so typing the same letter again steps through the items
    // that start with it. With nothing selected in single selection it begins at the first item.
    int from = list.selection == Selection::Single && list.current < 0 ? -1 : list.caret;
    for (int n = 1; n <= list.Count(); ++n) {
        // Wraps round at the end: with 5 items and from 3 the order is 4, 0, 1, 2, 3, so the
        // caret's own item comes last.
        int i = ((from + n) % list.Count() + list.Count()) % list.Count();
        const std::string& text = list.At(i).text;
        if (!text.empty() && AnsiUpperChar(text[0]) == wanted) {
            UserMoveTo(list, i, false, false);
            return;
        }
    }
}

void OnButtonDown(ListBox& list, POINT point, WPARAM keys) {
    // The focus runs its owner's handlers, which may destroy this list with its state: ask by handle.
    const HWND window = list.window;
    if (!list.combo && GetFocus() != window) {
        SetFocus(window);
    }
    // Nothing may be read from list between SetFocus and this test, as the reference may be dead
    // by then.
    if (!IsWindow(window)) {
        return;
    }
    // A dropped list holds the capture, so presses elsewhere arrive here as well.
    if (list.combo && !PtInRect(Client(list.window), point)) {
        ComboListCancelled(list.combo); // which takes the capture back
        return;
    }
    list.tracking = true;
    list.pointer = point;
    // Taken even when the press is below the last item, so that the user can drag from there up
    // onto the items.
    SetCapture(list.window);
    int index = ItemAt(list, point);
    if (index < 0) {
        return;
    }
    bool shift = (keys & MK_SHIFT) != 0;
    bool control = (keys & MK_CONTROL) != 0;
    // These clicks toggle one item and leave the others alone. The item also becomes the anchor,
    // from which a later Shift click extends the selection.
    if (list.selection == Selection::Multiple ||
        (list.selection == Selection::Extended && control && !shift)) {
        list.anchor = index;
        SetSelected(list, index, !list.At(index).selected);
        MoveCaret(list, index);
        Notify(list, LBN_SELCHANGE);
        return;
    }
    UserMoveTo(list, index, shift, false);
}

// While the button is held: follow the pointer, and scroll when it is above or below the list.
void OnTrack(ListBox& list, POINT point) {
    RECT client = Client(list.window);
    if (list.combo && !list.tracking) {
        // Open and waiting: the highlight follows the pointer over the items.
        int index = PtInRect(client, point) ? ItemAt(list, point) : -1;
        if (index >= 0) {
            SelectOnly(list, index);
        }
        return;
    }
    bool outside = point.y < 0 || point.y >= client.bottom;
    if (outside) {
        // No mouse messages come while the pointer rests outside, so a timer keeps the scrolling
        // going. Setting it again under the same number replaces the running one.
        SetTimer(list.window, kScrollTimer, kScrollPeriod, nullptr);
    } else {
        KillTimer(list.window, kScrollTimer);
    }
    // Above the list this is the item before top, or -1 at the very start, which is invalid and
    // stops here. The -2 marks a pointer below the client area and keeps it apart from the -1 of
    // an empty space inside it.
    int index = point.y < 0 ? list.top - 1 : point.y >= client.bottom ? -2 : ItemAt(list, point);
    if (index == -2) {
        // The first item after those that show whole: with top 10 and 6 visible it is 16, and
        // moving to it scrolls the list down.
        index = list.top + VisibleFrom(list, list.top);
    }
    if (!list.Valid(index)) {
        return;
    }
    if (list.selection == Selection::Multiple) {
        MoveCaret(list, index);
    } else {
        // In extended selection dragging counts as Shift, so the range grows and shrinks between
        // the anchor and the pointer.
        UserMoveTo(list, index, list.selection == Selection::Extended, false);
    }
}

void OnButtonUp(ListBox& list, POINT point) {
    KillTimer(list.window, kScrollTimer);
    bool wasTracking = list.tracking;
    list.tracking = false;
    if (list.combo) {
        // The release of the click that opened the list keeps it open; one on an item chooses it.
        if (PtInRect(Client(list.window), point) && ItemAt(list, point) >= 0) {
            SelectOnly(list, ItemAt(list, point));
            ComboListChosen(list.combo);
        }
        // The capture is kept, and with tracking now off the list goes on following the pointer as
        // an open, waiting one.
        return;
    }
    // A release without a press in this list, such as the one after a double click, leaves the
    // capture alone.
    if (wasTracking && GetCapture() == list.window) {
        ReleaseCapture();
    }
}

// Does not release the capture; that is for the caller, as a dropped list leaves it to its combo
// box.
void EndTracking(ListBox& list) {
    KillTimer(list.window, kScrollTimer);
    list.tracking = false;
}

// ---- The procedure -----------------------------------------------------------------------------------

LRESULT Create(HWND window, const CREATESTRUCT& create, bool dropped) {
    auto* list = new ListBox{window, HWND{}};
    // Attached before the set-up below, because showing or hiding bars can send WM_SIZE to this
    // window, and its handler needs the state.
    SetWindowPtr(window, 0, list);
    if (dropped) {
        const auto* link = static_cast<const ComboListLink*>(create.lpCreateParams);
        // Needed before the first Measure, which finds the owner and the control's number through
        // it.
        list->combo = link ? link->combo : HWND{};
    }
    list->style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
    // Extended selection wins when both styles are given.
    list->selection = list->style & LBS_EXTENDEDSEL   ? Selection::Extended
                      : list->style & LBS_MULTIPLESEL ? Selection::Multiple
                                                      : Selection::Single;
    list->redraw = (list->style & LBS_NOREDRAW) == 0;
    list->verticalShown = (list->style & WS_VSCROLL) != 0;
    list->horizontalShown = (list->style & WS_HSCROLL) != 0;
    // Also the height offered to an owner who measures; with variable heights it remains the
    // default for every new item.
    list->itemHeight = FontHeight(*list);
    if (list->style & LBS_OWNERDRAWFIXED) {
        list->itemHeight = ClampHeight(Measure(*list, 0, 0));
    }
    if (list->style & LBS_USETABSTOPS) {
        SetTabStops(*list, 0, nullptr);
    }
    bool redraw = list->redraw;
    // Switched on for this one call, since UpdateScrollBars does nothing while redrawing is off,
    // and a list created with LBS_NOREDRAW would keep bars that an empty list does not need.
    list->redraw = true;
    UpdateScrollBars(*list);
    list->redraw = redraw;
    return 0;
}

// A control may keep WM_NCDESTROY (or WM_DESTROY) from the class: the first of the two frees.
void Destroy(HWND window) {
    ListBox* list = StateOf(window);
    if (!list) {
        return;
    }
    KillTimer(window, kScrollTimer);
    // Cleared before the state is freed, so that later messages find none and go to DefWindowProc,
    // and a second call returns early.
    SetWindowPtr(window, 0, nullptr);
    delete list;
}

LRESULT Handle(ListBox& list, UINT message, WPARAM wParam, LPARAM lParam) {
    // The sign is kept, so a low word of 0xFFFF is -1. Only messages that carry an item index in
    // wParam use this.
    int index = static_cast<SHORT>(wParam);
    switch (message) {
    case WM_PAINT:
        Paint(list);
        return 0;
    case WM_ERASEBKGND:
        return 1; // WM_PAINT erases what it paints
    case WM_SIZE:
        UpdateScrollBars(list);
        return 0;
    case WM_SETFONT:
        list.font = HFONT{wParam};
        // An owner-drawn list keeps its heights: they came from the owner, not from the font.
        if (!list.OwnerDrawn()) {
            list.itemHeight = FontHeight(list);
        }
        UpdateScrollBars(list);
        if (lParam) {
            InvalidateAll(list);
        }
        return 0;
    case WM_GETFONT:
        return list.font.value;
    case WM_SETREDRAW:
        list.redraw = wParam != 0;
        if (list.redraw) {
            UpdateScrollBars(list);
            if (list.changedUnseen) {
                // Cleared before the call and not after: if the window is hidden, InvalidateAll
                // sets the flag again and the change is still remembered.
                list.changedUnseen = false;
                InvalidateAll(list);
            }
        }
        return 0;
    case WM_ENABLE:
        InvalidateAll(list);
        return 0;
    case WM_SETFOCUS:
        ShowFocusRect(list, true);
        Notify(list, LBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        ShowFocusRect(list, false);
        Notify(list, LBN_KILLFOCUS);
        return 0;
    case WM_GETDLGCODE:
        // Asks the dialog manager to pass arrow keys and characters on to the list instead of
        // using them for moving between controls.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN:
        OnKey(list, wParam);
        return 0;
    case WM_CHAR:
        OnChar(list, static_cast<char>(wParam));
        return 0;
    case WM_LBUTTONDOWN:
        OnButtonDown(list, MAKEPOINT(lParam), wParam);
        return 0;
    case WM_MOUSEMOVE:
        if (GetCapture() == list.window) {
            list.pointer = MAKEPOINT(lParam);
            OnTrack(list, list.pointer);
        }
        return 0;
    case WM_LBUTTONUP:
        OnButtonUp(list, MAKEPOINT(lParam));
        return 0;
    // A double click selects nothing and takes no capture: the first click did both.
    case WM_LBUTTONDBLCLK:
        Notify(list, LBN_DBLCLK);
        return 0;
    case WM_TIMER: {
        if (wParam != kScrollTimer) {
            break;
        }
        // No new position comes with the timer, so the last one seen by WM_MOUSEMOVE or the press
        // is used again.
        POINT point = list.pointer;
        RECT client = Client(list.window);
        if (point.y < 0) {
            SetTop(list, list.top - 1);
        } else if (point.y >= client.bottom) {
            SetTop(list, list.top + 1);
        }
        OnTrack(list, point);
        return 0;
    }
    case WM_CANCELMODE:
        EndTracking(list);
        if (list.combo) {
            // Nothing of the list may be touched after this call, which is why the capture below
            // is dealt with only for an ordinary list.
            ComboListCancelled(list.combo); // it cannot stay down without the mouse
            return 0;
        }
        if (GetCapture() == list.window) {
            ReleaseCapture();
        }
        return 0;
    case WM_MOUSEWHEEL: {
        // A value of 240 is two notches and moves top up by 6 items. The division drops anything
        // short of a full notch.
        int notches = static_cast<SHORT>(wParam) / kWheelDelta;
        SetTop(list, list.top - notches * kWheelLines);
        return 0;
    }
    case WM_VSCROLL:
        VerticalScroll(list, wParam, static_cast<SHORT>(LOWORD(lParam)));
        return 0;
    case WM_HSCROLL:
        HorizontalScroll(list, wParam, static_cast<SHORT>(LOWORD(lParam)));
        return 0;

    case LB_ADDSTRING:
        return AddString(list, lParam);
    case LB_INSERTSTRING:
        if (index == -1) {
            index = list.Count();
        }
        // An index equal to the count is allowed and appends.
        if (index < 0 || index > list.Count()) {
            return LB_ERR;
        }
        return Insert(list, index, MakeItem(list, lParam));
    case LB_DELETESTRING:
        return DeleteString(list, index);
    case LB_RESETCONTENT:
        ResetContent(list);
        return LB_OKAY;
    case LB_GETCOUNT:
        return list.Count();
    case LB_GETTEXT:
        return GetText(list, index, FromLParam<char>(lParam));
    case LB_GETTEXTLEN:
        if (!list.Valid(index)) {
            return LB_ERR;
        }
        return list.HasStrings() ? static_cast<LRESULT>(list.At(index).text.size()) : LRESULT{sizeof(DWORD)};
    case LB_GETITEMDATA:
        return list.Valid(index) ? static_cast<LRESULT>(list.At(index).data) : LB_ERR;
    case LB_SETITEMDATA:
        if (!list.Valid(index)) {
            return LB_ERR;
        }
        list.At(index).data = static_cast<DWORD>(lParam);
        return LB_OKAY;
    case LB_SETCURSEL:
        return SetCurrent(list, index);
    case LB_GETCURSEL:
        if (list.selection == Selection::Single) {
            // No selection is -1, the same value as LB_ERR, so it needs no case of its own. The
            // other modes answer with the caret.
            return list.current;
        }
        return list.Count() > 0 ? list.caret : LB_ERR;
    case LB_SETSEL:
        // Here the index travels in lParam and wParam says whether to select, the reverse of most
        // item messages. Index -1 means all items.
        return SetSelection(list, static_cast<SHORT>(LOWORD(lParam)), wParam != 0);
    case LB_GETSEL:
        return list.Valid(index) ? LRESULT{list.IsSelected(index)} : LB_ERR;
    case LB_GETSELCOUNT:
        return list.selection == Selection::Single ? LB_ERR : list.selectedCount;
    case LB_GETSELITEMS:
        return SelectedItems(list, static_cast<int>(wParam), FromLParam<int>(lParam));
    case LB_SELITEMRANGE:
        return SelectRange(list, LOWORD(lParam), HIWORD(lParam), wParam != 0);
    case LB_SELECTSTRING: {
        LRESULT found = Find(list, index, FromLParam<const char>(lParam), false);
        // Only single selection can take the found item as its current one; the other modes answer
        // with an error.
        return found == LB_ERR || list.selection != Selection::Single
                   ? LB_ERR
                   : SetCurrent(list, static_cast<int>(found));
    }
    case LB_FINDSTRING:
        return Find(list, index, FromLParam<const char>(lParam), false);
    case LB_FINDSTRINGEXACT:
        return Find(list, index, FromLParam<const char>(lParam), true);
    case LB_GETTOPINDEX:
        return list.top;
    case LB_SETTOPINDEX:
        if (!list.Valid(index)) {
            return LB_ERR;
        }
        // Clamped on the way, so near the end the list may settle on a smaller top and still
        // answer LB_OKAY.
        SetTop(list, index);
        return LB_OKAY;
    case LB_GETITEMRECT: {
        // The first item's place is known even in an empty list.
        if ((!list.Valid(index) && !(index == 0 && list.Count() == 0)) || !lParam) {
            return LB_ERR;
        }
        *FromLParam<RECT>(lParam) = ItemRect(list, index);
        return LB_OKAY;
    }
    case LB_GETCARETINDEX:
        return list.caret;
    case LB_SETCARETINDEX:
        if (!list.Valid(index)) {
            return LB_ERR;
        }
        MoveCaret(list, index);
        return LB_OKAY;
    case LB_GETITEMHEIGHT:
        return GetItemHeight(list, index);
    case LB_SETITEMHEIGHT:
        return SetItemHeight(list, index, lParam);
    case LB_SETTABSTOPS:
        if (!(list.style & LBS_USETABSTOPS)) {
            return false;
        }
        SetTabStops(list, static_cast<int>(wParam), FromLParam<const int>(lParam));
        InvalidateAll(list);
        return true;
    case LB_GETHORIZONTALEXTENT:
        return list.extent;
    case LB_SETHORIZONTALEXTENT:
        if (static_cast<int>(wParam) != list.extent) {
            list.extent = static_cast<int>(wParam);
            UpdateScrollBars(list);
            InvalidateAll(list);
        }
        return 0;
    default:
        break;
    }
    return DefWindowProc(list.window, message, wParam, lParam);
}

LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool dropped) {
    switch (message) {
    case WM_CREATE:
        return Create(window, *FromLParam<const CREATESTRUCT>(lParam), dropped);
    case WM_DESTROY:
    case WM_NCDESTROY:
        Destroy(window);
        return DefWindowProc(window, message, wParam, lParam);
    default:
        break;
    }
    ListBox* list = StateOf(window);
    // True before WM_CREATE has made the state and after it has been freed; the default procedure
    // handles those messages.
    if (!list) {
        return DefWindowProc(window, message, wParam, lParam);
    }
    return Handle(*list, message, wParam, lParam);
}

LRESULT ListBoxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Procedure(window, message, wParam, lParam, false);
}

// Differs from the ordinary procedure only at creation: here lpCreateParams is read as a
// ComboListLink, while in a plain "ListBox" it is ignored.
LRESULT ComboListProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Procedure(window, message, wParam, lParam, true);
}

WNDCLASS MakeListBoxClass() {
    return StandardClass("ListBox", ListBoxProcedure, CS_DBLCLKS | CS_PARENTDC, IDC_ARROW);
}

WNDCLASS MakeComboListClass() {
    WNDCLASS windowClass = MakeListBoxClass();
    // Replaces the flags of "ListBox". Without CS_DBLCLKS a quick second press arrives as an
    // ordinary button down, and CS_SAVEBITS lets the system restore what the dropped list covered.
    windowClass.style = CS_SAVEBITS;
    windowClass.lpfnWndProc = ComboListProcedure;
    windowClass.lpszClassName = kComboListClass;
    return windowClass;
}

// Runs while the program's static objects are set up. The second class is added only if the first
// one was.
const bool registered = AddStandardClass(MakeListBoxClass) && AddStandardClass(MakeComboListClass);

} // namespace

void ComboListTrack(HWND list) {
    if (ListBox* state = StateOf(list)) {
        // The list did not see the press that opened it, so it is told to behave as if it had:
        // with tracking on, moving the pointer selects and scrolls as in a drag. A window without
        // state is ignored.
        state->tracking = true;
        SetCapture(list);
    }
}
