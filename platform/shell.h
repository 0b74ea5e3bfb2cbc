// SHELL.DLL: files dropped from the File Manager. A control loads the library by name and binds its
// entries with GetProcAddress, by these ordinals or, for DragQueryPoint, by name; when the library
// cannot be loaded, drops do nothing.
#pragma once

#include "platform/types.h"

// A window that takes dropped files: DefWindowProc answers WM_QUERYDROPOBJECT for it.
constexpr DWORD WS_EX_ACCEPTFILES = 0x00000010;

constexpr char SHELL_LIBRARY[] = "SHELL.DLL";

constexpr WORD DRAGACCEPTFILES_ORDINAL = 9;
constexpr WORD DRAGQUERYFILE_ORDINAL = 11;
constexpr WORD DRAGFINISH_ORDINAL = 12;
constexpr WORD DRAGQUERYPOINT_ORDINAL = 13;
constexpr char DRAGQUERYPOINT_NAME[] = "DragQueryPoint";

// Marks the window as taking drops, or no longer.
using DragAcceptFilesProc = void (*)(HWND window, bool accept);
// With index 0xFFFF: the number of files. Otherwise the index-th file's DOS path, cut to size - 1 and
// ended, and its length; with a null buffer only the length. 0 for an index beyond the files.
using DragQueryFileProc = UINT (*)(HDROP drop, UINT index, char* buffer, UINT size);
// Releases the drop; its handle is stale afterwards.
using DragFinishProc = void (*)(HDROP drop);
// The drop point in the client coordinates of the window that took it; true when it lies in its
// client area.
using DragQueryPointProc = bool (*)(HDROP drop, POINT* point);

constexpr UINT DRAGQUERYFILE_COUNT = 0xFFFF;
