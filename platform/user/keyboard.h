// The keyboard's state as the desktop moves it. Inside USER only.
#pragma once

#include "platform/types.h"

namespace user {

void SetKey(WORD key, bool down);
bool KeyIsDown(WORD key);
// The character a key types with that shift state on a US layout; -1 for a key that types none.
int CharacterOf(WORD key, bool shift, bool control);

} // namespace user
