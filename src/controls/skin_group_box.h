// CSkinGroupBox is the skin of a group box. It paints straight on the window, around the controls that it groups.
#pragma once

#include "engine/skin_wnd.h"

namespace quilvo {

class CSkinGroupBox final : public CSkinWnd {
public:
    using CSkinWnd::CSkinWnd;

    void SetSkinItem(const GroupButtonSkinItem& item);

    void SetTextColor(COLORREF color) { item_.textColor = color; }
    void SetBorderColor(COLORREF color) { item_.borderColor = borderColor_ = color; }
    void SetCornerSize(int size) { item_.borderRound = size; }
    void SetLogo(const CSkinImage* logo) { logo_ = logo; }

private:
    // What stands before the caption: the control's own icon or bitmap, the skin's logo, or nothing.
    struct CaptionImage {
        HICON icon = nullptr;
        HBITMAP bitmap = nullptr;
        const CSkinImage* logo = nullptr;
        SIZE size{};

        bool Exists() const { return icon || bitmap || logo; }
        void Draw(HDC dc, POINT at) const;
    };

    void ApplySkin() override;
    void ResolveSkinImages(const HsbShift& shift) override;
    LRESULT OnMessage(const Message& message) override;
    LRESULT OnPaint();
    LRESULT OnCaptionChange(const Message& message);

    void Draw(HDC dc) const;
    void DrawBackground(HDC dc, const Rect& client) const;
    void DrawBorder(HDC dc, const Rect& client, const Rect& caption) const;
    void ExcludeChildren(HDC dc, const Rect& client) const;
    std::optional<CaptionImage> FindCaptionImage() const;
    Rect PlaceCaption(const Rect& client, SIZE size) const;

    GroupButtonSkinItem item_;
    COLORREF borderColor_ = 0;
    const CSkinImage* logo_ = nullptr;
};

}  // namespace quilvo
