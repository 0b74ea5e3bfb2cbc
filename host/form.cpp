// Forms: the host, creating and destroying controls in order, and saving them.
#include "host/file.h"
#include "host/form_file.h"
#include "host/internal.h"
#include "host/snapshot.h"
#include "host/value.h"

#include "platform/desktop.h"

#include <cassert>
#include <set>

namespace host {

using detail::Assignment;
using detail::ControlImpl;
using detail::Entry;
using detail::FormImpl;
using detail::IsControlName;
using detail::Kind;
using detail::Node;
using detail::ReadFormFile;

namespace {

// The high bit marks a colour as an index into the system colours, with the COLOR_ number in the
// low bits: COLOR_WINDOW, which is 5, is kept as 0x80000005.
constexpr COLORREF kSystemColour = 0x80000000;
// Stands in for whichever of Width and Height a form file leaves out, and sizes the hidden form of
// NewControlValues.
constexpr int kNewFormWidth = 400;
constexpr int kNewFormHeight = 300;
// PlaceFrom lays the file's values over this rectangle one by one, so a control that names only
// its Left still gets a Top, a Width and a Height.
constexpr RECT kNewControl = {0, 0, 100, 30};
// Far past any form that a person or a program writes; a bigger file is a mistake, not a form.
constexpr std::size_t kMostFormBytes = std::size_t{64} << 20;
// As many pixels as the largest bitmap the platform makes: the form's surface is drawn in one piece.
constexpr long long kMostFormPixels = 1LL << 24;

// An unknown name and a standard property both give false here, so the answer alone does not tell
// them apart; Build rules out unknown names before it asks.
bool IsPreHwnd(const ControlImpl* control, const std::string& property) {
    const int position = detail::FindProperty(control, property);
    if (position < 0) {
        return false;
    }
    const Entry& entry = detail::PropertiesOf(control)[static_cast<std::size_t>(position)];
    return entry.property != nullptr && (entry.property->fl & PF_fPreHwnd) != 0;
}

// A standard property is an entry without a property record of the library's. An unknown name
// gives false too, just as a library's own property does.
bool IsStandard(const ControlImpl* control, const std::string& property) {
    const int position = detail::FindProperty(control, property);
    return position >= 0 &&
           detail::PropertiesOf(control)[static_cast<std::size_t>(position)].property == nullptr;
}

bool IsPlace(const std::string& property) {
    for (const char* name : {"Left", "Top", "Width", "Height"}) {
        if (lstrcmpi(property.c_str(), name) == 0) {
            return true;
        }
    }
    return false;
}

// Whether a form file takes the number for that place or size: an Integer, and a size not negative.
bool FitsPlace(const std::string& property, std::int64_t number) {
    // The first letter is enough because callers pass only the four place names. Left = -5 fits,
    // Width = -5 does not, and 32768 fits neither.
    const bool size = AnsiUpperChar(property[0]) == 'W' || AnsiUpperChar(property[0]) == 'H';
    return number >= (size ? 0 : -32768) && number <= 32767;
}

std::string NotAPlace(const std::string& name, const std::string& property, std::int64_t number) {
    return name + "." + property + ": " + std::to_string(number) + " is not a place or size";
}

// These wait in Build until the window exists and has its font.
bool IsText(const std::string& property) {
    return lstrcmpi(property.c_str(), "Caption") == 0 || lstrcmpi(property.c_str(), "Text") == 0;
}

// These are set twice by Build, once before the window exists and once more from afterNcCreate.
bool IsColour(const std::string& property) {
    return lstrcmpi(property.c_str(), "ForeColor") == 0 || lstrcmpi(property.c_str(), "BackColor") == 0;
}

// Left, Top, Width and Height among the values, over a default; the first that is not a place or a size
// is named in bad.
RECT PlaceFrom(const std::vector<Assignment>& values, RECT rect, const Assignment** bad) {
    // The default is taken apart into a corner and a size, so that a new Left moves the box
    // without resizing it: Left = 50 over {0, 0, 100, 30} gives a box from 50 to 150, still 100
    // wide.
    int x = rect.left, y = rect.top, cx = Width(rect), cy = Height(rect);
    *bad = nullptr;
    for (const Assignment& value : values) {
        if (!IsPlace(value.property)) {
            continue;
        }
        std::int64_t number = 0;
        // A Text value is refused by its kind, before any conversion is tried. FitsPlace runs last
        // because it needs the converted number, and it also guarantees that the narrowing to int
        // below loses nothing.
        if (value.value.kind == Value::Kind::Text || !ValueAsInteger(value.value, &number) ||
            !FitsPlace(value.property, number)) {
            // The first bad value is kept and the walk goes on, so the rectangle returned looks
            // whole even then: a caller has to test bad before it uses the result.
            if (*bad == nullptr) {
                *bad = &value;
            }
            continue;
        }
        const int n = static_cast<int>(number);
        // IsPlace has let through four names only, so the default case is Height. When a name is
        // repeated, the last value holds.
        switch (AnsiUpperChar(value.property[0])) {
        case 'L':
            x = n;
            break;
        case 'T':
            y = n;
            break;
        case 'W':
            cx = n;
            break;
        default:
            cy = n;
            break;
        }
    }
    return RectAt(x, y, cx, cy);
}

std::string NotAPlace(const std::string& name, const Assignment& value) {
    return name + "." + value.property + ": " + value.value.Print() + " is not a place or size";
}

std::string TooLarge(const std::string& name, int width, int height) {
    return name + ": " + detail::TooLargeToDraw(width, height);
}

// Returns false whatever happens, so that a bool function can refuse in one statement; the pointer
// functions call it and then return nullptr. The place in the failure stays empty, and a null
// failure drops the text.
bool Fail(Failure* failure, std::string what) {
    if (failure != nullptr) {
        *failure = {"", std::move(what)};
    }
    return false;
}

std::string Indent(int depth) {
    return std::string(static_cast<std::size_t>(depth) * 3, ' ');
}

} // namespace

namespace detail {

// One factor is widened before the multiplication, so the product of two ints cannot overflow.
// 4096 by 4096 is exactly the limit and passes; 4097 by 4096 does not.
bool DrawableFormSize(int width, int height) {
    return static_cast<long long>(width) * height <= kMostFormPixels;
}

std::string TooLargeToDraw(int width, int height) {
    return std::to_string(width) + " by " + std::to_string(height) + " pixels is too large to draw";
}

// The kind is read here, so it has to be set on the control before this call. The saved values
// come later and write over these defaults.
void SetUpStandard(ControlImpl* control) {
    control->backColor = kSystemColour | (control->kind == Kind::Custom ? COLOR_WINDOW : COLOR_BTNFACE);
    control->foreColor = kSystemColour | COLOR_WINDOWTEXT;
    control->borderStyle = detail::HasStandardProperty(control, STDPROP_BORDERSTYLEON) ? 1 : 0;
}

} // namespace detail

namespace {

// Builds a control: the record, the values that come before the window, the window with the saved values
// stored after WM_NCCREATE, the font and text. VBM_CREATED is the caller's, once every window exists.
ControlImpl* Build(Host::State* host, FormImpl* form, Library* library, const std::string& name, HWND parent,
                   const std::vector<Assignment>& values, RECT rect, const std::string& where, int line,
                   Failure* failure) {
    auto owned = std::make_unique<ControlImpl>();
    ControlImpl* control = owned.get();
    control->form = form;
    control->name = name;
    control->parentWindow = parent;
    // Both numbers are read before the record joins the form: the first control gets identifier 1
    // and tab index 0. Form::Place relies on this count to free the identifier beforehand.
    control->id = static_cast<WORD>(form->controls.size() + 1);
    control->tabIndex = static_cast<int>(form->controls.size());
    control->kind = library == nullptr ? Kind::Frame : Kind::Custom;
    control->library = static_cast<detail::LibraryImpl*>(library);
    detail::SetUpStandard(control);
    // The form owns the record before anything below can fail. On a null result the record is
    // therefore still the last of form->controls, and the caller clears it away: Form::Place
    // destroys and pops it, the others close the whole form.
    form->controls.push_back(std::move(owned));

    // Placed by a script, a control has no line of its own: the caller names the place.
    const auto fail = [&](const Assignment* value, const Failure& why) {
        if (failure != nullptr) {
            *failure = {where.empty() ? where
                                      : where + ":" + std::to_string(value != nullptr ? value->line : line),
                        why.what};
        }
        return nullptr;
    };
    const Assignment* badPlace = nullptr;
    // Place values end here, in the rectangle that the window is created with; the passes below
    // leave them out.
    rect = PlaceFrom(values, rect, &badPlace);
    if (badPlace != nullptr) {
        return fail(badPlace, {"", NotAPlace(name, *badPlace)});
    }
    // All names are checked before any value is set, so an unknown property fails while there is
    // still no window and no record.
    for (const Assignment& value : values) {
        if (detail::FindProperty(control, value.property) < 0) {
            return fail(&value, {"", name + "." + value.property + ": no such property"});
        }
    }

    // A frame has no library, so it needs neither a record nor a handle nor the staged passes: all
    // its values are set first and the window is made after them.
    if (control->kind == Kind::Frame) {
        for (const Assignment& value : values) {
            Failure why;
            if (!IsPlace(value.property) && !control->Set(value.property, value.index, value.value, &why)) {
                return fail(&value, why);
            }
        }
        control->window =
            CreateWindow(detail::ContainerClass(Kind::Frame), "", WS_CHILD | WS_CLIPSIBLINGS, rect.left,
                         rect.top, Width(rect), Height(rect), parent, control->id, HINSTANCE{}, nullptr);
        if (!control->window) {
            return fail(nullptr, {"", name + ": cannot create the frame"});
        }
        // MoveAsideFrom looks in this map to tell the host's own windows from others that hold an
        // identifier.
        host->windows[control->window.value] = control;
        return control;
    }

    control->recordSize = control->library->model->cbCtlExtra;
    // The record starts zeroed and is at least one byte long, while recordSize keeps the model's
    // own figure, 0 included.
    control->record = std::make_unique<BYTE[]>(control->recordSize == 0 ? 1 : control->recordSize);
    // Finish asks for the control by this handle to learn whether it still exists after other
    // controls have run their code.
    control->handle = host->controls.Add(control);
    // Stays set through creation and all the values below; Finish clears it just before
    // VBM_CREATED.
    control->loading = true;
    detail::ApplyFont(control);
    // Standard values the host keeps, and those wanted before the window exists.
    for (const Assignment& value : values) {
        // The passes share the values out. BackColor is set here and again from afterNcCreate,
        // Caption only after the window has its font, a library property with PF_fPreHwnd only
        // here, and one without it only from afterNcCreate.
        const bool early = IsStandard(control, value.property)
                               ? !IsPlace(value.property) && !IsText(value.property)
                               : IsPreHwnd(control, value.property);
        Failure why;
        if (early && !control->Set(value.property, value.index, value.value, &why)) {
            return fail(&value, why);
        }
    }
    // The callback runs inside the creation of the window and has no way to return a failure from
    // there, so it leaves the reason and the value in these two locals for the test after
    // CreateControlWindow.
    Failure late;
    const Assignment* lateAt = nullptr;
    control->afterNcCreate = [&]() {
        for (const Assignment& value : values) {
            // A control may write its own colours at WM_NCCREATE: the saved ones hold over them.
            const bool again = IsStandard(control, value.property) ? IsColour(value.property)
                                                                   : !IsPreHwnd(control, value.property);
            if (again && !control->Set(value.property, value.index, value.value, &late)) {
                lateAt = &value;
                return;
            }
        }
    };
    const HWND window = detail::CreateControlWindow(control, detail::CreationStyle(control), rect);
    // The callback holds references to locals of this function, so it must not outlive the call
    // that it was made for.
    control->afterNcCreate = nullptr;
    // Asked before the window is: a value that failed is reported with its own text and line,
    // whether or not a window came back.
    if (lateAt != nullptr) {
        return fail(lateAt, late);
    }
    if (!window) {
        return fail(nullptr, {"", name + ": the control refused its window"});
    }
    // The font goes first, so that the text set next meets a window that already has it. The last
    // argument, 0, asks for no redraw.
    SendMessage(window, WM_SETFONT, control->font.value, 0);
    for (const Assignment& value : values) {
        Failure why;
        if (IsStandard(control, value.property) && IsText(value.property) &&
            !control->Set(value.property, value.index, value.value, &why)) {
            return fail(&value, why);
        }
    }
    // The enabled field was settled before there was a window to apply it to.
    if (!control->enabled && control->window) {
        EnableWindow(control->window, false);
    }
    return control;
}

// How the controls came to be: VBM_CREATED tells a control the designer has just placed from one that a
// form holds, whatever its fields hold.
enum class Origin { Placed, Opened };

// VBM_CREATED once every window exists, then the windows are shown and, at run time, VBM_LOADED.
bool Finish(Host::State* host, FormImpl* form, std::size_t first, Origin origin) {
    // The code of one control may destroy another, so a control counts as present only while its
    // handle still leads to the same record. A frame has no handle and passes without a lookup.
    const auto still = [&](ControlImpl* control) {
        return control->kind != Kind::Custom || detail::ControlOf(host, control->handle) == control;
    };
    // The new controls are listed before any message is sent, since a handler may add to
    // form->controls and upset a walk over it.
    std::vector<ControlImpl*> built;
    for (std::size_t i = first; i < form->controls.size(); ++i) {
        built.push_back(form->controls[i].get());
    }
    for (ControlImpl* control : built) {
        if (control->kind == Kind::Custom) {
            // Cleared one control at a time, so a control later in the list is still loading while
            // an earlier one handles its VBM_CREATED.
            control->loading = false;
            detail::SendToControl(control, VBM_CREATED, origin == Origin::Placed ? CREATED_PLACED : 0, 0);
        }
    }
    // At design time a control with Visible = False is shown all the same, so that it can be seen
    // and edited; only at run time does the field decide.
    const bool running = host->options.mode == Mode::Run;
    for (ControlImpl* control : built) {
        if (!still(control) || !control->window) {
            continue;
        }
        if (control->visible || !running) {
            ShowWindow(control->window, SW_SHOWNA);
        } else if ((static_cast<DWORD>(GetWindowLong(control->window, GWL_STYLE)) & WS_VISIBLE) != 0) {
            // Made shown by its model's WS_VISIBLE: a saved Visible = False hides it.
            ShowWindow(control->window, SW_HIDE);
        }
    }
    // A separate pass, so that each control hears VBM_LOADED only after all have been created and
    // shown. Presence is asked again for each, because the handler of one may remove the next.
    if (running) {
        for (ControlImpl* control : built) {
            if (control->kind == Kind::Custom && still(control) && control->window) {
                detail::SendToControl(control, VBM_LOADED, 0, 0);
            }
        }
    }
    return true;
}

// What a newly placed control of the class would save, made once at design time on a hidden form.
const std::vector<std::pair<std::string, Value>>& NewControlValues(Host::State* host, Library* library) {
    // The values are worked out once for each class and kept under its name, so opening a form
    // with many controls of a class makes only one hidden sample.
    const std::string key = library->Model().className;
    if (const auto found = host->newValues.find(key); found != host->newValues.end()) {
        return found->second;
    }
    std::vector<std::pair<std::string, Value>> values;
    const Mode mode = host->options.mode;
    // Design mode keeps Finish from sending VBM_LOADED to the sample. The caller's mode is put
    // back after CloseNow, so no return may be added between the two.
    host->options.mode = Mode::Design;
    // This form lives on the stack and never joins host->forms. CloseNow then destroys its
    // controls and window but finds nothing there to erase, and it has to run before the function
    // returns.
    FormImpl scratch;
    scratch.self = std::make_unique<ControlImpl>();
    ControlImpl* self = scratch.self.get();
    self->kind = Kind::Form;
    self->form = &scratch;
    detail::SetUpStandard(self);
    self->window = CreateWindow(detail::ContainerClass(Kind::Form), "", WS_OVERLAPPED, 0, 0, kNewFormWidth,
                                kNewFormHeight, HWND{}, 0, HINSTANCE{}, nullptr);
    host->windows[self->window.value] = self;
    Failure failure;
    // With no values given, the sample keeps what its model and its own code start with. If Build
    // fails, the list stays empty.
    if (ControlImpl* control =
            Build(host, &scratch, library, key, self->window, {}, kNewControl, "", 0, &failure)) {
        Finish(host, &scratch, 0, Origin::Placed);
        for (const Entry& entry : detail::PropertiesOf(control)) {
            Value value;
            const std::string name = detail::PropertyName(entry);
            // Places are left out because a control's default rectangle comes from the caller of
            // Build. A property that cannot be read is left out as well.
            if (detail::IsSaved(entry) && !IsPlace(name) && control->Get(name, &value, nullptr)) {
                values.emplace_back(name, value);
            }
        }
    }
    detail::CloseNow(host, &scratch);
    host->options.mode = mode;
    return host->newValues.emplace(key, std::move(values)).first->second;
}

// A control is built from every value it would save: what the file leaves out is the new control's.
std::vector<Assignment> WithNewValues(Host::State* host, Library* library, const Node& node) {
    // A frame has no class model to take defaults from, so it is built from the file's values
    // alone.
    if (library == nullptr) {
        return node.values;
    }
    std::vector<Assignment> values;
    for (const auto& [name, value] : NewControlValues(host, library)) {
        const bool given =
            std::any_of(node.values.begin(), node.values.end(), [&](const Assignment& assignment) {
                return lstrcmpi(assignment.property.c_str(), name.c_str()) == 0;
            });
        if (!given) {
            // A filled-in value has no line of its own and carries that of the Begin line, which
            // is where a failure to set it is reported.
            values.push_back({name, NoIndex, value, node.line});
        }
    }
    // Defaults come first and the file's values follow in their order. If a class saves Caption
    // and Max and the file says max = 9, the result is the default Caption, then max = 9, because
    // names are matched without regard to case.
    values.insert(values.end(), node.values.begin(), node.values.end());
    return values;
}

// A window that is no control of the host but holds the identifier that the host hands out next (a file
// list's hidden label) moves past every identifier of the form, so that the new control's is its own.
void MoveAsideFrom(const FormImpl* form, WORD id) {
    const HWND parent = form->self->window;
    const HWND holder = GetDlgItem(parent, id);
    // A control of the host keeps its identifier; only a window that the host does not know is
    // moved.
    if (!holder || detail::Current()->windows.contains(holder.value)) {
        return;
    }
    // With identifier 4 wanted and the children holding 1 to 4, the highest is 4 and the holder
    // moves to 5. If it is in the way again when 5 is wanted, the next call moves it on.
    int last = id;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        last = std::max(last, GetDlgCtrlID(child));
    }
    SetWindowWord(holder, GWW_ID, static_cast<WORD>(last + 1));
}

using Children = std::map<WORD, std::vector<const ControlImpl*>>;

// folder: where the form is written, which its pictures' names start from.
void WriteControl(const ControlImpl* control, const Children& children, const std::filesystem::path& folder,
                  int depth, std::string* out, bool* ok, Failure* failure) {
    // Get is not a const method, though writing a control is meant to leave it as it was.
    auto* mutableControl = const_cast<ControlImpl*>(control);
    const std::vector<Entry>& entries = detail::PropertiesOf(control);
    for (const Entry& entry : entries) {
        if (!detail::IsSaved(entry)) {
            continue;
        }
        Value value;
        const std::string name = detail::PropertyName(entry);
        // One unreadable property stops the whole walk: ok turns false, each level above returns
        // at once, and the half-written text is dropped by Form::Save.
        if (!mutableControl->Get(name, &value, failure)) {
            *ok = false;
            return;
        }
        // Picture names are relative to the folder of the form's present file, and are turned here
        // into names relative to the folder being written. Only the copy in value changes; the
        // control keeps its own.
        if (detail::TypeOf(entry) == DT_PICTURE) {
            value.text = detail::PictureNameFrom(control->form->File().parent_path(), value.text, folder);
        }
        *out += Indent(depth) + name + " = " + value.Print() + "\n";
    }
    const auto held = children.find(control->window.value);
    // Children are grouped by the value of their parent's window, so a control without a window
    // must not look any up: it would match records whose parent is null.
    if (held == children.end() || !control->window) {
        return;
    }
    // Children are written in the order in which they joined the form, so reading the file back
    // gives siblings the same order.
    for (const ControlImpl* child : held->second) {
        *out += Indent(depth) + "Begin " + child->ClassName() + " " + child->name + "\n";
        WriteControl(child, children, folder, depth + 1, out, ok, failure);
        if (!*ok) {
            return;
        }
        *out += Indent(depth) + "End\n";
    }
}

} // namespace

Host::Host(Options options) : state_(std::make_unique<State>()) {
    state_->options = std::move(options);
    // The libraries reach one host through one slot: a second would take it from the first.
    if (detail::Current() != nullptr) {
        // Such a host can still be constructed, but Serves refuses what is asked of it, and its
        // destructor leaves the slot, the window classes and the key filter to the first.
        state_->serving = false;
        return;
    }
    detail::SetCurrent(state_.get());
    detail::RegisterHostClasses();
    detail::InstallKeyFilter(state_.get());
}

Host::~Host() {
    detail::CheckThread(state_.get());
    if (!state_->serving) {
        return;
    }
    // Forms waiting to be closed are still owned by state_->forms, so the loop below reaches them.
    // Left in the queue, they would be closed a second time when the Busy inside CloseNow ends.
    state_->closing.clear();
    // CloseNow erases the form from the list, which is what ends this loop. The newest form goes
    // first.
    while (!state_->forms.empty()) {
        detail::CloseNow(state_.get(), state_->forms.back().get());
    }
    // Libraries go only after the forms, because a control uses its library's model for as long as
    // it exists.
    while (!state_->libraries.empty()) {
        detail::UnloadLibrary(state_.get(), state_->libraries.back().get());
        state_->libraries.pop_back();
    }
    detail::UnregisterHostClasses();
    detail::InstallKeyFilter(nullptr);
    detail::SetCurrent(nullptr);
}

Mode Host::GetMode() const {
    return state_->options.mode;
}

Form* Host::NewForm(const std::string& name, int width, int height, Failure* failure) {
    if (!detail::Serves(state_.get(), failure)) {
        return nullptr;
    }
    // What a form file would take back once saved.
    if (!IsControlName(name)) {
        Fail(failure, "\"" + name + "\" is not a name");
        return nullptr;
    }
    // Each side is judged alone here and the area below: 32767 by 32767 passes this loop and is
    // refused by DrawableFormSize.
    for (const auto& [property, number] : {std::pair{"Width", width}, {"Height", height}}) {
        if (!FitsPlace(property, number)) {
            Fail(failure, NotAPlace(name, property, number));
            return nullptr;
        }
    }
    if (!detail::DrawableFormSize(width, height)) {
        Fail(failure, TooLarge(name, width, height));
        return nullptr;
    }
    auto form = std::make_unique<FormImpl>();
    form->name = name;
    form->self = std::make_unique<ControlImpl>();
    ControlImpl* self = form->self.get();
    self->kind = Kind::Form;
    self->form = form.get();
    self->name = name;
    self->caption = name;
    detail::SetUpStandard(self);
    self->window =
        CreateWindow(detail::ContainerClass(Kind::Form), name.c_str(), WS_OVERLAPPED | WS_CLIPCHILDREN, 0, 0,
                     width, height, HWND{}, 0, HINSTANCE{}, nullptr);
    state_->windows[self->window.value] = self;
    self->parentWindow = HWND{};
    // Moving the owner leaves the FormImpl and its self where they are, so the pointers taken
    // above stay good.
    state_->forms.push_back(std::move(form));
    FormImpl* made = state_->forms.back().get();
    made->loaded = true;
    ShowWindow(self->window, SW_SHOW);
    return made;
}

Form* Host::OpenForm(const std::filesystem::path& file, Failure* failure) {
    Failure ignored;
    // From here on failure points at something, so the code below assigns to it without a test.
    failure = failure != nullptr ? failure : &ignored;
    if (!detail::Serves(state_.get(), failure)) {
        return nullptr;
    }
    std::string text, error;
    if (!ReadRegularFile(file, kMostFormBytes, &text, &error)) {
        *failure = {file.string(), "cannot open the form: " + error};
        return nullptr;
    }
    Node root;
    if (!ReadFormFile(text, file.string(), &root, failure)) {
        return nullptr;
    }
    // Every library first: a missing one leaves nothing half made.
    std::vector<const Node*> pending = {&root};
    // The nodes are visited through a stack, without recursion. The pointers lead into root, which
    // is not changed after reading; the same addresses later serve as keys in built.
    while (!pending.empty()) {
        const Node* node = pending.back();
        pending.pop_back();
        for (const Node& child : node->children) {
            Failure why;
            if (child.className != "Frame" && LibraryOfClass(child.className, &why) == nullptr) {
                *failure = {file.string() + ":" + std::to_string(child.line), why.what};
                return nullptr;
            }
            pending.push_back(&child);
        }
    }

    const std::string where = file.string();
    const Assignment* badPlace = nullptr;
    const RECT size = PlaceFrom(root.values, RectAt(0, 0, kNewFormWidth, kNewFormHeight), &badPlace);
    auto form = std::make_unique<FormImpl>();
    form->name = root.name;
    // Kept absolute, so that the folder picture names start from does not shift when the current
    // directory changes.
    form->file = std::filesystem::absolute(file);
    form->self = std::make_unique<ControlImpl>();
    ControlImpl* self = form->self.get();
    self->kind = Kind::Form;
    self->form = form.get();
    self->name = root.name;
    detail::SetUpStandard(self);
    FormImpl* made = form.get();
    // The host owns the form before anything can be refused, so that abandon can close it like any
    // other form.
    state_->forms.push_back(std::move(form));
    const auto abandon = [&](const Failure& why) {
        *failure = why;
        // Goes through CloseForm, not CloseNow: if a control is at work further up the stack, the
        // half-built form is hidden and queued instead of destroyed under it.
        CloseForm(made);
        return nullptr;
    };
    // The size was worked out before the form existed but is judged only here, where abandon is at
    // hand.
    if (badPlace != nullptr) {
        return abandon({where + ":" + std::to_string(badPlace->line), NotAPlace(root.name, *badPlace)});
    }
    if (!detail::DrawableFormSize(Width(size), Height(size))) {
        return abandon(
            {where + ":" + std::to_string(root.line), TooLarge(root.name, Width(size), Height(size))});
    }
    self->window = CreateWindow(detail::ContainerClass(Kind::Form), "", WS_OVERLAPPED | WS_CLIPCHILDREN, 0, 0,
                                Width(size), Height(size), HWND{}, 0, HINSTANCE{}, nullptr);
    state_->windows[self->window.value] = self;
    for (const Assignment& value : root.values) {
        Failure why;
        // Places are skipped because the window was just created with them.
        if (!IsPlace(value.property) && !self->Set(value.property, value.index, value.value, &why)) {
            return abandon({where + ":" + std::to_string(value.line), why.what});
        }
    }

    // Depth first, so that identifiers count the Begin lines in the file's order.
    std::vector<std::pair<const Node*, const Node*>> order; // a node and the node that holds it
    // The lambda is handed itself, since it has no name to recurse by. For a form that holds frame
    // A with B inside and then C, the order is A, B, C and the identifiers are 1, 2, 3.
    const auto walk = [&](const auto& recurse, const Node& node) -> void {
        for (const Node& child : node.children) {
            order.emplace_back(&child, &node);
            recurse(recurse, child);
        }
    };
    walk(walk, root);
    std::map<const Node*, ControlImpl*> built;
    // Names as Find compares them, so that a form of many controls is checked at once.
    std::set<std::string> names = {detail::Folded(root.name)};
    for (const auto& [node, holder] : order) {
        Failure why;
        // A holder comes before what it holds in order, so its entry is already in built and at()
        // finds it.
        const HWND parent = holder == &root ? self->window : built.at(holder)->window;
        Library* library = node->className == "Frame" ? nullptr : LibraryOfClass(node->className, &why);
        // The form's own name is in the set from the start, so a control cannot take it either.
        // The test comes before Build, and names that differ only in case count as the same.
        if (!names.insert(detail::Folded(node->name)).second) {
            return abandon(
                {where + ":" + std::to_string(node->line), "another control is named " + node->name});
        }
        const std::vector<Assignment> values = WithNewValues(state_.get(), library, *node);
        ControlImpl* control = Build(state_.get(), made, library, node->name, parent, values, kNewControl,
                                     where, node->line, &why);
        if (control == nullptr) {
            return abandon(why);
        }
        built[node] = control;
    }
    // Saved tab indexes, made a sequence again: ties go by the file's order.
    detail::NumberTabOrder(detail::TabOrder(made));
    Finish(state_.get(), made, 0, Origin::Opened);
    made->loaded = true;
    ShowWindow(self->window, SW_SHOW);
    // The focus comes last, after the window is shown; at design time no control is given it.
    if (state_->options.mode == Mode::Run) {
        detail::FocusFirst(made);
    }
    return made;
}

void Host::CloseForm(Form* form) {
    detail::CheckThread(state_.get());
    auto* impl = static_cast<FormImpl*>(form);
    // CloseNow sets closing before it calls onClose, so a handler that closes the same form again
    // ends here instead of recursing.
    if (impl == nullptr || impl->closing) {
        return;
    }
    // A depth of 0 means that no Busy is on the stack, so no control's code is waiting to return
    // into the form.
    if (state_->depth == 0) {
        detail::CloseNow(state_.get(), impl);
        return;
    }
    // A control is at work: it keeps its record until it returns.
    impl->closing = true;
    for (const auto& control : impl->controls) {
        control->alive = false;
    }
    // The form leaves the screen at once, while its windows and records last until the outermost
    // Busy ends.
    if (impl->self->window) {
        ShowWindow(impl->self->window, SW_HIDE);
    }
    state_->closing.push_back(impl);
}

void Host::Settle() {
    if (detail::Serves(state_.get(), nullptr)) {
        desktop::Settle();
    }
}

namespace detail {

bool Serves(const Host::State* host, Failure* failure) {
    CheckThread(host);
    return host->serving || Fail(failure, "another host serves the libraries: one host at a time");
}

void CheckThread([[maybe_unused]] const Host::State* host) {
    // Checked only where asserts are compiled in; elsewhere the parameter is unused, hence the
    // attribute. A null host passes, so callers may hand over Current() as it is.
    assert((host == nullptr || host->thread == std::this_thread::get_id()) &&
           "the host and its forms belong to the thread that made the host");
}

// Counts a call of the interface under the handler level it was made from, 0 being outside all
// handlers. HandlersDone reads calls[0] to learn whether anyone is there to report to.
Entered::Entered(Host::State* host) : host_(host), depth_(host->handling) {
    CheckThread(host);
    ++host_->calls[static_cast<std::size_t>(depth_)];
}

Entered::~Entered() {
    --host_->calls[static_cast<std::size_t>(depth_)];
}

bool Entered::Result(bool ok, Failure* failure) {
    // A refusal belongs to the level at which it was raised. One from another level is left for
    // its own call, and the caller's ok stands.
    if (!host_->refused || host_->refusedAt != depth_) {
        return ok;
    }
    if (failure != nullptr) {
        *failure = *host_->refused;
    }
    // Cleared once handed over, so that a refusal is reported by one call only. It overrides ok,
    // even when that was true.
    host_->refused.reset();
    return false;
}

void HandlersDone(Host::State* host, int depth) {
    if (!host->refused || host->refusedAt != depth) {
        return;
    }
    // Raised by no call of the interface (a key, a posted message): the call around the handlers, if
    // any, reports it.
    const int around = depth - 1;
    // A refusal at level 2 moves to level 1, for the call around those handlers. At level 1 it
    // moves to 0 only if a call is open there; after a plain key press none is, and it is dropped.
    if (around > 0 || host->calls[0] > 0) {
        host->refusedAt = around;
    } else {
        host->refused.reset();
    }
}

Busy::~Busy() {
    if (--host_->depth == 0 && !host_->closing.empty()) {
        // The queue is moved out first, because closing a form may run code that queues another
        // and would change the list under the loop.
        const std::vector<FormImpl*> forms = std::move(host_->closing);
        host_->closing.clear();
        // Held above 0 during the loop, so that the Busy in each CloseNow does not reach 0 and
        // start this work again from within.
        ++host_->depth;
        for (FormImpl* form : forms) {
            CloseNow(host_, form);
        }
        --host_->depth;
    }
}

void CloseNow(Host::State* state, FormImpl* impl) {
    // While this lives, a CloseForm called from a handler queues its form instead of destroying it
    // in the middle of this one.
    const Busy busy(state);
    impl->closing = true;
    // A scratch form of the host's own is no caller's.
    if (state->options.onClose && std::any_of(state->forms.begin(), state->forms.end(),
                                              [&](const auto& owned) { return owned.get() == impl; })) {
        // Called while the controls and the window still exist, so that the caller can still look
        // at the form.
        state->options.onClose(*impl);
    }
    // Newest first: a control is built after the frame that holds it, so it is destroyed before
    // that frame takes its child windows down.
    for (auto control = impl->controls.rbegin(); control != impl->controls.rend(); ++control) {
        detail::DestroyControl(control->get());
    }
    if (impl->self->window) {
        // The entry goes before the window does, so that the map never leads from a destroyed
        // window to this record.
        state->windows.erase(impl->self->window.value);
        DestroyWindow(impl->self->window);
    }
    // This frees a form that the host owns, so impl must not be used after it.
    std::erase_if(state->forms, [&](const auto& owned) { return owned.get() == impl; });
}

} // namespace detail

// NewForm and OpenForm make each form as a FormImpl, which is what allows the static casts in the
// methods below.
const std::string& Form::Name() const {
    return static_cast<const FormImpl*>(this)->name;
}

HWND Form::Window() const {
    return static_cast<const FormImpl*>(this)->self->window;
}

const std::filesystem::path& Form::File() const {
    return static_cast<const FormImpl*>(this)->file;
}

Control* Form::Find(std::string_view name) const {
    detail::CheckThread(detail::Current());
    const auto* form = static_cast<const FormImpl*>(this);
    // lstrcmpi needs a terminated string, which a string_view does not promise.
    const std::string wanted(name);
    for (const auto& control : form->controls) {
        if (lstrcmpi(control->name.c_str(), wanted.c_str()) == 0) {
            return control.get();
        }
    }
    // The form's own name finds its self, so the test in Place also refuses a control named like
    // the form.
    return lstrcmpi(form->name.c_str(), wanted.c_str()) == 0 ? form->self.get() : nullptr;
}

// The list is a copy, but the controls still belong to the form and the pointers end with it. The
// form's own self is not among them.
std::vector<Control*> Form::Controls() const {
    detail::CheckThread(detail::Current());
    std::vector<Control*> controls;
    controls.reserve(static_cast<const FormImpl*>(this)->controls.size());
    for (const auto& control : static_cast<const FormImpl*>(this)->controls) {
        controls.push_back(control.get());
    }
    return controls;
}

Control* Form::Self() const {
    return static_cast<const FormImpl*>(this)->self.get();
}

Control* Form::Place(std::string_view className, const std::string& name, RECT rect, Failure* failure) {
    auto* form = static_cast<FormImpl*>(this);
    Host::State* host = detail::Current();
    detail::CheckThread(host);
    Failure ignored;
    failure = failure != nullptr ? failure : &ignored;
    if (host->options.mode != Mode::Design) {
        *failure = {"", "controls are placed at design time only"};
        return nullptr;
    }
    if (!IsControlName(name)) {
        *failure = {"", "\"" + name + "\" is not a name"};
        return nullptr;
    }
    // Find ignores case, as the check in OpenForm does, so a form put together here does not fail
    // on its names when opened again.
    if (Find(name) != nullptr) {
        *failure = {"", "another control is named " + name};
        return nullptr;
    }
    // Judged as a form file's Left, Top, Width and Height are, which is how the control will be saved.
    const std::pair<const char*, int> place[] = {
        {"Left", rect.left}, {"Top", rect.top}, {"Width", Width(rect)}, {"Height", Height(rect)}};
    for (const auto& [property, number] : place) {
        if (!FitsPlace(property, number)) {
            Fail(failure, NotAPlace(name, property, number));
            return nullptr;
        }
    }
    Library* library = nullptr;
    if (className != "Frame") {
        library = detail::FindLibraryOfClass(host, className, failure);
        if (library == nullptr) {
            return nullptr;
        }
    }
    const std::size_t first = form->controls.size();
    // first + 1 is the identifier that Build is about to give, so it has to be freed before that
    // call.
    MoveAsideFrom(form, static_cast<WORD>(first + 1));
    // No values are passed, so the control keeps its model's defaults; the empty place leaves the
    // failure without a file and line.
    ControlImpl* control = Build(host, form, library, name, form->self->window, {}, rect, "", 0, failure);
    if (control == nullptr) {
        // Build has already added its record to the form, so the last one is the failed control.
        // It is destroyed before its memory goes.
        detail::DestroyControl(form->controls.back().get());
        form->controls.pop_back();
        return nullptr;
    }
    detail::NumberTabOrder(detail::TabOrder(form)); // last of those with an index
    // Starts at first, so that controls already on the form are not told again that they were
    // created.
    Finish(host, form, first, Origin::Placed);
    return control;
}

bool Form::Save(const std::filesystem::path& file, Failure* failure) const {
    detail::CheckThread(detail::Current());
    const auto* form = static_cast<const FormImpl*>(this);
    if (file.empty()) {
        return Fail(failure, "cannot save the form: no file named");
    }
    // The whole text is put together in memory first, so a property that cannot be read leaves the
    // file on disk untouched.
    std::string text = "Begin Form " + form->name + "\n";
    bool ok = true;
    Children children;
    for (const auto& control : form->controls) {
        // Grouped by parent window: the form's window holds the top-level controls and a frame's
        // window holds its own, which gives WriteControl its nesting.
        children[control->parentWindow.value].push_back(control.get());
    }
    // The form is written as a control at depth 1, so its properties stand three spaces in and
    // those of a control on it six.
    WriteControl(form->self.get(), children, file.parent_path(), 1, &text, &ok, failure);
    if (!ok) {
        return false;
    }
    text += "End\n";

    std::string error;
    if (!ReplaceFile(file, text, &error)) {
        if (failure != nullptr) {
            *failure = {file.string(), "cannot write the form: " + error};
        }
        return false;
    }
    return true;
}

bool Form::Snapshot(const std::filesystem::path& file, Failure* failure) const {
    detail::CheckThread(detail::Current());
    const Picture picture = Compose(Window());
    std::string png, error;
    if (file.empty()) {
        error = "no file named";
    } else if (picture.width <= 0 || picture.height <= 0) {
        error = "the form " + Name() + " has no client area to picture";
    }
    // The steps run from left to right and stop at the first failure, each leaving its reason in
    // error. Nothing is written unless the whole picture has been encoded.
    if (!error.empty() || !EncodePng(picture, &png, &error) || !ReplaceFile(file, png, &error)) {
        return Fail(failure, (file.empty() ? "cannot write the snapshot" : "cannot write " + file.string()) +
                                 ": " + error);
    }
    return true;
}

bool Form::Focus(Control* control, Failure* failure) {
    auto* form = static_cast<FormImpl*>(this);
    // Made before SetFocus, so that a refusal raised by a handler on the way is held for the
    // Result at the end.
    detail::Entered entered(detail::Current());
    if (control == nullptr) {
        return Fail(failure, "no control to give the focus");
    }
    if (control == form->self.get()) {
        return Fail(failure, form->name + ": the form itself takes no focus, its controls do");
    }
    // A control of another form has a window too, so without this test the focus would go to that
    // form.
    if (control->Parent() != this) {
        return Fail(failure, control->Name() + ": a control of another form");
    }
    // As a program may not set the focus there, and as no click or Tab could.
    if (!IsWindowVisible(control->Window())) {
        return Fail(failure, control->Name() + " is hidden and cannot have the focus");
    }
    if (!IsWindowEnabled(control->Window())) {
        return Fail(failure, control->Name() + " is disabled and cannot have the focus");
    }
    SetFocus(control->Window());
    // SetFocus may run handlers before it returns. Result turns the success into a failure if one
    // of them was refused at this level.
    return entered.Result(true, failure);
}

} // namespace host
