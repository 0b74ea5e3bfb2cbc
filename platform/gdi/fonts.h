// Faces found with fontconfig and rendered by FreeType in one bit per pixel, each glyph decoded once.
#pragma once

#include "platform/gdi.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

struct FontObject;

// The face that stands in for an unknown or missing name.
constexpr const char* kDefaultFace = "MS Sans Serif";

// A run of ink on one row, relative to the top left of the character cell.
struct GlyphSpan {
    short y;
    short left;
    short right;
};

struct Glyph {
    int advance = 0;
    std::vector<GlyphSpan> spans;
    RECT bounds; // of the spans, relative to the cell
};

struct FaceFile; // a FreeType face, shared by all sizes
struct FT_SizeRec_;

// One face at one size and look.
class FontFace {
public:
    FontFace(FaceFile* file, const char* name, int pixels, bool bold, bool overstrike, bool italic);
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    const Glyph& GlyphOf(BYTE character) const;
    int Width(std::string_view text) const;
    TEXTMETRIC Metrics() const { return metrics_; }
    int Height() const { return metrics_.tmHeight; }
    int Ascent() const { return metrics_.tmAscent; }
    const char* Name() const { return name_; }
    // Rows of the underline and the strike-through line, from the top of the cell.
    int UnderlineRow() const { return underlineRow_; }
    int StrikeRow() const { return strikeRow_; }
    int LineThickness() const { return lineThickness_; }

private:
    FaceFile* file_;
    // Its own size of the shared face: setting a size runs the face's hinting program again, which
    // cost more than all the glyphs of a form's start.
    FT_SizeRec_* size_ = nullptr;
    const char* name_;
    bool overstrike_;
    bool italic_;
    TEXTMETRIC metrics_;
    int underlineRow_ = 0;
    int strikeRow_ = 0;
    int lineThickness_ = 1;
    mutable std::array<std::unique_ptr<Glyph>, 256> glyphs_;
};

// The face of a font object, found at first use.
const FontFace& FaceOf(FontObject& font);

// What a DC draws with: the look of its font (underline, strike-through) and the face.
struct TextStyle {
    const FontFace* face = nullptr;
    bool underline = false;
    bool strikeOut = false;
};
TextStyle StyleOf(HFONT font);
