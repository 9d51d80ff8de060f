#include <vector>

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

// A dialog template in memory, laid out as a resource compiler lays it out: words, each item on a double word.
class DialogTemplate {
public:
    DialogTemplate(DWORD style, short width, short height) {
        AddDoubleWord(style);
        AddDoubleWord(0);
        words_.push_back(0);  // the items, counted as they come
        words_.insert(words_.end(), {0, 0, static_cast<WORD>(width), static_cast<WORD>(height)});
        words_.insert(words_.end(), {0, 0, 0});  // no menu, the dialog class, no title
    }

    DialogTemplate& Add(const wchar_t* className, DWORD style, const Rect& place, WORD id, const wchar_t* text = L"") {
        if (words_.size() % 2) words_.push_back(0);
        AddDoubleWord(style | WS_CHILD | WS_VISIBLE);
        AddDoubleWord(0);
        for (const LONG value : {place.left, place.top, LONG{place.Width()}, LONG{place.Height()}}) {
            words_.push_back(static_cast<WORD>(value));
        }
        words_.push_back(id);
        AddText(className);
        AddText(text);
        words_.push_back(0);  // no creation data
        ++words_[kItemCount];
        return *this;
    }

    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
    static constexpr size_t kItemCount = 4;

    void AddDoubleWord(DWORD value) { words_.insert(words_.end(), {LOWORD(value), HIWORD(value)}); }
    void AddText(const wchar_t* text) {
        for (; *text; ++text) words_.push_back(*text);
        words_.push_back(0);
    }

    std::vector<WORD> words_;
};

// A page of every kind of label, in dialog units.
DialogTemplate LabelPage(DWORD style = WS_CHILD | DS_CONTROL | DS_3DLOOK) {
    DialogTemplate page{style, 200, 120};
    page.Add(L"Static", SS_LEFT, {10, 10, 50, 22}, kLabel, L"Label")
        .Add(L"Static", SS_LEFT, {55, 10, 95, 22}, kBadgedLabel, L"Badge")
        .Add(L"Button", BS_AUTOCHECKBOX, {10, 26, 90, 38}, kCheckBox, L"Check")
        .Add(L"Button", BS_AUTORADIOBUTTON, {10, 42, 90, 54}, kRadioButton, L"Radio")
        .Add(TRACKBAR_CLASSW, 0, {10, 60, 110, 80}, kTrackbar)
        .Add(L"Static", SS_ICON, {100, 10, 120, 30}, kIcon)
        .Add(L"Button", BS_GROUPBOX, {120, 40, 190, 100}, kGroupBox, L"Group");
    return page;
}

INT_PTR CALLBACK LabelPageProc(HWND page, UINT message, WPARAM /*wParam*/, LPARAM lParam) {
    if (message != WM_INITDIALOG) return FALSE;
    const auto icon = reinterpret_cast<const PROPSHEETPAGEW*>(lParam)->lParam;
    SendDlgItemMessageW(page, kIcon, STM_SETICON, icon, 0);
    return TRUE;
}

// An application that colours its dialog and the dialog's labels alike.
struct DialogColors {
    HICON icon;
    HBRUSH brush;
};

const DialogColors& AsColors(HWND dialog) {
    return *reinterpret_cast<const DialogColors*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

INT_PTR CALLBACK ColoredDialogProc(HWND dialog, UINT message, WPARAM /*wParam*/, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        SendDlgItemMessageW(dialog, kIcon, STM_SETICON, reinterpret_cast<WPARAM>(AsColors(dialog).icon), 0);
        return TRUE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC: return reinterpret_cast<INT_PTR>(AsColors(dialog).brush);
    default: return FALSE;
    }
}

// A modeless sheet of two such pages, all of it skinned as the hook finds it.
struct LabelSheet {
    explicit LabelSheet(DWORD flags) {
        PROPSHEETPAGEW pages[2]{};
        for (PROPSHEETPAGEW& page : pages) {
            page.dwSize = sizeof page;
            page.dwFlags = PSP_DLGINDIRECT;
            page.pResource = pageTemplate.Get();
            page.pfnDlgProc = LabelPageProc;
            page.lParam = reinterpret_cast<LPARAM>(static_cast<HICON>(icon));
        }
        PROPSHEETHEADERW header{};
        header.dwSize = sizeof header;
        header.dwFlags = flags | PSH_MODELESS | PSH_PROPSHEETPAGE | PSH_NOAPPLYNOW;
        header.pszCaption = L"Sheet";
        header.nPages = 2;
        header.ppsp = pages;
        REQUIRE(Quilvo_EnableHookSkin(1));
        window = reinterpret_cast<HWND>(PropertySheetW(&header));
        REQUIRE(window);
        PumpMessages();
    }
    ~LabelSheet() { DestroyWindow(window); }

    HWND Page() const { return PropSheet_GetCurrentPageHwnd(window); }
    // A corner of the page that no control covers.
    COLORREF PageColor() const {
        const Rect client = ClientRectOf(Page());
        return ClientPixel(Page(), client.right - 3, client.bottom - 3);
    }

    LabelSkin skin;
    FlatIcon icon;
    DialogTemplate pageTemplate = LabelPage();
    HWND window = nullptr;
};

}  // namespace

// The sheet paints its pages in a colour of its own, under common controls 6 and, on Wine, under 5 as well. A wizard's
// pages are erased as any dialog is, with the brush that the frame answers for them.
TEST_CASE("labels stand on what a property sheet paints under its pages, on every page") {
    for (const DWORD kind : {DWORD{0}, DWORD{PSH_WIZARD}}) {
        CAPTURE(kind);
        const LabelSheet sheet{kind};
        for (const int index : {0, 1}) {
            CAPTURE(index);
            PropSheet_SetCurSel(sheet.window, nullptr, index);
            const HWND page = sheet.Page();
            REQUIRE(IsSkinned(page));
            const COLORREF color = sheet.PageColor();
            CHECK((color == kFrameBackground) == (kind == PSH_WIZARD));
            for (const Spot& spot : kSpots) {
                CAPTURE(spot.id);
                const HWND control = GetDlgItem(page, spot.id);
                REQUIRE(IsSkinned(control));
                CHECK(BackgroundOf(control, spot.at) == color);
            }
            CHECK(ClientPixel(GetDlgItem(page, kCheckBox), 5, ClientRectOf(GetDlgItem(page, kCheckBox)).Height() / 2) ==
                  kRed);
            CHECK(ClientPixel(GetDlgItem(page, kIcon), 16, 16) == kCyan);
        }
    }
}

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

// The frame answers for the dialog's own background, so its colour is what the dialog shows.
TEST_CASE("a dialog that erases with the frame's colour keeps it under its labels, whatever brush it hands them") {
    const LabelSkin skin;
    const FlatIcon icon;
    const Brush green{CreateSolidBrush(kGreen)};
    const DialogColors colors{icon, green};
    const DialogTemplate form = LabelPage(WS_POPUP | WS_CAPTION | WS_VISIBLE);
    REQUIRE(Quilvo_EnableHookSkin(1));
    const HWND dialog = CreateDialogIndirectParamW(nullptr, form.Get(), nullptr, ColoredDialogProc, ToParam(&colors));
    REQUIRE(IsSkinned(dialog));
    const Rect client = ClientRectOf(dialog);
    CHECK(ClientPixel(dialog, client.right - 3, client.bottom - 3) == kFrameBackground);
    for (const Spot& spot : kSpots) {
        CAPTURE(spot.id);
        CHECK(BackgroundOf(GetDlgItem(dialog, spot.id), spot.at) == kFrameBackground);
    }
    DestroyWindow(dialog);
}
