// Properties: the library's own, stored at their offsets or told by message, and the standard ones.
#include "host/form_file.h"
#include "host/internal.h"
#include "host/value.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace host::detail {
namespace {

// Turns named reads and writes of properties into fields, window calls and messages to a control,
// and also attaches event handlers and calls the standard methods. Control::Get and Control::Set
// go through Resolve, which finds the property's position in the control's list and applies the
// access rules; GetRaw and SetRaw then work on that position with a raw 32-bit form of the value.
// An entry without a PROPINFO is a standard property, kept in ControlImpl or in its window; one
// with a PROPINFO lives in the control's own record, behind VBM_GETPROPERTY and VBM_SETPROPERTY,
// or both. The position is also the number the control sees in those messages, so the order of a
// list matters. Strings and pictures travel as handles, so each path has to settle who releases
// them.
struct StandardType {
    DWORD type;
    bool readOnly;   // never written
    bool designOnly; // written at design time only
    // Answers IsSaved for a standard property; a library's own property answers through its
    // PF_fSaveData flag instead.
    bool saved;
    // The largest value Control::Set accepts for a DT_ENUM, counted from 0; it is not read for the
    // other types.
    int enumMax;
};

// Any code without a case of its own is taken as a saved, writable Boolean, so a new standard
// property of another type needs a case here, or Control::Set would want True or False for it.
StandardType StandardTypeOf(int code) {
    switch (code) {
    case STDPROP_CTLNAME:
        return {DT_HSZ, false, true, false, 0};
    case STDPROP_INDEX:
    case STDPROP_HWND:
    case STDPROP_PARENT:
        return {DT_SHORT, true, false, false, 0};
    case STDPROP_BACKCOLOR:
    case STDPROP_FORECOLOR:
        return {DT_COLOR, false, false, true, 0};
    case STDPROP_LEFT:
    case STDPROP_TOP:
    case STDPROP_WIDTH:
    case STDPROP_HEIGHT:
    case STDPROP_TABINDEX:
        return {DT_SHORT, false, false, true, 0};
    case STDPROP_MOUSEPOINTER:
        // The values 0 to 12 pass the range check in Control::Set and 13 is refused.
        return {DT_ENUM, false, false, true, 12};
    case STDPROP_DRAGMODE:
    case STDPROP_BORDERSTYLEOFF:
    case STDPROP_BORDERSTYLEON:
        return {DT_ENUM, false, false, true, 1};
    case STDPROP_CAPTION:
    case STDPROP_TEXT:
    case STDPROP_FONTNAME:
    case STDPROP_TAG:
        return {DT_HSZ, false, false, true, 0};
    case STDPROP_FONTSIZE:
        return {DT_REAL, false, false, true, 0};
    case STDPROP_DRAGICON:
        return {DT_PICTURE, false, false, true, 0};
    default:
        return {DT_BOOL, false, false, true, 0}; // Enabled, Visible, the font styles, TabStop
    }
}

// The two null pointers mark the entry as standard: the code tests property == nullptr to choose
// between the standard path and the PROPINFO path.
constexpr Entry Standard(int code) {
    return Entry{code, nullptr, nullptr};
}

// A form has no Left or Top here, so naming them fails with "no such property"; SetStandard relies
// on this when it leaves a form where it stands.
const std::vector<Entry> kFormProperties = {Standard(STDPROP_CTLNAME), Standard(STDPROP_HWND),
                                            Standard(STDPROP_CAPTION), Standard(STDPROP_WIDTH),
                                            Standard(STDPROP_HEIGHT),  Standard(STDPROP_BACKCOLOR)};

const std::vector<Entry> kFrameProperties = {Standard(STDPROP_CTLNAME), Standard(STDPROP_HWND),
                                             Standard(STDPROP_LEFT),    Standard(STDPROP_TOP),
                                             Standard(STDPROP_WIDTH),   Standard(STDPROP_HEIGHT),
                                             Standard(STDPROP_VISIBLE), Standard(STDPROP_BACKCOLOR)};

// Returns false in every case, so that a caller can report and leave in one statement. The failure
// may be null when nobody wants the reason.
bool Fail(Failure* failure, const ControlImpl* control, const Entry& entry, const std::string& what) {
    if (failure != nullptr) {
        failure->where.clear();
        failure->what = control->name + "." + PropertyName(entry) + ": " + what;
    }
    return false;
}

// The bytes a property takes in the control's record, not in a message, where values are widened
// to 32 bits. SetRaw saves and restores this many bytes, so a width too large would also overwrite
// the neighbouring field.
std::size_t FieldWidth(DWORD type) {
    switch (type) {
    case DT_ENUM:
        return 1;
    case DT_SHORT:
    case DT_BOOL:
    case DT_PICTURE:
        return 2;
    default:
        return 4;
    }
}

// Copies byte by byte, because the offset comes from the library's PROPINFO and need not suit the
// alignment of T.
template <class T>
T ReadAt(const BYTE* record, std::size_t offset) {
    T value{};
    std::memcpy(&value, record + offset, sizeof value);
    return value;
}

// The counterpart of ReadAt. T decides how many bytes are written, so callers cast to the field's
// exact type first.
template <class T>
void WriteAt(BYTE* record, std::size_t offset, T value) {
    std::memcpy(record + offset, &value, sizeof value);
}

// A Single travels in a message as its bit pattern and not as a rounded number: 1.0 goes as
// 0x3F800000.
LONG FloatBits(float value) {
    LONG bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Undoes FloatBits. The cast to LONG keeps the low 32 bits, which hold the whole pattern even
// where LPARAM is wider.
float BitsFloat(LPARAM raw) {
    const auto bits = static_cast<LONG>(raw);
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The shortest decimal that reads back as the same float.
double FloatValue(float value) {
    // Widening a float directly would show its rounding error: the Single nearest 0.1 becomes
    // 0.10000000149 as a double, while this gives 0.1 after one digit. 8.25 needs three: "8" and
    // "8.2" read back as other floats. Nine significant digits are enough for every float, so the
    // loop needs no failure case.
    char buffer[32];
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) {
            break;
        }
    }
    return std::strtod(buffer, nullptr);
}

// The receiver gets four bytes whatever the property's type; Control::Get narrows them again by
// type.
void WriteLong(void* receiver, LONG value) {
    std::memcpy(receiver, &value, sizeof value);
}

// The answer is dropped: a control hears of a change to a standard property but cannot refuse it,
// unlike its own properties in SetRaw. Nothing is sent while the control is loading, and forms and
// frames have no library code to tell.
void Tell(ControlImpl* control, int position, LPARAM raw) {
    if (control->kind == Kind::Custom && !control->loading) {
        SendToControl(control, VBM_SETPROPERTY, static_cast<WPARAM>(position), raw);
    }
}

// Without a window there is nothing to paint; the stored colour is there for when one exists.
void Repaint(ControlImpl* control) {
    if (control->window) {
        InvalidateRect(control->window, nullptr, true);
    }
}

// Needs an existing window. A form gives its client area, whose corner is 0, 0; any other control
// gives its outer rectangle, moved from screen coordinates to those of its parent window.
RECT PlaceOf(const ControlImpl* control) {
    RECT rect;
    GetWindowRect(control->window, &rect);
    if (control->kind == Kind::Form) {
        GetClientRect(control->window, &rect);
        return rect;
    }
    POINT origin{rect.left, rect.top};
    ScreenToClient(control->parentWindow, &origin);
    return RectAt(origin.x, origin.y, Width(rect), Height(rect));
}

// FontBold, FontItalic, FontStrikethru and FontUnderline.
bool& FontStyle(ControlImpl* control, int code) {
    // Returns a reference so that SetStandard and GetStandard share one mapping. Any other code
    // would fall through to the underline flag, so callers pass only the four font styles.
    switch (code) {
    case STDPROP_FONTBOLD:
        return control->fontBold;
    case STDPROP_FONTITALIC:
        return control->fontItalic;
    case STDPROP_FONTSTRIKE:
        return control->fontStrike;
    default:
        return control->fontUnder;
    }
}

// Stores the value in ControlImpl, brings the window in line with it, then tells the control. The
// value is expected in the raw form that Control::Set makes; checks on names, ranges and enums
// have been made there, and only those that depend on the code or the window's state are made
// here.
bool SetStandard(ControlImpl* control, int position, int code, LPARAM raw, Failure* failure) {
    const Entry entry = Standard(code);
    // Only a pointer when the property is a text. For the other codes the same bits are a number,
    // so this must not be read outside the text cases.
    const char* text = FromLParam<const char>(raw);
    switch (code) {
    case STDPROP_CTLNAME:
        // Stored without a check: Control::Set has already tested the spelling, the length and
        // whether another control has the name.
        control->name = text;
        return true;
    case STDPROP_BACKCOLOR:
    case STDPROP_FORECOLOR:
        (code == STDPROP_BACKCOLOR ? control->backColor : control->foreColor) = static_cast<COLORREF>(raw);
        Tell(control, position, raw);
        Repaint(control);
        return true;
    case STDPROP_LEFT:
    case STDPROP_TOP:
    case STDPROP_WIDTH:
    case STDPROP_HEIGHT: {
        const int value = static_cast<int>(raw);
        if ((code == STDPROP_WIDTH || code == STDPROP_HEIGHT) && value < 0) {
            return Fail(failure, control, entry, "must not be negative");
        }
        // The place is kept by the window alone, so without one nothing is stored and the call
        // still succeeds.
        if (!control->window) {
            return true;
        }
        // The window is moved as a whole, so the other three numbers are read back first: setting
        // Left to 10 on a control at 5, 7 sized 80 by 20 asks for 10, 7, 80, 20.
        RECT rect = PlaceOf(control);
        int x = rect.left, y = rect.top, cx = Width(rect), cy = Height(rect);
        (code == STDPROP_LEFT ? x : code == STDPROP_TOP ? y : code == STDPROP_WIDTH ? cx : cy) = value;
        // As a form file or a new form of that size would be refused, so that what is saved opens.
        if (control->kind == Kind::Form && !DrawableFormSize(cx, cy)) {
            return Fail(failure, control, entry, TooLargeToDraw(cx, cy));
        }
        // PlaceOf gives 0, 0 for a form, so without SWP_NOMOVE a change of width would also throw
        // the form into the corner of the screen.
        const UINT keep = control->kind == Kind::Form ? SWP_NOMOVE : 0;
        SetWindowPos(control->window, HWND_TOP, x, y, cx, cy, keep | SWP_NOZORDER | SWP_NOACTIVATE);
        return true;
    }
    case STDPROP_ENABLED:
        // No VBM_SETPROPERTY is sent for this one; the control learns of it through its window.
        control->enabled = raw != 0;
        if (control->window) {
            EnableWindow(control->window, control->enabled);
        }
        return true;
    case STDPROP_VISIBLE:
        control->visible = raw != 0;
        // At design time the flag is stored and the window stays as it is, so a control with
        // Visible set to False can still be seen and edited. A form's window is not shown or
        // hidden from here in either mode.
        if (control->window && control->kind != Kind::Form && Current()->options.mode == Mode::Run) {
            ShowWindow(control->window, control->visible ? SW_SHOWNA : SW_HIDE);
        }
        Tell(control, position, raw);
        return true;
    case STDPROP_CAPTION:
    case STDPROP_TEXT:
        if (control->kind == Kind::Custom) {
            // A custom control's text belongs to its window and the caption field is left alone;
            // GetStandard reads it back from the same place.
            if (control->window) {
                SendMessage(control->window, WM_SETTEXT, 0, raw);
            }
        } else {
            control->caption = text;
            if (control->kind == Kind::Form && control->window) {
                SetWindowText(control->window, text);
            }
        }
        return true;
    case STDPROP_FONTNAME:
        // LF_FACESIZE counts the closing NUL, so a name one character shorter is the longest that
        // ApplyFont can copy whole.
        if (text[0] == '\0' || std::strlen(text) >= LF_FACESIZE) {
            return Fail(failure, control, entry, "not a font name");
        }
        control->fontName = text;
        ApplyFont(control);
        Tell(control, position, raw);
        return true;
    case STDPROP_FONTBOLD:
    case STDPROP_FONTITALIC:
    case STDPROP_FONTSTRIKE:
    case STDPROP_FONTUNDER:
        FontStyle(control, code) = raw != 0;
        ApplyFont(control);
        Tell(control, position, raw);
        return true;
    case STDPROP_FONTSIZE: {
        const float size = BitsFloat(raw);
        // Written as a negated range so that a NaN, for which both comparisons are false, is
        // refused as well as 0 and negative sizes.
        if (!(size > 0 && size <= 2160)) {
            return Fail(failure, control, entry, "not a font size");
        }
        // Kept as the short decimal, so that a size set as 8.1 is stored as 8.1 and not as the
        // nearest Single's longer expansion.
        control->fontSize = FloatValue(size);
        ApplyFont(control);
        Tell(control, position, raw);
        return true;
    }
    case STDPROP_TABINDEX: {
        if (raw < 0) {
            return Fail(failure, control, entry, "must not be negative");
        }
        if (control->loading) {
            control->tabIndex = static_cast<int>(raw); // ordered once the form is loaded
            return true;
        }
        // The others close up behind the control and make room where it goes, past no control
        // without an index.
        std::vector<ControlImpl*> order = TabOrder(control->form);
        // The control is taken out before the position is counted, so the index means its place
        // among the others: in A, B, C, giving C the index 0 leaves A and B and then makes C, A,
        // B.
        std::erase(order, control);
        const auto numbered = std::count_if(order.begin(), order.end(), [](const ControlImpl* other) {
            return HasStandardProperty(other, STDPROP_TABINDEX);
        });
        // A number past the end means the last numbered place: with three other numbered controls,
        // 9 becomes 3.
        const auto at = std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(raw), numbered);
        order.insert(order.begin() + at, control);
        NumberTabOrder(order);
        Tell(control, position, raw);
        return true;
    }
    case STDPROP_TABSTOP:
        control->tabStop = raw != 0;
        if (control->window) {
            // Only the WS_TABSTOP bit is touched; the rest of the style is read and written back
            // as it was.
            const auto style = static_cast<DWORD>(GetWindowLong(control->window, GWL_STYLE));
            SetWindowLong(control->window, GWL_STYLE,
                          static_cast<LONG>(control->tabStop ? style | WS_TABSTOP : style & ~WS_TABSTOP));
        }
        Tell(control, position, raw);
        return true;
    case STDPROP_MOUSEPOINTER:
        control->mousePointer = static_cast<int>(raw);
        Tell(control, position, raw);
        return true;
    case STDPROP_DRAGMODE:
        control->dragMode = static_cast<int>(raw);
        Tell(control, position, raw);
        return true;
    case STDPROP_BORDERSTYLEOFF:
    case STDPROP_BORDERSTYLEON:
        control->borderStyle = static_cast<int>(raw);
        if (control->window) {
            // The frame changes, the window stays: its client area grows or shrinks by the line.
            const auto style = static_cast<DWORD>(GetWindowLong(control->window, GWL_STYLE));
            // The window is disturbed only when the border bit really changes, so setting the same
            // BorderStyle again causes no new frame.
            if (const DWORD bordered = BorderedStyle(control, style); bordered != style) {
                SetWindowLong(control->window, GWL_STYLE, static_cast<LONG>(bordered));
                // Windows keeps the old frame after a style change until SWP_FRAMECHANGED makes it
                // work out the client area again; the other flags hold place, size, order and
                // activation still.
                SetWindowPos(control->window, HWND{}, 0, 0, 0, 0,
                             SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
            }
        }
        Tell(control, position, raw);
        return true;
    case STDPROP_TAG:
        control->tag = text;
        Tell(control, position, raw);
        return true;
    case STDPROP_DRAGICON: {
        // The new icon is in place before the old one is released, so the field never holds a
        // handle that has been given up.
        const HPIC old = control->dragIcon;
        control->dragIcon = HPIC{static_cast<WORD>(raw)};
        ReleasePicture(Current(), old);
        Tell(control, position, raw);
        return true;
    }
    // Reached by the codes that StandardTypeOf marks read-only, for callers that come to SetRaw
    // without passing Resolve.
    default:
        return Fail(failure, control, entry, "is read-only");
    }
}

// Writes one value of up to 32 bits to the receiver. Texts are written as a new host string that
// the caller must drop, as Control::Get does; an unknown code leaves the receiver as it was.
void GetStandard(ControlImpl* control, int code, void* receiver) {
    Host::State* host = Current();
    const auto hsz = [&](std::string_view text) {
        const HSZ string = NewHsz(host, text);
        std::memcpy(receiver, &string, sizeof string);
    };
    switch (code) {
    case STDPROP_CTLNAME:
        hsz(control->name);
        return;
    case STDPROP_INDEX:
        WriteLong(receiver, 0);
        return;
    case STDPROP_HWND:
        WriteLong(receiver, control->window.value);
        return;
    case STDPROP_PARENT:
        WriteLong(receiver, control->form->self->window.value);
        return;
    case STDPROP_BACKCOLOR:
        WriteLong(receiver, static_cast<LONG>(control->backColor));
        return;
    case STDPROP_FORECOLOR:
        WriteLong(receiver, static_cast<LONG>(control->foreColor));
        return;
    case STDPROP_LEFT:
    case STDPROP_TOP:
    case STDPROP_WIDTH:
    case STDPROP_HEIGHT: {
        // Without a window the place and the size read as 0.
        const RECT rect = control->window ? PlaceOf(control) : RECT{};
        // A window that its control moved or grew past what a form can hold reports the nearest place
        // and size that a form file takes back.
        const bool size = code == STDPROP_WIDTH || code == STDPROP_HEIGHT;
        const int value = code == STDPROP_LEFT    ? rect.left
                          : code == STDPROP_TOP   ? rect.top
                          : code == STDPROP_WIDTH ? Width(rect)
                                                  : Height(rect);
        // Clamped to what an Integer holds: a width of 40000 reads as 32767 and a Left of -40000
        // as -32768, while a size never goes below 0.
        WriteLong(receiver, std::clamp(value, size ? 0 : -32768, 32767));
        return;
    }
    case STDPROP_ENABLED:
        // True is -1, all bits set, as Basic has it; Control::Set sends the same value.
        WriteLong(receiver, control->enabled ? -1 : 0);
        return;
    case STDPROP_VISIBLE:
        WriteLong(receiver, control->visible ? -1 : 0);
        return;
    case STDPROP_CAPTION:
    case STDPROP_TEXT: {
        // The mirror of SetStandard: a custom control's window is asked, and the stored caption
        // answers for forms, and for controls that have no window yet.
        if (control->kind != Kind::Custom || !control->window) {
            hsz(control->caption);
            return;
        }
        const auto length = static_cast<int>(SendMessage(control->window, WM_GETTEXTLENGTH, 0, 0));
        std::string text(static_cast<std::size_t>(std::max(length, 0)) + 1, '\0');
        // The buffer has one byte more than the length for the closing NUL. The size told to the
        // control is capped at 0xFFFF, because a control reads it as a word, and a larger number
        // would lose its upper bits.
        const auto got = SendMessage(control->window, WM_GETTEXT,
                                     static_cast<WPARAM>(std::min<std::size_t>(text.size(), 0xFFFF)),
                                     ToLParam(text.data()));
        text.resize(static_cast<std::size_t>(std::clamp<LRESULT>(got, 0, length)));
        hsz(text);
        return;
    }
    case STDPROP_FONTNAME:
        hsz(control->fontName);
        return;
    case STDPROP_FONTBOLD:
    case STDPROP_FONTITALIC:
    case STDPROP_FONTSTRIKE:
    case STDPROP_FONTUNDER:
        WriteLong(receiver, FontStyle(control, code) ? -1 : 0);
        return;
    case STDPROP_FONTSIZE:
        // The size is kept as a double and leaves as the bits of a Single, the form that BitsFloat
        // takes apart again.
        WriteLong(receiver, FloatBits(static_cast<float>(control->fontSize)));
        return;
    case STDPROP_TABINDEX:
        WriteLong(receiver, control->tabIndex);
        return;
    case STDPROP_TABSTOP:
        WriteLong(receiver, control->tabStop ? -1 : 0);
        return;
    case STDPROP_MOUSEPOINTER:
        WriteLong(receiver, control->mousePointer);
        return;
    case STDPROP_DRAGMODE:
        WriteLong(receiver, control->dragMode);
        return;
    case STDPROP_BORDERSTYLEOFF:
    case STDPROP_BORDERSTYLEON:
        WriteLong(receiver, control->borderStyle);
        return;
    case STDPROP_TAG:
        hsz(control->tag);
        return;
    case STDPROP_DRAGICON:
        WriteLong(receiver, control->dragIcon.value);
        return;
    default:
        return;
    }
}

// What VBDefControlProc does for VBM_GETPROPERTY: the stored field.
bool ReadField(ControlImpl* control, const PROPINFO& info, void* receiver) {
    // Without PF_fGetData the offset does not promise a stored value, and an array's elements are
    // not in the record at all, so both are left to the caller to report.
    if ((info.fl & PF_fGetData) == 0 || (info.fl & PF_fPropArray) != 0) {
        return false;
    }
    const BYTE* record = Record(control);
    const DWORD type = info.fl & DT_TYPE_MASK;
    switch (type) {
    case DT_HSZ: {
        // The receiver gets a string of its own. Handing out the field's handle would let the
        // caller's drop end the string that the control still uses.
        const HSZ copy = NewHsz(Current(), HszText(Current(), ReadAt<HSZ>(record, info.offsetData)));
        std::memcpy(receiver, &copy, sizeof copy);
        return true;
    }
    case DT_SHORT:
    case DT_BOOL:
        // Widened with its sign: a stored 0xFFFF arrives as -1 and not as 65535.
        WriteLong(receiver, ReadAt<SHORT>(record, info.offsetData));
        return true;
    case DT_ENUM:
    case DT_PICTURE:
        // Only the field's one or two bytes are written, so the receiver's other bytes keep what
        // they held; Control::Get starts from zeros and narrows the result.
        std::memcpy(receiver, record + info.offsetData, FieldWidth(type));
        return true;
    default:
        std::memcpy(receiver, record + info.offsetData, 4);
        return true;
    }
}

} // namespace

// The test for a null property matters: for a library's own property the standardCode says
// nothing, and a chance match must not count.
bool HasStandardProperty(const ControlImpl* control, int code) {
    const std::vector<Entry>& entries = PropertiesOf(control);
    return std::any_of(entries.begin(), entries.end(), [code](const Entry& entry) {
        return entry.property == nullptr && entry.standardCode == code;
    });
}

// Works out the style without touching the window, so it can serve before a window exists as well
// as after. A control that lists neither BorderStyle property keeps the style its library chose.
DWORD BorderedStyle(const ControlImpl* control, DWORD style) {
    if (!HasStandardProperty(control, STDPROP_BORDERSTYLEOFF) &&
        !HasStandardProperty(control, STDPROP_BORDERSTYLEON)) {
        return style;
    }
    return control->borderStyle != 0 ? style | WS_BORDER : style & ~WS_BORDER;
}

// The index of an entry in this list is the position used by FindProperty, SetRaw, GetRaw and the
// property messages. A form or a frame has no list in a library and uses the fixed ones above.
const std::vector<Entry>& PropertiesOf(const ControlImpl* control) {
    switch (control->kind) {
    case Kind::Form:
        return kFormProperties;
    case Kind::Frame:
        return kFrameProperties;
    case Kind::Custom:
        break;
    }
    return control->library->properties;
}

std::string PropertyName(const Entry& entry) {
    return entry.property != nullptr ? entry.property->name : StandardPropertyName(entry.standardCode);
}

namespace {

// The code page's lower case of every byte, read once: a call a character cost more than the search.
const std::array<char, 256>& LowerCase() {
    // Filled on the first call and shared from then on; C++ makes the initialization of a local
    // static happen once.
    static const std::array<char, 256> table = [] {
        std::array<char, 256> lower{};
        for (std::size_t c = 0; c < lower.size(); ++c) {
            lower[c] = AnsiLowerChar(static_cast<char>(c));
        }
        return lower;
    }();
    return table;
}

} // namespace

// The form in which IndexNames stores its keys. FindProperty folds its search text through the
// same table, since the two must agree byte for byte for a lookup to succeed.
std::string Folded(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) {
        // The cast keeps bytes above 127 from becoming negative indexes where char is signed: 0xE9
        // is -23 as a signed char but has to reach entry 233.
        c = LowerCase()[static_cast<unsigned char>(c)];
    }
    return folded;
}

NameIndex IndexNames(const std::vector<Entry>& entries) {
    NameIndex index;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // emplace leaves an existing key alone, so of two names that fold alike the one with the
        // lower position wins.
        index.byName.emplace(Folded(PropertyName(entries[i])), static_cast<int>(i));
    }
    return index;
}

// The first entry of the name: names that fold alike are the same name, as lstrcmpi finds them.
int FindProperty(const ControlImpl* control, std::string_view name) {
    // Built on the first lookup and kept, which holds because the two lists are constant; a custom
    // control's index is kept with its library.
    static const NameIndex kFormNames = IndexNames(kFormProperties);
    static const NameIndex kFrameNames = IndexNames(kFrameProperties);
    const NameIndex& index = control->kind == Kind::Form    ? kFormNames
                             : control->kind == Kind::Frame ? kFrameNames
                                                            : control->library->propertyNames;
    // Folded on the stack: property names are short, and this runs for every property a form sets.
    std::array<char, 64> buffer{};
    std::string longer;
    std::string_view wanted;
    // Names of up to 64 bytes need no allocation; one of 65 goes through Folded. No closing NUL is
    // written, because the view carries its own length.
    if (name.size() <= buffer.size()) {
        for (std::size_t i = 0; i < name.size(); ++i) {
            buffer[i] = LowerCase()[static_cast<unsigned char>(name[i])];
        }
        wanted = std::string_view(buffer.data(), name.size());
    } else {
        longer = Folded(name);
        wanted = longer;
    }
    const auto found = index.byName.find(wanted);
    // -1 stands for no such property; Resolve turns it into the message.
    return found != index.byName.end() ? found->second : -1;
}

DWORD TypeOf(const Entry& entry) {
    return entry.property != nullptr ? entry.property->fl & DT_TYPE_MASK
                                     : StandardTypeOf(entry.standardCode).type;
}

bool IsSaved(const Entry& entry) {
    if (entry.property != nullptr) {
        // An array property is never saved, even when its PF_fSaveData flag is set.
        return (entry.property->fl & PF_fSaveData) != 0 && (entry.property->fl & PF_fPropArray) == 0;
    }
    return StandardTypeOf(entry.standardCode).saved;
}

COLORREF ResolveColour(COLORREF colour) {
    // A top byte of 0x80 marks a system colour, whose low byte is the index: 0x80000005 asks
    // GetSysColor for colour 5. Any other value loses its top byte, so 0x02FF0000 becomes
    // 0xFF0000.
    return (colour & 0xFF000000) == 0x80000000 ? GetSysColor(static_cast<int>(colour & 0xFF))
                                               : colour & 0xFFFFFF;
}

// Builds the font anew from all the font fields, so SetStandard calls it after each change of one
// of them. Forms and frames do not carry a font here.
void ApplyFont(ControlImpl* control) {
    if (control->kind != Kind::Custom) {
        return;
    }
    LOGFONT font;
    constexpr double kPixelsPerPoint = 96.0 / 72.0;
    // Points become pixels at 96 to the inch: 8.25 points make 11 pixels. The minus sign asks
    // Windows for characters of that height, where a positive number would mean the whole line
    // cell.
    font.lfHeight = -static_cast<int>(std::lround(control->fontSize * kPixelsPerPoint));
    font.lfWeight = control->fontBold ? FW_BOLD : FW_NORMAL;
    font.lfItalic = control->fontItalic;
    font.lfUnderline = control->fontUnder;
    font.lfStrikeOut = control->fontStrike;
    lstrcpyn(font.lfFaceName, control->fontName.c_str(), LF_FACESIZE);
    const HFONT old = control->font;
    control->font = CreateFontIndirect(&font);
    if (control->window) {
        // The window gets the new font before the old one is deleted further down, since it may go
        // on drawing with the font it was last given.
        SendMessage(control->window, WM_SETFONT, control->font.value, 0);
    }
    if (old) {
        DeleteObject(old);
    }
}

namespace {

// The entry at a position of the control's list, or null with the reason.
const Entry* EntryAt(const ControlImpl* control, int position, Failure* failure) {
    const std::vector<Entry>& entries = PropertiesOf(control);
    if (position < 0 || position >= static_cast<int>(entries.size())) {
        if (failure != nullptr) {
            *failure = {"", control->name + ": no property at " + std::to_string(position)};
        }
        return nullptr;
    }
    return &entries[static_cast<std::size_t>(position)];
}

} // namespace

// Sets a value already in raw form: a pointer for texts, a handle for pictures, the bits for a
// Single, a number otherwise. It makes no check of range, mode or name; those belong to Resolve
// and Control::Set. When it returns false for a picture, the handle still belongs to the caller.
bool SetRaw(ControlImpl* control, int position, std::optional<int> index, LPARAM raw, Failure* failure) {
    const Entry* found = EntryAt(control, position, failure);
    if (found == nullptr) {
        return false;
    }
    const Entry& entry = *found;
    if (entry.property == nullptr) {
        return SetStandard(control, position, entry.standardCode, raw, failure);
    }
    const PROPINFO& info = *entry.property;
    const DWORD type = info.fl & DT_TYPE_MASK;
    const auto refused = [&]() { return Fail(failure, control, entry, "the control refused the value"); };
    // Neither stored nor told: an array's element too, which the control would only answer.
    if ((info.fl & (PF_fSetData | PF_fSetMsg)) == 0) {
        return Fail(failure, control, entry, "cannot be set");
    }
    if ((info.fl & PF_fPropArray) != 0) {
        if (!index) {
            return Fail(failure, control, entry, "needs an index");
        }
        // The value and the index go together behind one pointer. An element is not kept in the
        // record, so a refusal leaves nothing here to take back. The structure lasts only as long
        // as the message.
        DATASTRUCT data{raw, ElementIndex(*index)};
        return SendToControl(control, VBM_SETPROPERTY, static_cast<WPARAM>(position), ToLParam(&data)) == 0 ||
               refused();
    }
    // Stored first, then told; a value the control refuses is taken back.
    Host::State* host = Current();
    const bool stores = (info.fl & PF_fSetData) != 0;
    BYTE old[4] = {};
    const std::size_t width = FieldWidth(type);
    if (stores) {
        BYTE* record = Record(control);
        // The old bytes are kept before the field is overwritten: a refusal puts them back, and an
        // acceptance shows which string or picture to release.
        std::memcpy(old, record + info.offsetData, width);
        switch (type) {
        case DT_HSZ:
            // The field gets a host string of its own, because the text behind raw belongs to the
            // caller and lasts only for the call.
            WriteAt(record, info.offsetData, NewHsz(host, FromLParam<const char>(raw)));
            break;
        case DT_PICTURE:
            WriteAt(record, info.offsetData, HPIC{static_cast<WORD>(raw)});
            break;
        case DT_ENUM:
            WriteAt(record, info.offsetData, static_cast<BYTE>(raw));
            break;
        case DT_SHORT:
        case DT_BOOL:
            WriteAt(record, info.offsetData, static_cast<SHORT>(raw));
            break;
        default:
            WriteAt(record, info.offsetData, static_cast<LONG>(raw));
            break;
        }
    }
    // A property without PF_fSetMsg is accepted unasked. Otherwise the control answers 0 to
    // accept, and while it decides it can already see the new value in its record.
    const bool accepted = (info.fl & PF_fSetMsg) == 0 ||
                          SendToControl(control, VBM_SETPROPERTY, static_cast<WPARAM>(position), raw) == 0;
    if (stores && ControlOf(host, control->handle) == control) {
        // The record is asked for again after the message, because the control's own code has run
        // since the pointer above was taken.
        BYTE* record = Record(control);
        BYTE replaced[4] = {};
        // Say a field held string A and B was set. When B is accepted, A is left over and gets
        // dropped. When B is refused, B is read out of the field first, then A goes back and B is
        // dropped. The copy has to come before the restore, or the refused handle would be lost.
        std::memcpy(replaced, accepted ? old : record + info.offsetData, width);
        if (!accepted) {
            std::memcpy(record + info.offsetData, old, width);
        }
        // What the field no longer holds is released: the old value, or the refused one.
        if (type == DT_HSZ) {
            HSZ gone;
            std::memcpy(&gone, replaced, sizeof gone);
            DropHsz(host, gone);
        } else if (type == DT_PICTURE && accepted) {
            // A refused picture is not released here: Control::Set loaded it and gives it back
            // when this returns false, so doing it here too would release it twice.
            HPIC gone;
            std::memcpy(&gone, replaced, sizeof gone);
            ReleasePicture(host, gone);
        }
    }
    if (!accepted) {
        return refused();
    }
    return true;
}

// The receiver needs room for at least four bytes. A small type may fill only part of them, so the
// caller clears them first. For a text it receives a handle that the caller must drop.
bool GetRaw(ControlImpl* control, int position, std::optional<int> index, void* receiver, Failure* failure) {
    const Entry* found = EntryAt(control, position, failure);
    if (found == nullptr) {
        return false;
    }
    const Entry& entry = *found;
    if (entry.property == nullptr) {
        GetStandard(control, entry.standardCode, receiver);
        return true;
    }
    const PROPINFO& info = *entry.property;
    if ((info.fl & PF_fPropArray) != 0) {
        if (!index) {
            return Fail(failure, control, entry, "needs an index");
        }
        // An array can be read only by message, since ReadField refuses it; without PF_fGetMsg
        // there is no way left.
        if ((info.fl & PF_fGetMsg) == 0) {
            return Fail(failure, control, entry, "cannot be read");
        }
        DATASTRUCT data{0, ElementIndex(*index)};
        if (SendToControl(control, VBM_GETPROPERTY, static_cast<WPARAM>(position), ToLParam(&data)) != 0) {
            return Fail(failure, control, entry, "cannot be read at index " + std::to_string(*index));
        }
        // The control puts the element into the data member, and its low four bytes are passed on
        // like any other property's value.
        std::memcpy(receiver, &data.data, 4);
        return true;
    }
    // Asking the control comes before reading the record, even when the property has both flags,
    // so a control that computes its value is heard.
    if ((info.fl & PF_fGetMsg) != 0) {
        if (SendToControl(control, VBM_GETPROPERTY, static_cast<WPARAM>(position), ToLParam(receiver)) != 0) {
            return Fail(failure, control, entry, "the control gave no value");
        }
        return true;
    }
    return ReadField(control, info, receiver) || Fail(failure, control, entry, "cannot be read");
}

// Follows the message's convention of 0 for a value given and 1 for none. It reads the record and
// sends nothing, so a control that passes VBM_GETPROPERTY on to the default does not get the same
// message back. The position is unsigned, so one comparison covers its range.
LRESULT DefaultGetProperty(ControlImpl* control, WPARAM position, LPARAM receiver) {
    const std::vector<Entry>& entries = PropertiesOf(control);
    if (position >= entries.size() || entries[position].property == nullptr || receiver == 0) {
        return 1;
    }
    return ReadField(control, *entries[position].property, FromLParam<void>(receiver)) ? 0 : 1;
}

} // namespace host::detail

namespace host {

using detail::ControlImpl;
using detail::Entry;

namespace {

constexpr const char* kNoNul = "a text cannot hold Chr(0)";
// A control on its way out has given back what it held: a change would outlive it.
constexpr const char* kUnloading = "belongs to a control being unloaded";

// Does what Fail does for callers that have only a name and perhaps no entry, as when the property
// does not exist. The name is shown as it was passed in.
bool Refuse(Failure* failure, const ControlImpl* control, std::string_view property,
            const std::string& what) {
    if (failure != nullptr) {
        *failure = {"", control->name + "." + std::string(property) + ": " + what};
    }
    return false;
}

// The control reads an index as an Integer: one outside would name another item.
bool IsIndex(std::int64_t number) {
    return number >= detail::kFirstIndex && number <= detail::kLastIndex;
}

std::string OutsideIndexes(std::int64_t number) {
    return std::to_string(number) + " is outside " + std::to_string(detail::kFirstIndex) + " to " +
           std::to_string(detail::kLastIndex);
}

std::string AtMostWindowText(std::string_view text) {
    return "at most " + std::to_string(kMostWindowText) + " characters, not " + std::to_string(text.size());
}

// The property's position after the checks that every access makes.
int Resolve(ControlImpl* control, std::string_view property, std::optional<int> index, bool writing,
            Failure* failure) {
    // Only writing is barred: a control being unloaded can still be read.
    if (writing && !control->alive) {
        Refuse(failure, control, property, kUnloading);
        return -1;
    }
    const int position = detail::FindProperty(control, property);
    if (position < 0) {
        Refuse(failure, control, property, "no such property");
        return -1;
    }
    const Entry& entry = detail::PropertiesOf(control)[static_cast<std::size_t>(position)];
    const bool running = detail::Current()->options.mode == Mode::Run;
    const bool array = entry.property != nullptr && (entry.property->fl & PF_fPropArray) != 0;
    // Catches both mistakes at once: an array named without an index, and an index given to a
    // plain property.
    if (array != index.has_value()) {
        Refuse(failure, control, property, array ? "needs an index" : "is not an array");
        return -1;
    }
    if (index && !IsIndex(*index)) {
        Refuse(failure, control, property, "index " + OutsideIndexes(*index));
        return -1;
    }
    if (entry.property != nullptr) {
        const DWORD forbidden = writing ? PF_fNoRuntimeW : PF_fNoRuntimeR;
        // Saved values are loaded whatever the mode.
        if (running && (entry.property->fl & forbidden) != 0 && !(writing && control->loading)) {
            // Loading lifts only the ban on writing. A running program that sets the property
            // later gets this refusal, and reading has no such exception.
            Refuse(failure, control, property,
                   writing ? "cannot be set at run time" : "cannot be read at run time");
            return -1;
        }
    } else if (writing) {
        // Only writing is checked for standard properties; each of them can be read in either
        // mode.
        const detail::StandardType standard = detail::StandardTypeOf(entry.standardCode);
        if (standard.readOnly || (standard.designOnly && running)) {
            Refuse(failure, control, property,
                   running && !standard.readOnly ? "cannot be set at run time" : "is read-only");
            return -1;
        }
    }
    return position;
}

} // namespace

// Resolves the name, reads the raw bits and turns them into a Value by the property's type. The
// target is assigned only when the read has succeeded, so a failure leaves it as it was.
bool Control::Get(std::string_view property, std::optional<int> index, Value* value, Failure* failure) {
    auto* control = static_cast<ControlImpl*>(this);
    detail::Entered entered(detail::Current());
    const detail::Busy busy(detail::Current());
    if (value == nullptr) {
        return Refuse(failure, control, property, "no Value to read into");
    }
    const int position = Resolve(control, property, index, false, failure);
    if (position < 0) {
        return false;
    }
    // Cleared because an enum fills one byte and a picture two. The eight aligned bytes let a
    // control store its answer through a typed pointer.
    alignas(8) BYTE receiver[8] = {};
    if (!entered.Result(detail::GetRaw(control, position, index, receiver, failure), failure)) {
        return false;
    }
    const Entry& entry = detail::PropertiesOf(control)[static_cast<std::size_t>(position)];
    LONG bits = 0;
    std::memcpy(&bits, receiver, sizeof bits);
    switch (detail::TypeOf(entry)) {
    case DT_HSZ: {
        // The string handle is this caller's to drop, whether GetRaw made it from a field or the
        // control gave it. The text is taken out first, since the handle leads nowhere after the
        // drop.
        HSZ string;
        std::memcpy(&string, receiver, sizeof string);
        *value = Value::Text(detail::HszText(detail::Current(), string));
        detail::DropHsz(detail::Current(), string);
        return true;
    }
    case DT_SHORT:
        *value = Value::Number(static_cast<SHORT>(bits));
        return true;
    case DT_BOOL:
        *value = Value::Boolean(static_cast<SHORT>(bits) != 0);
        return true;
    case DT_COLOR:
        *value = Value::Colour(static_cast<DWORD>(bits));
        return true;
    case DT_ENUM:
        *value = Value::Number(static_cast<BYTE>(bits));
        return true;
    case DT_REAL:
        *value = Value::Real(detail::FloatValue(detail::BitsFloat(bits)));
        return true;
    case DT_PICTURE: {
        // A picture reads as the name it was loaded under, which can be given to Control::Set
        // again. A handle that is not in the table reads as an empty text.
        const detail::PictureEntry* picture = detail::Current()->pictures.Find(HPIC{static_cast<WORD>(bits)});
        *value = Value::Text(picture == nullptr ? "" : picture->source);
        return true;
    }
    default:
        *value = Value::Number(bits);
        return true;
    }
}

// Checks access through Resolve, converts the value to the property's type, checks its range and
// hands the raw form to SetRaw. Each refusal on the way comes before anything is changed.
bool Control::Set(std::string_view property, std::optional<int> index, const Value& value, Failure* failure) {
    auto* control = static_cast<ControlImpl*>(this);
    detail::Entered entered(detail::Current());
    const detail::Busy busy(detail::Current());
    const int position = Resolve(control, property, index, true, failure);
    if (position < 0) {
        return false;
    }
    const Entry& entry = detail::PropertiesOf(control)[static_cast<std::size_t>(position)];
    const DWORD type = detail::TypeOf(entry);
    // Later messages use the name as the property declares it, whatever case the caller wrote.
    const std::string name = detail::PropertyName(entry);
    const auto outside = [&](const std::string& what) { return Refuse(failure, control, name, what); };

    // Declared outside the switch because raw will point into it: the text has to live until
    // SetRaw returns at the end.
    std::string text;
    std::int64_t number = 0;
    LPARAM raw = 0;
    switch (type) {
    case DT_HSZ: {
        if (!ValueAsText(value, &text)) {
            return outside("wants a text, not " + value.Print());
        }
        // The control gets the text up to its first NUL: what came after would be lost in silence.
        if (text.find('\0') != std::string::npos) {
            return outside(kNoNul);
        }
        // A control's Caption and Text are its window's text, which comes back through a word.
        const bool windowText = entry.standardCode == STDPROP_CAPTION || entry.standardCode == STDPROP_TEXT;
        if (control->kind == detail::Kind::Custom && windowText &&
            text.size() > std::size_t{kMostWindowText}) {
            return outside("holds " + AtMostWindowText(text));
        }
        if (entry.standardCode == STDPROP_CTLNAME) {
            // Only a name that the form file takes back once saved.
            if (!detail::IsControlName(text) || text.size() > 40) {
                return outside(value.Print() + " is not a name");
            }
            const Control* other = control->form->Find(text);
            // Finding the control itself is no clash, so setting its present name again succeeds.
            if (other != nullptr && other != control) {
                return outside("another control is named " + text);
            }
        }
        raw = ToLParam(text.c_str());
        break;
    }
    case DT_REAL: {
        float single = 0;
        if (!ValueAsSingle(value, &single)) {
            return outside(value.Print() + " is not a Single");
        }
        raw = detail::FloatBits(single);
        break;
    }
    case DT_PICTURE: {
        if (value.kind != Value::Kind::Text) {
            return outside("wants a picture file's name");
        }
        if (value.text.find('\0') != std::string::npos) {
            return outside(kNoNul);
        }
        // An empty name loads nothing and leaves raw at 0, which takes the present picture away.
        if (!value.text.empty()) {
            const std::filesystem::path base = control->form->File().parent_path();
            // A relative name is looked up beside the form file: for a form in "forms",
            // "icons/a.bmp" means "forms/icons/a.bmp". An absolute name replaces the base
            // altogether.
            const std::filesystem::path file = base / std::filesystem::path(value.text);
            Failure why;
            const HPIC picture = detail::LoadPicture(detail::Current(), file, value.text, &why);
            if (!picture) {
                return outside(why.Message());
            }
            raw = picture.value;
        }
        if (!detail::SetRaw(control, position, index, raw, failure)) {
            // The picture loaded above was not taken over, so it is given back here; after a
            // success the property holds it and releases it when it is replaced.
            detail::ReleasePicture(detail::Current(), HPIC{static_cast<WORD>(raw)});
            return false;
        }
        return entered.Result(true, failure);
    }
    case DT_BOOL:
        // A text is refused even when it reads like a number. Any number other than 0 counts as
        // True, so 5 is passed on as -1.
        if (value.kind == Value::Kind::Text || !ValueAsInteger(value, &number)) {
            return outside("wants True or False, not " + value.Print());
        }
        raw = number != 0 ? -1 : 0;
        break;
    default: {
        if (value.kind == Value::Kind::Text || !ValueAsInteger(value, &number)) {
            return outside("wants a number, not " + value.Print());
        }
        // The full LONG range stands unless the type narrows it below. The number is held in 64
        // bits, so a value outside can be compared before a cast would cut it.
        std::int64_t low = std::numeric_limits<LONG>::min();
        std::int64_t high = std::numeric_limits<LONG>::max();
        if (type == DT_SHORT) {
            low = std::numeric_limits<SHORT>::min();
            high = std::numeric_limits<SHORT>::max();
        } else if (type == DT_COLOR) {
            low = 0;
            // A system colour has its top bit set and would not fit a signed LONG, so colours get
            // the unsigned range.
            high = 0xFFFFFFFF;
        } else if (type == DT_ENUM) {
            low = 0;
            high = entry.property != nullptr ? entry.property->enumMax
                                             : detail::StandardTypeOf(entry.standardCode).enumMax;
        }
        if (number < low || number > high) {
            return outside(value.Print() + " is outside " + std::to_string(low) + " to " +
                           std::to_string(high));
        }
        // A colour goes through DWORD to LONG to keep its 32 bits: 2147483653, which is
        // 0x80000005, is sent as -2147483643, and the receiving side casts it back to the same
        // colour.
        raw = static_cast<LPARAM>(type == DT_COLOR ? static_cast<LONG>(static_cast<DWORD>(number)) : number);
        break;
    }
    }
    return entered.Result(detail::SetRaw(control, position, index, raw, failure), failure);
}

// The reference leads to the stored name, so its text changes when CtlName is set. Copy it if the
// old name is needed afterwards.
const std::string& Control::Name() const {
    return static_cast<const ControlImpl*>(this)->name;
}

std::string Control::ClassName() const {
    const auto* control = static_cast<const ControlImpl*>(this);
    switch (control->kind) {
    case detail::Kind::Form:
        return "Form";
    case detail::Kind::Frame:
        return "Frame";
    case detail::Kind::Custom:
        break;
    }
    return control->library->model->className;
}

HWND Control::Window() const {
    return static_cast<const ControlImpl*>(this)->window;
}

Form* Control::Parent() const {
    return static_cast<const ControlImpl*>(this)->form;
}

const Library* Control::Lib() const {
    return static_cast<const ControlImpl*>(this)->library;
}

HandlerId Control::On(std::string_view event, std::function<void(Event&)> handler, Failure* failure) {
    auto* control = static_cast<ControlImpl*>(this);
    Host::State* host = detail::Current();
    detail::CheckThread(host);
    // A handler for an event that never comes would wait in vain.
    if (!Raises(event)) {
        Refuse(failure, control, event, "no such event");
        return NoHandler;
    }
    if (!handler) {
        Refuse(failure, control, event, "no handler to run");
        return NoHandler;
    }
    // The counter belongs to the host and not to the control, so handlers on different controls
    // have different ids.
    const auto id = static_cast<HandlerId>(++host->lastHandler);
    // The event's name is kept in the caller's spelling, although Raises accepted it without
    // regard to case.
    control->handlers.push_back({id, std::string(event), std::move(handler)});
    return id;
}

// Searches this control's handlers only. An id from another control, or one already removed,
// changes nothing and gives false.
bool Control::Off(HandlerId handler) {
    detail::CheckThread(detail::Current());
    return std::erase_if(static_cast<ControlImpl*>(this)->handlers,
                         [&](const ControlImpl::Handler& added) { return added.id == handler; }) > 0;
}

// Forms and frames raise nothing here, so On refuses every event for them.
bool Control::Raises(std::string_view event) const {
    const auto* control = static_cast<const ControlImpl*>(this);
    if (control->kind != detail::Kind::Custom) {
        return false;
    }
    // lstrcmpi needs a closing NUL, which a string_view does not promise.
    const std::string wanted(event);
    for (const detail::Entry& entry : control->library->events) {
        const std::string name = entry.event != nullptr ? std::string(entry.event->name)
                                                        : detail::StandardEventName(entry.standardCode);
        // An entry that has no name is passed over, so an empty event name matches nothing.
        if (!name.empty() && lstrcmpi(name.c_str(), wanted.c_str()) == 0) {
            return true;
        }
    }
    return false;
}

// Finds the method, checks the number and then the type of its arguments, and only then sends one
// VBM_METHOD. A refused argument therefore leaves the control untouched.
bool Control::Call(std::string_view method, std::span<const Value> arguments, Failure* failure) {
    auto* control = static_cast<ControlImpl*>(this);
    detail::Entered entered(detail::Current());
    const detail::Busy busy(detail::Current());
    // The standard methods and how many arguments each takes: AddItem item [, index], RemoveItem
    // index, Refresh.
    struct Method {
        const char* name;
        WPARAM code;
        // fewest and most are both inclusive and count only the caller's arguments, not the
        // leading count that the control receives.
        std::size_t fewest;
        std::size_t most;
        const char* takes;
    };
    static constexpr Method kMethods[] = {
        {"AddItem", METH_ADDITEM, 1, 2, "1 or 2 arguments"},
        {"RemoveItem", METH_REMOVEITEM, 1, 1, "1 argument"},
        {"Refresh", METH_REFRESH, 0, 0, "no arguments"},
    };
    const std::string name(method);
    const auto found = std::find_if(std::begin(kMethods), std::end(kMethods),
                                    [&](const Method& m) { return lstrcmpi(name.c_str(), m.name) == 0; });
    if (found == std::end(kMethods)) {
        return Refuse(failure, control, method, "no such method");
    }
    if (arguments.size() < found->fewest || arguments.size() > found->most) {
        return Refuse(failure, control, method,
                      std::string("takes ") + found->takes + ", not " + std::to_string(arguments.size()));
    }
    if (!control->alive) {
        return Refuse(failure, control, method, kUnloading);
    }
    const WPARAM code = found->code;
    if (control->kind != detail::Kind::Custom) {
        if (code == METH_REFRESH) {
            // RDW_UPDATENOW paints the window and its children before the call returns, instead of
            // leaving it to the next pass of the message loop.
            RedrawWindow(control->window, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            return true;
        }
        return Refuse(failure, control, method, "no such method");
    }
    // The control reads AddItem's item as a host string and every other argument as an Integer index:
    // each is converted as a property of that type would convert it, or refused the same way.
    std::vector<LPARAM> list = {static_cast<LPARAM>(arguments.size() + 1)};
    std::optional<std::string> item;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const Value& argument = arguments[i];
        const std::string which = "argument " + std::to_string(i + 1);
        if (code == METH_ADDITEM && i == 0) {
            std::string text;
            if (!ValueAsText(argument, &text)) {
                return Refuse(failure, control, method, which + " wants a text, not " + argument.Print());
            }
            if (text.find('\0') != std::string::npos) {
                return Refuse(failure, control, method, which + ": " + kNoNul);
            }
            // An item comes back in a combo's events with a length of a word, as a window text does.
            if (text.size() > std::size_t{kMostWindowText}) {
                return Refuse(failure, control, method, which + ": a text holds " + AtMostWindowText(text));
            }
            item = std::move(text);
            list.push_back(0); // the string's handle, made once every argument is judged
            continue;
        }
        std::int64_t number = 0;
        if (argument.kind == Value::Kind::Text) {
            return Refuse(failure, control, method, which + " wants a number, not " + argument.Print());
        }
        if (!ValueAsWhole(argument, &number)) {
            return Refuse(failure, control, method, which + " wants a whole number, not " + argument.Print());
        }
        // The range is tested on the 64-bit number, so 65536 is refused and does not arrive as 0
        // after the control cuts it to an Integer.
        if (!IsIndex(number)) {
            return Refuse(failure, control, method, which + ": " + OutsideIndexes(number));
        }
        list.push_back(static_cast<LPARAM>(number));
    }
    // The item lives as a host string for the length of the call.
    Host::State* host = detail::Current();
    // Made after the last refusal in the loop, so none of those returns has a string to drop.
    const HSZ string = item ? detail::NewHsz(host, *item) : HSZ{};
    if (item) {
        // The handle takes the place kept for it, right after the count.
        list[1] = static_cast<LPARAM>(string.value);
    }
    // Copied before the message, because the method may unload the control; the check afterwards
    // starts from this copy.
    const HCTL handle = control->handle;
    // Cleared before each call, since it tells two refusals apart afterwards: a method passed on
    // to the host's default is reported as not offered, any other as refused arguments.
    control->methodPassedOn = false;
    const LRESULT answer = detail::SendToControl(control, VBM_METHOD, code, ToLParam(list.data()));
    // Dropped whatever the control answered, and before its answer is judged, so both ways out
    // leave no string behind.
    if (item) {
        detail::DropHsz(host, string);
    }
    // A control that went away during its method can no longer be asked for its name or class, so
    // its answer is left aside and the call counts as made.
    if (detail::ControlOf(host, handle) == control && answer != 0) {
        // Only the host's default answers for a method that the control does not handle itself.
        return Refuse(failure, control, method,
                      control->methodPassedOn ? "not offered by " + control->ClassName()
                                              : "the control refused its arguments");
    }
    return entered.Result(true, failure);
}

} // namespace host
