#include "resources/zip_reader.h"

#include <array>

#include "resources/zip_entry.h"

namespace quilvo {
namespace {

constexpr uLong kStored = 0;
// Deflate cannot pack tighter than this.
constexpr ULONGLONG kMaxDeflateRatio = 1032;

bool IsSeparator(char character) {
    return character == '\\' || character == '/';
}

bool IsAbsolute(const char* path) {
    return IsSeparator(path[0]) || (path[0] && path[1] == ':');
}

bool IsFolder(const char* path) {
    const DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Creates every folder that a separator follows. The trail byte of a double-byte character can look like one.
void EnsureDirectory(const char* path) {
    for (const char* next = path; *next; next = CharNextA(next)) {
        if (IsSeparator(*next) && next != path) CreateDirectoryA(std::string{path, next}.c_str(), nullptr);
    }
}

// With a separator at its end. Windows takes a doubled one for a single one.
std::string CurrentFolder() {
    char folder[MAX_PATH];
    const DWORD length = GetCurrentDirectoryA(std::size(folder), folder);
    return std::string{length > 0 && length < std::size(folder) ? folder : "."} + '/';
}

}  // namespace

CZipReader::CZipReader(const char* password) : rootFolder_(CurrentFolder()) {
    if (password) password_ = password;
}

ZipResult CZipReader::Open(const void* source, DWORD length, ZipKind kind) {
    if (archive_) return ZIP_ERR_OPEN;
    if (const ZipResult failure = source_.Open(source, length, kind)) return failure;
    zlib_filefunc64_def callbacks = source_.Callbacks();
    archive_.Reset(unzOpen2_64("", &callbacks));
    return archive_ && ListEntries() ? ZIP_OK : ZIP_ERR_NOFILE;
}

// One walk shows that the declared number of entries is true, and lets each be reached directly afterwards.
bool CZipReader::ListEntries() {
    unz_global_info64 info{};
    if (unzGetGlobalInfo64(archive_, &info) != UNZ_OK) return false;
    while (entries_.size() < info.number_entry) {
        if ((entries_.empty() ? unzGoToFirstFile(archive_) : unzGoToNextFile(archive_)) != UNZ_OK) return false;
        unzGetFilePos64(archive_, &entries_.emplace_back());
    }
    return true;
}

ZipResult CZipReader::GetEntry(int index, ZipEntryInfo& entry) {
    if (index == kNone) {
        CloseEntry();
        entry = {.index = static_cast<int>(entries_.size())};
        return ZIP_OK;
    }
    if (const ZipResult failure = LocateEntry(index)) return failure;
    entry = located_;
    return ZIP_OK;
}

ZipResult CZipReader::ExtractToMemory(int index, std::span<BYTE> buffer) {
    if (index == kNone || index != openEntry_) {
        if (const ZipResult failure = OpenEntry(index)) return failure;
    }
    DWORD count = 0;
    return ReadEntry(buffer, count);
}

ZipResult CZipReader::ExtractToHandle(int index, HANDLE file) {
    if (const ZipResult failure = OpenEntry(index)) return failure;
    return located_.attributes & FILE_ATTRIBUTE_DIRECTORY ? ZIP_OK : CopyEntry(file);
}

// The entry is opened first, so that a wrong password does not cost the file that is already there.
ZipResult CZipReader::ExtractToFile(int index, const char* name) {
    if (const ZipResult failure = OpenEntry(index)) return failure;
    const std::string path = IsAbsolute(name) ? name : rootFolder_ + name;
    if (located_.attributes & FILE_ATTRIBUTE_DIRECTORY) {
        EnsureDirectory((path + '/').c_str());
        return IsFolder(path.c_str()) ? ZIP_OK : ZIP_ERR_NOFILE;
    }
    EnsureDirectory(path.c_str());
    const KernelHandle file =
        OwnFile(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, located_.attributes, nullptr));
    return file ? CopyEntry(file) : ZIP_ERR_NOFILE;
}

ZipResult CZipReader::ExtractWhole(int index, Buffer<BYTE>& bytes) {
    if (const ZipResult failure = OpenEntry(index)) return failure;
    const ULONGLONG size = header_.uncompressed_size;
    if (size > kMaxFileSize || header_.compressed_size > source_.Length()) return ZIP_ERR_CORRUPT;
    if (size / kMaxDeflateRatio > header_.compressed_size) return ZIP_ERR_CORRUPT;
    bytes = Buffer<BYTE>(size);
    return bytes.size() == size ? ExtractToMemory(index, bytes) : ZIP_ERR_READ;
}

// Makes an entry minizip's current one, and reads both of its headers.
ZipResult CZipReader::LocateEntry(int index) {
    if (index < 0 || index >= std::ssize(entries_)) return ZIP_ERR_ARGS;
    CloseEntry();
    if (index == located_.index) return ZIP_OK;
    located_.index = kNone;

    char name[MAX_PATH]{};
    if (unzGoToFilePos64(archive_, &entries_[index]) != UNZ_OK ||
        unzGetCurrentFileInfo64(archive_, &header_, name, sizeof name - 1, nullptr, 0, nullptr, 0) != UNZ_OK) {
        return ZIP_ERR_READ;
    }

    if (unzOpenCurrentFile2(archive_, nullptr, nullptr, /*raw=*/TRUE) != UNZ_OK) return ZIP_ERR_LOCALHEADER;
    dataOffset_ = unzGetCurrentFileZStreamPos64(archive_);
    // minizip's own reading of the extra field forgets whatever precedes the archive in its file.
    std::vector<BYTE> extra(std::max(unzGetLocalExtrafield(archive_, nullptr, 0), 0));
    unzCloseCurrentFile(archive_);
    if (source_.Read(dataOffset_ - extra.size(), extra) != extra.size()) return ZIP_ERR_READ;

    located_ = DescribeZipEntry(index, header_, name, extra);
    return ZIP_OK;
}

ZipResult CZipReader::OpenEntry(int index) {
    if (const ZipResult failure = LocateEntry(index)) return failure;
    // minizip would hand out bzip2 data as it is stored, and call that a success.
    if (header_.compression_method != kStored && header_.compression_method != Z_DEFLATED) return ZIP_ERR_CORRUPT;

    // It would also "decrypt" an entry that is not encrypted, when it is given a password.
    const bool encrypted = header_.flag & kIsEncrypted;
    if (encrypted) {
        ZipEncryptionHeader start;
        if (source_.Read(dataOffset_, start) != start.size()) return ZIP_ERR_CORRUPT;
        if (!password_ || !ZipPasswordFits(*password_, start, header_)) return ZIP_ERR_PASSWORD;
    }
    if (unzOpenCurrentFilePassword(archive_, encrypted ? password_->c_str() : nullptr) != UNZ_OK) {
        return ZIP_ERR_CORRUPT;
    }
    openEntry_ = index;
    return ZIP_OK;
}

// The entry stays open only with ZIP_MORE.
ZipResult CZipReader::ReadEntry(std::span<BYTE> buffer, DWORD& count) {
    const int read = buffer.empty() ? 0 : unzReadCurrentFile(archive_, buffer.data(), buffer.size());
    count = std::max(read, 0);
    const bool complete = unzeof(archive_) == 1;
    if (!complete && count == buffer.size()) return ZIP_MORE;
    return CloseEntry() && complete && read >= 0 ? ZIP_OK : ZIP_ERR_CORRUPT;
}

ZipResult CZipReader::CopyEntry(HANDLE file) {
    std::array<BYTE, 16384> buffer;
    ZipResult result = ZIP_MORE;
    while (result == ZIP_MORE) {
        DWORD count = 0;
        DWORD written = 0;
        result = ReadEntry(buffer, count);
        if (count > 0 && (!WriteFile(file, buffer.data(), count, &written, nullptr) || written != count)) {
            result = ZIP_ERR_WRITE;
        }
    }
    CloseEntry();
    if (result == ZIP_OK) SetFileTime(file, &located_.creationTime, &located_.accessTime, &located_.writeTime);
    return result;
}

// False when the entry was read to its end and its CRC is wrong.
bool CZipReader::CloseEntry() {
    return std::exchange(openEntry_, kNone) == kNone || unzCloseCurrentFile(archive_) == UNZ_OK;
}

}  // namespace quilvo
