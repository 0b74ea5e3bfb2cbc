// What a person sees of the desktop and how a pointer reaches it, for the window and the scripts alike.
#pragma once

#include "platform/desktop.h"
#include "platform/types.h"

namespace app {

// Sends a pointer's action at a point on the screen where a real pointer's would go: to the top-level
// window that holds the capture, else to the topmost visible one under the point, else to the form.
void PointAt(HWND form, POINT screen, desktop::MouseAction action,
             desktop::Button button = desktop::Button::Left);

// The top-level window under a point on the screen, as PointAt finds it, and the point in its client area.
HWND TopLevelAt(HWND form, POINT screen, POINT* client);

} // namespace app
