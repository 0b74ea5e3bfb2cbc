// The public header beside a program's own names: it brings none of the platform's into the global
// namespace, so that a program with a global Width, or the X headers' BYTE and BOOL, still compiles, and
// it names nothing that those headers make a macro (None, True, Bool, Status).

// First, since the test framework itself names None.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xmd.h>

[[maybe_unused]] static int Width = 0;
[[maybe_unused]] static int RGB = 0;

#include "host/host.h"

namespace {

TEST(PublicHeader, DrivesAFormWithItsOwnNamesAlone) {
    host::Host host({.mode = host::Mode::Design});
    host::Failure failure;
    host::Form* form = host.NewForm("Plain", 40, 30, &failure);
    ASSERT_NE(form, nullptr) << failure.Message();
    host.Settle();
    const host::HWND window = form->Window();
    EXPECT_TRUE(window);
    host::Value width;
    ASSERT_TRUE(form->Self()->Get("Width", &width, &failure)) << failure.Message();
    EXPECT_EQ(width, host::Value::Number(40));
    // A handler added and removed, by the ids the header names.
    host::Control* self = form->Self();
    EXPECT_EQ(self->On(
                  "Click", [](host::Event&) {}, &failure),
              host::NoHandler);
    EXPECT_FALSE(self->Off(host::NoHandler));
    host.CloseForm(form);
}

} // namespace
