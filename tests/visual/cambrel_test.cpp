// The 3D line, loaded through the host: its model, a new line, the tab-panel edges in both looks,
// the flat and framed bands to the pixel, the system colours, Refresh and sizes of every kind.
#include "graphic_fixture.h"

namespace {

using graphic_test::GraphicTest;
using graphic_test::Rows;
using graphic_test::Show;

// Loads the CAMBREL library through the host and checks its QyLine control by its description, its
// property values and the pixels it leaves on a form. The drawing tests open a form from property
// lines, or place a new control, then read the area back as rows of letters and compare it with
// pictures written out in the test. Where the look depends on the Windows version, that version is
// set before the form is made. Loops end a round with Finish before the next form opens, so rounds
// do not share a form.
constexpr RECT kPlace{10, 10, 18, 18}; // a line of 8 by 8

class Line : public GraphicTest {
protected:
    // The control made here goes by the name Thing, which the Refresh test uses to find it. A test
    // that passes another place must read that same area back, because Picture also falls back to
    // kPlace.
    host::Form* Open(const std::vector<std::string>& properties, host::Mode mode = host::Mode::Run,
                     RECT place = kPlace) {
        return OpenForm(mode, "CAMBREL", "QyLine", place, properties);
    }
    Rows Picture(host::Form* form, RECT place = kPlace) {
        // Pixels takes a width and a height while a RECT holds far edges, hence the subtractions:
        // {10, 10, 18, 18} becomes 8 by 8 from (10, 10).
        return Pixels(form, place.left, place.top, place.right - place.left, place.bottom - place.top);
    }
};

TEST_F(Line, RegistersItsModel) {
    const host::Library* library = LoadForDesign("CAMBREL");
    ASSERT_NE(library, nullptr);
    const std::vector<std::string> lines = library->Describe();
    // Nine lines about the class come first, and property n follows at index 9 + n: LineStyle is
    // property 11, so it stands at lines[20].
    const std::vector<std::string> head(lines.begin(), lines.begin() + 9);
    EXPECT_EQ(head,
              (std::vector<std::string>{"class QyLine", "parent-class \"\"", "model-flags 0x20",
                                        "class-style 0x83", "window-style 0x6000020", "record-size 14",
                                        "default-property 13", "default-event 1", "value-property 13"}));
    const std::vector<std::string> own = {
        "property 11 LineStyle type=6 flags=0x12600 offset=0 default=0 values=\"0 - Top\", \"1 - Bottom\", "
        "\"2 - Left\", \"3 - Right\", \"4 - Neskora rectangle\", \"5 - Neskora Left line\", "
        "\"6 - Neskora Bottom line\", \"7 - Neskora Right line\"",
        "property 12 Style3D type=6 flags=0x12600 offset=1 default=3 values=\"0 - None\", \"1 - Inset "
        "thin\", "
        "\"2 - Inset thick\", \"3 - Raised thin\", \"4 - Raised thick\"",
    };
    EXPECT_EQ(lines[20], own[0]);
    EXPECT_EQ(lines[21], own[1]);
    // The first 62 characters end with the space after the default, so the list of colour values
    // behind it takes no part in the comparison.
    EXPECT_EQ(lines[22].substr(0, 62), "property 13 BackColor type=6 flags=0x12600 offset=2 default=4 ");
    EXPECT_EQ(lines[23].substr(0, 62), "property 14 LineColor type=6 flags=0x12600 offset=3 default=6 ");
    // Property 15 stands at 9 + 15 = 24. The tail runs to the last line, so an added property or
    // event fails here. The offsets also account for the record size of 14: one byte each at 0 to
    // 3, two bytes at 4, and four bytes each at 6 and 10.
    const std::vector<std::string> tail(lines.begin() + 24, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{
                        "property 15 LineThickness type=2 flags=0x12600 offset=4 default=0",
                        "property 16 vbxAbout... type=5 flags=0x112200 offset=10 default=0",
                        "property 17 Help type=5 flags=0x112200 offset=6 default=0",
                        "property 18 hWnd standard",
                        "property 19 MousePointer standard",
                        "event 0 MouseUp standard",
                        "event 1 MouseDown standard",
                        "event 2 DragDrop standard",
                        "event 3 DragOver standard",
                        "event 4 GotFocus standard",
                        "event 5 LostFocus standard",
                    }));
}

// A new line is a tab panel's edges on the button face, in system colours, in both looks.
TEST_F(Line, ANewLineIsATabPanelOnTheButtonFace) {
    // Row 0 equals row 1 in both looks: the panel is open at the top. The 3.95 look lacks the
    // black column at the left and has one grey column at the right where 3.10 has two.
    const struct {
        BYTE minor;
        Rows picture;
    } looks[] = {
        {10, {"kww..ddk", "kww..ddk", "kww..ddk", "kddddddk", "kddddddd", "kkkkkkkk"}},
        {95, {"ww....dk", "ww....dk", "ww....dk", "ww....dk", "wddddddd", "wkkkkkkk"}},
    };
    for (const auto& look : looks) {
        SetWindowsVersion(3, look.minor);
        host::Form* form = NewForm({"CAMBREL"}, 60, 40);
        host::Control* line = Place(form, "QyLine", "Line1", {10, 10, 18, 16});
        ASSERT_NE(line, nullptr);
        // A placed control does not keep the defaults of its model: LineStyle is 4 where the model
        // says 0, and both colours are 0 where the model says 4 and 6.
        EXPECT_EQ(Get(line, "LineStyle"), host::Value::Number(4));
        EXPECT_EQ(Get(line, "Style3D"), host::Value::Number(3));
        EXPECT_EQ(Get(line, "LineThickness"), host::Value::Number(2));
        EXPECT_EQ(Get(line, "BackColor"), host::Value::Number(0));
        EXPECT_EQ(Get(line, "LineColor"), host::Value::Number(0));
        EXPECT_EQ(Pixels(form, 10, 10, 8, 6), look.picture)
            << int{look.minor} << Show(Pixels(form, 10, 10, 8, 6));
        Finish();
    }
}

TEST_F(Line, DrawsThePanelEdgesOneByOne) {
    // In the 3.10 look the bottom line is three rows, grey, grey and black, and in the 3.95 look
    // two, grey and black. With the thickness of 5 set below, a line that used it would fill all
    // four rows.
    const struct {
        int style;
        BYTE minor;
        Rows picture; // 8 by 4 on white
    } cases[] = {
        {5, 10, {"kwwwwwww", "kwwwwwww", "kwwwwwww", "kwwwwwww"}},
        {5, 95, {"wwwwwwww", "wwwwwwww", "wwwwwwww", "wwwwwwww"}},
        {6, 10, {"wwwwwwww", "dddddddd", "dddddddd", "kkkkkkkk"}},
        {6, 95, {"wwwwwwww", "wwwwwwww", "dddddddd", "kkkkkkkk"}},
        {7, 10, {"wwwwwddk", "wwwwwddk", "wwwwwddk", "wwwwwddk"}},
        {7, 95, {"wwwwwwdk", "wwwwwwdk", "wwwwwwdk", "wwwwwwdk"}},
    };
    for (const auto& c : cases) {
        SetWindowsVersion(3, c.minor);
        // Patterns for both colours: the edges are white and grey; Style3D and the thickness play no part.
        host::Form* form = Open({"LineStyle = " + std::to_string(c.style), "BackColor = 1", "LineColor = 2",
                                 "Style3D = 0", "LineThickness = 5"},
                                host::Mode::Run, {10, 10, 18, 14});
        EXPECT_EQ(Pixels(form, 10, 10, 8, 4), c.picture)
            << c.style << " " << int{c.minor} << Show(Pixels(form, 10, 10, 8, 4));
        Finish();
    }
}

// One band of three pixels in blue on light grey, flat or framed in white and grey.
TEST_F(Line, DrawsABandAlongOneEdge) {
    // A flat top band of 3 takes rows 0 to 2, while the bottom one starts at 8 - 1 - 3 = 4 and
    // runs to row 7. A thin frame adds its far edge after the thickness: white at row 0, blue at 1
    // and 2, grey at row 3. Inset swaps white and grey. Thick edges are two pixels each, so at
    // this thickness they leave blue only at the corner pixel (0, 0).
    const struct {
        const char* name;
        int lineStyle;
        int style3D;
        Rows picture;
    } cases[] = {
        {"flat top",
         0,
         0,
         {"BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "........", "........", "........", "........", "........"}},
        // The bottom and right bands cover one pixel more; the flat right band leaves the last row.
        {"flat bottom",
         1,
         0,
         {"........", "........", "........", "........", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB"}},
        {"flat left",
         2,
         0,
         {"BBB.....", "BBB.....", "BBB.....", "BBB.....", "BBB.....", "BBB.....", "BBB.....", "BBB....."}},
        {"flat right",
         3,
         0,
         {"....BBBB", "....BBBB", "....BBBB", "....BBBB", "....BBBB", "....BBBB", "....BBBB", "........"}},
        {"raised thin top",
         0,
         3,
         {"wwwwwwww", "wBBBBBBB", "wBBBBBBB", "dddddddd", "........", "........", "........", "........"}},
        {"inset thin top",
         0,
         1,
         {"dddddddd", "dBBBBBBB", "dBBBBBBB", "wwwwwwww", "........", "........", "........", "........"}},
        {"raised thin bottom",
         1,
         3,
         {"........", "........", "........", "........", "wwwwwwww", "wBBBBBBB", "wBBBBBBB", "dddddddd"}},
        {"raised thin left",
         2,
         3,
         {"wwwd....", "wBBd....", "wBBd....", "wBBd....", "wBBd....", "wBBd....", "wBBd....", "wBBd...."}},
        {"raised thin right reaches the bottom",
         3,
         3,
         {"....wwwd", "....wBBd", "....wBBd", "....wBBd", "....wBBd", "....wBBd", "....wBBd", "....wBBd"}},
        {"raised thick top",
         0,
         4,
         {"Bwwwwwww", "wwwwwwww", "wddddddd", ".ddddddd", "........", "........", "........", "........"}},
        {"inset thick top",
         0,
         2,
         {"Bddddddd", "dddddddd", "dwwwwwww", ".wwwwwww", "........", "........", "........", "........"}},
    };
    for (const auto& c : cases) {
        host::Form* form =
            Open({"LineStyle = " + std::to_string(c.lineStyle), "Style3D = " + std::to_string(c.style3D),
                  "LineThickness = 3", "BackColor = 4", "LineColor = 16"});
        EXPECT_EQ(Picture(form), c.picture) << c.name << Show(Picture(form));
        Finish();
    }
}

// LineColor 0: the band is solid button text, and a band of no thickness shows only where the bottom
// and right bands reach further.
TEST_F(Line, FillsABandWithoutPatternInButtonText) {
    // The extra pixel alone remains at thickness 0: in a height of 4 the bottom band starts at 4 -
    // 1 - 0 = 3, which is one row.
    const struct {
        int lineStyle;
        int thickness;
        Rows picture;
    } cases[] = {
        {0, 2, {"kkkk", "kkkk", "....", "...."}}, {0, 0, {"....", "....", "....", "...."}},
        {2, 0, {"....", "....", "....", "...."}}, {1, 0, {"....", "....", "....", "kkkk"}},
        {3, 0, {"...k", "...k", "...k", "...."}},
    };
    for (const auto& c : cases) {
        host::Form* form =
            Open({"LineStyle = " + std::to_string(c.lineStyle), "Style3D = 0",
                  "LineThickness = " + std::to_string(c.thickness), "BackColor = 4", "LineColor = 0"},
                 host::Mode::Run, {10, 10, 14, 14});
        EXPECT_EQ(Pixels(form, 10, 10, 4, 4), c.picture) << c.lineStyle << " " << c.thickness;
        Finish();
    }
    // Framed, its edges stay white and grey.
    host::Form* form =
        Open({"LineStyle = 0", "Style3D = 3", "LineThickness = 2", "BackColor = 4", "LineColor = 0"},
             host::Mode::Run, {10, 10, 14, 14});
    // Thickness 2 gives three rows here: white, the solid fill, then grey at row 2.
    EXPECT_EQ(Pixels(form, 10, 10, 4, 4), (Rows{"wwww", "wkkk", "dddd", "...."}));
}

TEST_F(Line, ShowsARunTimeChangeOnlyAfterRefresh) {
    host::Form* form =
        Open({"LineStyle = 0", "Style3D = 0", "LineThickness = 2", "BackColor = 4", "LineColor = 16"});
    host::Control* line = form->Find("Thing");
    const Rows before = Picture(form);
    Set(line, "LineThickness", host::Value::Number(4));
    // Setting the property stores the value but paints nothing, so the old band of two rows must
    // still stand.
    EXPECT_EQ(Picture(form), before);
    EXPECT_TRUE(Call(line, "Refresh"));
    // Row 3 is the last row of a band of 4 and was background at thickness 2, so it shows that the
    // new value is in use.
    EXPECT_EQ(Picture(form)[3], "BBBBBBBB");
    EXPECT_EQ(GetWindowLong(line->Window(), GWL_STYLE) & WS_TABSTOP, 0);
}

TEST_F(Line, SurvivesAnySizeAndThicknessWithinItsWindow) {
    // An empty window, a single pixel, and a strip 3 wide and 50 high, where a thick band is far
    // larger than the window.
    for (const RECT place : {RECT{10, 10, 10, 10}, RECT{10, 10, 11, 11}, RECT{10, 10, 13, 60}}) {
        // LineThickness has two bytes in the record, so 32767 is its largest signed value, and one
        // more pixel added in 16 bits would turn it negative.
        for (int thickness : {-20, 0, 1, 500, 32767}) {
            for (int lineStyle : {0, 1, 2, 3, 4}) {
                for (int style3D : {0, 2, 3}) {
                    host::Form* form = Open({"LineStyle = " + std::to_string(lineStyle),
                                             "Style3D = " + std::to_string(style3D),
                                             "LineThickness = " + std::to_string(thickness), "LineColor = 0"},
                                            host::Mode::Run, place);
                    EXPECT_EQ(PaintedOutside(form, place), 0)
                        << thickness << " " << lineStyle << " " << style3D;
                    Finish();
                }
            }
        }
    }
}

} // namespace
