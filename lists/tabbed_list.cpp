/*
 * Measures text with tab stops and handles files dropped onto a list, reaching the shell library
 * only at run time. A Shell object loads the library, binds entries and frees it at the end of its
 * scope, so a bound procedure must not outlive its object. For a drop, TakeDrop checks HaveShell,
 * gets the item and file count from ReadDrop, raises the event and calls FinishDrop, after which
 * the drop handle is no longer valid.
 */
#include "lists/tabbed_list.h"

#include "platform/shell.h"

namespace {

// SHELL.DLL, loaded for one use.
class Shell {
public:
    Shell() : library_(LoadLibrary(SHELL_LIBRARY)) {}
    ~Shell() {
        if (Loaded()) {
            FreeLibrary(library_);
        }
    }
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    // A failed LoadLibrary answers an error code below 32, so only a value from 32 up is a handle
    // to bind from or free.
    bool Loaded() const { return library_.value >= 32; }

    // The entry, or null when it is not there.
    template <class Procedure>
    Procedure Bind(WORD ordinal) const {
        return Loaded() ? reinterpret_cast<Procedure>(GetProcAddress(library_, MAKEINTRESOURCE(ordinal)))
                        : nullptr;
    }
    template <class Procedure>
    Procedure Bind(const char* name) const {
        return Loaded() ? reinterpret_cast<Procedure>(GetProcAddress(library_, name)) : nullptr;
    }

private:
    HINSTANCE library_;
};

// The item under a point; below the last item, the last; -1 in an empty list.
LONG ItemUnder(HCTL control, POINT point) {
    const LRESULT top = VBSuperControlProc(control, LB_GETTOPINDEX, 0, 0);
    const LRESULT count = VBSuperControlProc(control, LB_GETCOUNT, 0, 0);
    // Owner-drawn items can differ in height, so the rectangles are tested one by one, starting
    // from the first visible item.
    for (LRESULT i = std::max<LRESULT>(top, 0); i < count; ++i) {
        RECT item;
        if (VBSuperControlProc(control, LB_GETITEMRECT, static_cast<WPARAM>(i), ToLParam(&item)) == LB_ERR) {
            break;
        }
        if (PtInRect(item, point)) {
            return static_cast<LONG>(i);
        }
    }
    return count > 0 ? static_cast<LONG>(count - 1) : -1;
}

} // namespace

int TabbedTextWidth(HDC dc, const std::string& text, const TabStopList& tabs) {
    const DWORD extent = GetTabbedTextExtent(dc, text.c_str(), static_cast<int>(text.size()), tabs.count,
                                             tabs.count > 0 ? tabs.stops.data() : nullptr);
    return LOWORD(extent);
}

void AcceptDrops(HWND window) {
    const Shell shell;
    if (const auto accept = shell.Bind<DragAcceptFilesProc>(DRAGACCEPTFILES_ORDINAL)) {
        accept(window, true);
    }
}

void AnswerDroppedFilename(HCTL control, HDROP drop, LPARAM receiver) {
    auto* access = FromLParam<DATASTRUCT>(receiver);
    // Starts empty, so that a missing library or a null drop answers the empty text.
    char path[256] = {};
    {
        const Shell shell;
        if (const auto query = shell.Bind<DragQueryFileProc>(DRAGQUERYFILE_ORDINAL); query && drop) {
            query(drop, static_cast<WORD>(access->index), path, sizeof path);
        }
    }
    access->data = static_cast<LPARAM>(VBCreateHsz(control, path).value);
}

namespace tabbed_detail {

bool HaveShell() {
    return Shell().Loaded();
}

bool ReadDrop(HCTL control, HDROP drop, LONG* itemIndex, SHORT* files) {
    const Shell shell;
    const auto where = shell.Bind<DragQueryPointProc>(DRAGQUERYPOINT_NAME);
    POINT point;
    // DragQueryPoint answers zero for a drop outside the client area. Both outputs then keep the
    // caller's values, -1 and 0 from TakeDrop.
    if (where == nullptr || !where(drop, &point)) {
        return false;
    }
    if (const auto query = shell.Bind<DragQueryFileProc>(DRAGQUERYFILE_ORDINAL)) {
        char unused[1];
        *files = static_cast<SHORT>(query(drop, DRAGQUERYFILE_COUNT, unused, 1));
    }
    *itemIndex = ItemUnder(control, point);
    return true;
}

void FinishDrop(HDROP drop) {
    const Shell shell;
    if (const auto finish = shell.Bind<DragFinishProc>(DRAGFINISH_ORDINAL)) {
        finish(drop);
    }
}

} // namespace tabbed_detail
