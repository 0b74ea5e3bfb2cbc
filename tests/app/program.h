// Runs the quillory program as a person would, and reads what it printed.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace program {

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

// A folder of its own for each test, removed after it.
class Scratch {
public:
    Scratch();
    ~Scratch();
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path Write(const std::string& name, const std::string& text) const;
    std::string Read(const std::string& name) const;

private:
    std::filesystem::path path_;
};

// The arguments after the program's name; `input` is its standard input. Runs in `folder`, headless
// and with its own data folder, so that C: is made there; the variables named in `unset` are left out.
Result Run(const std::vector<std::string>& arguments, const Scratch& scratch, const std::string& input = "",
           const std::vector<std::string>& unset = {});
// As Run, with standard error going where standard output goes, so that `out` shows their order.
Result RunTogether(const std::vector<std::string>& arguments, const Scratch& scratch,
                   const std::string& input = "");

// Skips the test while the program is not part of the build.
bool Available();
const char* Path();

} // namespace program

#define REQUIRE_PROGRAM()                                                                                    \
    do {                                                                                                     \
        if (!program::Available()) {                                                                         \
            GTEST_SKIP() << "the quillory program is not built yet (the host library is missing)";           \
        }                                                                                                    \
    } while (false)
