// The control libraries of this build, found by their files.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// The build's libraries, or a copy of them that a long run keeps while the build moves on.
inline std::filesystem::path ControlDirectory() {
    const char* copy = std::getenv("QUILLORY_CONTROL_DIRECTORY");
    return copy != nullptr && *copy != '\0' ? copy : QUILLORY_CONTROL_DIRECTORY;
}

// Every library of the build, by name ("JOSKARN").
inline std::vector<std::string> ControlLibraries() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(ControlDirectory())) {
        if (entry.path().extension() == ".VBX") {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}
