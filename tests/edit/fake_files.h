// A small machine for the drive and path types: drives A, C and D; C:\DOS with EDIT.COM in it.
#pragma once

#include "edit/engine/typed.h"

#include <set>
#include <string>

namespace edit::testing {

class FakeFiles final : public FileSystem {
public:
    bool DriveExists(char letter) const override {
        return std::string("ACD").find(letter) != std::string::npos;
    }
    bool IsExistingDir(const std::string& path) const override { return dirs.contains(Upper(path)); }
    bool IsExistingFile(const std::string& path) const override { return files.contains(Upper(path)); }

    std::set<std::string> dirs{"A:\\", "C:\\", "D:\\", "C:\\DOS", "C:\\DOS\\SUB"};
    std::set<std::string> files{"C:\\DOS\\EDIT.COM"};

private:
    static std::string Upper(std::string text) {
        for (char& ch : text) {
            ch = ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 32) : ch;
        }
        return text;
    }
};

} // namespace edit::testing
