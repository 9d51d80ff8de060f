#include "resources/zip_source.h"

#include <algorithm>

namespace quilvo {
namespace {

ZipSource& SourceOf(void* stream) {
    return *static_cast<ZipSource*>(stream);
}

}  // namespace

ZipResult ZipSource::Open(const void* source, DWORD length, ZipKind kind) {
    if (!source) return ZIP_ERR_ARGS;
    switch (kind) {
    case ZipKind::Handle: return OpenHandle(const_cast<HANDLE>(source));
    case ZipKind::FileName:
        ownedFile_ = OwnFile(CreateFileA(static_cast<const char*>(source), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        return ownedFile_ ? OpenHandle(ownedFile_) : ZIP_ERR_NOFILE;
    case ZipKind::Memory:
        window_ = {static_cast<const BYTE*>(source), length};
        length_ = length;
        return ZIP_OK;
    }
    return ZIP_ERR_ARGS;
}

// Seeking on a pipe may well succeed, so the kind of file is asked for too.
ZipResult ZipSource::OpenHandle(HANDLE file) {
    LARGE_INTEGER start{};
    LARGE_INTEGER size{};
    if (GetFileType(file) != FILE_TYPE_DISK || !SetFilePointerEx(file, {}, &start, FILE_CURRENT)) return ZIP_ERR_SEEK;
    if (!GetFileSizeEx(file, &size) || size.QuadPart < start.QuadPart) return ZIP_ERR_NOFILE;
    file_ = file;
    startOffset_ = start.QuadPart;
    length_ = size.QuadPart - start.QuadPart;
    return ZIP_OK;
}

zlib_filefunc64_def ZipSource::Callbacks() {
    return {
        .zopen64_file = [](void* self, const void*, int) { return self; },
        .zread_file = [](void*, void* stream, void* buffer, uLong size) -> uLong {
            ZipSource& source = SourceOf(stream);
            const size_t count = source.Read(source.position_, {static_cast<BYTE*>(buffer), size});
            source.position_ += count;
            return count;
        },
        .zwrite_file = nullptr,
        .ztell64_file = [](void*, void* stream) -> ZPOS64_T { return SourceOf(stream).position_; },
        .zseek64_file = [](void*, void* stream, ZPOS64_T offset, int origin) -> long {
            return SourceOf(stream).Seek(offset, origin) ? 0 : -1;
        },
        .zclose_file = [](void*, void*) { return 0; },
        .zerror_file = [](void*, void* stream) -> int { return SourceOf(stream).failed_; },
        .opaque = this,
    };
}

size_t ZipSource::Read(ULONGLONG position, std::span<BYTE> buffer) {
    size_t done = 0;
    while (done < buffer.size() && MoveWindowTo(position + done)) {
        const ByteSpan atHand = window_.subspan(position + done - windowStart_);
        const size_t count = std::min(atHand.size(), buffer.size() - done);
        std::copy_n(atHand.data(), count, buffer.data() + done);
        done += count;
    }
    return done;
}

// A backward offset arrives as a huge one, and wraps around to the right place.
bool ZipSource::Seek(ULONGLONG offset, int origin) {
    switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET: break;
    case ZLIB_FILEFUNC_SEEK_CUR: offset += position_; break;
    case ZLIB_FILEFUNC_SEEK_END: offset += length_; break;
    default: return false;
    }
    if (offset > length_) return false;
    position_ = offset;
    return true;
}

bool ZipSource::MoveWindowTo(ULONGLONG position) {
    if (position >= length_) return false;
    if (position >= windowStart_ && position - windowStart_ < window_.size()) return true;

    LARGE_INTEGER target{};
    target.QuadPart = startOffset_ + position;
    DWORD count = 0;
    failed_ |= !SetFilePointerEx(file_, target, nullptr, FILE_BEGIN) ||
               !ReadFile(file_, fileBytes_.data(), fileBytes_.size(), &count, nullptr);
    window_ = {fileBytes_.data(), count};
    windowStart_ = position;
    return count > 0;
}

}  // namespace quilvo
