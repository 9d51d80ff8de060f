#include "support/rows.h"

#include <commctrl.h>

#include "core/window_utils.h"

namespace quilvo::test {

std::string RowText(int row) {
    return "row " + std::to_string(row);
}

void AddTreeRows(HWND tree, int count) {
    for (int row = 0; row < count; ++row) {
        std::string text = RowText(row);
        TVINSERTSTRUCTA insert{};
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT;
        insert.item.pszText = text.data();
        SendMessageA(tree, TVM_INSERTITEMA, 0, ToParam(&insert));
    }
}

void AddReportRows(HWND list, int count, int columnWidth) {
    char heading[] = "name";
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.cx = columnWidth;
    column.pszText = heading;
    SendMessageA(list, LVM_INSERTCOLUMNA, 0, ToParam(&column));
    for (int row = 0; row < count; ++row) {
        std::string text = RowText(row);
        LVITEMA item{};
        item.mask = LVIF_TEXT;
        item.iItem = row;
        item.pszText = text.data();
        SendMessageA(list, LVM_INSERTITEMA, 0, ToParam(&item));
    }
}

}  // namespace quilvo::test
