// CZipReader is one open archive: what stands behind a ZipHandle.
#pragma once

#include <minizip/unzip.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "resources/zip_archive.h"
#include "resources/zip_source.h"

namespace quilvo {

// At most one entry is open for reading; turning to another closes it.
class CZipReader : Pinned {
public:
    explicit CZipReader(const char* password);

    ZipResult Open(const void* source, DWORD length, ZipKind kind);
    ZipResult GetEntry(int index, ZipEntryInfo& entry);
    ZipResult ExtractToMemory(int index, std::span<BYTE> buffer);
    ZipResult ExtractToHandle(int index, HANDLE file);
    ZipResult ExtractToFile(int index, const char* name);
    ZipResult ExtractWhole(int index, Buffer<BYTE>& bytes);

private:
    struct ArchiveCloser {
        void operator()(unzFile archive) const { unzClose(archive); }
    };
    static constexpr int kNone = -1;

    bool ListEntries();
    ZipResult LocateEntry(int index);
    ZipResult OpenEntry(int index);
    ZipResult ReadEntry(std::span<BYTE> buffer, DWORD& count);
    ZipResult CopyEntry(HANDLE file);
    bool CloseEntry();

    ZipSource source_;
    UniqueHandle<unzFile, ArchiveCloser> archive_;
    std::vector<unz64_file_pos> entries_;
    std::optional<std::string> password_;
    std::string rootFolder_;
    int openEntry_ = kNone;

    // Of the entry that was located last.
    ZipEntryInfo located_{.index = kNone};
    unz_file_info64 header_{};
    ULONGLONG dataOffset_ = 0;
};

}  // namespace quilvo
