// Pictures of a form, and how saving a form or a picture puts its file in place.
#include "fixture.h"

#include <png.h>
#include <sys/stat.h>

#include <cstring>

namespace {

using host::Value;

// The pixels of a PNG file as 0x00RRGGBB, with its size; none when it is no 8-bit RGB picture.
std::vector<std::uint32_t> ReadPng(const std::filesystem::path& file, int* width, int* height) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0 || image.format != PNG_FORMAT_RGB) {
        png_image_free(&image);
        return {};
    }
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) == 0) {
        return {};
    }
    *width = static_cast<int>(image.width);
    *height = static_cast<int>(image.height);
    std::vector<std::uint32_t> pixels;
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
        pixels.push_back(std::uint32_t{rgb[i]} << 16 | std::uint32_t{rgb[i + 1]} << 8 | rgb[i + 2]);
    }
    return pixels;
}

mode_t ModeOf(const std::filesystem::path& file) {
    struct stat facts {};
    stat(file.c_str(), &facts);
    return facts.st_mode & 07777;
}

TEST_F(HostTest, ASnapshotIsTheClientAreaAsRgb) {
    Start(host::Mode::Design);
    host::Failure failure;
    host::Form* form = host_->NewForm("F", 5, 3, &failure);
    ASSERT_NE(form, nullptr) << failure.Message();
    Set(form->Self(), "BackColor", Value::Colour(0x00336699)); // blue 33, green 66, red 99
    host_->Settle();
    ASSERT_TRUE(form->Snapshot(folder_ / "f.png", &failure)) << failure.Message();
    int width = 0, height = 0;
    EXPECT_EQ(ReadPng(folder_ / "f.png", &width, &height), std::vector<std::uint32_t>(15, 0x996633));
    EXPECT_EQ(width, 5);
    EXPECT_EQ(height, 3);

    host::Form* empty = host_->NewForm("Empty", 0, 10, &failure);
    ASSERT_NE(empty, nullptr) << failure.Message();
    EXPECT_FALSE(empty->Snapshot(folder_ / "e.png", &failure));
    EXPECT_EQ(failure.Message(), "cannot write " + (folder_ / "e.png").string() +
                                     ": the form Empty has no client area to picture");
    EXPECT_FALSE(std::filesystem::exists(folder_ / "e.png"));
    host_->CloseForm(empty);
    host_->CloseForm(form);
}

// Save and Snapshot put their files in place alike: as an editor would, and never over what may not be
// written.
TEST_F(HostTest, SavingWritesThroughLinksKeepsModesAndRefusesWhatMayNotBeWritten) {
    Start(host::Mode::Design);
    host::Failure failure;
    host::Form* form = host_->NewForm("F", 4, 4, &failure);
    ASSERT_NE(form, nullptr) << failure.Message();
    host_->Settle();
    using Writer = std::function<bool(const std::filesystem::path&, host::Failure*)>;
    const std::pair<const char*, Writer> writers[] = {
        {"save", [&](const auto& file, host::Failure* why) { return form->Save(file, why); }},
        {"snapshot", [&](const auto& file, host::Failure* why) { return form->Snapshot(file, why); }},
    };
    const mode_t mask = umask(022);
    for (const auto& [name, write] : writers) {
        SCOPED_TRACE(name);
        const std::filesystem::path folder = folder_ / name;
        std::filesystem::create_directories(folder);

        // Read-only: refused, and left as it was.
        const std::filesystem::path locked = File(std::string(name) + "/locked", "old");
        chmod(locked.c_str(), 0444);
        EXPECT_FALSE(write(locked, &failure));
        EXPECT_THAT(failure.Message(), ::testing::EndsWith(": Permission denied"));
        EXPECT_EQ(Read(locked), "old");
        EXPECT_EQ(ModeOf(locked), 0444u);

        // A private file stays private; a new one has what the umask leaves.
        const std::filesystem::path mine = File(std::string(name) + "/mine", "old");
        chmod(mine.c_str(), 0600);
        ASSERT_TRUE(write(mine, &failure)) << failure.Message();
        EXPECT_NE(Read(mine), "old");
        EXPECT_EQ(ModeOf(mine), 0600u);
        ASSERT_TRUE(write(folder / "new", &failure)) << failure.Message();
        EXPECT_EQ(ModeOf(folder / "new"), 0644u);

        // A link is written through: its target changes, and the link stays a link.
        const std::filesystem::path target = File(std::string(name) + "/target", "old");
        chmod(target.c_str(), 0640);
        std::filesystem::create_symlink("target", folder / "link");
        std::filesystem::create_symlink("link", folder / "chain");
        ASSERT_TRUE(write(folder / "chain", &failure)) << failure.Message();
        EXPECT_TRUE(std::filesystem::is_symlink(folder / "link"));
        EXPECT_TRUE(std::filesystem::is_symlink(folder / "chain"));
        EXPECT_NE(Read(target), "old");
        EXPECT_EQ(ModeOf(target), 0640u);
        // One that names no file yet makes it.
        std::filesystem::create_symlink("later", folder / "dangling");
        ASSERT_TRUE(write(folder / "dangling", &failure)) << failure.Message();
        EXPECT_TRUE(std::filesystem::is_symlink(folder / "dangling"));
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / "later"));
        std::filesystem::create_symlink("loop", folder / "loop");
        EXPECT_FALSE(write(folder / "loop", &failure));
        EXPECT_THAT(failure.Message(), ::testing::EndsWith(": Too many levels of symbolic links"));

        // What is no regular file is refused, not replaced.
        std::filesystem::create_directories(folder / "folder");
        mkfifo((folder / "fifo").c_str(), 0644);
        const std::pair<std::filesystem::path, const char*> refused[] = {
            {folder / "folder", ": a folder, not a file"},
            {folder / "fifo", ": not a regular file"},
            {folder / "missing" / "file", ": No such file or directory"},
        };
        for (const auto& [file, why] : refused) {
            EXPECT_FALSE(write(file, &failure)) << file;
            EXPECT_THAT(failure.Message(), ::testing::EndsWith(why));
        }
        EXPECT_TRUE(std::filesystem::is_directory(folder / "folder"));
        EXPECT_EQ(std::filesystem::status(folder / "fifo").type(), std::filesystem::file_type::fifo);
        // Nothing left half made beside them.
        for (const auto& item : std::filesystem::directory_iterator(folder)) {
            EXPECT_NE(item.path().filename().string()[0], '.') << item.path();
        }
    }
    umask(mask);
    host_->CloseForm(form);
}

} // namespace
