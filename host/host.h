// The host: loads control libraries, puts their controls on forms, stores their properties, raises
// their events, and saves and loads forms. The program and the tests both drive controls through it.
//
//     host::Host host({.mode = host::Mode::Design});
//     host::Failure failure;
//     host::Form* form = host.OpenForm("order.frm", &failure);
//     host::Control* due = form->Find("Due");
//     due->Set("Text", host::Value::Text("01/02/1995"), &failure);
//     host.Settle();
//
// What the host asks of its caller, and what it promises:
// - One Host at a time: the libraries reach the host through one slot. A Host made while another lives
//   serves nothing, and every call on it fails with a Failure that says so.
// - The host, its forms and their controls belong to the thread that made the host; a build with
//   assertions stops at a call from any other.
// - The host owns what it hands out. A Form* and the Control* of its controls (Find, Controls, Self,
//   Event::control) live until the form closes (CloseForm, or the Host's end); Options::onClose tells of
//   each form just before it goes. A Library* lives as long as the Host.
// - Nothing is painted and nothing posted is delivered until Settle runs: after opening a form and after
//   each change that should show, as the program does after each line of a script.
// - Handlers run inside their event; an event raised more than kDeepestHandlers deep inside handlers
//   runs none, and the call that raised it fails (Event::refused tells the handler at fault).
// - Errors come back as false or null with a Failure that names the place; a null Failure* takes no
//   reason, any other null argument is refused. Nothing throws.
// - An event's line is Event::Print's, or Event::PrintTo's into a buffer the caller keeps: the program
//   prints one for every event, and a string made for each would cost it more than the event.
#pragma once

#include "platform/handle.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct MODEL;

namespace host {

// The platform's window handle and rectangle (HWND and RECT to the platform and the controls).
using HWND = quillory::Window;
using RECT = quillory::Rect;

// "FILE:LINE: what is wrong", or just "what" where no place applies.
struct Failure {
    std::string where;
    std::string what;

    std::string Message() const { return where.empty() ? what : where + ": " + what; }
};

// A value as forms and scripts write it. Text is Windows-1252.
struct Value {
    enum class Kind { Number, Real, Boolean, Colour, Text };

    Kind kind = Kind::Number;
    std::int64_t number = 0; // Number; Colour as 0x00BBGGRR; Boolean as -1 or 0
    double real = 0;
    std::string text;

    static Value Number(std::int64_t n) { return {Kind::Number, n, 0, {}}; }
    static Value Real(double r) { return {Kind::Real, 0, r, {}}; }
    static Value Boolean(bool b) { return {Kind::Boolean, b ? -1 : 0, 0, {}}; }
    static Value Colour(std::uint32_t c) { return {Kind::Colour, c, 0, {}}; }
    static Value Text(std::string t) { return {Kind::Text, 0, 0, std::move(t)}; }

    // As the program prints it, in UTF-8: True, &H00C0C0C0, 12, -3.5, "quoted ""text""" & Chr(9).
    std::string Print() const;

    friend bool operator==(const Value&, const Value&) = default;
};

enum class Mode { Design, Run };

// What a property that is not an array takes for its index.
inline constexpr std::nullopt_t NoIndex = std::nullopt;

// How deep events may nest inside the handlers of other events.
inline constexpr int kDeepestHandlers = 100;

// A handler that Control::On added, for Control::Off to remove.
enum class HandlerId : std::uint64_t {};
// What On answers when it refuses. A constant, not an enumerator: the X headers make None a macro.
inline constexpr HandlerId NoHandler{};

class Control;
class Form;
class Library;

// An event as it was raised: the control, the event's name and its arguments in declaration order.
struct Event {
    Control* control = nullptr;
    std::string name;
    std::vector<Value> arguments;
    // Set while a handler runs when what it did (a key it pressed, say) raised an event too deep to run
    // handlers: the handler at fault learns of it here, a call of the interface by its result.
    std::optional<Failure> refused;

    // "event List.SelChange(3)"
    std::string Print() const;
    // The same line added to the end of `line`, for a caller that prints every event from one buffer.
    void PrintTo(std::string* line) const;
};

struct Options {
    Mode mode = Mode::Run;
    // Every host call that may move an instance record or an unlocked string moves it and frees the
    // old place, so that a stale pointer is caught.
    bool moveRecords = false;
    // Folders to look for libraries in, before the build tree and the installation.
    std::vector<std::filesystem::path> libraryPath;
    // Raised as each event is, before its handlers run, with its arguments as the control gave them.
    std::function<void(const Event&)> onEvent = {};
    // Told of each form just before it closes: its pointer and its controls' die when this returns.
    std::function<void(const Form&)> onClose = {};
};

class Host {
public:
    explicit Host(Options options);
    ~Host(); // closes every form, then unloads every library
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    Mode GetMode() const;

    // A deliverable's name ("JOSKARN", "JOSKARN.VBX") or a path; loaded once.
    Library* Load(const std::string& nameOrPath, Failure* failure);
    // The library that registered a class ("QyNote"), loading it when needed.
    Library* LibraryOfClass(std::string_view className, Failure* failure);

    // Creates the form and its controls, hidden, then shows it. Loads the libraries it names.
    Form* OpenForm(const std::filesystem::path& file, Failure* failure);
    // An empty form of that client size, with a name and size that a form file takes.
    Form* NewForm(const std::string& name, int width, int height, Failure* failure);
    // Inside a handler the form goes when the outermost host call returns; until then its controls
    // refuse every change.
    void CloseForm(Form* form);

    // Delivers what was posted and paints what is invalid, on every form, until nothing is left.
    void Settle();

    struct State; // the host's own records

private:
    std::unique_ptr<State> state_;
    friend class Form;
    friend class Control;
    friend class Library;
};

class Library {
public:
    const std::filesystem::path& File() const;
    std::string Name() const; // "JOSKARN"
    const MODEL& Model() const;
    // The registered model, one fact a line, as `quillory describe` prints it.
    std::vector<std::string> Describe() const;
    // The library's resources, as data.
    std::span<const std::uint8_t> Resource(int type, int id) const;
};

class Form {
public:
    const std::string& Name() const;
    HWND Window() const;
    const std::filesystem::path& File() const; // empty for a new form

    Control* Find(std::string_view name) const; // without regard to case
    std::vector<Control*> Controls() const;     // in the order of the file
    // The form's own properties (Caption, Width, Height, BackColor, ...) as a control.
    Control* Self() const;

    // Design time: a new control of a class, with its own defaults, at the end of the Z order.
    Control* Place(std::string_view className, const std::string& name, RECT rect, Failure* failure);
    // Writes every saved property; replaces the file in one step. A failed save leaves the old file.
    bool Save(const std::filesystem::path& file, Failure* failure) const;
    // Writes the client area as it is now, with any pop-up of the form above it (an open drop-down list)
    // and without the caret, as an 8-bit RGB PNG file, replaced as Save replaces a form.
    bool Snapshot(const std::filesystem::path& file, Failure* failure) const;

    // Gives one of the form's controls the focus, as a click or the Tab key would; one that is hidden or
    // disabled is refused, as a program may not set the focus there.
    bool Focus(Control* control, Failure* failure);
};

class Control {
public:
    const std::string& Name() const;
    std::string ClassName() const; // "QyNote", "Frame"
    HWND Window() const;
    Form* Parent() const;
    const Library* Lib() const; // null for Frame and the form

    // A property by name, without regard to case. An array property takes its element's index, any
    // Integer (-32768 to 32767, for the control to judge); every other property takes NoIndex.
    bool Get(std::string_view property, std::optional<int> index, Value* value, Failure* failure);
    bool Get(std::string_view property, Value* value, Failure* failure) {
        return Get(property, NoIndex, value, failure);
    }
    bool Set(std::string_view property, std::optional<int> index, const Value& value, Failure* failure);
    bool Set(std::string_view property, const Value& value, Failure* failure) {
        return Set(property, NoIndex, value, failure);
    }
    // AddItem, RemoveItem, Refresh, with their arguments.
    bool Call(std::string_view method, std::span<const Value> arguments, Failure* failure);

    // Runs the handler inside the event, each time, in the order given; an event that the model does
    // not list is refused.
    HandlerId On(std::string_view event, std::function<void(Event&)> handler, Failure* failure);
    // False when the control has no such handler (any more).
    bool Off(HandlerId handler);
    // Whether the control's model lists the event, without regard to case; forms and frames raise none.
    bool Raises(std::string_view event) const;
};

} // namespace host
