// Any bytes, as the picture file that a picture property names: the host strips the file's header
// and hands the rest to GDI, and the picture it may make is freed with the property's next value.
#include "suite.h"

#include "platform/desktop.h"

#include <cstddef>
#include <cstdint>
#include <fstream>

namespace {

host::Control* Picture(fuzz::Suite& suite) {
    static host::Control* control = [&] {
        host::Form* form = suite.host->NewForm("Pictures", 200, 200, nullptr);
        host::Failure failure;
        host::Control* made = form->Place("QyBitmap", "Shown", RECT{0, 0, 80, 64}, &failure);
        if (made == nullptr) {
            std::abort();
        }
        suite.withoutForms = LiveObjects();
        return made;
    }();
    return control;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Suite& suite = fuzz::TheSuite();
    host::Control* shown = Picture(suite);
    const std::filesystem::path file = suite.folder / "input.pic";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    host::Failure failure;
    if (shown->Set("Picture", host::Value::Text(file.string()), &failure)) {
        desktop::Settle();
        if (!shown->Set("Picture", host::Value::Text(""), &failure)) {
            std::abort();
        }
    }
    desktop::Settle();
    fuzz::DemandCleanCensus(suite);
    return 0;
}
