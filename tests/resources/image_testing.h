// What the tests of images and animations share.
#pragma once

#include <string>

#include "core/gdi_utils.h"
#include "resources/skin_image.h"
#include "support/testing.h"

namespace quilvo::test {

inline constexpr COLORREF kGround = RGB(100, 100, 100);

inline ByteSpan AsBytes(const std::string& bytes) {
    // The span is built on the string's own buffer, so the string has to stay alive and unchanged
    // while the span is in use.
    return {reinterpret_cast<const BYTE*>(bytes.data()), bytes.size()};
}

inline std::string FixturePath(const std::string& name) {
    return QUILVO_TEST_DATA "/" + name;
}

inline std::string Fixture(const std::string& name) {
    std::string bytes = test::ReadWholeFile(FixturePath(name));
    // Ends the test here, so that no decoder is blamed for an empty fixture.
    REQUIRE(!bytes.empty());
    return bytes;
}

inline std::unique_ptr<CSkinImage> Decode(const std::string& bytes, ImageType type) {
    return DecodeImage(AsBytes(bytes), type, ClientDC{nullptr});
}

// What a drawing leaves on a ground of kGround.
template <class Drawing>
Picture Render(int width, int height, Drawing draw) {
    const Rect area{0, 0, width, height};
    const BitmapDC dc{ClientDC{nullptr}, width, height};
    // Comes before the drawing, so that pixels it leaves alone compare equal to kGround.
    dc.FillSolidRect(area, kGround);
    draw(HDC{dc});
    return Picture::Of(dc, area);
}

// Draws the image at the origin of a canvas of just its size.
inline Picture Render(const CSkinImage& image) {
    return Render(image.GetWidth(), image.GetHeight(), [&](HDC dc) { image.Draw(dc, {}); });
}

}  // namespace quilvo::test
