#include "platform/kernel/profile_file.h"

#include "platform/kernel.h"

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

std::string Upper(std::string_view text) {
    std::string upper(text);
    AnsiUpper(upper.data());
    return upper;
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

ProfileFile ProfileFile::Parse(std::string_view bytes) {
    ProfileFile file;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        Line line;
        if (end == std::string_view::npos) {
            line.text = bytes.substr(start);
            start = bytes.size();
        } else {
            const bool crlf = end > start && bytes[end - 1] == '\r';
            line.text = bytes.substr(start, end - start - (crlf ? 1 : 0));
            line.ending = crlf ? "\r\n" : "\n";
            start = end + 1;
        }
        const std::string_view text = Trim(line.text);
        if (text.starts_with('[')) {
            line.kind = Kind::Section;
            line.name = Trim(
                text.substr(1, text.find(']') == std::string_view::npos ? text.npos : text.find(']') - 1));
        } else if (const std::size_t equals = text.find('='); !text.starts_with(';') && equals != text.npos) {
            line.kind = Kind::Key;
            line.name = Trim(text.substr(0, equals));
        }
        file.lines_.push_back(std::move(line));
    }
    file.Index();
    return file;
}

std::string ProfileFile::Serialize() const {
    std::string bytes;
    for (const Line& line : lines_) {
        bytes += line.text;
        bytes += line.ending;
    }
    return bytes;
}

void ProfileFile::Index() {
    sections_.clear();
    Section* current = nullptr; // null too inside a second section of a name: only the first is read
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (line.kind == Kind::Section) {
            if (current != nullptr) {
                current->end = i;
            }
            auto [entry, added] = sections_.try_emplace(Upper(line.name), Section{i, lines_.size(), {}});
            current = added ? &entry->second : nullptr;
        } else if (line.kind == Kind::Key && current != nullptr) {
            current->keys.try_emplace(Upper(line.name), i);
        }
    }
    if (current != nullptr) {
        current->end = lines_.size();
    }
}

const ProfileFile::Section* ProfileFile::FindSection(std::string_view name) const {
    const auto found = sections_.find(Upper(Trim(name)));
    return found == sections_.end() ? nullptr : &found->second;
}

std::optional<std::string_view> ProfileFile::Find(std::string_view section, std::string_view key) const {
    const Section* found = FindSection(section);
    if (found == nullptr) {
        return std::nullopt;
    }
    const auto line = found->keys.find(Upper(Trim(key)));
    if (line == found->keys.end()) {
        return std::nullopt;
    }
    const std::string_view text = lines_[line->second].text;
    std::string_view value = Trim(text.substr(text.find('=') + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return value;
}

std::vector<std::string_view> ProfileFile::Keys(std::string_view section) const {
    std::vector<std::string_view> keys;
    if (const Section* found = FindSection(section)) {
        for (std::size_t i = found->header + 1; i < found->end; ++i) {
            if (lines_[i].kind == Kind::Key) {
                keys.push_back(lines_[i].name);
            }
        }
    }
    return keys;
}

std::string ProfileFile::NewEnding() const {
    for (const Line& line : lines_) {
        if (!line.ending.empty()) {
            return line.ending;
        }
    }
    return "\r\n";
}

bool ProfileFile::Set(std::string_view section, std::string_view key, std::string_view value) {
    const std::string ending = NewEnding();
    const Section* found = FindSection(section);
    if (found != nullptr) {
        if (const auto line = found->keys.find(Upper(Trim(key))); line != found->keys.end()) {
            Line& existing = lines_[line->second];
            // The key keeps its spelling and the blanks before it.
            const std::string text =
                existing.text.substr(0, existing.text.find('=')).append("=").append(value);
            if (existing.text == text) {
                return false;
            }
            existing.text = text;
            return true;
        }
        // After the section's last line that is not blank.
        std::size_t at = found->end;
        while (at > found->header + 1 && Trim(lines_[at - 1].text).empty()) {
            --at;
        }
        if (lines_[at - 1].ending.empty()) {
            lines_[at - 1].ending = ending;
        }
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                      Line{std::string(Trim(key)).append("=").append(value), ending, Kind::Key,
                           std::string(Trim(key))});
        Index();
        return true;
    }
    if (!lines_.empty()) {
        if (lines_.back().ending.empty()) {
            lines_.back().ending = ending;
        }
        if (!Trim(lines_.back().text).empty()) {
            lines_.push_back(Line{"", ending});
        }
    }
    lines_.push_back(
        Line{"[" + std::string(Trim(section)) + "]", ending, Kind::Section, std::string(Trim(section))});
    lines_.push_back(
        Line{std::string(Trim(key)).append("=").append(value), ending, Kind::Key, std::string(Trim(key))});
    Index();
    return true;
}

bool ProfileFile::RemoveKey(std::string_view section, std::string_view key) {
    const Section* found = FindSection(section);
    if (found == nullptr) {
        return false;
    }
    const auto line = found->keys.find(Upper(Trim(key)));
    if (line == found->keys.end()) {
        return false;
    }
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(line->second));
    Index();
    return true;
}

bool ProfileFile::RemoveSection(std::string_view section) {
    const Section* found = FindSection(section);
    if (found == nullptr) {
        return false;
    }
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(found->header),
                 lines_.begin() + static_cast<std::ptrdiff_t>(found->end));
    Index();
    return true;
}

bool IsWritable(std::string_view section, std::string_view key, std::string_view value) {
    const std::string_view trimmedKey = Trim(key);
    return !Trim(section).empty() && !HasLineBreak(section) && section.find(']') == section.npos &&
           !trimmedKey.empty() && !HasLineBreak(key) && key.find('=') == key.npos &&
           !trimmedKey.starts_with('[') && !trimmedKey.starts_with(';') && !HasLineBreak(value);
}

} // namespace profile
