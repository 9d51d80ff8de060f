// Whether memory can be touched without a fault. A message argument that an application may have sent itself is
// only a number until one of these has shown that it points at memory of this process.
#pragma once

#include <windows.h>

#include <cstddef>

namespace quilvo {

// True when every byte of the range can be read, or read and written. An empty range or a null address is never
// accessible. The calling thread's own stack, where a control keeps the structures that it sends, is answered
// without a system call; other memory is asked of the system, page range by page range.
bool CanRead(const void* address, size_t size);
bool CanWrite(void* address, size_t size);

// The structure that a message argument points at, or null when the argument is not aligned for one or its memory
// cannot be read (or written). Whoever really sends such a structure aligns it.
template <class T>
const T* ReadableAt(UINT_PTR argument) {
    const auto* data = reinterpret_cast<const T*>(argument);
    return argument % alignof(T) == 0 && CanRead(data, sizeof(T)) ? data : nullptr;
}

template <class T>
T* WritableAt(UINT_PTR argument) {
    auto* data = reinterpret_cast<T*>(argument);
    return argument % alignof(T) == 0 && CanWrite(data, sizeof(T)) ? data : nullptr;
}

}  // namespace quilvo
