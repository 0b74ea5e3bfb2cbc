// DOS: drives as folders of the real file system, current directories, file facts.
//
// A drive is a folder; nothing outside it can be named ("..", "/" and links that leave it are refused).
// Names match without regard to case; a name that is not 8.3 has a stable alias. The current drive and
// directories are the platform's own: the process's working directory is never changed.
//
// Drives are numbered as the DOS call they stand for numbers them: where a function says "1 = A", 0
// means the current drive.
#pragma once

#include "platform/types.h"

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

enum class DriveKind { Hard, Floppy, Ram, CdRom, Network };

// Makes a folder drive letter (A..Z). Fails with a reason when the folder is not a directory.
bool MapDrive(char letter, const std::filesystem::path& folder, DriveKind kind, std::string* error);
void UnmapAllDrives();

// The DOS name of a host file on a mapped drive ("C:\DOCS\LONGNA~1.TXT"); false when it is on none.
bool DosPathFromHost(const std::filesystem::path& file, std::string* dosPath);

// ---- Drives --------------------------------------------------------------------------------------

constexpr UINT DRIVE_REMOVABLE = 2;
constexpr UINT DRIVE_FIXED = 3;
constexpr UINT DRIVE_REMOTE = 4;

// 0 = A. Floppies are removable; hard and RAM disks fixed; CD-ROM and network drives remote, as the
// CD-ROM extension makes them. 0 for a drive that is not there.
UINT GetDriveType(int drive);

// 1 = A. The current drive is C: until it is changed.
int DosGetDrive();
// False, and nothing changes, when the drive is not there.
bool DosSetDrive(int drive);

// The generic IOCTL "get device parameters" (1 = A): writes the device-parameter block, at most
// block.size() bytes, and answers true, as DOS does when it clears the carry flag. Only floppies answer;
// the block of every other drive kind stays as it was.
constexpr BYTE DOS_DEVICE_FIXED_DISK = 5;
constexpr BYTE DOS_DEVICE_FLOPPY_1440 = 7;
bool DosGetDeviceParameters(int drive, std::span<BYTE> block);

// The CD-ROM extension's drive check (0 = A): answers what AX would hold, non-zero for one of its drives,
// and sets *signature to 0xADAD when the extension is installed, that is when a CD-ROM drive is mapped;
// otherwise it leaves it alone.
constexpr WORD CDROM_EXTENSION_SIGNATURE = 0xADAD;
WORD CdRomDriveCheck(int drive, WORD* signature);

// ---- Directories ---------------------------------------------------------------------------------

// The current directory of a drive (1 = A) with its drive: "C:\DOS", "C:\" at the root. False when the
// drive is not there or the buffer is too small.
bool DosGetCurrentDirectory(int drive, char* buffer, int size);
// Makes a directory the current one of its drive (the path's own, or the current drive); the current
// drive stays. False when the path names no directory.
bool DosChangeDirectory(const char* path);

// ---- Files ---------------------------------------------------------------------------------------

constexpr BYTE DOS_ATTRIBUTE_READONLY = 0x01;
constexpr BYTE DOS_ATTRIBUTE_HIDDEN = 0x02;
constexpr BYTE DOS_ATTRIBUTE_SYSTEM = 0x04;
constexpr BYTE DOS_ATTRIBUTE_DIRECTORY = 0x10;
constexpr BYTE DOS_ATTRIBUTE_ARCHIVE = 0x20;

// Date: bits 0-4 the day, 5-8 the month, 9-15 the year after 1980. Time: bits 0-4 the seconds halved,
// 5-10 the minutes, 11-15 the hours. Local time.
struct DosStamp {
    WORD date = 0;
    WORD time = 0;

    friend constexpr bool operator==(const DosStamp&, const DosStamp&) = default;
};

// What the C run time's stat reports.
struct DosFileStatus {
    bool directory = false;
    LONG size = 0; // stops at 2147483647
    DosStamp written;
};
bool DosGetFileStatus(const char* path, DosFileStatus* status);

// Attributes of a file or directory; a directory reports DOS_ATTRIBUTE_DIRECTORY besides its own.
bool DosGetFileAttributes(const char* path, BYTE* attributes);
// Sets read-only, hidden, system and archive; the directory bit cannot be changed.
bool DosSetFileAttributes(const char* path, BYTE attributes);

// Files opened by DOS handle. Every open file is counted by the census until it is closed.
using HFILE = Handle<struct FileTag>;
constexpr BYTE DOS_OPEN_READ = 0;
constexpr BYTE DOS_OPEN_WRITE = 1;
constexpr BYTE DOS_OPEN_READ_WRITE = 2;
HFILE DosOpen(const char* path, BYTE mode); // 0 when it cannot be opened
void DosClose(HFILE file);
bool DosGetFileTime(HFILE file, DosStamp* stamp);
// A stamp that is no calendar day (the 31st of February) is kept for the file beside its real time.
bool DosSetFileTime(HFILE file, DosStamp stamp);

// ---- Finding files -------------------------------------------------------------------------------

// One directory entry as find-first reports it.
struct DosFoundFile {
    char name[13] = {}; // 8.3, upper case: the alias of a long name
    BYTE attributes = 0;
    DosStamp written;
    LONG size = 0;
};

// The entries of a directory that match a pattern ("C:\DOS\*.TXT", "*.*"; '?' and '*' work on the name
// and the extension apart, as DOS's do). Files that are read-only or archive are always found; hidden,
// system and directory entries only when the attributes ask for them. "." and ".." are found in every
// directory but a root. An unreadable directory has no entries.
std::vector<DosFoundFile> DosListDirectory(const char* pattern, BYTE attributes);

// The same, one entry at a time. The search state lives in the record, as it lived in the transfer area.
struct DosFindData : DosFoundFile {
    std::vector<DosFoundFile> pending;
};
bool DosFindFirst(const char* pattern, BYTE attributes, DosFindData* found);
bool DosFindNext(DosFindData* found);
