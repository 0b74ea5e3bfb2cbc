// Drawing objects: their table, the stock ones, selection and deletion.
#include "platform/gdi/objects.h"

#include "platform/gdi/fonts.h"
#include "platform/user.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// strncpy pads a short name with zeros but writes at most LF_FACESIZE - 1 characters, so the last
// byte keeps the value LOGFONT gave it.
LOGFONT StockFont(const char* face, int height, BYTE pitch) {
    LOGFONT font;
    font.lfHeight = height;
    font.lfPitchAndFamily = pitch;
    std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
    return font;
}

// Goes to the table directly instead of through AddObject, so stock objects are not in the
// tallies. The table comes in as a parameter because TheGdi() is still being initialised at this
// point and must not be entered again.
HGDIOBJ AddStock(Gdi& gdi, GdiObject object) {
    return gdi.objects.AddPermanent(std::move(object));
}

void MakeStockObjects(Gdi& gdi) {
    const auto brush = [&](COLORREF color, int style = BS_SOLID) {
        return AddStock(gdi, {BrushObject{style, color, {}}});
    };
    const auto pen = [&](int style, COLORREF color) { return AddStock(gdi, {PenObject{style, 1, color}}); };
    gdi.stock[WHITE_BRUSH] = brush(RGB(255, 255, 255));
    gdi.stock[LTGRAY_BRUSH] = brush(RGB(192, 192, 192));
    gdi.stock[GRAY_BRUSH] = brush(RGB(128, 128, 128));
    gdi.stock[DKGRAY_BRUSH] = brush(RGB(64, 64, 64));
    gdi.stock[BLACK_BRUSH] = brush(RGB(0, 0, 0));
    gdi.stock[NULL_BRUSH] = brush(0, BS_NULL);
    gdi.stock[WHITE_PEN] = pen(PS_SOLID, RGB(255, 255, 255));
    gdi.stock[BLACK_PEN] = pen(PS_SOLID, RGB(0, 0, 0));
    gdi.stock[NULL_PEN] = pen(PS_NULL, 0);
    gdi.stock[ANSI_FIXED_FONT] = AddStock(gdi, {FontObject{StockFont("Courier", -13, FIXED_PITCH)}});
    gdi.stock[ANSI_VAR_FONT] = AddStock(gdi, {FontObject{StockFont(kDefaultFace, -11, VARIABLE_PITCH)}});
    gdi.stock[SYSTEM_FONT] = AddStock(gdi, {FontObject{StockFont(kDefaultFace, -11, VARIABLE_PITCH)}});
    // Kept outside the stock array, so GetStockObject cannot return it and IsStock has to test for
    // it separately.
    gdi.defaultBitmap =
        FromObject<HBITMAP>(AddStock(gdi, {BitmapObject{Image::Blank(1, 1, true, kWhite), {}}}));
}

bool IsStock(HGDIOBJ object) {
    const Gdi& gdi = TheGdi();
    return std::ranges::find(gdi.stock, object) != std::end(gdi.stock) ||
           object == ToObject(gdi.defaultBitmap);
}

const char* KindName(ObjectKind kind) {
    return TheGdi().TallyOf(kind).Kind();
}

// Moves one selection from the old object to the new one and returns the old handle. The
// replacement must be in the table, since its lookup is not tested; SelectObject has already found
// it. The old handle may be empty. Selecting the same object again takes its count from 1 to 0 and
// back to 1.
template <class H>
H Swap(H& slot, H replacement) {
    const H previous = slot;
    if (GdiObject* old = TheGdi().objects.Find(ToObject(previous))) {
        --old->selections;
    }
    ++TheGdi().objects.Find(ToObject(replacement))->selections;
    slot = replacement;
    return previous;
}

HGDIOBJ SelectBitmap(HDC dc, Dc& record, HBITMAP bitmap, BitmapObject& object) {
    Gdi& gdi = TheGdi();
    const bool shared = bitmap == gdi.defaultBitmap;
    // Window DCs take no bitmap, and a bitmap can be in only one DC at a time. The default bitmap
    // is exempt because memory DCs share it, so its selectedInto is never set here.
    if (record.window || (!shared && object.selectedInto && object.selectedInto != dc)) {
        return {};
    }
    // The old bitmap is released before the new one is marked. When both are the same bitmap, the
    // reverse order would leave it selected but with no owner recorded, and a second DC could take
    // it.
    if (auto* old = FindObject<BitmapObject>(record.state.bitmap);
        old && record.state.bitmap != gdi.defaultBitmap) {
        old->selectedInto = {};
    }
    if (!shared) {
        object.selectedInto = dc;
    }
    return ToObject(Swap(record.state.bitmap, bitmap));
}

} // namespace

Tally& Gdi::TallyOf(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::Pen:
        return pens;
    case ObjectKind::Brush:
        return brushes;
    case ObjectKind::Font:
        return fonts;
    case ObjectKind::Bitmap:
        return bitmaps;
    case ObjectKind::Region:
        break;
    }
    // Regions leave the switch to end here, so every path returns a tally.
    return regions;
}

// Built at the first call, with the stock objects in place before any caller sees the reference.
Gdi& TheGdi() {
    static Gdi* gdi = [] {
        static Gdi instance;
        MakeStockObjects(instance);
        return &instance;
    }();
    return *gdi;
}

HGDIOBJ AddObject(GdiObject object) {
    Gdi& gdi = TheGdi();
    // Read before the object is moved into the table. The tally goes up only if a handle was
    // given, and DeleteObject takes it down again.
    const ObjectKind kind = object.Kind();
    const HGDIOBJ handle = gdi.objects.Add(std::move(object));
    if (handle) {
        gdi.TallyOf(kind).Add();
    }
    return handle;
}

void HoldObjects(const DcState& state, int delta) {
    for (const HGDIOBJ handle :
         {ToObject(state.pen), ToObject(state.brush), ToObject(state.font), ToObject(state.bitmap)}) {
        // Empty handles are skipped, such as the bitmap in a state fresh from DefaultDcState. The
        // clip needs no count because the state holds a Region of its own, not a handle.
        if (GdiObject* object = TheGdi().objects.Find(handle)) {
            object->selections += delta;
        }
    }
}

// Fills in handles without raising any selection count; HoldObjects does that. The bitmap stays
// empty.
DcState DefaultDcState() {
    const Gdi& gdi = TheGdi();
    DcState state;
    state.pen = FromObject<HPEN>(gdi.stock[BLACK_PEN]);
    state.brush = FromObject<HBRUSH>(gdi.stock[WHITE_BRUSH]);
    state.font = FromObject<HFONT>(gdi.stock[SYSTEM_FONT]);
    return state;
}

HGDIOBJ GetStockObject(int index) {
    // The upper bound is inclusive because the array has DEFAULT_PALETTE + 1 entries. Indexes that
    // MakeStockObjects does not fill give an empty handle.
    return index >= 0 && index <= DEFAULT_PALETTE ? TheGdi().stock[index] : HGDIOBJ{};
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ handle) {
    Dc* record = FindDc(dc);
    GdiObject* object = TheGdi().objects.Find(handle);
    if (record == nullptr || object == nullptr) {
        return {};
    }
    DcState& state = record->state;
    switch (object->Kind()) {
    case ObjectKind::Pen:
        return ToObject(Swap(state.pen, FromObject<HPEN>(handle)));
    case ObjectKind::Brush:
        return ToObject(Swap(state.brush, FromObject<HBRUSH>(handle)));
    case ObjectKind::Font:
        return ToObject(Swap(state.font, FromObject<HFONT>(handle)));
    case ObjectKind::Bitmap:
        return SelectBitmap(dc, *record, FromObject<HBITMAP>(handle), std::get<BitmapObject>(object->data));
    case ObjectKind::Region:
        // A region becomes the DC's clip and replaces no selected handle, so the empty result
        // below does not signal failure in this case.
        SelectClipRgn(dc, FromObject<HRGN>(handle));
        break;
    }
    return {};
}

bool DeleteObject(HGDIOBJ handle) {
    Gdi& gdi = TheGdi();
    const GdiObject* object = gdi.objects.Find(handle);
    if (object == nullptr) {
        return gdi.objects.Remove(handle); // reports a stale handle
    }
    // Tested before the selection count, so deleting a stock object succeeds and does nothing,
    // even while a DC holds it.
    if (IsStock(handle)) {
        return true;
    }
    // Removing it now would leave a DC or a saved state with a dead handle. The caller must select
    // something else first.
    if (object->selections > 0) {
        ReportMisuse(KindName(object->Kind()), "deleted while selected");
        return false;
    }
    // The kind is needed for the tally, so this comes before Remove, after which object must not
    // be used.
    gdi.TallyOf(object->Kind()).Remove();
    return gdi.objects.Remove(handle);
}

int GetObject(HGDIOBJ handle, int size, void* out) {
    const GdiObject* object = TheGdi().objects.Find(handle);
    if (object == nullptr || size < 0) {
        return 0;
    }
    // With no buffer the result is the full size needed; otherwise the value is cut to size bytes
    // and the number copied is returned.
    const auto copy = [&](const auto& value) {
        const int bytes = std::min(size, static_cast<int>(sizeof value));
        if (out == nullptr) {
            return static_cast<int>(sizeof value);
        }
        std::memcpy(out, &value, static_cast<std::size_t>(bytes));
        return bytes;
    };
    if (const auto* bitmap = std::get_if<BitmapObject>(&object->data)) {
        const Image& image = bitmap->image;
        BITMAP info;
        info.bmWidth = image.width;
        info.bmHeight = image.height;
        info.bmBitsPixel = image.monochrome ? 1 : 24;
        // Rows are reported in whole 16-bit words: 17 monochrome pixels give (17 + 15) / 16 * 2 =
        // 4 bytes, and 10 pixels at 24 bits give (240 + 15) / 16 * 2 = 30.
        info.bmWidthBytes = (image.width * info.bmBitsPixel + 15) / 16 * 2;
        return copy(info);
    }
    if (const auto* font = std::get_if<FontObject>(&object->data)) {
        return copy(font->logical);
    }
    return 0;
}

// ---- Pens and brushes ----------------------------------------------------------------------------

HPEN CreatePen(int style, int width, COLORREF color) {
    if (style < PS_SOLID || style > PS_INSIDEFRAME) {
        style = PS_SOLID;
    }
    // A width of 0 or less becomes 1, and only the low 24 bits of the colour are kept: 0x020000FF
    // becomes 0x0000FF.
    return FromObject<HPEN>(AddObject({PenObject{style, std::max(width, 1), color & 0xFFFFFF}}));
}

HBRUSH CreateSolidBrush(COLORREF color) {
    return FromObject<HBRUSH>(AddObject({BrushObject{BS_SOLID, color & 0xFFFFFF, {}}}));
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
    const BitmapObject* source = FindObject<BitmapObject>(bitmap);
    // An empty image is refused because Paint::Row takes coordinates modulo the tile's width and
    // height, and zero would be a division by zero.
    if (source == nullptr || source->image.width == 0 || source->image.height == 0) {
        return {};
    }
    return FromObject<HBRUSH>(AddObject({BrushObject{BS_PATTERN, 0, source->image}}));
}

POINT SetBrushOrg(HDC dc, int x, int y) {
    Dc* record = FindDc(dc);
    if (record == nullptr) {
        return {};
    }
    return std::exchange(record->state.brushOrg, POINT{x, y});
}

std::optional<Paint> PaintOf(const Target& target, HBRUSH brush) {
    // Small values are system colours plus one, so 1 means colour index 0. They are recognised
    // before the object table is asked.
    if (brush.value >= 1 && brush.value <= COLOR_COUNT) {
        return Paint::Solid(target.canvas.Fit(ToPixel(GetSysColor(brush.value - 1))));
    }
    const BrushObject* object = FindObject<BrushObject>(brush);
    if (object == nullptr || object->style == BS_NULL) {
        return std::nullopt;
    }
    if (object->style != BS_PATTERN) {
        return Paint::Solid(target.Fit(object->color));
    }
    const Image& pattern = object->pattern;
    const DcState& state = target.State();
    Paint paint;
    paint.width = pattern.width;
    paint.height = pattern.height;
    // The tile is anchored in canvas coordinates and ignores the viewport origin: a target origin
    // of (100, 50) with a brush origin of (3, 0) gives (103, 50).
    paint.anchor = {target.origin.x + state.brushOrg.x, target.origin.y + state.brushOrg.y};
    paint.tile.resize(pattern.pixels.size());
    const Pixel zero = target.Fit(state.textColor);
    const Pixel one = target.Fit(state.bkColor);
    std::ranges::transform(pattern.pixels, paint.tile.begin(), [&](Pixel pixel) {
        // A monochrome pattern has no colours of its own: black pixels take the DC's text colour
        // and the others its background colour, both as they are when the paint is made.
        return pattern.monochrome ? (pixel == kBlack ? zero : one) : target.canvas.Fit(pixel);
    });
    return paint;
}
