// CSkinStatusBar is the skin of a status bar: its background, each part's icon and text, the separators between the
// parts, and the size grip. Owner-drawn parts are still drawn by the parent, into the skin's picture.
#pragma once

#include "controls/skin_bar.h"

namespace quilvo {

class CSkinStatusBar final : public CSkinBar {
public:
    explicit CSkinStatusBar(HWND window) : CSkinBar(window, {}) {}

    void SetSkinItem(const StatusBarSkinItem& item) { item_ = item; }

private:
    void ApplySkin() override { SetFontByName(item_.font); }
    void ResolveSkinImages(const HsbShift& shift) override;
    void PaintOver(HDC dc) override;

    void DrawParts(const CDCBase& dc) const;
    // The part's left edge moves past its icon.
    void DrawIcon(HDC dc, int index, Rect& part) const;
    void DrawText(const CDCBase& dc, int index, const Rect& part) const;
    void DrawOwnerDrawnPart(HDC dc, int index, const Rect& part) const;

    StatusBarSkinItem item_;
    const CSkinImage* backgroundImage_ = nullptr;
    const CSkinImage* separatorImage_ = nullptr;
    const CSkinImage* sizeGripImage_ = nullptr;
};

}  // namespace quilvo
