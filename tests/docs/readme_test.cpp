// The README shows the example form and script as they stand in examples/, line for line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string Read(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// The file as a block of the README: each line indented by four spaces.
std::string AsBlock(const std::string& text) {
    std::string block;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::size_t stop = end == std::string::npos ? text.size() : end;
        block += "    " + text.substr(start, stop - start) + "\n";
        start = stop + 1;
    }
    return block;
}

TEST(Readme, ShowsTheExampleFormAndScriptAsTheyAre) {
    const std::filesystem::path root = SOURCE_FOLDER;
    const std::string readme = Read(root / "README.md");
    for (const char* example : {"examples/order.frm", "examples/order.script"}) {
        const std::string text = Read(root / example);
        ASSERT_FALSE(text.empty()) << example;
        EXPECT_NE(readme.find("\n\n" + AsBlock(text) + "\n"), std::string::npos)
            << "README.md does not show " << example << " as it is";
    }
}

} // namespace
