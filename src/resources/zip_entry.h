// What a ZIP entry's headers mean on Windows, and whether a password fits it.
#pragma once

#include <minizip/unzip.h>

#include <array>
#include <string_view>

#include "resources/bytes.h"
#include "resources/zip_archive.h"

namespace quilvo {

// In the flags of an entry's header.
inline constexpr uLong kIsEncrypted = 1 << 0;

// What an encrypted entry's data begins with.
using ZipEncryptionHeader = std::array<BYTE, 12>;

// Drops a drive, leading separators, and everything up to and including the last "..".
std::string_view MakeZipNameSafe(std::string_view name);

ZipEntryInfo DescribeZipEntry(int index, const unz_file_info64& header, std::string_view name, ByteSpan localExtra);

// minizip decrypts with whatever it is given. One wrong password in 256 passes this check too, and then fails the CRC.
bool ZipPasswordFits(std::string_view password, const ZipEncryptionHeader& encrypted, const unz_file_info64& header);

}  // namespace quilvo
