// Files dropped from outside, between the desktop (which makes a drop) and the shell library (which
// answers DragQueryFile). Inside the platform only.
#pragma once

#include "platform/types.h"

#include <string>
#include <vector>

struct DropData {
    HWND window;                    // where it was let go
    POINT point;                    // in its client coordinates
    std::vector<std::string> files; // DOS paths, Windows-1252
};

HDROP CreateDrop(DropData data);
const DropData* FindDrop(HDROP drop);
void FreeDrop(HDROP drop); // DragFinish
