// "Edit": one line of text with a caret, a selection by keyboard and mouse, horizontal scrolling, the
// clipboard, one step of undo and a text limit. Every change of the text goes through Replace, which
// sends EN_UPDATE and EN_CHANGE.
#include "platform/classes.h"
#include "platform/gdi.h"
#include "platform/internal/classes.h"
#include "platform/kernel.h"
#include "platform/user.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

namespace {

constexpr int kMargin = 1;           // between the client edge and the text
constexpr int kDefaultLimit = 30000; // characters that typing reaches until EM_LIMITTEXT
constexpr char kPasswordChar = '*';
constexpr UINT kWordSelect = 1; // how a drag extends: by characters or, after a double click, words

// The selection is kept with the text, so that Undo can bring back what was selected as well as
// what was written.
struct Snapshot {
    std::string text;
    int anchor = 0;
    int caret = 0;
};

// Both ends of the selection are character indices from 0 to the text's length, and anchor may lie
// after caret when the selection was made leftwards. The code goes through SelectionStart and
// SelectionEnd where it needs them in order. A selection is empty when the two are equal. window
// has to stay the first field: WM_NCCREATE fills it by position.
struct Edit {
    HWND window;
    std::string text;
    int anchor = 0; // the selection runs from anchor to caret
    int caret = 0;
    int scroll = 0; // pixels of the text left of the client area
    int limit = kDefaultLimit;
    // A null font stands for the system font; FontDC and Paint both put that in its place.
    HFONT font;
    bool focused = false;
    bool modified = false;
    // True between a button press and its release, while the window holds the mouse capture.
    bool tracking = false;
    UINT trackMode = 0;
    // One step of undo: the text before the last change; typing in a row is one change.
    Snapshot undo;
    bool canUndo = false;
    // True while the last change was a single character put in as Source::User, so that the next
    // one may share its snapshot. Caret moves, deletions, pastes and Undo itself clear it.
    bool typingRun = false;
};

// The state hangs on the window from WM_NCCREATE until Destroy; outside that span the answer is
// null. Code that has sent a message to another window must ask again, since the receiver may have
// destroyed this one.
Edit* StateOf(HWND window) {
    return static_cast<Edit*>(GetWindowPtr(window, 0));
}

DWORD StyleOf(const Edit& edit) {
    return static_cast<DWORD>(GetWindowLong(edit.window, GWL_STYLE));
}

int Length(const Edit& edit) {
    return static_cast<int>(edit.text.size());
}

int SelectionStart(const Edit& edit) {
    return std::min(edit.anchor, edit.caret);
}

int SelectionEnd(const Edit& edit) {
    return std::max(edit.anchor, edit.caret);
}

bool HasSelection(const Edit& edit) {
    return edit.anchor != edit.caret;
}

// The style is read afresh at each call, so EM_SETREADONLY takes effect at once without a copy in
// Edit to keep in step.
bool IsReadOnly(const Edit& edit) {
    return StyleOf(edit) & ES_READONLY;
}

bool IsPassword(const Edit& edit) {
    return StyleOf(edit) & ES_PASSWORD;
}

// ---- Measuring -----------------------------------------------------------------------------------

// A DC on the edit with its font selected, released when it goes.
class FontDC {
public:
    // window_ and dc_ are set before the font is selected, and old_ holds what the DC had, for the
    // destructor to put back.
    explicit FontDC(const Edit& edit) : window_(edit.window), dc_(GetDC(edit.window)) {
        const HFONT font = edit.font ? edit.font : FromObject<HFONT>(GetStockObject(SYSTEM_FONT));
        old_ = SelectObject(dc_, font);
    }
    ~FontDC() {
        // The font goes back before the DC is released: a DC must not be given up with the edit's
        // font still selected, as the font's owner could then not delete it.
        SelectObject(dc_, old_);
        ReleaseDC(window_, dc_);
    }
    // A copy would restore the font and release the same DC a second time.
    FontDC(const FontDC&) = delete;
    FontDC& operator=(const FontDC&) = delete;

    HDC dc() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
    HFONT old_;
};

// A password is shown as one mark for each character, so indices into the text and into the shown
// string agree. Whatever measures or draws must use this string and not edit.text, or the caret
// would stand in the wrong place.
std::string Shown(const Edit& edit) {
    return IsPassword(edit) ? std::string(edit.text.size(), kPasswordChar) : edit.text;
}

// The width of the first count characters, which is also the offset of the boundary before
// character count. Zero or less gives 0 without asking GDI.
int WidthOf(HDC dc, const std::string& shown, int count) {
    return count > 0 ? GetTextExtent(dc, shown.c_str(), count).cx : 0;
}

int LineHeight(const Edit& edit) {
    FontDC measure(edit);
    TEXTMETRIC metrics;
    GetTextMetrics(measure.dc(), &metrics);
    return metrics.tmHeight;
}

// The room for text between the two margins, held at 0 for a field narrower than both.
int ClientWidth(const Edit& edit) {
    RECT client;
    GetClientRect(edit.window, &client);
    return std::max(0, Width(client) - 2 * kMargin);
}

// Where the text starts in client coordinates: aligned while it fits, scrolled when it does not.
int TextOrigin(const Edit& edit, int textWidth) {
    const DWORD style = StyleOf(edit);
    const int room = ClientWidth(edit);
    if ((style & ES_MULTILINE) && textWidth < room) {
        if (style & ES_RIGHT) {
            return kMargin + room - textWidth;
        }
        if (style & ES_CENTER) {
            return kMargin + (room - textWidth) / 2;
        }
    }
    return kMargin - edit.scroll;
}

struct Layout {
    std::string shown;
    int origin = 0;
    int width = 0;
};

Layout LayoutOf(const Edit& edit, HDC dc) {
    Layout layout{Shown(edit)};
    layout.width = WidthOf(dc, layout.shown, Length(edit));
    layout.origin = TextOrigin(edit, layout.width);
    return layout;
}

// The character boundary nearest to x, in client coordinates.
int IndexAt(const Edit& edit, int x) {
    FontDC measure(edit);
    const Layout layout = LayoutOf(edit, measure.dc());
    int low = 0;
    int high = Length(edit);
    // A binary search over the middles of the glyphs, which works because widths grow with the
    // count. With three glyphs of 10 pixels from origin 1 and x = 17, the second glyph has its
    // middle at (11 + 21 + 1) / 2 = 16, so low becomes 2; the third has 26, so high becomes 2, and
    // the boundary after the second glyph is the answer. An x beyond either end gives 0 or the
    // length.
    while (low < high) {
        const int middle = (low + high) / 2;
        const int left = layout.origin + WidthOf(measure.dc(), layout.shown, middle);
        const int right = layout.origin + WidthOf(measure.dc(), layout.shown, middle + 1);
        if (x < (left + right + 1) / 2) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

// ---- Showing -------------------------------------------------------------------------------------

// The shown text's width and the caret's place in it, measured once for all that follows a change.
struct Measures {
    std::string shown;
    int width = 0;
    int caretX = 0;
};

Measures MeasuresOf(const Edit& edit, HDC dc) {
    Measures measures{Shown(edit)};
    measures.width = WidthOf(dc, measures.shown, Length(edit));
    measures.caretX = WidthOf(dc, measures.shown, edit.caret);
    return measures;
}

// This overload trusts its caller to have checked that the edit has the focus. The caret is shared
// between windows, and an edit without the focus has no business moving it.
void PlaceCaret(Edit& edit, const Measures& measures) {
    SetCaretPos(TextOrigin(edit, measures.width) + measures.caretX, kMargin);
}

void PlaceCaret(Edit& edit) {
    if (edit.focused) {
        FontDC measure(edit);
        PlaceCaret(edit, MeasuresOf(edit, measure.dc()));
    }
}

// Scrolls so that the caret shows, by a third of the field at a time.
void ScrollToCaret(Edit& edit, const Measures& measures) {
    const int room = ClientWidth(edit);
    int scroll = edit.scroll;
    if (measures.caretX < scroll) {
        scroll = std::max(0, measures.caretX - room / 3);
    } else if (measures.caretX > scroll + room) {
        // With a room of 90, a text of 200 and no scroll, a caret at 120 gives 120 - 90 + 30 = 60,
        // and the caret then stands 60 pixels into the field.
        scroll = measures.caretX - room + room / 3;
    }
    // No empty room after the text while scrolled.
    scroll = std::max(0, std::min(scroll, measures.width - room + 1));
    if (scroll != edit.scroll) {
        // A new scroll moves every glyph, so the whole field is invalidated here; a smaller area
        // that Refresh adds later is merged into it.
        edit.scroll = scroll;
        InvalidateRect(edit.window, nullptr, true);
    }
}

// A change of one line's text from a character on: what it was before, and that character.
struct Change {
    std::string before;
    int from = 0;
};

// Where a change of a line's text shows: from its first changed glyph to the end of the longer of the
// two texts, and a line's height either side: a glyph's ink may reach out of its cell (bearings, italics).
RECT ChangedArea(const Edit& edit, HDC dc, const Measures& measures, const Change& change) {
    RECT client;
    GetClientRect(edit.window, &client);
    TEXTMETRIC metrics;
    GetTextMetrics(dc, &metrics);
    const int reach = metrics.tmHeight;
    const std::string before =
        IsPassword(edit) ? std::string(change.before.size(), kPasswordChar) : change.before;
    // A text width of 0 is enough here because Refresh drops the change for ES_MULTILINE fields,
    // and for the others the origin depends on the scroll alone.
    const int origin = TextOrigin(edit, 0);
    const int width = std::max(measures.width, WidthOf(dc, before, static_cast<int>(before.size())));
    const RECT area{origin + WidthOf(dc, measures.shown, change.from) - reach, client.top,
                    origin + width + reach, client.bottom};
    return Intersection(area, client);
}

// A change given is all that is repainted, unless the text scrolls; a field that aligns its text
// moves all of it.
void Refresh(Edit& edit, bool scrollToCaret = true, const Change* change = nullptr) {
    if (change != nullptr && (StyleOf(edit) & ES_MULTILINE)) {
        change = nullptr;
    }
    // With nothing to scroll, no caret to place and no change to measure, the repaint needs no DC.
    if (!scrollToCaret && !edit.focused && change == nullptr) {
        InvalidateRect(edit.window, nullptr, true);
        return;
    }
    // One DC measures for all: opening one costs more than the measuring.
    FontDC measure(edit);
    const Measures measures = MeasuresOf(edit, measure.dc());
    // Scrolling comes before the changed area and the caret are worked out, since both are placed
    // from edit.scroll.
    if (scrollToCaret) {
        ScrollToCaret(edit, measures);
    }
    if (change != nullptr) {
        const RECT area = ChangedArea(edit, measure.dc(), measures, *change);
        InvalidateRect(edit.window, &area, true);
    } else {
        InvalidateRect(edit.window, nullptr, true);
    }
    if (edit.focused) {
        PlaceCaret(edit, measures);
    }
}

// Sets the DC's colours and answers the background brush. The defaults go in before the parent is
// asked, so that it can override them through WM_CTLCOLOR, and a null brush from it falls back to
// the window colour.
HBRUSH PrepareColors(const Edit& edit, HDC dc) {
    SetTextColor(dc, GetSysColor(IsWindowEnabled(edit.window) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    const HWND parent = GetParent(edit.window);
    HBRUSH brush;
    if (parent) {
        brush = HBRUSH{static_cast<WORD>(
            SendMessage(parent, WM_CTLCOLOR, dc.value, MAKELONG(edit.window.value, CTLCOLOR_EDIT)))};
    }
    // Grey is set again after the parent's answer, so a disabled field looks disabled whatever
    // text colour the parent chose.
    if (!IsWindowEnabled(edit.window)) {
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    }
    return brush ? brush : SysColorBrushRef(COLOR_WINDOW);
}

void Paint(Edit& edit) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(edit.window, &paint);
    const HFONT font = edit.font ? edit.font : FromObject<HFONT>(GetStockObject(SYSTEM_FONT));
    const HFONT old = SelectObject(dc, font);
    RECT client;
    GetClientRect(edit.window, &client);
    // The class's DC reaches its parent, and the selection's band a field lower than its line.
    IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);
    FillRect(dc, &client, PrepareColors(edit, dc));

    const Layout layout = LayoutOf(edit, dc);
    // The background is already filled with the brush, and opaque text would lay the background
    // colour over it. This comes after PrepareColors because the parent has had the DC in its
    // hands there.
    SetBkMode(dc, TRANSPARENT);
    RECT inside = Inset(client, kMargin, 0);
    ExtTextOut(dc, layout.origin, kMargin, ETO_CLIPPED, &inside, layout.shown.c_str(), Length(edit), nullptr);

    // ES_NOHIDESEL keeps the selection visible in a field without the focus; otherwise it is kept
    // in the state but not drawn.
    const bool showSelection = edit.focused || (StyleOf(edit) & ES_NOHIDESEL);
    if (HasSelection(edit) && showSelection) {
        const int start = SelectionStart(edit);
        const int end = SelectionEnd(edit);
        const int left = layout.origin + WidthOf(dc, layout.shown, start);
        const int right = layout.origin + WidthOf(dc, layout.shown, end);
        TEXTMETRIC metrics;
        GetTextMetrics(dc, &metrics);
        // The band is cut to the margins, while the selected text is still drawn from its true
        // left edge. A selection that starts out of view on the left therefore keeps its glyphs
        // exactly over those of the first pass.
        RECT band{std::max(left, inside.left), kMargin, std::min(right, inside.right),
                  kMargin + metrics.tmHeight};
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
        ExtTextOut(dc, left, kMargin, ETO_OPAQUE | ETO_CLIPPED, &band, layout.shown.c_str() + start,
                   end - start, nullptr);
    }
    SelectObject(dc, old);
    EndPaint(edit.window, &paint);
}

// ---- Changing the text ---------------------------------------------------------------------------

// Sends a notification; answers whether the edit still exists afterwards.
bool Notify(HWND window, WORD code) {
    const HWND parent = GetParent(window);
    if (parent) {
        SendMessage(parent, WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(window)),
                    MAKELONG(window.value, code));
    }
    return IsWindow(window) && StateOf(window) != nullptr;
}

// Overwrites the one snapshot, so it has to run before the text is touched. The selection stored
// is the one about to be replaced.
void Remember(Edit& edit) {
    edit.undo = {edit.text, edit.anchor, edit.caret};
    edit.canUndo = true;
}

enum class Source {
    Program, // WM_SETTEXT: no limit, no undo
    User,    // typing, pasting, deleting: the limit holds and the change can be undone
    // Unlike User, this is not held to the field's width when ES_AUTOHSCROLL is missing, and it
    // never begins a run of typing.
    Replace, // EM_REPLACESEL: as the user, for the program
};

// The edit's one way to change its text: the selection becomes insert.
// What of insert fits within the limit in place of the selection.
std::string Fitting(const Edit& edit, std::string_view insert) {
    // The selection's characters make room, since they go. With a limit of 10, a length of 9 and 2
    // selected, the room is 10 - 7 = 3, so "abcdef" is cut to "abc". A text already past the
    // limit, which WM_SETTEXT may leave, gives a room of 0 and not a negative one.
    const int room = std::max(0, edit.limit - (Length(edit) - (SelectionEnd(edit) - SelectionStart(edit))));
    return std::string(insert.substr(0, static_cast<std::size_t>(room)));
}

// The order is fixed: fit the insert, report EN_MAXTEXT if some of it was refused, take the undo
// snapshot, change the text, send EN_UPDATE, invalidate, send EN_CHANGE. An empty insert deletes
// the selection. Callers that want to delete a character select it first, and should not use their
// Edit reference afterwards, as a notification may have ended it.
void Replace(HWND window, std::string_view insert, Source source) {
    Edit& edit = *StateOf(window);
    int start = SelectionStart(edit);
    int end = SelectionEnd(edit);
    std::string piece(insert);
    if (source != Source::Program) {
        piece = Fitting(edit, insert);
        bool full = piece.size() < insert.size();
        bool tooWide = false;
        if (source == Source::User && !(StyleOf(edit) & ES_AUTOHSCROLL) && !piece.empty()) {
            // Without scrolling the text may grow no wider than the field.
            FontDC measure(edit);
            std::string after = edit.text;
            after.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), piece);
            if (IsPassword(edit)) {
                after.assign(after.size(), kPasswordChar);
            }
            // The whole resulting text is measured, so a paste that would be too wide is refused
            // entirely and not cut. In a room of 50 with glyphs of 10 pixels a fifth character
            // fits, and a sixth makes 60 and is refused.
            if (WidthOf(measure.dc(), after, static_cast<int>(after.size())) > ClientWidth(edit)) {
                piece.clear();
                full = true;
                tooWide = true;
            }
        }
        if (full) {
            if (!Notify(window, EN_MAXTEXT)) {
                return;
            }
            // The parent may have changed the text meanwhile.
            start = SelectionStart(edit);
            end = SelectionEnd(edit);
            // The piece is fitted again because the parent may have raised the limit or shortened
            // the text in answer to EN_MAXTEXT. A piece refused for its width stays refused.
            if (!tooWide) {
                piece = Fitting(edit, insert);
            }
        }
        // Nothing goes in and nothing comes out, as with Backspace at the start or Delete at the
        // end: no snapshot is spent and no change is reported.
        if (piece.empty() && start == end) {
            return;
        }
        // Typing "cat" into an empty field stores the empty text at the "c"; the "a" and the "t"
        // leave that snapshot alone, so one undo removes the whole word. Typing over a selection
        // starts a new snapshot, because the selected text would otherwise be lost to undo.
        const bool continuesRun = edit.typingRun && start == end && piece.size() == 1;
        if (!continuesRun) {
            Remember(edit);
        }
        edit.typingRun = source == Source::User && piece.size() == 1 && insert.size() == 1;
        edit.modified = true;
    } else {
        // The snapshot belongs to the text being thrown away, and text that the program sets
        // counts as unmodified.
        edit.canUndo = false;
        edit.typingRun = false;
        edit.modified = false;
    }
    // Text the program sets starts a field afresh; what the user changes shows from where it changed.
    std::optional<Change> change;
    if (source != Source::Program) {
        // The old text is copied before the replacement, since ChangedArea needs its width to know
        // how far to erase.
        change = Change{edit.text, start};
    }
    edit.text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), piece);
    // The caret ends after what was inserted, with nothing selected.
    edit.caret = edit.anchor = start + static_cast<int>(piece.size());
    if (source == Source::Program) {
        edit.caret = edit.anchor = 0;
        edit.scroll = 0;
    }
    if (!Notify(window, EN_UPDATE)) {
        return;
    }
    // The state is fetched again after EN_UPDATE, which is sent before the new text is drawn.
    // EN_CHANGE comes last, so nothing here depends on the edit surviving it.
    Refresh(*StateOf(window), true, change ? &*change : nullptr);
    Notify(window, EN_CHANGE);
}

void Undo(HWND window) {
    Edit& edit = *StateOf(window);
    if (!edit.canUndo) {
        return;
    }
    // The present text takes the snapshot's place, and canUndo stays set, so a second undo brings
    // back what the first one took away.
    Snapshot previous = std::exchange(edit.undo, Snapshot{edit.text, edit.anchor, edit.caret});
    edit.text = std::move(previous.text);
    edit.anchor = std::min(previous.anchor, Length(edit));
    edit.caret = std::min(previous.caret, Length(edit));
    edit.typingRun = false;
    edit.modified = true;
    if (!Notify(window, EN_UPDATE)) {
        return;
    }
    Refresh(*StateOf(window));
    Notify(window, EN_CHANGE);
}

// ---- The clipboard -------------------------------------------------------------------------------

void Copy(const Edit& edit) {
    // OpenClipboard is tested last, so that the early returns never leave the clipboard open. A
    // password field gives nothing away.
    if (!HasSelection(edit) || IsPassword(edit) || !OpenClipboard(edit.window)) {
        return;
    }
    const std::string piece =
        edit.text.substr(static_cast<std::size_t>(SelectionStart(edit)),
                         static_cast<std::size_t>(SelectionEnd(edit) - SelectionStart(edit)));
    // Emptying makes this window the clipboard's owner and has to come before SetClipboardData.
    EmptyClipboard();
    const HGLOBAL block = GlobalAlloc(GHND, static_cast<DWORD>(piece.size() + 1));
    if (void* bytes = block ? GlobalLock(block) : nullptr) {
        std::memcpy(bytes, piece.c_str(), piece.size() + 1);
        GlobalUnlock(block);
        // From here the block belongs to the clipboard and must not be freed; it is freed below
        // just when it could not be locked and was never handed over.
        SetClipboardData(CF_TEXT, block);
    } else if (block) {
        GlobalFree(block);
    }
    CloseClipboard();
}

void Paste(HWND window) {
    Edit& edit = *StateOf(window);
    if (IsReadOnly(edit) || !OpenClipboard(window)) {
        return;
    }
    std::string piece;
    const HGLOBAL block = GetClipboardData(CF_TEXT);
    if (const char* bytes = block ? static_cast<const char*>(GlobalLock(block)) : nullptr) {
        // The scan stops at the block's size, for a block whose text has no terminating zero.
        piece.assign(bytes, strnlen(bytes, GlobalSize(block)));
        GlobalUnlock(block);
    }
    CloseClipboard();
    // One line: the text up to the first line break.
    piece.resize(std::min(piece.size(), piece.find_first_of("\r\n")));
    if (!piece.empty()) {
        // Ends the run first, so that a single pasted character gets a snapshot of its own and
        // does not join the typing before it.
        edit.typingRun = false;
        Replace(window, piece, Source::User);
    }
}

void Cut(HWND window) {
    Edit& edit = *StateOf(window);
    if (IsReadOnly(edit) || IsPassword(edit) || !HasSelection(edit)) {
        return;
    }
    Copy(edit);
    edit.typingRun = false;
    Replace(window, "", Source::User);
}

void Clear(HWND window) {
    Edit& edit = *StateOf(window);
    if (!IsReadOnly(edit) && HasSelection(edit)) {
        edit.typingRun = false;
        Replace(window, "", Source::User);
    }
}

// ---- Keys and the mouse --------------------------------------------------------------------------

bool IsSpace(char ch) {
    return ch == ' ' || ch == '\t';
}

// Goes to the start of the word before from, over the spaces between. In "one two  three" it goes
// from 9 back over the spaces to 7 and then over the letters to 4.
int WordLeft(const Edit& edit, int from) {
    while (from > 0 && IsSpace(edit.text[from - 1])) {
        --from;
    }
    while (from > 0 && !IsSpace(edit.text[from - 1])) {
        --from;
    }
    return from;
}

// Goes to the start of the next word, so the spaces after a word count with it: in "one two
// three" it goes from 4 over the letters to 7 and over the spaces to 9.
int WordRight(const Edit& edit, int from) {
    const int length = Length(edit);
    while (from < length && !IsSpace(edit.text[from])) {
        ++from;
    }
    while (from < length && IsSpace(edit.text[from])) {
        ++from;
    }
    return from;
}

// The run of word or space characters around a position.
void SelectWordAt(Edit& edit, int at) {
    const int length = Length(edit);
    if (length == 0) {
        return;
    }
    // A click after the last character gives an index equal to the length, where there is no
    // character; the last one is taken instead.
    at = std::min(at, length - 1);
    const bool space = IsSpace(edit.text[at]);
    int start = at;
    int end = at;
    while (start > 0 && IsSpace(edit.text[start - 1]) == space) {
        --start;
    }
    while (end < length && IsSpace(edit.text[end]) == space) {
        ++end;
    }
    edit.anchor = start;
    edit.caret = end;
}

// Accepts positions outside the text, which lets the arrow keys pass caret - 1 or caret + 1
// without a check. With extend the anchor stays and the selection grows or shrinks.
void MoveCaret(Edit& edit, int to, bool extend) {
    edit.caret = std::clamp(to, 0, Length(edit));
    if (!extend) {
        edit.anchor = edit.caret;
    }
    edit.typingRun = false;
    Refresh(edit);
}

bool Held(WORD key) {
    return GetKeyState(key) & 0x8000;
}

LRESULT KeyDown(HWND window, WORD key) {
    Edit& edit = *StateOf(window);
    const bool shift = Held(VK_SHIFT);
    const bool control = Held(VK_CONTROL);
    switch (key) {
    case VK_UP: // one line: up and down move as left and right
    case VK_LEFT:
        // A plain arrow with a selection drops it and goes to its near end, rather than moving one
        // character from the caret.
        if (!shift && !control && HasSelection(edit)) {
            MoveCaret(edit, SelectionStart(edit), false);
        } else {
            MoveCaret(edit, control ? WordLeft(edit, edit.caret) : edit.caret - 1, shift);
        }
        break;
    case VK_DOWN:
    case VK_RIGHT:
        if (!shift && !control && HasSelection(edit)) {
            MoveCaret(edit, SelectionEnd(edit), false);
        } else {
            MoveCaret(edit, control ? WordRight(edit, edit.caret) : edit.caret + 1, shift);
        }
        break;
    case VK_HOME:
        MoveCaret(edit, 0, shift);
        break;
    case VK_END:
        MoveCaret(edit, Length(edit), shift);
        break;
    case VK_DELETE:
        if (shift) {
            Cut(window);
        } else if (!IsReadOnly(edit)) {
            if (!HasSelection(edit)) {
                // Selects the character after the caret, for Replace to delete. At the end of the
                // text the selection stays empty and Replace does nothing.
                edit.caret = std::min(edit.caret + 1, Length(edit));
            }
            edit.typingRun = false;
            Replace(window, "", Source::User);
        }
        break;
    case VK_INSERT:
        if (shift) {
            Paste(window);
        } else if (control) {
            Copy(edit);
        }
        break;
    case 'C':
    case 'X':
    case 'V':
    case 'Z':
        if (!control) {
            break;
        }
        // The key is done with here: its control character would reach the owner as a keystroke.
        TakeKeyCharacter();
        if (key == 'C') {
            Copy(edit);
        } else if (key == 'X') {
            Cut(window);
        } else if (key == 'V') {
            Paste(window);
        } else if (!IsReadOnly(edit)) {
            Undo(window);
        }
        break;
    default:
        break;
    }
    return 0;
}

// The character as the styles would have it typed.
char Converted(const Edit& edit, char ch) {
    const DWORD style = StyleOf(edit);
    if (style & ES_OEMCONVERT) {
        char oem[2] = {ch, 0};
        char ansi[2] = {};
        // The way to the OEM character set and back leaves a character that both sets can express.
        // The arrays have room for the terminating zero that these string functions need and
        // write.
        AnsiToOem(oem, ansi);
        OemToAnsi(ansi, oem);
        ch = oem[0];
    }
    if (style & ES_UPPERCASE) {
        ch = AnsiUpperChar(ch);
    } else if (style & ES_LOWERCASE) {
        ch = AnsiLowerChar(ch);
    }
    return ch;
}

LRESULT Character(HWND window, char ch) {
    Edit& edit = *StateOf(window);
    if (IsReadOnly(edit)) {
        return 0;
    }
    // Backspace has to be taken out before the test for control characters, which would swallow
    // it.
    if (ch == '\b') {
        if (!HasSelection(edit)) {
            // Selects the character before the caret, for Replace to delete. The snapshot is taken
            // with that selection, so undoing a Backspace at the end of "abc" brings back "abc"
            // with the "c" selected.
            edit.anchor = std::max(edit.caret - 1, 0);
            edit.typingRun = false;
        }
        Replace(window, "", Source::User);
        return 0;
    }
    // Control characters (Ctrl+letter, Enter, Esc, Tab) type nothing into one line.
    if (static_cast<unsigned char>(ch) < 0x20 || ch == '\x7F') {
        return 0;
    }
    const char typed = Converted(edit, ch);
    Replace(window, std::string_view(&typed, 1), Source::User);
    return 0;
}

void MouseDown(HWND window, POINT point, bool doubleClick) {
    if (GetFocus() != window) {
        SetFocus(window);
    }
    // The state is fetched after SetFocus, whose messages and notifications can reach the parent
    // and end the edit.
    Edit* edit = StateOf(window);
    if (edit == nullptr) {
        return;
    }
    const int at = IndexAt(*edit, point.x);
    if (doubleClick) {
        SelectWordAt(*edit, at);
        edit->trackMode = kWordSelect;
    } else {
        edit->caret = at;
        // With Shift the anchor stays where it was, so the click extends the selection to the
        // point.
        if (!Held(VK_SHIFT)) {
            edit->anchor = at;
        }
        edit->trackMode = 0;
    }
    edit->typingRun = false;
    edit->tracking = true;
    // The capture keeps mouse messages coming when a drag leaves the field, which lets the
    // selection follow the mouse beyond its edges.
    SetCapture(window);
    Refresh(*edit);
}

void MouseMove(Edit& edit, POINT point) {
    if (!edit.tracking) {
        return;
    }
    int at = IndexAt(edit, point.x);
    if (edit.trackMode == kWordSelect) {
        // After a double click the moving end goes on to a word boundary, in the direction away
        // from the anchor.
        at = at >= edit.anchor ? WordRight(edit, at) : WordLeft(edit, at);
    }
    if (at != edit.caret) {
        edit.caret = at;
        Refresh(edit);
    }
}

void EndTracking(Edit& edit) {
    if (edit.tracking) {
        // Cleared before the capture is released, and a second call does nothing. Button release,
        // WM_CANCELMODE and loss of the focus can thus all end a drag without giving up a capture
        // that is not the edit's.
        edit.tracking = false;
        ReleaseCapture();
    }
}

// ---- Focus ---------------------------------------------------------------------------------------

void GainFocus(HWND window) {
    Edit& edit = *StateOf(window);
    edit.focused = true;
    // The caret must exist before it can be placed, and it is shown last so that it does not flash
    // at an old position. focused is set first because PlaceCaret does nothing without it.
    CreateCaret(window, HBITMAP{}, 1, LineHeight(edit));
    PlaceCaret(edit);
    ShowCaret(window);
    InvalidateRect(window, nullptr, true);
    Notify(window, EN_SETFOCUS);
}

void LoseFocus(HWND window) {
    Edit& edit = *StateOf(window);
    // Cleared first, so that a refresh from here on leaves the caret alone, and so that Destroy
    // does not take away another window's caret if EN_KILLFOCUS leads to it.
    edit.focused = false;
    EndTracking(edit);
    DestroyCaret();
    InvalidateRect(window, nullptr, true);
    Notify(window, EN_KILLFOCUS);
}

// ---- The procedure -------------------------------------------------------------------------------

// A control may keep WM_NCDESTROY (or WM_DESTROY) from the class: the first of the two frees.
void Destroy(HWND window) {
    Edit* edit = StateOf(window);
    if (edit == nullptr) {
        return;
    }
    if (edit->focused) {
        DestroyCaret();
    }
    // The pointer is cleared before the state is freed: later messages then find null and go to
    // DefWindowProc, and the second of the two destroy messages does nothing.
    SetWindowPtr(window, 0, nullptr);
    delete edit;
}

int CopyText(const Edit& edit, char* buffer, int size) {
    if (buffer == nullptr || size <= 0) {
        return 0;
    }
    // size counts the terminating zero, so "hello" into a buffer of 4 gives "hel" and answers 3.
    const int count = std::min(Length(edit), size - 1);
    std::memcpy(buffer, edit.text.data(), static_cast<std::size_t>(count));
    buffer[count] = '\0';
    return count;
}

LRESULT SetSelection(Edit& edit, WPARAM noScroll, LPARAM range) {
    const int length = Length(edit);
    // The words are unsigned, so -1 arrives as 65535 and is cut to the length: a range of 0 and -1
    // selects everything, and -1 for both puts the caret at the end with nothing selected.
    edit.anchor = std::min<int>(LOWORD(range), length);
    edit.caret = std::min<int>(HIWORD(range), length);
    edit.typingRun = false;
    Refresh(edit, noScroll == 0);
    return 0;
}

// Once a case has called something that notifies the parent, edit may refer to freed memory; such
// cases return a value that was fixed or read beforehand.
LRESULT Handle(HWND window, Edit& edit, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        Paint(edit);
        return 0;
    case WM_ERASEBKGND:
        return 1; // painting fills with the parent's brush
    case WM_SETTEXT: {
        const char* text = FromLParam<const char>(lParam);
        // Selects the whole text, so that Replace exchanges all of it. A null pointer sets an
        // empty text.
        edit.anchor = 0;
        edit.caret = Length(edit);
        Replace(window, text != nullptr ? std::string_view(text) : std::string_view(), Source::Program);
        return 1;
    }
    case WM_GETTEXT:
        return CopyText(edit, FromLParam<char>(lParam), wParam);
    case WM_GETTEXTLENGTH:
        return Length(edit);
    case WM_SETFONT:
        edit.font = HFONT{wParam};
        if (edit.focused) {
            // The caret is as high as the line, so a new font needs a new caret; the Refresh below
            // puts it in its place.
            CreateCaret(window, HBITMAP{}, 1, LineHeight(edit));
            ShowCaret(window);
        }
        edit.scroll = 0;
        Refresh(edit);
        return 0;
    case WM_GETFONT:
        return edit.font.value;
    case WM_SETFOCUS:
        GainFocus(window);
        return 0;
    case WM_KILLFOCUS:
        LoseFocus(window);
        return 0;
    case WM_ENABLE:
    case WM_SIZE:
        Refresh(edit);
        return 0;
    case WM_GETDLGCODE:
        // Asks the dialog manager to leave arrows and characters to the field. Tab is not asked
        // for and goes on moving between controls.
        return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_KEYDOWN:
        return KeyDown(window, wParam);
    case WM_CHAR:
        return Character(window, static_cast<char>(wParam));
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        MouseDown(window, MAKEPOINT(lParam), message == WM_LBUTTONDBLCLK);
        return 0;
    case WM_MOUSEMOVE:
        MouseMove(edit, MAKEPOINT(lParam));
        return 0;
    case WM_LBUTTONUP:
    case WM_CANCELMODE:
        EndTracking(edit);
        return 0;
    case WM_COPY:
        Copy(edit);
        return 0;
    case WM_CUT:
        Cut(window);
        return 0;
    case WM_PASTE:
        Paste(window);
        return 0;
    case WM_CLEAR:
        Clear(window);
        return 0;
    case WM_UNDO:
    case EM_UNDO:
        if (!IsReadOnly(edit)) {
            // Read before Undo, whose notifications may destroy the edit.
            const bool could = edit.canUndo;
            Undo(window);
            return could;
        }
        return 0;
    case EM_CANUNDO:
        return edit.canUndo && !IsReadOnly(edit);
    case EM_EMPTYUNDOBUFFER:
        edit.canUndo = false;
        return 0;
    case EM_GETSEL:
        return MAKELONG(SelectionStart(edit), SelectionEnd(edit));
    case EM_SETSEL:
        return SetSelection(edit, wParam, lParam);
    case EM_REPLACESEL: {
        const char* text = FromLParam<const char>(lParam);
        // Keeps the program's replacement out of a run of typing, so that it is an undo step of
        // its own.
        edit.typingRun = false;
        Replace(window, text != nullptr ? std::string_view(text) : std::string_view(), Source::Replace);
        return 0;
    }
    case EM_LIMITTEXT:
        // No limit is as much as the text can come back whole.
        edit.limit = wParam != 0 ? std::min<int>(wParam, kMostWindowText) : kMostWindowText;
        return 0;
    case EM_GETMODIFY:
        return edit.modified;
    case EM_SETMODIFY:
        edit.modified = wParam != 0;
        return 0;
    case EM_SETREADONLY: {
        const LONG style = GetWindowLong(window, GWL_STYLE);
        SetWindowLong(window, GWL_STYLE,
                      wParam ? style | static_cast<LONG>(ES_READONLY)
                             : style & ~static_cast<LONG>(ES_READONLY));
        return 1;
    }
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

LRESULT EditProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE:
        // The state is made at the window's first own message, so that WM_CREATE and what follows
        // find it. Destroy frees it.
        SetWindowPtr(window, 0, new Edit{window});
        return DefWindowProc(window, message, wParam, lParam);
    case WM_CREATE: {
        const auto* create = FromLParam<const CREATESTRUCT>(lParam);
        if (Edit* edit = StateOf(window); edit != nullptr && create->lpszName != nullptr) {
            // The first text is stored directly and not through Replace: the parent gets no
            // notifications while it is still creating the control, and the edit starts unmodified
            // with nothing to undo.
            edit->text = create->lpszName;
        }
        return 0;
    }
    case WM_DESTROY:
    case WM_NCDESTROY:
        Destroy(window);
        return DefWindowProc(window, message, wParam, lParam);
    default:
        break;
    }
    Edit* edit = StateOf(window);
    if (edit == nullptr) {
        return DefWindowProc(window, message, wParam, lParam);
    }
    return Handle(window, *edit, message, wParam, lParam);
}

WNDCLASS MakeEditClass() {
    // CS_DBLCLKS is what makes Windows send WM_LBUTTONDBLCLK, on which selecting words depends.
    // CS_PARENTDC is the reason why Paint has to clip to the client area itself.
    return StandardClass("Edit", EditProcedure, CS_DBLCLKS | CS_PARENTDC, IDC_IBEAM);
}

// The variable exists for its initialiser, which hands over the function that makes the class when
// the program's static objects are set up.
const bool registered = AddStandardClass(MakeEditClass);

} // namespace
