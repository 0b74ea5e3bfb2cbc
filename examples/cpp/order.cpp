// What examples/order.script does to examples/order.frm, from C++ through the host library:
//
//     order ../order.frm order.png
//
// It sets the date in the form's validating edit, asks whether the date is valid, prints each event as
// it is raised and writes the form as a picture.
#include "host/host.h"
#include "platform/desktop.h"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

void PrintLine(const std::string& line) {
    std::printf("%s\n", line.c_str());
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return 1;
}

// The form's client area as an 8-bit RGB picture.
bool WriteSnapshot(const host::Form& form, const char* file) {
    desktop::Framebuffer frame = desktop::GetFramebuffer(form.Window());
    std::vector<png_byte> rgb;
    for (std::uint32_t pixel : frame.pixels) {
        rgb.insert(rgb.end(), {png_byte(pixel >> 16), png_byte(pixel >> 8), png_byte(pixel)});
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(frame.width);
    image.height = png_uint_32(frame.height);
    image.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&image, file, 0, rgb.data(), 0, nullptr) != 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FORM PICTURE\n", argv[0]);
        return 2;
    }
    host::Host host({.mode = host::Mode::Run,
                     // The installation's controls; a program installed beside quillory finds them alone.
                     .libraryPath = {QUILLORY_CONTROL_DIR},
                     .onEvent = [](const host::Event& event) { PrintLine(event.Print()); }});
    host::Failure failure;
    host::Form* form = host.OpenForm(argv[1], &failure);
    if (form == nullptr) {
        return Fail(failure.Message());
    }
    // Delivers what the form posted and paints it, as the program does after each line of a script.
    desktop::Settle();

    host::Control* due = form->Find("Due");
    if (due == nullptr) {
        return Fail("the form has no Due");
    }
    if (!due->Set("Text", host::Value::Text("01/02/1995"), &failure)) {
        return Fail(failure.Message());
    }
    desktop::Settle();

    host::Value valid;
    if (!due->Get("IsValid", &valid, &failure)) {
        return Fail(failure.Message());
    }
    PrintLine("Due.IsValid = " + valid.Print());

    if (!WriteSnapshot(*form, argv[2])) {
        return Fail(std::string("cannot write ") + argv[2]);
    }
    return 0; // the host closes the form and unloads the libraries
}
