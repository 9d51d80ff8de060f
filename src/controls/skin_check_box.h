// The skins of check boxes and radio buttons, which differ only in the records that they take.
#pragma once

#include "controls/skin_button_base.h"

namespace quilvo {

class CSkinTwoStateButton : public CSkinButtonBase {
public:
    using CSkinButtonBase::CSkinButtonBase;

    void SetSkinItem(const TwoStateSkinItem& item);

    // These change the record. The second then applies all of it again.
    void SetCursorName(const CRefString& name);
    void SetRecordToolTip(const CRefString& text);

private:
    void ApplySkin() override;
    void ResolveSkinImages(const HsbShift& shift) override;
    LRESULT OnMessage(const Message& message) override;

    void Draw(const CDCBase& dc, const Rect& client) override;
    void DrawCheckImage(HDC dc, POINT at, bool checked) const;
    void DrawLabel(HDC dc, const Rect& box) const;
    unsigned StateBits(bool checked) const;

    TwoStateSkinItem item_;
    PerState<CSkinImage*> uncheckedImages_;
    PerState<CSkinImage*> checkedImages_;
};

class CSkinCheckBox final : public CSkinTwoStateButton {
public:
    using CSkinTwoStateButton::CSkinTwoStateButton;
};

class CSkinRadioButton final : public CSkinTwoStateButton {
public:
    using CSkinTwoStateButton::CSkinTwoStateButton;
};

}  // namespace quilvo
