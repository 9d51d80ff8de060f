#include "resources/zip_entry.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace quilvo {
namespace {

constexpr uLong kHasDataDescriptor = 1 << 3;
constexpr WORD kExtendedTimestampId = MAKEWORD('U', 'T');

// The format's traditional stream cipher, as far as the password check needs it.
class ZipCipher {
public:
    explicit ZipCipher(std::string_view password) {
        for (const char character : password) Absorb(character);
    }

    BYTE Decrypt(BYTE encrypted) {
        const DWORD seed = LOWORD(third_) | 2;
        const BYTE plain = encrypted ^ (seed * (seed ^ 1) >> 8);
        Absorb(plain);
        return plain;
    }

private:
    // zlib inverts the register before and after; the cipher does not.
    static DWORD CrcStep(DWORD crc, BYTE byte) { return ~crc32(~crc, &byte, 1); }

    void Absorb(BYTE plain) {
        first_ = CrcStep(first_, plain);
        second_ = (second_ + LOBYTE(first_)) * 134775813 + 1;
        third_ = CrcStep(third_, second_ >> 24);
    }

    DWORD first_ = 0x12345678;
    DWORD second_ = 0x23456789;
    DWORD third_ = 0x34567890;
};

DWORD AttributesOf(const unz_file_info64& header) {
    constexpr BYTE kDosHosts[] = {0, 7, 11, 14};
    constexpr DWORD kDosAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                     FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_ARCHIVE;
    if (std::ranges::count(kDosHosts, HIBYTE(header.version))) return header.external_fa & kDosAttributes;

    constexpr WORD kUnixDirectory = 040000;
    constexpr WORD kUnixOwnerWrites = 0200;
    const WORD mode = HIWORD(header.external_fa);
    return FILE_ATTRIBUTE_ARCHIVE | (mode & kUnixDirectory ? FILE_ATTRIBUTE_DIRECTORY : 0) |
           (mode & kUnixOwnerWrites ? 0 : FILE_ATTRIBUTE_READONLY);
}

// Zero for a date that does not exist.
FILETIME LocalDosTimeToFileTime(DWORD dateAndTime) {
    FILETIME local{};
    FILETIME utc{};
    if (DosDateTimeToFileTime(HIWORD(dateAndTime), LOWORD(dateAndTime), &local)) LocalFileTimeToFileTime(&local, &utc);
    return utc;
}

FILETIME UnixTimeToFileTime(std::int32_t seconds) {
    const ULONGLONG ticks = (seconds + 11'644'473'600) * 10'000'000;
    return {static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

// The data of a block of the extra field, cut to what is there; empty when there is no such block.
ByteSpan FindExtraBlock(ByteSpan extra, WORD id) {
    struct BlockHeader {
        WORD id;
        WORD size;
    };
    while (const auto header = ReadAt<BlockHeader>(extra, 0)) {
        extra = extra.subspan(sizeof(BlockHeader));
        const size_t size = std::min<size_t>(header->size, extra.size());
        if (header->id == id) return extra.first(size);
        extra = extra.subspan(size);
    }
    return {};
}

// A byte of flags, then one Unix time for each flag that is set.
void ReadExtendedTimestamp(ByteSpan block, ZipEntryInfo& entry) {
    unsigned flags = ReadAt<BYTE>(block, 0).value_or(0);
    size_t offset = 1;
    for (FILETIME* time : {&entry.writeTime, &entry.accessTime, &entry.creationTime}) {
        const auto seconds = ReadAt<std::int32_t>(block, offset);
        if (seconds && (flags & 1)) {
            *time = UnixTimeToFileTime(*seconds);
            offset += sizeof *seconds;
        }
        flags >>= 1;
    }
}

int Saturated(ZPOS64_T size) {
    return std::min<ZPOS64_T>(size, INT_MAX);
}

}  // namespace

std::string_view MakeZipNameSafe(std::string_view name) {
    for (size_t start = 0; start < name.size();) {
        const size_t end = std::min(name.find_first_of("\\/", start), name.size());
        if (start == 0 && name.size() >= 2 && name[1] == ':') {
            name.remove_prefix(2);
        } else if (end == 0 || name.substr(start, end - start) == "..") {
            name.remove_prefix(std::min(end + 1, name.size()));
            start = 0;
        } else {
            start = end + 1;
        }
    }
    return name;
}

ZipEntryInfo DescribeZipEntry(int index, const unz_file_info64& header, std::string_view name, ByteSpan localExtra) {
    const FILETIME time = LocalDosTimeToFileTime(header.dosDate);
    ZipEntryInfo entry{.index = index,
                       .attributes = AttributesOf(header),
                       .accessTime = time,
                       .creationTime = time,
                       .writeTime = time,
                       .compressedSize = Saturated(header.compressed_size),
                       .uncompressedSize = Saturated(header.uncompressed_size),
                       .encrypted = (header.flag & kIsEncrypted) != 0};
    // Cut first: cutting a safe name could leave it ending in "..".
    MakeZipNameSafe(name.substr(0, sizeof entry.name - 1)).copy(entry.name, sizeof entry.name - 1);
    ReadExtendedTimestamp(FindExtraBlock(localExtra, kExtendedTimestampId), entry);
    return entry;
}

bool ZipPasswordFits(std::string_view password, const ZipEncryptionHeader& encrypted, const unz_file_info64& header) {
    ZipCipher cipher{password};
    BYTE last = 0;
    for (const BYTE byte : encrypted) last = cipher.Decrypt(byte);
    return last == HIBYTE(header.flag & kHasDataDescriptor ? LOWORD(header.dosDate) : HIWORD(header.crc));
}

}  // namespace quilvo
