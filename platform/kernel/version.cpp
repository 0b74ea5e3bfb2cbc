// What the system says about itself.
#include "platform/kernel.h"

#include <cstring>

namespace {

constexpr char kWindowsDirectory[] = "C:\\WINDOWS";
// The high word names the DOS underneath: 5.00.
constexpr DWORD kDosVersion = 0x0500;

BYTE major = 3;
BYTE minor = 10;

} // namespace

DWORD GetVersion() {
    return DWORD{major} | DWORD{minor} << 8 | kDosVersion << 16;
}

void SetWindowsVersion(BYTE newMajor, BYTE newMinor) {
    major = newMajor;
    minor = newMinor;
}

int GetWindowsDirectory(char* buffer, int size) {
    constexpr int length = sizeof kWindowsDirectory - 1;
    if (buffer == nullptr || size <= length) {
        return length + 1; // the size that it needs
    }
    std::memcpy(buffer, kWindowsDirectory, length + 1);
    return length;
}
