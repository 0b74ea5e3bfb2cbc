// Where a file dragged from another program is over the window: the pointer is the drag source's while
// it drags, so only the drag protocol's own messages know.
#pragma once

#include <SDL.h>

namespace app {

// From a system message of SDL's: when it reports where a drag is over `window`, true with that point
// in the window's own pixels.
bool DragPointOf(const SDL_SysWMmsg& message, int* x, int* y);

} // namespace app
