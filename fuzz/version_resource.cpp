// Any file, read as an executable that may carry a version resource: the answer is a block whose
// queries stay inside it, or nothing.
#include "platform/ver.h"
#include "platform/ver/resource.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string file = "/tmp/quillory-fuzz-version-" + std::to_string(getpid());
    if (FILE* out = std::fopen(file.c_str(), "wb")) {
        std::fwrite(data, 1, size, out);
        std::fclose(out);
    }
    for (const std::vector<BYTE>& block :
         {ver::ReadVersionBlock(file), ver::Normalize16({data, size}), ver::Normalize32({data, size})}) {
        if (block.empty()) {
            continue;
        }
        void* value = nullptr;
        UINT length = 0;
        for (const char* path :
             {"\\", "\\VarFileInfo\\Translation", "\\StringFileInfo\\040904E4\\CompanyName"}) {
            if (VerQueryValue(block.data(), path, &value, &length)) {
                volatile BYTE last = static_cast<const BYTE*>(value)[length - 1];
                (void)last;
            }
        }
    }
    return 0;
}
