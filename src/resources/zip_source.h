// ZipSource is the input that minizip reads an archive through: a file, or a block of memory.
#pragma once

#include <windows.h>

#include <minizip/unzip.h>

#include <array>
#include <span>

#include "resources/bytes.h"
#include "resources/zip_archive.h"

namespace quilvo {

class ZipSource : Pinned {
public:
    ZipResult Open(const void* source, DWORD length, ZipKind kind);

    // The functions for unzOpen2_64. They refer to this object, which must outlive the archive.
    zlib_filefunc64_def Callbacks();

    ULONGLONG Length() const { return length_; }

    // Fewer bytes than asked for at the end of the source, or when a read fails.
    size_t Read(ULONGLONG position, std::span<BYTE> buffer);

private:
    ZipResult OpenHandle(HANDLE file);
    bool Seek(ULONGLONG offset, int origin);
    bool MoveWindowTo(ULONGLONG position);

    KernelHandle ownedFile_;
    HANDLE file_ = nullptr;
    ULONGLONG startOffset_ = 0;
    ULONGLONG length_ = 0;
    ULONGLONG position_ = 0;
    bool failed_ = false;

    // The bytes at hand: the whole memory block, or the part of the file read last.
    // minizip reads headers a byte at a time, which would otherwise be a system call each.
    ByteSpan window_;
    ULONGLONG windowStart_ = 0;
    std::array<BYTE, 16384> fileBytes_;
};

}  // namespace quilvo
