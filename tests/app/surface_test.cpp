// The program's surface at its edges: long texts, saved pictures, library paths and usage.
#include "program.h"
#include "tests/support/picture_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using program::Scratch;
using testing::HasSubstr;

std::string OneControlForm(const std::string& className, const std::string& values = "") {
    return "Begin Form Order\n   Width = 300\n   Height = 200\n   Begin " + className +
           " X\n      Left = 8\n      Top = 8\n      Width = 120\n      Height = 60\n" + values +
           "   End\nEnd\n";
}

// A window's text comes back through a word-sized WM_GETTEXT, so the longest that a control can
// give back is taken whole and one character more is refused where it is given, never cut.
TEST(Surface, AControlsTextIsKeptWholeOrRefusedAtItsLine) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    const std::string longest(65534, 'a');
    const std::string tooLong(70000, 'a');
    struct Case {
        const char* className;
        const char* property;
    };
    for (const Case& each : {Case{"QyEdit", "Text"}, Case{"QyMask", "Text"}, Case{"QyNote", "Caption"},
                             Case{"QyText", "Caption"}, Case{"QyFlxTxt", "Caption"}, Case{"QyTab", "Caption"},
                             Case{"QyList", "Caption"}, Case{"QyCombo", "Caption"}}) {
        SCOPED_TRACE(each.className);
        const std::string name = std::string("X.") + each.property;
        scratch.Write("one.frm", OneControlForm(each.className));
        program::Result kept =
            program::Run({"run", "one.frm", "--design", "--headless", "--script", "-"}, scratch,
                         "set " + name + " = \"" + longest + "\"\nget " + name + "\n");
        EXPECT_EQ(kept.status, 0) << kept.err;
        EXPECT_THAT(kept.out, HasSubstr(name + " = \"" + longest + "\"\n"));

        program::Result set = program::Run({"run", "one.frm", "--headless", "--script", "-"}, scratch,
                                           "set " + name + " = \"" + tooLong + "\"\n");
        EXPECT_EQ(set.status, 1);
        EXPECT_EQ(set.err, "<stdin>:1: " + name + ": holds at most 65534 characters, not 70000\n");

        scratch.Write("long.frm", OneControlForm(each.className, std::string("      ") + each.property +
                                                                     " = \"" + tooLong + "\"\n"));
        program::Result loaded = program::Run({"run", "long.frm", "--headless"}, scratch);
        EXPECT_EQ(loaded.status, 1);
        EXPECT_EQ(loaded.err, "long.frm:9: " + name + ": holds at most 65534 characters, not 70000\n");
    }
}

// A combo's SelChange hands its item over with a word for its length: an item longer than a window
// text is refused, the longest one comes whole.
TEST(Surface, AnItemIsKeptWholeOrRefused) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    scratch.Write("combo.frm", OneControlForm("QyCombo"));
    const std::string longest(65534, 'b');
    program::Result kept =
        program::Run({"run", "combo.frm", "--headless", "--script", "-"}, scratch,
                     "call X.RemoveItem -1\ncall X.AddItem \"" + longest + "\"\nfocus X\nkey Down\nkey Up\n");
    EXPECT_EQ(kept.status, 0) << kept.err;
    EXPECT_THAT(kept.out, HasSubstr("event X.SelChange(0, \"" + longest + "\")\n"));

    program::Result refused = program::Run({"run", "combo.frm", "--headless", "--script", "-"}, scratch,
                                           "call X.AddItem \"" + std::string(65535, 'b') + "\"\n");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err,
              "<stdin>:1: X.AddItem: argument 1: a text holds at most 65534 characters, not 65535\n");
}

// A form saved into another folder names its pictures from there, and opens; saved where it was read,
// its names stay as they were written.
TEST(Surface, AFormSavedElsewhereNamesItsPicturesFromThere) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    std::filesystem::create_directories(scratch.Path() / "pics");
    std::filesystem::create_directories(scratch.Path() / "out" / "deeper");
    const std::string bitmap = pictures::Bitmap(2, 2, [](int, int) { return 0xFF0000U; });
    scratch.Write("pics/p.bmp", bitmap);
    scratch.Write("whole.bmp", bitmap);
    const std::string whole = (scratch.Path() / "whole.bmp").string();
    scratch.Write("order.frm", "Begin Form Order\n   Begin QyBitmap Shown\n      Picture = \"pics/p.bmp\"\n"
                               "   End\n   Begin QyBitmap Whole\n      Picture = \"" +
                                   whole + "\"\n   End\nEnd\n");
    program::Result saved =
        program::Run({"run", "order.frm", "--design", "--headless", "--script", "-"}, scratch,
                     "save \"same.frm\"\nsave \"out/again.frm\"\n"
                     "save \"out/deeper/most.frm\"\nsave \"pics/inside.frm\"\n");
    ASSERT_EQ(saved.status, 0) << saved.err;
    EXPECT_THAT(scratch.Read("same.frm"), HasSubstr("Picture = \"pics/p.bmp\"\n"));
    EXPECT_THAT(scratch.Read("out/again.frm"), HasSubstr("Picture = \"../pics/p.bmp\"\n"));
    EXPECT_THAT(scratch.Read("out/deeper/most.frm"), HasSubstr("Picture = \"../../pics/p.bmp\"\n"));
    EXPECT_THAT(scratch.Read("pics/inside.frm"), HasSubstr("Picture = \"p.bmp\"\n"));
    EXPECT_THAT(scratch.Read("out/again.frm"), HasSubstr("Picture = \"" + whole + "\"\n"));

    for (const char* form : {"out/again.frm", "out/deeper/most.frm", "pics/inside.frm"}) {
        SCOPED_TRACE(form);
        program::Result opened =
            program::Run({"run", form, "--design", "--headless", "--script", "-"}, scratch,
                         "get Shown.Picture\nsave \"" + std::string(form) + "\"\nsave \"back.frm\"\n");
        EXPECT_EQ(opened.status, 0) << opened.err;
        EXPECT_EQ(scratch.Read("back.frm"), scratch.Read("same.frm"));
    }
}

// A library's path may be a file name in the working directory; a name with no extension is a
// deliverable's, and an empty one is named as such.
TEST(Surface, DescribeTakesALibraryInTheWorkingDirectory) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    const std::filesystem::path built =
        std::filesystem::path(program::Path()).parent_path().parent_path() / "controls" / "JOSKARN.VBX";
    std::filesystem::copy_file(built, scratch.Path() / "Foo.dll");
    program::Result local = program::Run({"describe", "Foo.dll"}, scratch);
    EXPECT_EQ(local.status, 0) << local.err;
    EXPECT_THAT(local.out, testing::StartsWith("class QyNote\n"));

    std::filesystem::create_directories(scratch.Path() / "JOSKARN");
    program::Result deliverable = program::Run({"describe", "JOSKARN"}, scratch);
    EXPECT_EQ(deliverable.status, 0) << deliverable.err;

    struct Case {
        const char* name;
        const char* err;
    };
    for (const Case& each : {Case{"", "\"\": no library of that name\n"},
                             Case{"Bar.dll", "Bar.dll: no library of that name\n"}}) {
        program::Result missing = program::Run({"describe", each.name}, scratch);
        EXPECT_EQ(missing.status, 1);
        EXPECT_EQ(missing.err, each.err);
    }
}

// Without a data folder or a home, drive C: has no place of the user's: the program says what to set
// and makes nothing.
TEST(Surface, WithoutAHomeDriveCIsRefused) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    scratch.Write("one.frm", OneControlForm("QyNote"));
    program::Result result =
        program::Run({"run", "one.frm", "--headless"}, scratch, "", {"HOME", "XDG_DATA_HOME"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err,
              "quillory: drive C: has no place: set XDG_DATA_HOME or HOME, or give --drive C=DIR\n");
    std::filesystem::create_directories(scratch.Path() / "c");
    program::Result given = program::Run({"run", "one.frm", "--headless", "--drive", "C=c"}, scratch, "",
                                         {"HOME", "XDG_DATA_HOME"});
    EXPECT_EQ(given.status, 0) << given.err;
}

// In the gallery's designer's view the two icons that come to the top of the form lie where no control
// that shows there is: not on a tab's caption, nor on the first page.
TEST(Surface, TheGallerysDesignIconsCoverNothing) {
    REQUIRE_PROGRAM();
    Scratch scratch;
    const std::vector<std::string> onForm = {"TabNumbers",  "TabFiles", "TabPictures", "Status",
                                             "DropCaption", "DropZone", "PageNumbers"};
    const std::vector<std::string> onPage = {"QuantityCaption", "Quantity", "QuantitySpin",
                                             "PriceCaption",    "Price",    "LevelCaption",
                                             "LevelSpin",       "Level",    "Welcome"};
    std::string script;
    for (const auto* names : {&onForm, &onPage}) {
        for (const std::string& name : *names) {
            script += "get " + name + ".Left\nget " + name + ".Top\nget " + name + ".Width\nget " + name +
                      ".Height\n";
        }
    }
    script += "get Settings.Left\nget Settings.Top\nget Look.Left\nget Look.Top\n";
    const program::Result result = program::Run(
        {"run", std::string(EXAMPLES) + "/gallery.frm", "--design", "--headless", "--script", "-"}, scratch,
        script);
    ASSERT_EQ(result.status, 0) << result.err;
    std::map<std::string, int> value;
    std::istringstream lines(result.out);
    for (std::string name, equals; lines >> name >> equals;) {
        lines >> value[name];
    }
    struct Box {
        int left, top, right, bottom;
    };
    const auto box = [&](const std::string& name, int dx, int dy) {
        const int left = value[name + ".Left"] + dx;
        const int top = value[name + ".Top"] + dy;
        return Box{left, top, left + value[name + ".Width"], top + value[name + ".Height"]};
    };
    for (const char* icon : {"Settings", "Look"}) {
        const Box it = {value[std::string(icon) + ".Left"], value[std::string(icon) + ".Top"],
                        value[std::string(icon) + ".Left"] + 32, value[std::string(icon) + ".Top"] + 32};
        const auto covers = [&](const Box& other) {
            return it.left < other.right && other.left < it.right && it.top < other.bottom &&
                   other.top < it.bottom;
        };
        for (const std::string& name : onForm) {
            EXPECT_TRUE(name == "PageNumbers" || !covers(box(name, 0, 0))) << icon << " covers " << name;
        }
        for (const std::string& name : onPage) {
            EXPECT_FALSE(covers(box(name, value["PageNumbers.Left"], value["PageNumbers.Top"])))
                << icon << " covers " << name;
        }
        // Within the page, so that the form shows them whole.
        const Box page = box("PageNumbers", 0, 0);
        EXPECT_TRUE(it.left >= page.left && it.right <= page.right && it.top >= page.top &&
                    it.bottom <= page.bottom)
            << icon;
    }
}

} // namespace
