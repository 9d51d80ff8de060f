#include <windows.h>

#include <mmsystem.h>

#include <utility>

#include "api/all_controls.h"
#include "support/temp_folder.h"
#include "support/testing.h"

using namespace quilvo;
using namespace quilvo::test;

namespace {

// The program is linked with the DLL, so only a copy under another name can really be unloaded.
struct LoadedCopy {
    explicit LoadedCopy(std::string copyName) : name(std::move(copyName)) {
        const std::string path = folder.Path() + "\\" + name;
        char original[MAX_PATH];
        GetModuleFileNameA(GetModuleHandleA("Quilvo.dll"), original, MAX_PATH);
        REQUIRE(CopyFileA(original, path.c_str(), FALSE));
        module = LoadLibraryA(path.c_str());
        REQUIRE(module != nullptr);
    }

    template <class Function>
    Function Export(const char* exported) const {
        return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, exported)));
    }

    // Loads the sample skin or another, and skins the window and its children, popup menus too, as the copy.
    void Skin(HWND window, const std::string& skin = "skin") const {
        const auto load = Export<decltype(&Quilvo_LoadSkinResourceFromFolder)>("Quilvo_LoadSkinResourceFromFolder");
        REQUIRE(load(skin.c_str()) == 1);
        REQUIRE(Export<decltype(&Quilvo_Menu_EnableSkin)>("Quilvo_Menu_EnableSkin")(1) == 1);
        REQUIRE(Export<decltype(&Quilvo_Init)>("Quilvo_Init")(window, 1) == 1);
    }

    bool SkinScrollBars(HWND window, HBITMAP sheet) const {
        return Export<decltype(&Quilvo_SetScrollBarSkin)>("Quilvo_SetScrollBarSkin")(window, sheet);
    }

    // False when the DLL has stayed.
    bool Unload() const {
        Export<decltype(&UnstallQuilvo)>("UnstallQuilvo")();
        FreeLibrary(module);
        return !GetModuleHandleA(name.c_str());
    }

    TempFolder folder;
    std::string name;
    HMODULE module = nullptr;
};

// Multimedia timers expire in the order of their times. So once this one has, any that the library had left, which
// were due sooner, would have called into it.
bool OutlastTimers(UINT milliseconds) {
    const KernelHandle expired{CreateEventA(nullptr, TRUE, FALSE, nullptr)};
    const auto signal = reinterpret_cast<LPTIMECALLBACK>(expired.Get());
    return timeSetEvent(milliseconds, 0, signal, 0, TIME_ONESHOT | TIME_CALLBACK_EVENT_SET) &&
           WaitForSingleObject(expired.Get(), 15000) == WAIT_OBJECT_0;
}

}  // namespace

TEST_CASE("animations that play until the DLL goes leave nothing of it to the timer thread") {
    TestSkin skin;
    skin.Image("strip", Picture{12, 4, kRed}.Fill({4, 0, 8, 4}, kGreen).Fill({8, 0, 12, 4}, kBlue))
        .Control("window", "window", "",
                 "<background drawStyle='color'/><animate picFile='strip' frameCount='3' delayTime='200'/>");
    skin.Write();
    const LoadedCopy copy{"animated.dll"};
    {
        const TestWindow window{WS_POPUP};
        copy.Skin(window, skin.Folder().Path());
        for (const COLORREF color : {kGreen, kBlue, kRed}) {
            CHECK(WaitUntil([&] { return ClientPixel(window, 0, 0) == color; }));
        }
    }
    CHECK(copy.Unload());
    CHECK(OutlastTimers(400));
}

TEST_CASE("windows and user32 outlive the DLL, which stays only while a later patch leads into it") {
    const Bitmap sheet{CreateBitmap(240, 48, 1, 1, nullptr)};
    const TestWindow window{WS_OVERLAPPEDWINDOW | WS_VSCROLL};
    const auto stillScrolls = [&](int pos) {
        SetScrollPos(window, SB_VERT, pos, TRUE);
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
        return GetScrollPos(window, SB_VERT) == pos;
    };

    const LoadedCopy alone{"alone.dll"};
    REQUIRE(alone.SkinScrollBars(window, sheet));
    CHECK(alone.Unload());
    CHECK(stillScrolls(10));

    const LoadedCopy first{"first.dll"};
    const LoadedCopy second{"second.dll"};
    first.SkinScrollBars(window, sheet);
    second.Export<decltype(&Quilvo_GetLastError)>("Quilvo_GetLastError")();
    CHECK_FALSE(first.Unload());
    CHECK(second.Unload());
    CHECK(stillScrolls(20));
}

namespace {

// An application's own subclass, which counts what reaches it.
WNDPROC savedProcedure = nullptr;
int reachedSubclass = 0;

LRESULT CALLBACK CountingSubclass(HWND window, UINT id, WPARAM wParam, LPARAM lParam) {
    ++reachedSubclass;
    return CallWindowProcW(savedProcedure, window, id, wParam, lParam);
}

}  // namespace

// The copy that stays has its replacements under those of every later copy, and must leave that copy's skins alone.
TEST_CASE("a copy that stayed loaded under a later one leaves the later one's skins to it") {
    const LoadedCopy under{"under.dll"};
    const LoadedCopy over{"over.dll"};
    under.Export<decltype(&Quilvo_GetLastError)>("Quilvo_GetLastError")();
    over.Export<decltype(&Quilvo_GetLastError)>("Quilvo_GetLastError")();
    REQUIRE_FALSE(under.Unload());
    REQUIRE(over.Unload());

    const LoadedCopy later{"later.dll"};
    const TestWindow host;
    const HWND edit = host.AddChild("Edit", ES_MULTILINE | WS_VSCROLL, {10, 10, 200, 100}, 1, "", WS_EX_CLIENTEDGE);
    savedProcedure =
        reinterpret_cast<WNDPROC>(SetWindowLongW(edit, GWL_WNDPROC, reinterpret_cast<LONG>(&CountingSubclass)));
    later.Skin(host);
    REQUIRE(IsSkinned(edit));
    reachedSubclass = 0;
    SendMessageW(edit, WM_SETTEXT, 0, ToParam(L"text"));
    CHECK(reachedSubclass == 1);

    // As a control takes its subclass back from a field when it is destroyed.
    CHECK(SetWindowLongW(edit, GWL_WNDPROC, reinterpret_cast<LONG>(savedProcedure)) ==
          reinterpret_cast<LONG>(&CountingSubclass));
    SendMessageW(edit, WM_SETTEXT, 0, ToParam(L"other"));
    CHECK(reachedSubclass == 1);
    CHECK(TextOf(edit) == L"other");
    DestroyWindow(edit);
    CHECK(later.Unload());
}

TEST_CASE("loading, skinning, shutting down and unloading, round after round, leaks nothing") {
    constexpr int kRounds = 20;
    const int systemCost = SystemGdiCostPerRound();
    const auto round = [] {
        {
            const LoadedCopy copy{"round.dll"};
            const AllControls window{Skinning::None};
            copy.Skin(window);
            REQUIRE(IsSkinned(window));
            window.Paint();
            window.Hover();
            CHECK(window.Use());
            DestroyWindow(window);
            CHECK(copy.Unload());
        }
        return TakeFootprint();
    };
    const Footprint first = round();
    Footprint last = first;
    for (int count = 2; count <= kRounds; ++count) last = round();
    MESSAGE("after the first round " << first.gdiObjects << " GDI objects and " << first.heapBytes
                                     << " bytes, after the last " << last.gdiObjects << " and " << last.heapBytes);
    CHECK(last.gdiObjects - first.gdiObjects == systemCost * (kRounds - 1));
    CHECK(last.heapBytes == first.heapBytes);
}

// The engine gives a window that is still alive its own procedure back, and a frame that is told of that puts its
// scroll bars back while they are being taken away.
TEST_CASE("shutting down under skinned windows leaves them working") {
    const SampleSkin skin;
    const AllControls window{Skinning::ByInit};
    window.Paint();
    UnstallQuilvo();
    CHECK_FALSE(IsSkinned(window));
    for (const HWND child : window.Children()) CHECK_FALSE(IsSkinned(child));
    window.Resize(300, 200);
    window.Resize(800, 600);
    window.Paint();
    window.Hover();
}
