// The replacements of the user32 functions run on whichever thread calls them. Here a second thread keeps calling
// them on skinned windows while the thread that owns the windows skins and destroys them, round after round.
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <span>

#include "core/handles.h"
#include "engine/nc_scroll.h"
#include "support/testing.h"

using namespace quilvo;
using namespace quilvo::test;

namespace {

constexpr int kRounds = 10'000;
constexpr DWORD kPatienceMs = 15'000;

constexpr char kHostClass[] = "ThreadsHost";

// A captioned frame whose own scroll bars the skin draws, and a scroll bar control inside it. The replacements find
// the skin object of either, and the non-client scroll bars of the frame.
enum Skinned { kFrame, kBar, kWindowCount };

int BarOf(int which) {
    return which == kBar ? SB_CTL : SB_VERT;
}

// The windows of a round are children of a hidden window, which makes them several times quicker to create.
struct ThreadsSkin {
    ThreadsSkin() {
        skin.Image("frame", RGB(30, 60, 60), 64, 64)
            .Image("bars", RGB(90, 40, 10), 240, 48)
            .Control("window", "window", "bmpScrollbar='bars'",
                     "<background picFile='frame' captionHeight='20' borderWidth='(4,4,4,4)' "
                     "borderOffset='(8,8,8,8)' drawStyle='fill'/>")
            .Control("scrollbar", "scrollbar", "bmpScrollbar='bars'")
            .Load();
        WNDCLASSA hostClass{};
        hostClass.lpfnWndProc = DefWindowProcA;
        hostClass.hInstance = GetModuleHandleA(nullptr);
        hostClass.lpszClassName = kHostClass;
        RegisterClassA(&hostClass);
        host = CreateWindowExA(0, kHostClass, "Host", WS_OVERLAPPEDWINDOW, 100, 100, 400, 300, nullptr, nullptr,
                               hostClass.hInstance, nullptr);
    }

    ~ThreadsSkin() { DestroyWindow(host); }

    // Each with a range to scroll.
    std::array<HWND, kWindowCount> CreateWindows() const {
        const HWND frame =
            CreateWindowExA(0, kHostClass, "Frame", WS_CHILD | WS_VISIBLE | WS_CAPTION | WS_VSCROLL | WS_HSCROLL, 10,
                            10, 300, 200, host, nullptr, GetModuleHandleA(nullptr), nullptr);
        const HWND bar = CreateWindowExA(0, "ScrollBar", "", WS_CHILD | WS_VISIBLE | SBS_VERT, 200, 10, 16, 120, frame,
                                         nullptr, GetModuleHandleA(nullptr), nullptr);
        const std::array<HWND, kWindowCount> windows{frame, bar};
        for (int which = 0; which < kWindowCount; ++which) {
            const SCROLLINFO range{sizeof range, SIF_RANGE | SIF_PAGE, 0, 100, 10, 0, 0};
            SetScrollInfo(windows[which], BarOf(which), &range, FALSE);
        }
        return windows;
    }

    TestSkin skin;
    HWND host = nullptr;
};

// Another thread, which calls every patched function that finds a skin object on the windows of the current round,
// while they live and as they are destroyed. It cannot use the test's checks, so it counts.
class Caller : Pinned {
public:
    Caller()
        : published_(CreateEventA(nullptr, FALSE, FALSE, nullptr)),
          batchDone_(CreateEventA(nullptr, FALSE, FALSE, nullptr)),
          thread_(CreateThread(nullptr, 0, Run, this, 0, nullptr)) {}

    ~Caller() { Stop(); }

    void Publish(const std::array<HWND, kWindowCount>& windows, int round) {
        for (int which = 0; which < kWindowCount; ++which) windows_[which] = windows[which];
        round_ = round;
        SetEvent(published_.Get());
    }

    // Waits, dispatching what the caller sends meanwhile, until it has made a batch of calls on the windows of that
    // round while they were alive and skinned. False when it has not after a generous while.
    bool WaitForBatch(int round) {
        const HANDLE done = batchDone_.Get();
        while (batchRound_ < round) {
            const DWORD woken = MsgWaitForMultipleObjects(1, &done, FALSE, kPatienceMs, QS_ALLINPUT);
            if (woken != WAIT_OBJECT_0 && woken != WAIT_OBJECT_0 + 1) return false;
            PumpMessages();
        }
        return true;
    }

    // A scroll call can send a message to the owning thread and wait for its answer, so this dispatches too.
    void Stop() {
        stop_ = true;
        SetEvent(published_.Get());
        const HANDLE thread = thread_.Get();
        while (MsgWaitForMultipleObjects(1, &thread, FALSE, INFINITE, QS_ALLINPUT) == WAIT_OBJECT_0 + 1) PumpMessages();
    }

    long long Calls() const { return calls_; }
    long long CallsOnSkinned() const { return callsOnSkinned_; }

private:
    static constexpr int kCallsPerWindow = 10;

    static DWORD WINAPI Run(void* self) {
        static_cast<Caller*>(self)->CallUntilStopped();
        return 0;
    }

    // Once the windows of a round are gone, calling on their handles would only slow the next round down.
    void CallUntilStopped() {
        for (int pos = 0; !stop_; pos = (pos + 1) % 50) {
            const int round = round_;
            HWND windows[kWindowCount];
            for (int which = 0; which < kWindowCount; ++which) windows[which] = windows_[which];
            bool allSkinned = true;
            for (int which = 0; which < kWindowCount; ++which) {
                const bool wasSkinned = IsSkinned(windows[which]);
                CallAll(windows[which], BarOf(which), pos);
                allSkinned = allSkinned && wasSkinned && IsSkinned(windows[which]);
            }
            if (!allSkinned) {
                if (round == round_) WaitForSingleObject(published_.Get(), INFINITE);
                continue;
            }
            callsOnSkinned_ += kWindowCount * kCallsPerWindow;
            if (round == round_ && round > batchRound_) {
                batchRound_ = round;
                SetEvent(batchDone_.Get());
            }
        }
    }

    void CallAll(HWND window, int bar, int pos) {
        GetWindowLongA(window, GWL_WNDPROC);
        GetWindowLongW(window, GWL_WNDPROC);
        const SCROLLINFO set{sizeof set, SIF_POS, 0, 0, 0, pos, 0};
        SetScrollInfo(window, bar, &set, TRUE);
        SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
        GetScrollInfo(window, bar, &info);
        GetScrollPos(window, bar);
        SetScrollPos(window, bar, pos + 1, TRUE);
        ReleaseDC(window, GetDC(window));
        ReleaseDC(window, GetWindowDC(window));
        calls_ += kCallsPerWindow;
    }

    std::atomic<HWND> windows_[kWindowCount]{};
    std::atomic<int> round_ = -1;
    std::atomic<bool> stop_ = false;
    KernelHandle published_;
    KernelHandle batchDone_;
    std::atomic<int> batchRound_ = -1;
    std::atomic<long long> calls_ = 0;
    std::atomic<long long> callsOnSkinned_ = 0;
    KernelHandle thread_;  // last, so that it starts with everything else in place
};

}  // namespace

TEST_CASE("another thread may call the patched functions on skinned windows while they are skinned and destroyed") {
    const ThreadsSkin skin;
    const auto start = std::chrono::steady_clock::now();
    Caller caller;
    for (int round = 0; round < kRounds; ++round) {
        const bool byHook = round % 2 == 0;
        if (byHook) Quilvo_EnableHookSkin(1);
        const auto windows = skin.CreateWindows();
        if (byHook) {
            Quilvo_EnableHookSkin(0);
        } else {
            Quilvo_Init(windows[kFrame], 1);
        }
        if (!std::ranges::all_of(windows, IsSkinned) || !NcScrollIsInstalled(windows[kFrame])) {
            FAIL_CHECK("round " << round << " left a window without its skin");
            break;
        }
        caller.Publish(windows, round);
        const bool called = caller.WaitForBatch(round);
        DestroyWindow(windows[kFrame]);
        if (!called) {
            FAIL_CHECK("the other thread made no calls on the live windows of round " << round);
            break;
        }
    }
    caller.Stop();
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    MESSAGE(kRounds << " rounds in " << seconds.count() << " s; the other thread made " << caller.Calls() << " calls, "
                    << caller.CallsOnSkinned() << " of them on windows skinned before and after");
    CHECK(caller.CallsOnSkinned() >= kRounds * kWindowCount * 10);
    CHECK(Quilvo_GetLastError() == 0);
    HANDLE heaps[32];
    for (const HANDLE heap : std::span{heaps, GetProcessHeaps(std::size(heaps), heaps)}) {
        CHECK(HeapValidate(heap, 0, nullptr));
    }
}
