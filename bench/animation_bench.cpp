// How closely animations keep to their intervals when many of them play in one window, and what the others cost the
// fastest of them. All of them share one system timer, so these say how well it serves a crowd.
#include <windows.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

#include "bench.h"
#include "resources/strip_animation.h"

using namespace quilvo;

namespace bench {
namespace {

constexpr DWORD kPlayTime = 4000;
constexpr int kFastest = 60;

// Strips without an image in one window whose paint re-arms them all, so that only the timers and the repaints are
// measured. Each strip has two frames, and so shows a new one at every step.
class Crowd : Pinned {
public:
    explicit Crowd(const std::vector<int>& intervals) : intervals_(intervals), shown_(intervals.size()) {
        WNDCLASSW crowdClass{};
        crowdClass.lpfnWndProc = WndProc;
        crowdClass.hInstance = GetModuleHandleW(nullptr);
        crowdClass.lpszClassName = L"BenchAnimations";
        RegisterClassW(&crowdClass);
        window_ = CreateWindowExW(0, crowdClass.lpszClassName, L"Animations", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                  320, 240, nullptr, nullptr, crowdClass.hInstance, nullptr);
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        for (const int interval : intervals) {
            animations_.push_back(std::make_unique<CStripAnimation>());
            animations_.back()->Init(window_, nullptr, 2, interval, true);
        }
        frames_.assign(intervals.size(), 1);
    }

    ~Crowd() {
        animations_.clear();
        DestroyWindow(window_);
    }

    // Each one's time from frame to frame, over its interval, while they play for a while.
    std::vector<double> Pace() {
        InvalidateRect(window_, nullptr, FALSE);
        Play(kPlayTime / 4);  // until every one has started
        const std::vector<int> before = shown_;
        LARGE_INTEGER frequency;
        LARGE_INTEGER start;
        LARGE_INTEGER end;
        QueryPerformanceFrequency(&frequency);
        QueryPerformanceCounter(&start);
        Play(kPlayTime);
        QueryPerformanceCounter(&end);
        const double elapsed = 1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) / frequency.QuadPart;
        std::vector<double> pace;
        for (size_t i = 0; i < intervals_.size(); ++i) {
            pace.push_back(elapsed / std::max(shown_[i] - before[i], 1) / intervals_[i]);
        }
        return pace;
    }

private:
    static LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* crowd = reinterpret_cast<Crowd*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (message != WM_PAINT || !crowd) return DefWindowProcW(window, message, wParam, lParam);
        ValidateRect(window, nullptr);
        crowd->Paint();
        return 0;
    }

    void Paint() {
        for (size_t i = 0; i < animations_.size(); ++i) {
            animations_[i]->ScheduleNextFrame();
            const int place = static_cast<int>(i);
            animations_[i]->DrawFrame(nullptr, Rect::FromSize(place % 8 * 4, place / 8 * 4, 4, 4));
            const int frame = animations_[i]->GetCurrentFrame();
            if (std::exchange(frames_[i], frame) != frame) ++shown_[i];
        }
    }

    // Dispatches one message at a time, since the queue of a window that many animations repaint is seldom empty.
    static void Play(DWORD milliseconds) {
        const DWORD start = GetTickCount();
        MSG message;
        while (GetTickCount() - start < milliseconds) {
            if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                DispatchMessageW(&message);
            } else {
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
            }
        }
    }

    HWND window_ = nullptr;
    std::vector<int> intervals_;
    std::vector<std::unique_ptr<CStripAnimation>> animations_;
    std::vector<int> frames_;
    std::vector<int> shown_;
};

}  // namespace
}  // namespace bench

int main() {
    // 64 intervals from 60 to 312 ms.
    std::vector<int> intervals;
    for (int i = 0; i < 64; ++i) intervals.push_back(bench::kFastest + 4 * (i * 37 % 64));

    const double alone = bench::Crowd{{bench::kFastest}}.Pace().front();
    const std::vector<double> pace = bench::Crowd{intervals}.Pace();
    const double mean = std::accumulate(pace.begin(), pace.end(), 0.0) / static_cast<double>(pace.size());
    const double fastest = pace[std::ranges::min_element(intervals) - intervals.begin()];
    bench::Report("64 animations: time per frame over the interval, the mean", mean, 1.1);
    bench::Report("64 animations: time per frame over the interval, the worst", std::ranges::max(pace), 1.25);
    bench::Report("the 60 ms animation among 63 others, against alone", fastest / alone, 1.1);
    return 0;
}
