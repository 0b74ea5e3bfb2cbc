// One edit control on a running form, loaded through the host, with a C drive on a temporary folder
// whose WIN.INI the test may write; every test ends with nothing alive in the ground.
#pragma once

#include "host/host.h"
#include "tests/support/test_folder.h"

#include "platform/census.h"
#include "platform/desktop.h"
#include "platform/dos.h"
#include "platform/user.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class FieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        desktop::Reset();
        std::filesystem::create_directories(folder_ / "drive_c" / "WINDOWS");
        std::filesystem::create_directories(folder_ / "drive_c" / "DOS");
        std::filesystem::create_directories(folder_ / "drive_d");
        std::ofstream(folder_ / "drive_c" / "DOS" / "EDIT.COM") << "x";
        std::string error;
        ASSERT_TRUE(MapDrive('C', folder_ / "drive_c", DriveKind::Hard, &error)) << error;
        ASSERT_TRUE(MapDrive('D', folder_ / "drive_d", DriveKind::Hard, &error)) << error;
        desktop::Shell shell;
        shell.beep = [this] { ++beeps_; };
        desktop::SetShell(std::move(shell));
    }

    void TearDown() override {
        Finish();
        UnmapAllDrives();
        desktop::SetShell({});
        desktop::Reset();
        EXPECT_EQ(LiveObjects(), std::vector<std::string>{});
        EXPECT_EQ(TakeMisuses(), std::vector<std::string>{});
        std::filesystem::remove_all(folder_);
    }

    void WriteIntl(const std::string& lines) {
        std::ofstream(folder_ / "drive_c" / "WINDOWS" / "WIN.INI") << "[intl]\n" << lines;
    }

    // A form holding one control of the class with the properties given as form lines ("DataType = 3").
    host::Control* Open(const std::string& library, const std::string& className, const std::string& lines,
                        host::Mode mode = host::Mode::Run) {
        Finish();
        host_ = std::make_unique<host::Host>(
            host::Options{.mode = mode, .moveRecords = true, .onEvent = [this](const host::Event& event) {
                              events_.push_back(event.name);
                          }});
        host::Failure failure;
        EXPECT_NE(host_->Load(library, &failure), nullptr) << failure.Message();
        const std::filesystem::path file = folder_ / "field.frm";
        std::ofstream(file, std::ios::binary)
            << "Begin Form Sheet\n   Width = 300\n   Height = 120\n"
            << "   Begin " << className << " Field\n      Left = 10\n"
            << "      Top = 10\n      Width = 200\n      Height = 24\n"
            << lines << "   End\n   Begin " << className << " Other\n      Left = 10\n      Top = 50\n"
            << "      Width = 200\n      Height = 24\n   End\nEnd\n";
        form_ = host_->OpenForm(file, &failure);
        loadEvents_ = events_;
        EXPECT_NE(form_, nullptr) << failure.Message();
        if (form_ == nullptr) {
            return nullptr;
        }
        desktop::Settle();
        host::Control* field = form_->Find("Field");
        form_->Focus(field);
        desktop::Settle();
        events_.clear();
        return field;
    }

    // A new control placed at design time.
    host::Control* Place(const std::string& library, const std::string& className) {
        Finish();
        host_ = std::make_unique<host::Host>(host::Options{.mode = host::Mode::Design, .moveRecords = true});
        host::Failure failure;
        EXPECT_NE(host_->Load(library, &failure), nullptr) << failure.Message();
        form_ = host_->NewForm("Sheet", 300, 120);
        host::Control* field = form_->Place(className, "Field", {10, 10, 210, 34}, &failure);
        EXPECT_NE(field, nullptr) << failure.Message();
        desktop::Settle();
        return field;
    }

    void Finish() {
        if (host_ == nullptr) {
            return;
        }
        host_->CloseForm(form_);
        form_ = nullptr;
        desktop::Settle();
        host_.reset();
    }

    static host::Value Get(host::Control* control, const char* property) {
        host::Value value;
        host::Failure failure;
        EXPECT_TRUE(control->Get(property, &value, &failure)) << failure.Message();
        return value;
    }

    static std::string Text(host::Control* control) { return Get(control, "Text").text; }

    static void Set(host::Control* control, const char* property, const host::Value& value) {
        host::Failure failure;
        EXPECT_TRUE(control->Set(property, value, &failure)) << failure.Message();
        desktop::Settle();
    }

    static void Type(std::string_view keys) {
        for (char key : keys) {
            desktop::Type(std::string_view(&key, 1));
            desktop::Settle(); // the characters that the field posts to itself
        }
    }

    static void Press(std::initializer_list<WORD> keys) {
        for (WORD key : keys) {
            desktop::KeyDown(key);
        }
        for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) {
            desktop::KeyUp(*key);
        }
        desktop::Settle();
    }

    std::vector<std::string> TakeEvents() { return std::exchange(events_, {}); }
    // What the last form raised while it was being loaded.
    const std::vector<std::string>& LoadEvents() const { return loadEvents_; }
    int TakeBeeps() { return std::exchange(beeps_, 0); }

    host::Form* form_ = nullptr;
    std::vector<std::string> events_;
    std::vector<std::string> loadEvents_;
    int beeps_ = 0;

private:
    std::filesystem::path folder_ = TestFolder("edit_field");
    std::unique_ptr<host::Host> host_;
};
