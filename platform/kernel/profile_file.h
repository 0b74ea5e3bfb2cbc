// A profile file held as its bytes, so that a write changes the lines it must and keeps every other
// byte: comments, order, unknown lines and line endings. Sections and keys match without case; the
// first of two equal ones counts. Only the first section of each name is indexed, and keys are found
// by reading their section, so that the file costs a small multiple of its size whatever its shape.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace profile {

class ProfileFile {
public:
    static ProfileFile Parse(std::string_view bytes);
    const std::string& Serialize() const { return bytes_; }

    // The value of a key, blanks and one pair of quotes taken off.
    std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;
    // The keys of a section in file order.
    std::vector<std::string_view> Keys(std::string_view section) const;

    // Changes that keep the rest of the file. Answers whether anything changed.
    bool Set(std::string_view section, std::string_view key, std::string_view value);
    bool RemoveKey(std::string_view section, std::string_view key);
    bool RemoveSection(std::string_view section);

private:
    enum class Kind { Other, Section, Key };
    struct Line {
        std::size_t start = 0;
        std::size_t textEnd = 0; // before its ending
        std::size_t next = 0;    // the next line's start, or the size of the file
        Kind kind = Kind::Other;
        std::string_view name; // the section's or key's name as written, blanks taken off
    };

    Line LineAt(std::size_t start) const;
    void Index();
    // The start of the first header of that name.
    std::optional<std::size_t> FindSection(std::string_view name) const;
    // The next header's start, or the size of the file.
    std::size_t SectionEnd(std::size_t header) const;
    std::optional<Line> FindKey(std::size_t header, std::string_view key) const;
    std::string_view NewEnding() const;
    // What ends the line before at: nothing where a line feed does, else the rest of a line break.
    std::string_view Ending(std::size_t at, std::string_view ending) const;
    void Splice(std::size_t from, std::size_t to, std::string_view with);

    std::string bytes_;
    // An open table of the first header of each section name: its start plus one, 0 where empty.
    std::vector<std::uint32_t> sections_;
};

// Whether a write of these texts would keep to the one line it means: no line breaks anywhere, no "]"
// in a section, no "=" in a key and no key that reads as a comment or a section.
bool IsWritable(std::string_view section, std::string_view key, std::string_view value);

} // namespace profile
