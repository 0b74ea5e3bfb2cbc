#include "app/destroyed.h"

#include <SDL_syswm.h>

#include <cstdio>

namespace app {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

struct Watch {
    Window window = 0;
    XErrorHandler before = nullptr;
    XIOErrorHandler ioBefore = nullptr;
    bool catching = false;
};

Watch watch;

int PassOverErrorsOfTheWindow(Display* display, XErrorEvent* error) {
    if (watch.window != 0 && error->resourceid == watch.window) {
        return 0;
    }
    return watch.before != nullptr ? watch.before(display, error) : 0;
}

// The connection is gone (the server ended, or killed this client): Xlib ends the process when this
// returns, so only what is wrong can still be said.
int SayTheDisplayIsGone(Display* display) {
    std::fflush(stdout); // the lines printed so far come before the error, as everywhere else
    std::fprintf(stderr, "quillory: the connection to the display %s was lost\n", DisplayString(display));
    return 0;
}

} // namespace

void CatchErrorsOfTheWindow() {
    if (!watch.catching) {
        watch.before = XSetErrorHandler(PassOverErrorsOfTheWindow);
        watch.ioBefore = XSetIOErrorHandler(SayTheDisplayIsGone);
        watch.catching = true;
    }
}

void WatchForDestroy(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        watch.window = info.info.x11.window;
    }
}

bool DestroyedBy(const SDL_SysWMmsg& message) {
    return watch.window != 0 && message.subsystem == SDL_SYSWM_X11 &&
           message.msg.x11.event.type == DestroyNotify &&
           message.msg.x11.event.xdestroywindow.window == watch.window;
}

void StopCatching() {
    if (watch.catching) {
        XSetErrorHandler(watch.before);
        XSetIOErrorHandler(watch.ioBefore);
        watch = {};
    }
}

#else

void CatchErrorsOfTheWindow() {}

void WatchForDestroy(SDL_Window* /*window*/) {}

bool DestroyedBy(const SDL_SysWMmsg& /*message*/) {
    return false;
}

void StopCatching() {}

#endif

} // namespace app
