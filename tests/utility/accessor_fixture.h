// A host with a form of one utility control, a temporary folder as drive C: with its Windows
// directory, and the census checked when the host has gone.
#pragma once

#include "host/host.h"
#include "tests/support/form_text.h"
#include "tests/support/host_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class UtilityTest : public HostTest {
protected:
    UtilityTest() : HostTest("utility") {}

    void SetUp() override { std::filesystem::create_directories(Drive('C') / "WINDOWS"); }

    // A form holding one control of the class, with the given lines of properties.
    host::Control* Open(host::Mode mode, const std::string& className, const std::string& properties = "") {
        Start(mode, {});
        host::Failure failure;
        EXPECT_NE(host_->LibraryOfClass(className, &failure), nullptr) << failure.Message();
        withoutForms_ = LiveObjects(); // with the class's library
        form_ = OpenUnsettled(File(
            "form.frm", form_text::Form("Main", 300, 200,
                                        "   Begin " + className + " Thing\n" + properties + "   End\n")));
        return form_ == nullptr ? nullptr : form_->Find("Thing");
    }

    // A file below drive C:'s folder.
    std::filesystem::path Host(const std::string& relative) const { return folder_ / "c" / relative; }

    void Write(const std::string& relative, const std::string& contents) const {
        std::filesystem::create_directories(Host(relative).parent_path());
        std::ofstream(Host(relative), std::ios::binary) << contents;
    }

    std::string Read(const std::string& relative) const { return GroundTest::Read(Host(relative)); }

    host::Form* form_ = nullptr;
};
