// The background of the painting controls: a BackColor pattern, or the system's button face where
// the control has no pattern.
#pragma once

#include "framework/patterns.h"
#include "platform/gdi.h"
#include "platform/kernel.h"

// Fills (x, y) to (x + cx, y + cy) with the pattern bitmap named (MAKEINTRESOURCE of its number) or,
// for none, the button face colour. A pattern the module does not have fills nothing.
void FillBackground(HDC dc, HINSTANCE module, int x, int y, int cx, int cy, const char* bitmapName);

// The bitmap name of a BackColor value for FillBackground: none for 0, the system's colour.
inline const char* BackgroundPattern(BackColorPattern value) {
    return value == 0 ? nullptr : MAKEINTRESOURCE(BackColorBitmapId(value));
}
