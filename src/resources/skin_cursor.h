// CSkinCursor holds the cursor of a skin's "cursor" item.
#pragma once

#include <windows.h>

#include "core/handles.h"

namespace quilvo {

class CSkinCursor {
public:
    // One of the IDC_ numbers.
    void LoadSystem(int id);
    // A cursor resource of winhlp32.exe, the home of the hand cursor before the system had one.
    void LoadFromWinHelp(const char* name);

    // Null when the cursor was not found.
    HCURSOR GetHandle() const { return owned_ ? owned_.Get() : shared_; }

private:
    struct Closer {
        void operator()(HCURSOR cursor) const { DestroyCursor(cursor); }
    };

    HCURSOR shared_ = nullptr;  // the system's, which must not be destroyed
    UniqueHandle<HCURSOR, Closer> owned_;
};

}  // namespace quilvo
