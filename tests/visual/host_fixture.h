// What every test of these controls shares: one host at a time with the libraries it names, forms
// from text or files that are closed at the test's end, the events as the program prints them, and
// the census: closing the forms leaves the ground as it was before them, and ending the host leaves
// nothing alive.
#pragma once

#include "host/host.h"
#include "tests/support/test_folder.h"

#include "platform/census.h"
#include "platform/desktop.h"
#include "platform/kernel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

class HostTest : public ::testing::Test {
protected:
    explicit HostTest(std::string_view kind) : folder_(TestFolder(kind)) {}

    void TearDown() override {
        Finish();
        SetWindowsVersion(3, 10);
        EXPECT_TRUE(LiveObjects().empty()) << LiveObjects().front();
        EXPECT_TRUE(TakeMisuses().empty());
        std::filesystem::remove_all(folder_);
        std::error_code ignored;
        std::filesystem::remove(folder_.parent_path(), ignored); // when the last test has gone
    }

    // One host at a time: the ground has one dispatcher. The libraries are loaded before the census of
    // what lives without forms.
    host::Host& Start(host::Mode mode, const std::vector<std::string>& libraries) {
        Finish();
        events_.clear();
        host_ = std::make_unique<host::Host>(host::Options{
            .mode = mode,
            .moveRecords = true,
            .onEvent = [this](const host::Event& event) { events_.push_back(event.Print()); },
        });
        for (const std::string& library : libraries) {
            host::Failure failure;
            EXPECT_NE(host_->Load(library, &failure), nullptr) << failure.Message();
        }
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

    // A file of the test's own folder, written when a text is given.
    std::filesystem::path File(const std::string& name, const std::string& text = {}) {
        std::filesystem::create_directories(folder_);
        std::filesystem::path file = folder_ / name;
        if (!text.empty()) {
            std::ofstream(file, std::ios::binary) << text;
        }
        return file;
    }

    // A form file opened by the host started last.
    host::Form* OpenFile(const std::filesystem::path& file) {
        host::Failure failure;
        host::Form* form = host_->OpenForm(file, &failure);
        EXPECT_NE(form, nullptr) << failure.Message();
        if (form != nullptr) {
            forms_.push_back(form);
        }
        desktop::Settle();
        return form;
    }

    // A form of text, written as a form file and opened by a new host with the libraries.
    host::Form* OpenText(host::Mode mode, const std::vector<std::string>& libraries,
                         const std::string& text) {
        Start(mode, libraries);
        return OpenFile(File("board.frm", text));
    }

    // A new form on the designer of a new host with the libraries.
    host::Form* NewForm(const std::vector<std::string>& libraries, int width, int height) {
        host::Form* form = Start(host::Mode::Design, libraries).NewForm("Board", width, height);
        forms_.push_back(form);
        return form;
    }

    // Forgets a form that a handler closed.
    void Forget(host::Form* form) { std::erase(forms_, form); }

    static host::Value Get(host::Control* control, const char* property) {
        host::Value value;
        host::Failure failure;
        EXPECT_TRUE(control->Get(property, &value, &failure)) << failure.Message();
        return value;
    }

    // An element of an array property with an index of 0 or more.
    static void Set(host::Control* control, const char* property, const host::Value& value, int index = -1) {
        host::Failure failure;
        const bool done = index < 0 ? control->Set(property, value, &failure)
                                    : control->Set(property, index, value, &failure);
        EXPECT_TRUE(done) << failure.Message();
        desktop::Settle();
    }

    static bool Call(host::Control* control, const char* method,
                     const std::vector<host::Value>& arguments = {}) {
        host::Failure failure;
        const bool done = control->Call(method, arguments, &failure);
        desktop::Settle();
        return done;
    }

    // The events raised since the last call, as the program prints them.
    std::vector<std::string> TakeEvents() { return std::exchange(events_, {}); }

    std::filesystem::path folder_;
    std::unique_ptr<host::Host> host_;
    std::vector<host::Form*> forms_;
    std::vector<std::string> withoutForms_;
    std::vector<std::string> events_;
};
