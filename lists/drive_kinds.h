// What kind of drive a letter stands for, from the Windows drive type and two DOS probes. Shared by the
// file lists, the file and drive combo box and the file-information control. Drives count from 0 for A:.
#pragma once

#include "platform/types.h"

#include <span>

// The generic IOCTL "get device parameters" into block (the whole DOS block: 38 bytes hold it); true
// when DOS clears the carry flag.
BOOL DriveDeviceParams(SHORT drive, std::span<BYTE> block);

// True when the CD-ROM extension is installed and claims the drive.
BOOL IsCdRomDrive(SHORT drive);

// The kind that the file lists' directory tree draws: 2 removable or unknown, 3 hard disk, 4 other
// fixed drive, 5 CD-ROM, 6 network.
SHORT DriveIconCode(SHORT drive);

// The kind of the file and drive combo box and of the file-information control: 0 unknown, 1 other
// removable, 2 hard disk, 3 network, 4 CD-ROM, 5 floppy, 6 other fixed drive.
SHORT ClassifyDrive(SHORT drive);
