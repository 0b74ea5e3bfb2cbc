// What every test that drives controls through the host shares: one host at a time, with the
// libraries it names, forms that are closed at the test's end (which must leave the ground as it was
// before them), the events as the program prints them, and Get, Set and Call.
#pragma once

#include "host/host.h"
#include "tests/support/ground_fixture.h"

#include "platform/census.h"
#include "platform/desktop.h"
#include "platform/user.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class HostTest : public GroundTest {
protected:
    explicit HostTest(std::string_view kind) : GroundTest(kind) {}

    void TearDown() override {
        Finish();
        GroundTest::TearDown();
    }

    // Each event the host raised, as the program prints it.
    virtual void Raised(const host::Event& event) { events_.push_back(event.Print()); }

    // One host at a time: the ground has one dispatcher. The libraries are loaded before the census of
    // what lives without forms.
    host::Host& Start(host::Mode mode, const std::vector<std::string>& libraries) {
        Finish();
        events_.clear();
        host_ = std::make_unique<host::Host>(host::Options{
            .mode = mode,
            .moveRecords = true,
            .libraryPath = libraryPath_,
            .onEvent = [this](const host::Event& event) { Raised(event); },
        });
        for (const std::string& library : libraries) {
            host::Failure failure;
            EXPECT_NE(host_->Load(library, &failure), nullptr) << failure.Message();
        }
        withoutForms_ = LiveObjects();
        return *host_;
    }

    // A library as a new designer has it: loaded by the host's start, then asked for again.
    const host::Library* LoadForDesign(const std::string& name) {
        host::Failure failure;
        const host::Library* library = Start(host::Mode::Design, {name}).Load(name, &failure);
        EXPECT_NE(library, nullptr) << failure.Message();
        return library;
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
        EXPECT_EQ(TakeMisuses(), std::vector<std::string>{});
        host_.reset();
    }

    // A form file opened by the host started last, unsettled.
    host::Form* OpenUnsettled(const std::filesystem::path& file) {
        host::Failure failure;
        host::Form* form = host_->OpenForm(file, &failure);
        EXPECT_NE(form, nullptr) << failure.Message();
        if (form != nullptr) {
            forms_.push_back(form);
        }
        return form;
    }

    // A form file opened by the host started last.
    host::Form* OpenFile(const std::filesystem::path& file) {
        host::Form* form = OpenUnsettled(file);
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
    host::Form* NewForm(const std::vector<std::string>& libraries, int width, int height,
                        const std::string& name = "Board") {
        host::Failure failure;
        host::Form* form = Start(host::Mode::Design, libraries).NewForm(name, width, height, &failure);
        EXPECT_NE(form, nullptr) << failure.Message();
        forms_.push_back(form);
        return form;
    }

    // A control placed on a form, as a designer places it.
    static host::Control* Place(host::Form* form, const char* className, const char* name, RECT rect) {
        host::Failure failure;
        host::Control* control = form->Place(className, name, rect, &failure);
        EXPECT_NE(control, nullptr) << failure.Message();
        desktop::Settle();
        return control;
    }

    // A point of the control's window in its form's client area.
    static POINT OnForm(host::Control* control, POINT point) {
        MapWindowPoints(control->Window(), control->Parent()->Window(), &point, 1);
        return point;
    }

    // Forgets a form that a handler closed.
    void Forget(host::Form* form) { std::erase(forms_, form); }

    void Close(host::Form* form) {
        Forget(form);
        host_->CloseForm(form);
        desktop::Settle();
    }

    // An index names an element of an array property.
    static host::Value Get(host::Control* control, const char* property,
                           std::optional<int> index = host::NoIndex) {
        host::Value value;
        host::Failure failure;
        EXPECT_TRUE(control->Get(property, index, &value, &failure)) << property << ": " << failure.Message();
        return value;
    }

    static void Set(host::Control* control, const char* property, const host::Value& value,
                    std::optional<int> index = host::NoIndex) {
        host::Failure failure;
        EXPECT_TRUE(control->Set(property, index, value, &failure)) << property << ": " << failure.Message();
        desktop::Settle();
    }

    // Whether the method ran; a failure asked for tells why not.
    static bool Call(host::Control* control, const char* method,
                     const std::vector<host::Value>& arguments = {}, host::Failure* failure = nullptr) {
        host::Failure ignored;
        const bool done = control->Call(method, arguments, failure != nullptr ? failure : &ignored);
        desktop::Settle();
        return done;
    }

    // The events raised since the last call, as the program prints them.
    std::vector<std::string> TakeEvents() { return std::exchange(events_, {}); }

    std::vector<std::filesystem::path> libraryPath_; // where the hosts look before the build tree
    std::unique_ptr<host::Host> host_;
    std::vector<host::Form*> forms_;
    std::vector<std::string> withoutForms_;
    std::vector<std::string> events_;
};
