#include <algorithm>
#include <cstring>

#include "resources/dib_layout.h"
#include "resources/kit_decoders.h"

namespace quilvo {
namespace {

struct IconDirectory {
    WORD reserved;
    WORD type;
    WORD count;
};

struct IconEntry {
    BYTE description[8];  // repeats what the image's own header says
    DWORD size;
    DWORD offset;
};

constexpr WORD kIconType = 1;
constexpr WORD kCursorType = 2;

// A set bit of the bottom-up mask makes a pixel transparent.
void ApplyMask(const PixelImage& image, ByteSpan mask) {
    const Rect bounds = image.GetBounds();
    for (int y = 0; y < bounds.Height(); ++y) {
        const ByteSpan bits = mask.subspan((bounds.Height() - 1 - y) * DibStride(bounds.Width(), 1));
        const auto row = image.Row(y);
        for (size_t x = 0; x < row.size(); ++x) row[x].rgbReserved = bits[x / 8] & (0x80 >> x % 8) ? 0 : kOpaque;
    }
}

// A DIB whose header counts the rows of the colours and of the one-bit mask that follows them.
PixelImage DecodeBitmapEntry(ByteSpan bytes) {
    const auto layout = ReadDibLayout(bytes);
    auto header = ReadAt<BITMAPINFOHEADER>(bytes, 0);
    if (!layout || layout->runLengthEncoded || !header || header->biSize < sizeof *header) return {};
    header->biHeight /= 2;
    const int height = header->biHeight;
    const size_t colorsSize = DibStride(layout->width, layout->bitCount) * height;
    if (height <= 0 || !Holds(bytes, layout->infoSize, colorsSize)) return {};

    const Buffer<BYTE> info(layout->infoSize);
    PixelImage image{layout->width, height};
    if (info.empty() || image.IsEmpty()) return {};
    std::memcpy(info.data(), bytes.data(), info.size());
    std::memcpy(info.data(), &*header, sizeof *header);
    if (!SetDIBits(ClientDC{nullptr}, image.GetHandle(), 0, height, bytes.data() + info.size(),
                   reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_RGB_COLORS)) {
        return {};
    }
    GdiFlush();

    // As in the shell, the mask counts only for an image without alpha.
    if (layout->bitCount == 32 && std::ranges::any_of(image.Pixels(), &RGBQUAD::rgbReserved)) return image;
    const ByteSpan mask = bytes.subspan(info.size() + colorsSize);
    if (!Holds(mask, 0, DibStride(layout->width, 1) * height)) return {};
    ApplyMask(image, mask);
    return image;
}

}  // namespace

PixelImage DecodeIco(ByteSpan bytes) {
    const auto directory = ReadAt<IconDirectory>(bytes, 0);
    const auto entry = ReadAt<IconEntry>(bytes, sizeof(IconDirectory));
    if (!directory || !entry || directory->reserved != 0 || directory->count == 0) return {};
    if ((directory->type != kIconType && directory->type != kCursorType) || !Holds(bytes, entry->offset, 0)) return {};

    // Writers often get the entry's size wrong, so the end of the file is the limit.
    const ByteSpan data = bytes.subspan(entry->offset);
    PixelImage image = DecodeBitmapEntry(data);
    return image.IsEmpty() ? DecodePng(data) : std::move(image);
}

}  // namespace quilvo
