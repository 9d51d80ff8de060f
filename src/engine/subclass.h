// Subclass is one link in a window's chain of procedures.
#pragma once

#include <windows.h>

#include "core/handles.h"
#include "core/window_utils.h"

namespace quilvo {

// The link speaks the window's own character set. An ANSI link would turn a Unicode window into an ANSI one and
// squeeze every text and keystroke through the code page.
class Subclass : Pinned {
public:
    explicit Subclass(HWND window);

    // Puts the procedure in front of whatever the window has.
    void Install(WNDPROC procedure);
    // Puts the previous procedure back. Only for a link that is in front.
    void Remove();
    bool IsInFront() const;
    // The same, directly behind another link. Removing fails when something else has come between the two.
    void InstallBehind(Subclass& front, WNDPROC procedure);
    bool RemoveBehind(Subclass& front) const;

    // Passes a message on down the chain.
    LRESULT CallPrevious(const Message& message) const;

    // GWL_WNDPROC as an ANSI or Unicode caller would read and write it if this link and those in front of it were
    // not there. The new procedure thereby goes behind this link.
    LONG Previous(bool unicode);
    LONG ExchangePrevious(LONG procedure, bool unicode);

private:
    LONG Set(LONG procedure) const;

    HWND window_;
    bool unicode_;
    LONG procedure_ = 0;
    LONG previous_;
};

// Replaces a window's procedure in the window's own character set, and returns the one that it had.
LONG ExchangeProcedure(HWND window, LONG procedure);

// DefWindowProc in the window's own character set.
LRESULT CallDefaultProc(HWND window, const Message& message);

}  // namespace quilvo
