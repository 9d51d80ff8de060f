// CSkinRichEdit is the skin of a rich edit control: a frame and scroll bars.
#pragma once

#include "controls/skin_framed_input.h"

namespace quilvo {

class CSkinRichEdit final : public CSkinFramedInput {
public:
    using CSkinFramedInput::CSkinFramedInput;

    void SetSkinItem(const RichEditSkinItem& item) { item_ = item; }

private:
    void ResolveSkinImages(const HsbShift& shift) override;
    void OnReady() override;
    LRESULT OnMessage(const Message& message) override;
    LRESULT OnNcCalcSize(const Message& message);

    RichEditSkinItem item_;
};

}  // namespace quilvo
