// ThreadShared is the base of an object that a window property points to and that any thread of the process may
// look up, while the window's own thread takes it off the window and lets it go.
#pragma once

#include <windows.h>

#include <atomic>
#include <memory>
#include <utility>

#include "core/handles.h"

namespace quilvo {

// A thread that does not own the window reads the property's raw pointer and then takes a reference from it, and
// the owner may let the object go in between. So such a reader first raises a count of readers for the whole
// process, and lowers it once it holds its reference or knows that there is none. An object whose last reference
// goes while the count is up is not destroyed but retired, still whole: a reader that read its pointer before the
// property was removed then finds an object whose weak pointer fails cleanly. The next release that sees no
// reader, or the engine's teardown, destroys the retired objects. The owner thereby never waits for a reader, and
// its own look-ups need no count: only the window's own thread takes such an object off its window.
class ThreadSharedBase {
public:
    ThreadSharedBase(const ThreadSharedBase&) = delete;
    ThreadSharedBase& operator=(const ThreadSharedBase&) = delete;

    // Destroys what was retired, unless a reader is at work just now.
    static void FreeRetired();

protected:
    ThreadSharedBase() = default;
    virtual ~ThreadSharedBase() = default;

private:
    template <class T, class... Args>
    friend std::shared_ptr<T> MakeThreadShared(Args&&... args);
    template <class T, class Accepts>
    friend std::shared_ptr<T> SharedFromProp(HWND window, const char* name, Accepts accepts);

    // The deleter of every reference.
    static void Release(ThreadSharedBase* object);
    static void Retire(ThreadSharedBase* first, ThreadSharedBase* last);

    // Until the reference that owns it exists, the object counts as not there: a reader on another thread must not
    // read its weak pointer while that is being set.
    bool IsShared() const { return shared_.load(std::memory_order_acquire); }

    std::atomic<bool> shared_ = false;
    ThreadSharedBase* nextRetired_ = nullptr;
};

// T derives from it as from std::enable_shared_from_this.
template <class T>
class ThreadShared : public ThreadSharedBase, public std::enable_shared_from_this<T> {};

// The one way to make such an object. Unlike std::make_shared it gives the object a block of its own, apart from
// the reference counts, so that it can outlive its last reference while a reader still looks at it.
template <class T, class... Args>
std::shared_ptr<T> MakeThreadShared(Args&&... args) {
    std::shared_ptr<T> object{new T(std::forward<Args>(args)...), &ThreadSharedBase::Release};
    object->shared_.store(true, std::memory_order_release);
    return object;
}

// Reads a window property of this process that holds a pointer, and tells the owner of its object when the reading
// thread is not the window's own.
class PropReading : Pinned {
public:
    PropReading(HWND window, const char* name);
    ~PropReading();

    void* Value() const { return value_; }

private:
    void* value_ = nullptr;
    bool foreign_ = false;
};

// The object that the window's property points to, or null; the property holds a T*. Any thread of the process may
// ask, and the reference keeps the object allocated, also after its window has let it go.
// An object that `accepts` turns down counts as none; it is asked while the reading lasts.
template <class T, class Accepts>
std::shared_ptr<T> SharedFromProp(HWND window, const char* name, Accepts accepts) {
    const PropReading reading{window, name};
    auto* object = static_cast<T*>(reading.Value());
    // The reference is taken before the reading ends.
    return object && accepts(*object) && object->IsShared() ? object->weak_from_this().lock() : nullptr;
}

template <class T>
std::shared_ptr<T> SharedFromProp(HWND window, const char* name) {
    return SharedFromProp<T>(window, name, [](const T&) { return true; });
}

}  // namespace quilvo
