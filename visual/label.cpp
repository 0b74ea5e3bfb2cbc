/*
 * Turns a LabelLook and a caption into a painted label, keeping nothing between calls.
 * DrawLabelFace has to run before DrawLabelText, because its background covers the whole client
 * area. CaptionInCase and LabelTextFormat prepare what the text step needs: a private copy of the
 * caption and the DrawText flags.
 */
#include "visual/label.h"

#include "framework/drawing.h"
#include "framework/owners.h"
#include "visual/fill_background.h"

void CaptionInCase(HSZ caption, int caseType, std::span<char> out) {
    if (out.empty()) {
        return;
    }
    {
        const LockedHsz text(caption);
        // The size given to lstrcpyn includes the NUL, so a span of 4 receives "abc" from
        // "abcdef". The case change below works on this copy and leaves the caption alone.
        lstrcpyn(out.data(), text.Text(), static_cast<int>(out.size()));
    }
    if (caseType == kCaseUpper) {
        AnsiUpper(out.data());
    } else if (caseType == kCaseLower) {
        AnsiLower(out.data());
    }
}

COLORREF LabelTextColour(HWND window, COLORREF enabled) {
    return IsWindowEnabled(window) ? enabled : kGrey;
}

void DrawLabelFace(HDC dc, RECT client, const LabelLook& look) {
    const auto [left, top, right, bottom] = client;
    FillBackground(dc, ModuleInstance(), left, top, right, bottom, look.pattern);
    if (look.frame3D <= kFrameNone) {
        return;
    }
    // Inset unless raised: light from the top left, so a raised frame is light there.
    const bool raised = look.frame3D == kFrameRaised;
    const COLORREF topLeft = raised ? kWhite : kGrey;
    const COLORREF bottomRight = raised ? kGrey : kWhite;
    // The right and bottom of a client rectangle lie just outside it, so a client 100 pixels wide
    // has its last column at 99.
    DrawLine(dc, left, top, right - 1, top, topLeft, 1, false);
    DrawLine(dc, right - 1, top, right - 1, bottom - 1, bottomRight, 1, false);
    DrawLine(dc, left, bottom - 1, right - 1, bottom - 1, bottomRight, 1, false);
    DrawLine(dc, left, top, left, bottom - 1, topLeft, 1, false);
}

namespace {

UINT HorizontalFormat(int horizontal) {
    switch (horizontal) {
    case kAlignCentre:
        return DT_CENTER;
    case kAlignRight:
        return DT_RIGHT;
    // An unlisted number falls back to left, as VerticalFormat falls back to centre.
    default:
        return DT_LEFT;
    }
}

UINT VerticalFormat(int vertical) {
    switch (vertical) {
    case kVAlignTop:
        return DT_TOP;
    case kVAlignBottom:
        return DT_BOTTOM;
    default:
        return DT_VCENTER;
    }
}

} // namespace

UINT LabelTextFormat(bool multiline, int horizontal, int vertical) {
    if (multiline) {
        return DT_EXPANDTABS | DT_WORDBREAK | HorizontalFormat(horizontal);
    }
    return DT_EXPANDTABS | DT_SINGLELINE | DT_WORDBREAK | VerticalFormat(vertical) |
           HorizontalFormat(horizontal);
}

void DrawLabelText(HDC dc, RECT box, UINT format, const LabelLook& look, const char* text) {
    if (GetBkMode(dc) != TRANSPARENT) {
        SetBkMode(dc, TRANSPARENT);
    }
    // Passes are drawn in the order given, so a later one lies over those before it.
    for (TextPass3D pass : Effect3DPasses(look.style3D, look.colour, box)) {
        SetTextColor(dc, pass.colour);
        DrawText(dc, text, -1, &pass.box, format);
    }
}
