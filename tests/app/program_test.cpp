// The program as a process: its lines, its files and its exit status, on small forms.
#include "program.h"
#include "tests/support/picture_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

namespace {

using program::Scratch;
using testing::HasSubstr;
using testing::StartsWith;

const char* const kNoteForm = "Begin Form Order\n"
                              "   Caption = \"Order\"\n"
                              "   Width = 200\n"
                              "   Height = 100\n"
                              "   Begin QyNote Memo\n"
                              "      Left = 8\n"
                              "      Top = 8\n"
                              "      Width = 120\n"
                              "      Height = 40\n"
                              "      Caption = \"Ship by Friday\"\n"
                              "   End\n"
                              "End\n";

TEST(Program, AnswersItsVersionAndHelp) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    program::Result version = program::Run({"--version"}, scratch);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "quillory 2.0.1\n");
    program::Result help = program::Run({"--help"}, scratch);
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.out, HasSubstr("describe"));
}

TEST(Program, BadUsageIsStatusTwo) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{},
                                               {"run"},
                                               {"run", "a.frm", "--windows-version", "3.0"},
                                               {"run", "a.frm", "--drive", "C=/nonexistent"}}) {
        program::Result result = program::Run(arguments, scratch);
        EXPECT_EQ(result.status, 2) << result.err;
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err, "");
    }
}

TEST(Program, GetsSetsAndSnapshotsHeadless) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    scratch.Write("order.frm", kNoteForm);
    program::Result result =
        program::Run({"run", "order.frm", "--design", "--headless", "--script", "-"}, scratch,
                     "get Memo.Caption\n"
                     "set Memo.Caption = \"Say \"\"¤\"\"\" & Chr(9) & 12\n"
                     "get Memo.Caption\n"
                     "get Memo.Width\n"
                     "set Order.Caption = Memo.Left  ' a number where a text is wanted\n"
                     "get Order.Caption\n"
                     "wait 250\n"
                     "snapshot \"order.png\"\n");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "Memo.Caption = \"Ship by Friday\"\n"
                          "Memo.Caption = \"Say \"\"¤\"\"\" & Chr(9) & \"12\"\n"
                          "Memo.Width = 120\n"
                          "Order.Caption = \"8\"\n");
    EXPECT_EQ(result.err, "");
    EXPECT_THAT(scratch.Read("order.png"), StartsWith("\x89PNG"));
}

TEST(Program, PrintsEventsAndRunsHandlersInsideThem) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    scratch.Write("edit.frm", "Begin Form Order\n   Width = 200\n   Height = 60\n"
                              "   Begin QyEdit Due\n      Left = 8\n      Top = 8\n      Width = 120\n"
                              "      Height = 22\n   End\nEnd\n");
    program::Result result = program::Run({"run", "edit.frm", "--headless", "--script", "-"}, scratch,
                                          "on Due.Change get Due.Text\n"
                                          "type \"ab\"\n"
                                          "key Backspace\n");
    EXPECT_EQ(result.status, 0) << result.err;
    // Each key is pressed and let go; the handler's line comes from inside the event.
    EXPECT_THAT(result.out, HasSubstr("event Due.KeyPress(98)\n"));
    EXPECT_THAT(result.out, HasSubstr("Due.Text = \"ab\"\nevent Due.Change()\n"));
    EXPECT_THAT(result.out, HasSubstr("event Due.KeyPress(8)\n"));
    EXPECT_THAT(result.out, HasSubstr("Due.Text = \"a\"\nevent Due.Change()\nevent Due.KeyUp(8, 0)\n"));
}

TEST(Program, PrintsBeepsAndMessageBoxesHeadless) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    scratch.Write("boxes.frm", "Begin Form Order\n   Width = 200\n   Height = 80\n"
                               "   Begin QyEdit Count\n      Width = 120\n      Height = 22\n"
                               "      DataType = 3\n      BeepIfError = True\n   End\n"
                               "   Begin QyText Label\n      Top = 40\n      Width = 120\n      Height = 22\n"
                               "      Multiline = True\n   End\nEnd\n");
    program::Result result = program::Run({"run", "boxes.frm", "--headless", "--script", "-"}, scratch,
                                          "type \"x\"\n"
                                          "set Label.Autosizing = True\n");
    EXPECT_EQ(result.status, 0) << result.err;
    // A letter in a numeric field rings; a box answers its default button at once and goes on.
    EXPECT_THAT(result.out, HasSubstr("event Count.KeyDown(88, 0)\nbeep\n"));
    EXPECT_THAT(result.out, HasSubstr("message \"BELQUIN.VBX\", \"Error!\" & Chr(10) & \"Can' t use "
                                      "Autosizing with Multiline controls.\"\n"));
}

TEST(Program, PlacesAndSavesAtDesignTime) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    scratch.Write("order.frm", kNoteForm);
    program::Result saved =
        program::Run({"run", "order.frm", "--design", "--headless", "--script", "-"}, scratch,
                     "save \"same.frm\"\n"
                     "place QyNote Extra 10, 60, 80, 30\n"
                     "get Extra.Top\n"
                     "save \"more.frm\"\n");
    ASSERT_EQ(saved.status, 0) << saved.err;
    EXPECT_EQ(saved.out, "Extra.Top = 60\n");
    EXPECT_THAT(scratch.Read("more.frm"), HasSubstr("Begin QyNote Extra"));

    // Loading what was saved and saving again gives the same bytes.
    program::Result again = program::Run({"run", "more.frm", "--design", "--headless", "--script", "-"},
                                         scratch, "save \"again.frm\"\n");
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(scratch.Read("again.frm"), scratch.Read("more.frm"));

    program::Result running = program::Run({"run", "order.frm", "--headless", "--script", "-"}, scratch,
                                           "get Memo.Caption\nsave \"x.frm\"\n");
    EXPECT_EQ(running.status, 1);
    EXPECT_EQ(running.out, "Memo.Caption = \"Ship by Friday\"\n");
    EXPECT_EQ(running.err, "<stdin>:2: save works only at design time (--design)\n");
    EXPECT_FALSE(std::filesystem::exists(scratch.Path() / "x.frm"));
}

TEST(Program, NamesTheLineOfABadScriptAndRunsNoneOfIt) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    scratch.Write("order.frm", kNoteForm);
    scratch.Write("bad.txt", "save \"x.frm\"\nset Memo.Caption = \"open\n");
    program::Result result =
        program::Run({"run", "order.frm", "--design", "--headless", "--script", "bad.txt"}, scratch);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "bad.txt:2: a text is not closed\n");
    EXPECT_FALSE(std::filesystem::exists(scratch.Path() / "x.frm"));

    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"get Nobody.Caption\n", "<stdin>:1: no control \"Nobody\" on the form\n"},
        {"\nwait -5\n", "<stdin>:2: wait wants milliseconds from 0 up\n"},
        // A handler for an event that never comes would wait in vain.
        {"on Memo.Click get Memo.Caption\n", "<stdin>:1: Memo.Click: no such event\n"},
        {"on Order.Load get Memo.Caption\n", "<stdin>:1: Order.Load: no such event\n"},
        {"mouse click Memo \"a\", 2\n", "<stdin>:1: expected a whole number for x\n"},
        {"snapshot \"no/such/folder/a.png\"\n",
         "<stdin>:1: cannot write no/such/folder/a.png: No such file or directory\n"},
    };
    for (const Case& c : cases) {
        program::Result failed =
            program::Run({"run", "order.frm", "--design", "--headless", "--script", "-"}, scratch, c.script);
        EXPECT_EQ(failed.status, 1) << c.script;
        EXPECT_EQ(failed.err, c.error);
    }

    program::Result missing =
        program::Run({"run", "order.frm", "--headless", "--script", "none.txt"}, scratch);
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "none.txt: cannot read the script: No such file or directory\n");
}

TEST(Program, ABadFormOrLibraryIsStatusOneWithItsPlace) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    scratch.Write("broken.frm", "Begin Form Order\n   Caption = \"Order\n");
    program::Result broken = program::Run({"run", "broken.frm", "--headless"}, scratch);
    EXPECT_EQ(broken.status, 1);
    EXPECT_THAT(broken.err, StartsWith("broken.frm:2: "));
    EXPECT_EQ(broken.out, "");

    program::Result missing = program::Run({"describe", "NOSUCH"}, scratch);
    EXPECT_EQ(missing.status, 1);
    EXPECT_THAT(missing.err, HasSubstr("NOSUCH"));
}

TEST(Program, FilesThatAreNoRegularFilesAreStatusOne) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    scratch.Write("order.frm", kNoteForm);
    scratch.Write("picture.frm", "Begin Form F\n   Begin QyBitmap Shown\n   End\nEnd\n");
    std::filesystem::create_directory(scratch.Path() / "folder");
    ASSERT_EQ(mkfifo((scratch.Path() / "fifo").c_str(), 0600), 0);
    const std::pair<std::string, std::string> cases[] = {{"folder", "a folder, not a file"},
                                                         {"fifo", "not a regular file"},
                                                         {"/dev/zero", "not a regular file"}};
    for (const auto& [name, why] : cases) {
        program::Result script = program::Run({"run", "order.frm", "--headless", "--script", name}, scratch);
        EXPECT_EQ(script.status, 1) << name;
        EXPECT_EQ(script.err, name + ": cannot read the script: " + why + "\n");
        program::Result form = program::Run({"run", name, "--headless"}, scratch);
        EXPECT_EQ(form.status, 1) << name;
        EXPECT_EQ(form.err, name + ": cannot open the form: " + why + "\n");
        program::Result picture = program::Run({"run", "picture.frm", "--headless", "--script", "-"}, scratch,
                                               "\nset Shown.Picture = \"" + name + "\"\n");
        EXPECT_EQ(picture.status, 1) << name;
        EXPECT_THAT(picture.err, StartsWith("<stdin>:2: Shown.Picture: ")) << name;
        EXPECT_THAT(picture.err, HasSubstr(why)) << name;
    }
}

TEST(Program, ReadsPastAByteOrderMark) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    scratch.Write("order.frm", std::string("\xEF\xBB\xBF") + kNoteForm);
    scratch.Write("script.txt", "\xEF\xBB\xBFget Memo.Caption\n");
    program::Result file =
        program::Run({"run", "order.frm", "--headless", "--script", "script.txt"}, scratch);
    EXPECT_EQ(file.status, 0) << file.err;
    EXPECT_EQ(file.out, "Memo.Caption = \"Ship by Friday\"\n");
    program::Result piped = program::Run({"run", "order.frm", "--headless", "--script", "-"}, scratch,
                                         "\xEF\xBB\xBFget Memo.Caption\n");
    EXPECT_EQ(piped.status, 0) << piped.err;
    EXPECT_EQ(piped.out, "Memo.Caption = \"Ship by Friday\"\n");
}

TEST(Program, AFailedSaveNamesTheLineOfTheScript) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    scratch.Write("order.frm", kNoteForm);
    std::filesystem::create_directory(scratch.Path() / "folder.frm");
    for (const std::string target : {"no/such/folder.frm", "folder.frm"}) {
        program::Result saved = program::Run({"run", "order.frm", "--design", "--headless", "--script", "-"},
                                             scratch, "get Memo.Left\nsave \"" + target + "\"\n");
        EXPECT_EQ(saved.status, 1) << target;
        EXPECT_THAT(saved.err, StartsWith("<stdin>:2: " + target + ": cannot ")) << target;
    }
}

// The file list's hidden label holds an identifier past the form's: the next control placed keeps its own.
TEST(Program, AControlPlacedAfterAFileListHasItsOwnIdentifier) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    scratch.Write("empty.frm", "Begin Form F\nEnd\n");
    std::filesystem::create_directory(scratch.Path() / "c");
    program::Result placed = program::Run(
        {"run", "empty.frm", "--design", "--headless", "--drive", "C=c", "--script", "-"}, scratch,
        "place QyFList Files 0, 0, 100, 100\n"
        "place QyText Where 100, 0, 100, 20\n"
        "place QyFList More 0, 100, 100, 100\n"
        "set Files.StaticID = 2\n"
        "set Files.InValue = \"C:\\*.*\"\n"
        "get Where.Caption\n"
        "get More.OutValue\n");
    EXPECT_EQ(placed.status, 0) << placed.err;
    EXPECT_EQ(placed.out, "Where.Caption = \"c:\\\"\nMore.OutValue = \"c:\\\"\n");
}

// The file header says where the pixels start; a gap before them is passed over.
TEST(Program, DrawsABitmapsPixelsFromWhereItsHeaderSays) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    const std::string plain =
        pictures::Bitmap(4, 4, [](int x, int y) { return x == y ? 0xFF0000U : 0x0000FFU; });
    std::string gapped = plain;
    gapped.insert(54, 10, '\x55');
    gapped[10] = 54 + 10;
    scratch.Write("plain.bmp", plain);
    scratch.Write("gapped.bmp", gapped);
    scratch.Write("picture.frm", "Begin Form F\n   Width = 40\n   Height = 40\n   Begin QyBitmap Shown\n"
                                 "      Width = 40\n      Height = 40\n   End\nEnd\n");
    for (const std::string name : {"plain", "gapped"}) {
        program::Result shown =
            program::Run({"run", "picture.frm", "--headless", "--script", "-"}, scratch,
                         "set Shown.Picture = \"" + name + ".bmp\"\nsnapshot \"" + name + ".png\"\n");
        ASSERT_EQ(shown.status, 0) << shown.err;
    }
    EXPECT_EQ(scratch.Read("gapped.png"), scratch.Read("plain.png"));
}

TEST(Program, DescribesALibrary) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    program::Result result = program::Run({"describe", "JOSKARN"}, scratch);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_THAT(result.out, StartsWith("class QyNote\nparent-class \"\"\n"));
    EXPECT_THAT(result.out, HasSubstr("\nproperty 0 CtlName standard\n"));
}

TEST(Program, MakesDriveCUnderTheDataFolder) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    scratch.Write("order.frm", kNoteForm);
    program::Result result = program::Run({"run", "order.frm", "--headless"}, scratch);
    EXPECT_EQ(result.status, 0) << result.err;
    // With the Windows directory, so that profile files can be written at once.
    EXPECT_TRUE(std::filesystem::is_directory(scratch.Path() / ".data" / "quillory" / "c" / "WINDOWS"));
}

TEST(Program, WithoutADisplayAWindowCannotOpen) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    scratch.Write("order.frm", kNoteForm);
    program::Result result = program::Run({"run", "order.frm"}, scratch);
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.err, HasSubstr("--headless"));
}

} // namespace

namespace {

// What ./run opens: the gallery loads and draws at design time and runs without a fault.
TEST(Program, RunsTheGallery) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    const std::string gallery = std::string(EXAMPLES) + "/gallery.frm";
    for (const char* mode : {"--design", ""}) {
        std::vector<std::string> arguments = {"run", gallery, "--headless", "--script", "-"};
        if (*mode != '\0') {
            arguments.emplace_back(mode);
        }
        const program::Result result = program::Run(arguments, scratch, "snapshot \"gallery.png\"\n");
        EXPECT_EQ(result.status, 0) << mode << result.err;
        EXPECT_THAT(scratch.Read("gallery.png"), StartsWith("\x89PNG")) << mode;
    }
}

// What ./run opens in a window: the gallery's script ties its controls together, as a user finds them.
TEST(Program, TheGallerysScriptSetsItsControlsToWork) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    const std::string examples = EXAMPLES;
    const std::string walk = "mouse click LevelSpin 30, 8\n"
                             "mouse click LevelSpin 30, 8\n"
                             "get Level.Value\n"
                             "mouse click TabFiles 20, 10\n"
                             "get PageNumbers.Visible\n"
                             "get PageFiles.Visible\n"
                             "mouse double Files 30, 5\n"
                             "get Facts.Caption\n"
                             "drop DropZone 10, 10, \"C:\\GALLERY.INI\"\n"
                             "get Status.Caption\n"
                             "key Alt+P\n"
                             "key Tab\n";
    const program::Result result =
        program::Run({"run", examples + "/gallery.frm", "--headless", "--script", "-"}, scratch,
                     scratch.Read(examples + "/gallery.script") + walk);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_THAT(result.out, HasSubstr("Level.Value = 2\n"));
    EXPECT_THAT(result.out, HasSubstr("PageNumbers.Visible = False\nPageFiles.Visible = True\n"));
    EXPECT_THAT(result.out, HasSubstr("Facts.Caption = \"20 bytes, dated "));
    EXPECT_THAT(result.out, HasSubstr("Status.Caption = \"Dropped: C:\\GALLERY.INI\"\n"));
    // A page chosen by its mnemonic takes the keyboard with it: Tab goes on to the page's first control.
    EXPECT_THAT(result.out, HasSubstr("event TabPictures.LostFocus()\nevent Colours.GotFocus()\n"));
    // The level is kept in the program's own drive, never beside the user's files.
    EXPECT_EQ(scratch.Read(".data/quillory/c/GALLERY.INI"), "[Gallery]\r\nLevel=2\r\n");
}

} // namespace
