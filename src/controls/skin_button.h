// CSkinButton is the skin of a push button.
#pragma once

#include "controls/skin_button_base.h"

namespace quilvo {

class CSkinButton final : public CSkinButtonBase {
public:
    using CSkinButtonBase::CSkinButtonBase;

    void SetSkinItem(const ButtonSkinItem& item);

private:
    void ApplySkin() override;
    void ResolveSkinImages(const HsbShift& shift) override;

    void Draw(const CDCBase& dc, const Rect& client) override;
    void DrawBackground(HDC dc, const Rect& client) const;
    void DrawLabel(HDC dc, const Rect& client) const;
    void DrawCaption(HDC dc, Rect box, DWORD style) const;
    void DrawButtonImage(HDC dc, const Rect& box, bool icon) const;

    ButtonSkinItem item_;
    PerState<CSkinImage*> images_;
};

}  // namespace quilvo
