// The README shows the example form and script as they stand in examples/, line for line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

namespace {

std::string Read(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// The file as a fenced block of the README, tagged as the examples there are.
std::string AsBlock(const std::string& tag, const std::string& text) {
    return "```" + tag + "\n" + text + (text.ends_with('\n') ? "" : "\n") + "```\n";
}

TEST(Readme, ShowsTheExampleFormAndScriptAsTheyAre) {
    const std::filesystem::path root = SOURCE_FOLDER;
    const std::string readme = Read(root / "README.md");
    for (const auto& [tag, example] :
         {std::pair{"form", "examples/order.frm"}, std::pair{"script", "examples/order.script"}}) {
        const std::string text = Read(root / example);
        ASSERT_FALSE(text.empty()) << example;
        EXPECT_NE(readme.find("\n\n" + AsBlock(tag, text) + "\n"), std::string::npos)
            << "README.md does not show " << example << " as it is";
    }
}

} // namespace
