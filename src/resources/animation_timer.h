// AnimationTimer paces an animation with a one-shot multimedia timer that every paint arms anew.
#pragma once

#include <windows.h>

#include <functional>
#include <mutex>
#include <utility>

#include "core/handles.h"

namespace quilvo {

// For std::lock_guard. It is not recursive, and needs no destructor.
class SlimLock : Pinned {
public:
    void lock() { AcquireSRWLockExclusive(&lock_); }
    void unlock() { ReleaseSRWLockExclusive(&lock_); }

    // Gives the lock up until the condition is signalled.
    void Wait(CONDITION_VARIABLE& condition) { SleepConditionVariableSRW(&condition, &lock_, INFINITE, 0); }

private:
    SRWLOCK lock_{};
};

// The owner declares it as its last member, so that it stops before anything that the tick uses is destroyed, and
// never calls it while holding a lock that the tick takes.
class AnimationTimer : Pinned {
public:
    explicit AnimationTimer(std::function<void()> tick) : tick_(std::move(tick)) {}
    ~AnimationTimer() { Stop(); }

    // Has the timer thread tick after the delay. A pending tick stands, or a window that is repainted often would
    // put it off for ever. The first call since construction or Stop also ticks at once, on the caller's thread.
    // Gives the timer's id, or 0 when the system has none to spare.
    UINT Schedule(int milliseconds);

    // On return no tick is running and none will come.
    void Stop();

private:
    static void CALLBACK TimerProc(UINT id, UINT message, DWORD_PTR ticket, DWORD_PTR, DWORD_PTR) noexcept;
    void Cancel();
    void Unlink();

    const std::function<void()> tick_;

    // One lock guards these in all timers.
    AnimationTimer* nextPending_ = nullptr;
    DWORD_PTR ticket_ = 0;  // names the pending tick; 0 for none
    UINT id_ = 0;
    int runningTicks_ = 0;
    bool started_ = false;
};

}  // namespace quilvo
