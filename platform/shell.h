// SHELL: what the File Manager's drops need. The library "SHELL.DLL" is loaded by name and its
// functions bound with GetProcAddress: DragQueryPoint by name, the others by ordinal.
#pragma once

#include "platform/types.h"

// A window that takes drops; the default window procedure then answers WM_QUERYDROPOBJECT with 1.
constexpr DWORD WS_EX_ACCEPTFILES = 0x00000010;

constexpr WORD kDragAcceptFilesOrdinal = 9;
constexpr WORD kDragQueryFileOrdinal = 11;
constexpr WORD kDragFinishOrdinal = 12;

// Registers the window for drops, or ends that.
using DragAcceptFilesProc = void (*)(HWND window, BOOL accept);
// File index 0xFFFF answers the number of files. Otherwise the index-th path, cut to size with its
// NUL, answering the characters copied; a null buffer answers the length it would take.
using DragQueryFileProc = UINT (*)(HDROP drop, UINT index, char* buffer, UINT size);
// Where the files were let go, in the window's client coordinates; answers whether that lies in its
// client area.
using DragQueryPointProc = BOOL (*)(HDROP drop, POINT* point);
// Frees the drop: the receiver calls it once for every WM_DROPFILES.
using DragFinishProc = void (*)(HDROP drop);
