// A profile file held as its bytes, so that a write changes the lines it must and keeps every other
// byte: comments, order, unknown lines and line endings. Sections and keys match without case; the
// first of two equal ones counts. The first section of each name and the first key of each name in it
// are indexed by where their lines start, four bytes or so a line, so that a key is found without
// reading its section and the file costs a small multiple of its size whatever its shape.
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

    // The bytes it holds, the file's and its index's.
    std::size_t Footprint() const;

private:
    // An open table of entries that are never 0, hashed by what they name, kept at most three
    // quarters full.
    class OpenTable {
    public:
        void Clear();
        // The entry that `same` accepts among those of that hash, or 0.
        template <class Same>
        std::uint32_t Find(std::uint64_t hash, Same same) const;
        // Adds the entry unless one that `same` accepts is there; `hashOf` hashes an entry again when
        // the table grows.
        template <class Same, class HashOf>
        void Add(std::uint64_t hash, std::uint32_t entry, Same same, HashOf hashOf);
        std::size_t Bytes() const { return slots_.capacity() * sizeof(std::uint32_t); }

    private:
        std::size_t SlotOf(std::uint64_t hash) const;
        std::vector<std::uint32_t> slots_;
        std::size_t count_ = 0;
        int bits_ = 0;
    };
    // A section that counts: its header's start, and the next header's or the end of the file.
    struct Span {
        std::uint32_t start = 0;
        std::uint32_t end = 0;
    };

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
    // The first section of that name, as its place among the sections that count.
    std::optional<std::size_t> FindSection(std::string_view name) const;
    std::optional<Line> FindKey(std::size_t section, std::string_view key) const;
    // The section that counts holding a key's line, found by where it starts.
    std::size_t SectionOf(std::uint32_t keyStart) const;
    std::string_view NewEnding() const;
    // What ends the line before at: nothing where a line feed does, else the rest of a line break.
    std::string_view Ending(std::size_t at, std::string_view ending) const;
    void Splice(std::size_t from, std::size_t to, std::string_view with);

    std::string bytes_;
    std::vector<Span> sections_; // in file order
    OpenTable sectionTable_;     // a place in sections_, plus one
    OpenTable keyTable_;         // a key line's start plus one, hashed with its section's place
};

// Whether a write of these texts would keep to the one line it means: no line breaks anywhere, no "]"
// in a section, no "=" in a key and no key that reads as a comment or a section.
bool IsWritable(std::string_view section, std::string_view key, std::string_view value);

} // namespace profile
