// DOS names for host files. A host name that is already 8.3 keeps it, in upper case; any other gets an
// alias such as LONGNA~1.TXT. Once given, a name stays with its file and goes to no other for the rest
// of the run, so that a list that shows it can still open it after the folder has changed. A folder's
// list is kept, indexed by both names, for as long as the folder has not changed, so that finding one
// name costs the same however many files lie beside it.
#include "platform/dos/drives.h"

#include <algorithm>
#include <ctime>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

namespace dos {
namespace {

constexpr std::string_view kSpecialCharacters = "!#$%&'()-@^_`{}~";

bool IsNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           kSpecialCharacters.find(c) != std::string_view::npos;
}

char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string Upper(std::string_view name) {
    std::string upper(name);
    std::transform(upper.begin(), upper.end(), upper.begin(), AsciiUpper);
    return upper;
}

// The characters of a long name that an alias may keep, upper-cased; others become '_', blanks and
// points vanish.
std::string AliasCharacters(std::string_view part) {
    std::string kept;
    for (std::size_t i = 0; i < part.size(); ++i) {
        const auto byte = static_cast<unsigned char>(part[i]);
        if (part[i] == ' ' || part[i] == '.') {
            continue;
        }
        if (byte >= 0x80) {
            // One '_' for the whole of a multi-byte character.
            while (i + 1 < part.size() && (static_cast<unsigned char>(part[i + 1]) & 0xC0) == 0x80) {
                ++i;
            }
            kept += '_';
        } else {
            kept += IsNameCharacter(part[i]) ? AsciiUpper(part[i]) : '_';
        }
    }
    return kept;
}

// A folder's entries as DOS sees them, and what told that state of the folder from another.
struct Listing {
    dev_t device = 0;
    ino_t inode = 0;
    std::int64_t written = 0;
    std::int64_t changed = 0;
    std::vector<NamedEntry> entries;
    std::unordered_map<std::string, std::size_t> byDosName;  // upper case
    std::unordered_map<std::string, std::size_t> byHostName; // ASCII upper case: the first so named
    std::unordered_set<std::string> onHost; // ASCII upper case: every entry, reachable or not
};

// The names given out in one host directory.
struct NameBook {
    std::shared_ptr<const Listing> listing;
    std::map<std::string, std::string> dosNameOf; // by host name
    std::set<std::string> taken;
    // By the alias's stem and extension: the first number not yet tried. Aliases are never given
    // back, so every number below it stays taken, and names that begin alike cost no search.
    std::map<std::string, int> nextTail;
};

std::unordered_map<std::string, NameBook>& Books() {
    static std::unordered_map<std::string, NameBook> books;
    return books;
}

std::string NewAlias(NameBook& book, std::string_view hostName) {
    const std::size_t point = hostName.rfind('.');
    const bool hasExtension = point != std::string_view::npos && point > 0;
    std::string stem = AliasCharacters(hasExtension ? hostName.substr(0, point) : hostName);
    std::string extension = hasExtension ? AliasCharacters(hostName.substr(point + 1)) : "";
    if (stem.empty()) {
        stem.push_back('_');
    }
    extension.resize(std::min<std::size_t>(extension.size(), 3));
    int& next = book.nextTail[stem.substr(0, 6) + '.' + extension];
    for (int n = std::max(next, 1);; ++n) {
        std::string tail = std::to_string(n);
        std::string alias = stem.substr(0, 7 - tail.size());
        alias.append(1, '~').append(tail);
        if (!extension.empty()) {
            alias.append(1, '.').append(extension);
        }
        if (!book.taken.contains(alias)) {
            next = n + 1;
            return alias;
        }
    }
}

} // namespace

bool IsShortName(std::string_view name) {
    const std::size_t point = name.find('.');
    const std::string_view stem = name.substr(0, point);
    const std::string_view extension = point == std::string_view::npos ? "" : name.substr(point + 1);
    // "TRAIL." would be a second spelling of "TRAIL": it gets an alias.
    if (stem.empty() || stem.size() > 8 || extension.size() > 3 || name.ends_with('.') ||
        extension.find('.') != std::string_view::npos) {
        return false;
    }
    return std::all_of(stem.begin(), stem.end(), IsNameCharacter) &&
           std::all_of(extension.begin(), extension.end(), IsNameCharacter);
}

bool IsInside(const Drive& drive, const std::filesystem::path& canonical) {
    auto [end, rest] =
        std::mismatch(drive.folder.begin(), drive.folder.end(), canonical.begin(), canonical.end());
    return end == drive.folder.end();
}

namespace {

std::int64_t Nanoseconds(const struct timespec& time) {
    return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}

// A folder written this short a time before it was listed may change again without a visible change
// of its time: such a list is not kept.
constexpr std::int64_t kTimeResolution = 2'000'000'000;

std::shared_ptr<const Listing> List(const Drive& drive, const std::filesystem::path& directory, bool fresh) {
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::canonical(directory, error);
    struct stat status {};
    if (error || !IsInside(drive, canonical) || stat(canonical.c_str(), &status) != 0) {
        return std::make_shared<const Listing>();
    }
    NameBook& book = Books()[canonical.string()];
    if (const Listing* kept = book.listing.get();
        !fresh && kept != nullptr && kept->device == status.st_dev && kept->inode == status.st_ino &&
        kept->written == Nanoseconds(status.st_mtim) && kept->changed == Nanoseconds(status.st_ctim)) {
        return book.listing;
    }
    auto listing = std::make_shared<Listing>();
    listing->device = status.st_dev;
    listing->inode = status.st_ino;
    listing->written = Nanoseconds(status.st_mtim);
    listing->changed = Nanoseconds(status.st_ctim);
    std::vector<std::string> hostNames;
    for (std::filesystem::directory_iterator it(canonical, error), end; !error && it != end;
         it.increment(error)) {
        const std::filesystem::directory_entry& entry = *it;
        listing->onHost.insert(Upper(entry.path().filename().string()));
        std::error_code ignored;
        const bool reachable = entry.is_regular_file(ignored) || entry.is_directory(ignored);
        if (!reachable) {
            continue; // devices, sockets, broken links
        }
        if (entry.is_symlink(ignored)) {
            const std::filesystem::path target = std::filesystem::canonical(entry.path(), ignored);
            if (ignored || !IsInside(drive, target)) {
                continue;
            }
        }
        hostNames.push_back(entry.path().filename().string());
    }
    // Sorted, so that aliases do not depend on the order in which the folder is read.
    std::sort(hostNames.begin(), hostNames.end());

    // Short names first, so that an alias never takes the name of a file that has it of its own.
    for (const std::string& name : hostNames) {
        if (!book.dosNameOf.contains(name) && IsShortName(name) && !book.taken.contains(Upper(name))) {
            book.dosNameOf[name] = Upper(name);
            book.taken.insert(Upper(name));
        }
    }
    listing->entries.reserve(hostNames.size());
    for (const std::string& name : hostNames) {
        auto found = book.dosNameOf.find(name);
        if (found == book.dosNameOf.end()) {
            std::string alias = NewAlias(book, name);
            book.taken.insert(alias);
            found = book.dosNameOf.emplace(name, std::move(alias)).first;
        }
        listing->byDosName.try_emplace(found->second, listing->entries.size());
        listing->byHostName.try_emplace(Upper(name), listing->entries.size());
        listing->entries.push_back({name, found->second});
    }
    struct timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    // A list that might miss a change is not kept.
    book.listing = Nanoseconds(now) - listing->written >= kTimeResolution ? listing : nullptr;
    return listing;
}

} // namespace

std::vector<NamedEntry> ReadDirectory(const Drive& drive, const std::filesystem::path& directory) {
    return List(drive, directory, true)->entries;
}

std::optional<NamedEntry> FindEntry(const Drive& drive, const std::filesystem::path& directory,
                                    std::string_view component) {
    const std::shared_ptr<const Listing> listing = List(drive, directory, false);
    auto found = listing->byDosName.find(Upper(component));
    if (found == listing->byDosName.end()) {
        found = listing->byHostName.find(Upper(Utf8FromAnsi(component)));
        if (found == listing->byHostName.end()) {
            return std::nullopt;
        }
    }
    return listing->entries[found->second];
}

bool IsOnHost(const Drive& drive, const std::filesystem::path& directory, std::string_view name) {
    return List(drive, directory, false)->onHost.contains(Upper(name));
}

} // namespace dos
