// The caption and font messages of the controls that keep their caption as a string of their own and
// the host's font (the note, the tab and the two labels), whose records hold `caption` and `font`.
#pragma once

#include "framework/control.h"
#include "framework/hsz.h"

#include <optional>
#include <utility>

// How a new caption is shown.
enum class CaptionRepaint {
    Always,             // repainted without erasing, at design and at run time
    ErasedAtDesignTime, // the note, which shows its caption on the designer only
};

// Answers the message, or nothing for one that goes on to the host (WM_NCDESTROY among them, after the
// caption is destroyed).
template <class Record, CaptionRepaint repaint = CaptionRepaint::Always>
std::optional<LRESULT> CaptionMessage(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETTEXT: {
        // The new caption is made before the old one goes, in case the text is the old one's.
        const char* text = FromLParam<const char>(lParam);
        const HSZ caption = VBCreateHsz(control, text != nullptr ? text : "");
        if (const HSZ old = std::exchange(Deref<Record>(control)->caption, caption)) {
            VBDestroyHsz(old);
        }
        if (!window) {
            return 0;
        }
        if (repaint == CaptionRepaint::Always) {
            InvalidateRect(window, nullptr, false);
        } else if (IsDesignTime()) {
            InvalidateRect(window, nullptr, true);
        }
        return 0;
    }
    case WM_GETTEXT:
        return CopyCaption(Deref<Record>(control)->caption, wParam, FromLParam<char>(lParam));
    case WM_GETTEXTLENGTH:
        return CaptionLength(Deref<Record>(control)->caption);
    case WM_SETFONT:
        Deref<Record>(control)->font = HFONT{static_cast<WORD>(wParam)};
        return 0;
    case WM_GETFONT: {
        const HFONT font = Deref<Record>(control)->font; // a copy: the field is packed
        return font.value;
    }
    case WM_NCDESTROY:
        ReleaseHsz(control, &Record::caption);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}
