// The note, loaded through the host: its defaults, its painting at design time, nothing at run time,
// its text messages, and a form that saves and loads again to the same bytes.
#include "host/host.h"
#include "tests/support/test_folder.h"

#include "platform/census.h"
#include "platform/desktop.h"
#include "platform/gdi.h"
#include "platform/user.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr COLORREF kYellow = RGB(0xFF, 0xFF, 0x00);
constexpr COLORREF kDarkBlue = RGB(0x00, 0x00, 0x80);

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

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::stringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

// Each test opens its own host with the note's library loaded. Closing its forms must leave the ground as
// it was before them, and ending the host must leave nothing alive.
class Note : public ::testing::Test {
protected:
    void TearDown() override {
        Finish();
        EXPECT_TRUE(LiveObjects().empty()) << LiveObjects().front();
        EXPECT_TRUE(TakeMisuses().empty());
        std::filesystem::remove_all(folder_);
    }

    // One host at a time: the ground has one dispatcher.
    host::Host& Start(host::Mode mode) {
        Finish();
        host_ = std::make_unique<host::Host>(host::Options{.mode = mode, .moveRecords = true});
        host::Failure failure;
        EXPECT_NE(host_->Load("JOSKARN", &failure), nullptr) << failure.Message();
        withoutForms_ = LiveObjects();
        return *host_;
    }

    void Finish() {
        if (host_ == nullptr) {
            return;
        }
        for (host::Form* form : forms_) {
            host_->CloseForm(form);
        }
        forms_.clear();
        desktop::Settle();
        EXPECT_EQ(LiveObjects(), withoutForms_);
        EXPECT_TRUE(TakeMisuses().empty());
        host_.reset();
    }

    host::Form* Open(const std::filesystem::path& file) {
        host::Failure failure;
        host::Form* form = host_->OpenForm(file, &failure);
        EXPECT_NE(form, nullptr) << failure.Message();
        if (form != nullptr) {
            forms_.push_back(form);
        }
        desktop::Settle();
        return form;
    }

    std::filesystem::path File(const std::string& name, const std::string& text = {}) {
        std::filesystem::create_directories(folder_);
        std::filesystem::path file = folder_ / name;
        if (!text.empty()) {
            std::ofstream(file, std::ios::binary) << text;
        }
        return file;
    }

    host::Form* OpenBoard(host::Mode mode, const std::string& text = kBoard) {
        Start(mode);
        return Open(File("board.frm", text));
    }

    static host::Value Get(host::Control* control, const char* property) {
        host::Value value;
        host::Failure failure;
        EXPECT_TRUE(control->Get(property, &value, &failure)) << failure.Message();
        return value;
    }

    static void Set(host::Control* control, const char* property, const host::Value& value) {
        host::Failure failure;
        EXPECT_TRUE(control->Set(property, value, &failure)) << failure.Message();
        desktop::Settle();
    }

    // How many pixels of the form's client area, inside or outside a rectangle, have a colour.
    static int CountPixels(host::Form* form, RECT area, COLORREF colour, bool inside) {
        const desktop::Framebuffer screen = desktop::GetFramebuffer(form->Window());
        const std::uint32_t rgb = (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
        int count = 0;
        for (int y = 0; y < screen.height; ++y) {
            for (int x = 0; x < screen.width; ++x) {
                if (PtInRect(area, {x, y}) == inside && screen.pixels[y * screen.width + x] == rgb) {
                    ++count;
                }
            }
        }
        return count;
    }

    // A design-time form with a new note on it.
    host::Control* PlaceNote() {
        host::Form* form = Start(host::Mode::Design).NewForm("Board", 200, 120);
        forms_.push_back(form);
        host::Failure failure;
        host::Control* note = form->Place("QyNote", "Note1", {10, 20, 110, 70}, &failure);
        EXPECT_NE(note, nullptr) << failure.Message();
        desktop::Settle();
        return note;
    }

    std::filesystem::path folder_ = TestFolder("note");
    std::unique_ptr<host::Host> host_;
    std::vector<host::Form*> forms_;
    std::vector<std::string> withoutForms_;
};

TEST_F(Note, RegistersItsModel) {
    host::Failure failure;
    const host::Library* library = Start(host::Mode::Design).Load("JOSKARN", &failure); // loaded once
    ASSERT_NE(library, nullptr) << failure.Message();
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
    EXPECT_EQ(CountPixels(form, note, kYellow, true) + CountPixels(form, note, kDarkBlue, true), 100 * 50);
    EXPECT_GT(CountPixels(form, note, kDarkBlue, true), 0);

    // Long text wraps at words and is cut at the bottom edge: nothing reaches the form.
    Set(form->Find("Note1"), "Caption",
        host::Value::Text(
            "a caption far longer than the note has room for, line after line after line & more"));
    EXPECT_EQ(CountPixels(form, note, kYellow, false), 0);
    EXPECT_EQ(CountPixels(form, note, kDarkBlue, false), 0);
    EXPECT_GT(CountPixels(form, RectAt(10, 60, 100, 10), kDarkBlue, true), 0);
}

TEST_F(Note, ShrinksToNothingAndNeverPaintsAtRunTime) {
    host::Form* form = OpenBoard(host::Mode::Run);
    host::Control* note = form->Find("Note1");
    for (const char* property : {"Left", "Top", "Width", "Height"}) {
        EXPECT_EQ(Get(note, property).number, 0) << property;
    }
    EXPECT_EQ(GetWindowLong(note->Window(), GWL_STYLE) & WS_TABSTOP, 0);
    EXPECT_EQ(CountPixels(form, RectAt(0, 0, 200, 120), kYellow, true), 0);
    EXPECT_EQ(CountPixels(form, RectAt(0, 0, 200, 120), kDarkBlue, true), 0);
    EXPECT_EQ(Get(note, "Caption").text, "Buy milk");
}

TEST_F(Note, AnswersItsTextWithinTheBufferGiven) {
    host::Form* form = OpenBoard(host::Mode::Design);
    const HWND window = form->Find("Note1")->Window();
    Set(form->Find("Note1"), "Caption", host::Value::Text("Hello world"));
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

TEST_F(Note, WithoutACaptionAnswersTheEmptyText) {
    host::Control* note = PlaceNote();
    ASSERT_NE(note, nullptr);
    char buffer[8] = "x";
    EXPECT_EQ(SendMessage(note->Window(), WM_GETTEXT, sizeof buffer, ToLParam(buffer)), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(SendMessage(note->Window(), WM_GETTEXTLENGTH, 0, 0), 0);
}

TEST_F(Note, AFontChangeWaitsForTheNextPropertyToRepaint) {
    host::Form* form = OpenBoard(host::Mode::Design);
    host::Control* note = form->Find("Note1");
    const HFONT font = CreateFont(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
    EXPECT_EQ(SendMessage(note->Window(), WM_SETFONT, font.value, 0), 0);
    EXPECT_EQ(SendMessage(note->Window(), WM_GETFONT, 0, 0), font.value);
    RECT update;
    EXPECT_FALSE(GetUpdateRect(note->Window(), &update, false));

    host::Failure failure;
    ASSERT_TRUE(note->Set("ForeColor", host::Value::Colour(RGB(0x80, 0, 0)), &failure)) << failure.Message();
    EXPECT_TRUE(GetUpdateRect(note->Window(), &update, false));
    desktop::Settle();
    EXPECT_GT(CountPixels(form, RectAt(10, 20, 100, 50), RGB(0x80, 0, 0), true), 0);

    SendMessage(note->Window(), WM_SETFONT, 0, 0);
    DeleteObject(font);
}

TEST_F(Note, SavesAndLoadsAgainToTheSameBytes) {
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
    Start(host::Mode::Design);
    host::Form* form = Open(first);
    ASSERT_NE(form, nullptr);
    host::Control* note = form->Find("Note1");
    EXPECT_EQ(Get(note, "Caption").text, "Remember the milk");
    EXPECT_EQ(Get(note, "Help").number, 7);
    EXPECT_EQ(Get(note, "BackColor").number, kYellow);
    ASSERT_TRUE(form->Save(second, &failure)) << failure.Message();
    EXPECT_EQ(ReadFile(second), ReadFile(first));
    EXPECT_NE(ReadFile(first).find("Remember the milk"), std::string::npos);
}

} // namespace
