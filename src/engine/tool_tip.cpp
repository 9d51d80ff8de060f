#include "engine/tool_tip.h"

#include <commctrl.h>

namespace quilvo {

void ToolTip::Open(const CRefString& text) {
    if (!IsWindow(window_)) {
        const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_TAB_CLASSES};
        InitCommonControlsEx(&classes);  // the application may use no common control of its own
        window_.Reset(CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, TOOLTIPS_CLASSA, nullptr,
                                      WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                                      CW_USEDEFAULT, CW_USEDEFAULT, owner_, nullptr, nullptr, nullptr));
    }

    TOOLINFOA tool{};
    tool.cbSize = TTTOOLINFOA_V2_SIZE;  // the common controls before version 6 refuse the full structure
    tool.uFlags = TTF_IDISHWND;
    tool.hwnd = owner_;
    tool.uId = ToParam(owner_);
    tool.lpszText = text.IsEmpty() ? nullptr : const_cast<char*>(text.GetString());
    if (SendMessageA(window_, TTM_GETTOOLCOUNT, 0, 0) > 0) SendMessageA(window_, TTM_DELTOOLA, 0, ToParam(&tool));
    SendMessageA(window_, TTM_ADDTOOLA, 0, ToParam(&tool));
}

void ToolTip::Relay(const Message& mouseMessage) const {
    MSG relayed{owner_, mouseMessage.id, mouseMessage.wParam, mouseMessage.lParam, 0, {}};
    SendMessageA(window_, TTM_RELAYEVENT, 0, ToParam(&relayed));
}

}  // namespace quilvo
