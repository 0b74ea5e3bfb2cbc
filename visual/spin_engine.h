// The spin engine: two arrow cells, above each other or side by side, that keep an unsigned 16-bit
// position in an unsigned range, step it while an arrow is held (400 ms, then every 50 ms) and report
// each step to a notify window as WM_VSCROLL. It knows nothing of properties; its fields lie in the
// record of the control that drives it.
#pragma once

#include "abi/vbapi.h"
#include "platform/user.h"

#include <cstddef>
#include <optional>

// Style bits, copied from the window's style at creation.
constexpr DWORD SPS_VERTICAL = 0x01; // wins over SPS_HORIZONTAL
constexpr DWORD SPS_HORIZONTAL = 0x02;
constexpr DWORD SPS_NOLIMITNOTIFY = 0x04; // a step refused at a range end is not reported
constexpr DWORD SPS_TEXTRANGE = 0x08;     // the window text is "min,max,position"
constexpr DWORD SPS_INVERT = 0x10;        // the upper or left arrow increases the position

constexpr UINT SPM_SETNOTIFY = WM_USER + 0x12D;
constexpr UINT SPM_GETNOTIFY = WM_USER + 0x12E;
constexpr UINT SPM_SETRANGE = WM_USER + 0x12F; // lParam MAKELONG(min, max)
constexpr UINT SPM_GETRANGE = WM_USER + 0x130;
constexpr UINT SPM_SETPOS = WM_USER + 0x131; // wParam the position
constexpr UINT SPM_GETPOS = WM_USER + 0x132;
constexpr UINT SPM_SETNOLIMITNOTIFY = WM_USER + 0x133;
constexpr UINT SPM_GETNOLIMITNOTIFY = WM_USER + 0x134;
constexpr UINT SPM_SETINVERT = WM_USER + 0x135;
constexpr UINT SPM_GETINVERT = WM_USER + 0x136;
constexpr UINT SPM_SETCOLOR = WM_USER + 0x137; // wParam the SPC_ index, lParam the colour
constexpr UINT SPM_GETCOLOR = WM_USER + 0x138;

// WM_COMMAND's codes to the notify window.
constexpr WORD SPN_RANGECHANGED = 4;
constexpr WORD SPN_NOTIFYLOST = 5;
constexpr WORD SPN_NOTIFYGAINED = 6;

enum SpinColour : WPARAM {
    SPC_FACE = 0,
    SPC_ARROW = 1,
    SPC_SHADOW = 2,
    SPC_HIGHLIGHT = 3, // also the disabled arrows' light edge
    SPC_FRAME = 4,
    kSpinColours = 5,
};
// A colour that follows the system's.
constexpr COLORREF kSpinDefaultColour = 0xFFFFFFFF;

constexpr UINT SPIN_TIMER_DELAY = 500;  // 400 ms before the repeat
constexpr UINT SPIN_TIMER_REPEAT = 501; // then every 50 ms

// State bits.
constexpr WORD kSpinDisabled = 0x01;
constexpr WORD kSpinOutside = 0x04; // the pointer has left the pressed arrow
constexpr WORD kSpinUpperPressed = 0x08;
constexpr WORD kSpinLowerPressed = 0x10;

struct [[gnu::packed]] SpinEngine {
    HWND notify; // hears the steps
    DWORD style;
    WORD minimum;
    WORD maximum;
    WORD position;
    WORD state;
    COLORREF colours[kSpinColours];
};
static_assert(sizeof(SpinEngine) == 34);

// Where a control keeps its engine: at an offset in its instance record, taken again at every use.
struct SpinSite {
    HCTL control;
    std::size_t offset;

    // Null once the control is gone.
    SpinEngine* Engine() const {
        auto* record = static_cast<BYTE*>(VBDerefControl(control));
        return record != nullptr ? reinterpret_cast<SpinEngine*>(record + offset) : nullptr;
    }
};

// The engine's own messages and the window messages it works on. An answer when the message ends
// here; none when it goes on to the control's default processing.
std::optional<LRESULT> SpinEngineMessage(const SpinSite& site, HWND window, UINT message, WPARAM wParam,
                                         LPARAM lParam);
