// The directory tree of the file lists' Directories mode: the drive, each directory from the root down
// to the current one, then the current one's subdirectories, each entry a kind character, two characters
// of depth and a name ("300c:", "001dos", "102util"). A double click walks it.
#pragma once

#include "framework/control.h"

#include <string>

// Adds the tree of path to the list (drive, ancestors, subdirectories), writes the listed directory into
// pathStatic and selects the current directory.
void FillDirTree(HCTL control, const char* path, bool upper, HWND pathStatic);
// One entry's picture and name, on the background the caller painted.
void DrawDirTreeItem(HCTL control, const DRAWITEMSTRUCT& item, COLORREF colour, int text3D);
// Widens the list's scroll range to an entry's name where its depth puts it.
void WidenDirTreeExtent(HCTL control, const DRAWITEMSTRUCT& item);
// The path of the current entry: its ancestors and itself.
std::string DirTreePath(HCTL control);
