// CSkinEdit is the skin of an edit control, on its own or as a field of a combo box or an IP address.
#pragma once

#include "controls/skin_framed_input.h"

namespace quilvo {

class CSkinEdit final : public CSkinFramedInput {
public:
    using CSkinFramedInput::CSkinFramedInput;

    void SetSkinItem(const EditSkinItem& item);

    void SetFont(HFONT font) override;
    void SetTextColor(COLORREF color) { item_.textColor = color; }
    // Shows once the images have been resolved again.
    void SetBackgroundColor(COLORREF color) { item_.backgroundColor = color; }
    bool IsTransparent() const { return item_.transparent; }

    HBRUSH OnCtlColor(HDC dc, HBRUSH frameBrush) override;

private:
    struct Background {
        COLORREF color = 0;
        Brush brush;

        void Set(COLORREF wanted, COLORREF insteadOfBlack);
    };

    void ApplySkin() override;
    void ResolveSkinImages(const HsbShift& shift) override;
    void OnReady() override;
    void OnDetach() override;
    bool HasFrame() const override { return !isField_ && CSkinFramedInput::HasFrame(); }
    LRESULT OnMessage(const Message& message) override;
    LRESULT OnSetFont(const Message& message);
    LRESULT GiveFontToControl(HFONT font, LPARAM redraw = FALSE) const;

    EditSkinItem item_;
    bool isField_ = false;
    Background normal_;
    Background disabled_;
    std::optional<HFONT> ownFont_;  // what the control would have without the skin, once that is known
};

}  // namespace quilvo
