// The file drop target, loaded through the host: its cover of the form, the drop and what can be read
// during it, its colours, and a missing shell library.
#include "accessor_fixture.h"

#include "platform/internal/library.h"
#include "platform/shell.h"
#include "platform/user.h"

namespace {

using host::Value;

class DropTarget : public UtilityTest {
protected:
    void TearDown() override {
        // The switch does not belong to the fixture and would stay off for later tests of the same
        // process. It is put back here because this runs even when a test has failed halfway.
        SetBuiltinLibraryAvailable(SHELL_LIBRARY, true);
        UtilityTest::TearDown();
    }

    host::Control* OpenTarget(host::Mode mode = host::Mode::Run, const std::string& properties = "") {
        host::Control* target = Open(mode, "QyDDrop", properties);
        // Lets the waiting messages run, so that the tests meet the control in its final place and
        // painted.
        desktop::Settle();
        return target;
    }

    // Answers whether the form's window took the drop, and settles first, so that its event has
    // run when the caller looks.
    bool Drop(POINT point, const std::vector<std::string>& files) {
        const bool taken = desktop::DropFiles(form_->Window(), point, files);
        desktop::Settle();
        return taken;
    }

    // Pixels lie row after row as red, green, blue, while the control's colours have red in the
    // lowest byte: a BackColor of &HFF is 0xFF0000 here. The point must lie within the form, since
    // it is not checked.
    std::uint32_t Pixel(int x, int y) const {
        const desktop::Framebuffer frame = desktop::GetFramebuffer(form_->Window());
        return frame.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width) +
                            static_cast<std::size_t>(x)];
    }
};

TEST_F(DropTarget, RaisesFileDroppedAndTellsTheFilesOnlyWhileItRuns) {
    host::Control* target = OpenTarget();
    std::vector<Value> seen;
    target->On(
        "FileDropped",
        [&](host::Event&) {
            // The properties are read inside the handler, because the list of files is empty again
            // once the event is over.
            seen.push_back(Get(target, "DroppedFiles"));
            // With three files the last index is 2, so index 3 shows that one past the end reads
            // as an empty text.
            for (int i = 0; i <= 3; ++i) {
                seen.push_back(Get(target, "Filename", i));
            }
        },
        nullptr);
    // This name has 303 characters, of which Filename answers the first 255.
    const std::string longName = "C:\\" + std::string(300, 'A');
    ASSERT_TRUE(Drop({150, 100}, {"C:\\ONE.TXT", "C:\\DOCS\\TWO.DOC", longName}));
    EXPECT_EQ(events_, std::vector<std::string>{"event Thing.FileDropped(3)"});
    EXPECT_EQ(seen, (std::vector<Value>{Value::Number(3), Value::Text("C:\\ONE.TXT"),
                                        Value::Text("C:\\DOCS\\TWO.DOC"),
                                        Value::Text(longName.substr(0, 255)), Value::Text("")}));
    EXPECT_EQ(Get(target, "DroppedFiles"), Value::Number(0));
    EXPECT_EQ(Get(target, "Filename", 0), Value::Text(""));
    // The handle of the drop must have been given back too, or the census would still list it.
    EXPECT_THAT(LiveObjects(), ::testing::Not(::testing::Contains(::testing::StartsWith("drop:"))));
}

TEST_F(DropTarget, CoversItsFormBehindTheOthersAndLetsTheMouseThrough) {
    host::Control* target = OpenTarget();
    RECT form;
    GetWindowRect(form_->Window(), &form);
    EXPECT_EQ(Get(target, "Left"), Value::Number(0));
    EXPECT_EQ(Get(target, "Top"), Value::Number(0));
    // The size is that of the form's whole window, with its frame and caption, and not of its
    // client area.
    EXPECT_EQ(Get(target, "Width"), Value::Number(Width(form)));
    EXPECT_EQ(Get(target, "Height"), Value::Number(Height(form)));
    // This answer makes Windows look for the window below, so the cover does not keep clicks from
    // the form.
    EXPECT_EQ(SendMessage(target->Window(), WM_NCHITTEST, 0, MAKELONG(10, 10)), HTTRANSPARENT);
    EXPECT_EQ(GetWindow(form_->Window(), GW_CHILD), target->Window());

    // A form that grows keeps the old cover until Refresh.
    Set(form_->Self(), "Width", Value::Number(500));
    desktop::Settle();
    EXPECT_EQ(Get(target, "Width"), Value::Number(Width(form)));
    host::Failure failure;
    // Refresh takes the form's new size, which must be measured again for the comparison.
    ASSERT_TRUE(target->Call("Refresh", {}, &failure)) << failure.Message();
    GetWindowRect(form_->Window(), &form);
    EXPECT_EQ(Get(target, "Width"), Value::Number(Width(form)));
}

// Each goes to the bottom as it paints; the two must not take turns for ever, and the form is painted.
TEST_F(DropTarget, TwoOnOneFormSettleAndPaintIt) {
    // The properties close the first control and open a second, whose end is the one that the
    // fixture adds.
    Open(host::Mode::Run, "QyDDrop",
         "   End\n   Begin QyDDrop Other\n      BackColor = &H000000FF\n      UseSystemColors = False\n");
    ASSERT_NE(form_, nullptr);
    int passes = 0;
    // Settle answers whether there was still work to do. The limit of 100 ends the loop if the two
    // covers keep on repainting each other.
    while (desktop::Settle() && passes < 100) {
        ++passes;
    }
    EXPECT_LT(passes, 3);
    // Either cover may end up on top, so the colour of either will do.
    EXPECT_THAT(Pixel(150, 100), ::testing::AnyOf(0xC0C0C0u, 0xFF0000u));
    InvalidateRect(form_->Window(), nullptr, true);
    // A forced repaint must come to rest as well: one round with work, then one without.
    EXPECT_TRUE(desktop::Settle());
    EXPECT_FALSE(desktop::Settle());
    EXPECT_THAT(Pixel(150, 100), ::testing::AnyOf(0xC0C0C0u, 0xFF0000u));
}

TEST_F(DropTarget, PaintsTheButtonFaceWithSystemColoursAndItsBackColorWithout) {
    // UseSystemColors is left at its default, so the red BackColor must not show.
    OpenTarget(host::Mode::Run, "      BackColor = &H000000FF\n");
    EXPECT_EQ(Pixel(150, 100), 0xC0C0C0u);
    host::Control* target =
        OpenTarget(host::Mode::Run, "      BackColor = &H000000FF\n      UseSystemColors = False\n");
    EXPECT_EQ(Get(target, "BackColor"), Value::Colour(0xFF));
    EXPECT_EQ(Pixel(150, 100), 0xFF0000u);
}

TEST_F(DropTarget, IsAnIconThatTakesNoDropsAtDesignTime) {
    host::Control* target = OpenTarget(host::Mode::Design);
    EXPECT_EQ(Get(target, "Width"), Value::Number(32));
    EXPECT_EQ(Get(target, "Height"), Value::Number(32));
    EXPECT_EQ(Get(target, "UseSystemColors"), Value::Boolean(true));
    EXPECT_EQ(Get(target, "BackColor"), Value::Colour(0xC0C0C0));
    // At design time the icon answers for its own area, so that it can be hit with the mouse.
    EXPECT_NE(SendMessage(target->Window(), WM_NCHITTEST, 0, MAKELONG(10, 10)), HTTRANSPARENT);
    EXPECT_FALSE(Drop({10, 10}, {"C:\\ONE.TXT"}));
    EXPECT_TRUE(events_.empty());
}

TEST_F(DropTarget, DoesNothingWithoutTheShellLibrary) {
    // The library must be gone before the control is opened, because taking part in drops is
    // arranged while it starts.
    SetBuiltinLibraryAvailable(SHELL_LIBRARY, false);
    host::Control* target = OpenTarget();
    EXPECT_FALSE(Drop({150, 100}, {"C:\\ONE.TXT"})); // never registered
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(Get(target, "DroppedFiles"), Value::Number(0));
    EXPECT_EQ(Get(target, "Filename", 0), Value::Text(""));
}

} // namespace
