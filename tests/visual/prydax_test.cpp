// The 3D look decorator, loaded through the host with gauges and lines beside it: its model, its
// design-time icon, a window of no area at run time, and the frames it draws on Refresh by its built-in
// classes and by its lists of class names, identifiers and window handles.
#include "graphic_fixture.h"

#include "platform/desktop.h"

namespace {

using graphic_test::GraphicTest;
using graphic_test::Rows;
using graphic_test::Show;

// Dialog identifiers are positions in the file: Gauge1 1, Line1 2, Line2 3, Hidden 4, Look 5.
const char* const kBoard = "Begin Form Board\n"
                           "   Width = 120\n"
                           "   Height = 60\n"
                           "   BackColor = &H00000080\n"
                           "   Begin QyGauge Gauge1\n"
                           "      Left = 10\n      Top = 10\n      Width = 20\n      Height = 6\n"
                           "      Border3D = False\n"
                           "   End\n"
                           "   Begin QyLine Line1\n"
                           "      Left = 40\n      Top = 10\n      Width = 20\n      Height = 6\n"
                           "   End\n"
                           "   Begin QyLine Line2\n"
                           "      Left = 70\n      Top = 10\n      Width = 20\n      Height = 6\n"
                           "   End\n"
                           "   Begin QyGauge Hidden\n"
                           "      Left = 10\n      Top = 30\n      Width = 20\n      Height = 6\n"
                           "      Border3D = False\n      Visible = False\n"
                           "   End\n"
                           "   Begin Qy3D Look\n"
                           "      Left = 60\n      Top = 30\n      Width = 32\n      Height = 32\n"
                           "   End\n"
                           "End\n";

// The board's text names classes from more than one library, so all three have to be loaded before
// it can be opened; the design-time tests get by with PRYDAX alone.
const std::vector<std::string> kLibraries = {"PRYDAX", "HURDELM", "CAMBREL"};

// Each test opens its own form, makes the decorator paint through Refresh, and reads the result
// back from the pixels just outside the other controls.
class Look3D : public GraphicTest {
protected:
    // The version is set before the form opens and selects the one-pixel frames that most tests
    // here expect. A test of another version has to open kBoard itself, because this method would
    // set 3.95 again.
    host::Form* OpenBoard(host::Mode mode = host::Mode::Run) {
        SetWindowsVersion(3, 95);
        return OpenText(mode, kLibraries, kBoard);
    }

    // Whether a one-pixel sunken frame lies just outside the control: dark on the top left, light on
    // the bottom right.
    static bool Framed(host::Form* form, const char* name) {
        // Two pixels stand for the whole frame. The window's right and bottom edges are exclusive,
        // so adding the width and height to the corner gives the first pixel outside. Gauge1 at
        // 10, 10 with size 20 by 6 is probed at (9, 9) for dark and at (30, 16) for light.
        RECT rect;
        GetWindowRect(form->Find(name)->Window(), &rect);
        POINT corner{rect.left, rect.top};
        ScreenToClient(form->Window(), &corner);
        const int width = rect.right - rect.left;
        const int height = rect.bottom - rect.top;
        const Rows top = Pixels(form, corner.x - 1, corner.y - 1, 1, 1);
        const Rows bottom = Pixels(form, corner.x + width, corner.y + height, 1, 1);
        return top[0] == "d" && bottom[0] == "w";
    }

    // The names come out in this fixed order with one space between them, and an empty string
    // means that nothing is framed. Expected strings must follow the same order, whatever order
    // the lists were filled in.
    std::string FramedOnes(host::Form* form) {
        std::string framed;
        for (const char* name : {"Gauge1", "Line1", "Line2", "Hidden"}) {
            if (Framed(form, name)) {
                framed += framed.empty() ? name : std::string(" ") + name;
            }
        }
        return framed;
    }

    // Sets Mode3D, fills the lists, repaints the form clean and has the decorator paint.
    std::string FramesWith(host::Form* form, int mode, const std::vector<std::vector<host::Value>>& items) {
        host::Control* look = form->Find("Look");
        // The lists outlive a call on the same form, so entries of an earlier case would add
        // frames to this one unless they were emptied first.
        EXPECT_TRUE(Call(look, "RemoveItem", {host::Value::Number(-1)}));
        // The mode has to be set before the items are added, because what AddItem keeps depends on
        // the mode in force: in mode 1 it succeeds but stores nothing.
        Set(look, "Mode3D", host::Value::Number(mode));
        for (const auto& item : items) {
            EXPECT_TRUE(Call(look, "AddItem", item));
        }
        // Frames lie on the form's surface, outside the controls, so erasing the form's background
        // removes those of the previous case. The check that none is left ties the returned names
        // to the Refresh that follows.
        RedrawWindow(form->Window(), nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        desktop::Settle();
        EXPECT_EQ(FramedOnes(form), "");
        EXPECT_TRUE(Call(look, "Refresh"));
        return FramedOnes(form);
    }

    // The two arguments of AddItem in their order: the text of the entry, then its place in the
    // list. Identifiers and window handles are passed as decimal text too.
    static std::vector<host::Value> Item(const std::string& text, int index) {
        return {host::Value::Text(text), host::Value::Number(index)};
    }
};

TEST_F(Look3D, RegistersItsModel) {
    const host::Library* library = LoadForDesign("PRYDAX");
    ASSERT_NE(library, nullptr);
    const std::vector<std::string> expected = {
        "class Qy3D",
        "parent-class \"\"",
        "model-flags 0x20",
        "class-style 0x80",
        "window-style 0x6000020",
        "record-size 1061",
        "default-property 12",
        "default-event 0",
        "value-property 12",
        "property 0 CtlName standard",
        "property 1 Index standard",
        "property 2 Left standard",
        "property 3 Top standard",
        "property 4 Width standard",
        "property 5 Height standard",
        "property 6 Parent standard",
        "property 7 hWnd standard",
        "property 8 Tag standard",
        "property 9 Help type=5 flags=0x112200 offset=3 default=0",
        "property 10 vbxAbout... type=5 flags=0x112200 offset=7 default=0",
        "property 11 UseSystemColors type=4 flags=0x12200 offset=0 default=0",
        "property 12 Mode3D type=6 flags=0x12200 offset=2 default=1 values=\"0 - Disable all 3D borders\", "
        "\"1 - Automatic\", \"2 - Automatic and CLASS names\", \"3 - Automatic and IDs\", "
        "\"4 - Automatic and HWNDs\", \"5 - Use CLASS names\", \"6 - Use IDs\", \"7 - Use HWNDs\"",
    };
    // The comparison covers the order of the lines as well as their content, so moving a property
    // or changing a record offset fails here. Default and value property 12 are both Mode3D.
    EXPECT_EQ(library->Describe(), expected);
}

TEST_F(Look3D, ShowsItsIconAtDesignTime) {
    host::Form* form = NewForm({"PRYDAX"}, 120, 80);
    // The rectangle asked for is larger than the icon. The control keeps its left edge but comes
    // out 32 by 32 whatever size it is given.
    host::Control* look = Place(form, "Qy3D", "Look", {20, 10, 100, 70});
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(Get(look, "Mode3D").number, 1);
    EXPECT_EQ(Get(look, "Width").number, 32);
    EXPECT_EQ(Get(look, "Height").number, 32);
    EXPECT_EQ(Get(look, "Left").number, 20);
    // The icon's corners: a raised grey button.
    EXPECT_EQ(Pixels(form, 20, 10, 2, 2), (Rows{"ww", "w."}));
    // The last two columns and rows of the icon, as 20 + 32 - 2 = 50 and 10 + 32 - 2 = 40. The
    // block at 52, 42 is the first beyond it and shows the bare form.
    EXPECT_EQ(Pixels(form, 50, 40, 2, 2), (Rows{"dk", "kk"}));
    EXPECT_EQ(Pixels(form, 52, 42, 2, 2), (Rows{"..", ".."}));
}

// At run time it has no area and draws nothing until Refresh: then the built-in classes are framed,
// but not a hidden one.
TEST_F(Look3D, FramesTheBuiltInClassesOnRefresh) {
    host::Form* form = OpenBoard();
    host::Control* look = form->Find("Look");
    // The file gives the control 60, 30 and 32 by 32, yet at run time all four properties read 0.
    for (const char* property : {"Left", "Top", "Width", "Height"}) {
        EXPECT_EQ(Get(look, property).number, 0) << property;
    }
    EXPECT_EQ(GetWindowLong(look->Window(), GWL_STYLE) & WS_TABSTOP, 0);
    EXPECT_EQ(FramedOnes(form), "");
    EXPECT_TRUE(Call(look, "Refresh"));
    // The lines are missing because their class is not built in, and Hidden because it is not
    // visible, although it is a gauge like Gauge1.
    EXPECT_EQ(FramedOnes(form), "Gauge1");
    // The frame's corner is at (9, 9), one pixel out from the gauge, whose own first pixel at (10,
    // 10) is the light one.
    EXPECT_EQ(Pixels(form, 8, 8, 3, 3), (Rows{"nnn", "ndd", "ndw"})) << Show(Pixels(form, 8, 8, 3, 3));
    // Column 30 is the first to the right of the gauge. The light edge runs down to row 16, just
    // under its last row, 15, and the form's colour follows.
    EXPECT_EQ(Pixels(form, 30, 15, 2, 3), (Rows{"wn", "wn", "nn"})) << Show(Pixels(form, 30, 15, 2, 3));
    // A repaint of the form paints over the frames.
    RedrawWindow(form->Window(), nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    desktop::Settle();
    EXPECT_EQ(FramedOnes(form), "");
}

TEST_F(Look3D, FramesWhatItsModeAndListsName) {
    host::Form* form = OpenBoard();
    ASSERT_NE(form, nullptr);
    // Window handles are known only once the form is open, so the entries that name them are built
    // here.
    const std::string line2 = std::to_string(form->Find("Line2")->Window().value);
    const std::string hidden = std::to_string(form->Find("Hidden")->Window().value);
    // Modes 5 to 7 use their list alone, while 2 to 4 add the built-in classes. Identifiers 2, 1
    // and 3 at places 0, 1 and 3 leave place 2 empty, so 3 is never reached; a class name at place
    // 4 is found with nothing before it. Places 30 and -5 both fall back to 0, where the last
    // text, 1, replaces the others. 65539 is 65536 + 3, so it matches identifier 3.
    const struct {
        const char* name;
        int mode;
        std::vector<std::vector<host::Value>> items;
        const char* framed;
    } cases[] = {
        {"disabled", 0, {}, ""},
        {"by class name alone", 5, {Item("ThunderQyLine", 4)}, "Line1 Line2"},
        {"by class name and built in", 2, {Item("ThunderQyLine", 0)}, "Gauge1 Line1 Line2"},
        {"built in, named twice", 2, {Item("ThunderQyGauge", 7)}, "Gauge1"},
        {"by identifier alone", 6, {Item("3", 0)}, "Line2"},
        {"by identifier and built in", 3, {Item("2", 0)}, "Gauge1 Line1"},
        {"by window alone", 7, {Item(line2, 0)}, "Line2"},
        {"by window and built in", 4, {Item(line2, 0)}, "Gauge1 Line2"},
        {"a hidden window is never framed", 7, {Item(hidden, 0)}, ""},
        {"the identifier list ends at its first gap",
         6,
         {Item("2", 0), Item("1", 1), Item("3", 3)},
         "Gauge1 Line1"},
        {"an index out of range is the first", 6, {Item("2", 0), Item("3", 30), Item("1", -5)}, "Gauge1"},
        {"a text that is no number, or 0, leaves the entry",
         6,
         {Item("2", 0), Item("none", 0), Item("0", 0)},
         "Line1"},
        {"a number after white space and a sign", 6, {Item(" +3 and more", 0)}, "Line2"},
        {"a number's low 16 bits", 6, {Item("65539", 0)}, "Line2"},
        {"automatic modes store nothing", 1, {Item("ThunderQyLine", 0), Item("2", 1)}, "Gauge1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FramesWith(form, c.mode, c.items), c.framed) << c.name;
    }
    // What an automatic mode did not store is not there when the mode names a list.
    host::Control* look = form->Find("Look");
    // The last case offered ThunderQyLine in mode 1. Had it been stored, both lines would be
    // framed now.
    Set(look, "Mode3D", host::Value::Number(5));
    RedrawWindow(form->Window(), nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    EXPECT_TRUE(Call(look, "Refresh"));
    EXPECT_EQ(FramedOnes(form), "");
}

TEST_F(Look3D, RemovesEntriesOneByOneOrAll) {
    host::Form* form = OpenBoard();
    host::Control* look = form->Find("Look");
    EXPECT_EQ(FramesWith(form, 6, {Item("1", 0), Item("2", 1), Item("3", 2)}), "Gauge1 Line1 Line2");
    // Taking out the middle entry cuts the list there.
    EXPECT_TRUE(Call(look, "RemoveItem", {host::Value::Number(1)}));
    // Later entries do not move up. Identifier 3 stays at place 2 behind the gap; if it had moved
    // down, Line2 would be framed as well.
    RedrawWindow(form->Window(), nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    EXPECT_TRUE(Call(look, "Refresh"));
    EXPECT_EQ(FramedOnes(form), "Gauge1");
    // An index out of range takes out the first.
    EXPECT_TRUE(Call(look, "RemoveItem", {host::Value::Number(99)}));
    RedrawWindow(form->Window(), nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    EXPECT_TRUE(Call(look, "Refresh"));
    EXPECT_EQ(FramedOnes(form), "");

    // -1 empties all three lists.
    EXPECT_EQ(FramesWith(form, 2, {Item("ThunderQyLine", 0)}), "Gauge1 Line1 Line2");
    EXPECT_TRUE(Call(look, "RemoveItem", {host::Value::Number(-1)}));
    RedrawWindow(form->Window(), nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    EXPECT_TRUE(Call(look, "Refresh"));
    // The mode is still 2, so the built-in gauge keeps its frame and only the lines named by the
    // list lose theirs.
    EXPECT_EQ(FramedOnes(form), "Gauge1");
}

TEST_F(Look3D, RefusesMethodsWithoutTheirArguments) {
    host::Form* form = OpenBoard();
    host::Control* look = form->Find("Look");
    Set(look, "Mode3D", host::Value::Number(6));
    // AddItem takes exactly two arguments, so one and three are both refused. In mode 6 a stored 2
    // would frame Line1, so the empty result at the end shows that the refused calls left nothing
    // behind.
    EXPECT_FALSE(Call(look, "AddItem", {host::Value::Text("2")}));
    EXPECT_FALSE(
        Call(look, "AddItem", {host::Value::Text("2"), host::Value::Number(0), host::Value::Number(1)}));
    EXPECT_FALSE(Call(look, "RemoveItem", {}));
    EXPECT_TRUE(Call(look, "Refresh"));
    EXPECT_EQ(FramedOnes(form), "");
}

// Windows of other classes: the host's editor is built in, and a class name is compared as
// GetClassName answers it, 29 characters at most.
TEST_F(Look3D, ComparesClassNamesAsTheWindowManagerGivesThem) {
    host::Form* form = OpenBoard();
    const char* const kLong = "ThunderAVeryLongClassNameIndeed"; // 31 characters
    for (const char* name : {"ThunderEditor", kLong}) {
        WNDCLASS windowClass;
        windowClass.lpfnWndProc = DefWindowProc;
        windowClass.lpszClassName = name;
        ASSERT_TRUE(RegisterClass(windowClass));
    }
    // These windows are created directly and not by the host, so FramedOnes does not report them.
    // They sit at row 45, clear of the board's controls, and the lambda below probes only the dark
    // pixel at the top left.
    const HWND editor = CreateWindow("ThunderEditor", "", WS_CHILD | WS_VISIBLE, 10, 45, 20, 6,
                                     form->Window(), 40, HINSTANCE{}, nullptr);
    const HWND longer = CreateWindow(kLong, "", WS_CHILD | WS_VISIBLE, 40, 45, 20, 6, form->Window(), 41,
                                     HINSTANCE{}, nullptr);
    ASSERT_TRUE(editor && longer);
    const auto framed = [&](POINT corner) {
        return Pixels(form, corner.x - 1, corner.y - 1, 1, 1)[0] == "d";
    };

    FramesWith(form, 1, {});
    EXPECT_TRUE(framed({10, 45}));
    EXPECT_FALSE(framed({40, 45}));
    // The entry holds all 31 characters while the window's class is answered with 29, so they
    // differ. Cut to its first 29 characters, the same name matches.
    FramesWith(form, 5, {Item(kLong, 0)});
    EXPECT_FALSE(framed({40, 45}));
    FramesWith(form, 5, {Item(std::string(kLong, 29), 0)});
    EXPECT_TRUE(framed({40, 45}));

    // The form goes first and takes its child windows with it, because UnregisterClass fails while
    // a window of the class still exists.
    host_->CloseForm(form);
    forms_.clear();
    desktop::Settle();
    EXPECT_TRUE(UnregisterClass("ThunderEditor", HINSTANCE{}));
    EXPECT_TRUE(UnregisterClass(kLong, HINSTANCE{}));
}

TEST_F(Look3D, DrawsTwoPixelFramesInTheOlderLook) {
    // The form is opened here without OpenBoard, which would set the version back to 3.95.
    SetWindowsVersion(3, 10);
    host::Form* form = OpenText(host::Mode::Run, kLibraries, kBoard);
    EXPECT_TRUE(Call(form->Find("Look"), "Refresh"));
    // The frame now covers columns and rows 8 and 9, but its outermost corner pixel (8, 8) keeps
    // the form's colour.
    EXPECT_EQ(Pixels(form, 7, 7, 4, 4), (Rows{"nnnn", "nndd", "nddd", "nddw"}))
        << Show(Pixels(form, 7, 7, 4, 4));
    // Columns 30 and 31 are light beside the gauge, and the outer corner at (31, 17) is left out
    // in the same way.
    EXPECT_EQ(Pixels(form, 30, 15, 3, 4), (Rows{"wwn", "wwn", "wnn", "nnn"}))
        << Show(Pixels(form, 30, 15, 3, 4));
}

} // namespace
