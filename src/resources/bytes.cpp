#include "resources/bytes.h"

#include <cstdio>

namespace quilvo {
namespace {

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};

}  // namespace

Buffer<BYTE> ReadWholeFile(const char* path) {
    const std::unique_ptr<FILE, FileCloser> file{path ? std::fopen(path, "rb") : nullptr};
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) return {};
    const long size = std::ftell(file.get());
    if (size <= 0 || static_cast<size_t>(size) > kMaxFileSize) return {};

    std::rewind(file.get());
    Buffer<BYTE> bytes(size);
    if (bytes.empty() || std::fread(bytes.data(), bytes.size(), 1, file.get()) != 1) return {};
    return bytes;
}

}  // namespace quilvo
