#include "engine/skin_engine.h"

#include "core/singleton.h"
#include "core/thread_shared.h"
#include "engine/nc_scroll.h"
#include "engine/skin_frame_base.h"

namespace quilvo {
namespace {

constinit Singleton<CSkinEngine> theEngine;

void RefreshWindowSkin(HWND window) {
    if (!CSkinWnd::FromWindow(window)) {
        RemovePropA(window, QUILVO_C);
        SendMessageA(window, WM_SKIN_REFRESH, 0, 0);
    }
    const auto skin = CSkinWnd::FromWindow(window);
    if (!skin) return;
    if (const auto frame = SkinOf<CSkinFrameBase>(window)) frame->ForgetGeometry();
    if (!skin->IsVisible()) return;
    skin->Redraw(true);
    NotifyFrameChanged(window, SWP_NOOWNERZORDER | SWP_DEFERERASE);
}

BOOL CALLBACK RefreshChild(HWND window, LPARAM /*unused*/) {
    RefreshWindowSkin(window);
    return TRUE;
}

BOOL CALLBACK RefreshTopLevel(HWND window, LPARAM /*unused*/) {
    RefreshWindowSkin(window);
    EnumChildWindows(window, RefreshChild, 0);
    return TRUE;
}

}  // namespace

// A window that is still alive gets its own procedure back: the skin's would be gone with the DLL.
CSkinEngine::~CSkinEngine() {
    RemoveSkinHook();
    NcScrollRemoveAll();
    while (!skins_.IsEmpty()) {
        const HWND window = (*skins_.begin()).key;
        if (!UnsubclassWindow(window)) DeleteWindowSkin(window);
    }
    ThreadSharedBase::FreeRetired();  // what was let go while another thread looked one up
}

bool CSkinEngine::InstallSkinHook(HOOKPROC procedure) {
    if (IsHookOn()) return false;
    hook_.Reset(SetWindowsHookExA(WH_CALLWNDPROC, procedure, nullptr, GetCurrentThreadId()));
    return IsHookOn();
}

bool CSkinEngine::RemoveSkinHook() {
    const bool wasOn = IsHookOn();
    hook_.Reset();
    return wasOn;
}

void CSkinEngine::AddWindowSkin(std::shared_ptr<CSkinWnd> skin) {
    const HWND window = skin->Window();
    skins_.AddTail(window, std::move(skin));
}

void CSkinEngine::DeleteWindowSkin(HWND window) {
    auto* entry = skins_.Lookup(window);
    if (!entry) return;
    const auto skin = std::move(*entry);
    skins_.RemoveKey(window);
    skin->Detach();
}

bool CSkinEngine::UnsubclassWindow(HWND window) {
    NcScrollRemove(window);
    const auto skin = CSkinWnd::FromWindow(window);
    if (!skin) return false;
    skin->Chain().Remove();
    DeleteWindowSkin(window);
    NotifyFrameChanged(window);
    InvalidateRect(window, nullptr, TRUE);
    return true;
}

bool CSkinEngine::RefreshAllControls() {
    return EnumThreadWindows(GetCurrentThreadId(), RefreshTopLevel, 0);
}

bool CSkinEngine::SetLayoutMainFrame(HWND window) {
    const auto frame = SkinOf<CSkinFrameBase>(window);
    if (frame) frame->LayoutChildren();
    return frame != nullptr;
}

bool CSkinEngine::RemoveLayoutPos(HWND window) {
    const auto skin = CSkinWnd::FromWindow(window);
    if (!skin || SkinOf<CSkinFrameBase>(window)) return false;
    if (const auto frame = SkinOf<CSkinFrameBase>(GetParent(window))) frame->RemoveFromLayout(*skin);
    return true;
}

bool CSkinEngine::DrawParentBack(HWND window, HDC dc, const Rect& rect) {
    const auto frame = SkinOf<CSkinFrameBase>(GetParent(window));
    return frame && frame->DrawChildBackground(window, dc, rect);
}

bool CSkinEngine::DrawParentBack(HWND window, HDC dc, const Rect& rect, UINT colorMessage) {
    if (SkinOf<CSkinFrameBase>(GetParent(window))) return DrawParentBack(window, dc, rect);
    FillWithParentBrush(window, dc, rect, colorMessage);
    return false;
}

// The parent sets the DC up for the control's own drawing, and may move the brush's origin to match its pattern.
void CSkinEngine::FillWithParentBrush(HWND window, HDC dc, const Rect& rect, UINT colorMessage) {
    const SavedDC saved{dc};
    auto brush = reinterpret_cast<HBRUSH>(
        SendMessageW(GetParent(window), colorMessage, reinterpret_cast<WPARAM>(dc), ToParam(window)));
    if (GetObjectType(brush) != OBJ_BRUSH) brush = GetSysColorBrush(COLOR_BTNFACE);
    FillRect(dc, &rect, brush);
}

bool CSkinEngine::DrawParentBackBehindWindow(HWND window, HDC dc) {
    const Rect inClient = MapRect(nullptr, window, WindowRectOf(window));
    const SavedDC saved{dc};
    SetWindowOrgEx(dc, inClient.left, inClient.top, nullptr);
    return DrawParentBack(window, dc, inClient);
}

void CSkinEngine::NudgeWindow(HWND window) {
    const Rect place = MapRect(nullptr, GetAncestor(window, GA_PARENT), WindowRectOf(window));
    MoveWindow(window, place.left, place.top + 1, place.Width(), place.Height() - 1, TRUE);
    MoveWindow(window, place.left, place.top, place.Width(), place.Height(), TRUE);
}

CSkinEngine& GetSkinEngine() {
    return theEngine.Get();
}

void DeleteSkinEngine() {
    theEngine.Delete();
}

}  // namespace quilvo
