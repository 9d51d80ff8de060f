#include "resources/bytes.h"

#include "core/input_file.h"

namespace quilvo {

Buffer<BYTE> ReadWholeFile(const char* path) {
    const InputFile file{path};
    const long size = file.Length();
    if (size <= 0 || static_cast<size_t>(size) > kMaxFileSize) return {};

    Buffer<BYTE> bytes(size);
    if (!file.ReadFromStart(bytes.data(), bytes.size())) return {};
    return bytes;
}

}  // namespace quilvo
