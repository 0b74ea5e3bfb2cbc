// Reading device-independent bitmaps, which arrive from files and resources and so are not trusted.
#pragma once

#include "platform/gdi/raster.h"

#include <optional>
#include <span>

// The largest picture a DIB may describe; a header may claim anything.
constexpr long long kMaxDibPixels = 1LL << 22;

struct DibImage {
    Image color;
    std::optional<Image> mask; // icons: the AND mask, white where the destination shows through
};

// A packed DIB: header, colour table, rows. An icon holds its colours and then its one-bit mask, the
// header's height counting both. Empty for anything malformed.
std::optional<DibImage> DecodeDib(std::span<const BYTE> packed, bool icon);
