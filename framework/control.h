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
#include "platform/classes.h"
#include "platform/gdi.h"
#include "platform/kernel.h"
#include "platform/module.h"
#include "platform/user.h"

#include <span>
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
constexpr DWORD kHostKeptColour = DT_COLOR | PF_fSetData | PF_fGetData | PF_fSaveData | PF_fPropertyPrompt;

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

// The library's icon at the window's corner.
inline void DrawDesignIcon(HDC dc, ResourceId icon) {
    const HICON loaded = LoadIcon(ModuleInstance(), MAKEINTRESOURCE(icon));
    if (!loaded) {
        return;
    }
    if (GetMapMode(dc) != MM_TEXT) {
        SetMapMode(dc, MM_TEXT);
    }
    DrawIcon(dc, 0, 0, loaded);
    DestroyIcon(loaded);
}

// A property change shows at once on the designer, while the window is visible; a running program
// calls Refresh. Answers whether it invalidated the window.
inline bool RepaintAtDesignTime(HWND window, bool erase) {
    if (!window || !IsDesignTime() || !IsWindowVisible(window)) {
        return false;
    }
    InvalidateRect(window, nullptr, erase);
    return true;
}

// Border3D: at run time, the sunken frame on the parent around the window.
inline void DrawBorder3DAtRunTime(HWND window, bool border3D) {
    if (border3D && !IsDesignTime()) {
        Draw3DBorder(window);
    }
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
