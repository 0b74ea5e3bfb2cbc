// Pictures of a form: what a person sees of it, and the same as a PNG file's bytes.
#pragma once

#include "host/host.h"

#include <cstdint>
#include <string>
#include <vector>

namespace host {

// A form's client area with every visible top-level window above it drawn in (an open drop-down list,
// say), cut to the form.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // 0x00RRGGBB, rows top down
};
Picture Compose(HWND form);

// A top-level window's client area, in screen coordinates.
RECT ClientOnScreen(HWND topLevel);

// The picture as an 8-bit RGB PNG file.
bool EncodePng(const Picture& picture, std::string* png, std::string* error);

} // namespace host
