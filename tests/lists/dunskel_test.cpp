// The file list, loaded through the host on drives of temporary folders: its three modes, the
// directory it publishes, the tree and its walking, the window made again, and its pictures.
#include "file_fixture.h"

#include <gmock/gmock.h>

namespace {

using host::Value;
using ::testing::ElementsAre;

// The height of a row in pixels, used to turn an item's index into a point: item 3 covers y from
// 54 to 71, so 3 * kItem + 5 = 59 falls inside it.
constexpr int kItem = 18;

// RunList takes property lines as a form file has them, each indented and ended by a newline.
// DataType picks the mode: 0 lists files, 1 shows the tree, 2 holds items the program adds. Tests
// that cover both list libraries call Run themselves.
class FileList : public FileFixture {
protected:
    host::Control* RunList(const std::string& lines) { return Run("DUNSKEL", "QyFList", lines); }
};

TEST_F(FileList, ANewListShowsTheTreeOfTheCurrentDirectory) {
    Start(host::Mode::Design, "DUNSKEL");
    host::Control* list = Place("QyFList", {10, 10, 160, 190});
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Get(list, "ItemHeight").number, 18);
    EXPECT_EQ(Get(list, "DataType").number, 1);
    EXPECT_EQ(Get(list, "InValue").text, "*.*");
    EXPECT_EQ(Get(list, "Sort"), Value::Boolean(true));
    EXPECT_EQ(Get(list, "ParentNotify"), Value::Boolean(true));
    EXPECT_EQ(Get(list, "TabStop"), Value::Boolean(true));
    EXPECT_EQ(Get(list, "Border3D"), Value::Boolean(true));
    EXPECT_EQ(Get(list, "ForeColor").number, 0);
    // A tree item is one character for its kind, two for its level, then the name. The kinds seen
    // in these tests are 3 for a drive, 2 for a drive that is not there, 0 for a directory on the
    // path and 1 for a subdirectory, so 101dos is a subdirectory at level 1.
    EXPECT_THAT(Items(list), ElementsAre("300c:", "101dos", "101windows"));
    // ListIndex answers for one item whether it is selected: -1 for yes, 0 for no. It is not the
    // index of the selection.
    EXPECT_EQ(Get(list, "ListIndex", 0).number, -1);
    EXPECT_EQ(Get(list, "OutValue").text, "c:\\");

    Set(list, "ItemHeight", Value::Number(5)); // a slip at design time: listed again, and measured
    EXPECT_EQ(Get(list, "ItemHeight").number, 18);
    EXPECT_EQ(SendMessage(list->Window(), LB_GETITEMHEIGHT, 0, 0), 18);
    EXPECT_EQ(Get(list, "ListCount").number, 3);
}

TEST_F(FileList, WithMultipleSelSetSelTogglesAndEventsCountTheSelected) {
    host::Control* list = RunList("      DataType = 0\n      InValue = \"c:\\*.*\"\n      MultipleSel = -1\n"
                                  "      StaticID = 79\n");
    ASSERT_NE(list, nullptr);
    const HWND label = Label(list, 79);
    // The test's own text makes any write to the label visible. With multiple selection a double
    // click must leave it alone, whereas a single-selection list puts the file name there.
    SetWindowText(label, "untouched");
    Record(list, "DblClick");
    // The three calls turn 3 on, 1 on and 3 off again, which leaves one item selected when the
    // double click comes.
    Set(list, "SetSel", Value::Number(3));
    Set(list, "SetSel", Value::Number(1));
    EXPECT_EQ(Get(list, "ListIndex", 3).number, -1);
    Set(list, "SetSel", Value::Number(3));
    EXPECT_EQ(Get(list, "ListIndex", 3).number, 0);
    PostMessage(list->Window(), WM_LBUTTONDBLCLK, 0, 0);
    desktop::Settle();
    EXPECT_THAT(events_, ElementsAre("DblClick(1)"));
    EXPECT_EQ(TextOf(label), "untouched");
}

TEST_F(FileList, FilesModeListsFilesOfTheKindsAskedWithTheirDirectory) {
    // These must be set before the list is loaded, as loading already lists the files. With no
    // attributes at all data.xyz drops out, while the hidden and the read-only file stay in.
    DosSetFileAttributes("C:\\DATA.XYZ", 0);                       // no kind at all
    DosSetFileAttributes("C:\\README", DOS_ATTRIBUTE_HIDDEN);      // hidden
    DosSetFileAttributes("C:\\NOTES.TXT", DOS_ATTRIBUTE_READONLY); // read-only
    host::Control* list = RunList("      DataType = 0\n      InValue = \"c:\\*.*\"\n      StaticID = 77\n");
    ASSERT_NE(list, nullptr);
    EXPECT_THAT(Items(list), ElementsAre("autoexec.bat", "budget.xls", "command.com", "notes.txt", "readme"));
    EXPECT_EQ(Get(list, "OutValue").text, "c:\\");

    // A label named after the listing hears of the next one.
    const HWND label = Label(list, 77);
    Set(list, "InValue", Value::Text("c:\\dos\\*.com"));
    EXPECT_THAT(Items(list), ElementsAre("edit.com"));
    EXPECT_EQ(Get(list, "OutValue").text, "c:\\dos");
    EXPECT_EQ(TextOf(label), "c:\\dos");

    Set(list, "InValue", Value::Text("")); // lists as *.*, here
    EXPECT_THAT(Items(list), ElementsAre("edit.com"));
}

TEST_F(FileList, TheTreeShowsAncestorsThenSubdirectories) {
    host::Control* list = RunList("      Sort = -1\n      InValue = \"c:\\dos\\util\"\n");
    ASSERT_NE(list, nullptr);
    // The row for an InValue gives the whole list expected, the one item selected in it and the
    // directory published afterwards.
    struct Case {
        const char* inValue;
        std::vector<std::string> items;
        int selected; // -1 for none
        const char* outValue;
    };
    const Case cases[] = {
        {"c:\\dos\\util", {"300c:", "001dos", "002util", "103backup"}, 2, "c:\\dos\\util\\"},
        {"c:\\dos", {"300c:", "001dos", "102old", "102util"}, 1, "c:\\dos\\"},
        {"c:\\DOS\\", {"300c:", "001dos", "102old", "102util"}, 1, "c:\\dos\\"},
        {"c:\\", {"300c:", "101dos", "101windows"}, 0, "c:\\"},
        // A file pattern: no subdirectories, nothing selected, the listed directory kept.
        {"c:\\dos\\*.txt", {"300c:", "001dos"}, -1, "c:\\"},
        {"d:", {"300d:", "101games"}, 0, "d:\\"},
        // No drive of that name: only what can be walked.
        {"q:\\dos", {"200q:"}, -1, "d:\\"},
    };
    for (const Case& c : cases) {
        Set(list, "InValue", Value::Text(c.inValue));
        EXPECT_EQ(Items(list), c.items) << c.inValue;
        for (int i = 0; i < static_cast<int>(c.items.size()); ++i) {
            // Every item is asked, not just the expected one, so a second selection would fail
            // too. With selected at -1 no index matches and all must answer 0.
            EXPECT_EQ(Get(list, "ListIndex", i).number, i == c.selected ? -1 : 0) << c.inValue << " " << i;
        }
        EXPECT_EQ(Get(list, "OutValue").text, c.outValue) << c.inValue;
    }
}

TEST_F(FileList, ADoubleClickOrEnterWalksTheTree) {
    host::Control* list = RunList("      InValue = \"c:\\dos\\util\"\n");
    ASSERT_NE(list, nullptr);
    Record(list, "DblClick");
    Record(list, "SelChange");
    events_.clear();
    // A click before the double click, as a real mouse sends them: y = 59 selects item 3, and the
    // double click then enters it.
    Click(list, {40, 3 * kItem + 5}); // backup
    Click(list, {40, 3 * kItem + 5}, desktop::MouseAction::DoubleDown);
    EXPECT_EQ(Get(list, "InValue").text, "c:\\dos\\util\\backup");
    // Once entered, backup is part of the path, so its kind changes from 1 to 0 while its level
    // stays 03.
    EXPECT_THAT(Items(list), ElementsAre("300c:", "001dos", "002util", "003backup"));
    EXPECT_THAT(events_, ::testing::Contains("DblClick(3)"));

    Set(list, "SetSel", Value::Number(1)); // dos, by Enter
    // Keys go to the window that has the focus, and SetSel only selects, so the list must be
    // focused before Enter or Space can reach it.
    list->Parent()->Focus(list, nullptr);
    desktop::KeyDown(VK_RETURN);
    desktop::KeyUp(VK_RETURN);
    desktop::Settle();
    EXPECT_EQ(Get(list, "InValue").text, "c:\\dos");
    EXPECT_EQ(Get(list, "OutValue").text, "c:\\dos\\");

    Set(list, "SetSel", Value::Number(0)); // the root, by Space
    desktop::Type(" ");
    desktop::Settle();
    // For the root InValue keeps the backslash, while dos above is given without one: c: alone
    // would not name the root directory.
    EXPECT_EQ(Get(list, "InValue").text, "c:\\");
}

// C:\D3 and 120 levels of A below it (245 characters), with SUB at the bottom: every level keeps its
// name and depth, is drawn at its depth, walks to its own path and publishes it whole.
TEST_F(FileList, EveryLevelOfADeepPathIsListedDrawnAndEntered) {
    // The folders are made in capitals and the path for the list is built beside them in lower
    // case, in which the list gives its names.
    std::filesystem::path folder = folder_ / "c" / "D3";
    std::string deep = "c:\\d3";
    for (int i = 0; i < 120; ++i) {
        folder /= "A";
        deep += "\\a";
    }
    std::filesystem::create_directories(folder / "SUB");
    Start(host::Mode::Run, "DUNSKEL");
    host::Form* form = Open(form_text::Form(
        "Board", 560, 220,
        form_text::Control("QyFList", "List1", {10, 10, 540, 190},
                           "      UseHorizScrollBar = -1\n      InValue = \"" + deep + "\"\n")));
    ASSERT_NE(form, nullptr);
    host::Control* list = form->Find("List1");
    const std::vector<std::string> items = Items(list);
    // One drive, d3, 120 times a, and sub make 123, so an item's index here is also its level.
    ASSERT_EQ(items.size(), 123U);
    EXPECT_EQ(items[1], "001d3");
    EXPECT_EQ(items[99], "099a");
    EXPECT_EQ(items[100], "0:0a"); // the tens count on past '9'
    EXPECT_EQ(items[121], "0<1a");
    // The tens are the character '0' plus level / 10: for level 121 that is 48 + 12 = 60, which is
    // '<', followed by the ones digit 1.
    EXPECT_EQ(items[122], "1<2sub");
    // The selection is on the directory InValue names, the last a, and not on sub below it.
    EXPECT_EQ(Get(list, "ListIndex", 121).number, -1);
    EXPECT_EQ(Get(list, "OutValue").text, deep + "\\");

    // SUB's picture stands at (122 + 1) x 4 pixels in, and nothing of it nearer the left.
    Set(list, "SetSel", Value::Number(122)); // in view above the scroll bar
    // The rectangle is asked for after the selection has scrolled item 122 into view; before that
    // its row would lie outside the window and there would be no pixels to read.
    RECT row{};
    SendMessage(list->Window(), LB_GETITEMRECT, 122, ToLParam(&row));
    const int y = (row.top + row.bottom) / 2;
    // Taken from the row itself, because the item is selected and its background need not be the
    // list's usual colour.
    const COLORREF background = PixelAt(list, {300, y}); // inside the focus frame
    // Counts the pixels from from up to but not including to that differ from the background,
    // along the one line through the middle of the row.
    auto drawn = [&](int from, int to) {
        int count = 0;
        for (int x = from; x < to; ++x) {
            count += PixelAt(list, {x, y}) != background ? 1 : 0;
        }
        return count;
    };
    EXPECT_GT(drawn(492, 510), 0);
    EXPECT_EQ(drawn(4, 490), 0);
    EXPECT_GT(SendMessage(list->Window(), LB_GETHORIZONTALEXTENT, 0, 0), 492 + 21 + 10); // past its name

    list->Parent()->Focus(list, nullptr);
    // Selects an item and enters it by keyboard. It relies on the focus given just above, and on
    // Settle to have the list rebuilt before it is looked at.
    auto enter = [&](int item) {
        Set(list, "SetSel", Value::Number(item));
        desktop::KeyDown(VK_RETURN);
        desktop::KeyUp(VK_RETURN);
        desktop::Settle();
    };
    enter(122);
    EXPECT_EQ(Get(list, "InValue").text, deep + "\\sub");
    // Entering sub lists the same path with sub now on it, so index 122 stays and only the kind
    // changes from 1 to 0.
    EXPECT_EQ(Get(list, "ListString", 122).text, "0<2sub");
    EXPECT_EQ(Get(list, "OutValue").text, deep + "\\sub\\"); // 250 characters
    enter(100);
    // Item 100 is the 99th a: five characters for c:\d3 and two for each \a make 5 + 99 * 2 = 203.
    EXPECT_EQ(Get(list, "InValue").text, deep.substr(0, 5 + 99 * 2));
    // The next a is now a subdirectory of the entered one, so it has kind 1, at level 101 written
    // as :1.
    EXPECT_EQ(Get(list, "ListString", 101).text, "1:1a");
}

TEST_F(FileList, AFolderThatVanishedWhileListedIsNotEntered) {
    host::Control* list = RunList("      Sort = -1\n      InValue = \"c:\\dos\"\n");
    ASSERT_NE(list, nullptr);
    ASSERT_THAT(Items(list), ElementsAre("300c:", "001dos", "102old", "102util"));
    // Removed behind the list's back: the item is still shown and can still be selected, so only
    // the double click finds out.
    std::filesystem::remove_all(folder_ / "c/DOS/OLD");
    Set(list, "SetSel", Value::Number(2));
    PostMessage(list->Window(), WM_LBUTTONDBLCLK, 0, 0);
    desktop::Settle();
    // InValue takes the path that was asked for even though it is gone. OutValue, which tells
    // where the list really is, stays at c:\dos\.
    EXPECT_EQ(Get(list, "InValue").text, "c:\\dos\\old");
    EXPECT_THAT(Items(list), ElementsAre("300c:", "001dos")); // nothing selected, nothing below
    EXPECT_EQ(Get(list, "ListIndex", 1).number, 0);
    EXPECT_EQ(Get(list, "OutValue").text, "c:\\dos\\");
}

TEST_F(FileList, SelectingAFileKeepsTheDirectoryAsOutValue) {
    host::Control* list = RunList("      DataType = 0\n      InValue = \"c:\\*.*\"\n      StaticID = 78\n");
    ASSERT_NE(list, nullptr);
    const HWND label = Label(list, 78);
    Record(list, "SelChange");
    Record(list, "DblClick");
    // A foreign text in OutValue shows that selecting an item publishes the directory afresh, and
    // does not merely leave it as it was.
    Set(list, "OutValue", Value::Text("elsewhere"));
    // y = 23 is in item 1, budget.xls.
    Click(list, {40, 1 * kItem + 5});
    EXPECT_THAT(events_, ElementsAre("SelChange(1)"));
    EXPECT_EQ(Get(list, "OutValue").text, "c:\\");

    Click(list, {40, 2 * kItem + 5});
    Click(list, {40, 2 * kItem + 5}, desktop::MouseAction::DoubleDown);
    // The label gets the name of the chosen file, while OutValue goes on holding the directory.
    EXPECT_EQ(TextOf(label), "command.com");
    EXPECT_THAT(events_, ::testing::Contains("DblClick(2)"));
}

TEST_F(FileList, MakingTheWindowAgainKeepsALongInValueWhole) {
    std::string deep = "c:";
    std::filesystem::path folder = folder_ / "c";
    for (int i = 0; i < 14; ++i) { // 128 characters
        // Counting from 100 keeps each name at exactly eight characters, LEVEL100 to LEVEL113, so
        // none needs a shortened name that would differ from the path built here. Each level adds
        // nine with its backslash: 2 + 14 * 9 = 128.
        const std::string name = "LEVEL" + std::to_string(100 + i);
        folder /= name;
        deep += "\\" + name;
    }
    std::filesystem::create_directories(folder);
    // Lowers the string in place, as the list is expected to publish it.
    AnsiLower(deep.data());
    host::Control* list = RunList("      InValue = \"" + deep + "\"\n");
    ASSERT_NE(list, nullptr);
    ASSERT_GT(deep.size(), 119U);
    // Changing MultipleSel makes the window again, and the path must come through that uncut.
    Set(list, "MultipleSel", Value::Boolean(true));
    EXPECT_EQ(Get(list, "InValue").text, deep);
    EXPECT_EQ(Get(list, "OutValue").text, deep + "\\");
    // The drive and the 14 levels; a path cut short would list fewer.
    EXPECT_EQ(Get(list, "ListCount").number, 15);
}

// Both file lists: a form opened at design time keeps an ItemHeight of 0 and every value beside it,
// and saves them again as they were.
TEST_F(FileList, OpenedAtDesignTimeAListKeepsItsValuesWhateverItsItemHeight) {
    const std::string values = "      ItemHeight = 0\n      DataType = 0\n      BackColor = 5\n"
                               "      Border3D = False\n      Sort = False\n      ParentNotify = False\n"
                               "      InValue = \"c:\\*.TXT\"\n";
    // Each pass starts the host anew with the library under test, and the same values must hold in
    // both.
    for (const auto& [library, className] :
         {std::pair{"DUNSKEL", "QyFList"}, std::pair{"DUNSKEL2", "QyTabFList"}}) {
        Start(host::Mode::Design, library);
        host::Form* form = Open(form_text::Form(
            "Board", 240, 220, form_text::Control(className, "List1", {10, 10, 160, 190}, values)));
        ASSERT_NE(form, nullptr) << className;
        host::Control* list = form->Find("List1");
        EXPECT_EQ(Get(list, "ItemHeight").number, 0) << className;
        EXPECT_EQ(Get(list, "DataType").number, 0) << className;
        EXPECT_EQ(Get(list, "BackColor").number, 5) << className;
        EXPECT_EQ(Get(list, "Border3D"), Value::Boolean(false)) << className;
        EXPECT_EQ(Get(list, "Sort"), Value::Boolean(false)) << className;
        EXPECT_EQ(Get(list, "ParentNotify"), Value::Boolean(false)) << className;
        // The pattern keeps its capitals, although the files it finds are listed in lower case.
        EXPECT_EQ(Get(list, "InValue").text, "c:\\*.TXT") << className;
        EXPECT_THAT(Items(list), ElementsAre("notes.txt")) << className;
        host::Failure failure;
        ASSERT_TRUE(form->Save(folder_ / "first.frm", &failure)) << failure.Message();
        ASSERT_NE(OpenFile(folder_ / "first.frm"), nullptr);
        ASSERT_TRUE(forms_.back()->Save(folder_ / "second.frm", &failure)) << failure.Message();
        // The second save is compared with the first and not with the text the form was opened
        // from, so the check is that nothing changes on the way through a file, whatever layout
        // Save uses.
        EXPECT_EQ(Read(folder_ / "second.frm"), Read(folder_ / "first.frm")) << className;
    }
}

// Both file lists keep one hidden directory label, however often their window is made again, and a
// list made again in Files mode shows the scroll bar that a full folder needs.
TEST_F(FileList, AWindowMadeAgainKeepsItsOneLabelAndScrolls) {
    std::filesystem::create_directories(folder_ / "c/MANY");
    // At 18 pixels a row, 25 files need 450 pixels, so the folder cannot fit without scrolling.
    for (int i = 0; i < 25; ++i) {
        std::ofstream(folder_ / ("c/MANY/FILE" + std::to_string(i) + ".TXT")) << "x";
    }
    // Counts the direct children by walking from the first to its next sibling until there is
    // none. Hidden windows are counted as well, which is how the label shows up.
    const auto children = [](HWND parent) {
        int count = 0;
        for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            ++count;
        }
        return count;
    };
    for (const auto& [library, className] :
         {std::pair{"DUNSKEL", "QyFList"}, std::pair{"DUNSKEL2", "QyTabFList"}}) {
        host::Control* list = Run(library, className, "      DataType = 0\n      InValue = \"c:\\*.XLS\"\n");
        ASSERT_NE(list, nullptr) << className;
        const HWND form = list->Parent()->Window();
        EXPECT_EQ(children(form), 2) << className; // the list and its label
        // Alternating the value makes each pass after the first a real change. A label left behind
        // at every remaking would push the count far above two.
        for (int i = 0; i < 20; ++i) {
            Set(list, "Sort", Value::Boolean(i % 2 == 0));
        }
        EXPECT_EQ(children(form), 2) << className;
        EXPECT_EQ(Get(list, "OutValue").text, "c:\\") << className;
        // Only budget.xls matches, so there is nothing to scroll yet. The bar has to appear once
        // the full folder is listed in the window that was made again.
        EXPECT_FALSE(GetWindowLong(list->Window(), GWL_STYLE) & WS_VSCROLL) << className;
        Set(list, "InValue", Value::Text("c:\\many\\*.*"));
        EXPECT_EQ(Get(list, "ListCount").number, 25) << className;
        EXPECT_TRUE(GetWindowLong(list->Window(), GWL_STYLE) & WS_VSCROLL) << className;
        EXPECT_EQ(Get(list, "OutValue").text, "c:\\many") << className;
    }
}

TEST_F(FileList, ItemsOutsideTheListAreNeitherSelectedNorNamed) {
    host::Control* list = RunList("      InValue = \"c:\\\"\n");
    ASSERT_NE(list, nullptr);
    // The root tree has three items, 0 to 2, so 3 is the first index past the end, and 32767 is
    // the largest a signed 16-bit number holds.
    for (const int i : {3, 400, 32767}) {
        EXPECT_EQ(Get(list, "ListIndex", i).number, 0) << i;
        EXPECT_EQ(Get(list, "ListString", i).text, "") << i;
    }
}

TEST_F(FileList, TheProgramsItemsShowTheirFirstFieldAndTheirTypesPicture) {
    host::Control* list = RunList("      DataType = 2\n      FilesDisplay = 2\n      Sort = -1\n");
    ASSERT_NE(list, nullptr);
    Call(list, "AddItem", {Value::Text("Budget;XLS")});
    Call(list, "AddItem", {Value::Text("Setup;EXE")});
    // The index given as second argument overrides sorting: sorted in, First would stand between
    // Budget and Setup.
    Call(list, "AddItem", {Value::Text("First;BMP"), Value::Number(0)}); // at its place, not sorted in
    EXPECT_THAT(Items(list), ElementsAre("First;BMP", "Budget;XLS", "Setup;EXE"));
    // PictureColour is asked for a colour that tells the expected picture from the others; a count
    // above zero means it was drawn.
    EXPECT_GT(PictureColour(list, 1, RGB(0, 0x80, 0), kItem), 0);    // the spreadsheet's green
    EXPECT_GT(PictureColour(list, 2, kBlue, kItem), 0);              // the program's title
    EXPECT_GT(PictureColour(list, 0, RGB(0x80, 0x80, 0), kItem), 0); // the picture's frame
    // An extension too long to be one matches nothing, not even the association its start has.
    Associate("bmpxy=viewer.exe ^.bmpxy\n");
    Call(list, "AddItem", {Value::Text("Long;BMPXYZ")});
    // BMPXYZ begins both with BMP, which has a picture, and with the associated bmpxy. Matching on
    // a cut-off extension would show a picture here.
    EXPECT_EQ(PictureColour(list, 3, RGB(0x80, 0x80, 0), kItem), 0);
    EXPECT_EQ(PictureColour(list, 3, kGrey, kItem), 0); // a blank page, no lines of text
    EXPECT_GT(PictureColour(list, 3, kWhite, kItem), 0);
    // An index of -1 removes every item.
    Call(list, "RemoveItem", {Value::Number(-1)});
    EXPECT_EQ(Get(list, "ListCount").number, 0);

    Set(list, "DataType", Value::Number(0));
    host::Failure failure; // Files mode leaves the method to the host, which offers none
    const Value ignored[] = {Value::Text("ignored")};
    EXPECT_FALSE(list->Call("AddItem", ignored, &failure));
    // The refused call added nothing, and the change to Files mode has not listed any files by
    // itself.
    EXPECT_EQ(Get(list, "ListCount").number, 0);
}

TEST_F(FileList, AWideItemWidensTheScrollRangeAndANarrowerOneLeavesIt) {
    struct Case {
        const char* library;
        const char* className;
    };
    for (const Case c : {Case{"DUNSKEL", "QyFList"}, Case{"DUNSKEL2", "QyTabFList"}}) {
        host::Control* list =
            Run(c.library, c.className, "      DataType = 2\n      UseHorizScrollBar = -1\n");
        ASSERT_NE(list, nullptr);
        // 61 characters, clearly wider than the second item's 31, so the two extents cannot be
        // confused.
        Call(list, "AddItem", {Value::Text("a" + std::string(60, 'w'))});
        const LRESULT wide = SendMessage(list->Window(), LB_GETHORIZONTALEXTENT, 0, 0);
        EXPECT_GT(wide, 300) << c.library;
        Call(list, "AddItem",
             {Value::Text("b" + std::string(30, 'w'))}); // wider than the list, painted after
        // Painting measures the items, so the narrower one must really be painted before the
        // extent is read again. A range set from the last item painted would have shrunk by then.
        Call(list, "Refresh");
        desktop::Settle();
        EXPECT_EQ(SendMessage(list->Window(), LB_GETHORIZONTALEXTENT, 0, 0), wide) << c.library;
    }
}

// The setting decides how a file gets its picture: 2 goes by a table of extensions, 1 by the
// associations, and 0 tells only programs from other files.
TEST_F(FileList, FilesDisplayChoosesByTableAssociationOrProgram) {
    Associate("txt=notepad.exe ^.txt\n");
    // Items: autoexec.bat, budget.xls, command.com, data.xyz, notes.txt, readme.
    struct Case {
        int filesDisplay;
        int item;
        COLORREF colour; // one the right picture has
        COLORREF absent; // one the others of the row have
    };
    constexpr COLORREF kLines = RGB(0x80, 0x80, 0x80); // the page's lines of text
    constexpr COLORREF kGreen = RGB(0, 0x80, 0);
    // budget.xls shows the difference: green by the table, a blank page under 1 because only txt
    // is associated, and a page with lines under 0. Programs are blue throughout. The absent
    // colour in each row rules out a wrong picture that happens to share the first colour.
    const Case cases[] = {
        {2, 0, kBlue, kLines},  {2, 1, kGreen, kLines}, {2, 4, kLines, kBlue},  {2, 3, kBlack, kLines},
        {2, 5, kBlack, kLines}, {1, 1, kBlack, kGreen}, {1, 4, kLines, kGreen}, {1, 2, kBlue, kLines},
        {0, 1, kLines, kGreen}, {0, 5, kLines, kBlue},  {0, 3, kLines, kBlue},  {0, 2, kBlue, kLines},
    };
    host::Control* list = RunList("      DataType = 0\n      InValue = \"c:\\*.*\"\n");
    ASSERT_NE(list, nullptr);
    // The cases name items by index, so they mean nothing unless the listing is exactly this one.
    ASSERT_THAT(Items(list),
                ElementsAre("autoexec.bat", "budget.xls", "command.com", "data.xyz", "notes.txt", "readme"));
    for (const Case& c : cases) {
        Set(list, "FilesDisplay", Value::Number(c.filesDisplay));
        // The new setting is judged by pixels, so the items are drawn again first.
        Call(list, "Refresh");
        EXPECT_GT(PictureColour(list, c.item, c.colour, kItem), 0) << c.filesDisplay << " " << c.item;
        EXPECT_EQ(PictureColour(list, c.item, c.absent, kItem), 0) << c.filesDisplay << " " << c.item;
    }
}

TEST_F(FileList, TheAreaBelowTheItemsTakesTheirBackground) {
    host::Control* list =
        RunList("      DataType = 0\n      InValue = \"c:\\dos\\*.*\"\n      BackColor = 10\n");
    ASSERT_NE(list, nullptr);
    // With a single row the items end at y = 18, which puts the point at y = 150 below them.
    ASSERT_EQ(Get(list, "ListCount").number, 1);
    const COLORREF pattern = PixelAt(list, {100, 5});
    EXPECT_NE(pattern, kWhite);
    EXPECT_EQ(PixelAt(list, {100, 150}), pattern);

    Set(list, "SetSel", Value::Number(0)); // highlighted, flat
    // The rectangle starts at x = 24, to the right of the picture, so only the text part of the
    // row is counted.
    EXPECT_GT(CountPixels(list, {24, 0, 140, kItem}, GetSysColor(COLOR_HIGHLIGHT)), 0);
}

TEST_F(FileList, ARealFolderListsThroughItsShortNames) {
    const std::filesystem::path c = folder_ / "c";
    // A long name with spaces and two dots, a name beyond ASCII and one that starts with a dot:
    // none is a DOS name as it stands, and each must still be listed under a short one.
    std::ofstream(c / "Quarterly Report.Draft.doc") << "x";
    std::ofstream(c / "caf\xC3\xA9.txt") << "x";
    std::ofstream(c / ".profile") << "x";
    std::filesystem::create_directories(c / "Locked Away");
    std::filesystem::permissions(c / "Locked Away", std::filesystem::perms::none);
    // This link leads back to the folder above it, so following it without end would never return.
    std::filesystem::create_directory_symlink(c, c / "DOS" / "LOOP");
    host::Control* list = RunList("      InValue = \"c:\\dos\"\n");
    ASSERT_NE(list, nullptr);
    Set(list, "DataType", Value::Number(0));
    Set(list, "InValue", Value::Text("c:\\*.*"));
    const std::vector<std::string> files = Items(list);
    // The six files the folder starts with and the three made here; the new directory and the link
    // are not files.
    EXPECT_EQ(files.size(), 9U);
    for (const std::string& name : files) {
        // Eight characters, a dot and three more make the longest DOS name.
        EXPECT_LE(name.size(), 12U) << name;
        // Each name is compared with a lowered copy of itself, so the check needs no knowledge of
        // the short names chosen.
        EXPECT_EQ(name, [&] {
            std::string lower = name;
            AnsiLower(lower.data());
            return lower;
        }()) << name;
    }
    Set(list, "DataType", Value::Number(1));
    // Entering the link and then the unreadable folder need only come to an end. Afterwards the
    // list must still show its drive.
    Set(list, "InValue", Value::Text("c:\\dos\\loop"));
    Set(list, "InValue", Value::Text("c:\\locked~1"));
    EXPECT_EQ(Get(list, "ListString", 0).text, "300c:");
    // Access is given back so that the folder can be opened again when the temporary folders are
    // cleared away.
    std::filesystem::permissions(c / "Locked Away", std::filesystem::perms::owner_all);
}

TEST_F(FileList, AnyInValueIsSurvived) {
    const std::string inValues[] = {"",
                                    "x",
                                    "\\",
                                    "\\\\",
                                    "c:",
                                    "*",
                                    ";;;",
                                    "c:\\..",
                                    "c:\\..\\..",
                                    "?:\\*.*",
                                    "\xFF\xFE:",
                                    "c:\\\\dos",
                                    std::string(1000, 'a'),
                                    "c:\\" + std::string(300, 'b') + "\\*.*",
                                    "windows\\system",
                                    "\\windows"};
    host::Control* list = RunList("");
    ASSERT_NE(list, nullptr);
    // Files mode first, then the tree, since each takes InValue apart for its own purpose.
    for (const int mode : {0, 1}) {
        Set(list, "DataType", Value::Number(mode));
        for (const std::string& inValue : inValues) {
            Set(list, "InValue", Value::Text(inValue));
            // The results are dropped on purpose: reading every item and the directory after each
            // odd input only has to work without a crash or a hang.
            Items(list);
            Get(list, "OutValue");
        }
    }
    Set(list, "DataType", Value::Number(2));
    Set(list, "FilesDisplay", Value::Number(2));
    Call(list, "RemoveItem", {Value::Number(-1)}); // the last listing's items stay until then
    for (const std::string& item : {std::string(""), std::string(";"), std::string(";;;"), std::string("a;"),
                                    std::string(1000, 'x') + ";XLS", std::string("\xFF;\xFE")}) {
        Call(list, "AddItem", {Value::Text(item)});
    }
    Call(list, "Refresh");
    EXPECT_EQ(Get(list, "ListCount").number, 6);
    // The long item was the fifth added and stands at index 4: 1000 characters and the four of
    // ;XLS make 1004.
    EXPECT_EQ(Get(list, "ListString", 4).text.size(), 1004U); // kept whole
}

} // namespace
