#include "engine/menu_manager.h"

#include <cstddef>

#include "core/singleton.h"

namespace quilvo {
namespace {

constinit Singleton<CSkinMenuManager> theManager;

// SimSun, in the GBK code page. Elsewhere the font mapper picks a face of the same height and family.
constexpr char kDefaultFace[] = "\xCB\xCE\xCC\xE5";
constexpr int kDefaultFontHeight = 12;

Font CreateMenuFont(LONG weight) {
    NONCLIENTMETRICSA metrics{};
    metrics.cbSize = offsetof(NONCLIENTMETRICSA, iPaddedBorderWidth);  // the size that every Windows accepts
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0);
    metrics.lfMenuFont.lfWeight = weight;
    return Font{CreateFontIndirectA(&metrics.lfMenuFont)};
}

}  // namespace

CSkinMenuManager::CSkinMenuManager()
    : menuFont_(CreateMenuFont(FW_NORMAL)),
      boldMenuFont_(CreateMenuFont(FW_BOLD)),
      defaultFont_(CreateFontA(kDefaultFontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH | FF_SWISS,
                               kDefaultFace)) {}

// The system's shadow follows a popup's rectangle, whatever shape the skin gives it.
bool CSkinMenuManager::EnableSkin(bool enable, HOOKPROC procedure) {
    SystemParametersInfoA(SPI_SETDROPSHADOW, 0, nullptr, 0);
    if (!enable) RemoveHook();
    if (!enable || IsEnabled()) return false;
    hook_.Reset(SetWindowsHookExA(WH_CALLWNDPROC, procedure, nullptr, GetCurrentThreadId()));
    return IsEnabled();
}

std::optional<POINT> CSkinMenuManager::GetMenuPosition(HMENU popup) const {
    const POINT* position = tracking_ ? popupPositions_.Lookup(popup) : nullptr;
    return position ? std::optional{*position} : std::nullopt;
}

CSkinMenuManager& GetMenuManager() {
    return theManager.Get();
}

CSkinMenuManager* FindMenuManager() {
    return theManager.Find();
}

void DeleteMenuManager() {
    theManager.Delete();
}

}  // namespace quilvo
