// The window manager's records, shared by the files of USER and the desktop. Inside USER only.
#pragma once

#include "platform/handle_table.h"
#include "platform/internal/region.h"
#include "platform/internal/surface.h"
#include "platform/user.h"

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace user {

struct WindowClass {
    WNDCLASS info;
    std::string name;
    bool standard = false;
};

// A standard scroll bar of a window (WS_VSCROLL, WS_HSCROLL).
struct ScrollBar {
    int minimum = 0;
    int maximum = 100;
    int position = 0;
    bool disabled = false;
};

// How far outside its window a control may draw its frame on the parent from WM_NCPAINT; a parent that
// repaints that close to a child asks the child for its frame again, so the frame survives the erase,
// and a child that moves or hides has the parent repaint as far, so the frame goes with it.
constexpr int kFrameReach = 4;

struct ChildPlaces;

struct Window {
    HWND handle;
    std::shared_ptr<WindowClass> windowClass; // outlives an unregistration while the window lives
    WNDPROC procedure = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    WORD id = 0;
    HINSTANCE instance;
    std::string text;
    HWND parent;
    std::vector<HWND> children; // Z order, the topmost first
    RECT rect;                  // in the parent's client coordinates; on the screen for a top-level window
    RECT client;                // relative to the window's top-left corner
    std::vector<BYTE> words;
    Region update; // client coordinates
    bool erase = false;
    bool frame = false; // WM_NCPAINT is due
    bool internalPaint = false;
    bool paintBelow = true;         // it or a window inside it may need painting
    unsigned paintSerial = 0;       // counts BeginPaint
    bool paintBegun = false;        // BeginPaint was called in answer to the last WM_PAINT
    bool painting = false;          // answering WM_PAINT now
    bool sunkWhilePainting = false; // sent itself to the bottom while it painted
    bool destroying = false;
    std::unique_ptr<Surface> surface;    // top-level windows only
    ScrollBar bars[2];                   // SB_HORZ, SB_VERT
    std::shared_ptr<ChildPlaces> places; // its children by place, once it has many
    // While it has few: its children's rects, at least a pixel, in stacking order; stale after any child
    // comes, goes, moves or restacks. Painting asks for the children near a window at every paint.
    mutable std::vector<std::pair<HWND, RECT>> placed;
    mutable bool placedStale = true;
    mutable unsigned long long surfaceOriginAt = 0;
    mutable unsigned long long ancestorsClipAt = 0;
    long long stackOrder = 0;    // among its siblings: the smaller, the nearer the top
    mutable RECT ancestorsClip;  // AncestorsClip, while no window has moved since
    RECT indexed;                // its rect as its parent's ChildPlaces holds it
    mutable POINT surfaceOrigin; // ClientOriginOnSurface, in the same way
    HWND topLevel;               // itself, or the top-level window it lies in
    mutable bool beneath = false;
    bool shown = false; // IsWindowVisible, kept as windows show and hide
};

struct PostedMessage {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

HandleTable<HWND, Window>& Windows();
std::vector<HWND>& TopLevels(); // the most recent first
HWND WindowUnder(HWND topLevel, POINT screen);
Window* Find(HWND window);
bool IsTopLevel(const Window& window);
Window* TopLevelOf(Window* window);
std::vector<HWND>& SiblingsOf(const Window& window); // a top-level window's are the other top-level ones

// A list of windows for one walk, in storage kept from the walks before: painting fills and reads
// several at every key. Walks nest, so each borrows its own.
class WindowList {
public:
    WindowList();
    explicit WindowList(const std::vector<HWND>& copy);
    WindowList(const WindowList&) = delete;
    WindowList& operator=(const WindowList&) = delete;
    ~WindowList();

    std::vector<HWND>& Items() { return items_; }

private:
    std::vector<HWND> items_;
};

// Children by place (children.cpp). ChildrenMeeting puts in `found`, the topmost first, every child whose
// rect, at least a pixel wide and high, meets the area (in the parent's client coordinates).
void ChildrenMeeting(const Window& parent, const RECT& area, std::vector<HWND>* found);
void ChildAdded(Window& parent, Window& child); // just put at the bottom of the children
void ChildRemoved(Window& parent, const Window& child);
void ChildMoved(Window& child);
void ChildrenRestacked(const Window& parent);

// Geometry, all in integers. The surface of a top-level window is its client area.
// Called wherever a window moves, is sized or restacked: the origins and clips worked out before are stale.
void LayoutChanged();
// Called when a window shows or hides, or loses its parent: sets `shown` through its descendants.
void ShownChanged(Window& window);
// What the client areas of every ancestor leave of the surface; `beneath` tells whether the window or an
// ancestor lies beneath a sibling.
RECT AncestorsClip(const Window& window, bool* beneath);
POINT ClientOriginOnScreen(const Window& window);
POINT ClientOriginOnSurface(const Window& window);
POINT WindowOriginOnSurface(const Window& window);
RECT WindowRectOnSurface(const Window& window);
RECT ClientRectOnSurface(const Window& window);
// The client area computed from a window rectangle (WM_NCCALCSIZE's default).
RECT DefaultClientArea(const Window& window, const RECT& windowRect);
void RecalculateClient(Window& window);

// Painting.
enum class DcKind { Client, Whole, Paint };
Region VisibleRegion(const Window& window, DcKind kind);
// CS_PARENTDC: the DCs of a window without a frame reach one pixel onto its parent.
bool ReachesParent(const Window& window);
void Invalidate(HWND window, const Region& clientArea, UINT flags);
// What a window's place no longer covers in its parent: the parent and the windows beneath repaint.
void InvalidateUncovered(HWND parent, const Region& parentArea);
void InvalidateWhole(HWND window);
void RetargetOpenDCs();
void CloseDCsOf(HWND window);
bool NeedsPaint(const Window& window);
// Called wherever a window may come to need painting (invalidated, its frame asked for), so that PaintAll
// walks only the windows that lead to it; without a window (a layout changed), it walks them all.
void PaintMayBeDue();
void PaintMayBeDue(Window& window);
void PaintNow(HWND window); // WM_NCPAINT and WM_PAINT as due
bool PaintAll();            // answers whether anything was painted
// The top-level windows drawn on since the last call, in place of what `taken` held.
void TakeTouchedSurfaces(std::vector<HWND>* taken);

// Messages.
bool DeliverPosted(); // answers whether anything was delivered
void DropPostedFor(HWND window);
void ClearQueue();
bool TimerPending(HWND window, UINT id);
void PostTimer(HWND window, UINT id, TIMERPROC procedure);
void DropPostedTimer(HWND window, UINT id);
bool Modal(); // a message box is up

// Input.
void WindowGoing(HWND window); // hidden, disabled or destroyed: capture and focus leave it
void ResetInput();
HCURSOR SystemCursor(const char* name);
void ShowCursor(HCURSOR cursor);

// Non-client area.
LRESULT NonClientHitTest(const Window& window, POINT screen);
void PaintNonClient(HWND window);
void NonClientButtonDown(HWND window, int hit, POINT screen);
bool ScrollBarTracking(HWND window); // a bar of this window holds the mouse
void ScrollBarMouse(POINT screen, UINT message);
void ResetScrollBars();
constexpr UINT kScrollTimerId = 0xFFF0;

// Timers.
void KillTimersOf(HWND window);
void ResetTimers();
DWORD Now();
void SetNow(DWORD now);
bool PostDueTimers();   // answers whether any was posted
long TimeToNextTimer(); // -1 without timers

// The caret.
void CaretOwnerGoing(HWND window);

// Classes.
std::shared_ptr<WindowClass> FindClass(const char* name);
void ResetClasses();

} // namespace user
