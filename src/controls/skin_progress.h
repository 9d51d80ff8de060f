// CSkinProgress is the skin of a progress bar. It keeps no position: every paint asks the control.
#pragma once

#include "controls/progress_renderer.h"
#include "engine/skin_wnd.h"

namespace quilvo {

class CSkinProgress final : public CSkinWnd {
public:
    using CSkinWnd::CSkinWnd;

    void SetSkinItem(const ProgressSkinItem& item);

private:
    void OnAttached() override { NotifyFrameChanged(window_); }
    LRESULT OnMessage(const Message& message) override;
    LRESULT OnPaint();
    LRESULT OnProgressChange(const Message& message) const;
    static LRESULT OnNcCalcSize(const Message& message);

    Progress ReadProgress() const;

    ProgressRenderer renderer_;
};

}  // namespace quilvo
