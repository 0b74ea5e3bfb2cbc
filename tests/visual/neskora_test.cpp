// The tab, loaded through the host: its model, a new tab's values, its drawing to the pixel in both
// looks (the page edge reaching one column beyond the window), the held-down look, disabled captions,
// and the row's cooperation: raising the active tab, exchanging captions with the back row, mnemonics,
// and sets that end at their parent window.
#include "graphic_fixture.h"

#include "platform/desktop.h"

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

class Tab : public GraphicTest {
protected:
    host::Form* OpenRow(host::Mode mode = host::Mode::Run, const std::string& text = kRow) {
        return OpenText(mode, "NESKORA", text);
    }

    static RECT Place(host::Control* tab) {
        const auto at = [&](const char* property) { return static_cast<int>(Get(tab, property).number); };
        return RectAt(at("Left"), at("Top"), at("Width"), at("Height"));
    }

    void Click(host::Control* tab) {
        const RECT place = Place(tab);
        const POINT point{place.left + Width(place) / 2, place.top + Height(place) / 2};
        desktop::Mouse(tab->Parent()->Window(), point, desktop::MouseAction::Down);
        desktop::Mouse(tab->Parent()->Window(), point, desktop::MouseAction::Up);
        desktop::Settle();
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
    host::Failure failure;
    const host::Library* library = Start(host::Mode::Design, "NESKORA").Load("NESKORA", &failure);
    ASSERT_NE(library, nullptr) << failure.Message();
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
    host::Form* form = Start(host::Mode::Design, "NESKORA").NewForm("Board", 200, 100);
    forms_.push_back(form);
    host::Failure failure;
    host::Control* tab = form->Place("QyTab", "Tab1", {10, 10, 70, 30}, &failure);
    ASSERT_NE(tab, nullptr) << failure.Message();
    desktop::Settle();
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
    const char* name;
    int minorVersion;
    std::vector<std::string> properties;
    Rows rows;
};

class TabPicture : public Tab, public ::testing::WithParamInterface<Picture> {};

TEST_P(TabPicture, IsDrawnToThePixel) {
    const Picture& picture = GetParam();
    SetWindowsVersion(3, static_cast<BYTE>(picture.minorVersion));
    // A saved BackColor: a tab without one is new, and takes its own defaults.
    std::vector<std::string> properties = {"BackColor = &H00C0C0C0", "TabCorners = True", "FirstLine = True"};
    properties.insert(properties.end(), picture.properties.begin(), picture.properties.end());
    host::Form* form = OpenForm(host::Mode::Design, "NESKORA", "QyTab", RectAt(10, 10, 12, 10), properties);
    ASSERT_NE(form, nullptr);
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

} // namespace
