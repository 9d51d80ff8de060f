// InputFile reads a file whole, letting the caller see its length before making room for it.
#pragma once

#include <cstdio>

#include "core/handles.h"

namespace quilvo {

// After a failure, errno says why.
class InputFile {
public:
    explicit InputFile(const char* path) : stream_(path ? std::fopen(path, "rb") : nullptr) {}

    // Negative for a file that could not be opened.
    long Length() const { return stream_ && std::fseek(stream_, 0, SEEK_END) == 0 ? std::ftell(stream_) : -1; }

    bool ReadFromStart(void* buffer, size_t length) const {
        return stream_ && std::fseek(stream_, 0, SEEK_SET) == 0 && std::fread(buffer, 1, length, stream_) == length;
    }

private:
    struct StreamCloser {
        void operator()(FILE* stream) const { std::fclose(stream); }
    };

    UniqueHandle<FILE*, StreamCloser> stream_;
};

}  // namespace quilvo
