#include <windows.h>

#include <array>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <span>

#include "resources/kit_decoders.h"

// These two must follow <cstdio>, and in this order.
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace quilvo {
namespace {

// Encoders write about ten. Each scan is a pass over the whole image, so a small file of thousands takes minutes.
constexpr int kMaxScans = 64;

// A pixel of ink, as libjpeg gives it: cyan, magenta, yellow and black.
using Inks = std::array<JSAMPLE, 4>;
static_assert(sizeof(Inks) == sizeof(RGBQUAD));

// Each ink takes its share of the light that the black leaves. An inverted file holds for each ink the light it lets
// through, 255 for none laid down.
void InksToColours(std::span<RGBQUAD> row, bool inverted) {
    constexpr int kFull = 255;
    for (RGBQUAD& pixel : row) {
        Inks light = std::bit_cast<Inks>(pixel);
        if (!inverted) {
            for (JSAMPLE& value : light) value = static_cast<JSAMPLE>(kFull - value);
        }
        const auto through = [&](JSAMPLE ink) { return static_cast<BYTE>((ink * light[3] + kFull / 2) / kFull); };
        pixel = {through(light[2]), through(light[1]), through(light[0]), kOpaque};
    }
}

// An error leaves libjpeg by longjmp, so whatever needs destroying is a member here and not a local of Read.
class JpegReader : Pinned {
public:
    JpegReader() {
        jpeg_.err = jpeg_std_error(&errors_);
        jpeg_.client_data = this;
        errors_.error_exit = Fail;
        errors_.emit_message = OnMessage;
        progress_.progress_monitor = OnProgress;
    }

    ~JpegReader() { jpeg_destroy_decompress(&jpeg_); }

    PixelImage Decode(ByteSpan bytes) {
        if (setjmp(failure_)) return {};
        Read(bytes);
        return std::move(image_);
    }

private:
    static JpegReader& ReaderOf(j_common_ptr jpeg) { return *static_cast<JpegReader*>(jpeg->client_data); }
    static void Fail(j_common_ptr jpeg) { std::longjmp(ReaderOf(jpeg).failure_, 1); }

    // libjpeg only warns of missing or corrupt data, and makes up the pixels. A few warnings are mere pedantry.
    static void OnMessage(j_common_ptr jpeg, int level) {
        const int code = jpeg->err->msg_code;
        const bool harmless = level >= 0 || code == JWRN_EXTRANEOUS_DATA || code == JWRN_JFIF_MAJOR ||
                              code == JWRN_ADOBE_XFORM || code == JWRN_NOT_SEQUENTIAL;
        if (!harmless) Fail(jpeg);
    }

    static void OnProgress(j_common_ptr jpeg) {
        if (ReaderOf(jpeg).jpeg_.input_scan_number > kMaxScans) Fail(jpeg);
    }

    void Read(ByteSpan bytes) {
        jpeg_create_decompress(&jpeg_);
        jpeg_.progress = &progress_;
        jpeg_mem_src(&jpeg_, bytes.data(), bytes.size());
        jpeg_read_header(&jpeg_, TRUE);
        image_ = PixelImage{jpeg_.image_width, jpeg_.image_height};
        if (image_.IsEmpty()) return;

        // libjpeg makes no colours from a printer's inks, only the inks themselves (undoing YCCK on the way), four
        // bytes a pixel like ours, so they are converted in place. Adobe's programs store the inks inverted and mark
        // their files; a file without that marker holds them as they are.
        const bool inks = jpeg_.jpeg_color_space == JCS_CMYK || jpeg_.jpeg_color_space == JCS_YCCK;
        const bool inverted = inks && jpeg_.saw_Adobe_marker;
        jpeg_.out_color_space = inks ? JCS_CMYK : JCS_EXT_BGRA;
        jpeg_start_decompress(&jpeg_);
        for (int y = 0; y < image_.GetBounds().Height(); ++y) {
            const std::span<RGBQUAD> pixels = image_.Row(y);
            auto* row = reinterpret_cast<JSAMPLE*>(pixels.data());
            jpeg_read_scanlines(&jpeg_, &row, 1);
            if (inks) InksToColours(pixels, inverted);
        }
    }

    jpeg_decompress_struct jpeg_{};
    jpeg_error_mgr errors_{};
    jpeg_progress_mgr progress_{};
    std::jmp_buf failure_{};
    PixelImage image_;
};

}  // namespace

PixelImage DecodeJpeg(ByteSpan bytes) {
    return JpegReader{}.Decode(bytes);
}

}  // namespace quilvo
