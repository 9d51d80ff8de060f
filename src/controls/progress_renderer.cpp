#include "controls/progress_renderer.h"

#include <algorithm>
#include <climits>
#include <string>

#include "core/gdi_utils.h"
#include "engine/skin_wnd.h"
#include "resources/blitter.h"
#include "resources/skin_image.h"
#include "resources/skin_resource.h"

namespace quilvo {
namespace {

// A picture that is centred across a bar and drawn in slices along it. Places are given along the bar only.
class SlicedPicture : Pinned {
public:
    SlicedPicture(HDC dc, const CSkinImage& image, const Rect& bar, bool vertical)
        : blitter_(dc, image.GetBitmap()),
          key_(image.GetTransparentColor()),
          vertical_(vertical),
          length_(vertical ? image.GetHeight() : image.GetWidth()),
          thickness_(vertical ? image.GetWidth() : image.GetHeight()),
          across_(vertical ? bar.left + (bar.Width() - thickness_) / 2 : bar.top + (bar.Height() - thickness_) / 2) {}

    int Length() const { return length_; }

    // With the key, at its own size.
    void Copy(int at, int from, int length) const { Keyed(at, at + length, from, length); }

    void Keyed(int begin, int end, int from, int length) const {
        blitter_.Keyed(Slice(begin, end, across_), Slice(from, from + length, 0), key_);
    }

    void Opaque(int begin, int end, int from, int length) const {
        blitter_.Stretch(Slice(begin, end, across_), Slice(from, from + length, 0));
    }

    void FirstCap(int begin, int cap) const { Copy(begin, 0, cap); }
    void LastCap(int end, int cap) const { Copy(end - cap, length_ - cap, cap); }
    void KeyedMiddle(int begin, int end, int cap) const { Keyed(begin + cap, end - cap, cap, length_ - 2 * cap); }

private:
    Rect Slice(int begin, int end, int across) const {
        return vertical_ ? Rect{across, begin, across + thickness_, end}
                         : Rect{begin, across, end, across + thickness_};
    }

    const Blitter blitter_;
    const COLORREF key_;
    const bool vertical_;
    const int length_;
    const int thickness_;
    const int across_;
};

// A picture may be thicker than its bar, but neither caps nor tiles may pass the bar's ends.
void ClipToEnds(HDC dc, const Rect& bar, bool vertical) {
    const Rect band = vertical ? bar.Inflated(SHRT_MAX, 0) : bar.Inflated(0, SHRT_MAX);
    IntersectClipRect(dc, band.left, band.top, band.right, band.bottom);
}

// An application's offsets get the same bounds as a skin's.
int BoundedOffset(int offset) {
    return std::clamp(offset, -SHRT_MAX, SHRT_MAX);
}

}  // namespace

int Progress::PartOf(int length) const {
    if (minimum == maximum) return 0;
    const LONGLONG inside = std::clamp(position, std::min(minimum, maximum), std::max(minimum, maximum));
    return static_cast<int>(length * (inside - minimum) / (LONGLONG{maximum} - minimum));
}

ProgressRenderer::ProgressRenderer(const ProgressSkinItem& item)
    : style_(item.style),
      cap_(item.partOffset),
      inset_(item.activeOffset),
      grid_(item.borderOffset),
      showText_(item.showText),
      font_(SkinFontByName(item.font)),
      textColor_(item.textColor) {
    const auto resolve = [](const ChannelImages& names) {
        return Pictures{GetSkinResource().GetImage(names.normal), GetSkinResource().GetImage(names.active)};
    };
    horizontal_ = resolve(item.horizontalChannel);
    vertical_ = resolve(item.verticalChannel);
}

void ProgressRenderer::DrawHorizontal(HDC dc, const Rect& bar, const Progress& progress) const {
    if (horizontal_) DrawHorizontalPictures(dc, bar, progress);
    if (showText_) DrawPercentage(dc, bar, progress);
}

void ProgressRenderer::DrawHorizontalPictures(HDC dc, const Rect& bar, const Progress& progress) const {
    if (style_ == ProgressStyle::NineGrid) {
        Rect filled = bar.Inflated(-inset_, -inset_);
        filled.right = filled.left + progress.PartOf(filled.Width());
        if (bar.Width() > grid_.left + grid_.right) horizontal_.channel->DrawNineGrid(dc, bar, grid_);
        if (filled.Width() > grid_.left + grid_.right) horizontal_.active->DrawNineGrid(dc, filled, grid_);
    } else if (bar.Width() > 0) {
        const SavedDC saved{dc};
        ClipToEnds(dc, bar, false);
        DrawHorizontalChannel(dc, bar);
        DrawHorizontalFill(dc, bar, progress);
    }
}

void ProgressRenderer::DrawHorizontalChannel(HDC dc, const Rect& bar) const {
    const SlicedPicture picture{dc, *horizontal_.channel, bar, false};
    if (style_ == ProgressStyle::Transparent) {
        picture.Copy(bar.left, 0, picture.Length());
        return;
    }
    picture.FirstCap(bar.left, cap_);
    picture.LastCap(bar.right, cap_);
    // The middle repeats the first column of the last cap; without caps that is the picture's last column.
    picture.Opaque(bar.left + cap_, bar.right - cap_, picture.Length() - std::max(cap_, 1), 1);
}

void ProgressRenderer::DrawHorizontalFill(HDC dc, const Rect& bar, const Progress& progress) const {
    const SlicedPicture picture{dc, *horizontal_.active, bar, false};
    const int tile = picture.Length();
    const int filled = progress.PartOf((style_ == ProgressStyle::Transparent ? tile : bar.Width()) - 2 * inset_);
    if (filled <= 0) return;

    if (style_ == ProgressStyle::Transparent) {
        picture.Keyed(bar.left + inset_, bar.left + filled, 0, filled);
    } else if (style_ == ProgressStyle::ThreePart) {
        picture.FirstCap(bar.left, cap_);
        picture.LastCap(bar.left + filled, cap_);
        picture.KeyedMiddle(bar.left, bar.left + filled, cap_);
    } else if (filled < tile) {
        picture.Copy(bar.left, 0, filled);
    } else {
        const int end = std::min<int>(bar.left + inset_ + filled, bar.right);
        for (int at = bar.left + inset_; at < end; at += tile) {
            if (at + tile > bar.left) picture.Copy(at, 0, std::min(tile, end - at));
        }
    }
}

void ProgressRenderer::DrawVertical(HDC dc, const Rect& bar, const Progress& progress) const {
    if (!vertical_) return;
    if (style_ == ProgressStyle::NineGrid) {
        Rect filled = bar.Inflated(-inset_, -inset_);
        filled.top = filled.bottom - progress.PartOf(filled.Height());
        if (bar.Height() > grid_.top + grid_.bottom) vertical_.channel->DrawNineGrid(dc, bar, grid_);
        if (filled.Height() > grid_.top + grid_.bottom) vertical_.active->DrawNineGrid(dc, filled, grid_);
    } else {
        const SavedDC saved{dc};
        ClipToEnds(dc, bar, true);
        DrawVerticalChannel(dc, bar);
        DrawVerticalFill(dc, bar, progress);
    }
}

void ProgressRenderer::DrawVerticalChannel(HDC dc, const Rect& bar) const {
    const SlicedPicture picture{dc, *vertical_.channel, bar, true};
    picture.FirstCap(bar.top, cap_);
    picture.LastCap(bar.bottom, cap_);
    picture.Opaque(bar.top + cap_, bar.bottom - cap_, cap_, picture.Length() - 2 * cap_);
}

void ProgressRenderer::DrawVerticalFill(HDC dc, const Rect& bar, const Progress& progress) const {
    const SlicedPicture picture{dc, *vertical_.active, bar, true};
    const int tile = picture.Length();
    const int filled = progress.PartOf(bar.Height() - 2 * inset_);
    if (filled <= 0) return;

    if (style_ != ProgressStyle::Tiled) {
        picture.LastCap(bar.bottom, cap_);
        picture.FirstCap(bar.bottom - filled, cap_);
        picture.KeyedMiddle(bar.bottom - filled, bar.bottom, cap_);
    } else if (filled < tile) {
        picture.LastCap(bar.bottom - 1, filled);
    } else {
        const int top = std::max<int>(bar.bottom - inset_ - filled, bar.top);
        for (int end = bar.bottom - inset_; end > top; end -= tile) {
            if (end - tile < bar.bottom) picture.LastCap(end, std::min(tile, end - top));
        }
    }
}

void ProgressRenderer::DrawPercentage(HDC dc, const Rect& bar, const Progress& progress) const {
    const std::wstring text = Widen(DecimalText(progress.Percent()).View()) + L'%';
    const Selected withFont{dc, font_};
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), text.size(), &extent);
    SetTextColor(dc, textColor_);
    SetBkMode(dc, TRANSPARENT);

    Rect box = bar;
    box.left = std::max(bar.left + (bar.Width() - extent.cx) / 2, 0L);
    DrawTextIn(dc, text, box, DT_SINGLELINE | DT_VCENTER);
}

ItemBar::ItemBar(const ProgressSkinItem& item, const Rect& anchors)
    : renderer_(item),
      anchors_{.x1 = BoundedOffset(anchors.left),
               .x2 = BoundedOffset(anchors.right),
               .y1 = BoundedOffset(anchors.top),
               .y2 = BoundedOffset(anchors.bottom)} {}

}  // namespace quilvo
