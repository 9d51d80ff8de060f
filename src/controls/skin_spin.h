// CSkinSpin is the skin of an up-down control: on its own, in a date-time picker, or as a tab control's arrows.
#pragma once

#include "engine/skin_wnd.h"

namespace quilvo {

class CSkinSpin final : public CSkinWnd {
public:
    using CSkinWnd::CSkinWnd;

    // An up-down control is placed by its buddy or its owner, so the record's position is not taken.
    void SetSkinItem(const SpinButtonSkinItem& item) { item_ = item; }

private:
    using ArrowImages = PerState<CSkinImage*>;

    void ResolveSkinImages(const HsbShift& shift) override;
    LRESULT OnMessage(const Message& message) override;
    LRESULT OnPaint();
    void OnMouseMove(POINT point);

    void DrawBackground(HDC dc, const Rect& client, const std::string& parentClass) const;
    void DrawArrow(HDC dc, const Rect& arrow, const ArrowImages& images) const;

    SpinButtonSkinItem item_;
    ArrowImages left_;
    ArrowImages right_;
    ArrowImages top_;
    ArrowImages bottom_;
    Rect firstArrow_;
    Rect secondArrow_;
    POINT mouse_{};
};

}  // namespace quilvo
