// GDI: device contexts and drawing objects on a software framebuffer, with real fonts.
//
// Also here, though USER held them on the original machine, the drawing calls that take a DC:
// DrawText, tabbed text, FillRect, FrameRect, InvertRect, DrawFocusRect and DrawIcon.
#pragma once

#include "platform/types.h"

#include <span>

using HGDIOBJ = Handle<struct GdiObjectTag>; // any of HPEN, HBRUSH, HFONT, HBITMAP, HRGN, by value
using HRGN = Handle<struct RegionTag>;

template <class H>
constexpr HGDIOBJ ToObject(H handle) {
    return HGDIOBJ{handle.value};
}

// The drawing objects share one table, so that SelectObject and DeleteObject take any of them.
template <class H>
constexpr H FromObject(HGDIOBJ object) {
    return H{object.value};
}

// ---- Device contexts -----------------------------------------------------------------------------

// A memory DC starts with a 1 by 1 monochrome bitmap selected, as on the original machine.
HDC CreateCompatibleDC(HDC dc); // dc may be 0, for the screen
bool DeleteDC(HDC dc);
int SaveDC(HDC dc);
bool RestoreDC(HDC dc, int saved); // -1 restores the last saved state

// Selecting answers the previous object of that kind; the object must outlive its selection.
// A region is copied into the clip and 0 is answered for it.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
template <class H>
H SelectObject(HDC dc, H object) {
    return FromObject<H>(SelectObject(dc, ToObject(object)));
}
// Deleting a selected object fails; deleting a stock object does nothing and succeeds.
bool DeleteObject(HGDIOBJ object);
template <class H>
bool DeleteObject(H object) {
    return DeleteObject(ToObject(object));
}

constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int ANSI_FIXED_FONT = 11;
constexpr int ANSI_VAR_FONT = 12;
constexpr int SYSTEM_FONT = 13;
constexpr int DEFAULT_PALETTE = 15;
HGDIOBJ GetStockObject(int index);

// Only MM_TEXT is offered: one logical unit is one pixel.
constexpr int MM_TEXT = 1;
int GetMapMode(HDC dc);
int SetMapMode(HDC dc, int mode);
bool DPtoLP(HDC dc, POINT* points, int count);
POINT SetViewportOrg(HDC dc, int x, int y);
POINT GetViewportOrg(HDC dc);

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);

constexpr int R2_BLACK = 1;
constexpr int R2_NOT = 6;
constexpr int R2_XORPEN = 7;
constexpr int R2_COPYPEN = 13;
constexpr int R2_WHITE = 16;
int SetROP2(HDC dc, int mode);

constexpr int TA_LEFT = 0;
constexpr int TA_RIGHT = 2;
constexpr int TA_CENTER = 6;
constexpr int TA_TOP = 0;
constexpr int TA_BOTTOM = 8;
constexpr int TA_BASELINE = 24;
UINT SetTextAlign(HDC dc, UINT align);

// ---- Clipping ------------------------------------------------------------------------------------

constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;
constexpr int ERROR_REGION = 0;
HRGN CreateRectRgn(int left, int top, int right, int bottom);
constexpr int RGN_AND = 1;
constexpr int RGN_OR = 2;
constexpr int RGN_XOR = 3;
constexpr int RGN_DIFF = 4;
constexpr int RGN_COPY = 5;
int CombineRgn(HRGN destination, HRGN a, HRGN b, int mode);
bool PtInRegion(HRGN region, int x, int y);
int GetRgnBox(HRGN region, RECT* box);
// The clip of a DC is always inside what its window may show; these narrow or replace the DC's own
// part of it. A region 0 takes the DC's own clip away.
int SelectClipRgn(HDC dc, HRGN region);
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom);
int GetClipBox(HDC dc, RECT* box);
bool PtVisible(HDC dc, int x, int y);

// ---- Pens, brushes and lines ---------------------------------------------------------------------

constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_DASHDOT = 3;
constexpr int PS_NULL = 5;
constexpr int PS_INSIDEFRAME = 6;
// A pen of width w at y covers rows y - w/2 .. y - w/2 + w - 1 (a two-pixel pen at y covers y-1 and y).
HPEN CreatePen(int style, int width, COLORREF color);

constexpr int BS_SOLID = 0;
constexpr int BS_NULL = 1;
constexpr int BS_HATCHED = 2;
constexpr int BS_PATTERN = 3;
HBRUSH CreateSolidBrush(COLORREF color);
// The brush owns a copy of the bitmap: the caller may delete it at once. A monochrome pattern takes the
// DC's text colour for its 0 bits and its background colour for its 1 bits.
HBRUSH CreatePatternBrush(HBITMAP bitmap);
POINT SetBrushOrg(HDC dc, int x, int y);

POINT MoveTo(HDC dc, int x, int y); // answers the previous position
bool LineTo(HDC dc, int x, int y);  // leaves out the end point
bool Polygon(HDC dc, const POINT* points, int count);
// Outlined with the pen, filled with the brush; right and bottom are left out.
bool Rectangle(HDC dc, int left, int top, int right, int bottom);
bool Ellipse(HDC dc, int left, int top, int right, int bottom);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
COLORREF GetPixel(HDC dc, int x, int y); // CLR_INVALID outside the clip
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

int FillRect(HDC dc, const RECT* rect, HBRUSH brush); // a brush may be SysColorBrushRef(index)
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
void InvertRect(HDC dc, const RECT* rect);
// A dotted rectangle drawn by inverting: drawing it twice leaves nothing.
void DrawFocusRect(HDC dc, const RECT* rect);
bool FillRgn(HDC dc, HRGN region, HBRUSH brush);

// ---- Bitmaps and blits ---------------------------------------------------------------------------

struct BITMAP {
    int bmType = 0;
    int bmWidth = 0;
    int bmHeight = 0;
    int bmWidthBytes = 0;
    BYTE bmPlanes = 1;
    BYTE bmBitsPixel = 0; // 1 for a monochrome bitmap, 24 for a colour one
    void* bmBits = nullptr;
};

// bits: rows of the given depth, top down, each padded to 16 bits; 0 makes a cleared bitmap. Depths 1
// and 24 exist; the others are stored as 24.
HBITMAP CreateBitmap(int width, int height, int planes, int bitsPerPixel, const void* bits);
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height); // colour, whatever dc holds
// A packed device-independent bitmap: BITMAPINFOHEADER, colour table, rows bottom up; 1, 4, 8, 24 and
// 32 bits, RLE4 and RLE8 too. 0 for anything malformed.
HBITMAP CreateBitmapFromDib(std::span<const BYTE> packedDib);
// For BITMAP: sizeof(BITMAP). Answers the bytes written.
int GetObject(HGDIOBJ object, int size, void* out);
template <class H>
int GetObject(H object, int size, void* out) {
    return GetObject(ToObject(object), size, out);
}

constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCPAINT = 0x00EE0086;
constexpr DWORD SRCAND = 0x008800C6;
constexpr DWORD SRCINVERT = 0x00660046;
constexpr DWORD SRCERASE = 0x00440328;
constexpr DWORD NOTSRCCOPY = 0x00330008;
constexpr DWORD NOTSRCERASE = 0x001100A6;
constexpr DWORD MERGECOPY = 0x00C000CA;
constexpr DWORD MERGEPAINT = 0x00BB0226;
constexpr DWORD PATCOPY = 0x00F00021;
constexpr DWORD PATPAINT = 0x00FB0A09;
constexpr DWORD PATINVERT = 0x005A0049;
constexpr DWORD DSTINVERT = 0x00550009;
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;
// Any of the 256 ternary raster operations. Colour to monochrome: pixels of the source's background
// colour become 1 (white), others 0; monochrome to colour: 0 takes the destination's text colour and 1
// its background colour. The source is clipped to its bitmap.
bool BitBlt(HDC destination, int x, int y, int cx, int cy, HDC source, int sx, int sy, DWORD rop);
bool StretchBlt(HDC destination, int x, int y, int cx, int cy, HDC source, int sx, int sy, int scx, int scy,
                DWORD rop);
bool PatBlt(HDC dc, int x, int y, int cx, int cy, DWORD rop);

// ---- Icons ---------------------------------------------------------------------------------------

// A packed icon image: a DIB of twice the height, colours then the one-bit AND mask.
HICON CreateIconFromDib(std::span<const BYTE> packedIcon);
bool DestroyIcon(HICON icon);
bool DrawIcon(HDC dc, int x, int y, HICON icon); // at the icon's own size
// Width and height of an icon; (0, 0) for a stale one.
SIZE GetIconSize(HICON icon);

// ---- Module resources ----------------------------------------------------------------------------

HBITMAP LoadBitmap(HINSTANCE module, const char* name); // name may be MAKEINTRESOURCE(id)
HICON LoadIcon(HINSTANCE module, const char* name);

// ---- Fonts and text ------------------------------------------------------------------------------

constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr BYTE DEFAULT_PITCH = 0;
constexpr BYTE FIXED_PITCH = 1;
constexpr BYTE VARIABLE_PITCH = 2;
constexpr BYTE FF_DONTCARE = 0x00;
constexpr BYTE FF_SWISS = 0x20;
constexpr int LF_FACESIZE = 32;

struct LOGFONT {
    int lfHeight = 0; // negative: the character height in pixels; positive: the cell height
    int lfWidth = 0;
    int lfEscapement = 0;
    int lfOrientation = 0;
    int lfWeight = FW_NORMAL;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = ANSI_CHARSET;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    char lfFaceName[LF_FACESIZE] = {};
};

// "MS Sans Serif" and "Helv" are drawn with a sans face; "Courier" and "Courier New" with a fixed one.
HFONT CreateFontIndirect(const LOGFONT* font);
HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                 BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                 BYTE quality, BYTE pitchAndFamily, const char* faceName);

struct TEXTMETRIC {
    int tmHeight = 0;
    int tmAscent = 0;
    int tmDescent = 0;
    int tmInternalLeading = 0;
    int tmExternalLeading = 0;
    int tmAveCharWidth = 0;
    int tmMaxCharWidth = 0;
    int tmWeight = 0;
    BYTE tmItalic = 0;
    BYTE tmUnderlined = 0;
    BYTE tmStruckOut = 0;
    BYTE tmFirstChar = 0x20;
    BYTE tmLastChar = 0xFF;
    BYTE tmDefaultChar = 0x80;
    BYTE tmBreakChar = 0x20;
    BYTE tmPitchAndFamily = 0;
    BYTE tmCharSet = ANSI_CHARSET;
};
bool GetTextMetrics(HDC dc, TEXTMETRIC* metrics);
int GetTextFace(HDC dc, int size, char* face);

// count -1 means up to the NUL. An empty text is as high as a line.
bool TextOut(HDC dc, int x, int y, const char* text, int count);
constexpr UINT ETO_OPAQUE = 0x0002;
constexpr UINT ETO_CLIPPED = 0x0004;
bool ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, const char* text, int count,
                const int* dx);
SIZE GetTextExtent(HDC dc, const char* text, int count);
// Tab stops in pixels; none means every eight average characters. A negative origin-relative stop
// is not offered.
LONG TabbedTextOut(HDC dc, int x, int y, const char* text, int count, int tabCount, const int* tabStops,
                   int tabOrigin);
DWORD GetTabbedTextExtent(HDC dc, const char* text, int count, int tabCount, const int* tabStops);

constexpr UINT DT_TOP = 0x0000;
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_EXPANDTABS = 0x0040;
constexpr UINT DT_TABSTOP = 0x0080;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_EXTERNALLEADING = 0x0200;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_NOPREFIX = 0x0800;
constexpr UINT DT_INTERNAL = 0x1000;
// "&" underlines the next character unless DT_NOPREFIX; "&&" is one ampersand. Answers the height drawn.
int DrawText(HDC dc, const char* text, int count, RECT* rect, UINT format);
