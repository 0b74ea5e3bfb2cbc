// Windows: the tree, creation and destruction, window words and text.
#include "platform/kernel.h"
#include "platform/user/state.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace user {

namespace {

// Set by the table's first use. Find reads it, so that the table's construction, inlined, does not make
// every lookup (dozens a key) save registers.
HandleTable<HWND, Window>* windowTable = nullptr;

} // namespace

// Each call also sets `windowTable`, the shortcut that Find takes.
HandleTable<HWND, Window>& Windows() {
    static HandleTable<HWND, Window> table("window");
    windowTable = &table;
    return table;
}

std::vector<HWND>& TopLevels() {
    static std::vector<HWND> windows;
    return windows;
}

// Any message sent may destroy a window, so code here keeps the handle across SendMessage and
// calls Find again, rather than trusting a Window pointer from before.
Window* Find(HWND window) {
    HandleTable<HWND, Window>* table = windowTable;
    if (table == nullptr) [[unlikely]] {
        table = &Windows();
    }
    return table->Find(window);
}

bool IsTopLevel(const Window& window) {
    return !window.parent;
}

// A window whose parent can no longer be found is also given the top-level list, though it is not
// in it.
std::vector<HWND>& SiblingsOf(const Window& window) {
    Window* parent = Find(window.parent);
    return parent != nullptr ? parent->children : TopLevels();
}

Window* TopLevelOf(Window* window) {
    return window != nullptr ? Find(window->topLevel) : nullptr;
}

namespace {

// Counts changes of layout, so that what a deep window inherits is worked out once between them.
unsigned long long& LayoutSerial() {
    static unsigned long long serial = 1;
    return serial;
}

} // namespace

// Raising the serial makes the cached origins and clips of all windows stale at once, without
// walking them; each is worked out again when next asked for.
void LayoutChanged() {
    ++LayoutSerial();
    PaintMayBeDue();
}

// Adds up the offsets from the top-level window down, whose own client origin is 0,0. A child at
// left 10 with a border of 1 starts at 11, and a frameless grandchild at left 5 in it starts at
// 16. Each ancestor's answer is cached on the way, so siblings share the work.
POINT ClientOriginOnSurface(const Window& window) {
    if (window.surfaceOriginAt != LayoutSerial()) {
        POINT origin{};
        if (const Window* parent = Find(window.parent)) {
            const POINT base = ClientOriginOnSurface(*parent);
            origin = {base.x + window.rect.left + window.client.left,
                      base.y + window.rect.top + window.client.top};
        }
        window.surfaceOrigin = origin;
        window.surfaceOriginAt = LayoutSerial();
    }
    return window.surfaceOrigin;
}

void ShownChanged(Window& window) {
    // An explicit stack in place of recursion. A window is handled before its children are pushed,
    // because each child's answer depends on its parent's new `shown`.
    std::vector<Window*> pending = {&window};
    while (!pending.empty()) {
        Window* current = pending.back();
        pending.pop_back();
        const Window* parent = Find(current->parent);
        // WS_VISIBLE alone is not enough: the parent must be shown too. A window that names a
        // parent which no longer exists counts as hidden.
        const bool shown =
            (current->style & WS_VISIBLE) && (!current->parent || (parent != nullptr && parent->shown));
        if (shown == current->shown) {
            continue; // and so are its descendants
        }
        current->shown = shown;
        for (HWND child : current->children) {
            if (Window* below = Find(child)) {
                pending.push_back(below);
            }
        }
    }
}

// The window's own rectangle is not part of the clip; callers cut by it themselves. Like the
// origins, the answer is kept until the layout serial changes.
RECT AncestorsClip(const Window& window, bool* beneath) {
    if (window.ancestorsClipAt != LayoutSerial()) {
        const Window* parent = Find(window.parent);
        if (parent == nullptr) {
            // Nothing clips a top-level window from above. These bounds are for intersecting only:
            // their width does not fit in an int.
            window.ancestorsClip = {INT_MIN, INT_MIN, INT_MAX, INT_MAX};
            window.beneath = false;
        } else {
            bool parentBeneath = false;
            window.ancestorsClip =
                Intersection(ClientRectOnSurface(*parent), AncestorsClip(*parent, &parentBeneath));
            // Anything but the parent's topmost child counts as beneath, whether or not a sibling
            // really overlaps it. The test for an empty list guards `front` for a window already
            // taken out of its parent.
            window.beneath =
                parentBeneath || parent->children.empty() || parent->children.front() != window.handle;
        }
        window.ancestorsClipAt = LayoutSerial();
    }
    *beneath = window.beneath;
    return window.ancestorsClip;
}

// Steps back from the client corner to the window's. For a top-level window with a frame the
// result is negative, as the frame lies outside its surface.
POINT WindowOriginOnSurface(const Window& window) {
    const POINT client = ClientOriginOnSurface(window);
    return {client.x - window.client.left, client.y - window.client.top};
}

// The surface of a top-level window is its client area.
POINT ClientOriginOnScreen(const Window& window) {
    // The surface origin stops at the top-level window's client area; adding where that area lies
    // on the screen completes the way.
    POINT origin = ClientOriginOnSurface(window);
    if (const Window* top = Find(window.topLevel)) {
        origin.x += top->rect.left + top->client.left;
        origin.y += top->rect.top + top->client.top;
    }
    return origin;
}

RECT WindowRectOnSurface(const Window& window) {
    const POINT origin = WindowOriginOnSurface(window);
    return RectAt(origin.x, origin.y, Width(window.rect), Height(window.rect));
}

RECT ClientRectOnSurface(const Window& window) {
    const POINT origin = ClientOriginOnSurface(window);
    return RectAt(origin.x, origin.y, Width(window.client), Height(window.client));
}

// The window procedure receives the window rectangle in the parent's coordinates and shrinks it in
// place. A window at 10,10,110,60 that answers 11,11,109,59 gets the client area 1,1,99,49,
// relative to its own corner.
void RecalculateClient(Window& window) {
    const HWND handle = window.handle;
    RECT area = window.rect;
    SendMessage(handle, WM_NCCALCSIZE, 0, ToLParam(&area));
    // The procedure may have destroyed the window. Its answer is also cut to the window, and an
    // empty one becomes a zero-sized area at the top-left corner, so `client` never reaches
    // outside or turns negative in size.
    if (Window* still = Find(handle)) {
        area = Intersection(area, still->rect);
        if (IsRectEmpty(area)) {
            area = RectAt(still->rect.left, still->rect.top, 0, 0);
        }
        still->client = Offset(area, -still->rect.left, -still->rect.top);
        LayoutChanged();
    }
}

namespace {

void Unlink(Window& window) {
    if (Window* parent = Find(window.parent)) {
        // The youngest usually goes first: look from the bottom.
        std::vector<HWND>& children = parent->children;
        // The search runs over reverse iterators, while `erase` wants a forward one:
        // `std::next(at).base()` is the forward iterator to the same element.
        const auto at = std::find(children.rbegin(), children.rend(), window.handle);
        if (at != children.rend()) {
            children.erase(std::next(at).base());
        }
        // Told after the list has changed, so that the index by place follows the children as they
        // now are.
        ChildRemoved(*parent, window);
    } else {
        std::erase(TopLevels(), window.handle);
    }
}

// Sends WM_PARENTNOTIFY up the tree, with the first child's handle in the low word and its id in
// the high word at every level. The climb ends after the first ancestor that is not itself a child
// window.
void NotifyParents(HWND child, WPARAM event) {
    const Window* window = Find(child);
    if (window == nullptr) {
        return;
    }
    const LPARAM detail = MAKELONG(child.value, window->id);
    for (HWND parent = window->parent; parent;) {
        const Window* current = Find(parent);
        if (current == nullptr) {
            break;
        }
        // Read before the message goes out, since the handler may destroy this parent and its
        // record with it.
        const HWND next = (current->style & WS_CHILD) ? current->parent : HWND{};
        SendMessage(parent, WM_PARENTNOTIFY, event, detail);
        parent = next;
    }
}

// Checks a window-word access; a class that reaches past its words is misbehaving.
BYTE* Words(HWND window, int offset, std::size_t size) {
    Window* found = Find(window);
    if (found == nullptr) {
        return nullptr;
    }
    // The whole value must fit: with cbWndExtra at 4, a LONG at offset 2 would end at 6 and is
    // refused, while a WORD there is fine. Negative offsets that no caller has handled end here
    // too.
    if (offset < 0 || static_cast<std::size_t>(offset) + size > found->words.size()) {
        ReportMisuse("window", "window words reached past cbWndExtra");
        return nullptr;
    }
    return found->words.data() + offset;
}

// Copied with memcpy because an offset need not be aligned for T. A refused access reads as zero.
template <class T>
T ReadWords(HWND window, int offset) {
    T value{};
    if (const BYTE* bytes = Words(window, offset, sizeof(T))) {
        std::memcpy(&value, bytes, sizeof(T));
    }
    return value;
}

// Answers the value replaced, or zero when the access was refused, in which case nothing is
// written.
template <class T>
T WriteWords(HWND window, int offset, T value) {
    T old{};
    if (BYTE* bytes = Words(window, offset, sizeof(T))) {
        std::memcpy(&old, bytes, sizeof(T));
        std::memcpy(bytes, &value, sizeof(T));
    }
    return old;
}

} // namespace

} // namespace user

using namespace user;

// Files the record in the table and the tree first, then sends WM_NCCREATE, WM_NCCALCSIZE,
// WM_CREATE, WM_SIZE and WM_MOVE, and only then shows the window and notifies its parents. Every
// one of these messages can destroy the window, so it is looked up again after each.
HWND CreateWindow(const char* className, const char* windowName, DWORD style, int x, int y, int cx, int cy,
                  HWND parent, WORD id, HINSTANCE instance, void* createParams) {
    auto windowClass = FindClass(className);
    if (!windowClass || (parent && Find(parent) == nullptr)) {
        return {};
    }
    if (!(style & WS_CHILD)) {
        parent = {}; // an owner, which this desktop does not keep
    }
    Window record;
    record.windowClass = windowClass;
    record.procedure = windowClass->info.lpfnWndProc;
    // The window starts hidden whatever was asked, and ShowWindow makes it visible at the end, so
    // nothing appears before WM_CREATE is answered. The original style still reaches the procedure
    // through CREATESTRUCT.
    record.style = style & ~WS_VISIBLE;
    record.id = id;
    record.instance = instance;
    record.parent = parent;
    record.rect = RectAt(x, y, std::max(cx, 0), std::max(cy, 0));
    // Until WM_NCCALCSIZE is answered, the client area is the whole window.
    record.client = RectAt(0, 0, Width(record.rect), Height(record.rect));
    record.words.assign(static_cast<std::size_t>(windowClass->info.cbWndExtra), 0);
    if (!parent) {
        record.surface = std::make_unique<Surface>();
        record.surface->Resize(Width(record.rect), Height(record.rect));
    }
    // The record moves into the table, so from here on it must be reached through Find. Its
    // `handle` and `topLevel` can only be filled in now that the handle exists.
    const HWND handle = Windows().Add(std::move(record));
    if (!handle) {
        return {};
    }
    Window* window = Find(handle);
    window->handle = handle;
    window->topLevel = parent ? Find(parent)->topLevel : handle;
    // A new child goes to the bottom of the order, a new top-level window to the top of its own.
    if (Window* parentWindow = Find(parent)) {
        parentWindow->children.push_back(handle); // beneath its elder siblings
        ChildAdded(*parentWindow, *window);
    } else {
        TopLevels().insert(TopLevels().begin(), handle);
    }

    CREATESTRUCT create;
    create.lpCreateParams = createParams;
    create.hInstance = instance;
    create.id = id;
    create.hwndParent = parent;
    create.cx = cx;
    create.cy = cy;
    create.x = x;
    create.y = y;
    create.style = style;
    create.lpszName = windowName;
    create.lpszClass = className;

    // A 0 from WM_NCCREATE calls the creation off. If the window has already destroyed itself,
    // DestroyWindow finds nothing and does no harm.
    if (SendMessage(handle, WM_NCCREATE, 0, ToLParam(&create)) == 0 || Find(handle) == nullptr) {
        DestroyWindow(handle);
        return {};
    }
    RecalculateClient(*Find(handle));
    // The first lookup must stand before the message: RecalculateClient sent one of its own and
    // may have ended the window. Here -1 is the refusal, not 0.
    if (Find(handle) == nullptr || SendMessage(handle, WM_CREATE, 0, ToLParam(&create)) == -1 ||
        Find(handle) == nullptr) {
        DestroyWindow(handle);
        return {};
    }
    window = Find(handle);
    SendMessage(handle, WM_SIZE, 0, MAKELONG(Width(window->client), Height(window->client)));
    window = Find(handle);
    if (window != nullptr) {
        // WM_MOVE carries the client area's corner, in the parent's client coordinates or on the
        // screen, not the window's corner.
        const POINT at{window->rect.left + window->client.left, window->rect.top + window->client.top};
        SendMessage(handle, WM_MOVE, 0, MAKELONG(at.x, at.y));
    }
    if ((style & WS_VISIBLE) && Find(handle) != nullptr) {
        ShowWindow(handle, SW_SHOWNA);
    }
    if ((style & WS_CHILD) && Find(handle) != nullptr) {
        NotifyParents(handle, WM_PARENTNOTIFY_CREATE);
    }
    // The later messages may have destroyed the window, and a dead handle must not be given out.
    return Find(handle) != nullptr ? handle : HWND{};
}

// Takes down the children, then the window. It answers false for a window that is gone or already
// on its way, so a second call from within WM_DESTROY is harmless.
bool DestroyWindow(HWND handle) {
    Window* window = Find(handle);
    if (window == nullptr || window->destroying) {
        return false;
    }
    window->destroying = true;
    // Done while the window still has its place and parent. A window at 10,10,50,30 has 6,6,54,34
    // of the parent repainted.
    if (IsWindowVisible(handle) && window->parent) {
        // As when it hides: what it drew around itself on the parent goes with it.
        InvalidateUncovered(window->parent, Region(Inset(window->rect, -kFrameReach, -kFrameReach)));
    }
    // Only the window asked to go tells its parents; its children go with it unannounced.
    const Window* parent = Find(window->parent);
    // Checking `destroying` keeps children silent when they go because their parent does.
    if ((window->style & WS_CHILD) && parent != nullptr && !parent->destroying) {
        NotifyParents(handle, WM_PARENTNOTIFY_DESTROY);
    }
    // Capture and focus leave while the window can still answer messages about it.
    WindowGoing(handle);
    // Children first, the youngest first.
    std::vector<HWND> orphans;
    // Looked up anew each time round, as a child's last messages can change this list or remove
    // this very window.
    while ((window = Find(handle)) != nullptr && !window->children.empty()) {
        const HWND child = window->children.back();
        if (!DestroyWindow(child)) {
            // Mid-destruction already: let it finish alone.
            Window* self = Find(handle);
            // The child must leave the list here, or the loop would meet it for ever: its own
            // DestroyWindow, further up the stack, cannot go on until this one returns.
            std::erase(self->children, child);
            if (const Window* going = Find(child)) {
                ChildRemoved(*self, *going);
            }
            orphans.push_back(child);
        }
    }
    KillTimersOf(handle);
    CaretOwnerGoing(handle);
    // Sent while the record is still in the table, so the procedure can read its window words and
    // text for the last time; by now its children have been dealt with.
    SendMessage(handle, WM_DESTROY, 0, 0);
    SendMessage(handle, WM_NCDESTROY, 0, 0);
    KillTimersOf(handle); // set again while going
    // After the last messages, because their handlers may have posted more.
    DropPostedFor(handle);
    CloseDCsOf(handle);
    window = Find(handle);
    if (window != nullptr) {
        // Unlink reads the record's parent and handle, so it comes before the removal.
        Unlink(*window);
        Windows().Remove(handle);
    }
    // Without their parent, what is left of them is neither shown nor placed anywhere.
    for (HWND orphan : orphans) {
        if (Window* left = Find(orphan)) {
            ShownChanged(*left);
            LayoutChanged();
        }
    }
    // Last, when the tree no longer holds the window.
    RetargetOpenDCs();
    return true;
}

bool IsWindow(HWND window) {
    return Find(window) != nullptr;
}

// True at any depth, not just for direct children. The climb starts at the window's parent, so a
// window is not its own child.
bool IsChild(HWND parent, HWND window) {
    for (const Window* current = Find(window); current != nullptr && current->parent;) {
        if (current->parent == parent) {
            return true;
        }
        current = Find(current->parent);
    }
    return false;
}

HWND GetParent(HWND window) {
    const Window* found = Find(window);
    return found != nullptr ? found->parent : HWND{};
}

HWND GetWindow(HWND handle, UINT relation) {
    if (!handle && relation == GW_CHILD) {
        return TopLevels().empty() ? HWND{} : TopLevels().front(); // the desktop's children
    }
    const Window* window = Find(handle);
    if (window == nullptr) {
        return {};
    }
    if (relation == GW_CHILD) {
        return window->children.empty() ? HWND{} : window->children.front();
    }
    // The list runs from the topmost down: the next window is the one beneath, the previous the
    // one above. At either end the answer is empty rather than wrapping round.
    const std::vector<HWND>& siblings = SiblingsOf(*window);
    const auto at = std::find(siblings.begin(), siblings.end(), handle);
    switch (relation) {
    case GW_HWNDFIRST:
        return siblings.front();
    case GW_HWNDLAST:
        return siblings.back();
    case GW_HWNDNEXT:
        return at + 1 < siblings.end() ? *(at + 1) : HWND{};
    case GW_HWNDPREV:
        return at > siblings.begin() ? *(at - 1) : HWND{};
    default:
        return {};
    }
}

HWND GetTopWindow(HWND parent) {
    return GetWindow(parent, GW_CHILD);
}

// Looks at direct children only and answers the topmost if several share the id. Ids are words, so
// -1 finds a child whose id is 0xFFFF.
HWND GetDlgItem(HWND parent, int id) {
    const Window* window = Find(parent);
    if (window == nullptr) {
        return {};
    }
    for (HWND child : window->children) {
        if (Find(child)->id == static_cast<WORD>(id)) {
            return child;
        }
    }
    return {};
}

int GetDlgCtrlID(HWND window) {
    const Window* found = Find(window);
    return found != nullptr ? found->id : 0;
}

// The named offsets are negative and read the record itself; all others go to the words the class
// reserved with cbWndExtra.
WORD GetWindowWord(HWND window, int offset) {
    const Window* found = Find(window);
    if (found == nullptr) {
        return 0;
    }
    switch (offset) {
    case GWW_HINSTANCE:
        return found->instance.value;
    case GWW_HWNDPARENT:
        return found->parent.value;
    case GWW_ID:
        return found->id;
    default:
        return ReadWords<WORD>(window, offset);
    }
}

WORD SetWindowWord(HWND window, int offset, WORD value) {
    Window* found = Find(window);
    if (found == nullptr) {
        return 0;
    }
    // Of the record's own fields only the id can be changed here; the other negative offsets
    // answer 0 and change nothing.
    if (offset == GWW_ID) {
        return std::exchange(found->id, value);
    }
    if (offset < 0) {
        return 0;
    }
    return WriteWords<WORD>(window, offset, value);
}

LONG GetWindowLong(HWND window, int offset) {
    const Window* found = Find(window);
    if (found == nullptr) {
        return 0;
    }
    switch (offset) {
    case GWL_STYLE:
        return static_cast<LONG>(found->style);
    case GWL_EXSTYLE:
        return static_cast<LONG>(found->exStyle);
    case GWL_WNDPROC:
        return 0; // a pointer does not fit: GetWindowProc
    default:
        return ReadWords<LONG>(window, offset);
    }
}

LONG SetWindowLong(HWND window, int offset, LONG value) {
    Window* found = Find(window);
    if (found == nullptr) {
        return 0;
    }
    switch (offset) {
    case GWL_STYLE: {
        // Visibility and enabling change only through ShowWindow and EnableWindow.
        const DWORD kept = WS_VISIBLE | WS_DISABLED;
        const DWORD old = found->style;
        // Bits in `kept` come from the old style, all others from the value: clearing WS_VISIBLE
        // this way has no effect, so `shown` stays in step with the style.
        found->style = (static_cast<DWORD>(value) & ~kept) | (old & kept);
        return static_cast<LONG>(old);
    }
    case GWL_EXSTYLE:
        return static_cast<LONG>(std::exchange(found->exStyle, static_cast<DWORD>(value)));
    case GWL_WNDPROC:
        return 0;
    default:
        return WriteWords<LONG>(window, offset, value);
    }
}

// A pointer takes sizeof(void*) bytes of the window words, 8 on a 64-bit system, so a class must
// count that in cbWndExtra and keep its offsets that far apart.
void* GetWindowPtr(HWND window, int offset) {
    return ReadWords<void*>(window, offset);
}

void SetWindowPtr(HWND window, int offset, void* value) {
    WriteWords<void*>(window, offset, value);
}

WNDPROC GetWindowProc(HWND window) {
    const Window* found = Find(window);
    return found != nullptr ? found->procedure : nullptr;
}

// A null procedure is refused, so null always means that nothing was changed. Otherwise the answer
// is the former procedure, which a subclass needs to pass messages on.
WNDPROC SetWindowProc(HWND window, WNDPROC procedure) {
    Window* found = Find(window);
    if (found == nullptr || procedure == nullptr) {
        return nullptr;
    }
    return std::exchange(found->procedure, procedure);
}

int GetWindowText(HWND window, char* buffer, int size) {
    if (buffer == nullptr || size <= 0) {
        return 0;
    }
    // Ended before the message is sent, so the caller has an empty string even if the window is
    // gone or its procedure writes nothing.
    buffer[0] = '\0';
    return static_cast<int>(
        SendMessage(window, WM_GETTEXT, static_cast<WPARAM>(std::min(size, 0xFFFF)), ToLParam(buffer)));
}

int GetWindowTextLength(HWND window) {
    return static_cast<int>(SendMessage(window, WM_GETTEXTLENGTH, 0, 0));
}

// Goes through the window procedure, so a control can react to its new text. Null is passed on as
// an empty text.
void SetWindowText(HWND window, const char* text) {
    SendMessage(window, WM_SETTEXT, 0, ToLParam(text != nullptr ? text : ""));
}

void SetDlgItemText(HWND parent, int id, const char* text) {
    SetWindowText(GetDlgItem(parent, id), text);
}

int GetDlgItemText(HWND parent, int id, char* buffer, int size) {
    return GetWindowText(GetDlgItem(parent, id), buffer, size);
}

void SetDlgItemInt(HWND parent, int id, UINT value, bool isSigned) {
    const std::string text =
        isSigned ? std::to_string(static_cast<SHORT>(value)) : std::to_string(static_cast<unsigned>(value));
    SetDlgItemText(parent, id, text.c_str());
}

// Accepts spaces, a minus if signed, digits and spaces again, and nothing else. Values are those
// of 16 bits, as in SetDlgItemInt.
UINT GetDlgItemInt(HWND parent, int id, bool* translated, bool isSigned) {
    char text[32];
    GetDlgItemText(parent, id, text, sizeof text);
    const char* at = text;
    while (*at == ' ') {
        ++at;
    }
    bool negative = false;
    if (isSigned && *at == '-') {
        negative = true;
        ++at;
    }
    long value = 0;
    bool digits = false;
    for (; *at >= '0' && *at <= '9'; ++at) {
        value = value * 10 + (*at - '0');
        digits = true;
        // Stops before a long run of digits can overflow. The value is then already above every
        // limit below, so the text is refused.
        if (value > 65535) {
            break;
        }
    }
    while (*at == ' ') {
        ++at;
    }
    // The negative side reaches one further: "-32768" passes and "32768" does not when signed.
    // Unsigned, "-5" fails because the minus is no digit.
    const long limit = isSigned ? (negative ? 32768 : 32767) : 65535;
    const bool ok = digits && *at == '\0' && value <= limit;
    if (translated != nullptr) {
        *translated = ok;
    }
    // 0 is also a proper result, so only `translated` tells a failure from a typed zero.
    if (!ok) {
        return 0;
    }
    // A negative number comes back in the unsigned type; the caller casts it to a signed one to
    // get -5 again.
    return static_cast<UINT>(negative ? -value : value);
}
