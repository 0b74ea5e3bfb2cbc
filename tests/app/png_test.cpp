// Snapshots: 8-bit RGB, every pixel as given, and an old file kept whole when writing fails.
#include "app/png.h"

#include <png.h>

#include <gtest/gtest.h>

#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The process number in the folder's name keeps test runs at the same time apart. A folder that
// already exists is no error.
std::filesystem::path Scratch(const char* name) {
    const auto folder = std::filesystem::temp_directory_path() / ("quillory-png-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    return folder / name;
}

TEST(Png, WritesEveryPixelAsRgb) {
    // Two rows of three pixels, each 0x00RRGGBB. Pure red, green and blue would show channels in
    // the wrong order.
    const std::uint32_t pixels[] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0x00C0C0C0, 0x00000000, 0x00FFFFFF};
    const auto file = Scratch("a.png");
    std::string error;
    ASSERT_TRUE(app::WritePng(file, 3, 2, pixels, &error)) << error;

    png_image image;
    // The simplified libpng interface wants the structure cleared and its version set before the
    // first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_file(&image, file.c_str()), 0);
    EXPECT_EQ(image.width, 3u);
    EXPECT_EQ(image.height, 2u);
    // Plain PNG_FORMAT_RGB rules out an alpha channel, a palette and 16-bit samples.
    EXPECT_EQ(image.format, static_cast<png_uint_32>(PNG_FORMAT_RGB));
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows without padding, so pixel i starts at byte i * 3.
    ASSERT_NE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr), 0);
    for (std::size_t i = 0; i < std::size(pixels); ++i) {
        const std::uint32_t back = std::uint32_t{rgb[i * 3]} << 16 | rgb[i * 3 + 1] << 8 | rgb[i * 3 + 2];
        EXPECT_EQ(back, pixels[i]) << i;
    }
}

TEST(Png, IsAsReadableAsAnyNewFile) {
    const std::uint32_t pixel = 0;
    const auto file = Scratch("b.png");
    // The mask is fixed so that the result does not depend on the user's own: 0666 without 022 is
    // 0644, the permissions expected below.
    const mode_t old = umask(022);
    std::string error;
    ASSERT_TRUE(app::WritePng(file, 1, 1, {&pixel, 1}, &error)) << error;
    umask(old);
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
}

TEST(Png, AFailedWriteSaysWhyAndLeavesNothing) {
    const std::uint32_t pixel = 0;
    std::string error;
    EXPECT_FALSE(app::WritePng("/nonexistent-folder/a.png", 1, 1, {&pixel, 1}, &error));
    // The message has to name the path and give the system's reason.
    EXPECT_EQ(error, "cannot write /nonexistent-folder/a.png: No such file or directory");

    // A folder where the file should go: the rename fails, and no temporary file is left beside it.
    const auto folder = Scratch("taken") / "c.png";
    std::filesystem::create_directories(folder);
    EXPECT_FALSE(app::WritePng(folder, 1, 1, {&pixel, 1}, &error));
    // The one entry is the folder c.png itself; a temporary file left behind would make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.parent_path()), {}), 1);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

} // namespace
