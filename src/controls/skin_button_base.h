// CSkinButtonBase is the mouse handling that push buttons, check boxes and radio buttons share.
#pragma once

#include "engine/skin_wnd.h"

namespace quilvo {

// The skin paints the whole client area; the control keeps its behaviour but never reaches the screen.
class CSkinButtonBase : public CSkinWnd {
public:
    using CSkinWnd::CSkinWnd;

protected:
    LRESULT OnMessage(const Message& message) override;

    // Paints the client rectangle for the current state_.
    virtual void Draw(const CDCBase& dc, const Rect& client) = 0;

private:
    LRESULT OnPaint();
    LRESULT OnMouseMove(const Message& message);
    LRESULT OnMouseLeave(const Message& message);
    LRESULT OnLButtonDown(const Message& message);
    LRESULT OnLButtonUp(const Message& message);
    LRESULT OnKillFocus(const Message& message);
    LRESULT OnCaptureChanged(const Message& message);
};

}  // namespace quilvo
