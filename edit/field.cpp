#include "edit/field.h"

#include <algorithm>

namespace field {

std::string EditText(HCTL control) {
    const auto length =
        static_cast<std::size_t>(std::max<LRESULT>(VBSuperControlProc(control, WM_GETTEXTLENGTH, 0, 0), 0));
    std::string text(length + 1, '\0');
    const auto size = static_cast<WPARAM>(std::min<std::size_t>(length + 1, 0xFFFF));
    const LRESULT copied = VBSuperControlProc(control, WM_GETTEXT, size, ToLParam(text.data()));
    text.resize(static_cast<std::size_t>(std::clamp<LRESULT>(copied, 0, static_cast<LRESULT>(length))));
    return text;
}

void SetEditText(HCTL control, const std::string& text) {
    VBSuperControlProc(control, WM_SETTEXT, 0, ToLParam(text.c_str()));
}

edit::Selection EditSelection(HCTL control) {
    const LRESULT range = VBSuperControlProc(control, EM_GETSEL, 0, 0);
    return {LOWORD(range), HIWORD(range)};
}

void SelectAll(HCTL control) {
    VBSuperControlProc(control, EM_SETSEL, 1, MAKELONG(0, 0xFFFF));
}

DWORD StyleBits(const StyleProperties& properties) {
    DWORD bits = 0;
    if (properties.alignment == 1) {
        bits |= ES_MULTILINE | ES_RIGHT;
    } else if (properties.alignment == 2) {
        bits |= ES_MULTILINE | ES_CENTER;
    }
    bits |= properties.caseMode == 1 ? ES_UPPERCASE : properties.caseMode == 2 ? ES_LOWERCASE : 0;
    bits |= properties.noHideSelection ? ES_NOHIDESEL : 0;
    bits |= properties.oemConvert ? ES_OEMCONVERT : 0;
    bits |= properties.passwordChars ? ES_PASSWORD : 0;
    bits |= properties.readOnly ? ES_READONLY : 0;
    return bits;
}

void AddStyleBits(HCTL control, HWND window, const StyleProperties& properties, WORD tabStopProperty) {
    LONG tabStop = 0;
    VBGetControlProperty(control, tabStopProperty, &tabStop);
    DWORD style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
    if (properties.alignment == 1) {
        style &= ~ES_CENTER;
    } else if (properties.alignment == 2) {
        style &= ~ES_RIGHT;
    }
    style |= StyleBits(properties) | (tabStop != 0 ? WS_TABSTOP : 0);
    SetWindowLong(window, GWL_STYLE, static_cast<LONG>(style));
}

void ReplaceStyleBits(HWND window, const StyleProperties& properties) {
    const DWORD style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)) & ~kStyleBitsMask;
    SetWindowLong(window, GWL_STYLE, static_cast<LONG>(style | StyleBits(properties)));
}

void SetReadOnly(HCTL control, HWND window, bool readOnly) {
    if (window && !IsDesignTime()) {
        VBSuperControlProc(control, EM_SETREADONLY, readOnly ? 1 : 0, 0);
    }
}

void LimitText(HCTL control, SHORT maxLength) {
    if (maxLength > 0) {
        VBSuperControlProc(control, EM_LIMITTEXT, static_cast<WPARAM>(maxLength), 0);
    }
}

void SetSystemColours(HCTL control, WORD backColor, WORD foreColor) {
    VBSetControlProperty(control, backColor, static_cast<LPARAM>(GetSysColor(COLOR_WINDOW)));
    VBSetControlProperty(control, foreColor, static_cast<LPARAM>(GetSysColor(COLOR_WINDOWTEXT)));
}

void FireTextEvents(HCTL control, LPARAM notification) {
    constexpr WORD kChangePosition = 0;
    constexpr WORD kMaxTextPosition = 1;
    constexpr WORD kUpdatePosition = 2;
    switch (HIWORD(notification)) {
    case EN_CHANGE:
        VBFireEvent(control, kChangePosition, nullptr);
        break;
    case EN_MAXTEXT:
        VBFireEvent(control, kMaxTextPosition, nullptr);
        break;
    case EN_UPDATE:
        VBFireEvent(control, kUpdatePosition, nullptr);
        break;
    default:
        break;
    }
}

void Beep(bool beepIfError) {
    if (beepIfError) {
        MessageBeep(0xFFFF);
    }
}

} // namespace field
