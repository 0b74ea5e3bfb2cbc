// One design-time host with every library of the build's controls folder loaded, shared by the
// targets that drive forms, and the census it leaves when no form is open.
#pragma once

#include "host/host.h"
#include "platform/census.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace fuzz {

inline std::filesystem::path ControlsFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "controls";
}

struct Suite {
    std::unique_ptr<host::Host> host;
    std::vector<std::string> withoutForms;
    std::filesystem::path folder; // for the files an input is written to
};

inline Suite& TheSuite() {
    static Suite* suite = [] {
        auto* made = new Suite;
        made->host = std::make_unique<host::Host>(host::Options{.mode = host::Mode::Design});
        for (const auto& entry : std::filesystem::directory_iterator(ControlsFolder())) {
            host::Failure failure;
            if (entry.path().extension() == ".VBX" &&
                made->host->Load(entry.path().string(), &failure) == nullptr) {
                std::abort(); // a broken build, not a finding
            }
        }
        made->withoutForms = LiveObjects();
        made->folder = std::filesystem::temp_directory_path() / ("quillory-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(made->folder);
        return made;
    }();
    return *suite;
}

// Whatever an input did, a closed form leaves nothing behind and nothing misused.
inline void DemandCleanCensus(const Suite& suite) {
    if (LiveObjects() != suite.withoutForms || !TakeMisuses().empty()) {
        std::abort();
    }
}

} // namespace fuzz
