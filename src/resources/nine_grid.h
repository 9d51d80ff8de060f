// NineGrid cuts a source and a target rectangle into nine matching cells: the corners keep their size, the edges
// stretch one way and the centre both ways.
#pragma once

#include <algorithm>

#include "core/rect.h"

namespace quilvo {

struct NineGrid {
    enum Cell { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    Rect target;
    Margins margins;
    Rect source;

    // Empty where the target is too small to have a middle.
    constexpr Rect Target(Cell cell) const { return Cut(target, cell); }

    // Where the margins overlap in the source, the overlap serves as the middle.
    constexpr Rect Source(Cell cell) const {
        const Rect cut = Cut(source, cell);
        return {std::min(cut.left, cut.right), std::min(cut.top, cut.bottom), std::max(cut.left, cut.right),
                std::max(cut.top, cut.bottom)};
    }

private:
    constexpr Rect Cut(const Rect& whole, Cell cell) const {
        const Rect inner = whole.Deflated(margins);
        const LONG columns[] = {whole.left, inner.left, inner.right, whole.right};
        const LONG rows[] = {whole.top, inner.top, inner.bottom, whole.bottom};
        return {columns[cell % 3], rows[cell / 3], columns[cell % 3 + 1], rows[cell / 3 + 1]};
    }
};

}  // namespace quilvo
