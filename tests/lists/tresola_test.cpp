// The picture combo, loaded through the host: its samples and caption items, its heights, its events
// in their order, the keys that open and close it, and what its items look like.
#include "list_fixture.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using host::Value;
using ::testing::ElementsAre;

// The extra lines go inside the combo's block after the defaults, so a test may name a property
// again and have its own value hold, as TestMode = True does in the event test. Each extra line
// must bring its own line break, or the End that follows would run into it.
std::string ComboForm(const std::string& lines = "") {
    return "Begin Form Board\n"
           "   Width = 260\n"
           "   Height = 260\n"
           "   Begin QyCombo Combo1\n"
           "      Left = 10\n"
           "      Top = 10\n"
           "      Width = 160\n"
           "      Height = 300\n"
           "      TestMode = False\n"
           "      ItemHeight = 22\n"
           "      StaticHeight = 22\n"
           "      ListHeight = 150\n"
           "      TabStop = True\n" +
           lines +
           "   End\n"
           "End\n";
}

class PictureCombo : public ListFixture {
protected:
    // Starts the host again on each call, so a test can run several combos in turn; no test goes
    // back to a control from an earlier call. The result is null when the form does not open,
    // which is why the callers assert on it first.
    host::Control* RunCombo(const std::string& lines = "") {
        Start(host::Mode::Run, "TRESOLA");
        host::Form* form = Open(ComboForm(lines));
        return form != nullptr ? form->Find("Combo1") : nullptr;
    }

    // Looks for the list among the form's direct children and takes the first whose class is
    // ComboLBox, whatever the case of its letters. That is enough while the form holds a single
    // combo. Without a match the handle is null.
    static HWND DroppedList(host::Control* combo) {
        const HWND form = combo->Parent()->Window();
        for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            char name[32];
            GetClassName(child, name, sizeof name);
            if (lstrcmpi(name, "ComboLBox") == 0) {
                return child;
            }
        }
        return HWND{};
    }

    // Asks the combo itself, so the answer does not depend on finding the list's window.
    static bool IsOpen(host::Control* combo) {
        return SendMessage(combo->Window(), CB_GETDROPPEDSTATE, 0, 0) != 0;
    }

    // The rectangle of a dropped item, in the dropped list's client coordinates.
    static RECT ItemRect(host::Control* combo, int index) {
        RECT rect;
        SendMessage(DroppedList(combo), LB_GETITEMRECT, static_cast<WPARAM>(index), ToLParam(&rect));
        return rect;
    }

    // Opens the list and paints it afresh.
    static void Show(host::Control* combo) {
        // The message is sent only to a closed combo, so measuring several items in a row does not
        // open the list again and again.
        if (!IsOpen(combo)) {
            SendMessage(combo->Window(), CB_SHOWDROPDOWN, 1, 0);
        }
        // The whole list is erased and redrawn before pixels are read, so what an earlier property
        // value left on the screen cannot be counted.
        InvalidateRect(DroppedList(combo), nullptr, true);
        desktop::Settle();
    }

    // The colour at a point of one item, and how many pixels of an area of it have a colour.
    static COLORREF ItemPixel(host::Control* combo, int index, POINT point) {
        // Show comes before ItemRect, because the rectangle and the pixels are both those of the
        // open list. The point counts from the item's corner: in an unscrolled list of 22-pixel
        // items, {4, 3} of item 1 is {4, 25} of the list.
        Show(combo);
        const RECT item = ItemRect(combo, index);
        return PixelOf(combo->Parent()->Window(), DroppedList(combo),
                       {item.left + point.x, item.top + point.y});
    }

    static int ItemCount(host::Control* combo, int index, RECT area, COLORREF colour) {
        Show(combo);
        const RECT item = ItemRect(combo, index);
        // All four sides are shifted by the item's corner, so {0, 0, 24, 22} of item 1 becomes {0,
        // 22, 24, 44} in an unscrolled list of 22-pixel items.
        return CountPixels(
            combo->Parent()->Window(), DroppedList(combo),
            {item.left + area.left, item.top + area.top, item.left + area.right, item.top + area.bottom},
            colour);
    }

    // The key goes to the desktop and not to a given window, so the combo must have the focus
    // before this is called.
    static void Press(WORD key) {
        desktop::KeyDown(key);
        desktop::KeyUp(key);
        desktop::Settle();
    }
};

std::vector<std::string> SampleItems() {
    std::vector<std::string> items;
    for (int i = 1; i <= 30; ++i) {
        // The number is padded to two digits before the semicolon but not after it: "Bitmap 07;7",
        // then "Bitmap 10;10".
        items.push_back("Bitmap " + std::string(i < 10 ? "0" : "") + std::to_string(i) + ";" +
                        std::to_string(i));
    }
    // Thanks to the padding, byte order and number order agree, so the sort leaves the items as
    // they were built; it states that the combo's list is a sorted one.
    std::sort(items.begin(), items.end());
    return items;
}

TEST_F(PictureCombo, ANewComboShowsThirtySamplesWithTheFirstSelected) {
    Start(host::Mode::Design, "TRESOLA");
    host::Control* combo = Place("QyCombo");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(Get(combo, "ItemHeight").number, 18);
    EXPECT_EQ(Get(combo, "StaticHeight").number, 22);
    EXPECT_EQ(Get(combo, "ListHeight").number, 150);
    EXPECT_EQ(Get(combo, "TestMode"), Value::Boolean(true));
    EXPECT_EQ(Get(combo, "Border3D"), Value::Boolean(true));
    EXPECT_EQ(Get(combo, "ForeColor").number, 0);
    EXPECT_EQ(Get(combo, "OutValue").text, "Bitmap 01;1");
    EXPECT_EQ(Items(combo), SampleItems());
    // ListIndex with an index works as a flag for that item: -1 for the selected one, 0 for
    // another.
    EXPECT_EQ(Get(combo, "ListIndex", 0).number, -1);
    EXPECT_EQ(Get(combo, "ListIndex", 1).number, 0);

    Set(combo, "DataType", Value::Number(0)); // the samples stay until asked for again
    EXPECT_EQ(Get(combo, "ListString", 0).text, "Bitmap 01;1");
    // Writing TestMode builds the list anew, now with the samples that belong to DataType 0.
    Set(combo, "TestMode", Value::Boolean(true));
    EXPECT_EQ(Get(combo, "ListString", 0).text, "Item 01");

    // A caption shows when TestMode goes off, not before; one character is an item too.
    Set(combo, "Caption",
        Value::Text("b\xA4"
                    "a"));
    EXPECT_EQ(Get(combo, "ListString", 0).text, "Item 01");
    Set(combo, "TestMode", Value::Boolean(false));
    // The caption is split at the byte A4 and the parts are sorted, so "b" before "a" comes out as
    // "a", "b".
    EXPECT_THAT(Items(combo), ElementsAre("a", "b"));
    Set(combo, "Caption", Value::Text("z"));
    // TestMode is False already; it is the write that reads the caption again, not a change of
    // value.
    Set(combo, "TestMode", Value::Boolean(false));
    EXPECT_THAT(Items(combo), ElementsAre("z"));
    Set(combo, "Caption", Value::Text(""));
    Set(combo, "TestMode", Value::Boolean(false));
    // An empty caption puts nothing in place of the old items, so "z" stays.
    EXPECT_THAT(Items(combo), ElementsAre("z"));
}

// A height of 0 stands for the default, 18 for an item and 22 for the field. The height of 300
// from the form plays no part: the sum of StaticHeight and ListHeight decides.
TEST_F(PictureCombo, AtRunTimeItIsAsHighAsItsFieldAndList) {
    for (const int staticHeight : {0, 22}) {
        host::Control* combo =
            RunCombo("      Caption = \"one\"\n      ItemHeight = 0\n      StaticHeight = " +
                     std::to_string(staticHeight) + "\n"); // drawn 300 high
        ASSERT_NE(combo, nullptr);
        // For this message -1 means the field and 0 the items of the list.
        EXPECT_EQ(SendMessage(combo->Window(), CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0), 22);
        EXPECT_EQ(SendMessage(combo->Window(), CB_GETITEMHEIGHT, 0, 0), 18);
        RECT field;
        GetWindowRect(combo->Window(), &field);
        SendMessage(combo->Window(), CB_SHOWDROPDOWN, 1, 0);
        desktop::Settle();
        RECT list;
        GetWindowRect(DroppedList(combo), &list);
        // The sum uses the property as written, not the height it leads to. With StaticHeight 22,
        // field and list make 172 together; with 0 they make 150, although the field still has its
        // default height, so the list is the shorter for it.
        EXPECT_EQ((field.bottom - field.top) + (list.bottom - list.top), staticHeight + 150);
    }
}

TEST_F(PictureCombo, ItemsSortAndMethodsPlaceThem) {
    // InitialValue -1 leaves nothing selected, so OutValue starts empty.
    host::Control* combo = RunCombo("      InitialValue = -1\n");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(Get(combo, "OutValue").text, "");
    Call(combo, "AddItem", {Value::Text("b")});
    Call(combo, "AddItem", {Value::Text("a")});
    // An index overrides the sorting: "z" goes to place 0, ahead of "a" and "b", which were sorted
    // as they came.
    Call(combo, "AddItem", {Value::Text("z"), Value::Number(0)});
    EXPECT_THAT(Items(combo), ElementsAre("z", "a", "b"));
    // Adding items selects none of them, so the flag is 0 for all three.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Get(combo, "ListIndex", i).number, 0);
    }
    Set(combo, "SetSel", Value::Number(2));
    EXPECT_EQ(Get(combo, "ListIndex", 2).number, -1);
    EXPECT_EQ(Get(combo, "OutValue").text, "b");
    // The list has three items; an index past the end gives an empty text and not an error.
    EXPECT_EQ(Get(combo, "ListString", 9).text, "");
    // Index -1 removes all items at once.
    Call(combo, "RemoveItem", {Value::Number(-1)});
    EXPECT_TRUE(Items(combo).empty());
}

TEST_F(PictureCombo, SortedAddsFindTheirPlaceAfterAnIndexedInsert) {
    host::Control* combo = RunCombo("      InitialValue = -1\n");
    ASSERT_NE(combo, nullptr);
    // The shared check gets an empty list with nothing selected, as no caption is given and the
    // samples are off.
    ExpectSortedAddAfterAnIndexedInsert(combo);
}

TEST_F(PictureCombo, EventsComeInTheirOrder) {
    // The samples give the list known texts, and starting on item 3 makes the click on item 4 a
    // real change of selection.
    host::Control* combo = RunCombo("      TestMode = True\n      InitialValue = 3\n");
    ASSERT_NE(combo, nullptr);
    // Recording starts before the first click, so DropDown is caught. Click is recorded too, and
    // its absence from the expected list shows that picking an item does not raise it.
    for (const char* event : {"Click", "SelChange", "DropDown", "CloseUp", "SelEndOk", "SelEndCancel"}) {
        Record(combo, event);
    }
    Click(combo, {10, 10});
    ASSERT_TRUE(IsOpen(combo));
    // The rectangle and the list's handle are taken while the list is open, and OnForm turns the
    // point into the form's coordinates, which the mouse calls work in.
    const RECT item = ItemRect(combo, 4);
    const HWND list = DroppedList(combo);
    desktop::Mouse(combo->Parent()->Window(),
                   OnForm(combo->Parent()->Window(), list, {item.left + 5, item.top + 5}),
                   desktop::MouseAction::Move);
    desktop::Mouse(combo->Parent()->Window(),
                   OnForm(combo->Parent()->Window(), list, {item.left + 5, item.top + 5}),
                   desktop::MouseAction::Down);
    desktop::Mouse(combo->Parent()->Window(),
                   OnForm(combo->Parent()->Window(), list, {item.left + 5, item.top + 5}),
                   desktop::MouseAction::Up);
    desktop::Settle();
    // SelChange comes last, after the list has closed, and carries the index with the whole item,
    // second field included.
    EXPECT_THAT(events_,
                ElementsAre("DropDown()", "SelEndOk()", "CloseUp()", "SelChange(4, \"Bitmap 05;5\")"));

    // An item with an empty text raises no SelChange.
    events_.clear();
    Call(combo, "AddItem", {Value::Text("")}); // sorted first
    Set(combo, "SetSel", Value::Number(1));
    combo->Parent()->Focus(combo, nullptr);
    Press(VK_HOME);
    // The flag proves that Home did move the selection to item 0; without this, an empty record
    // could mean that the key went nowhere.
    EXPECT_EQ(Get(combo, "ListIndex", 0).number, -1);
    EXPECT_TRUE(events_.empty());
}

TEST_F(PictureCombo, TypingOpensTheClosedListAndEnterClosesIt) {
    struct Case {
        bool autoSearch;
        bool opensOnLetter;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        // The literals are broken after \xA4 because a hex escape takes in the hex digits that
        // follow: the b of "banana" and the c of "cherry" would become part of the number.
        host::Control* combo =
            RunCombo(std::string("      Caption = \"apple\xA4"
                                 "banana\xA4"
                                 "cherry\"\n") +
                     "      AutoSearchInList = " + (c.autoSearch ? "True" : "False") + "\n");
        ASSERT_NE(combo, nullptr);
        combo->Parent()->Focus(combo, nullptr);
        desktop::Settle();
        desktop::Type("c");
        desktop::Settle();
        EXPECT_EQ(IsOpen(combo), c.opensOnLetter) << c.autoSearch;
        EXPECT_EQ(Get(combo, "OutValue").text, "cherry") << c.autoSearch; // still selects by the letter
        // Enter, space and Escape each close the list. It is opened by message before each key, as
        // the key before has closed it and typing opens it in just one of the two cases.
        for (const char* key : {"\r", " ", "\x1B"}) {
            SendMessage(combo->Window(), CB_SHOWDROPDOWN, 1, 0);
            desktop::Settle();
            desktop::Type(key);
            desktop::Settle();
            // The key is printed as a number, 13, 32 or 27, since the characters themselves would
            // not show.
            EXPECT_FALSE(IsOpen(combo)) << c.autoSearch << " " << static_cast<int>(key[0]);
        }
    }
}

TEST_F(PictureCombo, PicturesSitInTheirColumn) {
    host::Control* combo =
        RunCombo("      Caption = \"Bitmap 03;3\xA4Plain\xA4x;y;2\"\n      UseTranspBitmap = False\n"
                 "      AlwaysBitmapped = False\n      InitialValue = -1\n");
    ASSERT_NE(combo, nullptr);
    // Pictures 1 and 3 are the ones given, in different colours, so a colour tells which picture
    // an item took.
    Set(combo, "Bitmap01", Value::Text(Picture("red.bmp", 16, 16, kRed)));
    Set(combo, "Bitmap03", Value::Text(Picture("blue.bmp", 16, 16, kBlue)));
    // Items: "Bitmap 03;3", "Plain", "x;y;2". Own size at (4, 3) in a 22-pixel item.
    EXPECT_EQ(ItemPixel(combo, 0, {4, 3}), kBlue);
    // A 16-pixel picture is centred in the column of 24 and the item of 22: (24 - 16) / 2 = 4 and
    // (22 - 16) / 2 = 3. The pixel just left of it is still background.
    EXPECT_EQ(ItemPixel(combo, 0, {3, 3}), kWhite);
    // The exact count shows that the picture is neither scaled nor cut.
    EXPECT_EQ(ItemCount(combo, 0, {0, 0, 24, 22}, kBlue), 16 * 16);
    EXPECT_EQ(ItemCount(combo, 1, {0, 0, 24, 22}, kRed), 0);   // no second field, no picture
    EXPECT_EQ(ItemCount(combo, 2, {0, 0, 24, 22}, kRed), 256); // two ";": the first picture
    // The text starts to the right of the picture column, so black is looked for from 24 on.
    EXPECT_GT(ItemCount(combo, 0, {24, 0, 150, 22}, kBlack), 0);

    Set(combo, "AlwaysBitmapped", Value::Boolean(true));
    EXPECT_EQ(ItemCount(combo, 1, {0, 0, 24, 22}, kRed), 256);
    // Too wide for the column: squeezed into 18 by 18 at (3, 2).
    Set(combo, "Bitmap03", Value::Text(Picture("wide.bmp", 20, 8, kBlue)));
    // The 20 by 8 picture loses its proportions: it shrinks in width and grows in height to fill
    // 18 by 18.
    EXPECT_EQ(ItemCount(combo, 0, {0, 0, 24, 22}, kBlue), 18 * 18);
    EXPECT_EQ(ItemPixel(combo, 0, {3, 2}), kBlue);

    // A bitmap item names its picture, or falls back to the first.
    Set(combo, "DataType", Value::Number(1));
    Set(combo, "DisplayMode", Value::Number(1));
    for (const char* item : {"07", "123"}) {
        // The list is emptied first, so the new item is item 0.
        Call(combo, "RemoveItem", {Value::Number(-1)});
        Call(combo, "AddItem", {Value::Text(item)});
        EXPECT_EQ(ItemPixel(combo, 0, {5 + 8, 4 + 8}), kRed) << item;
    }
}

// The closed field's picture shows only in the field: a tall one reaches neither the form above nor
// below, a wide one covers neither the frame nor the button.
TEST_F(PictureCombo, TheFieldsPictureStaysInTheField) {
    // The margins push the picture past the field on both sides: the tall one would run from -35
    // to 55 beside a field 22 high, the wide one from -20 to 300 in a combo 160 wide. The last
    // case goes over both ways at once, with a size of its own and without transparency.
    const struct {
        const char* name;
        int width, height;
        const char* lines;
    } cases[] = {
        {"tall", 20, 90, "      XMarginBitmap = 20\n      YMarginBitmap = -35\n"},
        {"wide", 320, 10, "      XMarginBitmap = -20\n      YMarginBitmap = 5\n"},
        {"both, cropped", 320, 90,
         "      UseTranspBitmap = False\n      XMarginBitmap = -20\n      YMarginBitmap = -35\n"
         "      BitmapWidth = 320\n      BitmapHeight = 90\n"},
    };
    for (const auto& c : cases) {
        host::Control* combo = RunCombo(std::string("      Caption = \"1\"\n      DataType = 1\n"
                                                    "      DisplayMode = 1\n      UseTranspBitmap = True\n") +
                                        c.lines);
        ASSERT_NE(combo, nullptr);
        Set(combo, "Bitmap01", Value::Text(Picture("green.bmp", c.width, c.height, kGreen)));
        desktop::Settle();
        RECT client;
        GetClientRect(combo->Window(), &client);
        const int button = client.right - GetSystemMetrics(SM_CXVSCROLL);
        int inField = 0;
        std::string strays;
        // The scan goes beyond the client area on all sides, which takes in the form around the
        // combo and the 35 pixels by which the tall picture would rise above it.
        for (int y = client.top - 40; y < client.bottom + 40; ++y) {
            for (int x = client.left - 30; x < client.right + 30; ++x) {
                if (PixelAt(combo, {x, y}) != kGreen) {
                    continue;
                }
                // The comparisons leave out the outermost pixels, which belong to the frame, and
                // the button on the right.
                const bool field = x > client.left && x < button && y > client.top && y < client.bottom - 1;
                inField += field ? 1 : 0;
                // Adding stops once the text has reached 80 characters, which keeps the message
                // short; the first stray is in it whatever happens, so the test below still fails.
                if (!field && strays.size() < 80) {
                    strays += "(" + std::to_string(x) + "," + std::to_string(y) + ")";
                }
            }
        }
        // Without this, a picture that was not drawn at all would pass as one without strays.
        EXPECT_GT(inField, 0) << c.name;
        EXPECT_EQ(strays, "") << c.name;
    }
}

TEST_F(PictureCombo, SelectedAndDisabledItemsTakeTheirColours) {
    host::Control* combo = RunCombo("      Caption = \"Alpha\xA4"
                                    "Beta\"\n      DataType = 0\n      Text3D = 2\n");
    ASSERT_NE(combo, nullptr);
    SendMessage(combo->Window(), CB_SHOWDROPDOWN, 1, 0);
    desktop::Settle();
    // Item 0 is selected (InitialValue 0): flat white on the highlight; item 1 inset.
    EXPECT_GT(ItemCount(combo, 0, {0, 0, 140, 22}, kNavy), 140 * 22 / 2);
    EXPECT_EQ(ItemCount(combo, 0, {0, 0, 140, 22}, kGrey), 0);
    EXPECT_GT(ItemCount(combo, 1, {0, 0, 140, 22}, kGrey), 0);

    struct Case {
        const char* colours;
        COLORREF text;
    };
    // Disabled text is grey, but where ForeColor is that same grey on BackColor 4 it is drawn in
    // silver.
    for (const Case c : {Case{"      BackColor = 4\n      ForeColor = &H00808080\n", kSilver},
                         Case{"      BackColor = 0\n", kGrey}}) {
        host::Control* disabled =
            RunCombo(std::string("      Caption = \"Alpha\"\n      DataType = 0\n      InitialValue = -1\n"
                                 "      Enabled = False\n") +
                     c.colours);
        ASSERT_NE(disabled, nullptr);
        // A disabled window gets no mouse input but still handles messages sent to it, so the list
        // can be opened this way.
        SendMessage(disabled->Window(), CB_SHOWDROPDOWN, 1, 0);
        desktop::Settle();
        EXPECT_GT(ItemCount(disabled, 0, {0, 0, 140, 22}, c.text), 0);
        EXPECT_EQ(ItemCount(disabled, 0, {0, 0, 140, 22}, kBlack), 0);
    }
}

TEST_F(PictureCombo, AHandlerMayEmptyTheListOrCloseTheForm) {
    host::Control* combo = RunCombo("      Caption = \"a\xA4"
                                    "b\xA4"
                                    "c\"\n");
    ASSERT_NE(combo, nullptr);
    // The handler empties the list while the combo is still in the middle of opening it.
    combo->On(
        "DropDown", [&](host::Event&) { Call(combo, "RemoveItem", {Value::Number(-1)}); }, nullptr);
    Click(combo, {10, 10});
    EXPECT_EQ(Get(combo, "ListCount").number, 0);

    host::Control* closing = RunCombo("      Caption = \"a\xA4"
                                      "b\xA4"
                                      "c\"\n");
    ASSERT_NE(closing, nullptr);
    host::Form* form = closing->Parent();
    // The window handle is kept beforehand, because after the handler has closed the form the test
    // may ask nothing of the form or the combo.
    const HWND window = form->Window();
    closing->On(
        "SelChange", [&](host::Event&) { Close(form); }, nullptr);
    form->Focus(closing, nullptr);
    desktop::Settle();
    // Item 0, "a", is selected at the start, so typing "b" changes the selection and raises
    // SelChange, whose handler closes the form while the key is being handled.
    desktop::Type("b");
    desktop::Settle();
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(PictureCombo, OddValuesAreSurvived) {
    // Zero, a negative number and the two ends of the 16-bit range go into both heights, the first
    // selection, the text margin and SetSel.
    for (const char* value : {"0", "-5", "32767", "-32768"}) {
        const std::string v = value;
        host::Control* combo = RunCombo("      Caption = \"a;1\xA4"
                                        "b\"\n      StaticHeight = " +
                                        v + "\n      ListHeight = " + v + "\n      InitialValue = " + v +
                                        "\n      XMarginText = " + v + "\n");
        ASSERT_NE(combo, nullptr);
        Set(combo, "SetSel", Value::Number(std::stoi(v)));
        SendMessage(combo->Window(), CB_SHOWDROPDOWN, 1, 0);
        desktop::Settle();
        // No particular look is asked for; the two items must still be there after the list was
        // opened.
        EXPECT_EQ(Get(combo, "ListCount").number, 2);
    }
}

} // namespace
