// CSkinEngine is the library's one state: the skinned windows, the window hook and the patches of user32.
#pragma once

#include <windows.h>

#include <memory>

#include "core/color_hsb.h"
#include "core/handles.h"
#include "core/lists.h"
#include "core/rect.h"
#include "engine/api_hooks.h"

namespace quilvo {

class CSkinWnd;

// What Quilvo_GetLastError answers.
enum class EngineError { None = 0, MissingItem = 1, HookIsOn = 4, PackageNotFound = 5 };

// Nothing in it is locked: it belongs to the thread that owns the skinned windows.
class CSkinEngine : Pinned {
public:
    CSkinEngine() = default;
    ~CSkinEngine();

    HDC ScreenDC() const { return screenDC_; }
    // False on Windows 2000, XP and Server 2003, true on any other version.
    bool VersionFlag() const { return versionFlag_; }
    const HsbShift& Shift() const { return shift_; }

    // An error stays until the next one; nothing resets it.
    EngineError Error() const { return error_; }
    void SetError(EngineError error) { error_ = error; }

    // The hook through which the calling thread's new windows are skinned. One thread at a time can have it.
    bool InstallSkinHook(HOOKPROC procedure);
    bool RemoveSkinHook();
    bool IsHookOn() const { return hook_.Get() != nullptr; }

    void AddWindowSkin(std::shared_ptr<CSkinWnd> skin);
    // Detaches the skin of a window that is being destroyed.
    void DeleteWindowSkin(HWND window);
    // Gives a living window its own procedure and look back.
    bool UnsubclassWindow(HWND window);

    // Has the thread's unskinned windows offered to the hook again, and repaints the skinned ones.
    static bool RefreshAllControls();

    static bool SetLayoutMainFrame(HWND window);
    static bool RemoveLayoutPos(HWND window);

    // Draws what the parent frame shows behind a rectangle of a window's client area. Nothing is drawn when the
    // parent is no skinned frame; false then, and when the frame has only a colour.
    static bool DrawParentBack(HWND window, HDC dc, const Rect& rect);
    // The same for a control that stands in for one of the system's. Under another parent it stands where that
    // control would: on the brush that the parent answers to the control's WM_CTLCOLOR message.
    static bool DrawParentBack(HWND window, HDC dc, const Rect& rect, UINT colorMessage);
    // That brush, or the system's when the parent gives none. The parent may unskin or destroy the window.
    static void FillWithParentBrush(HWND window, HDC dc, const Rect& rect, UINT colorMessage);
    // The same behind the whole window, for a DC in window coordinates.
    static bool DrawParentBackBehindWindow(HWND window, HDC dc);

    // Resizes a list control and back, which makes it measure its rows again.
    static void NudgeWindow(HWND window);

private:
    CApiHookSet patches_;  // first in, last out
    CPointerList<HWND, std::shared_ptr<CSkinWnd>> skins_;
    ClientDC screenDC_{nullptr};
    WindowsHook hook_;
    HsbShift shift_;
    EngineError error_ = EngineError::None;
    bool versionFlag_ = LOBYTE(GetVersion()) != 5;
};

// The first call patches user32.
CSkinEngine& GetSkinEngine();
void DeleteSkinEngine();

}  // namespace quilvo
