// A profile file held as its lines, so that a write changes the lines it must and keeps every other
// byte: comments, order, unknown lines and line endings. Sections and keys match without case; the
// first of two equal ones counts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace profile {

class ProfileFile {
public:
    static ProfileFile Parse(std::string_view bytes);
    std::string Serialize() const;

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
        std::string text;   // without its ending
        std::string ending; // "\r\n", "\n", or "" on a last line without one
        Kind kind = Kind::Other;
        std::string name; // the section's or key's name as written, blanks taken off
    };
    struct Section {
        std::size_t header = 0;
        std::size_t end = 0; // the next section's header, or the end of the file
        std::unordered_map<std::string, std::size_t> keys; // by upper-case name: the line
    };

    void Index();
    const Section* FindSection(std::string_view name) const;
    std::string NewEnding() const;

    std::vector<Line> lines_;
    std::unordered_map<std::string, Section> sections_; // by upper-case name
};

// Whether a write of these texts would keep to the one line it means: no line breaks anywhere, no "]"
// in a section, no "=" in a key and no key that reads as a comment or a section.
bool IsWritable(std::string_view section, std::string_view key, std::string_view value);

} // namespace profile
