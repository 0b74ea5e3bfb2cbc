// The records behind GDI's handles, and where a DC draws. Inside GDI only.
#pragma once

#include "platform/gdi.h"
#include "platform/gdi/raster.h"
#include "platform/handle_table.h"
#include "platform/internal/surface.h"

#include <optional>
#include <variant>

class FontFace;

struct PenObject {
    int style = PS_SOLID;
    int width = 1;
    COLORREF color = 0;
};

struct BrushObject {
    int style = BS_SOLID;
    COLORREF color = 0;
    Image pattern; // BS_PATTERN: the brush's own copy
};

struct FontObject {
    LOGFONT logical;
    const FontFace* face = nullptr; // shared, lives as long as the process
};

struct BitmapObject {
    Image image;
    HDC selectedInto;
};

struct RegionObject {
    Region region;
};

enum class ObjectKind : BYTE { Pen, Brush, Font, Bitmap, Region };

struct GdiObject {
    std::variant<PenObject, BrushObject, FontObject, BitmapObject, RegionObject> data;
    int selections = 0; // DCs and saved DC states that hold it

    ObjectKind Kind() const { return static_cast<ObjectKind>(data.index()); }
};

struct DcState {
    HPEN pen;
    HBRUSH brush;
    HFONT font;
    HBITMAP bitmap; // memory DCs only
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    UINT textAlign = TA_LEFT | TA_TOP;
    POINT position;
    POINT viewportOrg;
    POINT brushOrg;
    std::optional<Region> clip; // the DC's own clip, in device coordinates
};

struct Dc {
    DcState state;
    std::vector<DcState> saved;
    HWND window; // 0 for a memory DC
    DcTarget target;
    bool targetStale = false; // a window DC's target, to be asked of USER before it is used
    // The pixels its drawing may touch (canvas coordinates), kept while the clip, the target and the
    // canvas's size stay: a DC draws many times between changes of them.
    Region reach;
    int reachWidth = -1;
    int reachHeight = -1;
};
// Its own clip or its target changed: the reach is worked out again when next drawn with.
inline void ReachChanged(Dc& record) {
    record.reachWidth = -1;
}

struct IconObject {
    Image color;
    Image mask; // monochrome; white keeps the destination
};

// One table for all drawing objects, so that their handles never collide, and a count for each kind.
struct Gdi {
    Tally pens{"pen"};
    Tally brushes{"brush"};
    Tally fonts{"font"};
    Tally bitmaps{"bitmap"};
    Tally regions{"region"};
    HandleTable<HGDIOBJ, GdiObject> objects{"gdi object"};
    HandleTable<HDC, Dc> dcs{"dc"};
    HandleTable<HICON, IconObject> icons{"icon"};
    HGDIOBJ stock[DEFAULT_PALETTE + 1];
    HBITMAP defaultBitmap; // the 1 by 1 monochrome bitmap of a new memory DC

    Tally& TallyOf(ObjectKind kind);
};

Gdi& TheGdi();

HGDIOBJ AddObject(GdiObject object);

template <class T>
T* FindObject(HGDIOBJ handle) {
    GdiObject* object = TheGdi().objects.Find(handle);
    return object ? std::get_if<T>(&object->data) : nullptr;
}
template <class T, class H>
T* FindObject(H handle) {
    return FindObject<T>(ToObject(handle));
}

Dc* FindDc(HDC dc);
// A DC's starting state, its stock objects selected.
DcState DefaultDcState();
// Counts a state's hold on its objects up or down.
void HoldObjects(const DcState& state, int delta);

// Where a DC's drawing lands at this moment; empty when it can reach no pixels.
struct Target {
    Canvas canvas;
    POINT origin;       // device (0, 0) on the canvas
    const Region& clip; // canvas coordinates; the DC's reach
    Dc* dc = nullptr;

    const DcState& State() const { return dc->state; }
    POINT ToCanvas(POINT logical) const {
        return {logical.x + dc->state.viewportOrg.x + origin.x,
                logical.y + dc->state.viewportOrg.y + origin.y};
    }
    RECT ToCanvas(const RECT& logical) const {
        const POINT shift = ToCanvas(POINT{});
        return Offset(logical, shift.x, shift.y);
    }
    // A colour of the DC as this canvas holds it.
    Pixel Fit(COLORREF color) const { return canvas.Fit(ToPixel(color)); }
};
std::optional<Target> TargetOf(HDC dc);

// A resource's number from its name: MAKEINTRESOURCE(id) or "#id"; 0 for anything else.
ResourceId ResourceIdOf(const char* name);

// The paint of a brush (a real one or SysColorBrushRef) on a target; empty for a null brush.
std::optional<Paint> PaintOf(const Target& target, HBRUSH brush);
