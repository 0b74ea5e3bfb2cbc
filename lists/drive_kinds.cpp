#include "lists/drive_kinds.h"

#include "platform/dos.h"

#include <algorithm>
#include <array>

namespace {

// The part of the block that is zeroed before the call, so that its special-functions byte asks for
// the drive's default parameters.
constexpr std::size_t kZeroed = 32;

// The device type of the block, or -1 when the IOCTL fails.
int DeviceType(SHORT drive) {
    std::array<BYTE, 38> block;
    std::fill_n(block.begin(), kZeroed, BYTE{0});
    return DriveDeviceParams(drive, block) ? block[1] : -1;
}

} // namespace

BOOL DriveDeviceParams(SHORT drive, std::span<BYTE> block) {
    // DOS counts 1 for A:.
    return DosGetDeviceParameters(drive + 1, block) ? 1 : 0;
}

BOOL IsCdRomDrive(SHORT drive) {
    WORD signature = 0;
    const WORD answer = CdRomDriveCheck(drive, &signature);
    return signature == CDROM_EXTENSION_SIGNATURE && answer != 0 ? 1 : 0;
}

SHORT DriveIconCode(SHORT drive) {
    switch (GetDriveType(drive)) {
    case DRIVE_REMOVABLE:
        return 2;
    case DRIVE_FIXED:
        return DeviceType(drive) == DOS_DEVICE_FIXED_DISK ? 3 : 4;
    case DRIVE_REMOTE:
        return IsCdRomDrive(drive) ? 5 : 6;
    default:
        return 2;
    }
}

SHORT ClassifyDrive(SHORT drive) {
    switch (GetDriveType(drive)) {
    case DRIVE_REMOVABLE: {
        const int type = DeviceType(drive);
        if (type < 0) {
            return 1;
        }
        // Floppy drives of every size; 5, 6 and above 8 are fixed, tape and other removable media.
        return type <= 4 || type == 7 || type == 8 ? 5 : 1;
    }
    case DRIVE_FIXED:
        return DeviceType(drive) == DOS_DEVICE_FIXED_DISK ? 2 : 6;
    case DRIVE_REMOTE:
        return IsCdRomDrive(drive) ? 4 : 3;
    default:
        return 0;
    }
}
