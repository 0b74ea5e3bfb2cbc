// The tabbed picture list, loaded through the host: what it adds to the picture list (tab stops,
// colours kept in the record, File Manager drops) and where it paints otherwise.
#include "list_fixture.h"

#include "platform/shell.h"

#include <gmock/gmock.h>

namespace {

using host::Value;
using ::testing::ElementsAre;

// The extra lines land inside the list's block, after the values given here, so each must end in a
// newline; the tab stop test repeats ItemHeight that way. With Sort off the items keep the
// caption's order, so an item's index follows from its place there. The default height of 120 is
// six rows of 20.
std::string TabListForm(const std::string& lines = "", int height = 120) {
    return "Begin Form Board\n"
           "   Width = 240\n"
           "   Height = 320\n"
           "   Begin QyTabList List1\n"
           "      Left = 10\n"
           "      Top = 10\n"
           "      Width = 150\n"
           "      Height = " +
           std::to_string(height) +
           "\n"
           "      ItemHeight = 20\n"
           "      Sort = False\n" +
           lines +
           "   End\n"
           "End\n";
}

// One Caption line for the list's block, file0 to file9, with the byte A4 between items and none
// before the first.
std::string TenItems() {
    std::string caption = "      Caption = \"";
    for (int i = 0; i < 10; ++i) {
        caption += (i > 0 ? "\xA4" : "") + std::string("file") + std::to_string(i);
    }
    return caption + "\"\n";
}

class TabbedPictureList : public ListFixture {
protected:
    // The result is null when the form does not open, so each test asserts on it before going on.
    host::Control* RunList(const std::string& lines = "", int height = 120) {
        Start(host::Mode::Run, "LOTHRIM2");
        host::Form* form = Open(TabListForm(lines, height));
        return form != nullptr ? form->Find("List1") : nullptr;
    }

    // The first row and column, from the top or the left, where a colour shows in an area.
    static int FirstRow(host::Control* control, RECT area, COLORREF colour) {
        // Each step counts the colour in a strip one pixel high, and the first strip with a hit
        // gives the row; -1 means that the colour is nowhere in the area.
        for (int y = area.top; y < area.bottom; ++y) {
            if (CountPixels(control, {area.left, y, area.right, y + 1}, colour) > 0) {
                return y;
            }
        }
        return -1;
    }
    static int FirstColumn(host::Control* control, RECT area, COLORREF colour) {
        for (int x = area.left; x < area.right; ++x) {
            if (CountPixels(control, {x, area.top, x + 1, area.bottom}, colour) > 0) {
                return x;
            }
        }
        return -1;
    }

    // The files go to the form's window, with the list's point turned into a form point first.
    // Messages are settled before returning, so a handler's results can be read straight after;
    // the result tells whether the drop was taken.
    bool Drop(host::Control* control, POINT point, const std::vector<std::string>& files) {
        const bool taken = desktop::DropFiles(control->Parent()->Window(), OnForm(control, point), files);
        desktop::Settle();
        return taken;
    }
};

TEST_F(TabbedPictureList, ANewListHasItems18PixelsHigh) {
    Start(host::Mode::Design, "LOTHRIM2");
    host::Control* list = Place("QyTabList");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Get(list, "ItemHeight").number, 18);
    EXPECT_EQ(Get(list, "ParentNotify"), Value::Boolean(true));
    EXPECT_EQ(Get(list, "ListCount").number, 30);
    EXPECT_EQ(Get(list, "ListString", 0).text, "Bitmap 01;1");
    // Asks the window itself, so that the property and the real list box are known to agree.
    EXPECT_EQ(SendMessage(list->Window(), LB_GETITEMHEIGHT, 0, 0), 18);
}

TEST_F(TabbedPictureList, TabStopsMoveTextAndDrawItFromTheTop) {
    // An item 30 pixels high leaves enough room above centred text for a start from the top to
    // show as a smaller row.
    host::Control* list = RunList("      Caption = \"a\tb\"\n      DataType = 0\n      ItemHeight = 30\n");
    ASSERT_NE(list, nullptr);
    const RECT item{3, 2, 137, 28}; // inside the focus rectangle
    const int centred = FirstRow(list, item, kBlack);
    Set(list, "TabList", Value::Number(40), 0);
    Set(list, "TabList", Value::Number(99), 25);      // no such slot
    EXPECT_EQ(FirstRow(list, item, kBlack), centred); // at run time, shown at the next paint
    Set(list, "SysRefresh", Value::Number(1));
    EXPECT_LT(FirstRow(list, item, kBlack), centred);
    // The search starts at column 12 to pass over the "a", so the first black column belongs to
    // the "b". With the stop at 40 it must lie from 42 to 44.
    const int b = FirstColumn(list, {12, 2, 137, 28}, kBlack);
    EXPECT_GE(b, 2 + 40);
    EXPECT_LE(b, 2 + 40 + 2);

    // A zero in the first slot ends the tab stops, so the 40 in the second has no effect and the
    // text is centred again.
    Set(list, "TabList", Value::Number(0), 0); // off, whatever follows
    Set(list, "TabList", Value::Number(40), 1);
    Call(list, "Refresh");
    EXPECT_EQ(FirstRow(list, item, kBlack), centred);
}

// The plain picture list draws selected text flat, with no grey. Here grey and white must both
// show on the navy bar, which has to cover more than half of the item, 1400 of its 2800 pixels.
TEST_F(TabbedPictureList, ASelectedItemKeepsItsEffect) {
    host::Control* list = RunList("      Caption = \"Alpha\"\n      DataType = 0\n      Text3D = 1\n");
    ASSERT_NE(list, nullptr);
    Set(list, "SetSel", Value::Number(0));
    const RECT item{0, 0, 140, 20};
    EXPECT_GT(CountPixels(list, item, kNavy), 140 * 20 / 2);
    EXPECT_GT(CountPixels(list, item, kGrey), 0);
    EXPECT_GT(CountPixels(list, item, kWhite), 0);
}

TEST_F(TabbedPictureList, BackColorRepaintsTheItemsAtOnce) {
    // The literal is split because a hex escape takes in every hex digit that follows: joined up,
    // the "b" would become part of the A4.
    host::Control* list = RunList("      Caption = \"a\xA4"
                                  "b\"\n      DataType = 0\n");
    ASSERT_NE(list, nullptr);
    // No Refresh follows, unlike in the plain list's test, so the colour has to arrive by the
    // setting alone. The heights 10 and 30 fall in the two items, and 100 lies below both.
    Set(list, "BackColor", Value::Number(kCyanPattern));
    EXPECT_EQ(PixelAt(list, {100, 10}), kCyan);
    EXPECT_EQ(PixelAt(list, {100, 30}), kCyan);
    EXPECT_EQ(PixelAt(list, {100, 100}), kCyan); // the list box's own erase, with the kept brush
}

TEST_F(TabbedPictureList, PicturesBesideTabbedText) {
    // The 5 after the semicolon picks Bitmap05. Its 8 by 8 picture is looked for in the middle of
    // the first 24 columns, and the text to the right of them.
    host::Control* list = RunList("      Caption = \"Bitmap 05;5\"\n      UseTranspBitmap = False\n");
    ASSERT_NE(list, nullptr);
    Set(list, "Bitmap05", Value::Text(Picture("green.bmp", 8, 8, kGreen)));
    Set(list, "TabList", Value::Number(60), 0);
    Call(list, "Refresh");
    EXPECT_EQ(PixelAt(list, {12, 10}), kGreen);
    EXPECT_GT(CountPixels(list, {24, 0, 140, 20}, kBlack), 0);
}

TEST_F(TabbedPictureList, DroppedFilesNameTheItemUnderThePoint) {
    // Ten items of 20 pixels fill 200 of the 250, which leaves bare list below the last one to
    // drop on.
    host::Control* list = RunList(TenItems() + "      WinfileDDrop = True\n", 250);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(GetWindowLong(list->Window(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES); // registered
    std::vector<std::string> names;
    list->On(
        "FileDropped",
        [&](host::Event& event) {
            // The first argument is the number of files and the second the item's index. The names
            // are read inside the handler because DroppedFilename answers with them only while the
            // event runs.
            names.push_back(event.arguments.at(0).Print() + " on " + event.arguments.at(1).Print());
            for (int i = 0; i < event.arguments.at(0).number; ++i) {
                names.push_back(Get(list, "DroppedFilename", i).text);
            }
        },
        nullptr);
    const std::vector<std::string> files{"C:\\A.TXT", "C:\\DOCS\\B.TXT", "D:\\C.BMP"};
    // Height 65 is in the fourth item, index 3.
    EXPECT_TRUE(Drop(list, {30, 3 * 20 + 5}, files));
    EXPECT_TRUE(Drop(list, {30, 230}, {"C:\\LAST.TXT"})); // below the last item
    EXPECT_THAT(names,
                ElementsAre("3 on 3", "C:\\A.TXT", "C:\\DOCS\\B.TXT", "D:\\C.BMP", "1 on 9", "C:\\LAST.TXT"));
    EXPECT_EQ(Get(list, "DroppedFilename", 0).text, ""); // outside the event

    // Made again for a style, it still takes drops.
    Set(list, "MultipleSel", Value::Boolean(true));
    EXPECT_TRUE(GetWindowLong(list->Window(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    names.clear();
    EXPECT_TRUE(Drop(list, {30, 5}, {"C:\\A.TXT"}));
    EXPECT_THAT(names, ElementsAre("1 on 0", "C:\\A.TXT"));
}

// With fewer items than rows, a drop at height 80 is below them all: it reports the last item,
// index 0 of one, or -1 when the list is empty.
TEST_F(TabbedPictureList, DropsOnAShortListAndWhereNoneAreTaken) {
    struct Case {
        const char* caption;
        const char* reported;
    };
    for (const Case c :
         {Case{"", "FileDropped(1, -1)"}, Case{"      Caption = \"only\"\n", "FileDropped(1, 0)"}}) {
        host::Control* list = RunList(std::string(c.caption) + "      WinfileDDrop = True\n");
        ASSERT_NE(list, nullptr);
        Record(list, "FileDropped");
        EXPECT_TRUE(Drop(list, {30, 80}, {"C:\\A.TXT"}));
        EXPECT_THAT(events_, ElementsAre(c.reported));
        events_.clear();
    }

    // Without WinfileDDrop the drop is refused; in design mode it is refused even with the
    // property on.
    host::Control* refusing = RunList(TenItems());
    ASSERT_NE(refusing, nullptr);
    EXPECT_FALSE(Drop(refusing, {30, 5}, {"C:\\A.TXT"}));

    Start(host::Mode::Design, "LOTHRIM2");
    host::Form* form = Open(TabListForm(TenItems() + "      WinfileDDrop = True\n"));
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(Drop(form->Find("List1"), {30, 5}, {"C:\\A.TXT"}));
}

TEST_F(TabbedPictureList, AHandlerThatClosesTheFormEndsTheDropCleanly) {
    host::Control* list = RunList(TenItems() + "      WinfileDDrop = True\n");
    ASSERT_NE(list, nullptr);
    host::Form* form = list->Parent();
    // The window and the point are taken before the drop, since the handler closes the form and
    // the last check still needs the handle.
    const HWND window = form->Window();
    const POINT at = OnForm(list, {30, 5});
    list->On(
        "FileDropped", [&](host::Event&) { Close(form); }, nullptr);
    // The drop counts as taken even though its handler closed the form.
    EXPECT_TRUE(desktop::DropFiles(window, at, std::vector<std::string>{"C:\\A.TXT"}));
    desktop::Settle();
    EXPECT_FALSE(IsWindow(window));
}

} // namespace
