#include "core/thread_shared.h"

#include "core/window_utils.h"

namespace quilvo {
namespace {

// The readers that are at work on threads which do not own the window they read from.
constinit std::atomic<long> foreignReaders = 0;
// The objects let go while a reader was at work, linked through nextRetired_, the last retired first.
constinit std::atomic<ThreadSharedBase*> retired = nullptr;

// Whoever lets an object go has taken it off its window first. A reader that raises the count after this has seen
// it at 0 reads the property after that, and finds nothing; any reader before has lowered it again.
bool NoForeignReaders() {
    std::atomic_thread_fence(std::memory_order_seq_cst);
    return foreignReaders.load(std::memory_order_seq_cst) == 0;
}

}  // namespace

void ThreadSharedBase::Release(ThreadSharedBase* object) {
    if (!NoForeignReaders()) return Retire(object, object);
    delete object;
    FreeRetired();
}

void ThreadSharedBase::Retire(ThreadSharedBase* first, ThreadSharedBase* last) {
    ThreadSharedBase* head = retired.load(std::memory_order_relaxed);
    do {
        last->nextRetired_ = head;
    } while (!retired.compare_exchange_weak(head, first, std::memory_order_release, std::memory_order_relaxed));
}

// The stack is taken before the readers are looked at, so every object in it was retired before the look; one
// retired after it waits for the next time.
void ThreadSharedBase::FreeRetired() {
    if (!retired.load(std::memory_order_relaxed)) return;
    ThreadSharedBase* taken = retired.exchange(nullptr, std::memory_order_acquire);
    if (!taken) return;
    if (!NoForeignReaders()) {
        ThreadSharedBase* last = taken;
        while (last->nextRetired_) last = last->nextRetired_;
        return Retire(taken, last);
    }
    while (taken) {
        ThreadSharedBase* const object = taken;
        taken = object->nextRetired_;
        delete object;  // which may let further objects go, and free what they retire
    }
}

PropReading::PropReading(HWND window, const char* name) {
    const DWORD error = GetLastError();  // the patched functions read properties, and their callers look at it
    value_ = GetPropA(window, name);
    const DWORD thread = value_ ? LocalWindowThread(window) : 0;
    if (thread != GetCurrentThreadId()) {
        value_ = nullptr;
        if (thread) {
            foreign_ = true;
            foreignReaders.fetch_add(1, std::memory_order_seq_cst);
            value_ = GetPropA(window, name);  // again, now that what the owner lets go stays whole
        }
    }
    SetLastError(error);
}

PropReading::~PropReading() {
    if (foreign_) foreignReaders.fetch_sub(1, std::memory_order_seq_cst);
}

}  // namespace quilvo
