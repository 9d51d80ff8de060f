#include <windows.h>

#include <csetjmp>
#include <cstdio>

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

        jpeg_.out_color_space = JCS_EXT_BGRA;
        jpeg_start_decompress(&jpeg_);
        for (int y = 0; y < image_.GetBounds().Height(); ++y) {
            auto* row = reinterpret_cast<JSAMPLE*>(image_.Row(y).data());
            jpeg_read_scanlines(&jpeg_, &row, 1);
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
