// What the combo box and the list box it drops know of each other. Inside the platform only.
#pragma once

#include "platform/user.h"

// The class of a combo box's dropped list: a list box that draws and measures on the combo's behalf
// (ODT_COMBOBOX, hwndItem the combo) and tells the combo when the user has chosen or clicked away.
inline constexpr const char* kComboListClass = "ComboLBox";

// lpCreateParams of a dropped list.
struct ComboListLink {
    HWND combo;
};

// The dropped list calls these on the combo (combobox.cpp).
void ComboListChosen(HWND combo);    // the mouse was released on an item
void ComboListCancelled(HWND combo); // the mouse went down outside the list

// The combo asks the list to follow the mouse button that is already down (it opened the list).
void ComboListTrack(HWND list);
