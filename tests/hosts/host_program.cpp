#include "host_program.h"

#include <doctest/doctest.h>

#include <fstream>

#include "core/window_utils.h"
#include "support/input.h"
#include "support/picture.h"

namespace quilvo::test {
namespace {

constexpr char kShim[] = "skin_shim.dll";
constexpr COLORREF kSampleCaption = RGB(31, 39, 64);

std::string FullPath(const char* relative) {
    char path[MAX_PATH]{};
    GetFullPathNameA(relative, MAX_PATH, path, nullptr);
    return path;
}

// Runs a function of kernel32 or of the shim on a new thread of the program, and gives its result.
bool RunRemote(HANDLE process, LPTHREAD_START_ROUTINE function, void* parameter, DWORD& result) {
    const KernelHandle thread{CreateRemoteThread(process, nullptr, 0, function, parameter, 0, nullptr)};
    return thread && WaitForSingleObject(thread.Get(), 30000) == WAIT_OBJECT_0 &&
           GetExitCodeThread(thread.Get(), &result);
}

}  // namespace

HostProgram::HostProgram(const std::string& commandLine) {
    // Another skin can be tried by setting the variable beforehand.
    if (!GetEnvironmentVariableA("QUILVO_HOST_SKIN", nullptr, 0)) {
        SetEnvironmentVariableA("QUILVO_HOST_SKIN", FullPath("skin").c_str());
    }
    std::string line = commandLine;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    REQUIRE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process_));
    processHandle_.Reset(process_.hProcess);
    threadHandle_.Reset(process_.hThread);
    WaitForInputIdle(process_.hProcess, 30000);

    REQUIRE(Inject(FullPath(kShim)));
    REQUIRE(WaitUntil([&] {
        for (const HWND window : Windows()) {
            if (GetWindowThreadProcessId(window, nullptr) == process_.dwThreadId && IsSkinned(window)) {
                mainWindow_ = window;
                return true;
            }
        }
        return false;
    }));
}

HostProgram::~HostProgram() {
    if (!HasExited()) TerminateProcess(process_.hProcess, 1);
    WaitForSingleObject(process_.hProcess, 10000);
}

bool HostProgram::Inject(const std::string& library) {
    const HANDLE process = process_.hProcess;
    void* remotePath = VirtualAllocEx(process, nullptr, library.size() + 1, MEM_COMMIT, PAGE_READWRITE);
    if (!remotePath || !WriteProcessMemory(process, remotePath, library.c_str(), library.size() + 1, nullptr)) {
        return false;
    }
    // kernel32 lies at the same address in every process, and so would the shim if nothing else were in its way;
    // what counts is where its entry point lies from its start.
    const auto loadLibrary = reinterpret_cast<LPTHREAD_START_ROUTINE>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "LoadLibraryA")));
    DWORD remoteModule = 0;
    const bool loaded = RunRemote(process, loadLibrary, remotePath, remoteModule) && remoteModule;
    VirtualFreeEx(process, remotePath, 0, MEM_RELEASE);
    if (!loaded) return false;

    const HMODULE localModule = LoadLibraryA(library.c_str());
    if (!localModule) return false;
    const auto offset = reinterpret_cast<UINT_PTR>(GetProcAddress(localModule, "InstallSkin@4")) -
                        reinterpret_cast<UINT_PTR>(localModule);
    const auto install = reinterpret_cast<LPTHREAD_START_ROUTINE>(remoteModule + offset);
    DWORD installed = 0;
    return RunRemote(process, install, reinterpret_cast<void*>(static_cast<UINT_PTR>(process_.dwThreadId)),
                     installed) &&
           installed;
}

std::vector<HWND> HostProgram::Windows() const {
    std::vector<HWND> found;
    for (HWND window = FindWindowExA(nullptr, nullptr, nullptr, nullptr); window;
         window = FindWindowExA(nullptr, window, nullptr, nullptr)) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (process == process_.dwProcessId && IsWindowVisible(window)) found.push_back(window);
    }
    return found;
}

HWND HostProgram::WaitForWindow(const char* className) const {
    HWND found = nullptr;
    const bool appeared = WaitUntil([&] {
        for (const HWND window : Windows()) {
            char name[64]{};
            GetClassNameA(window, name, sizeof name);
            if (window != mainWindow_ && lstrcmpiA(name, className) == 0) found = window;
        }
        return found != nullptr;
    });
    return appeared ? found : nullptr;
}

HWND HostProgram::OpenPopup() const {
    for (const HWND window : Windows()) {
        char name[16]{};
        GetClassNameA(window, name, sizeof name);
        if (lstrcmpA(name, "#32768") == 0) return window;
    }
    return nullptr;
}

HWND HostProgram::WaitForSkinnedPopup(HWND unlike) const {
    HWND popup = nullptr;
    return WaitUntil([&] { return (popup = OpenPopup()) && popup != unlike && IsSkinned(popup); }) ? popup : nullptr;
}

HWND HostProgram::OpenMenu(char accessKey) const {
    SetForegroundWindow(mainWindow_);
    QueueKey(VK_MENU);
    PressKey(static_cast<BYTE>(VkKeyScanA(accessKey)));
    return WaitForSkinnedPopup(nullptr);
}

// The bar lies just above the client area, whether the skin draws it there or in the caption's place.
HWND HostProgram::ClickFirstMenu() const {
    SetForegroundWindow(mainWindow_);
    POINT client{0, 0};
    ClientToScreen(mainWindow_, &client);
    QueueMouseMove(nullptr, {client.x + 20, client.y - 9});
    QueueMouseButton(MOUSEEVENTF_LEFTDOWN);
    QueueMouseButton(MOUSEEVENTF_LEFTUP);
    PumpMessages();
    return WaitForSkinnedPopup(nullptr);
}

HWND HostProgram::OpenNextMenu(HWND open) const {
    PressKey(VK_RIGHT);
    return WaitForSkinnedPopup(open);
}

bool HostProgram::CloseMenus() const {
    // One Escape closes a popup, and one more leaves the bar; one too many would reach the program.
    const auto inMenu = [&] {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        return OpenPopup() || (GetGUIThreadInfo(process_.dwThreadId, &info) && (info.flags & GUI_INMENUMODE));
    };
    for (int i = 0; i < 4 && inMenu(); ++i) {
        PressKey(VK_ESCAPE);
        (void)WaitUntil([&] { return !OpenPopup(); });
    }
    return WaitUntil([&] { return !inMenu(); });
}

bool HostProgram::WaitForCleanExit() const {
    DWORD status = STILL_ACTIVE;
    return WaitUntil([&] { return HasExited(&status); }) && status == 0;
}

Rect HostProgram::AskForRect(HWND control, UINT message, WPARAM wParam, const RECT& initial) const {
    RECT rect = initial;
    return AskFor(control, message, wParam, rect) ? Rect{rect} : Rect{};
}

bool HostProgram::AskForBytes(HWND control, UINT message, WPARAM wParam, void* record, size_t size) const {
    const HANDLE process = process_.hProcess;
    void* remote = VirtualAllocEx(process, nullptr, size, MEM_COMMIT, PAGE_READWRITE);
    const bool answered = remote && WriteProcessMemory(process, remote, record, size, nullptr) &&
                          SendMessageA(control, message, wParam, reinterpret_cast<LPARAM>(remote)) &&
                          ReadProcessMemory(process, remote, record, size, nullptr);
    if (remote) VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    return answered;
}

bool HostProgram::HasExited(DWORD* status) const {
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process_.hProcess, &code);
    if (status) *status = code;
    return code != STILL_ACTIVE;
}

bool ShowsSkinnedCaption(HWND window) {
    const Rect box = WindowRectOf(window);
    return WindowPixel(window, box.Width() / 2, 8) == kSampleCaption;
}

std::string TextOf(HWND window) {
    std::string text(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0) + 1, '\0');
    text.resize(SendMessageA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
    return text;
}

HWND FindDescendant(HWND window, const char* className) {
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[64]{};
        GetClassNameA(child, name, sizeof name);
        if (lstrcmpiA(name, className) == 0) return child;
        if (const HWND found = FindDescendant(child, className)) return found;
    }
    return nullptr;
}

// A person looks at these.
void HostProgram::SaveScreen(const std::string& path) const {
    for (const HWND window : Windows()) (void)WaitForPainting(window);
    const ClientDC screen{nullptr};
    const Picture picture = Picture::Of(screen, {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
    std::ofstream{path, std::ios::binary} << picture.ToBmp();
}

}  // namespace quilvo::test
