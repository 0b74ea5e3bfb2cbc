// The tabbed file list, loaded through the host: what it adds to the file list (tab stops, its kept
// colours, File Manager drops) and where it differs (no sorting by default, no typed characters, any
// item height at design time).
#include "file_fixture.h"

#include <gmock/gmock.h>

namespace {

using host::Value;
using ::testing::ElementsAre;

constexpr int kItem = 18;

class TabbedFileList : public FileFixture {
protected:
    host::Control* RunList(const std::string& lines) {
        return Run("DUNSKEL2", "QyTabFList", lines, {10, 10, 200, 190});
    }

    bool Drop(host::Control* control, POINT point, const std::vector<std::string>& files) {
        const bool taken = desktop::DropFiles(control->Parent()->Window(), OnForm(control, point), files);
        desktop::Settle();
        return taken;
    }
};

TEST_F(TabbedFileList, ANewListIsATreeThatIsNotSorted) {
    Start(host::Mode::Design, "DUNSKEL2");
    host::Control* list = Place("QyTabFList", {10, 10, 160, 190});
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Get(list, "Sort"), Value::Boolean(false));
    EXPECT_EQ(Get(list, "DataType").number, 1);
    EXPECT_FALSE(GetWindowLong(list->Window(), GWL_STYLE) & LBS_SORT);
    EXPECT_THAT(Items(list), ElementsAre("300c:", "101dos", "101windows"));
    EXPECT_EQ(Get(list, "OutValue").text, "c:\\");

    Set(list, "ItemHeight", Value::Number(5)); // made again, and kept as it is
    EXPECT_EQ(Get(list, "ItemHeight").number, 5);
    EXPECT_EQ(SendMessage(list->Window(), LB_GETITEMHEIGHT, 0, 0), 5);
    EXPECT_EQ(Get(list, "ListCount").number, 3);
}

// ItemHeight set at design time makes the window again, whatever the value: the list is no new control
// for that, and keeps every value it had.
TEST_F(TabbedFileList, ItemHeightZeroAtDesignTimeKeepsEveryOtherValue) {
    Start(host::Mode::Design, "DUNSKEL2");
    host::Control* list = Place("QyTabFList", {10, 10, 160, 190});
    ASSERT_NE(list, nullptr);
    const std::pair<const char*, Value> values[] = {
        {"DataType", Value::Number(0)},
        {"MultipleSel", Value::Boolean(true)},
        {"DisableNoScroll", Value::Boolean(true)},
        {"BackColor", Value::Number(7)},
        {"Text3D", Value::Number(1)},
        {"StaticID", Value::Number(40)},
        {"Border3D", Value::Boolean(false)},
    };
    for (const auto& [name, value] : values) {
        Set(list, name, value);
    }
    Set(list, "ItemHeight", Value::Number(0));
    EXPECT_EQ(Get(list, "ItemHeight").number, 0);
    for (const auto& [name, value] : values) {
        EXPECT_EQ(Get(list, name).number, value.number) << name;
    }
}

// The tree below its 99th level, as the file list has it: names kept, the scroll range to the deepest.
TEST_F(TabbedFileList, ADeepTreeKeepsItsNamesAndScrollsToThem) {
    std::filesystem::path folder = folder_ / "c";
    std::string deep = "c:";
    for (int i = 0; i < 110; ++i) {
        folder /= "A";
        deep += "\\a";
    }
    std::filesystem::create_directories(folder);
    host::Control* list = RunList("      UseHorizScrollBar = -1\n      InValue = \"" + deep + "\"\n");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(Get(list, "ListCount").number, 111);
    EXPECT_EQ(Get(list, "ListString", 110).text, "0;0a");
    EXPECT_EQ(Get(list, "ListIndex", 110).number, -1);
    EXPECT_GT(SendMessage(list->Window(), LB_GETHORIZONTALEXTENT, 0, 0), 110 * 4 + 24);
    Set(list, "SetSel", Value::Number(100));
    PostMessage(list->Window(), WM_LBUTTONDBLCLK, 0, 0);
    desktop::Settle();
    EXPECT_EQ(Get(list, "InValue").text, deep.substr(0, 2 + 100 * 2));
}

TEST_F(TabbedFileList, ItemsLineUpAtTheTabStops) {
    host::Control* list = RunList("      DataType = 2\n");
    ASSERT_NE(list, nullptr);
    Call(list, "AddItem", {Value::Text("a\tb")});
    const RECT atStop = {24 + 120, 3, 24 + 130, kItem - 3}; // inside the focus rectangle
    Set(list, "TabList", Value::Number(120), 0);
    Call(list, "Refresh");
    desktop::Settle();
    EXPECT_GT(CountPixels(list, atStop, kBlack), 0);

    Set(list, "TabList", Value::Number(0), 0); // no stops, whatever the others hold
    Set(list, "TabList", Value::Number(40), 1);
    Call(list, "Refresh");
    desktop::Settle();
    EXPECT_EQ(CountPixels(list, atStop, kBlack), 0);
    Set(list, "TabList", Value::Number(5), 20); // beyond the slots: nothing
}

TEST_F(TabbedFileList, ASelectedItemKeepsItsEffectInTheHighlight) {
    host::Control* list =
        RunList("      DataType = 0\n      InValue = \"c:\\*.*\"\n      Text3D = 1\n      BackColor = 10\n");
    ASSERT_NE(list, nullptr);
    Set(list, "SetSel", Value::Number(0));
    const RECT text = {24, 0, 140, kItem};
    EXPECT_GT(CountPixels(list, text, GetSysColor(COLOR_HIGHLIGHT)), 0);
    EXPECT_GT(CountPixels(list, text, kWhite), 0); // the raised pass
    // The list box's own background below the items, not the pattern.
    EXPECT_NE(PixelAt(list, {100, 160}), PixelAt(list, {100, 2 * kItem + 5}));
}

TEST_F(TabbedFileList, NoTypedCharacterReachesTheListBox) {
    host::Control* list = RunList("      DataType = 0\n      InValue = \"c:\\*.*\"\n");
    ASSERT_NE(list, nullptr);
    list->Parent()->Focus(list, nullptr);
    Set(list, "SetSel", Value::Number(0));
    desktop::Type("r"); // readme, were it searched for
    desktop::Settle();
    EXPECT_EQ(Get(list, "ListIndex", 0).number, -1);
}

TEST_F(TabbedFileList, DroppedFilesNameTheItemUnderThePoint) {
    host::Control* list =
        RunList("      DataType = 0\n      InValue = \"c:\\*.*\"\n      WinfileDDrop = -1\n");
    ASSERT_NE(list, nullptr);
    std::vector<std::string> seen;
    list->On(
        "FileDropped",
        [&](host::Event& event) {
            std::string names;
            for (int i = 0; i < event.arguments[0].number; ++i) {
                names += Get(list, "DroppedFilename", i).text + " ";
            }
            seen.push_back(event.arguments[0].Print() + ", " + event.arguments[1].Print() + ": " + names);
        },
        nullptr);
    EXPECT_TRUE(Drop(list, {40, 3 * kItem + 5}, {"C:\\A.TXT", "C:\\B.TXT", "C:\\DOS"}));
    EXPECT_TRUE(Drop(list, {40, 170}, {"C:\\LAST.TXT"})); // below the last item
    EXPECT_THAT(seen, ElementsAre("3, 3: C:\\A.TXT C:\\B.TXT C:\\DOS ", "1, 5: C:\\LAST.TXT "));
    EXPECT_EQ(Get(list, "DroppedFilename", 0).text, ""); // outside the event

    host::Control* refusing = RunList("      DataType = 0\n");
    ASSERT_NE(refusing, nullptr);
    EXPECT_FALSE(Drop(refusing, {40, 5}, {"C:\\A.TXT"}));
}

TEST_F(TabbedFileList, ColoursAreKeptUntilTheyAreMadeAgain) {
    host::Control* list = RunList("      DataType = 0\n      InValue = \"c:\\*.*\"\n      BackColor = 10\n");
    ASSERT_NE(list, nullptr);
    const COLORREF pattern = PixelAt(list, {100, 2});
    Set(list, "BackColor", Value::Number(0));
    EXPECT_EQ(PixelAt(list, {100, 2}), GetSysColor(COLOR_WINDOW));
    Set(list, "ForeColor", Value::Colour(kRed));
    Set(list, "BackColor", Value::Number(10));
    EXPECT_EQ(PixelAt(list, {100, 2}), pattern);
    EXPECT_GT(CountPixels(list, {24, 0, 140, kItem}, kRed), 0);
    Set(list, "SysRefresh", Value::Number(1));
    EXPECT_GT(CountPixels(list, {24, 0, 140, kItem}, kRed), 0);
}

} // namespace
