/*
 * Drives a sample control through the host's interface and checks what both sides saw. The tests
 * start a host in Run or Design mode, open or make a form, look its controls up by name, then act
 * on them through Get, Set, Call, On or simulated keys and mouse. Results come back as values
 * read, failure messages, the events gathered in events_, and the control's own log of messages.
 * TakeLog hands over the log and empties it, while events_ is cleared by hand, so a test resets
 * them before the step it checks.
 */
#include "fixture.h"

#include <cmath>

namespace {

using host::Value;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// First is saved with its place, caption, count and style; Second leaves most to defaults and is
// disabled. Tests count on these numbers: Count 3 is what a refused change must leave behind, and
// the mouse test works out positions from First at 8, 10 and Second at 0, 40.
constexpr const char* kTwoSamples = R"(Begin Form F
   Begin QySample First
      Left = 8
      Top = 10
      Width = 120
      Height = 22
      Caption = "&Go"
      Count = 3
      Style = 4
   End
   Begin QySample Second
      Top = 40
      Enabled = False
   End
End
)";

TEST_F(HostTest, CreatesInOrderAndLoadsQuietly) {
    Start(host::Mode::Run);
    host_->CloseForm(Open("Begin Form F\n   Begin QySample Warm\n   End\nEnd\n"));
    TakeLog(); // what a new control saves is made once, at design time
    host::Form* form = Open(kTwoSamples);
    ASSERT_NE(form, nullptr);
    // Pre-window values come without a window, saved ones are in the record by VBM_CREATED, every
    // window exists before the first VBM_CREATED, and nothing is shown before it.
    EXPECT_THAT(TakeLog(),
                ElementsAre("VBM_SETPROPERTY 21 without window", "WM_NCCREATE style=4 count=0",
                            "VBN_COMMAND 1", "VBM_SETPROPERTY 14 without window", "WM_SETFONT",
                            "WM_SETTEXT &Go", "VBM_SETPROPERTY 21 without window",
                            "WM_NCCREATE style=0 count=0", "VBN_COMMAND 1",
                            "VBM_SETPROPERTY 14 without window", "WM_SETFONT", "WM_SETTEXT ", "WM_ENABLE 0",
                            "VBM_CREATED count=3 visible=0 siblings=2",
                            "VBM_CREATED count=0 visible=0 siblings=2", "VBM_LOADED", "VBM_LOADED"));
    host::Control* first = form->Find("first");
    EXPECT_EQ(GetDlgCtrlID(first->Window()), 1);
    EXPECT_EQ(GetDlgCtrlID(form->Find("Second")->Window()), 2);
    // The log showed visible=0 at VBM_CREATED, so the control was made hidden and shown after
    // that, but before Open returned.
    EXPECT_TRUE(IsWindowVisible(first->Window()));
    EXPECT_EQ(Get(first, "Left"), Value::Number(8));
    EXPECT_EQ(Get(first, "Width"), Value::Number(120));
    EXPECT_EQ(GetFocus(), first->Window()); // the first in tab order
    host_->CloseForm(form);
    EXPECT_THAT(TakeLog(), ElementsAre("WM_NCDESTROY", "WM_NCDESTROY"));
}

TEST_F(HostTest, FindsPropertiesByNameWithoutRegardToCase) {
    Start(host::Mode::Run);
    host::Form* form = Open(kTwoSamples);
    ASSERT_NE(form, nullptr);
    host::Control* first = form->Find("First");
    const struct {
        host::Control* control;
        const char* property;
        Value value;
    } cases[] = {
        {first, "left", Value::Number(8)},
        {first, "LEFT", Value::Number(8)},
        {first, "cOUNT", Value::Number(3)},
        {first, "caption", Value::Text("&Go")},
        {form->Self(), "hwnd", Value::Number(form->Window().value)},
    };
    for (const auto& [control, property, value] : cases) {
        EXPECT_EQ(Get(control, property), value) << property;
    }
    // A name must match in full: a shortened one, a longer one, an empty one and one with a
    // trailing space are refused, although Left itself is found in whatever case the rows above
    // spell it.
    for (const char* unknown : {"Lef", "Lefts", "", "Left "}) {
        Value value;
        host::Failure failure;
        EXPECT_FALSE(first->Get(unknown, &value, &failure)) << unknown;
    }
    host_->CloseForm(form);
}

TEST_F(HostTest, PlacedControlGetsNoValues) {
    Start(host::Mode::Design);
    host::Failure failure;
    host::Form* form = host_->NewForm("F", 200, 100, nullptr); // the class's library is found as it is placed
    // Compared with a control loaded from a file, the log has no VBM_SETPROPERTY, no WM_SETTEXT
    // and no VBM_LOADED. The properties read below still have values, so a default is answered
    // without having been sent to the control.
    host::Control* placed = form->Place("QySample", "Note", RectAt(4, 5, 60, 20), &failure);
    ASSERT_NE(placed, nullptr) << failure.Message();
    EXPECT_THAT(TakeLog(), ElementsAre("WM_NCCREATE style=0 count=0", "VBN_COMMAND 1", "WM_SETFONT",
                                       "VBM_CREATED count=0 visible=0 siblings=1"));
    EXPECT_EQ(Get(placed, "BackColor"), Value::Colour(0x80000005));
    EXPECT_EQ(Get(placed, "ForeColor"), Value::Colour(0x80000008));
    EXPECT_EQ(Get(placed, "Caption"), Value::Text(""));
    EXPECT_EQ(Get(placed, "Top"), Value::Number(5));
    // Names are compared without regard to case, so note clashes with Note. The message repeats
    // the name as the caller wrote it.
    EXPECT_EQ(form->Place("QySample", "note", RectAt(0, 0, 1, 1), &failure), nullptr);
    EXPECT_EQ(failure.Message(), "another control is named note");
    host_->CloseForm(form);
    TakeLog();
}

TEST_F(HostTest, StoresAndReadsEveryType) {
    Start(host::Mode::Design);
    host::Form* form = Open(kTwoSamples);
    ASSERT_NE(form, nullptr);
    host::Control* control = form->Find("First");
    TakeLog();
    // Design mode matters here: Secret can be set and read back, while the run-time test below
    // expects both to be refused.
    const std::pair<const char*, Value> cases[] = {
        {"Label", Value::Text("say \"hi\"")},
        {"Count", Value::Number(-32768)},
        {"Total", Value::Number(-70000)},
        {"Shown", Value::Boolean(true)},
        {"Tint", Value::Colour(0xC0C0C0)},
        {"Mode", Value::Number(2)},
        {"Ratio", Value::Real(0.1)},
        {"Secret", Value::Number(7)},
        {"Tag", Value::Text("t")},
        {"BackColor", Value::Colour(0xFF)},
        {"FontSize", Value::Real(12)},
        {"FontName", Value::Text("Courier")},
        {"Caption", Value::Text("Due")},
        {"Width", Value::Number(90)},
        {"Enabled", Value::Boolean(false)},
    };
    for (const auto& [property, value] : cases) {
        if (std::string(property) == "Count") {
            continue; // refused by the control: below
        }
        Set(control, property, value);
        EXPECT_EQ(Get(control, property), value) << property;
    }
    // The largest Single prints as a decimal just above it, which rounds back to it.
    Set(control, "Ratio", Value::Real(-3.4028234e38));
    // The nearest Single to -3.4028234e38 is the lowest one, about -3.40282347e38, and it reads
    // back as -3.4028235e38. Setting that again asks for slightly more than a Single holds, and it
    // must be taken, or a value just read could not be put back. 3.4028236e38 is too far out to
    // round back and is refused in the next test.
    EXPECT_EQ(Get(control, "Ratio"), Value::Real(-3.4028235e38));
    Set(control, "Ratio", Get(control, "Ratio"));
    EXPECT_EQ(Get(control, "Ratio"), Value::Real(-3.4028235e38));
    // Stored before the control is told.
    Set(control, "Count", Value::Number(5));
    EXPECT_THAT(TakeLog(), ::testing::Contains("VBM_SETPROPERTY 14"));
    EXPECT_EQ(Get(control, "Count"), Value::Number(5));
    EXPECT_EQ(Get(form->Self(), "hWnd"), Value::Number(form->Window().value));
    // A number given for a text becomes its decimal text.
    Set(control, "Label", Value::Number(12));
    EXPECT_EQ(Get(control, "Label"), Value::Text("12"));
    host_->CloseForm(form);
    TakeLog();
}

TEST_F(HostTest, RefusesBadValuesAndAccesses) {
    Start(host::Mode::Run);
    host::Form* form = Open(kTwoSamples);
    ASSERT_NE(form, nullptr);
    host::Control* control = form->Find("First");
    // Refusals come from two places. 40000 does not fit an Integer, so it is turned down with the
    // range; -1 fits, reaches the control, and is refused there, as is index 9 of Items. NoIndex
    // stands for a call without an index, which Items needs, while Count must not be given one.
    const std::tuple<const char*, std::optional<int>, Value, const char*> cases[] = {
        {"Mode", host::NoIndex, Value::Number(3), "First.Mode: 3 is outside 0 to 2"},
        {"Count", host::NoIndex, Value::Number(40000), "First.Count: 40000 is outside -32768 to 32767"},
        {"Count", host::NoIndex, Value::Number(-1), "First.Count: the control refused the value"},
        {"Shown", host::NoIndex, Value::Text("yes"), "First.Shown: wants True or False, not \"yes\""},
        {"Total", host::NoIndex, Value::Text("1"), "First.Total: wants a number, not \"1\""},
        {"Tint", host::NoIndex, Value::Number(-1), "First.Tint: -1 is outside 0 to 4294967295"},
        {"Nothing", host::NoIndex, Value::Number(1), "First.Nothing: no such property"},
        {"CtlName", host::NoIndex, Value::Text("Other"), "First.CtlName: cannot be set at run time"},
        {"Secret", host::NoIndex, Value::Number(1), "First.Secret: cannot be set at run time"},
        {"Items", host::NoIndex, Value::Number(1), "First.Items: needs an index"},
        {"Count", 0, Value::Number(1), "First.Count: is not an array"},
        {"Items", 9, Value::Number(1), "First.Items: the control refused the value"},
        {"Image", host::NoIndex, Value::Text("absent.bmp"), "no such picture"},
        // A NUL would end the text where the control reads it: what came after would be lost.
        {"Label", host::NoIndex, Value::Text(std::string("a\0b", 3)),
         "First.Label: a text cannot hold Chr(0)"},
        {"Caption", host::NoIndex, Value::Text(std::string(1, '\0')),
         "First.Caption: a text cannot hold Chr(0)"},
        {"Image", host::NoIndex, Value::Text(std::string("a.bmp\0", 6)),
         "First.Image: a text cannot hold Chr(0)"},
        {"Ratio", host::NoIndex, Value::Real(3.4028236e38), "First.Ratio: 3.4028236e+38 is not a Single"},
        // Not a number is no value of any whole-number kind, rather than 0.
        {"Count", host::NoIndex, Value::Real(std::nan("")), "First.Count: wants a number, not nan"},
        {"Tint", host::NoIndex, Value::Real(std::nan("")), "First.Tint: wants a number, not nan"},
        {"Mode", host::NoIndex, Value::Real(std::nan("")), "First.Mode: wants a number, not nan"},
        {"Shown", host::NoIndex, Value::Real(std::nan("")), "First.Shown: wants True or False, not nan"},
    };
    for (const auto& [property, index, value, message] : cases) {
        host::Failure failure;
        EXPECT_FALSE(control->Set(property, index, value, &failure)) << property;
        // A part of the message is enough here, because the picture row gives only the words it
        // depends on.
        EXPECT_THAT(failure.Message(), HasSubstr(message)) << property;
    }
    host::Value value;
    host::Failure failure;
    EXPECT_FALSE(form->Self()->Set("hWnd", Value::Number(1), &failure));
    EXPECT_EQ(failure.Message(), "F.hWnd: is read-only");
    EXPECT_FALSE(control->Get("Secret", &value, &failure));
    EXPECT_EQ(failure.Message(), "First.Secret: cannot be read at run time");
    EXPECT_EQ(Get(control, "Count"), Value::Number(3)); // the refused value was stored first
    host_->CloseForm(form);
    TakeLog();
}

TEST_F(HostTest, ArrayPropertiesTravelAsDataStructs) {
    Start(host::Mode::Run);
    host::Form* form = Open(kTwoSamples);
    ASSERT_NE(form, nullptr);
    host::Control* control = form->Find("First");
    Set(control, "Items", Value::Number(7), 2);
    Set(control, "Items", Value::Number(-9), 3);
    EXPECT_EQ(Get(control, "Items", 2), Value::Number(7));
    EXPECT_EQ(Get(control, "Items", 3), Value::Number(-9));
    host::Value value;
    host::Failure failure;
    EXPECT_FALSE(control->Get("Items", 4, &value, &failure));
    // Every Integer reaches the control, signed; the control judges it.
    EXPECT_EQ(Get(control, "Items", -1), Value::Number(-1));
    // The sample answers these negative indexes with the index itself, so getting the same number
    // back shows that the sign survived, down to the lowest Integer.
    EXPECT_EQ(Get(control, "Items", -32768), Value::Number(-32768));
    // An index past an Integer's range is refused, not wrapped round to another item.
    for (const int index : {65538, 32768, -32769}) {
        EXPECT_FALSE(control->Get("Items", index, &value, &failure));
        EXPECT_EQ(failure.Message(),
                  "First.Items: index " + std::to_string(index) + " is outside -32768 to 32767");
    }
    // 65539 less 65536 is 3, so a wrapped index would put 1 over the -9 stored there. Reading item
    // 3 afterwards shows it was left alone.
    EXPECT_FALSE(control->Set("Items", 65539, Value::Number(1), &failure));
    EXPECT_EQ(Get(control, "Items", 3), Value::Number(-9));
    // No index and a wrong one are told apart.
    EXPECT_FALSE(control->Get("Items", &value, &failure));
    EXPECT_EQ(failure.Message(), "First.Items: needs an index");
    // Index -1 could be read above but is refused for writing, and by the control: the host passes
    // it on, since it fits an Integer.
    EXPECT_FALSE(control->Set("Items", -1, Value::Number(1), &failure));
    EXPECT_EQ(failure.Message(), "First.Items: the control refused the value");
    host_->CloseForm(form);
    TakeLog();
}

TEST_F(HostTest, EventsReachHandlersWhichMayChangeArguments) {
    Start(host::Mode::Run);
    host::Form* form = Open(kTwoSamples);
    ASSERT_NE(form, nullptr);
    host::Control* control = form->Find("First");
    std::vector<std::string> seen;
    control->On(
        "changed",
        [&](host::Event& event) {
            seen.push_back(event.Print());
            // The arguments are shared along the chain. The 42 written here is what the second
            // handler prints, and it goes back to the control, whose Count reads 42 after the
            // call.
            event.arguments[0] = Value::Number(42);
        },
        nullptr);
    control->On(
        "Changed", [&](host::Event& event) { seen.push_back(event.Print()); }, nullptr);
    TakeLog();
    events_.clear();
    const Value text = Value::Text("abc");
    host::Failure failure;
    ASSERT_TRUE(control->Call("AddItem", std::span(&text, 1), &failure)) << failure.Message();
    EXPECT_THAT(seen, ElementsAre("event First.Changed(3, \"abc\")", "event First.Changed(42, \"abc\")"));
    // Told as it is raised, before the handlers change anything.
    EXPECT_THAT(events_, ElementsAre("event First.Changed(3, \"abc\")"));
    EXPECT_EQ(Get(control, "Count"), Value::Number(42));
    // The record moved while the event ran.
    EXPECT_THAT(TakeLog(), ElementsAre("moved=yes"));
    // Refresh is a method the host knows and QySample does not offer. Given one argument too many,
    // the table below gets the count message instead, so the count is judged first.
    EXPECT_FALSE(control->Call("Refresh", {}, &failure));
    EXPECT_EQ(failure.Message(), "First.Refresh: not offered by QySample");
    // Too few or too many arguments are told as such, and the control is not asked.
    const Value three[] = {text, Value::Number(0), Value::Number(1)};
    const std::tuple<const char*, std::size_t, const char*> counts[] = {
        {"AddItem", 0, "First.AddItem: takes 1 or 2 arguments, not 0"},
        {"AddItem", 3, "First.AddItem: takes 1 or 2 arguments, not 3"},
        {"RemoveItem", 0, "First.RemoveItem: takes 1 argument, not 0"},
        {"RemoveItem", 2, "First.RemoveItem: takes 1 argument, not 2"},
        {"refresh", 1, "First.refresh: takes no arguments, not 1"},
    };
    TakeLog();
    for (const auto& [method, count, message] : counts) {
        EXPECT_FALSE(control->Call(method, std::span(three, count), &failure)) << method;
        EXPECT_EQ(failure.Message(), message);
    }
    EXPECT_THAT(TakeLog(), ElementsAre());
    host_->CloseForm(form);
    TakeLog();
}

TEST_F(HostTest, ARecordPointerKeptAcrossAHostCallIsCaught) {
    Start(host::Mode::Run);
    host::Form* form = Open(kTwoSamples);
    ASSERT_NE(form, nullptr);
    const Value text = Value::Text("stale");
    host::Failure failure;
    // The text stale makes the sample read through a record pointer it kept from before a host
    // call. The expected words are those of AddressSanitizer, so this test needs a build with it.
    // The death is a child process's, and the form here still has to be closed.
    EXPECT_DEATH(form->Find("First")->Call("AddItem", std::span(&text, 1), &failure), "heap-use-after-free");
    host_->CloseForm(form);
    TakeLog();
}

TEST_F(HostTest, AHandlerMayCloseTheForm) {
    Start(host::Mode::Run);
    host::Form* form = Open(kTwoSamples);
    ASSERT_NE(form, nullptr);
    int calls = 0;
    form->Find("First")->On(
        "Changed",
        [&](host::Event&) {
            ++calls;
            // The form is closed while its control is inside AddItem. The second handler is then
            // skipped, which is why calls stays at 1, and the closing itself waits until the
            // control has returned.
            host_->CloseForm(form);
        },
        nullptr);
    form->Find("First")->On(
        "Changed", [&](host::Event&) { ++calls; }, nullptr);
    const Value text = Value::Text("x");
    host::Failure failure;
    // After this call the form is gone: the pointer must not be used, and the test ends without a
    // CloseForm of its own.
    form->Find("First")->Call("AddItem", std::span(&text, 1), &failure);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(FormLeftovers(), ::testing::IsEmpty()); // closed once the control had returned
    TakeLog();
}

TEST_F(HostTest, NotificationsToTheParentComeBackToTheControl) {
    Start(host::Mode::Run);
    host::Form* form = Open(kTwoSamples);
    ASSERT_NE(form, nullptr);
    TakeLog();
    // A message from the private range that makes the sample send notifications to its parent. The
    // VBN_ entries are those notifications handed back to the control. SendMessage returns once
    // the window procedure is done, so the log is complete on the next line.
    SendMessage(form->Find("Second")->Window(), WM_USER + 1, 0, 0);
    EXPECT_THAT(TakeLog(), ElementsAre("VBN_CTLCOLOR 2", "VBN_DRAWITEM 4", "answer 1", "VBN_MEASUREITEM",
                                       "height 17", "VBN_VSCROLL 1 3", "VBN_HSCROLL 2 9"));
    host_->CloseForm(form);
    TakeLog();
}

TEST_F(HostTest, RecreationKeepsPlaceIdentifierAndFocus) {
    Start(host::Mode::Run);
    host::Form* form = Open(kTwoSamples);
    ASSERT_NE(form, nullptr);
    host::Control* control = form->Find("First");
    // Kept for comparison. The Control object stays the same when its window is made again, but a
    // handle taken before is dead, so Window() has to be asked afresh.
    const HWND old = control->Window();
    ASSERT_EQ(GetFocus(), old);
    TakeLog();
    host::Failure failure;
    const Value first = Value::Number(0);
    // In this sample RemoveItem has the control's window made anew. The log shows count=3 already
    // at WM_NCCREATE, where a freshly loaded control has 0: the record outlives the window, and
    // its values come back without VBM_SETPROPERTY or WM_SETTEXT.
    ASSERT_TRUE(control->Call("RemoveItem", std::span(&first, 1), &failure)) << failure.Message();
    EXPECT_THAT(TakeLog(),
                ElementsAre("WM_NCDESTROY", "WM_NCCREATE style=99 count=3", "VBN_COMMAND 1", "WM_SETFONT",
                            "VBM_CREATED count=3 visible=0 siblings=2", "recreated 0"));
    EXPECT_NE(control->Window(), old);
    EXPECT_FALSE(IsWindow(old));
    EXPECT_EQ(GetDlgCtrlID(control->Window()), 1);
    EXPECT_EQ(GetFocus(), control->Window());
    EXPECT_EQ(GetWindow(form->Window(), GW_CHILD), control->Window()); // still the topmost
    EXPECT_EQ(Get(control, "Left"), Value::Number(8));
    EXPECT_EQ(Get(control, "Caption"), Value::Text("&Go"));
    EXPECT_TRUE(IsWindowVisible(control->Window()));
    host_->CloseForm(form);
    TakeLog();
}

TEST_F(HostTest, KeysMoveTheFocusAndReachMnemonics) {
    Start(host::Mode::Run);
    host::Form* form = Open(R"(Begin Form F
   Begin QySample A
      Caption = "&Go"
   End
   Begin QySample B
      Top = 40
   End
End
)");
    ASSERT_NE(form, nullptr);
    host::Control* a = form->Find("A");
    host::Control* b = form->Find("B");
    ASSERT_EQ(GetFocus(), a->Window());
    // Loading put the focus on A, so whatever that raised is dropped and the Tab alone accounts
    // for the entry expected below.
    events_.clear();
    desktop::KeyDown(VK_TAB);
    desktop::KeyUp(VK_TAB);
    EXPECT_EQ(GetFocus(), b->Window());
    EXPECT_THAT(events_, ElementsAre("event B.GotFocus()"));
    desktop::KeyDown(VK_SHIFT);
    desktop::KeyDown(VK_TAB);
    desktop::KeyUp(VK_TAB);
    desktop::KeyUp(VK_SHIFT);
    EXPECT_EQ(GetFocus(), a->Window());
    TakeLog();
    desktop::KeyDown(VK_MENU);
    desktop::KeyDown('G');
    desktop::KeyUp('G');
    desktop::KeyUp(VK_MENU);
    // 71 is the code of the capital G, from the &G in A's caption, and it arrives as a mnemonic,
    // not as typed text. Below, a plain q gives KeyPress with 113, the code of the small letter.
    EXPECT_THAT(TakeLog(), ElementsAre("VBM_MNEMONIC 71"));
    events_.clear();
    desktop::Type("q");
    EXPECT_THAT(events_, ElementsAre("event A.KeyPress(113)"));
    host_->CloseForm(form);
    TakeLog();
}

// Hiding a page hands the focus of a control on it to the form; Tab then goes on from the form's
// first control, and Shift+Tab from its last.
TEST_F(HostTest, TabGoesOnWhenTheFocusedControlIsHidden) {
    Start(host::Mode::Run);
    host::Form* form = Open(R"(Begin Form F
   Begin Frame Page
      Begin QySample A
      End
   End
   Begin QySample B
      Top = 40
   End
   Begin QySample C
      Top = 80
   End
End
)");
    ASSERT_NE(form, nullptr);
    host::Control* b = form->Find("B");
    host::Control* c = form->Find("C");
    ASSERT_EQ(GetFocus(), form->Find("A")->Window());
    host::Failure failure;
    // A loses the focus because Page, which holds it, is hidden, although A itself is not touched.
    // A comes first in the file, yet Tab must pass over it and land on B.
    ASSERT_TRUE(form->Find("Page")->Set("Visible", Value::Boolean(false), &failure)) << failure.Message();
    desktop::KeyDown(VK_TAB);
    desktop::KeyUp(VK_TAB);
    EXPECT_EQ(GetFocus(), b->Window());
    host::Control* page = form->Find("Page");
    ASSERT_TRUE(page->Set("Visible", Value::Boolean(true), &failure)) << failure.Message();
    // Putting the focus back on A makes the second hiding start from the same state as the first,
    // so that Shift+Tab is tried under the same conditions as Tab.
    SetFocus(form->Find("A")->Window());
    ASSERT_TRUE(page->Set("Visible", Value::Boolean(false), &failure)) << failure.Message();
    desktop::KeyDown(VK_SHIFT);
    desktop::KeyDown(VK_TAB);
    desktop::KeyUp(VK_TAB);
    desktop::KeyUp(VK_SHIFT);
    EXPECT_EQ(GetFocus(), c->Window());
    host_->CloseForm(form);
    TakeLog();
}

TEST_F(HostTest, MouseMessagesRaiseStandardEvents) {
    Start(host::Mode::Run);
    host::Form* form = Open(kTwoSamples);
    ASSERT_NE(form, nullptr);
    events_.clear();
    // Positions are given in the form's coordinates and reported in the control's. First stands at
    // 8, 10, so 12, 13 on the form is 4, 3 on the control, the last two arguments of MouseDown.
    desktop::Mouse(form->Window(), {12, 13}, desktop::MouseAction::Down);
    desktop::Mouse(form->Window(), {12, 13}, desktop::MouseAction::Up);
    EXPECT_THAT(events_, ::testing::Contains("event First.MouseDown(1, 0, 4, 3)"));

    // The pointer over a control is its MousePointer.
    Set(form->Find("First"), "MousePointer", Value::Number(2));
    desktop::Mouse(form->Window(), {14, 13}, desktop::MouseAction::Move);
    const HCURSOR cross = LoadCursor(HINSTANCE{}, IDC_CROSS);
    // SetCursor returns the cursor that was showing before. Getting the cross back means the move
    // had already put it up, and setting the same one changes nothing.
    EXPECT_EQ(SetCursor(cross), cross);

    // In automatic drag mode the press starts a drag that ends where the button comes up.
    Set(form->Find("First"), "DragMode", Value::Number(1));
    // kTwoSamples saves Second as disabled, so it is enabled before it serves as the place to drop
    // on.
    Set(form->Find("Second"), "Enabled", Value::Boolean(true));
    events_.clear();
    desktop::Mouse(form->Window(), {12, 13}, desktop::MouseAction::Down);
    // Second has its top at 40 and its left at 0, so 12, 45 is 12, 5 on it and 13, 46 is 13, 6.
    // The last DragOver argument is 0 on the first move over it and 2 on the next. The list is
    // exact, so the press that starts a drag raises no MouseDown.
    desktop::Mouse(form->Window(), {12, 45}, desktop::MouseAction::Move);
    desktop::Mouse(form->Window(), {13, 46}, desktop::MouseAction::Move);
    desktop::Mouse(form->Window(), {13, 46}, desktop::MouseAction::Up);
    EXPECT_THAT(events_, ElementsAre("event Second.DragOver(\"First\", 12, 5, 0)",
                                     "event Second.DragOver(\"First\", 13, 6, 2)",
                                     "event Second.DragDrop(\"First\", 13, 6)"));
    host_->CloseForm(form);
    TakeLog();
}

} // namespace
