// What USER keeps of the program's world. Inside USER only.
#pragma once

#include "platform/desktop.h"

namespace user {

const desktop::Shell& TheShell();
SIZE ScreenSize();
POINT PointerPosition(); // on the screen
void SetPointerPosition(POINT screen);
void ResetClipboard();
void ResetCursor();
void ResetCaret();

} // namespace user
