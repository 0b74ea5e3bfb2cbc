// Whether another program destroyed the window: SDL reports no such thing, and each request that it
// makes on the window afterwards raises an X error, which Xlib's own handler ends the process for.
#pragma once

#include <SDL.h>

namespace app {

// Before SDL opens the display, so that SDL's own handler, and the one it puts back when it closes
// the display, pass errors on to this one: errors that requests on the watched window raise are
// passed over, any other ends the process as Xlib's handler does. A connection lost ends it with the
// program's own message.
void CatchErrorsOfTheWindow();

// The window whose errors are passed over from now on.
void WatchForDestroy(SDL_Window* window);

// True when a system message of SDL's says that the watched window is gone.
bool DestroyedBy(const SDL_SysWMmsg& message);

// Xlib's handler again, once SDL has closed the display.
void StopCatching();

} // namespace app
