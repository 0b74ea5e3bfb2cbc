// The ground the tests of the controls run on: a scratch folder of the test's own, drives mapped
// onto it with a WIN.INI on C:, and at the end the census: nothing left alive and no misuse.
#pragma once

#include "tests/support/test_folder.h"

#include "platform/census.h"
#include "platform/desktop.h"
#include "platform/dos.h"
#include "platform/kernel.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

class GroundTest : public ::testing::Test {
protected:
    explicit GroundTest(std::string_view kind) : folder_(TestFolder(kind)) {
        std::filesystem::create_directories(folder_);
    }

    void TearDown() override {
        UnmapAllDrives();
        desktop::SetShell({});
        desktop::Reset();
        SetWindowsVersion(3, 10);
        EXPECT_EQ(LiveObjects(), std::vector<std::string>{});
        EXPECT_EQ(TakeMisuses(), std::vector<std::string>{});
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
        std::filesystem::remove(folder_.parent_path(), ignored); // when the last test has gone
    }

    // A drive on a folder of the scratch folder named after its letter ("c"), made when it is missing.
    std::filesystem::path Drive(char letter, DriveKind kind = DriveKind::Hard) {
        std::filesystem::path folder =
            folder_ / std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(letter))));
        std::filesystem::create_directories(folder);
        std::string error;
        EXPECT_TRUE(MapDrive(letter, folder, kind, &error)) << error;
        return folder;
    }

    // C:\WINDOWS\WIN.INI, of one section.
    void WriteWinIni(const std::string& section, const std::string& lines) {
        std::filesystem::create_directories(folder_ / "c" / "WINDOWS");
        std::ofstream(folder_ / "c" / "WINDOWS" / "WIN.INI") << "[" << section << "]\n" << lines;
    }

    // A file of the scratch folder, its folders made.
    std::filesystem::path File(const std::string& name) {
        std::filesystem::path file = folder_ / name;
        std::filesystem::create_directories(file.parent_path());
        return file;
    }

    // ...written with these bytes.
    std::filesystem::path File(const std::string& name, const std::string& bytes) {
        std::filesystem::path file = File(name);
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    // All the bytes of a file; none when it is missing.
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path folder_;
};
