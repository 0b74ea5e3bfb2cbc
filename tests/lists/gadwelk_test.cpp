// The file and drive combo box, loaded through the host on drives of temporary folders: its drives and
// files, the current drive and directory it reports and changes, the program's items, its pictures.
#include "file_fixture.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using host::Value;
using ::testing::ElementsAre;

// Left, top, right and bottom on the form, so the control is 160 wide; the pixel checks below use
// the control's own coordinates and reach x = 130, which stays inside it.
constexpr RECT kPlace = {10, 10, 170, 200};

class FileCombo : public FileFixture {
protected:
    // The caller's lines go last, after InitialValue = -1, so a test that gives its own
    // InitialValue has the property twice in the block and relies on the later one counting. The
    // result is null when the form doesn't open, so each caller asserts it first.
    host::Control* RunCombo(const std::string& lines) {
        return Run("GADWELK", "QyFCombo",
                   "      StaticHeight = 22\n      ItemHeight = 20\n      ListHeight = 150\n      "
                   "InitialValue = -1\n" +
                       lines,
                   kPlace);
    }

    static std::string CurrentDirectory() {
        char directory[260] = {};
        DosGetCurrentDirectory(0, directory, sizeof directory);
        return directory;
    }
};

TEST_F(FileCombo, ANewComboListsTheDrivesAloneWithNothingSelected) {
    // Design mode places the control without a block of properties, so the values read below are
    // its own defaults; RunCombo would supply several of them itself.
    Start(host::Mode::Design, "GADWELK");
    host::Control* combo = Place("QyFCombo", kPlace);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(Get(combo, "StaticHeight").number, 22);
    EXPECT_EQ(Get(combo, "ItemHeight").number, 20);
    EXPECT_EQ(Get(combo, "ListHeight").number, 150);
    EXPECT_EQ(Get(combo, "DataType").number, 1);
    EXPECT_EQ(Get(combo, "InitialValue").number, -1);
    EXPECT_EQ(Get(combo, "TextAlignment").number, 2);
    EXPECT_EQ(Get(combo, "InValue").text, "*.*");
    EXPECT_EQ(Get(combo, "Border3D"), Value::Boolean(true));
    EXPECT_EQ(Get(combo, "AutoSetSel"), Value::Boolean(false));
    EXPECT_THAT(Items(combo), ElementsAre("[-c-]", "[-d-]")); // and none of C:'s files
    EXPECT_EQ(Get(combo, "OutValue").text, "");
    EXPECT_EQ(Get(combo, "DriveValid"), Value::Boolean(false));
}

// With the fixture's C and D, the eleven drives are listed by letter: a is 0, c is 2, e is 4, j is
// 9 and k is 10. The indexes used below depend on that order.
TEST_F(FileCombo, AutoSetSelFindsTheCurrentDriveAndGotoDriveMovesThere) {
    std::string error;
    for (char letter = 'E'; letter <= 'J'; ++letter) {
        const std::filesystem::path folder = folder_ / std::string(1, letter);
        std::filesystem::create_directories(folder / "WORK");
        ASSERT_TRUE(MapDrive(letter, folder, DriveKind::Hard, &error)) << error;
    }
    ASSERT_TRUE(MapDrive('A', folder_ / "d", DriveKind::Floppy, &error)) << error;
    ASSERT_TRUE(MapDrive('B', folder_ / "d", DriveKind::Floppy, &error)) << error;
    ASSERT_TRUE(MapDrive('K', folder_ / "d", DriveKind::Network, &error)) << error;
    // The current drive and directory must be set before the combo is made, since AutoSetSel picks
    // its item from them while the list is filled.
    ASSERT_TRUE(DosSetDrive(10)); // J:, the tenth of the list
    ASSERT_TRUE(DosChangeDirectory("J:\\WORK"));
    host::Control* combo = RunCombo("      DataType = 1\n      AutoSetSel = -1\n");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(Get(combo, "ListCount").number, 11);
    // Item 9 is j; -1 is the answer for the selected item.
    EXPECT_EQ(Get(combo, "ListIndex", 9).number, -1);
    EXPECT_EQ(Get(combo, "OutValue").text, "j");
    EXPECT_EQ(Get(combo, "GetCurDir").text, "J:\\WORK\\");

    Record(combo, "SelChange");
    Set(combo, "SetSel", Value::Number(2)); // c, at its root
    // The notification a combo window sends its parent when the user picks an item, in the Win16
    // layout: identifier in wParam, window in the low word of lParam, code in the high word.
    // Exactly one event is expected, so SetSel by itself must raise none.
    SendMessage(combo->Parent()->Window(), WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(combo->Window())),
                MAKELONG(combo->Window().value, CBN_SELCHANGE));
    EXPECT_THAT(events_, ElementsAre("SelChange(2, \"c\")"));
    EXPECT_EQ(Get(combo, "DriveValid"), Value::Boolean(true));
    Set(combo, "GotoDrive", Value::Boolean(true));
    EXPECT_EQ(Get(combo, "GetCurDir").text, "C:\\");

    // Relisting selects the current drive again.
    Set(combo, "SetSel", Value::Number(0));
    // In drives mode the text is no pattern, but setting it still refills the list. Selecting a
    // did not make it current, so the selection goes from 0 back to c, the drive GotoDrive moved
    // to.
    Set(combo, "InValue", Value::Text("anything"));
    EXPECT_EQ(Get(combo, "OutValue").text, "c");

    std::filesystem::remove_all(folder_ / "E"); // a drive that is not ready
    // The item was listed while the folder existed, so it still answers its letter; DriveValid
    // alone tells that the drive can't be used.
    Set(combo, "SetSel", Value::Number(4));
    EXPECT_EQ(Get(combo, "OutValue").text, "e");
    EXPECT_EQ(Get(combo, "DriveValid"), Value::Boolean(false));
}

// The root's directories DOS and WINDOWS stay out of the list, as does the read-only file. The
// five names left are sorted, which makes command.com item 2, the InitialValue.
TEST_F(FileCombo, FilesModeListsThePatternAndKeepsALaterSelection) {
    DosSetFileAttributes("C:\\NOTES.TXT", DOS_ATTRIBUTE_READONLY); // read-only alone is not asked for
    host::Control* combo = RunCombo("      DataType = 0\n      InValue = \"\"\n      InitialValue = 2\n");
    ASSERT_NE(combo, nullptr);
    EXPECT_THAT(Items(combo), ElementsAre("autoexec.bat", "budget.xls", "command.com", "data.xyz", "readme"));
    EXPECT_EQ(Get(combo, "OutValue").text, "command.com");

    Set(combo, "InValue", Value::Text("c:\\*.*"));
    EXPECT_EQ(Get(combo, "OutValue").text, "command.com");
    Set(combo, "SetSel", Value::Number(0));
    Set(combo, "InValue", Value::Text("c:\\*.*"));
    EXPECT_EQ(Get(combo, "OutValue").text, ""); // a selection at the top is dropped

    // A pattern with a directory also makes that directory current, as GetCurDir shows.
    Set(combo, "InValue", Value::Text("c:\\dos\\*.com"));
    EXPECT_THAT(Items(combo), ElementsAre("edit.com"));
    EXPECT_EQ(Get(combo, "GetCurDir").text, "C:\\DOS\\");
}

TEST_F(FileCombo, TheProgramsItemsAreKeptWholeAndShownByTheirFirstField) {
    host::Control* combo =
        RunCombo("      DataType = 2\n      FilesDisplay = 2\n      InValue = \"c:\\*.*\"\n");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(Get(combo, "ListCount").number, 0);
    // 324 characters, so a fixed buffer of 256 or 300 anywhere on the way would cut the item and
    // fail the comparisons.
    const std::string longItem = std::string(320, 'z') + ";XLS";
    Call(combo, "AddItem", {Value::Text("Monthly;XLS")});
    Call(combo, "AddItem", {Value::Text(longItem)});
    Set(combo, "InValue", Value::Text("c:\\dos\\*.*")); // only stored
    EXPECT_THAT(Items(combo), ElementsAre("Monthly;XLS", longItem));
    EXPECT_EQ(Get(combo, "InValue").text, "c:\\dos\\*.*");

    // The same item is the same text wherever it is answered.
    Record(combo, "SelChange");
    Set(combo, "SetSel", Value::Number(1));
    SendMessage(combo->Parent()->Window(), WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(combo->Window())),
                MAKELONG(combo->Window().value, CBN_SELCHANGE));
    EXPECT_EQ(Get(combo, "OutValue").text, longItem);
    EXPECT_EQ(Get(combo, "ListString", 1).text, longItem);
    EXPECT_THAT(events_, ElementsAre("SelChange(1, \"" + longItem + "\")"));

    Set(combo, "SetSel", Value::Number(0));
    // Darker than the fixture's kGreen, which has 0xFF; CountPixels needs the exact colour.
    const COLORREF green = RGB(0, 0x80, 0); // the spreadsheet's
    EXPECT_GT(CountPixels(combo, {2, 0, 22, 22}, green), 0);
    // The field's text: what differs from the background at its right end, inside the focus rectangle.
    const auto inked = [&] {
        // Taken just right of the counted area, whose right edge is exclusive. The area is 100 by
        // 14, so 1390 pixels of this colour leave 10 inked.
        const COLORREF background = PixelAt(combo, {130, 11});
        return 100 * 14 - CountPixels(combo, {30, 4, 130, 18}, background);
    };
    EXPECT_GT(inked(), 0);
    // Split as fields are, a leading ";" separates nothing: the item shows "xls".
    Call(combo, "AddItem", {Value::Text(";XLS")});
    // Added without an index, the item may land anywhere, so its place is looked up.
    const std::vector<std::string> items = Items(combo);
    const auto at = std::find(items.begin(), items.end(), ";XLS") - items.begin();
    Set(combo, "SetSel", Value::Number(at));
    EXPECT_EQ(Get(combo, "OutValue").text, ";XLS");
    EXPECT_GT(inked(), 0);
    // An index of -1 empties the whole list.
    Call(combo, "RemoveItem", {Value::Number(-1)});
    EXPECT_EQ(Get(combo, "ListCount").number, 0);
}

TEST_F(FileCombo, EachDriveShowsThePictureOfItsKind) {
    struct Case {
        char letter;
        DriveKind kind;
        COLORREF present, absent;
    };
    // Hides the fixture's brighter kGreen within this test.
    constexpr COLORREF kGreen = RGB(0, 0x80, 0);
    constexpr COLORREF kYellow = RGB(0xFF, 0xFF, 0);
    // Each kind has a colour its picture must hold and one it must not, so another kind's picture
    // would not pass: a floppy needs red and no green, a hard disk the reverse.
    const Case cases[] = {
        {'A', DriveKind::Floppy, kRed, kGreen},
        {'C', DriveKind::Hard, kGreen, kRed},
        {'E', DriveKind::CdRom, kYellow, kGreen},
        {'N', DriveKind::Network, kCyan, kYellow},
        {'R', DriveKind::Ram, RGB(0xFF, 0xFF, 0xFF), kGreen},
    };
    std::string error;
    for (const Case& c : cases) {
        // SetUp has already mapped C. The others share one folder, so only the kind can make their
        // pictures differ.
        if (c.letter != 'C') {
            ASSERT_TRUE(MapDrive(c.letter, folder_ / "d", c.kind, &error)) << error;
        }
    }
    // A black background keeps the white counted for the RAM drive from coming from the field
    // itself.
    host::Control* combo = RunCombo("      DataType = 1\n      BackColor = 0\n");
    ASSERT_NE(combo, nullptr);
    ASSERT_THAT(Items(combo), ElementsAre("[-a-]", "[-c-]", "[-d-]", "[-e-]", "[-n-]", "[-r-]"));
    for (const Case& c : cases) {
        // Adding 0x20 makes the letter small: 'A' gives "[-a-]".
        const std::string entry = std::string("[-") + static_cast<char>(c.letter + 0x20) + "-]";
        const auto items = Items(combo);
        const auto at = std::find(items.begin(), items.end(), entry) - items.begin();
        Set(combo, "SetSel", Value::Number(at));
        EXPECT_GT(CountPixels(combo, {4, 2, 22, 20}, c.present), 0) << c.letter;
        EXPECT_EQ(CountPixels(combo, {4, 2, 22, 20}, c.absent), 0) << c.letter;
    }
}

TEST_F(FileCombo, AutoSearchInListOpensOnAnyCharacter) {
    host::Control* combo = RunCombo("      DataType = 1\n      AutoSearchInList = -1\n");
    ASSERT_NE(combo, nullptr);
    // Typed keys go to the focused control, so this comes before Type.
    combo->Parent()->Focus(combo, nullptr);
    Record(combo, "DropDown");
    Record(combo, "CloseUp");
    // The entries begin with "[", so the list opens on a character that starts none of them.
    desktop::Type("c");
    desktop::Settle();
    EXPECT_NE(SendMessage(combo->Window(), CB_GETDROPPEDSTATE, 0, 0), 0);
    desktop::KeyDown(VK_RETURN);
    desktop::KeyUp(VK_RETURN);
    desktop::Settle();
    EXPECT_EQ(SendMessage(combo->Window(), CB_GETDROPPEDSTATE, 0, 0), 0);
    EXPECT_THAT(events_, ElementsAre("DropDown()", "CloseUp()"));
}

TEST_F(FileCombo, AnyItemOrInValueIsSurvived) {
    host::Control* combo = RunCombo("      DataType = 1\n");
    ASSERT_NE(combo, nullptr);
    Record(combo, "SelChange");
    // Plain text, unfinished brackets, a drive that isn't mapped, bare separators and a byte
    // beyond ASCII. The \xFF escape ends at the hyphen, which is no hex digit.
    for (const char* item : {"x", "", "[-", "[-q-]", ";;", "[-\xFF-]"}) {
        // Index 0 puts each new item on top, where SetSel 0 then finds it.
        Call(combo, "AddItem", {Value::Text(item), Value::Number(0)});
        Set(combo, "SetSel", Value::Number(0));
        SendMessage(combo->Parent()->Window(), WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(combo->Window())),
                    MAKELONG(combo->Window().value, CBN_SELCHANGE));
        // The answers are dropped: the calls only have to return.
        Get(combo, "OutValue");
        Get(combo, "DriveValid");
        Set(combo, "GotoDrive", Value::Boolean(true));
    }
    // Checked before the loop below, whose file patterns can change the directory.
    EXPECT_EQ(Get(combo, "GetCurDir").text, "C:\\"); // no drive moved to
    for (const int mode : {0, 1}) {
        Set(combo, "DataType", Value::Number(mode));
        for (const std::string& inValue :
             {std::string(""), std::string("\\"), std::string("c:"), std::string(2000, 'q'),
              std::string("?:\\*.*"), std::string("c:\\..")}) {
            Set(combo, "InValue", Value::Text(inValue));
            // Reads every item back, so the refilled list is walked as well as built.
            Items(combo);
        }
    }
}

} // namespace
