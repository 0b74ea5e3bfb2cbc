// Text on one line: TextOut, ExtTextOut, tabbed text, extents and metrics.
#include "platform/gdi/text.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Without stops, a tab is eight average characters wide.
constexpr int kCharactersPerTab = 8;

// Rounds down where C++ division rounds towards zero: -5 by 8 gives -1, not 0. The divisor must
// not be zero.
int FloorDiv(int value, int divisor) {
    const int quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

// An unknown DC falls back to the style of a null font, so there is always a face to measure with.
const FontFace& FaceOfDc(HDC dc) {
    const Dc* record = FindDc(dc);
    return *StyleOf(record ? record->state.font : HFONT{}).face;
}

// Where the cell of a text of this width lies, for the DC's alignment.
POINT Aligned(UINT align, POINT at, int width, const FontFace& face) {
    // The alignment flags share bits: TA_CENTER contains the bit of TA_RIGHT, and TA_BASELINE that
    // of TA_BOTTOM. The wider flag must be tested first and in full. A text 50 wide at x = 100
    // starts at 75 when centred and at 50 when right-aligned.
    if ((align & TA_CENTER) == TA_CENTER) {
        at.x -= width / 2;
    } else if (align & TA_RIGHT) {
        at.x -= width;
    }
    if ((align & TA_BASELINE) == TA_BASELINE) {
        at.y -= face.Ascent();
    } else if (align & TA_BOTTOM) {
        at.y -= face.Height();
    }
    return at;
}

} // namespace

int TabStops::Next(int x) const {
    // Takes the first listed stop strictly beyond x, so a tab always advances. With origin 10 and
    // stops 40 and 80, a pen at 50 goes to 90. The sign of a stop is ignored.
    for (const int stop : stops) {
        if (origin + std::abs(stop) > x) {
            return origin + std::abs(stop);
        }
    }
    // Without a positive interval a tab has no width, and the division below is not reached. With
    // origin 0 and interval 64, a pen at 64 goes to 128 and one at -100 to 64.
    if (every <= 0) {
        return x;
    }
    // The first repeated stop lies one step right of the origin, also for a pen left of it.
    return origin + std::max(FloorDiv(x - origin, every) + 1, 1) * every;
}

TabStops TabStopsOf(const FontFace& face, int origin, int count, const int* stops) {
    TabStops tabs;
    tabs.origin = origin;
    tabs.every = kCharactersPerTab * face.Metrics().tmAveCharWidth;
    if (stops == nullptr || count <= 0) {
        return tabs;
    }
    // A single stop is an interval to repeat, not a position; zero keeps the default interval.
    if (count == 1) {
        if (stops[0] != 0) {
            tabs.every = std::abs(stops[0]);
        }
        return tabs;
    }
    // Only a view: the caller's array must outlive the result. The default interval stays in force
    // for tabs beyond the last stop.
    tabs.stops = {stops, static_cast<std::size_t>(count)};
    return tabs;
}

// The view borrows the caller's characters. Null gives an empty text, and any negative count reads
// up to the NUL.
std::string_view TextOf(const char* text, int count) {
    if (text == nullptr) {
        return {};
    }
    return count < 0 ? std::string_view(text) : std::string_view(text, static_cast<std::size_t>(count));
}

int LineWidth(const FontFace& face, std::string_view text, const TabStops* tabs, int x) {
    const int start = x;
    for (const char c : text) {
        // A tab's width depends on where the pen stands, hence the starting x. The cast keeps
        // characters above 127 from becoming negative indices where char is signed.
        x = c == '\t' && tabs ? tabs->Next(x) : x + face.GlyphOf(static_cast<BYTE>(c)).advance;
    }
    return x - start;
}

int PaintLine(HDC dc, POINT at, std::string_view text, const LineLook& look) {
    const Dc* record = FindDc(dc);
    if (record == nullptr) {
        return 0;
    }
    const TextStyle style = StyleOf(record->state.font);
    const FontFace& face = *style.face;
    int width = 0;
    // Given steps replace the glyph advances, so dx needs an entry for every character. The total
    // is needed before drawing, for the background.
    if (look.dx) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            width += look.dx[i];
        }
    } else {
        width = LineWidth(face, text, look.tabs, at.x);
    }
    const std::optional<Target> target = TargetOf(dc);
    // The width is still answered when there is nothing to draw on.
    if (!target) {
        return width;
    }
    Region clip = target->clip;
    if (look.clip) {
        clip.Intersect(target->ToCanvas(*look.clip));
    }
    const POINT cell = target->ToCanvas(at);
    const DcState& state = target->State();
    if (state.bkMode == OPAQUE) {
        FillArea(target->canvas, clip, RectAt(cell.x, cell.y, width, face.Height()),
                 target->Fit(state.bkColor));
    }
    const Pixel ink = target->Fit(state.textColor);
    const auto rule = [&](int left, int right, int row) {
        FillArea(target->canvas, clip, {left, cell.y + row, right, cell.y + row + face.LineThickness()}, ink);
    };
    // The span in which glyphs can show; those wholly to its left or right are skipped below.
    const RECT reach = Intersection(clip.Bounds(), target->canvas.Bounds());
    int x = at.x;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const BYTE c = static_cast<BYTE>(text[i]);
        // x stays logical, because tab stops are measured there; only the offset from the start is
        // carried over to the canvas.
        const int left = cell.x + (x - at.x);
        // With dx a tab steps by its entry like any other character, which matches the width
        // summed above.
        if (c == '\t' && look.tabs && !look.dx) {
            x = look.tabs->Next(x);
            continue;
        }
        const Glyph& glyph = face.GlyphOf(c);
        const int step = look.dx ? look.dx[i] : glyph.advance;
        if (left < reach.right && left + step + face.Height() > reach.left) { // italics lean right
            // A glyph wholly inside one clip rectangle is written straight to the rows. That write
            // checks no bounds, so anything else goes through FillArea span by span.
            if (Holds(clip, Offset(glyph.bounds, left, cell.y))) {
                for (const GlyphSpan& span : glyph.spans) {
                    std::fill(target->canvas.Row(cell.y + span.y) + left + span.left,
                              target->canvas.Row(cell.y + span.y) + left + span.right, ink);
                }
            } else {
                for (const GlyphSpan& span : glyph.spans) {
                    FillArea(target->canvas, clip,
                             {left + span.left, cell.y + span.y, left + span.right, cell.y + span.y + 1},
                             ink);
                }
            }
        }
        // The flags may be fewer than the characters; the rest count as not underlined.
        if (i < look.underlined.size() && look.underlined[i]) {
            rule(left, left + glyph.advance, face.UnderlineRow());
        }
        // Reached for skipped glyphs too, or all later characters would shift.
        x += step;
    }
    if (style.underline) {
        rule(cell.x, cell.x + width, face.UnderlineRow());
    }
    if (style.strikeOut) {
        rule(cell.x, cell.x + width, face.StrikeRow());
    }
    return width;
}

bool TextOut(HDC dc, int x, int y, const char* text, int count) {
    return ExtTextOut(dc, x, y, 0, nullptr, text, count, nullptr);
}

bool ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, const char* text, int count,
                const int* dx) {
    const Dc* record = FindDc(dc);
    if (record == nullptr) {
        return false;
    }
    const std::string_view line = TextOf(text, count);
    const FontFace& face = FaceOfDc(dc);
    // The rectangle is filled whatever the background mode, and before the text so that it lies
    // beneath.
    if (rect && (options & ETO_OPAQUE)) {
        if (const std::optional<Target> target = TargetOf(dc)) {
            FillArea(target->canvas, target->clip, target->ToCanvas(*rect),
                     target->Fit(record->state.bkColor));
        }
    }
    LineLook look;
    look.dx = dx;
    if (rect && (options & ETO_CLIPPED)) {
        look.clip = *rect;
    }
    int width = 0;
    if (dx) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            width += dx[i];
        }
    } else {
        // Measured without tab stops, as the line below is painted, so alignment uses the width
        // that is really drawn.
        width = LineWidth(face, line, nullptr);
    }
    PaintLine(dc, Aligned(record->state.textAlign, {x, y}, width, face), line, look);
    return true;
}

SIZE GetTextExtent(HDC dc, const char* text, int count) {
    if (!FindDc(dc)) {
        return {};
    }
    const FontFace& face = FaceOfDc(dc);
    // The height is the font's cell height, even for an empty text.
    return {LineWidth(face, TextOf(text, count), nullptr), face.Height()};
}

bool GetTextMetrics(HDC dc, TEXTMETRIC* metrics) {
    const Dc* record = FindDc(dc);
    if (record == nullptr || metrics == nullptr) {
        return false;
    }
    const TextStyle style = StyleOf(record->state.font);
    *metrics = style.face->Metrics();
    // The face supplies the shared metrics; underline, strike-out and character set belong to the
    // selected font and are put over them.
    metrics->tmUnderlined = style.underline;
    metrics->tmStruckOut = style.strikeOut;
    if (const FontObject* font = FindObject<FontObject>(record->state.font)) {
        metrics->tmCharSet = font->logical.lfCharSet;
    }
    return true;
}

int GetTextFace(HDC dc, int size, char* face) {
    if (!FindDc(dc)) {
        return 0;
    }
    const char* name = FaceOfDc(dc).Name();
    const int length = static_cast<int>(std::strlen(name));
    // Without a buffer, answers the size needed, NUL included.
    if (face == nullptr || size <= 0) {
        return length + 1;
    }
    // Cuts the name to leave room for the NUL, which the result does not count: a six-letter name
    // in a buffer of 4 gives three letters and returns 3.
    const int copied = std::min(length, size - 1);
    std::memcpy(face, name, static_cast<std::size_t>(copied));
    face[copied] = '\0';
    return copied;
}

LONG TabbedTextOut(HDC dc, int x, int y, const char* text, int count, int tabCount, const int* tabStops,
                   int tabOrigin) {
    if (!FindDc(dc)) {
        return 0;
    }
    const FontFace& face = FaceOfDc(dc);
    const TabStops tabs = TabStopsOf(face, tabOrigin, tabCount, tabStops);
    LineLook look;
    look.tabs = &tabs;
    const int width = PaintLine(dc, {x, y}, TextOf(text, count), look);
    // Width in the low 16 bits, height in the high ones: 100 by 16 gives 0x00100064.
    return static_cast<LONG>(MAKELONG(width, face.Height()));
}

DWORD GetTabbedTextExtent(HDC dc, const char* text, int count, int tabCount, const int* tabStops) {
    if (!FindDc(dc)) {
        return 0;
    }
    const FontFace& face = FaceOfDc(dc);
    const TabStops tabs = TabStopsOf(face, 0, tabCount, tabStops);
    // Measured with both pen and tab origin at 0, so a line painted at another distance from its
    // tab origin can have a different width.
    return static_cast<DWORD>(MAKELONG(LineWidth(face, TextOf(text, count), &tabs), face.Height()));
}
