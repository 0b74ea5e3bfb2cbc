// The drops that the desktop makes, and SHELL.DLL, which answers questions about them.
#include "platform/internal/drop.h"
#include "platform/handle_table.h"
#include "platform/internal/library.h"
#include "platform/kernel.h"
#include "platform/shell.h"
#include "platform/user.h"

#include <array>
#include <utility>

namespace {

HandleTable<HDROP, DropData>& Drops() {
    static HandleTable<HDROP, DropData> drops("drop");
    return drops;
}

constexpr UINT kFileCount = 0xFFFF;

void DragAcceptFiles(HWND window, BOOL accept) {
    const auto exStyle = static_cast<DWORD>(GetWindowLong(window, GWL_EXSTYLE));
    SetWindowLong(window, GWL_EXSTYLE,
                  static_cast<LONG>(accept ? exStyle | WS_EX_ACCEPTFILES : exStyle & ~WS_EX_ACCEPTFILES));
}

UINT DragQueryFile(HDROP drop, UINT index, char* buffer, UINT size) {
    const DropData* data = FindDrop(drop);
    if (data == nullptr) {
        return 0;
    }
    if (index == kFileCount) {
        return static_cast<UINT>(data->files.size());
    }
    if (index >= data->files.size()) {
        if (buffer != nullptr && size > 0) {
            buffer[0] = '\0';
        }
        return 0;
    }
    const std::string& file = data->files[index];
    if (buffer == nullptr) {
        return static_cast<UINT>(file.size());
    }
    if (size == 0) {
        return 0;
    }
    lstrcpyn(buffer, file.c_str(), size);
    return static_cast<UINT>(lstrlen(buffer));
}

BOOL DragQueryPoint(HDROP drop, POINT* point) {
    const DropData* data = FindDrop(drop);
    if (data == nullptr || point == nullptr) {
        return 0;
    }
    *point = data->point;
    if (!IsWindow(data->window)) {
        return 0;
    }
    RECT client;
    GetClientRect(data->window, &client);
    return PtInRect(client, data->point);
}

void DragFinish(HDROP drop) {
    FreeDrop(drop);
}

template <class F>
FARPROC Entry(F function) {
    return reinterpret_cast<FARPROC>(function);
}

const std::array<LibraryEntry, 4> kShellEntries{{
    {kDragAcceptFilesOrdinal, "DragAcceptFiles", Entry(&DragAcceptFiles)},
    {kDragQueryFileOrdinal, "DragQueryFile", Entry(&DragQueryFile)},
    {kDragFinishOrdinal, "DragFinish", Entry(&DragFinish)},
    {13, "DragQueryPoint", Entry(&DragQueryPoint)},
}};
[[maybe_unused]] const bool kShellAdded = AddBuiltinLibrary("SHELL.DLL", kShellEntries);

} // namespace

HDROP CreateDrop(DropData data) {
    return Drops().Add(std::move(data));
}

const DropData* FindDrop(HDROP drop) {
    return Drops().Find(drop);
}

void FreeDrop(HDROP drop) {
    Drops().Remove(drop);
}
