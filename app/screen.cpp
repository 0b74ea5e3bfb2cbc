/*
 * Finds the top-level window that should get the pointer, turns the screen point into that
 * window's client coordinates and hands the action to the desktop.
 */
#include "app/screen.h"

#include "host/snapshot.h"
#include "platform/user.h"

namespace app {
namespace {

bool IsChildWindow(HWND window) {
    return (static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)) & WS_CHILD) != 0;
}

HWND TopLevelOf(HWND window) {
    // Climbs from a captured child to its top-level window; without a capture it answers null at
    // once.
    while (window && IsChildWindow(window)) {
        window = GetParent(window);
    }
    return window;
}

} // namespace

HWND TopLevelAt(HWND form, POINT screen, POINT* client) {
    HWND target = TopLevelOf(GetCapture());
    // Goes down from the top of the window order, so the first match is the uppermost. A capture
    // skips the search.
    for (HWND window = GetTopWindow(HWND{}); !target && window; window = GetWindow(window, GW_HWNDNEXT)) {
        if (IsWindowVisible(window) && PtInRect(host::ClientOnScreen(window), screen)) {
            target = window;
        }
    }
    target = target ? target : form;
    *client = screen;
    ScreenToClient(target, client);
    return target;
}

void PointAt(HWND form, POINT screen, desktop::MouseAction action, desktop::Button button) {
    POINT client;
    const HWND target = TopLevelAt(form, screen, &client);
    desktop::Mouse(target, client, action, button);
}

} // namespace app
