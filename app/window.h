// The form in a real desktop window, through SDL2. The window is a module of its own, loaded only when a
// window is to open, so that a run without one never loads SDL and the many libraries it brings.
#pragma once

#include "app/runner.h"
#include "platform/desktop.h"
#include "platform/types.h"

#include <string>

namespace app {

struct WindowModule {
    // Whether a window can be opened here; false with the reason.
    bool (*openDisplay)(std::string* error);
    // Shows the form's window until it is closed, running the script meanwhile (steps may be null).
    // It beeps and puts up message boxes as `quiet`, the shell of a run without a window, does (which
    // prints them, and answers the default button), and then lets a person hear and see them.
    // Answers false when the script failed.
    bool (*runInWindow)(HWND form, Steps* steps, const desktop::Shell& quiet);
};

// The name of the module's one entry, which answers its table.
inline constexpr const char* kWindowModuleEntry = "QuilloryWindowModule";

} // namespace app

extern "C" const app::WindowModule* QuilloryWindowModule();
