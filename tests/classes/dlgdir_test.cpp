/*
 * Checks how the directory-listing calls fill a list box or combo box, rewrite the caller's path
 * buffer and move the current drive and directory. The fixture builds a temporary tree and maps
 * two of its folders as drives; a test then lists into the form's child controls and reads the
 * outcome back through messages, window text and the DOS calls. The current directory carries over
 * from one call to the next within a test, so a relative path depends on the call before it.
 */
#include "classes_fixture.h"

#include "platform/dos.h"
#include "platform/kernel.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace classes_test {
namespace {

// Leaves out DDL_DIRECTORY and DDL_DRIVES, so the docs folder does not show in a listing of C:.
constexpr UINT kAnyFile = DDL_EXCLUSIVE | DDL_READONLY | DDL_HIDDEN | DDL_SYSTEM | DDL_ARCHIVE;

// Drives C: and D: on temporary folders, and a list box (1), a combo box (2) and a static (3) on the form.
class DlgDirTest : public ClassesTest {
protected:
    void SetUp() override {
        ClassesTest::SetUp();
        // mkdtemp writes the final name over the six X's in place, so root_ is taken from the
        // buffer only afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "quillory-dlgdir-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        for (const char* file : {"c/readme.txt", "c/Long Name File.doc", "c/docs/letter.txt", "d/data.bin"}) {
            std::filesystem::create_directories((root_ / file).parent_path());
            std::ofstream(root_ / file) << "x";
        }
        std::string error;
        ASSERT_TRUE(MapDrive('C', root_ / "c", DriveKind::Hard, &error)) << error;
        ASSERT_TRUE(MapDrive('D', root_ / "d", DriveKind::Floppy, &error)) << error;
        list_ = Child("ListBox", LBS_SORT | LBS_HASSTRINGS | WS_VSCROLL, RectAt(10, 10, 150, 150), 1);
        combo_ =
            Child("ComboBox", CBS_DROPDOWNLIST | CBS_SORT | CBS_HASSTRINGS, RectAt(170, 10, 150, 150), 2);
        static_ = Child("Static", SS_LEFT, RectAt(10, 170, 300, 20), 3);
    }

    // Drives are unmapped before their folders go. The error_code overload keeps a failed removal
    // from throwing.
    void TearDown() override {
        UnmapAllDrives();
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
        ClassesTest::TearDown();
    }

    static std::vector<std::string> Items(HWND window, UINT count, UINT get) {
        std::vector<std::string> items;
        for (int i = 0; i < SendMessage(window, count, 0, 0); ++i) {
            char text[64] = {};
            SendMessage(window, get, static_cast<WPARAM>(i), ToLParam(text));
            items.push_back(text);
        }
        return items;
    }

    std::string StaticText() {
        char text[64] = {};
        GetWindowText(static_, text, sizeof text);
        return text;
    }

    std::filesystem::path root_;
    HWND list_;
    HWND combo_;
    HWND static_;
};

TEST_F(DlgDirTest, ListsTheFilesInLowerCaseAndWritesTheDirectory) {
    // A stale entry, to show that listing empties the box first.
    SendMessage(list_, LB_ADDSTRING, 0, ToLParam("left over"));
    char path[64] = "c:\\*.*";
    ASSERT_TRUE(DlgDirList(top_, path, 1, 3, kAnyFile));
    EXPECT_EQ(Items(list_, LB_GETCOUNT, LB_GETTEXT),
              (std::vector<std::string>{"longna~1.doc", "readme.txt"}));
    EXPECT_EQ(StaticText(), "c:\\");
    EXPECT_STREQ(path, "*.*");
}

TEST_F(DlgDirTest, ADirectoryBecomesTheCurrentOne) {
    char path[64] = "C:\\DOCS";
    ASSERT_TRUE(DlgDirList(top_, path, 1, 3, DDL_EXCLUSIVE | DDL_DIRECTORY | DDL_DRIVES));
    EXPECT_EQ(Items(list_, LB_GETCOUNT, LB_GETTEXT), (std::vector<std::string>{"[-c-]", "[-d-]", "[..]"}));
    EXPECT_EQ(StaticText(), "c:\\docs");
    char current[64];
    ASSERT_TRUE(DosGetCurrentDirectory(0, current, sizeof current));
    EXPECT_STREQ(current, "C:\\DOCS");

    // Relative to it now; without DDL_EXCLUSIVE the read-write files come too.
    char files[64] = "*.txt";
    // Only the pattern is given, so it finds letter.txt in C:\DOCS. Static 0 means no directory
    // text is written.
    ASSERT_TRUE(DlgDirList(top_, files, 1, 0, DDL_DRIVES));
    EXPECT_EQ(Items(list_, LB_GETCOUNT, LB_GETTEXT),
              (std::vector<std::string>{"[-c-]", "[-d-]", "letter.txt"}));
}

TEST_F(DlgDirTest, AnotherDriveIsEnteredAndAPathThatNamesNothingFails) {
    char path[64] = "d:*.*";
    ASSERT_TRUE(DlgDirList(top_, path, 1, 3, kAnyFile));
    EXPECT_EQ(Items(list_, LB_GETCOUNT, LB_GETTEXT), std::vector<std::string>{"data.bin"});
    EXPECT_EQ(StaticText(), "d:\\");
    // Drives count from 1 for A:, so D: is 4.
    EXPECT_EQ(DosGetDrive(), 4);

    // A missing folder, an unmapped drive and a climb above the root: each failure must leave the
    // list, the buffer and the current drive as the successful call left them.
    for (const char* bad : {"c:\\nothere\\*.*", "q:*.*", "c:\\..\\..\\*.*"}) {
        char badPath[64];
        lstrcpy(badPath, bad);
        EXPECT_FALSE(DlgDirList(top_, badPath, 1, 3, kAnyFile)) << bad;
        EXPECT_EQ(Items(list_, LB_GETCOUNT, LB_GETTEXT), std::vector<std::string>{"data.bin"}) << bad;
        EXPECT_STREQ(badPath, bad);
        EXPECT_EQ(DosGetDrive(), 4) << bad;
    }
}

TEST_F(DlgDirTest, TheComboBoxListsDrives) {
    char path[64] = "*.*";
    ASSERT_TRUE(DlgDirListComboBox(top_, path, 2, 0, DDL_EXCLUSIVE | DDL_DRIVES));
    EXPECT_EQ(Items(combo_, CB_GETCOUNT, CB_GETLBTEXT), (std::vector<std::string>{"[-c-]", "[-d-]"}));
}

} // namespace
} // namespace classes_test
