#include "app/drop_point.h"

#include <SDL_syswm.h>

namespace app {

bool DragPointOf(const SDL_SysWMmsg& message, int* x, int* y) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (message.subsystem != SDL_SYSWM_X11 || message.msg.x11.event.type != ClientMessage) {
        return false;
    }
    const XClientMessageEvent& event = message.msg.x11.event.xclient;
    // XDND: the source sends its pointer in root coordinates, x in the high word, at every move.
    if (event.message_type != XInternAtom(event.display, "XdndPosition", False)) {
        return false;
    }
    const long root = event.data.l[2];
    const int rootX = static_cast<int>((root >> 16) & 0xFFFF);
    const int rootY = static_cast<int>(root & 0xFFFF);
    Window child = 0;
    return XTranslateCoordinates(event.display, DefaultRootWindow(event.display), event.window, rootX, rootY,
                                 x, y, &child) != 0;
#else
    static_cast<void>(message);
    static_cast<void>(x);
    static_cast<void>(y);
    return false;
#endif
}

} // namespace app
