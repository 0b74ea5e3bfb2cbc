#include "app/screen.h"

#include "platform/user.h"

#include <algorithm>

namespace app {
namespace {

bool IsChildWindow(HWND window) {
    return (static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)) & WS_CHILD) != 0;
}

HWND TopLevelOf(HWND window) {
    while (window && IsChildWindow(window)) {
        window = GetParent(window);
    }
    return window;
}

RECT ClientOnScreen(HWND topLevel) {
    RECT client;
    GetClientRect(topLevel, &client);
    POINT origin;
    ClientToScreen(topLevel, &origin);
    return Offset(client, origin.x, origin.y);
}

} // namespace

Picture Compose(HWND form) {
    const desktop::Framebuffer base = desktop::GetFramebuffer(form);
    Picture picture{base.width, base.height, {base.pixels.begin(), base.pixels.end()}};
    const RECT formClient = ClientOnScreen(form);
    const RECT formRect = RectAt(formClient.left, formClient.top, base.width, base.height);

    // Those above the form, bottom to top.
    std::vector<HWND> above;
    for (HWND window = GetWindow(form, GW_HWNDPREV); window; window = GetWindow(window, GW_HWNDPREV)) {
        above.push_back(window);
    }
    for (HWND window : above) {
        if (!IsWindowVisible(window)) {
            continue;
        }
        const desktop::Framebuffer layer = desktop::GetFramebuffer(window);
        const RECT client = ClientOnScreen(window);
        const RECT rect = RectAt(client.left, client.top, layer.width, layer.height);
        const RECT shown = Intersection(rect, formRect);
        for (int y = shown.top; y < shown.bottom; ++y) {
            const std::uint32_t* from =
                &layer.pixels[std::size_t(y - rect.top) * layer.width + (shown.left - rect.left)];
            std::copy(from, from + Width(shown),
                      &picture.pixels[std::size_t(y - formRect.top) * picture.width +
                                      (shown.left - formRect.left)]);
        }
    }
    return picture;
}

HWND TopLevelAt(HWND form, POINT screen, POINT* client) {
    HWND target = TopLevelOf(GetCapture());
    for (HWND window = GetTopWindow(HWND{}); !target && window; window = GetWindow(window, GW_HWNDNEXT)) {
        if (IsWindowVisible(window) && PtInRect(ClientOnScreen(window), screen)) {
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
