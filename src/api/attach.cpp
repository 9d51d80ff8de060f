#include "api/attach.h"

#include <commctrl.h>

#include <optional>
#include <string>
#include <string_view>

#include "controls/skin_button.h"
#include "controls/skin_check_box.h"
#include "controls/skin_combo_box.h"
#include "controls/skin_control_bar.h"
#include "controls/skin_date_time.h"
#include "controls/skin_edit.h"
#include "controls/skin_group_box.h"
#include "controls/skin_header_ctrl.h"
#include "controls/skin_hot_key.h"
#include "controls/skin_ip_address.h"
#include "controls/skin_list_box.h"
#include "controls/skin_list_ctrl.h"
#include "controls/skin_progress.h"
#include "controls/skin_rebar.h"
#include "controls/skin_rich_edit.h"
#include "controls/skin_slider.h"
#include "controls/skin_spin.h"
#include "controls/skin_static.h"
#include "controls/skin_status_bar.h"
#include "controls/skin_tab_ctrl.h"
#include "controls/skin_tool_bar.h"
#include "controls/skin_tree_ctrl.h"
#include "engine/attach_skin.h"
#include "engine/skin_scroll_bar.h"
#include "frames/skin_frame.h"
#include "resources/skin_resource.h"

namespace quilvo {
namespace {

// A window that has a menu cannot be skinned without a record for its menu bar.
bool AttachFrame(HWND window, const CRefString& name) {
    const WindowSkinItem* item = GetSkinResource().GetWindowItem(name);
    const bool needsMenuBar = !SkinOf<CSkinFrame>(window) && !(StyleOf(window) & WS_CHILD) && GetMenu(window);
    if (item && needsMenuBar && !GetSkinResource().GetMenuBarItem(item->menuBarLabel)) item = nullptr;
    return AttachOrReskin<CSkinFrame>(window, item) != nullptr;
}

bool AttachButton(HWND window, const CRefString& name) {
    return AttachOrReskin<CSkinButton>(window, GetSkinResource().GetButtonItem(name)) != nullptr;
}

bool AttachCheckBox(HWND window, const CRefString& name) {
    return AttachOrReskin<CSkinCheckBox>(window, GetSkinResource().GetCheckButtonItem(name)) != nullptr;
}

bool AttachRadioButton(HWND window, const CRefString& name) {
    return AttachOrReskin<CSkinRadioButton>(window, GetSkinResource().GetRadioButtonItem(name)) != nullptr;
}

bool AttachGroupBox(HWND window, const CRefString& name) {
    return AttachOrReskin<CSkinGroupBox>(window, GetSkinResource().GetGroupButtonItem(name)) != nullptr;
}

bool AttachStatic(HWND window, const CRefString& name) {
    return AttachOrReskin<CSkinStatic>(window, GetSkinResource().GetStaticItem(name), CSkinStatic::Accepts(window)) !=
           nullptr;
}

bool AttachSlider(HWND window, const CRefString& name) {
    return AttachOrReskin<CSkinSlider>(window, GetSkinResource().GetSliderItem(name)) != nullptr;
}

// The arrows of a date-time picker and of a tab control take the record that their owner names.
bool AttachSpin(HWND window, const CRefString& name) {
    const HWND owner = GetParent(window);
    const auto picker = SkinOf<CSkinDateTime>(owner);
    const auto tabs = SkinOf<CSkinTabCtrl>(owner);
    const CRefString& label = picker ? picker->SpinButtonLabel() : tabs ? tabs->SpinButtonLabel() : name;
    return AttachOrReskin<CSkinSpin>(window, GetSkinResource().GetSpinButtonItem(label)) != nullptr;
}

bool AttachProgress(HWND window, const CRefString& name) {
    return AttachOrReskin<CSkinProgress>(window, GetSkinResource().GetProgressItem(name)) != nullptr;
}

bool AttachEdit(HWND window, const CRefString& name) {
    return AttachOrReskin<CSkinEdit>(window, GetSkinResource().GetEditItem(name)) != nullptr;
}

// A control's own edits take their look from it, so they are skinned with it. Those of a control that is being
// created come after it, and the hook skins them as they come.
void SkinEditFields(HWND control) {
    for (const HWND child : ChildrenOf(control)) {
        if (ClassNameOf(child) == "Edit") SkinWindowById(child);
    }
}

bool AttachComboBox(HWND window, const CRefString& name) {
    if (!AttachOrReskin<CSkinComboBox>(window, GetSkinResource().GetComboBoxItem(name))) return false;
    SkinEditFields(window);
    return true;
}

bool AttachIPAddress(HWND window, const CRefString& name) {
    if (!AttachOrReskin<CSkinIPAddress>(window, GetSkinResource().GetIPAddressItem(name))) return false;
    SkinEditFields(window);
    return true;
}

bool AttachHotKey(HWND window, const CRefString& name) {
    return AttachOrReskin<CSkinHotKey>(window, GetSkinResource().GetHotKeyItem(name)) != nullptr;
}

bool AttachDateTime(HWND window, const CRefString& name) {
    return AttachOrReskin<CSkinDateTime>(window, GetSkinResource().GetDateTimeItem(name)) != nullptr;
}

bool AttachRichEdit(HWND window, const CRefString& name) {
    return AttachOrReskin<CSkinRichEdit>(window, GetSkinResource().GetRichEditItem(name)) != nullptr;
}

bool AttachListBox(HWND window, const CRefString& name) {
    const auto skin = AttachOrReskin<CSkinListBox>(window, GetSkinResource().GetListBoxItem(name));
    if (skin) skin->SetItemName(name);
    return skin != nullptr;
}

bool AttachTreeCtrl(HWND window, const CRefString& name) {
    const auto skin = AttachOrReskin<CSkinTreeCtrl>(window, GetSkinResource().GetTreeItem(name));
    if (skin) skin->SetItemName(name);
    return skin != nullptr;
}

// A header is skinned only as a list view's, with the record that the list view's own record names, placed where
// the header's own record says.
bool AttachHeaderCtrl(HWND window, const CRefString& name) {
    const HeaderSkinItem* own = GetSkinResource().GetHeaderItem(name);
    const HWND parent = GetParent(window);
    const auto list = SkinOf<CSkinListCtrl>(parent);
    const HeaderSkinItem* named = list && own ? GetSkinResource().GetHeaderItem(list->HeaderLabel()) : nullptr;
    std::optional<HeaderSkinItem> item;
    if (named) {
        item = *named;
        item->layout = own->layout;
    }
    const bool inListView = ClassNameOf(parent) == WC_LISTVIEWA;
    const auto header = AttachOrReskin<CSkinHeaderCtrl>(window, item ? &*item : own, inListView);
    if (header) header->SetItemName(named ? list->HeaderLabel() : name);
    return header != nullptr;
}

// An application that draws its own rows keeps them. The header is skinned however the rows are drawn.
bool AttachListCtrl(HWND window, const CRefString& name) {
    if (!SkinOf<CSkinListCtrl>(window) && !CSkinListCtrl::Accepts(window)) return false;
    const auto list = AttachOrReskin<CSkinListCtrl>(window, GetSkinResource().GetListViewItem(name));
    if (!list) return false;
    list->SetItemName(name);
    if (const auto header = reinterpret_cast<HWND>(SendMessageW(window, LVM_GETHEADER, 0, 0))) {
        AttachHeaderCtrl(header, list->HeaderLabel());
    }
    return true;
}

bool AttachTabCtrl(HWND window, const CRefString& name) {
    return AttachOrReskin<CSkinTabCtrl>(window, GetSkinResource().GetTabCtrlItem(name)) != nullptr;
}

// The bars are never given a new record: a bar that has a skin keeps it.
bool AttachToolBar(HWND window, const CRefString& name) {
    const ToolBarSkinItem* item = GetSkinResource().GetToolBarItem(name);
    return AttachSkin<CSkinToolBar>(window, item, CSkinToolBar::Accepts(window)) != nullptr;
}

// A rebar that sizes itself is refused before its record is looked for, so it never counts as missing one.
bool AttachReBar(HWND window, const CRefString& name) {
    return CSkinReBar::Accepts(window) &&
           AttachSkin<CSkinReBar>(window, GetSkinResource().GetReBarItem(name)) != nullptr;
}

bool AttachStatusBar(HWND window, const CRefString& name) {
    return AttachSkin<CSkinStatusBar>(window, GetSkinResource().GetStatusBarItem(name)) != nullptr;
}

bool AttachControlBar(HWND window, const CRefString& name) {
    return AttachSkin<CSkinControlBar>(window, GetSkinResource().GetControlBarItem(name)) != nullptr;
}

bool AttachScrollBar(HWND window, const CRefString& name) {
    return AttachSkin<CSkinScrollBar>(window, GetSkinResource().GetScrollBarItem(name)) != nullptr;
}

bool AttachButtonByType(HWND window, const CRefString& name) {
    switch (StyleOf(window) & BS_TYPEMASK) {
    case BS_OWNERDRAW:
    case BS_DEFCOMMANDLINK: return false;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return AttachRadioButton(window, name);
    case BS_GROUPBOX: return AttachGroupBox(window, name);
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_PUSHBOX: return AttachCheckBox(window, name);
    default: return AttachButton(window, name);
    }
}

struct WindowKind {
    std::string_view className;
    bool (*attach)(HWND window, const CRefString& name);
};

constexpr WindowKind kKinds[] = {
    {"Button", AttachButtonByType},
    {"Static", AttachStatic},
    {"Edit", AttachEdit},
    {"ComboBox", AttachComboBox},
    {"msctls_trackbar32", AttachSlider},
    {"msctls_progress32", AttachProgress},
    {"ListBox", AttachListBox},
    {"SysTreeView32", AttachTreeCtrl},
    {"msctls_updown32", AttachSpin},
    {"SysHeader32", AttachHeaderCtrl},
    {"SysListView32", AttachListCtrl},
    {"#32770", AttachFrame},
    {"SysTabControl32", AttachTabCtrl},
    {"SysIPAddress32", AttachIPAddress},
    {"msctls_hotkey32", AttachHotKey},
    {"SysDateTimePick32", AttachDateTime},
    {"ToolbarWindow32", AttachToolBar},
    {"ReBarWindow32", AttachReBar},
    {"ScrollBar", AttachScrollBar},
    {"msctls_statusbar32", AttachStatusBar},
};

}  // namespace

bool SkinWindowByClass(HWND window, const CRefString& name) {
    const std::string className = ClassNameOf(window);
    for (const WindowKind& kind : kKinds) {
        if (className == kind.className) return kind.attach(window, name);
    }

    const auto contains = [&](const char* part) { return className.find(part) != std::string::npos; };
    if (contains("RichEdit") || contains("RICHEDIT")) return AttachRichEdit(window, name);
    if (contains("ReBarWindow32")) return false;
    if (contains("AfxControlBar")) return AttachControlBar(window, {});
    return (StyleOf(window) & WS_CAPTION) == WS_CAPTION && AttachFrame(window, {});
}

bool SkinWindowById(HWND window) {
    return SkinWindowByClass(window, DecimalText(GetDlgCtrlID(window)));
}

bool InitWindowSkin(HWND window, bool withChildren) {
    if (GetSkinEngine().IsHookOn()) {
        GetSkinEngine().SetError(EngineError::HookIsOn);
        return false;
    }
    AttachFrame(window, {});
    if (!withChildren) return true;

    // Attaching can change the z-order, which a walk over the siblings would then follow.
    for (const HWND child : ChildrenOf(window)) SkinWindowById(child);
    CSkinEngine::SetLayoutMainFrame(window);
    return true;
}

LRESULT CALLBACK SkinHookProc(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION) {
        const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
        const bool isOffer = sent.message == WM_CREATE || sent.message == WM_SKIN_REFRESH;
        if (isOffer && !GetPropA(sent.hwnd, QUILVO_C) && !GetPropA(sent.hwnd, QUILVO_PROC)) {
            const WindowInCreation creating{sent.message == WM_CREATE ? sent.hwnd : nullptr};
            SkinWindowById(sent.hwnd);
            SetPropA(sent.hwnd, QUILVO_C, reinterpret_cast<HANDLE>(1));
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace quilvo
