#include "resources/skin_cursor.h"

#include "core/ref_string.h"

namespace quilvo {
namespace {

struct ModuleCloser {
    void operator()(HMODULE module) const { FreeLibrary(module); }
};

}  // namespace

void CSkinCursor::LoadSystem(int id) {
    owned_.Reset();
    shared_ = LoadCursorA(nullptr, MAKEINTRESOURCEA(LOWORD(id)));
}

void CSkinCursor::LoadFromWinHelp(const char* name) {
    owned_.Reset();
    shared_ = nullptr;

    char windows[MAX_PATH];
    const UINT length = GetWindowsDirectoryA(windows, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return;
    const UniqueHandle<HMODULE, ModuleCloser> module{
        LoadLibraryExA(CRefString{windows} + "\\winhlp32.exe", nullptr, LOAD_LIBRARY_AS_DATAFILE)};
    // Without LR_SHARED the cursor is a copy that outlives the module.
    if (module) owned_.Reset(static_cast<HCURSOR>(LoadImageA(module, name, IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE)));
}

}  // namespace quilvo
