// CSkinDateTime is the skin of a date-time picker: a frame, and a drop button or a skinned up-down control.
#pragma once

#include "controls/skin_framed_input.h"
#include "engine/paint_redirect.h"

namespace quilvo {

class CSkinDateTime final : public CSkinFramedInput {
public:
    using CSkinFramedInput::CSkinFramedInput;

    void SetSkinItem(const DateTimeSkinItem& item) { item_ = item; }
    // The name of the record for the picker's up-down control.
    const CRefString& SpinButtonLabel() const { return item_.spinButtonLabel; }

    void OnNotify(const NMHDR& notification, LRESULT answer) override;

private:
    void ResolveSkinImages(const HsbShift& shift) override;
    void OnReady() override;
    void OnDetach() override;
    bool HasFrame() const override { return true; }
    void PaintFrame() override;
    LRESULT OnMessage(const Message& message) override;
    LRESULT OnPaint(const Message& message);
    LRESULT OnMouseMove(POINT point);
    LRESULT PassOnAndDrawButton(const Message& message);
    void SetButtonHot(bool hot);

    // Null unless the picker shows one.
    HWND UpDown() const;
    void SkinUpDown() const;
    bool HasDropButton() const;
    // In window coordinates: where the control draws its own button, and where the skin's image goes.
    Rect ButtonStrip() const;
    Rect CalcDropButtonRect() const;
    void DrawDropButton() const;

    DateTimeSkinItem item_;
    PerState<CSkinImage*> buttonImages_;
    PaintRedirect redirect_;
    bool buttonHot_ = false;
};

}  // namespace quilvo
