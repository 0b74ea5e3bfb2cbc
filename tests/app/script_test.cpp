// The script reader: what each line becomes, and what is wrong with the lines that are not commands.
#include "app/script.h"
#include "platform/user.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using app::Command;
using app::Gesture;
using app::Verb;
using host::Value;

// A fatal assertion cannot be used in a function that returns a value, so after a failed parse the
// command comes back as far as it was filled. Callers therefore reach into it with at() or assert
// first, so that a missing part fails the test and is not read out of bounds.
Command Parsed(const char* line) {
    Command command;
    std::string error;
    EXPECT_TRUE(app::ParseCommand(line, &command, &error)) << line << ": " << error;
    return command;
}

// The constant that an expression of one term holds.
Value Constant(const app::Expression& expression) {
    // An empty expression makes at() throw, which the framework reports as a failure. A reference
    // gives a marker text, so the caller's comparison fails and shows what was found.
    EXPECT_EQ(expression.terms.size(), 1u);
    const Value* value = std::get_if<Value>(&expression.terms.at(0));
    return value != nullptr ? *value : Value::Text("<a reference>");
}

TEST(Script, ReadsEachCommand) {
    // The index is an expression like any other, and it may be absent, so it is asserted before it
    // is read.
    Command set = Parsed("set List.TabList(0) = 60");
    EXPECT_EQ(set.verb, Verb::Set);
    EXPECT_EQ(set.target.control, "List");
    EXPECT_EQ(set.target.member, "TabList");
    ASSERT_TRUE(set.target.index);
    EXPECT_EQ(Constant(*set.target.index), Value::Number(0));
    EXPECT_EQ(Constant(set.arguments.at(0)), Value::Number(60));

    // The semicolon lies inside the quotes and stays part of the text. Only the comma after the
    // closing quote parts the two arguments.
    Command call = Parsed("call List.AddItem \"Red;3\", 0");
    EXPECT_EQ(call.verb, Verb::Call);
    EXPECT_EQ(call.target.member, "AddItem");
    ASSERT_EQ(call.arguments.size(), 2u);
    EXPECT_EQ(Constant(call.arguments[0]), Value::Text("Red;3"));
    EXPECT_EQ(Parsed("call Gauge.Refresh").arguments.size(), 0u);
    // A property's name goes on with dots, as a form file writes it.
    Command about = Parsed("set Memo.vbxAbout... = Memo.vbxAbout... & List.ListString(0)");
    EXPECT_EQ(about.target.member, "vbxAbout...");
    ASSERT_EQ(about.arguments.at(0).terms.size(), 2u);
    EXPECT_EQ(std::get<app::Reference>(about.arguments[0].terms[0]).member, "vbxAbout...");
    EXPECT_EQ(Constant(Parsed("call List.RemoveItem -1").arguments.at(0)), Value::Number(-1));

    Command mouse = Parsed("mouse double Spin 4, 3");
    EXPECT_EQ(mouse.gesture, Gesture::Double);
    EXPECT_EQ(mouse.target.control, "Spin");
    EXPECT_EQ(Constant(mouse.arguments.at(1)), Value::Number(3));

    // The first two arguments are the place of the drop and the names follow, so the second name
    // is argument 3.
    Command drop = Parsed("drop List 10, 30, \"C:\\A.TXT\", \"C:\\B.TXT\"");
    ASSERT_EQ(drop.arguments.size(), 4u);
    EXPECT_EQ(Constant(drop.arguments[3]), Value::Text("C:\\B.TXT"));

    Command place = Parsed("place QyEdit Due 8, 8, 120, 22");
    EXPECT_EQ(place.className, "QyEdit");
    EXPECT_EQ(place.target.control, "Due");
    EXPECT_EQ(place.arguments.size(), 4u);

    // What follows the event's name is read as a complete command of its own and kept as the
    // handler. The comment at the end of the line is not part of it.
    Command on = Parsed("on List.FileDropped get List.ListCount  ' counted");
    EXPECT_EQ(on.target.member, "FileDropped");
    ASSERT_TRUE(on.handler);
    EXPECT_EQ(on.handler->verb, Verb::Get);
    EXPECT_EQ(on.handler->target.member, "ListCount");

    EXPECT_EQ(Parsed("focus Due").target.control, "Due");
    EXPECT_EQ(Constant(Parsed("wait 400").arguments.at(0)), Value::Number(400));
    EXPECT_EQ(Constant(Parsed("snapshot \"order.png\"").arguments.at(0)), Value::Text("order.png"));
}

TEST(Script, ReadsKeys) {
    // A letter or digit has its upper-case character as key code, so "n" gives 'N' with shift
    // still false: Shift counts only when it is written out. Modifiers can be combined, as in
    // Ctrl+Shift+Left.
    struct Case {
        const char* line;
        WORD key;
        bool shift, control, alt;
    } cases[] = {
        {"key Tab", VK_TAB, false, false, false},
        {"key Shift+End", VK_END, true, false, false},
        {"key Ctrl+V", 'V', false, true, false},
        {"key Alt+n", 'N', false, false, true},
        {"key 7", '7', false, false, false},
        {"key F12", VK_F12, false, false, false},
        {"key Ctrl+Shift+Left", VK_LEFT, true, true, false},
        {"key PageDown", VK_NEXT, false, false, false},
        {"key Esc", VK_ESCAPE, false, false, false},
        {"key Backspace", VK_BACK, false, false, false},
    };
    for (const Case& c : cases) {
        app::Chord chord = Parsed(c.line).chord;
        EXPECT_EQ(chord.key, c.key) << c.line;
        EXPECT_EQ(chord.shift, c.shift) << c.line;
        EXPECT_EQ(chord.control, c.control) << c.line;
        EXPECT_EQ(chord.alt, c.alt) << c.line;
    }
}

TEST(Script, ReadsValues) {
    // Digits alone make a Number, while a point or an exponent makes a Real, so 1e3 is Real(1000).
    // Hexadecimal goes up to eight digits. Texts are read as UTF-8 and held in Windows-1252, where
    // the euro sign is the single byte 0x80, and Chr of a plain number is already a constant once
    // the line is read.
    struct Case {
        const char* text;
        Value value;
    } cases[] = {
        {"12", Value::Number(12)},
        {"-3.5", Value::Real(-3.5)},
        {"1e3", Value::Real(1000)},
        {"&H00C0C0C0", Value::Number(0xC0C0C0)},
        {"&HFFFFFFFF", Value::Number(0xFFFFFFFF)},
        {"True", Value::Boolean(true)},
        {"false", Value::Boolean(false)},
        {"\"say \"\"hi\"\"\"", Value::Text("say \"hi\"")},
        {"\"\"", Value::Text("")},
        {"\"C:\\DOS\"", Value::Text("C:\\DOS")}, // no backslash escapes
        {"\"¤ und €\"", Value::Text("\xA4 und \x80")},
        {"Chr(164)", Value::Text("\xA4")},
        {"\"it's\"", Value::Text("it's")}, // a quote inside a text starts no comment
    };
    for (const Case& c : cases) {
        Command command = Parsed((std::string("set A.B = ") + c.text).c_str());
        EXPECT_EQ(Constant(command.arguments.at(0)), c.value) << c.text;
    }

    // The terms are "a", a tab, "b", Spin.Value and List.ListString(...), in that order. Chr(9)
    // has become a constant, while the references stay references, to be looked up later. The last
    // one carries an index that is again an expression holding a reference.
    Command joined = Parsed("set A.B = \"a\" & Chr(9) & \"b\" & Spin.Value & List.ListString(Spin.Value)");
    const auto& terms = joined.arguments.at(0).terms;
    ASSERT_EQ(terms.size(), 5u);
    EXPECT_EQ(std::get<Value>(terms[1]), Value::Text("\t"));
    const auto& nested = std::get<app::Reference>(terms[4]);
    EXPECT_EQ(nested.member, "ListString");
    ASSERT_TRUE(nested.index);
    EXPECT_EQ(std::get<app::Reference>(nested.index->terms.at(0)).control, "Spin");
}

TEST(Script, JoinsValuesAsText) {
    EXPECT_EQ(app::TextOf(Value::Number(-12)), "-12");
    EXPECT_EQ(app::TextOf(Value::Real(0.1)), "0.1");
    EXPECT_EQ(app::TextOf(Value::Real(2.5e-7)), "2.5e-07");
    EXPECT_EQ(app::TextOf(Value::Real(1e10)), "10000000000"); // as a text property takes it
    // A colour joins as a plain decimal number: 0xC0C0C0 is 192 * 65536 + 192 * 256 + 192 =
    // 12632256.
    EXPECT_EQ(app::TextOf(Value::Colour(0xC0C0C0)), "12632256");
    EXPECT_EQ(app::TextOf(Value::Boolean(true)), "True");
    EXPECT_EQ(app::TextOf(Value::Text("x")), "x");
}

TEST(Script, NamesWhatIsWrong) {
    // The messages quote the word at which reading stopped, so they are compared whole. In the
    // text with U+200B the euro sign before it passes, since Windows-1252 has it, and only the
    // second character is named. 256 and &H100000000 are each the first value past their range.
    // "key Ctrl+" has its modifier but an empty key name.
    struct Case {
        const char* line;
        const char* error;
    } cases[] = {
        {"sett A.B = 1", "unknown command \"sett\""},
        {"set A.B 1", "expected \"=\" after the property, found \"1\""},
        {"set A = 1", "expected \".\" after the control's name, found \"=\""},
        {"set A.B = \"open", "a text is not closed"},
        {"set A.B = 1 2", "unexpected \"2\" at the end of the command"},
        {"set A.B = Red", "expected a value, found \"Red\""},
        {"set A.B = \"\xE2\x82\xAC\xE2\x80\x8B\"", "\"\xE2\x80\x8B\" (U+200B) has no place in Windows-1252"},
        {"set A.B = \"\xC3\"", "broken UTF-8"},
        {"set A.B = Chr(256)", "Chr takes a character code from 0 to 255, not 256"},
        {"set A.B = 99999999999999999999", "\"99999999999999999999\" is out of range"},
        {"set A.B = &H100000000", "\"&H100000000\" is out of range"},
        {"set A.B = 1.2.3", "\"1.2.3\" is not a number"},
        {"set A.B = $", "unexpected \"$\""},
        {"get A.B(1", "expected \")\" after the index, found the end of the line"},
        {"call A.B 1,", "expected a value, found the end of the line"},
        {"mouse press Spin 1, 2", "expected down, up, move, click or double, found \"press\""},
        {"mouse click Spin 1", "expected \",\" between values, found the end of the line"},
        {"mouse click Spin 1, 2, 3", "unexpected \",\" at the end of the command"},
        {"drop List 1, 2", "expected \",\" between values, found the end of the line"},
        {"place QyEdit Due 1, 2, 3", "expected \",\" between values, found the end of the line"},
        {"key", "expected a key"},
        {"key Hyper+A", "expected Shift, Ctrl or Alt, found \"Hyper\""},
        {"key F13", "unknown key \"F13\""},
        {"key Ctrl+", "unknown key \"\""},
        {"on List.SelChange", "expected a command, found the end of the line"},
        {"on List.SelChange sett x", "unknown command \"sett\""},
        {"on List.SelChange wait 100", "wait cannot run inside an event"},
        {"type", "expected a value, found the end of the line"},
    };
    for (const Case& c : cases) {
        // Both are made anew for each line, so a message left by one case cannot pass for the
        // next.
        Command command;
        std::string error;
        EXPECT_FALSE(app::ParseCommand(c.line, &command, &error)) << c.line;
        EXPECT_EQ(error, c.error) << c.line;
    }
}

TEST(Script, ReadsAWholeScriptAndNamesTheLineOfAFault) {
    app::Script script;
    host::Failure failure;
    ASSERT_TRUE(app::ParseScript("a.txt", "' a comment\n\nset A.B = 1\r\n   \nget A.B\n", &script, &failure));
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_EQ(script.commands[0].line, 3);
    EXPECT_EQ(script.commands[1].line, 5);

    // One bad line fails the whole script, although the lines before and after it are sound. The
    // name passed in goes in front of the message with the line number, so the fault can be found
    // in the file.
    EXPECT_FALSE(app::ParseScript("b.txt", "get A.B\nwait\nget A.C\n", &script, &failure));
    EXPECT_EQ(failure.Message(), "b.txt:2: expected a value, found the end of the line");
}

} // namespace
