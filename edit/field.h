// What the two edit controls do alike with their edit window: its text and selection, the style bits
// of their style properties, the system colours and the three text events.
#pragma once

#include "abi/vbapi.h"
#include "edit/engine/text.h"
#include "platform/user.h"

#include <string>

namespace field {

// Refresh: the window and its frame painted again. Nothing without a window, as while a form loads.
void Redraw(HWND window);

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

// The edit's bits for them. ReadOnly makes the edit itself refuse Delete, the clipboard keys and undo,
// which change the text without a typed character.
DWORD StyleBits(const StyleProperties& properties);
constexpr DWORD kStyleBitsMask = ES_MULTILINE | ES_RIGHT | ES_CENTER | ES_UPPERCASE | ES_LOWERCASE |
                                 ES_NOHIDESEL | ES_OEMCONVERT | ES_PASSWORD | ES_READONLY;

// At creation: the bits added to the style the window is made with, and WS_TABSTOP for the standard
// TabStop. The caller reads TabStop first, since reading it may move the record.
void AddStyleBits(HWND window, const StyleProperties& properties, bool tabStop);
// Before a re-creation: the old bits out and the new ones in, so that a property turned off takes its
// bit with it.
void ReplaceStyleBits(HWND window, const StyleProperties& properties);

// BackColor and ForeColor become the window's system colours.
void SetSystemColours(HCTL control, WORD backColor, WORD foreColor);

// Change, MaxText and Update, the first three events of both controls, from the edit's notifications.
void FireTextEvents(HCTL control, LPARAM notification);

void Beep(bool beepIfError);

} // namespace field
