// AnimationTimer paces an animation with a one-shot tick that every paint arms anew. All of them share one multimedia
// timer, set for the tick that is due first, so that any number of animations play while the program keeps the rest
// of the few timers that the system gives a process.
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
// never calls it while holding a lock that the tick takes. Ticks run on the multimedia timer's thread.
class AnimationTimer : Pinned {
public:
    explicit AnimationTimer(std::function<void()> tick) : tick_(std::move(tick)) {}
    ~AnimationTimer() { Stop(); }

    // Has the timer thread tick after the delay. A pending tick stands, or a window that is repainted often would
    // put it off for ever. The first call since construction or Stop also ticks at once, on the caller's thread.
    // When the system has no timer to spare, the tick waits until a later call finds one.
    void Schedule(int milliseconds);

    // On return no tick is running and none will come.
    void Stop();

    // Once no tick is pending, waits until the system timer is released and its callback has returned, after which
    // the library may be unloaded. With ticks still pending it returns at once: their owners are alive.
    static void ReleaseSystemTimer();

private:
    static void CALLBACK TimerProc(UINT id, UINT message, DWORD_PTR generation, DWORD_PTR, DWORD_PTR) noexcept;
    static void ArmSystemTimer(std::unique_lock<SlimLock>& guard);
    void Link(LONGLONG due);
    void Unlink();

    const std::function<void()> tick_;

    // One lock guards these in all timers.
    AnimationTimer* nextPending_ = nullptr;  // the pending ticks are a list, earliest first
    LONGLONG due_ = 0;                       // in milliseconds of the performance counter
    bool pending_ = false;
    int runningTicks_ = 0;
    bool started_ = false;
};

}  // namespace quilvo
