// Files dropped from outside, between the desktop (which makes a drop) and the shell library (which
// answers DragQueryFile). Inside the platform only.
#pragma once

#include "platform/types.h"

#include <string>
#include <vector>

struct DropData {
    POINT point;                    // client coordinates of the window the drop went to
    std::vector<std::string> files; // DOS paths, Windows-1252
    HWND window;                    // the window the drop went to, for DragQueryPoint's client area
};

HDROP CreateDrop(DropData data);
const DropData* FindDrop(HDROP drop);
void FreeDrop(HDROP drop); // DragFinish
