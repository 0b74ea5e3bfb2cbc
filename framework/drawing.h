// The drawing helpers of every painter. Each makes, selects, restores and deletes its own pens,
// brushes, DCs and bitmaps: nothing it makes outlives the call.
#pragma once

#include "platform/gdi.h"
#include "platform/user.h"

constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kGrey = RGB(0x80, 0x80, 0x80);
constexpr COLORREF kLightGrey = RGB(0xC0, 0xC0, 0xC0);
// The colour that transparent pictures leave showing.
constexpr COLORREF TransparentKeyColor = RGB(0xFF, 0x00, 0xFF);

// Windows 3.52 and later draw 3D frames with one-pixel lines, earlier ones with two.
bool NewLook();

// The sunken frame just outside a visible window, drawn on its parent.
void Draw3DBorder(HWND window);
// The same frame in the colours given, drawn on parent's client area; nothing for a hidden window.
void Draw3DBorderOn(HWND parent, HWND window, COLORREF light, COLORREF dark);
// Shadow along the top and left, highlight along the right and bottom, outside rect.
void Paint3DFrame(HDC dc, RECT rect, COLORREF light, COLORREF dark, bool newLook);

// From (x1, y1) up to (x2, y2); dotted lines are one pixel wide whatever the width. Answers whether
// the pen could be deleted.
BOOL DrawLine(HDC dc, int x1, int y1, int x2, int y2, COLORREF colour, int width, bool dotted);
// Filled with fill, outlined with a one-pixel line of border.
void DrawFilledRect(HDC dc, int x, int y, int cx, int cy, COLORREF fill, COLORREF border);

// A pattern brush of a bitmap resource (MAKEINTRESOURCE of its number), the caller's to delete; 0 when
// the module has no such bitmap.
HBRUSH CreateResPatternBrush(const char* bitmapName, HINSTANCE module);
// Fills the rectangle with the pattern; answers whether its brush could be deleted.
BOOL FillPatternRect(HDC dc, HINSTANCE module, int x, int y, int cx, int cy, const char* bitmapName);

constexpr int kBoxRaised = 1;    // any other style is inset
constexpr int kBoxFourEdges = 2; // the only kind of box drawn
// A pattern box with one-pixel (Thick: two-pixel) edges through (x1, y1) and (x2, y2). The fill takes
// x2 and y2 as its width and height. Dark edges are grey, else light grey.
void DrawPatternBox3D(HDC dc, HINSTANCE module, int x1, int y1, int x2, int y2, int style, int kind,
                      const char* bitmapName, bool dark);
void DrawPatternBox3DThick(HDC dc, HINSTANCE module, int x1, int y1, int x2, int y2, int style, int kind,
                           const char* bitmapName, bool dark);
// Their edges alone, for boxes filled another way.
void DrawBox3DEdges(HDC dc, int x1, int y1, int x2, int y2, int style, int kind, bool dark);
void DrawBox3DEdgesThick(HDC dc, int x1, int y1, int x2, int y2, int style, int kind, bool dark);

// Copies the bitmap to (x, y) but where it holds the key colour. Its own size when useBitmapSize,
// else cx by cy. The bitmap is as it was afterwards.
void DrawTransparentBitmap(HDC dc, HBITMAP bitmap, int x, int y, int cx, int cy, COLORREF key,
                           bool useBitmapSize);

// A colour property may hold a system colour: 0x80 in its high byte and the colour's index in the low.
COLORREF ResolveColor(COLORREF colour);
