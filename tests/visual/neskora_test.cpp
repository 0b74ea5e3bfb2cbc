// The tab, loaded through the host: its model, a new tab's values, its drawing to the pixel in both
// looks (the page edge reaching one column beyond the window), the held-down look, disabled captions,
// and the row's cooperation: raising the active tab, exchanging captions with the back row, mnemonics,
// and sets that end at their parent window.
#include "graphic_fixture.h"

#include "platform/desktop.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

using graphic_test::GraphicTest;
using graphic_test::Rows;
using graphic_test::Show;

// Three tabs of a front row with a gap of 2 between them, and one tab of the back row above.
const char* const kRow = R"(Begin Form Board
   Width = 220
   Height = 80
   Begin QyTab Back
      Left = 14
      Top = 2
      Width = 60
      Height = 20
      Caption = "&Back"
      FirstLine = False
   End
   Begin QyTab One
      Left = 10
      Top = 24
      Width = 60
      Height = 20
      Caption = "&One"
      FirstLeft = True
      Active = True
   End
   Begin QyTab Two
      Left = 72
      Top = 24
      Width = 60
      Height = 20
      Caption = "&Two"
   End
   Begin QyTab Three
      Left = 134
      Top = 24
      Width = 60
      Height = 20
      Caption = "T&hree"
      FirstRight = True
   End
End
)";

// Adds to the graphic fixture what tests of a whole row need: opening it, clicking a tab wherever
// it stands, reading its place, and telling whether the screen differs from a fresh painting.
class Tab : public GraphicTest {
protected:
    host::Form* OpenRow(host::Mode mode = host::Mode::Run, const std::string& text = kRow) {
        return OpenText(mode, "NESKORA", text);
    }

    // Reads the four properties, so the place is relative to the tab's container and shows growing
    // and shrinking directly. It hides the inherited Place, which puts a new control on a form and
    // has to be called as HostTest::Place.
    static RECT Place(host::Control* tab) {
        const auto at = [&](const char* property) { return static_cast<int>(Get(tab, property).number); };
        return RectAt(at("Left"), at("Top"), at("Width"), at("Height"));
    }

    // At the middle of the tab's window, wherever its container lies.
    void Click(host::Control* tab) {
        RECT place;
        GetWindowRect(tab->Window(), &place);
        POINT point{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
        ScreenToClient(tab->Parent()->Window(), &point);
        desktop::Mouse(tab->Parent()->Window(), point, desktop::MouseAction::Down);
        desktop::Mouse(tab->Parent()->Window(), point, desktop::MouseAction::Up);
        desktop::Settle();
    }

    // The rows of the form that painting it afresh changes, each as it was and as it became.
    static std::string ChangedByRepainting(host::Form* form) {
        // Whatever the tabs asked for themselves has to be painted first, or the first picture
        // would be out of date and differ for no fault of theirs.
        desktop::Settle();
        const Rows seen = Pixels(form, 0, 0, 220, 80);
        // Invalidates the form with its frame and every child and has the background erased, so
        // that nothing drawn earlier can survive into the second picture.
        RedrawWindow(form->Window(), nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        desktop::Settle();
        // The size is that of the form in kRow; a larger form would be compared only in part.
        const Rows fresh = Pixels(form, 0, 0, 220, 80);
        std::string changes;
        for (std::size_t row = 0; row < seen.size(); ++row) {
            if (seen[row] != fresh[row]) {
                changes += std::to_string(row) + " " + seen[row] + "\n   " + fresh[row] + "\n";
            }
        }
        // Empty when both pictures agree, so a test compares with "" and a failure prints the rows
        // that differ.
        return changes;
    }

    // Only the events that the tabs raise themselves.
    std::vector<std::string> Clicks() {
        std::vector<std::string> clicks;
        for (const std::string& event : events_) {
            if (event.find(".Click()") != std::string::npos ||
                event.find(".DblClick()") != std::string::npos) {
                clicks.push_back(event);
            }
        }
        events_.clear();
        return clicks;
    }
};

TEST_F(Tab, RegistersItsModel) {
    const host::Library* library = LoadForDesign("NESKORA");
    ASSERT_NE(library, nullptr);
    // Lines that point at others have to change with them: default-property and value-property 18
    // stand for Caption, default-event 0 for Click. The comparison is whole and in order, so an
    // added property or event shows up here.
    const std::vector<std::string> expected = {
        "class QyTab",
        "parent-class \"Button\"",
        "model-flags 0x26",
        "class-style 0x88",
        "window-style 0x600000b",
        "record-size 45",
        "default-property 18",
        "default-event 0",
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
        "property 11 BackColor type=5 flags=0x12600 offset=2 default=0",
        "property 12 FlashColor type=5 flags=0x12600 offset=6 default=0",
        "property 13 FlashTxtColor type=5 flags=0x12200 offset=10 default=0",
        "property 14 Active type=4 flags=0x12600 offset=0 default=0",
        "property 15 HandCursor type=4 flags=0x12200 offset=14 default=0",
        "property 16 Text3D type=6 flags=0x12600 offset=16 default=0 values=\"0 - No 3D\", \"1 - Raised "
        "3D\", "
        "\"2 - Inset 3D\"",
        "property 17 vbxAbout... type=5 flags=0x112200 offset=39 default=0",
        "property 18 Caption standard",
        "property 19 FontName standard",
        "property 20 FontBold standard",
        "property 21 FontItalic standard",
        "property 22 FontUnderline standard",
        "property 23 FontSize standard",
        "property 24 ForeColor standard",
        "property 25 TabIndex standard",
        "property 26 TabStop standard",
        "property 27 Enabled standard",
        "property 28 MousePointer standard",
        "property 29 hWnd standard",
        "property 30 Help type=5 flags=0x112200 offset=35 default=0",
        "property 31 UseSystemColors type=4 flags=0x12600 offset=31 default=0",
        "property 32 FirstLine type=4 flags=0x12600 offset=25 default=0",
        "property 33 FirstLeft type=4 flags=0x12600 offset=27 default=0",
        "property 34 FirstRight type=4 flags=0x12600 offset=29 default=0",
        "property 35 TabCorners type=4 flags=0x12600 offset=33 default=0",
        "event 0 Click profile=\"\"",
        "event 1 DblClick profile=\"\"",
        "event 2 DragDrop standard",
        "event 3 DragOver standard",
        "event 4 GotFocus standard",
        "event 5 LostFocus standard",
        "event 6 KeyPress standard",
        "event 7 KeyUp standard",
        "event 8 KeyDown standard",
        "event 9 MouseUp standard",
        "event 10 MouseDown standard",
    };
    EXPECT_EQ(library->Describe(), expected);
}

TEST_F(Tab, ANewTabIsAnInactiveFrontRowTabInSystemColours) {
    host::Form* form = NewForm({"NESKORA"}, 200, 100);
    // Named in full because Tab has a Place of its own with another meaning.
    host::Control* tab = HostTest::Place(form, "QyTab", "Tab1", {10, 10, 70, 30});
    ASSERT_NE(tab, nullptr);
    // The model describes the properties that have a default with default=0, yet a new tab holds
    // yellow, True and 2 among these values: it fills them in itself when it is new. The two
    // system colours are asked for at run time, since they depend on the desktop's settings.
    const struct {
        const char* property;
        host::Value value;
    } expected[] = {
        {"BackColor", host::Value::Colour(GetSysColor(COLOR_BTNFACE))},
        {"FlashColor", host::Value::Colour(RGB(0xFF, 0xFF, 0))},
        {"FlashTxtColor", host::Value::Colour(0)},
        {"ForeColor", host::Value::Colour(GetSysColor(COLOR_BTNTEXT))},
        {"HandCursor", host::Value::Boolean(true)},
        {"Active", host::Value::Boolean(false)},
        {"Text3D", host::Value::Number(2)},
        {"FirstLine", host::Value::Boolean(true)},
        {"FirstLeft", host::Value::Boolean(false)},
        {"UseSystemColors", host::Value::Boolean(true)},
        {"TabCorners", host::Value::Boolean(true)},
        {"FontBold", host::Value::Boolean(true)},
        {"Caption", host::Value::Text("")},
    };
    for (const auto& [property, value] : expected) {
        EXPECT_EQ(Get(tab, property), value) << property;
    }
}

// A tab of 12 by 10 at (10, 10) without a caption, seen from one column and row outside it: the page
// edge starts one column to the left of the window, and the corners reach one column to its right.
struct Picture {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    // The minor number of Windows 3: 95 selects the new look in these pictures and 10 the old one.
    int minorVersion;
    // Lines added after the common ones, so a picture can also override one of those.
    std::vector<std::string> properties;
    // Twelve rows of fourteen letters, one letter for each pixel; n is where the form shows.
    Rows rows;
};

// Joins the row fixture with a picture as the test's parameter, so each picture runs as a test of
// its own.
class TabPicture : public Tab, public ::testing::WithParamInterface<Picture> {};

TEST_P(TabPicture, IsDrawnToThePixel) {
    const Picture& picture = GetParam();
    // Set before the form opens, so that the tab finds this version from its first painting on.
    SetWindowsVersion(3, static_cast<BYTE>(picture.minorVersion));
    // A saved BackColor: a tab without one is new, and takes its own defaults.
    std::vector<std::string> properties = {"BackColor = &H00C0C0C0", "TabCorners = True", "FirstLine = True"};
    // The last line for a property has to win: the picture without corners gives FirstLine and
    // TabCorners a second time, as False, after the True of the common lines.
    properties.insert(properties.end(), picture.properties.begin(), picture.properties.end());
    host::Form* form = OpenForm(host::Mode::Design, "NESKORA", "QyTab", RectAt(10, 10, 12, 10), properties);
    ASSERT_NE(form, nullptr);
    // Columns 9 to 22 and rows 9 to 20 around a window that covers columns 10 to 21 and rows 10 to
    // 19. The first and last letter of each row, and the first and last row, are therefore pixels
    // outside the window.
    const Rows seen = Pixels(form, 9, 9, 14, 12);
    EXPECT_EQ(seen, picture.rows) << Show(seen);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Looks, TabPicture, ::testing::Values(
    Picture{"NewLookRightmostInactive", 95, {"FirstRight = True"}, {
        "nnnnnnnnnnnnnn",
        "n..wwwwwwwww..",
        "n..wwwwwwwwd..",
        "nww........d.n",
        "nww........dkn",
        "nww........dkn",
        "nww........dkn",
        "nww........dkn",
        "nww........dkn",
        "...........dkn",
        "wwwwwwwwwwwdkn",
        "nnnnnnnnnnnnnn",
    }},
    Picture{"NewLookActive", 95, {"Active = True"}, {
        "nnnnnnnnnnnnnn",
        "n..wwwwwwwww..",
        "n..wwwwwwwwd..",
        "nww........d.n",
        "nww........dkn",
        "nww........dkn",
        "nww........dkn",
        "nww........dkn",
        "nww........dkn",
        "nww........dkn",
        "nw.........dkn",
        "nnnnnnnnnnnnnn",
    }},
    Picture{"OldLookRightmostInactive", 10, {"FirstRight = True"}, {
        "nnnnnnnnnnnnnn",
        "n....kkkk.....",
        "n...kwwwwk....",
        "n..kwwwwwdk...",
        "n.kww....ddk..",
        "nkww......ddk.",
        "nkww......ddkk",
        "nkww......ddkn",
        "kkkkkkkkkkkkkn",
        "wwwwwwwwwwwwdn",
        "wwwwwwwwwwwwdn",
        "nnnnnnnnnnnnnn",
    }},
    Picture{"OldLookBackRowWithoutCorners", 10, {"FirstLine = False", "TabCorners = False"}, {
        "nnnnnnnnnnnnnn",
        "n.kkkkkkkkkk.n",
        "nk.wwwwwwww.kn",
        "nkwwwwwwwwddkn",
        "nkww......ddkn",
        "nkww......ddkn",
        "nkww......ddkn",
        "nkww......ddkn",
        "nkww......ddkn",
        "nkww......ddkn",
        "nk........ddkn",
        "nnnnnnnnnnnnnn",
    }}),
    [](const ::testing::TestParamInfo<Picture>& param) { return param.param.name; });
// clang-format on

// A tab knows a new one by its BackColor, still 0: a form that leaves BackColor out is not new.
TEST_F(Tab, AFormLoadedAtDesignTimeKeepsItsValues) {
    // No tab in kRow has a BackColor line, so all four are loaded with that value missing. If they
    // were taken for new, Back would read FirstLine as True and One would lose Active.
    host::Form* form = OpenRow(host::Mode::Design);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Get(form->Find("Back"), "FirstLine"), host::Value::Boolean(false));
    EXPECT_EQ(Get(form->Find("One"), "Active"), host::Value::Boolean(true));
    EXPECT_EQ(Get(form->Find("One"), "FirstLeft"), host::Value::Boolean(true));
    // The row says nothing of Text3D; the tab still answers 2, as a new one does.
    EXPECT_EQ(Get(form->Find("Two"), "Text3D"), host::Value::Number(2));
    // At design time the active tab stands as placed.
    EXPECT_EQ(Place(form->Find("One")), RectAt(10, 24, 60, 20));
}

// ---- The row at run time ---------------------------------------------------------------------------

TEST_F(Tab, ClickingAFrontRowTabRaisesItAndLowersTheActiveOne) {
    host::Form* form = OpenRow();
    ASSERT_NE(form, nullptr);
    host::Control* one = form->Find("One");
    host::Control* two = form->Find("Two");
    host::Control* three = form->Find("Three");
    // The form opens with its active tab raised; the leftmost grows to the right only.
    EXPECT_EQ(Place(one), RectAt(10, 23, 62, 21));
    // A raised tab gains a row on top and two columns on each side that has a neighbour. Two goes
    // from 72 and 60 wide to 70 and 64 wide, covering both gaps; One keeps its left edge and Three
    // its right one, so each is 62 wide. The last step clicks the tab that is already active:
    // Click comes again, but it does not grow again.
    const struct {
        host::Control* clicked;
        RECT one, two, three;
        const char* active;
    } steps[] = {
        {two, RectAt(10, 24, 60, 20), RectAt(70, 23, 64, 21), RectAt(134, 24, 60, 20), "Two"},
        {three, RectAt(10, 24, 60, 20), RectAt(72, 24, 60, 20), RectAt(132, 23, 62, 21), "Three"},
        {one, RectAt(10, 23, 62, 21), RectAt(72, 24, 60, 20), RectAt(134, 24, 60, 20), "One"},
        {one, RectAt(10, 23, 62, 21), RectAt(72, 24, 60, 20), RectAt(134, 24, 60, 20), "One"},
    };
    for (const auto& step : steps) {
        // Earlier clicks and what came with opening the form are dropped, so only this step's
        // events are compared.
        events_.clear();
        Click(step.clicked);
        const std::string name = step.clicked->Name();
        EXPECT_EQ(Clicks(), std::vector<std::string>{"event " + name + ".Click()"}) << name;
        EXPECT_EQ(Place(one), step.one) << name;
        EXPECT_EQ(Place(two), step.two) << name;
        EXPECT_EQ(Place(three), step.three) << name;
        for (host::Control* tab : {one, two, three}) {
            EXPECT_EQ(Get(tab, "Active"), host::Value::Boolean(tab->Name() == step.active)) << name;
        }
        // The active tab covers its neighbours' edges.
        EXPECT_EQ(GetWindow(form->Window(), GW_CHILD), form->Find(step.active)->Window()) << name;
    }
}

TEST_F(Tab, ATabThatIsBothEndsOfItsRowStaysInPlace) {
    // Neither tab starts active, so the first click raises one without another to lower. Both lie
    // in the form itself and so form one set, although they stand at different heights.
    host::Form* form = OpenRow(host::Mode::Run, R"(Begin Form Board
   Begin QyTab Only
      Left = 10
      Top = 30
      Width = 50
      Height = 20
      FirstLeft = True
      FirstRight = True
   End
   Begin QyTab Other
      Left = 10
      Top = 60
      Width = 50
      Height = 20
   End
End
)");
    ASSERT_NE(form, nullptr);
    host::Control* only = form->Find("Only");
    host::Control* other = form->Find("Other");
    // Growing and shrinking have to undo each other exactly; an error of a single pixel would add
    // up over the rounds. With both ends set, the tab keeps its left edge and widens to the right,
    // from 50 to 52.
    for (int round = 0; round < 3; ++round) {
        Click(only);
        EXPECT_EQ(Place(only), RectAt(10, 29, 52, 21)) << round;
        Click(other);
        EXPECT_EQ(Place(only), RectAt(10, 30, 50, 20)) << round;
    }
}

// A tab that the program makes active or inactive is only stored: it never grew, so it does not
// shrink, and one that grew does not grow again.
TEST_F(Tab, ActiveSetByTheProgramNeitherGrowsNorShrinks) {
    host::Form* form = OpenRow();
    ASSERT_NE(form, nullptr);
    host::Control* one = form->Find("One");
    host::Control* two = form->Find("Two");
    // Now two tabs are active at once, One raised by the form's opening and Two only marked.
    Set(two, "Active", host::Value::Boolean(true));
    EXPECT_EQ(Place(two), RectAt(72, 24, 60, 20));
    // A click lowers every active tab of the set. Two loses its mark but keeps its size, while
    // One, which had grown, goes back from 62 by 21 to 60 by 20.
    Click(form->Find("Three"));
    EXPECT_EQ(Get(two, "Active"), host::Value::Boolean(false));
    EXPECT_EQ(Place(two), RectAt(72, 24, 60, 20));
    EXPECT_EQ(Place(one), RectAt(10, 24, 60, 20));

    Click(one);
    // The mark is gone, but the tab is still at its raised size, and that has to be remembered
    // apart from Active.
    Set(one, "Active", host::Value::Boolean(false));
    Click(one);
    // Growing a second time would give (10, 22, 64, 22).
    EXPECT_EQ(Place(one), RectAt(10, 23, 62, 21));
    Click(two);
    // One step down brings it back to its own place, so it was enlarged only once.
    EXPECT_EQ(Place(one), RectAt(10, 24, 60, 20));
}

TEST_F(Tab, ABackRowTabExchangesCaptionsWithTheActiveOne) {
    host::Form* form = OpenRow();
    ASSERT_NE(form, nullptr);
    host::Control* back = form->Find("Back");
    host::Control* one = form->Find("One");
    events_.clear();
    // Back has FirstLine = False, which puts it in the back row. It is not raised; its caption
    // moves to the active front tab instead and the focus goes there too, but the Click event
    // still comes from Back.
    Click(back);
    EXPECT_EQ(Clicks(), std::vector<std::string>{"event Back.Click()"});
    EXPECT_EQ(Get(back, "Caption"), host::Value::Text("&One"));
    EXPECT_EQ(Get(one, "Caption"), host::Value::Text("&Back"));
    EXPECT_EQ(GetFocus(), one->Window());
    EXPECT_EQ(Get(back, "Active"), host::Value::Boolean(false));
    // Neither tab changes its size or place in the exchange, and One stays the raised one.
    EXPECT_EQ(Place(back), RectAt(14, 2, 60, 20));
    EXPECT_EQ(Place(one), RectAt(10, 23, 62, 21));

    // Without an active tab only Click comes.
    Set(one, "Active", host::Value::Boolean(false));
    Click(back);
    EXPECT_EQ(Clicks(), std::vector<std::string>{"event Back.Click()"});
    // Still the caption from the first exchange: with no active tab there is nothing to exchange
    // it with.
    EXPECT_EQ(Get(back, "Caption"), host::Value::Text("&One"));
}

TEST_F(Tab, LongCaptionsAreExchangedWhole) {
    host::Form* form = OpenRow();
    ASSERT_NE(form, nullptr);
    // Two different lengths, both beyond 255, so that a fixed buffer, or one measured for the
    // shorter caption alone, would cut a text short.
    const std::string front(300, 'f');
    const std::string behind(400, 'b');
    Set(form->Find("One"), "Caption", host::Value::Text(front));
    Set(form->Find("Back"), "Caption", host::Value::Text(behind));
    Click(form->Find("Back"));
    EXPECT_EQ(Get(form->Find("Back"), "Caption"), host::Value::Text(front));
    EXPECT_EQ(Get(form->Find("One"), "Caption"), host::Value::Text(behind));
}

TEST_F(Tab, TheCaptionsLetterActsAsAClick) {
    host::Form* form = OpenRow();
    ASSERT_NE(form, nullptr);
    // Holds Alt while the letter goes down and up, as a mnemonic is typed, then lets the row
    // settle.
    const auto press = [](WORD key) {
        desktop::KeyDown(VK_MENU);
        desktop::KeyDown(key);
        desktop::KeyUp(key);
        desktop::KeyUp(VK_MENU);
        desktop::Settle();
    };
    events_.clear();
    // Only Two answers: T is marked in "&Two", while "T&hree" marks its h.
    press('T');
    EXPECT_EQ(Clicks(), std::vector<std::string>{"event Two.Click()"});
    EXPECT_EQ(Place(form->Find("Two")), RectAt(70, 23, 64, 21));
    // Two is the active tab by now, so it is the one that gets Back's caption. The letters go with
    // the captions: from here on B belongs to Two and T to Back.
    press('B');
    EXPECT_EQ(Clicks(), std::vector<std::string>{"event Back.Click()"});
    EXPECT_EQ(Get(form->Find("Two"), "Caption"), host::Value::Text("&Back"));
    // A disabled tab's letter does nothing.
    Set(form->Find("Three"), "Enabled", host::Value::Boolean(false));
    press('H');
    EXPECT_TRUE(Clicks().empty());
    EXPECT_EQ(Get(form->Find("Three"), "Active"), host::Value::Boolean(false));
}

TEST_F(Tab, TabsOfAnotherContainerAreAnotherSet) {
    // Two sets in one form: the outer pair lies on the form and the inner pair in the frame Page,
    // each with an active tab of its own.
    host::Form* form = OpenRow(host::Mode::Run, R"(Begin Form Board
   Width = 200
   Height = 120
   Begin QyTab Outer1
      Left = 10
      Top = 10
      Width = 50
      Height = 20
      FirstLeft = True
      Active = True
   End
   Begin QyTab Outer2
      Left = 62
      Top = 10
      Width = 50
      Height = 20
   End
   Begin Frame Page
      Left = 0
      Top = 40
      Width = 200
      Height = 80
      Begin QyTab Inner1
         Left = 10
         Top = 10
         Width = 50
         Height = 20
         FirstLeft = True
         Active = True
      End
      Begin QyTab Inner2
         Left = 62
         Top = 10
         Width = 50
         Height = 20
      End
   End
End
)");
    ASSERT_NE(form, nullptr);
    Click(form->Find("Inner2"));
    EXPECT_EQ(Get(form->Find("Inner1"), "Active"), host::Value::Boolean(false));
    EXPECT_EQ(Get(form->Find("Outer1"), "Active"), host::Value::Boolean(true));
    // Raised when the form opened, and not lowered by the click in the frame.
    EXPECT_EQ(Place(form->Find("Outer1")), RectAt(10, 9, 52, 21));
    // Back at its own size after having been raised at opening. The place counts from the frame's
    // corner, not from the form's.
    EXPECT_EQ(Place(form->Find("Inner1")), RectAt(10, 10, 50, 20));
}

TEST_F(Tab, ADoubleClickFiresDblClickAfterTheClick) {
    host::Form* form = OpenRow();
    ASSERT_NE(form, nullptr);
    host::Control* one = form->Find("One");
    // Inside One, which covers columns 10 to 71 and rows 23 to 43 while it is raised.
    const POINT point{30, 30};
    events_.clear();
    desktop::Mouse(form->Window(), point, desktop::MouseAction::Down);
    desktop::Mouse(form->Window(), point, desktop::MouseAction::Up);
    // The second press of a double click arrives as a message of its own. It brings DblClick and
    // no second Click, so the record holds one of each, in that order.
    desktop::Mouse(form->Window(), point, desktop::MouseAction::DoubleDown);
    desktop::Mouse(form->Window(), point, desktop::MouseAction::Up);
    desktop::Settle();
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"event One.Click()", "event One.DblClick()"}));
    EXPECT_EQ(Place(one), RectAt(10, 23, 62, 21));
}

// ---- What the row looks like ---------------------------------------------------------------------

// An inactive tab's page edge runs on under the gap to its left; the active one has none.
TEST_F(Tab, ThePageEdgeRunsUnderTheGapsBetweenTabs) {
    for (int minor : {10, 95}) {
        SetWindowsVersion(3, static_cast<BYTE>(minor));
        std::string text = kRow;
        // Gives the form a colour that no tab here uses, so that a gap, seen as n, can be told
        // from the tabs' grey.
        text.insert(text.find("   Begin QyTab Back"), "   BackColor = &H00000080\n");
        host::Form* form = OpenRow(host::Mode::Run, text);
        ASSERT_NE(form, nullptr);
        // Row 43 is the tabs' last. Columns 70 and 71 lie between One and Two, and One, active, has
        // grown over them; 132 and 133 lie between Two and Three, and Three's edge reaches 133.
        const bool newLook = minor == 95;
        // Columns 68 to 73. One's right border ends at 71, inside what was the gap, and Two's
        // white page edge follows from its own first column, 72.
        EXPECT_EQ(Pixels(form, 68, 43, 6, 1), Rows{newLook ? "..dkww" : ".ddkww"}) << minor;
        // Two's edge ends at 131, the form shows at 132 and Three's edge begins at 133, one column
        // before its window at 134.
        EXPECT_EQ(Pixels(form, 130, 43, 6, 1), Rows{"wwnwww"}) << minor;
        // Now Two stands open from 70 on, and One's edge runs on to 69.
        Click(form->Find("Two"));
        // Two's left border now stands at 70, white in the new look and black in the old, and its
        // face follows without a page edge. The two columns before it are One's edge.
        EXPECT_EQ(Pixels(form, 68, 43, 6, 1), Rows{newLook ? "www..." : "wwk..."}) << minor;
        Finish();
    }
}

// Whatever the row went through, the form around the tabs looks as when it is painted afresh: what a
// tab drew one pixel beyond its window goes when the tab grows, shrinks, changes state or hides.
TEST_F(Tab, ChangingTabsLeaveNothingOfTheirReachBehind) {
    for (int minor : {10, 95}) {
        SetWindowsVersion(3, static_cast<BYTE>(minor));
        std::string text = kRow;
        text.insert(text.find("   Begin QyTab Back"), "   BackColor = &H00000080\n");
        // Inserted right before the caption, the new line takes over the caption's indentation,
        // and the caption gets a new one. Only the three front tabs get corners; Back stays
        // without.
        for (const char* line : {"Caption = \"&One\"", "Caption = \"&Two\"", "Caption = \"T&hree\""}) {
            text.insert(text.find(line), "TabCorners = True\n      ");
        }
        host::Form* form = OpenRow(host::Mode::Run, text);
        ASSERT_NE(form, nullptr);
        const auto press = [](WORD key) {
            desktop::KeyDown(VK_MENU);
            desktop::KeyDown(key);
            desktop::KeyUp(key);
            desktop::KeyUp(VK_MENU);
            desktop::Settle();
        };
        // The steps run in this order on one form, each starting from what the one before left
        // behind, so moving one changes what the later ones test. They hold the variable form by
        // reference and must run before Finish.
        const struct {
            const char* name;
            std::function<void()> act;
        } steps[] = {
            {"Two", [&] { Click(form->Find("Two")); }},
            {"Three", [&] { Click(form->Find("Three")); }},
            {"One", [&] { Click(form->Find("One")); }},
            {"Alt+T", [&] { press('T'); }},
            {"Alt+O", [&] { press('O'); }},
            {"Back", [&] { Click(form->Find("Back")); }},
            {"One again", [&] { Click(form->Find("One")); }},
            {"Two let go off it",
             [&] {
                 // Pressed on Two, dragged below the tabs and let go there: Two has to return from
                 // the held-down look without being raised.
                 desktop::Mouse(form->Window(), {100, 34}, desktop::MouseAction::Down);
                 desktop::Mouse(form->Window(), {100, 70}, desktop::MouseAction::Move);
                 desktop::Mouse(form->Window(), {100, 70}, desktop::MouseAction::Up);
             }},
            {"Two by the program and refreshed",
             [&] {
                 // Marks Two active without changing its size, and Refresh then has it drawn in
                 // that state.
                 Set(form->Find("Two"), "Active", host::Value::Boolean(true));
                 EXPECT_TRUE(Call(form->Find("Two"), "Refresh"));
             }},
            {"Three again", [&] { Click(form->Find("Three")); }},
            {"Three moved", [&] { Set(form->Find("Three"), "Left", host::Value::Number(150)); }},
            {"One narrowed", [&] { Set(form->Find("One"), "Width", host::Value::Number(40)); }},
            {"Two hidden", [&] { Set(form->Find("Two"), "Visible", host::Value::Boolean(false)); }},
            {"Three hidden", [&] { Set(form->Find("Three"), "Visible", host::Value::Boolean(false)); }},
            {"One hidden", [&] { Set(form->Find("One"), "Visible", host::Value::Boolean(false)); }},
        };
        for (const auto& step : steps) {
            step.act();
            // Checked after every step, so the message names the change that left something
            // behind.
            EXPECT_EQ(ChangedByRepainting(form), "") << minor << " " << step.name;
        }
        Finish();
        // At design time a property change repaints the tab, page edge and all.
        form = OpenRow(host::Mode::Design, text);
        ASSERT_NE(form, nullptr);
        // Both states change without a click, so neither tab moves. One has to get a page edge and
        // Two has to lose its own.
        Set(form->Find("Two"), "Active", host::Value::Boolean(true));
        Set(form->Find("One"), "Active", host::Value::Boolean(false));
        EXPECT_EQ(ChangedByRepainting(form), "") << minor << " at design time";
        Finish();
    }
}

// Whichever tab repaints alone, the row looks as when the whole form was painted.
TEST_F(Tab, ATabRepaintedAloneLeavesTheRowAsItWas) {
    std::string text = kRow;
    text.insert(text.find("   Begin QyTab Back"), "   BackColor = &H00000080\n");
    host::Form* form = OpenRow(host::Mode::Run, text);
    ASSERT_NE(form, nullptr);
    // The reference is the row as it was first painted, with One raised.
    const Rows whole = Pixels(form, 0, 0, 220, 80);
    for (const char* name : {"Back", "One", "Two", "Three"}) {
        // Two is the delicate one: its page edge starts at column 71, which One covers while it is
        // raised. Painting Two alone must not draw over One there.
        EXPECT_TRUE(Call(form->Find(name), "Refresh"));
        EXPECT_EQ(Pixels(form, 0, 0, 220, 80), whole) << name;
    }
}

TEST_F(Tab, HoldingATabDownFlashesItsCaptionPlain) {
    host::Form* form = OpenRow();
    ASSERT_NE(form, nullptr);
    // Taken before the press, so the area counted below stays the same when Two is raised at the
    // end.
    const RECT two = Place(form->Find("Two"));
    // Counts one colour within Two's original place; y is yellow, the FlashColor that a new tab
    // has and that the row does not change.
    const auto count = [&](char letter) {
        int n = 0;
        for (const std::string& row : Pixels(form, two.left, two.top, Width(two), Height(two))) {
            n += static_cast<int>(std::count(row.begin(), row.end(), letter));
        }
        return n;
    };
    const POINT inside{two.left + 30, two.top + 10};
    // Pressed and not let go, at (102, 34), so the tab stays in its held-down look.
    desktop::Mouse(form->Window(), inside, desktop::MouseAction::Down);
    desktop::Settle();
    const int held = count('y');
    EXPECT_GT(held, 0);
    // Painted again while held, it is still held.
    InvalidateRect(form->Find("Two")->Window(), nullptr, true);
    desktop::Settle();
    EXPECT_EQ(count('y'), held);
    // Off the tab it is released, and the box goes; back on, it is held down again.
    desktop::Mouse(form->Window(), {two.left + 30, two.top + 60}, desktop::MouseAction::Move);
    desktop::Settle();
    EXPECT_EQ(count('y'), 0);
    desktop::Mouse(form->Window(), inside, desktop::MouseAction::Move);
    desktop::Settle();
    EXPECT_GT(count('y'), 0);
    // Let go on the tab, this counts as a click: the flash goes and Two becomes the active tab.
    desktop::Mouse(form->Window(), inside, desktop::MouseAction::Up);
    desktop::Settle();
    EXPECT_EQ(count('y'), 0);
    EXPECT_EQ(Get(form->Find("Two"), "Active"), host::Value::Boolean(true));
}

// A disabled caption is grey, or light grey when grey is its colour.
TEST_F(Tab, DisabledCaptionsAreGreyed) {
    // Colours have blue in their highest byte, so the first is blue, B. The third is the grey that
    // disabled text uses, d; disabling that one has to turn to light grey, the dot, or nothing
    // would change.
    const struct {
        const char* foreColor;
        bool enabled;
        char letter;
    } cases[] = {
        {"&H00FF0000", true, 'B'},
        {"&H00FF0000", false, 'd'},
        {"&H00808080", true, 'd'},
        {"&H00808080", false, '.'},
    };
    for (const auto& c : cases) {
        // The settings leave just two colours inside the tab: a yellow face, and a caption without
        // 3D edges. System colours are off so that both given colours are used.
        host::Form* form =
            OpenForm(host::Mode::Design, "NESKORA", "QyTab", RectAt(10, 10, 60, 24),
                     {"BackColor = &H0000FFFF", "UseSystemColors = False", "Text3D = 0", "FirstLine = False",
                      std::string("ForeColor = ") + c.foreColor,
                      std::string("Enabled = ") + (c.enabled ? "True" : "False"), "Caption = \"WWW\""});
        ASSERT_NE(form, nullptr);
        std::string inside;
        // Four pixels in from every side of the 60 by 24 window, which leaves its borders out.
        for (const std::string& row : Pixels(form, 14, 14, 52, 16)) {
            inside += row;
        }
        EXPECT_NE(inside.find(c.letter), std::string::npos) << c.foreColor << c.enabled << Show({inside});
        // Every pixel has to be the face or the expected text colour, so a caption drawn partly in
        // another colour fails as well.
        EXPECT_EQ(inside.find_first_not_of(std::string("y") + c.letter), std::string::npos)
            << c.foreColor << c.enabled;
        Finish();
    }
}

TEST_F(Tab, AnswersItsTextWithinTheBufferGiven) {
    host::Form* form = OpenRow();
    ASSERT_NE(form, nullptr);
    const HWND window = form->Find("Two")->Window();
    // The size counts the terminating null: 3 leaves room for "&T", 5 just holds "&Two", and 1 has
    // room for the null alone. A size of 0 must not write even that.
    const struct {
        WPARAM size;
        const char* text;
        LRESULT answer;
    } cases[] = {{3, "&T", 2}, {1, "", 0}, {5, "&Two", 4}, {64, "&Two", 4}, {0, "untouched", 0}};
    for (const auto& c : cases) {
        // Filled afresh for each case, so that the last one can tell an untouched buffer from an
        // emptied one.
        char buffer[64] = "untouched";
        EXPECT_EQ(SendMessage(window, WM_GETTEXT, c.size, ToLParam(buffer)), c.answer) << c.size;
        EXPECT_STREQ(buffer, c.text) << c.size;
    }
    // The ampersand belongs to the text, here and above, though it is not drawn as a character.
    EXPECT_EQ(SendMessage(window, WM_GETTEXTLENGTH, 0, 0), 4);
}

// Tabs of any size draw nothing beyond the one column and row that they reach outside their window.
TEST_F(Tab, TabsOfAnySizeStayWithinTheirReach) {
    for (int minor : {10, 95}) {
        SetWindowsVersion(3, static_cast<BYTE>(minor));
        // The area allowed below is the raised window with one pixel around it. For 6 by 5 the
        // window becomes (18, 19), 8 by 6, since FirstRight lets it widen to the left only, and
        // the area is (17, 18), 10 by 8. A tab that was not raised fits in it too.
        for (const SIZE size : {SIZE{0, 0}, SIZE{1, 1}, SIZE{3, 2}, SIZE{6, 5}}) {
            host::Form* form = OpenForm(host::Mode::Run, "NESKORA", "QyTab", RectAt(20, 20, size.cx, size.cy),
                                        {"Caption = \"&Wide caption\"", "FirstRight = True"});
            ASSERT_NE(form, nullptr);
            host::Control* tab = form->Find("Thing");
            const POINT point{20, 20};
            // Looked at while held down, after letting go and after Refresh, as each of these
            // draws the tab in its own way.
            desktop::Mouse(form->Window(), point, desktop::MouseAction::Down);
            desktop::Settle();
            // Raised by 1 and widened by 2 to the left, when the click found it.
            EXPECT_EQ(PaintedOutside(form, RectAt(17, 18, size.cx + 4, size.cy + 3)), 0) << size.cx;
            desktop::Mouse(form->Window(), point, desktop::MouseAction::Up);
            desktop::Settle();
            EXPECT_EQ(PaintedOutside(form, RectAt(17, 18, size.cx + 4, size.cy + 3)), 0) << size.cx;
            EXPECT_TRUE(Call(tab, "Refresh"));
            EXPECT_EQ(PaintedOutside(form, RectAt(17, 18, size.cx + 4, size.cy + 3)), 0) << size.cx;
            Finish();
        }
    }
}

// A Click handler may disable or hide the tab it came from; nothing stays held or captured.
TEST_F(Tab, ClickHandlersMayDisableOrHideTheirTab) {
    for (const char* property : {"Enabled", "Visible"}) {
        host::Form* form = OpenRow();
        ASSERT_NE(form, nullptr);
        host::Control* two = form->Find("Two");
        // The handler runs in the middle of the click, while the tab is still dealing with the
        // mouse button.
        two->On(
            "Click",
            [&](host::Event&) {
                host::Failure failure;
                EXPECT_TRUE(two->Set(property, host::Value::Boolean(false), &failure)) << failure.Message();
            },
            nullptr);
        Click(two);
        EXPECT_EQ(Get(two, property), host::Value::Boolean(false));
        // The tab becomes active although its handler took it out of use.
        EXPECT_EQ(Get(two, "Active"), host::Value::Boolean(true));
        EXPECT_FALSE(GetCapture());
        // Lowering has to reach a tab that is disabled or hidden as well; otherwise it would keep
        // both its mark and its raised size.
        Click(form->Find("Three"));
        EXPECT_EQ(Get(two, "Active"), host::Value::Boolean(false));
        EXPECT_EQ(Place(two), RectAt(72, 24, 60, 20)) << property;
        Finish();
    }
}

// A Click or DblClick handler may close the form that holds the tab; what it held is released.
TEST_F(Tab, HandlersMayCloseTheForm) {
    for (const char* event : {"Click", "DblClick"}) {
        host::Form* form = OpenRow();
        ASSERT_NE(form, nullptr);
        host::Control* two = form->Find("Two");
        // The tab is destroyed while it is still inside its own event. From then on form and two
        // point to nothing and must not be used, which is why the window is kept apart below.
        two->On(
            event, [&](host::Event&) { host_->CloseForm(form); }, nullptr);
        // The fixture must not keep a pointer to a form that the handler closes.
        forms_.clear();
        const HWND window = form->Window(); // a stale handle, once the form has gone, reaches nothing
        const POINT point{100, 34};
        desktop::Mouse(window, point, desktop::MouseAction::Down);
        desktop::Mouse(window, point, desktop::MouseAction::Up);
        desktop::Settle();
        // In this round the first click only raises Two, whose larger window still covers the
        // point; the handler runs at the second press.
        if (std::string(event) == "DblClick") {
            desktop::Mouse(window, point, desktop::MouseAction::DoubleDown);
            desktop::Mouse(window, point, desktop::MouseAction::Up);
            desktop::Settle();
        }
        EXPECT_FALSE(IsWindow(window)) << event;
        // A capture that outlived the window would keep the mouse from everything else.
        EXPECT_FALSE(GetCapture()) << event;
        Finish();
    }
}

// Only at run time is the cursor the tab's own hand; otherwise the class's shows.
TEST_F(Tab, ShowsTheHandAtRunTimeOnly) {
    const struct {
        host::Mode mode;
        const char* handCursor;
        bool hand;
    } cases[] = {
        {host::Mode::Run, "True", true},
        {host::Mode::Run, "False", false},
        {host::Mode::Design, "True", false},
    };
    // The system's arrow, which is also the cursor expected from the class when the tab does not
    // show its hand.
    const HCURSOR arrow = LoadCursor(HINSTANCE{}, IDC_ARROW);
    for (const auto& c : cases) {
        // The BackColor line keeps the tab at design time from being taken for a new one, which
        // would set HandCursor itself.
        host::Form* form = OpenForm(c.mode, "NESKORA", "QyTab", RectAt(10, 10, 60, 24),
                                    {"BackColor = &H00C0C0C0", std::string("HandCursor = ") + c.handCursor});
        ASSERT_NE(form, nullptr);
        const HWND window = form->Find("Thing")->Window();
        SetCursor(arrow);
        // Sent by hand as the system sends it when the mouse moves over the client area: the hit
        // test in the low word and the mouse message in the high one.
        SendMessage(window, WM_SETCURSOR, window.value, MAKELONG(HTCLIENT, WM_MOUSEMOVE));
        // SetCursor returns the cursor that was there before, which is the one the tab has just
        // chosen, and puts the arrow back at the same time.
        EXPECT_EQ(SetCursor(arrow) != arrow, c.hand) << c.handCursor;
        Finish();
    }
}

} // namespace
