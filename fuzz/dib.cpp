// Bitmaps and icons from bytes that anyone may have written.
#include "platform/gdi.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const BYTE> bytes(data, size);
    if (const HBITMAP bitmap = CreateBitmapFromDib(bytes)) {
        // Goes on to use the bitmap, so that bytes which creation accepted are also put to work.
        const HBRUSH brush = CreatePatternBrush(bitmap);
        DeleteObject(brush);
        DeleteObject(bitmap);
    }
    if (const HICON icon = CreateIconFromDib(bytes)) {
        // A memory DC gives the icon somewhere to be drawn without a window.
        const HDC dc = CreateCompatibleDC({});
        DrawIcon(dc, 0, 0, icon);
        DeleteDC(dc);
        DestroyIcon(icon);
    }
    return 0;
}
