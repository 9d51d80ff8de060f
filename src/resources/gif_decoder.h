// The GIF decoder composes a file's frames, one after the other, on an 8-bit image of its logical screen.
#pragma once

#include <windows.h>

#include <array>

#include "core/rect.h"
#include "resources/bytes.h"

namespace quilvo {

// What becomes of a frame before the next one is drawn. Any other value leaves it in place.
enum class GifDisposal : BYTE { None = 0, ClearScreen = 2, RestorePrevious = 3 };

// The image is plain memory, so that the timer thread decodes without touching GDI.
struct GifDecoder {
    ByteSpan blocks;  // the file after its header and global palette; borrowed
    ByteSpan unread;

    Rect screen;
    BYTE backgroundIndex = 0;
    std::array<RGBQUAD, 256> palette{};
    Buffer<BYTE> pixels;  // top-down DIB rows; empty until a palette was seen
    Buffer<BYTE> saved;   // what lay under a frame that is to be taken back

    Rect previousFrame;
    GifDisposal previousDisposal = GifDisposal::None;

    bool HasImage() const { return !pixels.empty(); }
};

// Starts over with new bytes, which must outlive their use. False when they are no GIF.
bool GifDecoderOpen(GifDecoder& decoder, ByteSpan bytes);

// Draws the next frame on the image. False at the end of the data.
bool GifDecoderNextFrame(GifDecoder& decoder);

// Goes back to before the first frame and clears the image. The palette stays.
void GifDecoderRewind(GifDecoder& decoder);

// Copies the image opaquely.
void GifDecoderDraw(const GifDecoder& decoder, HDC dc, POINT at);

}  // namespace quilvo
