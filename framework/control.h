// What a control library's own file builds on: the host's interface, the platform, and the entries that
// the framework exports on the control's behalf.
//
// A control's file defines its record, its tables, its procedure (exported with QUILLORY_EXPORT under
// a name ending in CTLPROC) and, last, the one description the entries need:
//
//     const ControlLibrary kControlLibrary{.model = &kModel};
#pragma once

#include "abi/vbapi.h"
#include "platform/gdi.h"
#include "platform/kernel.h"
#include "platform/module.h"
#include "platform/user.h"

#include <span>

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
