// The system's common file dialog, a dialog that we did not write, opened in this program with the sample skin on.
#include <windows.h>

#include <commdlg.h>

#include <fstream>

#include "host_program.h"
#include "support/testing.h"

namespace quilvo::test {
namespace {

constexpr int kCorner = 16;

// The bottom-right corner of a window's client area, as the screen shows it.
Picture CornerOf(HWND window) {
    const Picture client = Picture::OfClient(window);
    Picture corner{kCorner, kCorner, kBlack};
    for (int y = 0; y < kCorner; ++y) {
        for (int x = 0; x < kCorner; ++x) {
            const COLORREF pixel = client.At(client.Width() - kCorner + x, client.Height() - kCorner + y);
            corner.Fill(Rect::FromSize(x, y, 1, 1), pixel);
        }
    }
    return corner;
}

HWND FindSizeGrip(HWND dialog) {
    for (const HWND child : ChildrenOf(dialog)) {
        if (ClassNameOf(child) == "ScrollBar" && (StyleOf(child) & SBS_SIZEGRIP) && IsWindowVisible(child)) {
            return child;
        }
    }
    return nullptr;
}

// What the dialog was like while it was open.
struct OpenDialog {
    bool found = false;
    bool painted = false;
    bool skinned = false;
    bool gripSkinned = false;
    Picture corner{0, 0, kBlack};
};

OpenDialog seen;

// Runs inside the dialog's modal loop, and ends it once it has seen the dialog.
void CALLBACK LookAtDialog(HWND /*window*/, UINT /*message*/, UINT_PTR timer, DWORD /*time*/) {
    HWND dialog = nullptr;
    for (HWND window = GetTopWindow(nullptr); window && !dialog; window = GetWindow(window, GW_HWNDNEXT)) {
        const bool ours = GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
        if (ours && IsWindowVisible(window) && ClassNameOf(window) == "#32770") dialog = window;
    }
    if (!dialog) return;
    KillTimer(nullptr, timer);
    const bool painted = WaitForPainting(dialog);
    const HWND grip = FindSizeGrip(dialog);
    seen = {true, painted, IsSkinned(dialog), grip && IsSkinned(grip), CornerOf(dialog)};
    std::ofstream{"file_dialog.bmp", std::ios::binary} << Picture::OfWindow(dialog).ToBmp();
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
}

}  // namespace

// The dialog places its grip by the system's metrics, which leaves a pixel of it beyond the client area. The grip's
// image still lies whole inside the client area, as it does in a window of our own.
TEST_CASE("a resizable file dialog shows its size grip inside its client area, as the skin's other windows do") {
    const struct Unstall {
        ~Unstall() { UnstallQuilvo(); }
    } unstall;
    REQUIRE(Quilvo_LoadSkinResourceFromFolder("skin") == 1);
    REQUIRE(Quilvo_EnableHookSkin(1));
    TestWindow window;
    const Rect client = ClientRectOf(window);
    window.AddChild("ScrollBar", SBS_SIZEGRIP, {client.right - 20, client.bottom - 20, client.right, client.bottom}, 1);

    const UINT_PTR timer = SetTimer(nullptr, 0, 50, LookAtDialog);
    char file[MAX_PATH] = "";
    OPENFILENAMEA open{};
    open.lStructSize = sizeof open;
    open.hwndOwner = window;
    open.lpstrFile = file;
    open.nMaxFile = MAX_PATH;
    open.lpstrFilter = "All\0*.*\0";
    open.Flags = OFN_ENABLESIZING | OFN_EXPLORER;
    GetOpenFileNameA(&open);
    KillTimer(nullptr, timer);

    REQUIRE(seen.found);
    CHECK(seen.painted);
    CHECK(seen.skinned);
    CHECK(seen.gripSkinned);
    CHECK(seen.corner == CornerOf(window));
}

}  // namespace quilvo::test
