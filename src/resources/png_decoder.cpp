#include <png.h>

#include <csetjmp>
#include <cstring>

#include "resources/kit_decoders.h"

namespace quilvo {
namespace {

// libpng reports an error by longjmp, so whatever needs destroying is a member here and not a local of Read.
class PngReader : Pinned {
public:
    explicit PngReader(ByteSpan bytes) : unread_(bytes) {}
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }

    PixelImage Decode() {
        if (!info_) return {};
        if (setjmp(png_jmpbuf(png_))) return {};
        Read();
        return std::move(image_);
    }

private:
    static void OnError(png_struct* png, const char*) { png_longjmp(png, 1); }
    static void OnWarning(png_struct*, const char*) {}

    static void OnRead(png_struct* png, png_byte* buffer, size_t count) {
        ByteSpan& unread = *static_cast<ByteSpan*>(png_get_io_ptr(png));
        if (count > unread.size()) png_longjmp(png, 1);
        std::memcpy(buffer, unread.data(), count);
        unread = unread.subspan(count);
    }

    void Read() {
        png_set_read_fn(png_, &unread_, OnRead);
        // Skips every optional chunk but transparency: colours stay as stored, to match the skin's other colours,
        // and no compressed text or profile is inflated.
        png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
        png_read_info(png_, info_);
        image_ = PixelImage{png_get_image_width(png_, info_), png_get_image_height(png_, info_)};
        if (image_.IsEmpty()) return;

        png_set_expand(png_);
        png_set_scale_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_bgr(png_);
        png_set_add_alpha(png_, kOpaque, PNG_FILLER_AFTER);
        const int passes = png_set_interlace_handling(png_);
        png_read_update_info(png_, info_);
        for (int pass = 0; pass < passes; ++pass) {
            for (int y = 0; y < image_.GetBounds().Height(); ++y) {
                png_read_row(png_, reinterpret_cast<png_byte*>(image_.Row(y).data()), nullptr);
            }
        }
    }

    ByteSpan unread_;
    png_struct* png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    png_info* info_ = png_create_info_struct(png_);
    PixelImage image_;
};

}  // namespace

PixelImage DecodePng(ByteSpan bytes) {
    return PngReader{bytes}.Decode();
}

}  // namespace quilvo
