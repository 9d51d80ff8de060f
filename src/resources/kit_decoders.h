// The image kit's decoders. Each gives pixels with straight alpha, or an empty image for bytes that are damaged or
// not of its format. None prints anything or ends the process.
#pragma once

#include "resources/bytes.h"
#include "resources/pixel_image.h"

namespace quilvo {

PixelImage DecodePng(ByteSpan bytes);
PixelImage DecodeJpeg(ByteSpan bytes);
// The first image of the file.
PixelImage DecodeIco(ByteSpan bytes);

}  // namespace quilvo
