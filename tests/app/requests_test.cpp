// What a script asks of the controls is done, or refused at its line with what is wrong: values that
// read back, method arguments, properties that cannot be set, focus, drops, places, whole numbers,
// Chr, NUL bytes and broken UTF-8.
#include "program.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using program::Scratch;
using testing::HasSubstr;

// The tests lean on these numbers and this order. Due.Left 110 and Due.Width 100 are the codes of
// "n" and "d" in the Chr test, and the width of 300 is the code that Chr must refuse. Due starts
// disabled, which the focus test needs, and Items is the control whose GotFocus event opens the
// output of a run. Change a value here and the expected texts below change with it.
const char* const kForm =
    "Begin Form Sheet\n   Width = 300\n   Height = 200\n"
    "   Begin QyGauge Meter\n      Width = 100\n      Height = 20\n   End\n"
    "   Begin QyList Items\n      Top = 30\n      Width = 100\n      Height = 60\n   End\n"
    "   Begin QyEdit Due\n      Left = 110\n      Width = 100\n      Height = 22\n"
    "      Enabled = False\n   End\n"
    "   Begin QyMask Amount\n      Left = 110\n      Top = 30\n      Width = 100\n"
    "      Height = 22\n   End\n"
    "   Begin Qy3D Look\n   End\n"
    "   Begin QyDDrop Target\n   End\n"
    "End\n";

// The error is the whole of what the program writes to its error stream, line end included. Both
// members are C strings, so a script with a NUL byte in it cannot be a Case and has to be passed
// to Run directly.
struct Case {
    const char* script;
    const char* error;
};

class Requests : public testing::Test {
protected:
    // A skip in SetUp also skips the test's body, so without a built program the tests are
    // reported as skipped and not as failed.
    void SetUp() override {
        if (!program::Available()) {
            GTEST_SKIP() << "the quillory program is not built yet";
        }
        scratch_.Write("sheet.frm", kForm);
    }

    // The "-" after --script goes with the script handed over as the last argument, and messages
    // then call it <stdin>. With design set, the same form is opened with --design, where no
    // GotFocus event is printed at the start.
    program::Result Run(const std::string& script, bool design = false) {
        std::vector<std::string> arguments = {"run", "sheet.frm", "--headless", "--script", "-"};
        if (design) {
            arguments.emplace_back("--design");
        }
        return program::Run(arguments, scratch_, script);
    }

    // Each script fails at its line with the message given.
    void ExpectRefused(std::initializer_list<Case> cases, bool design = false) {
        // Each case gets a run of its own, so a property changed by one script is back to its
        // value in sheet.frm for the next. The folder is shared, though: a file that one case
        // leaves there is seen by those after it.
        for (const Case& c : cases) {
            const program::Result result = Run(c.script, design);
            EXPECT_EQ(result.status, 1) << c.script;
            EXPECT_EQ(result.err, c.error) << c.script;
        }
    }

    // The framework builds a new fixture for each test, so files pass from run to run inside one
    // test, as again.frm does, but not from one test to another.
    Scratch scratch_;
};

// The largest Single is about 3.40282347e38. Both 3.4028234e38 and 3.4028235e38 lie nearest to it,
// so either one is stored as that value and printed as 3.4028235e+38, which reads back as the same
// Single.
TEST_F(Requests, TheLargestSinglePrintsAndSavesAsWhatReadsBack) {
    const program::Result saved = Run("set Meter.Maximum = 3.4028234e38\n"
                                      "set Meter.Minimum = -3.4028235e38\n"
                                      "get Meter.Maximum\n"
                                      "set Meter.Value = Meter.Maximum\n"
                                      "save \"again.frm\"\n",
                                      true);
    // The checks that follow read the file this run saves, so a failed run has to end the test
    // here.
    ASSERT_EQ(saved.status, 0) << saved.err;
    EXPECT_EQ(saved.out, "Meter.Maximum = 3.4028235e+38\n");
    // The six spaces belong to the match: they are the indent of a property inside a control that
    // is itself inside the form.
    EXPECT_THAT(scratch_.Read("again.frm"), HasSubstr("      Maximum = 3.4028235e+38\n"));
    EXPECT_THAT(scratch_.Read("again.frm"), HasSubstr("      Minimum = -3.4028235e+38\n"));
    // A second run opens the saved file, so the value has to survive being written and read again.
    // This run is without --design, hence the focus event ahead of the value.
    const program::Result opened =
        program::Run({"run", "again.frm", "--headless", "--script", "-"}, scratch_, "get Meter.Minimum\n");
    EXPECT_EQ(opened.status, 0) << opened.err;
    EXPECT_EQ(opened.out, "event Items.GotFocus()\nMeter.Minimum = -3.4028235e+38\n");
    // Halfway to the next power of two and beyond, a decimal rounds to no Single.
    ExpectRefused({{"set Meter.Maximum = 3.4028236e38\n",
                    "<stdin>:1: Meter.Maximum: 3.4028236e+38 is not a Single\n"}});
}

TEST_F(Requests, MethodArgumentsAreTakenAsPropertiesTakeThem) {
    // The list goes from "a" to "7", "a" when 7 is put at 0, then to "7", "b", "a" when "b" is put
    // at 1. Removing item 2 takes "a" away and leaves two. On the way a number is taken for a
    // text, and 1.0 for a whole number.
    const program::Result done = Run("call Items.AddItem \"a\"\n"
                                     "call Items.AddItem 7, 0\n"
                                     "call Items.AddItem \"b\", 1.0\n"
                                     "call Items.RemoveItem 2\n"
                                     "get Items.ListCount\n"
                                     "get Items.ListString(0)\n"
                                     "get Items.ListString(1)\n");
    EXPECT_EQ(done.status, 0) << done.err;
    EXPECT_THAT(done.out, HasSubstr("Items.ListCount = 2\nItems.ListString(0) = \"7\"\n"
                                    "Items.ListString(1) = \"b\"\n"));
    // The conversions go one way: AddItem takes 7 as a text, yet a quoted "1" is no number, and
    // True is no text. Arguments are counted from 1 in the messages.
    ExpectRefused({
        {"call Items.RemoveItem \"1\"\n",
         "<stdin>:1: Items.RemoveItem: argument 1 wants a number, not \"1\"\n"},
        {"call Items.AddItem \"z\", \"0\"\n",
         "<stdin>:1: Items.AddItem: argument 2 wants a number, not \"0\"\n"},
        {"call Items.AddItem True\n", "<stdin>:1: Items.AddItem: argument 1 wants a text, not True\n"},
        {"call Items.RemoveItem 1.5\n",
         "<stdin>:1: Items.RemoveItem: argument 1 wants a whole number, not 1.5\n"},
        // The control reads an Integer: 65536 would be item 0.
        {"call Items.RemoveItem 65536\n",
         "<stdin>:1: Items.RemoveItem: argument 1: 65536 is outside -32768 to 32767\n"},
        {"call Items.AddItem \"a\" & Chr(0) & \"b\"\n",
         "<stdin>:1: Items.AddItem: argument 1: a text cannot hold Chr(0)\n"},
        {"call Look.RemoveItem \"1\"\n",
         "<stdin>:1: Look.RemoveItem: argument 1 wants a number, not \"1\"\n"},
        // Offered, but with too few arguments for the control.
        {"call Look.AddItem \"ThunderQyMask\"\n",
         "<stdin>:1: Look.AddItem: the control refused its arguments\n"},
        {"call Meter.AddItem \"x\"\n", "<stdin>:1: Meter.AddItem: not offered by QyGauge\n"},
    });
}

TEST_F(Requests, APropertyThatCannotBeSetIsRefusedAtItsLine) {
    ExpectRefused({
        {"set Items.ListString(0) = \"x\"\n", "<stdin>:1: Items.ListString: cannot be set\n"},
        {"set Items.ListIndex(0) = True\n", "<stdin>:1: Items.ListIndex: cannot be set\n"},
        {"set Target.Filename(0) = \"C:\\A.TXT\"\n", "<stdin>:1: Target.Filename: cannot be set\n"},
        {"\nset Items.ListCount = 3\n", "<stdin>:2: Items.ListCount: cannot be set at run time\n"},
    });
    ExpectRefused({{"set Items.ListString(0) = \"x\"\n", "<stdin>:1: Items.ListString: cannot be set\n"}},
                  true);
}

TEST_F(Requests, OnlyAControlThatIsEnabledAndShownTakesTheFocus) {
    ExpectRefused({
        {"focus Due\n", "<stdin>:1: Due is disabled and cannot have the focus\n"},
        {"set Amount.Visible = False\nfocus Amount\n",
         "<stdin>:2: Amount is hidden and cannot have the focus\n"},
    });
    // Disabled while it has the focus, a field loses it and its text stays as it was.
    const program::Result typed = Run("set Due.Enabled = True\n"
                                      "focus Due\n"
                                      "type \"12\"\n"
                                      "set Due.Enabled = False\n"
                                      "type \"34\"\n"
                                      "key Delete\n"
                                      "get Due.Text\n");
    // Typing and pressing a key after the field is disabled is no error: the script runs to its
    // end with status 0.
    EXPECT_EQ(typed.status, 0) << typed.err;
    EXPECT_THAT(typed.out, HasSubstr("Due.Text = \"12\"\n"));
}

TEST_F(Requests, ADropNamesOnlyWhatIsOnTheProgramsDrives) {
    // This folder is what the program sees as drive C:, so the file and folder made in it are
    // C:\A.TXT and C:\DOCS to the script. They have to exist before the run that drops them.
    const std::filesystem::path drive = scratch_.Path() / ".data" / "quillory" / "c";
    std::filesystem::create_directories(drive / "DOCS");
    // The stream is a temporary, closed at the end of the statement, so the file is complete on
    // disk before the program starts.
    std::ofstream(drive / "A.TXT") << "a";
    // The handler has to be in place before the drop that sets it off. The event carries the
    // number of names dropped, 2, while Filename counts from 0, so index 1 is the second name,
    // C:\DOCS.
    const program::Result dropped = Run("on Target.FileDropped get Target.Filename(1)\n"
                                        "drop Target 250, 150, \"C:\\A.TXT\", \"C:\\DOCS\"\n");
    EXPECT_EQ(dropped.status, 0) << dropped.err;
    EXPECT_EQ(dropped.out, "event Items.GotFocus()\nevent Target.FileDropped(2)\n"
                           "Target.Filename(1) = \"C:\\DOCS\"\n");
    // One bad name refuses the drop even when a good one stands before it, as with Q:\X.TXT. In
    // the last case the name up to the NUL is C:\A.TXT, which exists, so only a check for the NUL
    // itself can refuse it.
    ExpectRefused({
        {"drop Target 250, 150, \"/etc/passwd\"\n",
         "<stdin>:1: \"/etc/passwd\": no such file or folder on the program's drives\n"},
        {"drop Target 250, 150, \"C:\\..\\..\\..\\etc\\passwd\"\n",
         "<stdin>:1: \"C:\\..\\..\\..\\etc\\passwd\": no such file or folder on the "
         "program's drives\n"},
        {"drop Target 250, 150, \"C:\\A.TXT\", \"Q:\\X.TXT\"\n", "<stdin>:1: \"Q:\\X.TXT\": no drive Q:\n"},
        {"drop Target 250, 150, \"\"\n", "<stdin>:1: \"\" names no file to drop\n"},
        {"drop Target 250, 150, \"C:\\NONE.TXT\"\n",
         "<stdin>:1: \"C:\\NONE.TXT\": no such file or folder on the program's drives\n"},
        {"drop Target 250, 150, \"C:\\A.TXT\" & Chr(0) & \"x\"\n",
         "<stdin>:1: a file's name cannot hold Chr(0)\n"},
    });
}

TEST_F(Requests, PlaceJudgesAPlaceAsAFormFileDoes) {
    // The left edge takes the lowest 16-bit value and the width the highest. A height of 0.4 is
    // accepted and reads back as 0, so a fraction is rounded here and not refused as it is for an
    // index.
    const program::Result placed = Run("place QyEdit Field -32768, 0, 32767, 0.4\n"
                                       "get Field.Left\nget Field.Width\nget Field.Height\n",
                                       true);
    EXPECT_EQ(placed.status, 0) << placed.err;
    EXPECT_EQ(placed.out, "Field.Left = -32768\nField.Width = 32767\nField.Height = 0\n");
    // The four values are left, top, width and height, and each case spoils one of them. A place
    // may be negative but a size may not: -32768 passes as a left edge above, while -5 fails as a
    // width.
    ExpectRefused(
        {
            {"place QyEdit X 40000, 1, 50, 20\n", "<stdin>:1: X.Left: 40000 is not a place or size\n"},
            {"place QyEdit X 1, -32769, 50, 20\n", "<stdin>:1: X.Top: -32769 is not a place or size\n"},
            {"place QyEdit X 1, 1, -5, 20\n", "<stdin>:1: X.Width: -5 is not a place or size\n"},
            {"place QyEdit X 1, 1, 5, 1e20\n", "<stdin>:1: X.Height: 1e+20 is not a place or size\n"},
            {"place QyEdit X 1, 1, \"5\", 20\n", "<stdin>:1: X.Width: \"5\" is not a place or size\n"},
        },
        true);
    EXPECT_FALSE(std::filesystem::exists(scratch_.Path() / "x.frm"));
}

TEST_F(Requests, ChrWaitAndIndexesTakeWholeNumbers) {
    // Due.Left is 110, &H41 is 65, 66.0 counts as 66 and Due.Width is 100, which gives "n", "A",
    // "B" and "d". The longest wait allowed is almost 25 days in milliseconds, so the run can only
    // come back if that time is not really spent.
    const program::Result whole =
        Run("set Amount.Tag = Chr(Due.Left) & Chr(&H41) & Chr(66.0) & Chr(Due.Width)\n"
            "get Amount.Tag\n"
            "call Items.AddItem \"a\"\n"
            "get Items.ListString(0.0)\n"
            "wait 2147483647\n");
    EXPECT_EQ(whole.status, 0) << whole.err;
    EXPECT_THAT(whole.out, HasSubstr("Amount.Tag = \"nABd\"\nItems.ListString(0) = \"a\"\n"));
    // 2147483648 is one past the longest wait accepted above. A fraction is refused here and not
    // rounded, and each message names what the number was for: milliseconds, an index or a mouse
    // position.
    ExpectRefused({
        {"wait 2147483648\n", "<stdin>:1: expected milliseconds from 0 to 2147483647, "
                              "not 2147483648\n"},
        {"wait 1.5\n", "<stdin>:1: expected a whole number for milliseconds, not 1.5\n"},
        {"get Items.ListString(1.5)\n", "<stdin>:1: expected a whole number for an index, not 1.5\n"},
        {"mouse click Due 1, 40000\n", "<stdin>:1: expected y from -32768 to 32767, "
                                       "not 40000\n"},
        // Read when the command runs, so the script before it has run.
        {"get Due.Left\nset Due.Tag = Chr(Sheet.Width)\n",
         "<stdin>:2: Chr takes a character code from 0 to 255, not 300\n"},
        {"set Due.Tag = Chr(1.5)\n", "<stdin>:1: Chr takes a character code from 0 to 255, not 1.5\n"},
        {"set Due.Tag = Chr(\"65\")\n", "<stdin>:1: Chr takes a character code from 0 to 255, not \"65\"\n"},
    });
}

TEST_F(Requests, ATextHoldsNoNulAndEveryByteOfAFileIsUtf8) {
    // A sound character is quoted in the message and a control character is named by its code.
    // 0xFF occurs nowhere in UTF-8, 0xC3 needs one more byte after it and 0xE2 0x82 needs a third.
    // Comments are checked too, though nothing in them is run.
    ExpectRefused(
        {
            {"set Amount.Tag = \"a\" & Chr(0) & \"b\"\n",
             "<stdin>:1: Amount.Tag: a text cannot hold Chr(0)\n"},
            {"set Amount.Text = Chr(0)\n", "<stdin>:1: Amount.Text: a text cannot hold Chr(0)\n"},
            {"save \"a\" & Chr(0) & \".frm\"\n", "<stdin>:1: a file's name cannot hold Chr(0)\n"},
            {"get Due.Left \x01\n", "<stdin>:1: unexpected Chr(1)\n"},
            {"get Due.Left \xC3\xA9\n", "<stdin>:1: unexpected \"\xC3\xA9\"\n"},
            {"get Due.Left \xFF\n", "<stdin>:1: broken UTF-8\n"},
            {"get Due.Left ' \xC3 in a comment\n", "<stdin>:1: broken UTF-8\n"},
            {"\n' \xE2\x82 alone\n", "<stdin>:2: broken UTF-8\n"},
            {"key Ctrl+\x1B\n", "<stdin>:1: unknown key Chr(27)\n"},
        },
        true);
    // A message about the line does not stop at the NUL: the line is refused for holding it.
    const program::Result nul = Run(std::string("get Due.Left\nget Due.Top \0 x\n", 27));
    EXPECT_EQ(nul.status, 1);
    EXPECT_EQ(nul.err, "<stdin>:2: the line holds a NUL byte\n");

    // The form is a std::string because one of them holds a NUL, at which a C string would end.
    // Such a form has to be built with its length given.
    const struct {
        std::string form;
        const char* error;
    } forms[] = {
        {"Begin Form F\n   Width = 300 ' \xFF\nEnd\n", "bad.frm:2: broken UTF-8\n"},
        {"' \xC3 first\nBegin Form F\nEnd\n", "bad.frm:1: broken UTF-8\n"},
        {std::string("Begin Form F\n   Width = 300\0\nEnd\n", 31), "bad.frm:2: the line holds a NUL byte\n"},
        {"Begin Form F\n   Begin QyNote N\n      Caption = \"a\" & Chr(0) & \"b\"\n   End\nEnd\n",
         "bad.frm:3: N.Caption: a text cannot hold Chr(0)\n"},
    };
    for (const auto& [form, error] : forms) {
        scratch_.Write("bad.frm", form);
        // A broken form is refused with the same message in both modes. No script is passed, so
        // the refusal comes from opening the form alone.
        for (const bool design : {false, true}) {
            std::vector<std::string> arguments = {"run", "bad.frm", "--headless"};
            if (design) {
                arguments.emplace_back("--design");
            }
            const program::Result opened = program::Run(arguments, scratch_);
            EXPECT_EQ(opened.status, 1) << form;
            EXPECT_EQ(opened.err, error) << form;
        }
    }
}

} // namespace
