// Blocks of bytes whose size a skin decides: allocated without throwing, and read without running off the end.
#pragma once

#include <windows.h>

#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <span>

namespace quilvo {

using ByteSpan = std::span<const BYTE>;

// No file of a skin is larger: a 32-bit process has no room for it and for what it decodes to.
inline constexpr size_t kMaxFileSize = 256 << 20;

// A zeroed array that is empty when memory ran out.
template <class T>
class Buffer {
public:
    Buffer() = default;
    explicit Buffer(size_t count) : elements_(new (std::nothrow) T[count]()), count_(count) {}

    T* data() const { return elements_.get(); }
    size_t size() const { return elements_ ? count_ : 0; }
    bool empty() const { return size() == 0; }
    T* begin() const { return data(); }
    T* end() const { return data() + size(); }

private:
    std::unique_ptr<T[]> elements_;
    size_t count_ = 0;
};

// Empty when the file cannot be read or is too large.
Buffer<BYTE> ReadWholeFile(const char* path);

// Whether `count` bytes from `offset` lie inside.
constexpr bool Holds(ByteSpan bytes, ULONGLONG offset, ULONGLONG count) {
    return offset <= bytes.size() && count <= bytes.size() - offset;
}

// The structure at an offset, which need not be aligned.
template <class T>
std::optional<T> ReadAt(ByteSpan bytes, size_t offset) {
    if (!Holds(bytes, offset, sizeof(T))) return std::nullopt;
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

}  // namespace quilvo
