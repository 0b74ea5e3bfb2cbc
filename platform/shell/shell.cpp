// SHELL.DLL as one of the platform's own libraries.
#include "platform/shell.h"

#include "platform/internal/drop.h"
#include "platform/internal/library.h"
#include "platform/user.h"

#include <array>
#include <cstring>

namespace {

// Only the WS_EX_ACCEPTFILES bit changes; the window's other extended styles are read back and
// kept.
void DragAcceptFiles(HWND window, bool accept) {
    const auto style = static_cast<DWORD>(GetWindowLong(window, GWL_EXSTYLE));
    SetWindowLong(window, GWL_EXSTYLE,
                  static_cast<LONG>(accept ? style | WS_EX_ACCEPTFILES : style & ~WS_EX_ACCEPTFILES));
}

UINT DragQueryFile(HDROP handle, UINT index, char* buffer, UINT size) {
    const DropData* drop = FindDrop(handle);
    if (drop == nullptr) {
        return 0;
    }
    // Must precede the range check, which would reject 0xFFFF as an index beyond the files.
    if (index == DRAGQUERYFILE_COUNT) {
        return static_cast<UINT>(drop->files.size());
    }
    if (index >= drop->files.size()) {
        return 0;
    }
    const std::string& file = drop->files[index];
    if (buffer == nullptr) {
        return static_cast<UINT>(file.size());
    }
    // With size 0, size - 1u below would wrap to a huge value and the cut would limit nothing.
    if (size == 0) {
        return 0;
    }
    // A 12-character path with size 8 copies 7 bytes, puts the NUL at buffer[7] and answers 7.
    const std::size_t length = std::min<std::size_t>(file.size(), size - 1u);
    std::memcpy(buffer, file.data(), length);
    buffer[length] = '\0';
    return static_cast<UINT>(length);
}

void DragFinish(HDROP drop) {
    FreeDrop(drop);
}

bool DragQueryPoint(HDROP handle, POINT* point) {
    const DropData* drop = FindDrop(handle);
    if (drop == nullptr || point == nullptr) {
        return false;
    }
    *point = drop->point;
    // The point is already stored, so a false answer for a drop outside the client area still
    // delivers it.
    RECT client;
    GetClientRect(drop->window, &client);
    return PtInRect(client, drop->point);
}

// Naming the procedure type explicitly makes the compiler check each signature before the cast
// erases it.
template <class Procedure>
FARPROC Entry(Procedure procedure) {
    return reinterpret_cast<FARPROC>(procedure);
}

const std::array<LibraryEntry, 4> kEntries{{
    {DRAGACCEPTFILES_ORDINAL, "DragAcceptFiles", Entry<DragAcceptFilesProc>(&DragAcceptFiles)},
    {DRAGQUERYFILE_ORDINAL, "DragQueryFile", Entry<DragQueryFileProc>(&DragQueryFile)},
    {DRAGFINISH_ORDINAL, "DragFinish", Entry<DragFinishProc>(&DragFinish)},
    {DRAGQUERYPOINT_ORDINAL, DRAGQUERYPOINT_NAME, Entry<DragQueryPointProc>(&DragQueryPoint)},
}};

// Initialised for its side effect, after kEntries because that is defined first.
[[maybe_unused]] const bool registered = AddBuiltinLibrary(SHELL_LIBRARY, kEntries);

} // namespace
