// Drives: the table of mapped folders, the current drive and directories, and path resolution.
#include "platform/dos/drives.h"

#include "platform/kernel.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iconv.h>
#include <optional>
#include <sys/stat.h>
#include <system_error>

namespace dos {
namespace {

// Translates DOS paths into host paths and back, and answers the DOS calls about drives and
// directories. One static table, reached through Table(), holds the state that these functions
// share, and FindDrive is the checked way to an entry in it. A path goes through Components, which
// applies the drive's current directory, and then ResolveDosPath walks the host folder one name at
// a time and checks where the result really lies. DosChangeDirectory stores the names so found,
// and the next relative path starts from them. A drive must be mapped before paths on it resolve.
constexpr int kDriveCount = 26;
constexpr int kDriveC = 2;

// An empty slot is an unmapped letter. The current drive may point at an empty slot, as C does
// before MapDrive fills it; FindDrive then gives null and relative paths fail.
struct DriveTable {
    std::array<std::optional<Drive>, kDriveCount> drives;
    int current = kDriveC;
};

DriveTable& Table() {
    static DriveTable table;
    return table;
}

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// Characters that no name holds, short or long: wildcards among them. A new name must be 8.3 besides.
bool IsForbidden(unsigned char c) {
    // The range test comes first because strchr also finds the terminating zero. With the colon in
    // the set, a second drive prefix inside a path is refused.
    return c < 0x20 || std::strchr("*?<>|\":", c) != nullptr;
}

// Bytes outside a to z compare exactly, so multi-byte UTF-8 characters are never altered.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x >= 'a' && x <= 'z' ? x - 32 : x) == (y >= 'a' && y <= 'z' ? y - 32 : y);
           });
}

// Splits the part after the drive into names from the root, with "." and ".." applied. ".." at the
// root is an error, as it is on DOS.
bool Components(const Drive& drive, std::string_view rest, std::vector<std::string>* components) {
    *components = !rest.empty() && IsSeparator(rest.front()) ? std::vector<std::string>{} : drive.current;
    std::size_t start = 0;
    // The bound is inclusive so that the last name is handled; a trailing separator only yields an
    // empty part. For "DOS\" the parts are "DOS" at 0 and an empty one at 4, and start then
    // becomes 5 and ends the loop.
    while (start <= rest.size()) {
        std::size_t end = start;
        while (end < rest.size() && !IsSeparator(rest[end])) {
            ++end;
        }
        const std::string_view part = rest.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".") {
            continue;
        }
        // With the current directory DOS\BIN, "..\README.TXT" drops BIN and gives DOS, README.TXT.
        if (part == "..") {
            if (components->empty()) {
                return false;
            }
            components->pop_back();
            continue;
        }
        // One and two points are dealt with above, so this refuses names of three points or more.
        if (part.find_first_not_of('.') == std::string_view::npos ||
            std::any_of(part.begin(), part.end(),
                        [](char c) { return IsForbidden(static_cast<unsigned char>(c)); })) {
            return false;
        }
        components->emplace_back(part);
    }
    return true;
}

} // namespace

std::string Utf8FromAnsi(std::string_view ansi) {
    // Three bytes are the most that one Windows-1252 character needs: the euro sign, byte 0x80,
    // becomes E2 82 AC.
    std::string utf8(ansi.size() * 3, '\0');
    iconv_t converter = iconv_open("UTF-8", "CP1252");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        // Without a converter the bytes pass unchanged, which is still right for ASCII names.
        return std::string(ansi);
    }
    char* in = const_cast<char*>(ansi.data());
    char* out = utf8.data();
    std::size_t inLeft = ansi.size();
    std::size_t outLeft = utf8.size();
    const bool failed = iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1);
    iconv_close(converter);
    utf8.resize(utf8.size() - outLeft);
    return failed ? std::string() : utf8;
}

bool IsNamedBy(const NamedEntry& entry, std::string_view component) {
    return EqualIgnoringAsciiCase(entry.dosName, component) ||
           EqualIgnoringAsciiCase(entry.hostName, Utf8FromAnsi(component));
}

// The pointer leads into the table itself, so a change made through it lasts. It must not be kept
// across UnmapAllDrives, which destroys the entry.
Drive* FindDrive(int index) {
    if (index < 0 || index >= kDriveCount || !Table().drives[index]) {
        return nullptr;
    }
    return &*Table().drives[index];
}

int CurrentDriveIndex() {
    return Table().current;
}

bool ResolveDosPath(const char* dosPath, HostPath* resolved) {
    if (dosPath == nullptr) {
        return false;
    }
    std::string_view path(dosPath);
    int index = CurrentDriveIndex();
    if (path.size() >= 2 && path[1] == ':') {
        // The index may fall outside the table and FindDrive refuses it: "1:" gives 49 - 65 = -16.
        // What follows the colon may be relative, and then it starts from that drive's own current
        // directory.
        index = AnsiUpperChar(path[0]) - 'A';
        path.remove_prefix(2);
    }
    Drive* drive = FindDrive(index);
    std::vector<std::string> wanted;
    if (drive == nullptr || !Components(*drive, path, &wanted)) {
        return false;
    }

    // The walk starts at the drive's root, so a path without names, such as "C:\", resolves to the
    // folder itself.
    HostPath found{drive, {}, drive->folder, true};
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const bool last = i + 1 == wanted.size();
        if (const std::optional<NamedEntry> entry = FindEntry(*drive, found.host, wanted[i])) {
            // The host path takes the host's spelling and the components take the DOS name, so the
            // result is the same whichever of the two the caller used.
            found.host /= entry->hostName;
            found.components.push_back(entry->dosName);
            std::error_code error;
            if (!last && !std::filesystem::is_directory(found.host, error)) {
                return false;
            }
            continue;
        }
        // Only the last name may be missing, and only a name that DOS could create. A point at its end
        // is an empty extension, as on DOS.
        if (wanted[i].ends_with('.') && wanted[i].find('.') + 1 == wanted[i].size()) {
            wanted[i].pop_back();
        }
        if (!last || !IsShortName(wanted[i])) {
            return false;
        }
        // IsShortName has admitted ASCII only, so the name needs no conversion to UTF-8. The host
        // keeps the caller's case; only the DOS name is upper-cased.
        found.host /= wanted[i];
        found.components.push_back(wanted[i]);
        AnsiUpper(found.components.back().data());
        found.exists = false;
    }

    // The last word on the way out: whatever the names did, the file must lie in the drive's folder.
    std::error_code error;
    if (found.exists) {
        // canonical follows every link, so the test is on the real place. It also sets the error,
        // which is therefore read last.
        if (!IsInside(*drive, std::filesystem::canonical(found.host, error)) || error) {
            return false;
        }
    } else {
        // A missing file has no canonical path, so its parent is tested in its place.
        const std::filesystem::path parent = std::filesystem::canonical(found.host.parent_path(), error);
        if (error || !IsInside(*drive, parent) || IsOnHost(*drive, parent, found.host.filename().string())) {
            return false;
        }
    }
    *resolved = std::move(found);
    return true;
}

std::string DosPathText(const HostPath& path) {
    std::string text{path.drive->letter, ':', '\\'};
    for (std::size_t i = 0; i < path.components.size(); ++i) {
        text += (i == 0 ? "" : "\\") + path.components[i];
    }
    return text;
}

} // namespace dos

using namespace dos;

bool MapDrive(char letter, const std::filesystem::path& folder, DriveKind kind, std::string* error) {
    const int index = AnsiUpperChar(letter) - 'A';
    if (index < 0 || index >= kDriveCount) {
        *error = std::string("no drive letter: ") + letter;
        return false;
    }
    std::error_code failure;
    // IsInside compares folders element by element with canonical paths, so the drive's folder
    // must be canonical too.
    std::filesystem::path canonical = std::filesystem::canonical(folder, failure);
    if (failure || !std::filesystem::is_directory(canonical, failure)) {
        *error = folder.string() + ": not a directory";
        return false;
    }
    // Mapping a letter again replaces its entry, and the empty list puts its current directory
    // back at the root.
    Table().drives[index] = Drive{static_cast<char>('A' + index), std::move(canonical), kind, {}};
    return true;
}

void UnmapAllDrives() {
    Table() = DriveTable{};
}

bool DosPathFromHost(const std::filesystem::path& file, std::string* dosPath) {
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::canonical(file, error);
    if (error) {
        return false;
    }
    // The lowest letter wins when folders nest: with C on /games and D on /games/cd, the file
    // /games/cd/A.TXT is found on C.
    for (int index = 0; index < kDriveCount; ++index) {
        const Drive* drive = FindDrive(index);
        if (drive == nullptr || !IsInside(*drive, canonical)) {
            continue;
        }
        HostPath path{FindDrive(index), {}, drive->folder, true};
        auto rest = canonical.begin();
        // Skips the elements that the folder itself accounts for; /srv/dos has three, the root
        // among them.
        std::advance(rest, std::distance(drive->folder.begin(), drive->folder.end()));
        for (; rest != canonical.end(); ++rest) {
            const std::string name = rest->string();
            const std::vector<NamedEntry> entries = ReadDirectory(*drive, path.host);
            const auto entry = std::find_if(entries.begin(), entries.end(),
                                            [&](const NamedEntry& e) { return e.hostName == name; });
            // ReadDirectory leaves out what DOS may not reach, and such a file has no DOS path.
            if (entry == entries.end()) {
                return false;
            }
            path.host /= name;
            path.components.push_back(entry->dosName);
        }
        *dosPath = DosPathText(path);
        return true;
    }
    return false;
}

// Drives count from 0 here, whereas DosSetDrive counts from 1.
UINT GetDriveType(int drive) {
    const Drive* found = FindDrive(drive);
    if (found == nullptr) {
        return 0;
    }
    switch (found->kind) {
    case DriveKind::Floppy:
        return DRIVE_REMOVABLE;
    case DriveKind::Hard:
    case DriveKind::Ram:
        return DRIVE_FIXED;
    case DriveKind::CdRom:
    // A CD-ROM drive looks like a network drive here; CdRomDriveCheck tells them apart.
    case DriveKind::Network:
        return DRIVE_REMOTE;
    }
    return 0;
}

int DosGetDrive() {
    return CurrentDriveIndex() + 1;
}

bool DosSetDrive(int drive) {
    if (FindDrive(drive - 1) == nullptr) {
        return false;
    }
    Table().current = drive - 1;
    return true;
}

namespace {

// The block in the layout of the generic IOCTL: special functions, device type, device attributes,
// cylinders, media type, then the BIOS parameter block.
struct [[gnu::packed]] DeviceParameters {
    // Packing matters from bytesPerSector on: it lies at offset 7, where alignment would move it
    // to 8.
    BYTE specialFunctions = 0;
    BYTE deviceType = 0;
    WORD deviceAttributes = 0;
    WORD cylinders = 0;
    BYTE mediaType = 0;
    WORD bytesPerSector = 512;
    BYTE sectorsPerCluster = 1;
    WORD reservedSectors = 1;
    BYTE fats = 2;
    WORD rootEntries = 0;
    // Zero when the count does not fit 16 bits; largeSectors then holds it. The floppy's fits: 80
    // cylinders * 2 heads * 18 sectors = 2880.
    WORD sectors = 0;
    BYTE mediaDescriptor = 0;
    WORD sectorsPerFat = 0;
    WORD sectorsPerTrack = 0;
    WORD heads = 0;
    DWORD hiddenSectors = 0;
    DWORD largeSectors = 0;
    BYTE reserved[6] = {};
};
static_assert(sizeof(DeviceParameters) == 38);

// A 3.5-inch 1.44 MB floppy drive and a 500 MB hard disk. RAM disks, CD-ROM and network drives do not
// answer the call.
constexpr DeviceParameters kFloppy{0, DOS_DEVICE_FLOPPY_1440, 0, 80, 0, 512, 1, 1, 2, 224, 2880, 0xF0, 9, 18,
                                   2};
// 1024 cylinders * 16 heads * 63 sectors = 1032192, less the 63 hidden sectors leaves 1032129.
constexpr DeviceParameters kHardDisk{
    0, DOS_DEVICE_FIXED_DISK, 1, 1024, 0, 512, 16, 1, 2, 512, 0, 0xF8, 250, 63, 16, 63, 1032129};

} // namespace

bool DosGetDeviceParameters(int drive, std::span<BYTE> block) {
    const Drive* found = FindDrive(drive == 0 ? CurrentDriveIndex() : drive - 1);
    const DeviceParameters* parameters = nullptr;
    if (found != nullptr && found->kind == DriveKind::Floppy) {
        parameters = &kFloppy;
    } else if (found != nullptr && found->kind == DriveKind::Hard) {
        parameters = &kHardDisk;
    } else {
        return false;
    }
    // A block shorter than the structure receives only its beginning.
    std::memcpy(block.data(), parameters, std::min(block.size(), sizeof *parameters));
    return true;
}

WORD CdRomDriveCheck(int drive, WORD* signature) {
    bool installed = false;
    for (int index = 0; index < kDriveCount; ++index) {
        installed = installed || (FindDrive(index) != nullptr && FindDrive(index)->kind == DriveKind::CdRom);
    }
    if (!installed) {
        return 0;
    }
    // The signature is written as soon as some drive is a CD-ROM, even when the one asked about is
    // not.
    if (signature != nullptr) {
        *signature = CDROM_EXTENSION_SIGNATURE;
    }
    const Drive* found = FindDrive(drive);
    return found != nullptr && found->kind == DriveKind::CdRom ? 1 : 0;
}

bool DosGetCurrentDirectory(int drive, char* buffer, int size) {
    const Drive* found = FindDrive(drive == 0 ? CurrentDriveIndex() : drive - 1);
    if (found == nullptr || buffer == nullptr) {
        return false;
    }
    HostPath path{const_cast<Drive*>(found), found->current, {}, true};
    const std::string text = DosPathText(path);
    // The terminating zero needs room as well: "C:\DOS" has 6 characters and takes a size of 7.
    // The signed comparison also turns away negative sizes.
    if (static_cast<int>(text.size()) >= size) {
        return false;
    }
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return true;
}

bool DosChangeDirectory(const char* path) {
    HostPath resolved;
    std::error_code error;
    if (!ResolveDosPath(path, &resolved) || !resolved.exists ||
        !std::filesystem::is_directory(resolved.host, error)) {
        return false;
    }
    // This sets the directory of the drive named in the path and leaves the current drive alone:
    // "D:\GAMES" changes D even while C is current.
    resolved.drive->current = resolved.components;
    return true;
}
