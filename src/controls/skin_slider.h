// CSkinSlider is the skin of a trackbar: a channel, its part before the thumb, and the thumb.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "engine/skin_wnd.h"

namespace quilvo {

class CSkinSlider final : public CSkinWnd {
public:
    using CSkinWnd::CSkinWnd;

    void SetSkinItem(const SliderSkinItem& item);

private:
    // The control's own account of where things are.
    struct Geometry {
        Rect thumb;
        Rect channel;  // lying across, also for a vertical trackbar
        int position = 0;
        int min = 0;
        int max = 0;

        bool operator==(const Geometry&) const = default;
    };

    void ResolveSkinImages(const HsbShift& shift) override;
    LRESULT OnMessage(const Message& message) override;
    LRESULT OnPaint();
    LRESULT OnMouseMove(const Message& message);
    LRESULT OnMouseLeave(const Message& message);
    LRESULT OnLButtonDown(const Message& message);
    LRESULT CallOldProcAndRedraw(const Message& message) const;

    bool IsVertical() const { return styleAtAttachment_ & TBS_VERT; }
    Geometry ReadGeometry() const;
    void JumpTo(int x) const;

    void Draw(const CDCBase& dc, const Rect& client) const;
    void DrawHorizontalChannel(HDC dc, const Rect& client) const;
    void DrawVerticalChannel(HDC dc, const Rect& client) const;
    void DrawThumb(HDC dc, const Rect& client) const;

    SliderSkinItem item_;
    PerState<CSkinImage*> thumbImages_;
    const CSkinImage* channelImage_ = nullptr;
    const CSkinImage* activeImage_ = nullptr;
    Geometry drawn_;
    bool thumbHot_ = false;
};

}  // namespace quilvo
