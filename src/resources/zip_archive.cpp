#include "resources/zip_archive.h"

#include <memory>

#include "resources/zip_reader.h"

namespace quilvo {

struct ZipHandleRecord {
    static constexpr DWORD kReader = 1;

    explicit ZipHandleRecord(const char* password) : reader(password) {}

    DWORD kind = kReader;
    CZipReader reader;
};

ZipResult ZipLastResult = ZIP_OK;

namespace {

// Checks the handle, runs an operation on its reader and records the result.
template <class Operation>
ZipResult WithReader(ZipHandle zip, Operation operation) {
    if (!zip) return ZipLastResult = ZIP_ERR_ARGS;
    if (zip->kind != ZipHandleRecord::kReader) return ZipLastResult = ZIP_ERR_HANDLE;
    return ZipLastResult = operation(zip->reader);
}

}  // namespace

ZipHandle ZipOpen(const void* source, DWORD length, ZipKind kind, const char* password) {
    auto zip = std::make_unique<ZipHandleRecord>(password);
    ZipLastResult = zip->reader.Open(source, length, kind);
    return ZipLastResult == ZIP_OK ? zip.release() : nullptr;
}

ZipHandle ZipOpenFile(const char* path, const char* password) {
    return ZipOpen(path, 0, ZipKind::FileName, password);
}

ZipHandle ZipOpenMemory(const void* block, DWORD length, const char* password) {
    return ZipOpen(block, length, ZipKind::Memory, password);
}

ZipResult ZipClose(ZipHandle zip) {
    return WithReader(zip, [zip](CZipReader&) {
        const std::unique_ptr<ZipHandleRecord> closed{zip};
        return ZIP_OK;
    });
}

ZipResult ZipGetEntry(ZipHandle zip, int index, ZipEntryInfo& entry) {
    entry = {};
    return WithReader(zip, [&](CZipReader& reader) { return reader.GetEntry(index, entry); });
}

ZipResult ZipExtractEntry(ZipHandle zip, int index, void* target, DWORD length, ZipKind kind) {
    return WithReader(zip, [&](CZipReader& reader) {
        if (!target && (kind != ZipKind::Memory || length > 0)) return ZIP_ERR_ARGS;
        switch (kind) {
        case ZipKind::Handle: return reader.ExtractToHandle(index, target);
        case ZipKind::FileName: return reader.ExtractToFile(index, static_cast<const char*>(target));
        case ZipKind::Memory: return reader.ExtractToMemory(index, {static_cast<BYTE*>(target), length});
        }
        return ZIP_ERR_ARGS;
    });
}

ZipResult ZipExtractEntryToMemory(ZipHandle zip, int index, void* buffer, DWORD length) {
    return ZipExtractEntry(zip, index, buffer, length, ZipKind::Memory);
}

std::optional<Buffer<BYTE>> ZipReadEntry(ZipHandle zip, int index) {
    Buffer<BYTE> bytes;
    if (WithReader(zip, [&](CZipReader& reader) { return reader.ExtractWhole(index, bytes); })) return std::nullopt;
    return bytes;
}

}  // namespace quilvo
