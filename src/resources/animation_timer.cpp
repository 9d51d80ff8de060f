#include "resources/animation_timer.h"

#include <mmsystem.h>

#include <algorithm>

namespace quilvo {
namespace {

constexpr UINT kResolution = 200;

// A one-shot timer that has just expired cannot be killed, and its callback may be yet to begin. So the callback gets
// no pointer but a ticket, which is good only while it is in this list. winmm is never called under the lock, since
// it may hold one of its own around callbacks.
constinit SlimLock timersLock;
constinit CONDITION_VARIABLE tickEnded{};
constinit AnimationTimer* firstPending = nullptr;
constinit DWORD_PTR lastTicket = 0;

}  // namespace

UINT AnimationTimer::Schedule(int milliseconds) {
    std::unique_lock guard{timersLock};
    if (id_) return id_;
    if (!std::exchange(started_, true)) {
        guard.unlock();
        tick_();
        guard.lock();
    }
    // Another painting thread may have armed the timer meanwhile; its ticket lapses here.
    Unlink();
    if (++lastTicket == 0) ++lastTicket;
    const DWORD_PTR ticket = ticket_ = lastTicket;
    nextPending_ = std::exchange(firstPending, this);
    guard.unlock();

    const UINT id =
        timeSetEvent(std::max(milliseconds, 1), kResolution, TimerProc, ticket, TIME_ONESHOT | TIME_KILL_SYNCHRONOUS);
    guard.lock();
    if (ticket_ == ticket) id_ = id;
    return id;
}

void AnimationTimer::Stop() {
    Cancel();
    const std::lock_guard guard{timersLock};
    while (runningTicks_ > 0) timersLock.Wait(tickEnded);
    started_ = false;
}

void AnimationTimer::Cancel() {
    std::unique_lock guard{timersLock};
    const UINT pending = id_;
    Unlink();
    guard.unlock();
    if (pending) timeKillEvent(pending);
}

// Forgets the pending tick. The caller holds the lock.
void AnimationTimer::Unlink() {
    if (ticket_ == 0) return;
    AnimationTimer** link = &firstPending;
    while (*link != this) link = &(*link)->nextPending_;
    *link = nextPending_;
    ticket_ = 0;
    id_ = 0;
}

void CALLBACK AnimationTimer::TimerProc(UINT, UINT, DWORD_PTR ticket, DWORD_PTR, DWORD_PTR) noexcept {
    std::unique_lock guard{timersLock};
    AnimationTimer* timer = firstPending;
    while (timer && timer->ticket_ != ticket) timer = timer->nextPending_;
    if (!timer) return;
    timer->Unlink();

    ++timer->runningTicks_;
    guard.unlock();
    timer->tick_();
    guard.lock();
    --timer->runningTicks_;
    WakeAllConditionVariable(&tickEnded);
}

}  // namespace quilvo
