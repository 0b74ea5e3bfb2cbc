// A host with a form of one utility control, a temporary folder as drive C: with its Windows
// directory, and the census checked when the host has gone.
#pragma once

#include "host/host.h"
#include "platform/census.h"
#include "platform/desktop.h"
#include "platform/dos.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

class UtilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillory-utility-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        std::filesystem::create_directories(folder_ / "c" / "WINDOWS");
        std::string error;
        ASSERT_TRUE(MapDrive('C', folder_ / "c", DriveKind::Hard, &error)) << error;
        desktop::Reset();
    }

    void TearDown() override {
        host_.reset();
        UnmapAllDrives();
        EXPECT_THAT(LiveObjects(), ::testing::IsEmpty());
        EXPECT_THAT(TakeMisuses(), ::testing::IsEmpty());
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // A form holding one control of the class, with the given lines of properties.
    host::Control* Open(host::Mode mode, const std::string& className, const std::string& properties = "") {
        host_.reset();
        host_ = std::make_unique<host::Host>(
            host::Options{.mode = mode, .moveRecords = true, .onEvent = [this](const host::Event& event) {
                              events_.push_back(event.Print());
                          }});
        const std::filesystem::path form = folder_ / "form.frm";
        std::ofstream(form) << "Begin Form Main\n   Width = 300\n   Height = 200\n   Begin " << className
                            << " Thing\n"
                            << properties << "   End\nEnd\n";
        host::Failure failure;
        form_ = host_->OpenForm(form, &failure);
        EXPECT_NE(form_, nullptr) << failure.Message();
        return form_ == nullptr ? nullptr : form_->Find("Thing");
    }

    static host::Value Get(host::Control* control, const char* property, int index = -1) {
        host::Value value;
        host::Failure failure;
        EXPECT_TRUE(control->Get(property, index, &value, &failure)) << property << ": " << failure.Message();
        return value;
    }

    static void Set(host::Control* control, const char* property, const host::Value& value) {
        host::Failure failure;
        EXPECT_TRUE(control->Set(property, value, &failure)) << property << ": " << failure.Message();
    }

    // A file below drive C:'s folder.
    std::filesystem::path Host(const std::string& relative) const { return folder_ / "c" / relative; }

    void Write(const std::string& relative, const std::string& contents) const {
        std::filesystem::create_directories(Host(relative).parent_path());
        std::ofstream(Host(relative), std::ios::binary) << contents;
    }

    std::string Read(const std::string& relative) const {
        std::ifstream in(Host(relative), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path folder_;
    std::unique_ptr<host::Host> host_;
    host::Form* form_ = nullptr;
    std::vector<std::string> events_;
};
