#include "platform/kernel/profile_file.h"

#include "platform/kernel.h"

#include <algorithm>

namespace profile {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return AnsiUpperChar(x) == AnsiUpperChar(y);
           });
}

// FNV-1a of the upper-case name.
std::uint64_t HashName(std::string_view name) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (char c : name) {
        hash = (hash ^ static_cast<unsigned char>(AnsiUpperChar(c))) * 0x100000001b3u;
    }
    return hash;
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

ProfileFile ProfileFile::Parse(std::string_view bytes) {
    ProfileFile file;
    file.bytes_.assign(bytes);
    file.Index();
    return file;
}

ProfileFile::Line ProfileFile::LineAt(std::size_t start) const {
    const std::string_view bytes(bytes_);
    Line line{start, bytes.size(), bytes.size()};
    const std::size_t end = bytes.find('\n', start);
    if (end != std::string_view::npos) {
        line.next = end + 1;
    }
    // A return before the line feed, or before the end of the file, ends the line's text: a last line
    // reads the same before and after a line feed is added to it.
    const std::size_t textEnd = end == std::string_view::npos ? bytes.size() : end;
    line.textEnd = textEnd > start && bytes[textEnd - 1] == '\r' ? textEnd - 1 : textEnd;
    const std::string_view text = Trim(bytes.substr(start, line.textEnd - start));
    if (text.starts_with('[')) {
        line.kind = Kind::Section;
        const std::size_t close = text.find(']');
        line.name = Trim(text.substr(1, close == std::string_view::npos ? close : close - 1));
    } else if (const std::size_t equals = text.find('='); !text.starts_with(';') && equals != text.npos) {
        line.kind = Kind::Key;
        line.name = Trim(text.substr(0, equals));
    }
    return line;
}

void ProfileFile::Index() {
    sections_.assign(16, 0);
    std::size_t count = 0;
    for (std::size_t start = 0; start < bytes_.size();) {
        // Only a header is looked at closely.
        const std::size_t first = bytes_.find_first_not_of(kBlanks, start);
        if (first == std::string::npos || bytes_[first] != '[') {
            const std::size_t end = first == std::string::npos ? first : bytes_.find('\n', first);
            start = end == std::string::npos ? bytes_.size() : end + 1;
            continue;
        }
        const Line line = LineAt(start);
        start = line.next;
        if (2 * (count + 1) > sections_.size()) {
            // Twice the room: every header found so far goes in again, in file order.
            std::vector<std::uint32_t> old(sections_.size() * 2, 0);
            old.swap(sections_);
            count = 0;
            for (const std::uint32_t entry : old) {
                if (entry != 0) {
                    const std::size_t mask = sections_.size() - 1;
                    std::size_t slot = HashName(LineAt(entry - 1).name) & mask;
                    while (sections_[slot] != 0) {
                        slot = (slot + 1) & mask;
                    }
                    sections_[slot] = entry;
                    ++count;
                }
            }
        }
        const std::size_t mask = sections_.size() - 1;
        std::size_t slot = HashName(line.name) & mask;
        while (sections_[slot] != 0 && !SameName(LineAt(sections_[slot] - 1).name, line.name)) {
            slot = (slot + 1) & mask;
        }
        if (sections_[slot] == 0) { // a second section of a name is not read
            sections_[slot] = static_cast<std::uint32_t>(line.start + 1);
            ++count;
        }
    }
}

std::optional<std::size_t> ProfileFile::FindSection(std::string_view name) const {
    name = Trim(name);
    const std::size_t mask = sections_.size() - 1;
    for (std::size_t slot = HashName(name) & mask; sections_[slot] != 0; slot = (slot + 1) & mask) {
        if (SameName(LineAt(sections_[slot] - 1).name, name)) {
            return sections_[slot] - 1;
        }
    }
    return std::nullopt;
}

std::size_t ProfileFile::SectionEnd(std::size_t header) const {
    for (std::size_t start = LineAt(header).next; start < bytes_.size();) {
        const Line line = LineAt(start);
        if (line.kind == Kind::Section) {
            return line.start;
        }
        start = line.next;
    }
    return bytes_.size();
}

std::optional<ProfileFile::Line> ProfileFile::FindKey(std::size_t header, std::string_view key) const {
    key = Trim(key);
    for (std::size_t start = LineAt(header).next; start < bytes_.size();) {
        const Line line = LineAt(start);
        if (line.kind == Kind::Section) {
            break;
        }
        if (line.kind == Kind::Key && SameName(line.name, key)) {
            return line;
        }
        start = line.next;
    }
    return std::nullopt;
}

std::optional<std::string_view> ProfileFile::Find(std::string_view section, std::string_view key) const {
    const std::optional<std::size_t> found = FindSection(section);
    const std::optional<Line> line = found ? FindKey(*found, key) : std::nullopt;
    if (!line) {
        return std::nullopt;
    }
    const std::string_view text = std::string_view(bytes_).substr(line->start, line->textEnd - line->start);
    std::string_view value = Trim(text.substr(text.find('=') + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return value;
}

std::vector<std::string_view> ProfileFile::Keys(std::string_view section) const {
    std::vector<std::string_view> keys;
    if (const std::optional<std::size_t> found = FindSection(section)) {
        for (std::size_t start = LineAt(*found).next; start < bytes_.size();) {
            const Line line = LineAt(start);
            if (line.kind == Kind::Section) {
                break;
            }
            if (line.kind == Kind::Key) {
                keys.push_back(line.name);
            }
            start = line.next;
        }
    }
    return keys;
}

std::string_view ProfileFile::NewEnding() const {
    const std::size_t end = bytes_.find('\n');
    if (end == std::string::npos) {
        return "\r\n";
    }
    return end > 0 && bytes_[end - 1] == '\r' ? "\r\n" : "\n";
}

std::string_view ProfileFile::Ending(std::size_t at, std::string_view ending) const {
    if (at == 0 || bytes_[at - 1] == '\n') {
        return "";
    }
    // A return at the end of the file has begun the line break.
    return bytes_[at - 1] == '\r' ? "\n" : ending;
}

void ProfileFile::Splice(std::size_t from, std::size_t to, std::string_view with) {
    bytes_.replace(from, to - from, with);
    Index();
}

bool ProfileFile::Set(std::string_view section, std::string_view key, std::string_view value) {
    const std::string ending(NewEnding());
    const std::string line = std::string(Trim(key)).append("=").append(value);
    if (const std::optional<std::size_t> found = FindSection(section)) {
        if (const std::optional<Line> existing = FindKey(*found, key)) {
            // The key keeps its spelling and the blanks before it.
            const std::string_view text =
                std::string_view(bytes_).substr(existing->start, existing->textEnd - existing->start);
            const std::string changed = std::string(text.substr(0, text.find('='))).append("=").append(value);
            if (changed == text) {
                return false;
            }
            Splice(existing->start, existing->textEnd, changed);
            return true;
        }
        // After the section's last line that is not blank.
        std::size_t at = LineAt(*found).next;
        for (std::size_t start = at; start < bytes_.size();) {
            const Line other = LineAt(start);
            if (other.kind == Kind::Section) {
                break;
            }
            start = other.next;
            if (!Trim(std::string_view(bytes_).substr(other.start, other.textEnd - other.start)).empty()) {
                at = other.next;
            }
        }
        Splice(at, at, std::string(Ending(at, ending)) + line + ending);
        return true;
    }
    std::string added;
    if (!bytes_.empty()) {
        const bool ended = bytes_.back() == '\n';
        added += Ending(bytes_.size(), ending);
        const std::size_t last = bytes_.rfind('\n', bytes_.size() - (ended ? 2 : 1));
        const Line back = LineAt(last == std::string::npos || bytes_.size() < 2 ? 0 : last + 1);
        if (!Trim(std::string_view(bytes_).substr(back.start, back.textEnd - back.start)).empty()) {
            added += ending;
        }
    }
    added.append("[").append(Trim(section)).append("]").append(ending).append(line).append(ending);
    Splice(bytes_.size(), bytes_.size(), added);
    return true;
}

bool ProfileFile::RemoveKey(std::string_view section, std::string_view key) {
    const std::optional<std::size_t> found = FindSection(section);
    const std::optional<Line> line = found ? FindKey(*found, key) : std::nullopt;
    if (!line) {
        return false;
    }
    Splice(line->start, line->next, "");
    return true;
}

bool ProfileFile::RemoveSection(std::string_view section) {
    const std::optional<std::size_t> found = FindSection(section);
    if (!found) {
        return false;
    }
    Splice(*found, SectionEnd(*found), "");
    return true;
}

bool IsWritable(std::string_view section, std::string_view key, std::string_view value) {
    const std::string_view trimmedKey = Trim(key);
    return !Trim(section).empty() && !HasLineBreak(section) && section.find(']') == section.npos &&
           !trimmedKey.empty() && !HasLineBreak(key) && key.find('=') == key.npos &&
           !trimmedKey.starts_with('[') && !trimmedKey.starts_with(';') && !HasLineBreak(value);
}

} // namespace profile
