// The numbers behind a skinned scroll bar: its range and position, where its parts lie, and their cells in the image.
#pragma once

#include <windows.h>

#include <cstdint>

#include "core/rect.h"

namespace quilvo {

// How thick a skinned bar is, how long its arrows are, and the size of a cell in the scroll-bar image.
inline constexpr int kScrollBarSize = 16;

// MulDiv for ranges that do not fit an int. None of the three may be negative; a zero divisor gives 0.
std::int64_t Scale(std::int64_t value, std::int64_t multiplier, std::int64_t divisor);

struct ScrollState {
    int min = 0;
    int max = 0;
    UINT page = 0;
    int pos = 0;

    // Takes the members that the mask names and limits page and position to the range, as user32 does.
    void Apply(const SCROLLINFO& info);
    SCROLLINFO ToInfo() const;

    std::int64_t Range() const { return std::int64_t{max} - min; }
    std::int64_t Offset() const { return std::int64_t{pos} - min; }
    // How far the position can get from the minimum.
    std::int64_t Travel() const { return Range() - (page ? page - 1 : 0); }
    bool CanScroll() const { return Travel() > 0; }

    bool operator==(const ScrollState&) const = default;
};

// In the order in which GetScrollBarInfo numbers them.
enum class ScrollPart { None, FirstArrow, PageBefore, Thumb, PageAfter, SecondArrow };

// A thumb's place in its track. It has no length when there is no thumb.
struct ScrollThumb {
    int offset = 0;
    int length = 0;
};

struct ScrollBarLayout {
    Rect bar;  // in client coordinates
    bool vertical = false;
    ScrollThumb thumb;

    int Length() const { return vertical ? bar.Height() : bar.Width(); }
    int ArrowLength() const { return std::min(kScrollBarSize, Length() / 2); }
    int TrackLength() const { return Length() - 2 * ArrowLength(); }
    // How far the thumb can move.
    int Room() const { return TrackLength() - thumb.length; }

    // How far a point of the client area is along the track.
    int AlongTrack(POINT point) const;
    ScrollPart PartAt(POINT point) const;

    // These are relative to the bar's own corner.
    Rect Slice(int start, int length) const;
    Rect FirstArrow() const { return Slice(0, ArrowLength()); }
    Rect SecondArrow() const { return Slice(Length() - ArrowLength(), ArrowLength()); }
    Rect Track() const { return Slice(ArrowLength(), TrackLength()); }
    Rect Thumb() const { return Slice(ArrowLength() + thumb.offset, thumb.length); }
};

// The scroll-bar image has a row of cells for vertical bars and one for horizontal bars. Each of these columns but
// the track's is followed by the same thing in its other looks; the thumb and its grip have no disabled look.
enum class ScrollCell { FirstArrow = 0, SecondArrow = 4, Thumb = 8, Grip = 11, Track = 14 };
enum class ScrollLook { Normal, Hot, Pressed, Disabled };

Rect ScrollCellRect(bool vertical, ScrollCell cell, ScrollLook look = ScrollLook::Normal);

}  // namespace quilvo
