// The spin button, loaded through the host: its model, its engine's messages and steps, the repeat,
// the Value and its associated control, its cells to the pixel, docking, and handlers that disable,
// hide or unload it mid-press.
#include "buttons_fixture.h"

#include "visual/spin_engine.h"

#include <cmath>

namespace {

// What the engine tells a window of ours, when it is made the notify window.
struct Heard {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;

    // Comparing whole vectors of these with EXPECT_EQ checks the number, the order and the
    // contents of the messages at once, so one extra message fails a test as surely as a missing
    // one.
    friend bool operator==(const Heard&, const Heard&) = default;
};
// A window procedure has no access to the fixture, so the messages are gathered here. SetUp
// empties the list, and a test that checks one action clears it again just before that action.
std::vector<Heard> heard;

// Records the two messages the tests compare and passes the rest on, so that those sent while the
// listener window is made or destroyed don't get into the expected lists.
LRESULT ListenerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND || message == WM_VSCROLL) {
        heard.push_back({message, wParam, lParam});
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

constexpr const char* kListenerClass = "SpinListener";

class Spin : public ButtonsTest {
protected:
    void SetUp() override {
        WNDCLASS listener;
        listener.lpfnWndProc = ListenerProc;
        listener.lpszClassName = kListenerClass;
        RegisterClass(listener);
        heard.clear();
    }
    void TearDown() override {
        // Finish comes before UnregisterClass, because a class cannot be unregistered while one of
        // its windows still exists, and the listener is a child of the spin's form.
        Finish();
        UnregisterClass(kListenerClass, HINSTANCE{});
        ButtonsTest::TearDown();
    }

    // Writes one control block in the text form of a saved form. The extra text goes in just
    // before "End", so it must consist of whole lines, each with its own indentation and newline.
    static std::string SpinAt(const std::string& name, RECT rect, const std::string& extra = {}) {
        return "   Begin QySpin " + name + "\n      Left = " + std::to_string(rect.left) +
               "\n      Top = " + std::to_string(rect.top) +
               "\n      Width = " + std::to_string(Width(rect)) +
               "\n      Height = " + std::to_string(Height(rect)) + "\n" + extra + "   End\n";
    }

    // Loads a form in run mode with a single spin on it. The result is null when the form could
    // not be opened, so callers assert on it before use.
    host::Control* OpenSpin(const std::string& extra = {}, RECT rect = RectAt(10, 10, 16, 20)) {
        host::Form* form = Open(host::Mode::Run, SpinAt("Spin", rect, extra));
        return form != nullptr ? form->Find("Spin") : nullptr;
    }

    // A plain edit field on the spin's form, by dialog identifier.
    static HWND AddEdit(host::Control* spin, WORD id, const char* text) {
        // The edit is made after the form has loaded. A spin whose AssociatedID names this
        // identifier therefore found no such window when it was made, and the text given here
        // stays as it is until the first step.
        const HWND edit = CreateWindow("Edit", text, WS_CHILD | WS_VISIBLE, 100, 10, 60, 20,
                                       spin->Parent()->Window(), id, HINSTANCE{}, nullptr);
        desktop::Settle();
        return edit;
    }

    // Reads the property of the control. The engine's own position is a separate number, read with
    // SPM_GETPOS, and the two can differ.
    static double Value(host::Control* spin) { return Get(spin, "Value").real; }

    static std::string Text(HWND window) {
        // Holds up to 63 characters and the terminator; longer text comes back cut.
        char text[64] = "";
        GetWindowText(window, text, sizeof text);
        return text;
    }

    // Goes straight to the window, past the control's properties, and returns the engine's own
    // answer.
    static LRESULT Send(host::Control* spin, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return SendMessage(spin->Window(), message, wParam, lParam);
    }

    // Points of the two arrows of a spin 16 by 20, or 24 by 14 side by side.
    static constexpr POINT kUpper{8, 4};
    // Row 10 is the frame line between the two cells of a spin 20 high, so y = 4 lies well inside
    // the upper cell and y = 15 well inside the lower.
    static constexpr POINT kLower{8, 15};
    // Side by side and 24 wide, the dividing line is column 12: x = 4 falls in the left cell and x
    // = 18 in the right.
    static constexpr POINT kLeft{4, 7};
    static constexpr POINT kRight{18, 7};
};

TEST_F(Spin, RegistersItsModel) {
    const host::Library* library = LoadForDesign("TILBARO");
    ASSERT_NE(library, nullptr);
    // The numbers and the order are part of what is checked, since a property can be set by its
    // number alone, as a later test does with 25. Offsets don't follow the numbers: properties 24,
    // 25 and 26 lie at 30, 2 and 26, between those of earlier properties.
    const std::vector<std::string> expected = {
        "class QySpin",
        "parent-class \"\"",
        "model-flags 0x20",
        "class-style 0x8b",
        "window-style 0x1",
        "record-size 74",
        "default-property 19",
        "default-event 0",
        "value-property 19",
        "property 0 CtlName standard",
        "property 1 Index standard",
        "property 2 Left standard",
        "property 3 Top standard",
        "property 4 Width standard",
        "property 5 Height standard",
        "property 6 Visible standard",
        "property 7 Parent standard",
        "property 8 DragMode standard",
        "property 9 DragIcon standard",
        "property 10 Tag standard",
        "property 11 TabIndex standard",
        "property 12 Enabled standard",
        "property 13 hWnd standard",
        "property 14 AssociatedID type=2 flags=0x12200 offset=0 default=0",
        "property 15 ArrowsColor type=5 flags=0x12600 offset=4 default=0",
        "property 16 BorderColor type=5 flags=0x12600 offset=8 default=0",
        "property 17 Minimum type=7 flags=0x12600 offset=12 default=0",
        "property 18 Maximum type=7 flags=0x12600 offset=16 default=0",
        "property 19 Value type=7 flags=0x12600 offset=20 default=0",
        "property 20 HandCursor type=4 flags=0x12200 offset=24 default=0",
        "property 21 AutoPos type=4 flags=0x12600 offset=28 default=0",
        "property 22 Help type=5 flags=0x112200 offset=32 default=0",
        "property 23 vbxAbout... type=5 flags=0x112200 offset=36 default=0",
        "property 24 UseSystemColors type=4 flags=0x12600 offset=30 default=0",
        "property 25 AssociatedHwnd type=2 flags=0x12200 offset=2 default=0",
        "property 26 HorizontalMode type=4 flags=0x12600 offset=26 default=0",
        "event 0 ScrollUp profile=\"\"",
        "event 1 ScrollDn profile=\"\"",
        "event 2 DragDrop standard",
        "event 3 DragOver standard",
        "event 4 GotFocus standard",
        "event 5 LostFocus standard",
        "event 6 KeyPress standard",
        "event 7 KeyUp standard",
        "event 8 KeyDown standard",
        "event 9 MouseUp standard",
        "event 10 MouseDown standard",
    };
    EXPECT_EQ(library->Describe(), expected);
}

TEST_F(Spin, ANewSpinAtDesignTimeCountsFromNoughtToAHundred) {
    host::Form* form = NewForm();
    host::Failure failure;
    // The model gives 0 as the default of Maximum, AutoPos and UseSystemColors. The 100 and the
    // two True values expected below thus come from the making of the control, not from the model.
    host::Control* spin = form->Place("QySpin", "Spin", RectAt(10, 10, 16, 20), &failure);
    ASSERT_NE(spin, nullptr) << failure.Message();
    EXPECT_EQ(Get(spin, "Minimum").real, 0.0);
    EXPECT_EQ(Get(spin, "Maximum").real, 100.0);
    EXPECT_EQ(Get(spin, "Value").real, 0.0);
    EXPECT_EQ(Get(spin, "AutoPos"), host::Value::Boolean(true));
    EXPECT_EQ(Get(spin, "UseSystemColors"), host::Value::Boolean(true));
    // The low word is the minimum and the high word the maximum, so the engine already holds the
    // same limits as the properties.
    EXPECT_EQ(Send(spin, SPM_GETRANGE), MAKELONG(0, 100));
    // Until told otherwise the engine notifies its own window, which is how the control hears of
    // its steps.
    EXPECT_EQ(Send(spin, SPM_GETNOTIFY), spin->Window().value);
}

// However small, its arrows stay inside it: the form around keeps its own colour.
TEST_F(Spin, DrawsNothingOnTheFormAroundItAtAnySize) {
    // Sizes too small for a full arrow with its frame and edges, where drawing by fixed distances
    // could run over the border.
    for (const RECT rect : {RectAt(10, 10, 5, 6), RectAt(10, 10, 2, 2), RectAt(10, 10, 6, 5)}) {
        for (const char* mode : {"", "      HorizontalMode = True\n"}) {
            host::Control* spin = OpenSpin(mode, rect);
            ASSERT_NE(spin, nullptr);
            // Grown by one pixel on every side, so the outermost rows and columns of the picture
            // belong to the form and the rest to the spin.
            const std::vector<std::string> rows = ScreenAt(spin->Parent(), Inset(rect, -1, -1));
            // The form's corner pixel gives the colour to expect; a spin at 10, 10 does not reach
            // it.
            const char form = ScreenAt(spin->Parent(), RectAt(0, 0, 1, 1))[0][0];
            std::string around = rows.front() + rows.back();
            // Adds the left and right edge of each row to the top and bottom rows. For a spin 5 by
            // 6 the picture is 7 by 8, which makes 14 + 16 = 30 characters; the corners count
            // twice, which does no harm as all must be equal.
            for (const std::string& row : rows) {
                around += std::string{row.front(), row.back()};
            }
            EXPECT_EQ(around, std::string(around.size(), form)) << Width(rect) << mode;
            Finish();
        }
    }
}

TEST_F(Spin, AnswersItsEngineMessages) {
    host::Control* spin = OpenSpin();
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(GetWindowLong(spin->Window(), GWL_STYLE) & WS_TABSTOP, 0); // no tab stop at run time
    // A window of the test's own takes over as the notify window, so that what the engine sends
    // can be compared word for word.
    const HWND listener = CreateWindow(kListenerClass, "", WS_CHILD, 0, 0, 1, 1, spin->Parent()->Window(), 0,
                                       HINSTANCE{}, nullptr);
    const WORD self = spin->Window().value;
    const WPARAM id = static_cast<WPARAM>(GetDlgCtrlID(spin->Window()));
    // A number that is no window is refused with -1 and changes nothing: the next call still
    // answers with the spin's own window as the previous one.
    EXPECT_EQ(Send(spin, SPM_SETNOTIFY, 0x7777), -1);
    EXPECT_EQ(Send(spin, SPM_SETNOTIFY, listener.value), self);
    // The new notify window is told at once. As in any WM_COMMAND, wParam is the control's
    // identifier, while lParam has the window in its low word and the notification code in its
    // high word.
    EXPECT_EQ(heard, (std::vector<Heard>{{WM_COMMAND, id, MAKELONG(self, SPN_NOTIFYGAINED)}}));

    // The rows run in order on one spin, and each builds on the state left by those before. The
    // new range 10 to 20 leaves out position 0, so the position goes to the middle, 15. Setting 30
    // is then refused in silence, and setting 12 answers with the old 15.
    const struct {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        // Setters answer with the old state, but a flag reads differently by the two ways: after
        // being set, the getter for invert gives 16 while the next setter gives 1. Callers should
        // test for nonzero and not compare with 1.
        LRESULT answer;
        // What the listener must hear because of this one message; an empty list means that
        // nothing may be sent.
        std::vector<Heard> told;
    } cases[] = {
        {SPM_SETRANGE, 0, MAKELONG(5, 5), -1, {}},
        {SPM_SETRANGE,
         0,
         MAKELONG(10, 20),
         MAKELONG(0, 100),
         {{WM_COMMAND, id, MAKELONG(self, SPN_RANGECHANGED)}, {WM_VSCROLL, SB_THUMBTRACK, MAKELONG(15, 0)}}},
        {SPM_GETRANGE, 0, 0, MAKELONG(10, 20), {}},
        {SPM_SETPOS, 30, 0, -1, {}},
        {SPM_SETPOS, 12, 0, 15, {{WM_VSCROLL, SB_THUMBTRACK, MAKELONG(12, 0)}}},
        {SPM_GETPOS, 0, 0, 12, {}},
        {SPM_SETINVERT, 1, 0, 0, {}},
        {SPM_GETINVERT, 0, 0, 16, {}},
        {SPM_SETINVERT, 0, 0, 1, {}},
        {SPM_SETNOLIMITNOTIFY, 1, 0, 0, {}},
        {SPM_GETNOLIMITNOTIFY, 0, 0, 4, {}},
        {SPM_SETCOLOR, 5, 0x0000FF, 0, {}},
        {SPM_GETCOLOR, 5, 0, 0, {}},
        {SPM_SETCOLOR, SPC_ARROW, 0x0000FF, 0x000000, {}},
        {SPM_GETCOLOR, SPC_ARROW, 0, 0x0000FF, {}},
    };
    for (const auto& c : cases) {
        // Drops what earlier rows caused, so that each row answers for its own messages alone.
        heard.clear();
        EXPECT_EQ(Send(spin, c.message, c.wParam, c.lParam), c.answer) << std::hex << c.message;
        EXPECT_EQ(heard, c.told) << std::hex << c.message;
    }

    // Steps now reach the listener, from 12 in the range 10 to 20.
    const struct {
        POINT at;
        // Inverting turns round the way the position moves, not the code that is sent. The upper
        // arrow sends SB_LINEUP both times, yet goes from 12 to 11 plainly and from 11 back to 12
        // inverted.
        bool invert;
        WORD position;
        // A step carries the new position in the low word of lParam and the spin's window in the
        // high word. The SB_THUMBTRACK messages above, which come from setting a range or
        // position, have 0 there instead.
        Heard told;
    } steps[] = {
        {kUpper, false, 11, {WM_VSCROLL, SB_LINEUP, MAKELONG(11, self)}},
        {kUpper, true, 12, {WM_VSCROLL, SB_LINEUP, MAKELONG(12, self)}},
        {kLower, false, 13, {WM_VSCROLL, SB_LINEDOWN, MAKELONG(13, self)}},
    };
    // The table above left this flag on.
    Send(spin, SPM_SETNOLIMITNOTIFY, 0);
    for (const auto& s : steps) {
        Send(spin, SPM_SETINVERT, s.invert ? 1 : 0);
        heard.clear();
        Click(spin, s.at);
        EXPECT_EQ(heard, std::vector<Heard>{s.told});
        EXPECT_EQ(Send(spin, SPM_GETPOS), s.position);
    }
    // At the range's end a refused step still reports, unless told not to.
    Send(spin, SPM_SETINVERT, 0);
    // Setting the position sends a message of its own, which is why the list is cleared after it
    // and not before.
    Send(spin, SPM_SETPOS, 10);
    heard.clear();
    Click(spin, kUpper);
    // Not inverted, the upper arrow would go from 10 to 9, below the range. The position stays,
    // and the report repeats the 10.
    EXPECT_EQ(heard, (std::vector<Heard>{{WM_VSCROLL, SB_LINEUP, MAKELONG(10, self)}}));
    Send(spin, SPM_SETNOLIMITNOTIFY, 1);
    heard.clear();
    Click(spin, kUpper);
    EXPECT_TRUE(heard.empty());
    // The steps went to the listener in place of the spin's own window, so the property never
    // followed the engine's position.
    EXPECT_EQ(Get(spin, "Value").real, 0.0); // the control heard nothing
}

TEST_F(Spin, StepsItsValueAndRaisesAnEventForEachStep) {
    const struct {
        const char* values;
        // Clicked in turn. In the third case Value goes 0, 1, 2 and back to 1, with one event for
        // each step.
        std::vector<POINT> clicks;
        double value;
        std::vector<std::string> events;
    } cases[] = {
        {"", {kUpper}, 1, {"event Spin.ScrollUp()"}},
        {"", {kLower}, 0, {}}, // at Minimum: nothing at all
        {"",
         {kUpper, kUpper, kLower},
         1,
         {"event Spin.ScrollUp()", "event Spin.ScrollUp()", "event Spin.ScrollDn()"}},
        {"      Value = 100\n", {kUpper}, 100, {}},
        // Minimum equal to Maximum: no early stop, so the event comes though Value cannot move.
        {"      Minimum = 5\n      Maximum = 5\n      Value = 5\n", {kUpper}, 5, {"event Spin.ScrollUp()"}},
        // All three 0 is no different: both arrows raise their events.
        {"      Minimum = 0\n      Maximum = 0\n      Value = 0\n",
         {kUpper, kLower},
         0,
         {"event Spin.ScrollUp()", "event Spin.ScrollDn()"}},
        // A click exactly on the middle row belongs to the upper arrow.
        {"", {{8, 10}}, 1, {"event Spin.ScrollUp()"}},
    };
    for (const auto& c : cases) {
        host::Control* spin = OpenSpin(c.values);
        ASSERT_NE(spin, nullptr);
        for (const POINT& at : c.clicks) {
            Click(spin, at);
        }
        std::vector<std::string> events = TakeEvents();
        // Clicks also raise mouse events, which are not the matter here. Anything else stays in
        // the list, so an unexpected event still fails the comparison.
        std::erase_if(events, [](const std::string& e) { return e.find("Mouse") != std::string::npos; });
        EXPECT_EQ(events, c.events) << c.values;
        EXPECT_EQ(Value(spin), c.value) << c.values;
        Finish();
    }

    // Side by side, the right arrow increases; the engine is not inverted.
    host::Control* spin = OpenSpin("      HorizontalMode = True\n      Value = 3\n", RectAt(10, 10, 24, 14));
    ASSERT_NE(spin, nullptr);
    // Starting from 3, the right arrow gives 4, and two clicks on the left arrow then give 3 and
    // 2.
    Click(spin, kRight);
    EXPECT_EQ(Value(spin), 4);
    Click(spin, kLeft);
    Click(spin, kLeft);
    EXPECT_EQ(Value(spin), 2);
    EXPECT_EQ(Send(spin, SPM_GETINVERT), 0);
}

TEST_F(Spin, RepeatsWhileHeldOnItsArrow) {
    host::Control* spin = OpenSpin();
    ASSERT_NE(spin, nullptr);
    // The press itself makes the first step, before any time has passed.
    Mouse(spin, kUpper, desktop::MouseAction::Down);
    EXPECT_EQ(Value(spin), 1);
    // The first repeat comes 400 milliseconds after the press, later ones every 50. Nothing has
    // happened at 399, the second step comes at 400, and the next 100 milliseconds bring two more,
    // at 450 and 500.
    desktop::AdvanceClock(399);
    EXPECT_EQ(Value(spin), 1);
    desktop::AdvanceClock(1);
    EXPECT_EQ(Value(spin), 2);
    desktop::AdvanceClock(100);
    EXPECT_EQ(Value(spin), 4);

    // Off the arrow the cell comes up and the steps stop; back on, both resume.
    Mouse(spin, {8, 16}, desktop::MouseAction::Move);
    // Row 1 is the first row inside the upper cell's frame. It tells raised from pressed: light up
    // to the dark right edge when raised, dark all along when pressed.
    EXPECT_EQ(Screen(spin)[1], "kwwwwwwwwwwwwwdk");
    desktop::AdvanceClock(200);
    EXPECT_EQ(Value(spin), 4);
    Mouse(spin, kUpper, desktop::MouseAction::Move);
    EXPECT_EQ(Screen(spin)[1], "kddddddddddddddk");
    // Coming back does not bring the 400 millisecond wait again; the next step is there within one
    // repeat of 50.
    desktop::AdvanceClock(50);
    EXPECT_EQ(Value(spin), 5);

    Mouse(spin, kUpper, desktop::MouseAction::Up);
    // Letting go must leave neither a running timer nor the mouse capture, or the spin would go on
    // stepping or keep taking the mouse from other windows.
    EXPECT_EQ(desktop::NextTimerDue(), -1);
    EXPECT_EQ(GetCapture(), HWND{});
    EXPECT_EQ(Screen(spin)[1], "kwwwwwwwwwwwwwdk");
}

TEST_F(Spin, KeepsItsNumberInTheAssociatedControl) {
    const struct {
        const char* values;
        const char* text;
        POINT at;
        const char* after;
        // The property after the click. When a step is refused it keeps its default 0, even where
        // the text is 100 or 2: the number in the associated text is not copied to Value without a
        // step.
        double value;
        bool event;
    } cases[] = {
        // Not a number: first the Value is written, then stepped from.
        {"      Value = 5\n", "abc", kUpper, "6", 6, true},
        {"      Minimum = -10\n", "-3", kLower, "-4", -4, true},
        {"      Maximum = 100\n", "100", kUpper, "100", 0, false},
        {"      Minimum = 2\n", "2", kLower, "2", 0, false},
    };
    for (const auto& c : cases) {
        host::Control* spin = OpenSpin(std::string("      AssociatedID = 90\n") + c.values);
        ASSERT_NE(spin, nullptr);
        const HWND edit = AddEdit(spin, 90, c.text);
        // Throws away what was raised so far, leaving just the events of the click.
        TakeEvents();
        Click(spin, c.at);
        EXPECT_EQ(Text(edit), c.after) << c.text;
        EXPECT_EQ(Value(spin), c.value) << c.text;
        const std::vector<std::string> events = TakeEvents();
        const bool raised = std::any_of(events.begin(), events.end(), [](const std::string& e) {
            return e.find("Scroll") != std::string::npos;
        });
        EXPECT_EQ(raised, c.event) << c.text;
        // After a step the associated edit has the focus and its whole text selected, so that
        // typing replaces the number. EM_GETSEL answers with the start in the low word and the end
        // in the high word: for "-4" that is 0 and 2.
        if (c.event) {
            EXPECT_EQ(GetFocus(), edit);
            EXPECT_EQ(SendMessage(edit, EM_GETSEL, 0, 0), MAKELONG(0, lstrlen(c.after)));
        }
        Finish();
    }
}

// The validating edit, as programs pair them: the spin's steps pass its checks as typed text would not.
TEST_F(Spin, StepsAValidatingEditField) {
    // Count stands before the spin in the form's text, so its window is already there when the
    // spin is made and can be given the starting Value of 5.
    host::Form* form =
        Open(host::Mode::Run, "   Begin QyEdit Count\n      Left = 8\n      Top = 8\n"
                              "      Width = 50\n      Height = 22\n      DataType = 4\n   End\n" +
                                  SpinAt("Spin", RectAt(58, 8, 16, 20),
                                         "      AssociatedID = 1\n      Value = 5\n"
                                         "      Minimum = -3\n"));
    host::Control* count = form->Find("Count");
    host::Control* spin = form->Find("Spin");
    EXPECT_EQ(Get(count, "Text").text, "5"); // written when the spin was made
    Click(spin, kUpper);
    EXPECT_EQ(Get(count, "Text").text, "6");
    EXPECT_EQ(Value(spin), 6);
    // The program changes the text behind the spin's back while Value is still 6. The next step
    // starts from the text, so the lower arrow gives -3 and not 5.
    Set(count, "Text", host::Value::Text("-2"));
    Click(spin, kLower);
    EXPECT_EQ(Get(count, "Text").text, "-3");
    Click(spin, kLower); // at Minimum
    EXPECT_EQ(Get(count, "Text").text, "-3");
    EXPECT_EQ(Value(spin), -3);
}

TEST_F(Spin, SurvivesAnAssociatedControlThatIsNotThere) {
    // An identifier of no window: the steps count from Value and write nowhere.
    host::Control* spin = OpenSpin("      AssociatedID = 77\n      Value = 5\n");
    ASSERT_NE(spin, nullptr);
    Click(spin, kUpper);
    EXPECT_EQ(Value(spin), 6);
    Finish();

    // A window that is gone: neither text nor Value moves, and the event still comes.
    spin = OpenSpin("      Value = 5\n");
    ASSERT_NE(spin, nullptr);
    const HWND edit = AddEdit(spin, 91, "7");
    // Ties the spin to the edit by its window, where the other cases go by identifier. The first
    // step starts from the text: 7 becomes 8 although Value was 5.
    Set(spin, "AssociatedHwnd", host::Value::Number(edit.value));
    Click(spin, kUpper);
    EXPECT_EQ(Text(edit), "8");
    DestroyWindow(edit);
    // Drops the event of the first click. A ScrollUp found below can therefore come from nothing
    // but the click made after the edit was destroyed.
    TakeEvents();
    Click(spin, kUpper);
    EXPECT_EQ(Value(spin), 8);
    const std::vector<std::string> events = TakeEvents();
    // Searched for rather than compared as a whole, since mouse events are in the list as well.
    EXPECT_NE(std::find(events.begin(), events.end(), "event Spin.ScrollUp()"), events.end());

    // The warning, when a program's own message asks for the check.
    std::vector<std::string> boxes;
    // Stands in for the real message box: it notes the caption and text and answers at once, so
    // that the test does not wait for a user.
    desktop::SetShell({.messageBox = [&](const char* caption, const char* text, UINT) {
        boxes.push_back(std::string(caption) + "|" + text);
        return IDOK;
    }});
    // 25 is the number of AssociatedHwnd in the registered model.
    Send(spin, VBM_SETPROPERTY, 25, 0);
    // Put back before the test ends, because the function above holds a reference to the local
    // list of boxes.
    desktop::SetShell({});
    EXPECT_EQ(boxes,
              (std::vector<std::string>{"Tilbaro|Warning!\nTilbaro associated control is incorrect."}));
}

TEST_F(Spin, BringsLimitsAndValuesWithinSixteenBits) {
    host::Control* spin = OpenSpin();
    ASSERT_NE(spin, nullptr);
    // The property takes 500 although Maximum is 100, but the engine refuses a position outside
    // its range and stays at 0. From here on the two differ.
    Set(spin, "Value", host::Value::Real(500));
    EXPECT_EQ(Value(spin), 500); // not held to Maximum
    EXPECT_EQ(Send(spin, SPM_GETPOS), 0);
    Set(spin, "Value", host::Value::Real(40000));
    // The property is held between -32767 and 32767, the same distance either way, so -32768 is
    // not used although 16 bits could hold it.
    EXPECT_EQ(Value(spin), 32767);
    Set(spin, "Minimum", host::Value::Real(-40000));
    Set(spin, "Maximum", host::Value::Real(40000));
    EXPECT_EQ(Get(spin, "Minimum").real, -32767);
    EXPECT_EQ(Get(spin, "Maximum").real, 32767);
    // With the limits widened, 7 lies inside the engine's range, and property and position agree
    // again.
    Set(spin, "Value", host::Value::Real(7));
    EXPECT_EQ(Send(spin, SPM_GETPOS), 7);
}

// Saved values far outside 16 bits, with the validating edit beside: made, shown and stepped.
TEST_F(Spin, SurvivesSavedValuesBeyondSixteenBits) {
    host::Form* form =
        Open(host::Mode::Run, "   Begin QyEdit Count\n      Left = 8\n      Top = 8\n   End\n" +
                                  SpinAt("Spin", RectAt(58, 8, 16, 20),
                                         "      AssociatedID = 1\n      Value = 1E+30\n"
                                         "      Minimum = -1E+30\n      Maximum = 1E+30\n"));
    host::Control* spin = form->Find("Spin");
    Click(spin, kLower);
    // Names no exact number. What must hold is that Value came within 16 bits and that the edit
    // shows the same whole number; the bound also makes the conversion to int on the next line
    // well defined.
    EXPECT_LE(std::fabs(Value(spin)), 32767);
    EXPECT_EQ(Get(form->Find("Count"), "Text").text, std::to_string(static_cast<int>(Value(spin))));
}

TEST_F(Spin, DrawsItsCellsToThePixelInBothLooks) {
    // One string for each row and one character for each pixel; the four pictures are raised,
    // first arrow pressed, second arrow pressed and disabled. The cells share the frame line in
    // row 10, which leaves 9 rows for the upper cell and 8 for the lower. A pressed cell loses its
    // light edge, and its arrow moves one pixel right and down: the upper tip goes from row 3,
    // column 8 to row 4, column 9.
    const std::vector<std::string> vertical[] = {
        {
            "kkkkkkkkkkkkkkkk", "kwwwwwwwwwwwwwdk", "kw...........ddk", "kw......k....ddk",
            "kw.....kkk...ddk", "kw....kkkkk..ddk", "kw...kkkkkkk.ddk", "kw...........ddk",
            "kwdddddddddddddk", "kddddddddddddddk", "kkkkkkkkkkkkkkkk", "kwwwwwwwwwwwwwdk",
            "kw...........ddk", "kw...kkkkkkk.ddk", "kw....kkkkk..ddk", "kw.....kkk...ddk",
            "kw......k....ddk", "kwdddddddddddddk", "kddddddddddddddk", "kkkkkkkkkkkkkkkk",
        },
        {
            "kkkkkkkkkkkkkkkk", "kddddddddddddddk", "kd.............k", "kd.............k",
            "kd.......k.....k", "kd......kkk....k", "kd.....kkkkk...k", "kd....kkkkkkk..k",
            "kd.............k", "kd.............k", "kkkkkkkkkkkkkkkk", "kwwwwwwwwwwwwwdk",
            "kw...........ddk", "kw...kkkkkkk.ddk", "kw....kkkkk..ddk", "kw.....kkk...ddk",
            "kw......k....ddk", "kwdddddddddddddk", "kddddddddddddddk", "kkkkkkkkkkkkkkkk",
        },
        {
            "kkkkkkkkkkkkkkkk", "kwwwwwwwwwwwwwdk", "kw...........ddk", "kw......k....ddk",
            "kw.....kkk...ddk", "kw....kkkkk..ddk", "kw...kkkkkkk.ddk", "kw...........ddk",
            "kwdddddddddddddk", "kddddddddddddddk", "kkkkkkkkkkkkkkkk", "kddddddddddddddk",
            "kd.............k", "kd.............k", "kd....kkkkkkk..k", "kd.....kkkkk...k",
            "kd......kkk....k", "kd.......k.....k", "kd.............k", "kkkkkkkkkkkkkkkk",
        },
        {
            "kkkkkkkkkkkkkkkk", "kwwwwwwwwwwwwwdk", "kw...........ddk", "kw......k....ddk",
            "kw.....k.....ddk", "kw....k......ddk", "kw...wwwwww..ddk", "kw...........ddk",
            "kwdddddddddddddk", "kddddddddddddddk", "kkkkkkkkkkkkkkkk", "kwwwwwwwwwwwwwdk",
            "kw...........ddk", "kw...kkkkkkw.ddk", "kw........w..ddk", "kw.......w...ddk",
            "kw......w....ddk", "kwdddddddddddddk", "kddddddddddddddk", "kkkkkkkkkkkkkkkk",
        },
    };
    // The same four states side by side. The shared frame line is column 12, with 11 columns for
    // the left cell and 10 for the right. Pressed, the left arrow's tip moves from row 7, column 4
    // to row 8, column 5.
    const std::vector<std::string> horizontal[] = {
        {
            "kkkkkkkkkkkkkkkkkkkkkkkk",
            "kwwwwwwwwwwdkwwwwwwwwwdk",
            "kw........ddkw.......ddk",
            "kw........ddkw.......ddk",
            "kw.....k..ddkw..k....ddk",
            "kw....kk..ddkw..kk...ddk",
            "kw...kkk..ddkw..kkk..ddk",
            "kw..kkkk..ddkw..kkkk.ddk",
            "kw...kkk..ddkw..kkk..ddk",
            "kw....kk..ddkw..kk...ddk",
            "kw.....k..ddkw..k....ddk",
            "kwddddddddddkwdddddddddk",
            "kdddddddddddkddddddddddk",
            "kkkkkkkkkkkkkkkkkkkkkkkk",
        },
        {
            "kkkkkkkkkkkkkkkkkkkkkkkk",
            "kdddddddddddkwwwwwwwwwdk",
            "kd..........kw.......ddk",
            "kd..........kw.......ddk",
            "kd..........kw..k....ddk",
            "kd......k...kw..kk...ddk",
            "kd.....kk...kw..kkk..ddk",
            "kd....kkk...kw..kkkk.ddk",
            "kd...kkkk...kw..kkk..ddk",
            "kd....kkk...kw..kk...ddk",
            "kd.....kk...kw..k....ddk",
            "kd......k...kwdddddddddk",
            "kd..........kddddddddddk",
            "kkkkkkkkkkkkkkkkkkkkkkkk",
        },
        {
            "kkkkkkkkkkkkkkkkkkkkkkkk",
            "kwwwwwwwwwwdkddddddddddk",
            "kw........ddkd.........k",
            "kw........ddkd.........k",
            "kw.....k..ddkd.........k",
            "kw....kk..ddkd...k.....k",
            "kw...kkk..ddkd...kk....k",
            "kw..kkkk..ddkd...kkk...k",
            "kw...kkk..ddkd...kkkk..k",
            "kw....kk..ddkd...kkk...k",
            "kw.....k..ddkd...kk....k",
            "kwddddddddddkd...k.....k",
            "kdddddddddddkd.........k",
            "kkkkkkkkkkkkkkkkkkkkkkkk",
        },
        {
            "kkkkkkkkkkkkkkkkkkkkkkkk",
            "kwwwwwwwwwwdkwwwwwwwwwdk",
            "kw........ddkw.......ddk",
            "kw........ddkw.......ddk",
            "kw.....w..ddkw..k....ddk",
            "kw....kw..ddkw..k....ddk",
            "kw...k.w..ddkw..k....ddk",
            "kw..k..w..ddkw..k..w.ddk",
            "kw.....w..ddkw..k.w..ddk",
            "kw.....w..ddkw..kw...ddk",
            "kw........ddkw.......ddk",
            "kwddddddddddkwdddddddddk",
            "kdddddddddddkddddddddddk",
            "kkkkkkkkkkkkkkkkkkkkkkkk",
        },
    };
    const struct {
        const char* values;
        RECT rect;
        POINT first;
        POINT second;
        // Points at the first of the four pictures; the indexes 0 to 3 used below rely on their
        // order.
        const std::vector<std::string>* pictures;
    } layouts[] = {
        {"", RectAt(10, 10, 16, 20), kUpper, kLower, vertical},
        {"      HorizontalMode = True\n", RectAt(10, 10, 24, 14), kLeft, kRight, horizontal},
    };
    // Both Windows versions are held to the same pictures, so the drawing must not depend on the
    // version reported.
    for (const BYTE minor : {10, 95}) {
        SetWindowsVersion(3, minor);
        for (const auto& layout : layouts) {
            host::Control* spin = OpenSpin(layout.values, layout.rect);
            ASSERT_NE(spin, nullptr);
            const std::string look = std::string(layout.values) + " 3." + std::to_string(minor);
            EXPECT_EQ(Screen(spin), layout.pictures[0]) << "raised" << look;
            Mouse(spin, layout.first, desktop::MouseAction::Down);
            EXPECT_EQ(Screen(spin), layout.pictures[1]) << "first pressed" << look;
            // The first arrow is let go before the second is pressed, so that each picture shows
            // one pressed cell at most.
            Mouse(spin, layout.first, desktop::MouseAction::Up);
            Mouse(spin, layout.second, desktop::MouseAction::Down);
            EXPECT_EQ(Screen(spin), layout.pictures[2]) << "second pressed" << look;
            Mouse(spin, layout.second, desktop::MouseAction::Up);
            // Disabling redraws both arrows in two tones, one side dark and the other light, while
            // the frame and the edges stay as they were when raised.
            Set(spin, "Enabled", host::Value::Boolean(false));
            EXPECT_EQ(Screen(spin), layout.pictures[3]) << "disabled" << look;
            Finish();
        }
    }
}

TEST_F(Spin, ShowsTheHandAtRunTimeWhenAsked) {
    std::vector<POINT> hotSpots;
    desktop::SetShell(
        {.setCursor = [&](const desktop::CursorImage& image) { hotSpots.push_back(image.hotSpot); }});
    for (const char* hand : {"False", "True"}) {
        host::Control* spin = OpenSpin(std::string("      HandCursor = ") + hand + "\n");
        ASSERT_NE(spin, nullptr);
        // Forgets cursors set while the form was opening; those set by the moves below are what
        // counts.
        hotSpots.clear();
        Mouse(spin, {3, 3}, desktop::MouseAction::Move);
        Mouse(spin, {4, 3}, desktop::MouseAction::Move);
        // The hand is recognised by its hot spot at 5, 0. With HandCursor off, no cursor at all or
        // one with another hot spot will do.
        const bool shown = !hotSpots.empty() && hotSpots.back() == POINT{5, 0};
        EXPECT_EQ(shown, std::string(hand) == "True");
        Finish();
    }
    desktop::SetShell({});
}

TEST_F(Spin, SurvivesAnySize) {
    // With a side of 0 there is no area at all, and with 1 or 3 no room for two cells, so sizes
    // worked out by subtraction can reach zero or below.
    for (const int side : {0, 1, 3}) {
        for (const char* orientation : {"False", "True"}) {
            host::Control* spin = OpenSpin(std::string("      HorizontalMode = ") + orientation + "\n",
                                           RectAt(10, 10, side, side));
            ASSERT_NE(spin, nullptr);
            Mouse(spin, {0, 0}, desktop::MouseAction::Down);
            // Long enough for the first repeat at 400 and two more, so the stepping runs at these
            // sizes too and not just the drawing.
            desktop::AdvanceClock(500);
            Mouse(spin, {0, 0}, desktop::MouseAction::Up);
            EXPECT_EQ(desktop::NextTimerDue(), -1);
            Finish();
        }
    }
}

TEST_F(Spin, PaintsInItsOwnColoursWithoutTheSystemsOnes) {
    // Colours have red in the lowest byte and blue in the third, so FF is red and FF0000 is blue,
    // shown as "r" and "b" in the picture.
    host::Control* spin = OpenSpin("      UseSystemColors = False\n      ArrowsColor = &H000000FF\n"
                                   "      BorderColor = &H00FF0000\n");
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(Screen(spin)[0], std::string(16, 'b')); // the frame
    // Row 6 crosses the upper arrow at its widest and also touches the frame at both ends, so one
    // row shows both colours. The light and dark edges between them don't follow the two
    // properties.
    EXPECT_EQ(Screen(spin)[6], "bw...rrrrrrr.ddb");   // red arrows
    Set(spin, "ArrowsColor", host::Value::Colour(0x008000));
    EXPECT_EQ(Screen(spin)[6], "bw...ggggggg.ddb"); // at once, at run time too
    Set(spin, "UseSystemColors", host::Value::Boolean(true));
    EXPECT_EQ(Screen(spin)[6], "kw...kkkkkkk.ddk");
}

TEST_F(Spin, DocksOnTheControlBeforeItAtDesignTime) {
    host::Form* form = NewForm();
    host::Failure failure;
    ASSERT_NE(form->Place("QyPicBtn", "Box", RectAt(10, 20, 60, 24), &failure), nullptr) << failure.Message();
    host::Control* spin = form->Place("QySpin", "Spin", RectAt(100, 100, 16, 20), &failure);
    ASSERT_NE(spin, nullptr) << failure.Message();
    // A newly placed spin already has AutoPos True, yet it is this setting, though it changes no
    // value, that moves it to its neighbour.
    Set(spin, "AutoPos", host::Value::Boolean(true));
    // The box runs from 10 for 60 pixels, so the spin goes to 10 + 60 - 1 = 69 and the two borders
    // overlap by one pixel. Top and height are those of the box, and the width goes from 16 to 15.
    const std::pair<const char*, std::int64_t> place[] = {
        {"Left", 69}, {"Top", 20}, {"Width", 15}, {"Height", 24}};
    for (const auto& [property, value] : place) {
        EXPECT_EQ(Get(spin, property).number, value) << property;
    }

    // Loading a saved AutoPos is no program at work: the spin stays where it was saved.
    form =
        Open(host::Mode::Design, "   Begin QyPicBtn Box\n      Left = 10\n      Top = 20\n      Width = 60\n"
                                 "      Height = 24\n   End\n" +
                                     SpinAt("Spin", RectAt(100, 100, 16, 20), "      AutoPos = True\n"));
    // Docked, it would be at 69 here too.
    EXPECT_EQ(Get(form->Find("Spin"), "Left").number, 100);
}

// On the press itself or on the repeat.
// Hidden or disabled while the pointer was off the held arrow, the spin forgets that too: the next
// press is drawn pressed and repeats as any press does.
TEST_F(Spin, APressAfterACancelIsAnyPress) {
    for (const char* cancel : {"Visible", "Enabled"}) {
        host::Control* spin = OpenSpin();
        ASSERT_NE(spin, nullptr);
        Mouse(spin, kUpper, desktop::MouseAction::Down);
        Mouse(spin, {8, 16}, desktop::MouseAction::Move); // off the upper arrow
        // Takes the spin out of use in the middle of a press, with the button still down and the
        // pointer off the arrow, and then brings it back.
        Set(spin, cancel, host::Value::Boolean(false));
        Set(spin, cancel, host::Value::Boolean(true));
        Mouse(spin, kUpper, desktop::MouseAction::Up);
        // Read after the old press is over, so the sums below count the steps of the new press
        // alone.
        const double before = Value(spin);

        Mouse(spin, kUpper, desktop::MouseAction::Down);
        EXPECT_EQ(Value(spin), before + 1) << cancel;
        EXPECT_EQ(Screen(spin)[1], "kddddddddddddddk") << cancel;
        desktop::AdvanceClock(450);
        // One step from the press and two repeats, at 400 and 450, make three. If the spin still
        // took the pointer to be off the arrow, the cell would be drawn raised and the repeats
        // would not step.
        EXPECT_EQ(Value(spin), before + 3) << cancel;
        Mouse(spin, kUpper, desktop::MouseAction::Up);
        Finish();
    }
}

TEST_F(Spin, LeavesNoTimerOrCaptureBehindAHandlerThatStopsIt) {
    // With 1 the handler acts during the press itself, before the first repeat is due; with 2 it
    // acts on the first repeat, so from within the timer's work.
    for (const int at : {1, 2}) {
        for (const std::string what : {"disable", "hide", "unload"}) {
            host::Control* spin = OpenSpin();
            ASSERT_NE(spin, nullptr);
            host::Form* form = spin->Parent();
            int ticks = 0;
            spin->On(
                "ScrollUp",
                [&](host::Event&) {
                    if (++ticks < at) {
                        return;
                    }
                    host::Failure failure;
                    if (what == "unload") {
                        // Closes the form from inside an event of its own control, so the engine
                        // comes back from the notification to a spin that may be gone and must not
                        // touch it.
                        host_->CloseForm(form);
                        Forget(form);
                    } else {
                        spin->Set(what == "hide" ? "Visible" : "Enabled", host::Value::Boolean(false),
                                  &failure);
                    }
                },
                nullptr);
            Mouse(spin, kUpper, desktop::MouseAction::Down);
            // Time for 13 repeats, from 400 to 1000 in steps of 50. The count must still stand at
            // the call that stopped the spin.
            desktop::AdvanceClock(1000);
            EXPECT_EQ(ticks, at) << what << " at " << at;
            EXPECT_EQ(desktop::NextTimerDue(), -1) << what << " at " << at;
            EXPECT_EQ(GetCapture(), HWND{}) << what << " at " << at;
            // After an unload the pointer to the spin is no longer valid, so the button is let go
            // just in the other two cases.
            if (what != "unload") {
                Mouse(spin, kUpper, desktop::MouseAction::Up);
            }
            Finish();
        }
    }
}

} // namespace
