// A DLL for tests only. Loaded into a program that knows nothing of skins, it puts the skin named by the environment
// variable QUILVO_HOST_SKIN on it: on the program's own thread it loads the skin, turns both hooks on and offers the
// windows that exist already.
#include <windows.h>

#include <atomic>

#include "quilvo.h"

namespace {

HMODULE self;
std::atomic<HHOOK> waiting{nullptr};

void CALLBACK PutSkinOn(HWND /*window*/, UINT /*message*/, UINT_PTR timer, DWORD /*time*/) {
    KillTimer(nullptr, timer);
    char folder[MAX_PATH]{};
    if (!GetEnvironmentVariableA("QUILVO_HOST_SKIN", folder, MAX_PATH)) return;
    if (!Quilvo_LoadSkinResourceFromFolder(folder)) return;
    Quilvo_EnableHookSkin(TRUE);
    Quilvo_Menu_EnableSkin(TRUE);
    Quilvo_RefreshAllControls();
}

// The system calls no other hook of the thread while this one runs, so the skin goes on later, from a timer.
LRESULT CALLBACK OnNextMessage(int code, WPARAM wParam, LPARAM lParam) {
    if (const HHOOK hook = waiting.exchange(nullptr)) {
        UnhookWindowsHookEx(hook);
        SetTimer(nullptr, 0, 0, PutSkinOn);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

// Runs on a thread of its own, which the launcher starts; the parameter is the id of the program's main thread.
extern "C" __declspec(dllexport) DWORD WINAPI InstallSkin(void* mainThread) {
    const auto thread = static_cast<DWORD>(reinterpret_cast<UINT_PTR>(mainThread));
    waiting = SetWindowsHookExA(WH_GETMESSAGE, OnNextMessage, self, thread);
    return waiting && PostThreadMessageA(thread, WM_NULL, 0, 0);
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* /*reserved*/) {
    if (reason == DLL_PROCESS_ATTACH) self = instance;
    return TRUE;
}
