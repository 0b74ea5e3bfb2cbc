// quillory_rc: compiles a library's resources into a C++ source that defines LibraryResources().
//
//     quillory_rc --name JOSKARN --internal-name Joskarn --output out.cpp shared.pictures joskarn.pictures
//
// Every library also carries the 43 BackColor patterns and its version block, which lies in a section
// of its own so that it can be read from the file.
#include "framework/pattern_table.h"
#include "resources/tool/pictures.h"
#include "resources/tool/version.h"

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Options {
    std::string name;
    std::string internalName;
    std::string output;
    std::vector<std::string> inputs;
};

// Anything that is not one of the three options counts as an input file, a mistyped option
// included. A repeated option keeps its last value. All three options are required, but inputs are
// not: without them the library carries just the patterns and the version block.
bool ParseOptions(int argc, char** argv, Options* options) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        std::string* value = argument == "--name"            ? &options->name
                             : argument == "--internal-name" ? &options->internalName
                             : argument == "--output"        ? &options->output
                                                             : nullptr;
        if (value != nullptr) {
            // Steps on to the value, and fails when the option was the last argument.
            if (++i == argc) {
                return false;
            }
            *value = argv[i];
        } else {
            options->inputs.push_back(argument);
        }
    }
    return !options->name.empty() && !options->internalName.empty() && !options->output.empty();
}

void WriteBytes(std::ostream& out, const std::vector<std::uint8_t>& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // One entry such as "0xFF," takes five characters and a NUL, so eight bytes are enough.
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X,", bytes[i]);
        // A new line starts at every sixteenth byte. The comma after the last one is allowed in an
        // initializer.
        out << (i % 16 == 0 ? "\n    " : " ") << hex;
    }
    out << "\n";
}

// The text is C++ source for the generated resource table, so it must match the enumerator names
// that framework/control.h makes visible there.
const char* TypeName(resources::PictureKind kind) {
    switch (kind) {
    case resources::PictureKind::Bitmap:
        return "ResourceType::Bitmap";
    case resources::PictureKind::Icon:
        return "ResourceType::Icon";
    case resources::PictureKind::Cursor:
        return "ResourceType::Cursor";
    }
    return "";
}

} // namespace

// Gathers the pictures, checks their numbers, builds the whole source in memory and then writes
// it. The status is 2 for bad usage, 1 for a bad input or a failed write, and 0 otherwise.
int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, &options)) {
        std::fprintf(stderr,
                     "usage: quillory_rc --name NAME --internal-name NAME --output FILE PICTURES...\n");
        return 2;
    }

    std::vector<resources::Picture> pictures;
    pictures.reserve(kBackColorPatterns.size());
    // The patterns go in before the files' pictures, so the check for duplicates below also
    // catches an input bitmap that takes a pattern's number.
    for (const BackColorPatternEntry& pattern : kBackColorPatterns) {
        pictures.push_back(resources::PatternPicture(
            pattern.bitmap, [&](int row, int column) { return pattern.pixels.At(row, column); }));
    }
    for (const std::string& input : options.inputs) {
        std::ifstream file(input, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        std::string error;
        // A file that cannot be opened leaves error empty, which selects the "cannot be read"
        // message. A fault in the text brings its own message with file and line.
        if (!file || !resources::ParsePictures(text.str(), input, &pictures, &error)) {
            std::fprintf(stderr, "%s\n",
                         error.empty() ? (input + ": cannot be read").c_str() : error.c_str());
            return 1;
        }
    }
    // Numbers need to be unique within a kind only: bitmap 8000 and icon 8000 may stand side by
    // side.
    std::set<std::pair<int, int>> seen;
    for (const resources::Picture& picture : pictures) {
        if (!seen.emplace(static_cast<int>(picture.kind), picture.id).second) {
            std::fprintf(stderr, "%s: two pictures of one kind are numbered %d\n", options.name.c_str(),
                         picture.id);
            return 1;
        }
    }

    std::ostringstream out;
    out << "// The resources of " << options.name << ", made by quillory_rc. Edit the pictures, not this.\n"
        << "#include \"framework/control.h\"\n\nnamespace {\n";
    // The index names the array here and is used again in the table below, so both loops must go
    // over the same vector in the same order.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        out << "\nconstexpr BYTE kPicture" << i << "[] = {";
        WriteBytes(out, resources::EncodePicture(pictures[i]));
        out << "};\n";
    }
    // The attribute gnu::used makes the compiler emit the array even where it sees no reference to
    // it, and the section gives the block a place that can be found in the built file.
    out << "\n[[gnu::used, gnu::section(QUILLORY_VERSION_SECTION)]] constexpr BYTE kVersion[] = {";
    WriteBytes(out, resources::VersionBlock(options.name, options.internalName));
    out << "};\n\nconstexpr Resource kResources[] = {\n";
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        out << "    {" << TypeName(pictures[i].kind) << ", " << pictures[i].id << ", kPicture" << i << "},\n";
    }
    out << "    {ResourceType::Version, 1, kVersion},\n};\n\n} // namespace\n\n"
        << "std::span<const Resource> LibraryResources() {\n    return kResources;\n}\n";

    // Written only when it changed, so that the library is not linked again for nothing.
    std::ifstream previous(options.output, std::ios::binary);
    std::stringstream old;
    old << previous.rdbuf();
    // Equal text leaves the file and its modification time alone, which is what a build tool goes
    // by. A missing output fails the stream test and is written.
    if (previous && old.str() == out.str()) {
        return 0;
    }
    std::ofstream file(options.output, std::ios::binary | std::ios::trunc);
    file << out.str();
    return file ? 0 : 1;
}
