// Owners of GDI objects, device contexts and other Win32 handles: each undoes at the end of its scope what it did.
#pragma once

#include <windows.h>

#include <utility>

namespace quilvo {

// A base for classes that are neither copied nor moved.
class Pinned {
public:
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;

protected:
    Pinned() = default;
    ~Pinned() = default;
};

// The sole owner of a handle, which may be null. It converts to the handle, so it passes straight to Win32.
template <class Handle, class Closer>
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) : handle_(handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.Release()) {}
    ~UniqueHandle() { Reset(); }

    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        Reset(other.Release());
        return *this;
    }

    operator Handle() const { return handle_; }
    Handle Get() const { return handle_; }

    // Gives the handle up to a new owner, such as the system after SetWindowRgn.
    [[nodiscard]] Handle Release() { return std::exchange(handle_, Handle{}); }

    void Reset(Handle handle = {}) {
        if (const Handle old = std::exchange(handle_, handle)) Closer{}(old);
    }

private:
    Handle handle_{};
};

struct GdiObjectCloser {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};

struct DCCloser {
    void operator()(HDC dc) const { DeleteDC(dc); }
};

struct HookCloser {
    void operator()(HHOOK hook) const { UnhookWindowsHookEx(hook); }
};

struct KernelObjectCloser {
    void operator()(HANDLE object) const { CloseHandle(object); }
};

struct IconCloser {
    void operator()(HICON icon) const { DestroyIcon(icon); }
};

using Bitmap = UniqueHandle<HBITMAP, GdiObjectCloser>;
using Brush = UniqueHandle<HBRUSH, GdiObjectCloser>;
using Font = UniqueHandle<HFONT, GdiObjectCloser>;
using Pen = UniqueHandle<HPEN, GdiObjectCloser>;
using Region = UniqueHandle<HRGN, GdiObjectCloser>;
using CreatedDC = UniqueHandle<HDC, DCCloser>;
using WindowsHook = UniqueHandle<HHOOK, HookCloser>;
using KernelHandle = UniqueHandle<HANDLE, KernelObjectCloser>;
using Icon = UniqueHandle<HICON, IconCloser>;

// Owns what CreateFile returned, whose failure becomes null like everybody else's.
inline KernelHandle OwnFile(HANDLE file) {
    return KernelHandle{file == INVALID_HANDLE_VALUE ? nullptr : file};
}

// Keeps an object selected into a DC. A null object leaves the DC as it is.
class Selected : Pinned {
public:
    Selected(HDC dc, HGDIOBJ object) : dc_(dc), previous_(object ? SelectObject(dc, object) : nullptr) {}
    ~Selected() {
        if (previous_) SelectObject(dc_, previous_);
    }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// Puts back a DC's whole state: clipping, colours, modes and selected objects.
class SavedDC : Pinned {
public:
    explicit SavedDC(HDC dc) : dc_(dc), state_(SaveDC(dc)) {}
    ~SavedDC() { RestoreDC(dc_, state_); }

private:
    HDC dc_;
    int state_;
};

// A memory DC with an existing bitmap selected, to blit from it or to draw on it.
class BitmapView : Pinned {
public:
    explicit BitmapView(HBITMAP bitmap, HDC reference = nullptr)
        : dc_(CreateCompatibleDC(reference)), selected_(dc_, bitmap) {}

    operator HDC() const { return dc_; }

private:
    CreatedDC dc_;
    Selected selected_;
};

// A DC on loan from a window. GetDCEx is not among the intercepted functions, so this is always the real thing.
class BorrowedDC : Pinned {
public:
    ~BorrowedDC() {
        if (dc_) ReleaseDC(window_, dc_);
    }

    operator HDC() const { return dc_; }

protected:
    BorrowedDC(HWND window, DWORD flags) : window_(window), dc_(GetDCEx(window, nullptr, flags | kUseStyle)) {}

private:
    // DCX_USESTYLE: clip as the window's styles say, which is what GetDC and GetWindowDC ask for.
    static constexpr DWORD kUseStyle = 0x10000;

    HWND window_;
    HDC dc_;
};

// A window's client area, or the screen for a null window.
class ClientDC : public BorrowedDC {
public:
    explicit ClientDC(HWND window) : BorrowedDC(window, window ? 0 : DCX_CACHE | DCX_WINDOW) {}
};

// A whole window, the non-client area included.
class WindowDC : public BorrowedDC {
public:
    explicit WindowDC(HWND window) : BorrowedDC(window, DCX_WINDOW) {}
};

// The parts of an icon. GetIconInfo makes copies of both bitmaps, which the caller must delete.
class IconInfo {
public:
    explicit IconInfo(HICON icon) {
        ICONINFO info{};
        if (!GetIconInfo(icon, &info)) return;
        hotspot = {static_cast<LONG>(info.xHotspot), static_cast<LONG>(info.yHotspot)};
        mask.Reset(info.hbmMask);
        color.Reset(info.hbmColor);
    }

    POINT hotspot{};
    Bitmap mask;
    Bitmap color;
};

}  // namespace quilvo
