// The gauge, loaded through the host: its model, a new gauge's values, the bar to the pixel at every
// kind of rate, its colours, the rate text, Refresh, its events and the Border3D frame.
#include "graphic_fixture.h"

#include "platform/desktop.h"

#include <algorithm>

namespace {

using graphic_test::GraphicTest;
using graphic_test::Rows;
using graphic_test::Show;

// Drives a gauge through the host and compares what it paints, one letter per pixel, with pictures
// written in the tests. Open lays down a plain set of properties and puts a test's own after them,
// so a case names only what it changes. Loops that open several forms end each pass with Finish,
// which closes the form and compares the living objects with those counted before it. Run-time
// changes show only after Refresh, while design-time changes repaint at once, so tests that alter
// a gauge pick their mode by that. Pixel positions are the form's: the gauge's first column is x =
// 10.
constexpr RECT kPlace{10, 10, 30, 16}; // a gauge of 20 by 6

class Gauge : public GraphicTest {
protected:
    // A run-time gauge with a blue bar on light grey and no text, as tables below draw it.
    host::Form* Open(const std::vector<std::string>& properties, host::Mode mode = host::Mode::Run,
                     RECT place = kPlace) {
        // The plain base turns off the rate text and the outer frame and runs the scale from 0 to
        // 100, so Value reads directly as a percentage. Gauge3DBorder is not set here, so a case
        // whose picture depends on the edge has to name it.
        std::vector<std::string> all = {"GaugeColor = 16", "BackColor = 4",       "Minimum = 0",
                                        "Maximum = 100",   "ShowTheRate = False", "Border3D = False"};
        // The order matters: a case may repeat a property of the base, such as ShowTheRate = True,
        // and the later line has to win. Putting these first would let the base undo them.
        all.insert(all.end(), properties.begin(), properties.end());
        // The tests find the control of this form again by the name "Thing", which is also the
        // name in the event lines.
        return OpenForm(mode, "HURDELM", "QyGauge", place, all);
    }
};

TEST_F(Gauge, RegistersItsModel) {
    const host::Library* library = LoadForDesign("HURDELM");
    ASSERT_NE(library, nullptr);
    const std::vector<std::string> lines = WithoutValues(library);
    // The property numbers are positions in the model, and default-property and value-property
    // refer to them: 14 is GaugeColor here. A property inserted in the middle would shift these
    // numbers as well as its own line.
    const std::vector<std::string> expected = {
        "class QyGauge",
        "parent-class \"\"",
        "model-flags 0x20",
        "class-style 0x8b",
        "window-style 0x6000020",
        "record-size 34",
        "default-property 14",
        "default-event 0",
        "value-property 14",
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
        "property 11 BorderStyle standard",
        "property 12 Enabled standard",
        "property 13 hWnd standard",
        "property 14 GaugeColor type=6 flags=0x12600 offset=2 default=9",
        "property 15 BackColor type=6 flags=0x12600 offset=3 default=4",
        "property 16 VariableColors type=4 flags=0x12600 offset=6 default=0",
        "property 17 Minimum type=7 flags=0x12600 offset=8 default=0",
        "property 18 Maximum type=7 flags=0x12600 offset=12 default=0",
        "property 19 Value type=7 flags=0x12600 offset=16 default=0",
        "property 20 Gauge3DBorder type=4 flags=0x12600 offset=4 default=0",
        "property 21 vbxAbout... type=5 flags=0x112200 offset=30 default=0",
        "property 22 Help type=5 flags=0x112200 offset=26 default=0",
        "property 23 Border3D type=4 flags=0x12200 offset=24 default=0",
        "property 24 ShowTheRate type=4 flags=0x12600 offset=22 default=0",
        "event 0 Click profile=\"\"",
        "event 1 DblClick profile=\"\"",
        "event 2 DragDrop standard",
        "event 3 DragOver standard",
        "event 4 MouseDown standard",
        "event 5 MouseUp standard",
    };
    EXPECT_EQ(lines, expected);
    // Nine lines about the class come before property 0, so entry 23 is property 14, GaugeColor.
    // It is read from the full description, since the list of colour names is looked for here and
    // does not appear in the lines compared above.
    const std::string colours = library->Describe()[23];
    EXPECT_NE(colours.find("\"0 - Use system colors\", \"1 - White\""), std::string::npos) << colours;
    EXPECT_NE(colours.find("\"43 - Dark Fushia (pure)\""), std::string::npos) << colours;
}

// A new gauge is a highlight bar on the button face, edged, with its rate, and keeps the values it is
// saved with.
TEST_F(Gauge, ANewGaugeHasItsOwnValuesAndKeepsThoseSaved) {
    host::Form* form = NewForm({"HURDELM"}, 120, 80);
    host::Failure failure;
    host::Control* gauge = Place(form, "QyGauge", "Gauge1", {10, 10, 110, 34});
    ASSERT_NE(gauge, nullptr);
    const struct {
        const char* property;
        host::Value value;
    } expected[] = {
        {"GaugeColor", host::Value::Number(12)},
        {"BackColor", host::Value::Number(0)},
        {"Minimum", host::Value::Real(0)},
        {"Maximum", host::Value::Real(100)},
        {"Value", host::Value::Real(0)},
        {"VariableColors", host::Value::Boolean(false)},
        {"Gauge3DBorder", host::Value::Boolean(true)},
        {"Border3D", host::Value::Boolean(true)},
        {"ShowTheRate", host::Value::Boolean(true)},
    };
    // These values come from creating a gauge, not from the defaults in the model: that table
    // gives GaugeColor 9, BackColor 4 and Maximum 0, where a new gauge answers 12, 0 and 100.
    for (const auto& [property, value] : expected) {
        EXPECT_EQ(Get(gauge, property), value) << property;
    }

    // The gauge is 100 wide, so a rate of 50 fills columns 0 to 49, x = 10 to 59, and the dark
    // right edge stands at x = 60. BackColor is still 0, which is why the bar has the highlight
    // colour and not colour 12.
    Set(gauge, "Value", host::Value::Real(50));
    // Design time repaints at once: the bar in the highlight colour on the face, a light edge on top.
    EXPECT_EQ(Pixels(form, 10, 10, 3, 3), (Rows{"www", "wbb", "wbb"}));
    EXPECT_EQ(Pixels(form, 58, 10, 4, 3), (Rows{"wwd.", "bbd.", "bbd."}));

    // Both colours must be other than 0, or the gauge would go on painting in system colours and
    // the picture after loading could not show that they were saved.
    Set(gauge, "GaugeColor", host::Value::Number(16));
    Set(gauge, "BackColor", host::Value::Number(1));
    const std::filesystem::path file = File("saved.frm");
    ASSERT_TRUE(form->Save(file, &failure)) << failure.Message();
    // Ends the first host, and with it the form and the gauge, so what is read below can come only
    // from the file. The pointers form and gauge must not be used after this.
    Finish();
    Start(host::Mode::Design, "HURDELM");
    host::Form* again = OpenFile(file);
    ASSERT_NE(again, nullptr);
    host::Control* loaded = again->Find("Gauge1");
    EXPECT_EQ(Get(loaded, "Value"), host::Value::Real(50));
    EXPECT_EQ(Get(loaded, "BackColor"), host::Value::Number(1));
    // The same four columns as before saving: two of bar, the dark edge at x = 60, then the
    // background, now blue on white instead of highlight on face.
    EXPECT_EQ(Pixels(again, 58, 10, 4, 3), (Rows{"wwdw", "BBdw", "BBdw"}));
}

// The bar to the pixel: blue on light grey, 20 by 6, the edge light on top and left, dark on the right
// and bottom.
TEST_F(Gauge, DrawsTheBarAsLongAsTheRate) {
    // The bar's length is (Value - Minimum) / (Maximum - Minimum) of the 20 columns. From 50 to
    // 150 a value of 75 gives 25 / 100, so 5 columns; from 100 down to 0 a value of 25 gives -75 /
    // -100, so 15. The dark edge takes the column after the bar: column 10 at one half, and column
    // 20, which is outside the gauge, when full. In the widest scale the span of 6E+38 is itself
    // more than a single can hold.
    const struct {
        const char* name;
        std::vector<std::string> properties;
        Rows picture;
    } cases[] = {
        {"half, flat",
         {"Value = 50", "Gauge3DBorder = False"},
         {"BBBBBBBBBB..........", "BBBBBBBBBB..........", "BBBBBBBBBB..........", "BBBBBBBBBB..........",
          "BBBBBBBBBB..........", "BBBBBBBBBB.........."}},
        {"half, edged",
         {"Value = 50", "Gauge3DBorder = True"},
         {"wwwwwwwwwwd.........", "wBBBBBBBBBd.........", "wBBBBBBBBBd.........", "wBBBBBBBBBd.........",
          "wBBBBBBBBBd.........", "wdddddddddd........."}},
        {"a rate from another minimum",
         {"Minimum = 50", "Maximum = 150", "Value = 75", "Gauge3DBorder = False"},
         {"BBBBB...............", "BBBBB...............", "BBBBB...............", "BBBBB...............",
          "BBBBB...............", "BBBBB..............."}},
        {"a falling scale",
         {"Minimum = 100", "Maximum = 0", "Value = 25", "Gauge3DBorder = False"},
         {"BBBBBBBBBBBBBBB.....", "BBBBBBBBBBBBBBB.....", "BBBBBBBBBBBBBBB.....", "BBBBBBBBBBBBBBB.....",
          "BBBBBBBBBBBBBBB.....", "BBBBBBBBBBBBBBB....."}},
        {"above the maximum is full, its right edge outside",
         {"Value = 150", "Gauge3DBorder = True"},
         {"wwwwwwwwwwwwwwwwwwww", "wBBBBBBBBBBBBBBBBBBB", "wBBBBBBBBBBBBBBBBBBB", "wBBBBBBBBBBBBBBBBBBB",
          "wBBBBBBBBBBBBBBBBBBB", "wddddddddddddddddddd"}},
        {"below the minimum is empty, with only the light left edge",
         {"Value = -10", "Gauge3DBorder = True"},
         {"w...................", "w...................", "w...................", "w...................",
          "w...................", "w..................."}},
        {"the widest scale, at its middle",
         {"Minimum = -3E+38", "Maximum = 3E+38", "Value = 0", "Gauge3DBorder = False"},
         {"BBBBBBBBBB..........", "BBBBBBBBBB..........", "BBBBBBBBBB..........", "BBBBBBBBBB..........",
          "BBBBBBBBBB..........", "BBBBBBBBBB.........."}},
        {"the widest scale, at its top",
         {"Minimum = -3E+38", "Maximum = 3E+38", "Value = 3E+38", "Gauge3DBorder = False"},
         {"BBBBBBBBBBBBBBBBBBBB", "BBBBBBBBBBBBBBBBBBBB", "BBBBBBBBBBBBBBBBBBBB", "BBBBBBBBBBBBBBBBBBBB",
          "BBBBBBBBBBBBBBBBBBBB", "BBBBBBBBBBBBBBBBBBBB"}},
        {"a value whose hundredfold no single holds",
         {"Maximum = 1E+37", "Value = 5E+36", "Gauge3DBorder = False"},
         {"BBBBBBBBBB..........", "BBBBBBBBBB..........", "BBBBBBBBBB..........", "BBBBBBBBBB..........",
          "BBBBBBBBBB..........", "BBBBBBBBBB.........."}},
        {"an empty scale is all background, edge-less",
         {"Minimum = 40", "Maximum = 40", "Value = 40", "Gauge3DBorder = True"},
         {"....................", "....................", "....................", "....................",
          "....................", "...................."}},
        {"under one percent the background covers the sliver",
         {"Value = 0.9", "Gauge3DBorder = False"},
         {"....................", "....................", "....................", "....................",
          "....................", "...................."}},
    };
    for (const auto& c : cases) {
        host::Form* form = Open(c.properties);
        ASSERT_NE(form, nullptr) << c.name;
        EXPECT_EQ(Pixels(form, 10, 10, 20, 6), c.picture) << c.name << Show(Pixels(form, 10, 10, 20, 6));
        // The picture covers only the gauge's own rectangle, so an edge drawn one column too far,
        // as at a full rate, would be caught only here.
        EXPECT_EQ(PaintedOutside(form, kPlace), 0) << c.name;
        Finish();
    }
}

// Below one percent the edge still follows the bar's width, here one pixel of 200.
TEST_F(Gauge, EdgesASliverOfBarOverTheBackground) {
    // 0.5 percent of 200 columns is one column. The light edge takes that column and the dark edge
    // the next, so no blue is left to see.
    host::Form* form = Open({"Value = 0.5", "Gauge3DBorder = True"}, host::Mode::Run, {10, 10, 210, 16});
    EXPECT_EQ(Pixels(form, 10, 10, 4, 6), (Rows{"wd..", "wd..", "wd..", "wd..", "wd..", "wd.."}));
}

TEST_F(Gauge, ColoursTheBarByRateWithVariableColors) {
    // The colour changes between 33.3 and 33.4 and again between 66.6 and 66.7, so the values sit
    // close on both sides of each third. Red fills both neighbouring pixels, while yellow and
    // green alternate with the background.
    const struct {
        const char* value;
        char bar;     // the bar's pixel at (1, 1), inside the edge
        char checker; // and its neighbour at (2, 1)
    } cases[] = {
        {"20", 'r', 'r'},   {"33.3", 'r', 'r'}, {"33.4", 'y', '.'},
        {"66.6", 'y', '.'}, {"66.7", 'g', '.'}, {"100", 'g', '.'},
    };
    for (const auto& c : cases) {
        // The system colours decide nothing for the bar, but still the background.
        host::Form* form = Open({std::string("Value = ") + c.value, "VariableColors = True", "BackColor = 0",
                                 "Gauge3DBorder = True"},
                                host::Mode::Run, {10, 10, 110, 16});
        // The gauge starts at (10, 10), so this reads its pixels (1, 1) and (2, 1), just past the
        // light edge on the top and left.
        const Rows pixels = Pixels(form, 11, 11, 2, 1);
        EXPECT_EQ(pixels[0][0], c.bar) << c.value;
        EXPECT_EQ(pixels[0][1], c.checker) << c.value;
        // This is the gauge's pixel (98, 2), near the right end. Its coordinates add up to an even
        // number, as those of (1, 1) do, so it falls on a coloured pixel of the checker. Only the
        // full bar reaches it; at 66.7 the bar ends far to the left.
        EXPECT_EQ(Pixels(form, 108, 12, 1, 1)[0], c.value == std::string("100") ? "g" : ".") << c.value;
        Finish();
    }
}

TEST_F(Gauge, EitherColourAtZeroPaintsTheWholeGaugeInSystemColours) {
    for (const char* colours : {"GaugeColor = 0", "BackColor = 0"}) {
        // The colour set to 0 comes last and replaces the 30 or the 1 before it, so exactly one of
        // the two is 0 in each pass.
        host::Form* form =
            Open({"Value = 50", "Gauge3DBorder = False", "GaugeColor = 30", "BackColor = 1", colours});
        // Half of 20 columns ends at x = 19, so these four pixels are the last two of the bar and
        // the first two of the background.
        EXPECT_EQ(Pixels(form, 18, 12, 4, 1), (Rows{"bb.."})) << colours;
        Finish();
    }
    // Both patterns again: the bar and background follow them.
    host::Form* form =
        Open({"Value = 50", "Gauge3DBorder = False", "GaugeColor = 0", "BackColor = 0"}, host::Mode::Design);
    host::Control* gauge = form->Find("Thing");
    // One colour is still 0 after this, so the picture must not change yet; only the second Set
    // brings out both chosen colours. Design mode lets each step be seen without Refresh.
    Set(gauge, "GaugeColor", host::Value::Number(30));
    EXPECT_EQ(Pixels(form, 18, 12, 4, 1), (Rows{"bb.."}));
    Set(gauge, "BackColor", host::Value::Number(1));
    EXPECT_EQ(Pixels(form, 18, 12, 4, 1), (Rows{"yyww"}));
}

int Count(const Rows& rows, char letter) {
    int count = 0;
    for (const std::string& row : rows) {
        count += static_cast<int>(std::count(row.begin(), row.end(), letter));
    }
    return count;
}

// The rate in whole percent, in black or the button text, grey while disabled.
TEST_F(Gauge, ShowsTheWholeRateGreyWhileDisabled) {
    const RECT place{10, 10, 110, 34};
    const auto text = [&](const std::vector<std::string>& properties) {
        // Bar and background are both white, so the rate's text is all that stands out and
        // pictures of different rates can be compared whole, whatever the bar's length.
        std::vector<std::string> all = {"ShowTheRate = True", "Gauge3DBorder = False", "BackColor = 1",
                                        "GaugeColor = 1"};
        all.insert(all.end(), properties.begin(), properties.end());
        host::Form* form = Open(all, host::Mode::Run, place);
        Rows pixels = Pixels(form, 10, 10, 100, 24);
        EXPECT_EQ(PaintedOutside(form, place), 0);
        Finish();
        return pixels;
    };
    const Rows ninetyNine = text({"Value = 99"});
    EXPECT_GT(Count(ninetyNine, 'k'), 20);
    // Black and white together fill all 2400 pixels, so neither an edge nor any other shade is
    // mixed in.
    EXPECT_EQ(Count(ninetyNine, 'k') + Count(ninetyNine, 'w'), 100 * 24);
    // 99.9 shows the same text as 99: the fraction is cut off, not rounded up to 100.
    EXPECT_EQ(text({"Value = 99.9"}), ninetyNine);
    EXPECT_NE(text({"Value = 100"}), ninetyNine);
    EXPECT_NE(text({"Value = 9"}), ninetyNine);
    // 100 times 5E+36 is beyond a single, yet the text must be that of 50 percent. In the next
    // line (2.95 + 3) / 6 is about 99.17 percent, which shows as 99.
    EXPECT_EQ(text({"Maximum = 1E+37", "Value = 5E+36"}), text({"Value = 50"}));
    EXPECT_EQ(text({"Minimum = -3E+38", "Maximum = 3E+38", "Value = 2.95E+38"}), ninetyNine);
    // No rate: no text.
    EXPECT_EQ(Count(text({"Minimum = 100", "Value = 99"}), 'k'), 0);

    const Rows disabled = text({"Value = 99", "Enabled = False"});
    EXPECT_EQ(Count(disabled, 'k'), 0);
    // Equal counts mean that the disabled text has as many pixels as the black one, only in grey.
    // The check below does the same in system colours, where the bar and the background are no
    // longer white.
    EXPECT_EQ(Count(disabled, 'd'), Count(ninetyNine, 'k'));
    const Rows systemDisabled = text({"Value = 99", "Enabled = False", "BackColor = 0"});
    EXPECT_EQ(Count(systemDisabled, 'd'), Count(ninetyNine, 'k'));
}

TEST_F(Gauge, ShowsARunTimeChangeOnlyAfterRefresh) {
    host::Form* form = Open({"Value = 10", "Gauge3DBorder = False"});
    host::Control* gauge = form->Find("Thing");
    const Rows before = Pixels(form, 10, 10, 20, 6);
    // Set settles the desktop, so any repaint it had asked for would be on the screen before the
    // next comparison.
    Set(gauge, "Value", host::Value::Real(90));
    Set(gauge, "BackColor", host::Value::Number(1));
    EXPECT_EQ(Pixels(form, 10, 10, 20, 6), before);
    EXPECT_TRUE(Call(gauge, "Refresh"));
    // 90 percent of 20 is 18 columns of bar; the last two are white, so the one Refresh brings out
    // both changes.
    EXPECT_EQ(Pixels(form, 10, 10, 20, 1), (Rows{"BBBBBBBBBBBBBBBBBBww"}));
}

TEST_F(Gauge, ClicksOnThePressAndDoubleClicks) {
    host::Form* form = Open({"Value = 50"});
    const HWND top = form->Window();
    desktop::Mouse(top, {15, 12}, desktop::MouseAction::Down);
    // Click comes on the press, ahead of MouseDown, with no release needed. The point (15, 12) on
    // the form arrives as (5, 2), measured from the gauge's corner at (10, 10).
    EXPECT_EQ(events_,
              (std::vector<std::string>{"event Thing.Click()", "event Thing.MouseDown(1, 0, 5, 2)"}));
    events_.clear();
    desktop::Mouse(top, {15, 12}, desktop::MouseAction::Up);
    desktop::Mouse(top, {15, 12}, desktop::MouseAction::DoubleDown);
    desktop::Mouse(top, {15, 12}, desktop::MouseAction::Up);
    desktop::Settle();
    // MouseDown and MouseUp lines are dropped, which leaves the clicks: the release raises nothing
    // of its own, and the second press gives DblClick without another Click.
    const std::vector<std::string> own = [&] {
        std::vector<std::string> raised;
        std::copy_if(events_.begin(), events_.end(), std::back_inserter(raised),
                     [](const std::string& e) { return e.find("Mouse") == std::string::npos; });
        return raised;
    }();
    EXPECT_EQ(own, (std::vector<std::string>{"event Thing.DblClick()"}));
}

// The sunken frame on the form around the gauge, at run time only, as wide as the look.
TEST_F(Gauge, FramesItselfOnTheFormAtRunTime) {
    const struct {
        BYTE minor;
        Rows corner; // the form from (7, 7): the frame's top left
    } looks[] = {
        {10, {"nnnnn", "nnddd", "ndddd", "nddww", "nddwB"}},
        {95, {"nnnnn", "nnnnn", "nnddd", "nndww", "nndwB"}},
    };
    for (const auto& look : looks) {
        // The version is set before the form opens, so that the gauge is created and painted under
        // the look being tested. TearDown puts back 3.10.
        SetWindowsVersion(3, look.minor);
        host::Form* form = Open({"Border3D = True", "Value = 50", "Gauge3DBorder = True", "BackColor = 1"});
        // The gauge begins at the fourth column and row of this picture. The frame before it is
        // two pixels wide in the first look and one in the second.
        EXPECT_EQ(Pixels(form, 7, 7, 5, 5), look.corner) << int{look.minor} << Show(Pixels(form, 7, 7, 5, 5));
        // The bottom right: the gauge's white background, then the light frame.
        const Rows corner = Pixels(form, 28, 14, 5, 4);
        // The gauge's last pixel is (29, 15), at the second column and row here. Background and
        // frame are both white, so the frame's width shows in how far the white goes on: to x = 31
        // in the first look, to x = 30 in the second.
        EXPECT_EQ(corner, look.minor == 10 ? (Rows{"wwwwn", "wwwwn", "wwwwn", "wwwnn"})
                                           : (Rows{"wwwnn", "wwwnn", "wwwnn", "nnnnn"}))
            << Show(corner);
        Finish();
        host::Form* designed = Open({"Border3D = True", "Value = 50"}, host::Mode::Design);
        EXPECT_EQ(PaintedOutside(designed, kPlace), 0);
        Finish();
    }
}

TEST_F(Gauge, TakesNoTabStopAtRunTimeAndSurvivesAnySize) {
    // The places are 0 by 0, 1 by 1 and 2 by 30: too small for the edge or the text to fit, so all
    // the drawing has to be cut off at the gauge's own bounds.
    for (const RECT place : {RECT{10, 10, 10, 10}, RECT{10, 10, 11, 11}, RECT{10, 10, 12, 40}}) {
        for (const char* border : {"Gauge3DBorder = True", "Gauge3DBorder = False"}) {
            host::Form* form = Open({"Value = 50", "ShowTheRate = True", border}, host::Mode::Run, place);
            EXPECT_EQ(GetWindowLong(form->Find("Thing")->Window(), GWL_STYLE) & WS_TABSTOP, 0);
            EXPECT_EQ(PaintedOutside(form, place), 0);
            Finish();
        }
    }
}

} // namespace
