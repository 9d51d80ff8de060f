// CSkinIPAddress is the skin of an IP address control: a frame, and the colours of its four fields.
#pragma once

#include "controls/skin_framed_input.h"
#include "engine/paint_redirect.h"

namespace quilvo {

class CSkinIPAddress final : public CSkinFramedInput {
public:
    using CSkinFramedInput::CSkinFramedInput;

    void SetSkinItem(const IPAddressSkinItem& item) { item_ = item; }
    std::optional<EditSkinItem> FieldItem() const override { return MakeFieldItem(item_.font, item_.textColor); }

private:
    void ResolveSkinImages(const HsbShift& shift) override;
    void OnDetach() override;
    bool HasFrame() const override { return true; }
    LRESULT OnMessage(const Message& message) override;
    LRESULT OnPaint(const Message& message);
    LRESULT OnCtlColorEdit(const Message& message);
    void FollowCursor();

    IPAddressSkinItem item_;
    PaintRedirect redirect_;
};

}  // namespace quilvo
