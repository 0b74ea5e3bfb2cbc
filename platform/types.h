// The vocabulary that the platform, the host and the controls share.
//
// What is data keeps its 16-bit width; what is an address is a native pointer. Coordinates are plain
// ints, so that arithmetic on 16-bit properties cannot overflow. Text is Windows-1252.
#pragma once

#include "platform/handle.h"

#include <cstdint>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using SHORT = std::int16_t;
using LONG = std::int32_t;
using BOOL = std::int16_t; // a truth value where it is stored; functions take and answer bool

using UINT = std::uint16_t;
using WPARAM = std::uint16_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

using quillory::Handle;

using HINSTANCE = Handle<struct InstanceTag>;
using HGLOBAL = Handle<struct GlobalTag>;
using HWND = quillory::Window;
using HDC = Handle<struct DcTag>;
using HPEN = Handle<struct PenTag>;
using HBRUSH = Handle<struct BrushTag>;
using HFONT = Handle<struct FontTag>;
using HBITMAP = Handle<struct BitmapTag>;
using HICON = Handle<struct IconTag>;
using HCURSOR = Handle<struct CursorTag>;
using HDROP = Handle<struct DropTag>;

// Resources are named by number; 0 names none.
using ResourceId = WORD;

struct POINT {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(const POINT&, const POINT&) = default;
};

struct SIZE {
    int cx = 0;
    int cy = 0;

    friend constexpr bool operator==(const SIZE&, const SIZE&) = default;
};

using RECT = quillory::Rect;

constexpr int Width(const RECT& rect) {
    return rect.right - rect.left;
}

constexpr int Height(const RECT& rect) {
    return rect.bottom - rect.top;
}

constexpr bool IsRectEmpty(const RECT& rect) {
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

constexpr bool PtInRect(const RECT& rect, POINT point) {
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

constexpr RECT RectAt(int x, int y, int cx, int cy) {
    return {x, y, x + cx, y + cy};
}

constexpr RECT Offset(const RECT& rect, int dx, int dy) {
    return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

constexpr RECT Inset(const RECT& rect, int dx, int dy) {
    return {rect.left + dx, rect.top + dy, rect.right - dx, rect.bottom - dy};
}

constexpr RECT Intersection(const RECT& a, const RECT& b) {
    return {a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
            a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
}

// 0x00BBGGRR.
using COLORREF = DWORD;

constexpr COLORREF RGB(BYTE red, BYTE green, BYTE blue) {
    return COLORREF{red} | COLORREF{green} << 8 | COLORREF{blue} << 16;
}

constexpr WORD LOWORD(LPARAM value) {
    return static_cast<WORD>(value);
}

constexpr WORD HIWORD(LPARAM value) {
    return static_cast<WORD>(value >> 16);
}

constexpr LPARAM MAKELONG(int low, int high) {
    return static_cast<LONG>(DWORD{static_cast<WORD>(low)} | DWORD{static_cast<WORD>(high)} << 16);
}

// The point that a mouse message carries.
constexpr POINT MAKEPOINT(LPARAM value) {
    return {static_cast<SHORT>(LOWORD(value)), static_cast<SHORT>(HIWORD(value))};
}

template <class T>
LPARAM ToLParam(T* pointer) {
    return reinterpret_cast<LPARAM>(pointer);
}

template <class T>
T* FromLParam(LPARAM value) {
    return reinterpret_cast<T*>(value);
}
