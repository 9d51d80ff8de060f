// CSkinScrollBar is the skin of a scroll bar control, whose client area is one bar, or a size box.
#pragma once

#include "engine/skin_scroll_base.h"

namespace quilvo {

class CSkinScrollBar : public CSkinScrollBase {
public:
    using CSkinScrollBase::CSkinScrollBase;

    void SetSkinItem(const ScrollBarSkinItem& item) { item_ = item; }

private:
    void ResolveSkinImages(const HsbShift& shift) override;
    void OnAttached() override;
    LRESULT OnMessage(const Message& message) override;
    void SyncScrollInfo() override;

    Bar* Find(int which) override;
    Rect BarRect(const Bar& bar) const override;
    bool IsLive(const Bar& /*bar*/) const override { return IsEnabled(); }
    void Notify(const Bar& bar, int code, int pos) override;

    bool IsSizeBox() const { return styleAtAttachment_ & (SBS_SIZEBOX | SBS_SIZEGRIP); }
    int OwnBarId() const { return styleAtAttachment_ & SBS_VERT ? SB_VERT : SB_HORZ; }
    void ReadScrollInfo();
    void Align() const;

    LRESULT OnCreate(const Message& message);
    LRESULT OnRefresh();
    LRESULT OnPaint();
    void PaintSizeBox(HDC dc) const;
    Rect ShownPart(const Rect& client) const;
    LRESULT OnNcPaint(const Message& message);
    LRESULT OnSetFocus(const Message& message);
    LRESULT OnLButtonDown(const Message& message);
    LRESULT OnSetRange(const Message& message);

    ScrollBarSkinItem item_;
    CSkinImage* sizeBoxImage_ = nullptr;
};

}  // namespace quilvo
