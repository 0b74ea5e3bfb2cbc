// The file drop target: in a running program it covers its form behind every other control, lets the
// mouse through, paints one colour, and raises FileDropped for files dropped on the form, while which
// DroppedFiles and Filename(i) tell them. At design time a 32 by 32 icon. SHELL.DLL is loaded for each
// use and freed after it; without it, drops do nothing.
#include "platform/shell.h"
#include "utility/shared.h"

#include <cstddef>

QUILLORY_EXPORT LRESULT DDROPCTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

// ---- The instance record -------------------------------------------------------------------------

struct [[gnu::packed]] DropTargetData {
    HDROP dropHandle;     // the drop being handled; 0 outside WM_DROPFILES
    HBRUSH backBrush;     // ours, made at VBM_LOADED
    COLORREF help;        // stored by the host
    COLORREF about;       // stored by the host
    BOOL useSystemColors; // the property
};
static_assert(sizeof(DropTargetData) == 14);

// ---- The model -----------------------------------------------------------------------------------

const PROPINFO kHelp = HelpProperty(offsetof(DropTargetData, help));
const PROPINFO kAbout = AboutProperty(offsetof(DropTargetData, about));
const PROPINFO kDroppedFiles{"DroppedFiles", DT_SHORT | PF_fNoShow | PF_fGetMsg, 0, 0, 0, nullptr, 0};
const PROPINFO kFilename{"Filename", DT_HSZ | PF_fPropArray | PF_fNoShow | PF_fGetMsg, 0, 0, 0, nullptr, 0};
const PROPINFO kUseSystemColors{
    "UseSystemColors", DT_BOOL | kNotified, offsetof(DropTargetData, useSystemColors), 0, 0, nullptr, 0};

constexpr auto kPropertyTable = PropertyTable(
    Std(STDPROP_CTLNAME), Std(STDPROP_INDEX), Std(STDPROP_LEFT), Std(STDPROP_TOP), Std(STDPROP_WIDTH),
    Std(STDPROP_HEIGHT), Std(STDPROP_PARENT), Std(STDPROP_HWND), Own(kHelp), Own(kAbout), Own(kDroppedFiles),
    Own(kFilename), Std(STDPROP_BACKCOLOR), Std(STDPROP_VISIBLE), Own(kUseSystemColors));
const auto kProperties = ModelProperties(kPropertyTable);

constexpr WORD kPropDroppedFiles = PositionOf(kPropertyTable, kDroppedFiles);
constexpr WORD kPropFilename = PositionOf(kPropertyTable, kFilename);
constexpr WORD kPropBackColor = PositionOf(kPropertyTable, STDPROP_BACKCOLOR);

enum DropTargetEvent : WORD { kEventFileDropped = 0 };

constexpr WORD kFileDroppedTypes[] = {ET_I2};
const EVENTINFO kFileDropped{"FileDropped", 1, 2, kFileDroppedTypes, "Files as Integer", 0};
const PEVENTINFO kEvents[] = {&kFileDropped, nullptr};

// The class's own window-style bit.
constexpr DWORD kDropTargetStyle = 0x20;

const MODEL kModel{
    .usVersion = VB_VERSION,
    .fl = MODEL_fLoadMsg | MODEL_fDesInteract,
    .ctlProc = DDROPCTLPROC,
    .flWndStyle = CS_PARENTDC | CS_HREDRAW | CS_VREDRAW,
    .flWndStyleEx = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | kDropTargetStyle,
    .cbCtlExtra = sizeof(DropTargetData),
    .idBmpPalette = kToolboxBitmap,
    .defaultName = "QyDDrop",
    .className = "QyDDrop",
    .parentClass = nullptr,
    .properties = kProperties.data(),
    .events = kEvents,
    .nDefProp = 0,
    .nDefEvent = 0,
    .nValueProp = 0,
};

constexpr ResourceId kDesignIcon = 106;
constexpr UINT kFilenameBuffer = 256;

// ---- The shell library ---------------------------------------------------------------------------

// SHELL.DLL for the length of one use.
class ShellLibrary {
public:
    ShellLibrary() : library_(LoadLibrary(SHELL_LIBRARY)) {}
    ~ShellLibrary() {
        if (Loaded()) {
            FreeLibrary(library_);
        }
    }
    ShellLibrary(const ShellLibrary&) = delete;
    ShellLibrary& operator=(const ShellLibrary&) = delete;

    bool Loaded() const { return library_.value >= 32; }

    // An entry by its ordinal, or null.
    template <class Procedure>
    Procedure Bind(WORD ordinal) const {
        return Loaded() ? reinterpret_cast<Procedure>(GetProcAddress(library_, MAKEINTRESOURCE(ordinal)))
                        : nullptr;
    }

private:
    HINSTANCE library_;
};

// The number of files of the drop, or the index-th one's path; 0 or nothing without the library.
UINT QueryDrop(HDROP drop, UINT index, char* buffer, UINT size) {
    const ShellLibrary shell;
    const auto query = shell.Bind<DragQueryFileProc>(DRAGQUERYFILE_ORDINAL);
    return query != nullptr ? query(drop, index, buffer, size) : 0;
}

// ---- Handlers ------------------------------------------------------------------------------------

// Over the whole parent, from its origin.
void Fit(HWND window) {
    RECT parent;
    GetWindowRect(GetParent(window), &parent);
    SetWindowPos(window, HWND{}, 0, 0, Width(parent), Height(parent), 0);
}

void OnLoaded(HCTL control, HWND window) {
    {
        const ShellLibrary shell;
        if (const auto accept = shell.Bind<DragAcceptFilesProc>(DRAGACCEPTFILES_ORDINAL)) {
            accept(window, true);
        }
        Fit(window);
    }
    LONG backColor = 0;
    VBGetControlProperty(control, kPropBackColor, &backColor);
    const bool system = Deref<DropTargetData>(control)->useSystemColors != 0;
    const COLORREF colour =
        system ? GetSysColor(COLOR_BTNFACE) : ResolveColor(static_cast<COLORREF>(backColor));
    ReleaseBrush(control, &DropTargetData::backBrush);
    const HBRUSH brush = CreateSolidBrush(colour);
    Deref<DropTargetData>(control)->backBrush = brush;
}

LRESULT OnPaint(HCTL control, HWND window) {
    const PaintDC paint(window);
    if (IsDesignTime()) {
        DrawDesignIcon(paint.get(), window, kDesignIcon);
        return 0;
    }
    SetWindowPos(window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    RECT parent;
    GetWindowRect(GetParent(window), &parent);
    // As large as the parent, which covers the window wherever it is; the form around it is not ours.
    const RECT cover{0, 0, parent.right, parent.bottom};
    ClipToClient(paint.get(), window);
    if (const HBRUSH brush = Deref<DropTargetData>(control)->backBrush) {
        FillRect(paint.get(), &cover, brush);
    }
    return 0;
}

void FireDropTargetEvent(HCTL control, const ShellLibrary& shell) {
    SHORT count = 0;
    if (const auto query = shell.Bind<DragQueryFileProc>(DRAGQUERYFILE_ORDINAL)) {
        char unused[1];
        count = static_cast<SHORT>(
            query(Deref<DropTargetData>(control)->dropHandle, DRAGQUERYFILE_COUNT, unused, 1));
    }
    void* parameters[] = {&count};
    VBFireEvent(control, kEventFileDropped, parameters);
}

LRESULT OnDropFiles(HCTL control, HWND window, HDROP drop) {
    Deref<DropTargetData>(control)->dropHandle = drop;
    {
        const ShellLibrary shell;
        if (shell.Loaded()) {
            FireDropTargetEvent(control, shell);
            if (const auto finish = shell.Bind<DragFinishProc>(DRAGFINISH_ORDINAL)) {
                finish(drop);
            }
        }
    }
    Deref<DropTargetData>(control)->dropHandle = {};
    InvalidateRect(GetParent(window), nullptr, true);
    return 1;
}

LRESULT OnGetProperty(HCTL control, WORD property, LPARAM lParam) {
    const HDROP drop = Deref<DropTargetData>(control)->dropHandle;
    if (property == kPropDroppedFiles) {
        char unused[1];
        AnswerProperty<LONG>(lParam, static_cast<SHORT>(QueryDrop(drop, DRAGQUERYFILE_COUNT, unused, 1)));
        return 0;
    }
    auto* element = FromLParam<DATASTRUCT>(lParam);
    char buffer[kFilenameBuffer] = "";
    QueryDrop(drop, element->index, buffer, sizeof buffer);
    element->data = static_cast<LPARAM>(VBCreateHsz(control, buffer).value);
    return 0;
}

} // namespace

// ---- The control procedure -----------------------------------------------------------------------

QUILLORY_EXPORT LRESULT DDROPCTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE:
        // At every creation: the values a form saved arrive later.
        Deref<DropTargetData>(control)->useSystemColors = 1;
        VBSetControlProperty(control, kPropBackColor, static_cast<LPARAM>(kLightGrey));
        break;
    case VBM_CREATED:
        // Unlike the accessors it keeps its place: the fit at VBM_LOADED spreads it over the form.
        if (IsDesignTime()) {
            SetWindowPos(window, HWND_TOP, 0, 0, kDesignIconSize, kDesignIconSize, SWP_NOMOVE);
        } else {
            RemoveTabStop(window);
        }
        break;
    case VBM_LOADED:
        if (!IsDesignTime()) {
            OnLoaded(control, window);
        }
        break;
    case WM_PAINT:
        return OnPaint(control, window);
    case WM_ERASEBKGND:
        return 1;
    case WM_CTLCOLOR:
        return Deref<DropTargetData>(control)->backBrush.value;
    case WM_NCHITTEST:
        if (!IsDesignTime()) {
            return HTTRANSPARENT;
        }
        break;
    case WM_DROPFILES:
        return OnDropFiles(control, window, HDROP{wParam});
    case VBM_GETPROPERTY:
        if (wParam == kPropDroppedFiles || wParam == kPropFilename) {
            return OnGetProperty(control, wParam, lParam);
        }
        break;
    case VBM_METHOD:
        if (wParam == METH_REFRESH) {
            if (!IsDesignTime()) {
                Fit(window);
            }
            return 0;
        }
        break;
    case WM_NCDESTROY:
        ReleaseBrush(control, &DropTargetData::backBrush);
        break;
    default:
        break;
    }
    return VBDefControlProc(control, window, message, wParam, lParam);
}

const ControlLibrary kControlLibrary{.model = &kModel};
