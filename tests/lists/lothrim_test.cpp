// The picture list, loaded through the host: its samples and caption items, its methods and answered
// properties, its events, the window made again for a style, and what its items look like.
#include "list_fixture.h"

#include <gmock/gmock.h>

namespace {

using host::Value;
using ::testing::ElementsAre;

// Numbers run from 1 to 30, padded to two digits; with number set, the plain number is put at the
// end as well. For 7, "Bitmap " and ";" give "Bitmap 07;7", while an empty before gives "07".
std::vector<std::string> Samples(const std::string& before, const std::string& after = "",
                                 bool number = false) {
    std::vector<std::string> items;
    for (int i = 1; i <= 30; ++i) {
        const std::string digits = std::string(i < 10 ? "0" : "") + std::to_string(i);
        items.push_back(before + digits + after + (number ? std::to_string(i) : ""));
    }
    return items;
}

// A run-time form with one list; extra lines go into the list's block.
std::string ListForm(const std::string& lines = "") {
    // Sort is left at its default, on, so tests that need the order of adding turn it off in the
    // extra lines. At 20 pixels an item, the height of 120 is six rows.
    return "Begin Form Board\n"
           "   Width = 240\n"
           "   Height = 200\n"
           "   Begin QyList List1\n"
           "      Left = 10\n"
           "      Top = 10\n"
           "      Width = 150\n"
           "      Height = 120\n"
           "      ItemHeight = 20\n" +
           lines +
           "   End\n"
           "End\n";
}

class PictureList : public ListFixture {
protected:
    // Returns null when the form does not open, which each test checks before using the list.
    host::Control* RunList(const std::string& lines = "") {
        Start(host::Mode::Run, "LOTHRIM");
        host::Form* form = Open(ListForm(lines));
        return form != nullptr ? form->Find("List1") : nullptr;
    }
};

TEST_F(PictureList, ANewListShowsThirtySamplesOfItsDataType) {
    Start(host::Mode::Design, "LOTHRIM");
    host::Control* list = Place("QyList");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Get(list, "ItemHeight").number, 20);
    EXPECT_EQ(Get(list, "DataType").number, 2);
    EXPECT_EQ(Get(list, "TextXMargin").number, 24);
    EXPECT_EQ(Get(list, "ForeColor").number, 0);
    EXPECT_EQ(Get(list, "TabStop"), Value::Boolean(true));
    EXPECT_EQ(Get(list, "ParentNotify"), Value::Boolean(true));
    EXPECT_EQ(Get(list, "Border3D"), Value::Boolean(true));
    EXPECT_EQ(Get(list, "Sort"), Value::Boolean(true));
    EXPECT_EQ(Items(list), Samples("Bitmap ", ";", true));

    Set(list, "DataType", Value::Number(1)); // the samples stay until listed again
    EXPECT_EQ(Items(list), Samples("Bitmap ", ";", true));
    // Setting ModeTest lists the samples again, now in the form that the current DataType wants:
    // bare numbers for 1, "Item01" and on for 0.
    Set(list, "ModeTest", Value::Boolean(true));
    EXPECT_EQ(Items(list), Samples(""));
    Set(list, "DataType", Value::Number(0));
    Set(list, "ModeTest", Value::Boolean(true));
    EXPECT_EQ(Items(list), Samples("Item"));
}

TEST_F(PictureList, TheCaptionListsItsItems) {
    Start(host::Mode::Design, "LOTHRIM");
    host::Control* list = Place("QyList");
    ASSERT_NE(list, nullptr);
    // The literal breaks before "Blue" because B is a hex digit and would otherwise be read into
    // the A4 escape; the G of "Green" is not one and can follow directly.
    Set(list, "Caption",
        Value::Text("Red\xA4Green\xA4"
                    "Blue"));
    EXPECT_THAT(Items(list), ElementsAre("Red", "Green", "Blue")); // Sort applies to a window made after it
    EXPECT_EQ(Get(list, "ModeTest"), Value::Boolean(false));
    // A text without the A4 separator is one item, and a semicolon does not split it.
    Set(list, "Caption", Value::Text("Solo;3"));
    EXPECT_THAT(Items(list), ElementsAre("Solo;3"));
    Set(list, "Caption", Value::Text("X")); // too short to list
    EXPECT_THAT(Items(list), ElementsAre("Solo;3"));
    // In design mode an empty caption brings the samples back. At run time, as the end of this
    // test shows, it leaves the items as they are.
    Set(list, "Caption", Value::Text(""));
    EXPECT_EQ(Items(list), Samples("Bitmap ", ";", true));

    // The same caption loaded at run time comes out in alphabetical order, because here Sort was
    // known when the window was made.
    host::Control* running = RunList("      Caption = \"Red\xA4Green\xA4"
                                     "Blue\"\n");
    ASSERT_NE(running, nullptr);
    EXPECT_THAT(Items(running), ElementsAre("Blue", "Green", "Red"));
    Set(running, "Caption", Value::Text(""));
    EXPECT_THAT(Items(running), ElementsAre("Blue", "Green", "Red"));
}

TEST_F(PictureList, AddItemAndRemoveItem) {
    host::Control* list = RunList();
    ASSERT_NE(list, nullptr);
    Call(list, "AddItem", {Value::Text("b")});
    Call(list, "AddItem", {Value::Text("a")});
    // An index puts the item exactly there, even where sorting would not: "z" stands before "a".
    // Adds without an index went to their sorted places.
    Call(list, "AddItem", {Value::Text("z"), Value::Number(0)});
    EXPECT_THAT(Items(list), ElementsAre("z", "a", "b"));
    Call(list, "RemoveItem", {Value::Number(1)});
    EXPECT_THAT(Items(list), ElementsAre("z", "b"));
    // An index of -1 empties the whole list instead of removing one item.
    Call(list, "RemoveItem", {Value::Number(-1)});
    EXPECT_TRUE(Items(list).empty());

    host::Control* unsorted = RunList("      Sort = False\n");
    ASSERT_NE(unsorted, nullptr);
    Call(unsorted, "AddItem", {Value::Text("b")});
    Call(unsorted, "AddItem", {Value::Text("a")});
    Call(unsorted, "AddItem", {Value::Number(12)}); // a number given for the item is its text
    EXPECT_THAT(Items(unsorted), ElementsAre("b", "a", "12"));
}

TEST_F(PictureList, SortedAddsFindTheirPlaceAfterAnIndexedInsert) {
    host::Control* list = RunList();
    ASSERT_NE(list, nullptr);
    ExpectSortedAddAfterAnIndexedInsert(list);
}

TEST_F(PictureList, ListIndexAndListString) {
    host::Control* list = RunList("      Caption = \"a\xA4"
                                  "b\xA4"
                                  "c\"\n");
    ASSERT_NE(list, nullptr);
    // The long item sorts behind "c" and so has index 3. At 300 characters it would come back cut
    // if the text passed through a 256-byte buffer.
    const std::string longItem(300, 'w');
    Call(list, "AddItem", {Value::Text(longItem)});
    Set(list, "SetSel", Value::Number(1));
    // ListIndex answers -1 for a selected item and 0 for one that is not. Indexes from 4 up are
    // past the four items, and they too answer 0 rather than failing.
    for (int i : {0, 2, 3, 4, 99, 32767}) {
        EXPECT_EQ(Get(list, "ListIndex", i).number, 0) << i;
    }
    EXPECT_EQ(Get(list, "ListIndex", 1).number, -1);
    EXPECT_EQ(Get(list, "ListString", 3).text, longItem); // whole
    EXPECT_EQ(Get(list, "ListString", 4).text, "");
    EXPECT_EQ(Get(list, "ListCount").number, 4);
}

TEST_F(PictureList, ClicksRaiseTheSelectedItem) {
    host::Control* list = RunList("      Caption = \"a\xA4"
                                  "b\xA4"
                                  "c\"\n");
    ASSERT_NE(list, nullptr);
    Record(list, "SelChange");
    Record(list, "DblClick");
    // Rows are 20 pixels high, so height 30 is in the item with index 1, the number that both
    // events report. The double click that follows adds DblClick but no second SelChange.
    Click(list, {20, 30}); // the second item
    Click(list, {20, 30}, desktop::MouseAction::DoubleDown);
    EXPECT_THAT(events_, ElementsAre("SelChange(1)", "DblClick(1)"));

    events_.clear();
    host::Control* silent = RunList("      Caption = \"a\xA4"
                                    "b\"\n      ParentNotify = False\n");
    // With ParentNotify off the list raises neither event, yet the click still selects: the last
    // check finds item 1 selected.
    ASSERT_NE(silent, nullptr);
    Record(silent, "SelChange");
    Record(silent, "DblClick");
    Click(silent, {20, 30});
    Click(silent, {20, 30}, desktop::MouseAction::DoubleDown);
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(Get(silent, "ListIndex", 1).number, -1);
}

TEST_F(PictureList, MultipleSelectionCountsAndSetSelToggles) {
    host::Control* list = RunList("      Caption = \"a\xA4"
                                  "b\xA4"
                                  "c\"\n      MultipleSel = True\n");
    ASSERT_NE(list, nullptr);
    Set(list, "SetSel", Value::Number(0));
    Set(list, "SetSel", Value::Number(2));
    EXPECT_EQ(Get(list, "ListIndex", 0).number, -1);
    EXPECT_EQ(Get(list, "ListIndex", 2).number, -1);
    // With several items selectable, SetSel turns an item over: the second setting of 0 takes its
    // selection away and leaves that of 2 alone.
    Set(list, "SetSel", Value::Number(0));
    EXPECT_EQ(Get(list, "ListIndex", 0).number, 0);
    Record(list, "SelChange");
    Click(list, {20, 30}); // selects the second alone
    // The assertion guards back(), which must not be called on an empty vector. Just the last
    // event is compared, so the test does not depend on how many a click raises.
    ASSERT_FALSE(events_.empty());
    EXPECT_EQ(events_.back(), "SelChange(1)");
    EXPECT_EQ(Get(list, "ListIndex", 2).number, 0);
}

TEST_F(PictureList, AStyleSetAtRunTimeMakesTheWindowAgainWithTheWholeCaption) {
    std::string caption;
    // Counting from 100 gives every item the same width, so sorted order is also caption order and
    // "item139" must come last. Forty items of 7 characters with 39 separators make 319
    // characters, more than the 259 asserted below.
    for (int i = 0; i < 40; ++i) {
        caption += (i > 0 ? "\xA4" : "") + std::string("item") + std::to_string(100 + i);
    }
    ASSERT_GT(caption.size(), 259U);
    host::Control* list = RunList("      Caption = \"" + caption + "\"\n");
    ASSERT_NE(list, nullptr);
    Call(list, "AddItem", {Value::Text("added")});
    Set(list, "SetSel", Value::Number(3));
    // The handle has to be read before the style is set, because the control's Window() then
    // answers with the new window.
    const HWND before = list->Window();
    Set(list, "MultipleSel", Value::Boolean(true));
    EXPECT_NE(list->Window(), before);
    EXPECT_TRUE(GetWindowLong(list->Window(), GWL_STYLE) & LBS_MULTIPLESEL);
    const std::vector<std::string> items = Items(list);
    ASSERT_EQ(items.size(), 40U); // the added item is gone, every caption item is back
    EXPECT_EQ(items.back(), "item139");
    EXPECT_EQ(Get(list, "Caption").text, caption);
    // The selection set on item 3 belonged to the old window and is not carried over, unlike the
    // items of the caption.
    EXPECT_EQ(Get(list, "ListIndex", 3).number, 0);
}

TEST_F(PictureList, AStyleTurnedOffAtRunTimeLosesItsBit) {
    struct Case {
        const char* property;
        // MultipleSel stands for two bits. The test masks with both and compares with the whole
        // mask, so that one bit alone does not pass as on, nor as off.
        DWORD bits;
    };
    for (const Case c : {Case{"Sort", LBS_SORT}, Case{"MultipleSel", LBS_MULTIPLESEL | LBS_EXTENDEDSEL},
                         Case{"DisableNoScroll", LBS_DISABLENOSCROLL}, Case{"NoRedraw", LBS_NOREDRAW},
                         Case{"ParentNotify", LBS_NOTIFY}, Case{"UseHorzScrollBar", WS_HSCROLL}}) {
        // Each property is loaded as False, then turned on and off again at run time. Sixty W's
        // are wider than the list, since a list box shows its horizontal bar when there is
        // something to scroll.
        host::Control* list = RunList(std::string("      ") + c.property + " = False\n      DataType = 0\n" +
                                      "      Caption = \"" + std::string(60, 'W') + "\"\n");
        ASSERT_NE(list, nullptr);
        Set(list, c.property, Value::Boolean(true));
        desktop::Settle();
        EXPECT_EQ(GetWindowLong(list->Window(), GWL_STYLE) & c.bits, c.bits) << c.property;
        Set(list, c.property, Value::Boolean(false));
        EXPECT_EQ(GetWindowLong(list->Window(), GWL_STYLE) & c.bits, 0U) << c.property;
    }
}

// A window made again at run time has the scroll bar that one loaded with the same values has, though
// the old window, needing none, had hidden its own. Both picture lists.
TEST_F(PictureList, AWindowMadeAgainScrollsAsOneLoadedSo) {
    struct Case {
        const char* property;
        bool value;
        int items; // in a list of six rows
    };
    const auto vertical = [](host::Control* list) {
        return (static_cast<DWORD>(GetWindowLong(list->Window(), GWL_STYLE)) & WS_VSCROLL) != 0;
    };
    for (const auto& [library, className] :
         {std::pair{"LOTHRIM", "QyList"}, std::pair{"LOTHRIM2", "QyTabList"}}) {
        // Twelve items overflow the six rows and need the bar. DisableNoScroll needs no items,
        // because that style keeps the bar in view, disabled, when nothing scrolls.
        for (const Case c :
             {Case{"Sort", false, 12}, Case{"Sort", true, 12}, Case{"DisableNoScroll", true, 0}}) {
            const std::string what = std::string(className) + " " + c.property;
            const std::string setting =
                std::string("      ") + c.property + " = " + (c.value ? "True" : "False") + "\n";
            const auto run = [&](const std::string& lines) {
                Start(host::Mode::Run, library);
                // The form text is written for QyList, so for the other library the class name,
                // six characters long, is replaced where it first occurs.
                std::string text = ListForm("      DataType = 0\n" + lines);
                text.replace(text.find("QyList"), 6, className);
                host::Form* form = Open(text);
                return form != nullptr ? form->Find("List1") : nullptr;
            };
            // For a False setting the list is loaded with Sort on, so that setting it afterwards
            // really changes the value.
            host::Control* made = run(c.value ? "" : "      Sort = True\n");
            ASSERT_NE(made, nullptr) << what;
            ASSERT_FALSE(vertical(made)) << what; // nothing to scroll yet
            Set(made, c.property, Value::Boolean(c.value));
            for (int i = 0; i < c.items; ++i) {
                Call(made, "AddItem", {Value::Text("item" + std::to_string(i))});
            }
            desktop::Settle();
            // Read now, because the next run starts the host again with another form; the first
            // list is not used after that.
            const bool madeScrolls = vertical(made);
            host::Control* loaded = run(setting);
            ASSERT_NE(loaded, nullptr) << what;
            for (int i = 0; i < c.items; ++i) {
                Call(loaded, "AddItem", {Value::Text("item" + std::to_string(i))});
            }
            desktop::Settle();
            // Checked by itself, since two lists that both lacked the bar would also compare
            // equal.
            EXPECT_TRUE(vertical(loaded)) << what;
            EXPECT_EQ(madeScrolls, vertical(loaded)) << what;
        }
    }
}

TEST_F(PictureList, ASavedHorizontalScrollBarIsThereWhenTheFormLoads) {
    host::Control* list = RunList("      UseHorzScrollBar = True\n      DataType = 0\n");
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(GetWindowLong(list->Window(), GWL_STYLE) & WS_HSCROLL); // nothing to scroll yet
    Call(list, "AddItem", {Value::Text(std::string(60, 'W'))});
    EXPECT_TRUE(GetWindowLong(list->Window(), GWL_STYLE) & WS_HSCROLL);
    // Sixty W's need more than the list's 150 pixels, and the extent has to cover them for the end
    // of the text to be reached.
    const LRESULT wide = SendMessage(list->Window(), LB_GETHORIZONTALEXTENT, 0, 0);
    EXPECT_GT(wide, 150);
    // A narrow item painted after the wide one must not shrink the extent: it follows the widest
    // item, not the latest.
    Call(list, "AddItem", {Value::Text("A")}); // sorted first: painted after
    Call(list, "Refresh");
    EXPECT_EQ(SendMessage(list->Window(), LB_GETHORIZONTALEXTENT, 0, 0), wide);

    // With DataType 1 the item's text is a picture number and is not drawn, so even a long one
    // leaves the extent at 0.
    host::Control* pictures = RunList("      UseHorzScrollBar = True\n      DataType = 1\n");
    ASSERT_NE(pictures, nullptr);
    Call(pictures, "AddItem", {Value::Text(std::string(60, 'W'))});
    EXPECT_EQ(SendMessage(pictures->Window(), LB_GETHORIZONTALEXTENT, 0, 0), 0);
}

// The picture that one item shows at its picture margins, by the item's text.
TEST_F(PictureList, AnItemNamesItsPictureOrFallsBackToTheFirst) {
    // DisplayMode 1 puts the picture at its margins. Three slots are filled, each in its own
    // colour, so that one pixel tells which picture was drawn, and white tells that none was.
    host::Control* list = RunList("      DisplayMode = 1\n      UseTranspBitmap = False\n");
    ASSERT_NE(list, nullptr);
    Set(list, "Bitmap01", Value::Text(Picture("red.bmp", 18, 16, kRed)));
    Set(list, "Bitmap05", Value::Text(Picture("green.bmp", 18, 16, kGreen)));
    Set(list, "Bitmap07", Value::Text(Picture("blue.bmp", 18, 16, kBlue)));
    struct Case {
        int dataType;
        bool alwaysBitmapped;
        const char* item;
        COLORREF shown;
    };
    // DataType 2 takes the number after a single semicolon and stops at the first character that
    // is no digit, so "7x" is 7. Numbers past the thirty slots give the first picture. A missing
    // number or a second semicolon gives none, unless AlwaysBitmapped asks for the first. DataType
    // 1 reads the whole text as the number, and 0, 31 or nothing gives the first. DataType 0 shows
    // no picture even with AlwaysBitmapped.
    const Case cases[] = {
        {2, false, "Bitmap 07;7", kBlue},
        {2, false, "Photo;31", kRed},
        {2, false, "Photo;123", kRed},
        {2, false, "Photo;7x", kBlue},
        {2, false, "Photo", kWhite},
        {2, false, "Photo;", kWhite},
        {2, false, "a;b;3", kWhite},
        {2, true, "Photo", kRed},
        {2, true, "a;b;3", kRed},
        {1, false, "5", kGreen},
        {1, false, "05", kGreen},
        {1, false, " 5", kGreen},
        {1, false, "0", kRed},
        {1, false, "31", kRed},
        {1, false, "", kRed},
        {0, true, "5", kWhite},
    };
    for (const Case& c : cases) {
        Set(list, "DataType", Value::Number(c.dataType));
        Set(list, "AlwaysBitmapped", Value::Boolean(c.alwaysBitmapped));
        // The item is taken out and added again after the settings, so that what is sampled was
        // painted under them.
        Call(list, "RemoveItem", {Value::Number(-1)});
        Call(list, "AddItem", {Value::Text(c.item)});
        // The picture's corner is at 5, 4, and half of its 18 by 16 is added to sample its middle,
        // the point 14, 12.
        EXPECT_EQ(PixelAt(list, {5 + 9, 4 + 8}), c.shown) << c.dataType << " \"" << c.item << "\"";
    }
    // A valid number whose slot has been emptied also falls back to the first picture.
    Set(list, "Bitmap07", Value::Text(""));
    Set(list, "DataType", Value::Number(2));
    Call(list, "RemoveItem", {Value::Number(-1)});
    Call(list, "AddItem", {Value::Text("Bitmap 07;7")});
    EXPECT_EQ(PixelAt(list, {5 + 9, 4 + 8}), kRed);
}

TEST_F(PictureList, PicturesArePlacedByDisplayMode) {
    host::Control* list =
        RunList("      Caption = \"07\"\n      DataType = 1\n      UseTranspBitmap = False\n");
    ASSERT_NE(list, nullptr);
    // At run time a setting shows at the next paint.
    const auto change = [&](const char* property, const Value& value) {
        Set(list, property, value);
        Call(list, "Refresh");
    };
    // An 8 by 8 picture in blue with a 4 by 4 block of magenta, the colour that is left out when
    // the picture is drawn keyed.
    change("Bitmap07", Value::Text(Picture("blue.bmp", 8, 8, kBlue, 4, kMagenta)));
    const RECT item{0, 0, 150 - 2, 20};
    // Stretched over the item, 4 and 3 pixels in, transparent or not.
    for (bool transparent : {false, true}) {
        change("UseTranspBitmap", Value::Boolean(transparent));
        // The stretched picture covers 140 by 14, or 1960 pixels. Both colours are counted
        // together because here magenta is drawn even with UseTranspBitmap on.
        EXPECT_EQ(CountPixels(list, item, kBlue) + CountPixels(list, item, kMagenta), (148 - 8) * (20 - 6));
        EXPECT_EQ(PixelAt(list, {4, 3}), kBlue);
        EXPECT_EQ(PixelAt(list, {3, 3}), kWhite);
    }
    // Its own size, centred down the item and keyed.
    change("DisplayMode", Value::Number(2));
    // Of the 64 pixels the 16 magenta ones are left out, so 48 blue ones remain. Centring 8 rows
    // in 20 puts the top at 6.
    EXPECT_EQ(CountPixels(list, item, kBlue), 64 - 16);
    EXPECT_EQ(CountPixels(list, item, kMagenta), 0);
    EXPECT_EQ(PixelAt(list, {3, 6}), kBlue);
    // Opaque, at the item's corner, magenta and all.
    change("UseTranspBitmap", Value::Boolean(false));
    EXPECT_EQ(PixelAt(list, {3, 2}), kBlue);
    EXPECT_EQ(CountPixels(list, item, kMagenta), 16);

    // Beside text: centred on a 24-pixel column, or stretched into 17 by ItemHeight - 6.
    change("DataType", Value::Number(2));
    change("DisplayMode", Value::Number(0));
    Call(list, "RemoveItem", {Value::Number(-1)});
    Call(list, "AddItem", {Value::Text("Photo;7")});
    // The picture spans columns 8 to 15 of the 24, with its top at 6: its corner is blue, and the
    // pixel just left of it is still white.
    EXPECT_EQ(PixelAt(list, {12 - 4, 10 - 4}), kBlue);
    EXPECT_EQ(PixelAt(list, {12 - 5, 10 - 4}), kWhite);
    // This picture, 20 pixels wide, is not drawn at its own size but stretched to 17 by 14, which
    // makes 238 blue pixels starting at 4, 3.
    change("Bitmap07", Value::Text(Picture("wide.bmp", 20, 8, kBlue)));
    EXPECT_EQ(CountPixels(list, {0, 0, 24, 20}, kBlue), 17 * 14);
    EXPECT_EQ(PixelAt(list, {4, 3}), kBlue);
}

TEST_F(PictureList, SelectedAndDisabledItemsTakeTheirColours) {
    host::Control* list = RunList("      Caption = \"Alpha\xA4"
                                  "Beta\"\n      DataType = 0\n      Text3D = 1\n");
    ASSERT_NE(list, nullptr);
    Set(list, "SetSel", Value::Number(0));
    const RECT first{0, 0, 148, 20};
    // More than half of the item's 2960 pixels must be navy, so that a focus frame or a narrow bar
    // would not pass for a selection.
    EXPECT_GT(CountPixels(list, first, kNavy), 148 * 20 / 2);
    EXPECT_GT(CountPixels(list, first, kWhite), 0); // the text, flat: no grey shadow
    EXPECT_EQ(CountPixels(list, first, kGrey), 0);
    EXPECT_GT(CountPixels(list, {0, 20, 148, 40}, kGrey), 0); // the other is raised

    struct Case {
        int foreColor;
        COLORREF text;
    };
    // Disabled text is grey whatever its ForeColor, except where that is the same grey: then
    // silver is used. Black must be absent in both cases.
    for (const Case c : {Case{0, kGrey}, Case{0x808080, kSilver}}) {
        host::Control* disabled =
            RunList("      Caption = \"Alpha\"\n      DataType = 0\n      BackColor = 4\n"
                    "      Enabled = False\n      ForeColor = " +
                    std::string(c.foreColor == 0 ? "&H00000000" : "&H00808080") + "\n");
        ASSERT_NE(disabled, nullptr);
        EXPECT_GT(CountPixels(disabled, first, c.text), 0) << c.foreColor;
        EXPECT_EQ(CountPixels(disabled, first, kBlack), 0) << c.foreColor;
    }
}

TEST_F(PictureList, TheLastItemPaintsTheRestOfTheList) {
    host::Control* list = RunList("      Caption = \"a\xA4"
                                  "b\"\n      DataType = 0\n");
    ASSERT_NE(list, nullptr);
    Set(list, "BackColor", Value::Number(kCyanPattern)); // the list box still erases in white
    Call(list, "Refresh");
    // The second item ends at height 40, so the cyan at height 100 comes from the last item's
    // painting beyond its own row. Column 100 is clear of the one-letter texts.
    EXPECT_EQ(PixelAt(list, {100, 10}), kCyan);
    EXPECT_EQ(PixelAt(list, {100, 100}), kCyan);
}

// Moving the selection draws only what changed, scrolling by a page or less and drawn whole beyond
// that: whichever way, the list shows what a fresh paint of it shows.
TEST_F(PictureList, ASelectionMovedAlongShowsWhatAFreshPaintShows) {
    host::Control* list = RunList("      Text3D = 1\n");
    ASSERT_NE(list, nullptr);
    Set(list, "Bitmap01", Value::Text(Picture("blue.bmp", 16, 16, kBlue, 8, kMagenta)));
    // The numbers 100 to 159 have equal width, so sorting keeps them in order and index 13 is
    // "Item 113". The ";1" gives every item the keyed picture.
    for (int i = 0; i < 60; ++i) {
        Call(list, "AddItem", {Value::Text("Item " + std::to_string(100 + i) + ";1")});
    }
    // The keys sent further down go to the window with the focus, so the list must have it.
    SetFocus(list->Window());
    desktop::Settle();
    const HWND form = list->Parent()->Window();
    const auto shown = [&] {
        const desktop::Framebuffer screen = desktop::GetFramebuffer(form);
        // Copied into a vector of its own, so that the picture after the move is still there to
        // compare once the list has been painted afresh.
        return std::vector<std::uint32_t>(screen.pixels.begin(), screen.pixels.end());
    };
    // Within the page, a line past it, a page past it, far, back by one and back to the top.
    for (const int index : {3, 6, 7, 13, 50, 49, 42, 0}) {
        SCOPED_TRACE(index);
        Set(list, "SetSel", Value::Number(index));
        desktop::Settle();
        const std::vector<std::uint32_t> moved = shown();
        Call(list, "Refresh");
        desktop::Settle();
        // The comparison is made inside EXPECT_TRUE so that a failure prints the traced index and
        // not two screens of pixels.
        EXPECT_TRUE(moved == shown());
    }
    // The keys move it too, a line and a page at a time.
    for (const WORD key : {VK_DOWN, VK_NEXT, VK_NEXT, VK_UP, VK_PRIOR, VK_END, VK_HOME}) {
        SCOPED_TRACE(key);
        desktop::KeyDown(key);
        desktop::KeyUp(key);
        desktop::Settle();
        const std::vector<std::uint32_t> moved = shown();
        Call(list, "Refresh");
        desktop::Settle();
        EXPECT_TRUE(moved == shown());
    }
    // The last key was Home, so the selection must have ended on the first item.
    EXPECT_EQ(Get(list, "ListIndex", 0).number, -1);
}

TEST_F(PictureList, RightAlignedTextMovesLeftWhileSelectedOnlyAtItsMargins) {
    struct Case {
        int displayMode;
        // How far left the text moves when selected: 5 pixels in DisplayMode 1, where the margins
        // apply, and none in the other two.
        int shift;
    };
    for (const Case c : {Case{1, 5}, Case{0, 0}, Case{2, 0}}) {
        host::Control* list =
            RunList("      Caption = \"Alpha\"\n      DataType = 0\n      DisplayMode = " +
                    std::to_string(c.displayMode) + "\n      TextAlignment = 1\n      TextXMargin = 10\n");
        ASSERT_NE(list, nullptr);
        // Scans one-pixel columns from the right and stops at the first with the colour, the
        // text's right edge; -1 means not found. Unselected text is looked for in black and
        // selected text in white, which is usable once the background is navy.
        const auto rightmost = [&](COLORREF colour) {
            for (int x = 144; x >= 0; --x) { // inside the focus rectangle
                if (CountPixels(list, {x, 2, x + 1, 18}, colour) > 0) {
                    return x;
                }
            }
            return -1;
        };
        const int unselected = rightmost(kBlack);
        Set(list, "SetSel", Value::Number(0));
        EXPECT_EQ(rightmost(kWhite), unselected - c.shift) << c.displayMode;
    }
}

TEST_F(PictureList, OddValuesAreSurvived) {
    host::Control* list = RunList("      Caption = \"a;1\xA4"
                                  "b;2\"\n");
    ASSERT_NE(list, nullptr);
    Set(list, "Bitmap01", Value::Text(Picture("red.bmp", 18, 16, kRed)));
    // Zero, a small negative number and both ends of the signed 16-bit range go into every margin
    // and size, and each DisplayMode is set with them in place.
    for (int value : {0, -5, 32767, -32768}) {
        for (const char* property : {"PictureXMargin", "PictureWidth", "TextXMargin", "TextYMargin"}) {
            Set(list, property, Value::Number(value));
        }
        for (int mode : {0, 1, 2}) {
            Set(list, "DisplayMode", Value::Number(mode));
        }
        Set(list, "ItemHeight", Value::Number(value)); // made again
        // Setting ItemHeight makes the window again, and both caption items must be back in it,
        // whatever the height was.
        EXPECT_EQ(Get(list, "ListCount").number, 2);
    }
}

TEST_F(PictureList, AnEventHandlerMayEmptyTheListMakeItAgainOrCloseTheForm) {
    host::Control* list = RunList("      Caption = \"a\xA4"
                                  "b\xA4"
                                  "c\"\n");
    ASSERT_NE(list, nullptr);
    // The handler runs while the click is still being dealt with, so the item that raised the
    // event is gone by the time control returns to the list.
    list->On(
        "SelChange", [&](host::Event&) { Call(list, "RemoveItem", {Value::Number(-1)}); }, nullptr);
    Click(list, {20, 30});
    EXPECT_EQ(Get(list, "ListCount").number, 0);

    host::Control* remade = RunList("      Caption = \"a\xA4"
                                    "b\"\n");
    ASSERT_NE(remade, nullptr);
    // Here the window that took the click is itself replaced during the event. The new one has to
    // carry the style and both caption items.
    remade->On(
        "SelChange", [&](host::Event&) { Set(remade, "MultipleSel", Value::Boolean(true)); }, nullptr);
    Click(remade, {20, 30});
    EXPECT_TRUE(GetWindowLong(remade->Window(), GWL_STYLE) & LBS_MULTIPLESEL);
    EXPECT_EQ(Get(remade, "ListCount").number, 2);

    host::Control* closing = RunList("      Caption = \"a\xA4"
                                     "b\"\n");
    ASSERT_NE(closing, nullptr);
    host::Form* form = closing->Parent();
    // The handle is kept because the form cannot be asked for it after the handler has closed it.
    const HWND window = form->Window();
    closing->On(
        "SelChange", [&](host::Event&) { Close(form); }, nullptr);
    // The press alone is sent: it raises SelChange, whose handler closes the form.
    desktop::Mouse(window, OnForm(closing, {20, 30}), desktop::MouseAction::Down);
    desktop::Settle();
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(PictureList, AFullListRefusesTheNextItemAndKeepsTheRest) {
    host::Control* list = RunList("      Sort = False\n");
    ASSERT_NE(list, nullptr);
    const HWND window = list->Window();
    // Redrawing is off during the filling, so that the list does not repaint for each of the 32767
    // items, and is turned on again before the add under test.
    SendMessage(window, WM_SETREDRAW, false, 0);
    for (int i = 0; i < 32767; ++i) {
        SendMessage(window, LB_ADDSTRING, 0, ToLParam("item"));
    }
    SendMessage(window, WM_SETREDRAW, true, 0);
    Call(list, "AddItem", {Value::Text("one too many")});
    EXPECT_EQ(Get(list, "ListCount").number, 32767);
    // With Sort off a new item would go to the end, so the old text at index 32766, the last one,
    // shows that nothing was replaced.
    EXPECT_EQ(Get(list, "ListString", 32766).text, "item");
}

} // namespace
