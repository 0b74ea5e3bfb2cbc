// The drive table and path resolution, for the platform's DOS, profile and version code.
#pragma once

#include "platform/dos.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace dos {

struct Drive {
    char letter = 'A';
    std::filesystem::path folder; // canonical: links resolved
    DriveKind kind = DriveKind::Hard;
    std::vector<std::string> current; // the current directory, as DOS names from the root
};

// 0 = A; null when the drive is not mapped.
Drive* FindDrive(int index);
int CurrentDriveIndex();

// A DOS path taken apart and found on the host.
struct HostPath {
    Drive* drive = nullptr;
    std::vector<std::string> components; // DOS names from the root
    std::filesystem::path host;
    bool exists = false; // false: only its last component is missing, and it is a valid 8.3 name
};

// False when the path names nothing that may be reached: no drive, a missing directory, a name DOS
// cannot hold, or a way out of the drive's folder.
bool ResolveDosPath(const char* dosPath, HostPath* resolved);

// "C:\DOS\README.TXT" of a resolved path.
std::string DosPathText(const HostPath& path);

// One entry of a host directory and the DOS name that it goes by for the rest of the run.
struct NamedEntry {
    std::string hostName;
    std::string dosName;
};
// Every entry that can be reached from the drive: files and directories, no link that leaves it.
std::vector<NamedEntry> ReadDirectory(const Drive& drive, const std::filesystem::path& directory);

// The entry that a DOS component names: by its DOS name first, then by its own, without regard to case.
std::optional<NamedEntry> FindEntry(const Drive& drive, const std::filesystem::path& directory,
                                    std::string_view component);

// Whether a name meets a host entry of the folder, ASCII case aside, whether DOS shows it or not: such
// as a dangling link, which would create a file wherever it points, or a pipe.
bool IsOnHost(const Drive& drive, const std::filesystem::path& directory, std::string_view name);

// A Windows-1252 text in UTF-8, as the host names files; empty where it cannot be converted.
std::string Utf8FromAnsi(std::string_view ansi);

// Whether a DOS component names an entry: by its DOS name or by its own, without regard to case.
bool IsNamedBy(const NamedEntry& entry, std::string_view component);

// Whether a name is already 8.3 (ASCII, one point at most and not at its end, 1 to 8 and 0 to 3
// characters of the set DOS allows); case does not matter.
bool IsShortName(std::string_view name);

// Whether a canonical path lies within the drive's folder.
bool IsInside(const Drive& drive, const std::filesystem::path& canonical);

} // namespace dos
