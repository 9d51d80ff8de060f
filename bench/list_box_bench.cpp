// The contact list of the sample skin, a draw item in every row: how the costs of a repaint and of filling the list
// grow with the number of rows.
#include <windows.h>

#include <quilvo.h>

#include <cstdio>
#include <string>

#include "bench.h"

namespace bench {
namespace {

constexpr int kContactsId = 29006;  // the sample skin's contact list

// A skinned frame that holds one contact list.
class ContactList {
public:
    ContactList() : frame_(CreateFrame()) {
        list_ =
            CreateWindowExW(0, L"ListBox", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, 10, 10, 300,
                            400, frame_, reinterpret_cast<HMENU>(kContactsId), GetModuleHandleW(nullptr), nullptr);
        PumpMessages();
    }

    ~ContactList() { DestroyWindow(frame_); }

    ContactList(const ContactList&) = delete;
    ContactList& operator=(const ContactList&) = delete;

    void Fill(int rows) const {
        for (int row = 0; row < rows; ++row) {
            const std::string name = "Contact " + std::to_string(row);
            SendMessageA(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
            Quilvo_ListBox_SetDrawItemSkin(list_, row, "contact", FALSE);
            Quilvo_ListBox_SetDrawItemSubItemValue(list_, row, "name", name.c_str(), FALSE);
            Quilvo_ListBox_SetDrawItemSubItemValue(list_, row, "presence", row % 3 ? "online" : "away", FALSE);
        }
    }

    void ShowLastPage() const {
        SendMessageW(list_, LB_SETTOPINDEX, SendMessageW(list_, LB_GETCOUNT, 0, 0) - 1, 0);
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
    return MeasureLongList<ContactList>("list box");
}
