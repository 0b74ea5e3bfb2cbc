// Messages: sending, posting, the queue and the default procedure.
#include "platform/gdi.h"
#include "platform/kernel.h"
#include "platform/shell.h"
#include "platform/user/state.h"

#include <algorithm>

namespace user {
namespace {

// Delivers messages to window procedures, at once through SendMessage or later through one queue
// that DeliverPosted empties in the order of posting. The window is looked up again at delivery,
// so a message for one that has gone since is dropped. While Modal() holds, SendMessage answers 0
// and DeliverPosted stops, leaving the rest in the queue. Timers share the queue, with their
// callback carried in lParam. DefWindowProc gives the default answers and passes some messages up
// to the parent of a child window.
std::deque<PostedMessage>& Queue() {
    static std::deque<PostedMessage> queue;
    return queue;
}

void Dispatch(const PostedMessage& posted) {
    // A timer with a callback goes straight to it, past the window procedure; one posted with a
    // null procedure has lParam 0 and is sent like other messages.
    if (posted.message == WM_TIMER && posted.lParam != 0) {
        reinterpret_cast<TIMERPROC>(posted.lParam)(posted.window, WM_TIMER, posted.wParam, GetTickCount());
        return;
    }
    SendMessage(posted.window, posted.message, posted.wParam, posted.lParam);
}

LRESULT EraseBackground(HWND handle, HDC dc) {
    const Window* window = Find(handle);
    const HBRUSH brush = window->windowClass->info.hbrBackground;
    // Without a class brush the answer is 0, which BeginPaint turns into fErase: the background is
    // left to the program.
    if (!brush) {
        return 0;
    }
    const RECT client = RectAt(0, 0, Width(window->client), Height(window->client));
    FillRect(dc, &client, brush);
    return 1;
}

LRESULT CopyText(const Window& window, WPARAM size, char* buffer) {
    if (buffer == nullptr || size == 0) {
        return 0;
    }
    // The size includes the ending zero: with size 4, "abcdef" is cut to "abc" and the result is
    // 3.
    lstrcpyn(buffer, window.text.c_str(), size);
    return lstrlen(buffer);
}

} // namespace

bool DeliverPosted() {
    bool delivered = false;
    // Both conditions are tested anew for each message, since a handler may post more or bring up
    // something modal.
    while (!Queue().empty() && !Modal()) {
        // Copied and removed before the dispatch, because the handler may post, drop or clear
        // messages and so change the queue under a reference.
        const PostedMessage posted = Queue().front();
        Queue().pop_front();
        // A null window passes, as a timer callback can do without one.
        if (posted.window && Find(posted.window) == nullptr) {
            continue;
        }
        Dispatch(posted);
        delivered = true;
    }
    return delivered;
}

void DropPostedFor(HWND window) {
    std::erase_if(Queue(), [window](const PostedMessage& posted) { return posted.window == window; });
}

void ClearQueue() {
    Queue().clear();
}

bool TimerPending(HWND window, UINT id) {
    return std::any_of(Queue().begin(), Queue().end(), [&](const PostedMessage& posted) {
        return posted.message == WM_TIMER && posted.window == window && posted.wParam == id;
    });
}

void DropPostedTimer(HWND window, UINT id) {
    std::erase_if(Queue(), [&](const PostedMessage& posted) {
        return posted.message == WM_TIMER && posted.window == window && posted.wParam == id;
    });
}

void PostTimer(HWND window, UINT id, TIMERPROC procedure) {
    Queue().push_back({window, WM_TIMER, id, reinterpret_cast<LPARAM>(procedure)});
}

} // namespace user

using namespace user;

LRESULT SendMessage(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    const Window* window = Find(handle);
    if (window == nullptr || Modal()) {
        return 0;
    }
    return window->procedure(handle, message, wParam, lParam);
}

bool PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (Find(window) == nullptr) {
        return false;
    }
    Queue().push_back({window, message, wParam, lParam});
    return true;
}

LRESULT CallWindowProc(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (procedure == nullptr || Find(window) == nullptr) {
        return 0;
    }
    return procedure(window, message, wParam, lParam);
}

LRESULT DefWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* window = Find(handle);
    if (window == nullptr) {
        return 0;
    }
    switch (message) {
    case WM_NCCREATE: {
        const auto* create = FromLParam<const CREATESTRUCT>(lParam);
        // A name that is really an integer resource id points to no string, so it must not be read
        // as text.
        if (create != nullptr && create->lpszName != nullptr && !IS_INTRESOURCE(create->lpszName)) {
            window->text = create->lpszName;
        }
        return 1;
    }
    case WM_NCCALCSIZE: {
        RECT* area = FromLParam<RECT>(lParam);
        if (area != nullptr) {
            *area = DefaultClientArea(*window, *area);
        }
        return 0;
    }
    case WM_NCHITTEST:
        return NonClientHitTest(*window, MAKEPOINT(lParam));
    case WM_QUERYDROPOBJECT:
        return (window->exStyle & WS_EX_ACCEPTFILES) != 0 ? 1 : 0;
    case WM_NCPAINT:
        PaintNonClient(handle);
        return 0;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK: // a quick second press on a scroll bar presses it again
        NonClientButtonDown(handle, static_cast<SHORT>(wParam), MAKEPOINT(lParam));
        return 0;
    case WM_PAINT: {
        // A window that painted and then passes the message on keeps what became invalid since (it
        // grew, say) for the next paint.
        if (!window->paintBegun) {
            // The empty pair takes the invalid area and has a pending background erase done, for a
            // procedure that leaves WM_PAINT to the default.
            PAINTSTRUCT paint;
            BeginPaint(handle, &paint);
            EndPaint(handle, &paint);
        }
        return 0;
    }
    case WM_ERASEBKGND:
        return EraseBackground(handle, HDC{wParam});
    case WM_SETTEXT:
        window->text = lParam != 0 ? FromLParam<const char>(lParam) : "";
        if (window->style & WS_CAPTION) {
            RedrawWindow(handle, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOCHILDREN);
        }
        return 1;
    case WM_GETTEXT:
        return CopyText(*window, wParam, FromLParam<char>(lParam));
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(window->text.size());
    case WM_SETCURSOR: {
        // A child's parent decides first; then the class cursor in the client area, the arrow elsewhere.
        if ((window->style & WS_CHILD) && window->parent &&
            SendMessage(window->parent, WM_SETCURSOR, wParam, lParam) != 0) {
            return 1;
        }
        // Looked up again, because the parent's handler may have destroyed this window and left
        // the old pointer dangling.
        window = Find(handle);
        if (window == nullptr) {
            return 0;
        }
        // The cast keeps the sign: HTERROR is -2 and would otherwise compare as 65534.
        const SHORT hit = static_cast<SHORT>(LOWORD(lParam));
        if (hit == HTERROR) {
            if (HIWORD(lParam) == WM_LBUTTONDOWN || HIWORD(lParam) == WM_RBUTTONDOWN) {
                MessageBeep(0);
            }
            return 0;
        }
        const HCURSOR cursor = window->windowClass->info.hCursor;
        if (hit == HTCLIENT) {
            if (!cursor) {
                return 0; // the window sets its own
            }
            SetCursor(cursor);
        } else {
            SetCursor(SystemCursor(IDC_ARROW));
        }
        return 1;
    }
    case WM_MOUSEACTIVATE:
        if ((window->style & WS_CHILD) && window->parent) {
            if (const LRESULT answer = SendMessage(window->parent, WM_MOUSEACTIVATE, wParam, lParam)) {
                return answer;
            }
        }
        return 1; // activate
    case WM_CANCELMODE:
        // Only the holder of the capture may drop it here. WindowGoing sends this message first
        // and clears the capture itself if it is still held inside the going window.
        if (GetCapture() == handle) {
            ReleaseCapture();
        }
        return 0;
    case WM_CLOSE:
        DestroyWindow(handle);
        return 0;
    case WM_CTLCOLOR: {
        const HDC dc{wParam};
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        // The answer is the brush for the background, of the same system colour as the text
        // background set above.
        return SysColorBrushRef(COLOR_WINDOW).value;
    }
    case WM_MOUSEWHEEL:
        if ((window->style & WS_CHILD) && window->parent) {
            // Climbs one parent at a time through the window procedures, so the first that handles
            // the wheel ends the climb.
            return SendMessage(window->parent, message, wParam, lParam);
        }
        return 0;
    default:
        return 0;
    }
}
