// The scroll-bar image of the skins in the tests: every cell is a flat colour of its own, so that a pixel tells which
// cell of the sheet was drawn there and in which look.
#pragma once

#include "support/picture.h"

namespace quilvo::test {

// The columns of the sheet. The hot, pressed and disabled looks follow each.
enum Cell { kFirstArrow = 0, kSecondArrow = 4, kThumb = 8, kGrip = 11, kTrack = 14 };
enum Look { kNormal, kHot, kPressed, kDisabled };
enum Row { kVertical, kHorizontal, kCorner };

constexpr COLORREF CellColor(int row, int cell, int look = kNormal) {
    return RGB(10 + 16 * (cell + look), 30 + 80 * row, 77);
}

inline Picture ScrollSheet() {
    Picture sheet{240, 48, kBlack};
    for (int row = 0; row < 3; ++row) {
        for (int cell = 0; cell < 15; ++cell)
            sheet.Fill(Rect::FromSize(16 * cell, 16 * row, 16, 16), CellColor(row, cell));
    }
    return sheet;
}

}  // namespace quilvo::test
