// Any bytes, read as a script: the reader either gives commands or names the line at fault.
#include "app/script.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    app::Script script;
    host::Failure failure;
    if (!app::ParseScript("input.script", text, &script, &failure) && failure.what.empty()) {
        std::abort(); // a refusal must say why
    }
    return 0;
}
