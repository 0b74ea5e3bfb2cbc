// DOS: drives as folders of the real file system, current directories, file facts.
//
// A drive is a folder; nothing outside it can be named ("..", "/" and links that leave it are refused).
// Names match without regard to case; a name that is not 8.3 has a stable alias. The current drive and
// directories are the platform's own: the process's working directory is never changed.
#pragma once

#include "platform/types.h"

#include <filesystem>
#include <string>

enum class DriveKind { Hard, Floppy, Ram, CdRom, Network };

// Makes a folder drive letter (A..Z). Fails with a reason when the folder is not a directory.
bool MapDrive(char letter, const std::filesystem::path& folder, DriveKind kind, std::string* error);
void UnmapAllDrives();

// The DOS name of a host file on a mapped drive ("C:\DOCS\LONGNA~1.TXT"); false when it is on none.
bool DosPathFromHost(const std::filesystem::path& file, std::string* dosPath);
