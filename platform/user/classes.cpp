// Window classes: registered by name, without regard to case.
#include "platform/internal/classes.h"
#include "platform/kernel.h"
#include "platform/user/state.h"

#include <algorithm>
#include <vector>

namespace user {
namespace {

struct ClassTable {
    // Shared pointers: whoever got a record from FindClass keeps it alive after it leaves this
    // table.
    std::vector<std::shared_ptr<WindowClass>> classes;
    Tally registered{"class"}; // by controls; the standard classes are the desktop's
};

ClassTable& Classes() {
    // Built at the first call, so it is ready whichever static initializer comes first.
    static ClassTable table;
    return table;
}

std::vector<WNDCLASS (*)()>& StandardMakers() {
    static std::vector<WNDCLASS (*)()> makers;
    return makers;
}

// The standard classes register from static initializers: the table is filled at first use.
void Start() {
    static bool started = false;
    if (!started) {
        // Set before the call: ResetClasses goes through Register, which calls Start again and
        // would otherwise recurse without end.
        started = true;
        ResetClasses();
    }
}

// Call Start first: it may fill the table.
auto Position(const char* name) {
    // The iterator returned is good only until the table next changes.
    auto& classes = Classes().classes;
    return std::find_if(classes.begin(), classes.end(),
                        [name](const auto& entry) { return lstrcmpi(entry->name.c_str(), name) == 0; });
}

bool Register(const WNDCLASS& info, bool standard) {
    Start(); // before the table's end is taken below: starting refills the table
    // Refuses a missing or empty name, a missing procedure, negative extra sizes and a name
    // already taken in any case: after "Edit", "EDIT" fails.
    if (info.lpszClassName == nullptr || *info.lpszClassName == '\0' || info.lpfnWndProc == nullptr ||
        info.cbWndExtra < 0 || info.cbClsExtra < 0 ||
        Position(info.lpszClassName) != Classes().classes.end()) {
        return false;
    }
    auto entry = std::make_shared<WindowClass>();
    entry->info = info;
    entry->name = info.lpszClassName;
    // The caller's strings may not outlive the call, so neither pointer is kept. The name survives
    // as a copy; the menu name does not, and GetClassInfo reports none.
    entry->info.lpszClassName = nullptr; // the name is ours now
    entry->info.lpszMenuName = nullptr;
    entry->standard = standard;
    Classes().classes.push_back(std::move(entry));
    if (!standard) {
        Classes().registered.Add();
    }
    return true;
}

} // namespace

std::shared_ptr<WindowClass> FindClass(const char* name) {
    // A small integer in place of a pointer is not text, and comparing it as a string would read a
    // bad address.
    if (name == nullptr || IS_INTRESOURCE(name)) {
        return nullptr;
    }
    Start();
    auto found = Position(name);
    return found == Classes().classes.end() ? nullptr : *found;
}

// Drops the controls' classes and makes the standard ones afresh, which also undoes what
// SetClassWord did to them. If nothing has called Start yet, the first Register below does: that
// fills the whole table, and this loop's own entries are then refused as duplicates.
void ResetClasses() {
    ClassTable& table = Classes();
    // The tally must be settled before clear, while the entries still tell which were counted.
    for (const auto& entry : table.classes) {
        if (!entry->standard) {
            table.registered.Remove();
        }
    }
    table.classes.clear();
    for (auto make : StandardMakers()) {
        Register(make(), true);
    }
}

} // namespace user

using namespace user;

bool AddStandardClass(WNDCLASS (*make)()) {
    // Only noted here; the maker runs when the table is filled. One added after that waits for the
    // next ResetClasses. The constant result lets the call initialize a static variable.
    StandardMakers().push_back(make);
    return true;
}

WNDCLASS StandardClass(const char* name, WNDPROC procedure, UINT style, const char* cursor) {
    WNDCLASS windowClass;
    windowClass.style = style;
    windowClass.lpfnWndProc = procedure;
    // Room for one pointer in each window of the class.
    windowClass.cbWndExtra = sizeof(void*);
    windowClass.hCursor = LoadCursor(HINSTANCE{}, cursor);
    windowClass.lpszClassName = name;
    return windowClass;
}

std::span<WNDCLASS (*const)()> StandardClasses() {
    return StandardMakers();
}

bool RegisterClass(const WNDCLASS& windowClass) {
    return Register(windowClass, false);
}

bool UnregisterClass(const char* className, HINSTANCE) {
    if (className == nullptr || IS_INTRESOURCE(className)) {
        return false;
    }
    Start();
    auto found = Position(className);
    // A standard class cannot be unregistered, and answers like an unknown name.
    if (found == Classes().classes.end() || (*found)->standard) {
        return false;
    }
    Classes().classes.erase(found);
    Classes().registered.Remove();
    return true;
}

bool GetClassInfo(HINSTANCE, const char* className, WNDCLASS* out) {
    const auto found = FindClass(className);
    if (!found || out == nullptr) {
        return false;
    }
    *out = found->info;
    // The stored pointer is null, so the name is lent from the record and lasts only as long as
    // that record does.
    out->lpszClassName = found->name.c_str();
    return true;
}

int GetClassName(HWND window, char* buffer, int size) {
    const Window* found = Find(window);
    if (found == nullptr || buffer == nullptr || size <= 0) {
        return 0;
    }
    // The copy is cut to fit with its terminator, and the length is that of the cut text: "Edit"
    // into 3 bytes gives "Ed" and 2.
    lstrcpyn(buffer, found->windowClass->name.c_str(), size);
    return lstrlen(buffer);
}

namespace {

// Class words are shared by every window of the class: they live in the class record.
WNDCLASS& Info(const Window& window) {
    return window.windowClass->info;
}

} // namespace

// 0 stands for an unknown window, an unknown index or a value that is 0; callers cannot tell them
// apart.
WORD GetClassWord(HWND window, int index) {
    const Window* found = Find(window);
    if (found == nullptr) {
        return 0;
    }
    const WNDCLASS& info = Info(*found);
    switch (index) {
    case GCW_HBRBACKGROUND:
        return info.hbrBackground.value;
    case GCW_HCURSOR:
        return info.hCursor.value;
    case GCW_HICON:
        return info.hIcon.value;
    case GCW_CBWNDEXTRA:
        return static_cast<WORD>(info.cbWndExtra);
    case GCW_CBCLSEXTRA:
        return static_cast<WORD>(info.cbClsExtra);
    case GCW_STYLE:
        return info.style;
    default:
        return 0;
    }
}

WORD SetClassWord(HWND window, int index, WORD value) {
    const Window* found = Find(window);
    if (found == nullptr) {
        return 0;
    }
    WNDCLASS& info = Info(*found);
    // Read before the switch overwrites it, since the caller gets the previous value.
    const WORD old = GetClassWord(window, index);
    switch (index) {
    case GCW_HBRBACKGROUND:
        info.hbrBackground = HBRUSH{value};
        break;
    case GCW_HCURSOR:
        info.hCursor = HCURSOR{value};
        break;
    case GCW_HICON:
        info.hIcon = HICON{value};
        break;
    case GCW_STYLE:
        info.style = value;
        break;
    default:
        return 0; // sizes are fixed once windows exist
    }
    return old;
}
