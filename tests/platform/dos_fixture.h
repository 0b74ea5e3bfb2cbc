// A temporary folder mapped as drive C:, emptied and unmapped after each test.
#pragma once

#include "platform/census.h"
#include "platform/dos.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// Gives each test a fresh folder under the system's temporary directory and maps its c subfolder
// as drive C:, so the same files can be reached by DOS path and by host path. SetUp stores the
// folder in root_, against which Make and Host resolve their relative names. TearDown unmaps the
// drives before it deletes the tree, and reads the census last, so whatever a test left open or
// misused fails that test.
class DriveTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillory-drive-XXXXXX").string();
        // mkdtemp writes the final name over the X's in place, so it needs a writable buffer, and
        // root_ can be set only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        std::string error;
        Make("c/");
        ASSERT_TRUE(MapDrive('C', root_ / "c", DriveKind::Hard, &error)) << error;
    }

    void TearDown() override {
        UnmapAllDrives();
        std::error_code ignored;
        // A folder without owner permissions can't be listed or emptied, so access is given back
        // from the root downwards before remove_all runs.
        std::filesystem::permissions(root_, std::filesystem::perms::owner_all, ignored);
        for (auto& entry : std::filesystem::recursive_directory_iterator(root_, ignored)) {
            std::filesystem::permissions(
                entry.path(), std::filesystem::perms::owner_all,
                std::filesystem::perm_options::add | std::filesystem::perm_options::nofollow, ignored);
        }
        std::filesystem::remove_all(root_, ignored);
        EXPECT_THAT(LiveObjects(), ::testing::IsEmpty());
        EXPECT_THAT(TakeMisuses(), ::testing::IsEmpty());
    }

    // A file (or, with a trailing '/', a folder) below the temporary folder.
    bool Make(const std::string& relative, const std::string& contents = "") {
        const std::filesystem::path path = root_ / relative;
        std::filesystem::create_directories(relative.back() == '/' ? path : path.parent_path());
        if (relative.back() != '/') {
            std::ofstream(path, std::ios::binary) << contents;
        }
        return true;
    }

    std::filesystem::path Host(const std::string& relative) const { return root_ / relative; }

    std::filesystem::path root_;
};
