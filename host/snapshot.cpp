/*
 * Builds the picture a person sees of a form and turns it into PNG bytes. Compose starts from the
 * form's own framebuffer and paints over it the visible windows standing above it, using
 * ClientOnScreen to bring them into one coordinate system. The Picture it returns holds its own
 * copy of the pixels, and EncodePng packs these into a string with libpng's simplified API.
 */
#include "host/snapshot.h"

#include "platform/desktop.h"
#include "platform/user.h"

#include <png.h>

#include <algorithm>
#include <cstring>

namespace host {

RECT ClientOnScreen(HWND topLevel) {
    RECT client;
    GetClientRect(topLevel, &client);
    POINT origin;
    ClientToScreen(topLevel, &origin);
    return Offset(client, origin.x, origin.y);
}

Picture Compose(HWND form) {
    const desktop::Framebuffer base = desktop::GetFramebuffer(form);
    Picture picture{base.width, base.height, {base.pixels.begin(), base.pixels.end()}};
    const RECT formClient = ClientOnScreen(form);
    const RECT formRect = RectAt(formClient.left, formClient.top, base.width, base.height);

    // Those above the form, bottom to top.
    std::vector<HWND> above;
    for (HWND window = GetWindow(form, GW_HWNDPREV); window; window = GetWindow(window, GW_HWNDPREV)) {
        above.push_back(window);
    }
    // Painted lowest first: where two windows overlap, the upper one's pixels are written last and
    // stay.
    for (HWND window : above) {
        if (!IsWindowVisible(window)) {
            continue;
        }
        const desktop::Framebuffer layer = desktop::GetFramebuffer(window);
        const RECT client = ClientOnScreen(window);
        const RECT rect = RectAt(client.left, client.top, layer.width, layer.height);
        const RECT shown = Intersection(rect, formRect);
        for (int y = shown.top; y < shown.bottom; ++y) {
            // Screen coordinates become row and column by taking away each picture's own corner.
            // With the form at (100, 100) and a window at (90, 120), the first shared pixel is
            // column 10, row 0 of the window and column 0, row 20 of the form.
            const std::uint32_t* from =
                &layer.pixels[std::size_t(y - rect.top) * layer.width + (shown.left - rect.left)];
            std::copy(from, from + Width(shown),
                      &picture.pixels[std::size_t(y - formRect.top) * picture.width +
                                      (shown.left - formRect.left)]);
        }
    }
    return picture;
}

bool EncodePng(const Picture& picture, std::string* png, std::string* error) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(picture.pixels.size() * 3);
    // 0x00RRGGBB becomes the bytes RR, GG, BB. Rows follow each other without padding, which is
    // what the row stride of 0 below tells libpng.
    for (std::uint32_t pixel : picture.pixels) {
        rgb.push_back(static_cast<std::uint8_t>(pixel >> 16));
        rgb.push_back(static_cast<std::uint8_t>(pixel >> 8));
        rgb.push_back(static_cast<std::uint8_t>(pixel));
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGB;
    // A form's picture is mostly flat colour: the fast filter packs it nearly as well, at a fraction of
    // the time.
    image.flags = PNG_IMAGE_FLAG_FAST;
    // Measured first, then written.
    png_alloc_size_t size = 0;
    if (png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr) != 0) {
        png->resize(size);
        if (png_image_write_to_memory(&image, png->data(), &size, 0, rgb.data(), 0, nullptr) != 0) {
            png->resize(size);
            return true;
        }
    }
    *error = image.message;
    png_image_free(&image);
    return false;
}

} // namespace host
