// Any bytes, opened as a form file at design time with the whole suite loaded: the host either
// builds the form or says why not, and closing it frees everything it made.
#include "suite.h"

#include "platform/desktop.h"

#include <cstddef>
#include <cstdint>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Suite& suite = fuzz::TheSuite();
    const std::filesystem::path file = suite.folder / "input.frm";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    host::Failure failure;
    if (host::Form* form = suite.host->OpenForm(file, &failure)) {
        desktop::Settle();
        suite.host->CloseForm(form);
    }
    desktop::Settle();
    fuzz::DemandCleanCensus(suite);
    return 0;
}
