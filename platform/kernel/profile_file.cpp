/*
 * Reads and edits INI-style text without ever turning it into a tree of values. Parse copies the
 * text and Index walks it once, filling one table for sections and one for keys with numbers that
 * lead back to lines. Lookups hash a name, probe a table and have LineAt read the candidate line
 * again to confirm it. Changes find their place through the same lookups and all end in Splice,
 * which replaces one byte range and indexes afresh. Line offsets, section places and returned
 * views therefore hold only until the next change.
 */
#include "platform/kernel/profile_file.h"

#include "platform/kernel.h"

#include <algorithm>
#include <cstdint>

namespace profile {
namespace {

constexpr std::string_view kBlanks = " \t";

// The result is a view into the same bytes. " a b " has its first other character at 1 and its
// last at 3, so 3 characters from 1 are kept.
std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    // Text of blanks alone must leave here, since substr throws when it starts at npos.
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The sizes are compared first because std::equal is given no end for b. Folding must stay the
// same as in HashName, or equal names would be looked for in different slots.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return AnsiUpperChar(x) == AnsiUpperChar(y);
           });
}

// FNV-1a of the upper-case name, from a seed that tells one section's keys from another's.
std::uint64_t HashName(std::string_view name, std::uint64_t seed = 0) {
    std::uint64_t hash = 0xcbf29ce484222325u ^ seed;
    for (char c : name) {
        // The cast keeps a byte above 0x7F from spreading its sign over the hash's upper bits
        // where char is signed.
        hash = (hash ^ static_cast<unsigned char>(AnsiUpperChar(c))) * 0x100000001b3u;
    }
    return hash;
}

// A key name that many sections share would otherwise start every probe at one slot. Adding one
// gives section 0 a seed other than 0 too.
std::uint64_t HashKey(std::size_t section, std::string_view name) {
    return HashName(name, (section + 1) * 0x9e3779b97f4a7c15u);
}

// A lone return counts as well: LineAt splits at line feeds only, but takes a return at the end of
// a line for part of its ending.
bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

// The index holds offsets rather than pointers, so the result can be moved or copied and the
// caller's bytes are no longer needed.
ProfileFile ProfileFile::Parse(std::string_view bytes) {
    ProfileFile file;
    file.bytes_.assign(bytes);
    file.Index();
    return file;
}

// The start must be where a line begins, as whatever stands there is classed as a whole line. For
// "k=v\r\n" at 0, textEnd is 3 and next is 5; the last line's next is the file's size, which ends
// the loops that step through lines.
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
    // Without the test against start, an empty line would look at the byte before it, which is not
    // its own.
    line.textEnd = textEnd > start && bytes[textEnd - 1] == '\r' ? textEnd - 1 : textEnd;
    const std::string_view text = Trim(bytes.substr(start, line.textEnd - start));
    if (text.starts_with('[')) {
        line.kind = Kind::Section;
        const std::size_t close = text.find(']');
        // Text after the "]" is ignored, and a header that lacks one takes the rest of the line:
        // "[ab] x" and "[ab" are both named ab.
        line.name = Trim(text.substr(1, close == std::string_view::npos ? close : close - 1));
    } else if (const std::size_t equals = text.find('='); !text.starts_with(';') && equals != text.npos) {
        line.kind = Kind::Key;
        // The first "=" divides, so "a=b=c" has the key a. Headers were tested before this, which
        // makes "[a=b]" a section.
        line.name = Trim(text.substr(0, equals));
    }
    return line;
}

void ProfileFile::OpenTable::Clear() {
    bits_ = 4;
    // The number of slots is always two to the power of bits_; SlotOf and the wrapping masks
    // depend on it.
    slots_.assign(std::size_t{1} << bits_, 0);
    count_ = 0;
}

// The hash's high bits, spread by a Fibonacci multiplier, so that names alike land apart.
std::size_t ProfileFile::OpenTable::SlotOf(std::uint64_t hash) const {
    // The top bits_ bits are kept: with 16 slots the shift is 60 and the result runs from 0 to 15.
    return static_cast<std::size_t>((hash * 0x9e3779b97f4a7c15u) >> (64 - bits_));
}

template <class Same>
std::uint32_t ProfileFile::OpenTable::Find(std::uint64_t hash, Same same) const {
    const std::size_t mask = slots_.size() - 1;
    // The probe ends because Add leaves at least a quarter of the slots empty. Hashes are not
    // stored, so `same` must tell apart unrelated entries that share a run.
    for (std::size_t slot = SlotOf(hash); slots_[slot] != 0; slot = (slot + 1) & mask) {
        if (same(slots_[slot])) {
            return slots_[slot];
        }
    }
    return 0;
}

template <class Same, class HashOf>
void ProfileFile::OpenTable::Add(std::uint64_t hash, std::uint32_t entry, Same same, HashOf hashOf) {
    // Of 16 slots 12 may be taken, as 4 * 12 is not above 48; room for a thirteenth gives 52 and
    // doubles the table.
    if (4 * (count_ + 1) > 3 * slots_.size()) {
        std::vector<std::uint32_t> old(slots_.size() * 2, 0);
        // After the swap slots_ is the larger, empty table and old holds the entries. The new
        // bits_ must be set before SlotOf places them again.
        old.swap(slots_);
        ++bits_;
        const std::size_t mask = slots_.size() - 1;
        for (const std::uint32_t held : old) {
            if (held != 0) {
                // Held entries already differ from one another, so an empty slot is all that is
                // looked for.
                std::size_t slot = SlotOf(hashOf(held));
                while (slots_[slot] != 0) {
                    slot = (slot + 1) & mask;
                }
                slots_[slot] = held;
            }
        }
    }
    const std::size_t mask = slots_.size() - 1;
    // Taken only after any growth, since the slot and the mask both depend on the table's size.
    std::size_t slot = SlotOf(hash);
    for (; slots_[slot] != 0; slot = (slot + 1) & mask) {
        if (same(slots_[slot])) {
            return; // the first of a name counts
        }
    }
    slots_[slot] = entry;
    ++count_;
}

// Entries are stored plus one because 0 marks an empty slot. The hash functions here must give
// what was passed to Add for the same entry, or growth would move it out of reach of Find.
void ProfileFile::Index() {
    sections_.clear();
    sectionTable_.Clear();
    keyTable_.Clear();
    const auto sectionHash = [this](std::uint32_t entry) {
        return HashName(LineAt(sections_[entry - 1].start).name);
    };
    const auto keyHash = [this](std::uint32_t entry) {
        return HashKey(SectionOf(entry - 1), LineAt(entry - 1).name);
    };
    // The section whose keys are read: none before the first header and in a second one of a name.
    constexpr std::size_t kNone = SIZE_MAX;
    std::size_t reading = kNone;
    for (std::size_t start = 0; start < bytes_.size();) {
        // A line that holds neither "[" nor "=" is passed over without a closer look.
        const std::size_t end = bytes_.find('\n', start);
        const std::size_t next = end == std::string::npos ? bytes_.size() : end + 1;
        const std::string_view raw = std::string_view(bytes_).substr(start, next - start);
        if (raw.find_first_of("[=") == std::string_view::npos) {
            start = next;
            continue;
        }
        const Line line = LineAt(start);
        start = line.next;
        const auto at = static_cast<std::uint32_t>(line.start);
        if (line.kind == Kind::Section) {
            // Any header closes the section being read, even a repeated one. In
            // "[a]\nx=1\n[A]\ny=2\n" the section a spans 0 to 8, and y is not indexed.
            if (reading != kNone) {
                sections_[reading].end = at;
                reading = kNone;
            }
            const std::uint64_t hash = HashName(line.name);
            const auto same = [&](std::uint32_t entry) {
                return SameName(LineAt(sections_[entry - 1].start).name, line.name);
            };
            if (sectionTable_.Find(hash, same) == 0) {
                // The end is provisional: the next header pulls it in, and the last section keeps
                // the file's size. The push comes before Add, so the size is then this place plus
                // one.
                sections_.push_back({at, static_cast<std::uint32_t>(bytes_.size())});
                reading = sections_.size() - 1;
                sectionTable_.Add(hash, static_cast<std::uint32_t>(sections_.size()), same, sectionHash);
            }
        } else if (line.kind == Kind::Key && reading != kNone) {
            // A key of an earlier section lies before this one's header.
            const auto same = [&](std::uint32_t entry) {
                // Only the lower bound is tested, as no later section has keys in the table yet;
                // FindKey must test both.
                return entry - 1 > sections_[reading].start && SameName(LineAt(entry - 1).name, line.name);
            };
            keyTable_.Add(HashKey(reading, line.name), at + 1, same, keyHash);
        }
    }
}

// Steps back from the first section that starts after the key. With starts 0, 20 and 50, a key at
// 30 gives place 1. The key must lie after the first header that counts, or the subtraction would
// wrap.
std::size_t ProfileFile::SectionOf(std::uint32_t keyStart) const {
    const auto after = std::upper_bound(sections_.begin(), sections_.end(), keyStart,
                                        [](std::uint32_t at, const Span& span) { return at < span.start; });
    return static_cast<std::size_t>(after - sections_.begin()) - 1;
}

std::optional<std::size_t> ProfileFile::FindSection(std::string_view name) const {
    // Names in the file are compared with their blanks off, so the name asked for must lose its
    // own.
    name = Trim(name);
    const std::uint32_t entry = sectionTable_.Find(HashName(name), [&](std::uint32_t held) {
        return SameName(LineAt(sections_[held - 1].start).name, name);
    });
    if (entry == 0) {
        return std::nullopt;
    }
    return entry - 1;
}

std::optional<ProfileFile::Line> ProfileFile::FindKey(std::size_t section, std::string_view key) const {
    key = Trim(key);
    const Span span = sections_[section];
    const std::uint32_t entry = keyTable_.Find(HashKey(section, key), [&](std::uint32_t held) {
        // The same key name in another section can lie in this probe run; the span refuses it.
        return held - 1 > span.start && held - 1 < span.end && SameName(LineAt(held - 1).name, key);
    });
    if (entry == 0) {
        return std::nullopt;
    }
    return LineAt(entry - 1);
}

// A missing section and a missing key give the same answer, while a key with nothing after "="
// gives an empty value. The view points into bytes_ and ends with the next change.
std::optional<std::string_view> ProfileFile::Find(std::string_view section, std::string_view key) const {
    const std::optional<std::size_t> found = FindSection(section);
    const std::optional<Line> line = found ? FindKey(*found, key) : std::nullopt;
    if (!line) {
        return std::nullopt;
    }
    const std::string_view text = std::string_view(bytes_).substr(line->start, line->textEnd - line->start);
    std::string_view value = Trim(text.substr(text.find('=') + 1));
    // Two characters are needed so that a lone quote is not taken for both ends. Blanks inside the
    // quotes survive, because trimming came first.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return value;
}

// Walks the lines instead of the table, so a key written twice is listed twice, though Find only
// sees the first.
std::vector<std::string_view> ProfileFile::Keys(std::string_view section) const {
    std::vector<std::string_view> keys;
    if (const std::optional<std::size_t> found = FindSection(section)) {
        const Span span = sections_[*found];
        for (std::size_t start = LineAt(span.start).next; start < span.end;) {
            const Line line = LineAt(start);
            if (line.kind == Kind::Key) {
                keys.push_back(line.name);
            }
            start = line.next;
        }
    }
    return keys;
}

std::size_t ProfileFile::Footprint() const {
    return bytes_.capacity() + sections_.capacity() * sizeof(Span) + sectionTable_.Bytes() +
           keyTable_.Bytes();
}

// The first line feed decides for the whole file; text without one gets a return and a line feed.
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

// Everything after the range may shift, so the whole index is rebuilt and each change costs a pass
// over the file.
void ProfileFile::Splice(std::size_t from, std::size_t to, std::string_view with) {
    bytes_.replace(from, to - from, with);
    Index();
}

// Rewrites the key's line, adds a line to the section, or adds the section at the end of the file.
// The texts go in as given apart from trimmed names, so they must pass IsWritable beforehand.
bool ProfileFile::Set(std::string_view section, std::string_view key, std::string_view value) {
    const std::string ending(NewEnding());
    const std::string line = std::string(Trim(key)).append("=").append(value);
    if (const std::optional<std::size_t> found = FindSection(section)) {
        if (const std::optional<Line> existing = FindKey(*found, key)) {
            // The key keeps its spelling and the blanks before it.
            const std::string_view text =
                std::string_view(bytes_).substr(existing->start, existing->textEnd - existing->start);
            // Setting 2 turns "  Key = 1" into "  Key =2". Bytes are compared, not values, so a
            // change of blanks or quotes alone still counts as a change.
            const std::string changed = std::string(text.substr(0, text.find('='))).append("=").append(value);
            if (changed == text) {
                return false;
            }
            // Stops at textEnd so that the line keeps its own ending.
            Splice(existing->start, existing->textEnd, changed);
            return true;
        }
        // After the section's last line that is not blank, looked for from its end.
        const std::size_t first = LineAt(sections_[*found].start).next;
        std::size_t at = sections_[*found].end;
        while (at > first) {
            // The byte at - 1 may be the line feed of the line above, so the search for that
            // line's start begins one earlier. In "[a]\nx=1\n\n[b]\n" the walk goes from 9 to 8
            // and stops at x=1, which puts the new key before the blank line.
            const std::size_t before = at < 2 ? std::string::npos : bytes_.rfind('\n', at - 2);
            const Line other = LineAt(before == std::string::npos ? 0 : before + 1);
            if (!Trim(std::string_view(bytes_).substr(other.start, other.textEnd - other.start)).empty()) {
                break;
            }
            at = other.start;
        }
        Splice(at, at, std::string(Ending(at, ending)) + line + ending);
        return true;
    }
    std::string added;
    if (!bytes_.empty()) {
        const bool ended = bytes_.back() == '\n';
        added += Ending(bytes_.size(), ending);
        // Finds where the last line starts, stepping over its own line feed if it has one. A blank
        // line is added before the new header unless the file already ends in one.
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

// Takes the line with its ending. If the section holds the key again further down, that one counts
// from now on.
bool ProfileFile::RemoveKey(std::string_view section, std::string_view key) {
    const std::optional<std::size_t> found = FindSection(section);
    const std::optional<Line> line = found ? FindKey(*found, key) : std::nullopt;
    if (!line) {
        return false;
    }
    Splice(line->start, line->next, "");
    return true;
}

// Everything up to the next header goes, comments included. A later section of the same name then
// becomes the one that counts.
bool ProfileFile::RemoveSection(std::string_view section) {
    const std::optional<std::size_t> found = FindSection(section);
    if (!found) {
        return false;
    }
    Splice(sections_[*found].start, sections_[*found].end, "");
    return true;
}

// The first character is tested after trimming, because LineAt also skips blanks before it looks
// for "[" or ";". A value may hold "=", as only the first one divides.
bool IsWritable(std::string_view section, std::string_view key, std::string_view value) {
    const std::string_view trimmedKey = Trim(key);
    return !Trim(section).empty() && !HasLineBreak(section) && section.find(']') == section.npos &&
           !trimmedKey.empty() && !HasLineBreak(key) && key.find('=') == key.npos &&
           !trimmedKey.starts_with('[') && !trimmedKey.starts_with(';') && !HasLineBreak(value);
}

} // namespace profile
