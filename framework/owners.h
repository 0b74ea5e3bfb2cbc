// Small owners of what a handler borrows: each gives back what it holds when it goes out of scope, so
// that no handler needs a clean-up tail.
#pragma once

#include "abi/vbapi.h"
#include "platform/gdi.h"
#include "platform/user.h"

#include <utility>

// A pen, brush, bitmap, font or region of our own, deleted at the end of its scope (after whatever
// selected it has given it back, when declared before the selection).
template <class H>
class GdiObject {
public:
    GdiObject() = default;
    explicit GdiObject(H handle) : handle_(handle) {}
    ~GdiObject() { Delete(); }
    GdiObject(GdiObject&& other) noexcept : handle_(std::exchange(other.handle_, H{})) {}
    GdiObject& operator=(GdiObject&& other) noexcept {
        Delete();
        handle_ = std::exchange(other.handle_, H{});
        return *this;
    }

    H get() const { return handle_; }
    explicit operator bool() const { return static_cast<bool>(handle_); }

    // Deletes it now; answers whether that worked.
    bool Delete() { return handle_ && DeleteObject(std::exchange(handle_, H{})); }

private:
    H handle_{};
};

using Pen = GdiObject<HPEN>;
using Brush = GdiObject<HBRUSH>;
using Bitmap = GdiObject<HBITMAP>;

// An object selected into a DC until the end of the scope, when the previous one comes back. Selecting
// 0 selects nothing.
template <class H>
class Selection {
public:
    Selection(HDC dc, H object) : dc_(dc), previous_(object ? SelectObject(dc, object) : H{}) {}
    ~Selection() {
        if (previous_) {
            SelectObject(dc_, previous_);
        }
    }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

private:
    HDC dc_;
    H previous_;
};

template <class H>
Selection(HDC, H) -> Selection<H>;

// A memory DC compatible with another, deleted at the end of the scope.
class MemoryDC {
public:
    explicit MemoryDC(HDC compatibleWith) : dc_(CreateCompatibleDC(compatibleWith)) {}
    ~MemoryDC() {
        if (dc_) {
            DeleteDC(dc_);
        }
    }
    MemoryDC(const MemoryDC&) = delete;
    MemoryDC& operator=(const MemoryDC&) = delete;

    HDC get() const { return dc_; }
    explicit operator bool() const { return static_cast<bool>(dc_); }

private:
    HDC dc_;
};

// GetDC and ReleaseDC.
class WindowDC {
public:
    explicit WindowDC(HWND window) : window_(window), dc_(GetDC(window)) {}
    ~WindowDC() {
        if (dc_) {
            ReleaseDC(window_, dc_);
        }
    }
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;

    HDC get() const { return dc_; }
    explicit operator bool() const { return static_cast<bool>(dc_); }

private:
    HWND window_;
    HDC dc_;
};

// BeginPaint and EndPaint.
class PaintDC {
public:
    explicit PaintDC(HWND window) : window_(window) { BeginPaint(window, &paint_); }
    ~PaintDC() { EndPaint(window_, &paint_); }
    PaintDC(const PaintDC&) = delete;
    PaintDC& operator=(const PaintDC&) = delete;

    HDC get() const { return paint_.hdc; }
    const PAINTSTRUCT& Paint() const { return paint_; }

private:
    HWND window_;
    PAINTSTRUCT paint_;
};

// A host string's text, locked in place until the end of the scope; the empty text for 0.
class LockedHsz {
public:
    explicit LockedHsz(HSZ string) : string_(string), text_(string ? VBLockHsz(string) : nullptr) {}
    ~LockedHsz() {
        if (text_ != nullptr) {
            VBUnlockHsz(string_);
        }
    }
    LockedHsz(const LockedHsz&) = delete;
    LockedHsz& operator=(const LockedHsz&) = delete;

    const char* Text() const { return text_ != nullptr ? text_ : ""; }

private:
    HSZ string_;
    char* text_;
};
