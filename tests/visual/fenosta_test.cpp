// The picture button, loaded through the host: its model, its frames to the pixel, its pictures by
// state and display mode, the click latch, double clicks, the hand cursor, and drawings that resize.
#include "buttons_fixture.h"

namespace {

// Drives the QyPicBtn control of the FENOSTA library through the host and reads the result back
// from the screen, the event log and the property values. SetUp writes small one-colour pictures,
// Button builds the form text around them, and OpenButton opens it and hands back the control.
// Tests then press, focus or change the button and compare rows of letters, where blue stands for
// the raised picture and green for the pressed one. Input goes through the desktop, which settles
// before the screen is read, because painting waits for that. Loops close a round with Finish, so
// that the next button starts anew.
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kGreen = 0x008000;
constexpr std::uint32_t kRed = 0xFF0000;

// Holds the pictures and the standard button of 16 by 14 at (10, 10). The expected rows in the
// tests depend on that size, on the 2 by 2 pictures and on the colours set in Button, so a change
// to one of them shifts many pictures.
class PictureButton : public ButtonsTest {
protected:
    void SetUp() override {
        // The pictures must be on disk before a form opens, since the form text names them. Their
        // pixels are 0x00RRGGBB, while the colour properties are 0x00BBGGRR: red is 0xFF0000 in a
        // picture and &H000000FF in the form.
        WriteBitmap("blue.bmp", 2, 2, [](int, int) { return kBlue; });
        WriteBitmap("green.bmp", 2, 2, [](int, int) { return kGreen; });
    }

    // A button that starts without the focus, on its own colours: face light grey, corners red.
    static std::string Button(const std::string& extra = {}) {
        // The text in extra comes after the fixed lines, so a property given there again replaces
        // the one above it: a second Width of 30 makes the button 30 wide. It must end with a
        // newline, because the End line follows directly. TabStop is off so that the button does
        // not take the focus on opening, which would change its frame and picture.
        return "   Begin QyPicBtn Btn\n"
               "      Left = 10\n"
               "      Top = 10\n"
               "      Width = 16\n"
               "      Height = 14\n"
               "      TabStop = False\n"
               "      UseSystemColors = False\n"
               "      BackColor = &H00C0C0C0\n"
               "      CornersColor = &H000000FF\n"
               "      ShowFocus = False\n"
               "      PictureUp = \"blue.bmp\"\n"
               "      PictureFocus = \"blue.bmp\"\n"
               "      PictureDown = \"green.bmp\"\n" +
               extra + "   End\n";
    }

    // Gives null when the form does not open, so callers assert on the result before they use it.
    // The form can still be reached through the control's Parent.
    host::Control* OpenButton(host::Mode mode, const std::string& extra = {}) {
        host::Form* form = Open(mode, Button(extra));
        return form != nullptr ? form->Find("Btn") : nullptr;
    }
};

TEST_F(PictureButton, RegistersItsModel) {
    const host::Library* library = LoadForDesign("FENOSTA");
    ASSERT_NE(library, nullptr);
    // The whole description is compared in order, so a property or event that is moved, added or
    // dropped fails. Property numbers do not follow the offsets: Help is number 30 but lies at 45,
    // after UseDblClick at 43. The last field starts at 49 and takes four bytes, which gives the
    // record size of 53. SetState has offset 0, the same as CornersColor, and no storage of its
    // own.
    const std::vector<std::string> expected = {
        "class QyPicBtn",
        "parent-class \"Button\"",
        "model-flags 0x22",
        "class-style 0x2080",
        "window-style 0x600000b",
        "record-size 53",
        "default-property 24",
        "default-event 0",
        "value-property 24",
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
        "property 11 TabIndex standard",
        "property 12 TabStop standard",
        "property 13 Enabled standard",
        "property 14 hWnd standard",
        "property 15 CornersColor type=5 flags=0x12600 offset=0 default=0",
        "property 16 BackColor type=5 flags=0x12600 offset=4 default=0",
        "property 17 HandCursor type=4 flags=0x12200 offset=8 default=0",
        "property 18 ShowBorder type=4 flags=0x1a600 offset=10 default=0",
        "property 19 ShowFocus type=4 flags=0x12600 offset=12 default=0",
        "property 20 XMargin type=2 flags=0x12600 offset=14 default=0",
        "property 21 YMargin type=2 flags=0x12600 offset=16 default=0",
        "property 22 BitmapWidth type=2 flags=0x12600 offset=18 default=0",
        "property 23 BitmapHeight type=2 flags=0x12600 offset=20 default=0",
        "property 24 PictureUp type=12 flags=0x12600 offset=22 default=0",
        "property 25 PictureDown type=12 flags=0x12600 offset=24 default=0",
        "property 26 PictureDisabled type=12 flags=0x12600 offset=26 default=0",
        "property 27 PictureFocus type=12 flags=0x12600 offset=28 default=0",
        "property 28 DisplayMode type=6 flags=0x12600 offset=30 default=2 values=\"0 - Auto.\", \"1 - "
        "Normal\", "
        "\"2 - Centre\", \"3 - Use bitmap size\"",
        "property 29 UseSystemColors type=4 flags=0x12600 offset=31 default=0",
        "property 30 Help type=5 flags=0x112200 offset=45 default=0",
        "property 31 vbxAbout... type=5 flags=0x112200 offset=49 default=0",
        "property 32 UseTranspBitmap type=4 flags=0x12600 offset=33 default=0",
        "property 33 OnOffMode type=4 flags=0x12200 offset=35 default=0",
        "property 34 ButtonState type=4 flags=0x13a00 offset=37 default=0",
        "property 35 AlwaysRepaint type=4 flags=0x12200 offset=39 default=0",
        "property 36 SetState type=4 flags=0xc00 offset=0 default=0",
        "property 37 RadioMode type=4 flags=0x12200 offset=41 default=0",
        "property 38 UseDblClick type=4 flags=0x212200 offset=43 default=0",
        "event 0 Click profile=\"\"",
        "event 1 DragDrop standard",
        "event 2 DragOver standard",
        "event 3 GotFocus standard",
        "event 4 LostFocus standard",
        "event 5 MouseDown standard",
        "event 6 MouseMove standard",
        "event 7 MouseUp standard",
        "event 8 KeyDown standard",
        "event 9 KeyUp standard",
        "event 10 DblClick standard",
    };
    EXPECT_EQ(library->Describe(), expected);
}

TEST_F(PictureButton, ANewButtonShowsOnlyItsFaceAndCorners) {
    host::Form* form = NewForm();
    host::Control* button = Place(form, "QyPicBtn", "Btn", RectAt(10, 10, 12, 8));
    ASSERT_NE(button, nullptr);
    // The margins and bitmap sizes are 0 in the model, so the 5 and 20 found here are given to a
    // new control when it is placed.
    const std::pair<const char*, std::int64_t> defaults[] = {
        {"XMargin", 5},          {"YMargin", 5},     {"BitmapWidth", 20},
        {"BitmapHeight", 20},    {"DisplayMode", 2}, {"CornersColor", 0xC0C0C0},
        {"BackColor", 0xC0C0C0},
    };
    for (const auto& [property, value] : defaults) {
        EXPECT_EQ(Get(button, property).number, value) << property;
    }
    // UseSystemColors starts on, which is why the corners below come out white although
    // CornersColor holds light grey.
    for (const char* property : {"ShowBorder", "UseSystemColors", "ShowFocus"}) {
        EXPECT_EQ(Get(button, property), host::Value::Boolean(true)) << property;
    }
    EXPECT_EQ(Get(button, "HandCursor"), host::Value::Boolean(false));
    // System colours: the corners are the window colour; no frame without a picture.
    EXPECT_EQ(Joined(Screen(button)), "w..........w\n"
                                      "............\n"
                                      "............\n"
                                      "............\n"
                                      "............\n"
                                      "............\n"
                                      "............\n"
                                      "w..........w\n");
}

TEST_F(PictureButton, DrawsEachFrameToThePixelInBothLooks) {
    // One set of pictures serves both versions: unlike the line control, this button draws its
    // frames alike in 3.10 and 3.95.
    for (const BYTE minor : {10, 95}) {
        SetWindowsVersion(3, minor);
        host::Control* button = OpenButton(host::Mode::Run);
        ASSERT_NE(button, nullptr);
        // The picture of 2 by 2 is centred in 16 by 14: (16 - 2) / 2 = 7 across and (14 - 2) / 2 =
        // 6 down. Row 6 therefore crosses frame, face and picture, and many later checks read just
        // that row.
        EXPECT_EQ(Screen(button), (std::vector<std::string>{
                                      "rkkkkkkkkkkkkkkr",
                                      "k.wwwwwwwwwwww.k",
                                      "kwwwwwwwwwwwwddk",
                                      "kww..........ddk",
                                      "kww..........ddk",
                                      "kww..........ddk",
                                      "kww....bb....ddk",
                                      "kww....bb....ddk",
                                      "kww..........ddk",
                                      "kww..........ddk",
                                      "kww..........ddk",
                                      "kwwddddddddddddk",
                                      "k.dddddddddddd.k",
                                      "rkkkkkkkkkkkkkkr",
                                  }))
            << "normal, 3." << int{minor};

        // Focus adds a second black ring and moves the white and grey edges one pixel inwards,
        // while the picture stays at (7, 6).
        SetFocus(button->Window());
        desktop::Settle();
        EXPECT_EQ(Screen(button), (std::vector<std::string>{
                                      "rkkkkkkkkkkkkkkr",
                                      "kkkkkkkkkkkkkkkk",
                                      "kkwwwwwwwwwwwdkk",
                                      "kkwwwwwwwwwwddkk",
                                      "kkww........ddkk",
                                      "kkww........ddkk",
                                      "kkww...bb...ddkk",
                                      "kkww...bb...ddkk",
                                      "kkww........ddkk",
                                      "kkww........ddkk",
                                      "kkwwddddddddddkk",
                                      "kkwdddddddddddkk",
                                      "kkkkkkkkkkkkkkkk",
                                      "rkkkkkkkkkkkkkkr",
                                  }))
            << "focus, 3." << int{minor};

        // The pointer stays down from here through the moves below until the Up further on.
        // Pressed, the white and grey edges vanish and the green picture takes the place of the
        // blue one, unshifted.
        Mouse(button, {8, 7}, desktop::MouseAction::Down);
        EXPECT_EQ(Screen(button), (std::vector<std::string>{
                                      "rkkkkkkkkkkkkkkr",
                                      "kkkkkkkkkkkkkkkk",
                                      "kk............kk",
                                      "kk............kk",
                                      "kk............kk",
                                      "kk............kk",
                                      "kk.....gg.....kk",
                                      "kk.....gg.....kk",
                                      "kk............kk",
                                      "kk............kk",
                                      "kk............kk",
                                      "kk............kk",
                                      "kkkkkkkkkkkkkkkk",
                                      "rkkkkkkkkkkkkkkr",
                                  }))
            << "pressed, 3." << int{minor};

        // Leaving while held raises it; coming back presses it again; releasing outside is no click.
        Mouse(button, {30, 7}, desktop::MouseAction::Move);
        // With x at 30 the pointer is outside the 16 pixels of the button, so it shows the raised
        // focus look although the mouse button is still held.
        EXPECT_EQ(Screen(button)[6], "kkww...bb...ddkk");
        Mouse(button, {8, 7}, desktop::MouseAction::Move);
        EXPECT_EQ(Screen(button)[6], "kk.....gg.....kk");
        Mouse(button, {30, 7}, desktop::MouseAction::Move);
        Mouse(button, {30, 7}, desktop::MouseAction::Up);
        // Letting go outside must still give up the mouse capture, or later pointer input would
        // keep going to this window.
        EXPECT_EQ(GetCapture(), HWND{});
        EXPECT_EQ(std::count(events_.begin(), events_.end(), "event Btn.Click()"), 0);
        Finish();
    }
}

// Whether the picture covers the rectangle (stretched) or not (centred), it goes with the focus.
TEST_F(PictureButton, TheFocusRectangleShowsExactlyWhileItHasTheFocus) {
    // Mode 0 stretches the picture over the inside and mode 2 centres it, so the rectangle is
    // drawn over picture in one case and over plain face in the other.
    for (const char* mode : {"0", "2"}) {
        host::Form* form =
            Open(host::Mode::Run, "   Begin QyPicBtn First\n      Left = 0\n      Top = 60\n   End\n" +
                                      Button(std::string("      Width = 30\n      Height = 24\n"
                                                         "      ShowFocus = True\n      DisplayMode = ") +
                                             mode + "\n"));
        host::Control* button = form->Find("Btn");
        const std::vector<std::string> unfocused = Screen(button);
        // Two rounds show that nothing builds up. A focus rectangle drawn by inverting pixels, as
        // DrawFocusRect does, vanishes when drawn twice and stays behind when it is not taken
        // away.
        for (int round = 0; round < 2; ++round) {
            SetFocus(button->Window());
            desktop::Settle();
            const std::vector<std::string> focused = Screen(button);
            // The button is 30 wide here and its focus frame takes columns 0 to 3 and 26 to 29.
            // Columns 5 to 24 of row 5 lie inside it, so a difference there cannot come from the
            // frame.
            EXPECT_NE(focused[5].substr(5, 20), unfocused[5].substr(5, 20)) << mode;
            SetFocus(form->Find("First")->Window());
            desktop::Settle();
            // The whole window is compared this time, so a leftover pixel of the rectangle or of
            // the focus frame fails the test.
            EXPECT_EQ(Screen(button), unfocused) << mode << " round " << round;
        }
        Finish();
    }
}

TEST_F(PictureButton, ShowsThePictureOfItsStateWithoutFallingBack) {
    host::Control* button = OpenButton(host::Mode::Run, "      PictureFocus = \"\"\n");
    ASSERT_NE(button, nullptr);
    SetFocus(button->Window());
    desktop::Settle();
    // Focused without PictureFocus: no picture, and so no frame either.
    EXPECT_EQ(Screen(button)[0], "r..............r");
    // Row 6 would cross a centred picture. Plain face here shows that PictureUp does not stand in
    // for the empty PictureFocus.
    EXPECT_EQ(Screen(button)[6], "................");

    // Disabled without PictureDisabled: the dark fill 4 pixels in with a frame, over all without.
    Set(button, "Enabled", host::Value::Boolean(false));
    // No Refresh is needed: disabling the button repaints it. Row 3 is still face and row 4 is
    // dark from column 4 to 11, which is 16 - 2 * 4 = 8 pixels.
    EXPECT_EQ(Screen(button)[3], "................");
    EXPECT_EQ(Screen(button)[4], "....dddddddd....");
    Finish();
    button = OpenButton(host::Mode::Run,
                        "      Enabled = False\n      PictureUp = \"\"\n      ShowBorder = False\n");
    ASSERT_NE(button, nullptr);
    for (const std::string& row : Screen(button)) {
        // The rows are still 16 wide, so the window keeps its size when there is no picture to fit
        // it to, and the fill takes in the corners too.
        EXPECT_EQ(row, std::string(16, 'd'));
    }
}

TEST_F(PictureButton, LatchesInOnOffAndRadioMode) {
    // OnOffMode turns the state at each click, so one click leaves it down and two leave it up.
    // RadioMode goes down at the first click and a second one does not raise it, also when both
    // modes are on.
    const struct {
        const char* modes;
        int clicks;
        bool down;
    } cases[] = {
        {"", 1, false},
        {"      OnOffMode = True\n", 1, true},
        {"      OnOffMode = True\n", 2, false},
        {"      RadioMode = True\n", 2, true},
        {"      OnOffMode = True\n      RadioMode = True\n", 3, true},
    };
    for (const auto& c : cases) {
        host::Control* button = OpenButton(host::Mode::Run, c.modes);
        ASSERT_NE(button, nullptr);
        // TakeEvents empties the log, so the count below covers just the clicks of this round.
        TakeEvents();
        for (int i = 0; i < c.clicks; ++i) {
            Click(button, {8, 7});
        }
        EXPECT_EQ(Get(button, "ButtonState"), host::Value::Boolean(c.down)) << c.modes << c.clicks;
        // A click that leaves the latch as it was, such as the second one in RadioMode, still
        // raises its event.
        EXPECT_EQ(std::count(events_.begin(), events_.end(), "event Btn.Click()"), c.clicks) << c.modes;
        // A latched button shows its state picture, then the pressed one over it.
        EXPECT_EQ(Screen(button)[6].substr(7, 2), c.down ? "gg" : "bb") << c.modes << c.clicks;
        Finish();
    }
}

// At run time a changed picture or colour shows once the program asks for it.
TEST_F(PictureButton, RepaintsAtRunTimeOnlyOnRefresh) {
    host::Control* button = OpenButton(host::Mode::Run);
    ASSERT_NE(button, nullptr);
    // The new picture is stored at once but the window is not marked for painting, so the next
    // line still finds the old blue one.
    Set(button, "PictureUp", host::Value::Text("green.bmp"));
    EXPECT_EQ(Screen(button)[6].substr(7, 2), "bb");
    host::Failure failure;
    ASSERT_TRUE(button->Call("Refresh", {}, &failure)) << failure.Message();
    desktop::Settle();
    EXPECT_EQ(Screen(button)[6].substr(7, 2), "gg");
    Finish();

    // At design time every change shows at once.
    host::Form* form = NewForm();
    host::Failure placed;
    button = form->Place("QyPicBtn", "Btn", RectAt(10, 10, 12, 8), &placed);
    ASSERT_NE(button, nullptr) << placed.Message();
    // A new control starts on system colours, and its own BackColor would not show while they are
    // on.
    Set(button, "UseSystemColors", host::Value::Boolean(false));
    Set(button, "BackColor", host::Value::Colour(0x0000FF)); // red, as 0x00BBGGRR
    // Row 3 of the 8 rows has no corner pixels in it, so the face colour fills it from end to end.
    EXPECT_EQ(Screen(button)[3], "rrrrrrrrrrrr");
}

// Latched, the pressed picture lies over the state picture, unless the face is filled again first.
TEST_F(PictureButton, DrawsTheLatchedLookOverTheStatePicture) {
    // Four pixels square, so it stands out around the green one: it is centred at (6, 5), while
    // the 2 by 2 picture is centred at (7, 6).
    WriteBitmap("blue4.bmp", 4, 4, [](int, int) { return kBlue; });
    for (const bool again : {false, true}) {
        host::Control* button =
            OpenButton(host::Mode::Run, std::string("      OnOffMode = True\n      ButtonState = True\n"
                                                    "      PictureUp = \"blue4.bmp\"\n") +
                                            (again ? "      AlwaysRepaint = True\n" : ""));
        ASSERT_NE(button, nullptr);
        // Row 5 lies above the green picture. It keeps the blue of the first drawing, or shows
        // bare face when AlwaysRepaint has filled it again.
        EXPECT_EQ(Screen(button)[5].substr(6, 4), again ? "...." : "bbbb");
        // Row 6 crosses both pictures: green covers the middle two pixels and blue is left at
        // either side, unless the face was filled in between.
        EXPECT_EQ(Screen(button)[6].substr(6, 4), again ? ".gg." : "bggb");
        Finish();
    }
}

TEST_F(PictureButton, SetStateReachesOnlyALatchingButton) {
    host::Control* button = OpenButton(host::Mode::Run);
    ASSERT_NE(button, nullptr);
    host::Failure failure;
    // Set is called on the control itself and nothing settles before GetUpdateRect, since painting
    // would empty the update region that the next check asks about. On a button that does not
    // latch, the call succeeds and changes nothing.
    ASSERT_TRUE(button->Set("SetState", host::Value::Boolean(true), &failure)) << failure.Message();
    RECT update;
    EXPECT_FALSE(GetUpdateRect(button->Window(), &update, false));
    EXPECT_EQ(Get(button, "ButtonState").number, 0);
    host::Value value;
    EXPECT_FALSE(button->Get("SetState", &value, &failure)); // never stored
    Finish();
    button = OpenButton(host::Mode::Run, "      OnOffMode = True\n");
    ASSERT_TRUE(button->Set("SetState", host::Value::Boolean(true), &failure)) << failure.Message();
    // In OnOffMode the same call leaves the window waiting to be painted, and the pressed picture
    // appears once the desktop settles.
    EXPECT_TRUE(GetUpdateRect(button->Window(), &update, false));
    desktop::Settle();
    EXPECT_EQ(Screen(button)[6].substr(7, 2), "gg");
    Click(button, {8, 7}); // -1 counts as down, so the click lets it up
    EXPECT_EQ(Get(button, "ButtonState"), host::Value::Boolean(false));
    // ButtonState can come from the form file or be set at design time, but a running program has
    // to go through SetState.
    EXPECT_FALSE(button->Set("ButtonState", host::Value::Boolean(true), &failure)); // not at run time
}

TEST_F(PictureButton, TheSpaceBarClicksItAndADisabledOneIgnoresAll) {
    host::Control* button = OpenButton(host::Mode::Run, "      TabStop = True\n");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(GetFocus(), button->Window()); // it keeps its tab stop at run time
    TakeEvents();
    // The key goes to the window with the focus, which is why this button is opened with its tab
    // stop on and the focus is checked first.
    desktop::KeyDown(VK_SPACE);
    desktop::Settle();
    EXPECT_EQ(Screen(button)[6], "kk.....gg.....kk");
    desktop::KeyUp(VK_SPACE);
    desktop::Settle();
    std::vector<std::string> events = TakeEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "event Btn.Click()"), 1);

    Set(button, "Enabled", host::Value::Boolean(false));
    Click(button, {8, 7});
    // Neither the pointer nor the key may raise a click now. The log was emptied before the button
    // was disabled, so the count of 0 covers both.
    desktop::KeyDown(VK_SPACE);
    desktop::KeyUp(VK_SPACE);
    desktop::Settle();
    events = TakeEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "event Btn.Click()"), 0);
}

TEST_F(PictureButton, SavesItsLatchButNotSetState) {
    host::Form* form = NewForm();
    host::Failure failure;
    host::Control* button = form->Place("QyPicBtn", "Btn", RectAt(10, 10, 30, 20), &failure);
    ASSERT_NE(button, nullptr) << failure.Message();
    // On a form in design this assignment is accepted, unlike at run time, and the value has to
    // reach the saved text.
    Set(button, "ButtonState", host::Value::Boolean(true));
    const std::filesystem::path file = File("saved.frm");
    ASSERT_TRUE(form->Save(file, &failure)) << failure.Message();
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("ButtonState = True"), std::string::npos);
    EXPECT_EQ(text.find("SetState"), std::string::npos);
    // DisplayMode is written although 2 is also the default in the model.
    EXPECT_NE(text.find("DisplayMode = 2"), std::string::npos);
}

TEST_F(PictureButton, DoubleClicksFollowUseDblClick) {
    for (const bool doubles : {false, true}) {
        host::Control* button = OpenButton(host::Mode::Run, doubles ? "      UseDblClick = True\n"
                                                                    : "      UseDblClick = False\n");
        ASSERT_NE(button, nullptr);
        // Windows sends double-click messages only to windows whose class has CS_DBLCLKS (0x0008).
        // The model's class style of 0x2080 lacks that bit, so UseDblClick has to bring it in.
        EXPECT_EQ((GetClassWord(button->Window(), GCW_STYLE) & CS_DBLCLKS) != 0, doubles);
        TakeEvents();
        // A real pointer: down, up, then a quick second press that the class may take as a double.
        Click(button, {8, 7});
        // Without the class style this is an ordinary second press and gives a second Click. With
        // it, the press counts as the double click, and the release after it adds no further
        // Click: one Click and one DblClick in all.
        Mouse(button, {8, 7}, desktop::MouseAction::DoubleDown);
        Mouse(button, {8, 7}, desktop::MouseAction::Up);
        const std::vector<std::string> events = TakeEvents();
        EXPECT_EQ(std::count(events.begin(), events.end(), "event Btn.Click()"), doubles ? 1 : 2);
        EXPECT_EQ(std::count(events.begin(), events.end(), "event Btn.DblClick()"), doubles ? 1 : 0);
        Finish();
    }
}

TEST_F(PictureButton, ShowsTheHandOnlyAtRunTime) {
    std::vector<POINT> hotSpots;
    // The callback keeps a reference to hotSpots and records cursors of 32 by 32, leaving out
    // images of other sizes.
    desktop::SetShell({.setCursor = [&](const desktop::CursorImage& image) {
        if (image.width == 32 && image.height == 32) {
            hotSpots.push_back(image.hotSpot);
        }
    }});
    for (const host::Mode mode : {host::Mode::Design, host::Mode::Run}) {
        host::Control* button = OpenButton(mode, "      HandCursor = True\n");
        ASSERT_NE(button, nullptr);
        // Cursors set while the form opened must not count, so the list is emptied just before the
        // pointer moves.
        hotSpots.clear();
        Mouse(button, {3, 3}, desktop::MouseAction::Move);
        Mouse(button, {4, 3}, desktop::MouseAction::Move);
        // The hand is known by its hot spot at (5, 0), and the last cursor set decides, because
        // others may come before it. The empty check has to stand first, as back() on an empty
        // vector is undefined.
        const bool hand = !hotSpots.empty() && hotSpots.back() == POINT{5, 0};
        EXPECT_EQ(hand, mode == host::Mode::Run);
        Finish();
    }
    // The callback refers to a local vector, so it is taken out before the test returns.
    desktop::SetShell({});
}

TEST_F(PictureButton, PlacesTheBitmapByDisplayMode) {
    // As wide as the button but only 3 high: centred, it would start at (14 - 3) / 2 = 5, so red
    // in row 4 proves that it was stretched.
    WriteBitmap("strip.bmp", 16, 3, [](int, int) { return kRed; });
    // The frame's inner edge is 4 pixels in. With margins of 2 and 1 the picture starts at (6, 5),
    // and a BitmapWidth of 1 cuts the two blue pixels to one. In mode 3 it sits at (4, 4) without
    // margins, and the design window is 11 by 11 for a picture of 2 by 2.
    const struct {
        const char* values;
        host::Mode mode;
        SIZE window;
        int row; // a row of the window, and what it shows
        const char* shows;
    } cases[] = {
        // Auto: stretched over the inside of the frame.
        {"      DisplayMode = 0\n", host::Mode::Run, {16, 14}, 4, "kww.bbbbbbbb.ddk"},
        // Centre at its own size, stretched once the bitmap is as wide as the button.
        {"      DisplayMode = 2\n", host::Mode::Run, {16, 14}, 6, "kww....bb....ddk"},
        {"      DisplayMode = 2\n      PictureUp = \"strip.bmp\"\n",
         host::Mode::Run,
         {16, 14},
         4,
         "kww.rrrrrrrr.ddk"},
        // Normal: at the margins from the frame's inner edge, cut to BitmapWidth by BitmapHeight.
        {"      DisplayMode = 1\n      XMargin = 2\n      YMargin = 1\n      BitmapWidth = 1\n"
         "      BitmapHeight = 5\n",
         host::Mode::Run,
         {16, 14},
         5,
         "kww...b......ddk"},
        // Use bitmap size: the window fits the picture at design time only.
        // (At design time a BitmapHeight below 1 marks a new control, which gets the defaults.)
        {"      DisplayMode = 3\n      BitmapHeight = 2\n      ShowBorder = True\n",
         host::Mode::Design,
         {11, 11},
         4,
         "kww.bb..ddk"},
        {"      DisplayMode = 3\n", host::Mode::Run, {16, 14}, 4, "kww.bb.......ddk"},
        // Without a frame the window takes the bitmap's size, at run time too.
        {"      ShowBorder = False\n", host::Mode::Run, {2, 2}, 0, "bb"},
    };
    for (const auto& c : cases) {
        host::Control* button = OpenButton(c.mode, c.values);
        ASSERT_NE(button, nullptr) << c.values;
        // At design time a full repaint is forced before anything is read, so that size and
        // picture are those the button has after painting.
        if (c.mode == host::Mode::Design) {
            InvalidateRect(button->Window(), nullptr, false);
            desktop::Settle();
        }
        RECT client;
        GetClientRect(button->Window(), &client);
        EXPECT_EQ((SIZE{client.right, client.bottom}), c.window) << c.values;
        // at() throws for a row outside the window, so a window that came out too small fails
        // instead of reading past the vector.
        EXPECT_EQ(Screen(button).at(static_cast<std::size_t>(c.row)), c.shows) << c.values;
        Finish();
    }
}

// Icons count as 32 by 32: centred, at the margins without the frame's inset, and at design time
// in a window of 40 by 40.
TEST_F(PictureButton, PlacesAnIconByDisplayMode) {
    WriteIcon("green.ico", kGreen);
    // The centred icon starts at (44 - 32) / 2 = 6 and (40 - 32) / 2 = 4. Margins of 2 and 3 are
    // its position as they stand, where a bitmap would have 4 added. The design window is the icon
    // plus 4 on either side: 32 + 8 = 40.
    const struct {
        const char* values;
        host::Mode mode;
        SIZE window;
        POINT icon;
    } cases[] = {
        {"      DisplayMode = 2\n", host::Mode::Run, {44, 40}, {6, 4}},
        {"      DisplayMode = 1\n      XMargin = 2\n      YMargin = 3\n", host::Mode::Run, {44, 40}, {2, 3}},
        {"      DisplayMode = 3\n      BitmapHeight = 2\n      ShowBorder = True\n",
         host::Mode::Design,
         {40, 40},
         {4, 4}},
    };
    for (const auto& c : cases) {
        host::Control* button = OpenButton(
            c.mode,
            std::string("      Width = 44\n      Height = 40\n      PictureUp = \"green.ico\"\n") + c.values);
        ASSERT_NE(button, nullptr) << c.values;
        if (c.mode == host::Mode::Design) {
            InvalidateRect(button->Window(), nullptr, false);
            desktop::Settle();
        }
        RECT client;
        GetClientRect(button->Window(), &client);
        EXPECT_EQ((SIZE{client.right, client.bottom}), c.window) << c.values;
        const std::vector<std::string> rows = Screen(button);
        const auto at = [&](int x, int y) {
            return rows.at(static_cast<std::size_t>(y)).at(static_cast<std::size_t>(x));
        };
        // The first and last pixel on the diagonal must be green and the ones just beyond must
        // not, which fixes both position and size. For the centred icon these are (6, 4) and (37,
        // 35), then (5, 3) and (38, 36).
        EXPECT_EQ(at(c.icon.x, c.icon.y), 'g') << c.values;
        EXPECT_EQ(at(c.icon.x + 31, c.icon.y + 31), 'g') << c.values;
        EXPECT_NE(at(c.icon.x - 1, c.icon.y - 1), 'g') << c.values;
        EXPECT_NE(at(c.icon.x + 32, c.icon.y + 32), 'g') << c.values;
        Finish();
    }
}

// A picture larger than the button shows only inside it, and nothing is left around it after.
TEST_F(PictureButton, DrawsNothingOnTheFormAroundIt) {
    WriteIcon("green.ico", kGreen);
    WriteBitmap("wide.bmp", 40, 40, [](int, int) { return kGreen; });
    // These strings continue the PictureUp line, closing its quote and adding further properties.
    // The icon is centred at (28 - 32) / 2 = -2, and margins of -5 from the inner edge at 4 put
    // the bitmap at -1, so both would begin outside the button.
    for (const char* picture :
         {"green.ico\"\n", "wide.bmp\"\n      DisplayMode = 1\n      XMargin = -5\n      YMargin = -5\n"}) {
        host::Control* button =
            OpenButton(host::Mode::Run,
                       std::string("      Width = 28\n      Height = 28\n      PictureUp = \"") + picture);
        ASSERT_NE(button, nullptr);
        const auto ring = [&] {
            // The button covers 10 to 37 on the form, and this area runs from 9 to 38, so its
            // outermost rows and columns are the pixels just around the button.
            const std::vector<std::string> rows = ScreenAt(button->Parent(), RectAt(9, 9, 30, 30));
            std::string around = rows.front() + rows.back();
            for (const std::string& row : rows) {
                around += std::string{row.front(), row.back()};
            }
            return around;
        };
        EXPECT_EQ(ring().find('g'), std::string::npos) << picture;
        EXPECT_NE(Screen(button)[14].find('g'), std::string::npos) << picture; // it is drawn inside
        host::Failure failure;
        ASSERT_TRUE(button->Call("Refresh", {}, &failure)) << failure.Message();
        desktop::Settle();
        // Asked a second time, because a Refresh paints the button again and could also spill over
        // its edge.
        EXPECT_EQ(ring().find('g'), std::string::npos) << picture;
        Finish();
    }
}

TEST_F(PictureButton, LeavesTheKeyColourOfATransparentBitmap) {
    // The two left columns are magenta, the colour to be left out, and the two right ones red.
    // With the bitmap at x = 4 the red shows at 6 and 7; centred at x = 6 it shows at 8 and 9.
    // Light grey before it means that the face was kept.
    WriteBitmap("keyed.bmp", 4, 2, [](int x, int) { return x < 2 ? 0xFF00FFu : kRed; });
    for (const char* mode : {"1", "2", "0"}) {
        host::Control* button = OpenButton(
            host::Mode::Run, std::string("      UseTranspBitmap = True\n      PictureUp = \"keyed.bmp\"\n"
                                         "      XMargin = 0\n      YMargin = 2\n      DisplayMode = ") +
                                 mode + "\n");
        ASSERT_NE(button, nullptr);
        // Normal at (4, 6); centred, and so also in the stretching mode, at (6, 6).
        EXPECT_EQ(Screen(button)[6], std::string(mode) == "1" ? "kww...rr.....ddk" : "kww.....rr...ddk")
            << mode;
        Finish();
    }
}

TEST_F(PictureButton, SurvivesAnySizeAndMargin) {
    for (const char* size : {"0", "1", "5"}) {
        // The margins and bitmap sizes are two-byte fields, so 32767 is the largest signed value,
        // and adding the frame's inset to it in 16 bits would overflow. Negative sizes and a
        // window without any pixels go through the same drawing.
        host::Control* button = OpenButton(
            host::Mode::Run, std::string("      Width = ") + size + "\n      Height = " + size +
                                 "\n      DisplayMode = 1\n      XMargin = -300\n      YMargin = 32767\n"
                                 "      BitmapWidth = -5\n      BitmapHeight = 32767\n");
        ASSERT_NE(button, nullptr);
        for (const int mode : {0, 1, 2, 3}) {
            Set(button, "DisplayMode", host::Value::Number(mode));
            Click(button, {0, 0});
            InvalidateRect(button->Window(), nullptr, false);
            desktop::Settle();
            // The first Settle paints, and the second must find nothing to do. A button that
            // resized or invalidated itself while painting would never come to rest.
            EXPECT_FALSE(desktop::Settle()) << size << " " << mode; // painted once, it rests
        }
        EXPECT_EQ(GetCapture(), HWND{});
        Finish();
    }
}

// Up and Down pictures of different sizes on a latched borderless button: the window must settle.
TEST_F(PictureButton, ALatchedBorderlessButtonSettles) {
    WriteBitmap("wide.bmp", 50, 30, [](int, int) { return kBlue; });
    WriteBitmap("small.bmp", 40, 20, [](int, int) { return kGreen; });
    host::Control* button =
        OpenButton(host::Mode::Run, "      ShowBorder = False\n      OnOffMode = True\n"
                                    "      ButtonState = True\n      PictureUp = \"wide.bmp\"\n"
                                    "      PictureDown = \"small.bmp\"\n");
    ASSERT_NE(button, nullptr);
    // If the window took the size of each picture it draws, the two would pull it between 50 by 30
    // and 40 by 20, and painting would not end.
    EXPECT_FALSE(desktop::Settle());
    RECT client;
    GetClientRect(button->Window(), &client);
    EXPECT_EQ(client, (RECT{0, 0, 50, 30}));
    // The window keeps the size of the state picture. The pressed one covers its first 40 columns,
    // so column 40 is the first blue pixel.
    EXPECT_EQ(Screen(button)[0].substr(0, 41), std::string(40, 'g') + "b");
}

// Held down, it shows the pressed picture whatever repaints it meanwhile: a borderless one keeps the
// pressed picture's size until it is let up.
TEST_F(PictureButton, ShowsThePressedPictureWhileHeld) {
    WriteBitmap("wide.bmp", 50, 30, [](int, int) { return kBlue; });
    WriteBitmap("small.bmp", 40, 20, [](int, int) { return kGreen; });
    // The press gives the button the focus, so PictureFocus is set to the wide picture too.
    // Otherwise the small blue one would show after the release.
    host::Control* button =
        OpenButton(host::Mode::Run, "      ShowBorder = False\n      PictureUp = \"wide.bmp\"\n"
                                    "      PictureFocus = \"wide.bmp\"\n      PictureDown = \"small.bmp\"\n");
    ASSERT_NE(button, nullptr);
    const auto client = [&] {
        RECT rect;
        GetClientRect(button->Window(), &rect);
        return rect;
    };
    Mouse(button, {5, 5}, desktop::MouseAction::Down);
    // The press has already resized the window to the green picture, and no further painting may
    // be waiting.
    EXPECT_FALSE(desktop::Settle());
    EXPECT_EQ(client(), (RECT{0, 0, 40, 20}));
    EXPECT_EQ(Joined(Screen(button)), Joined(std::vector<std::string>(20, std::string(40, 'g'))));
    // A repaint from outside must not bring back the raised picture, which would also make the
    // window 50 by 30 again under the held pointer.
    InvalidateRect(button->Window(), nullptr, false);
    desktop::Settle();
    EXPECT_EQ(client(), (RECT{0, 0, 40, 20}));
    EXPECT_EQ(Screen(button)[10], std::string(40, 'g'));
    Mouse(button, {5, 5}, desktop::MouseAction::Up);
    // Letting up gives the window the size of the focus picture again, now that the button is
    // raised.
    EXPECT_EQ(client(), (RECT{0, 0, 50, 30}));
    EXPECT_EQ(Screen(button)[10], std::string(50, 'b'));
    Finish();

    // With its frame, a repaint while held keeps the pressed frame and picture.
    button = OpenButton(host::Mode::Run);
    ASSERT_NE(button, nullptr);
    Mouse(button, {8, 7}, desktop::MouseAction::Down);
    // The framed look is kept whole for comparison, so a frame or picture that changed in the
    // repaint below would show.
    const std::vector<std::string> pressed = Screen(button);
    EXPECT_EQ(pressed[6].substr(7, 2), "gg");
    InvalidateRect(button->Window(), nullptr, false);
    desktop::Settle();
    EXPECT_EQ(Joined(Screen(button)), Joined(pressed));
    Mouse(button, {8, 7}, desktop::MouseAction::Up);
    EXPECT_EQ(Screen(button)[6].substr(7, 2), "bb");
}

TEST_F(PictureButton, SurvivesAClickHandlerThatUnloadsOrDisablesIt) {
    for (const bool unload : {false, true}) {
        host::Form* form = Open(host::Mode::Run, Button());
        host::Control* button = form->Find("Btn");
        // The handler runs inside the release of the mouse button, while the control is still
        // handling it. The control therefore has to cope with its form being closed, or itself
        // disabled, when the event returns.
        button->On(
            "Click",
            [&](host::Event&) {
                if (unload) {
                    host_->CloseForm(form);
                    Forget(form);
                } else {
                    host::Failure failure;
                    button->Set("Enabled", host::Value::Boolean(false), &failure);
                }
            },
            nullptr);
        // After this call the test does not touch button or form again, because in the second
        // round the handler has closed the form.
        Click(button, {8, 7});
        desktop::Settle();
        // The capture taken by the press must be gone in both rounds, even when the window that
        // held it was closed during its own click.
        EXPECT_EQ(GetCapture(), HWND{});
        Finish();
    }
}

} // namespace
