// Every example of every page runs through the program and prints what the page says it prints, so that
// no example can drift from the program.
//
// An example is a fenced block tagged `form` (the form file), then one or more runs on it: a block tagged
// `script`, whose tag may go on with options of `run` (```script --design), and a block tagged `output`
// with what the program prints on standard output. An `error` block after the output is what it prints on
// standard error, and the run must then end with status 1. A heading ends the form. Each run has a drive C:
// of its own, and the form lies beside the pictures of examples/.
#include "tests/app/program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One run with all that is needed to check it. The form's text is copied into each run, so several
// scripts on one form stay independent of the blocks they were read from.
struct Example {
    int line = 0; // of the script block
    std::string form;
    std::string options;
    std::string script;
    std::string output;
    std::string error;
    bool failing = false; // has an error block
};

// Faults are gathered rather than reported at once, so that a test can feed in a faulty page and
// compare the list.
struct PageExamples {
    std::vector<Example> examples;
    std::vector<std::string> faults; // blocks out of order, named by line
};

// `line` is the line of the opening fence, counted from 1. Each line of `text` keeps its newline,
// so an empty block gives an empty string.
struct Block {
    int line = 0;
    std::string tag;
    std::string options;
    std::string text;
};

// Goes through the page once; `open` points to the block being filled and is null between blocks.
// Lines starting with # inside a block are text and not headings. A block that is never closed
// runs to the end of the page.
std::vector<Block> FencedBlocks(std::istream& page, std::vector<int>* headings) {
    std::vector<Block> blocks;
    Block* open = nullptr;
    int number = 0;
    for (std::string line; std::getline(page, line);) {
        ++number;
        if (open != nullptr) {
            // Whatever follows the backticks, such a line closes the block, so no block can hold a
            // line that starts with them.
            if (line.starts_with("```")) {
                open = nullptr;
            } else {
                open->text += line + "\n";
            }
            continue;
        }
        // Only a fence at the start of the line counts; an indented one is passed over as prose.
        if (line.starts_with("```")) {
            // "```script --design" gives the tag "script" and the options "--design". With nothing
            // after the tag, the getline reads nothing and the options stay empty.
            std::istringstream info(line.substr(3));
            Block block{.line = number};
            info >> block.tag;
            std::getline(info >> std::ws, block.options);
            blocks.push_back(block);
            // The pointer into the vector stays good because nothing is pushed until this block
            // has been closed and `open` is null again.
            open = &blocks.back();
        } else if (line.starts_with("#")) {
            headings->push_back(number);
        }
    }
    return blocks;
}

PageExamples ReadExamples(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::vector<int> headings;
    const std::vector<Block> blocks = FencedBlocks(stream, &headings);
    PageExamples page;
    // Points into `blocks`, which does not change from here on. It is the form that the next
    // script runs on, or null where there is none.
    const Block* form = nullptr;
    auto fault = [&page](const Block& block, const std::string& what) {
        page.faults.push_back("line " + std::to_string(block.line) + ": " + what);
    };
    auto headingBetween = [&headings](int from, int to) {
        return std::any_of(headings.begin(), headings.end(), [&](int h) { return h > from && h < to; });
    };
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const Block& block = blocks[i];
        if (form != nullptr && headingBetween(form->line, block.line)) {
            form = nullptr;
        }
        if (block.tag == "form") {
            form = &block;
        } else if (block.tag == "script") {
            // Prose may stand between the script and its output, but a block of another tag may
            // not. The loop does not skip ahead here, so the next block is judged on its own.
            if (i + 1 == blocks.size() || blocks[i + 1].tag != "output") {
                fault(block, "a script without the output block after it");
                continue;
            }
            if (form == nullptr) {
                fault(block, "a script with no form before it under its heading");
                // Steps over the output block, which would otherwise be named as a second fault
                // for the same script.
                ++i;
                continue;
            }
            Example example{.line = block.line,
                            .form = form->text,
                            .options = block.options,
                            .script = block.text,
                            .output = blocks[i + 1].text};
            ++i;
            // `i` now stands on the output block. The presence of an error block decides, not its
            // text: an empty one still asks for status 1 and for nothing on standard error.
            if (i + 1 < blocks.size() && blocks[i + 1].tag == "error") {
                example.error = blocks[i + 1].text;
                example.failing = true;
                ++i;
            }
            page.examples.push_back(example);
        } else if (block.tag == "output" || block.tag == "error") {
            // Blocks with other tags, such as `basic`, are passed over without a fault.
            fault(block, "an " + block.tag + " block with no script before it");
        }
    }
    return page;
}

// Splits at white space alone and knows no quotes, so an option on a page cannot hold a space.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

void RunExamples(const std::filesystem::path& file) {
    REQUIRE_PROGRAM();
    const PageExamples page = ReadExamples(file);
    // Faults fail the test without ending it, so the well-formed examples of the page still run.
    for (const std::string& fault : page.faults) {
        ADD_FAILURE() << file.filename().string() << " " << fault;
    }
    for (const Example& example : page.examples) {
        const std::string name =
            file.filename().string() + " example at line " + std::to_string(example.line);
        const program::Scratch scratch;
        for (const auto& entry : std::filesystem::directory_iterator(EXAMPLES)) {
            // The extension is compared as written, in lower case, and folders below examples/ are
            // not entered.
            const auto extension = entry.path().extension();
            if (extension == ".bmp" || extension == ".ico") {
                std::filesystem::copy_file(entry.path(), scratch.Path() / entry.path().filename());
            }
        }
        scratch.Write("example.frm", example.form);
        // The script argument "-" goes with the script text handed to Run below, which is why
        // messages on the pages begin with "-:" and a line number. The page's own options come
        // after these.
        std::vector<std::string> arguments = {"run", "example.frm", "--headless", "--script", "-"};
        for (const std::string& option : Words(example.options)) {
            arguments.push_back(option);
        }
        const program::Result result = program::Run(arguments, scratch, example.script);
        // The three checks do not stop at the first failure, so one run shows every difference.
        // Where there is no error block, standard error is not compared, only shown when the
        // status is wrong.
        EXPECT_EQ(result.status, example.failing ? 1 : 0) << name << "\n" << result.err;
        EXPECT_EQ(result.out, example.output) << name;
        if (example.failing) {
            EXPECT_EQ(result.err, example.error) << name;
        }
    }
}

// Test names from page names: "forms-and-scripts.md" runs as Examples.forms_and_scripts.
std::string TestName(const std::filesystem::path& page) {
    std::string name = page.stem().string();
    // In a GoogleTest filter a hyphen starts the patterns to leave out, so a name holding one
    // could not be picked by itself.
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

// A test made at run time for one page. It keeps its own copy of the path, because the list from
// Pages() is gone when the test runs.
class PageTest : public testing::Test {
public:
    explicit PageTest(std::filesystem::path page) : page_(std::move(page)) {}
    void TestBody() override { RunExamples(page_); }

private:
    std::filesystem::path page_;
};

std::vector<std::filesystem::path> Pages() {
    const std::filesystem::path root = SOURCE_FOLDER;
    std::vector<std::filesystem::path> pages = {root / "README.md", root / "docs" / "forms-and-scripts.md"};
    std::vector<std::filesystem::path> controls;
    for (const auto& entry : std::filesystem::directory_iterator(root / "docs" / "controls")) {
        if (entry.path().extension() == ".md" && entry.path().stem() != "README") {
            controls.push_back(entry.path());
        }
    }
    // A directory is listed in no set order; sorting gives the tests the same order on every
    // machine.
    std::sort(controls.begin(), controls.end());
    pages.insert(pages.end(), controls.begin(), controls.end());
    return pages;
}

// One test for each page, so that a failure names its page and the pages run side by side.
const bool registered = [] {
    // This runs while the program's globals are set up, as tests must be registered before
    // RUN_ALL_TESTS. The value of `registered` does not matter; setting it is what runs the loop.
    for (const std::filesystem::path& page : Pages()) {
        // The factory is called only when the test is run, so it captures the path by value.
        // GoogleTest deletes the object it returns.
        testing::RegisterTest("Examples", TestName(page).c_str(), nullptr, nullptr, __FILE__, __LINE__,
                              [page]() -> testing::Test* { return new PageTest(page); });
    }
    return true;
}();

// Only complete examples count: a page whose scripts all lack a form or an output fails here as
// well. The pages are read but nothing is run.
TEST(ExamplePages, EveryControlPageShowsAnExample) {
    for (const std::filesystem::path& page : Pages()) {
        if (page.parent_path().filename() == "controls") {
            EXPECT_FALSE(ReadExamples(page).examples.empty())
                << page.filename().string() << " shows no example";
        }
    }
}

TEST(ExamplePages, ReadsFormsScriptsAndWhatTheyPrint) {
    const program::Scratch scratch;
    const auto file = scratch.Write("PAGE.md", "# Page\n\n```form\nBegin Form F\nEnd\n```\n\n"
                                               "Text between.\n\n```script --design\nget F.Width\n```\n\n"
                                               "```output\nF.Width = 1\n```\n\n"
                                               "```script\nget F.Nothing\n```\n```output\n```\n"
                                               "```error\n-:1: no\n```\n\n"
                                               "    indented, not an example\n\n"
                                               "```basic\nnot one either\n```\n\n"
                                               "## Next\n\n```script\nget F.Width\n```\n```output\n```\n"
                                               "```form\nBegin Form G\nEnd\n```\n```script\nwait 1\n```\n"
                                               "```output\n```\n```script\nwait 2\n```\n");
    const PageExamples page = ReadExamples(file);
    // The checks below index the list, so a wrong count has to end the test here.
    ASSERT_EQ(page.examples.size(), 3u);
    EXPECT_EQ(page.examples[0].form, "Begin Form F\nEnd\n");
    EXPECT_EQ(page.examples[0].options, "--design");
    EXPECT_EQ(page.examples[0].script, "get F.Width\n");
    EXPECT_EQ(page.examples[0].output, "F.Width = 1\n");
    EXPECT_EQ(page.examples[0].line, 10);
    EXPECT_FALSE(page.examples[0].failing);
    EXPECT_EQ(page.examples[1].output, "");
    EXPECT_EQ(page.examples[1].error, "-:1: no\n");
    EXPECT_TRUE(page.examples[1].failing);
    EXPECT_EQ(page.examples[2].form, "Begin Form G\nEnd\n");
    EXPECT_EQ(page.faults,
              (std::vector<std::string>{"line 35: a script with no form before it under its heading",
                                        "line 49: a script without the output block after it"}));
}

} // namespace
