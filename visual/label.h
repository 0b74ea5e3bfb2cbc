// What the two 3D labels share: their vocabularies, the caption as painted, and how they draw a face
// (the background and the Frame3D lines) and 3D text on it.
#pragma once

#include "framework/control.h"
#include "framework/patterns.h"
#include "visual/fill_background.h"
#include "visual/shared.h"

#include <span>

// ---- The model -----------------------------------------------------------------------------------

constexpr PROPINFO LabelEnum(const char* name, BYTE offset, LONG byDefault, const char* texts, BYTE max) {
    return {name, DT_ENUM | kNotified, offset, 0, byDefault, texts, max};
}

// Where text lies down its box.
enum VAlign : int { kVAlignCentre = 0, kVAlignTop = 1, kVAlignBottom = 2 };
// The one-pixel frame inside the client area.
enum Frame3D : int { kFrameNone = 0, kFrameInset = 1, kFrameRaised = 2 };
enum CaseType : int { kCaseAsTyped = 0, kCaseUpper = 1, kCaseLower = 2 };

inline constexpr char kStyle3DTexts[] = "0 - None\0"
                                        "1 - Raised\0"
                                        "2 - Inset\0";
inline constexpr char kVAlignTexts[] = "0 - Centre\0"
                                       "1 - Top\0"
                                       "2 - Bottom\0";
inline constexpr char kFrame3DTexts[] = "0 - None\0"
                                        "1 - Inset\0"
                                        "2 - Raised\0";
inline constexpr char kCaseTypeTexts[] = "0 - None\0"
                                         "1 - Uppercase\0"
                                         "2 - Lowercase\0";

// ---- Caption -------------------------------------------------------------------------------------

// The caption as painted: at most out.size() - 1 characters of it, in the case that CaseType asks for.
void CaptionInCase(HSZ caption, int caseType, std::span<char> out);

// ---- Painting ------------------------------------------------------------------------------------

// What a label painter needs of the record and the host, copied before it draws.
struct LabelLook {
    const char* pattern = nullptr; // MAKEINTRESOURCE of the BackColor bitmap; none for the system face
    int frame3D = kFrameNone;
    int style3D = kEffectPlain;
    int horizontal = kAlignLeft;
    int vertical = kVAlignCentre;
    COLORREF colour = 0; // of the text, already grey when the window is disabled
};

// The text colour: grey while the window is disabled.
COLORREF LabelTextColour(HWND window, COLORREF enabled);

// The look of a label record, whose fields both labels name alike, with the colour its text has while
// the window is enabled.
template <class Record>
LabelLook LabelLookOf(const Record& record, HWND window, COLORREF enabled) {
    return {
        .pattern = BackgroundPattern(record.backColor),
        .frame3D = record.frame3D,
        .style3D = record.style3D,
        .horizontal = record.horizAlignment,
        .vertical = record.verticalAlignment,
        .colour = LabelTextColour(window, enabled),
    };
}

// The background over the whole client area, then the Frame3D lines just inside its edges.
void DrawLabelFace(HDC dc, RECT client, const LabelLook& look);

// Word-wrapped text ignores the vertical alignment; a single line is wrapped nowhere. Tabs expand, and
// an "&" underlines the character after it.
UINT LabelTextFormat(bool multiline, int horizontal, int vertical);

// The passes of the Style3D, each by DrawText in its own box, over a transparent background.
void DrawLabelText(HDC dc, RECT box, UINT format, const LabelLook& look, const char* text);
