#include "bench.h"

#include <windows.h>

#include <cstdio>

namespace bench {

double BestTime(const std::function<void()>& work, const std::function<void()>& prepare, int tries) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    double best = 0;
    for (int i = 0; i < tries; ++i) {
        prepare();
        LARGE_INTEGER start;
        LARGE_INTEGER end;
        QueryPerformanceCounter(&start);
        work();
        QueryPerformanceCounter(&end);
        const double seconds = static_cast<double>(end.QuadPart - start.QuadPart) / frequency.QuadPart;
        if (i == 0 || seconds < best) best = seconds;
    }
    return best;
}

bool Report(const char* name, double ratio, double goal) {
    const bool met = ratio <= goal;
    std::printf("%-60s %7.2f  (goal %.2f or less)  %s\n", name, ratio, goal, met ? "met" : "MISSED");
    std::fflush(stdout);
    return met;
}

void PumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

HWND CreateFrame() {
    WNDCLASSW frameClass{};
    frameClass.lpfnWndProc = DefWindowProcW;
    frameClass.hInstance = GetModuleHandleW(nullptr);
    frameClass.lpszClassName = L"BenchFrame";
    RegisterClassW(&frameClass);
    return CreateWindowExW(0, frameClass.lpszClassName, L"Benchmark", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480,
                           nullptr, nullptr, frameClass.hInstance, nullptr);
}

}  // namespace bench
