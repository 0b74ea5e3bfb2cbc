// A control library for the host's tests: a property of every type, an array, an event with an
// Integer and a String, and a log of what it was sent. Built in several variants, some broken on purpose.
#include "abi/vbapi.h"
#include "platform/user.h"

#include <cstddef>
#include <cstdio>
#include <string>

// C linkage keeps the plain name that dlsym looks for, and default visibility exports it even when
// the rest of the library is built hidden.
#define SAMPLE_EXPORT extern "C" [[gnu::visibility("default")]]

namespace {

// The record the host keeps for each control. It is packed, so the offsets are plain sums: mode
// lies at 16, after 4 + 2 + 4 + 2 + 4 bytes, and the whole takes 49. The library test expects
// these numbers, so moving or resizing a field changes them.
struct [[gnu::packed]] SampleData {
    HSZ label;
    SHORT count;
    LONG total;
    BOOL shown;
    COLORREF tint;
    BYTE mode;
    float ratio;
    HPIC image;
    SHORT style;
    LONG secret;
    DWORD help;
    SHORT items[4];
    HSZ caption;
    WORD font;
    SHORT seeded;
};

// For a property that lives in the record: set there, read from there and written to the form
// file. Those without all three flags are kept out of a saved form.
constexpr DWORD kStored = PF_fSetData | PF_fGetData | PF_fSaveData;

PROPINFO label{"Label", DT_HSZ | kStored, offsetof(SampleData, label), 0, 0, nullptr, 0};
// PF_fSetMsg also sends the change to the control, which lets it log each one and refuse a
// negative count.
PROPINFO count{"Count", DT_SHORT | kStored | PF_fSetMsg, offsetof(SampleData, count), 0, 0, nullptr, 0};
PROPINFO total{"Total", DT_LONG | kStored, offsetof(SampleData, total), 0, 0, nullptr, 0};
PROPINFO shown{"Shown", DT_BOOL | kStored, offsetof(SampleData, shown), 0, 0, nullptr, 0};
PROPINFO tint{"Tint", DT_COLOR | kStored, offsetof(SampleData, tint), 0, 0, nullptr, 0};
#ifdef SAMPLE_BAD_ENUM
// The broken variant: the last field promises values up to 4, but only two names are listed, so
// the host has to refuse the model.
PROPINFO mode{"Mode",
              DT_ENUM | kStored,
              offsetof(SampleData, mode),
              0,
              0,
              "0 - Off\0"
              "1 - On\0",
              4};
#else
// Each name ends with its own zero, and the zero that closes the literal ends the list. The last
// field is the highest value, 2, and not the number of names.
PROPINFO mode{"Mode",
              DT_ENUM | kStored,
              offsetof(SampleData, mode),
              0,
              1,
              "0 - Off\0"
              "1 - On\0"
              "2 - Auto\0",
              2};
#endif
PROPINFO ratio{"Ratio", DT_REAL | kStored, offsetof(SampleData, ratio), 0, 0, nullptr, 0};
PROPINFO image{"Image", DT_PICTURE | kStored, offsetof(SampleData, image), 0, 0, nullptr, 0};
// Can be set before there is a window, so the procedure must expect VBM_SETPROPERTY with a null
// window for it.
PROPINFO style{
    "Style", DT_SHORT | kStored | PF_fSetMsg | PF_fPreHwnd, offsetof(SampleData, style), 0, 0, nullptr, 0};
// Has no offset, because an element is reached only by message: the control picks it from its own
// array by the index it is sent.
PROPINFO items{"Items", DT_SHORT | PF_fPropArray | PF_fSetMsg | PF_fGetMsg, 0, 0, 0, nullptr, 0};
// Lives in the record like the others but lacks the flag for saving, so it never appears in a form
// file.
PROPINFO secret{"Secret",
                DT_LONG | PF_fSetData | PF_fGetData | PF_fNoRuntimeW | PF_fNoRuntimeR,
                offsetof(SampleData, secret),
                0,
                0,
                nullptr,
                0};
// Given its default when a control is placed, as controls recognise a new one: by a field still 0.
PROPINFO seeded{"Seeded", DT_SHORT | kStored | PF_fNoRuntimeW, offsetof(SampleData, seeded), 0, 0, nullptr,
                0};
PROPINFO help{"Help", DT_COLOR | kStored | PF_fPropertyPrompt, offsetof(SampleData, help), 0, 0, nullptr, 0};

// The order is part of the interface: a property is known by its place here, counted from 0. The
// constants below and the default and value properties in the model all depend on it, so an entry
// put in the middle shifts them.
const PPROPINFO properties[] = {PPROPINFO_STD(STDPROP_CTLNAME),
                                PPROPINFO_STD(STDPROP_LEFT),
                                PPROPINFO_STD(STDPROP_TOP),
                                PPROPINFO_STD(STDPROP_WIDTH),
                                PPROPINFO_STD(STDPROP_HEIGHT),
                                PPROPINFO_STD(STDPROP_CAPTION),
                                PPROPINFO_STD(STDPROP_BACKCOLOR),
                                PPROPINFO_STD(STDPROP_FORECOLOR),
                                PPROPINFO_STD(STDPROP_ENABLED),
                                PPROPINFO_STD(STDPROP_FONTNAME),
                                PPROPINFO_STD(STDPROP_FONTBOLD),
                                PPROPINFO_STD(STDPROP_FONTSIZE),
                                PPROPINFO_STD(STDPROP_TABSTOP),
                                &label,
                                &count,
                                &total,
                                &shown,
                                &tint,
                                &mode,
                                &ratio,
                                &image,
                                &style,
                                &items,
                                &secret,
                                &help,
                                PPROPINFO_STD(STDPROP_TAG),
                                PPROPINFO_STD(STDPROP_DRAGMODE),
                                &seeded,
                                PPROPINFO_STD(STDPROP_MOUSEPOINTER),
                                nullptr};
// Places in the table above, to be kept in step with it by hand.
constexpr WPARAM kCount = 14;
constexpr WPARAM kItems = 22;
constexpr WORD kSeeded = 27;
constexpr UINT kNotifyAll = WM_USER + 1;

const WORD changedTypes[] = {ET_I2, ET_HLSTR};
// The types stand in the order of the profile, Count and then Text; the block passed when the
// event is fired holds them the other way round.
EVENTINFO changed{"Changed", 2, 4, changedTypes, "Count As Integer, Text As String", 0};
const PEVENTINFO events[] = {&changed,
                             PEVENTINFO_STD(STDEVENT_KEYPRESS),
                             PEVENTINFO_STD(STDEVENT_MOUSEDOWN),
                             PEVENTINFO_STD(STDEVENT_GOTFOCUS),
                             PEVENTINFO_STD(STDEVENT_DRAGOVER),
                             PEVENTINFO_STD(STDEVENT_DRAGDROP),
                             nullptr};

// Declared early because the models below hold its address.
SAMPLE_EXPORT LRESULT SAMPLECTLPROC(HCTL, HWND, UINT, WPARAM, LPARAM);

#ifdef SAMPLE_SUPER
const PPROPINFO pushProperties[] = {PPROPINFO_STD(STDPROP_CTLNAME),
                                    PPROPINFO_STD(STDPROP_LEFT),
                                    PPROPINFO_STD(STDPROP_TOP),
                                    PPROPINFO_STD(STDPROP_WIDTH),
                                    PPROPINFO_STD(STDPROP_HEIGHT),
                                    PPROPINFO_STD(STDPROP_CAPTION),
                                    nullptr};
// The superclass variant: naming Button as the parent class builds the control over the standard
// one. It has no events, and its default and value property are both 5, Caption.
const MODEL model{VB_VERSION,
                  0x22,
                  SAMPLECTLPROC,
                  0,
                  WS_CHILD,
                  sizeof(SampleData),
                  8000,
                  "QyPush",
                  "QyPush",
                  "Button",
                  pushProperties,
                  nullptr,
                  5,
                  0,
                  5};
#else
// The closing numbers are places in the tables: property 5, Caption, is the default, event 0,
// Changed, is the default event, and property 14, Count, is the value.
const MODEL model{VB_VERSION,
                  MODEL_fFocusOk | MODEL_fMnemonic | 0x20,
                  SAMPLECTLPROC,
                  CS_DBLCLKS,
                  WS_CHILD,
                  sizeof(SampleData),
                  8000,
                  "QySample",
                  "QySample",
                  nullptr,
                  properties,
                  events,
                  5,
                  0,
                  14};
#endif

const MODEL* const models[] = {&model, nullptr};
const MODELINFO info{VB_VERSION, models};

const BYTE toolbox[] = {1, 2, 3, 4};
const Resource resources[] = {{ResourceType::Bitmap, 8000, toolbox}};
// Stands for the start-up and exit code of a library.
struct Module {
    // Runs when the library is loaded and is undone when it is unloaded. It must come after the
    // resources, since objects in one source file are initialised from top to bottom.
    HINSTANCE instance = RegisterModule(resources);
    ~Module() { UnregisterModule(instance); }
};
const Module module;

std::string log;

void Log(const std::string& line) {
    log += line + "\n";
}

// The host may move a record, so the pointer holds only until the next call that lets it do so.
// That is why the code below mostly asks again instead of keeping it.
SampleData* Data(HCTL control) {
    return static_cast<SampleData*>(VBDerefControl(control));
}

} // namespace

SAMPLE_EXPORT BOOL VBINITCC(WORD, BOOL) {
#ifdef SAMPLE_REFUSE
    // Answering 0 makes the load fail with "registration refused".
    return 0;
#else
    return VBRegisterModel(module.instance, &model);
#endif
}

SAMPLE_EXPORT const MODELINFO* VBGETMODELINFO(WORD) {
    return &info;
}

#ifndef SAMPLE_NO_TERM
// One variant is built without this export, to show that the host insists on it.
SAMPLE_EXPORT void VBTERMCC() {}
#endif

SAMPLE_EXPORT int WEP(int) {
    return 1;
}

// What the tests read: every line logged since the last call.
SAMPLE_EXPORT void SampleTakeLog(std::string* out) {
    *out = log;
    log.clear();
}

SAMPLE_EXPORT LRESULT SAMPLECTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Added to the log where a property can arrive before the window exists.
    const std::string at = window ? "" : " without window";
    switch (message) {
    case WM_NCCREATE: {
        const SampleData* data = Data(control);
        // Shows which properties had reached the record before the window was made. It is logged
        // ahead of the notification, whose own line can follow at once.
        Log("WM_NCCREATE style=" + std::to_string(data->style) + " count=" + std::to_string(data->count));
        // Notifications during creation come back too.
        SendMessage(GetParent(window), WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(window)),
                    MAKELONG(window.value, 1));
        break;
    }
    case WM_SETTEXT: {
        if (Data(control)->caption) {
            VBDestroyHsz(Data(control)->caption);
        }
        // The new string is made first and the record asked for afterwards, so that it is not
        // written through an address from before the creation.
        const HSZ caption = VBCreateHsz(control, FromLParam<const char>(lParam));
        Data(control)->caption = caption;
        Log(std::string("WM_SETTEXT ") + FromLParam<const char>(lParam));
        // The control keeps its own caption, so neither this message nor the two that read it back
        // go on to the default procedure.
        return 0;
    }
    case WM_GETTEXT: {
        const char* text = VBDerefHsz(Data(control)->caption);
        // No room even for the terminator, which would otherwise be written below all the same.
        if (wParam == 0) {
            return 0;
        }
        std::size_t n = 0;
        // wParam is the size of the buffer with its terminator. With 3 and the caption "Due", "D"
        // and "u" are copied, the zero goes to place 2 and the answer is 2.
        for (; n + 1 < wParam && text[n] != '\0'; ++n) {
            FromLParam<char>(lParam)[n] = text[n];
        }
        FromLParam<char>(lParam)[n] = '\0';
        return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(std::string(VBDerefHsz(Data(control)->caption)).size());
    case WM_SETFONT:
        Data(control)->font = wParam;
        Log("WM_SETFONT");
        return 0;
    case WM_ENABLE:
        Log("WM_ENABLE " + std::to_string(wParam));
        break;
    case WM_NCDESTROY: {
        SampleData* data = Data(control);
        Log("WM_NCDESTROY");
        // While a window is being recreated the record outlives it, so the strings and the picture
        // must stay for the next window. Only a real end releases them.
        if (data->style != 99) { // 99: recreating
            VBDestroyHsz(data->label);
            VBDestroyHsz(data->caption);
            VBFreePic(data->image);
            // Asked for again after the releases, before the string handles are cleared in it.
            data = Data(control);
            data->label = HSZ{};
            data->caption = HSZ{};
        }
        break;
    }
    case VBM_CREATED: {
        int siblings = 0;
        // Walks all children of the parent, this control among them, so the first one placed
        // counts 1.
        for (HWND child = GetWindow(GetParent(window), GW_CHILD); child;
             child = GetWindow(child, GW_HWNDNEXT)) {
            ++siblings;
        }
        // An opened or recreated control must keep the value it has, so only a placed one is
        // seeded. The mode is tested too, as Seeded is marked as not writable at run time.
        if (wParam == CREATED_PLACED && VBGetMode() == MODE_DESIGN) {
            VBSetControlProperty(control, kSeeded, 5);
        }
        Log("VBM_CREATED count=" + std::to_string(Data(control)->count) +
            " visible=" + std::to_string(IsWindowVisible(window)) + " siblings=" + std::to_string(siblings));
        break;
    }
    case VBM_LOADED:
        Log("VBM_LOADED");
        break;
    case VBM_MNEMONIC:
        Log("VBM_MNEMONIC " + std::to_string(wParam));
        break;
    case VBM_SETPROPERTY:
        if (wParam == kItems) {
            const auto* item = FromLParam<const DATASTRUCT>(lParam);
            // The array holds elements 0 to 3; answering 1 refuses an index past them without
            // touching the record.
            if (item->index >= 4) {
                return 1;
            }
            Data(control)->items[item->index] = static_cast<SHORT>(item->data);
            return 0;
        }
        Log("VBM_SETPROPERTY " + std::to_string(wParam) + at);
        // The count is the low 16 bits read as signed, so 0xFFFF arrives as -1 and is refused; 0
        // and above go on to the default procedure.
        if (wParam == kCount && static_cast<SHORT>(lParam) < 0) {
            return 1; // refused
        }
        break;
    case VBM_GETPROPERTY:
        if (wParam == kItems) {
            auto* item = FromLParam<DATASTRUCT>(lParam);
            if (const auto index = static_cast<SHORT>(item->index); index < 0) {
                item->data = index; // an element below 0 reads as the index it was given
                return 0;
            }
            if (item->index >= 4) {
                return 1;
            }
            item->data = Data(control)->items[item->index];
            return 0;
        }
        break;
    case VBM_METHOD: {
        const LPARAM* arguments = MethodArgs(lParam);
        // Fires Changed with the current count and the text that was added, then stores the count
        // the handlers leave behind. A handler may cause records to move, and the pointer taken
        // before the event is there to find out.
        if (wParam == METH_ADDITEM) {
            // Changed(Count, Text): the handlers' changes come back.
            SHORT number = Data(control)->count;
            // Element 1 of the arguments carries the handle of the text, which has to be turned
            // into a pointer before use.
            const char* text = VBDerefHsz(HSZ{static_cast<DWORD>(arguments[1])});
            const HLSTR string = VBCreateHlstr(text, static_cast<WORD>(std::string(text).size()));
            // The arguments lie last to first: Text in slot 0, Count in slot 1. The string handle
            // itself is copied into its slot, hence the check that both have the same size, while
            // the count goes by address so that a handler can change it.
            void* block[2];
            block[0] = nullptr;
            HlstrArg arg{string};
            static_assert(sizeof arg == sizeof(void*));
            __builtin_memcpy(&block[0], &arg, sizeof arg);
            block[1] = &number;
            SampleData* before = Data(control);
            // Decided before the event, while the text has just been read.
            const bool stale = std::string(text) == "stale";
            VBFireEvent(control, 0, block);
            if (stale) {
                before->count = number; // the fault the host is there to catch: a pointer kept too long
            }
            Log(std::string("moved=") + (before != Data(control) ? "yes" : "no"));
            // Written through a fresh pointer, as the record may be elsewhere after the event.
            Data(control)->count = number;
            // The string was made here, so it is also released here, once the event is over.
            VBDestroyHlstr(string);
            return 0;
        }
        if (wParam == METH_REMOVEITEM) {
            const SHORT saved = Data(control)->style;
            // 99 tells WM_NCDESTROY, which arrives during the call below, to leave the strings and
            // the picture alone. The real style is put back afterwards: a style of 4 goes to 99
            // and returns to 4, and a window created in between logs 99.
            Data(control)->style = 99;
            const LONG answer = VBRecreateControlHwnd(control);
            Data(control)->style = saved;
            Log("recreated " + std::to_string(answer));
            return 0;
        }
        break; // Refresh is not offered
    }
    // From here on come notifications the control sent to its parent and the host returned to it.
    // They are logged with the part of the message that tells them apart, and answered without the
    // default procedure.
    case VBN_COMMAND:
        Log("VBN_COMMAND " + std::to_string(HIWORD(lParam)));
        return 0;
    case VBN_CTLCOLOR:
        Log("VBN_CTLCOLOR " + std::to_string(HIWORD(lParam)));
        return 0;
    case VBN_DRAWITEM:
        Log("VBN_DRAWITEM " + std::to_string(FromLParam<DRAWITEMSTRUCT>(lParam)->itemID));
        return 1;
    case VBN_MEASUREITEM:
        // Written into the sender's own structure, so the height logged for kNotifyAll should be
        // 17.
        FromLParam<MEASUREITEMSTRUCT>(lParam)->itemHeight = 17;
        Log("VBN_MEASUREITEM");
        return 1;
    case VBN_VSCROLL:
    case VBN_HSCROLL:
        Log(std::string(message == VBN_VSCROLL ? "VBN_VSCROLL " : "VBN_HSCROLL ") + std::to_string(wParam) +
            " " + std::to_string(LOWORD(lParam)));
        return 0;
    case kNotifyAll: {
        // Every kind of notification to the parent, as the standard classes send them.
        const HWND parent = GetParent(window);
        const auto id = static_cast<WPARAM>(GetDlgCtrlID(window));
        // Colour requests carry the window in the low word and the kind of control in the high
        // one; the scroll messages below carry the window in the high word.
        SendMessage(parent, WM_CTLCOLOR, 0, MAKELONG(window.value, CTLCOLOR_LISTBOX));
        DRAWITEMSTRUCT draw;
        draw.CtlID = id;
        draw.itemID = 4;
        draw.hwndItem = window;
        // The logged answer shows whether the result of the control's own VBN_DRAWITEM, 1, finds
        // its way back through the parent.
        Log("answer " + std::to_string(SendMessage(parent, WM_DRAWITEM, id, ToLParam(&draw))));
        MEASUREITEMSTRUCT measure;
        measure.CtlID = id;
        SendMessage(parent, WM_MEASUREITEM, id, ToLParam(&measure));
        Log("height " + std::to_string(measure.itemHeight));
        // The low word is the position, so this one ends as VBN_VSCROLL with the scroll code and
        // 3, and the next with 9.
        SendMessage(parent, WM_VSCROLL, SB_LINEDOWN, MAKELONG(3, window.value));
        SendMessage(parent, WM_HSCROLL, SB_PAGEUP, MAKELONG(9, window.value));
        return 0;
    }
    default:
        break;
    }
    // Reached by each message that left the switch with break, also those that were only logged,
    // so logging does not replace the normal handling.
    return VBDefControlProc(control, window, message, wParam, lParam);
}
