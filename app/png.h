// Pictures of the form, as 8-bit RGB PNG files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace app {

// 0x00RRGGBB pixels, rows top down. Replaces the file in one step: on a failure the old one stays.
bool WritePng(const std::filesystem::path& file, int width, int height, std::span<const std::uint32_t> pixels,
              std::string* error);

} // namespace app
