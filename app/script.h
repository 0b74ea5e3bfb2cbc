// Scripts: one command a line, read whole before anything runs, so that a script with a fault in
// line 40 changes nothing.
//
//     set Due.Text = "01/02/" & Spin.Value
//     on List.SelChange get List.ListIndex
//     mouse click Spin 4, 3
#pragma once

#include "host/host.h"
#include "platform/types.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace app {

struct Expression;

// How deep indexes inside indexes, `on` inside `on` and events raised inside handlers may nest: far
// more than a script needs, and far less than would exhaust the stack.
constexpr int kDeepest = 100;

// Control.Property or Control.Property(index); the form is named like a control.
struct Reference {
    std::string control;
    std::string member;
    std::shared_ptr<const Expression> index; // null where none is given
};

// Chr(code) whose code is read when the command runs: Chr(Spin.Value).
struct Character {
    std::shared_ptr<const Expression> code;
};

// A constant (text already in Windows-1252), a property read when the command runs, or a character
// of a code read then.
using Term = std::variant<host::Value, Reference, Character>;

// Terms joined by `&`; one term stands as it is, several join into a text.
struct Expression {
    std::vector<Term> terms;
};

// A key and the modifiers held while it is pressed.
struct Chord {
    bool shift = false;
    bool control = false;
    bool alt = false;
    WORD key = 0;
};

enum class Verb { Set, Get, Call, On, Focus, Type, Key, Mouse, Drop, Wait, Place, Save, Snapshot };
enum class Gesture { Down, Up, Move, Click, Double };

struct Command {
    Verb verb = Verb::Get;
    int line = 0;
    // set and get: the property; call: the method; on: the event; focus, mouse, drop: the control alone.
    Reference target;
    // set: the value; call: the arguments; type, wait, save, snapshot: one; mouse: x, y; drop: x, y
    // and the files; place: left, top, width, height.
    std::vector<Expression> arguments;
    Chord chord;                            // key
    Gesture gesture = Gesture::Click;       // mouse
    std::string className;                  // place, with the new name in target.control
    std::shared_ptr<const Command> handler; // on
};

struct Script {
    std::string file; // as the messages name it
    std::vector<Command> commands;
};

// Reads a script; on a fault, false and "FILE:LINE: what is wrong" in the failure.
bool ParseScript(const std::string& file, std::string_view utf8, Script* script, host::Failure* failure);
// One line alone, for tests and for the handlers that `on` gives.
bool ParseCommand(std::string_view utf8Line, Command* command, std::string* error);

// Names and keywords are the same whatever the case of their letters.
bool SameWord(std::string_view a, std::string_view b);

// What a value joined into a text reads as: 12, -3.5, True.
std::string TextOf(const host::Value& value);

// Chr's character for a code: any whole number from 0 to 255. False with the reason in error.
bool CharacterOf(const host::Value& code, std::string* character, std::string* error);

} // namespace app
