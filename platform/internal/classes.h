// The standard window classes register themselves here when the platform loads; the desktop registers
// them all at start and again after a reset. Inside the platform only.
#pragma once

#include "platform/user.h"

#include <span>

// Call from a static initializer of the class's own file:
//     const bool registered = AddStandardClass(MakeEditClass);
bool AddStandardClass(WNDCLASS (*make)());
// The key being pressed types no character: the class acted on it at WM_KEYDOWN.
void TakeKeyCharacter();
// A standard class whose windows keep a pointer to their state in their one extra word.
WNDCLASS StandardClass(const char* name, WNDPROC procedure, UINT style, const char* cursor);
std::span<WNDCLASS (*const)()> StandardClasses();
