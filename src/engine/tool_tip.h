// ToolTip shows one text over the whole of a skinned window.
#pragma once

#include <windows.h>

#include "core/handles.h"
#include "core/ref_string.h"
#include "core/window_utils.h"

namespace quilvo {

class ToolTip : Pinned {
public:
    explicit ToolTip(HWND owner) : owner_(owner) {}

    // Creates the tip's window if need be, and gives it the text.
    void Open(const CRefString& text);
    void Close() { window_.Reset(); }
    bool IsOpen() const { return window_.Get() != nullptr; }

    void Relay(const Message& mouseMessage) const;

private:
    // A popup is owned by its control's top-level window, so it would outlive a control that is destroyed alone.
    struct WindowCloser {
        void operator()(HWND window) const { DestroyWindow(window); }
    };

    HWND owner_;
    UniqueHandle<HWND, WindowCloser> window_;
};

}  // namespace quilvo
