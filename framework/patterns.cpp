/*
 * Turns pattern values into bitmap numbers and draws text in up to three offset passes.
 * Effect3DPasses only works out colours and boxes; DrawTextLine3D sets the background mode, then
 * draws them in order.
 */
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

// Value 43 reads entry 42 and gives 138; 0 and 44 give 118.
WORD BackColorBitmapId(SHORT value) {
    return value >= 1 && value <= kPatternCount ? kBackColorPatterns[value - 1].bitmap : kWhitePattern;
}

TextPasses3D Effect3DPasses(int effect, COLORREF colour, RECT box) {
    const auto [left, top, right, bottom] = box;
    const RECT upperLeft{left, top, right - 2, bottom - 2};
    const RECT lowerRight{left + 2, top + 2, right, bottom};
    // Lies between the other two and is drawn last, over them: a box 0 to 100 wide gives 0 to 98,
    // 2 to 100 and 1 to 99.
    const RECT middle{left + 1, top + 1, right - 1, bottom - 1};
    switch (effect) {
    case kEffectPlain:
        return {.passes = {{{colour, box}}}, .count = 1};
    case kEffectRaised:
        return {.passes = {{{kWhite, upperLeft}, {kGrey, lowerRight}, {colour, middle}}}, .count = 3};
    case kEffectInset:
        return {.passes = {{{kGrey, upperLeft}, {kWhite, lowerRight}, {colour, middle}}}, .count = 3};
    default:
        return {};
    }
}

void DrawTextLine3D(HDC dc, int x, int y, int cx, int cy, int effect, COLORREF colour, int align,
                    const char* text) {
    const UINT format = DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS | AlignmentFormat(align);
    const TextPasses3D passes = Effect3DPasses(effect, colour, RectAt(x, y, cx, cy));
    // An effect that draws nothing leaves the DC as it was.
    if (passes.count > 0 && GetBkMode(dc) != TRANSPARENT) {
        // With an opaque background each pass would wipe out parts of the one before.
        SetBkMode(dc, TRANSPARENT);
    }
    for (const TextPass3D& pass : passes) {
        DrawPass(dc, text != nullptr ? text : "", pass.colour, pass.box, format);
    }
}
