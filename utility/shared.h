// What the utility controls share: the accessors' icon and FileName, and numbers read as the C run
// time's atol and atof read them.
#pragma once

#include "framework/control.h"
#include "framework/owners.h"
#include "platform/dos.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

// The class's own window-style bit of the invisible controls.
constexpr DWORD kAccessorStyle = 0x20;

// Both accessors export their procedure under this one name, each from its own library.
QUILLORY_EXPORT LRESULT PRYDAXCTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

inline constexpr PEVENTINFO kNoEvents[] = {nullptr};

// The accessors' model, the same for both but for the class, its record and its properties: invisible,
// without events or default properties.
constexpr MODEL AccessorModel(const char* className, WORD recordSize, const PPROPINFO* properties) {
    return {
        .usVersion = VB_VERSION,
        .fl = MODEL_fLoadMsg,
        .ctlProc = PRYDAXCTLPROC,
        .flWndStyle = CS_PARENTDC,
        .flWndStyleEx = WS_CLIPSIBLINGS | WS_CLIPCHILDREN | kAccessorStyle,
        .cbCtlExtra = recordSize,
        .idBmpPalette = kToolboxBitmap,
        .defaultName = className,
        .className = className,
        .parentClass = nullptr,
        .properties = properties,
        .events = kNoEvents,
        .nDefProp = 0,
        .nDefEvent = 0,
        .nValueProp = 0,
    };
}

constexpr ResourceId kAccessorIcon = 3;

inline LRESULT PaintAccessorIcon(HWND window) {
    const PaintDC paint(window);
    if (IsDesignTime()) {
        DrawDesignIcon(paint.get(), window, kAccessorIcon);
    }
    return 0;
}

// The file an accessor answers for. Set to "?" at run time, it asks the host to prompt for one.
constexpr PROPINFO FileNameProperty(BYTE offset) {
    return {"FileName", DT_HSZ | kNotified | PF_fPropertyPrompt, offset, 0, 0, nullptr, 0};
}

inline void PromptOnQuestionMark(HWND window, HSZ fileName, WORD property) {
    bool asked = false;
    {
        const LockedHsz name(fileName); // unlocked before the host is called
        asked = std::string_view(name.Text()) == "?";
    }
    if (asked) {
        SendMessage(window, VBM_PROPERTYPROMPT, property, 0);
    }
}

// The number at the start of a text, after blanks; 0 when there is none, and the nearest value that
// fits when it is too large.
inline LONG LeadingLong(const char* text) {
    const long long value = std::strtoll(text, nullptr, 10);
    return static_cast<LONG>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

// Decimal digits only, as atof read them: no hexadecimal, no infinity.
inline float LeadingSingle(const char* text) {
    std::size_t at = 0;
    auto digits = [&] {
        const std::size_t start = at;
        while (text[at] >= '0' && text[at] <= '9') {
            ++at;
        }
        return at > start;
    };
    while (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r')) {
        ++at;
    }
    const std::size_t start = at;
    if (text[at] == '+' || text[at] == '-') {
        ++at;
    }
    bool any = digits();
    if (text[at] == '.') {
        ++at;
        any = digits() || any;
    }
    if (!any) {
        return 0;
    }
    if (text[at] == 'e' || text[at] == 'E') {
        const std::size_t mark = at++;
        if (text[at] == '+' || text[at] == '-') {
            ++at;
        }
        if (!digits()) {
            at = mark;
        }
    }
    const double value = std::strtod(std::string(text + start, at - start).c_str(), nullptr);
    return static_cast<float>(value > FLT_MAX ? FLT_MAX : value < -FLT_MAX ? -FLT_MAX : value);
}
