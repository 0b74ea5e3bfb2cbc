// What the utility controls share: the design-time icon, the accessors' place on the form, and numbers
// read as the C run time's atol and atof read them.
#pragma once

#include "framework/control.h"
#include "framework/owners.h"
#include "platform/dos.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <cstdlib>
#include <string>

// The class's own window-style bit of the invisible controls.
constexpr DWORD kAccessorStyle = 0x20;

// A 32 by 32 icon at design time; in a running program nothing, at the form's origin, out of the tab
// order.
inline void FitAccessor(HWND window) {
    if (IsDesignTime()) {
        SetWindowPos(window, HWND{}, 0, 0, 32, 32, SWP_NOMOVE);
        return;
    }
    SetWindowLong(window, GWL_STYLE, static_cast<LONG>(GetWindowLong(window, GWL_STYLE) & ~WS_TABSTOP));
    SetWindowPos(window, HWND{}, 0, 0, 0, 0, SWP_NOREDRAW);
}

// Draws the library's icon at the window's corner.
inline void DrawDesignIcon(HDC dc, ResourceId icon) {
    const HICON loaded = LoadIcon(ModuleInstance(), MAKEINTRESOURCE(icon));
    if (!loaded) {
        return;
    }
    if (GetMapMode(dc) != MM_TEXT) {
        SetMapMode(dc, MM_TEXT);
    }
    DrawIcon(dc, 0, 0, loaded);
    DestroyIcon(loaded);
}

constexpr ResourceId kAccessorIcon = 3;

inline LRESULT PaintAccessorIcon(HWND window) {
    const PaintDC paint(window);
    if (IsDesignTime()) {
        DrawDesignIcon(paint.get(), kAccessorIcon);
    }
    return 0;
}

// The number at the start of a text, after blanks; 0 when there is none, and the nearest value that
// fits when it is too large.
inline LONG LeadingLong(const char* text) {
    const long long value = std::strtoll(text, nullptr, 10);
    return static_cast<LONG>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

// Decimal digits only, as atof read them: no hexadecimal, no infinity.
inline float LeadingSingle(const char* text) {
    std::size_t at = 0;
    auto digits = [&] {
        const std::size_t start = at;
        while (text[at] >= '0' && text[at] <= '9') {
            ++at;
        }
        return at > start;
    };
    while (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r')) {
        ++at;
    }
    const std::size_t start = at;
    if (text[at] == '+' || text[at] == '-') {
        ++at;
    }
    bool any = digits();
    if (text[at] == '.') {
        ++at;
        any = digits() || any;
    }
    if (!any) {
        return 0;
    }
    if (text[at] == 'e' || text[at] == 'E') {
        const std::size_t mark = at++;
        if (text[at] == '+' || text[at] == '-') {
            ++at;
        }
        if (!digits()) {
            at = mark;
        }
    }
    const double value = std::strtod(std::string(text + start, at - start).c_str(), nullptr);
    return static_cast<float>(value > FLT_MAX ? FLT_MAX : value < -FLT_MAX ? -FLT_MAX : value);
}
