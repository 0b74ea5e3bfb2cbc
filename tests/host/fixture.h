// A host over the sample library, a scratch folder, and the census checked at the end of every test.
#pragma once

#include "abi/vbapi.h"
#include "host/host.h"
#include "platform/census.h"
#include "platform/desktop.h"
#include "platform/user.h"
#include "tests/support/ground_fixture.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

// Nothing is hosted until a test calls Start; Open goes straight through host_, so it must come
// after Start. Open, Get and Set record a failure and let the test go on, so a test that needs the
// form checks the pointer itself.
class HostTest : public GroundTest {
protected:
    HostTest() : GroundTest("host") {}

    void SetUp() override {
        desktop::Reset();
        TakeMisuses();
    }

    void TearDown() override {
        // The host goes first, so that what lives as long as it does is gone before the base class
        // ends the test. Its event callback writes to events_, which is still there at this point.
        host_.reset();
        GroundTest::TearDown();
    }

    host::Host& Start(host::Mode mode, bool moveRecords = true) {
        host::Options options;
        options.mode = mode;
        options.moveRecords = moveRecords;
        options.libraryPath = {SAMPLE_FOLDER};
        options.onEvent = [this](const host::Event& event) { events_.push_back(event.Print()); };
        // Dropped before the next one is made: assignment alone would build the new host while the
        // old one still lived.
        host_.reset();
        host_ = std::make_unique<host::Host>(std::move(options));
        return *host_;
    }

    // What the sample control was sent since the last call, a line each.
    static std::vector<std::string> TakeLog(const char* library = "SAMPLE.VBX") {
        // RTLD_NOLOAD only finds a library that is already loaded, so asking for the log never
        // loads one. A handle found this way still counts as a reference, which the dlclose below
        // gives back.
        void* handle = dlopen((std::string(SAMPLE_FOLDER) + "/" + library).c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (handle == nullptr) {
            return {};
        }
        const auto take = reinterpret_cast<void (*)(std::string*)>(dlsym(handle, "SampleTakeLog"));
        std::string text;
        take(&text);
        dlclose(handle);
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    // What is alive besides the kinds named, such as what lives as long as the host.
    static std::vector<std::string> AliveBesides(std::initializer_list<std::string_view> kinds) {
        std::vector<std::string> lines = LiveObjects();
        // The colon makes a kind match whole: "class" drops "class: 2 alive" but would keep a kind
        // that merely begins with those letters.
        std::erase_if(lines, [&](const std::string& line) {
            return std::any_of(kinds.begin(), kinds.end(), [&](std::string_view kind) {
                return line.starts_with(std::string(kind) + ":");
            });
        });
        return lines;
    }

    // The host's window classes and its libraries stay until it ends.
    static std::vector<std::string> FormLeftovers() {
        return AliveBesides({"class", "library load", "module"});
    }

    host::Form* Open(const std::string& text) {
        host::Failure failure;
        host::Form* form = host_->OpenForm(File("form.frm", text), &failure);
        EXPECT_NE(form, nullptr) << failure.Message();
        return form;
    }

    host::Value Get(host::Control* control, const char* property, std::optional<int> index = host::NoIndex) {
        host::Value value;
        host::Failure failure;
        EXPECT_TRUE(control->Get(property, index, &value, &failure)) << failure.Message();
        return value;
    }

    void Set(host::Control* control, const char* property, const host::Value& value,
             std::optional<int> index = host::NoIndex) {
        host::Failure failure;
        EXPECT_TRUE(control->Set(property, index, value, &failure)) << failure.Message();
    }

    std::unique_ptr<host::Host> host_;
    std::vector<std::string> events_;
};
