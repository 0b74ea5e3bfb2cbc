// Files: status, attributes, stamps, handles and directory searches.
//
// The host file system keeps what it can: read-only is the write permission, a dot file is hidden, a
// plain file has the archive bit. The rest (hidden, system, a cleared archive bit, a stamp that is no
// calendar day) goes into an extended attribute, or into memory where the file system has none. Such a
// record is tied to the file's time of writing: once the file is written again, its archive bit and its
// real time come back, as on DOS.
#include "platform/dos/drives.h"

#include "platform/handle_table.h"
#include "platform/kernel.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>

namespace dos {
namespace {

// Answers DOS file calls from the host's stat data, corrected by a stored Record where the two
// differ. Calls by name go through ResolveDosPath, calls by handle use the descriptor that DosOpen
// placed in Files(), and Target lets the same helpers serve both. The setters read the old record,
// settle what still holds, renew its time of writing and store it only if it says more than the
// defaults. A search collects its whole result in DosListDirectory, and DosFindNext then hands it
// out entry by entry.
constexpr const char* kAttributeName = "user.dos.attributes";
// Read-only and directory are missing because both are read from the host's mode each time.
constexpr BYTE kKeptAttributes = DOS_ATTRIBUTE_HIDDEN | DOS_ATTRIBUTE_SYSTEM | DOS_ATTRIBUTE_ARCHIVE;

// What an extended attribute holds, byte for byte.
struct [[gnu::packed]] Record {
    BYTE attributes = 0; // hidden, system and archive as set
    BYTE hasStamp = 0;   // whether the stamp stands for the time of writing
    WORD stampDate = 0;
    WORD stampTime = 0;
    std::int64_t written = 0; // the time of writing, in nanoseconds, when this was recorded
};

// Nanoseconds rather than seconds, so that a second write within the same second can still be told
// from the first.
std::int64_t Nanoseconds(const struct stat& status) {
    return std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec;
}

// Where the file system keeps no extended attributes.
std::map<std::pair<dev_t, ino_t>, Record>& RecordsInMemory() {
    // Keyed by device and inode, so a record follows its file through a rename. It lasts only as
    // long as the process.
    static std::map<std::pair<dev_t, ino_t>, Record> records;
    return records;
}

// A file reached either by name or by an open descriptor.
struct Target {
    // The path is borrowed: the HostPath it comes from must outlive the Target. It is not used
    // when the descriptor is 0 or more.
    const char* path = nullptr;
    int descriptor = -1;
};

bool ReadRecord(const Target& target, const struct stat& status, Record* record) {
    const ssize_t size = target.descriptor >= 0
                             ? fgetxattr(target.descriptor, kAttributeName, record, sizeof *record)
                             : getxattr(target.path, kAttributeName, record, sizeof *record);
    // The exact size, 14 bytes, is the only check of the format. A value of another length counts
    // as none, so a change to Record's layout makes stored values unreadable.
    if (size == sizeof *record) {
        return true;
    }
    const auto found = RecordsInMemory().find({status.st_dev, status.st_ino});
    if (found == RecordsInMemory().end()) {
        return false;
    }
    *record = found->second;
    return true;
}

void WriteRecord(const Target& target, const struct stat& status, const std::optional<Record>& record) {
    const std::pair key{status.st_dev, status.st_ino};
    // No record means that the defaults apply again, so it is erased from both places, whichever
    // held it.
    if (!record) {
        RecordsInMemory().erase(key);
        target.descriptor >= 0 ? fremovexattr(target.descriptor, kAttributeName)
                               : removexattr(target.path, kAttributeName);
        return;
    }
    const int result = target.descriptor >= 0
                           ? fsetxattr(target.descriptor, kAttributeName, &*record, sizeof *record, 0)
                           : setxattr(target.path, kAttributeName, &*record, sizeof *record, 0);
    if (result == 0) {
        // The attribute now holds the record; a copy left in memory would come back into force if
        // the attribute were removed.
        RecordsInMemory().erase(key);
    } else {
        RecordsInMemory()[key] = *record;
    }
}

// What a file shows without a record. The setters compare against the same value to decide whether
// a record is needed at all.
BYTE DefaultAttributes(const struct stat& status, bool dotFile) {
    BYTE attributes = dotFile ? DOS_ATTRIBUTE_HIDDEN : 0;
    if (S_ISREG(status.st_mode)) {
        attributes |= DOS_ATTRIBUTE_ARCHIVE;
    }
    return attributes;
}

// The record that still applies: its attributes always, its stamp and a cleared archive bit only while
// the file has not been written since.
BYTE Attributes(const Target& target, const struct stat& status, bool dotFile) {
    BYTE attributes = DefaultAttributes(status, dotFile);
    if (Record record; ReadRecord(target, status, &record)) {
        // The record replaces the defaults instead of adding to them; otherwise a dot file could
        // never be made visible.
        attributes = record.attributes & kKeptAttributes;
        // If the archive bit was cleared and the file is then written, the times differ and the
        // bit returns, while hidden and system stay as recorded.
        if (S_ISREG(status.st_mode) && record.written != Nanoseconds(status)) {
            attributes |= DOS_ATTRIBUTE_ARCHIVE;
        }
    }
    if ((status.st_mode & S_IWUSR) == 0) {
        attributes |= DOS_ATTRIBUTE_READONLY;
    }
    if (S_ISDIR(status.st_mode)) {
        // A directory shows no archive bit, even if its record holds one.
        attributes = (attributes & ~DOS_ATTRIBUTE_ARCHIVE) | DOS_ATTRIBUTE_DIRECTORY;
    }
    return attributes;
}

constexpr int kFirstYear = 1980;
// The year has seven bits in a stamp: 1980 + 127 = 2107.
constexpr int kLastYear = 2107;

// The month must be 1 to 12, since it indexes the table; TimeOf checks it before calling. 2000 is
// a leap year, 2100 is not.
int DaysIn(int month, int year) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

DosStamp StampOf(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    const int year = local.tm_year + 1900;
    // Times outside the range are moved to its nearest end, since the shifted year would not fit
    // its bits: 1 January 1980 at midnight, or 31 December 2107 at 23:59:58.
    if (year < kFirstYear) {
        return {static_cast<WORD>(1 << 5 | 1), 0};
    }
    if (year > kLastYear) {
        return {static_cast<WORD>((kLastYear - kFirstYear) << 9 | 12 << 5 | 31),
                static_cast<WORD>(23 << 11 | 59 << 5 | 29)};
    }
    // 15 March 1994, 14:30:20 gives the date 14 << 9 | 3 << 5 | 15 = 0x1C6F and the time 14 << 11
    // | 30 << 5 | 10 = 0x73CA. Seconds are halved, so an odd one is lost.
    return {static_cast<WORD>((year - kFirstYear) << 9 | (local.tm_mon + 1) << 5 | local.tm_mday),
            static_cast<WORD>(local.tm_hour << 11 | local.tm_min << 5 | local.tm_sec / 2)};
}

// The time that a stamp stands for, when it is a real day and time.
std::optional<std::time_t> TimeOf(DosStamp stamp) {
    const int day = stamp.date & 0x1F;
    const int month = stamp.date >> 5 & 0x0F;
    const int year = (stamp.date >> 9) + kFirstYear;
    const int hour = stamp.time >> 11;
    const int minute = stamp.time >> 5 & 0x3F;
    const int second = (stamp.time & 0x1F) * 2;
    // The fields can hold more than a calendar does: a date of 0 has month 0, and a seconds field
    // of 30 stands for 60. Such stamps give no time, and DosSetFileTime records them as they are.
    if (month < 1 || month > 12 || day < 1 || day > DaysIn(month, year) || hour > 23 || minute > 59 ||
        second > 59) {
        return std::nullopt;
    }
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // Lets mktime work out whether daylight saving applied on that day; a fixed 0 would shift
    // summer times by an hour.
    local.tm_isdst = -1;
    const std::time_t time = std::mktime(&local);
    // -1 can only mean failure here, as it would otherwise be a moment in 1969.
    return time == static_cast<std::time_t>(-1) ? std::nullopt : std::optional(time);
}

// A recorded stamp counts only while the file's time of writing is the one noted with it. After a
// write the real time shows again.
DosStamp Stamp(const Target& target, const struct stat& status) {
    if (Record record;
        ReadRecord(target, status, &record) && record.hasStamp && record.written == Nanoseconds(status)) {
        return {record.stampDate, record.stampTime};
    }
    return StampOf(status.st_mtim.tv_sec);
}

// Takes the host name, because the DOS alias of such a file has lost its leading point.
bool IsDotFile(const std::filesystem::path& host) {
    const std::string name = host.filename().string();
    return !name.empty() && name.front() == '.';
}

// ---- Handles -------------------------------------------------------------------------------------

struct OpenFile {
    int descriptor = -1;
    // Kept from the time of opening, because a descriptor does not tell the file's name and the
    // default attributes depend on it.
    bool dotFile = false;

    OpenFile(int fd, bool dot) : descriptor(fd), dotFile(dot) {}
    // The source is left with -1, so that its destructor does not close the descriptor that has
    // moved on.
    OpenFile(OpenFile&& other) noexcept
        : descriptor(std::exchange(other.descriptor, -1)), dotFile(other.dotFile) {}
    OpenFile& operator=(OpenFile&&) = delete;
    ~OpenFile() {
        if (descriptor >= 0) {
            close(descriptor);
        }
    }
};

HandleTable<HFILE, OpenFile>& Files() {
    static HandleTable<HFILE, OpenFile> files("DOS file");
    return files;
}

// ---- Searching -----------------------------------------------------------------------------------

// A name or pattern as the eleven characters of a directory entry, blank-padded; '*' fills its field
// with '?'.
std::array<char, 11> Fields(std::string_view name) {
    std::array<char, 11> fields;
    fields.fill(' ');
    // Split at the last point, these two would lose it, and "." would become all blanks.
    if (name == "." || name == "..") {
        std::copy(name.begin(), name.end(), fields.begin());
        return fields;
    }
    const std::size_t point = name.rfind('.');
    const std::string_view parts[2] = {name.substr(0, point),
                                       point == std::string_view::npos ? "" : name.substr(point + 1)};
    const std::size_t widths[2] = {8, 3};
    std::size_t offset = 0;
    for (int p = 0; p < 2; ++p) {
        for (std::size_t i = 0; i < widths[p]; ++i) {
            if (i < parts[p].size() && parts[p][i] == '*') {
                std::fill(fields.begin() + offset + i, fields.begin() + offset + widths[p], '?');
                break;
            }
            fields[offset + i] = i < parts[p].size() ? AnsiUpperChar(parts[p][i]) : ' ';
        }
        offset += widths[p];
    }
    return fields;
}

bool Matches(const std::array<char, 11>& pattern, std::string_view name) {
    const std::array<char, 11> fields = Fields(name);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // '?' also meets the padding, so "A?.TXT" finds A.TXT.
        if (pattern[i] != '?' && pattern[i] != fields[i]) {
            return false;
        }
    }
    return true;
}

void SetName(DosFoundFile* file, std::string_view name) {
    const std::size_t length = std::min(name.size(), sizeof file->name - 1);
    std::memcpy(file->name, name.data(), length);
    file->name[length] = '\0';
}

// A directory's entry has no size of its own in DOS, whatever the host counts for it.
LONG Size(const struct stat& status) {
    if (S_ISDIR(status.st_mode)) {
        return 0;
    }
    // Capped, so that a file of 3 GB shows 2147483647 and not a negative size.
    return static_cast<LONG>(std::min<off_t>(status.st_size, INT32_MAX));
}

} // namespace
} // namespace dos

using namespace dos;

bool DosGetFileStatus(const char* path, DosFileStatus* status) {
    HostPath resolved;
    struct stat host {};
    // ResolveDosPath also succeeds for a name that could be created, so exists has to be tested as
    // well.
    if (status == nullptr || !ResolveDosPath(path, &resolved) || !resolved.exists ||
        stat(resolved.host.c_str(), &host) != 0) {
        return false;
    }
    const Target target{resolved.host.c_str()};
    *status = {S_ISDIR(host.st_mode), Size(host), Stamp(target, host)};
    return true;
}

bool DosGetFileAttributes(const char* path, BYTE* attributes) {
    HostPath resolved;
    struct stat host {};
    if (attributes == nullptr || !ResolveDosPath(path, &resolved) || !resolved.exists ||
        stat(resolved.host.c_str(), &host) != 0) {
        return false;
    }
    *attributes = Attributes(Target{resolved.host.c_str()}, host, IsDotFile(resolved.host));
    return true;
}

bool DosSetFileAttributes(const char* path, BYTE attributes) {
    HostPath resolved;
    struct stat host {};
    if (!ResolveDosPath(path, &resolved) || !resolved.exists || stat(resolved.host.c_str(), &host) != 0) {
        return false;
    }
    const Target target{resolved.host.c_str()};
    const bool readOnly = (attributes & DOS_ATTRIBUTE_READONLY) != 0;
    // Setting read-only takes write permission from everyone, clearing it gives it back to the
    // owner only: 0664 becomes 0444 and then 0644.
    const mode_t mode = readOnly ? host.st_mode & ~(S_IWUSR | S_IWGRP | S_IWOTH) : host.st_mode | S_IWUSR;
    // The record needs write permission on its file: make it writable first, read-only last.
    if (!readOnly && chmod(resolved.host.c_str(), mode & 07777) != 0) {
        return false;
    }
    Record record;
    const bool hadRecord = ReadRecord(target, host, &record);
    record.attributes = attributes & kKeptAttributes;
    // A stamp recorded before the last write has lapsed. It must go before the time below is
    // renewed, or it would come back to life.
    if (!hadRecord || record.written != Nanoseconds(host)) {
        record.hasStamp = 0;
    }
    // The status read before chmod still serves, since chmod leaves the time of writing alone.
    record.written = Nanoseconds(host);
    // Setting just the archive bit on an ordinary file without a kept stamp equals the default, so
    // the record is removed.
    const bool plain =
        record.attributes == DefaultAttributes(host, IsDotFile(resolved.host)) && !record.hasStamp;
    WriteRecord(target, host, plain ? std::nullopt : std::optional(record));
    return !readOnly || chmod(resolved.host.c_str(), mode & 07777) == 0;
}

HFILE DosOpen(const char* path, BYTE mode) {
    static constexpr int kModes[] = {O_RDONLY, O_WRONLY, O_RDWR};
    HostPath resolved;
    // The test of the mode also guards the index into kModes, and a missing file is refused, not
    // created.
    if (mode > DOS_OPEN_READ_WRITE || !ResolveDosPath(path, &resolved) || !resolved.exists) {
        return {};
    }
    const int descriptor = open(resolved.host.c_str(), kModes[mode] | O_CLOEXEC);
    struct stat host {};
    if (descriptor < 0) {
        return {};
    }
    // Asks the open descriptor and not the path, so the answer concerns the very file that was
    // opened. Directories and devices are turned away.
    if (fstat(descriptor, &host) != 0 || !S_ISREG(host.st_mode)) {
        close(descriptor);
        return {};
    }
    // The table's entry takes over the descriptor, and the temporary is left with -1.
    return Files().Add(OpenFile(descriptor, IsDotFile(resolved.host)));
}

void DosClose(HFILE file) {
    // The descriptor is closed by OpenFile's destructor when its entry goes.
    Files().Remove(file);
}

bool DosGetFileTime(HFILE file, DosStamp* stamp) {
    const OpenFile* open = Files().Find(file);
    struct stat host {};
    if (open == nullptr || stamp == nullptr || fstat(open->descriptor, &host) != 0) {
        return false;
    }
    *stamp = Stamp(Target{nullptr, open->descriptor}, host);
    return true;
}

bool DosSetFileTime(HFILE file, DosStamp stamp) {
    const OpenFile* open = Files().Find(file);
    struct stat host {};
    if (open == nullptr || fstat(open->descriptor, &host) != 0) {
        return false;
    }
    const Target target{nullptr, open->descriptor};
    Record record;
    const bool hadRecord = ReadRecord(target, host, &record);
    // The archive bit is settled before futimens below, which changes the time that tells whether
    // the file was written since.
    if (!hadRecord) {
        record.attributes = DefaultAttributes(host, open->dotFile);
    } else if (record.written != Nanoseconds(host)) {
        record.attributes |= DOS_ATTRIBUTE_ARCHIVE; // written since: the archive bit is back
    }
    if (const std::optional<std::time_t> time = TimeOf(stamp)) {
        // The access time stays as it is; only the time of writing is set.
        const struct timespec times[2] = {{0, UTIME_OMIT}, {*time, 0}};
        // The second fstat reads the time back as the file system stored it, which may be coarser
        // than asked. The record must carry that value to stay in force.
        if (futimens(open->descriptor, times) != 0 || fstat(open->descriptor, &host) != 0) {
            return false;
        }
        record.hasStamp = 0;
    } else {
        // With no real time to give the host, its own time of writing stays and the record carries
        // the stamp.
        record.hasStamp = 1;
        record.stampDate = stamp.date;
        record.stampTime = stamp.time;
    }
    // Renewed in either case, so that setting a time does not count as a write and a cleared
    // archive bit stays cleared.
    record.written = Nanoseconds(host);
    const bool plain = record.attributes == DefaultAttributes(host, open->dotFile) && !record.hasStamp;
    WriteRecord(target, host, plain ? std::nullopt : std::optional(record));
    return true;
}

std::vector<DosFoundFile> DosListDirectory(const char* pattern, BYTE attributes) {
    if (pattern == nullptr) {
        return {};
    }
    // The directory is all but the last name; the last name is the pattern.
    const std::string_view text(pattern);
    // "C:\DOS\*.TXT" splits into "C:\DOS\" and "*.TXT". "D:*.*" splits after the colon, and "D:"
    // stands for the current directory of D.
    const std::size_t cut = text.find_last_of("\\/:");
    const std::string directory(text.substr(0, cut == std::string_view::npos ? 0 : cut + 1));
    const std::string_view wanted = cut == std::string_view::npos ? text : text.substr(cut + 1);
    HostPath resolved;
    struct stat host {};
    if (wanted.empty() || !ResolveDosPath(directory.empty() ? "." : directory.c_str(), &resolved) ||
        !resolved.exists || stat(resolved.host.c_str(), &host) != 0 || !S_ISDIR(host.st_mode)) {
        return {};
    }
    const std::array<char, 11> fields = Fields(wanted);
    const bool wild = wanted.find_first_of("*?") != std::string_view::npos;
    const BYTE hiddenKinds = DOS_ATTRIBUTE_HIDDEN | DOS_ATTRIBUTE_SYSTEM | DOS_ATTRIBUTE_DIRECTORY;
    // Hidden, system and directory entries appear only when the caller asks for each such bit they
    // have; read-only and archive never keep one out. A hidden directory thus needs both bits.
    auto wantedKind = [&](BYTE found) { return (found & hiddenKinds & ~attributes) == 0; };

    std::vector<DosFoundFile> files;
    auto add = [&](std::string_view name, const struct stat& status, BYTE found, DosStamp written) {
        DosFoundFile file;
        SetName(&file, name);
        file.attributes = found;
        file.written = written;
        file.size = Size(status);
        files.push_back(file);
    };
    // A root directory has no dot entries. They are matched like other names, so "*.*" finds them
    // and "*.TXT" does not.
    if (!resolved.components.empty() && (attributes & DOS_ATTRIBUTE_DIRECTORY) != 0) {
        for (const char* dots : {".", ".."}) {
            if (Matches(fields, dots)) {
                add(dots, host, DOS_ATTRIBUTE_DIRECTORY, StampOf(host.st_mtim.tv_sec));
            }
        }
    }
    for (const NamedEntry& entry : ReadDirectory(*resolved.drive, resolved.host)) {
        // Without wildcards the host's own name is accepted too, so a long name finds its file,
        // which is then reported under its DOS name.
        const bool named = Matches(fields, entry.dosName) || (!wild && IsNamedBy(entry, wanted));
        struct stat status {};
        const std::filesystem::path file = resolved.host / entry.hostName;
        if (!named || stat(file.c_str(), &status) != 0) {
            continue; // gone meanwhile
        }
        const Target target{file.c_str()};
        const BYTE found = Attributes(target, status, entry.hostName.front() == '.');
        if (wantedKind(found)) {
            add(entry.dosName, status, found, Stamp(target, status));
        }
    }
    return files;
}

bool DosFindFirst(const char* pattern, BYTE attributes, DosFindData* found) {
    if (found == nullptr) {
        return false;
    }
    found->pending = DosListDirectory(pattern, attributes);
    // Reversed so that DosFindNext can take entries from the end, which moves no others, and still
    // give them in the order of the list.
    std::reverse(found->pending.begin(), found->pending.end());
    // The list is complete by now: files created later in the search do not appear, and files
    // deleted meanwhile still do.
    return DosFindNext(found);
}

bool DosFindNext(DosFindData* found) {
    if (found == nullptr || found->pending.empty()) {
        return false;
    }
    // Assigns only the base part, the entry found, and so leaves the pending list in the same
    // object untouched.
    static_cast<DosFoundFile&>(*found) = found->pending.back();
    found->pending.pop_back();
    return true;
}
