/*
 * Maps a logical font to one of three installed families, opens the font files with FreeType and
 * turns characters into horizontal spans of ink. A request goes from the font object to a library
 * that caches opened files by family and weight, and sized faces by name, size and style; the font
 * object then keeps the pointer. A face works out its metrics when built and renders each glyph on
 * first use. Faces of different sizes share one FreeType face, so each has to activate its own
 * size and set its own transform before it loads a glyph. If no font can be opened, text still
 * gets widths and heights but no ink.
 */
#include "platform/gdi/fonts.h"

#include "platform/gdi/objects.h"
#include "platform/kernel.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <strings.h>
#include <tuple>

namespace {

// Beyond this a font is no longer text but a hostile request.
constexpr int kMaxPixels = 400;
// Below this many pixels to the em the bold faces run together: the regular face is struck twice.
constexpr int kOverstrikeBelow = 20;
// A point 16 pixels above the baseline moves 3 pixels to the right.
constexpr FT_Fixed kItalicShear = 0x3000; // about 0.19, in 16.16

enum class Family { Sans, Serif, Mono };

struct Standin {
    const char* name;
    Family family;
};

constexpr Standin kStandins[] = {
    {"MS Sans Serif", Family::Sans}, {"Helv", Family::Sans},        {"Arial", Family::Sans},
    {"MS Serif", Family::Serif},     {"Tms Rmn", Family::Serif},    {"Times New Roman", Family::Serif},
    {"Courier", Family::Mono},       {"Courier New", Family::Mono},
};

const char* FamilyFile(Family family) {
    switch (family) {
    case Family::Serif:
        return "Liberation Serif";
    case Family::Mono:
        return "Liberation Mono";
    case Family::Sans:
        break;
    }
    return "Liberation Sans";
}

// Where the package that carries these faces puts them. Reading fontconfig's whole configuration
// costs more than the rest of a form's start, so it is asked only for a face found nowhere here.
constexpr const char* kFaceFolder = "/usr/share/fonts/truetype/liberation/";

// The serif family in bold gives "LiberationSerif-Bold.ttf".
std::string FaceFileName(Family family, bool bold) {
    std::string name = FamilyFile(family);
    std::erase(name, ' ');
    return name + (bold ? "-Bold.ttf" : "-Regular.ttf");
}

} // namespace

// Declared outside the unnamed namespace because FontFace, a type from the header, takes a pointer
// to it. The face is null when no file could be opened.
struct FaceFile {
    FT_Face face = nullptr;
};

namespace {

class FontLibrary {
public:
    FontLibrary() { FT_Init_FreeType(&library_); }
    ~FontLibrary() {
        // The sized faces go first: each one frees its FreeType size, and that size would already
        // be gone once FT_Done_Face had run.
        faces_.clear();
        for (auto& [key, file] : files_) {
            FT_Done_Face(file->face);
        }
        FT_Done_FreeType(library_);
        if (config_ != nullptr) {
            FcConfigDestroy(config_);
            FcFini();
        }
    }

    const FontFace* Face(const LOGFONT& logical) {
        const Standin standin = StandinOf(logical);
        const bool bold = logical.lfWeight >= 600;
        const bool italic = logical.lfItalic != 0;
        // The size is always worked out from the regular file, so bold and regular text of the
        // same requested height get the same number of pixels.
        FaceFile* regular = File(standin.family, false);
        const int pixels = PixelsFor(regular, logical.lfHeight);
        const bool overstrike = bold && pixels < kOverstrikeBelow;
        FaceFile* file = bold && !overstrike ? File(standin.family, true) : regular;
        // A missing bold file falls back to the regular one. That may have no face either, which
        // FontFace handles itself.
        if (file->face == nullptr) {
            file = regular;
        }
        // Overstriking needs no place in the key, as it follows from the weight and the size.
        auto& slot = faces_[std::make_tuple(standin.name, pixels, bold, italic)];
        if (!slot) {
            slot = std::make_unique<FontFace>(file, standin.name, pixels, bold, overstrike, italic);
        }
        return slot.get();
    }

private:
    static Standin StandinOf(const LOGFONT& logical) {
        // One longer than the field and zeroed, so a name that fills the whole field is still
        // terminated.
        char name[LF_FACESIZE + 1] = {};
        std::copy_n(logical.lfFaceName, LF_FACESIZE, name);
        for (const Standin& standin : kStandins) {
            if (strcasecmp(standin.name, name) == 0) {
                return standin;
            }
        }
        // For a name not in the table only the pitch bits decide.
        if ((logical.lfPitchAndFamily & 0x03) == FIXED_PITCH) {
            return {"Courier", Family::Mono};
        }
        return {kDefaultFace, Family::Sans};
    }

    // A negative height is the em; a positive one the cell, which must hold ascent and descent.
    static int PixelsFor(FaceFile* file, int height) {
        if (height < 0) {
            return std::clamp(-height, 1, kMaxPixels);
        }
        if (height == 0) {
            return 11;
        }
        height = std::min(height, kMaxPixels);
        if (file->face == nullptr) {
            return height;
        }
        const FT_Face face = file->face;
        // The cell is ascent plus descent as a multiple of the em. At 1.15, a requested height of
        // 16 gives 13 pixels, whose cell of 14.95 fits. The division already rounds down, so the
        // loop only catches floating-point excess.
        const double cell = static_cast<double>(face->ascender - face->descender) / face->units_per_EM;
        int pixels = std::max(1, static_cast<int>(height / cell));
        while (pixels > 1 && std::ceil(pixels * cell) > height) {
            --pixels;
        }
        return pixels;
    }

    FaceFile* File(Family family, bool bold) {
        // The entry is made even when opening fails, so a missing font is searched for once and
        // not on every request.
        auto& slot = files_[{family, bold}];
        if (!slot) {
            slot = std::make_unique<FaceFile>();
            slot->face = Open(family, bold);
        }
        return slot.get();
    }

    FT_Face Open(Family family, bool bold) {
        FT_Face face = nullptr;
        const std::string known = kFaceFolder + FaceFileName(family, bold);
        if (FT_New_Face(library_, known.c_str(), 0, &face) == 0) {
            return face;
        }
        return Match(FamilyFile(family), bold);
    }

    FT_Face Match(const char* family, bool bold) {
        // Loaded on the first miss and kept for later ones.
        if (config_ == nullptr) {
            config_ = FcInitLoadConfigAndFonts();
        }
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
        FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
        // Fontconfig requires both substitutions before a match. The match is the closest font it
        // has, so the result may belong to another family.
        FcConfigSubstitute(config_, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config_, pattern, &result);
        FT_Face face = nullptr;
        FcChar8* path = nullptr;
        int index = 0;
        // The path belongs to the match, so the file has to be opened before the pattern is
        // destroyed. The index picks one face from a file that holds several.
        if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            if (FT_New_Face(library_, reinterpret_cast<const char*>(path), index, &face) != 0) {
                face = nullptr;
            }
        }
        if (match) {
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
        return face;
    }

    FT_Library library_ = nullptr;
    FcConfig* config_ = nullptr;
    std::map<std::pair<Family, bool>, std::unique_ptr<FaceFile>> files_;
    // The name in the key is compared by address, not by its text, so it has to be a string that
    // outlives the cache.
    std::map<std::tuple<const char*, int, bool, bool>, std::unique_ptr<FontFace>> faces_;
};

FontLibrary& Fonts() {
    static FontLibrary library;
    return library;
}

int Scale(long units, int pixels, int unitsPerEm) {
    return static_cast<int>(std::lround(static_cast<double>(units) * pixels / unitsPerEm));
}

// Rounds up so that ink fits: in an em of 2048 at 16 pixels, 1540 units are 12.03 and become 13.
// The small subtraction keeps a whole number from being raised by floating-point error.
int ScaleUp(long units, int pixels, int unitsPerEm) {
    return static_cast<int>(std::ceil(static_cast<double>(units) * pixels / unitsPerEm - 1e-9));
}

} // namespace

FontFace::FontFace(FaceFile* file, const char* name, int pixels, bool bold, bool overstrike, bool italic)
    : file_(file), name_(name), overstrike_(overstrike), italic_(italic) {
    metrics_.tmWeight = bold ? FW_BOLD : FW_NORMAL;
    metrics_.tmItalic = italic;
    const FT_Face face = file_->face;
    if (face == nullptr) { // no fonts at all: keep the geometry of text, draw no ink
        // A size of 10 gives an ascent of 8, a descent of 3 and a width of 5.
        metrics_.tmAscent = pixels - pixels / 5;
        metrics_.tmDescent = pixels / 5 + 1;
        metrics_.tmHeight = metrics_.tmAscent + metrics_.tmDescent;
        metrics_.tmAveCharWidth = metrics_.tmMaxCharWidth = std::max(1, pixels / 2);
        underlineRow_ = strikeRow_ = metrics_.tmAscent;
        return;
    }
    // A size object of its own, since setting pixel sizes on the shared face would otherwise
    // change whichever size was active there.
    if (FT_New_Size(face, &size_) == 0) {
        FT_Activate_Size(size_);
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels));
    }
    const int em = face->units_per_EM;
    metrics_.tmAscent = ScaleUp(face->ascender, pixels, em);
    metrics_.tmDescent = ScaleUp(-face->descender, pixels, em);
    metrics_.tmHeight = metrics_.tmAscent + metrics_.tmDescent;
    metrics_.tmInternalLeading = metrics_.tmHeight - pixels;
    metrics_.tmExternalLeading =
        std::max(0, Scale(face->height - (face->ascender - face->descender), pixels, em));
    metrics_.tmMaxCharWidth = ScaleUp(face->max_advance_width, pixels, em) + (overstrike ? 1 : 0);
    metrics_.tmPitchAndFamily = FT_IS_FIXED_WIDTH(face) ? FIXED_PITCH : VARIABLE_PITCH;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // Without an OS/2 table the letter x stands for the average. GlyphOf places its spans from
    // tmAscent and caches them, so the ascent has to be set before this.
    metrics_.tmAveCharWidth =
        os2 ? std::max(1, Scale(os2->xAvgCharWidth, pixels, em)) : std::max(1, GlyphOf('x').advance);
    if (overstrike) {
        ++metrics_.tmAveCharWidth;
    }
    lineThickness_ = std::max(1, Scale(face->underline_thickness, pixels, em));
    // FreeType gives the position as negative below the baseline. The minimum keeps the whole line
    // inside the cell: with an ascent of 12, a height of 15, a thickness of 1 and an offset of 2,
    // it lands on row 13.
    underlineRow_ =
        std::min(metrics_.tmHeight - lineThickness_,
                 metrics_.tmAscent + std::max(1, Scale(-face->underline_position, pixels, em)) - 1);
    const int strike = os2 ? os2->yStrikeoutPosition : face->ascender / 3;
    // Rows count down from the top of the cell while the font counts up from the baseline, hence
    // the subtraction.
    strikeRow_ = std::clamp(metrics_.tmAscent - Scale(strike, pixels, em), 0, metrics_.tmHeight - 1);
}

FontFace::~FontFace() {
    if (size_ != nullptr) {
        FT_Done_Size(size_);
    }
}

const Glyph& FontFace::GlyphOf(BYTE character) const {
    std::unique_ptr<Glyph>& slot = glyphs_[character];
    if (slot) {
        return *slot;
    }
    // Stored before anything can fail, so a character that does not load stays an empty glyph and
    // is not tried again.
    slot = std::make_unique<Glyph>();
    const FT_Face face = file_->face;
    if (face == nullptr) {
        slot->advance = metrics_.tmAveCharWidth;
        return *slot;
    }
    if (size_ == nullptr || FT_Activate_Size(size_) != 0) {
        return *slot;
    }
    // Shifts x by a share of y. The transform stays on the shared face, so upright text has to set
    // it as well, or it would inherit the slant of the last italic face.
    FT_Matrix shear{0x10000, italic_ ? kItalicShear : 0, 0, 0x10000};
    FT_Set_Transform(face, &shear, nullptr);
    if (FT_Load_Char(face, UnicodeOfAnsi(character),
                     FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) != 0) {
        return *slot;
    }
    const FT_GlyphSlot glyph = face->glyph;
    const FT_Bitmap& bitmap = glyph->bitmap;
    // Advances come in 64ths of a pixel and are rounded: 416, or 6.5 pixels, becomes 7. A second
    // strike needs one pixel more.
    slot->advance = static_cast<int>((glyph->advance.x + 32) >> 6) + (overstrike_ ? 1 : 0);
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO) {
        return *slot;
    }
    // bitmap_top counts up from the baseline; with an ascent of 12, a glyph whose top is at 9
    // starts on row 3.
    const int top = metrics_.tmAscent - glyph->bitmap_top;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        // The pitch is signed, so the row is made signed too; an unsigned product would go wrong
        // for a negative pitch.
        const unsigned char* bits = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        const auto inked = [&](unsigned column) {
            // Answers false past the last column, which ends a run that touches the right edge.
            return column < bitmap.width && (bits[column >> 3] >> (7 - (column & 7)) & 1);
        };
        for (unsigned column = 0; column < bitmap.width;) {
            if (!inked(column)) {
                ++column;
                continue;
            }
            // Bits 01101110 give the spans 1 to 3 and 4 to 7, right ends excluded; struck twice,
            // they become 1 to 4 and 4 to 8.
            const unsigned start = column;
            while (inked(column)) {
                ++column;
            }
            // Struck twice: every run one pixel longer, as the second strike lands one pixel right.
            slot->spans.push_back(
                {static_cast<short>(top + static_cast<int>(row)),
                 static_cast<short>(glyph->bitmap_left + static_cast<int>(start)),
                 static_cast<short>(glyph->bitmap_left + static_cast<int>(column) + (overstrike_ ? 1 : 0))});
        }
    }
    if (!slot->spans.empty()) {
        RECT& bounds = slot->bounds;
        // Starts inside out, so the first span replaces all four edges. A glyph without ink keeps
        // its default bounds.
        bounds = {SHRT_MAX, SHRT_MAX, SHRT_MIN, SHRT_MIN};
        for (const GlyphSpan& span : slot->spans) {
            bounds = {std::min<int>(bounds.left, span.left), std::min<int>(bounds.top, span.y),
                      std::max<int>(bounds.right, span.right), std::max<int>(bounds.bottom, span.y + 1)};
        }
    }
    return *slot;
}

// A plain sum of advances, with no kerning between pairs.
int FontFace::Width(std::string_view text) const {
    int width = 0;
    for (const char c : text) {
        width += GlyphOf(static_cast<BYTE>(c)).advance;
    }
    return width;
}

const FontFace& FaceOf(FontObject& font) {
    // The library owns the face and keeps it as long as it lives, so the font object holds a bare
    // pointer.
    if (font.face == nullptr) {
        font.face = Fonts().Face(font.logical);
    }
    return *font.face;
}

TextStyle StyleOf(HFONT font) {
    FontObject* object = FindObject<FontObject>(font);
    // A handle that finds no font is drawn in the system font. Underline and strikeout come from
    // the logical font, so fonts that differ only in those share a face.
    if (object == nullptr) {
        object = FindObject<FontObject>(GetStockObject(SYSTEM_FONT));
    }
    return {&FaceOf(*object), object->logical.lfUnderline != 0, object->logical.lfStrikeOut != 0};
}

HFONT CreateFontIndirect(const LOGFONT* font) {
    return font ? FromObject<HFONT>(AddObject({FontObject{*font}})) : HFONT{};
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                 BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                 BYTE quality, BYTE pitchAndFamily, const char* faceName) {
    LOGFONT font{height,    width,   escapement,   orientation,   weight,  italic,         underline,
                 strikeOut, charSet, outPrecision, clipPrecision, quality, pitchAndFamily, {}};
    if (faceName) {
        // The array was zeroed above and its last byte is never written, so a name that is too
        // long is cut and still terminated.
        std::strncpy(font.lfFaceName, faceName, LF_FACESIZE - 1);
    }
    return CreateFontIndirect(&font);
}
