// Picture files (.bmp and .ico) as host pictures, held by the properties that name them.
#include "host/internal.h"

#include <fstream>
#include <iterator>

namespace host::detail {
namespace {

std::uint32_t ReadLe32(const std::vector<BYTE>& bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

} // namespace

HPIC LoadPicture(Host::State* host, const std::filesystem::path& file, const std::string& source,
                 Failure* failure) {
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
        if (failure != nullptr) {
            *failure = {file.string(), "no such picture"};
        }
        return HPIC{};
    }
    const std::vector<BYTE> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto fail = [&](const std::string& what) {
        if (failure != nullptr) {
            *failure = {file.string(), what};
        }
        return HPIC{};
    };
    if (!in.good() && !in.eof()) {
        return fail("cannot read the picture");
    }
    if (bytes.empty()) {
        return fail("the picture is empty");
    }
    PIC pic;
    constexpr std::size_t kFileHeader = 14;
    if (bytes.size() > kFileHeader && bytes[0] == 'B' && bytes[1] == 'M') {
        pic.picType = PICTYPE_BITMAP;
        pic.bitmap = CreateBitmapFromDib(std::span(bytes).subspan(kFileHeader));
        if (!pic.bitmap) {
            return fail("a malformed bitmap");
        }
    } else if (bytes.size() >= 6 + 16 && bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 1 && bytes[3] == 0 &&
               (bytes[4] | bytes[5] << 8) > 0) {
        const std::uint32_t size = ReadLe32(bytes, 6 + 8);
        const std::uint32_t offset = ReadLe32(bytes, 6 + 12);
        if (offset > bytes.size() || size > bytes.size() - offset) {
            return fail("a malformed icon");
        }
        pic.picType = PICTYPE_ICON;
        pic.icon = CreateIconFromDib(std::span(bytes).subspan(offset, size));
        if (!pic.icon) {
            return fail("a malformed icon");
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
