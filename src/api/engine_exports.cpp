// The exports that steer the engine: attachment, layout, the colour shift and shut-down.
#include "api/attach.h"
#include "core/color_hsb.h"
#include "engine/menu_manager.h"
#include "engine/skin_engine.h"
#include "quilvo.h"
#include "resources/animation_timer.h"
#include "resources/skin_resource.h"

using namespace quilvo;

int WINAPI Quilvo_Init(HWND window, int skinChildren) {
    return InitWindowSkin(window, skinChildren != 0);
}

int WINAPI Quilvo_EnableHookSkin(int enable) {
    CSkinEngine& engine = GetSkinEngine();
    if (engine.Error() != EngineError::None) return 0;
    return enable ? engine.InstallSkinHook(SkinHookProc) : engine.RemoveSkinHook();
}

int WINAPI Quilvo_RefreshAllControls() {
    return CSkinEngine::RefreshAllControls();
}

int WINAPI Quilvo_UnsubclassWindow(HWND window) {
    return GetSkinEngine().UnsubclassWindow(window);
}

void WINAPI Quilvo_SubclassWindow(HWND /*window*/, int /*value*/) {}

int WINAPI Quilvo_GetLastError() {
    return static_cast<int>(GetSkinEngine().Error());
}

// The engine goes first, because its skin objects borrow from the other two. The animations went with them, and the
// timer that served them goes last, so that nothing of the library runs on the timer thread once this returns.
void WINAPI UnstallQuilvo() {
    DeleteSkinEngine();
    DeleteSkinResource();
    DeleteMenuManager();
    AnimationTimer::ReleaseSystemTimer();
}

int WINAPI Quilvo_SetLayoutMainFrame(HWND frame) {
    return CSkinEngine::SetLayoutMainFrame(frame);
}

int WINAPI Quilvo_RemoveLayoutPos(HWND control) {
    return CSkinEngine::RemoveLayoutPos(control);
}

int WINAPI Quilvo_SetLayoutWindowPos(HWND /*window*/, int /*left*/, int /*top*/, int /*right*/, int /*bottom*/) {
    return 0;
}

int WINAPI Quilvo_UI_DrawBack(HWND child, HDC dc, RECT rect) {
    return CSkinEngine::DrawParentBack(child, dc, rect);
}

void WINAPI Quilvo_SetHSB(int /*hue*/, int /*saturation*/, int /*brightness*/) {}

int WINAPI Quilvo_SetColorHSB(COLORREF* color) {
    const HsbShift& shift = GetSkinEngine().Shift();
    if (!color || shift.IsZero()) return 0;
    *color = AdjustColorHSB(*color, shift);
    return 1;
}

int WINAPI Quilvo_SetBitmapHSB(HBITMAP bitmap, COLORREF keptColor) {
    const CSkinEngine& engine = GetSkinEngine();
    return AdjustBitmapHSB(engine.ScreenDC(), bitmap, kWholeBitmap, engine.Shift(), keptColor);
}
