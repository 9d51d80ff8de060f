#include "resources/gif_decoder.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "resources/dib_layout.h"
#include "resources/gif_lzw.h"

namespace quilvo {
namespace {

constexpr BYTE kExtensionIntroducer = '!';
constexpr BYTE kImageSeparator = ',';
constexpr BYTE kGraphicControlLabel = 0xF9;

// Bits of the packed fields.
constexpr BYTE kHasPalette = 0x80;
constexpr BYTE kInterlaced = 0x40;
constexpr BYTE kPaletteSizeBits = 0x07;
constexpr BYTE kHasTransparency = 0x01;

#pragma pack(push, 1)
struct FileHeader {
    char signature[6];
    WORD width;
    WORD height;
    BYTE flags;
    BYTE backgroundIndex;
    BYTE aspectRatio;
};

struct GraphicControl {
    BYTE flags;
    WORD delay;
    BYTE transparentIndex;

    GifDisposal Disposal() const { return static_cast<GifDisposal>(flags >> 2 & 7); }
    bool IsTransparent(BYTE index) const { return flags & kHasTransparency && index == transparentIndex; }
};

struct ImageDescriptor {
    WORD left;
    WORD top;
    WORD width;
    WORD height;
    BYTE flags;
};
#pragma pack(pop)

template <class T>
std::optional<T> Read(ByteSpan& bytes) {
    return ReadAt<T>(Take(bytes, sizeof(T)), 0);
}

bool IsGifSignature(std::string_view signature) {
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    const auto is = [&](std::string_view version) { return std::ranges::equal(signature, version, {}, lower); };
    return is("gif87a") || is("gif89a");
}

size_t OffsetOf(const GifDecoder& decoder, int x, int y) {
    return y * DibStride(decoder.screen.Width(), 8) + x;
}

void ClearScreen(GifDecoder& decoder) {
    std::ranges::fill(decoder.pixels, decoder.backgroundIndex);
}

void CopyArea(const GifDecoder& decoder, const Rect& area, const Buffer<BYTE>& from, const Buffer<BYTE>& to) {
    for (int y = area.top; y < area.bottom; ++y) {
        const size_t offset = OffsetOf(decoder, area.left, y);
        std::copy_n(from.data() + offset, area.Width(), to.data() + offset);
    }
}

void CreateImage(GifDecoder& decoder) {
    if (!IsSaneImageSize(decoder.screen.Width(), decoder.screen.Height())) return;
    decoder.saved = Buffer<BYTE>(OffsetOf(decoder, 0, decoder.screen.Height()));
    decoder.pixels = Buffer<BYTE>(decoder.saved.size());
}

// A palette, global or local, replaces the current one for good and clears the screen.
void ReadPalette(GifDecoder& decoder, BYTE flags) {
    if (!(flags & kHasPalette)) return;
    const size_t count = 2U << (flags & kPaletteSizeBits);
    const ByteSpan table = Take(decoder.unread, 3 * count);
    if (table.size() < 3 * count) return;
    for (size_t i = 0; i < count; ++i) decoder.palette[i] = {table[3 * i + 2], table[3 * i + 1], table[3 * i], 0};
    if (!decoder.HasImage()) CreateImage(decoder);
    ClearScreen(decoder);
}

// Reads up to the next image descriptor, and gives what the extensions on the way say about that image.
std::optional<GraphicControl> FindImage(ByteSpan& bytes) {
    GraphicControl control{};
    auto introducer = Read<BYTE>(bytes);
    for (; introducer == kExtensionIntroducer; introducer = Read<BYTE>(bytes)) {
        const auto label = Read<BYTE>(bytes);
        ByteSpan block = TakeSubBlock(bytes);
        if (label == kGraphicControlLabel) control = ReadAt<GraphicControl>(block, 0).value_or(GraphicControl{});
        while (!block.empty()) block = TakeSubBlock(bytes);
    }
    return introducer == kImageSeparator ? std::optional{control} : std::nullopt;
}

// Lays a frame's colour indexes on the screen in the order of the file, dropping those that fall outside.
class FrameWriter {
public:
    FrameWriter(GifDecoder& decoder, const Rect& frame, bool interlaced, const GraphicControl& control)
        : decoder_(decoder), frame_(frame), control_(control), x_(frame.left), y_(frame.top) {
        passes_ = interlaced ? std::span<const Pass>{kInterlacedPasses} : kPlainPass;
    }

    bool IsComplete() const { return passes_.empty() || frame_.IsEmpty(); }

    void Write(ByteSpan indexes) {
        while (!indexes.empty() && !IsComplete()) {
            const ByteSpan run = Take(indexes, frame_.right - x_);
            if (decoder_.screen.Contains({x_, y_})) WriteVisible(run);
            x_ += static_cast<int>(run.size());
            if (x_ == frame_.right) NextRow();
        }
    }

private:
    struct Pass {
        int firstRow;
        int step;
    };
    static constexpr Pass kPlainPass[] = {{0, 1}};
    static constexpr Pass kInterlacedPasses[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};

    void WriteVisible(ByteSpan run) const {
        BYTE* pixel = decoder_.pixels.data() + OffsetOf(decoder_, x_, y_);
        for (const BYTE index : Take(run, decoder_.screen.right - x_)) {
            if (!control_.IsTransparent(index)) *pixel = index;
            ++pixel;
        }
    }

    void NextRow() {
        x_ = frame_.left;
        y_ += passes_.front().step;
        while (y_ >= frame_.bottom) {
            passes_ = passes_.subspan(1);
            if (passes_.empty()) return;
            y_ = frame_.top + passes_.front().firstRow;
        }
    }

    GifDecoder& decoder_;
    Rect frame_;
    GraphicControl control_;
    std::span<const Pass> passes_;  // the current one first
    int x_;
    int y_;
};

void DisposeOfPreviousFrame(GifDecoder& decoder) {
    if (decoder.previousDisposal == GifDisposal::ClearScreen) ClearScreen(decoder);
    if (decoder.previousDisposal == GifDisposal::RestorePrevious) {
        CopyArea(decoder, decoder.previousFrame, decoder.saved, decoder.pixels);
    }
}

void DecodeFrame(GifDecoder& decoder, const ImageDescriptor& image, const GraphicControl& control) {
    const Rect frame = Rect::FromSize(image.left, image.top, image.width, image.height);
    const Rect visible = frame.Intersection(decoder.screen);
    DisposeOfPreviousFrame(decoder);
    if (control.Disposal() == GifDisposal::RestorePrevious) CopyArea(decoder, visible, decoder.pixels, decoder.saved);

    GifLzwReader reader{decoder.unread};
    FrameWriter writer{decoder, frame, (image.flags & kInterlaced) != 0, control};
    while (!writer.IsComplete()) {
        const ByteSpan indexes = reader.Next();
        if (indexes.empty()) break;
        writer.Write(indexes);
    }
    decoder.unread = reader.Finish();

    decoder.previousFrame = visible;
    decoder.previousDisposal = control.Disposal();
    // The image is drawn opaquely, and what is transparent shows white.
    if (control.flags & kHasTransparency) decoder.palette[control.transparentIndex] = {255, 255, 255, 0};
}

}  // namespace

bool GifDecoderOpen(GifDecoder& decoder, ByteSpan bytes) {
    decoder = {};
    const auto header = Read<FileHeader>(bytes);
    if (!header || !IsGifSignature({header->signature, sizeof header->signature})) return false;
    decoder.screen = Rect(0, 0, header->width, header->height);
    decoder.backgroundIndex = header->backgroundIndex;
    decoder.unread = bytes;
    ReadPalette(decoder, header->flags);
    decoder.blocks = decoder.unread;
    return true;
}

bool GifDecoderNextFrame(GifDecoder& decoder) {
    const auto control = FindImage(decoder.unread);
    const auto image = control ? Read<ImageDescriptor>(decoder.unread) : std::nullopt;
    if (image) ReadPalette(decoder, image->flags);
    if (image && decoder.HasImage()) {
        DecodeFrame(decoder, *image, *control);
    } else {
        decoder.unread = {};
    }
    return image.has_value();
}

void GifDecoderRewind(GifDecoder& decoder) {
    decoder.unread = decoder.blocks;
    decoder.previousDisposal = GifDisposal::None;
    ClearScreen(decoder);
}

void GifDecoderDraw(const GifDecoder& decoder, HDC dc, POINT at) {
    if (!decoder.HasImage() || !dc) return;
    const auto [width, height] = decoder.screen.Size();
    const struct {
        BITMAPINFOHEADER header;
        decltype(GifDecoder::palette) colors;
    } info{DibHeader(width, -height, 8), decoder.palette};
    SetDIBitsToDevice(dc, at.x, at.y, width, height, 0, 0, 0, height, decoder.pixels.data(),
                      reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS);
}

}  // namespace quilvo
