// The archives come from make_archives.sh.
#include "resources/zip_archive.h"

#include <doctest/doctest.h>

#include <random>
#include <string>

#include "resources/zip_entry.h"
#include "support/temp_folder.h"

using namespace quilvo;

namespace {

enum PlainEntry { kText, kFolder, kStored, kEmpty, kPlainCount };

constexpr std::string_view kStoredBytes = "stored as it is";
// Fields of a local header; in the central directory they lie two bytes further on.
constexpr size_t kMethodField = 8;
constexpr size_t kSizeField = 22;

std::string Fixture(const std::string& name) {
    return test::ReadWholeFile("archives/" + name);
}

std::string TextBytes() {
    return Fixture("files/text.txt");
}

ZipArchive OpenBytes(const std::string& bytes, const char* password = nullptr) {
    return ZipArchive{ZipOpenMemory(bytes.data(), bytes.size(), password)};
}

ZipEntryInfo EntryOf(ZipHandle zip, int index) {
    ZipEntryInfo entry;
    REQUIRE(ZipGetEntry(zip, index, entry) == ZIP_OK);
    return entry;
}

std::optional<std::string> Read(ZipHandle zip, int index) {
    const auto bytes = ZipReadEntry(zip, index);
    return bytes ? std::optional{std::string{bytes->begin(), bytes->end()}} : std::nullopt;
}

ZipResult ResultOfReading(ZipHandle zip, int index) {
    const bool read = ZipReadEntry(zip, index).has_value();
    CHECK(read == (ZipLastResult == ZIP_OK));
    return ZipLastResult;
}

ZipResult ExtractTo(ZipHandle zip, int index, std::string path) {
    return ZipExtractEntry(zip, index, path.data(), 0, ZipKind::FileName);
}

KernelHandle OpenExisting(const std::string& path) {
    return OwnFile(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
}

// plain.zip with a field of its first entry changed in both headers.
template <class T>
std::string WithField(size_t field, T value) {
    std::string bytes = Fixture("plain.zip");
    for (const size_t offset : {field, bytes.find("PK\1\2") + field + 2}) {
        std::memcpy(&bytes[offset], &value, sizeof value);
    }
    return bytes;
}

bool IsMoment(const FILETIME& time, const SYSTEMTIME& moment) {
    FILETIME expected;
    return SystemTimeToFileTime(&moment, &expected) && CompareFileTime(&time, &expected) == 0;
}

}  // namespace

TEST_CASE("an archive reads the same from a file, from memory and from the middle of an open file") {
    const test::TempFolder folder;
    const std::string bytes = Fixture("plain.zip");
    const std::string prefixed = folder.Write("prefixed.bin", "a program" + bytes);
    const KernelHandle file = OpenExisting(prefixed);
    SetFilePointer(file, 9, nullptr, FILE_BEGIN);

    const ZipArchive archives[] = {ZipArchive{ZipOpenFile("archives/plain.zip")}, OpenBytes(bytes),
                                   ZipArchive{ZipOpen(file, 0, ZipKind::Handle, nullptr)},
                                   ZipArchive{ZipOpenFile(prefixed.c_str())}};
    for (const ZipArchive& zip : archives) {
        CHECK(EntryOf(zip, -1).index == kPlainCount);
        CHECK(Read(zip, kEmpty) == "");
        CHECK(Read(zip, kStored) == kStoredBytes);
        CHECK(Read(zip, kText) == TextBytes());

        const ZipEntryInfo text = EntryOf(zip, kText);
        CHECK(std::string_view{text.name} == "text.txt");
        CHECK(text.uncompressedSize == std::ssize(TextBytes()));
        CHECK(text.compressedSize < text.uncompressedSize / 2);
        CHECK(IsMoment(text.writeTime, {2020, 2, 0, 3, 4, 5, 7, 0}));
        CHECK(text.attributes == FILE_ATTRIBUTE_ARCHIVE);
        CHECK(EntryOf(zip, kFolder).attributes == (FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_DIRECTORY));
        CHECK(EntryOf(zip, kStored).attributes == (FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY));
    }
}

TEST_CASE("an archive made on DOS has DOS attributes and local times") {
    const ZipArchive zip{ZipOpenFile("archives/dos.zip")};
    CHECK(EntryOf(zip, kFolder).attributes == FILE_ATTRIBUTE_DIRECTORY);
    const FILETIME utc = EntryOf(zip, kText).creationTime;
    FILETIME local;
    FileTimeToLocalFileTime(&utc, &local);
    CHECK(IsMoment(local, {2020, 2, 0, 3, 4, 5, 8, 0}));
}

TEST_CASE("bad sources, handles, indexes and kinds each have their code") {
    CHECK(!ZipOpenFile("archives/absent.zip"));
    CHECK(ZipLastResult == ZIP_ERR_NOFILE);
    CHECK(!ZipOpen("x", 1, ZipKind{4}, nullptr));
    CHECK(ZipLastResult == ZIP_ERR_ARGS);
    CHECK(!ZipOpenFile("archives/files/text.txt"));
    CHECK(ZipLastResult == ZIP_ERR_NOFILE);

    HANDLE ends[2];
    REQUIRE(CreatePipe(&ends[0], &ends[1], nullptr, 0));
    const KernelHandle reading{ends[0]}, writing{ends[1]};
    CHECK(!ZipOpen(reading, 0, ZipKind::Handle, nullptr));
    CHECK(ZipLastResult == ZIP_ERR_SEEK);

    alignas(16) DWORD foreign[64] = {2};
    CHECK(ZipClose(nullptr) == ZIP_ERR_ARGS);
    CHECK(ZipClose(reinterpret_cast<ZipHandle>(foreign)) == ZIP_ERR_HANDLE);

    const ZipArchive zip{ZipOpenFile("archives/plain.zip")};
    ZipEntryInfo entry;
    char byte;
    CHECK(ZipGetEntry(zip, kPlainCount, entry) == ZIP_ERR_ARGS);
    CHECK(ZipGetEntry(zip, -2, entry) == ZIP_ERR_ARGS);
    CHECK(ZipExtractEntryToMemory(zip, -1, &byte, 1) == ZIP_ERR_ARGS);
    CHECK(ZipExtractEntry(zip, kText, &byte, 1, ZipKind{0}) == ZIP_ERR_ARGS);
}

TEST_CASE("an extraction into memory goes on where it stopped, unless something else was asked in between") {
    const ZipArchive zip{ZipOpenFile("archives/plain.zip")};
    std::string bytes(TextBytes().size(), '\0');
    const size_t half = bytes.size() / 2;
    CHECK(ZipExtractEntryToMemory(zip, kText, bytes.data(), 10) == ZIP_MORE);
    EntryOf(zip, kText);
    CHECK(ZipExtractEntryToMemory(zip, kText, bytes.data(), half) == ZIP_MORE);
    CHECK(ZipExtractEntryToMemory(zip, kText, bytes.data() + half, bytes.size() - half) == ZIP_OK);
    CHECK(bytes == TextBytes());
}

TEST_CASE("entries extract to files, with their folders and times") {
    const test::TempFolder folder;
    char start[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, start);
    const std::string bytes = Fixture("plain.zip");
    SetCurrentDirectoryA(folder.Path().c_str());
    const ZipArchive zip = OpenBytes(bytes);
    SetCurrentDirectoryA(start);

    const std::string path = folder.Path() + "\\a\\b\\text.txt";
    CHECK(ExtractTo(zip, kText, "a/b\\text.txt") == ZIP_OK);
    WIN32_FILE_ATTRIBUTE_DATA data{};
    GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data);
    CHECK(IsMoment(data.ftLastWriteTime, {2020, 2, 0, 3, 4, 5, 7, 0}));
    CHECK(test::ReadWholeFile(path) == TextBytes());

    CHECK(ExtractTo(zip, kFolder, folder.Path() + "\\c\\d") == ZIP_OK);
    CHECK(GetFileAttributesA((folder.Path() + "\\c\\d").c_str()) == FILE_ATTRIBUTE_DIRECTORY);
    CHECK(ExtractTo(zip, kFolder, path) == ZIP_ERR_NOFILE);
    CHECK(ExtractTo(zip, kText, "c") == ZIP_ERR_NOFILE);
    CHECK(ZipExtractEntry(zip, kText, OpenExisting(path), 0, ZipKind::Handle) == ZIP_ERR_WRITE);

    const ZipArchive locked{ZipOpenFile("archives/secret.zip")};
    CHECK(ExtractTo(locked, kText, path) == ZIP_ERR_PASSWORD);
    CHECK(test::ReadWholeFile(path) == TextBytes());
}

TEST_CASE("encrypted entries need their password, and the others ignore it") {
    const std::string bytes = Fixture("secret.zip");
    const ZipArchive zip = OpenBytes(bytes, "sesame");
    CHECK(Read(zip, 0) == TextBytes());
    CHECK(Read(zip, 1) == kStoredBytes);
    CHECK(Read(zip, 2) == kStoredBytes);

    CHECK(ResultOfReading(OpenBytes(bytes), 0) == ZIP_ERR_PASSWORD);

    // The header is random, so now and then a wrong password gets as far as the CRC.
    int refusedAtOnce = 0;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const ZipResult result = ResultOfReading(OpenBytes(bytes, std::string(3, letter).c_str()), 1);
        CHECK(result != ZIP_OK);
        refusedAtOnce += result == ZIP_ERR_PASSWORD;
    }
    CHECK(refusedAtOnce > 20);
}

TEST_CASE("a name never leaves its folder") {
    const std::pair<std::string_view, std::string_view> names[] = {{"C:\\x\\a.bmp", "x\\a.bmp"},
                                                                   {"/a.bmp", "a.bmp"},
                                                                   {"x/../a.bmp", "a.bmp"},
                                                                   {"../a.bmp", "a.bmp"},
                                                                   {"x/../../a.bmp", "a.bmp"},
                                                                   {"x\\../\\D:..\\y/a.bmp", "y/a.bmp"},
                                                                   {"x/..", ""},
                                                                   {"..x/y../a..", "..x/y../a.."}};
    for (const auto& [stored, safe] : names) CHECK(MakeZipNameSafe(stored) == safe);

    const ZipEntryInfo cut = DescribeZipEntry(0, {}, std::string(400, 'n'), {});
    CHECK(strnlen(cut.name, MAX_PATH) == MAX_PATH - 1);
}

TEST_CASE("an entry that is not what its headers say is corrupt") {
    std::string flipped = Fixture("plain.zip");
    flipped[flipped.find(kStoredBytes)] ^= 1;
    CHECK(ResultOfReading(OpenBytes(flipped), kStored) == ZIP_ERR_CORRUPT);

    const DWORD size = TextBytes().size();
    for (const DWORD declared : {0ul, size - 1, size + 1, 200'000'000ul, 0xFFFFFFF0ul}) {
        const std::string bytes = WithField(kSizeField, declared);
        const ZipArchive zip = OpenBytes(bytes);
        CHECK(EntryOf(zip, kText).uncompressedSize >= 0);
        CHECK(ResultOfReading(zip, kText) == ZIP_ERR_CORRUPT);
        CHECK(Read(zip, kStored) == kStoredBytes);
    }

    CHECK(ResultOfReading(OpenBytes(WithField<WORD>(kMethodField, Z_BZIP2ED)), kText) == ZIP_ERR_CORRUPT);
    CHECK(ResultOfReading(OpenBytes(Fixture("plain.zip").replace(0, 2, "??")), kText) == ZIP_ERR_LOCALHEADER);
}

TEST_CASE("damaged headers never yield other bytes") {
    const std::string original = Fixture("plain.zip");
    const size_t from = original.find("PK\3\4", original.find(kStoredBytes) - 200);
    std::minstd_rand random{1};
    for (int round = 0; round < 500; ++round) {
        std::string bytes = original;
        for (int i = 0; i < 3; ++i) bytes[from + random() % (bytes.size() - from)] = static_cast<char>(random());
        const ZipArchive zip = OpenBytes(bytes);
        CHECK(Read(zip, kStored).value_or(std::string{kStoredBytes}) == kStoredBytes);
        Read(zip, kEmpty);
    }
}
