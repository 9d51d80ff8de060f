// Checks the header of a device-independent bitmap. GDI takes a header at its word and reads as far as that says.
#pragma once

#include <windows.h>

#include <optional>

#include "resources/bytes.h"

namespace quilvo {

// Whether an image of this size is worth allocating in a 32-bit process: at most 128 MB as 32-bit pixels.
constexpr bool IsSaneImageSize(LONGLONG width, LONGLONG height) {
    constexpr int kMaxSide = 32767;
    constexpr int kMaxPixels = 1 << 25;
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

// The bytes in a row, which is padded to a multiple of four.
constexpr size_t DibStride(int width, int bitCount) {
    return (static_cast<size_t>(width) * bitCount + 31) / 32 * 4;
}

// Describes an uncompressed DIB; a negative height makes it top-down.
constexpr BITMAPINFOHEADER DibHeader(int width, int height, WORD bitCount) {
    return {sizeof(BITMAPINFOHEADER), width, height, 1, bitCount, BI_RGB, 0, 0, 0, 0, 0};
}

struct DibLayout {
    int width;
    int height;  // positive, whichever way the rows run
    int bitCount;
    bool runLengthEncoded;
    size_t infoSize;  // the header, the colour masks and the colour table
    size_t pixelSize;
};

// Nothing unless the bytes begin with a sound header and its whole colour table. The pixels are the caller's to find.
std::optional<DibLayout> ReadDibLayout(ByteSpan bytes);

}  // namespace quilvo
