#include "engine/nc_scroll.h"

#include <memory>
#include <vector>

#include "core/gdi_utils.h"
#include "core/lists.h"
#include "core/singleton.h"
#include "core/thread_shared.h"
#include "engine/nc_scroll_record.h"
#include "engine/skin_engine.h"
#include "engine/skin_wnd.h"

namespace quilvo {
namespace {

constexpr char kRecordProp[] = "PROP_Quilvo";

using RecordPointer = std::shared_ptr<NcScrollRecord>;

// Every record that is in a window's chain of procedures. One that the application has subclassed over cannot get
// out again: it loses the property and stays here, passing messages on, until its window is destroyed.
constinit Singleton<CPointerList<HWND, RecordPointer>> linkedRecords;

RecordPointer GetNcScrollRecord(HWND window) {
    return SharedFromProp<NcScrollRecord>(window, kRecordProp);
}

RecordPointer FindLinked(HWND window) {
    const RecordPointer* record = linkedRecords.Get().Lookup(window);
    return record ? *record : nullptr;
}

void Forget(HWND window) {
    const RecordPointer record = FindLinked(window);
    if (!record) return;
    if (const auto skin = CSkinWnd::FromWindow(window)) record->Chain().RemoveBehind(skin->Chain());
    RemovePropA(window, kRecordProp);
    linkedRecords.Get().RemoveKey(window);
    record->Stop(false);
}

LRESULT NcScrollDispatch(HWND window, const Message& message) {
    const RecordPointer record = FindLinked(window);
    if (!record) return CallClassProc(window, message);
    const LRESULT result = record->OnMessage(message);
    if (message.id == WM_NCDESTROY) Forget(window);
    return result;
}

constexpr const WindowProcedure& NcScrollWndProc = kWindowProcedure<&NcScrollDispatch>;

// A skin object stays in front, so that the procedure which the application is handed for the window is the one
// behind the skin's links, whichever way the window was skinned.
RecordPointer Link(HWND window) {
    const auto skin = CSkinWnd::FromWindow(window);
    RecordPointer record = linkedRecords.Get().AddTail(window, MakeThreadShared<NcScrollRecord>(window)).value;
    if (skin && skin->Chain().IsInFront()) {
        record->Chain().InstallBehind(skin->Chain(), NcScrollWndProc);
    } else {
        record->Chain().Install(NcScrollWndProc);
    }
    return record;
}

// The list holds the record, so the property that points to it goes first. A window can be given its bars again while
// they are being taken away, by a frame that is told of the change.
void Unlink(HWND window, NcScrollRecord& record) {
    Subclass& link = record.Chain();
    const auto skin = CSkinWnd::FromWindow(window);
    if (link.IsInFront()) {
        link.Remove();
    } else if (!skin || !link.RemoveBehind(skin->Chain())) {
        return;
    }
    if (GetLocalProp(window, kRecordProp) == &record) RemovePropA(window, kRecordProp);
    linkedRecords.Get().RemoveKey(window);
}

}  // namespace

bool NcScrollInstall(HWND window, HBITMAP bitmap) {
    if (NcScrollSetBitmap(window, bitmap)) return true;
    if (!bitmap || !IsLocalWindow(window)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    GetSkinEngine();  // patches the scroll functions
    RecordPointer record = FindLinked(window);
    if (!record) record = Link(window);
    if (!SetPropA(window, kRecordProp, record.get())) {
        Unlink(window, *record);
        return false;
    }
    record->Start(bitmap);
    NotifyFrameChanged(window);
    return true;
}

bool NcScrollSetBitmap(HWND window, HBITMAP bitmap) {
    const RecordPointer record = GetNcScrollRecord(window);
    if (record) record->SetBitmap(bitmap);
    return record != nullptr;
}

bool NcScrollRemove(HWND window) {
    const RecordPointer record = GetNcScrollRecord(window);
    if (!record) return false;
    RemovePropA(window, kRecordProp);
    Unlink(window, *record);
    record->Stop(true);
    NotifyFrameChanged(window);
    return true;
}

bool NcScrollIsInstalled(HWND window) {
    return GetLocalProp(window, kRecordProp) != nullptr;
}

void NcScrollRemoveAll() {
    std::vector<HWND> windows;
    for (const auto& entry : linkedRecords.Get()) windows.push_back(entry.key);
    for (const HWND window : windows) {
        if (!IsWindow(window)) Forget(window);  // the application took it out of the chain, so it never heard
        NcScrollRemove(window);
        if (const RecordPointer record = FindLinked(window)) Unlink(window, *record);
    }
    if (!linkedRecords.Get().IsEmpty()) KeepLibraryLoaded();
}

void NcScrollPaint(HWND window, HDC windowDC) {
    if (const RecordPointer record = GetNcScrollRecord(window)) record->Paint(windowDC);
}

Rect PaintNcScrollBars(HWND window) {
    if (const RecordPointer record = GetNcScrollRecord(window)) {
        record->Paint(WindowDC{window});
        return record->InnerRect();
    }
    const DWORD style = StyleOf(window);
    if (style & (WS_HSCROLL | WS_VSCROLL)) CallDefaultProc(window, {WM_NCPAINT, 1, 0});
    return ClientWithBars(window, style, {GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL)});
}

void DrawNcBorder(HWND window, COLORREF color) {
    const Rect outer = WindowRectOf(window).AtOrigin();
    if (outer == ClientRectOf(window)) return;
    const Rect inner = PaintNcScrollBars(window);
    DrawFrameRing(WindowDC{window}, outer, inner, color);
}

// A visible bar always shows its new state, whether or not the caller asks for that.
int NcScrollSetScrollInfo(HWND window, int bar, const SCROLLINFO* info, BOOL /*redraw*/) {
    const RecordPointer record = GetNcScrollRecord(window);
    return record ? record->SetInfo(bar, info, true) : 0;
}

BOOL NcScrollGetScrollInfo(HWND window, int bar, SCROLLINFO* info) {
    const RecordPointer record = GetNcScrollRecord(window);
    return record && record->GetInfo(bar, info);
}

int NcScrollSetScrollPos(HWND window, int bar, int pos, BOOL redraw) {
    const RecordPointer record = GetNcScrollRecord(window);
    return record ? record->SetPos(bar, pos, redraw) : 0;
}

int NcScrollGetScrollPos(HWND window, int bar) {
    const RecordPointer record = GetNcScrollRecord(window);
    return record ? record->GetPos(bar) : 0;
}

BOOL NcScrollSetScrollRange(HWND window, int bar, int min, int max, BOOL redraw) {
    const RecordPointer record = GetNcScrollRecord(window);
    return record && record->SetRange(bar, min, max, redraw);
}

BOOL NcScrollGetScrollRange(HWND window, int bar, int* min, int* max) {
    const RecordPointer record = GetNcScrollRecord(window);
    return record && record->GetRange(bar, min, max);
}

// The styles are what says whether a bar is shown, and user32 sets them without drawing anything itself.
BOOL NcScrollShowScrollBar(HWND window, int bar, BOOL show) {
    return NcScrollIsInstalled(window) && RealShowScrollBar(window, bar, show);
}

BOOL NcScrollEnableScrollBar(HWND window, UINT bar, UINT arrows) {
    const RecordPointer record = GetNcScrollRecord(window);
    return record && record->EnableArrows(bar, arrows);
}

}  // namespace quilvo
