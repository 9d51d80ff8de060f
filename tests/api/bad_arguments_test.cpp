// Every export, given a window that is not what it acts on, or texts that are not there, refuses and says so.
#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>

#include "api/all_controls.h"
#include "core/handles.h"
#include "support/testing.h"

using namespace quilvo;
using namespace quilvo::test;

namespace {

// The window that an export is given, as one of the skinned window's controls.
enum class Kind {
    Frame,
    Button,
    CheckBox,
    Radio,
    GroupBox,
    Static,
    Edit,
    ComboBox,
    ListBox,
    Tree,
    ListView,
    Header,
    Tabs
};

HWND ChildOf(const AllControls& window, Kind kind) {
    const auto nth = [&](const char* className, int index) {
        for (const HWND child : window.Children()) {
            if (ClassNameOf(child) == className && index-- == 0) return child;
        }
        return HWND{};
    };
    switch (kind) {
    case Kind::Frame: return window;
    case Kind::Button: return nth("Button", 0);
    case Kind::CheckBox: return nth("Button", 1);
    case Kind::Radio: return nth("Button", 2);
    case Kind::GroupBox: return nth("Button", 3);
    case Kind::Static: return nth("Static", 0);
    case Kind::Edit: return nth("Edit", 0);
    case Kind::ComboBox: return nth(WC_COMBOBOXA, 0);
    case Kind::ListBox: return nth("ListBox", 0);
    case Kind::Tree: return nth(WC_TREEVIEWA, 0);
    case Kind::ListView: return nth(WC_LISTVIEWA, 0);
    case Kind::Header: return reinterpret_cast<HWND>(SendMessageA(nth(WC_LISTVIEWA, 0), LVM_GETHEADER, 0, 0));
    case Kind::Tabs: return nth(WC_TABCONTROLA, 0);
    }
    return nullptr;
}

// Where an export expects a text, some callers pass a resource identifier: a value below 0x10000 in place of a pointer.
// It counts as no text at all, like a null pointer.
const char* const kMissingTexts[] = {nullptr, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(0xFFFF)};

// What an export is given: the window under test, one text for all its texts, and harmless values.
struct Arguments {
    HWND window = nullptr;
    const char* text = "none of these";
    HDC dc = nullptr;

    template <class T>
    T As() const {
        if constexpr (std::is_same_v<T, HWND>) return window;
        if constexpr (std::is_same_v<T, const char*>) return text;
        if constexpr (std::is_same_v<T, HDC>) return dc;
        if constexpr (std::is_same_v<T, RECT>) return RECT{0, 0, 10, 10};
        if constexpr (std::is_same_v<T, HFONT>) return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
        if constexpr (std::is_same_v<T, HCURSOR>) return LoadCursorA(nullptr, IDC_ARROW);
        if constexpr (std::is_same_v<T, COLORREF*>) {
            static COLORREF color = kOrange;
            return &color;
        }
        if constexpr (std::is_pointer_v<T>) return T{};  // bitmaps, image lists and tree items
        if constexpr (std::is_arithmetic_v<T>) return T{1};
    }
};

template <class T>
int AsResult(T value) {
    if constexpr (std::is_pointer_v<T>) {
        return value != nullptr;
    } else {
        return static_cast<int>(value);
    }
}

struct Export {
    template <class Result, class... Parameters>
    Export(const char* exportName, Result(WINAPI* exported)(Parameters...), Kind ownKind, int refusal = 0,
           int onOtherSkin = 0, int withMissingTexts = 0)
        : name(exportName),
          own(ownKind),
          refused(refusal),
          otherSkin(onOtherSkin),
          missingTexts(withMissingTexts),
          takesTexts((std::is_same_v<Parameters, const char*> || ...)),
          call([exported](const Arguments& given) {
              if constexpr (std::is_void_v<Result>) {
                  exported(given.As<Parameters>()...);
                  return 0;
              } else {
                  return AsResult(exported(given.As<Parameters>()...));
              }
          }) {}

    const char* name;
    Kind own;
    int refused;       // for a null, destroyed or unskinned window
    int otherSkin;     // for a window skinned as another kind: the setters of "any control" succeed there
    int missingTexts;  // for a window of its own kind, with every text missing
    bool takesTexts;
    std::function<int(const Arguments&)> call;
};

#define EXPORT(name, ...) Export(#name, &name, __VA_ARGS__)

}  // namespace

namespace {

constexpr int kNoBar = -1;

// The exports that act on one control's skin. A name of one family calls the family's kind.
const Export kControlExports[] = {
    // The owner-draw items of any skinned window.
    EXPORT(Quilvo_DirectUI_SetSubItemVisible, Kind::Frame),
    EXPORT(Quilvo_DirectUI_SetEventItemSubItemVisible, Kind::Frame),
    EXPORT(Quilvo_DirectUI_SetDrawItemSubItemVisible, Kind::Frame),
    EXPORT(Quilvo_DirectUI_SetDrawItemEventItemSubItemVisible, Kind::Frame),
    EXPORT(Quilvo_DirectUI_SetSubItemValue, Kind::Frame),
    EXPORT(Quilvo_DirectUI_SetEventItemSubItemValue, Kind::Frame),
    EXPORT(Quilvo_DirectUI_SetDrawItemSubItemValue, Kind::Frame),
    EXPORT(Quilvo_DirectUI_SetDrawItemEventItemSubItemValue, Kind::Frame),
    EXPORT(Quilvo_DirectUI_SetSubItemImage, Kind::Frame),
    EXPORT(Quilvo_DirectUI_SetEventItemSubItemImage, Kind::Frame),
    EXPORT(Quilvo_DirectUI_SetDrawItemSubItemImage, Kind::Frame),
    EXPORT(Quilvo_DirectUI_SetDrawItemEventItemSubItemImage, Kind::Frame),
    EXPORT(Quilvo_DirectUI_SetSubItemPlayAnimate, Kind::Frame),
    EXPORT(Quilvo_DirectUI_SetEventItemSubItemPlayAnimate, Kind::Frame),
    EXPORT(Quilvo_DirectUI_SetDrawItemSubItemPlayAnimate, Kind::Frame),
    EXPORT(Quilvo_DirectUI_SetDrawItemEventItemSubItemPlayAnimate, Kind::Frame),
    // Buttons: the fonts, cursors and the first tool tip serve any control.
    EXPORT(Quilvo_Button_SetFont, Kind::Button, 0, 1, 1),
    EXPORT(Quilvo_Button_SetFontEx, Kind::Button, 0, 1),
    EXPORT(Quilvo_Button_SetCursor, Kind::Button, 0, 1),
    EXPORT(Quilvo_Button_SetToolTipText, Kind::Button, 0, 1, 1),
    EXPORT(Quilvo_Check_SetFont, Kind::CheckBox, 0, 1, 1),
    EXPORT(Quilvo_Check_SetFontEx, Kind::CheckBox, 0, 1),
    EXPORT(Quilvo_Check_SetCursor, Kind::CheckBox, 0, 1),
    EXPORT(Quilvo_Check_SetToolTipText, Kind::CheckBox),
    EXPORT(Quilvo_Radio_SetFont, Kind::Radio, 0, 1, 1),
    EXPORT(Quilvo_Radio_SetFontEx, Kind::Radio, 0, 1),
    EXPORT(Quilvo_Radio_SetCursor, Kind::Radio, 0, 0, 1),
    EXPORT(Quilvo_Radio_SetToolTipText, Kind::Radio, 0, 0, 1),
    // Statics and group boxes.
    EXPORT(Quilvo_Static_SetFont, Kind::Static, 0, 1, 1),
    EXPORT(Quilvo_Static_SetFontEx, Kind::Static, 0, 1),
    EXPORT(Quilvo_Static_SetTextColor, Kind::Static),
    EXPORT(Quilvo_Static_SetCursor, Kind::Static),
    EXPORT(Quilvo_Static_SetToolTipText, Kind::Static),
    EXPORT(Quilvo_GroupBox_SetFont, Kind::GroupBox, 0, 1, 1),
    EXPORT(Quilvo_GroupBox_SetFontEx, Kind::GroupBox, 0, 1),
    EXPORT(Quilvo_GroupBox_SetTextColor, Kind::GroupBox),
    EXPORT(Quilvo_GroupBox_SetBorderColor, Kind::GroupBox),
    EXPORT(Quilvo_GroupBox_SetRoundRgn, Kind::GroupBox),
    EXPORT(Quilvo_GroupBox_SetLogoImage, Kind::GroupBox, 0, 0, 1),
    EXPORT(Quilvo_GroupBox_SetLogoImageEx, Kind::GroupBox),
    // Edits and combo boxes. Quilvo_Init leaves a combo box's field unskinned.
    EXPORT(Quilvo_Edit_SetFont, Kind::Edit, 0, 0, 1),
    EXPORT(Quilvo_Edit_SetFontEx, Kind::Edit, 0, 1),
    EXPORT(Quilvo_Edit_SetTextColor, Kind::Edit),
    EXPORT(Quilvo_Edit_SetBackgroundColor, Kind::Edit),
    EXPORT(Quilvo_ComboBox_SetFont, Kind::ComboBox, 0, 0, 1),
    EXPORT(Quilvo_ComboBox_SetTextColor, Kind::ComboBox),
    // List boxes.
    EXPORT(Quilvo_ListBox_SetBackTransparent, Kind::ListBox),
    EXPORT(Quilvo_ListBox_SetImageList, Kind::ListBox),
    EXPORT(Quilvo_ListBox_SetImageListIndex, Kind::ListBox),
    EXPORT(Quilvo_ListBox_CreateItemProgressCtrl, Kind::ListBox),
    EXPORT(Quilvo_ListBox_SetItemProgressRange, Kind::ListBox),
    EXPORT(Quilvo_ListBox_SetItemProgressPos, Kind::ListBox),
    EXPORT(Quilvo_ListBox_GetItemProgressPos, Kind::ListBox),
    EXPORT(Quilvo_ListBox_SetDrawItemSkin, Kind::ListBox),
    EXPORT(Quilvo_ListBox_SetDrawItemSubItemValue, Kind::ListBox),
    EXPORT(Quilvo_ListBox_SetDrawItemSubItemImage, Kind::ListBox),
    EXPORT(Quilvo_ListBox_SetDrawItemEventItemValue, Kind::ListBox),
    EXPORT(Quilvo_ListBox_SetDrawItemEventItemImage, Kind::ListBox),
    EXPORT(Quilvo_ListBox_SetDrawItemSubItemVisible, Kind::ListBox),
    EXPORT(Quilvo_ListBox_SetDrawItemEventItemVisible, Kind::ListBox),
    // Tree views.
    EXPORT(Quilvo_TreeCtrl_SetBackTransparent, Kind::Tree),
    EXPORT(Quilvo_TreeCtrl_SetImageList, Kind::Tree),
    EXPORT(Quilvo_TreeCtrl_SetImageListIndex, Kind::Tree),
    EXPORT(Quilvo_TreeCtrl_CreateItemProgressCtrl, Kind::Tree),
    EXPORT(Quilvo_TreeCtrl_SetItemProgressRange, Kind::Tree),
    EXPORT(Quilvo_TreeCtrl_SetItemProgressPos, Kind::Tree),
    EXPORT(Quilvo_TreeCtrl_GetItemProgressPos, Kind::Tree, kNoBar, kNoBar, kNoBar),
    EXPORT(Quilvo_TreeCtrl_SetDrawItemSkin, Kind::Tree),
    EXPORT(Quilvo_TreeCtrl_SetDrawItemSubItemValue, Kind::Tree),
    EXPORT(Quilvo_TreeCtrl_SetDrawItemSubItemImage, Kind::Tree),
    EXPORT(Quilvo_TreeCtrl_SetDrawItemEventItemValue, Kind::Tree),
    EXPORT(Quilvo_TreeCtrl_SetDrawItemEventItemImage, Kind::Tree),
    EXPORT(Quilvo_TreeCtrl_SetDrawItemSubItemVisible, Kind::Tree),
    EXPORT(Quilvo_TreeCtrl_SetDrawItemEventItemVisible, Kind::Tree),
    // List views.
    EXPORT(Quilvo_ListCtrl_SetImageList, Kind::ListView),
    EXPORT(Quilvo_ListCtrl_SetImageListIndex, Kind::ListView),
    EXPORT(Quilvo_ListCtrl_CreateItemProgressCtrl, Kind::ListView),
    EXPORT(Quilvo_ListCtrl_SetItemProgressRange, Kind::ListView),
    EXPORT(Quilvo_ListCtrl_SetItemProgressPos, Kind::ListView),
    EXPORT(Quilvo_ListCtrl_GetItemProgressPos, Kind::ListView, kNoBar, kNoBar, kNoBar),
    EXPORT(Quilvo_ListCtrl_SetDrawItemSkin, Kind::ListView),
    EXPORT(Quilvo_ListCtrl_SetDrawItemSubItemValue, Kind::ListView),
    EXPORT(Quilvo_ListCtrl_SetDrawItemSubItemImage, Kind::ListView),
    EXPORT(Quilvo_ListCtrl_SetDrawItemEventItemValue, Kind::ListView),
    EXPORT(Quilvo_ListCtrl_SetDrawItemEventItemImage, Kind::ListView),
    EXPORT(Quilvo_ListCtrl_SetDrawItemSubItemVisible, Kind::ListView),
    EXPORT(Quilvo_ListCtrl_SetDrawItemEventItemVisible, Kind::ListView),
    // Headers.
    EXPORT(Quilvo_HeaderCtrl_CreateItemProgressCtrl, Kind::Header),
    EXPORT(Quilvo_HeaderCtrl_SetItemProgressRange, Kind::Header),
    EXPORT(Quilvo_HeaderCtrl_SetItemProgressPos, Kind::Header),
    EXPORT(Quilvo_HeaderCtrl_GetItemProgressPos, Kind::Header, kNoBar, kNoBar, kNoBar),
    EXPORT(Quilvo_HeaderCtrl_SetDrawItemSkin, Kind::Header),
    EXPORT(Quilvo_HeaderCtrl_SetDrawItemSubItemValue, Kind::Header),
    EXPORT(Quilvo_HeaderCtrl_SetDrawItemSubItemImage, Kind::Header),
    EXPORT(Quilvo_HeaderCtrl_SetDrawItemEventItemValue, Kind::Header),
    EXPORT(Quilvo_HeaderCtrl_SetDrawItemEventItemImage, Kind::Header),
    EXPORT(Quilvo_HeaderCtrl_SetDrawItemSubItemVisible, Kind::Header),
    EXPORT(Quilvo_HeaderCtrl_SetDrawItemEventItemVisible, Kind::Header),
    // Tab controls: the fonts serve any control.
    EXPORT(Quilvo_TabCtrl_SetFont, Kind::Tabs, 0, 1, 1),
    EXPORT(Quilvo_TabCtrl_SetFontEx, Kind::Tabs, 0, 1),
    EXPORT(Quilvo_TabCtrl_SetItemImage, Kind::Tabs, 0, 0, 1),
    EXPORT(Quilvo_TabCtrl_SetItemImageEx, Kind::Tabs),
};

struct Stage {
    Stage() {
        // Windows that had their skins and are gone, one of each kind.
        const AllControls gone{Skinning::ByInit};
        for (const Kind kind : kKinds) destroyed.push_back(ChildOf(gone, kind));
    }

    static constexpr Kind kKinds[] = {Kind::Frame,    Kind::Button, Kind::CheckBox, Kind::Radio,   Kind::GroupBox,
                                      Kind::Static,   Kind::Edit,   Kind::ComboBox, Kind::ListBox, Kind::Tree,
                                      Kind::ListView, Kind::Header, Kind::Tabs};

    SampleSkin skin;
    std::vector<HWND> destroyed;
    const AllControls skinned{Skinning::ByInit};
    const AllControls plain{Skinning::None};
    const CreatedDC dc{CreateCompatibleDC(nullptr)};
};

}  // namespace

TEST_CASE_FIXTURE(Stage,
                  "an export refuses a window that is null, gone, unskinned or of another kind, and missing texts") {
    HWND otherSkin = nullptr;
    for (const HWND child : skinned.Children()) {
        if (ClassNameOf(child) == PROGRESS_CLASSA) otherSkin = child;
    }
    REQUIRE(IsSkinned(otherSkin));

    for (const Export& tried : kControlExports) {
        const std::string name = tried.name;
        CAPTURE(name);
        const auto own = static_cast<size_t>(std::ranges::find(kKinds, tried.own) - std::begin(kKinds));
        const HWND ownWindow = ChildOf(skinned, tried.own);
        REQUIRE(IsSkinned(ownWindow));
        CHECK(tried.call({.window = nullptr, .dc = dc}) == tried.refused);
        CHECK(tried.call({.window = destroyed[own], .dc = dc}) == tried.refused);
        CHECK(tried.call({.window = ChildOf(plain, tried.own), .dc = dc}) == tried.refused);
        CHECK(tried.call({.window = otherSkin, .dc = dc}) == tried.otherSkin);
        if (tried.takesTexts) {
            for (const char* missing : kMissingTexts) {
                CAPTURE(reinterpret_cast<UINT_PTR>(missing));
                CHECK(tried.call({.window = ownWindow, .text = missing, .dc = dc}) == tried.missingTexts);
            }
        }
        CHECK_FALSE(IsWindow(destroyed[own]));
    }
}

TEST_CASE_FIXTURE(Stage,
                  "the exports of the engine, the resources and the menus refuse nulls, missing texts and strangers") {
    const HWND button = ChildOf(skinned, Kind::Button);
    const HWND plainButton = ChildOf(plain, Kind::Button);
    const HWND gone = destroyed[0];
    const Bitmap sheet{CreateBitmap(240, 48, 1, 1, nullptr)};

    for (const char* missing : kMissingTexts) {
        CAPTURE(reinterpret_cast<UINT_PTR>(missing));
        CHECK(Quilvo_LoadSkinResourceFromFolder(missing) == 0);
        CHECK(Quilvo_LoadSkinResourceFromZIP(missing, 0) == 0);
        CHECK(Quilvo_GetLastError() == QUILVO_ERROR_PACKAGE_NOT_FOUND);
        CHECK(Quilvo_LoadSkinResourceFromRes(RT_RCDATA, 0x7FFF, missing) == 0);
        for (const int type : {-1, 0, 1, 2, 3, 4, 5, 0x7FFFFFFF}) CHECK(Quilvo_UI_GetResourceItem(type, missing) == 0);
        CHECK(Quilvo_UI_GetFont(missing) == nullptr);
        CHECK(Quilvo_UI_GetBitmapHandle(missing) == nullptr);
    }
    CHECK(Quilvo_LoadSkinResourceFromRes(nullptr, 1, nullptr) == 0);
    CHECK(Quilvo_UI_GetResourceItem(7, "text") == 0);

    for (const HWND window : {HWND{}, gone}) {
        CAPTURE(window);
        CHECK(Quilvo_Init(window, 1) == 1);
        CHECK(Quilvo_SetScrollBarSkin(window, sheet) == 0);
        CHECK(Quilvo_UI_DrawBack(window, dc, Rect(0, 0, 10, 10)) == 0);
        Quilvo_SubclassWindow(window, 1);
    }
    for (const HWND window : {HWND{}, gone, plainButton, button}) {
        CAPTURE(window);
        CHECK(Quilvo_SetLayoutMainFrame(window) == 0);
        CHECK(Quilvo_EnableTitleMenuBar(window, 1) == 0);
        CHECK(Quilvo_SetLayoutWindowPos(window, 1, 2, 3, 4) == 0);
    }
    for (const HWND window : {HWND{}, gone, plainButton, static_cast<HWND>(skinned)}) {
        CAPTURE(window);
        CHECK(Quilvo_RemoveLayoutPos(window) == 0);
    }
    for (const HWND window : {HWND{}, gone, plainButton}) {
        CAPTURE(window);
        CHECK(Quilvo_UnsubclassWindow(window) == 0);
    }
    CHECK(Quilvo_UI_DrawBack(plainButton, dc, Rect(0, 0, 10, 10)) == 0);
    Quilvo_UI_DrawBack(button, nullptr, Rect(0, 0, 10, 10));
    SetLastError(0);
    CHECK(Quilvo_SetScrollBarSkin(plainButton, nullptr) == 0);
    CHECK(GetLastError() == ERROR_INVALID_HANDLE);

    Quilvo_SetHSB(1, 2, 3);
    CHECK(Quilvo_SetColorHSB(nullptr) == 0);
    CHECK(Quilvo_SetBitmapHSB(nullptr, kKey) == 0);

    const int images = Quilvo_Menu_GetImageItemCount();
    for (const char* missing : kMissingTexts) {
        CAPTURE(reinterpret_cast<UINT_PTR>(missing));
        // A missing menu name stands for the skin's "menu".
        CHECK(Quilvo_Menu_SetCurrentSkin(missing) == 1);
        CHECK(Quilvo_Menu_SetItemImage(7, missing, 1) == 0);
        CHECK(Quilvo_Menu_SetItemImage(7, missing, 0) == 0);
        CHECK(Quilvo_Menu_RemoveItem(missing) == 0);
    }
    CHECK(Quilvo_Menu_GetImageItemCount() == images);

    CHECK(Quilvo_RefreshAllControls() == 1);
    CHECK(Quilvo_EnableHookSkin(1) == 0);  // the failed loads left their error
    CHECK(Quilvo_Menu_EnableSkin(0) == 0);
}
