// What a person sees of the desktop and how a pointer reaches it, for the window and the scripts alike.
#pragma once

#include "platform/desktop.h"
#include "platform/types.h"

#include <cstdint>
#include <vector>

namespace app {

// A form's client area with every visible top-level window above it drawn in (an open drop-down list,
// say), cut to the form.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // 0x00RRGGBB, rows top down
};
Picture Compose(HWND form);

// Sends a pointer's action at a point on the screen where a real pointer's would go: to the top-level
// window that holds the capture, else to the topmost visible one under the point, else to the form.
void PointAt(HWND form, POINT screen, desktop::MouseAction action,
             desktop::Button button = desktop::Button::Left);

// The top-level window under a point on the screen, as PointAt finds it, and the point in its client area.
HWND TopLevelAt(HWND form, POINT screen, POINT* client);

} // namespace app
