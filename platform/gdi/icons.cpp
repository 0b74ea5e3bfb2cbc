// Icons: a colour image and an AND mask, drawn as (destination AND mask) XOR colours.
#include "platform/gdi/dib.h"
#include "platform/gdi/objects.h"
#include "platform/module.h"

#include <algorithm>

// An image that cannot be decoded gives an empty handle and adds nothing to the table. Both images
// are moved in, so the icon does not depend on packedIcon afterwards.
HICON CreateIconFromDib(std::span<const BYTE> packedIcon) {
    std::optional<DibImage> dib = DecodeDib(packedIcon, true);
    if (!dib) {
        return {};
    }
    return TheGdi().icons.Add(IconObject{std::move(dib->color), std::move(*dib->mask)});
}

bool DestroyIcon(HICON icon) {
    return TheGdi().icons.Remove(icon);
}

SIZE GetIconSize(HICON icon) {
    const IconObject* object = TheGdi().icons.Find(icon);
    return object ? SIZE{object->color.width, object->color.height} : SIZE{};
}

bool DrawIcon(HDC dc, int x, int y, HICON icon) {
    const IconObject* object = TheGdi().icons.Find(icon);
    const std::optional<Target> target = TargetOf(dc);
    if (object == nullptr || !FindDc(dc)) {
        return false;
    }
    // A valid DC that can reach no pixels at the moment counts as success; only an unknown icon or
    // DC fails.
    if (!target) {
        return true;
    }
    const POINT at = target->ToCanvas(POINT{x, y});
    const RECT area =
        Intersection(RectAt(at.x, at.y, object->color.width, object->color.height), target->canvas.Bounds());
    std::vector<Pixel> colors;
    ForEachClipped(target->clip, area, [&](const RECT& part) {
        const int n = Width(part);
        colors.resize(static_cast<std::size_t>(n));
        for (int row = part.top; row < part.bottom; ++row) {
            // Skips what the clip cut off the icon. A 32 wide icon at x = -5 starts at column 5,
            // so its row 2 begins at 2 * 32 + 5 = 69.
            const std::size_t first =
                static_cast<std::size_t>(row - at.y) * object->color.width + (part.left - at.x);
            Pixel* destination = target->canvas.Row(row) + part.left;
            // The AND must come first: black mask pixels clear the destination, so the XOR then
            // leaves the plain colour there. Where the mask is white, a black colour keeps the
            // destination and a white one inverts it.
            ApplyRop(0x88, destination, object->mask.pixels.data() + first, nullptr, n); // SRCAND
            std::transform(object->color.pixels.begin() + static_cast<std::ptrdiff_t>(first),
                           object->color.pixels.begin() + static_cast<std::ptrdiff_t>(first) + n,
                           colors.begin(), [&](Pixel pixel) { return target->canvas.Fit(pixel); });
            ApplyRop(0x66, destination, colors.data(), nullptr, n); // SRCINVERT
        }
    });
    return true;
}

HICON LoadIcon(HINSTANCE module, const char* name) {
    const ResourceId id = ResourceIdOf(name);
    // Each successful call adds a new icon, even for the same name, and each needs its own
    // DestroyIcon.
    return id ? CreateIconFromDib(FindResource(module, ResourceType::Icon, id)) : HICON{};
}
