// The 3D label, loaded through the host: its model and creation values, its face and frame to the
// pixel, where its text lies and how it stands out, its autosizing and its one complaint, its caption.
#include "label_fixture.h"

#include <string>
#include <vector>

namespace {

class Label : public LabelTest {
protected:
    const char* Library() const override { return "BELQUIN"; }
    const char* ClassName() const override { return "QyText"; }
};

TEST_F(Label, RegistersItsModel) {
    const host::Library* library = LoadForDesign("BELQUIN");
    ASSERT_NE(library, nullptr);
    std::vector<std::string> described = library->Describe();
    // Guards the index below: nine lines about the class and the eleven properties 0 to 10 come
    // first, so property 11 stands at 20. A shorter list would be read past its end.
    ASSERT_GT(described.size(), 20u);
    // The patterns' texts are the framework's; their ends show that they are all there.
    const std::string patterns = described[20];
    // A search from the back that may start only at position 0 finds the text just when the line
    // begins with it.
    EXPECT_EQ(patterns.rfind("property 11 BackColor type=6 flags=0x12600 offset=6 default=4 values=\"0 - Use "
                             "system colors\", \"1 - White\", ",
                             0),
              0u);
    EXPECT_NE(patterns.find(", \"43 - Dark Fushia (pure)\""), std::string::npos);
    // With the long line taken out, the rest can be compared as a whole; the list below therefore
    // goes from property 10 straight to 12.
    described.erase(described.begin() + 20);
    const std::vector<std::string> expected = {
        "class QyText",
        "parent-class \"\"",
        "model-flags 0x20",
        "class-style 0x80",
        "window-style 0x6000020",
        "record-size 24",
        "default-property 19",
        "default-event 0",
        "value-property 19",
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
        "property 12 Style3D type=6 flags=0x12600 offset=7 default=0 values=\"0 - None\", \"1 - Raised\", "
        "\"2 - "
        "Inset\"",
        "property 13 VerticalAlignment type=6 flags=0x12600 offset=0 default=0 values=\"0 - Centre\", \"1 - "
        "Top\", "
        "\"2 - Bottom\"",
        "property 14 HorizAlignment type=6 flags=0x12600 offset=1 default=2 values=\"0 - Centre\", \"1 - "
        "Right\", "
        "\"2 - Left\"",
        "property 15 Multiline type=4 flags=0x12600 offset=4 default=0",
        "property 16 Autosizing type=4 flags=0x12600 offset=2 default=0",
        "property 17 vbxAbout... type=5 flags=0x112200 offset=20 default=0",
        "property 18 Help type=5 flags=0x112200 offset=16 default=0",
        "property 19 Caption standard",
        "property 20 FontName standard",
        "property 21 FontBold standard",
        "property 22 FontItalic standard",
        "property 23 FontUnderline standard",
        "property 24 FontSize standard",
        "property 25 ForeColor standard",
        "property 26 Enabled standard",
        "property 27 MousePointer standard",
        "property 28 hWnd standard",
        "property 29 Frame3D type=6 flags=0x12600 offset=15 default=1 values=\"0 - None\", \"1 - Inset\", "
        "\"2 - "
        "Raised\"",
        "property 30 CaseType type=6 flags=0x12600 offset=8 default=0 values=\"0 - None\", \"1 - "
        "Uppercase\", "
        "\"2 - Lowercase\"",
        "event 0 MouseUp standard",
        "event 1 MouseDown standard",
        "event 2 DragDrop standard",
        "event 3 DragOver standard",
    };
    EXPECT_EQ(described, expected);
}

// The model gives BackColor a default of 4 and Frame3D one of 1, yet a label newly placed has 0
// for both: the values set at creation win over those of the model.
TEST_F(Label, ANewLabelIsFlatFramelessAndBlackOnTheButtonFace) {
    host::Control* label = Place();
    ASSERT_NE(label, nullptr);
    const struct {
        const char* property;
        std::int64_t value;
    } values[] = {{"BackColor", 0},      {"Frame3D", 0},           {"Style3D", 0},
                  {"HorizAlignment", 2}, {"VerticalAlignment", 0}, {"Autosizing", 0},
                  {"Multiline", 0},      {"CaseType", 0},          {"ForeColor", 0}};
    for (const auto& v : values) {
        EXPECT_EQ(Get(label, v.property).number, v.value) << v.property;
    }
    EXPECT_EQ(Get(label, "Caption").text, "");
    // The background reaches all four edges of the 120 by 30 label, so there is neither a frame
    // nor any text at them.
    EXPECT_EQ(Ink(label, kFace), RectAt(0, 0, 120, 30));
}

TEST_F(Label, SavedValuesHoldOverTheCreationValuesAndARunningLabelIsNoTabStop) {
    // Each of these values differs from the one that a new label gets, so a creation value written
    // over a loaded one would show.
    host::Control* label = OpenLabel("      Caption = \"Saved\"\n"
                                     "      ForeColor = &H000000FF\n"
                                     "      BackColor = 2\n"
                                     "      Frame3D = 2\n"
                                     "      HorizAlignment = 1\n");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(Get(label, "ForeColor").number, kRed);
    EXPECT_EQ(Get(label, "BackColor").number, 2);
    EXPECT_EQ(Get(label, "Frame3D").number, 2);
    EXPECT_EQ(Get(label, "HorizAlignment").number, 1);
    EXPECT_EQ(Get(label, "Caption").text, "Saved");
    // An empty rectangle means that no pixel has the colour, so this asks for some red text.
    EXPECT_FALSE(Ink(label, kRed) == RECT{});
    // A label cannot take input, so the Tab key must pass it by while the program runs.
    EXPECT_EQ(GetWindowLong(label->Window(), GWL_STYLE) & WS_TABSTOP, 0);
}

// The four one-pixel lines leave out their ends: the bottom-right corner keeps the background.
TEST_F(Label, FramesItsClientAreaToThePixel) {
    const struct {
        int frame;
        COLORREF topLeft;
        COLORREF bottomRight;
    } cases[] = {{0, kFace, kFace}, {1, kGrey, kWhite}, {2, kWhite, kGrey}};
    for (const auto& c : cases) {
        host::Control* label = OpenLabel("      Frame3D = " + std::to_string(c.frame) + "\n");
        ASSERT_NE(label, nullptr);
        // The last column and row of a label of 120 by 30 pixels.
        const int r = 119;
        const int b = 29;
        EXPECT_EQ(Pixel(label, 0, 0), c.topLeft) << c.frame;
        // The top line ends one pixel before the corner, which belongs to the right-hand line, and
        // the left line ends above the bottom one in the same way.
        EXPECT_EQ(Pixel(label, r - 1, 0), c.topLeft) << c.frame;
        EXPECT_EQ(Pixel(label, 0, b - 1), c.topLeft) << c.frame;
        EXPECT_EQ(Pixel(label, r, 0), c.bottomRight) << c.frame;
        EXPECT_EQ(Pixel(label, r, b - 1), c.bottomRight) << c.frame;
        EXPECT_EQ(Pixel(label, 0, b), c.bottomRight) << c.frame;
        EXPECT_EQ(Pixel(label, r - 1, b), c.bottomRight) << c.frame;
        EXPECT_EQ(Pixel(label, r, b), kFace) << c.frame;
        // The corner that keeps the background stretches this box to the label's far edge: it
        // starts at 1,1 inside the upper and left lines and, 119 by 29 pixels large, still ends at
        // 120,30.
        EXPECT_EQ(Ink(label, kFace), c.frame == 0 ? RectAt(0, 0, 120, 30) : RectAt(1, 1, 119, 29)) << c.frame;
        EXPECT_EQ(Spilled(), 0) << c.frame;
    }
}

TEST_F(Label, FillsWithItsPatternFromItsOwnCorner) {
    host::Control* label = OpenLabel("      BackColor = 7\n"); // cyan and white, cyan where x + y is even
    ASSERT_NE(label, nullptr);
    const COLORREF cyan = RGB(0, 0xFF, 0xFF);
    // The last two points show that the pattern is counted from the label's corner as far as the
    // opposite one: 118 + 28 and 119 + 29 are even, while 119 + 28 below is odd.
    for (const POINT p : {POINT{0, 0}, POINT{1, 1}, POINT{118, 28}, POINT{119, 29}}) {
        EXPECT_EQ(Pixel(label, p.x, p.y), cyan) << p.x << "," << p.y;
    }
    for (const POINT p : {POINT{1, 0}, POINT{0, 1}, POINT{119, 28}}) {
        EXPECT_EQ(Pixel(label, p.x, p.y), kWhite) << p.x << "," << p.y;
    }
    EXPECT_EQ(Spilled(), 0);
}

// The text's box lies 5 pixels in from the sides and 3 from the top and bottom.
TEST_F(Label, PlacesItsTextByItsAlignments) {
    const int w = 200;
    const int h = 60;
    // NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): the fields in the order the cases read
    const struct {
        bool multiline;
        int horizontal;
        int vertical;
        char across; // l, c, r
        char down;   // t, c, b
    } cases[] = {
        {false, 2, 1, 'l', 't'}, {false, 0, 0, 'c', 'c'}, {false, 1, 2, 'r', 'b'}, {false, 2, 2, 'l', 'b'},
        {false, 1, 1, 'r', 't'}, {true, 0, 2, 'c', 't'},  {true, 1, 0, 'r', 't'},  {true, 2, 1, 'l', 't'},
    };
    // Horizontally 0 is the centre, 1 right and 2 left; vertically 0 is the centre, 1 top and 2
    // bottom. Vertical alignment holds for single lines alone: two of the multiline cases ask for
    // the bottom and the centre, and their text still starts at the top.
    for (const auto& c : cases) {
        host::Control* label = OpenLabel(
            "      Caption = \"Wide\"\n      Multiline = " + std::string(c.multiline ? "True" : "False") +
                "\n      HorizAlignment = " + std::to_string(c.horizontal) +
                "\n      VerticalAlignment = " + std::to_string(c.vertical) + "\n",
            host::Mode::Run, RectAt(10, 10, w, h));
        ASSERT_NE(label, nullptr);
        const SIZE text = Extent(label, "Wide");
        // The box is 190 pixels wide, so a text of 31 pixels would be centred at 5 + (190 - 31) /
        // 2 = 84, the half pixel being dropped.
        const int x = c.across == 'l' ? 5 : c.across == 'r' ? w - 5 - text.cx : 5 + (w - 10 - text.cx) / 2;
        // The same sum with a box 54 pixels high: a text of 13 pixels would be centred at 3 + 41 /
        // 2 = 23.
        const int y = c.down == 't' ? 3 : c.down == 'b' ? h - 3 - text.cy : 3 + (h - 6 - text.cy) / 2;
        const RECT ink = Ink(label, kBlack);
        // Letters do not fill their extent, so the expected ink is that of the same text drawn at
        // the origin, moved to the computed place. This makes the comparison exact to the pixel.
        EXPECT_EQ(ink, Offset(InkAtOrigin(label, "Wide"), x, y))
            << c.multiline << c.horizontal << c.vertical << ": " << ink.left << "," << ink.top << " in " << x
            << "," << y;
    }
}

TEST_F(Label, WrapsOnlyWhenMultiline) {
    const std::string caption = "      Caption = \"one two three four five six seven\"\n"
                                "      VerticalAlignment = 1\n";
    // The label is 80 pixels wide, so its text has the 70 pixels from 5 to 75, too few for the
    // caption on one line.
    host::Control* single = OpenLabel(caption, host::Mode::Run, RectAt(10, 10, 80, 100));
    ASSERT_NE(single, nullptr);
    const int line = Extent(single, "W").cy;
    EXPECT_LE(Height(Ink(single, kBlack)), line);
    // The ink must reach the edge exactly: text that stopped after its last whole word would most
    // likely end before it.
    EXPECT_EQ(Ink(single, kBlack).right, 75); // cut at the box's right edge

    host::Control* wrapped =
        OpenLabel(caption + "      Multiline = True\n", host::Mode::Run, RectAt(10, 10, 80, 100));
    ASSERT_NE(wrapped, nullptr);
    // Ink higher than two lines means that the caption broke into at least three.
    EXPECT_GT(Height(Ink(wrapped, kBlack)), 2 * line);
    EXPECT_LE(Ink(wrapped, kBlack).right, 75);
    EXPECT_EQ(Spilled(), 0);
}

// Highlight and shadow lie one pixel to either side of the text, which is drawn last and shows whole.
TEST_F(Label, StandsItsTextOutInThreePasses) {
    const struct {
        int style;
        COLORREF upperLeft;  // one pixel up and left of the text
        COLORREF lowerRight; // one pixel down and right
    } cases[] = {{1, kWhite, kGrey}, {2, kGrey, kWhite}};
    // The text is red so that the three passes can be told apart by colour. Raised text has white
    // above and to the left and grey below and to the right, and inset text has the two exchanged.
    for (const auto& c : cases) {
        host::Control* label =
            OpenLabel("      Caption = \"Wide\"\n      ForeColor = &H000000FF\n      Style3D = " +
                      std::to_string(c.style) + "\n");
        ASSERT_NE(label, nullptr);
        const RECT text = Ink(label, kRed);
        const RECT upperLeft = Ink(label, c.upperLeft);
        const RECT lowerRight = Ink(label, c.lowerRight);
        // Just the outer edges are compared, because the text covers most of what lies under it.
        EXPECT_EQ(upperLeft.left, text.left - 1) << c.style;
        EXPECT_EQ(upperLeft.top, text.top - 1) << c.style;
        EXPECT_EQ(lowerRight.right, text.right + 1) << c.style;
        EXPECT_EQ(lowerRight.bottom, text.bottom + 1) << c.style;
    }
}

// Disabled, the text turns grey and its highlight and shadow keep their colours.
TEST_F(Label, DrawsItsTextGreyWhileDisabled) {
    for (int style : {0, 1, 2}) {
        host::Control* label =
            OpenLabel("      Caption = \"Wide\"\n      ForeColor = &H000000FF\n      Style3D = " +
                      std::to_string(style) + "\n");
        ASSERT_NE(label, nullptr);
        // The label must show red while it is enabled, or finding none afterwards would prove
        // nothing.
        EXPECT_NE(Ink(label, kRed), RECT{});
        Set(label, "Enabled", host::Value::Boolean(false));
        EXPECT_EQ(Ink(label, kRed), RECT{}) << style;
        const RECT grey = Ink(label, kGrey);
        const RECT white = Ink(label, kWhite);
        EXPECT_NE(grey, RECT{}) << style;
        // Flat text has no highlight, so no white may appear when it is disabled.
        if (style == 0) {
            EXPECT_EQ(white, RECT{});
        } else if (style == 1) {
            EXPECT_EQ(white.left, grey.left - 1); // grey text over its grey shadow
        } else {
            // Inset text has its grey pass above and to the left, so the grey ends at the text's
            // own right edge and the white lies one pixel beyond it.
            EXPECT_EQ(white.right, grey.right + 1);
        }
    }
}

TEST_F(Label, UnderlinesTheCharacterAfterAnAmpersand) {
    // Two labels with the same letter, one of them marked, make the underline the one difference
    // between their inks.
    host::Form* form =
        Open({{.name = "Plain", .lines = "      Caption = \"W\"\n"},
              {.name = "Marked", .rect = RectAt(10, 50, 120, 30), .lines = "      Caption = \"&W\"\n"}});
    ASSERT_NE(form, nullptr);
    const RECT plain = Ink(form->Find("Plain"), kBlack);
    const RECT marked = Ink(form->Find("Marked"), kBlack);
    // The ampersand itself is not drawn and takes no room, so the letter starts at the same pixel.
    EXPECT_EQ(marked.left, plain.left);
    EXPECT_EQ(marked.top, plain.top);
    EXPECT_GT(marked.bottom, plain.bottom);
}

TEST_F(Label, PaintsItsCaptionInTheCaseAskedAndKeepsItAsTyped) {
    const struct {
        const char* caption;
        int caseType;
        const char* painted;
    } cases[] = {{"Mixed Case", 1, "MIXED CASE"},
                 {"Mixed Case", 2, "mixed case"},
                 {"Mixed Case", 0, "Mixed Case"},
                 {"caf\xE9", 1, "CAF\xC9"}};
    for (const auto& c : cases) {
        host::Form* form =
            Open({{.name = "Cased",
                   .lines = "      CaseType = " + std::to_string(c.caseType) +
                            "\n      Caption = " + host::Value::Text(c.caption).Print() + "\n"},
                  {.name = "Typed",
                   .rect = RectAt(10, 50, 120, 30),
                   .lines = "      Caption = " + host::Value::Text(c.painted).Print() + "\n"}});
        ASSERT_NE(form, nullptr);
        // The second label has the expected text typed in and no case type, so equal pixels mean
        // that the first was painted in the case asked for.
        EXPECT_TRUE(LookAlike(form->Find("Cased"), form->Find("Typed"))) << c.caption << " " << c.caseType;
        EXPECT_EQ(Get(form->Find("Cased"), "Caption").text, c.caption);
    }
}

// The window becomes the text's one-line extent and 13 by 6 pixels more, and is painted whole at
// that size.
// From a label larger and from one smaller both ways: growing while it paints, it still paints it all,
// also in the form's corner, where nothing of the form around it is repainted with it.
TEST_F(Label, AutosizesToItsTextWhenItPaints) {
    // The empty caption has no width of its own, so that label must shrink to a width of 13
    // pixels.
    const struct {
        const char* caption;
        RECT place;
    } cases[] = {{"", RectAt(10, 10, 60, 40)},
                 {"Autosized", RectAt(10, 10, 60, 40)},
                 {"Grows far wider than the label was", RectAt(10, 10, 60, 40)},
                 {"Autosized", RectAt(10, 10, 4, 3)},
                 {"Autosized", RectAt(0, 0, 4, 3)}};
    for (const auto& [caption, start] : cases) {
        host::Control* label = OpenLabel("      Caption = " + host::Value::Text(caption).Print() +
                                             "\n      BackColor = 2\n      ForeColor = &H00FFFFFF\n"
                                             "      Autosizing = True\n",
                                         host::Mode::Run, start);
        ASSERT_NE(label, nullptr);
        const SIZE text = Extent(label, caption);
        // A text of 50 by 13 pixels would give a label of 63 by 19. The height is just the two
        // margins of 3 more, while the width has 3 pixels to spare beside its margins of 5.
        EXPECT_EQ(Get(label, "Width").number, text.cx + 13) << caption;
        EXPECT_EQ(Get(label, "Height").number, text.cy + 6) << caption;
        EXPECT_EQ(Get(label, "Left").number, start.left);
        const RECT place = PlaceOf(label);
        // BackColor 2 paints black, so the rectangle around the black pixels must be as large as
        // the label. A part left unpainted at an edge after growing would make it smaller.
        const int black = Width(Ink(label, kBlack)) * Height(Ink(label, kBlack));
        EXPECT_EQ(black, Width(place) * Height(place)) << caption;
        if (*caption != '\0') {
            EXPECT_TRUE(Within(Ink(label, kWhite), RectAt(5, 3, text.cx, text.cy))) << caption;
        }
        EXPECT_EQ(Spilled(), 0) << caption;
        EXPECT_FALSE(desktop::Settle()); // it settled
        // Autosizing complains only together with Multiline, which is off here.
        EXPECT_TRUE(TakeBoxes().empty());
    }
}

// A new font is a change like any other: an autosized label takes the new text's size at once.
TEST_F(Label, AnAutosizedLabelFitsANewFontAtOnce) {
    for (host::Mode mode : {host::Mode::Run, host::Mode::Design}) {
        host::Control* label = OpenLabel("      Caption = \"Hello\"\n      Autosizing = True\n", mode);
        ASSERT_NE(label, nullptr);
        // The extent depends on the label's font, so it is measured both before and after the
        // change.
        const SIZE before = Extent(label, "Hello");
        Set(label, "FontSize", host::Value::Real(14));
        const SIZE after = Extent(label, "Hello");
        // Makes sure that the new font is really taller, or the sizes below could hold without any
        // refitting.
        EXPECT_GT(after.cy, before.cy);
        EXPECT_EQ(Get(label, "Width").number, after.cx + 13);
        EXPECT_EQ(Get(label, "Height").number, after.cy + 6);
        Finish();
    }
}

TEST_F(Label, AutosizingAtDesignTimeTakesTheFocusOnlyWhenItResizes) {
    host::Control* label = Place();
    ASSERT_NE(label, nullptr);
    Set(label, "Caption", host::Value::Text("Focus"));
    // The focus is taken away first, so that its coming to the label can be seen.
    SetFocus(HWND{});
    Set(label, "Autosizing", host::Value::Boolean(true));
    EXPECT_EQ(GetFocus(), label->Window());
    EXPECT_EQ(Get(label, "Width").number, Extent(label, "Focus").cx + 13);

    // The resizing has just given the label the focus, so it must be cleared again for the second
    // half.
    SetFocus(HWND{});
    Refresh(label); // it fits: no move, no focus
    EXPECT_EQ(GetFocus(), HWND{});
}

TEST_F(Label, ComplainsAtEveryPaintWhileAutosizingAMultilineCaption) {
    host::Control* label =
        OpenLabel("      Caption = \"Two words\"\n      Multiline = True\n      Autosizing = True\n",
                  host::Mode::Run, RectAt(10, 10, 30, 60));
    ASSERT_NE(label, nullptr);
    // Taking the boxes also empties the list, so each later count covers the paints since the last
    // one.
    std::vector<Box> boxes = TakeBoxes();
    // One paint at the first size and one at the new: each brings the box, and the box none.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, "BELQUIN.VBX");
    // The message is compared to the letter, with the blank after its apostrophe.
    EXPECT_EQ(boxes[0].text, "Error!\nCan' t use Autosizing with Multiline controls.");
    EXPECT_EQ(boxes[0].type, MB_ICONHAND);
    // In spite of the complaint the label takes the size of its caption on a single line, as it
    // would without Multiline.
    const SIZE text = Extent(label, "Two words");
    EXPECT_EQ(Get(label, "Width").number, text.cx + 13);
    EXPECT_EQ(Get(label, "Height").number, text.cy + 6);
    EXPECT_LE(Height(Ink(label, kBlack)), text.cy); // one line fits

    // The size fits by now, so a refresh is one paint and brings one box.
    Refresh(label);
    EXPECT_EQ(TakeBoxes().size(), 1u);
    // Without Multiline the two settings no longer conflict, and the repaint that follows stays
    // silent.
    Set(label, "Multiline", host::Value::Boolean(false));
    EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(Label, PaintsAtMost511CharactersAndKeepsTheWholeCaption) {
    const std::string caption(600, 'i');
    host::Control* label = OpenLabel("      Caption = \"" + caption + "\"\n      Autosizing = True\n");
    ASSERT_NE(label, nullptr);
    // The width shows how much was painted: it is that of the first 511 characters, so the other
    // 89 take no part in it.
    EXPECT_EQ(Get(label, "Width").number, Extent(label, caption.substr(0, 511)).cx + 13);
    // The limit is one of painting. The window still holds and answers all 600 characters.
    EXPECT_EQ(SendMessage(label->Window(), WM_GETTEXTLENGTH, 0, 0), 600);
    EXPECT_EQ(Get(label, "Caption").text, caption);
}

TEST_F(Label, SurvivesAnySizeAndKeepsToIt) {
    // The margins take 10 pixels across and 6 down, so these labels leave the text a box of less
    // than nothing in at least one direction: 9 - 10 is -1. The frame, the three passes and the
    // wrapping must all bear that without drawing outside the label.
    for (const RECT rect :
         {RectAt(10, 10, 0, 0), RectAt(10, 10, 1, 1), RectAt(10, 10, 3, 2), RectAt(10, 10, 9, 40)}) {
        host::Control* label = OpenLabel("      Caption = \"" + std::string(300, 'W') +
                                             "\"\n      Frame3D = 2\n      Style3D = 1\n      BackColor = 2\n"
                                             "      Multiline = True\n",
                                         host::Mode::Run, rect);
        ASSERT_NE(label, nullptr);
        // Without Autosizing the long caption must not change the size, not even that of 0 by 0.
        EXPECT_EQ(PlaceOf(label), rect);
        EXPECT_EQ(Spilled(), 0) << Width(rect) << "x" << Height(rect);
    }
}

TEST_F(Label, AnswersItsTextWithinTheBufferGiven) {
    host::Control* label = OpenLabel("      Caption = \"Hello world\"\n");
    ASSERT_NE(label, nullptr);
    const struct {
        WPARAM size;
        const char* text;
        LRESULT answer;
    } cases[] = {
        {5, "Hell", 4}, {1, "", 0}, {12, "Hello world", 11}, {64, "Hello world", 11}, {0, "untouched", 0}};
    // The size counts the closing zero, and the answer does not: 5 bytes hold "Hell" and its zero,
    // and the answer is 4. 12 bytes are just enough for the 11 characters, 1 byte takes the zero
    // alone, and with 0 bytes the buffer must not be touched at all.
    for (const auto& c : cases) {
        // Filled anew for each case, so that whatever an answer leaves alone can be recognised.
        char buffer[64] = "untouched";
        EXPECT_EQ(SendMessage(label->Window(), WM_GETTEXT, c.size, ToLParam(buffer)), c.answer) << c.size;
        EXPECT_STREQ(buffer, c.text) << c.size;
    }
    EXPECT_EQ(SendMessage(label->Window(), WM_GETTEXTLENGTH, 0, 0), 11);

    host::Control* empty = Place();
    ASSERT_NE(empty, nullptr);
    // The x must give way to a closing zero: an empty caption still ends the buffer.
    char buffer[8] = "x";
    EXPECT_EQ(SendMessage(empty->Window(), WM_GETTEXT, sizeof buffer, ToLParam(buffer)), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(SendMessage(empty->Window(), WM_GETTEXTLENGTH, 0, 0), 0);
}

// At design and run time alike, while it is visible.
TEST_F(Label, RepaintsAfterEveryPropertyChange) {
    for (host::Mode mode : {host::Mode::Run, host::Mode::Design}) {
        host::Control* label = OpenLabel("      Caption = \"Wide\"\n", mode);
        ASSERT_NE(label, nullptr);
        host::Failure failure;
        // Set on the control itself and not yet settled, so that the part waiting to be repainted
        // can still be looked at; settling paints it and leaves none.
        ASSERT_TRUE(label->Set("Style3D", host::Value::Number(1), &failure)) << failure.Message();
        RECT update;
        EXPECT_TRUE(GetUpdateRect(label->Window(), &update, false));
        desktop::Settle();
        // White is the highlight of the raised style, which a flat label does not have.
        EXPECT_NE(Ink(label, kWhite), RECT{});

        ASSERT_TRUE(label->Set("Caption", host::Value::Text("Other"), &failure)) << failure.Message();
        EXPECT_TRUE(GetUpdateRect(label->Window(), &update, false));
        desktop::Settle();
        EXPECT_EQ(SendMessage(label->Window(), WM_GETTEXTLENGTH, 0, 0), 5);
    }
}

TEST_F(Label, SavesAndLoadsAgainToTheSameBytes) {
    const std::filesystem::path first = File("first.frm");
    const std::filesystem::path second = File("second.frm");
    host::Failure failure;
    {
        // This label belongs to the host that is replaced below, so its pointer is kept within
        // this block and cannot be used afterwards.
        host::Control* label = Place();
        ASSERT_NE(label, nullptr);
        Set(label, "Caption", host::Value::Text("Kept"));
        Set(label, "Style3D", host::Value::Number(2));
        Set(label, "Frame3D", host::Value::Number(1));
        Set(label, "CaseType", host::Value::Number(2));
        Set(label, "ForeColor", host::Value::Colour(kRed));
        ASSERT_TRUE(label->Parent()->Save(first, &failure)) << failure.Message();
    }
    // A new host knows nothing of the first label, so all that is read from here on must come from
    // the file.
    Start(host::Mode::Design);
    host::Form* form = OpenFile(first);
    ASSERT_NE(form, nullptr);
    host::Control* label = form->Find("Label1");
    EXPECT_EQ(Get(label, "Caption").text, "Kept");
    EXPECT_EQ(Get(label, "Style3D").number, 2);
    EXPECT_EQ(Get(label, "ForeColor").number, kRed);
    ASSERT_TRUE(form->Save(second, &failure)) << failure.Message();
    std::ifstream a(first, std::ios::binary), b(second, std::ios::binary);
    const std::string bytesA((std::istreambuf_iterator<char>(a)), {});
    const std::string bytesB((std::istreambuf_iterator<char>(b)), {});
    // Frame3D and CaseType are not read back one by one. The equal bytes cover them, since a value
    // lost in loading would be missing from the second file or differ there.
    EXPECT_EQ(bytesA, bytesB);
}

} // namespace
