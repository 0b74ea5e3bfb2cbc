// Laying out and painting one line of text. Inside GDI only.
#pragma once

#include "platform/gdi/fonts.h"
#include "platform/gdi/objects.h"

#include <span>
#include <string_view>

// Where tabs stop, in logical x: at the listed stops from origin, then every `every` pixels.
struct TabStops {
    int origin = 0;
    std::span<const int> stops;
    int every = 0;

    int Next(int x) const;
};
// The stops of a tab-stop list as TabbedTextOut takes it.
TabStops TabStopsOf(const FontFace& face, int origin, int count, const int* stops);

// The width of text from x; tabs expand only with stops.
int LineWidth(const FontFace& face, std::string_view text, const TabStops* tabs, int x = 0);

struct LineLook {
    const TabStops* tabs = nullptr;
    const int* dx = nullptr;          // widths to step by, one for each character
    std::span<const BYTE> underlined; // non-zero for the characters that a prefix underlines
    std::optional<RECT> clip;         // logical
};

// One line with its cell's top left at the logical point at; answers the width. In OPAQUE mode the
// cell is filled with the background colour first.
int PaintLine(HDC dc, POINT at, std::string_view text, const LineLook& look);

// text and count as the API takes them: count -1 up to the NUL.
std::string_view TextOf(const char* text, int count);
