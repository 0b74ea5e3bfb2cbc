// Control windows: their procedure, the default procedure, standard events, the host's own windows,
// notifications back to the control, tab order and mnemonics.
#include "host/internal.h"
#include "host/value.h"

#include "platform/desktop.h"

#include <algorithm>
#include <iterator>

namespace host::detail {
namespace {

// Routes window messages between the desktop, the controls' own procedures and the program's event
// handlers. A container sends a child's notification back to that child, and ControlWindowProc
// finds the control behind a window and calls its library's ctlProc. DefaultControlProc turns
// input into standard events through Raise, then passes the message to the parent class or the
// system. Handlers may remove the very control being served, so code that goes on after an event
// looks the control up again by its handle. The Host::State reached through Current() holds the
// window map, the drag, the keys to swallow and the handler depth.
constexpr const char* kFormClass = "ThunderForm";
constexpr const char* kFrameClass = "ThunderFrame";

// The control that a notification names, or null.
ControlImpl* NotifyingControl(Host::State* host, HWND parent, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
    case WM_CTLCOLOR:
        // The lParam of these messages packs two 16-bit halves: here the window is in the low one,
        // while the scroll messages below carry it in the high one.
        return ControlOfWindow(host, HWND{LOWORD(lParam)});
    case WM_VSCROLL:
    case WM_HSCROLL:
        return ControlOfWindow(host, HWND{HIWORD(lParam)});
    case WM_DRAWITEM: {
        const auto* item = FromLParam<const DRAWITEMSTRUCT>(lParam);
        return item == nullptr ? nullptr : ControlOfWindow(host, item->hwndItem);
    }
    case WM_MEASUREITEM: {
        // During creation the window may not be the parent's child yet: the identifier decides.
        const auto* item = FromLParam<const MEASUREITEMSTRUCT>(lParam);
        if (item == nullptr) {
            return nullptr;
        }
        // The control under creation is tried first and by identifier alone, since it may have no
        // entry in the window map yet.
        if (host->creating != nullptr && host->creating->id == item->CtlID) {
            return host->creating;
        }
        // Identifiers may repeat under different parents, so a match needs the same parent as
        // well.
        for (const auto& [window, control] : host->windows) {
            if (control->id == item->CtlID && control->parentWindow == parent) {
                return control;
            }
        }
        return nullptr;
    }
    default:
        (void)wParam;
        return nullptr;
    }
}

bool IsNotification(UINT message) {
    return message == WM_COMMAND || message == WM_CTLCOLOR || message == WM_VSCROLL ||
           message == WM_HSCROLL || message == WM_DRAWITEM || message == WM_MEASUREITEM;
}

void PaintBackground(HWND window, HDC dc, COLORREF colour) {
    RECT rect;
    GetClientRect(window, &rect);
    const HBRUSH brush = CreateSolidBrush(ResolveColour(colour));
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

// The form and the frame: containers that paint their BackColor and hand notifications back.
LRESULT ContainerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A notification goes to the child as VBN_BASE + message, and the child's answer becomes the
    // container's own. Only Custom controls directly inside this window get it; for others the
    // message goes on to the default procedure.
    Host::State* host = Current();
    if (host != nullptr && IsNotification(message)) {
        if (ControlImpl* control = NotifyingControl(host, window, message, wParam, lParam);
            control != nullptr && control->kind == Kind::Custom && control->parentWindow == window) {
            return SendToControl(control, VBN_BASE + message, wParam, lParam);
        }
    }
    if (message == WM_ERASEBKGND && host != nullptr) {
        if (ControlImpl* container = ControlOfWindow(host, window)) {
            PaintBackground(window, HDC{wParam}, container->backColor);
            // A nonzero answer says the background is erased, so the system does not paint it
            // again.
            return 1;
        }
    }
    return DefWindowProc(window, message, wParam, lParam);
}

// Bit mask of the keys held: Shift 1, Ctrl 2, Alt 4, so Shift with Alt gives 5. GetKeyState is
// negative while a key is down.
int ShiftState() {
    return (GetKeyState(VK_SHIFT) < 0 ? 1 : 0) | (GetKeyState(VK_CONTROL) < 0 ? 2 : 0) |
           (GetKeyState(VK_MENU) < 0 ? 4 : 0);
}

// Bit mask of the buttons held during a mouse move: left 1, right 2, both 3. Press and release
// events name the single button that changed instead.
int ButtonsOf(WPARAM keys) {
    return ((keys & MK_LBUTTON) != 0 ? 1 : 0) | ((keys & MK_RBUTTON) != 0 ? 2 : 0);
}

// A standard event's arguments, in storage kept from the messages before: keys and the mouse raise
// one at every message, and events nest, so each message borrows its own.
class LentArguments {
public:
    // Takes a spare vector if there is one, otherwise starts with an empty one. A nested message
    // finds this one already off the list and so cannot overwrite its arguments.
    LentArguments() {
        if (!Spares().empty()) {
            values_ = std::move(Spares().back());
            Spares().pop_back();
        }
    }
    LentArguments(const LentArguments&) = delete;
    LentArguments& operator=(const LentArguments&) = delete;
    ~LentArguments() {
        // Emptied before it goes back, so that the next borrower starts with no arguments but
        // keeps the capacity. Events without arguments rely on this.
        values_.clear();
        Spares().push_back(std::move(values_));
    }

    std::vector<Value>& Values() { return values_; }

private:
    static std::vector<std::vector<Value>>& Spares() {
        static std::vector<std::vector<Value>> spares;
        return spares;
    }

    std::vector<Value> values_;
};

// Raises a standard event when the model lists it; false when the control is gone.
bool RaiseStandard(ControlImpl* control, int code, std::vector<Value>* arguments) {
    if (StandardEventPosition(control, code) < 0) {
        return true;
    }
    return Raise(control, StandardEventName(code), arguments);
}

ControlImpl* OwningControl(Host::State* host, HWND window);

// Automatic drag mode: the pressed control is dragged over the others and dropped where the button
// comes up. Answers true when the message belonged to a drag.
bool Drag(ControlImpl* control, HWND window, UINT message, POINT point) {
    Host::State* host = Current();
    // The handle is tested too, because an empty dragSource would otherwise equal the empty handle
    // of a control that has none.
    const bool dragging = host->dragSource == control->handle && control->handle;
    // The press is used up here: a control with dragMode 1 gets neither a MouseDown event nor its
    // parent class's handling of the click.
    if (message == WM_LBUTTONDOWN && host->options.mode == Mode::Run && control->dragMode == 1) {
        host->dragSource = control->handle;
        host->dragTarget = HCTL{};
        // With the capture, moves and the release keep coming to this window even when the pointer
        // is over another one. That is why the target is looked up from the screen position below.
        SetCapture(window);
        return true;
    }
    if (!dragging || (message != WM_MOUSEMOVE && message != WM_LBUTTONUP && message != WM_CANCELMODE)) {
        return false;
    }
    if (message == WM_CANCELMODE) {
        host->dragSource = HCTL{};
        // False although a drag has ended: the message must still go on to the parent class or the
        // system.
        return false;
    }
    POINT screen = point;
    ClientToScreen(window, &screen);
    ControlImpl* target = OwningControl(host, WindowFromPoint(screen));
    // Copied, because the handlers raised below may remove the source control while its name is
    // still needed.
    const std::string source = control->name;
    // Gives the position in the client coordinates of the control that receives the event. A
    // negative state is left out, so DragDrop carries three arguments and DragOver four.
    const auto raise = [&](ControlImpl* at, int code, int state) {
        POINT local = screen;
        ScreenToClient(at->window, &local);
        std::vector<Value> arguments = {Value::Text(source), Value::Number(local.x), Value::Number(local.y)};
        if (state >= 0) {
            arguments.push_back(Value::Number(state));
        }
        if (StandardEventPosition(at, code) >= 0) {
            Raise(at, StandardEventName(code), &arguments);
        }
    };
    // Moving from control A onto control B raises state 1 at A, then 0 at B, and 2 at B for each
    // further move over it.
    constexpr int kEnter = 0, kLeave = 1, kOver = 2;
    ControlImpl* previous = ControlOf(host, host->dragTarget);
    if (message == WM_LBUTTONUP) {
        // The drag is over before the capture is released and DragDrop is raised, so messages that
        // arrive meanwhile are not taken for part of it.
        host->dragSource = HCTL{};
        host->dragTarget = HCTL{};
        ReleaseCapture();
        if (target != nullptr) {
            raise(target, STDEVENT_DRAGDROP, -1);
        }
        return true;
    }
    if (previous != nullptr && previous != target) {
        raise(previous, STDEVENT_DRAGOVER, kLeave);
    }
    host->dragTarget = target == nullptr ? HCTL{} : target->handle;
    if (target != nullptr && ControlOf(host, target->handle) == target) {
        raise(target, STDEVENT_DRAGOVER, target == previous ? kOver : kEnter);
    }
    return true;
}

// MousePointer's values, 1 to 12, as the system's cursors; 0 leaves the class's cursor.
const char* PointerCursor(int pointer) {
    // Indexed by pointer - 1: 1 is the arrow, 5 to 9 share the size cursor, and 12 is the no-entry
    // sign. Values outside 1 to 12 give null.
    static const char* const cursors[] = {IDC_ARROW, IDC_CROSS, IDC_IBEAM, IDC_ICON,    IDC_SIZE, IDC_SIZE,
                                          IDC_SIZE,  IDC_SIZE,  IDC_SIZE,  IDC_UPARROW, IDC_WAIT, IDC_NO};
    return pointer >= 1 && pointer <= 12 ? cursors[pointer - 1] : nullptr;
}

// Controls whose library builds on an existing window class continue in that class's procedure;
// the others end in the system's default.
LRESULT PassOn(ControlImpl* control, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (control->library->parentProc != nullptr) {
        return CallWindowProc(control->library->parentProc, window, message, wParam, lParam);
    }
    return DefWindowProc(window, message, wParam, lParam);
}

// A control of the form at or above this window: the focus may be a child of a control.
ControlImpl* OwningControl(Host::State* host, HWND window) {
    for (HWND at = window; at; at = GetParent(at)) {
        if (ControlImpl* control = ControlOfWindow(host, at);
            control != nullptr && control->kind == Kind::Custom) {
            return control;
        }
    }
    return nullptr;
}

// The form at or above this window, through a control, a frame or the form itself.
FormImpl* FormOfWindow(Host::State* host, HWND window) {
    for (HWND at = window; at; at = GetParent(at)) {
        if (const ControlImpl* control = ControlOfWindow(host, at)) {
            return control->form;
        }
    }
    return nullptr;
}

// The test for a tab stop: the model must allow focus, the control must have its tabStop set, and
// its window must exist and be both visible and enabled.
bool CanTakeFocus(const ControlImpl* control) {
    return control->kind == Kind::Custom && control->window &&
           (control->library->model->fl & MODEL_fFocusOk) != 0 && control->tabStop &&
           IsWindowVisible(control->window) && IsWindowEnabled(control->window);
}

// The caption's mnemonic: the character after a single "&".
char MnemonicOf(const std::string& caption) {
    // A doubled "&&" is a literal ampersand and is stepped over as a pair: "Save && E&xit" gives
    // 'X'. A lone "&" at the end has no character after it and gives no mnemonic.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (caption[i + 1] != '&') {
                return AnsiUpperChar(caption[i + 1]);
            }
            ++i;
        }
    }
    return '\0';
}

std::string CaptionOf(ControlImpl* control) {
    Value caption;
    // A control without a Caption, or with one that is not text, yields the empty string and
    // therefore no mnemonic.
    return control->Get("Caption", &caption, nullptr) && caption.kind == Value::Kind::Text ? caption.text
                                                                                           : "";
}

// Sees each key message before the focused window does; true means the key is used up. It moves
// the focus on Tab and runs mnemonics on Alt with a letter, in run mode only.
bool FilterKey(HWND focus, UINT message, WPARAM wParam, LPARAM) {
    Host::State* host = Current();
    if (host == nullptr || host->options.mode != Mode::Run) {
        return false;
    }
    // The Tab key press that moved the focus is followed by a tab character. Without this it would
    // reach the newly focused control as typed input.
    if (message == WM_CHAR && wParam == '\t' && host->swallowTab) {
        host->swallowTab = false;
        return true;
    }
    // Likewise for the character that follows an Alt key press already used as a mnemonic.
    if (message == WM_SYSCHAR && host->swallowMnemonic) {
        host->swallowMnemonic = false;
        return true;
    }
    // Alt may be let go before the letter, which then goes up as a plain key.
    const bool up = message == WM_SYSKEYUP || message == WM_KEYUP;
    if (up && host->mnemonicKey != 0 && wParam == host->mnemonicKey) {
        host->mnemonicKey = 0;
        return true;
    }
    if (message == WM_KEYUP && wParam == VK_TAB && host->swallowTab) {
        return true;
    }
    // Ctrl+Tab is left to the control: the key state is negative while Ctrl is down.
    const bool tab = message == WM_KEYDOWN && wParam == VK_TAB && GetKeyState(VK_CONTROL) >= 0;
    const bool backwards = GetKeyState(VK_SHIFT) < 0;
    ControlImpl* current = OwningControl(host, focus);
    if (current == nullptr) {
        // Hiding the control that had the focus gives it to the form or frame beneath; Tab goes on
        // from the first (or the last) control that can take it.
        FormImpl* form = FormOfWindow(host, focus);
        if (!tab || form == nullptr) {
            return false;
        }
        std::vector<ControlImpl*> order = TabOrder(form);
        // The focus is on no control here, so there is no current place to keep in the list and
        // the controls that cannot take focus simply drop out.
        std::erase_if(order, [](ControlImpl* c) { return !CanTakeFocus(c); });
        if (!order.empty()) {
            SetFocus((backwards ? order.back() : order.front())->window);
        }
        host->swallowTab = true;
        return true;
    }
    if (tab) {
        // A control that asks for tabs or for all keys, such as a multi-line editor, keeps the key
        // for itself.
        if ((SendMessage(focus, WM_GETDLGCODE, 0, 0) & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) != 0) {
            return false;
        }
        std::vector<ControlImpl*> order = TabOrder(current->form);
        // The current control stays in the list even if it is no tab stop itself, because its
        // place is where the search starts.
        std::erase_if(order, [&](ControlImpl* c) { return c != current && !CanTakeFocus(c); });
        const auto at = std::find(order.begin(), order.end(), current);
        if (order.size() > 1 && at != order.end()) {
            const std::size_t index = static_cast<std::size_t>(at - order.begin());
            // Wraps at both ends. With three controls, going back from index 0 gives (0 + 3 - 1) %
            // 3 = 2, and going forward from 2 gives 0. Adding the size first keeps the unsigned
            // index from going below zero.
            const std::size_t next =
                backwards ? (index + order.size() - 1) % order.size() : (index + 1) % order.size();
            SetFocus(order[next]->window);
        }
        host->swallowTab = true;
        return true;
    }
    if (message == WM_KEYDOWN) {
        // Any other key press ends the wait for the tab character, so that a tab typed later is
        // not swallowed by mistake.
        host->swallowTab = false;
    }
    if (message == WM_SYSKEYDOWN && IsCharAlphaNumeric(static_cast<char>(wParam))) {
        // The first match in the form's own control order wins, not the first in tab order. A
        // caption without a mnemonic gives '\0', which no letter or digit equals.
        for (const auto& control : current->form->controls) {
            // A hidden or disabled control's letter is no mnemonic.
            if (control->kind == Kind::Custom && control->window && IsWindowVisible(control->window) &&
                IsWindowEnabled(control->window) && (control->library->model->fl & MODEL_fMnemonic) != 0 &&
                MnemonicOf(CaptionOf(control.get())) == AnsiUpperChar(static_cast<char>(wParam))) {
                // Noted before the control is told, since its reaction may run handlers. Nothing
                // reads the control after the call, so it may be gone by then.
                host->swallowMnemonic = true;
                host->mnemonicKey = wParam;
                SendToControl(control.get(), VBM_MNEMONIC, wParam, 0);
                return true;
            }
        }
    }
    return false;
}

} // namespace

void RegisterHostClasses() {
    WNDCLASS form;
    form.lpfnWndProc = ContainerProc;
    form.hCursor = LoadCursor(HINSTANCE{}, IDC_ARROW);
    form.lpszClassName = kFormClass;
    RegisterClass(form);
    // The frame's class differs from the form's in name alone; both use ContainerProc.
    WNDCLASS frame = form;
    frame.lpszClassName = kFrameClass;
    RegisterClass(frame);
}

void UnregisterHostClasses() {
    UnregisterClass(kFormClass, HINSTANCE{});
    UnregisterClass(kFrameClass, HINSTANCE{});
}

const char* ContainerClass(Kind kind) {
    return kind == Kind::Form ? kFormClass : kFrameClass;
}

// Besides finding a control, this is the test for whether one still exists: a removed handle gives
// null. Code here compares the result with a pointer it held before running handlers.
ControlImpl* ControlOf(Host::State* host, HCTL handle) {
    ControlImpl* const* control = host->controls.Find(handle);
    return control == nullptr ? nullptr : *control;
}

ControlImpl* ControlOfWindow(Host::State* host, HWND window) {
    const auto found = host->windows.find(window.value);
    return found == host->windows.end() ? nullptr : found->second;
}

// Index of the event in the library's list, or -1 if it is not there. Entries with an event
// description of their own are passed over, whatever their standardCode.
int StandardEventPosition(const ControlImpl* control, int code) {
    if (control->kind != Kind::Custom) {
        return -1;
    }
    const std::vector<Entry>& events = control->library->events;
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].event == nullptr && events[i].standardCode == code) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Tells the host's observer first, then runs the handlers registered under this name. False means
// that the control went away meanwhile; where nothing was raised the answer is true and the
// arguments are unchanged.
bool Raise(ControlImpl* control, const std::string& name, std::vector<Value>* arguments) {
    Host::State* host = Current();
    // Only a loaded form at run time is a program at work: the designer, a form still being built and
    // one being unloaded (whose focus moves as its windows go) raise nothing.
    if (host->options.mode != Mode::Run ||
        (control->form != nullptr && (!control->form->loaded || control->form->closing))) {
        return true;
    }
    const HCTL handle = control->handle;
    // The handle is looked up first, and the control is read only if the table still holds this
    // very pointer. The alive flag adds the case of a control that is being destroyed but is still
    // in the table.
    const auto alive = [&] { return ControlOf(host, handle) == control && control->alive; };
    // The arguments are lent to the event and come back with what the handlers made of them; when the
    // control is gone (false) nobody reads them again.
    Event event{control, name, std::move(*arguments)};
    const auto handBack = [&] {
        *arguments = std::move(event.arguments);
        return true;
    };
    // Told first, so that what the handlers do follows the event that made them run.
    if (host->options.onEvent) {
        host->options.onEvent(event);
        if (!alive()) {
            return false;
        }
    }
    const auto listens = [&](const ControlImpl::Handler& handler) {
        // Event names match without regard to case.
        return lstrcmpi(handler.event.c_str(), name.c_str()) == 0;
    };
    // Copied: a handler may add handlers, or remove them.
    std::vector<ControlImpl::Handler> handlers;
    std::copy_if(control->handlers.begin(), control->handlers.end(), std::back_inserter(handlers), listens);
    if (handlers.empty()) {
        return handBack();
    }
    // A handler that raises its own event again would nest until the stack ran out.
    if (host->handling == kDeepestHandlers) {
        host->refused = Failure{"", control->name + "." + name + ": events nested more than " +
                                        std::to_string(kDeepestHandlers) + " deep inside their handlers"};
        // The refusal is recorded both in the host, with the depth it happened at, and in the
        // innermost running event. The refused event counts as raised, so its caller goes on as
        // usual.
        host->refusedAt = host->handling;
        host->running.back()->refused = host->refused;
        return handBack();
    }
    // The loop runs over a copy, so a handler removed by an earlier one must be recognised and
    // left out. One added meanwhile waits for the next event.
    const auto present = [&](HandlerId id) {
        return std::any_of(control->handlers.begin(), control->handlers.end(),
                           [&](const ControlImpl::Handler& handler) { return handler.id == id; });
    };
    ++host->handling;
    // The stack holds a pointer to a local event, so it must be popped on every way out; the loop
    // therefore breaks instead of returning when the control is gone.
    host->running.push_back(&event);
    bool gone = false;
    for (const ControlImpl::Handler& handler : handlers) {
        if (present(handler.id)) {
            handler.run(event);
            gone = !alive();
            if (gone) {
                break;
            }
        }
    }
    host->running.pop_back();
    --host->handling;
    // Passes the depth just left: if this event raised the count from 2 to 3, it is back at 2 here
    // and 3 is handed over.
    HandlersDone(host, host->handling + 1);
    if (gone) {
        return false;
    }
    return handBack();
}

// With a window, the message takes the normal way through ControlWindowProc. Without one, or while
// the control is loading, ctlProc is called directly with a null window; Busy and Churn are
// repeated here because that route skips ControlWindowProc.
LRESULT SendToControl(ControlImpl* control, UINT message, WPARAM wParam, LPARAM lParam) {
    if (control->window && !control->loading) {
        return SendMessage(control->window, message, wParam, lParam);
    }
    const Busy busy(Current());
    Churn(Current());
    return control->library->model->ctlProc(control->handle, HWND{}, message, wParam, lParam);
}

LRESULT ControlWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Host::State* host = Current();
    ControlImpl* control = host == nullptr ? nullptr : ControlOfWindow(host, window);
    // The first messages arrive before CreateWindow has returned a handle. An unknown window is
    // therefore taken to be that of the control under creation, and is entered in the map at once
    // so that later messages find it.
    if (control == nullptr && host != nullptr && host->creating != nullptr && !host->creating->window) {
        control = host->creating;
        control->window = window;
        host->windows[window.value] = control;
    }
    if (control == nullptr) {
        return DefWindowProc(window, message, wParam, lParam);
    }
    const HCTL handle = control->handle;
    const Busy busy(host);
    Churn(host);
    const LRESULT answer = control->library->model->ctlProc(handle, window, message, wParam, lParam);
    // ctlProc may have removed the control. From here on the control is read only if its handle
    // still leads to it.
    const bool alive = ControlOf(host, handle) == control;
    if (message == WM_NCCREATE && answer != 0 && alive && control->afterNcCreate) {
        // Moved out and cleared before it runs, so it runs once even if it causes further
        // messages. It waits until ctlProc has accepted WM_NCCREATE.
        const auto store = std::move(control->afterNcCreate);
        control->afterNcCreate = nullptr;
        store();
    }
    if (message == WM_NCDESTROY) {
        // The map entry goes even if the control is already gone, since a window handle can be
        // reused. The control's own field is cleared only if it still names this window.
        host->windows.erase(window.value);
        if (alive && control->window == window) {
            control->window = HWND{};
        }
    }
    return answer;
}

namespace {

// A control's own window paints in its ForeColor on its BackColor, where its model has them.
LRESULT ControlColours(ControlImpl* control, WPARAM wParam, LPARAM lParam) {
    const bool back = HasStandardProperty(control, STDPROP_BACKCOLOR);
    const bool fore = HasStandardProperty(control, STDPROP_FORECOLOR);
    // Asked first because the default sets the context's colours itself; called later, it would
    // undo the ones chosen here.
    const LRESULT standard = DefWindowProc(control->parentWindow, WM_CTLCOLOR, wParam, lParam);
    const HDC dc{wParam};
    if (fore) {
        SetTextColor(dc, ResolveColour(control->foreColor));
    }
    if (!back) {
        return standard;
    }
    const COLORREF colour = ResolveColour(control->backColor);
    SetBkColor(dc, colour);
    // The brush is kept in the control and replaced only when the resolved colour changes. It must
    // outlive this call, as the caller paints with the brush returned; DestroyControl deletes the
    // last one.
    if (!control->backBrush || control->backBrushColour != colour) {
        if (control->backBrush) {
            DeleteObject(control->backBrush);
        }
        control->backBrush = CreateSolidBrush(colour);
        control->backBrushColour = colour;
    }
    return control->backBrush.value;
}

} // namespace

// The standard behaviour of a control: it answers the VBM_ messages, raises the standard events
// for mouse, keys and focus, and passes window messages on to the parent class. An event comes
// before the default action, except for focus changes.
LRESULT DefaultControlProc(HCTL handle, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Host::State* host = Current();
    ControlImpl* control = ControlOf(host, handle);
    if (control == nullptr) {
        return window ? DefWindowProc(window, message, wParam, lParam) : 0;
    }
    switch (message) {
    case VBM_CREATED:
    case VBM_LOADED:
    case VBM_SETPROPERTY:
    case VBM_PROPERTYPROMPT:
    case VBM_MNEMONIC:
        return 0;
    case VBM_METHOD:
        // Records that the method call came all the way to the default.
        control->methodPassedOn = true;
        return 1; // not offered
    case VBM_GETPROPERTY:
        return DefaultGetProperty(control, wParam, lParam);
    case VBN_CTLCOLOR:
        return ControlColours(control, wParam, lParam);
    default:
        break;
    }
    // A notification sent back by the container, such as VBN_BASE + WM_COMMAND, stops here with 0.
    // It is no message that the parent class's procedure would know.
    if (message >= VBN_BASE && message < VBN_BASE + WM_USER) {
        return 0;
    }
    // SendToControl passes a null window for a control that has none yet; what follows needs a
    // real one.
    if (!window) {
        return 0;
    }

    // Applies to the client area only, so borders and scroll bars keep their cursors. A
    // mousePointer of 0 falls through to the class's cursor.
    if (message == WM_SETCURSOR && LOWORD(lParam) == HTCLIENT &&
        PointerCursor(control->mousePointer) != nullptr) {
        SetCursor(LoadCursor(HINSTANCE{}, PointerCursor(control->mousePointer)));
        return 1;
    }
    LentArguments lent;
    std::vector<Value>& arguments = lent.Values();
    const POINT point = MAKEPOINT(lParam);
    // Drag comes before the events, so a message that belongs to a drag raises no mouse event of
    // its own.
    if (Drag(control, window, message, point)) {
        return 0;
    }
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MOUSEMOVE: {
        const int code = message == WM_MOUSEMOVE                                    ? STDEVENT_MOUSEMOVE
                         : (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN) ? STDEVENT_MOUSEDOWN
                                                                                    : STDEVENT_MOUSEUP;
        const int button = message == WM_MOUSEMOVE                                  ? ButtonsOf(wParam)
                           : (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP) ? 1
                                                                                    : 2;
        arguments = {Value::Number(button), Value::Number(ShiftState()), Value::Number(point.x),
                     Value::Number(point.y)};
        if (!RaiseStandard(control, code, &arguments)) {
            return 0;
        }
        break;
    }
    case WM_LBUTTONDBLCLK:
        if (!RaiseStandard(control, STDEVENT_DBLCLICK, &arguments)) {
            return 0;
        }
        break;
    // Alt turns a key into a system key; one that is no mnemonic is still the control's.
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP: {
        arguments = {Value::Number(wParam), Value::Number(ShiftState())};
        const bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
        if (!RaiseStandard(control, down ? STDEVENT_KEYDOWN : STDEVENT_KEYUP, &arguments)) {
            return 0;
        }
        std::int64_t key = 0;
        ValueAsInteger(arguments[0], &key);
        if (key == 0) {
            return 0; // the handler took the key
        }
        // The handler may have put another key code in the argument; the parent class then acts on
        // that one.
        wParam = static_cast<WPARAM>(key);
        break;
    }
    case WM_CHAR: {
        arguments = {Value::Number(static_cast<BYTE>(wParam))};
        if (!RaiseStandard(control, STDEVENT_KEYPRESS, &arguments)) {
            return 0;
        }
        std::int64_t key = 0;
        ValueAsInteger(arguments[0], &key);
        if (key == 0) {
            return 0;
        }
        // Cut to one byte as characters are here: a handler that answers 321 passes on 65, the
        // letter A.
        wParam = static_cast<WPARAM>(key & 0xFF);
        break;
    }
    case WM_VSCROLL:
        // A control that reports to its own window hears of it as from a child of its own.
        if (HIWORD(lParam) == window.value) {
            return SendToControl(control, VBN_VSCROLL, wParam, lParam);
        }
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        // Passed on first, so that the handler runs when the focus change has been dealt with.
        // That call may remove the control, hence the lookup before the event.
        const LRESULT answer = PassOn(control, window, message, wParam, lParam);
        if (ControlOf(host, handle) == control) {
            RaiseStandard(control, message == WM_SETFOCUS ? STDEVENT_GOTFOCUS : STDEVENT_LOSTFOCUS,
                          &arguments);
        }
        return answer;
    }
    default:
        break;
    }
    // A handler may have removed the control or destroyed its window while the event was raised;
    // the message then has nowhere to go.
    if (ControlOf(host, handle) != control || !IsWindow(window)) {
        return 0;
    }
    return PassOn(control, window, message, wParam, lParam);
}

DWORD CreationStyle(const ControlImpl* control) {
    DWORD style = control->library->model->flWndStyleEx | WS_CHILD;
    if (control->tabStop) {
        style |= WS_TABSTOP;
    }
    // The border is applied last, on top of the model's own style bits and the tab stop.
    return BorderedStyle(control, style);
}

HWND CreateControlWindow(ControlImpl* control, DWORD style, RECT rect) {
    Host::State* host = Current();
    // Must be empty before creation starts: ControlWindowProc adopts the new window only for a
    // creating control that has none.
    control->window = HWND{};
    host->creating = control;
    const HWND window = CreateWindow(control->library->windowClass.c_str(), "", style | WS_CHILD, rect.left,
                                     rect.top, Width(rect), Height(rect), control->parentWindow, control->id,
                                     control->library->module, nullptr);
    host->creating = nullptr;
    if (!window) {
        // A creation that fails late may already have entered a window in the map; the entry must
        // not outlive it.
        if (control->window) {
            host->windows.erase(control->window.value);
        }
        control->window = HWND{};
        return HWND{};
    }
    // Makes the control and the map agree on the handle that was returned if no message, or
    // another window's, was adopted during creation.
    if (control->window != window) {
        host->windows.erase(control->window.value);
        control->window = window;
        host->windows[window.value] = control;
    }
    return window;
}

void DestroyControl(ControlImpl* control) {
    Host::State* host = Current();
    // Cleared first, so that an event still running for this control finds it gone. The handle is
    // removed last, so messages sent while the window is destroyed still find their control.
    control->alive = false;
    if (control->window && IsWindow(control->window)) {
        DestroyWindow(control->window);
    }
    // Usually WM_NCDESTROY has cleared this already; it remains set if the window was gone before
    // or its end did not pass through ControlWindowProc.
    if (control->window) {
        host->windows.erase(control->window.value);
        control->window = HWND{};
    }
    if (control->font) {
        DeleteObject(control->font);
        control->font = HFONT{};
    }
    if (control->backBrush) {
        DeleteObject(control->backBrush);
        control->backBrush = HBRUSH{};
    }
    ReleasePicture(host, control->dragIcon);
    control->dragIcon = HPIC{};
    if (control->handle) {
        host->controls.Remove(control->handle);
    }
}

std::vector<ControlImpl*> TabOrder(FormImpl* form) {
    std::vector<ControlImpl*> order;
    order.reserve(form->controls.size());
    for (const auto& control : form->controls) {
        order.push_back(control.get());
    }
    // A frame or a label has no TabIndex to save: it must not take a number between those that do, or
    // their indexes would not read back as saved. Such controls follow, in the file's order.
    const auto numbered = std::stable_partition(order.begin(), order.end(), [](const ControlImpl* control) {
        return HasStandardProperty(control, STDPROP_TABINDEX);
    });
    // Only the numbered part is sorted, and equal indexes keep the form's order. Indexes 2, 0, 2
    // come out as the second control, then the first, then the third.
    std::stable_sort(order.begin(), numbered,
                     [](const ControlImpl* a, const ControlImpl* b) { return a->tabIndex < b->tabIndex; });
    return order;
}

// Closes gaps and duplicates: whatever the old indexes were, the controls get 0, 1, 2 and so on in
// the order given.
void NumberTabOrder(const std::vector<ControlImpl*>& order) {
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i]->tabIndex = static_cast<int>(i);
    }
}

// A null host takes the filter out again.
void InstallKeyFilter(Host::State* host) {
    if (host == nullptr) {
        desktop::SetKeyFilter(nullptr);
    } else {
        desktop::SetKeyFilter(FilterKey);
    }
}

// Leaves the focus where it is if no control can take it. The loop ends right after SetFocus,
// whose events may change the form's controls.
void FocusFirst(FormImpl* form) {
    for (ControlImpl* control : TabOrder(form)) {
        if (CanTakeFocus(control)) {
            SetFocus(control->window);
            return;
        }
    }
}

} // namespace host::detail
