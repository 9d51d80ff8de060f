#include <string>
#include <vector>

#include "core/handles.h"
#include "support/testing.h"

using namespace quilvo;
using namespace quilvo::test;

namespace {

constexpr int kId = 50;
constexpr int kPlainId = 51;

constexpr COLORREF kBar = kGreen;
constexpr COLORREF kUprightBar = kCyan;
constexpr COLORREF kGrip = kRed;
constexpr COLORREF kUprightGrip = kBrown;
constexpr COLORREF kToolFace = kBlue;
constexpr COLORREF kSeparator = kOrange;
constexpr COLORREF kSizeGrip = kYellow;
constexpr COLORREF kText = RGB(150, 0, 70);
constexpr COLORREF kStatusColor = RGB(230, 230, 180);
constexpr COLORREF kOwnerDrawn = kPurple;
constexpr COLORREF kDockColor = RGB(90, 40, 140);

constexpr char kControlBarClass[] = "AfxControlBar140su";

// The bars are skinned by the hook, which sees them as they are created.
struct Bars {
    Bars() {
        const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES | ICC_COOL_CLASSES};
        InitCommonControlsEx(&classes);
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = kControlBarClass;
        RegisterClassA(&windowClass);

        skin.PlainFrame()
            .Image("bar", kBar)
            .Image("uprightBar", kUprightBar)
            .Image("grip", kGrip, 4, 12)
            .Image("uprightGrip", kUprightGrip, 12, 4)
            .Image("tool", kToolFace)
            .Image("separator", kSeparator, 2, 12)
            .Image("sizeGrip", kSizeGrip, 10, 10)
            .Section("font", "<item id='big' fontface='Tahoma' fontsize='24' bold='true'/>")
            .Control("toolbar", "toolbar", "bmpButtonNormal='tool'")
            .Control("rebar", "rebar",
                     "imageBackgroundHoriz='bar' imageDropHoriz='grip' imageBackgroundVert='uprightBar' "
                     "imageDropVert='uprightGrip'")
            .Control("rebar", std::to_string(kPlainId), "")
            .Control("statusbar", "statusbar",
                     "imageSeparator='separator' imageSizelogo='sizeGrip' font='big' textColor='" + ColorText(kText) +
                         "' backgroundColor='" + ColorText(kStatusColor) + "'")
            .Control("controlbar", "controlbar",
                     "bmpBackgroundHoriz='bar' bmpBackgroundVert='uprightBar' backgroundColor='" +
                         ColorText(kDockColor) + "'")
            .Load();
        REQUIRE(Quilvo_Init(host, 0) == 1);
        REQUIRE(Quilvo_EnableHookSkin(1));
    }

    HWND Add(const char* className, DWORD style, const Rect& place, int id = kId, HWND parent = nullptr) const {
        return CreateWindowExA(0, className, "", WS_CHILD | WS_VISIBLE | style, place.left, place.top, place.Width(),
                               place.Height(), parent ? parent : HWND{host}, reinterpret_cast<HMENU>(id),
                               GetModuleHandleA(nullptr), nullptr);
    }

    // A toolbar of two buttons in a band of its own.
    HWND AddBand(HWND rebar) const {
        const HWND toolbar =
            Add(TOOLBARCLASSNAMEA, CCS_NORESIZE | CCS_NODIVIDER | CCS_NOPARENTALIGN, {0, 0, 60, 26}, kId + 1, rebar);
        SendMessageA(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
        const TBBUTTON buttons[] = {{I_IMAGENONE, 1, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, -1},
                                    {I_IMAGENONE, 2, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, -1}};
        SendMessageA(toolbar, TB_ADDBUTTONSA, std::size(buttons), ToParam(buttons));
        REBARBANDINFOA band{};
        band.cbSize = REBARBANDINFOA_V6_SIZE;
        band.fMask = RBBIM_STYLE | RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_SIZE;
        band.fStyle = RBBS_GRIPPERALWAYS;
        band.hwndChild = toolbar;
        band.cxMinChild = 60;
        band.cyMinChild = 26;
        band.cx = 120;
        SendMessageA(rebar, RB_INSERTBANDA, static_cast<WPARAM>(-1), ToParam(&band));
        PumpMessages();
        return toolbar;
    }

    // The status bar of three parts, the middle one with an icon and the last one owner-drawn.
    HWND AddStatusBar(DWORD style) {
        const HWND status = Add(STATUSCLASSNAMEA, style, {0, 0, 0, 0});
        const int ends[] = {120, 260, -1};
        SendMessageA(status, SB_SETPARTS, std::size(ends), ToParam(ends));
        SendMessageA(status, SB_SETTEXTA, 0, ToParam("Ready"));
        SendMessageA(status, SB_SETTEXTA, 1, ToParam("Icon"));
        SendMessageA(status, SB_SETICON, 1, ToParam(icon.Get()));
        SendMessageA(status, SB_SETTEXTA, 2 | SBT_OWNERDRAW, kPartData);
        PumpMessages();
        return status;
    }

    static constexpr LPARAM kPartData = 0x5A5A;
    static constexpr DWORD kOpaqueGrey = 0xFF404040;

    TestSkin skin;
    Icon icon{CreateIcon(nullptr, 16, 16, 1, 32, std::vector<BYTE>(32, 0x00).data(),
                         reinterpret_cast<const BYTE*>(std::vector<DWORD>(16 * 16, kOpaqueGrey).data()))};
    TestWindow host;
};

Rect PartRect(HWND status, int part) {
    Rect rect;
    SendMessageA(status, SB_GETRECT, part, ToParam(&rect));
    return rect;
}

}  // namespace

TEST_CASE_FIXTURE(Bars, "a rebar is painted over, and the toolbars of its bands keep their own skin") {
    const HWND rebar = Add(REBARCLASSNAMEA, CCS_NODIVIDER | WS_CLIPCHILDREN, {0, 0, 400, 30});
    REQUIRE(IsSkinned(rebar));
    const HWND toolbar = AddBand(rebar);
    REQUIRE(IsSkinned(toolbar));

    const Picture shown = Picture::OfWindow(rebar);
    CHECK(shown.Count(kFrameBackground) == 0);
    CHECK(shown.At(shown.Width() - 2, shown.Height() / 2) == kBar);
    const Rect grip = shown.BoundsOf(kGrip);
    CHECK(grip.left >= 0);
    CHECK(grip.right <= 9);
    CHECK(shown.Count(kUprightBar) == 0);
    // A toolbar in a band is not inside a frame, so it has a background of its own, the skin's button face on it.
    CHECK(Picture::OfClient(toolbar).Count(kToolFace) > 0);
}

TEST_CASE_FIXTURE(Bars, "a rebar without images shows its frame's background, and an upright one its upright images") {
    const HWND plain = Add(REBARCLASSNAMEA, CCS_NODIVIDER, {0, 0, 400, 30}, kPlainId);
    AddBand(plain);
    CHECK(Picture::OfWindow(plain).At(3, 15) == kFrameBackground);  // where the gripper goes

    const HWND upright = Add(REBARCLASSNAMEA, CCS_VERT | CCS_NODIVIDER, {0, 40, 40, 300});
    AddBand(upright);
    const Picture shown = Picture::OfWindow(upright);
    CHECK(shown.Count(kBar) == 0);
    CHECK(shown.At(shown.Width() / 2, shown.Height() - 2) == kUprightBar);
    CHECK(shown.BoundsOf(kUprightGrip).bottom <= 9);
}

TEST_CASE_FIXTURE(Bars, "a status bar draws its parts, icons and texts, with separators only between parts") {
    const HWND status = AddStatusBar(SBARS_SIZEGRIP);
    REQUIRE(IsSkinned(status));
    const Picture shown = Picture::OfClient(status);
    CHECK(shown.At(shown.Width() / 2, 1) == kStatusColor);

    // The separators stand at the right edges of the first two parts.
    int separators = 0;
    for (int x = 1; x < shown.Width(); ++x) {
        if (shown.At(x, shown.Height() / 2) == kSeparator && shown.At(x - 1, shown.Height() / 2) != kSeparator) {
            ++separators;
        }
    }
    CHECK(separators == 2);
    CHECK(shown.BoundsOf(kSeparator).right == PartRect(status, 1).right);

    const Rect first = PartRect(status, 0);
    const Rect text =
        Picture::OfClient(status).Fill({first.right, 0, shown.Width(), shown.Height()}, 0).BoundsOf(kText);
    CHECK(text.left >= first.left + 3);
    CHECK(text.Height() > 10);  // the skin's big font

    const Rect second = PartRect(status, 1);
    CHECK(shown.At(second.left + 8, second.Center().y) == RGB(0x40, 0x40, 0x40));  // the icon
    CHECK(shown.BoundsOf(kText).right > second.left + 16);

    const Rect grip = shown.BoundsOf(kSizeGrip);
    CHECK(grip == Rect::FromSize(shown.Width() - 12, shown.Height() - 12, 10, 10));
}

TEST_CASE_FIXTURE(Bars, "a simple status bar shows the control's own simple text, and its skinned parts afterwards") {
    const HWND status = AddStatusBar(0);
    SendMessageA(status, SB_SIMPLE, TRUE, 0);
    SendMessageA(status, SB_SETTEXTA, SB_SIMPLEID, ToParam("Simple"));
    CHECK(WaitUntil([&] { return Picture::OfClient(status).Count(kText) == 0; }));
    CHECK(Picture::OfClient(status).Count(kBlack) > 0);
    SendMessageA(status, SB_SIMPLE, FALSE, 0);
    CHECK(WaitUntil([&] { return Picture::OfClient(status).Count(kText) > 0; }));
}

TEST_CASE_FIXTURE(Bars, "the parent draws an owner-drawn part into the skin's picture, as it does without the skin") {
    std::vector<DRAWITEMSTRUCT> asked;
    host.onMessage = [&](const Message& message) -> std::optional<LRESULT> {
        if (message.id != WM_DRAWITEM || message.wParam != kId) return std::nullopt;
        const auto& item = *message.Data<DRAWITEMSTRUCT>();
        asked.push_back(item);
        FillRect(item.hDC, &item.rcItem, Brush{CreateSolidBrush(kOwnerDrawn)});
        return TRUE;
    };
    const HWND status = AddStatusBar(0);
    REQUIRE(WaitUntil([&] { return !Picture::OfClient(status).BoundsOf(kOwnerDrawn).IsEmpty(); }));
    CHECK(Picture::OfClient(status).BoundsOf(kOwnerDrawn).left >= PartRect(status, 2).left);
    CHECK(Picture::OfClient(status).Count(kSizeGrip) == 0);  // no SBARS_SIZEGRIP
    REQUIRE(!asked.empty());
    for (const DRAWITEMSTRUCT& item : asked) {
        CHECK(item.CtlID == kId);
        CHECK(item.itemID == 2);
        CHECK(item.hwndItem == status);
        CHECK(item.itemData == kPartData);
    }
}

TEST_CASE_FIXTURE(Bars, "a control bar is painted by the way it lies, or in its colour") {
    const HWND wide = Add(kControlBarClass, WS_BORDER, {0, 0, 300, 40});
    REQUIRE(IsSkinned(wide));
    const Picture across = Picture::OfWindow(wide);
    CHECK(across.Count(kBar) == across.Width() * across.Height());

    const HWND square = Add(kControlBarClass, 0, {0, 50, 60, 110});
    CHECK(Picture::OfWindow(square).Count(kUprightBar) == 60 * 60);
}

TEST_CASE_FIXTURE(Bars, "bars are refused by their styles without an error") {
    const HWND autoSized = Add(REBARCLASSNAMEA, RBS_AUTOSIZE, {0, 0, 400, 30});
    const HWND customErased = Add(TOOLBARCLASSNAMEA, TBSTYLE_CUSTOMERASE | CCS_NORESIZE, {0, 40, 400, 70});
    CHECK(!IsSkinned(autoSized));
    CHECK(!IsSkinned(customErased));
    CHECK(Quilvo_GetLastError() == 0);
}

TEST_CASE_FIXTURE(Bars, "a bar keeps the record it was skinned with when its frame is skinned again") {
    const HWND bars[] = {Add(REBARCLASSNAMEA, CCS_NODIVIDER, {0, 0, 400, 30}),
                         Add(kControlBarClass, 0, {0, 40, 300, 80})};
    AddBand(bars[0]);
    Quilvo_EnableHookSkin(0);
    skin.Image("other", kPurple)
        .Control("rebar", "rebar", "imageBackgroundHoriz='other'")
        .Control("controlbar", "controlbar", "bmpBackgroundHoriz='other'")
        .Load();
    Quilvo_Init(host, 1);
    const HWND fresh = Add(kControlBarClass, 0, {0, 90, 300, 130});
    Quilvo_Init(host, 1);
    for (const HWND bar : bars) {
        CHECK(Picture::OfWindow(bar).Count(kPurple) == 0);
        CHECK(Picture::OfWindow(bar).Count(kBar) > 0);
    }
    CHECK(Picture::OfWindow(fresh).Count(kPurple) > 0);
}
