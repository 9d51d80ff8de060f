// A frame skin of flat colours, in which every piece and every state of a button can be told by one pixel.
#pragma once

#include "support/testing.h"

namespace quilvo::test {

inline constexpr Margins kBorder{5, 3, 7, 4};
inline constexpr int kCaptionHeight = 30;
inline constexpr int kClientTop = kBorder.top + kCaptionHeight;
inline constexpr int kButtonSize = 16;
inline constexpr int kButtonTop = 8;
inline constexpr COLORREF kCaptionColor = kBlue;
inline constexpr COLORREF kBorderColor = kGreen;
inline constexpr COLORREF kTitleColor = kYellow;

enum Button { kClose, kMax, kMin, kRestore, kHelp };
enum ButtonState { kNormal, kOver, kDown, kDisabled };

constexpr COLORREF ButtonColor(int button, int state = kNormal) {
    return RGB(250, 20 + 30 * button, 40 + 40 * state);
}

// 60 by 80, with a hole of 2 by 2 pixels in each corner. Its client part is orange, with a purple first column.
inline Picture FramePicture() {
    Picture picture{60, 80, kBorderColor};
    const Rect inner = picture.Bounds().Deflated(kBorder);
    picture.Fill(inner, kOrange).Fill(Rect::FromSize(inner.left, inner.top, 1, inner.Height()), kPurple);
    picture.Fill(Rect(inner.left, inner.top, inner.right, kClientTop), kCaptionColor);
    for (const int x : {0, 58}) {
        for (const int y : {0, 78}) picture.Fill(Rect::FromSize(x, y, 2, 2), kKey);
    }
    return picture;
}

// The buttons lie 10 pixels from the right edge and 4 from each other.
struct FrameSkin : TestSkin {
    // The arguments are further attributes of the "background" and "attribute" elements.
    explicit FrameSkin(const std::string& background = "", const std::string& attributes = "",
                       const Picture& picture = FramePicture()) {
        std::string children;
        int button = kClose;
        for (const std::string element : {"btnclose", "btnmax", "btnmin", "btnrestore", "btnhelp"}) {
            children += "<" + element + (button == kClose ? R"x( offset="(10,8)")x" : R"x( offset="(4,8)")x");
            int state = kNormal;
            for (const std::string name : {"picNormal", "picOver", "picDown", "picDisable"}) {
                Image(element + name, ButtonColor(button, state++), kButtonSize, kButtonSize);
                children += " " + name + "=\"" + element + name + "\"";
            }
            children += "/>";
            ++button;
        }
        children += R"x(<background picFile="frame" captionHeight="30" captionOffset="(4,4)" borderWidth="(5,3,7,4)"
                        borderOffset="(10,36,10,10)" border9grid="(2,2,2,2)" backgroundColor=")x" +
                    ColorText(kFrameBackground) + "\" " + background + "/>";
        Image("frame", picture);
        Control("window", "window", "textColor=\"" + ColorText(kTitleColor) + "\" " + attributes, children);
        Control("menubar", "menubar", "");
    }
};

// A window that was on the screen before it was skinned.
struct SkinnedWindow : TestWindow {
    explicit SkinnedWindow(DWORD style = WS_OVERLAPPEDWINDOW, DWORD exStyle = 0, HMENU menu = nullptr)
        : TestWindow(style, exStyle, menu) {
        Quilvo_Init(*this, 0);
        REQUIRE(IsSkinned(*this));
        ForgetMessages();
    }
};

inline Rect ScreenRect(HWND window) {
    Rect rect;
    GetWindowRect(window, &rect);
    return rect;
}

// The client area in window coordinates.
inline Rect ClientInWindow(HWND window) {
    WINDOWINFO info{};
    info.cbSize = sizeof info;
    GetWindowInfo(window, &info);
    return Rect{info.rcClient}.Offset(-info.rcWindow.left, -info.rcWindow.top);
}

// The place of the caption button that has `index` others on its right, in window coordinates.
inline Rect ButtonRect(HWND window, int index) {
    const int right = ScreenRect(window).Width() - 10 - index * (kButtonSize + 4);
    return Rect::FromSize(right - kButtonSize, kButtonTop, kButtonSize, kButtonSize);
}

inline POINT OnScreen(HWND window, POINT inWindow) {
    return {ScreenRect(window).left + inWindow.x, ScreenRect(window).top + inWindow.y};
}

inline LRESULT HitTest(HWND window, POINT inWindow) {
    const POINT point = OnScreen(window, inWindow);
    return SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
}

inline DWORD StyleBits(HWND window) {
    return GetWindowLongW(window, GWL_STYLE);
}

// True when the screen shows the skin, and nothing else, all round the client area.
inline bool ShowsOnlySkin(HWND window) {
    const Rect client = ClientInWindow(window);
    Picture picture = Picture::OfWindow(window);
    const int width = picture.Width();
    const Rect band(kBorder.left, kBorder.top, width - kBorder.right, client.top);
    // Neither the text nor the buttons reach the band's first rows.
    for (int x = band.left; x < band.right && !band.IsEmpty(); ++x) {
        if (picture.At(x, band.top + 2) != kCaptionColor) return false;
    }
    picture.Fill(client, kBorderColor).Fill(band, kBorderColor);
    constexpr int kCornerPixels = 16;
    return picture.Count(kBorderColor) >= width * picture.Height() - kCornerPixels;
}

}  // namespace quilvo::test
