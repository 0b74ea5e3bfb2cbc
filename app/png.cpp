#include "app/png.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace app {

bool WritePng(const std::filesystem::path& file, int width, int height, std::span<const std::uint32_t> pixels,
              std::string* error) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(pixels.size() * 3);
    for (std::uint32_t pixel : pixels) {
        rgb.push_back(static_cast<std::uint8_t>(pixel >> 16));
        rgb.push_back(static_cast<std::uint8_t>(pixel >> 8));
        rgb.push_back(static_cast<std::uint8_t>(pixel));
    }

    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    // A form's picture is mostly flat colour: the fast filter packs it nearly as well, at a fraction of
    // the time.
    image.flags = PNG_IMAGE_FLAG_FAST;

    // Beside the file, so that the rename stays on one file system.
    std::filesystem::path temporary = file;
    temporary += ".XXXXXX";
    std::string name = temporary.string();
    const int descriptor = mkstemp(name.data());
    if (descriptor < 0) {
        *error = "cannot write " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    // mkstemp makes the file private; a picture is as readable as any other new file.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(descriptor, 0666 & ~mask);
    FILE* stream = fdopen(descriptor, "wb");
    bool written =
        stream != nullptr && png_image_write_to_stdio(&image, stream, 0, rgb.data(), 0, nullptr) != 0;
    const std::string why = image.warning_or_error != 0 ? image.message : std::strerror(errno);
    written = (stream != nullptr ? std::fclose(stream) == 0 : (close(descriptor), false)) && written;
    if (!written || std::rename(name.c_str(), file.c_str()) != 0) {
        *error = "cannot write " + file.string() + ": " + (written ? std::strerror(errno) : why);
        std::remove(name.c_str());
        return false;
    }
    return true;
}

} // namespace app
