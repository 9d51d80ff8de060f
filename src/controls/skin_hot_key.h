// CSkinHotKey is the skin of a hot key control, which needs nothing but a frame.
#pragma once

#include "controls/skin_framed_input.h"

namespace quilvo {

class CSkinHotKey final : public CSkinFramedInput {
public:
    using CSkinFramedInput::CSkinFramedInput;

    void SetSkinItem(const HotKeySkinItem& item) { item_ = item; }

private:
    void ResolveSkinImages(const HsbShift& shift) override { frame_.Resolve(item_, shift); }

    LRESULT OnMessage(const Message& message) override {
        return message.id == WM_NCCALCSIZE ? MakeRoomForFrame(message) : CSkinFramedInput::OnMessage(message);
    }

    HotKeySkinItem item_;
};

}  // namespace quilvo
