// What the host and the control libraries agree on: the model tables that a library hands over, the
// host messages, and the host operations, reached through the dispatcher slot of the platform.
//
// Ownership is stated at each pointer. "Until the next host call" means: a control must take the
// pointer again after it calls any operation below, or after it sends a message to any window.
#pragma once

#include "platform/module.h"
#include "platform/types.h"

#include <cstddef>

// ---- Handles -------------------------------------------------------------------------------------

using HCTL = Handle<struct ControlTag, DWORD>; // a control instance
using HSZ = Handle<struct HszTag, DWORD>;      // a host string that the control owns
using HLSTR = Handle<struct HlstrTag, DWORD>;  // a host string passed to an event
using HPIC = Handle<struct PictureTag>;        // a host picture, held by a DT_PICTURE property

// ---- Model tables --------------------------------------------------------------------------------
// Static data of the library, read by the host in place for as long as the library is loaded.

constexpr WORD VB_VERSION = 0x0100;

// Data types, in the low byte of PROPINFO::fl.
constexpr DWORD DT_HSZ = 1;
constexpr DWORD DT_SHORT = 2;
constexpr DWORD DT_LONG = 3;
constexpr DWORD DT_BOOL = 4;
constexpr DWORD DT_COLOR = 5;
constexpr DWORD DT_ENUM = 6;
constexpr DWORD DT_REAL = 7;
constexpr DWORD DT_PICTURE = 12;
constexpr DWORD DT_TYPE_MASK = 0xFF;

constexpr DWORD PF_fPropArray = 0x00000100;
constexpr DWORD PF_fSetData = 0x00000200;
constexpr DWORD PF_fSetMsg = 0x00000400;
constexpr DWORD PF_fNoShow = 0x00000800;
constexpr DWORD PF_fNoRuntimeW = 0x00001000;
constexpr DWORD PF_fGetData = 0x00002000;
constexpr DWORD PF_fGetMsg = 0x00004000;
constexpr DWORD PF_fSetCheck = 0x00008000;
constexpr DWORD PF_fSaveData = 0x00010000;
constexpr DWORD PF_fPropertyPrompt = 0x00100000;
constexpr DWORD PF_fPreHwnd = 0x00200000;
constexpr DWORD PF_fNoRuntimeR = 0x02000000;

struct [[gnu::packed]] PROPINFO {
    const char* name;
    DWORD fl;             // data type | flags
    BYTE offsetData;      // the field's offset in the instance record
    BYTE infoData;        // 0
    LONG dataDefault;     // the value of a newly placed control
    const char* enumList; // DT_ENUM: "0 - None\0" "1 - Some\0" "\0"
    BYTE enumMax;
};

// Property and event lists hold pointers to the library's own entries, or a standard item's code
// as its ones' complement in place of a pointer; a null pointer ends the list.
using PPROPINFO = const PROPINFO*;

constexpr std::uintptr_t kStandardItemBase = ~std::uintptr_t{0xFF};

inline bool IsStandardItem(const void* entry) {
    return reinterpret_cast<std::uintptr_t>(entry) >= kStandardItemBase;
}
inline int StandardItemCode(const void* entry) {
    return static_cast<int>(~reinterpret_cast<std::uintptr_t>(entry));
}
template <class T>
T StandardItem(int code) {
    return reinterpret_cast<T>(~static_cast<std::uintptr_t>(code));
}

// Standard properties.
enum StandardProperty : int {
    STDPROP_CTLNAME = 0,
    STDPROP_INDEX = 1,
    STDPROP_HWND = 2,
    STDPROP_BACKCOLOR = 3,
    STDPROP_FORECOLOR = 4,
    STDPROP_LEFT = 5,
    STDPROP_TOP = 6,
    STDPROP_WIDTH = 7,
    STDPROP_HEIGHT = 8,
    STDPROP_ENABLED = 9,
    STDPROP_VISIBLE = 10,
    STDPROP_MOUSEPOINTER = 11,
    STDPROP_CAPTION = 12,
    STDPROP_FONTNAME = 13,
    STDPROP_FONTBOLD = 14,
    STDPROP_FONTITALIC = 15,
    STDPROP_FONTSTRIKE = 16,
    STDPROP_FONTUNDER = 17,
    STDPROP_FONTSIZE = 18,
    STDPROP_TABINDEX = 19,
    STDPROP_PARENT = 20,
    STDPROP_DRAGMODE = 21,
    STDPROP_DRAGICON = 22,
    STDPROP_BORDERSTYLEOFF = 23,
    STDPROP_TABSTOP = 24,
    STDPROP_TAG = 25,
    STDPROP_TEXT = 27,
    STDPROP_BORDERSTYLEON = 28,
};

#define PPROPINFO_STD(code) StandardItem<PPROPINFO>(code)

struct [[gnu::packed]] EVENTINFO {
    const char* name;
    WORD cParms;
    WORD cwParms;            // 2 per parameter
    const WORD* parmTypes;   // cParms codes, in declaration order; null without parameters
    const char* parmProfile; // "ID as integer"; null without parameters
    DWORD fl;                // 0
};

using PEVENTINFO = const EVENTINFO*;

constexpr WORD ET_I2 = 1;    // Integer
constexpr WORD ET_I4 = 2;    // Long
constexpr WORD ET_HLSTR = 6; // String

enum StandardEvent : int {
    STDEVENT_CLICK = 0,
    STDEVENT_DBLCLICK = 1,
    STDEVENT_DRAGDROP = 2,
    STDEVENT_DRAGOVER = 3,
    STDEVENT_GOTFOCUS = 4,
    STDEVENT_KEYDOWN = 5,
    STDEVENT_KEYPRESS = 6,
    STDEVENT_KEYUP = 7,
    STDEVENT_LOSTFOCUS = 8,
    STDEVENT_MOUSEDOWN = 9,
    STDEVENT_MOUSEMOVE = 10,
    STDEVENT_MOUSEUP = 11,
};

#define PEVENTINFO_STD(code) StandardItem<PEVENTINFO>(code)

// Model flags.
constexpr DWORD MODEL_fArrows = 0x01;
constexpr DWORD MODEL_fFocusOk = 0x02;
constexpr DWORD MODEL_fMnemonic = 0x04;
constexpr DWORD MODEL_fDesInteract = 0x08;
constexpr DWORD MODEL_fLoadMsg = 0x20;

using CTLPROC = LRESULT (*)(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

struct [[gnu::packed]] MODEL {
    WORD usVersion;              // VB_VERSION
    DWORD fl;                    // model flags
    CTLPROC ctlProc;             // the exported control procedure
    WORD flWndStyle;             // class style (CS_)
    DWORD flWndStyleEx;          // window style (WS_ and the class's own bits)
    WORD cbCtlExtra;             // the instance record's size
    WORD idBmpPalette;           // 8000: the toolbox pictures
    const char* defaultName;     // the default control name
    const char* className;       // "QyNote"; the window class is "Thunder" and this
    const char* parentClass;     // a standard class to superclass, or null
    const PPROPINFO* properties; // ended by null
    const PEVENTINFO* events;    // ended by null
    BYTE nDefProp;
    BYTE nDefEvent;
    BYTE nValueProp;
};

struct [[gnu::packed]] MODELINFO {
    WORD usVersion;             // VB_VERSION
    const MODEL* const* models; // ended by null; one model in every library of the suite
};

// ---- Exports -------------------------------------------------------------------------------------
// Every library exports, unmangled: VBINITCC, VBGETMODELINFO, VBTERMCC, WEP and its control procedure.

using VBINITCC_PROC = BOOL (*)(WORD hostVersion, BOOL runtime);
using VBGETMODELINFO_PROC = const MODELINFO* (*)(WORD hostVersion);
using VBTERMCC_PROC = void (*)();

// ---- Host messages -------------------------------------------------------------------------------

constexpr UINT VBM_CREATED = 0x1000; // wParam CREATED_PLACED or 0
constexpr UINT VBM_LOADED = 0x1001;
constexpr UINT VBM_GETPROPERTY = 0x1003; // wParam the position; lParam the receiver or a DATASTRUCT
constexpr UINT VBM_SETPROPERTY = 0x1005; // wParam the position; lParam the value or a DATASTRUCT
constexpr UINT VBM_PROPERTYPROMPT = 0x1009;
constexpr UINT VBM_MNEMONIC = 0x100D; // wParam the key
constexpr UINT VBM_METHOD = 0x1011;   // wParam the method; lParam a MethodArgList

// A control window's notifications to its parent come back to the control as these.
constexpr UINT VBN_BASE = 0x2000;
constexpr UINT VBN_CTLCOLOR = VBN_BASE + 0x0019;
constexpr UINT VBN_DRAWITEM = VBN_BASE + 0x002B;
constexpr UINT VBN_MEASUREITEM = VBN_BASE + 0x002C;
constexpr UINT VBN_COMMAND = VBN_BASE + 0x0111;
constexpr UINT VBN_HSCROLL = VBN_BASE + 0x0114;
constexpr UINT VBN_VSCROLL = VBN_BASE + 0x0115;

// VBM_CREATED's wParam for a control that the designer has just placed; one opened from a form or
// made again gets 0.
constexpr WPARAM CREATED_PLACED = 1;

constexpr WPARAM METH_ADDITEM = 1;
constexpr WPARAM METH_REMOVEITEM = 2;
constexpr WPARAM METH_REFRESH = 3;

// An array property's access: the value (a number, or a text pointer for DT_HSZ) and its index.
struct DATASTRUCT {
    LPARAM data;
    WORD index;
};
static_assert(offsetof(DATASTRUCT, index) == 8);

// A method's arguments, the MethodArgList that lParam of VBM_METHOD points at: entry 0 is the argument
// count + 1, then the arguments. A text argument is an HSZ that the host owns; it lives for the call.
using MethodArgList = LPARAM;
inline const MethodArgList* MethodArgs(LPARAM lParam) {
    return FromLParam<const MethodArgList>(lParam);
}

// A picture property's description.
constexpr BYTE PICTYPE_NONE = 0;
constexpr BYTE PICTYPE_BITMAP = 1;
constexpr BYTE PICTYPE_ICON = 3;

struct PIC {
    BYTE picType = PICTYPE_NONE;
    HBITMAP bitmap; // for PICTYPE_BITMAP
    HICON icon;     // for PICTYPE_ICON
};

// An event's parameter block holds one pointer-sized slot per parameter, the last parameter first: a
// pointer to the value for Integer and Long, the HLSTR itself for String.
struct alignas(void*) HlstrArg {
    HLSTR hlstr;
};

// ---- Host operations -----------------------------------------------------------------------------
// Reached through the dispatcher that the host sets in the platform; the index is the operation's.

enum class HostOp : int {
    RegisterModel = 0,
    DerefControl = 1,
    DefControlProc = 2,
    FireEvent = 3,
    SetControlProperty = 4,
    GetControlProperty = 5,
    CreateHsz = 6,
    DestroyHsz = 7,
    DerefHsz = 8,
    LockHsz = 9,
    UnlockHsz = 10,
    RecreateControlHwnd = 12,
    SuperControlProc = 14,
    GetMode = 18,
    CreateHlstr = 20,
    DestroyHlstr = 22,
    GetHwndControl = 25,
    FreePic = 33,
    GetPic = 34,
};

namespace vbapi_detail {
template <class Function, class... Args>
auto Call(HostOp operation, Args... args) {
    const auto entry = reinterpret_cast<Function>(GetHostDispatcher()(static_cast<int>(operation)));
    return entry(args...);
}
} // namespace vbapi_detail

constexpr int MODE_DESIGN = 1;
constexpr int MODE_RUN = 2;

// Answers VBINITCC's result: true when the host took the model.
inline BOOL VBRegisterModel(HINSTANCE module, const MODEL* model) {
    return vbapi_detail::Call<BOOL (*)(HINSTANCE, const MODEL*)>(HostOp::RegisterModel, module, model);
}
// The instance record, valid until the next host call.
inline void* VBDerefControl(HCTL control) {
    return vbapi_detail::Call<void* (*)(HCTL)>(HostOp::DerefControl, control);
}
inline LRESULT VBDefControlProc(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return vbapi_detail::Call<CTLPROC>(HostOp::DefControlProc, control, window, message, wParam, lParam);
}
// params: the parameter block, or null. Answers 0 when the event was raised.
inline LONG VBFireEvent(HCTL control, WORD event, void* params) {
    return vbapi_detail::Call<LONG (*)(HCTL, WORD, void*)>(HostOp::FireEvent, control, event, params);
}
// value: a number or colour, or a text pointer for DT_HSZ. Answers 0 on success.
inline LONG VBSetControlProperty(HCTL control, WORD property, LPARAM value) {
    return vbapi_detail::Call<LONG (*)(HCTL, WORD, LPARAM)>(HostOp::SetControlProperty, control, property,
                                                            value);
}
// receiver: at least 32 bits wide and zeroed by the host first; a DT_HSZ property answers an HSZ that
// the caller owns. Answers 0 on success.
inline LONG VBGetControlProperty(HCTL control, WORD property, void* receiver) {
    return vbapi_detail::Call<LONG (*)(HCTL, WORD, void*)>(HostOp::GetControlProperty, control, property,
                                                           receiver);
}
// The new string belongs to the caller until it is destroyed or handed to the host.
inline HSZ VBCreateHsz(HCTL owner, const char* text) {
    return vbapi_detail::Call<HSZ (*)(HCTL, const char*)>(HostOp::CreateHsz, owner, text);
}
inline void VBDestroyHsz(HSZ string) {
    vbapi_detail::Call<void (*)(HSZ)>(HostOp::DestroyHsz, string);
}
// The text, valid until the next host call. A stale or 0 string gives the empty text.
inline const char* VBDerefHsz(HSZ string) {
    return vbapi_detail::Call<const char* (*)(HSZ)>(HostOp::DerefHsz, string);
}
// The text stays in place until the matching unlock.
inline char* VBLockHsz(HSZ string) {
    return vbapi_detail::Call<char* (*)(HSZ)>(HostOp::LockHsz, string);
}
inline void VBUnlockHsz(HSZ string) {
    vbapi_detail::Call<void (*)(HSZ)>(HostOp::UnlockHsz, string);
}
// Destroys the window and creates it anew inside the call, VBM_CREATED included. Answers 0 on success.
inline LONG VBRecreateControlHwnd(HCTL control) {
    return vbapi_detail::Call<LONG (*)(HCTL)>(HostOp::RecreateControlHwnd, control);
}
inline LRESULT VBSuperControlProc(HCTL control, UINT message, WPARAM wParam, LPARAM lParam) {
    return vbapi_detail::Call<LRESULT (*)(HCTL, UINT, WPARAM, LPARAM)>(HostOp::SuperControlProc, control,
                                                                       message, wParam, lParam);
}
inline int VBGetMode() {
    return vbapi_detail::Call<int (*)()>(HostOp::GetMode);
}
inline HLSTR VBCreateHlstr(const void* bytes, WORD length) {
    return vbapi_detail::Call<HLSTR (*)(const void*, WORD)>(HostOp::CreateHlstr, bytes, length);
}
inline void VBDestroyHlstr(HLSTR string) {
    vbapi_detail::Call<void (*)(HLSTR)>(HostOp::DestroyHlstr, string);
}
inline HCTL VBGetHwndControl(HWND window) {
    return vbapi_detail::Call<HCTL (*)(HWND)>(HostOp::GetHwndControl, window);
}
inline void VBFreePic(HPIC picture) {
    vbapi_detail::Call<void (*)(HPIC)>(HostOp::FreePic, picture);
}
// Fills pic; an empty or stale picture gives PICTYPE_NONE.
inline void VBGetPic(HPIC picture, PIC* pic) {
    vbapi_detail::Call<void (*)(HPIC, PIC*)>(HostOp::GetPic, picture, pic);
}
