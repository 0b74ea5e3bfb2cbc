// DrawText: prefixes, line breaks and word wrapping, alignment, and the rectangle it needs.
#include "platform/gdi/text.h"

#include <string>
#include <vector>

namespace {

constexpr int kCharactersPerTab = 8;

// Text as shown, with a flag for each character that a prefix underlines.
struct Shown {
    std::string text;
    // Bytes rather than bool, because std::vector<bool> packs its bits and could not be passed on
    // as a span.
    std::vector<BYTE> underlined;
};

// Both lists grow together, so an index into the text also finds its flag. "S&ave && E&xit"
// becomes "Save & Exit" with the a and the x flagged.
Shown WithoutPrefixes(std::string_view text, bool prefixes) {
    Shown shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool underline = false;
        if (prefixes && text[i] == '&') {
            if (++i == text.size()) {
                break; // a lone "&" at the end shows nothing
            }
            underline = text[i] != '&';
        }
        shown.text.push_back(text[i]);
        shown.underlined.push_back(underline);
    }
    return shown;
}

// A half-open range of indexes into the shown text, without the line break that ended it.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// Keeps references and a pointer, so the face, the text and the tab stops must outlive it.
class Layout {
public:
    Layout(const FontFace& face, const Shown& shown, const TabStops* tabs)
        : face_(face), shown_(shown), tabs_(tabs) {}

    int Width(const Line& line) const {
        return LineWidth(face_, std::string_view(shown_.text).substr(line.begin, line.end - line.begin),
                         tabs_);
    }

    // Paragraphs end at CR LF, LF or CR; a line break at the very end opens no further line.
    std::vector<Line> Paragraphs() const {
        // "a\r\nb\n" gives two lines, "a" and "b", while a blank line in the middle gives an empty
        // range. Empty text still gives one line, so the result is never empty.
        std::vector<Line> lines;
        const std::string& text = shown_.text;
        std::size_t begin = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r' || text[i] == '\n') {
                lines.push_back({begin, i});
                if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                    ++i;
                }
                begin = i + 1;
            }
        }
        if (begin < text.size() || lines.empty()) {
            lines.push_back({begin, text.size()});
        }
        return lines;
    }

    // Breaks a paragraph after the last space that lets a line fit; a word wider than the whole line is
    // broken where it stops fitting. The spaces at a break are shown on neither line.
    void Wrap(const Line& paragraph, int width, std::vector<Line>& lines) const {
        const std::string& text = shown_.text;
        std::size_t begin = paragraph.begin;
        // The body runs at least once, so an empty paragraph still takes up a line.
        do {
            int x = 0;
            std::optional<Line> lastBreak; // the line up to a run of spaces, and where the next begins
            std::size_t i = begin;
            Line line{begin, paragraph.end};
            std::size_t next = paragraph.end;
            for (; i < paragraph.end; ++i) {
                const char c = text[i];
                if (c == ' ') {
                    std::size_t after = i;
                    while (after < paragraph.end && text[after] == ' ') {
                        ++after;
                    }
                    lastBreak = Line{i, after};
                }
                // A tab's width depends on where it starts, so it is measured from x, which begins
                // at 0 on each line.
                const int step =
                    c == '\t' && tabs_ ? tabs_->Next(x) - x : face_.GlyphOf(static_cast<BYTE>(c)).advance;
                // A space never forces a break, so it may hang over the edge. With glyphs one
                // pixel wide and a width of 5, "aaa bbb" overflows at its second b and goes back
                // to the break at the space: "aaa", then "bbb".
                if (x + step > width && c != ' ') {
                    if (lastBreak) {
                        line.end = lastBreak->begin;
                        next = lastBreak->end;
                    } else {
                        // Takes at least one character even if none fits; otherwise the loop would
                        // never move on. A width of 0 puts each character of a word on its own
                        // line.
                        line.end = std::max(i, begin + 1);
                        next = line.end;
                    }
                    break;
                }
                x += step;
            }
            lines.push_back(line);
            begin = next;
        } while (begin < paragraph.end);
    }

private:
    const FontFace& face_;
    const Shown& shown_;
    const TabStops* tabs_;
};

// A DT_TABSTOP format carries the tab width in its high byte, where the rarer flags would be.
UINT FlagsOf(UINT format) {
    // Masking also drops DT_CALCRECT, DT_NOCLIP and DT_NOPREFIX, so they have no effect together
    // with DT_TABSTOP.
    return format & DT_TABSTOP ? format & 0x00FF : format;
}

} // namespace

int DrawText(HDC dc, const char* text, int count, RECT* rect, UINT format) {
    Dc* record = FindDc(dc);
    if (record == nullptr || rect == nullptr) {
        return 0;
    }
    const UINT flags = FlagsOf(format);
    const HFONT font = record->state.font;
    if (flags & DT_INTERNAL) {
        // Has to happen before the face is looked up, so that measuring and painting use the same
        // font. The caller's font goes back in at the end.
        SelectObject(dc, GetStockObject(SYSTEM_FONT));
    }
    const FontFace& face = *StyleOf(record->state.font).face;
    const int lineHeight =
        face.Height() + (flags & DT_EXTERNALLEADING ? face.Metrics().tmExternalLeading : 0);

    const Shown shown = WithoutPrefixes(TextOf(text, count), !(flags & DT_NOPREFIX));
    const int charactersPerTab = format & DT_TABSTOP ? format >> 8 : kCharactersPerTab;
    TabStops tabs;
    // Stops are spaced in average characters: with the default 8 and an average of 5 pixels, one
    // every 40.
    tabs.every = charactersPerTab * face.Metrics().tmAveCharWidth;
    const TabStops* expand = flags & DT_EXPANDTABS ? &tabs : nullptr;

    const Layout layout(face, shown, expand);
    std::vector<Line> lines;
    if (flags & DT_SINGLELINE) {
        // Line break characters are not looked for here and stay part of the line.
        lines.push_back({0, shown.text.size()});
    } else {
        for (const Line& paragraph : layout.Paragraphs()) {
            if (flags & DT_WORDBREAK) {
                layout.Wrap(paragraph, Width(*rect), lines);
            } else {
                lines.push_back(paragraph);
            }
        }
    }

    const int height = static_cast<int>(lines.size()) * lineHeight;
    int y = rect->top;
    if (flags & DT_SINGLELINE) {
        if (flags & DT_VCENTER) {
            // A rectangle 40 high and a line of 16 put the text 12 pixels down.
            y = rect->top + (Height(*rect) - lineHeight) / 2;
        } else if (flags & DT_BOTTOM) {
            y = rect->bottom - lineHeight;
        }
    }
    // Measuring only: nothing is painted, and the left and top edges stay as given.
    if (flags & DT_CALCRECT) {
        int widest = 0;
        for (const Line& line : lines) {
            widest = std::max(widest, layout.Width(line));
        }
        rect->right = rect->left + widest;
        rect->bottom = rect->top + height;
    } else {
        LineLook look;
        look.tabs = expand;
        if (!(flags & DT_NOCLIP)) {
            look.clip = *rect;
        }
        for (const Line& line : lines) {
            const int width = layout.Width(line);
            int x = rect->left;
            if (flags & DT_CENTER) {
                // A line wider than the rectangle makes the offset negative, so it sticks out on
                // both sides.
                x = rect->left + (Width(*rect) - width) / 2;
            } else if (flags & DT_RIGHT) {
                x = rect->right - width;
            }
            // When tabs are expanded, look.tabs points at this same object, so the origin must be
            // set before PaintLine runs.
            tabs.origin = x;
            look.underlined = std::span(shown.underlined).subspan(line.begin, line.end - line.begin);
            PaintLine(dc, {x, y}, std::string_view(shown.text).substr(line.begin, line.end - line.begin),
                      look);
            y += lineHeight;
        }
        // Back to the top of the first line, where the measuring branch left it too, so the result
        // below serves both.
        y -= height;
    }
    if (flags & DT_INTERNAL) {
        SelectObject(dc, font);
    }
    // For centred or bottom text the result reaches from the rectangle's top to the end of the
    // text: in a height of 40 with a line of 16, centred, 12 + 16 = 28.
    return flags & DT_SINGLELINE && flags & (DT_VCENTER | DT_BOTTOM) ? y - rect->top + height : height;
}
