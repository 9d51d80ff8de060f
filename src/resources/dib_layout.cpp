#include "resources/dib_layout.h"

#include <algorithm>
#include <cstdlib>

namespace quilvo {
namespace {

constexpr size_t kColorMasksSize = 3 * sizeof(DWORD);

// Any version of the header, as the common one.
std::optional<BITMAPINFOHEADER> ReadHeader(ByteSpan bytes) {
    const auto core = ReadAt<BITMAPCOREHEADER>(bytes, 0);
    if (core && core->bcSize == sizeof(BITMAPCOREHEADER)) {
        BITMAPINFOHEADER header = DibHeader(core->bcWidth, core->bcHeight, core->bcBitCount);
        header.biSize = core->bcSize;
        header.biPlanes = core->bcPlanes;
        return header;
    }
    const auto header = ReadAt<BITMAPINFOHEADER>(bytes, 0);
    if (!header || header->biSize < sizeof(BITMAPINFOHEADER) || header->biSize > sizeof(BITMAPV5HEADER)) return {};
    return header;
}

bool IsKnownFormat(const BITMAPINFOHEADER& header) {
    const int bits = header.biBitCount;
    switch (header.biCompression) {
    case BI_RGB: return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case BI_RLE4: return bits == 4 && header.biHeight > 0 && header.biSizeImage > 0;
    case BI_RLE8: return bits == 8 && header.biHeight > 0 && header.biSizeImage > 0;
    case BI_BITFIELDS: return bits == 16 || bits == 32;
    default: return false;
    }
}

ULONGLONG InfoSize(const BITMAPINFOHEADER& header) {
    ULONGLONG colors = header.biClrUsed;
    if (colors == 0 && header.biBitCount <= 8) colors = 1U << header.biBitCount;
    const size_t colorSize = header.biSize == sizeof(BITMAPCOREHEADER) ? sizeof(RGBTRIPLE) : sizeof(RGBQUAD);
    // The later headers have the masks inside them, in the same place.
    const size_t masksEnd = header.biCompression == BI_BITFIELDS ? sizeof header + kColorMasksSize : 0;
    return std::max<size_t>(header.biSize, masksEnd) + colors * colorSize;
}

}  // namespace

std::optional<DibLayout> ReadDibLayout(ByteSpan bytes) {
    const auto header = ReadHeader(bytes);
    if (!header || header->biPlanes != 1 || !IsKnownFormat(*header)) return {};
    const LONGLONG height = std::llabs(header->biHeight);
    if (!IsSaneImageSize(header->biWidth, height) || !Holds(bytes, 0, InfoSize(*header))) return {};

    const bool encoded = header->biCompression == BI_RLE4 || header->biCompression == BI_RLE8;
    const size_t rowsSize = DibStride(header->biWidth, header->biBitCount) * static_cast<size_t>(height);
    return DibLayout{.width = header->biWidth,
                     .height = static_cast<int>(height),
                     .bitCount = header->biBitCount,
                     .runLengthEncoded = encoded,
                     .infoSize = static_cast<size_t>(InfoSize(*header)),
                     .pixelSize = encoded ? header->biSizeImage : rowsSize};
}

}  // namespace quilvo
