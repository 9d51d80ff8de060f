#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "image_testing.h"

// libjpeg needs <cstdio> before it.
#include <jpeglib.h>

namespace quilvo::test {
namespace {

bool IsNear(COLORREF a, COLORREF b, int tolerance) {
    return std::max({std::abs(GetRValue(a) - GetRValue(b)), std::abs(GetGValue(a) - GetGValue(b)),
                     std::abs(GetBValue(a) - GetBValue(b))}) <= tolerance;
}

bool HasQuarters(const CSkinImage& image, const std::array<COLORREF, 4>& quarters, int tolerance) {
    if (image.IsEmpty()) return false;
    const Picture picture = Render(image);
    const int half = picture.Width() / 2;
    for (int y = 0; y < 2 * half; ++y) {
        for (int x = 0; x < 2 * half; ++x) {
            if (!IsNear(picture.At(x, y), quarters[y / half * 2 + x / half], tolerance)) return false;
        }
    }
    return true;
}

// Cyan, magenta, yellow and black, as much of each as is laid down.
using Inks = std::array<JSAMPLE, 4>;

// A JPEG of 16 by 16 in four flat quarters of ink, as programs for print write one. With Adobe's marker it is
// CMYK or YCCK, and holds each ink inverted as Adobe's own programs store it; without the marker it is plain CMYK.
std::string InkJpeg(const std::array<Inks, 4>& quarters, J_COLOR_SPACE stored, bool adobe) {
    constexpr int kSide = 16;
    jpeg_error_mgr errors{};
    jpeg_compress_struct jpeg{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &out, &size);

    jpeg.image_width = jpeg.image_height = kSide;
    jpeg.input_components = 4;
    jpeg.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&jpeg);
    jpeg_set_colorspace(&jpeg, stored);
    jpeg.write_Adobe_marker = adobe ? TRUE : FALSE;
    jpeg_set_quality(&jpeg, 100, TRUE);
    // Each quarter is then one block of its own, so that no colour bleeds into the next.
    for (int i = 0; i < jpeg.num_components; ++i) jpeg.comp_info[i].h_samp_factor = jpeg.comp_info[i].v_samp_factor = 1;

    jpeg_start_compress(&jpeg, TRUE);
    std::array<JSAMPLE, 4 * kSide> row{};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const Inks& inks = quarters[y / (kSide / 2) * 2 + x / (kSide / 2)];
            for (size_t i = 0; i < inks.size(); ++i) row[4 * x + i] = adobe ? 255 - inks[i] : inks[i];
        }
        JSAMPROW rows = row.data();
        jpeg_write_scanlines(&jpeg, &rows, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::string bytes(reinterpret_cast<const char*>(out), size);
    std::free(out);
    return bytes;
}

template <class T>
std::string Patched(std::string bytes, size_t offset, T value) {
    std::memcpy(&bytes.at(offset), &value, sizeof value);
    return bytes;
}

TEST_CASE("every format decodes to its colours and its transparency, from a file and from memory") {
    constexpr COLORREF kShaded = RGB(50, 50, 50);  // the ground under half-transparent black
    const struct {
        std::array<COLORREF, 4> quarters;
        int tolerance;
        std::vector<std::string> files;
    } cases[] = {
        {{kBlack, kWhite, kWhite, kBlack}, 0, {"grey1.png", "grey2.png", "grey4.png", "grey8.png", "grey16.png"}},
        {{kRed, kGreen, kBlue, kYellow}, 0, {"palette2.png", "palette4.png", "palette8.png", "rgb8.png", "rgb16.png"}},
        {{kRed, kGround, kShaded, kYellow}, 1, {"rgba8.png", "rgba16.png", "rgba_interlaced.png"}},
        {{kBlack, kGround, kShaded, kWhite}, 1, {"grey_alpha8.png", "grey_alpha16.png"}},
        {{kRed, kGround, kBlue, kYellow}, 0, {"rgb_keyed.png", "palette_keyed.png", "masked.ico"}},
        {{kRed, kGround, kShaded, kYellow}, 1, {"alpha.ico", "png.ico"}},
        {{kRed, kGreen, kBlue, kYellow}, 3, {"colour.jpg", "progressive.jpg"}},
        {{kBlack, kWhite, kWhite, kBlack}, 3, {"grey.jpg"}},
        {{kRed, kGreen, kBlue, kYellow}, 0, {"rle.bmp"}},
        {{kRed, kGreen, kBlue, kYellow}, 8, {"rgb565.bmp"}},
    };
    for (const auto& [quarters, tolerance, files] : cases) {
        for (const std::string& file : files) {
            INFO(file);
            CHECK(HasQuarters(*LoadImageFile(FixturePath(file).c_str(), ImageTypeOf(file)), quarters, tolerance));
            CHECK(HasQuarters(*Decode(Fixture(file), ImageTypeOf(file)), quarters, tolerance));
        }
    }
    // From memory only: Wine's LoadImage misreads the colour table of the oldest kind of header.
    CHECK(HasQuarters(*Decode(Fixture("core.bmp"), ImageType::Bmp), {kRed, kGreen, kBlue, kYellow}, 0));
}

TEST_CASE("a JPEG of printing inks decodes to the colours they print, in CMYK and YCCK, plain and inverted") {
    // Each channel is the light through its ink times the light through the black: red (255 - 64) * (255 - 64) / 255.
    const std::array<Inks, 4> inks{{{0, 255, 255, 0}, {255, 0, 255, 0}, {255, 255, 0, 0}, {64, 128, 192, 64}}};
    const std::array<COLORREF, 4> colours{RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(143, 95, 47)};
    const struct {
        const char* name;
        J_COLOR_SPACE stored;
        bool adobe;
    } cases[] = {{"plain CMYK", JCS_CMYK, false}, {"inverted CMYK", JCS_CMYK, true}, {"YCCK", JCS_YCCK, true}};
    for (const auto& [name, stored, adobe] : cases) {
        INFO(std::string{name});
        CHECK(HasQuarters(*Decode(InkJpeg(inks, stored, adobe), ImageType::Jpg), colours, 3));
    }
}

TEST_CASE("a file that is cut short or of another format gives an empty image and leaks nothing") {
    const TempFolder folder;
    const auto isRefused = [&](const std::string& bytes, ImageType type) {
        return Decode(bytes, type)->IsEmpty() && LoadImageFile(folder.Write("image", bytes).c_str(), type)->IsEmpty();
    };
    REQUIRE(!isRefused(Fixture("alpha.ico"), ImageType::Ico));
    const int objects = CountGdiObjects();

    for (const char* file : {"rgba8.png", "colour.jpg", "progressive.jpg", "masked.ico", "rle.bmp", "rgb565.bmp"}) {
        INFO(std::string{file});
        const std::string bytes = Fixture(file);
        for (const size_t length : {size_t{0}, size_t{10}, size_t{30}, bytes.size() / 2, bytes.size() - 30}) {
            CHECK(isRefused(bytes.substr(0, length), ImageTypeOf(file)));
        }
        CHECK(isRefused(Fixture("noise.gif"), ImageTypeOf(file)));
    }
    CHECK(LoadImageFile("missing.png", ImageType::Png)->IsEmpty());
    CHECK(LoadImageFile(nullptr, ImageType::Bmp)->IsEmpty());
    CHECK(CountGdiObjects() == objects);
}

TEST_CASE("a header that promises more than there is, or more than fits, is refused") {
    constexpr size_t kInfo = sizeof(BITMAPFILEHEADER);
    const std::string bmp = Picture{4, 4, kRed}.ToBmp();
    const std::pair<size_t, LONG> lies[] = {
        {offsetof(BITMAPFILEHEADER, bfOffBits), 55},
        {offsetof(BITMAPFILEHEADER, bfOffBits), -1},
        {kInfo + offsetof(BITMAPINFOHEADER, biSize), 4000},
        {kInfo + offsetof(BITMAPINFOHEADER, biWidth), 0x40000001},  // its row length wraps round to 4
        {kInfo + offsetof(BITMAPINFOHEADER, biHeight), 5},
        {kInfo + offsetof(BITMAPINFOHEADER, biHeight), LONG_MIN},
        {kInfo + offsetof(BITMAPINFOHEADER, biCompression), BI_PNG},
        {kInfo + offsetof(BITMAPINFOHEADER, biClrUsed), 0x40000000},
    };
    for (const auto& lie : lies) {
        INFO(lie.first << " = " << lie.second);
        CHECK(Decode(Patched(bmp, lie.first, lie.second), ImageType::Bmp)->IsEmpty());
    }
    CHECK(!Decode(Patched(bmp, kInfo + offsetof(BITMAPINFOHEADER, biHeight), -4), ImageType::Bmp)->IsEmpty());

    // Run-length encoding claims any size in a few bytes.
    const std::string wide = Patched(Fixture("rle.bmp"), kInfo + offsetof(BITMAPINFOHEADER, biWidth), 8000);
    CHECK(Decode(Patched(wide, kInfo + offsetof(BITMAPINFOHEADER, biHeight), 8000), ImageType::Bmp)->IsEmpty());
}

TEST_CASE("the type of an image is in the last three characters of its name") {
    CHECK(ImageTypeOf("skin\\Button.pNg") == ImageType::Png);
    CHECK(ImageTypeOf("nodotgif") == ImageType::Gif);
    CHECK(ImageTypeOf("photo.jpeg") == ImageType::Unknown);
    CHECK(ImageTypeOf("mp") == ImageType::Unknown);
}

}  // namespace
}  // namespace quilvo::test
