// The outside world as the program gives it to the desktop: output lines, and what stands for a person
// at a message box when there is no window.
#pragma once

#include "platform/desktop.h"

#include <functional>
#include <string>

namespace app {

using Print = std::function<void(const std::string&)>;

// `message "title", "text"`, in UTF-8.
std::string MessageLine(const char* caption, const char* text);

// Headless: `beep` and `message` are printed, a message box answers its default button at once, and
// the clipboard stays private.
desktop::Shell HeadlessShell(Print print);

} // namespace app
