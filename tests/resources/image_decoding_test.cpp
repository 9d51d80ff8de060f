#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "image_testing.h"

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
