/*
 * Maps one folder under five drive letters, each with a different kind, and checks that the icon
 * code, the class and the CD-ROM probe follow from the kind. Drives are passed as numbers from
 * zero, so C: is 2 and N: is 13. A mapping lasts until it is undone, so the test unmaps all drives
 * before its second part and again at its end.
 */
#include "lists/drive_kinds.h"
#include "platform/dos.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(DriveKinds, FollowTheWindowsTypeAndTheProbes) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    std::string error;
    struct Case {
        char letter;
        DriveKind kind;
        SHORT icon, classified;
    };
    const Case cases[] = {
        {'A', DriveKind::Floppy, 2, 5}, {'C', DriveKind::Hard, 3, 2},    {'D', DriveKind::Ram, 4, 6},
        {'E', DriveKind::CdRom, 5, 4},  {'N', DriveKind::Network, 6, 3},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(MapDrive(c.letter, folder, c.kind, &error)) << error;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        EXPECT_EQ(DriveIconCode(static_cast<SHORT>(c.letter - 'A')), c.icon);
        EXPECT_EQ(ClassifyDrive(static_cast<SHORT>(c.letter - 'A')), c.classified);
    }
    EXPECT_EQ(DriveIconCode(1), 2); // no drive B:
    EXPECT_EQ(ClassifyDrive(1), 0);
    EXPECT_TRUE(IsCdRomDrive(4));
    EXPECT_FALSE(IsCdRomDrive(13));

    // Without a CD-ROM drive there is no extension, and every remote drive is a network drive.
    UnmapAllDrives();
    ASSERT_TRUE(MapDrive('E', folder, DriveKind::Network, &error));
    EXPECT_FALSE(IsCdRomDrive(4));
    EXPECT_EQ(ClassifyDrive(4), 3);
    UnmapAllDrives();
}

} // namespace
