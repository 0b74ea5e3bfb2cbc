// The form in a real desktop window, through SDL2.
#pragma once

#include "app/runner.h"
#include "app/shell.h"
#include "host/host.h"

#include <string>

namespace app {

// Whether a window can be opened here; false with the reason.
bool OpenDisplay(std::string* error);

// Shows the form until its window is closed, running the script meanwhile (runner may be null).
// Answers false when the script failed.
bool RunInWindow(host::Form* form, Runner* runner, const Print& print);

} // namespace app
