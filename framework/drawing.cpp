/*
 * Paints 3D frames, lines, filled and patterned boxes, and bitmaps with a see-through colour. A
 * pattern box is filled with a brush made from a resource, then gets four edges from DrawLine,
 * each with a pen of its own. Pens, brushes, DCs and bitmaps sit in scoped owners, and declaration
 * order matters: a selection comes after its object, so it ends first and the object can then be
 * deleted.
 */
#include "framework/drawing.h"

#include "framework/owners.h"
#include "platform/kernel.h"

#include <array>

bool NewLook() {
    const DWORD version = GetVersion();
    const int major = version & 0xFF;
    const int minor = (version >> 8) & 0xFF;
    return major >= 4 || (major == 3 && minor >= 52);
}

namespace {

void Line(HDC dc, int x1, int y1, int x2, int y2) {
    MoveTo(dc, x1, y1);
    LineTo(dc, x2, y2);
}

} // namespace

void Paint3DFrame(HDC dc, RECT rect, COLORREF light, COLORREF dark, bool newLook) {
    const int width = newLook ? 1 : 2;
    // A two-pixel pen also covers the pixel before its coordinate, so the light lines move out by
    // one to stay clear of rect.
    const int d = newLook ? 0 : 1;
    const auto [left, top, right, bottom] = rect;
    {
        const Pen pen(CreatePen(PS_SOLID, width, dark));
        const Selection selected(dc, pen.get());
        Line(dc, left - 1, top - 1, right + 1, top - 1);
        Line(dc, left - 1, top - 1, left - 1, bottom + 1);
    }
    const Pen pen(CreatePen(PS_SOLID, width, light));
    const Selection selected(dc, pen.get());
    // LineTo leaves out its end point: for rect (10, 10, 50, 30) in the new look this paints x =
    // 50 from y = 11 to 29, and the next line y = 30 from x = 10 to 50, corner included.
    Line(dc, right + d, top + 1, right + d, bottom + d);
    Line(dc, left, bottom + d, right + 1, bottom + d);
}

BOOL DrawLine(HDC dc, int x1, int y1, int x2, int y2, COLORREF colour, int width, bool dotted) {
    Pen pen(dotted ? CreatePen(PS_DOT, 1, colour) : CreatePen(PS_SOLID, width, colour));
    {
        // The block ends the selection before Delete, as DeleteObject fails on a pen still in a
        // DC.
        const Selection selected(dc, pen.get());
        Line(dc, x1, y1, x2, y2);
    }
    return pen.Delete() ? 1 : 0;
}

void DrawFilledRect(HDC dc, int x, int y, int cx, int cy, COLORREF fill, COLORREF border) {
    const Brush brush(CreateSolidBrush(fill));
    const Pen pen(CreatePen(PS_SOLID, 1, border));
    const Selection brushSelected(dc, brush.get());
    const Selection penSelected(dc, pen.get());
    // Rectangle stops short of its right and bottom coordinates, so the border falls inside cx by
    // cy.
    Rectangle(dc, x, y, x + cx, y + cy);
}

HBRUSH CreateResPatternBrush(const char* bitmapName, HINSTANCE module) {
    const Bitmap bitmap(LoadBitmap(module, bitmapName));
    // The brush keeps a copy of the bitmap.
    return bitmap ? CreatePatternBrush(bitmap.get()) : HBRUSH{};
}

BOOL FillPatternRect(HDC dc, HINSTANCE module, int x, int y, int cx, int cy, const char* bitmapName) {
    Brush brush(CreateResPatternBrush(bitmapName, module));
    if (!brush) {
        return 0;
    }
    const RECT rect = RectAt(x, y, cx, cy);
    FillRect(dc, &rect, brush.get());
    return brush.Delete() ? 1 : 0;
}

namespace {

struct BoxEdges {
    COLORREF right, left, top, bottom;
};

BoxEdges EdgeColours(int style, bool dark) {
    const COLORREF shade = dark ? kGrey : kLightGrey;
    return style == kBoxRaised ? BoxEdges{shade, kWhite, kWhite, shade}
                               : BoxEdges{kWhite, shade, shade, kWhite};
}

} // namespace

void DrawBox3DEdges(HDC dc, int x1, int y1, int x2, int y2, int style, int kind, bool dark) {
    if (x2 - x1 < 1) {
        x2 = x1 + 1;
    }
    if (kind != kBoxFourEdges) {
        return;
    }
    // A height below one becomes one: y1 = 20 and y2 = 15 give y2 = 21.
    if (y2 - y1 < 1) {
        y2 = y1 + 1;
    }
    const BoxEdges edges = EdgeColours(style, dark);
    DrawLine(dc, x2, y1, x2, y2, edges.right, 1, false);
    DrawLine(dc, x1, y1, x1, y2, edges.left, 1, false);
    DrawLine(dc, x1, y1, x2, y1, edges.top, 1, false);
    DrawLine(dc, x1, y2, x2, y2, edges.bottom, 1, false);
}

void DrawBox3DEdgesThick(HDC dc, int x1, int y1, int x2, int y2, int style, int kind, bool dark) {
    if (kind != kBoxFourEdges) {
        return;
    }
    if (y2 - y1 < 1) {
        y2 = y1 + 1;
    }
    const BoxEdges edges = EdgeColours(style, dark);
    DrawLine(dc, x2, y1 + 1, x2, y2, edges.right, 2, false);
    DrawLine(dc, x1 + 1, y1 + 1, x1 + 1, y2, edges.left, 2, false);
    DrawLine(dc, x1 + 1, y1 + 1, x2, y1 + 1, edges.top, 2, false);
    DrawLine(dc, x1 + 1, y2, x2, y2, edges.bottom, 2, false);
}

void DrawPatternBox3D(HDC dc, HINSTANCE module, int x1, int y1, int x2, int y2, int style, int kind,
                      const char* bitmapName, bool dark) {
    // Filled first so that the edges lie on top; they are drawn even when the bitmap is missing.
    FillPatternRect(dc, module, x1, y1, x2, y2, bitmapName);
    DrawBox3DEdges(dc, x1, y1, x2, y2, style, kind, dark);
}

void DrawPatternBox3DThick(HDC dc, HINSTANCE module, int x1, int y1, int x2, int y2, int style, int kind,
                           const char* bitmapName, bool dark) {
    FillPatternRect(dc, module, x1, y1, x2, y2, bitmapName);
    DrawBox3DEdgesThick(dc, x1, y1, x2, y2, style, kind, dark);
}

void DrawTransparentBitmap(HDC dc, HBITMAP bitmap, int x, int y, int cx, int cy, COLORREF key,
                           bool useBitmapSize) {
    const MemoryDC source(dc);
    if (!source || !bitmap) {
        return;
    }
    const Selection sourceBitmap(source.get(), bitmap);
    POINT size{cx, cy};
    if (useBitmapSize) {
        BITMAP facts;
        GetObject(bitmap, sizeof facts, &facts);
        size = {facts.bmWidth, facts.bmHeight};
    }
    DPtoLP(source.get(), &size, 1);
    const int w = size.x;
    const int h = size.y;

    const MemoryDC back(dc), object(dc), mem(dc), save(dc);
    const Bitmap backBits(CreateBitmap(w, h, 1, 1, nullptr));
    const Bitmap objectBits(CreateBitmap(w, h, 1, 1, nullptr));
    const Bitmap memBits(CreateCompatibleBitmap(dc, w, h));
    const Bitmap saveBits(CreateCompatibleBitmap(dc, w, h));
    if (!back || !object || !mem || !save || !backBits || !objectBits || !memBits || !saveBits) {
        return;
    }
    const Selection backSelected(back.get(), backBits.get());
    const Selection objectSelected(object.get(), objectBits.get());
    const Selection memSelected(mem.get(), memBits.get());
    const Selection saveSelected(save.get(), saveBits.get());
    SetMapMode(source.get(), GetMapMode(dc));

    // Kept because the masking below writes into the caller's own bitmap.
    BitBlt(save.get(), 0, 0, w, h, source.get(), 0, 0, SRCCOPY);
    // The mask: white where the source holds the key colour.
    const COLORREF background = SetBkColor(source.get(), key);
    BitBlt(object.get(), 0, 0, w, h, source.get(), 0, 0, SRCCOPY);
    // Must precede the masking of the source: a monochrome blit into a colour DC paints white bits
    // in that DC's background colour, so the key would tint the picture.
    SetBkColor(source.get(), background);
    BitBlt(back.get(), 0, 0, w, h, object.get(), 0, 0, NOTSRCCOPY);
    // The picture is put together in mem, so dc changes in a single blit. Where the source holds
    // the key, mem keeps the destination and the source turns black, so OR leaves the destination.
    // Where it holds, say, red, mem turns black and the source stays red, so OR gives red.
    BitBlt(mem.get(), 0, 0, w, h, dc, x, y, SRCCOPY);
    BitBlt(mem.get(), 0, 0, w, h, object.get(), 0, 0, SRCAND);
    BitBlt(source.get(), 0, 0, w, h, back.get(), 0, 0, SRCAND);
    BitBlt(mem.get(), 0, 0, w, h, source.get(), 0, 0, SRCPAINT);
    BitBlt(dc, x, y, w, h, mem.get(), 0, 0, SRCCOPY);
    BitBlt(source.get(), 0, 0, w, h, save.get(), 0, 0, SRCCOPY); // the caller's bitmap as it was
}
