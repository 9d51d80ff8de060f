#include "support/testing.h"

using namespace quilvo;
using namespace quilvo::test;

namespace {

// A badged label has owner-draw items, so that the skin paints it wherever it is.
enum ControlId : WORD { kLabel = 101, kBadgedLabel, kCheckBox, kRadioButton, kTrackbar, kIcon, kGroupBox };

// Where each control shows only what it stands on. The group box's point lies in the gap of its border, before
// the caption.
struct Spot {
    ControlId id;
    POINT at;  // from the right edge where negative
};
constexpr Spot kSpots[] = {{kLabel, {-2, -2}},  {kBadgedLabel, {-2, -2}}, {kCheckBox, {-2, 1}}, {kRadioButton, {-2, 1}},
                           {kTrackbar, {1, 1}}, {kIcon, {2, 2}},          {kGroupBox, {10, 3}}};

COLORREF BackgroundOf(HWND control, POINT at) {
    const Rect client = ClientRectOf(control);
    return ClientPixel(control, at.x < 0 ? client.right + at.x : at.x, at.y < 0 ? client.bottom + at.y : at.y);
}

// Flat colours, and a frame that leaves its client area to the application.
struct LabelSkin : TestSkin {
    LabelSkin() {
        const std::string box = "picUncheckNormal='off' picCheckedNormal='on'";
        PlainFrame("nodraw")
            .Image("off", kRed, 10, 10)
            .Image("on", kGreen, 10, 10)
            .Image("channel", kBlue, 40, 4)
            .Image("thumb", kOrange, 8, 16)
            .Control("checkbutton", "checkbutton", box)
            .Control("radiobutton", "radiobutton", box)
            .Control("static", "static", "textColor='" + ColorText(kPurple) + "'")
            .Control("static", std::to_string(kBadgedLabel), "", FlatBox(kYellow, "width='4' height='4'"))
            .Control("groupbutton", "groupbutton", "borderColor='" + ColorText(kBrown) + "'")
            .Control("slider", "slider",
                     "channelHorizNormal='channel' channelHorizActive='channel' thumbHorizNormal='thumb'");
        Load();
    }
};

// 32 by 32, opaque only in its middle 16 by 16.
class FlatIcon {
public:
    FlatIcon() {
        const ClientDC screen{nullptr};
        const Bitmap color{CreateCompatibleBitmap(screen, 32, 32)};
        const Bitmap mask{CreateBitmap(32, 32, 1, 1, nullptr)};
        const Rect all{0, 0, 32, 32};
        const Rect middle{8, 8, 24, 24};
        {
            const BitmapView dc{color};
            FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
            FillRect(dc, &middle, Brush{CreateSolidBrush(kCyan)});
        }
        {
            const BitmapView dc{mask};
            FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
            FillRect(dc, &middle, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        }
        ICONINFO info{TRUE, 0, 0, mask, color};
        icon_ = CreateIconIndirect(&info);
    }
    ~FlatIcon() { DestroyIcon(icon_); }
    operator HICON() const { return icon_; }

private:
    HICON icon_;
};

}  // namespace

TEST_CASE("under a parent that is no skinned frame, labels stand on the brush that the parent hands them") {
    const LabelSkin skin;
    const FlatIcon icon;
    TestWindow host;
    const Brush green{CreateSolidBrush(kGreen)};
    bool answers = true;
    host.onMessage = [&](const Message& message) -> std::optional<LRESULT> {
        if (message.id == WM_CTLCOLORSTATIC && answers) return ToParam(green.Get());
        return std::nullopt;
    };
    const struct {
        const char* className;
        DWORD style;
        Rect place;
    } controls[] = {{"Static", SS_LEFT, {10, 10, 70, 40}},          {"Static", SS_LEFT, {80, 10, 150, 40}},
                    {"Button", BS_AUTOCHECKBOX, {10, 50, 150, 70}}, {"Button", BS_AUTORADIOBUTTON, {10, 80, 150, 100}},
                    {TRACKBAR_CLASSA, 0, {10, 110, 200, 140}},      {"Static", SS_ICON, {210, 10, 250, 50}},
                    {"Button", BS_GROUPBOX, {210, 60, 400, 200}}};
    REQUIRE(Quilvo_EnableHookSkin(1));
    for (const Spot& spot : kSpots) {
        const auto& control = controls[spot.id - kLabel];
        host.AddChild(control.className, control.style, control.place, spot.id, spot.id == kGroupBox ? "Group" : "");
    }
    SendDlgItemMessageW(host, kIcon, STM_SETICON, reinterpret_cast<WPARAM>(static_cast<HICON>(icon)), 0);
    REQUIRE_FALSE(IsSkinned(host));

    for (const COLORREF color : {kGreen, GetSysColor(COLOR_BTNFACE)}) {
        CAPTURE(color);
        answers = color == kGreen;
        RedrawWindow(host, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        for (const Spot& spot : kSpots) {
            CAPTURE(spot.id);
            const HWND control = GetDlgItem(host, spot.id);
            REQUIRE(IsSkinned(control));
            CHECK(BackgroundOf(control, spot.at) == color);
        }
        CHECK(ClientPixel(GetDlgItem(host, kIcon), 16, 16) == kCyan);
    }
}
