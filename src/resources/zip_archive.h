// Lists and extracts the entries of a ZIP archive in a file or in memory. Not thread-safe.
#pragma once

#include <windows.h>

#include <optional>

#include "core/handles.h"
#include "resources/bytes.h"

namespace quilvo {

enum ZipResult {
    ZIP_OK = 0,
    ZIP_ERR_NOFILE = 0x200,  // no readable archive, or a target that cannot be created
    ZIP_ERR_WRITE = 0x400,
    ZIP_MORE = 0x600,  // the buffer is full: call again with the same index
    ZIP_ERR_LOCALHEADER = 0x700,
    ZIP_ERR_READ = 0x800,
    ZIP_ERR_PASSWORD = 0x1000,
    ZIP_ERR_ARGS = 0x10000,
    ZIP_ERR_HANDLE = 0x80000,
    ZIP_ERR_OPEN = 0x1000000,
    ZIP_ERR_SEEK = 0x2000000,
    ZIP_ERR_CORRUPT = 0x5000000,  // a wrong size or CRC included
};

// What a source or a target pointer is.
enum class ZipKind { Handle = 1, FileName = 2, Memory = 3 };

struct ZipEntryInfo {
    int index = 0;
    char name[MAX_PATH]{};  // always a relative path that cannot climb out of its folder
    DWORD attributes = 0;
    FILETIME accessTime{};
    FILETIME creationTime{};
    FILETIME writeTime{};
    // As the archive declares them, INT_MAX at most.
    int compressedSize = 0;
    int uncompressedSize = 0;
    bool encrypted = false;
};

using ZipHandle = struct ZipHandleRecord*;

// The result of the last call of any function below.
extern ZipResult ZipLastResult;

// Null on failure. A handle or a memory block stays the caller's, and must be valid until ZipClose.
// An archive behind a handle begins at the handle's current position.
ZipHandle ZipOpen(const void* source, DWORD length, ZipKind kind, const char* password);
ZipHandle ZipOpenFile(const char* path, const char* password = nullptr);
ZipHandle ZipOpenMemory(const void* block, DWORD length, const char* password = nullptr);
ZipResult ZipClose(ZipHandle zip);

// Index -1 gives the number of entries in `index`. Abandons an unfinished extraction into memory.
ZipResult ZipGetEntry(ZipHandle zip, int index, ZipEntryInfo& entry);

// A relative file name counts from what was the current directory at ZipOpen; missing folders are created.
ZipResult ZipExtractEntry(ZipHandle zip, int index, void* target, DWORD length, ZipKind kind);
ZipResult ZipExtractEntryToMemory(ZipHandle zip, int index, void* buffer, DWORD length);

// A whole entry whose CRC is right, or nothing. A size above kMaxFileSize, or more than the archive could hold,
// is refused before anything is allocated.
std::optional<Buffer<BYTE>> ZipReadEntry(ZipHandle zip, int index);

struct ZipCloser {
    void operator()(ZipHandle zip) const { ZipClose(zip); }
};

using ZipArchive = UniqueHandle<ZipHandle, ZipCloser>;

}  // namespace quilvo
