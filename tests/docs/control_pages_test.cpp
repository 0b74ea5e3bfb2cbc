// Every control page lists the properties and events of its library's model, by name and in order, so
// that a page cannot drift from the control it describes.
#include "host/host.h"
#include "tests/support/test_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Lists {
    std::vector<std::string> properties;
    std::vector<std::string> events;
};

// The first cell of each body row of the table under a "## Properties" or "## Events" heading,
// without its backticks.
Lists ReadPage(const std::filesystem::path& page) {
    std::ifstream stream(page);
    Lists lists;
    std::vector<std::string>* section = nullptr;
    int rowInTable = 0;
    for (std::string line; std::getline(stream, line);) {
        if (line.starts_with("## ")) {
            section = line == "## Properties" ? &lists.properties
                      : line == "## Events"   ? &lists.events
                                              : nullptr;
            rowInTable = 0;
            continue;
        }
        if (section == nullptr || !line.starts_with("|")) {
            rowInTable = 0;
            continue;
        }
        if (++rowInTable <= 2) { // the header and its rule
            continue;
        }
        std::string cell = line.substr(1, line.find('|', 1) - 1);
        std::erase(cell, '`');
        const auto first = cell.find_first_not_of(' ');
        const auto last = cell.find_last_not_of(' ');
        section->push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
    }
    return lists;
}

// From the model's description: "property 13 DataType type=6 ..." and "event 0 DblClick ...".
Lists ReadModel(const host::Library& library) {
    Lists lists;
    for (const std::string& fact : library.Describe()) {
        std::istringstream words(fact);
        std::string kind, index, name;
        words >> kind >> index >> name;
        if (kind == "property") {
            lists.properties.push_back(name);
        } else if (kind == "event") {
            lists.events.push_back(name);
        }
    }
    return lists;
}

std::vector<std::filesystem::path> Pages() {
    std::vector<std::filesystem::path> pages;
    for (const auto& entry : std::filesystem::directory_iterator(CONTROL_PAGES)) {
        if (entry.path().extension() == ".md" && entry.path().stem() != "README") {
            pages.push_back(entry.path());
        }
    }
    std::sort(pages.begin(), pages.end());
    return pages;
}

TEST(ControlPages, ListTheModelsPropertiesAndEventsInOrder) {
    const auto pages = Pages();
    ASSERT_FALSE(pages.empty());
    auto host = std::make_unique<host::Host>(host::Options{.mode = host::Mode::Design});
    for (const auto& page : pages) {
        SCOPED_TRACE(page.filename().string());
        host::Failure failure;
        const host::Library* library = host->Load(page.stem().string(), &failure);
        ASSERT_NE(library, nullptr) << "a page named after no library: " << failure.Message();
        const Lists model = ReadModel(*library);
        const Lists written = ReadPage(page);
        EXPECT_EQ(written.properties, model.properties);
        EXPECT_EQ(written.events, model.events);
    }
}

// The pictures that the pages show are the pictures that tools/control-pages draws, and no others:
// a page cannot point at a missing picture, nor a newer look be drawn that no page shows.
TEST(ControlPages, ShowEveryPictureDrawnForThem) {
    std::set<std::string> shown;
    for (const auto& page : Pages()) {
        std::ifstream stream(page);
        const std::string text{std::istreambuf_iterator<char>(stream), {}};
        const std::regex picture(R"(\]\(pictures/([^)]+)\))");
        for (auto match = std::sregex_iterator(text.begin(), text.end(), picture);
             match != std::sregex_iterator(); ++match) {
            shown.insert((*match)[1]);
        }
    }
    std::set<std::string> drawn;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(CONTROL_PAGES) / "pictures")) {
        drawn.insert(entry.path().filename().string());
    }
    EXPECT_EQ(shown, drawn);
}

TEST(ControlPages, ReadsTheFirstCellOfEachRowUnderItsHeading) {
    const std::filesystem::path folder = TestFolder("docs");
    std::filesystem::create_directories(folder);
    const std::filesystem::path page = folder / "QYSAMPLE.md";
    std::ofstream(page)
        << "# Sample\n\n| not | this |\n|---|---|\n| Skipped | x |\n\n"
           "## Properties\n\n| Name | Type |\n|---|---|\n| `Text` | text |\n| Value | number |\n\n"
           "## Worth knowing\n\n| Other | x |\n|---|---|\n| Nope | x |\n\n"
           "## Events\n\n| Name | Parameters |\n|---|---|\n| `Change` | |\n";
    const Lists lists = ReadPage(page);
    std::filesystem::remove_all(folder);
    EXPECT_EQ(lists.properties, (std::vector<std::string>{"Text", "Value"}));
    EXPECT_EQ(lists.events, (std::vector<std::string>{"Change"}));
}

} // namespace
