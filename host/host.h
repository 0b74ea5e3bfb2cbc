// The host: loads control libraries, puts their controls on forms, stores their properties, raises
// their events, and saves and loads forms. The program and the tests both drive controls through it.
//
//     host::Host host({.mode = host::Mode::Design});
//     host::Failure failure;
//     host::Form* form = host.OpenForm("order.frm", &failure);
//     host::Control* due = form->Find("Due");
//     due->Set("Text", host::Value::Text("01/02/1995"), &failure);
//
// Errors come back as false or null with a Failure that names the place; nothing throws.
#pragma once

#include "platform/types.h"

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
    static Value Colour(DWORD c) { return {Kind::Colour, c, 0, {}}; }
    static Value Text(std::string t) { return {Kind::Text, 0, 0, std::move(t)}; }

    // As the program prints it, in UTF-8: True, &H00C0C0C0, 12, -3.5, "quoted ""text""" & Chr(9).
    std::string Print() const;

    friend bool operator==(const Value&, const Value&) = default;
};

enum class Mode { Design, Run };

// What a property that is not an array takes for its index.
inline constexpr std::nullopt_t NoIndex = std::nullopt;

class Control;
class Form;
class Library;

// An event as it was raised: the control, the event's name and its arguments in declaration order.
struct Event {
    Control* control = nullptr;
    std::string name;
    std::vector<Value> arguments;

    // "event List.SelChange(3)"
    std::string Print() const;
};

struct Options {
    Mode mode = Mode::Run;
    // Every host call that may move an instance record or an unlocked string moves it and frees the
    // old place, so that a stale pointer is caught.
    bool moveRecords = false;
    // Folders to look for libraries in, before the build tree and the installation.
    std::vector<std::filesystem::path> libraryPath;
    // Raised as each event is, before its handlers run, with its arguments as the control gave them.
    std::function<void(const Event&)> onEvent;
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
    Form* NewForm(const std::string& name, int width, int height);
    void CloseForm(Form* form);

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
    std::span<const BYTE> Resource(int type, int id) const;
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

    // Gives a control the focus, as a click or the Tab key would.
    void Focus(Control* control);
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

    // Runs inside the event, each time, in the order given.
    void On(std::string_view event, std::function<void(Event&)> handler);
    // Whether the control's model lists the event, without regard to case; forms and frames raise none.
    bool Raises(std::string_view event) const;
};

} // namespace host
