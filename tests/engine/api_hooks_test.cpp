#include "engine/api_hooks.h"

#include "engine/paint_redirect.h"
#include "engine/skin_engine.h"
#include "engine/skin_frame_base.h"
#include "support/testing.h"

using namespace quilvo;
using namespace quilvo::test;

namespace {

int CountPatched() {
    const CallThroughStub* stubs[] = {
        &RealGetWindowLongA, &RealSetWindowLongA, &RealSetWindowLongW, &RealGetWindowLongW, &RealSetWindowRgn,
        &RealAnimateWindow,  &RealBeginPaint,     &RealEndPaint,       &RealGetDC,          &RealGetWindowDC,
        &RealReleaseDC,      &RealSetScrollInfo,  &RealGetScrollInfo,  &RealSetScrollPos,   &RealGetScrollPos,
        &RealSetScrollRange, &RealGetScrollRange, &RealShowScrollBar,  &RealEnableScrollBar};
    return std::ranges::count_if(stubs, &CallThroughStub::IsPatched);
}

// A frame skin that draws nothing and claims the window's region when told to.
struct BareFrame : CSkinFrameBase {
    using CSkinFrameBase::CSkinFrameBase;

    static std::shared_ptr<BareFrame> On(HWND window) {
        auto frame = MakeThreadShared<BareFrame>(window);
        GetSkinEngine().AddWindowSkin(frame);
        frame->Attach();
        return frame;
    }

    LRESULT OnMessage(const Message& message) override {
        return (message.id == WM_APP ? 100 : 0) + CSkinWnd::OnMessage(message);
    }

    bool DrawChildBackground(HWND, HDC, const Rect&) const override { return false; }
    bool PaintsClientArea() const override { return false; }
    void LayoutChildren() override {}
    void RemoveFromLayout(const CSkinWnd&) override {}
    bool OwnsWindowRegion() const override { return ownsRegion; }
    void ForgetGeometry() override {}

    bool ownsRegion = false;
};

struct Patched {
    Patched() { GetSkinEngine(); }

    TestSkin shutsDown;
    TestWindow window;
};

}  // namespace

TEST_CASE("every engine patches all nineteen functions, and may be shut down from inside one") {
    TestWindow window{WS_OVERLAPPEDWINDOW | WS_VSCROLL};
    window.onMessage = [](const Message& message) -> std::optional<LRESULT> {
        if (message.id == WM_STYLECHANGING) UnstallQuilvo();
        return std::nullopt;
    };
    for (const int pos : {10, 20}) {
        GetSkinEngine();
        CHECK(CountPatched() == 19);
        SetLastError(0);
        SetScrollPos(window, SB_VERT, pos, FALSE);
        CHECK(GetScrollPos(window, SB_VERT) == pos);
        CHECK(GetLastError() == 0);

        const DWORD style = StyleOf(window);
        CHECK(SetWindowLongA(window, GWL_STYLE, style ^ WS_MAXIMIZEBOX) == style);
        CHECK(CountPatched() == 0);
        CHECK(RealGetWindowLongA(window, GWL_STYLE) == (style ^ WS_MAXIMIZEBOX));
    }
}

TEST_CASE_FIXTURE(Patched, "an application's subclass goes behind the skin, in either character set") {
    static WNDPROC previous;
    const WNDPROC addsTen = [](HWND hwnd, UINT id, WPARAM wParam, LPARAM lParam) WINAPI {
        return (id == WM_APP ? 10 : 0) + CallWindowProcA(previous, hwnd, id, wParam, lParam);
    };
    window.onMessage = [](const Message& message) { return message.id == WM_APP ? std::optional{1L} : std::nullopt; };
    const LONG own = GetWindowLongW(window, GWL_WNDPROC);
    BareFrame::On(window);

    for (const auto& [get, set] : {std::pair{&GetWindowLongA, &SetWindowLongA}, {&GetWindowLongW, &SetWindowLongW}}) {
        CHECK(GetWindowLongW(window, GWL_WNDPROC) == own);
        previous = reinterpret_cast<WNDPROC>(set(window, GWL_WNDPROC, reinterpret_cast<LONG>(addsTen)));
        CHECK(get(window, GWL_WNDPROC) == reinterpret_cast<LONG>(addsTen));
        CHECK(IsWindowUnicode(window) == (set == &SetWindowLongW));  // the set that the application gave it
        CHECK(SendMessageW(window, WM_APP, 0, 0) == 111);
        set(window, GWL_WNDPROC, reinterpret_cast<LONG>(previous));
        CHECK(SendMessageW(window, WM_APP, 0, 0) == 101);
    }
}

TEST_CASE_FIXTURE(Patched, "a frame that shapes its window accepts the application's region and deletes it") {
    const auto frame = BareFrame::On(window);
    for (const bool ownsRegion : {true, false}) {
        frame->ownsRegion = ownsRegion;
        const HRGN region = CreateRectRgn(0, 0, 50, 50);
        CHECK(SetWindowRgn(window, region, TRUE));
        Rect box;
        CHECK(GetWindowRgnBox(window, &box) == (ownsRegion ? ERROR : SIMPLEREGION));
        if (ownsRegion) CHECK(GetObjectType(region) == 0);
    }
}

TEST_CASE_FIXTURE(Patched, "a combo box's list is shown and hidden without animation") {
    COMBOBOXINFO combo{};
    combo.cbSize = sizeof combo;
    REQUIRE(GetComboBoxInfo(window.AddChild("ComboBox", CBS_DROPDOWNLIST, {10, 10, 110, 110}, 1), &combo));
    // The real function fails for a window that is already as it should become.
    for (const DWORD flags : {AW_BLEND, AW_BLEND, AW_BLEND | AW_HIDE, AW_BLEND | AW_HIDE}) {
        CHECK(AnimateWindow(combo.hwndList, 100, flags));
        CHECK(IsWindowVisible(combo.hwndList) == !(flags & AW_HIDE));
    }
}

TEST_CASE_FIXTURE(Patched, "redirected painting reaches the screen only where the mode allows") {
    COLORREF color = kBlue;
    bool endsPaint = true;
    window.onMessage = [&](const Message& message) -> std::optional<LRESULT> {
        if (message.id != WM_PAINT) return std::nullopt;
        PAINTSTRUCT paint;
        FillSolidRect(BeginPaint(window, &paint), ClientRectOf(window), color);
        if (endsPaint) EndPaint(window, &paint);
        return 0;
    };
    const auto paintWith = [&](COLORREF newColor) {
        color = newColor;
        InvalidateRect(window, nullptr, FALSE);
        return Picture::OfClient(window);
    };
    constexpr Rect kClip{10, 20, 50, 40};
    paintWith(kBlue);
    const int objects = CountGdiObjects();
    {
        PaintRedirect redirect;
        redirect.Install(window, PaintRedirect::Mode::Capture);
        CHECK(paintWith(kRed).Count(kRed) == 0);
        CHECK(CountGdiObjects() == objects);
        redirect.Install(window, PaintRedirect::Mode::ClipToRect, kClip);
        CHECK(paintWith(kGreen).BoundsOf(kGreen) == kClip);
        redirect.Install(window, PaintRedirect::Mode::ClipOutRect, kClip);
        const Picture around = paintWith(kYellow);
        CHECK(around.BoundsOf(kGreen) == kClip);
        CHECK(around.Count(kBlue) == 0);

        redirect.Install(window, PaintRedirect::Mode::Capture);
        endsPaint = false;
        paintWith(kRed);
    }
    endsPaint = true;
    CHECK(CountGdiObjects() == objects);
    CHECK(paintWith(kRed).Count(kYellow) == 0);
}

// The control paints on its own thread. Another thread that paints the window gets the real DC, and leaves alone the
// skin that holds the redirection.
TEST_CASE_FIXTURE(Patched, "a redirected window painted from another thread paints on the screen") {
    PaintRedirect redirect;
    redirect.Install(window, PaintRedirect::Mode::Capture);
    const auto paint = [](void* target) WINAPI -> DWORD {
        PAINTSTRUCT painting{};
        const HWND painted = static_cast<HWND>(target);
        const DWORD kind = GetObjectType(BeginPaint(painted, &painting));
        EndPaint(painted, &painting);
        return kind;
    };
    const KernelHandle thread{CreateThread(nullptr, 0, paint, static_cast<HWND>(window), 0, nullptr)};
    REQUIRE(WaitForSingleObject(thread, 15'000) == WAIT_OBJECT_0);
    DWORD kind = 0;
    GetExitCodeThread(thread, &kind);
    CHECK(kind == OBJ_DC);
    CHECK(paint(static_cast<HWND>(window)) == OBJ_MEMDC);
}
