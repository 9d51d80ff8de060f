// CSkinComboBox is the skin of a combo box: its frame and its drop button. The control keeps its selected item or its
// edit field, and its list gets a skin of its own when it is first painted.
#pragma once

#include "controls/skin_framed_input.h"
#include "engine/paint_redirect.h"

namespace quilvo {

class CSkinComboBox final : public CSkinFramedInput {
public:
    using CSkinFramedInput::CSkinFramedInput;

    void SetSkinItem(const ComboBoxSkinItem& item) { item_ = item; }
    std::optional<EditSkinItem> FieldItem() const override { return MakeFieldItem(item_.font, item_.textColor); }

    // Null for a drop-down list.
    HWND EditField() const { return FindWindowExA(window_, nullptr, "Edit", nullptr); }
    void SetTextColor(COLORREF color) { item_.textColor = color; }

    HBRUSH OnCtlColor(HDC dc, HBRUSH frameBrush) override;

private:
    void ResolveSkinImages(const HsbShift& shift) override;
    void OnReady() override {}
    void OnReattached() override;
    void OnDetach() override { redirect_.Remove(); }
    // A combo box's border is in its client area.
    bool HasFrame() const override { return false; }
    LRESULT OnMessage(const Message& message) override;
    LRESULT OnPaint(const Message& message);
    LRESULT OnCtlColorListBox(const Message& message);
    LRESULT PassOnAndDrawButton(const Message& message);
    void SetButtonHot(bool hot);

    COMBOBOXINFO Info() const;
    bool IsOfType(DWORD type) const { return (Style() & CBS_DROPDOWNLIST) == type; }
    void DrawDropButton(HDC dc, const COMBOBOXINFO& info) const;
    void RedrawDropButton() const;

    ComboBoxSkinItem item_;
    PerState<CSkinImage*> buttonImages_;
    PaintRedirect redirect_;
    bool buttonHot_ = false;
};

}  // namespace quilvo
