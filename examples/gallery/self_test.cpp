// --self-test: paints every page and the About dialog, and checks that they wear the skin.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cwchar>

#include "gallery.h"

namespace gallery {
namespace {

// "surface" in skin.xml.
constexpr COLORREF kSkinBackground = RGB(247, 248, 251);

// A whole run takes a few seconds, even on a busy machine that emulates the processor.
constexpr DWORD kDeadline = 60'000;
// tools/win32-run ends a program after TIME_LIMIT seconds, and the report has to come before that.
constexpr DWORD kReportBeforeTimeLimit = 5'000;
// So many posted messages in a row mean that something posts them for ever.
constexpr int kMostPostedMessages = 1000;

// What the main thread is doing, for the deadline's report. Only the main thread writes them.
std::atomic<const wchar_t*> currentStep{L"starting"};
std::atomic<const wchar_t*> currentSubject{nullptr};

bool Check(bool condition, const wchar_t* subject, const char* complaint) {
    if (!condition) std::fprintf(stderr, "%ls: %s\n", subject, complaint);
    return condition;
}

// Handles what has been posted, such as a combo box's note that its list is showing, before the paint. Timers stay in
// the queue: one that fires faster than it is handled would keep the queue from ever running dry.
bool HandlePosted(const wchar_t* subject) {
    MSG message;
    for (int handled = 0; PeekMessage(&message, nullptr, 0, 0, PM_REMOVE | (QS_POSTMESSAGE << 16)); ++handled) {
        if (handled == kMostPostedMessages) {
            wchar_t className[64] = L"";
            GetClassName(message.hwnd, className, std::size(className));
            std::fprintf(stderr, "%ls: message 0x%04X is posted again and again, to a window of class \"%ls\"\n",
                         subject, message.message, className);
            return false;
        }
        DispatchMessage(&message);
    }
    return true;
}

bool Paint(HWND window, const wchar_t* subject) {
    if (!HandlePosted(subject)) return false;
    RedrawWindow(GetAncestor(window, GA_ROOT), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    return true;
}

COLORREF BackgroundOf(HWND window) {
    const HDC dc = GetDC(window);
    const COLORREF color = GetPixel(dc, 2, 2);
    ReleaseDC(window, dc);
    return color;
}

bool CheckDialog(HWND dialog, const wchar_t* name, bool skinned) {
    SelfTestDeadline::Step(L"painting", name);
    if (!Check(IsWindowVisible(dialog), name, "is not showing")) return false;
    if (!Paint(dialog, name)) return false;
    return Check((BackgroundOf(dialog) == kSkinBackground) == skinned, name, "has the wrong background");
}

DWORD DeadlineOfRun() {
    wchar_t text[16];
    const DWORD length = GetEnvironmentVariable(L"TIME_LIMIT", text, std::size(text));
    const DWORD timeLimit = length > 0 && length < std::size(text) ? std::wcstoul(text, nullptr, 10) * 1000 : 0;
    return timeLimit > kReportBeforeTimeLimit ? std::min(kDeadline, timeLimit - kReportBeforeTimeLimit) : kDeadline;
}

// Writes straight to the handle: the main thread may be stuck holding the C runtime's lock on stderr.
void ReportOverdue(DWORD deadline) {
    const wchar_t* subject = currentSubject.load();
    char text[200];
    const int length =
        std::snprintf(text, sizeof text, "The self-test was still %ls%ls%ls after %lu s.\r\n", currentStep.load(),
                      subject ? L" " : L"", subject ? subject : L"", deadline / 1000);
    const DWORD size = std::clamp<int>(length, 0, sizeof text - 1);
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), text, size, &written, nullptr);
}

DWORD WINAPI WatchTheClock(void* finished) {
    const DWORD deadline = DeadlineOfRun();
    if (WaitForSingleObject(finished, deadline) != WAIT_TIMEOUT) return 0;
    ReportOverdue(deadline);
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
    return 0;
}

}  // namespace

bool RunSelfTest(HWND mainWindow, bool skinned) {
    bool passed = true;
    for (int i = 0; i < kPageCount; ++i) {
        SelfTestDeadline::Step(L"showing", kPages[i].title);
        passed &= CheckDialog(ShowPage(mainWindow, i), kPages[i].title, skinned);
    }

    SelfTestDeadline::Step(L"opening", L"About");
    const HWND about = CreateDialog(Program(), MAKEINTRESOURCE(IDD_ABOUT), mainWindow, AboutDialogProc);
    ShowWindow(about, SW_SHOW);
    passed &= CheckDialog(about, L"About", skinned);
    SelfTestDeadline::Step(L"closing", L"About");
    DestroyWindow(about);

    return Check(Quilvo_GetLastError() == 0, L"The skin", "lacks a record") && passed;
}

SelfTestDeadline::SelfTestDeadline()
    : finished_(CreateEvent(nullptr, TRUE, FALSE, nullptr)),
      watch_(CreateThread(nullptr, 0, WatchTheClock, finished_, 0, nullptr)) {}

// The watch returns at once when told, unless it is ending the program itself.
SelfTestDeadline::~SelfTestDeadline() {
    SetEvent(finished_);
    WaitForSingleObject(watch_, INFINITE);
    CloseHandle(watch_);
    CloseHandle(finished_);
}

void SelfTestDeadline::Step(const wchar_t* step, const wchar_t* subject) {
    currentSubject = nullptr;
    currentStep = step;
    currentSubject = subject;
}

}  // namespace gallery
