// CSkinStatic is the skin of a static control. It paints only when the control could not: over a frame's own
// background, or with owner-draw items. Otherwise it just supplies the text colour.
#pragma once

#include "engine/skin_wnd.h"

namespace quilvo {

class CSkinStatic final : public CSkinWnd {
public:
    using CSkinWnd::CSkinWnd;

    // The text, icon and frame types, and only as a dialog creates them.
    static bool Accepts(HWND window);

    void SetSkinItem(const StaticSkinItem& item);

    void SetTextColor(COLORREF color) { item_.textColor = color; }
    // These change the record, and then apply all of it again.
    void SetCursorName(const CRefString& name);
    void SetRecordToolTip(const CRefString& text);

    HBRUSH OnCtlColor(HDC dc, HBRUSH frameBrush) override;

private:
    void ApplySkin() override;
    void OnAttached() override;
    void OnDetach() override;
    LRESULT OnMessage(const Message& message) override;
    LRESULT OnPaint();
    void TrackMouse(const Message& message);

    bool HasItems() { return !Items().IsEmpty(); }
    bool IsPaintedBySkin();
    void DrawIcon(HDC dc) const;
    void DrawLabel(HDC dc, const Rect& client) const;

    StaticSkinItem item_;
};

}  // namespace quilvo
