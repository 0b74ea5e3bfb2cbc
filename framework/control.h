// What a control library's own file builds on: the host's interface, the platform, and the entries that
// the framework exports on the control's behalf.
//
// A control's file defines its record, its tables, its procedure (exported with QUILLORY_EXPORT under
// a name ending in CTLPROC) and, last, the one description the entries need:
//
//     const ControlLibrary kControlLibrary{.model = &kModel};
#pragma once

#include "abi/vbapi.h"
#include "framework/drawing.h"
#include "framework/property_list.h"
#include "platform/classes.h"
#include "platform/gdi.h"
#include "platform/kernel.h"
#include "platform/module.h"
#include "platform/user.h"

#include <cstring>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

// Unmangled and visible: the linker keeps these, and only these, in a control library.
#define QUILLORY_EXPORT extern "C" [[gnu::visibility("default")]]

struct ControlLibrary {
    const MODEL* model = nullptr;
    // Work of the control's own before its model is registered.
    void (*startUp)() = nullptr;
};

// Defined by the control's file.
extern const ControlLibrary kControlLibrary;

// Defined by the resources that the build compiles into the library.
std::span<const Resource> LibraryResources();

// The library's module instance, kept from its start-up; it names the library's own resources.
HINSTANCE ModuleInstance();

// The host's mode: only 1 means design time.
inline bool IsDesignTime() {
    return VBGetMode() == MODE_DESIGN;
}

// VBM_CREATED of a control that the designer has just placed: only that one takes a new control's
// values. One opened from a form or made again keeps what its record holds, whatever a field says.
inline bool IsPlacedNew(WPARAM created) {
    return created == CREATED_PLACED && IsDesignTime();
}

// The instance record, valid until the next host call: take it again after each one.
template <class Record>
Record* Deref(HCTL control) {
    return static_cast<Record*>(VBDerefControl(control));
}

// ---- What every model shares -----------------------------------------------------------------------

// The toolbox pictures: this one raised, the next pressed.
constexpr WORD kToolboxBitmap = 8000;

// Help and "vbxAbout...": colours of every model that the host stores, saves and loads, and that no
// control reads.
constexpr DWORD kHostKeptColour = DT_COLOR | kStored | PF_fPropertyPrompt;

constexpr PROPINFO HelpProperty(BYTE offset) {
    return {"Help", kHostKeptColour, offset, 0, 0, nullptr, 0};
}
constexpr PROPINFO AboutProperty(BYTE offset) {
    return {"vbxAbout...", kHostKeptColour, offset, 0, 0, nullptr, 0};
}

// A colour property read through the host, with a system colour turned into its colour.
inline COLORREF ColorProperty(HCTL control, WORD property) {
    LONG colour = 0;
    VBGetControlProperty(control, property, &colour);
    return ResolveColor(static_cast<COLORREF>(colour));
}

// A model without TabStop takes its window out of the tab order.
inline void RemoveTabStop(HWND window) {
    SetWindowLong(window, GWL_STYLE,
                  static_cast<LONG>(static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)) & ~WS_TABSTOP));
}

// The controls that only a designer sees: a 32 by 32 icon at design time; in a running program
// nothing, at the form's origin, out of the tab order.
constexpr int kDesignIconSize = 32;

inline void FitDesignIcon(HWND window) {
    if (IsDesignTime()) {
        SetWindowPos(window, HWND_TOP, 0, 0, kDesignIconSize, kDesignIconSize, SWP_NOMOVE);
        return;
    }
    RemoveTabStop(window);
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOREDRAW);
}

// A borderless window of a CS_PARENTDC class has DCs that reach one pixel onto its parent, which only
// the tab means to use: every other painter that overshoots keeps to the client area with this.
inline void ClipToClient(HDC dc, HWND window) {
    RECT client;
    GetClientRect(window, &client);
    IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);
}

// The library's icon at the window's corner, within the window however small it is made.
inline void DrawDesignIcon(HDC dc, HWND window, ResourceId icon) {
    const HICON loaded = LoadIcon(ModuleInstance(), MAKEINTRESOURCE(icon));
    if (!loaded) {
        return;
    }
    ClipToClient(dc, window);
    if (GetMapMode(dc) != MM_TEXT) {
        SetMapMode(dc, MM_TEXT);
    }
    DrawIcon(dc, 0, 0, loaded);
    DestroyIcon(loaded);
}

// The window and its frame painted again, as the edit controls' Refresh. Nothing without a window, as
// while a form loads.
inline void RedrawWithFrame(HWND window) {
    if (window) {
        RedrawWindow(window, nullptr, RDW_INVALIDATE | RDW_INTERNALPAINT | RDW_FRAME);
    }
}

// How a property change paints the window again.
enum class DesignRepaint {
    Invalidate, // the client area, not erased
    Erase,      // the client area, erased
    WithFrame,  // the client area and the frame (RedrawWithFrame)
};

// A property change shows at once on the designer, while the window is visible; a running program
// calls Refresh. Answers whether it painted the window again.
inline bool RepaintAtDesignTime(HWND window, DesignRepaint repaint) {
    if (!window || !IsDesignTime() || !IsWindowVisible(window)) {
        return false;
    }
    if (repaint == DesignRepaint::WithFrame) {
        RedrawWithFrame(window);
    } else {
        InvalidateRect(window, nullptr, repaint == DesignRepaint::Erase);
    }
    return true;
}

// Border3D: at run time, the sunken frame on the parent around the window.
inline void DrawBorder3DAtRunTime(HWND window, bool border3D) {
    if (border3D && !IsDesignTime()) {
        Draw3DBorder(window);
    }
}

// Refresh of a control with Border3D. The frame lies on the parent, where the window's own repaint does
// not reach: the parent paints again as far as the frame's two-pixel lines go and asks the window for
// its frame, so that one set since shows and one cleared goes.
inline void RefreshBorder3D(HWND window) {
    if (!window || IsDesignTime() || !IsWindowVisible(window)) {
        return;
    }
    constexpr int kReach = 2;
    RECT rect;
    GetWindowRect(window, &rect);
    const HWND parent = GetParent(window);
    POINT corners[2] = {{rect.left - kReach, rect.top - kReach}, {rect.right + kReach, rect.bottom + kReach}};
    ScreenToClient(parent, &corners[0]);
    ScreenToClient(parent, &corners[1]);
    const RECT around{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    RedrawWindow(parent, &around, RDW_INVALIDATE | RDW_ERASE);
}

// ---- Making the window again -----------------------------------------------------------------------

// The record's recreating flag, set for the owner's scope: while the host makes the window again, the
// control's own handlers know it and release nothing that the record holds.
template <class Record>
class Recreating {
public:
    explicit Recreating(HCTL control) : control_(control) { Deref<Record>(control)->recreating = 1; }
    ~Recreating() { Deref<Record>(control_)->recreating = 0; }
    Recreating(const Recreating&) = delete;
    Recreating& operator=(const Recreating&) = delete;

private:
    HCTL control_;
};

// Makes the window again, when there is one, and gives the text it held back through restore: the
// edit's own WM_SETTEXT, or the property whose text lists a list's items anew.
template <class Record, class Restore>
void RecreateKeepingText(HCTL control, HWND window, const std::string& text, Restore restore) {
    if (!IsWindow(window)) {
        return;
    }
    {
        const Recreating<Record> flag(control);
        VBRecreateControlHwnd(control);
    }
    restore(text);
}

// ---- Values in property messages -------------------------------------------------------------------

// The 32-bit real that a DT_REAL property carries in a message's long parameter.
inline float RealOf(LPARAM bits) {
    const auto raw = static_cast<LONG>(bits);
    float value = 0;
    std::memcpy(&value, &raw, sizeof value);
    return value;
}

// VBM_GETPROPERTY: the value into the variable that the long parameter points to, which the host need
// not align.
template <class T>
void AnswerProperty(LPARAM receiver, T value) {
    static_assert(std::is_trivially_copyable_v<T>);
    std::memcpy(FromLParam<void>(receiver), &value, sizeof value);
}

// ---- Releasing what a record holds -----------------------------------------------------------------
// Each clears its field first, so that a nested message finds nothing to release twice.

template <class Record>
void ReleaseHsz(HCTL control, HSZ Record::*field) {
    if (const HSZ string = std::exchange(Deref<Record>(control)->*field, HSZ{})) {
        VBDestroyHsz(string);
    }
}

template <class Record>
void ReleasePicture(HCTL control, HPIC Record::*field) {
    if (const HPIC picture = std::exchange(Deref<Record>(control)->*field, HPIC{})) {
        VBFreePic(picture);
    }
}

template <class Record>
void ReleaseBrush(HCTL control, HBRUSH Record::*field) {
    if (const HBRUSH brush = std::exchange(Deref<Record>(control)->*field, HBRUSH{})) {
        DeleteObject(brush);
    }
}
