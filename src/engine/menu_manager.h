// CSkinMenuManager owns the fonts that skins share, and the state of popup menu skinning.
#pragma once

#include <windows.h>

#include <optional>

#include "core/handles.h"
#include "core/lists.h"
#include "core/ref_string.h"

namespace quilvo {

class CSkinMenuManager : Pinned {
public:
    CSkinMenuManager();

    HFONT MenuFont() const { return menuFont_; }
    HFONT BoldMenuFont() const { return boldMenuFont_; }
    // For every skin object whose record names no font.
    HFONT DefaultFont() const { return defaultFont_; }

    // Installs or removes the hook through which the calling thread's popup menus are skinned. One thread at a time
    // can have it. True only when this call has installed it.
    bool EnableSkin(bool enable, HOOKPROC procedure);
    void RemoveHook() { hook_.Reset(); }
    bool IsEnabled() const { return hook_.Get() != nullptr; }

    // The "menu" record of the popups that open from now on.
    const CRefString& CurrentSkin() const { return currentSkin_; }
    void SetCurrentSkin(const CRefString& name) { currentSkin_ = name; }

    // The system does not know where a skinned menu bar is. While one is tracked, its popups open where it says.
    void SetTracking(bool tracking) { tracking_ = tracking; }
    void ClearMenuPositions() { popupPositions_.RemoveAll(); }
    void AddMenuPosition(HMENU popup, POINT onScreen) { popupPositions_.AddTail(popup, onScreen); }
    std::optional<POINT> GetMenuPosition(HMENU popup) const;

    // Tells the WM_DRAWITEM that a skin is sending to the application from those of the system.
    HDC OwnerDrawDC() const { return ownerDrawDC_; }
    void SetOwnerDrawDC(HDC dc) { ownerDrawDC_ = dc; }

private:
    Font menuFont_;
    Font boldMenuFont_;
    Font defaultFont_;
    WindowsHook hook_;
    CRefString currentSkin_;
    CPointerList<HMENU, POINT> popupPositions_;
    HDC ownerDrawDC_ = nullptr;
    bool tracking_ = false;
};

CSkinMenuManager& GetMenuManager();
// Null once the library has been shut down, which any message to the application can do.
CSkinMenuManager* FindMenuManager();
void DeleteMenuManager();

}  // namespace quilvo
