// "Static": a text on the parent's background.
#include "platform/classes.h"
#include "platform/gdi.h"
#include "platform/internal/classes.h"
#include "platform/user.h"

#include <string>

namespace {

// The window words hold the font alone.
constexpr int kFontWord = 0;

// The type is a number within SS_TYPEMASK, not a set of flags, so it is compared whole;
// SS_NOPREFIX lies outside the mask and combines with each type. SS_CENTER | SS_NOPREFIX gives
// DT_EXPANDTABS | DT_CENTER | DT_WORDBREAK | DT_NOPREFIX.
UINT TextFormat(DWORD style) {
    UINT format = DT_EXPANDTABS;
    switch (style & SS_TYPEMASK) {
    case SS_CENTER:
        format |= DT_CENTER | DT_WORDBREAK;
        break;
    case SS_RIGHT:
        format |= DT_RIGHT | DT_WORDBREAK;
        break;
    case SS_SIMPLE:
    case SS_LEFTNOWORDWRAP:
        format |= DT_LEFT | DT_SINGLELINE;
        break;
    // SS_LEFT and every type not named above end here as wrapped, left-aligned text.
    default:
        format |= DT_LEFT | DT_WORDBREAK;
        break;
    }
    if (style & SS_NOPREFIX) {
        format |= DT_NOPREFIX;
    }
    return format;
}

void Paint(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    HFONT font{GetWindowWord(window, kFontWord)};
    HFONT old;
    if (font) {
        old = SelectObject(dc, font);
    }
    // Defaults go in before WM_CTLCOLOR, so that colours the parent sets on the DC while answering
    // survive.
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    HBRUSH brush{static_cast<WORD>(
        SendMessage(GetParent(window), WM_CTLCOLOR, dc.value, MAKELONG(window.value, CTLCOLOR_STATIC)))};
    FillRect(dc, &client, brush ? brush : SysColorBrushRef(COLOR_WINDOW));
    // Comes after the parent's answer, so grey wins over its text colour.
    if (!IsWindowEnabled(window)) {
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    }
    // Keeps the text from painting boxes of the background colour over the brush's fill.
    SetBkMode(dc, TRANSPARENT);
    int length = GetWindowTextLength(window);
    // One more byte for the terminator: "Hello" needs 6, while DrawText gets 5.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    GetWindowText(window, text.data(), length + 1);
    DrawText(dc, text.c_str(), length, &client,
             TextFormat(static_cast<DWORD>(GetWindowLong(window, GWL_STYLE))));
    // The font must not stay selected in the DC once painting ends.
    if (old) {
        SelectObject(dc, old);
    }
    EndPaint(window, &paint);
}

LRESULT StaticProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        Paint(window);
        return 0;
    case WM_ERASEBKGND:
        return 1; // WM_PAINT fills with the parent's brush
    case WM_SETTEXT: {
        // The new text is stored first, as Paint reads it back from the window.
        LRESULT result = DefWindowProc(window, message, wParam, lParam);
        InvalidateRect(window, nullptr, true);
        return result;
    }
    // wParam is the font, kept but never deleted here; a non-zero lParam asks for a repaint.
    case WM_SETFONT:
        SetWindowWord(window, kFontWord, wParam);
        if (lParam) {
            InvalidateRect(window, nullptr, true);
        }
        return 0;
    case WM_GETFONT:
        return GetWindowWord(window, kFontWord);
    // Paint chooses the text colour by the enabled state.
    case WM_ENABLE:
        InvalidateRect(window, nullptr, true);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

WNDCLASS MakeStaticClass() {
    return StandardClass("Static", StaticProcedure, CS_PARENTDC, IDC_ARROW);
}

// The initialiser registers the class during static initialisation, passing the function rather
// than a finished WNDCLASS.
const bool registered = AddStandardClass(MakeStaticClass);

} // namespace
