// Subclass is one link in a window's chain of procedures.
#pragma once

#include <windows.h>

#include "core/handles.h"
#include "core/window_utils.h"

namespace quilvo {

// A window procedure in both character sets. user32 tells the sets apart by the procedure's address and translates
// every text on its way between procedures of different sets, so each set needs an entry of its own, and the entry
// that user32 called tells the handler which set the message speaks.
struct WindowProcedure {
    WNDPROC ansi;
    WNDPROC unicode;

    WNDPROC In(bool isUnicode) const { return isUnicode ? unicode : ansi; }
};

// The two entries of a handler: LRESULT Handle(HWND, const Message&).
template <LRESULT (*Handle)(HWND, const Message&)>
inline constexpr WindowProcedure kWindowProcedure{
    [](HWND window, UINT id, WPARAM wParam, LPARAM lParam) WINAPI -> LRESULT {
        return Handle(window, {id, wParam, lParam, TextSet::Ansi});
    },
    [](HWND window, UINT id, WPARAM wParam, LPARAM lParam) WINAPI -> LRESULT {
        return Handle(window, {id, wParam, lParam, TextSet::Unicode});
    },
};

// The links of this library on one window form a group at the front of its chain: the first is installed, each
// further one sits directly behind the one before, and whatever the application installs goes behind the last. So
// the procedure that the application is handed is always the one that the window had without the library.
//
// The group speaks the character set that the window would have without it: the one in which the procedure behind
// it was installed. A link of the wrong set would turn a Unicode window into an ANSI one, squeeze its texts through
// the code page, and make a procedure that asks IsWindowUnicode how to pass a message on read ANSI text as UTF-16.
class Subclass : Pinned {
public:
    explicit Subclass(HWND window);

    // Puts the procedure in front of whatever the window has.
    void Install(const WindowProcedure& procedure);
    // Puts back what is behind the link. Only for a link that is in front.
    void Remove();
    bool IsInFront() const;
    // The same, behind the last link of the group that another link heads. Removing fails for a link that is not in
    // that group.
    void InstallBehind(Subclass& front, const WindowProcedure& procedure);
    bool RemoveBehind(Subclass& front);

    // Passes a message on down the chain, in the message's own character set.
    LRESULT CallPrevious(const Message& message) const;

    // For the link that heads the group: GWL_WNDPROC as an ANSI or Unicode caller would read and write it if the
    // group were not there. The new procedure thereby goes behind the group, which takes the character set that the
    // window would have had.
    LONG Previous(bool unicode) const;
    LONG ExchangePrevious(LONG procedure, bool unicode);

private:
    // A procedure as GWL_WNDPROC gives it in either character set.
    struct Views {
        LONG ansi;
        LONG unicode;

        static Views OfFront(HWND window);
        LONG In(bool isUnicode) const { return isUnicode ? unicode : ansi; }
    };

    LONG Set(LONG procedure) const;
    // This link's own procedure, in one set.
    LONG Own(bool unicode) const;
    LONG Own() const { return Own(unicode_); }
    Subclass& Last();

    HWND window_;
    bool unicode_;
    const WindowProcedure* procedure_ = nullptr;
    Subclass* next_ = nullptr;  // the link behind this one in the group
    // The procedure behind the group. Every link keeps it, so that a question to the head, which may come from any
    // thread, neither follows the group to a link that its thread is taking away nor touches the window's chain.
    Views behind_;
};

// Replaces a window's procedure in the window's own character set, and returns the one that it had.
LONG ExchangeProcedure(HWND window, LONG procedure);
LONG ExchangeProcedure(HWND window, const WindowProcedure& procedure);

// DefWindowProc in the message's character set, or else the window's.
LRESULT CallDefaultProc(HWND window, const Message& message);

// What a skin procedure does for a window on which it is no link: a program may keep one procedure that it was
// handed for one window and call it for all its windows of that class, so it gets the class's own procedure.
LRESULT CallClassProc(HWND window, const Message& message);

}  // namespace quilvo
