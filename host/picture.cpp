// Picture files (.bmp and .ico) as host pictures, held by the properties that name them.
#include "host/file.h"
#include "host/internal.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string>
#include <system_error>

namespace host::detail {
namespace {

std::uint32_t ReadLe32(std::span<const BYTE> bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

constexpr std::size_t kFileHeader = 14;
constexpr std::uint32_t kCoreHeader = 12;
constexpr std::uint32_t kInfoHeader = 40;
constexpr std::uint32_t kBitfields = 3;
constexpr std::uint32_t kJpeg = 4;
constexpr std::uint32_t kPng = 5;
constexpr BYTE kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The platform draws at most 2^22 pixels a picture: at 32 bits, with an icon's mask and the headers.
constexpr std::size_t kMostPictureBytes = (std::size_t{1} << 22) * 4 + (std::size_t{1} << 22) / 8 + 64 * 1024;

std::uint16_t ReadLe16(std::span<const BYTE> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// The header and colour table that follow the file header, joined to the pixels where the file header
// says they start; empty when the offset lies inside the table or past the end. An offset of 0, which
// some writers leave, has them right after the table, where they were always read from.
std::vector<BYTE> PackedDib(std::span<const BYTE> bytes) {
    if (bytes.size() < kFileHeader + kCoreHeader) {
        return {};
    }
    std::uint64_t offset = ReadLe32(bytes, 10);
    const std::uint32_t header = ReadLe32(bytes, kFileHeader);
    std::uint64_t table = 0;
    if (header == kCoreHeader) {
        const unsigned bits = ReadLe16(bytes, kFileHeader + 10);
        table = bits <= 8 ? 3ULL << bits : 0;
    } else if (header >= kInfoHeader && bytes.size() >= kFileHeader + kInfoHeader) {
        const unsigned bits = ReadLe16(bytes, kFileHeader + 14);
        const std::uint32_t used = ReadLe32(bytes, kFileHeader + 32);
        // A plain header's bit fields follow it, before any colours.
        const bool fieldsAfter = header == kInfoHeader && ReadLe32(bytes, kFileHeader + 16) == kBitfields;
        table = (fieldsAfter ? 12 : 0) + 4ULL * (used != 0 ? used : bits <= 8 ? 1U << bits : 0);
    } else {
        return {};
    }
    const std::uint64_t start = kFileHeader + header + table;
    if (offset == 0) {
        offset = start;
    }
    if (offset < start || offset >= bytes.size()) {
        return {};
    }
    std::vector<BYTE> packed(bytes.begin() + kFileHeader, bytes.begin() + static_cast<std::ptrdiff_t>(start));
    packed.insert(packed.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset), bytes.end());
    return packed;
}

// A well-made picture of a kind the platform does not draw: a bitmap or an icon that holds a JPEG or
// PNG image. Named, so that it is not taken for a broken file.
std::string KindNotRead(std::span<const BYTE> bytes, bool icon) {
    if (icon) {
        return bytes.size() >= sizeof kPngSignature &&
                       std::equal(std::begin(kPngSignature), std::end(kPngSignature), bytes.begin())
                   ? "an icon whose image is a PNG, which is not read"
                   : "";
    }
    if (bytes.size() < kFileHeader + kInfoHeader || ReadLe32(bytes, kFileHeader) < kInfoHeader) {
        return "";
    }
    const std::uint32_t compression = ReadLe32(bytes, kFileHeader + 16);
    return compression == kJpeg || compression == kPng
               ? "a bitmap that holds a JPEG or PNG image, which is not read"
               : "";
}

} // namespace

HPIC LoadPicture(Host::State* host, const std::filesystem::path& file, const std::string& source,
                 Failure* failure) {
    const auto fail = [&](const std::string& what) {
        if (failure != nullptr) {
            *failure = {file.string(), what};
        }
        return HPIC{};
    };
    std::string text, error;
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) {
        return fail("no such picture");
    }
    if (!ReadRegularFile(file, kMostPictureBytes, &text, &error)) {
        return fail("cannot read the picture: " + error);
    }
    const std::span<const BYTE> bytes(reinterpret_cast<const BYTE*>(text.data()), text.size());
    if (bytes.empty()) {
        return fail("the picture is empty");
    }
    PIC pic;
    if (bytes.size() > kFileHeader && bytes[0] == 'B' && bytes[1] == 'M') {
        pic.picType = PICTYPE_BITMAP;
        const std::vector<BYTE> packed = PackedDib(bytes);
        pic.bitmap = packed.empty() ? HBITMAP{} : CreateBitmapFromDib(packed);
        if (!pic.bitmap) {
            const std::string kind = KindNotRead(bytes, false);
            return fail(kind.empty() ? "a malformed bitmap" : kind);
        }
    } else if (bytes.size() >= 6 + 16 && bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 1 && bytes[3] == 0 &&
               (bytes[4] | bytes[5] << 8) > 0) {
        const std::uint32_t size = ReadLe32(bytes, 6 + 8);
        const std::uint32_t offset = ReadLe32(bytes, 6 + 12);
        if (offset > bytes.size() || size > bytes.size() - offset) {
            return fail("a malformed icon");
        }
        pic.picType = PICTYPE_ICON;
        pic.icon = CreateIconFromDib(bytes.subspan(offset, size));
        if (!pic.icon) {
            const std::string kind = KindNotRead(bytes.subspan(offset, size), true);
            return fail(kind.empty() ? "a malformed icon" : kind);
        }
    } else {
        return fail("not a bitmap or an icon");
    }
    return host->pictures.Add({pic, 1, source});
}

void ReleasePicture(Host::State* host, HPIC picture) {
    PictureEntry* entry = host->pictures.Find(picture);
    if (entry == nullptr) {
        if (picture) {
            ReportMisuse("picture", "released twice");
        }
        return;
    }
    if (--entry->references > 0) {
        return;
    }
    if (entry->pic.picType == PICTYPE_BITMAP) {
        DeleteObject(entry->pic.bitmap);
    } else if (entry->pic.picType == PICTYPE_ICON) {
        DestroyIcon(entry->pic.icon);
    }
    host->pictures.Remove(picture);
}

} // namespace host::detail
