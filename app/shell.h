// The outside world as the program gives it to the desktop: output lines, and what stands for a person
// at a message box when there is no window.
#pragma once

#include "platform/desktop.h"

#include <functional>
#include <span>
#include <string>

namespace app {

using Print = std::function<void(const std::string&)>;

// `message "title", "text"`, in UTF-8.
std::string MessageLine(const char* caption, const char* text);

// A message box's buttons, in the order they stand, for the MB_ choice in its type.
struct MessageButton {
    int id;
    const char* label;
};
std::span<const MessageButton> MessageButtons(UINT type);
// The button that Enter would choose.
int DefaultButton(UINT type);

// Headless: `beep` and `message` are printed, a message box answers its default button at once, and
// the clipboard stays private.
desktop::Shell HeadlessShell(Print print);

} // namespace app
