#include <functional>
#include <vector>

#include "support/testing.h"

using namespace quilvo;
using namespace quilvo::test;

namespace {

constexpr int kId = 10;
constexpr Rect kPlace{20, 20, 260, 140};
constexpr POINT kInside{60, 60};
constexpr COLORREF kInk = kRed;

// Every kind writes its text in kInk and small, and has an old tool tip.
struct Setters {
    Setters() {
        const std::string ink = ColorText(kInk);
        const std::string twoState = "font='small' textNormalColor='" + ink + "' textOverColor='" + ink +
                                     "' textFocusColor='" + ink + "' toolTip='Old' picUncheckNormal='box'";
        skin.PlainFrame()
            .Image("face", kBlue)
            .Image("box", kGreen)
            .Image("logo", kOrange)
            .Section("font",
                     "<item id='small' fontface='Tahoma' fontsize='10'/>"
                     "<item id='huge' fontface='Tahoma' fontsize='40' bold='true'/>")
            .Section("cursor", "<item id='cross' value='#32515'/>")
            .Control("button", "button",
                     "picNormal='face' picOver='face' picFocus='face' font='small' toolTip='Old' textNormalColor='" +
                         ink + "' textOverColor='" + ink + "' textFocusColor='" + ink + "'")
            .Control("checkbutton", "checkbutton", twoState)
            .Control("radiobutton", "radiobutton", twoState)
            .Control("static", "static", "font='small' toolTip='Old' textColor='" + ink + "'")
            .Control("groupbutton", "groupbutton", "font='small' textColor='" + ink + "'")
            .Control("tabctrl", "tabctrl", "font='small' itemTextNormalColor='" + ink + "'")
            .Load();
        REQUIRE(Quilvo_Init(host, 0) == 1);
    }

    HWND Add(const char* className, DWORD style) const {
        const HWND control = host.AddChild(className, style, kPlace, kId, "HH");
        if (className == std::string{WC_TABCONTROLA}) {
            TCITEMA tab{};
            tab.mask = TCIF_TEXT;
            tab.pszText = const_cast<char*>("HH");
            SendMessageA(control, TCM_INSERTITEMA, 0, ToParam(&tab));
            SendMessageA(control, TCM_INSERTITEMA, 1, ToParam(&tab));
        }
        Quilvo_Init(host, 1);
        REQUIRE(IsSkinned(control));
        return control;
    }

    TestSkin skin;
    TestWindow host;
};

struct Kind {
    const char* family;  // of the setters that are its own
    const char* className;
    DWORD style;
};

constexpr Kind kPushButton{"Button", "Button", BS_PUSHBUTTON};
constexpr Kind kCheckBox{"Check", "Button", BS_AUTOCHECKBOX};
constexpr Kind kRadioButton{"Radio", "Button", BS_AUTORADIOBUTTON};
constexpr Kind kStatic{"Static", "Static", 0};
constexpr Kind kGroupBox{"GroupBox", "Button", BS_GROUPBOX};
constexpr Kind kTabs{"TabCtrl", WC_TABCONTROLA, 0};

int InkHeight(HWND control) {
    return Picture::OfClient(control).BoundsOf(kInk).Height();
}

std::string ToolTipText(HWND control) {
    char text[80]{};
    TOOLINFOA tool{};
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    tool.hwnd = control;
    tool.uId = ToParam(control);
    tool.lpszText = text;
    SendMessageA(FindWindowA(TOOLTIPS_CLASSA, nullptr), TTM_GETTEXTA, std::size(text), ToParam(&tool));
    return text;
}

// Moves the mouse onto the control, from outside it, so that the control sets the cursor and may open its tool tip.
// Only the tabs of a tab control are the control's: the mouse goes through the rest to the parent.
void PointAt(HWND control) {
    Rect tab;
    const POINT inside = SendMessageA(control, TCM_GETITEMRECT, 1, ToParam(&tab)) ? tab.Center() : kInside;
    MoveMouseAway();
    MoveMouse(control, inside);
    MoveMouse(control, {inside.x + 1, inside.y + 1});
}

}  // namespace

TEST_CASE_FIXTURE(Setters, "the font setters change the text, at once or at the next paint") {
    using ByName = std::function<int(HWND, const char*, int)>;
    using ByHandle = std::function<int(HWND, HFONT, int)>;
    struct Case {
        Kind kind;
        ByName byName;
        ByHandle byHandle;
    };
    const Case cases[] = {
        {kPushButton, Quilvo_Button_SetFont, Quilvo_Button_SetFontEx},
        {kCheckBox, Quilvo_Check_SetFont, Quilvo_Check_SetFontEx},
        {kRadioButton, Quilvo_Radio_SetFont, Quilvo_Radio_SetFontEx},
        {kGroupBox, Quilvo_GroupBox_SetFont, Quilvo_GroupBox_SetFontEx},
        {kStatic, [](HWND window, const char* name, int flag) { return Quilvo_Static_SetFont(window, name, 0, flag); },
         [](HWND window, HFONT font, int flag) { return Quilvo_Static_SetFontEx(window, font, 0, flag); }},
        {kTabs, Quilvo_TabCtrl_SetFont, Quilvo_TabCtrl_SetFontEx},
        // The shared ones work on a skin of any class.
        {kTabs, Quilvo_Check_SetFont, Quilvo_Edit_SetFontEx},
        {kStatic, Quilvo_Radio_SetFont, Quilvo_Button_SetFontEx},
    };
    for (const Case& one : cases) {
        CAPTURE(std::string{one.kind.family});
        const HWND control = Add(one.kind.className, one.kind.style);
        const int small = InkHeight(control);
        CHECK(small > 3);

        CHECK(one.byName(control, "huge", 1) == 1);
        const int huge = InkHeight(control);
        CHECK(huge > 2 * small);
        CHECK(one.byHandle(control, Quilvo_UI_GetFont("small"), 0) == 1);
        CHECK(InkHeight(control) == huge);
        InvalidateRect(control, nullptr, FALSE);
        CHECK(InkHeight(control) == small);
        CHECK(one.byHandle(control, Quilvo_UI_GetFont("huge"), 1) == 1);
        CHECK(InkHeight(control) == huge);
        CHECK(one.byName(control, "small", 0) == 1);
        CHECK(InkHeight(control) == huge);
        InvalidateRect(control, nullptr, FALSE);
        CHECK(InkHeight(control) == small);
        DestroyWindow(control);
    }
}

TEST_CASE_FIXTURE(Setters, "the cursor setters change the cursor over the control") {
    const HCURSOR wait = LoadCursorA(nullptr, IDC_WAIT);
    const HCURSOR cross = LoadCursorA(nullptr, IDC_CROSS);
    struct Case {
        Kind kind;
        std::function<int(HWND)> set;
        int result;
        HCURSOR shown;
    };
    const Case cases[] = {
        {kPushButton, [&](HWND window) { return Quilvo_Button_SetCursor(window, wait); }, 1, wait},
        {kCheckBox, [&](HWND window) { return Quilvo_Check_SetCursor(window, wait); }, 1, wait},
        {kTabs, [&](HWND window) { return Quilvo_Check_SetCursor(window, wait); }, 1, wait},
        {kRadioButton, [](HWND window) { return Quilvo_Radio_SetCursor(window, "cross"); }, 1, cross},
        {kStatic, [](HWND window) { return Quilvo_Static_SetCursor(window, "cross"); }, 0, cross},
    };
    for (const Case& one : cases) {
        CAPTURE(std::string{one.kind.family});
        const HWND control = Add(one.kind.className, one.kind.style);
        PointAt(control);
        CHECK(GetCursor() == LoadCursorA(nullptr, IDC_ARROW));
        CHECK(one.set(control) == one.result);
        PointAt(control);
        CHECK(GetCursor() == one.shown);
        DestroyWindow(control);
    }
}

TEST_CASE_FIXTURE(Setters, "the tool tip setters change the text now, at the next tip, or not for an open one") {
    struct Case {
        Kind kind;
        std::function<int(HWND, const char*)> set;
        int result;
        const char* openTip;  // what the open tool tip says after the call
        const char* nextTip;  // and what the tip says when the mouse comes back
    };
    const Case cases[] = {
        {kPushButton, Quilvo_Button_SetToolTipText, 1, "New", "New"},
        {kCheckBox, Quilvo_Check_SetToolTipText, 0, "Old", "Old"},
        {kRadioButton, Quilvo_Radio_SetToolTipText, 1, "", "New"},
        {kStatic, Quilvo_Static_SetToolTipText, 0, "", "New"},
    };
    for (const Case& one : cases) {
        CAPTURE(std::string{one.kind.family});
        const HWND control = Add(one.kind.className, one.kind.style);
        PointAt(control);
        REQUIRE(WaitUntil([&] { return ToolTipText(control) == "Old"; }));
        CHECK(one.set(control, "New") == one.result);
        CHECK(ToolTipText(control) == one.openTip);
        PointAt(control);
        CHECK(WaitUntil([&] { return ToolTipText(control) == one.nextTip; }));
        DestroyWindow(control);
    }

    const HWND button = Add(kPushButton.className, kPushButton.style);
    PointAt(button);
    REQUIRE(WaitUntil([&] { return ToolTipText(button) == "Old"; }));
    CHECK(Quilvo_Button_SetToolTipText(button, "") == 1);
    CHECK(FindWindowA(TOOLTIPS_CLASSA, nullptr) == nullptr);
}

TEST_CASE_FIXTURE(Setters, "a setter of one class changes nothing in a skin of another") {
    const std::pair<const char*, std::function<int(HWND)>> setters[] = {
        {"Radio_SetCursor", [](HWND window) { return Quilvo_Radio_SetCursor(window, "cross"); }},
        {"Radio_SetToolTipText", [](HWND window) { return Quilvo_Radio_SetToolTipText(window, "New"); }},
        {"Static_SetTextColor", [](HWND window) { return Quilvo_Static_SetTextColor(window, kGreen, 1); }},
        {"Static_SetCursor", [](HWND window) { return Quilvo_Static_SetCursor(window, "cross"); }},
        {"Static_SetToolTipText", [](HWND window) { return Quilvo_Static_SetToolTipText(window, "New"); }},
        {"GroupBox_SetTextColor", [](HWND window) { return Quilvo_GroupBox_SetTextColor(window, kGreen, 1); }},
        {"GroupBox_SetBorderColor", [](HWND window) { return Quilvo_GroupBox_SetBorderColor(window, kGreen, 1); }},
        {"GroupBox_SetRoundRgn", [](HWND window) { return Quilvo_GroupBox_SetRoundRgn(window, 20, 1); }},
        {"GroupBox_SetLogoImage", [](HWND window) { return Quilvo_GroupBox_SetLogoImage(window, "logo", 1); }},
        {"GroupBox_SetLogoImageEx",
         [](HWND window) { return Quilvo_GroupBox_SetLogoImageEx(window, "packages\\small\\b.png", 1); }},
        {"Edit_SetFont", [](HWND window) { return Quilvo_Edit_SetFont(window, "huge", 1); }},
        {"Edit_SetTextColor", [](HWND window) { return Quilvo_Edit_SetTextColor(window, kGreen, 1); }},
        {"Edit_SetBackgroundColor", [](HWND window) { return Quilvo_Edit_SetBackgroundColor(window, kGreen, 1); }},
        {"ComboBox_SetFont", [](HWND window) { return Quilvo_ComboBox_SetFont(window, "huge", 1); }},
        {"ComboBox_SetTextColor", [](HWND window) { return Quilvo_ComboBox_SetTextColor(window, 10, 200, 20); }},
        {"TabCtrl_SetItemImage", [](HWND window) { return Quilvo_TabCtrl_SetItemImage(window, 0, "logo", 1); }},
        {"TabCtrl_SetItemImageEx",
         [](HWND window) { return Quilvo_TabCtrl_SetItemImageEx(window, 0, "packages\\small\\b.png", 1); }},
    };
    for (const Kind& kind : {kPushButton, kRadioButton, kStatic, kTabs}) {
        CAPTURE(std::string{kind.family});
        const HWND control = Add(kind.className, kind.style);
        const Picture before = Picture::OfClient(control);
        for (const auto& [name, set] : setters) {
            if (std::string{name}.starts_with(kind.family)) continue;
            CAPTURE(std::string{name});
            CHECK(set(control) == 0);
            InvalidateRect(control, nullptr, FALSE);
            CHECK(Picture::OfClient(control) == before);
        }
        PointAt(control);
        CHECK(GetCursor() == LoadCursorA(nullptr, IDC_ARROW));
        if (kind.family != kTabs.family) CHECK(WaitUntil([&] { return ToolTipText(control) == "Old"; }));
        DestroyWindow(control);
    }
    CHECK(Quilvo_UI_GetResourceItem(4, "PACKAGES\\SMALL\\B.PNG") == 0);
}

TEST_CASE_FIXTURE(Setters, "every setter refuses a window without a skin") {
    const HWND plain = host.AddChild("Button", BS_PUSHBUTTON, kPlace, 11, "HH");
    for (const HWND window : {plain, static_cast<HWND>(nullptr)}) {
        const std::vector<int> results = {
            Quilvo_Button_SetFont(window, "huge", 1),
            Quilvo_Button_SetFontEx(window, nullptr, 1),
            Quilvo_Button_SetCursor(window, nullptr),
            Quilvo_Button_SetToolTipText(window, "New"),
            Quilvo_Check_SetFont(window, "huge", 1),
            Quilvo_Check_SetFontEx(window, nullptr, 1),
            Quilvo_Check_SetCursor(window, nullptr),
            Quilvo_Check_SetToolTipText(window, "New"),
            Quilvo_Radio_SetFont(window, "huge", 1),
            Quilvo_Radio_SetFontEx(window, nullptr, 1),
            Quilvo_Radio_SetCursor(window, "cross"),
            Quilvo_Radio_SetToolTipText(window, "New"),
            Quilvo_Static_SetFont(window, "huge", 0, 1),
            Quilvo_Static_SetFontEx(window, nullptr, 0, 1),
            Quilvo_GroupBox_SetFont(window, "huge", 1),
            Quilvo_GroupBox_SetFontEx(window, nullptr, 1),
            Quilvo_GroupBox_SetTextColor(window, kGreen, 1),
            Quilvo_GroupBox_SetBorderColor(window, kGreen, 1),
            Quilvo_GroupBox_SetRoundRgn(window, 20, 1),
            Quilvo_GroupBox_SetLogoImage(window, "logo", 1),
            Quilvo_GroupBox_SetLogoImageEx(window, "packages\\small\\b.png", 1),
            Quilvo_Edit_SetFont(window, "huge", 1),
            Quilvo_Edit_SetFontEx(window, nullptr, 1),
            Quilvo_Edit_SetTextColor(window, kGreen, 1),
            Quilvo_Edit_SetBackgroundColor(window, kGreen, 1),
            Quilvo_ComboBox_SetFont(window, "huge", 1),
            Quilvo_ComboBox_SetTextColor(window, 10, 200, 20),
            Quilvo_TabCtrl_SetFont(window, "huge", 1),
            Quilvo_TabCtrl_SetFontEx(window, nullptr, 1),
            Quilvo_TabCtrl_SetItemImage(window, 0, "logo", 1),
            Quilvo_TabCtrl_SetItemImageEx(window, 0, "packages\\small\\b.png", 1),
        };
        CHECK(results == std::vector<int>(results.size(), 0));
    }
    // The file was never read: nobody asked for it with a skin to show it in.
    CHECK(Quilvo_UI_GetResourceItem(4, "PACKAGES\\SMALL\\B.PNG") == 0);
}
