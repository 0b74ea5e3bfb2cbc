// The animation, loaded through the host: its model, a new animation, the period that Speed gives,
// the three sequences, the picture count fixed at creation, repaints, design time and the timer's end.
#include "graphic_fixture.h"

#include "platform/desktop.h"

namespace {

using graphic_test::GraphicTest;
using graphic_test::Rows;
using graphic_test::WriteBitmap;

constexpr RECT kPlace{10, 10, 14, 14}; // 4 by 4, the size of each picture

// Each picture is one letter of colour, so what the control shows at a given moment is one char
// and a run of timer ticks is a string. The tests open a form, move time on with
// desktop::AdvanceClock and compare such strings.
class Animation : public GraphicTest {
protected:
    // Pictures of one colour each, in Adjust mode, on white.
    host::Form* Open(const std::string& colours, const std::vector<std::string>& properties,
                     host::Mode mode = host::Mode::Run) {
        // These defaults come first because a later line for the same property wins: the test
        // without pictures adds BackColor = 16 after this BackColor = 1 and expects 'B', not 'w'.
        std::vector<std::string> all = {"BackColor = 1", "DisplayMode = 3"};
        for (std::size_t n = 0; n < colours.size(); ++n) {
            // A '-' leaves its slot empty without renumbering the ones after it: "r-B" sets
            // Picture1 from p1.bmp and Picture3 from p3.bmp, and no Picture2.
            if (colours[n] == '-') {
                continue;
            }
            const std::string name = "p" + std::to_string(n + 1) + ".bmp";
            // The files must exist before OpenForm, which loads the form that names them.
            WriteBitmap(File(name), Rows(4, std::string(4, colours[n])));
            all.push_back("Picture" + std::to_string(n + 1) + " = \"" + name + "\"");
        }
        all.insert(all.end(), properties.begin(), properties.end());
        return OpenForm(mode, "WYSTRAL", "QyAnim", kPlace, all);
    }

    // What the animation shows: the colour of its client, or '?' for a mixture.
    static char Shown(host::Form* form) {
        // The whole client is read rather than one pixel, so a picture painted in part or at the
        // wrong place comes back as '?', which no expected string contains.
        const Rows client = Pixels(form, kPlace.left, kPlace.top, 4, 4);
        for (const std::string& row : client) {
            if (row != std::string(4, client[0][0])) {
                return '?';
            }
        }
        return client[0][0];
    }

    // What it shows after each of that many periods.
    static std::string Sequence(host::Form* form, int periods, DWORD period) {
        // The string starts with the first tick. What was painted at creation is not in it, so
        // tests that care about that call Shown first. The period must be the timer's own, 15 for
        // Speed 1, or letters and ticks no longer match one to one.
        std::string shown;
        for (int i = 0; i < periods; ++i) {
            desktop::AdvanceClock(period);
            shown += Shown(form);
        }
        return shown;
    }
};

TEST_F(Animation, RegistersItsModel) {
    const host::Library* library = LoadForDesign("WYSTRAL");
    ASSERT_NE(library, nullptr);
    const std::vector<std::string> lines = WithoutValues(library);
    // Nine lines describe the class itself. The eleven after them are properties 0 to 10, so the
    // slice further down starts at 9 + 11 = 20 with property 11. Adding a line to the head moves
    // both numbers.
    const std::vector<std::string> head(lines.begin(), lines.begin() + 9);
    EXPECT_EQ(head,
              (std::vector<std::string>{"class QyAnim", "parent-class \"\"", "model-flags 0x20",
                                        "class-style 0x208b", "window-style 0x6000020", "record-size 45",
                                        "default-property 16", "default-event 0", "value-property 16"}));
    const std::vector<std::string> own(lines.begin() + 20, lines.end());
    EXPECT_EQ(own, (std::vector<std::string>{
                       "property 11 DisplayMode type=6 flags=0x12600 offset=3 default=0",
                       "property 12 XMargin type=2 flags=0x12600 offset=4 default=0",
                       "property 13 YMargin type=2 flags=0x12600 offset=6 default=0",
                       "property 14 PictureWidth type=2 flags=0x12600 offset=8 default=0",
                       "property 15 PictureHeight type=2 flags=0x12600 offset=10 default=0",
                       "property 16 Picture1 type=12 flags=0x12600 offset=12 default=0",
                       "property 17 Picture2 type=12 flags=0x12600 offset=14 default=0",
                       "property 18 Picture3 type=12 flags=0x12600 offset=16 default=0",
                       "property 19 Picture4 type=12 flags=0x12600 offset=18 default=0",
                       "property 20 Picture5 type=12 flags=0x12600 offset=20 default=0",
                       "property 21 BackColor type=6 flags=0x12600 offset=2 default=4",
                       "property 22 Speed type=2 flags=0x12600 offset=22 default=0",
                       "property 23 ProcessMode type=6 flags=0x12600 offset=24 default=0",
                       "property 24 Border3D type=4 flags=0x12200 offset=35 default=0",
                       "property 25 Help type=5 flags=0x112200 offset=37 default=0",
                       "property 26 vbxAbout... type=5 flags=0x112200 offset=41 default=0",
                       "property 27 Enabled standard",
                       "property 28 MousePointer standard",
                       "property 29 hWnd standard",
                       "property 30 AlwaysRepaint type=4 flags=0x12200 offset=31 default=0",
                       "property 31 UseTransparentBitmap type=4 flags=0x12600 offset=33 default=0",
                       "event 0 Click profile=\"\"",
                       "event 1 DblClick profile=\"\"",
                       "event 2 DragDrop standard",
                       "event 3 DragOver standard",
                       "event 4 GotFocus standard",
                       "event 5 LostFocus standard",
                       "event 6 MouseUp standard",
                       "event 7 MouseDown standard",
                   }));
    const std::string full = library->Describe()[30];
    EXPECT_NE(full.find("values=\"0 - Use system color\", \"1 - White\""), std::string::npos) << full;
    EXPECT_NE(library->Describe()[32].find(
                  "values=\"0 - Continually\", \"1 - Returns to the first picture\", \"2 - Blink\""),
              std::string::npos);
}

TEST_F(Animation, ANewAnimationHasItsOwnValuesAndNoTimerAtDesignTime) {
    host::Form* form = Open("rg", {"Speed = 1"}, host::Mode::Design);
    host::Control* anim = form->Find("Thing");
    EXPECT_EQ(Get(anim, "Speed").number, 1);
    // -1 means that no timer is pending. Speed is stored at design time, as the line before shows,
    // but starts nothing.
    EXPECT_EQ(desktop::NextTimerDue(), -1);
    EXPECT_EQ(Shown(form), 'r');
    Finish();

    form = NewForm({"WYSTRAL"}, 60, 40);
    host::Failure failure;
    anim = form->Place("QyAnim", "Anim1", {10, 10, 30, 30}, &failure);
    ASSERT_NE(anim, nullptr) << failure.Message();
    const struct {
        const char* property;
        std::int64_t value;
    } expected[] = {{"XMargin", 5},     {"YMargin", 5},   {"PictureWidth", 28}, {"PictureHeight", 28},
                    {"DisplayMode", 3}, {"BackColor", 0}, {"Speed", 30},        {"ProcessMode", 0}};
    // These are the values that creation writes, and several differ from the defaults in the
    // model: XMargin is 5 against default=0, BackColor is 0 against default=4.
    for (const auto& [property, value] : expected) {
        EXPECT_EQ(Get(anim, property).number, value) << property;
    }
}

// The period by Speed: the first blink falls due exactly one period after creation.
TEST_F(Animation, TakesItsPeriodFromSpeed) {
    // The period is Speed times a factor that drops as Speed grows: 15 up to 4, 7 from 5, 5 from
    // 50 and 3 from 500. The cases sit on both sides of each step, so 49 gives 49 * 7 = 343 but 50
    // gives only 250. The product is kept to 16 bits: -1 * 15 wraps to 65521, and 32767 * 3 =
    // 98301 to 32765.
    const struct {
        int speed;
        DWORD period;
    } cases[] = {
        {4, 60},
        {5, 35},
        {30, 210},
        {49, 343},
        {50, 250},
        {499, 2495},
        {500, 1500},
        {1, 15},
        // No period, or one that wraps at 16 bits: the shortest timer, or a long one.
        {0, 10},
        {-1, 65521},
        {32767, 32765},
    };
    for (const auto& c : cases) {
        // Blink mode is used because its first tick turns 'r' into the background. In mode 0 a
        // single picture would look the same before and after the tick.
        host::Form* form = Open("r", {"ProcessMode = 2", "Speed = " + std::to_string(c.speed)});
        // Stopping one unit short and then adding one pins the period from both sides: a timer
        // that is early fails the first check, one that is late the second.
        desktop::AdvanceClock(c.period - 1);
        EXPECT_EQ(Shown(form), 'r') << c.speed;
        desktop::AdvanceClock(1);
        EXPECT_EQ(Shown(form), 'w') << c.speed;
        Finish();
    }
}

TEST_F(Animation, ShowsItsPicturesInTheSequenceOfItsProcessMode) {
    // The first tick of mode 0 shows the first picture again, so 'r' is seen at creation and once
    // more. Mode 1 puts the first picture between the others, and mode 2 the background before
    // each. With no empty slot, AlwaysRepaint changes nothing in modes 0 and 2.
    const struct {
        int processMode;
        const char* always;
        const char* sequence;
    } cases[] = {
        {0, "False", "rgBrgBr"}, {1, "False", "rgrBrgr"}, {2, "False", "wrwgwBwr"},
        {0, "True", "rgBrgBr"},  {2, "True", "wrwgwBwr"},
    };
    for (const auto& c : cases) {
        host::Form* form = Open("rgB", {"Speed = 1", "ProcessMode = " + std::to_string(c.processMode),
                                        std::string("AlwaysRepaint = ") + c.always});
        EXPECT_EQ(Shown(form), 'r');
        const std::string sequence = c.sequence;
        EXPECT_EQ(Sequence(form, static_cast<int>(sequence.size()), 15), sequence)
            << c.processMode << " " << c.always;
        Finish();
    }
}

// The count is fixed at creation: with Picture1 and Picture3 it is two, and the second slot is empty.
TEST_F(Animation, CyclesThroughTheFirstSlotsAsManyAsItHadPictures) {
    // Two pictures give a count of two, so slots 1 and 2 alternate and the 'B' in slot 3 never
    // appears. With AlwaysRepaint the empty slot shows the background, 'w'; without it the
    // previous picture stays, hence "rrrrrr" below.
    host::Form* form = Open("r-B", {"Speed = 1", "AlwaysRepaint = True"});
    EXPECT_EQ(Sequence(form, 6, 15), "rwrwrw");
    Finish();
    form = Open("r-B", {"Speed = 1"});
    EXPECT_EQ(Sequence(form, 6, 15), "rrrrrr");
    Finish();
    // Returning to the first picture, with one picture it shows the empty second slot.
    form = Open("r", {"Speed = 1", "ProcessMode = 1", "AlwaysRepaint = True"});
    EXPECT_EQ(Sequence(form, 4, 15), "rwrw");
}

TEST_F(Animation, KeepsItsPeriodAndPicturesFromCreation) {
    host::Form* form = Open("rg", {"Speed = 1"});
    host::Control* anim = form->Find("Thing");
    // Had the new Speed taken effect, the period would be 500 * 3 = 1500, and steps of 15 would
    // show no change. Had the third picture counted, the sequence would run "rgBr".
    Set(anim, "Speed", host::Value::Number(500));
    WriteBitmap(File("p3.bmp"), Rows(4, std::string(4, 'B')));
    Set(anim, "Picture3", host::Value::Text("p3.bmp"));
    EXPECT_EQ(Sequence(form, 4, 15), "rgrg");
}

// A repaint shows the first picture, whatever the timer showed last; the next tick goes on.
TEST_F(Animation, RepaintsTheFirstPictureAndGoesOn) {
    host::Form* form = Open("rgB", {"Speed = 1"});
    // After two ticks the animation is at 'g'. The refresh paints 'r' but leaves the position
    // alone, so the next tick gives 'B' and not 'g' again.
    EXPECT_EQ(Sequence(form, 2, 15), "rg");
    EXPECT_TRUE(Call(form->Find("Thing"), "Refresh"));
    EXPECT_EQ(Shown(form), 'r');
    EXPECT_EQ(Sequence(form, 1, 15), "B");
}

// Growing to a larger picture as it paints, it paints all that it grew to, at once and at each tick.
// In the form's corner nothing of the form around it is repainted, which would paint it again.
TEST_F(Animation, AdjustingToALargerPicturePaintsItWhole) {
    // The picture is 40 by 30 against a window of 4 by 4, with a different colour in each half, so
    // a paint clipped to the old size cannot match.
    const Rows large(30, std::string(20, 'r') + std::string(20, 'B'));
    WriteBitmap(File("large.bmp"), large);
    for (const host::Mode mode : {host::Mode::Run, host::Mode::Design}) {
        host::Form* form =
            OpenForm(mode, "WYSTRAL", "QyAnim", RectAt(0, 0, 4, 4),
                     {"BackColor = 1", "DisplayMode = 3", "Speed = 1", "Picture1 = \"large.bmp\""});
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(Get(form->Find("Thing"), "Width").number, 40);
        EXPECT_EQ(Pixels(form, 0, 0, 40, 30), large);
        // Painting resizes the window and resizing can ask for a paint. Nothing may be left to do
        // here, or the two would keep setting each other off.
        EXPECT_FALSE(desktop::Settle()); // it settled
        // At run time this is one tick, which must paint the full size too. At design time there
        // is no timer, and the picture must simply stay.
        desktop::AdvanceClock(15);
        EXPECT_EQ(Pixels(form, 0, 0, 40, 30), large);
        Finish();
    }
}

TEST_F(Animation, WithoutPicturesPaintsOnlyItsBackground) {
    for (const char* always : {"AlwaysRepaint = True", "AlwaysRepaint = False"}) {
        // Background 16 is blue, which tells a painted background from the white that Open sets by
        // default.
        host::Form* form = Open("", {"Speed = 1", always, "BackColor = 16"});
        EXPECT_EQ(Sequence(form, 3, 15), "BBB") << always;
        Finish();
    }
}

TEST_F(Animation, EndsItsTimerWithItsWindow) {
    host::Form* form = Open("rg", {"Speed = 1"});
    EXPECT_EQ(desktop::NextTimerDue(), 15);
    host_->CloseForm(form);
    // The form was closed through the host directly, so it is taken off the fixture's list as well
    // and must not be used from here on.
    forms_.clear();
    desktop::Settle();
    EXPECT_EQ(desktop::NextTimerDue(), -1);
}

TEST_F(Animation, FramesItselfAndRaisesItsEvents) {
    host::Form* form = Open("r", {"Border3D = True", "Speed = 1"});
    // The client starts at 10, 10, so the 'r' in the last corner is its first pixel. The frame
    // lies outside it, two pixels wide, and leaves its outermost corner pixel in the form's
    // colour.
    EXPECT_EQ(Pixels(form, 8, 8, 3, 3), (Rows{"ndd", "ddd", "ddr"}));
    // The second press of a double click arrives as DoubleDown, not as another Down. The Click
    // comes from the first press and release.
    for (const auto action :
         {desktop::MouseAction::Down, desktop::MouseAction::Up, desktop::MouseAction::DoubleDown}) {
        desktop::Mouse(form->Window(), {11, 11}, action);
    }
    desktop::Settle();
    std::vector<std::string> own;
    // The mouse events are raised too, but this test is about Click and DblClick, so they are
    // filtered out before comparing.
    std::copy_if(events_.begin(), events_.end(), std::back_inserter(own),
                 [](const std::string& e) { return e.find("Mouse") == std::string::npos; });
    EXPECT_EQ(own, (std::vector<std::string>{"event Thing.Click()", "event Thing.DblClick()"}));
}

} // namespace
