// One edit control on a running form, loaded through the host, with a C drive on a temporary folder
// whose WIN.INI the test may write; every test ends with nothing alive in the ground.
#pragma once

#include "host/host.h"
#include "tests/support/form_text.h"
#include "tests/support/host_fixture.h"
#include "tests/support/keys.h"

#include "platform/classes.h"
#include "platform/desktop.h"
#include "platform/dos.h"
#include "platform/user.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class FieldTest : public HostTest {
protected:
    FieldTest() : HostTest("edit_field") {}

    void SetUp() override {
        std::filesystem::create_directories(Drive('C') / "WINDOWS");
        Drive('D');
        File("c/DOS/EDIT.COM", "x");
        desktop::Shell shell;
        shell.beep = [this] { ++beeps_; };
        desktop::SetShell(std::move(shell));
    }

    // The fields' events by name alone.
    void Raised(const host::Event& event) override { events_.push_back(event.name); }

    void WriteIntl(const std::string& lines) { WriteWinIni("intl", lines); }

    // A form holding one control of the class with the properties given as form lines ("DataType = 3").
    host::Control* Open(const std::string& library, const std::string& className, const std::string& lines,
                        host::Mode mode = host::Mode::Run) {
        Start(mode, {library});
        form_ = OpenUnsettled(
            File("field.frm",
                 form_text::Form("Sheet", 300, 120,
                                 form_text::Control(className, "Field", RectAt(10, 10, 200, 24), lines) +
                                     form_text::Control(className, "Other", RectAt(10, 50, 200, 24)))));
        loadEvents_ = events_;
        if (form_ == nullptr) {
            return nullptr;
        }
        desktop::Settle();
        host::Control* field = form_->Find("Field");
        form_->Focus(field, nullptr);
        desktop::Settle();
        events_.clear();
        return field;
    }

    // A new control placed at design time.
    host::Control* Place(const std::string& library, const std::string& className) {
        form_ = NewForm({library}, 300, 120, "Sheet");
        return HostTest::Place(form_, className.c_str(), "Field", {10, 10, 210, 34});
    }

    static std::string Text(host::Control* control) { return Get(control, "Text").text; }

    static void Type(std::string_view keys) {
        for (char key : keys) {
            desktop::Type(std::string_view(&key, 1));
            desktop::Settle(); // the characters that the field posts to itself
        }
    }

    static void Press(std::initializer_list<WORD> keys) {
        PressKeys(keys);
        desktop::Settle();
    }

    // What the last form raised while it was being loaded.
    const std::vector<std::string>& LoadEvents() const { return loadEvents_; }
    int TakeBeeps() { return std::exchange(beeps_, 0); }

    host::Form* form_ = nullptr;
    std::vector<std::string> loadEvents_;
    int beeps_ = 0;
};
