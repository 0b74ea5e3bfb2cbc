// The host's own records behind the classes of host.h. Inside host/ only.
#pragma once

#include "abi/vbapi.h"
#include "host/host.h"
#include "platform/census.h"
#include "platform/gdi.h"
#include "platform/handle_table.h"
#include "platform/kernel.h"
#include "platform/user.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace host::detail {

struct FormImpl;

// A property or event entry of a model list, decoded.
struct Entry {
    int standardCode = -1; // -1 for the library's own
    const PROPINFO* property = nullptr;
    const EVENTINFO* event = nullptr;
};

// Positions of entries by name folded to lower case, hashed, so that finding one by name ignoring case
// takes one comparison rather than one with each; a form's start finds thousands.
struct NameIndex {
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, int, Hash, std::equal_to<>> byName; // the first position of each
};
NameIndex IndexNames(const std::vector<Entry>& entries);
// A name in the code page's lower case: two names that differ only in case fold alike.
std::string Folded(std::string_view name);

struct LibraryImpl : Library {
    std::filesystem::path file;
    void* handle = nullptr;
    HINSTANCE module;
    const MODEL* model = nullptr;
    std::vector<Entry> properties;
    NameIndex propertyNames;
    std::vector<Entry> events;
    std::string windowClass;      // "Thunder" and the class name
    WNDPROC parentProc = nullptr; // the superclassed class's procedure, or null
    VBTERMCC_PROC terminate = nullptr;
    using WEP_PROC = int (*)(int);
    WEP_PROC exit = nullptr;
};

enum class Kind { Form, Frame, Custom };

struct ControlImpl : Control {
    Kind kind = Kind::Custom;
    FormImpl* form = nullptr;
    LibraryImpl* library = nullptr;
    std::string name;
    WORD id = 0;
    HCTL handle;
    HWND window;
    HWND parentWindow;
    std::unique_ptr<BYTE[]> record;
    std::size_t recordSize = 0;
    bool alive = true;
    bool loading = false; // saved values go to the control with window 0
    bool recreating = false;
    bool methodPassedOn = false; // a method reached the host's default answer

    // Standard properties the host keeps.
    COLORREF backColor = 0;
    COLORREF foreColor = 0;
    bool enabled = true;
    bool visible = true;
    int mousePointer = 0;
    std::string tag;
    std::string fontName = "MS Sans Serif";
    bool fontBold = true;
    bool fontItalic = false;
    bool fontStrike = false;
    bool fontUnder = false;
    double fontSize = 8.25;
    HFONT font;
    HBRUSH backBrush; // answers VBN_CTLCOLOR; made again when BackColor changes
    COLORREF backBrushColour = 0;
    int tabIndex = 0;
    bool tabStop = true;
    int dragMode = 0;
    HPIC dragIcon;
    int borderStyle = 0;
    std::string caption; // the form's and the frame's

    struct Handler {
        HandlerId id;
        std::string event;
        std::function<void(Event&)> run;
    };
    std::vector<Handler> handlers;
    std::function<void()> afterNcCreate; // the saved values, stored once WM_NCCREATE is through
};

struct FormImpl : Form {
    std::string name;
    std::filesystem::path file;
    std::unique_ptr<ControlImpl> self;
    std::vector<std::unique_ptr<ControlImpl>> controls;
    bool loaded = false;
    bool closing = false;
};

struct HszEntry {
    std::unique_ptr<char[]> text;
    std::size_t size = 0; // with the NUL
    int locks = 0;
};

struct PictureEntry {
    PIC pic;
    int references = 1;
    std::string source; // as the form file names it
};

} // namespace host::detail

struct host::Host::State {
    Options options;
    bool serving = true; // false for a host made while another lived
    std::thread::id thread = std::this_thread::get_id();
    std::vector<std::unique_ptr<detail::LibraryImpl>> libraries;
    std::vector<std::unique_ptr<detail::FormImpl>> forms;
    HandleTable<HCTL, detail::ControlImpl*> controls{"control record"};
    HandleTable<HSZ, detail::HszEntry> strings{"hsz"};
    HandleTable<HLSTR, std::string> eventStrings{"hlstr"};
    HandleTable<HPIC, detail::PictureEntry> pictures{"picture"};
    Tally libraryLoads{"library load"};
    std::map<WORD, detail::ControlImpl*> windows;
    // By class: what a newly placed control saves, for the values a file leaves out at run time.
    std::map<std::string, std::vector<std::pair<std::string, Value>>> newValues;
    detail::ControlImpl* creating = nullptr;    // bound to the first window message it gets
    detail::LibraryImpl* registering = nullptr; // the library inside VBINITCC
    std::string registrationFault;
    // Host callbacks under way; a form closed inside one is closed when the last returns.
    int depth = 0;
    // Handlers running one inside another; the calls of the interface under way at each depth; and an
    // event refused for nesting too deep, for the call under way at `refusedAt` to report.
    int handling = 0;
    std::vector<int> calls = std::vector<int>(kDeepestHandlers + 1);
    std::optional<Failure> refused;
    int refusedAt = 0;
    std::vector<Event*> running; // the events whose handlers run, innermost last
    std::uint64_t lastHandler = 0;
    std::vector<detail::FormImpl*> closing;
    // A control dragged in automatic drag mode, and the control it is over.
    HCTL dragSource;
    HCTL dragTarget;
    bool swallowTab = false;
    bool swallowMnemonic = false;
    WPARAM mnemonicKey = 0; // its release is the mnemonic's too
};

namespace host::detail {

// The one host whose operations the libraries reach.
Host::State* Current();
void SetCurrent(Host::State* host);

// Asserts that the host's own thread calls.
void CheckThread(const Host::State* host);
// Whether the host serves the libraries (a host made while another lived does not), on its own thread.
bool Serves(const Host::State* host, Failure* failure);

// A call of the interface, from its caller: on its own thread, and told of an event that nested too
// deep while it ran.
class Entered {
public:
    explicit Entered(Host::State* host);
    ~Entered();
    Entered(const Entered&) = delete;
    Entered& operator=(const Entered&) = delete;

    // ok, unless an event under this call was refused for nesting too deep: then false, with why.
    bool Result(bool ok, Failure* failure);

private:
    Host::State* host_;
    int depth_;
};
// Handlers of an event are done at `depth`: what they left unreported goes to the depth around them.
void HandlersDone(Host::State* host, int depth);

// Library set-up.
Library* LoadLibrary(Host::State* host, const std::string& nameOrPath, Failure* failure);
Library* FindLibraryOfClass(Host::State* host, std::string_view className, Failure* failure);
bool AcceptModel(Host::State* host, HINSTANCE module, const MODEL* model);
void UnloadLibrary(Host::State* host, LibraryImpl* library);
std::string StandardPropertyName(int code);
const char* StandardPropertyText(int code); // the same without a copy, for lookups
std::string StandardEventName(int code);
void RegisterHostClasses();
void UnregisterHostClasses();

// Strings and pictures.
HSZ NewHsz(Host::State* host, std::string_view text);
std::string HszText(Host::State* host, HSZ string);
void DropHsz(Host::State* host, HSZ string);
HPIC LoadPicture(Host::State* host, const std::filesystem::path& file, const std::string& source,
                 Failure* failure);
void ReleasePicture(Host::State* host, HPIC picture);
// Moves every record and unlocked string, so that a stale pointer is caught.
void Churn(Host::State* host);
BYTE* Record(ControlImpl* control);

// Properties. raw: a number, a colour, a float's bits or a text pointer, as VBSetControlProperty takes it.
ControlImpl* ControlOf(Host::State* host, HCTL handle);
ControlImpl* ControlOfWindow(Host::State* host, HWND window);
const std::vector<Entry>& PropertiesOf(const ControlImpl* control);
int FindProperty(const ControlImpl* control, std::string_view name);
std::string PropertyName(const Entry& entry);
LRESULT DefaultGetProperty(ControlImpl* control, WPARAM position, LPARAM receiver);
// An array property's element travels in a DATASTRUCT's index WORD, which the control reads as an
// Integer.
constexpr int kFirstIndex = -32768;
constexpr int kLastIndex = 32767;
inline WORD ElementIndex(int index) {
    return static_cast<WORD>(static_cast<SHORT>(index));
}
// index: the element of an array property, NoIndex for any other.
bool SetRaw(ControlImpl* control, int position, std::optional<int> index, LPARAM raw, Failure* failure);
// receiver: 8 zeroed bytes; a text property answers an HSZ that the caller owns.
bool GetRaw(ControlImpl* control, int position, std::optional<int> index, void* receiver, Failure* failure);
DWORD TypeOf(const Entry& entry);
// Whether the control's model lists that standard property.
bool HasStandardProperty(const ControlImpl* control, int code);
// A control with the standard BorderStyle has WS_BORDER exactly while BorderStyle is 1 (Fixed
// Single); any other keeps its model's style.
DWORD BorderedStyle(const ControlImpl* control, DWORD style);
bool IsSaved(const Entry& entry);
void ApplyFont(ControlImpl* control);
COLORREF ResolveColour(COLORREF colour);

// Windows and events.
LRESULT ControlWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DefaultControlProc(HCTL handle, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT SendToControl(ControlImpl* control, UINT message, WPARAM wParam, LPARAM lParam);
// Raises an event with its arguments; answers false when the control died inside it.
bool Raise(ControlImpl* control, const std::string& name, std::vector<Value>* arguments);
int StandardEventPosition(const ControlImpl* control, int code);
// The style a control's window is made with: its model's, and the bits of the host's properties. The
// control adds its own at WM_NCCREATE.
DWORD CreationStyle(const ControlImpl* control);
HWND CreateControlWindow(ControlImpl* control, DWORD style, RECT rect);
void DestroyControl(ControlImpl* control);
// Whether a form's client area of that size can be drawn, and what is said of one that cannot.
bool DrawableFormSize(int width, int height);
std::string TooLargeToDraw(int width, int height);
// The controls with a TabIndex by their index (ties in the file's order), then those without one.
std::vector<ControlImpl*> TabOrder(FormImpl* form);
// Gives each its place in the order as its index: 0, 1, 2 and so on.
void NumberTabOrder(const std::vector<ControlImpl*>& order);
void InstallKeyFilter(Host::State* host);

// Held while the host or a control works: a form closed meanwhile is closed once nothing is under way.
class Busy {
public:
    explicit Busy(Host::State* host) : host_(host) { ++host_->depth; }
    ~Busy();
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    Host::State* host_;
};
void CloseNow(Host::State* host, FormImpl* form);
void FocusFirst(FormImpl* form);
const char* ContainerClass(Kind kind);

} // namespace host::detail
