// What a message box offers: its buttons and the one that Enter chooses, for a window's boxes and the
// answers of a run without one alike.
#pragma once

#include "platform/types.h"

#include <span>

namespace app {

// A message box's buttons, in the order they stand, for the MB_ choice in its type.
struct MessageButton {
    int id;
    const char* label;
};
std::span<const MessageButton> MessageButtons(UINT type);
// The button that Enter would choose.
int DefaultButton(UINT type);

} // namespace app
