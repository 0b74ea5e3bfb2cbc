// What the two edit controls do alike with their edit window: its text and selection, the style bits
// of their style properties and the re-creation they ask for, the system colours, the three text events
// and the values that their messages carry.
#pragma once

#include "abi/vbapi.h"
#include "edit/engine/text.h"
#include "framework/control.h"
#include "platform/user.h"

#include <string>

namespace field {

// The edit's text, whole, and its selection, through the parent class.
std::string EditText(HCTL control);
void SetEditText(HCTL control, const std::string& text);
edit::Selection EditSelection(HCTL control);
// The whole text, without scrolling the caret into view.
void SelectAll(HCTL control);

// The style properties as the record holds them.
struct StyleProperties {
    BYTE alignment = 0; // 0 left, 1 right, 2 centre
    BYTE caseMode = 0;  // 0 none, 1 upper case, 2 lower case
    bool noHideSelection = false;
    bool oemConvert = false;
    bool passwordChars = false;
    bool readOnly = false;
};

// Both records name their style fields, and Recreating, alike.
template <class Record>
StyleProperties StylesOf(HCTL control) {
    const Record& data = *Deref<Record>(control);
    return {data.alignment,       data.caseMode,           data.noHideSelection != 0,
            data.oemConvert != 0, data.passwordChars != 0, data.readOnly != 0};
}

// The edit's bits for them. ReadOnly makes the edit itself refuse Delete, the clipboard keys and undo,
// which change the text without a typed character.
DWORD StyleBits(const StyleProperties& properties);
constexpr DWORD kStyleBitsMask = ES_MULTILINE | ES_RIGHT | ES_CENTER | ES_UPPERCASE | ES_LOWERCASE |
                                 ES_NOHIDESEL | ES_OEMCONVERT | ES_PASSWORD | ES_READONLY;

// At creation: the bits added to the style the window is made with, and WS_TABSTOP for the standard
// TabStop, read through the property at that position.
void AddStyleBits(HCTL control, HWND window, const StyleProperties& properties, WORD tabStopProperty);
// Before a re-creation: the old bits out and the new ones in, so that a property turned off takes its
// bit with it.
void ReplaceStyleBits(HWND window, const StyleProperties& properties);

// A style changed at run time: the window is made again with the new bits and its text kept. The
// record's Recreating tells the control's own handlers that the window is only being made again.
template <class Record>
void RecreateWithStyles(HCTL control, HWND window) {
    const std::string text = EditText(control);
    ReplaceStyleBits(window, StylesOf<Record>(control));
    RecreateKeepingText<Record>(control, window, text,
                                [control](const std::string& kept) { SetEditText(control, kept); });
}

// ReadOnly changed at run time: the edit itself refuses the keys that change the text.
void SetReadOnly(HCTL control, HWND window, bool readOnly);

// The edit's text limit; 0 or less leaves the edit's own.
void LimitText(HCTL control, SHORT maxLength);

// BackColor and ForeColor become the window's system colours.
void SetSystemColours(HCTL control, WORD backColor, WORD foreColor);

// Change, MaxText and Update, the first three events of both controls, from the edit's notifications.
inline constexpr EVENTINFO kChange{"Change", 0, 0, nullptr, nullptr, 0};
inline constexpr EVENTINFO kMaxText{"MaxText", 0, 0, nullptr, nullptr, 0};
inline constexpr EVENTINFO kUpdate{"Update", 0, 0, nullptr, nullptr, 0};
void FireTextEvents(HCTL control, LPARAM notification);

void Beep(bool beepIfError);

} // namespace field
