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

// Many tests below load this form and compare its values in full, such as Memo.Left = 8 and the
// caption "Ship by Friday", so a change here has to be carried into their expected output.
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
    // The version is compared whole and has to change together with the program's, while the help
    // is only searched for one command.
    EXPECT_EQ(version.out, "quillory 2.0.1\n");
    program::Result help = program::Run({"--help"}, scratch);
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.out, HasSubstr("describe"));
}

TEST(Program, BadUsageIsStatusTwo) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    // No arguments at all, a run without a form, a version value that is refused, and a drive on a
    // folder that does not exist. a.frm is not written, so the last two must fail on their options
    // with status 2, not with the 1 that a form which cannot be opened gives further down.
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
    // Design mode prints no events here, so the output can be compared whole. It holds one line
    // for each get; set, wait and snapshot add nothing. The odd values test the way into a
    // property and back: a doubled quote stands for one quote, the sign outside ASCII has to
    // survive, and the number 12 joined to a text becomes text.
    program::Result result =
        program::Run({"run", "order.frm", "--design", "--headless", "--script", "-"}, scratch,
                     "get Memo.Caption\n"
                     "set Memo.Caption = \"Say \"\"¤\"\"\" & Chr(9) & 12\n"
                     "get Memo.Caption\n"
                     "get Memo.Width\n"
                     "set Order.Caption = Memo.Left  ' a number where a text is wanted\n"
                     "get Order.Caption\n"
                     "set Memo.vbxAbout... = 5  ' a name as a form file writes it\n"
                     "get Memo.vbxAbout...\n"
                     "wait 250\n"
                     "snapshot \"order.png\"\n");
    EXPECT_EQ(result.status, 0) << result.err;
    // A value is printed as a script could write it: quotes are doubled again, the tab comes out
    // as Chr(9), and the joined 12 is now "12" in quotes. Memo.Left is the number 8, but
    // Order.Caption holds text and so answers "8". The 5 comes back as eight hexadecimal digits.
    EXPECT_EQ(result.out, "Memo.Caption = \"Ship by Friday\"\n"
                          "Memo.Caption = \"Say \"\"¤\"\"\" & Chr(9) & \"12\"\n"
                          "Memo.Width = 120\n"
                          "Order.Caption = \"8\"\n"
                          "Memo.vbxAbout... = &H00000005\n");
    EXPECT_EQ(result.err, "");
    // Only the signature at the start of a PNG file is checked, not what was drawn. The
    // hexadecimal escape ends at the P because P is not a hexadecimal digit.
    EXPECT_THAT(scratch.Read("order.png"), StartsWith("\x89PNG"));
}

TEST(Program, PrintsEventsAndRunsHandlersInsideThem) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    scratch.Write("edit.frm", "Begin Form Order\n   Width = 200\n   Height = 60\n"
                              "   Begin QyEdit Due\n      Left = 8\n      Top = 8\n      Width = 120\n"
                              "      Height = 22\n   End\nEnd\n");
    // The handler is registered on the first line, before the typing, so it answers every later
    // change of Due. Typing "ab" changes the text twice, and Backspace takes it from "ab" to "a"
    // with a third change.
    program::Result result = program::Run({"run", "edit.frm", "--headless", "--script", "-"}, scratch,
                                          "on Due.Change get Due.Text\n"
                                          "type \"ab\"\n"
                                          "key Backspace\n");
    EXPECT_EQ(result.status, 0) << result.err;
    // Each key is pressed and let go; the event's line comes as it is raised, the handler's after it.
    EXPECT_THAT(result.out, HasSubstr("event Due.KeyPress(98)\n"));
    // Both lines are in one search text because they must be adjacent: the handler's answer
    // directly follows the event that caused it, and by then the property already has its new
    // value.
    EXPECT_THAT(result.out, HasSubstr("event Due.Change()\nDue.Text = \"ab\"\n"));
    EXPECT_THAT(result.out, HasSubstr("event Due.KeyPress(8)\n"));
    // KeyPress carries a character code, 98 for b and 8 for Backspace. Here the release of the key
    // has to come straight after the handler's line, which shows that the handler ran to its end
    // while the key was still down.
    EXPECT_THAT(result.out, HasSubstr("event Due.Change()\nDue.Text = \"a\"\nevent Due.KeyUp(8, 0)\n"));
}

TEST(Program, ArrayPropertiesTakeEveryIndexTheControlTakes) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    scratch.Write("lists.frm", "Begin Form Order\n   Width = 300\n   Height = 200\n"
                               "   Begin QyCombo Combo\n      Width = 120\n      InitialValue = -1\n   End\n"
                               "   Begin QyFCombo Files\n      Top = 30\n      Width = 120\n"
                               "      DataType = 2\n   End\n"
                               "   Begin QyList Pictures\n      Top = 60\n      Width = 120\n"
                               "      Height = 40\n   End\n"
                               "   Begin QyTabList Tabs\n      Top = 100\n      Width = 120\n"
                               "      Height = 40\n   End\n"
                               "   Begin QyFlxTxt Label\n      Top = 150\n      Width = 120\n"
                               "      Height = 20\n   End\n"
                               "   Begin QyDDrop Target\n      Left = 200\n   End\nEnd\n");
    // Each control is asked for an index below zero, where the control and not the script reader
    // decides what it means. Files is asked for ListIndex(-1) twice, before an item is selected
    // and after: SetSel = 0 selects the added item, so the answer goes from -1, which is True, to
    // 0. The set and call lines print nothing of their own, and the focus event at the top of the
    // output is the first control's on a running form.
    program::Result result = program::Run({"run", "lists.frm", "--headless", "--script", "-"}, scratch,
                                          "get Combo.ListIndex(-1)\n"
                                          "get Combo.ListString(-1)\n"
                                          "get Files.ListIndex(-1)\n"
                                          "get Pictures.ListString(-2)\n"
                                          "set Tabs.TabList(-1) = 5\n"
                                          "set Label.TabList(-1) = 5\n"
                                          "get Target.Filename(-1)\n"
                                          "call Files.AddItem \"Budget;XLS\"\n"
                                          "set Files.SetSel = 0\n"
                                          "get Files.ListIndex(-1)\n");
    EXPECT_EQ(result.status, 0) << result.err;
    // ListIndex(-1) is True exactly while nothing is selected.
    EXPECT_EQ(result.out, "event Combo.GotFocus()\n"
                          "Combo.ListIndex(-1) = -1\n"
                          "Combo.ListString(-1) = \"\"\n"
                          "Files.ListIndex(-1) = -1\n"
                          "Pictures.ListString(-2) = \"\"\n"
                          "Target.Filename(-1) = \"\"\n"
                          "Files.ListIndex(-1) = 0\n");

    // Indexes are held to the range of a signed 16-bit number: 32768 is one past its upper end and
    // -40000 lies below its lower one. The other two cases are an array without an index and an
    // index on a property that is not an array.
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"get Combo.ListString\n", "<stdin>:1: Combo.ListString: needs an index\n"},
        {"get Combo.ListString(32768)\n",
         "<stdin>:1: Combo.ListString: index 32768 is outside -32768 to 32767\n"},
        {"set Tabs.TabList(-40000) = 5\n",
         "<stdin>:1: Tabs.TabList: index -40000 is outside -32768 to 32767\n"},
        {"get Combo.ListCount(0)\n", "<stdin>:1: Combo.ListCount: is not an array\n"},
    };
    // Only the status and the error are compared. The form is running, so standard output may
    // already hold its focus event.
    for (const Case& c : cases) {
        program::Result failed =
            program::Run({"run", "lists.frm", "--headless", "--script", "-"}, scratch, c.script);
        EXPECT_EQ(failed.status, 1) << c.script;
        EXPECT_EQ(failed.err, c.error);
    }
    // A property that is only written says so at any index, at design time too.
    program::Result designed = program::Run({"run", "lists.frm", "--design", "--headless", "--script", "-"},
                                            scratch, "get Label.TabList(0)\n");
    EXPECT_EQ(designed.status, 1);
    EXPECT_EQ(designed.err, "<stdin>:1: Label.TabList: cannot be read\n");
}

TEST(Program, BoundsHowDeepHandlersAndValuesNest) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    scratch.Write("edit.frm", "Begin Form Order\n   Width = 200\n   Height = 60\n"
                              "   Begin QyEdit Due\n      Width = 120\n      Height = 22\n   End\nEnd\n");
    // A handler that raises its own event again is stopped, and named, before the stack runs out.
    program::Result looping = program::Run({"run", "edit.frm", "--headless", "--script", "-"}, scratch,
                                           "on Due.Change get Due.Text\n"
                                           "on Due.Change set Due.Text = \"y\"\n"
                                           "set Due.Text = \"x\"\n");
    EXPECT_EQ(looping.status, 1);
    EXPECT_EQ(looping.err, "<stdin>:2: Due.Change: events nested more than 100 deep inside their handlers\n");
    // So is one whose key raises its own event again, though no property is set.
    program::Result typing = program::Run({"run", "edit.frm", "--headless", "--script", "-"}, scratch,
                                          "on Due.KeyPress key A\nkey A\n");
    EXPECT_EQ(typing.status, 1);
    EXPECT_EQ(typing.err,
              "<stdin>:1: Due.KeyPress: events nested more than 100 deep inside their handlers\n");

    // Builds a nested script text with its line end: nested(2, "a(", "0", ")") gives "a(a(0))" and
    // a newline. An empty `close` suits handlers, which are only written one after another and
    // have nothing to shut.
    const auto nested = [](int depth, const std::string& open, const std::string& inner,
                           const std::string& close) {
        std::string text;
        for (int i = 0; i < depth; ++i) {
            text += open;
        }
        text += inner;
        for (int i = 0; i < depth; ++i) {
            text += close;
        }
        return text + "\n";
    };
    // Far past the limit of 100, so a reader that went down into each level before counting them
    // could run out of stack. The error has to come while the line is being read.
    const std::string deepValues = nested(30000, "Due.Border3D(", "0", ")");
    const std::string deepHandlers = nested(30000, "on Due.Change ", "get Due.Text", "");
    // The handler text is a whole statement already and starts with "on", so only the nested
    // values need a "get " before them.
    for (const std::string& script : {"get " + deepValues, deepHandlers}) {
        program::Result deep =
            program::Run({"run", "edit.frm", "--headless", "--script", "-"}, scratch, script);
        EXPECT_EQ(deep.status, 1);
        EXPECT_EQ(deep.err, "<stdin>:1: values and handlers nested more than 100 deep\n");
    }
    // As deep as that is read, and judged by the properties.
    program::Result within = program::Run({"run", "edit.frm", "--headless", "--script", "-"}, scratch,
                                          "get " + nested(100, "Due.Border3D(", "0", ")"));
    // Exactly 100 levels are still accepted: the error is now about the property and not about the
    // depth, so the limit itself is allowed and only what exceeds it is refused.
    EXPECT_EQ(within.status, 1);
    EXPECT_EQ(within.err, "<stdin>:1: Due.Border3D: is not an array\n");
}

TEST(Program, PrintsBeepsAndMessageBoxesHeadless) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    scratch.Write("boxes.frm", "Begin Form Order\n   Width = 200\n   Height = 80\n"
                               "   Begin QyEdit Count\n      Width = 120\n      Height = 22\n"
                               "      DataType = 3\n      BeepIfError = True\n   End\n"
                               "   Begin QyText Label\n      Top = 40\n      Width = 120\n      Height = 22\n"
                               "      Multiline = True\n   End\nEnd\n");
    // Count takes numbers and beeps on an error, and it has the focus as the first control, so the
    // typed letter goes to it. Label is already multiline, so turning on Autosizing brings up the
    // message box. The run has no one to close the box, and status 0 shows that the script did not
    // stop at it.
    program::Result result = program::Run({"run", "boxes.frm", "--headless", "--script", "-"}, scratch,
                                          "type \"x\"\n"
                                          "set Label.Autosizing = True\n");
    EXPECT_EQ(result.status, 0) << result.err;
    // A letter in a numeric field rings; a box answers its default button at once and goes on.
    EXPECT_THAT(result.out, HasSubstr("event Count.KeyDown(88, 0)\nbeep\n"));
    // The title and the text are printed as two values, with the line break written as Chr(10).
    // The space in "Can' t" belongs to the expected text and must stay.
    EXPECT_THAT(result.out, HasSubstr("message \"BELQUIN.VBX\", \"Error!\" & Chr(10) & \"Can' t use "
                                      "Autosizing with Multiline controls.\"\n"));
}

TEST(Program, PlacesAndSavesAtDesignTime) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    scratch.Write("order.frm", kNoteForm);
    // The four numbers after a placed name are left, top, width and height; Extra.Top answers 60,
    // the second of them. The run has to succeed before anything else is checked, since the next
    // one loads the more.frm it writes.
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
    // The comparison is between two saved files, not with the form written by hand above, whose
    // layout need not be the one that save produces.
    EXPECT_EQ(scratch.Read("again.frm"), scratch.Read("more.frm"));

    program::Result running = program::Run({"run", "order.frm", "--headless", "--script", "-"}, scratch,
                                           "get Memo.Caption\nsave \"x.frm\"\n");
    EXPECT_EQ(running.status, 1);
    EXPECT_EQ(running.out, "Memo.Caption = \"Ship by Friday\"\n");
    EXPECT_EQ(running.err, "<stdin>:2: save works only at design time (--design)\n");
    EXPECT_FALSE(std::filesystem::exists(scratch.Path() / "x.frm"));
}

// Frames and labels have no TabIndex: the indexes that a form saves count only the controls that have
// one, and read back as saved however the others lie between them.
TEST(Program, TabIndexesReadBackAsSavedBesideControlsWithout) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    // Gives one edit control, indented to stand inside the frame. Later is written first with
    // index 1 and First after it with 0, so the order in the file and the tab order disagree, and
    // a program that numbered the controls as they come would be caught.
    const auto edit = [](const char* name, int top, int tabIndex) {
        return std::string("      Begin QyEdit ") + name + "\n         Top = " + std::to_string(top) +
               "\n         Width = 60\n         Height = 20\n         TabIndex = " +
               std::to_string(tabIndex) + "\n      End\n";
    };
    scratch.Write("order.frm", "Begin Form Order\n   Width = 200\n   Height = 160\n"
                               "   Begin Frame Page\n      Width = 200\n      Height = 160\n"
                               "      Begin QyText Caption\n         Width = 60\n         Height = 20\n"
                               "      End\n" +
                                   edit("Later", 30, 1) + edit("First", 60, 0) + "   End\nEnd\n");
    // Placed is the third control with an index and gets 2. Asking for 99 leaves it at 2, the
    // highest there is with three such controls, and asking for 0 puts it in front, moving First
    // to 1 and Later to 2. once.frm is saved before Placed is added, so it holds only the two
    // original edits.
    program::Result opened =
        program::Run({"run", "order.frm", "--design", "--headless", "--script", "-"}, scratch,
                     "get First.TabIndex\nget Later.TabIndex\nsave \"once.frm\"\n"
                     "place QyEdit Placed 0, 90, 60, 20\nget Placed.TabIndex\n"
                     "set Placed.TabIndex = 99\nget Placed.TabIndex\nset Placed.TabIndex = 0\n"
                     "get First.TabIndex\nget Later.TabIndex\n");
    ASSERT_EQ(opened.status, 0) << opened.err;
    // Caption and Page take no number, although Caption stands in the file before both edits.
    // Counting it would make these indexes one too high.
    EXPECT_EQ(opened.out, "First.TabIndex = 0\nLater.TabIndex = 1\nPlaced.TabIndex = 2\n"
                          "Placed.TabIndex = 2\nFirst.TabIndex = 1\nLater.TabIndex = 2\n");
    program::Result again = program::Run({"run", "once.frm", "--design", "--headless", "--script", "-"},
                                         scratch, "save \"twice.frm\"\n");
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(scratch.Read("twice.frm"), scratch.Read("once.frm"));

    program::Result running =
        program::Run({"run", "once.frm", "--headless", "--script", "-"}, scratch, "key Tab\n");
    // First has the focus at the start because its index is 0, not because of its place in the
    // file, and Tab leads on to Later. The label between them in neither order receives an event.
    EXPECT_EQ(running.out, "event First.GotFocus()\nevent First.LostFocus()\nevent Later.GotFocus()\n");

    // The gallery mixes both kinds on three pages.
    const std::string gallery = std::string(EXAMPLES) + "/gallery.frm";
    for (const char* form : {"gallery-once.frm", "gallery-twice.frm"}) {
        // The first pass reads the gallery from the examples folder and writes gallery-once.frm to
        // the scratch folder; the second reads that copy and writes gallery-twice.frm. The order
        // of the names in the loop matters, as the second pass needs the file of the first.
        const std::string from = std::string(form) == "gallery-once.frm" ? gallery : "gallery-once.frm";
        program::Result saved = program::Run({"run", from, "--design", "--headless", "--script", "-"},
                                             scratch, "save \"" + std::string(form) + "\"\n");
        ASSERT_EQ(saved.status, 0) << saved.err;
    }
    // Comparing inside EXPECT_TRUE keeps a failure to the short message below, where EXPECT_EQ
    // would print both forms.
    EXPECT_TRUE(scratch.Read("gallery-twice.frm") == scratch.Read("gallery-once.frm"))
        << "the gallery saved again differs";
}

// A control takes only a name that a form file takes back, whether placed or renamed.
TEST(Program, AControlIsNamedOnlyAsAFormFileNamesIt) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    scratch.Write("order.frm", kNoteForm);
    // Letters outside ASCII in UTF-8, a dot, a digit in front, nothing at all, and a space inside.
    // The quotes are part of each entry, because both the script and the error message write the
    // name with them.
    for (const char* name : {"\"\xC3\x89t\xC3\xA9\"", "\"a.b\"", "\"1a\"", "\"\"", "\"a b\""}) {
        SCOPED_TRACE(name);
        // Keeps a file left by an earlier name from being taken for this one's in the check below.
        std::filesystem::remove(scratch.Path() / "renamed.frm");
        program::Result renamed =
            program::Run({"run", "order.frm", "--design", "--headless", "--script", "-"}, scratch,
                         std::string("set Memo.CtlName = ") + name + "\nsave \"renamed.frm\"\n");
        EXPECT_EQ(renamed.status, 1);
        EXPECT_EQ(renamed.err, std::string("<stdin>:1: Memo.CtlName: ") + name + " is not a name\n");
        EXPECT_FALSE(std::filesystem::exists(scratch.Path() / "renamed.frm"));
    }
    // The counterpart: a digit and an underscore are accepted after the first letter. The saved
    // form is then opened in a second run, which finds the control under its new name, so the name
    // survives the way through the file.
    program::Result renamed = program::Run({"run", "order.frm", "--design", "--headless", "--script", "-"},
                                           scratch, "set Memo.CtlName = \"Memo_2\"\nsave \"renamed.frm\"\n");
    ASSERT_EQ(renamed.status, 0) << renamed.err;
    program::Result opened =
        program::Run({"run", "renamed.frm", "--headless", "--script", "-"}, scratch, "get Memo_2.Caption\n");
    EXPECT_EQ(opened.status, 0) << opened.err;
    EXPECT_EQ(opened.out, "Memo_2.Caption = \"Ship by Friday\"\n");
}

TEST(Program, NamesTheLineOfABadScriptAndRunsNoneOfIt) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    scratch.Write("order.frm", kNoteForm);
    scratch.Write("bad.txt", "save \"x.frm\"\nset Memo.Caption = \"open\n");
    // Run makes the scratch folder the child's working folder, so bad.txt can be named without a
    // path, and the error repeats the name just as it was given.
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
        {"\nwait -5\n", "<stdin>:2: expected milliseconds from 0 to 2147483647, not -5\n"},
        // A handler for an event that never comes would wait in vain.
        {"on Memo.Click get Memo.Caption\n", "<stdin>:1: Memo.Click: no such event\n"},
        {"on Order.Load get Memo.Caption\n", "<stdin>:1: Order.Load: no such event\n"},
        {"mouse click Memo \"a\", 2\n", "<stdin>:1: expected a whole number for x, not \"a\"\n"},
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
    // The script as a whole could not be read, so the message gives its name without a line
    // number.
    EXPECT_EQ(missing.err, "none.txt: cannot read the script: No such file or directory\n");
}

// Output goes out in blocks, but never after an error that followed it.
TEST(Program, PrintedLinesComeBeforeTheErrorThatFollowsThem) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    scratch.Write("order.frm", kNoteForm);
    // Both streams go to one open file here, so the text lies there in the order in which the
    // program wrote it. Output still held back when the error was written would end up behind it.
    // With Run the two would be in separate files and their order could not be seen.
    program::Result result =
        program::RunTogether({"run", "order.frm", "--design", "--headless", "--script", "-"}, scratch,
                             "get Memo.Left\nget Memo.Top\nsnapshot \"no/such/folder/a.png\"\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "Memo.Left = 8\nMemo.Top = 8\n"
                          "<stdin>:3: cannot write no/such/folder/a.png: No such file or directory\n");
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
    // An unknown library is a failure of the work, status 1, and not bad usage, which is status 2.
    EXPECT_EQ(missing.status, 1);
    EXPECT_THAT(missing.err, HasSubstr("NOSUCH"));
}

TEST(Program, FilesThatAreNoRegularFilesAreStatusOne) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    scratch.Write("order.frm", kNoteForm);
    scratch.Write("picture.frm", "Begin Form F\n   Begin QyBitmap Shown\n   End\nEnd\n");
    std::filesystem::create_directory(scratch.Path() / "folder");
    // Opening a pipe like this for reading normally waits for a writer, and none ever comes. A
    // program that did not look at the kind of file first would hang the test.
    ASSERT_EQ(mkfifo((scratch.Path() / "fifo").c_str(), 0600), 0);
    // The last entry is an absolute path and so is not looked for in the scratch folder. It never
    // ends, so it has to be refused by its kind and not read until something goes wrong.
    const std::pair<std::string, std::string> cases[] = {{"folder", "a folder, not a file"},
                                                         {"fifo", "not a regular file"},
                                                         {"/dev/zero", "not a regular file"}};
    // Each name is tried in the three places where the program reads a file: as the script, as the
    // form, and as a picture set by a script. The first two messages are compared whole; the
    // picture's only by its start and its reason.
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
    // The mark is the three bytes EF BB BF. The conversion to std::string is needed because two
    // character pointers cannot be added.
    scratch.Write("order.frm", std::string("\xEF\xBB\xBF") + kNoteForm);
    // The escape for the last byte of the mark ends at the g. A script starting with a letter from
    // a to f would be drawn into the escape and would need its literal split there.
    scratch.Write("script.txt", "\xEF\xBB\xBFget Memo.Caption\n");
    program::Result file =
        program::Run({"run", "order.frm", "--headless", "--script", "script.txt"}, scratch);
    EXPECT_EQ(file.status, 0) << file.err;
    EXPECT_EQ(file.out, "Memo.Caption = \"Ship by Friday\"\n");
    // The same script through standard input, since the mark has to be passed over there as well
    // as in a file.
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
    // One target lies in a folder that does not exist, the other is itself a folder. Only the
    // start of the message is checked, up to "cannot", because what follows may differ between the
    // two.
    for (const std::string target : {"no/such/folder.frm", "folder.frm"}) {
        program::Result saved = program::Run({"run", "order.frm", "--design", "--headless", "--script", "-"},
                                             scratch, "get Memo.Left\nsave \"" + target + "\"\n");
        EXPECT_EQ(saved.status, 1) << target;
        EXPECT_THAT(saved.err, StartsWith("<stdin>:2: " + target + ": cannot ")) << target;
    }
}

// save and snapshot replace a file as an editor does: not one that is read-only, and through a link.
TEST(Program, SaveAndSnapshotRefuseReadOnlyFilesAndWriteThroughLinks) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    scratch.Write("order.frm", kNoteForm);
    for (const char* name : {"locked.frm", "locked.png", "kept.frm", "kept.png"}) {
        // The first letter chooses the mode: the locked files can only be read, the kept ones get
        // 0600, which is checked again after writing.
        chmod(scratch.Write(name, "old").c_str(), name[0] == 'l' ? 0444 : 0600);
        // The link holds just the bare name, which is resolved from the folder the link is in, so
        // link-kept.frm leads to kept.frm beside it.
        std::filesystem::create_symlink(name, scratch.Path() / ("link-" + std::string(name)));
    }
    // Replacing a file by renaming a new one over it needs permission on the folder only and would
    // succeed here. The refusal therefore depends on the program asking about the file itself.
    const std::pair<const char*, const char*> refusals[] = {
        {"save \"locked.frm\"\n", "<stdin>:1: locked.frm: cannot write the form: Permission denied\n"},
        {"snapshot \"locked.png\"\n", "<stdin>:1: cannot write locked.png: Permission denied\n"},
    };
    for (const auto& [script, error] : refusals) {
        program::Result refused =
            program::Run({"run", "order.frm", "--design", "--headless", "--script", "-"}, scratch, script);
        EXPECT_EQ(refused.status, 1) << script;
        EXPECT_EQ(refused.err, error);
    }
    // A refusal must also leave the old content in place, not a file already cut short.
    EXPECT_EQ(scratch.Read("locked.frm"), "old");
    EXPECT_EQ(scratch.Read("locked.png"), "old");
    program::Result written = program::Run({"run", "order.frm", "--design", "--headless", "--script", "-"},
                                           scratch, "save \"link-kept.frm\"\nsnapshot \"link-kept.png\"\n");
    EXPECT_EQ(written.status, 0) << written.err;
    // Three things have to hold after writing through a link: the link is still a link, its target
    // has new content, and the target keeps the mode 0600 it was given above. Writing a new file
    // over the link would break the first of these.
    for (const char* file : {"kept.frm", "kept.png"}) {
        EXPECT_TRUE(std::filesystem::is_symlink(scratch.Path() / ("link-" + std::string(file)))) << file;
        EXPECT_NE(scratch.Read(file), "old") << file;
        EXPECT_EQ(std::filesystem::status(scratch.Path() / file).permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << file;
    }
}

// The file list's hidden label holds an identifier past the form's: the next control placed keeps its own.
TEST(Program, AControlPlacedAfterAFileListHasItsOwnIdentifier) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    scratch.Write("empty.frm", "Begin Form F\nEnd\n");
    std::filesystem::create_directory(scratch.Path() / "c");
    // The drive's folder is given relative to the scratch folder, where the child runs. It is
    // empty, so what the lists see does not depend on the machine.
    program::Result placed = program::Run(
        {"run", "empty.frm", "--design", "--headless", "--drive", "C=c", "--script", "-"}, scratch,
        "place QyFList Files 0, 0, 100, 100\n"
        "place QyText Where 100, 0, 100, 20\n"
        "place QyFList More 0, 100, 100, 100\n"
        "set Files.StaticID = 2\n"
        "set Files.InValue = \"C:\\*.*\"\n"
        "get Where.Caption\n"
        "get More.OutValue\n");
    // Where is the second control placed, and StaticID = 2 has to find it: the folder then appears
    // in Where.Caption once Files gets a new InValue. More is a second file list placed after the
    // first, and its own OutValue must still answer.
    EXPECT_EQ(placed.status, 0) << placed.err;
    EXPECT_EQ(placed.out, "Where.Caption = \"c:\\\"\nMore.OutValue = \"c:\\\"\n");
}

// The file header says where the pixels start; a gap before them is passed over.
TEST(Program, DrawsABitmapsPixelsFromWhereItsHeaderSays) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    // A diagonal of one colour on a ground of another, so that pixels read from the wrong place
    // give a visibly different picture.
    const std::string plain =
        pictures::Bitmap(4, 4, [](int x, int y) { return x == y ? 0xFF0000U : 0x0000FFU; });
    std::string gapped = plain;
    // The two headers of a bitmap take 14 and 40 bytes, so the pixels of the plain file start at
    // 54. Ten bytes that belong to no pixel are put in there, moving the pixels to 64.
    gapped.insert(54, 10, '\x55');
    // Byte 10 is the lowest byte of the header's offset to the pixels. 64 fits into that one byte,
    // so the others can stay as they are.
    gapped[10] = 54 + 10;
    scratch.Write("plain.bmp", plain);
    scratch.Write("gapped.bmp", gapped);
    scratch.Write("picture.frm", "Begin Form F\n   Width = 40\n   Height = 40\n   Begin QyBitmap Shown\n"
                                 "      Width = 40\n      Height = 40\n   End\nEnd\n");
    // Each file is drawn by its own run on the same form, so the two snapshots can differ only
    // through the bitmap. Both must have been written before they are compared, or two missing
    // files would read as equal empty texts.
    for (const std::string name : {"plain", "gapped"}) {
        program::Result shown = program::Run(
            {"run", "picture.frm", "--headless", "--script", "-"}, scratch,
            "set Shown.Picture = \"" + name + ".bmp\"\ncall Shown.Refresh\nsnapshot \"" + name + ".png\"\n");
        ASSERT_EQ(shown.status, 0) << shown.err;
    }
    // A running bitmap shows a new picture at Refresh.
    EXPECT_EQ(scratch.Read("gapped.png"), scratch.Read("plain.png"));
}

TEST(Program, DescribesALibrary) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    program::Result result = program::Run({"describe", "JOSKARN"}, scratch);
    EXPECT_EQ(result.status, 0) << result.err;
    // The description starts with the first class, and a class without a parent still has its
    // line, with an empty name.
    EXPECT_THAT(result.out, StartsWith("class QyNote\nparent-class \"\"\n"));
    // The line end in front ties the text to the start of a line, so a longer line that merely
    // ends this way does not count.
    EXPECT_THAT(result.out, HasSubstr("\nproperty 0 CtlName standard\n"));
}

TEST(Program, MakesDriveCUnderTheDataFolder) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    scratch.Write("order.frm", kNoteForm);
    // No script is given, and the headless run still ends by itself with status 0.
    program::Result result = program::Run({"run", "order.frm", "--headless"}, scratch);
    EXPECT_EQ(result.status, 0) << result.err;
    // With the Windows directory, so that profile files can be written at once.
    EXPECT_TRUE(std::filesystem::is_directory(scratch.Path() / ".data" / "quillory" / "c" / "WINDOWS"));
}

// A new C: has the regional settings of a new installation, so that a mask shows as its users expect;
// a WIN.INI that is there, whatever the case of its name, stays as it is.
TEST(Program, ANewDriveCStartsWithTheRegionalSettings) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    // The focus is the first control's: a field with the focus shows its value unformatted.
    const std::string form = "Begin Form Order\n   Width = 200\n   Height = 60\n"
                             "   Begin QyEdit First\n      Width = 120\n      Height = 22\n   End\n"
                             "   Begin QyMask Price\n      Top = 30\n      Width = 120\n      Height = 22\n"
                             "      MaskType = 1\n      PositiveMask = \"###,##0.00\"\n   End\nEnd\n";
    scratch.Write("price.frm", form);
    // The value has both a thousand and a fraction, so that both separators appear in the text:
    // the mask turns 1234.5 into 1,234.50 with the settings of a new drive.
    const std::string script = "set Price.rValue = 1234.5\nget Price.Text\n";
    program::Result result =
        program::Run({"run", "price.frm", "--headless", "--script", "-"}, scratch, script);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_THAT(result.out, HasSubstr("Price.Text = \"1,234.50\"\n"));
    const std::string made = scratch.Read(".data/quillory/c/WINDOWS/WIN.INI");
    EXPECT_THAT(made, StartsWith("[intl]\r\n"));
    for (const char* key :
         {"sThousand=,", "sDecimal=.", "sDate=/", "sTime=:", "iDate=0", "sShortDate=M/d/yy"}) {
        // With a line end on both sides each setting has to be a complete line. "iDate=0" would
        // otherwise also be found in a line that went on after the 0. The header line ends with
        // the line end needed before the first setting.
        EXPECT_THAT(made, HasSubstr(std::string("\r\n") + key + "\r\n"));
    }

    for (const char* name : {"WINDOWS/WIN.INI", "WINDOWS/win.ini"}) {
        // This has the same path as `scratch`, so making it empties that folder, and each name
        // starts without the files of the one before. Nothing may be read through `scratch` from
        // here on.
        Scratch other;
        other.Write("price.frm", form);
        std::filesystem::create_directories(other.Path() / ".data/quillory/c/WINDOWS");
        // The separators are the other way round from a new drive's, so the same value now has to
        // appear as 1.234,50. That shows the file is read, not merely left alone.
        const std::string own = "[intl]\r\nsThousand=.\r\nsDecimal=,\r\n";
        other.Write(std::string(".data/quillory/c/") + name, own);
        result = program::Run({"run", "price.frm", "--headless", "--script", "-"}, other, script);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_THAT(result.out, HasSubstr("Price.Text = \"1.234,50\"\n")) << name;
        EXPECT_EQ(other.Read(std::string(".data/quillory/c/") + name), own) << name;
        // Exactly one entry in the folder. On a file system that tells cases apart, a program that
        // missed win.ini would have put a WIN.INI beside it, and this count would be 2.
        EXPECT_EQ(
            std::distance(std::filesystem::directory_iterator(other.Path() / ".data/quillory/c/WINDOWS"),
                          std::filesystem::directory_iterator{}),
            1)
            << name;
    }
}

// Alt with a letter that is no mnemonic is still the focus's key, with the Alt bit; a mnemonic's letter
// goes neither down nor up.
TEST(Program, AltKeysWithoutAMnemonicReachTheFocus) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    scratch.Write("keys.frm", "Begin Form Order\n   Width = 200\n   Height = 80\n"
                              "   Begin QyEdit Memo\n      Width = 120\n      Height = 22\n   End\n"
                              "   Begin QyTab Page\n      Top = 40\n      Width = 80\n      Height = 20\n"
                              "      Caption = \"&Page\"\n   End\nEnd\n");
    program::Result result = program::Run({"run", "keys.frm", "--headless", "--script", "-"}, scratch,
                                          "focus Memo\nkey Alt+Q\nkey Alt+F2\n");
    EXPECT_EQ(result.status, 0) << result.err;
    // The first number is the key, 18 for Alt and 81 for Q, and the second holds the keys held
    // with it, where 4 is Alt. The last event has 0 because Alt itself has just been let go.
    EXPECT_THAT(result.out, HasSubstr("event Memo.KeyDown(18, 4)\nevent Memo.KeyDown(81, 4)\n"
                                      "event Memo.KeyUp(81, 4)\nevent Memo.KeyUp(18, 0)\n"));
    // F2 is key 113 and takes the same way, so this does not hold for letters only.
    EXPECT_THAT(result.out, HasSubstr("event Memo.KeyDown(113, 4)\nevent Memo.KeyUp(113, 4)\n"));
    result =
        program::Run({"run", "keys.frm", "--headless", "--script", "-"}, scratch, "focus Memo\nkey Alt+P\n");
    EXPECT_EQ(result.status, 0) << result.err;
    // P is the mnemonic in the caption "&Page", and its key code is 80. The search leaves out the
    // event's name and the second number, so it covers the press as well as the release.
    EXPECT_THAT(result.out, testing::Not(HasSubstr("(80, ")));
}

TEST(Program, WithoutADisplayAWindowCannotOpen) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    scratch.Write("order.frm", kNoteForm);
    // Spawn passes no DISPLAY on, so the result is the same on a machine that has a screen. The
    // message must mention the option that would have helped.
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
        // An empty mode stands for the running form and must add nothing, since an empty text
        // would still reach the program as an argument of its own.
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
    // Continues where the gallery's script ends: two clicks on the spin control bring Level to 2,
    // a click on a tab changes the visible page, a double click on the list fills Facts, and a
    // dropped file is named in Status. Every step but the last two keys is followed by a get that
    // shows its effect; those keys show theirs through the focus events.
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
    // The gallery's script comes first because the walk relies on the controls already being tied
    // together. Read joins its argument to the scratch folder, but an absolute path replaces the
    // folder in such a join, which is how it can read from the examples.
    const program::Result result =
        program::Run({"run", examples + "/gallery.frm", "--headless", "--script", "-"}, scratch,
                     scratch.Read(examples + "/gallery.script") + walk);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_THAT(result.out, HasSubstr("Level.Value = 2\n"));
    EXPECT_THAT(result.out, HasSubstr("PageNumbers.Visible = False\nPageFiles.Visible = True\n"));
    // The size matches the GALLERY.INI compared at the end: "[Gallery]" and "Level=2" have 9 and 7
    // characters, and two line ends of 2 bytes each make 20. The date changes from run to run, so
    // the search stops before it.
    EXPECT_THAT(result.out, HasSubstr("Facts.Caption = \"20 bytes, dated "));
    EXPECT_THAT(result.out, HasSubstr("Status.Caption = \"Dropped: C:\\GALLERY.INI\"\n"));
    // A page chosen by its mnemonic takes the keyboard with it: Tab goes on to the page's first control.
    EXPECT_THAT(result.out, HasSubstr("event TabPictures.LostFocus()\nevent Colours.GotFocus()\n"));
    // The level is kept in the program's own drive, never beside the user's files.
    EXPECT_EQ(scratch.Read(".data/quillory/c/GALLERY.INI"), "[Gallery]\r\nLevel=2\r\n");
}

} // namespace
