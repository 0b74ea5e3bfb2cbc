#include "framework/patterns.h"

#include "framework/drawing.h"

namespace {

constexpr WORD kWhitePattern = 118;

static_assert(kBackColorPatterns[0].bitmap == kWhitePattern);

UINT AlignmentFormat(int align) {
    switch (align) {
    case kAlignRight:
        return DT_RIGHT;
    case kAlignLeft:
        return DT_LEFT;
    default:
        return DT_CENTER;
    }
}

void DrawPass(HDC dc, const char* text, COLORREF colour, RECT box, UINT format) {
    SetTextColor(dc, colour);
    DrawText(dc, text, -1, &box, format);
}

} // namespace

WORD BackColorBitmapId(SHORT value) {
    return value >= 1 && value <= kPatternCount ? kBackColorPatterns[value - 1].bitmap : kWhitePattern;
}

void DrawTextLine3D(HDC dc, int x, int y, int cx, int cy, int effect, COLORREF colour, int align,
                    const char* text) {
    const UINT format = DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS | AlignmentFormat(align);
    const int r = x + cx;
    const int b = y + cy;
    if (GetBkMode(dc) != TRANSPARENT) {
        SetBkMode(dc, TRANSPARENT);
    }
    if (text == nullptr) {
        text = "";
    }
    const RECT whole{x, y, r, b};
    const RECT upperLeft{x, y, r - 2, b - 2};
    const RECT lowerRight{x + 2, y + 2, r, b};
    const RECT middle{x + 1, y + 1, r - 1, b - 1};
    switch (effect) {
    case kEffectPlain:
        DrawPass(dc, text, colour, whole, format);
        break;
    case kEffectRaised:
        DrawPass(dc, text, kWhite, upperLeft, format);
        DrawPass(dc, text, kGrey, lowerRight, format);
        DrawPass(dc, text, colour, middle, format);
        break;
    case kEffectInset:
        DrawPass(dc, text, kGrey, upperLeft, format);
        DrawPass(dc, text, kWhite, lowerRight, format);
        DrawPass(dc, text, colour, middle, format);
        break;
    default:
        break;
    }
}
