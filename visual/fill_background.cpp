/*
 * Paints a rectangle with a brush made anew on each call, from a bitmap resource or a system
 * colour.
 */
#include "visual/fill_background.h"

#include "framework/drawing.h"
#include "framework/owners.h"

void FillBackground(HDC dc, HINSTANCE module, int x, int y, int cx, int cy, const char* bitmapName) {
    const Brush brush(bitmapName != nullptr ? CreateResPatternBrush(bitmapName, module)
                                            : CreateSolidBrush(GetSysColor(COLOR_BTNFACE)));
    if (!brush) {
        return;
    }
    // Declared after the brush, so it is destroyed first, while the brush still exists.
    const Selection selected(dc, brush.get());
    const RECT rect = RectAt(x, y, cx, cy);
    FillRect(dc, &rect, brush.get());
}
