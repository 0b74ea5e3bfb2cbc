// The tabbed 3D label, loaded through the host: its model, its system colours, its columns at the tab
// stops a program writes, its fitting of captions too wide for it, and when it repaints.
#include "label_fixture.h"

#include "visual/text_fitting.h"

#include <string>
#include <vector>

namespace {

// Names the library and the class under test, which is all that the inherited Open, OpenLabel and
// Place need to load this label; the two helpers below add writing a tab stop and asking for a
// pending paint.
class TabbedLabel : public LabelTest {
protected:
    const char* Library() const override { return "MIRABEX"; }
    const char* ClassName() const override { return "QyFlxTxt"; }

    // Writes one entry of the indexed TabList property and asks for no paint of its own. In a
    // running form the new stop shows only after Refresh, so a test that reads pixels has to call
    // that first.
    static void SetTab(host::Control* label, int index, int value) {
        Set(label, "TabList", host::Value::Number(value), index);
    }

    // GetUpdateRect only looks at the update region and, with its last argument false, erases
    // nothing, so asking leaves the paint pending. The rectangle is not used. Ask before Settle,
    // which carries the paint out.
    static bool Pending(host::Control* label) {
        RECT update;
        return GetUpdateRect(label->Window(), &update, false);
    }
};

TEST_F(TabbedLabel, RegistersItsModel) {
    const host::Library* library = LoadForDesign("MIRABEX");
    ASSERT_NE(library, nullptr);
    std::vector<std::string> described = library->Describe();
    // Guards the index 20 used below: nine lines describe the class and property 0 is at index 9,
    // so property 11 is at 9 + 11 = 20.
    ASSERT_GT(described.size(), 20u);
    // Searching backwards from position 0 can only match at the start, so this is a test for a
    // prefix. The rest of BackColor's long list of values is not compared.
    EXPECT_EQ(
        described[20].rfind("property 11 BackColor type=6 flags=0x12600 offset=2 default=4 values=\"0 - Use "
                            "system colors\", \"1 - White\", ",
                            0),
        0u);
    // With the line compared by its prefix taken out, the others can be compared whole and in
    // order; the list below therefore goes from property 10 to property 12.
    described.erase(described.begin() + 20);
    // The numbers refer to each other: default-property and value-property 18 are Caption's index,
    // and default-event 1 is MouseDown's. A property added before Caption changes all of these
    // lines.
    const std::vector<std::string> expected = {
        "class QyFlxTxt",
        "parent-class \"\"",
        "model-flags 0x20",
        "class-style 0x80",
        "window-style 0x6000020",
        "record-size 101",
        "default-property 18",
        "default-event 1",
        "value-property 18",
        "property 0 CtlName standard",
        "property 1 Index standard",
        "property 2 Left standard",
        "property 3 Top standard",
        "property 4 Width standard",
        "property 5 Height standard",
        "property 6 Visible standard",
        "property 7 Parent standard",
        "property 8 DragMode standard",
        "property 9 DragIcon standard",
        "property 10 Tag standard",
        "property 12 Style3D type=6 flags=0x12600 offset=3 default=0 values=\"0 - None\", \"1 - Raised\", "
        "\"2 - "
        "Inset\"",
        "property 13 VerticalAlignment type=6 flags=0x12600 offset=0 default=0 values=\"0 - Centre\", \"1 - "
        "Top\", "
        "\"2 - Bottom\"",
        "property 14 HorizAlignment type=6 flags=0x12600 offset=1 default=2 values=\"0 - Centre\", \"1 - "
        "Right\", "
        "\"2 - Left\"",
        "property 15 ResizeMode type=6 flags=0x12600 offset=4 default=0 values=\"0 - No resize\", \"1 - "
        "Resize\", "
        "\"2 - Resize as dir. name\"",
        "property 16 vbxAbout... type=5 flags=0x112200 offset=17 default=0",
        "property 17 Help type=5 flags=0x112200 offset=13 default=0",
        "property 18 Caption standard",
        "property 19 FontName standard",
        "property 20 FontBold standard",
        "property 21 FontItalic standard",
        "property 22 FontUnderline standard",
        "property 23 FontSize standard",
        "property 24 ForeColor standard",
        "property 25 Enabled standard",
        "property 26 MousePointer standard",
        "property 27 hWnd standard",
        "property 28 Frame3D type=6 flags=0x12600 offset=11 default=1 values=\"0 - None\", \"1 - Inset\", "
        "\"2 - "
        "Raised\"",
        "property 29 TabList type=2 flags=0x2000d00 offset=0 default=0",
        "property 30 CaseType type=6 flags=0x12600 offset=12 default=0 values=\"0 - None\", \"1 - "
        "Uppercase\", "
        "\"2 - Lowercase\"",
        "event 0 MouseUp standard",
        "event 1 MouseDown standard",
        "event 2 DragDrop standard",
        "event 3 DragOver standard",
    };
    EXPECT_EQ(described, expected);
}

TEST_F(TabbedLabel, ANewLabelSavesItsValuesButNoTabStops) {
    host::Control* label = Place();
    ASSERT_NE(label, nullptr);
    for (const char* property :
         {"BackColor", "Frame3D", "Style3D", "VerticalAlignment", "ResizeMode", "CaseType", "ForeColor"}) {
        // BackColor and Frame3D read 0 here although their model lines say default=4 and
        // default=1, so the default in the description is not what a new label holds.
        EXPECT_EQ(Get(label, property).number, 0) << property;
    }
    EXPECT_EQ(Get(label, "HorizAlignment").number, 2);
    // Gives the label a stop to lose: without one, the missing TabList in the file would prove
    // little.
    SetTab(label, 0, 60);
    host::Failure failure;
    const std::filesystem::path file = File("saved.frm");
    ASSERT_TRUE(label->Parent()->Save(file, &failure)) << failure.Message();
    std::ifstream saved(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(saved)), {});
    // Finding ResizeMode shows that property names can be read in the file's bytes, which gives
    // the search for TabList its meaning.
    EXPECT_NE(bytes.find("ResizeMode"), std::string::npos);
    EXPECT_EQ(bytes.find("TabList"), std::string::npos);

    host::Control* running = OpenLabel("      Caption = \"Run\"\n");
    ASSERT_NE(running, nullptr);
    host::Value value;
    EXPECT_FALSE(running->Get("TabList", 0, &value, &failure)); // written, never read
    // This style bit concerns the keyboard's Tab key, not the stops of the caption.
    EXPECT_EQ(GetWindowLong(running->Window(), GWL_STYLE) & WS_TABSTOP, 0);
}

// Without a pattern the label is the system's button text on its face; with one, ForeColor.
TEST_F(TabbedLabel, PaintsTheButtonColoursWithoutAPattern) {
    // BackColor 0 must ignore the red ForeColor and write in black. In the last case face and text
    // are both red, so the text cannot be told from the face and the checks on its colour are
    // skipped.
    const struct {
        int backColor;
        COLORREF face;
        COLORREF text;
    } cases[] = {{0, kFace, kBlack}, {1, kWhite, kRed}, {38, kRed, kRed}};
    for (const auto& c : cases) {
        // A colour has red in its lowest byte, so &H000000FF is kRed.
        host::Control* label = OpenLabel("      Caption = \"Wide\"\n      ForeColor = &H000000FF\n"
                                         "      BackColor = " +
                                         std::to_string(c.backColor) + "\n");
        ASSERT_NE(label, nullptr);
        // The top right pixel of a label 120 wide, well away from the text, shows the face.
        EXPECT_EQ(Pixel(label, 119, 0), c.face) << c.backColor;
        if (c.face != c.text) {
            // The label is 120 by 30; three pixels off every side leave 114 by 24 from (3, 3).
            EXPECT_TRUE(Within(Ink(label, c.text), RectAt(3, 3, 114, 24))) << c.backColor;
        }
        if (c.backColor == 0) {
            EXPECT_EQ(Ink(label, kRed), RECT{});
        }
        Set(label, "Enabled", host::Value::Boolean(false));
        if (c.face != c.text) {
            EXPECT_EQ(Ink(label, c.text), RECT{}) << c.backColor;
        }
        // This also runs for the red label on which the enabled text could not be seen: once
        // disabled, its caption stands out in grey.
        EXPECT_NE(Ink(label, kGrey), RECT{}) << c.backColor;
        EXPECT_EQ(Spilled(), 0);
    }
}

// The text's box lies 3 pixels in on every side.
TEST_F(TabbedLabel, AlignsItsLineWithinThreePixels) {
    // Right and bottom alignment put the far corner of the text's cell at (200 - 3, 40 - 3) =
    // (197, 37). The frame is switched on to show that it does not push the text further in.
    host::Control* label =
        OpenLabel("      Caption = \"Wide\"\n      HorizAlignment = 1\n      VerticalAlignment = 2\n"
                  "      Frame3D = 1\n",
                  host::Mode::Run, RectAt(10, 10, 200, 40));
    ASSERT_NE(label, nullptr);
    const SIZE text = Extent(label, "Wide");
    // The ink of the same glyphs drawn at (0, 0) is moved by the cell's offset: a cell of 26 by 13
    // would move by (171, 24). Comparing ink with ink keeps the blank columns inside the cell out
    // of the sum.
    EXPECT_EQ(Ink(label, kBlack), Offset(InkAtOrigin(label, "Wide"), 197 - text.cx, 37 - text.cy));
}

// A running program's stops show at the next paint; from then on the text is one line from (3, 3),
// each pass with its tabs counted from one pixel right of where it starts.
TEST_F(TabbedLabel, LaysItsCaptionOutAtItsTabStops) {
    const std::string aligned = "      HorizAlignment = 1\n      VerticalAlignment = 2\n";
    // The second label draws the same letter without a tab at (3, 3), and serves as the ruler for
    // the first.
    host::Form* form =
        Open({{.rect = RectAt(10, 10, 200, 40), .lines = "      Caption = Chr(9) & \"B\"\n" + aligned},
              {.name = "Plain",
               .rect = RectAt(10, 60, 200, 40),
               .lines = "      Caption = \"B\"\n      VerticalAlignment = 1\n"}});
    ASSERT_NE(form, nullptr);
    host::Control* label = form->Find("Label1");
    // The blank columns between the left of the letter's cell and its first ink, measured on the
    // screen so that the test holds for whatever font the label has.
    const int bearing = Ink(form->Find("Plain"), kBlack).left - 3; // of "B" drawn at (3, 3)
    // Within 2 and 3 pixels only, because the glyph need not fill its cell up to the right and
    // bottom edges.
    EXPECT_NEAR(Ink(label, kBlack).right, 197, 2);                 // aligned while there is no stop
    EXPECT_NEAR(Ink(label, kBlack).bottom, 37, 3);

    SetTab(label, 1, 30); // after a 0: not a stop
    Refresh(label);
    EXPECT_NEAR(Ink(label, kBlack).right, 197, 2);

    SetTab(label, 0, 60);
    EXPECT_FALSE(Pending(label));
    Refresh(label);
    const RECT ink = Ink(label, kBlack);
    // The pen starts at 3, the tab origin is at 4 and the stop lies 60 further, so the letter's
    // cell begins at 64. Right and bottom alignment no longer count.
    EXPECT_EQ(ink.left, 3 + 1 + 60 + bearing);
    EXPECT_EQ(ink.top, Ink(form->Find("Plain"), kBlack).top);

    // Raised text is drawn in three passes. The black one starts at 4 instead of 3, so its cell
    // begins at 65; the white one lies a pixel to its left and the grey one a pixel to its right.
    Set(label, "Style3D", host::Value::Number(1));
    Refresh(label);
    const RECT text = Ink(label, kBlack);
    EXPECT_EQ(text.left, 4 + 1 + 60 + bearing);
    EXPECT_EQ(Ink(label, kWhite).left, text.left - 1);
    EXPECT_EQ(Ink(label, kGrey).right, text.right + 1);
}

// One stop repeats from the tab origin, one pixel right of the pen: the first tab goes a whole step.
TEST_F(TabbedLabel, OneStopRepeatsFromTheTabOrigin) {
    // The cell's left edge is 3 + 1 + 57 = 61 after one tab and 4 + 114 = 118 after two, although
    // only the stop at 57 is ever set.
    struct Case {
        const char* caption;
        int left; // of the text's cell
    };
    for (const Case c : {Case{"Chr(9) & \"Hum\"", 4 + 57}, Case{"Chr(9) & Chr(9) & \"Hum\"", 4 + 2 * 57}}) {
        host::Form* form = Open(
            {{.rect = RectAt(10, 10, 300, 30), .lines = std::string("      Caption = ") + c.caption + "\n"},
             {.name = "Plain",
              .rect = RectAt(10, 60, 300, 30),
              .lines = "      Caption = \"Hum\"\n      HorizAlignment = 2\n"
                       "      VerticalAlignment = 1\n"}});
        ASSERT_NE(form, nullptr);
        host::Control* label = form->Find("Label1");
        const int bearing = Ink(form->Find("Plain"), kBlack).left - 3; // of "Hum" drawn at (3, 3)
        SetTab(label, 0, 57);
        Refresh(label);
        EXPECT_EQ(Ink(label, kBlack).left, c.left + bearing) << c.caption;
    }
}

TEST_F(TabbedLabel, CountsFortyStopsAndIgnoresOtherIndexes) {
    // Builds an expression in the form's own language, in which each turn closes the literal,
    // joins a tab and opens a new literal: one turn would give "" & Chr(9) & "B".
    std::string caption = "\"";
    for (int i = 0; i < 40; ++i) {
        caption += "\" & Chr(9) & \"";
    }
    caption += "B\"";
    host::Control* label =
        OpenLabel("      Caption = " + caption + "\n", host::Mode::Run, RectAt(10, 10, 460, 30));
    ASSERT_NE(label, nullptr);
    // The stops run from 10 to 400, so the fortieth tab puts the letter's cell at 3 + 1 + 400 =
    // 404; the label is 460 wide to leave room for it.
    for (int i = 0; i < 40; ++i) {
        SetTab(label, i, 10 * (i + 1));
    }
    // Index 39 is the last that counts. A stop of 5 taken from either of these would break the
    // rising order of the list.
    SetTab(label, 40, 5);
    SetTab(label, 1000, 5);
    Refresh(label);
    const RECT ink = Ink(label, kBlack);
    EXPECT_TRUE(Within(ink, RectAt(404, 3, Extent(label, "B").cx, 24))) << ink.left;
}

// Fitted to (width - 20) / average character width characters, once wider than the width less 15.
TEST_F(TabbedLabel, ShortensACaptionTooWideForIt) {
    const std::string path = "C:\\WINDOWS\\SYSTEM\\DRIVERS\\VIDEO\\DISPLAY.DRV";
    const std::string words = "A caption that runs on much further than this label is wide";
    for (const bool pathMode : {false, true}) {
        const std::string caption = pathMode ? path : words;
        // A label opened only to measure the font that the two compared labels will also have.
        host::Control* probe = OpenLabel("      Caption = \"x\"\n");
        ASSERT_NE(probe, nullptr);
        // Whole characters, rounded down: an average width of 5 would give 80 / 5 = 16.
        const int budget = (100 - 20) / Metrics(probe).tmAveCharWidth;
        std::string fitted = caption;
        // Both functions change the string in place. The expected text comes from them, so what is
        // tested is which one the label calls and with what budget, not how they shorten.
        pathMode ? CompactPath(fitted, budget) : TruncateWithEllipsis(fitted, budget);
        // If nothing were shortened, the two labels would look alike whatever ResizeMode did.
        ASSERT_NE(fitted, caption);

        host::Form* form = Open({{.name = "Fitted",
                                  .rect = RectAt(10, 10, 100, 22),
                                  .lines = "      Caption = " + host::Value::Text(caption).Print() +
                                           "\n      ResizeMode = " + (pathMode ? "2" : "1") + "\n"},
                                 {.name = "Expected",
                                  .rect = RectAt(10, 40, 100, 22),
                                  .lines = "      Caption = " + host::Value::Text(fitted).Print() + "\n"}});
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(LookAlike(form->Find("Fitted"), form->Find("Expected"))) << fitted;
        // Only the drawing is shortened; the property keeps the whole caption.
        EXPECT_EQ(Get(form->Find("Fitted"), "Caption").text, caption);
    }
}

TEST_F(TabbedLabel, LeavesACaptionThatFitsOrALabelTooNarrowAlone) {
    host::Control* probe = OpenLabel("      Caption = \"x\"\n");
    ASSERT_NE(probe, nullptr);
    // Narrow letters: more of them than the budget, yet no wider than the label less 15.
    std::string narrow;
    // Stops at the last length that is no wider than 85 pixels. With an "i" of 2 pixels that is 42
    // letters, against a budget of 16 for an average width of 5.
    while (Extent(probe, narrow + "i").cx <= 100 - 15) {
        narrow += "i";
    }
    ASSERT_GT(static_cast<int>(narrow.size()), (100 - 20) / Metrics(probe).tmAveCharWidth);
    // The first caption has too many characters but fits by its width. For the second, 14 - 20 is
    // negative, so there is no budget to shorten to, and it is drawn whole and cut off by the
    // window.
    const struct {
        std::string caption;
        int width;
    } cases[] = {{narrow, 100}, {"Far too long for so narrow a label", 14}};
    for (const auto& c : cases) {
        host::Form* form = Open({{.name = "Fitted",
                                  .rect = RectAt(10, 10, c.width, 22),
                                  .lines = "      Caption = \"" + c.caption + "\"\n      ResizeMode = 1\n"},
                                 {.name = "Whole",
                                  .rect = RectAt(10, 40, c.width, 22),
                                  .lines = "      Caption = \"" + c.caption + "\"\n"}});
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(LookAlike(form->Find("Fitted"), form->Find("Whole"))) << c.width;
    }
}

TEST_F(TabbedLabel, SurvivesAnySizeAndKeepsToIt) {
    for (const int mode : {1, 2}) {
        // The sizes lie around the limits of the fitting: at 16 the width less 15 is 1 while the
        // width less 20 is negative, and at 22 the budget is 2 pixels, less than one character of
        // usual width.
        for (const RECT rect :
             {RectAt(10, 10, 0, 0), RectAt(10, 10, 1, 1), RectAt(10, 10, 16, 3), RectAt(10, 10, 22, 40)}) {
            // The caption is a path that ends in a backslash, so it has no file name to keep, and
            // its one directory is 300 letters long.
            host::Control* label =
                OpenLabel("      Caption = \"C:\\" + std::string(300, 'W') +
                              "\\\"\n      Frame3D = 1\n      Style3D = 2\n      BackColor = 2\n"
                              "      ResizeMode = " +
                              std::to_string(mode) + "\n",
                          host::Mode::Run, rect);
            ASSERT_NE(label, nullptr);
            SetTab(label, 0, 1);
            // A second stop that is negative and lies before the first.
            SetTab(label, 1, -5);
            Refresh(label);
            EXPECT_EQ(PlaceOf(label), rect);
            // A label of no size covers no pixel, so the least mark it made would be counted.
            EXPECT_EQ(Spilled(), 0) << Width(rect) << "x" << Height(rect);
        }
    }
}

// At run time only the caption repaints by itself; at design time every change does.
TEST_F(TabbedLabel, RepaintsAsTheModeAsks) {
    host::Failure failure;
    host::Control* running = OpenLabel("      Caption = \"Wide\"\n");
    ASSERT_NE(running, nullptr);
    // Set is called on the control itself, and Pending is asked before anything settles.
    ASSERT_TRUE(running->Set("Style3D", host::Value::Number(1), &failure)) << failure.Message();
    EXPECT_FALSE(Pending(running));
    // The fixture's own Refresh settles at once and would leave nothing pending to see.
    ASSERT_TRUE(running->Call("Refresh", {}, &failure)) << failure.Message();
    EXPECT_TRUE(Pending(running));
    desktop::Settle();
    // The white edge of the raised text shows only now, after the repaint that the program asked
    // for.
    EXPECT_NE(Ink(running, kWhite), RECT{});
    ASSERT_TRUE(running->Set("Caption", host::Value::Text("Other"), &failure)) << failure.Message();
    EXPECT_TRUE(Pending(running));
    desktop::Settle();

    host::Control* designed = OpenLabel("      Caption = \"Wide\"\n", host::Mode::Design);
    ASSERT_NE(designed, nullptr);
    ASSERT_TRUE(designed->Set("Style3D", host::Value::Number(2), &failure)) << failure.Message();
    EXPECT_TRUE(Pending(designed));
    desktop::Settle();
    EXPECT_NE(Ink(designed, kWhite), RECT{});
}

TEST_F(TabbedLabel, AnswersItsTextAndFont) {
    host::Control* label = OpenLabel("      Caption = \"Hello world\"\n");
    ASSERT_NE(label, nullptr);
    char buffer[8] = "";
    // The size given includes the terminating null: 5 leaves room for four characters, and the
    // answer counts those four.
    EXPECT_EQ(SendMessage(label->Window(), WM_GETTEXT, 5, ToLParam(buffer)), 4);
    EXPECT_STREQ(buffer, "Hell");
    EXPECT_EQ(SendMessage(label->Window(), WM_GETTEXTLENGTH, 0, 0), 11);
    // Extent, InkAtOrigin and Metrics measure with the font that this message answers, so their
    // results depend on it.
    EXPECT_NE(SendMessage(label->Window(), WM_GETFONT, 0, 0), 0);
}

} // namespace
