#include "resources/skin_image.h"

#include <algorithm>
#include <utility>

#include "resources/kit_decoders.h"
#include "resources/kit_image.h"
#include "resources/skin_bitmap.h"

namespace quilvo {
namespace {

constexpr COLORREF kKitTransparentColor = RGB(255, 255, 255);

// A horizontal three-part image stretches only this many columns, the ones after its first cap.
constexpr int kMiddleSliceWidth = 2;

std::unique_ptr<CSkinImage> DecodeKitImage(ByteSpan bytes, ImageType type) {
    PixelImage pixels;
    if (type == ImageType::Png) pixels = DecodePng(bytes);
    if (type == ImageType::Jpg) pixels = DecodeJpeg(bytes);
    if (type == ImageType::Ico) pixels = DecodeIco(bytes);
    return std::make_unique<CSkinImage>(nullptr, std::make_unique<CKitImage>(std::move(pixels)));
}

}  // namespace

CSkinImage::CSkinImage(std::unique_ptr<CSkinBitmap> bitmap, std::unique_ptr<CKitImage> kitImage)
    : bitmap_(std::move(bitmap)), kitImage_(std::move(kitImage)) {}

CSkinImage::~CSkinImage() = default;

Rect CSkinImage::GetBounds() const {
    if (bitmap_) return bitmap_->GetBounds();
    return kitImage_ ? kitImage_->GetBounds() : Rect{};
}

HBITMAP CSkinImage::GetBitmap() const {
    if (bitmap_) return bitmap_->GetHandle();
    return kitImage_ ? kitImage_->GetBitmap() : nullptr;
}

COLORREF CSkinImage::GetTransparentColor() const {
    return bitmap_ ? bitmap_->GetColorKey() : kKitTransparentColor;
}

void CSkinImage::SetTransparentColor(COLORREF key) {
    if (bitmap_) bitmap_->SetColorKey(key);
}

void CSkinImage::DrawPart(HDC dc, POINT at, const Rect& source) const {
    if (bitmap_) {
        bitmap_->Draw(dc, at, source);
    } else if (kitImage_) {
        kitImage_->Draw(dc, Rect::FromSize(at, source.Size()), source);
    }
}

void CSkinImage::DrawStretchedPart(HDC dc, const Rect& target, const Rect& source) const {
    if (bitmap_) {
        bitmap_->DrawStretched(dc, target, source);
    } else if (kitImage_) {
        kitImage_->Draw(dc, target, source);
    }
}

bool CSkinImage::DrawTransparentPart(HDC dc, POINT at, const Rect& source) const {
    if (bitmap_) {
        bitmap_->DrawTransparent(dc, at, source);
    } else {
        DrawPart(dc, at, source);
    }
    return bitmap_ || kitImage_;
}

void CSkinImage::DrawFrame(HDC dc, POINT at, int index, int count) const {
    if (bitmap_) bitmap_->DrawFrame(dc, at, index, count);
}

void CSkinImage::DrawThreePart(HDC dc, const Rect& target, int firstCap, int secondCap, bool vertical) const {
    using enum NineGrid::Cell;
    if (!bitmap_) return;

    // Three parts are the middle column or the middle row of a grid without margins across it.
    NineGrid grid{target, {}, GetBounds()};
    if (vertical) {
        grid.margins = {0, firstCap, 0, secondCap};
        grid.source.right = std::clamp(target.Width(), 0, GetWidth());
        grid.target.right = target.left + grid.source.right;
    } else {
        grid.margins = {firstCap, 0, secondCap, 0};
        grid.source.bottom = std::clamp(target.Height(), 0, GetHeight());
        grid.target.bottom = target.top + grid.source.bottom;
    }
    const auto first = vertical ? Top : Left;
    const auto second = vertical ? Bottom : Right;
    const Rect middle =
        vertical ? grid.Source(Center) : Rect::FromSize(firstCap, 0, kMiddleSliceWidth, grid.source.Height());

    const StretchMode smooth{dc, HALFTONE};
    const Blitter blitter{dc, bitmap_->GetHandle()};
    blitter.Keyed(grid.Target(first), grid.Source(first), bitmap_->GetColorKey());
    blitter.Stretch(grid.Target(Center), middle);
    blitter.Keyed(grid.Target(second), grid.Source(second), bitmap_->GetColorKey());
}

bool CSkinImage::DrawNineGrid(HDC dc, const Rect& target, const Margins& margins) const {
    if (bitmap_) {
        bitmap_->DrawNineGrid(dc, target, margins);
    } else {
        DrawNineGridPart(dc, target, margins, GetBounds());
    }
    return bitmap_ || kitImage_;
}

void CSkinImage::DrawNineGridPart(HDC dc, const Rect& target, const Margins& margins, const Rect& source) const {
    if (bitmap_) {
        bitmap_->DrawNineGridPart(dc, target, margins, source);
    } else if (kitImage_) {
        kitImage_->DrawNineGrid(dc, {target, margins, source});
    }
}

ImageType ImageTypeOf(std::string_view name) {
    static constexpr std::pair<std::string_view, ImageType> kEndings[] = {
        {"BMP", ImageType::Bmp}, {"PNG", ImageType::Png}, {"JPG", ImageType::Jpg},
        {"ICO", ImageType::Ico}, {"GIF", ImageType::Gif},
    };
    // Not toupper: the host's locale may be Turkish, where "ico" would not become "ICO".
    const auto upper = [](char letter) { return letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter; };
    for (const auto& [ending, type] : kEndings) {
        if (name.size() < ending.size()) continue;
        if (std::ranges::equal(name.substr(name.size() - ending.size()), ending, {}, upper)) return type;
    }
    return ImageType::Unknown;
}

std::unique_ptr<CSkinImage> LoadImageFile(const char* path, ImageType type) {
    std::unique_ptr<CSkinImage> image;
    if (type == ImageType::Bmp) {
        auto bitmap = std::make_unique<CSkinBitmap>();
        bitmap->LoadFile(path);
        image = std::make_unique<CSkinImage>(std::move(bitmap), nullptr);
    } else {
        image = DecodeKitImage(ReadWholeFile(path), type);
    }
    image->SetName(path);
    return image;
}

std::unique_ptr<CSkinImage> DecodeImage(ByteSpan bytes, ImageType type, HDC screen) {
    if (type != ImageType::Bmp) return DecodeKitImage(bytes, type);
    auto bitmap = std::make_unique<CSkinBitmap>();
    bitmap->CreateFromDibFile(bytes, screen);
    return std::make_unique<CSkinImage>(std::move(bitmap), nullptr);
}

}  // namespace quilvo
