// The host operations as the libraries reach them, and the strings and records they hand about.
#include "host/internal.h"
#include "host/value.h"

#include <cstring>

namespace host::detail {
namespace {

// The host that the operations work on, since their callers pass handles but no host. Most of them
// use it unchecked, so SetCurrent must have named a host before a library calls in.
Host::State* current = nullptr;

// A stale string reads as the empty text.
char emptyText[1] = {};

BOOL OpRegisterModel(HINSTANCE module, const MODEL* model) {
    return AcceptModel(current, module, model) ? 1 : 0;
}

// The address holds until the next Churn, which may move the record. A library has to ask again
// after an operation that churns, such as firing an event or creating a string.
void* OpDerefControl(HCTL handle) {
    ControlImpl* control = ControlOf(current, handle);
    return control == nullptr ? nullptr : Record(control);
}

LRESULT OpDefControlProc(HCTL handle, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefaultControlProc(handle, window, message, wParam, lParam);
}

// Answers 1 for an unknown control or position, otherwise 0, even when Raise reports failure.
// params points to one pointer-sized slot per parameter, which the handlers' changes are written
// back through.
LONG OpFireEvent(HCTL handle, WORD position, void* params) {
    ControlImpl* control = ControlOf(current, handle);
    if (control == nullptr || position >= control->library->events.size()) {
        return 1;
    }
    Churn(current);
    const Entry& entry = control->library->events[position];
    // A null entry means a standard event, raised by name without arguments; params is not looked
    // at.
    if (entry.event == nullptr) {
        std::vector<Value> none;
        Raise(control, StandardEventName(entry.standardCode), &none);
        return 0;
    }
    const EVENTINFO& info = *entry.event;
    void** slots = static_cast<void**>(params);
    // The slots lie in reverse: of three parameters, number 0 is in slots[2] and number 2 in
    // slots[0].
    const auto slotOf = [&](int parameter) -> void*& { return slots[info.cParms - 1 - parameter]; };
    std::vector<Value> arguments;
    for (int i = 0; i < info.cParms && slots != nullptr; ++i) {
        switch (info.parmTypes[i]) {
        case ET_I2: {
            SHORT value = 0;
            // For numbers the slot holds a pointer to the value, so the copy reads what it points
            // at. For strings, below, the slot itself holds the handle, hence the address of the
            // slot.
            std::memcpy(&value, slotOf(i), sizeof value);
            arguments.push_back(Value::Number(value));
            break;
        }
        case ET_I4: {
            LONG value = 0;
            std::memcpy(&value, slotOf(i), sizeof value);
            arguments.push_back(Value::Number(value));
            break;
        }
        default: {
            const HLSTR string = reinterpret_cast<const HlstrArg*>(&slotOf(i))->hlstr;
            const std::string* bytes = current->eventStrings.Find(string);
            arguments.push_back(Value::Text(bytes == nullptr ? "" : *bytes));
            break;
        }
        }
    }
    // Kept because current may be another host by the time the handlers return; the strings to
    // write back belong to this one. Nothing after Raise touches control either.
    Host::State* host = current;
    if (!Raise(control, info.name, &arguments) || slots == nullptr) {
        return 0;
    }
    // Handlers may change the arguments: they go back to the control.
    for (int i = 0; i < info.cParms && i < static_cast<int>(arguments.size()); ++i) {
        std::int64_t number = 0;
        switch (info.parmTypes[i]) {
        case ET_I2:
            // An argument that does not read as an integer leaves the control's own value as it
            // was.
            if (ValueAsInteger(arguments[i], &number)) {
                // Keeps the low 16 bits: 70000 goes back as 4464.
                const auto value = static_cast<SHORT>(number);
                std::memcpy(slotOf(i), &value, sizeof value);
            }
            break;
        case ET_I4:
            if (ValueAsInteger(arguments[i], &number)) {
                const auto value = static_cast<LONG>(number);
                std::memcpy(slotOf(i), &value, sizeof value);
            }
            break;
        default: {
            const HLSTR string = reinterpret_cast<const HlstrArg*>(&slotOf(i))->hlstr;
            std::string text;
            // Looked up afresh, since a handler may have caused the string to be destroyed; its
            // new text is then dropped.
            if (std::string* bytes = host->eventStrings.Find(string);
                bytes != nullptr && ValueAsText(arguments[i], &text)) {
                *bytes = text;
            }
            break;
        }
        }
    }
    return 0;
}

LONG OpSetControlProperty(HCTL handle, WORD position, LPARAM value) {
    ControlImpl* control = ControlOf(current, handle);
    return control != nullptr && SetRaw(control, position, NoIndex, value, nullptr) ? 0 : 1;
}

LONG OpGetControlProperty(HCTL handle, WORD position, void* receiver) {
    ControlImpl* control = ControlOf(current, handle);
    if (control == nullptr || receiver == nullptr) {
        return 1;
    }
    // Cleared first, so that a read that fails below leaves zero; an unknown control leaves the
    // receiver untouched.
    std::memset(receiver, 0, 4);
    // The value is read into eight aligned bytes and four are handed on, so a wider one cannot run
    // past the receiver.
    alignas(8) BYTE value[8] = {};
    if (!GetRaw(control, position, NoIndex, value, nullptr)) {
        return 1;
    }
    std::memcpy(receiver, value, 4);
    return 0;
}

HSZ OpCreateHsz(HCTL, const char* text) {
    // Done before the string is added: earlier unlocked strings may move, the new one does not.
    Churn(current);
    return NewHsz(current, text == nullptr ? "" : text);
}

void OpDestroyHsz(HSZ string) {
    DropHsz(current, string);
}

// The pointer is good until the string is destroyed or the next Churn moves it; text needed for
// longer must be locked.
const char* OpDerefHsz(HSZ string) {
    const HszEntry* entry = current->strings.Find(string);
    return entry == nullptr ? emptyText : entry->text.get();
}

char* OpLockHsz(HSZ string) {
    HszEntry* entry = current->strings.Find(string);
    if (entry == nullptr) {
        return emptyText;
    }
    // Churn passes over an entry with locks, so the text stays in place until each lock has been
    // undone. A stale handle, answered above, counts no lock, and unlocking it is reported as
    // misuse.
    ++entry->locks;
    return entry->text.get();
}

void OpUnlockHsz(HSZ string) {
    HszEntry* entry = current->strings.Find(string);
    if (entry == nullptr || entry->locks == 0) {
        ReportMisuse("hsz", "unlocked without a lock");
        return;
    }
    --entry->locks;
}

LONG OpRecreateControlHwnd(HCTL handle);

LRESULT OpSuperControlProc(HCTL handle, UINT message, WPARAM wParam, LPARAM lParam) {
    ControlImpl* control = ControlOf(current, handle);
    if (control == nullptr || !control->window) {
        return 0;
    }
    // With a parent procedure the control builds on another window class, which must see the
    // message through CallWindowProc; otherwise the system default answers.
    if (control->library->parentProc != nullptr) {
        return CallWindowProc(control->library->parentProc, control->window, message, wParam, lParam);
    }
    return DefWindowProc(control->window, message, wParam, lParam);
}

int OpGetMode() {
    return current->options.mode == Mode::Design ? MODE_DESIGN : MODE_RUN;
}

HLSTR OpCreateHlstr(const void* bytes, WORD length) {
    // Made by length, not up to a NUL, so the bytes may contain NULs. Null bytes give an empty
    // string whatever the length.
    return current->eventStrings.Add(bytes == nullptr ? std::string()
                                                      : std::string(static_cast<const char*>(bytes), length));
}

void OpDestroyHlstr(HLSTR string) {
    current->eventStrings.Remove(string);
}

HCTL OpGetHwndControl(HWND window) {
    ControlImpl* control = ControlOfWindow(current, window);
    return control == nullptr ? HCTL{} : control->handle;
}

void OpFreePic(HPIC picture) {
    ReleasePicture(current, picture);
}

void OpGetPic(HPIC picture, PIC* pic) {
    if (pic == nullptr) {
        return;
    }
    const PictureEntry* entry = current->pictures.Find(picture);
    *pic = entry == nullptr ? PIC{} : entry->pic;
}

template <class F>
FARPROC Entry(F function) {
    // The signature is lost here, so the caller must cast back to exactly the operation's own type
    // before calling.
    return reinterpret_cast<FARPROC>(function);
}

// Turns an operation's number into its function; a number without a case gets null.
FARPROC Dispatch(int operation) {
    switch (static_cast<HostOp>(operation)) {
    case HostOp::RegisterModel:
        return Entry(OpRegisterModel);
    case HostOp::DerefControl:
        return Entry(OpDerefControl);
    case HostOp::DefControlProc:
        return Entry(OpDefControlProc);
    case HostOp::FireEvent:
        return Entry(OpFireEvent);
    case HostOp::SetControlProperty:
        return Entry(OpSetControlProperty);
    case HostOp::GetControlProperty:
        return Entry(OpGetControlProperty);
    case HostOp::CreateHsz:
        return Entry(OpCreateHsz);
    case HostOp::DestroyHsz:
        return Entry(OpDestroyHsz);
    case HostOp::DerefHsz:
        return Entry(OpDerefHsz);
    case HostOp::LockHsz:
        return Entry(OpLockHsz);
    case HostOp::UnlockHsz:
        return Entry(OpUnlockHsz);
    case HostOp::RecreateControlHwnd:
        return Entry(OpRecreateControlHwnd);
    case HostOp::SuperControlProc:
        return Entry(OpSuperControlProc);
    case HostOp::GetMode:
        return Entry(OpGetMode);
    case HostOp::CreateHlstr:
        return Entry(OpCreateHlstr);
    case HostOp::DestroyHlstr:
        return Entry(OpDestroyHlstr);
    case HostOp::GetHwndControl:
        return Entry(OpGetHwndControl);
    case HostOp::FreePic:
        return Entry(OpFreePic);
    case HostOp::GetPic:
        return Entry(OpGetPic);
    }
    return nullptr;
}

// Keeps place, size, Z order, identifier, font, focus and state.
LONG OpRecreateControlHwnd(HCTL handle) {
    ControlImpl* control = ControlOf(current, handle);
    if (control == nullptr || !control->window) {
        return 1;
    }
    // Asked again by a handler that the old window's going ran: the window being made will be the
    // control's; a second one would outlive its record.
    if (control->recreating) {
        return 0;
    }
    Churn(current);
    const HWND old = control->window;
    RECT rect;
    GetWindowRect(old, &rect);
    POINT origin{rect.left, rect.top};
    // The new window is placed in its parent's client coordinates, whereas GetWindowRect gave
    // screen ones.
    ScreenToClient(control->parentWindow, &origin);
    rect = RectAt(origin.x, origin.y, Width(rect), Height(rect));
    // Order, visibility and focus are read now because the old window can no longer be asked once
    // it is destroyed.
    const HWND above = GetWindow(old, GW_HWNDPREV);
    const bool shown = (static_cast<DWORD>(GetWindowLong(old, GWL_STYLE)) & WS_VISIBLE) != 0;
    // Focus in a child window counts as the control's own.
    const bool focused = GetFocus() == old || IsChild(old, GetFocus());
    // Set just while the old window goes, when its messages can lead a handler back into this
    // function.
    control->recreating = true;
    DestroyWindow(old);
    control->recreating = false;
    // Made as a loaded one is, not from the old window's style, which its class may have changed since
    // (a list box takes WS_VSCROLL away while it needs no bar).
    const DWORD style = CreationStyle(control) | (control->enabled ? 0 : WS_DISABLED);
    // Made hidden, so that font, VBM_CREATED and Z order are settled before it appears.
    const HWND window = CreateControlWindow(control, style & ~WS_VISIBLE, rect);
    if (!window) {
        return 1;
    }
    SendMessage(window, WM_SETFONT, control->font.value, 0);
    SendToControl(control, VBM_CREATED, 0, 0); // made again, not placed
    // The control's answer to VBM_CREATED may have removed it. The handle is looked up first, and
    // control is followed only if it is still the same one.
    if (ControlOf(current, handle) != control || !control->window) {
        return 1;
    }
    // SetWindowPos puts a window just below the one named, so naming the old upper neighbour
    // restores the place; without a neighbour it goes on top.
    SetWindowPos(window, above ? above : HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
    if (shown) {
        // Shows the window without activating it.
        ShowWindow(window, SW_SHOWNA);
    }
    if (focused) {
        SetFocus(window);
    }
    return 0;
}

} // namespace

Host::State* Current() {
    return current;
}

void SetCurrent(Host::State* host) {
    current = host;
    // The dispatcher comes and goes with the host, so no operation is handed out while current is
    // null.
    SetHostDispatcher(host == nullptr ? nullptr : Dispatch);
}

HSZ NewHsz(Host::State* host, std::string_view text) {
    HszEntry entry;
    entry.size = text.size() + 1;
    // make_unique fills the block with zeros, so the extra byte is already the terminating NUL.
    entry.text = std::make_unique<char[]>(entry.size);
    std::memcpy(entry.text.get(), text.data(), text.size());
    return host->strings.Add(std::move(entry));
}

// Answers a copy, which a later Churn cannot invalidate; a stale handle gives empty text.
std::string HszText(Host::State* host, HSZ string) {
    const HszEntry* entry = host->strings.Find(string);
    return entry == nullptr ? std::string() : std::string(entry->text.get());
}

// A locked string is reported but removed all the same, so pointers from its locks end here.
void DropHsz(Host::State* host, HSZ string) {
    if (const HszEntry* entry = host->strings.Find(string); entry != nullptr && entry->locks > 0) {
        ReportMisuse("hsz", "destroyed while locked");
    }
    host->strings.Remove(string);
}

BYTE* Record(ControlImpl* control) {
    return control->record.get();
}

// With moveRecords set, gives every control record and each unlocked string a new address, so that
// a pointer a library kept too long goes stale at once. The new block is allocated before the old
// one is freed, so the two addresses must differ.
void Churn(Host::State* host) {
    if (!host->options.moveRecords) {
        return;
    }
    host->controls.ForEach([](ControlImpl* control) {
        auto moved = std::make_unique<BYTE[]>(control->recordSize == 0 ? 1 : control->recordSize);
        std::memcpy(moved.get(), control->record.get(), control->recordSize);
        control->record = std::move(moved);
    });
    host->strings.ForEach([](HszEntry& entry) {
        // A lock promises a fixed address, so locked text stays where it is.
        if (entry.locks == 0) {
            auto moved = std::make_unique<char[]>(entry.size);
            std::memcpy(moved.get(), entry.text.get(), entry.size);
            entry.text = std::move(moved);
        }
    });
}

} // namespace host::detail
