// The download list of the sample skin, with a progress bar and a cell of buttons in every row: how the costs of a
// repaint and of filling the list grow with the number of rows.
#include <windows.h>

#include <commctrl.h>
#include <quilvo.h>

#include <cstdio>
#include <string>
#include <utility>

#include "bench.h"

namespace bench {
namespace {

constexpr int kDownloadsId = 29005;  // the sample skin's download list
constexpr int kProgressColumn = 1;
constexpr int kDoneColumn = 2;
constexpr int kActionsColumn = 3;

// A skinned frame that holds one download list.
class DownloadList {
public:
    DownloadList() : frame_(CreateFrame()) {
        list_ = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT, 10, 10, 600, 400, frame_,
                                reinterpret_cast<HMENU>(kDownloadsId), GetModuleHandleW(nullptr), nullptr);
        int index = 0;
        for (const auto& [title, width] : {std::pair{L"Name", 200}, {L"Progress", 160}, {L"Done", 80}, {L"", 80}}) {
            LVCOLUMNW column{};
            column.mask = LVCF_TEXT | LVCF_WIDTH;
            column.pszText = const_cast<wchar_t*>(title);
            column.cx = width;
            ListView_InsertColumn(list_, index++, &column);
        }
        PumpMessages();
    }

    ~DownloadList() { DestroyWindow(frame_); }

    DownloadList(const DownloadList&) = delete;
    DownloadList& operator=(const DownloadList&) = delete;

    void Fill(int rows) const {
        for (int row = 0; row < rows; ++row) {
            std::wstring name = L"Download " + std::to_wstring(row);
            LVITEMW item{};
            item.mask = LVIF_TEXT;
            item.iItem = row;
            item.pszText = name.data();
            ListView_InsertItem(list_, &item);
            std::wstring done = std::to_wstring(row % 101) + L"%";
            ListView_SetItemText(list_, row, kDoneColumn, done.data());
            Quilvo_ListCtrl_CreateItemProgressCtrl(list_, row, kProgressColumn, 6, 8, -6, -8, "download_bar", 0);
            Quilvo_ListCtrl_SetItemProgressPos(list_, row, kProgressColumn, row % 101, 0);
            Quilvo_ListCtrl_SetDrawItemSkin(list_, row, kActionsColumn, "actions", 0);
        }
    }

    void ShowLastPage() const {
        ListView_EnsureVisible(list_, ListView_GetItemCount(list_) - 1, FALSE);
        PumpMessages();
    }

    void Repaint() const { RedrawWindow(list_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); }

    bool IsSkinned() const { return bench::IsSkinned(list_); }

private:
    HWND frame_;
    HWND list_ = nullptr;
};

}  // namespace
}  // namespace bench

using namespace bench;

// The sample skin lies beside the program, and the hook skins every window that a measure creates.
int main() {
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&classes);
    return MeasureLongList<DownloadList>("list view");
}
