/*
 * Drives whole forms through the host: text is written to a scratch file, opened, inspected
 * through properties and windows, saved, and closed. Most tests start a Design host, call Open,
 * and look controls up by name with Find. After closing a form or failing to open one, several of
 * them ask FormLeftovers whether anything it made is still alive. The helpers build the input in
 * memory: two tiny pictures and form texts of a chosen depth or width.
 */
#include "fixture.h"

#include <sys/resource.h>

#include <csignal>

namespace {

using host::Value;
using ::testing::HasSubstr;

// Every saved property, as saving writes it.
constexpr const char* kSaved = R"(Begin Form Order
   Caption = "Order " & Chr(9) & "¤"
   Width = 300
   Height = 200
   BackColor = &H8000000F
   Begin QySample Due
      Left = 8
      Top = 8
      Width = 120
      Height = 22
      Caption = "Due"
      BackColor = &H80000005
      ForeColor = &H00000080
      Enabled = True
      FontName = "MS Sans Serif"
      FontBold = False
      FontSize = 9.75
      TabStop = True
      Label = "say ""hi"""
      Count = 3
      Total = -70000
      Shown = True
      Tint = &H00C0C0C0
      Mode = 2
      Ratio = 0.5
      Image = "dot.bmp"
      Style = 4
      Help = &H00000000
      Tag = "t"
      DragMode = 0
      Seeded = 7
      MousePointer = 2
   End
   Begin Frame Page
      Left = 0
      Top = 40
      Width = 200
      Height = 100
      Visible = True
      BackColor = &H8000000F
      Begin QySample Inner
         Left = 2
         Top = 3
         Width = 50
         Height = 20
         Caption = ""
         BackColor = &H80000005
         ForeColor = &H80000008
         Enabled = False
         FontName = "MS Sans Serif"
         FontBold = True
         FontSize = 8.25
         TabStop = False
         Label = ""
         Count = 0
         Total = 0
         Shown = False
         Tint = &H00000000
         Mode = 0
         Ratio = 0
         Image = ""
         Style = 0
         Help = &H00000000
         Tag = ""
         DragMode = 1
         Seeded = 5
         MousePointer = 0
      End
   End
End
)";

// A 2 by 2 bitmap of one bit per pixel.
std::string Bitmap() {
    // 14 bytes of file header, 40 of info header and 8 of colours put the pixels at 62; two rows
    // padded to 4 bytes each end the file at 70. Bottom up, 0x40 is the bits 01, black then white,
    // and 0x80 is 10, white then black.
    const unsigned char bytes[] = {'B',  'M', 70, 0, 0,    0, 0, 0, 0, 0, 62,  0,   0,   0, // file header
                                   40,   0,   0,  0, 2,    0, 0, 0, 2, 0, 0,   0,   1,   0,
                                   1,    0,   0,  0, 0,    0, // info header
                                   8,    0,   0,  0, 0,    0, 0, 0, 0, 0, 0,   0,   0,   0,
                                   0,    0,   0,  0, 0,    0, 0, 0, 0, 0, 255, 255, 255, 0, // black, white
                                   0x40, 0,   0,  0, 0x80, 0, 0, 0};                        // rows, bottom up
    // The length is given because the data holds zero bytes: built from the pointer alone, the
    // string would end after the third byte.
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// A 2 by 2 icon of one bit per pixel: directory, entry, then the image with its mask.
std::string Icon() {
    // The directory takes 6 bytes and the entry 16, hence the image at 22. The image is 40 of
    // header, 8 of colours, 8 of colour rows and 8 of mask rows, 64 in all. Its header says height
    // 4 because the colours and the mask, 2 rows each, are counted together.
    const unsigned char bytes[] = {
        0,    0, 1, 0, 1,    0,                                                 // directory
        2,    2, 2, 0, 1,    0,   1,   0, 64, 0, 0, 0, 22, 0, 0, 0,             // entry: 64 bytes at 22
        40,   0, 0, 0, 2,    0,   0,   0, 4,  0, 0, 0, 1,  0, 1, 0, 0, 0, 0, 0, // twice the height
        0,    0, 0, 0, 0,    0,   0,   0, 0,  0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0,
        0,    0, 0, 0, 255,  255, 255, 0,  // black, white
        0xC0, 0, 0, 0, 0x40, 0,   0,   0,  // colours
        0x00, 0, 0, 0, 0x80, 0,   0,   0}; // mask
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

TEST_F(HostTest, LoadThenSaveGivesTheSameBytes) {
    Start(host::Mode::Design);
    // Written before the form is opened, since Image names it without a folder and it is read
    // while the form loads.
    File("dot.bmp", Bitmap());
    host::Form* form = Open(kSaved);
    ASSERT_NE(form, nullptr);
    EXPECT_THAT(LiveObjects(), ::testing::Contains("picture: 1 alive"));
    host::Control* inner = form->Find("Inner");
    EXPECT_EQ(GetParent(inner->Window()), form->Find("Page")->Window());
    // Inner is the third Begin inside the form, after Due and Page: nesting in a Frame does not
    // start a new count.
    EXPECT_EQ(GetDlgCtrlID(inner->Window()), 3);
    // The value in memory has one byte for each character: Chr(9) has become a tab and the sign
    // after it the byte A4. Saving has to turn both back into the form the file had.
    EXPECT_EQ(Get(form->Self(), "Caption"), Value::Text("Order \t\xA4"));
    RECT client;
    GetClientRect(form->Window(), &client);
    // Width and Height of a form measure its client area, without borders or caption.
    EXPECT_EQ(client, RectAt(0, 0, 300, 200));
    host::Failure failure;
    ASSERT_TRUE(form->Save(folder_ / "again.frm", &failure)) << failure.Message();
    // Comparing the whole text also fixes the order of properties, the indentation, the doubled
    // quotes and the way numbers are printed. Items and Secret are missing from it because the
    // sample does not mark them as saved.
    EXPECT_EQ(Read(folder_ / "again.frm"), kSaved);
    host_->CloseForm(form);
    EXPECT_THAT(FormLeftovers(), ::testing::IsEmpty());
    // The log is a global of the library, so it is emptied here rather than left for a later
    // reader.
    TakeLog();
}

// Reads back a control whose file gives one property only, in both modes. Seeded is the telling
// one: the sample assigns 5 itself only to a control placed in Design mode, yet an opened control
// must read 5, in Run mode too.
TEST_F(HostTest, LeftOutPropertiesKeepTheNewControlsValues) {
    for (const host::Mode mode : {host::Mode::Design, host::Mode::Run}) {
        Start(mode);
        host::Form* form = Open("Begin Form F\n   Begin QySample A\n      Count = 2\n   End\nEnd\n");
        ASSERT_NE(form, nullptr);
        host::Control* control = form->Find("A");
        EXPECT_EQ(Get(control, "Count"), Value::Number(2));
        EXPECT_EQ(Get(control, "Seeded"), Value::Number(5)); // made when the control is new
        EXPECT_EQ(Get(control, "Total"), Value::Number(0));
        EXPECT_EQ(Get(control, "ForeColor"), Value::Colour(0x80000008));
        EXPECT_EQ(Get(control, "FontSize"), Value::Real(8.25));
        EXPECT_EQ(Get(form->Self(), "Width"), Value::Number(400));
        host_->CloseForm(form);
        EXPECT_THAT(FormLeftovers(), ::testing::IsEmpty());
        TakeLog();
    }
}

// Only a control the designer has just placed is told it is new: one opened from a form, or made
// again, keeps a value that a new one would replace.
TEST_F(HostTest, OnlyAPlacedControlIsToldItIsNew) {
    Start(host::Mode::Design);
    host::Failure failure;
    host::Form* sheet = host_->NewForm("F", 200, 100, &failure);
    ASSERT_NE(sheet, nullptr) << failure.Message();
    host::Control* placed = sheet->Place("QySample", "A", RectAt(0, 0, 60, 20), &failure);
    ASSERT_NE(placed, nullptr) << failure.Message();
    EXPECT_EQ(Get(placed, "Seeded"), Value::Number(5));
    // 0 is the value to watch: a control told that it is new would set Seeded to 5 again, so a 0
    // that survives shows that it was not told.
    ASSERT_TRUE(placed->Set("Seeded", Value::Number(0), &failure)) << failure.Message();
    const Value first = Value::Number(0);
    // The sample answers RemoveItem by having its window recreated, whatever the argument is; the
    // item number only makes the call complete.
    ASSERT_TRUE(placed->Call("RemoveItem", std::span(&first, 1), &failure))
        << failure.Message(); // made again
    EXPECT_EQ(Get(placed, "Seeded"), Value::Number(0));
    host_->CloseForm(sheet);
    host::Form* form = Open("Begin Form F\n   Begin QySample A\n      Seeded = 0\n   End\nEnd\n");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Get(form->Find("A"), "Seeded"), Value::Number(0));
    host_->CloseForm(form);
    TakeLog();
}

// Frames inside frames, `depth` of them.
std::string Nested(int depth) {
    std::string text = "Begin Form F\n";
    for (int i = 0; i < depth; ++i) {
        text += "Begin Frame P" + std::to_string(i) + "\n";
    }
    for (int i = 0; i < depth; ++i) {
        text += "End\n";
    }
    return text + "End\n";
}

// Frames side by side, more than the desktop has windows for.
std::string SideBySide(int count) {
    std::string text = "Begin Form F\n";
    for (int i = 0; i < count; ++i) {
        text += "Begin Frame P" + std::to_string(i) + "\nEnd\n";
    }
    return text + "End\n";
}

TEST_F(HostTest, BrokenFormFilesNameTheirPlace) {
    Start(host::Mode::Design);
    // Each text is paired with a part of the message it must give. Lines count from 1, and a
    // missing End is reported on the line after the last. A size can fail alone, as 40000 does, or
    // only together with the other: 32767 is accepted for each side, but the area is refused, and
    // then the form's own Begin is named.
    const std::pair<std::string, std::string> cases[] = {
        {"Begin Form F\n", ":2: End is missing"},
        {"Caption = 1\n", ":1: the file must start with Begin Form"},
        {"Begin Form F\nEnd\nEnd\n", ":3: text after the form's End"},
        {"Begin Form F\n   Begin QyNothing A\n   End\nEnd\n", ":2: unknown control class QyNothing"},
        {"Begin Form F\n   Begin QySample A\n      Nothing = 1\n   End\nEnd\n",
         ":3: A.Nothing: no such property"},
        {"Begin Form F\n   Begin QySample A\n      Mode = 7\n   End\nEnd\n",
         ":3: A.Mode: 7 is outside 0 to 2"},
        {"Begin Form F\n   Begin QySample A\n      Label = \"open\n   End\nEnd\n",
         ":3: the text has no closing quote"},
        {"Begin Form F\n   Begin QySample A\n      Width = -4\n   End\nEnd\n",
         ":3: A.Width: -4 is not a place or size"},
        {"Begin Form F\n   Begin Frame A\n      Left = 1\n      Top = \"x\"\n   End\nEnd\n",
         ":4: A.Top: \"x\" is not a place or size"},
        {"Begin Form F\n   Caption = \"F\"\n   Height = 40000\nEnd\n",
         ":3: F.Height: 40000 is not a place or size"},
        {"Begin Form F\n   Width = 32767\n   Height = 32767\nEnd\n",
         ":1: F: 32767 by 32767 pixels is too large to draw"},
        {Nested(1001), ":1002: frames nested more than 1000 deep"},
        {"Begin Form F\n   Begin QySample A\n      Image = \"folder\"\n   End\nEnd\n",
         ":3: A.Image: " + (folder_ / "folder").string() + ": cannot read the picture: a folder, not a file"},
        {"Begin Form F\n   Begin QySample A\n      Image = \"/dev/zero\"\n   End\nEnd\n",
         ":3: A.Image: /dev/zero: cannot read the picture: not a regular file"},
        {"Begin Form F\n   Begin QySample A\n      Image = \"huge.bmp\"\n   End\nEnd\n", "larger than"},
        {"Begin Form F\n   Begin QySample A\n      Image = \"past.bmp\"\n   End\nEnd\n",
         "a malformed bitmap"},
        {"Begin Form F\n   Begin QySample A\n   End\n   Begin QySample a\n   End\nEnd\n",
         ":4: another control is named a"},
        {"Begin Form F\n   Begin QySample A\n      Begin QySample B\n      End\n   End\nEnd\n",
         ":3: only a Frame holds controls"},
        {"Begin Form F\n   Begin QySample A\n      Image = \"bad.bmp\"\n   End\nEnd\n",
         "not a bitmap or an icon"},
    };
    File("bad.bmp", "BMxxxx");
    // The table above only spells out the path; the folder has to exist before the loop opens the
    // form that names it.
    std::filesystem::create_directory(folder_ / "folder");
    // Sparse: refused by its size, before it is read.
    std::filesystem::resize_file(File("huge.bmp", Bitmap()), std::uintmax_t{1} << 32);
    std::string past = Bitmap();
    // Byte 10 is the lowest byte of the offset to the pixels and the ones above it are 0, so 62
    // becomes 70, the size of the file. The headers stay readable, but no pixel is left to read.
    past[10] = static_cast<char>(past.size()); // the pixels start at the end of the file
    File("past.bmp", past);
    for (const auto& [text, message] : cases) {
        const std::filesystem::path file = File("broken.frm", text);
        host::Failure failure;
        EXPECT_EQ(host_->OpenForm(file, &failure), nullptr) << text;
        EXPECT_THAT(failure.Message(), HasSubstr(message)) << text;
        // Checked after each text, not once at the end, so that a form given up halfway is blamed
        // on the case that left something behind. Window classes and libraries may stay, as they
        // belong to the host.
        EXPECT_THAT(FormLeftovers(), ::testing::IsEmpty()) << text;
    }
    // The control past the last window is named at its own Begin.
    host::Failure failure;
    // How many windows can be had is not fixed here, so the pattern accepts any frame and line.
    // What matters is that the frame is named and that the thousands made before it are gone
    // again.
    EXPECT_EQ(host_->OpenForm(File("broken.frm", SideBySide(33000)), &failure), nullptr);
    EXPECT_THAT(failure.Message(),
                ::testing::ContainsRegex(":[1-9][0-9]*: P[0-9]+: cannot create the frame"));
    EXPECT_THAT(FormLeftovers(), ::testing::IsEmpty());
    TakeLog();
}

// Saves over an existing file twice, first with writing cut short and then normally, and looks at
// both the contents and the permissions.
TEST_F(HostTest, AFailedSaveLeavesTheOldFileAndASaveKeepsItsPermissions) {
    Start(host::Mode::Design);
    host::Form* form = Open("Begin Form F\n   Begin QySample A\n   End\nEnd\n");
    ASSERT_NE(form, nullptr);
    const std::filesystem::path file = File("old.frm", "old");
    // A disk that fills up after a few bytes.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered. The hard one stays as it was, because an ordinary process
    // could not raise it again afterwards. 16 bytes are fewer than the form's text needs.
    const rlimit small{16, limit.rlim_max};
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it leaves
    // the write to fail with an error that Save can report. It is ignored before the limit is set
    // and restored after the limit is lifted, so there is no moment when the signal could strike.
    const auto previous = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    host::Failure failure;
    // The result is kept and checked only once the limit is lifted, since the limit holds for the
    // whole process and would also cut off test output that goes to a file.
    const bool saved = form->Save(file, &failure);
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, previous);
    EXPECT_FALSE(saved);
    EXPECT_THAT(failure.Message(), HasSubstr("cannot write the form"));
    EXPECT_EQ(Read(file), "old");
    // The two are form.frm, written by Open, and old.frm; a partly written file left beside them
    // would make three.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 2); // no scrap left

    // Narrower than what a new file gets, so a save that put a fresh file in place without copying
    // the permissions would show.
    std::filesystem::permissions(file,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ASSERT_TRUE(form->Save(file, &failure)) << failure.Message();
    EXPECT_THAT(Read(file), HasSubstr("Begin QySample A\n"));
    // The replacement keeps the old file's permissions; a new file is readable by all.
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ASSERT_TRUE(form->Save(folder_ / "new.frm", &failure)) << failure.Message();
    // Only the read bit for others is compared, as the remaining bits depend on the umask of the
    // process.
    EXPECT_EQ(std::filesystem::status(folder_ / "new.frm").permissions() &
                  std::filesystem::perms::others_read,
              std::filesystem::perms::others_read);
    host_->CloseForm(form);
    TakeLog();
}

// Follows the number of live pictures while one property changes from nothing to a bitmap, the
// same bitmap again, an icon and nothing. The count must never reach 2, whether or not the name
// changes.
TEST_F(HostTest, PicturesAreHeldByTheirProperty) {
    Start(host::Mode::Design);
    File("dot.bmp", Bitmap());
    host::Form* form = Open("Begin Form F\n   Begin QySample A\n   End\nEnd\n");
    ASSERT_NE(form, nullptr);
    host::Control* control = form->Find("A");
    Set(control, "Image", Value::Text("dot.bmp"));
    EXPECT_THAT(LiveObjects(), ::testing::Contains("picture: 1 alive"));
    Set(control, "Image", Value::Text("dot.bmp"));
    EXPECT_THAT(LiveObjects(), ::testing::Contains("picture: 1 alive")); // the old one released
    File("dot.ico", Icon());
    Set(control, "Image", Value::Text("dot.ico"));
    // The property reads back as the file name it was given, not as a handle or a full path.
    EXPECT_EQ(Get(control, "Image"), Value::Text("dot.ico"));
    EXPECT_THAT(LiveObjects(), ::testing::Contains("picture: 1 alive"));
    Set(control, "Image", Value::Text(""));
    // With no picture alive the census has no line for the kind at all, so the test looks for the
    // word and not for a count of 0.
    EXPECT_THAT(LiveObjects(), ::testing::Not(::testing::Contains(HasSubstr("picture"))));
    EXPECT_EQ(Get(control, "Image"), Value::Text(""));
    host_->CloseForm(form);
    TakeLog();
}

// The accepted side of the limit: 1000 frames load and save, while one more is refused in
// BrokenFormFilesNameTheirPlace. Names count from 0, so P999 is the innermost frame.
TEST_F(HostTest, FramesNestedAsDeepAsAFormHoldsLoadAndSave) {
    Start(host::Mode::Design);
    host::Form* form = Open(Nested(1000));
    ASSERT_NE(form, nullptr);
    host::Failure failure;
    ASSERT_TRUE(form->Save(folder_ / "deep.frm", &failure)) << failure.Message();
    EXPECT_THAT(Read(folder_ / "deep.frm"), HasSubstr("Begin Frame P999\n"));
    host_->CloseForm(form);
    TakeLog();
}

} // namespace
