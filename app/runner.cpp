/*
 * Works through the script by index: Next takes one command, Run carries it out through the host
 * form and the emulated desktop, and desktop::Settle follows before the result is judged. Run is
 * also entered from event handlers that an `on` command leaves with a control, so a command can
 * run inside another one or between two calls of Next. Both ways share failed_ and failure_: the
 * first fault is kept, and after it neither the script nor a handler runs anything more. Values
 * are worked out when a command runs, so they see the form as it is then.
 */
#include "app/runner.h"

#include "app/screen.h"
#include "host/text.h"
#include "host/value.h"
#include "platform/desktop.h"
#include "platform/dos.h"
#include "platform/kernel.h"
#include "platform/user.h"

#include <cmath>
#include <limits>
#include <utility>

namespace app {
namespace {

// The shift state that VkKeyScan gives in its high byte.
constexpr int kScanShift = 1;
constexpr int kScanControl = 2;
constexpr int kScanAlt = 4;

// The range of a signed 16-bit number, to which Pointer holds x and y.
constexpr int kSmallestPoint = -32768;
constexpr int kLargestPoint = 32767;

} // namespace

// The form and the script are kept as bare pointers, and handlers made by `on` keep `this`: form
// and script must outlive the runner, and the runner must stay in place while events can still
// reach those handlers.
Runner::Runner(host::Form* form, host::Mode mode, const Script* script,
               std::function<void(const std::string&)> print)
    : form_(form), mode_(mode), script_(script), print_(std::move(print)) {}

Runner::Step Runner::Next() {
    // A handler may have failed since the last call, while the caller let the window live; the
    // script then stops here without another command.
    if (failed_) {
        return Step::Failed;
    }
    if (next_ == script_->commands.size()) {
        return Step::Done;
    }
    // The index moves on before the command runs, so a command is taken once whatever comes of it.
    const Command& command = script_->commands[next_++];
    // Cleared each time, so that Waiting() is nonzero only after a `wait` that asked for time.
    waiting_ = 0;
    const bool ran = Run(command, command.line);
    // Events the command set off may run handlers here, and those report only through failed_.
    // That is why failed_ is looked at after this call as well as the command's own result.
    desktop::Settle();
    if (!ran || failed_) {
        failed_ = true;
        return Step::Failed;
    }
    return command.verb == Verb::Wait ? Step::Wait : Step::Ran;
}

// Keeps the first failure and drops later ones, which may only follow from it. The answer is false
// in either case, so callers can write `condition || Fail(...)` and return the whole.
bool Runner::Fail(int line, const std::string& what) {
    if (!failed_) {
        failed_ = true;
        failure_ = {script_->file + ":" + std::to_string(line), what};
    }
    return false;
}

bool Runner::Fail(int line, const host::Failure& failure) {
    // A fault that names a place of its own (a picture, a form file) keeps it.
    if (!failure.where.empty()) {
        if (!failed_) {
            failed_ = true;
            failure_ = failure;
        }
        return false;
    }
    return Fail(line, failure.what);
}

// ---- Values ------------------------------------------------------------------------------------------

bool Runner::Resolve(const Reference& reference, int line, host::Control** control) {
    *control = form_->Find(reference.control);
    // The controls are searched first, so a control that shares the form's name wins over the
    // form. The form's name is compared without regard to ASCII case.
    if (*control == nullptr && SameWord(reference.control, form_->Name())) {
        *control = form_->Self();
    }
    return *control != nullptr ||
           Fail(line, "no control \"" + host::Windows1252ToUtf8(reference.control) + "\" on the form");
}

bool Runner::Index(const Reference& reference, int line, std::optional<int>* index) {
    *index = host::NoIndex;
    // No index in the script becomes host::NoIndex, which is not the same as index 0.
    if (!reference.index) {
        return true;
    }
    // Past what an int holds the host could not name the index; within it, the host judges it.
    int number = 0;
    if (!Integer(*reference.index, line, "an index", std::numeric_limits<int>::min(),
                 std::numeric_limits<int>::max(), &number)) {
        return false;
    }
    *index = number;
    return true;
}

// A lone term keeps its kind, so a number or a Boolean reaches the property as such. Two or more
// terms are turned to text and joined from left to right: "a" & True gives "aTrue". The first term
// that fails ends the work, and *value is then left as it was.
bool Runner::Evaluate(const Expression& expression, int line, host::Value* value) {
    std::string joined;
    for (const Term& term : expression.terms) {
        host::Value part;
        if (const host::Value* constant = std::get_if<host::Value>(&term)) {
            part = *constant;
        } else if (const Character* character = std::get_if<Character>(&term)) {
            host::Value code;
            std::string text, why;
            // The code is an expression of its own, so this calls back into Evaluate. The parser's
            // limit on nesting also bounds how deep this goes.
            if (!Evaluate(*character->code, line, &code)) {
                return false;
            }
            if (!CharacterOf(code, &text, &why)) {
                return Fail(line, why);
            }
            part = host::Value::Text(std::move(text));
        } else {
            const Reference& reference = std::get<Reference>(term);
            host::Control* control = nullptr;
            std::optional<int> index;
            host::Failure failure;
            if (!Resolve(reference, line, &control) || !Index(reference, line, &index)) {
                return false;
            }
            // The property is read at this moment; a handler's expression is read anew for each
            // event, not once when `on` runs.
            if (!control->Get(reference.member, index, &part, &failure)) {
                return Fail(line, failure);
            }
        }
        if (expression.terms.size() == 1) {
            *value = std::move(part);
            return true;
        }
        joined += TextOf(part);
    }
    *value = host::Value::Text(std::move(joined));
    return true;
}

bool Runner::Integer(const Expression& expression, int line, const char* what, int low, int high,
                     int* number) {
    host::Value value;
    if (!Evaluate(expression, line, &value)) {
        return false;
    }
    std::int64_t whole = 0;
    // Two separate refusals: a value that is not a whole number, then a whole number outside low
    // to high. Both ends are allowed, and the check on 64 bits comes before the cast to int, so
    // nothing is cut off.
    if (!host::ValueAsWhole(value, &whole)) {
        return Fail(line, std::string("expected a whole number for ") + what + ", not " + value.Print());
    }
    if (whole < low || whole > high) {
        return Fail(line, std::string("expected ") + what + " from " + std::to_string(low) + " to " +
                              std::to_string(high) + ", not " + value.Print());
    }
    *number = static_cast<int>(whole);
    return true;
}

bool Runner::Text(const Expression& expression, int line, std::string* text) {
    host::Value value;
    if (!Evaluate(expression, line, &value)) {
        return false;
    }
    *text = TextOf(value);
    return true;
}

bool Runner::Name(const Expression& expression, int line, std::string* name) {
    if (!Text(expression, line, name)) {
        return false;
    }
    // The file would be named by what comes before the NUL alone.
    return name->find('\0') == std::string::npos || Fail(line, "a file's name cannot hold Chr(0)");
}

// What the File Manager could drop: a file or folder that is there, on one of the program's drives.
bool Runner::Droppable(const std::string& file, int line) {
    const std::string shown = host::Value::Text(file).Print();
    if (file.empty()) {
        return Fail(line, "\"\" names no file to drop");
    }
    const char letter = AnsiUpperChar(file[0]);
    // A path that names a drive is checked for the drive first, which gives a clearer message than
    // a missing file would. The drive number counts from A, so C: asks for 2, and 0 from
    // GetDriveType means there is no such drive. A path without a drive letter goes straight to
    // the file check.
    if (file.size() >= 2 && file[1] == ':' && letter >= 'A' && letter <= 'Z' &&
        GetDriveType(letter - 'A') == 0) {
        return Fail(line, shown + ": no drive " + std::string(1, letter) + ":");
    }
    BYTE attributes = 0;
    if (!DosGetFileAttributes(file.c_str(), &attributes)) {
        return Fail(line, shown + ": no such file or folder on the program's drives");
    }
    return true;
}

// ---- Input -------------------------------------------------------------------------------------------

void Runner::Press(WORD key, bool shift, bool control, bool alt) {
    // Modifiers go down in this order and come up in the reverse one, around the key itself. For
    // Ctrl+Shift+A: Ctrl down, Shift down, A down, A up, Shift up, Ctrl up.
    const std::pair<bool, WORD> modifiers[] = {{control, VK_CONTROL}, {shift, VK_SHIFT}, {alt, VK_MENU}};
    for (const auto& [held, code] : modifiers) {
        if (held) {
            desktop::KeyDown(code);
        }
    }
    desktop::KeyDown(key);
    desktop::KeyUp(key);
    for (auto it = std::rbegin(modifiers); it != std::rend(modifiers); ++it) {
        if (it->first) {
            desktop::KeyUp(it->second);
        }
    }
    // Settles once the whole chord is released, so the next key of a text starts with no modifier
    // held by this one.
    desktop::Settle();
}

// Serves both `mouse` and `drop`. The parser has seen to it that arguments 0 and 1 exist, and for
// `drop` at least one file after them.
bool Runner::Pointer(const Command& command, int line) {
    host::Control* control = nullptr;
    int x = 0, y = 0;
    // A point travels in a message as two 16-bit halves.
    if (!Resolve(command.target, line, &control) ||
        !Integer(command.arguments[0], line, "x", kSmallestPoint, kLargestPoint, &x) ||
        !Integer(command.arguments[1], line, "y", kSmallestPoint, kLargestPoint, &y)) {
        return false;
    }
    // A control's point counts from its window's corner, the form's from its client area.
    POINT screen{x, y};
    if (control == form_->Self()) {
        ClientToScreen(form_->Window(), &screen);
    } else {
        RECT rect;
        GetWindowRect(control->Window(), &rect);
        // With the window's corner at 100, 50 on the screen, the point 5, 8 becomes 105, 58.
        screen = {rect.left + x, rect.top + y};
    }

    // Every name is worked out and checked before anything is dropped, so one bad file means that
    // no file arrives.
    if (command.verb == Verb::Drop) {
        std::vector<std::string> files;
        for (std::size_t i = 2; i < command.arguments.size(); ++i) {
            std::string file;
            if (!Name(command.arguments[i], line, &file) || !Droppable(file, line)) {
                return false;
            }
            files.push_back(std::move(file));
        }
        POINT client;
        // The files go to the top-level window found at the point, which need not be the form;
        // client is the point within that window.
        const HWND target = TopLevelAt(form_->Window(), screen, &client);
        desktop::DropFiles(target, client, files);
        return true;
    }

    using Action = desktop::MouseAction;
    // PointAt looks for the target again at each action, because a handler run by the settling may
    // have set the capture or put up another window.
    auto act = [&](Action action) {
        PointAt(form_->Window(), screen, action);
        desktop::Settle();
    };
    switch (command.gesture) {
    case Gesture::Down:
        act(Action::Down);
        break;
    case Gesture::Up:
        act(Action::Up);
        break;
    case Gesture::Move:
        act(Action::Move);
        break;
    case Gesture::Click:
        act(Action::Down);
        act(Action::Up);
        break;
    // The second press is a DoubleDown in place of a Down, so the window gets down, up, double,
    // up, with its events handled after each.
    case Gesture::Double:
        act(Action::Down);
        act(Action::Up);
        act(Action::DoubleDown);
        act(Action::Up);
        break;
    }
    return true;
}

// ---- Commands ----------------------------------------------------------------------------------------

bool Runner::Run(const Command& command, int line) {
    // The line comes as a parameter because ParseScript numbers only the outer command: one inside
    // an `on` is reported at the line of that `on`. What is local here is not shared, so a handler
    // may enter Run while another Run is still at work.
    host::Failure failure;
    host::Control* control = nullptr;
    std::optional<int> index;
    switch (command.verb) {
    case Verb::Set: {
        host::Value value;
        // The target is found before the value is worked out, and the first step to fail gives the
        // message and skips the rest.
        return Resolve(command.target, line, &control) && Index(command.target, line, &index) &&
               Evaluate(command.arguments[0], line, &value) &&
               (control->Set(command.target.member, index, value, &failure) || Fail(line, failure));
    }
    case Verb::Get: {
        host::Value value;
        if (!Resolve(command.target, line, &control) || !Index(command.target, line, &index)) {
            return false;
        }
        if (!control->Get(command.target.member, index, &value, &failure)) {
            return Fail(line, failure);
        }
        // Printed with the control's and member's names as the script spells them, and the index
        // only where one was given, as in List1.List(2) = ...
        std::string name = host::Windows1252ToUtf8(command.target.control + "." + command.target.member);
        if (index) {
            name.append(1, '(').append(std::to_string(*index)).append(1, ')');
        }
        print_(name + " = " + value.Print());
        return true;
    }
    case Verb::Call: {
        // Here the arguments are worked out before the control is looked up, so a bad argument is
        // reported ahead of an unknown control.
        std::vector<host::Value> arguments(command.arguments.size());
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            if (!Evaluate(command.arguments[i], line, &arguments[i])) {
                return false;
            }
        }
        return Resolve(command.target, line, &control) &&
               (control->Call(command.target.member, arguments, &failure) || Fail(line, failure));
    }
    case Verb::On: {
        if (!Resolve(command.target, line, &control)) {
            return false;
        }
        // A handler at fault for an event too deep is told of it, whatever its command was.
        const auto handle = [this, handler = command.handler, line](host::Event& event) {
            // After a failure a handler does nothing, though it stays attached. The lambda holds
            // its own copy of the handler pointer and the line, as it runs long after this call
            // has returned. An event gives no result back to the script, so a fault shows only in
            // failed_.
            if (!failed_ && Run(*handler, line) && event.refused) {
                Fail(line, *event.refused);
            }
        };
        const bool added = control->On(command.target.member, handle, &failure) != host::NoHandler;
        return added || Fail(line, failure);
    }
    case Verb::Focus:
        return Resolve(command.target, line, &control) &&
               (form_->Focus(control, &failure) || Fail(line, failure));
    case Verb::Type: {
        std::string text;
        if (!Text(command.arguments[0], line, &text)) {
            return false;
        }
        // Characters go one at a time with the events settled after each, so a handler on a key
        // sees the text as far as it has been typed.
        for (char c : text) {
            const SHORT scan = VkKeyScan(c);
            if (scan == -1) {
                // No key makes it: it comes as the input method would type it.
                desktop::Type(std::string_view(&c, 1));
                desktop::Settle();
            } else {
                // The low byte is the key and the high byte the shift state. On a US keyboard "A"
                // gives 0x0141: key 0x41 with state 1, so Shift is held. The cast to WORD comes
                // before the shift so that no sign is carried along.
                const int state = static_cast<WORD>(scan) >> 8;
                Press(static_cast<WORD>(scan & 0xFF), (state & kScanShift) != 0, (state & kScanControl) != 0,
                      (state & kScanAlt) != 0);
            }
        }
        return true;
    }
    case Verb::Key:
        Press(command.chord.key, command.chord.shift, command.chord.control, command.chord.alt);
        return true;
    case Verb::Mouse:
    case Verb::Drop:
        return Pointer(command, line);
    case Verb::Wait: {
        int milliseconds = 0;
        if (!Integer(command.arguments[0], line, "milliseconds", 0, std::numeric_limits<int>::max(),
                     &milliseconds)) {
            return false;
        }
        // Nothing waits here. The time is left for Waiting(), and Next answers Step::Wait so that
        // the caller lets it pass while the window stays live.
        waiting_ = static_cast<DWORD>(milliseconds);
        return true;
    }
    case Verb::Place: {
        if (mode_ != host::Mode::Design) {
            return Fail(line, "place works only at design time (--design)");
        }
        // Taken as a form file takes Left, Top, Width and Height; the host judges the place.
        int place[4];
        // In the order of the arguments, so that a message can name the one at fault, as in
        // "Button1.Width: ...".
        const char* names[] = {"Left", "Top", "Width", "Height"};
        for (int i = 0; i < 4; ++i) {
            host::Value value;
            std::int64_t number = 0;
            if (!Evaluate(command.arguments[i], line, &value)) {
                return false;
            }
            // A text is refused even if it reads as a number, and a number must fit an int before
            // the cast below.
            if (value.kind == host::Value::Kind::Text || !host::ValueAsInteger(value, &number) ||
                number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
                return Fail(line, host::Windows1252ToUtf8(command.target.control) + "." + names[i] + ": " +
                                      value.Print() + " is not a place or size");
            }
            place[i] = static_cast<int>(number);
        }
        return form_->Place(command.className, command.target.control,
                            RectAt(place[0], place[1], place[2], place[3]), &failure) != nullptr ||
               Fail(line, failure);
    }
    case Verb::Save: {
        if (mode_ != host::Mode::Design) {
            return Fail(line, "save works only at design time (--design)");
        }
        std::string file;
        // The name is held in Windows-1252 like other script texts, and the host takes it in
        // UTF-8. Passing Message() as plain text puts the script's line in front, where passing
        // the failure itself would keep any place it names.
        return Name(command.arguments[0], line, &file) &&
               (form_->Save(host::Windows1252ToUtf8(file), &failure) || Fail(line, failure.Message()));
    }
    case Verb::Snapshot: {
        std::string file;
        return Name(command.arguments[0], line, &file) &&
               (form_->Snapshot(host::Windows1252ToUtf8(file), &failure) || Fail(line, failure));
    }
    }
    return false;
}

} // namespace app
