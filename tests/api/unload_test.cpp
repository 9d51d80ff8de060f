#include "support/temp_folder.h"
#include "support/testing.h"

using namespace quilvo;
using namespace quilvo::test;

namespace {

// The program is linked with the DLL, so only a copy under another name can really be unloaded.
struct LoadedCopy {
    explicit LoadedCopy(const std::string& copyName) : name(copyName) {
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

}  // namespace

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
