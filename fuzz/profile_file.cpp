// Any text, read as a profile file and written to: every read answers, and a write keeps every line
// that it does not mean.
#include "platform/kernel/profile_file.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    profile::ProfileFile file = profile::ProfileFile::Parse(text);
    if (file.Serialize() != text) {
        std::abort(); // parsing alone changes nothing
    }
    (void)file.Find("Section", "Key");
    (void)file.Keys("Section");
    file.Set("Section", "Key", "value");
    if (file.Find("Section", "Key") != std::string_view("value")) {
        std::abort();
    }
    file.RemoveKey("Section", "Key");
    file.RemoveSection("Other");
    (void)profile::ProfileFile::Parse(file.Serialize());
    return 0;
}
