// Singleton holds an object that is created on first use and destroyed only on request.
#pragma once

#include <cstddef>
#include <memory>

namespace quilvo {

// It has no destructor on purpose: nothing may be torn down under the loader lock when the DLL is unloaded.
template <class T>
class Singleton {
public:
    T& Get() {
        if (!object_) object_ = std::construct_at(reinterpret_cast<T*>(storage_));
        return *object_;
    }

    // The object, without creating it.
    T* Find() const { return object_; }

    // The object can still be reached while its destructor runs.
    void Delete() {
        if (!object_) return;
        std::destroy_at(object_);
        object_ = nullptr;
    }

private:
    alignas(T) std::byte storage_[sizeof(T)]{};
    T* object_ = nullptr;
};

}  // namespace quilvo
