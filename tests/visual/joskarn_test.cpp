// The note, loaded through the host: its defaults, its painting at design time, nothing at run time,
// its text messages, and a form that saves and loads again to the same bytes.
#include "tests/support/host_fixture.h"

#include "platform/desktop.h"
#include "platform/gdi.h"
#include "platform/user.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Opens a note from a form text or places it on a new form, then checks it by its properties, its
// window messages and the colours on the screen. Most checks of painting need no picture: a note
// has two colours, so counting their pixels inside and outside its rectangle tells whether it
// painted and whether it stayed within bounds. The board's text and PlaceNote put the note at the
// same place, 100 by 50 at (10, 20). Both start a new host, which first closes the forms of the
// one before, so controls from an earlier call are gone afterwards.
constexpr COLORREF kYellow = RGB(0xFF, 0xFF, 0x00);
constexpr COLORREF kDarkBlue = RGB(0x00, 0x00, 0x80);

// The names and numbers here are relied on below: tests look up "Note1", count pixels in the
// rectangle 100 by 50 at (10, 20), and insert lines in front of Caption.
const char* const kBoard = "Begin Form Board\n"
                           "   Width = 200\n"
                           "   Height = 120\n"
                           "   Begin QyNote Note1\n"
                           "      Left = 10\n"
                           "      Top = 20\n"
                           "      Width = 100\n"
                           "      Height = 50\n"
                           "      Caption = \"Buy milk\"\n"
                           "   End\n"
                           "End\n";

class Note : public HostTest {
protected:
    Note() : HostTest("note") {}

    // Hides the base's Start for the tests here and supplies the note's library. OpenBoard goes
    // through OpenText, which calls the base's Start itself and so names the library again.
    host::Host& Start(host::Mode mode) { return HostTest::Start(mode, {"JOSKARN"}); }

    host::Form* OpenBoard(host::Mode mode, const std::string& text = kBoard) {
        return OpenText(mode, {"JOSKARN"}, text);
    }

    // How many pixels of the form's client area, inside or outside a rectangle, have a colour.
    static int CountPixels(host::Form* form, RECT area, COLORREF colour, bool inside) {
        const desktop::Framebuffer screen = desktop::GetFramebuffer(form->Window());
        // A COLORREF has red in its lowest byte, while the framebuffer has blue there, so the
        // outer bytes change places: dark blue 0x800000 becomes 0x000080. Without this the search
        // for yellow, 0x00FFFF, would look for cyan.
        const std::uint32_t rgb = (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
        int count = 0;
        for (int y = 0; y < screen.height; ++y) {
            for (int x = 0; x < screen.width; ++x) {
                // PtInRect leaves out the right and bottom edges, so a rectangle 100 by 50 counts
                // exactly 5000 pixels as inside.
                if (PtInRect(area, {x, y}) == inside && screen.pixels[y * screen.width + x] == rgb) {
                    ++count;
                }
            }
        }
        return count;
    }

    // A design-time form with a new note on it.
    host::Control* PlaceNote() {
        host::Form* form = NewForm({"JOSKARN"}, 200, 120);
        // This rectangle gives right and bottom, not width and height: 10 to 110 and 20 to 70 make
        // the same 100 by 50 as in the board's text.
        host::Control* note = Place(form, "QyNote", "Note1", {10, 20, 110, 70});
        return note;
    }
};

TEST_F(Note, RegistersItsModel) {
    const host::Library* library = LoadForDesign("JOSKARN"); // loaded once
    ASSERT_NE(library, nullptr);
    // Default and value property are both number 7, Caption, so moving a property in front of it
    // would change those two lines as well.
    const std::vector<std::string> expected = {
        "class QyNote",
        "parent-class \"\"",
        "model-flags 0x20",
        "class-style 0x80",
        "window-style 0x6000000",
        "record-size 14",
        "default-property 7",
        "default-event 0",
        "value-property 7",
        "property 0 CtlName standard",
        "property 1 Index standard",
        "property 2 Left standard",
        "property 3 Top standard",
        "property 4 Width standard",
        "property 5 Height standard",
        "property 6 Parent standard",
        "property 7 Caption standard",
        "property 8 FontName standard",
        "property 9 FontBold standard",
        "property 10 FontItalic standard",
        "property 11 FontSize standard",
        "property 12 ForeColor standard",
        "property 13 BackColor standard",
        "property 14 hWnd standard",
        "property 15 Help type=5 flags=0x112200 offset=6 default=0",
        "property 16 vbxAbout... type=5 flags=0x112200 offset=10 default=0",
        "property 17 FontStrikethru standard",
        "property 18 FontUnderline standard",
    };
    EXPECT_EQ(library->Describe(), expected);
}

TEST_F(Note, ANewNoteIsYellowWithDarkBlueTextAndNoCaption) {
    host::Control* note = PlaceNote();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(Get(note, "BackColor").number, kYellow);
    EXPECT_EQ(Get(note, "ForeColor").number, kDarkBlue);
    EXPECT_EQ(Get(note, "Caption").text, "");
    EXPECT_EQ(Get(note, "Help").number, 0);
}

TEST_F(Note, PlainColoursStayAtDesignAndRunTime) {
    for (host::Mode mode : {host::Mode::Design, host::Mode::Run}) {
        std::string text = kBoard;
        // The search includes the indent, so the new lines go in at the start of the Caption line,
        // within the note's block. The file's numbers have blue in the high byte: &H00FF0000 is
        // RGB(0, 0, 0xFF).
        text.insert(text.find("      Caption"),
                    "      BackColor = &H00FF0000\n      ForeColor = &H0000FF00\n");
        host::Control* note = OpenBoard(mode, text)->Find("Note1");
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(Get(note, "BackColor").number, RGB(0, 0, 0xFF));
        EXPECT_EQ(Get(note, "ForeColor").number, RGB(0, 0xFF, 0));
        Finish();
    }
}

TEST_F(Note, PaintsItsCaptionOnItsOwnFieldAtDesignTime) {
    host::Form* form = OpenBoard(host::Mode::Design);
    const RECT note = RectAt(10, 20, 100, 50);
    // The two colours together fill all 5000 pixels, so there is no border and no blended shade at
    // the letters. The next check rules out a field that is only yellow.
    EXPECT_EQ(CountPixels(form, note, kYellow, true) + CountPixels(form, note, kDarkBlue, true), 100 * 50);
    EXPECT_GT(CountPixels(form, note, kDarkBlue, true), 0);

    // Long text wraps at words and is cut at the bottom edge: nothing reaches the form.
    Set(form->Find("Note1"), "Caption",
        host::Value::Text(
            "a caption far longer than the note has room for, line after line after line & more"));
    EXPECT_EQ(CountPixels(form, note, kYellow, false), 0);
    EXPECT_EQ(CountPixels(form, note, kDarkBlue, false), 0);
    // The note ends at y = 70, so these are its bottom ten rows. Text there shows that the long
    // caption ran on over several lines down to the edge, and that the two checks above had
    // something to cut off.
    EXPECT_GT(CountPixels(form, RectAt(10, 60, 100, 10), kDarkBlue, true), 0);
}

TEST_F(Note, ShrinksToNothingAndNeverPaintsAtRunTime) {
    host::Form* form = OpenBoard(host::Mode::Run);
    host::Control* note = form->Find("Note1");
    // The file gives 10, 20, 100 and 50, but at run time the note answers 0 for all four.
    for (const char* property : {"Left", "Top", "Width", "Height"}) {
        EXPECT_EQ(Get(note, property).number, 0) << property;
    }
    EXPECT_EQ(GetWindowLong(note->Window(), GWL_STYLE) & WS_TABSTOP, 0);
    // The rectangle is the whole form, since a note without a size has no place of its own to look
    // in.
    EXPECT_EQ(CountPixels(form, RectAt(0, 0, 200, 120), kYellow, true), 0);
    EXPECT_EQ(CountPixels(form, RectAt(0, 0, 200, 120), kDarkBlue, true), 0);
    EXPECT_EQ(Get(note, "Caption").text, "Buy milk");
}

TEST_F(Note, AnswersItsTextWithinTheBufferGiven) {
    host::Form* form = OpenBoard(host::Mode::Design);
    const HWND window = form->Find("Note1")->Window();
    Set(form->Find("Note1"), "Caption", host::Value::Text("Hello world"));
    // The size counts the closing zero: 5 leaves room for "Hell", and 12 is just enough for the 11
    // letters. The answer is the number of letters copied, without the zero. With size 0 not even
    // the zero may be written, which the filled buffer shows.
    const struct {
        WPARAM size;
        const char* text;
        LRESULT answer;
    } cases[] = {
        {5, "Hell", 4}, {1, "", 0}, {12, "Hello world", 11}, {64, "Hello world", 11}, {0, "untouched", 0}};
    for (const auto& c : cases) {
        char buffer[64] = "untouched";
        EXPECT_EQ(SendMessage(window, WM_GETTEXT, c.size, ToLParam(buffer)), c.answer) << c.size;
        EXPECT_STREQ(buffer, c.text) << c.size;
    }
    EXPECT_EQ(SendMessage(window, WM_GETTEXTLENGTH, 0, 0), 11);
}

// The size is the word parameter's whole range: a caption longer than a signed 16-bit count comes back
// whole, as the lists answer theirs.
TEST_F(Note, ALongCaptionComesBackWhole) {
    host::Form* form = OpenBoard(host::Mode::Design);
    // 40000 is above 32767, the most a signed 16-bit count can hold, but within the 65535 of an
    // unsigned one.
    const std::string caption(40000, 'n');
    Set(form->Find("Note1"), "Caption", host::Value::Text(caption));
    EXPECT_EQ(Get(form->Find("Note1"), "Caption").text, caption);
}

TEST_F(Note, WithoutACaptionAnswersTheEmptyText) {
    host::Control* note = PlaceNote();
    ASSERT_NE(note, nullptr);
    // The buffer starts with a letter, so the empty text below proves that the closing zero was
    // written and not merely found there.
    char buffer[8] = "x";
    EXPECT_EQ(SendMessage(note->Window(), WM_GETTEXT, sizeof buffer, ToLParam(buffer)), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(SendMessage(note->Window(), WM_GETTEXTLENGTH, 0, 0), 0);
}

// WM_SETFONT alone, as a window sends it; a font property set through the host is a property change too.
TEST_F(Note, AFontChangeWaitsForTheNextPropertyToRepaint) {
    host::Form* form = OpenBoard(host::Mode::Design);
    host::Control* note = form->Find("Note1");
    const HFONT font = CreateFont(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
    EXPECT_EQ(SendMessage(note->Window(), WM_SETFONT, font.value, 0), 0);
    EXPECT_EQ(SendMessage(note->Window(), WM_GETFONT, 0, 0), font.value);
    RECT update;
    // Nothing is waiting to be painted: the new font is held, as WM_GETFONT shows, but has not
    // asked for a repaint.
    EXPECT_FALSE(GetUpdateRect(note->Window(), &update, false));

    host::Failure failure;
    // Calls the control directly, because the fixture's Set settles the desktop, and the repaint
    // would be over before the update region could be looked at.
    ASSERT_TRUE(note->Set("ForeColor", host::Value::Colour(RGB(0x80, 0, 0)), &failure)) << failure.Message();
    EXPECT_TRUE(GetUpdateRect(note->Window(), &update, false));
    desktop::Settle();
    EXPECT_GT(CountPixels(form, RectAt(10, 20, 100, 50), RGB(0x80, 0, 0), true), 0);

    // The note has to let go of the font before it is deleted, or it would be left holding a dead
    // handle until the form closes.
    SendMessage(note->Window(), WM_SETFONT, 0, 0);
    DeleteObject(font);
}

TEST_F(Note, SavesAndLoadsAgainToTheSameBytes) {
    // No text is given, so File only makes the folder and returns the path; Save writes the file.
    const std::filesystem::path first = File("first.frm");
    const std::filesystem::path second = File("second.frm");
    host::Failure failure;
    {
        host::Control* note = PlaceNote();
        ASSERT_NE(note, nullptr);
        Set(note, "Caption", host::Value::Text("Remember the milk"));
        Set(note, "Help", host::Value::Colour(7));
        ASSERT_TRUE(note->Parent()->Save(first, &failure)) << failure.Message();
    }
    // Starting again closes the first form and its host, so the values below can come only from
    // the saved file. The block above keeps the old note's pointer from being used past this
    // point.
    Start(host::Mode::Design);
    host::Form* form = OpenFile(first);
    ASSERT_NE(form, nullptr);
    host::Control* note = form->Find("Note1");
    EXPECT_EQ(Get(note, "Caption").text, "Remember the milk");
    EXPECT_EQ(Get(note, "Help").number, 7);
    EXPECT_EQ(Get(note, "BackColor").number, kYellow);
    ASSERT_TRUE(form->Save(second, &failure)) << failure.Message();
    EXPECT_EQ(Read(second), Read(first));
    // Two files that both lacked the caption would also be equal, so the text is looked for in the
    // first as well.
    EXPECT_NE(Read(first).find("Remember the milk"), std::string::npos);
}

} // namespace
