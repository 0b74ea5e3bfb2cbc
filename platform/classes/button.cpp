// "Button": the press, capture, keyboard and focus work of buttons. An owner-drawn button leaves every
// look to its parent (WM_DRAWITEM); push buttons, check boxes and radio buttons draw themselves.
#include "platform/classes.h"
#include "platform/gdi.h"
#include "platform/internal/classes.h"
#include "platform/user.h"

namespace {

// The check and radio drawing centres a square of this size at the left edge of the client area;
// the label starts at kCheckSize + kTextGap, which is x = 16.
constexpr int kCheckSize = 12;
constexpr int kTextGap = 4;

// One per window, allocated on WM_CREATE and owned through the window's pointer slot 0. mouseDown
// and spaceDown say which input holds the button, while pressed says how it looks: dragging the
// pointer off clears pressed but leaves mouseDown set.
struct Button {
    HWND window;
    HFONT font;
    // 0 is clear and 1 is set; BS_AUTO3STATE also uses 2. BM_SETCHECK stores whatever value it is
    // given.
    LRESULT check = 0;
    bool pressed = false;
    bool mouseDown = false; // the left button went down on it and is held
    bool spaceDown = false;
};

// Null before WM_CREATE and after Destroy. The other functions use that as the test for whether
// the button survived a call that could run foreign code.
Button* StateOf(HWND window) {
    return static_cast<Button*>(GetWindowPtr(window, 0));
}

// Read from the window style on each call and not cached, so a BM_SETSTYLE takes effect at the
// next draw or click.
DWORD Kind(HWND window) {
    return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)) & BS_TYPEMASK;
}

bool IsRadio(DWORD kind) {
    return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON;
}

bool IsCheck(DWORD kind) {
    return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE || kind == BS_AUTO3STATE;
}

RECT Client(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    return client;
}

// ---- Drawing ---------------------------------------------------------------------------------------

void DrawOwner(HWND window, HDC dc, UINT action) {
    Button* button = StateOf(window);
    DRAWITEMSTRUCT draw;
    draw.CtlType = ODT_BUTTON;
    draw.CtlID = static_cast<UINT>(GetDlgCtrlID(window));
    draw.itemAction = action;
    // The state is gathered afresh for each draw, so the parent needs no record of its own. Any
    // nonzero check counts as ODS_CHECKED.
    draw.itemState = (button->pressed ? ODS_SELECTED : 0) | (GetFocus() == window ? ODS_FOCUS : 0) |
                     (IsWindowEnabled(window) ? 0 : ODS_DISABLED) | (button->check ? ODS_CHECKED : 0);
    draw.hwndItem = window;
    draw.hDC = dc;
    draw.rcItem = Client(window);
    // SendMessage returns after the parent has drawn, so the structure can live on the stack and
    // the DC is still valid while the parent uses it.
    SendMessage(GetParent(window), WM_DRAWITEM, static_cast<WPARAM>(draw.CtlID), ToLParam(&draw));
}

// LineTo leaves out its end point, so callers pass one past the last pixel they want: x from 1 to
// 9 colours 1 to 8.
void Line(HDC dc, int x0, int y0, int x1, int y1, int color) {
    HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(color));
    HPEN old = SelectObject(dc, pen);
    MoveTo(dc, x0, y0);
    LineTo(dc, x1, y1);
    // The pen must leave the DC before it is deleted, because GDI does not delete a selected
    // object properly.
    SelectObject(dc, old);
    DeleteObject(pen);
}

// What the parent paints behind its buttons.
HBRUSH Background(HWND window, HDC dc) {
    // WM_CTLCOLOR packs the control's handle in the low word and the control type in the high
    // word. A zero answer falls back to the window colour.
    LPARAM which = MAKELONG(window.value, CTLCOLOR_BTN);
    HBRUSH brush{static_cast<WORD>(SendMessage(GetParent(window), WM_CTLCOLOR, dc.value, which))};
    return brush ? brush : SysColorBrushRef(COLOR_WINDOW);
}

// The raised face of a push button, sunk while it is pressed.
void DrawPushButton(HWND window, HDC dc, const Button& button) {
    RECT r = Client(window);
    bool isDefault = Kind(window) == BS_DEFPUSHBUTTON;
    // The frame leaves its corners to what lies behind the button, which rounds them.
    FillRect(dc, &r, Background(window, dc));
    // In a button 10 pixels wide this colours x = 1 to 8. The side lines skip the first and last
    // row in the same way, so the four corner pixels keep the background.
    Line(dc, r.left + 1, r.top, r.right - 1, r.top, COLOR_WINDOWFRAME);
    Line(dc, r.left + 1, r.bottom - 1, r.right - 1, r.bottom - 1, COLOR_WINDOWFRAME);
    Line(dc, r.left, r.top + 1, r.left, r.bottom - 1, COLOR_WINDOWFRAME);
    Line(dc, r.right - 1, r.top + 1, r.right - 1, r.bottom - 1, COLOR_WINDOWFRAME);
    RECT face = Inset(r, 1, 1);
    // A default button gets a second frame ring, and the face shrinks by a pixel on each side to
    // make room for it.
    if (isDefault) {
        FrameRect(dc, &face, SysColorBrushRef(COLOR_WINDOWFRAME));
        face = Inset(face, 1, 1);
    }
    FillRect(dc, &face, SysColorBrushRef(COLOR_BTNFACE));
    int l = face.left;
    int t = face.top;
    int rr = face.right - 1;
    int b = face.bottom - 1;
    // Pressed, the face has one shadow line at the top and left. The + 1 brings in the last pixel,
    // which LineTo would leave out.
    if (button.pressed) {
        Line(dc, l, t, rr + 1, t, COLOR_BTNSHADOW);
        Line(dc, l, t, l, b + 1, COLOR_BTNSHADOW);
    } else {
        // Two nested rings. The highlight stops a pixel short at the top right and bottom left,
        // and the shadow takes those corners. With l = 0 and rr = 9, the first top line covers 0
        // to 8 and the second 1 to 7.
        for (int i = 0; i < 2; ++i) {
            Line(dc, l + i, t + i, rr - i, t + i, COLOR_BTNHIGHLIGHT);
            Line(dc, l + i, t + i, l + i, b - i, COLOR_BTNHIGHLIGHT);
            Line(dc, rr - i, t + i, rr - i, b - i + 1, COLOR_BTNSHADOW);
            Line(dc, l + i, b - i, rr - i + 1, b - i, COLOR_BTNSHADOW);
        }
    }
    // A longer caption is cut to 255 characters and the terminator.
    char text[256];
    GetWindowText(window, text, sizeof text);
    RECT label = Inset(face, 2, 2);
    if (button.pressed) {
        label = Offset(label, 1, 1);
    }
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(IsWindowEnabled(window) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    DrawText(dc, text, -1, &label, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (GetFocus() == window) {
        RECT focus = Inset(face, 3, 3);
        DrawFocusRect(dc, &focus);
    }
}

// A box with a cross, or a round mark, and the text beside it.
void DrawCheckOrRadio(HWND window, HDC dc, const Button& button) {
    RECT r = Client(window);
    FillRect(dc, &r, Background(window, dc));
    // In a client area 20 pixels high the box starts at (20 - 12) / 2 = 4.
    int top = (Height(r) - kCheckSize) / 2;
    RECT box = RectAt(0, top, kCheckSize, kCheckSize);
    HBRUSH fill = FromObject<HBRUSH>(GetStockObject(button.pressed ? GRAY_BRUSH : WHITE_BRUSH));
    HBRUSH oldBrush = SelectObject(dc, fill);
    HPEN oldPen = SelectObject(dc, FromObject<HPEN>(GetStockObject(BLACK_PEN)));
    if (IsRadio(Kind(window))) {
        Ellipse(dc, box.left, box.top, box.right, box.bottom);
        if (button.check) {
            // The brush replaced here is a stock object, so it needs no saving; oldBrush still
            // holds the one to restore at the end.
            SelectObject(dc, FromObject<HBRUSH>(GetStockObject(BLACK_BRUSH)));
            Ellipse(dc, box.left + 3, box.top + 3, box.right - 3, box.bottom - 3);
        }
    } else {
        Rectangle(dc, box.left, box.top, box.right, box.bottom);
        if (button.check) {
            // Both strokes cover x = 2 to 9 within the box. The second runs right to left, so it
            // starts at 12 - 3 = 9 and ends at 1, which LineTo leaves out.
            MoveTo(dc, box.left + 2, box.top + 2);
            LineTo(dc, box.right - 2, box.bottom - 2);
            MoveTo(dc, box.right - 3, box.top + 2);
            LineTo(dc, box.left + 1, box.bottom - 2);
        }
    }
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    char text[256];
    GetWindowText(window, text, sizeof text);
    RECT label{kCheckSize + kTextGap, 0, r.right, r.bottom};
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(IsWindowEnabled(window) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    DrawText(dc, text, -1, &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (GetFocus() == window) {
        // DT_CALCRECT measures without drawing, so that the focus frame hugs the text and not the
        // whole label. With a height of 20 and text 16 high, the frame runs from 1 to 19.
        RECT measure = label;
        DrawText(dc, text, -1, &measure, DT_LEFT | DT_SINGLELINE | DT_CALCRECT);
        RECT focus{label.left - 1, (r.bottom - Height(measure)) / 2 - 1, measure.right + 1,
                   (r.bottom + Height(measure)) / 2 + 1};
        DrawFocusRect(dc, &focus);
    }
}

// Shared by WM_PAINT and the immediate redraws. The font goes in before the kind is chosen, so an
// owner-drawn button's parent also receives a DC with it selected. BS_GROUPBOX and BS_USERBUTTON
// draw nothing here, and action matters to the owner-drawn kind alone.
void Draw(HWND window, HDC dc, UINT action) {
    Button* button = StateOf(window);
    HFONT old;
    if (button->font) {
        old = SelectObject(dc, button->font);
    }
    DWORD kind = Kind(window);
    if (kind == BS_OWNERDRAW) {
        DrawOwner(window, dc, action);
    } else if (IsCheck(kind) || IsRadio(kind)) {
        DrawCheckOrRadio(window, dc, *button);
    } else if (kind != BS_GROUPBOX && kind != BS_USERBUTTON) {
        DrawPushButton(window, dc, *button);
    }
    if (old) {
        SelectObject(dc, old);
    }
}

// Draws at once instead of invalidating, so a press or focus change shows without waiting for
// WM_PAINT, and an owner learns through action what changed.
void DrawNow(HWND window, UINT action) {
    if (!IsWindowVisible(window)) {
        return;
    }
    HDC dc = GetDC(window);
    Draw(window, dc, action);
    ReleaseDC(window, dc);
}

void Paint(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    Draw(window, dc, ODA_DRAWENTIRE);
    EndPaint(window, &paint);
}

// ---- Behaviour -------------------------------------------------------------------------------------

void SetPressed(HWND window, bool pressed) {
    Button* button = StateOf(window);
    if (button->pressed != pressed) {
        button->pressed = pressed;
        DrawNow(window, ODA_SELECT);
    }
}

// Released where it was pressed: auto buttons change their check, then the parent hears of it.
void Click(HWND window) {
    Button* button = StateOf(window);
    DWORD kind = Kind(window);
    if (kind == BS_AUTOCHECKBOX) {
        button->check = !button->check;
    } else if (kind == BS_AUTO3STATE) {
        // Cycles 0, 1, 2 and back to 0.
        button->check = (button->check + 1) % 3;
    } else if (kind == BS_AUTORADIOBUTTON) {
        button->check = 1;
    }
    if (kind == BS_AUTOCHECKBOX || kind == BS_AUTO3STATE || kind == BS_AUTORADIOBUTTON) {
        InvalidateRect(window, nullptr, false);
    }
    WPARAM id = static_cast<WPARAM>(GetDlgCtrlID(window));
    SendMessage(GetParent(window), WM_COMMAND, id, MAKELONG(window.value, BN_CLICKED));
}

// Ends a press by mouse or space. A click needs both the caller's consent and a button that still
// looked pressed, so letting go of the mouse outside it cancels.
void Release(HWND window, bool click) {
    Button* button = StateOf(window);
    // Kept now because SetPressed clears the flag before it is tested below.
    bool wasPressed = button->pressed;
    button->mouseDown = false;
    button->spaceDown = false;
    if (GetCapture() == window) {
        ReleaseCapture();
    }
    // Giving up the capture can run other code, so the state is looked up again before it is used.
    if (StateOf(window) == nullptr) {
        return;
    }
    SetPressed(window, false);
    if (click && wasPressed) {
        Click(window);
    }
}

void ButtonDown(HWND window) {
    if (!IsWindowEnabled(window)) {
        return;
    }
    // SetFocus sends messages to this window and to the one losing focus, and their handlers may
    // destroy the button. The state is therefore fetched after it.
    if (GetFocus() != window) {
        SetFocus(window);
    }
    Button* button = StateOf(window);
    if (!button) {
        return;
    }
    button->mouseDown = true;
    // With the capture, moves and the release reach the button even when the pointer is outside
    // it.
    SetCapture(window);
    SetPressed(window, true);
}

// The dialog manager uses these codes to tell the default push button from the others and to
// recognise radio buttons.
LRESULT DialogCode(HWND window) {
    DWORD kind = Kind(window);
    if (kind == BS_PUSHBUTTON) {
        return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    }
    if (kind == BS_DEFPUSHBUTTON) {
        return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    }
    if (IsRadio(kind)) {
        return DLGC_BUTTON | DLGC_RADIOBUTTON;
    }
    return DLGC_BUTTON;
}

// The reference is valid until something destroys the window. Cases that go on after such a call
// ask StateOf again instead of using it.
LRESULT Handle(HWND window, Button& button, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        Paint(window);
        return 0;
    case WM_ERASEBKGND:
        return 1; // the drawing covers the whole button
    case WM_SETTEXT: {
        LRESULT result = DefWindowProc(window, message, wParam, lParam);
        InvalidateRect(window, nullptr, false);
        return result;
    }
    case WM_SETFONT:
        button.font = HFONT{wParam};
        if (lParam) {
            InvalidateRect(window, nullptr, false);
        }
        return 0;
    case WM_GETFONT:
        return button.font.value;
    case WM_ENABLE:
        InvalidateRect(window, nullptr, false);
        return 0;
    case WM_GETDLGCODE:
        return DialogCode(window);
    case WM_SETFOCUS:
        DrawNow(window, ODA_FOCUS);
        return 0;
    case WM_KILLFOCUS:
        if (button.pressed || button.mouseDown || button.spaceDown) {
            // Losing the focus abandons a press without a click.
            Release(window, false);
        }
        if (StateOf(window)) {
            DrawNow(window, ODA_FOCUS);
        }
        return 0;
    case WM_LBUTTONDBLCLK: {
        // These take a double click as a click of its own; the others as a second press.
        DWORD kind = Kind(window);
        if (kind == BS_OWNERDRAW || kind == BS_USERBUTTON || IsRadio(kind)) {
            WPARAM id = static_cast<WPARAM>(GetDlgCtrlID(window));
            SendMessage(GetParent(window), WM_COMMAND, id, MAKELONG(window.value, BN_DOUBLECLICKED));
            return 0;
        }
        ButtonDown(window);
        return 0;
    }
    case WM_LBUTTONDOWN:
        ButtonDown(window);
        return 0;
    case WM_MOUSEMOVE:
        if (button.mouseDown) {
            // Pressed while the pointer is over it; leaving and coming back shows it.
            SetPressed(window, PtInRect(Client(window), MAKEPOINT(lParam)));
        }
        return 0;
    case WM_LBUTTONUP:
        if (button.mouseDown) {
            Release(window, true);
        }
        return 0;
    case WM_CANCELMODE:
        if (button.mouseDown || button.spaceDown) {
            Release(window, false);
        }
        return 0;
    case WM_KEYDOWN:
        // Auto-repeat sends more WM_KEYDOWN while space is held; spaceDown filters them. Space is
        // also ignored while the mouse holds the button.
        if (wParam == VK_SPACE && !button.mouseDown && !button.spaceDown) {
            button.spaceDown = true;
            SetPressed(window, true);
        }
        return 0;
    case WM_KEYUP:
        // A release counts if the press began here, so a space pressed in another window does not
        // click this one.
        if (wParam == VK_SPACE && button.spaceDown) {
            Release(window, true);
        }
        return 0;
    case BM_GETCHECK:
        return button.check;
    case BM_SETCHECK:
        // Set by program, the check changes without telling the parent.
        if (button.check != static_cast<LRESULT>(wParam)) {
            button.check = static_cast<LRESULT>(wParam);
            InvalidateRect(window, nullptr, false);
        }
        return 0;
    case BM_GETSTATE:
        // The check sits in the low two bits, below the flags: checked, pushed and focused gives 1
        // + 4 + 8 = 13.
        return button.check | (button.pressed ? BST_PUSHED : 0) | (GetFocus() == window ? BST_FOCUS : 0);
    case BM_SETSTATE:
        // Changes the look alone: no capture is taken and no click follows.
        SetPressed(window, wParam != 0);
        return 0;
    case BM_SETSTYLE: {
        DWORD style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
        // Swaps the type bits and leaves the rest of the style as it was, for instance when a push
        // button becomes the default one.
        SetWindowLong(window, GWL_STYLE, static_cast<LONG>((style & ~BS_TYPEMASK) | (wParam & BS_TYPEMASK)));
        if (lParam) {
            InvalidateRect(window, nullptr, false);
        }
        return 0;
    }
    default:
        break;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

// A control may keep WM_NCDESTROY (or WM_DESTROY) from the class: the first of the two frees.
void Destroy(HWND window) {
    // Clearing the slot makes a second call harmless, since deleting null does nothing.
    delete StateOf(window);
    SetWindowPtr(window, 0, nullptr);
}

// Creation and destruction are handled before the lookup, because the state does not exist yet or
// is about to go. Other messages that arrive without a state get the default treatment.
LRESULT ButtonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        SetWindowPtr(window, 0, new Button{window});
        return 0;
    case WM_DESTROY:
    case WM_NCDESTROY:
        Destroy(window);
        return DefWindowProc(window, message, wParam, lParam);
    default:
        break;
    }
    Button* button = StateOf(window);
    if (!button) {
        return DefWindowProc(window, message, wParam, lParam);
    }
    return Handle(window, *button, message, wParam, lParam);
}

WNDCLASS MakeButtonClass() {
    // CS_DBLCLKS is what makes WM_LBUTTONDBLCLK arrive. The redraw styles repaint the whole button
    // on resizing, as its frame and centred text depend on the size.
    return StandardClass("Button", ButtonProcedure, CS_DBLCLKS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW,
                         IDC_ARROW);
}

// The constant exists for its initialiser, which registers the class maker during static
// initialisation.
const bool registered = AddStandardClass(MakeButtonClass);

} // namespace
