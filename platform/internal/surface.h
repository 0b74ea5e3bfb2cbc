// The seam between window management and drawing. Inside the platform only.
#pragma once

#include "platform/internal/region.h"
#include "platform/types.h"

#include <cstdint>
#include <vector>

// A top-level window's pixels, 0x00RRGGBB, rows top down. They are made white when first drawn on or
// read: most top-level windows (a form built only to learn a new control's values, a list that never
// drops) are never drawn on, and filling theirs cost more than the rest of the start.
struct Surface {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // empty until Pixels(), then width * height

    void Resize(int newWidth, int newHeight);
    std::uint32_t* Pixels();
};

// What a window DC may reach: the surface, where its logical (0, 0) lies on it, and the pixels it may
// touch (surface coordinates). USER computes it from the window tree; GDI draws within it.
struct DcTarget {
    Surface* surface = nullptr;
    POINT origin;
    Region visible;
};

// A DC on a window: GDI keeps its drawing state; USER keeps the target up to date. The target is asked
// of USER (WindowDCTarget) when the DC is first drawn with: most DCs on windows only measure text, and
// the visible region is the dearest part of opening one.
HDC OpenWindowDC(HWND window);
// Called when windows move or are hidden while the DC is out: the target is asked for again when next
// needed.
void StaleWindowDC(HDC dc);
// Called when the window goes: the DC draws nowhere from then on.
void RetargetWindowDC(HDC dc, DcTarget target);
// USER's side: what a DC from OpenWindowDC reaches as the windows stand now.
DcTarget WindowDCTarget(HDC dc);
// Ends a DC from OpenWindowDC (ReleaseDC and EndPaint); answers false for one that is not.
bool CloseWindowDC(HDC dc);
// The window a DC from OpenWindowDC belongs to; 0 for a memory DC.
HWND WindowOfDC(HDC dc);
