#include "resources/animation_timer.h"

#include <mmsystem.h>

#include <algorithm>

namespace quilvo {
namespace {

constexpr UINT kResolution = 200;
// The longest delay that timeGetDevCaps allows is a million milliseconds on Windows and 65535 under Wine. A longer
// wait is made of several: a timer that expires with nothing due is set again.
constexpr LONGLONG kLongestDelay = 60000;
// A timer may expire a little early. What is due that soon is served by it rather than by a timer of its own.
constexpr LONGLONG kEarliness = 2;

LONGLONG Now() {
    LARGE_INTEGER counter;
    LARGE_INTEGER frequency;
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    // In two steps, since the count times a thousand need not fit.
    const LONGLONG count = counter.QuadPart;
    const LONGLONG perSecond = frequency.QuadPart;
    return count / perSecond * 1000 + count % perSecond * 1000 / perSecond;
}

// The one multimedia timer that serves every pending tick.
//
// A one-shot timer that has just expired cannot be killed, and its callback may be yet to begin. So the callback is
// told only which setting of the timer it belongs to, and takes what is due from the list of pending ticks. winmm is
// never called under the lock, since it may hold one of its own around callbacks.
struct SystemTimer {
    UINT id = 0;  // 0 while none is set, and once it has expired
    LONGLONG due = 0;
    DWORD_PTR generation = 0;  // names the latest setting
    bool expired = false;      // the latest setting's callback has begun
    bool setting = false;      // a thread is calling winmm, and looks at the pending ticks again when it is done
    int serving = 0;           // callbacks that are running ticks, and set the timer again when they are done
    int callbacks = 0;         // settings whose callback may yet begin, or has not returned
};

constinit SlimLock timersLock;
constinit CONDITION_VARIABLE timersChanged{};
constinit AnimationTimer* firstPending = nullptr;
constinit SystemTimer systemTimer;

}  // namespace

void AnimationTimer::Schedule(int milliseconds) {
    std::unique_lock guard{timersLock};
    if (!pending_ && !std::exchange(started_, true)) {
        guard.unlock();
        tick_();
        guard.lock();
    }
    // Another painting thread may have scheduled it meanwhile.
    if (!pending_) Link(Now() + std::max(milliseconds, 1));
    ArmSystemTimer(guard);
}

void AnimationTimer::Stop() {
    std::unique_lock guard{timersLock};
    Unlink();
    while (runningTicks_ > 0) timersLock.Wait(timersChanged);
    started_ = false;
    ArmSystemTimer(guard);
}

void AnimationTimer::ReleaseSystemTimer() {
    std::unique_lock guard{timersLock};
    if (firstPending) return;
    ArmSystemTimer(guard);
    while (systemTimer.setting || systemTimer.callbacks > 0) timersLock.Wait(timersChanged);
}

// Puts the pending tick in its place in the list. The caller holds the lock.
void AnimationTimer::Link(LONGLONG due) {
    due_ = due;
    pending_ = true;
    AnimationTimer** link = &firstPending;
    while (*link && (*link)->due_ <= due) link = &(*link)->nextPending_;
    nextPending_ = std::exchange(*link, this);
}

// Forgets the pending tick. The caller holds the lock.
void AnimationTimer::Unlink() {
    if (!std::exchange(pending_, false)) return;
    AnimationTimer** link = &firstPending;
    while (*link != this) link = &(*link)->nextPending_;
    *link = nextPending_;
}

// Sets the system timer to expire when the first pending tick is due, unless it is set to expire by then, and kills
// it when nothing is pending. The caller holds the lock, which this gives up around the calls to winmm.
void AnimationTimer::ArmSystemTimer(std::unique_lock<SlimLock>& guard) {
    SystemTimer& timer = systemTimer;
    while (!timer.setting && !timer.serving) {
        const bool wanted = firstPending != nullptr;
        const LONGLONG now = Now();
        const LONGLONG due = wanted ? std::clamp(firstPending->due_, now + 1, now + kLongestDelay) : 0;
        if (wanted ? timer.id && timer.due <= due + kEarliness : !timer.id) return;
        const UINT previous = std::exchange(timer.id, 0);
        const DWORD_PTR generation = ++timer.generation;
        timer.expired = false;
        timer.setting = true;
        if (wanted) ++timer.callbacks;
        guard.unlock();

        // A timer that expired meanwhile is not killed, and its callback comes.
        const bool killed = previous && timeKillEvent(previous) == TIMERR_NOERROR;
        const UINT id = wanted ? timeSetEvent(static_cast<UINT>(due - now), kResolution, TimerProc, generation,
                                              TIME_ONESHOT | TIME_KILL_SYNCHRONOUS)
                               : 0;
        guard.lock();
        timer.setting = false;
        if (killed) --timer.callbacks;
        if (wanted && !id) --timer.callbacks;
        if (id && !timer.expired) {
            timer.id = id;
            timer.due = due;
        }
        WakeAllConditionVariable(&timersChanged);
        // The system has none to spare, so the next Schedule tries again.
        if (wanted && !id) return;
    }
}

void CALLBACK AnimationTimer::TimerProc(UINT, UINT, DWORD_PTR generation, DWORD_PTR, DWORD_PTR) noexcept {
    std::unique_lock guard{timersLock};
    if (generation == systemTimer.generation) {
        systemTimer.id = 0;
        systemTimer.expired = true;
    }
    ++systemTimer.serving;
    while (firstPending && firstPending->due_ <= Now() + kEarliness) {
        AnimationTimer* const timer = firstPending;
        timer->Unlink();
        ++timer->runningTicks_;
        guard.unlock();
        timer->tick_();
        guard.lock();
        // From here on Stop may return, and the timer be destroyed.
        --timer->runningTicks_;
        WakeAllConditionVariable(&timersChanged);
    }
    --systemTimer.serving;
    ArmSystemTimer(guard);
    --systemTimer.callbacks;
    WakeAllConditionVariable(&timersChanged);
}

}  // namespace quilvo
