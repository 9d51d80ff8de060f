#include "engine/scroll_geometry.h"

namespace quilvo {

std::int64_t Scale(std::int64_t value, std::int64_t multiplier, std::int64_t divisor) {
    return divisor > 0 ? (value * multiplier + divisor / 2) / divisor : 0;
}

void ScrollState::Apply(const SCROLLINFO& info) {
    if (info.fMask & SIF_RANGE) {
        min = info.nMin;
        max = std::max(info.nMin, info.nMax);
    }
    if (info.fMask & SIF_PAGE) page = info.nPage;
    if (info.fMask & SIF_POS) pos = info.nPos;
    page = static_cast<UINT>(std::min<std::int64_t>(page, Range() + 1));
    pos = static_cast<int>(min + std::clamp<std::int64_t>(Offset(), 0, Travel()));
}

SCROLLINFO ScrollState::ToInfo() const {
    return {sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, min, max, page, pos, pos};
}

int ScrollBarLayout::AlongTrack(POINT point) const {
    return (vertical ? point.y - bar.top : point.x - bar.left) - ArrowLength();
}

ScrollPart ScrollBarLayout::PartAt(POINT point) const {
    if (!bar.Contains(point)) return ScrollPart::None;
    const int along = AlongTrack(point);
    if (along < 0) return ScrollPart::FirstArrow;
    if (along >= TrackLength()) return ScrollPart::SecondArrow;
    if (along < thumb.offset) return ScrollPart::PageBefore;
    return along < thumb.offset + thumb.length ? ScrollPart::Thumb : ScrollPart::PageAfter;
}

Rect ScrollBarLayout::Slice(int start, int length) const {
    return vertical ? Rect::FromSize(0, start, bar.Width(), length) : Rect::FromSize(start, 0, length, bar.Height());
}

Rect ScrollCellRect(bool vertical, ScrollCell cell, ScrollLook look) {
    const int column = static_cast<int>(cell) + static_cast<int>(look);
    return Rect::FromSize(column * kScrollBarSize, vertical ? 0 : kScrollBarSize, kScrollBarSize, kScrollBarSize);
}

}  // namespace quilvo
