// CSkinFramedInput is the base of the skins whose control paints its own contents and is given a frame.
#pragma once

#include <optional>

#include "controls/frame_painter.h"
#include "engine/skin_wnd.h"

namespace quilvo {

class CSkinFramedInput : public CSkinWnd {
public:
    using CSkinWnd::CSkinWnd;

    // What an edit that is a part of this control takes in place of its own record.
    virtual std::optional<EditSkinItem> FieldItem() const { return std::nullopt; }

protected:
    // False while the border is left to the system.
    virtual bool HasFrame() const { return ExStyle() & WS_EX_CLIENTEDGE; }
    virtual void PaintFrame();

    void OnReady() override { NotifyFrameChanged(window_); }
    void OnReattached() override { OnReady(); }
    LRESULT OnMessage(const Message& message) override;

    // Gives the control a border as thick as the frame, whatever its styles say.
    static LRESULT MakeRoomForFrame(const Message& calcSize);
    static EditSkinItem MakeFieldItem(const CRefString& font, COLORREF textColor);
    // What the system shows behind an input's text.
    COLORREF FieldColor() const { return GetSysColor(IsEnabled() ? COLOR_WINDOW : COLOR_BTNFACE); }
    ControlState DropButtonState(bool hot, bool pressed) const;
    void SetFrameOver(bool over);

    FramePainter frame_;

private:
    LRESULT OnNcPaint(const Message& message);

    bool frameOver_ = false;
};

}  // namespace quilvo
