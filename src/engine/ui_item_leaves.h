// The five kinds of owner-draw item that hold no others. None keeps a GDI object between paints: a long list has
// more items than a process may have handles.
#pragma once

#include "engine/ui_item.h"
#include "resources/strip_animation.h"

namespace quilvo {

class CGifAnimation;
class CSkinImage;

// With an empty string it shows the owner window's text, and without a font of its own it uses the owner's.
class CUITextItem final : public CUIItem {
public:
    CUITextItem(const UITextItemDesc& desc, CSkinWnd& owner);

    bool SetValue(const CRefString& value) override;
    void SetHSB(const HsbShift& shift) override;

private:
    void Paint(HDC dc) override;

    UITextItemDesc desc_;
    const HFONT font_;
    COLORREF color_ = 0;
};

class CUIImageItem final : public CUIItem {
public:
    CUIImageItem(const UIImageItemDesc& desc, CSkinWnd& owner);

    bool SetValue(const CRefString& value) override;
    void SetHSB(const HsbShift&) override { Resolve(); }

private:
    void Resolve();
    void Paint(HDC dc) override;

    UIImageItemDesc desc_;
    const CSkinImage* image_ = nullptr;
};

// Runs from the top-left to the bottom-right corner of its rectangle.
class CUILineItem final : public CUIItem {
public:
    CUILineItem(const UILineItemDesc& desc, CSkinWnd& owner);

    void SetHSB(const HsbShift& shift) override;

private:
    void Paint(HDC dc) override;

    const UILineItemDesc desc_;
    COLORREF color_ = 0;
};

// A gradient, or a bordered and perhaps rounded box. A black fill stands for none.
class CUIRectItem final : public CUIItem {
public:
    CUIRectItem(const UIRectItemDesc& desc, CSkinWnd& owner);

    void SetHSB(const HsbShift& shift) override;

private:
    void Paint(HDC dc) override;
    void PaintBox(HDC dc) const;
    void PaintGradient(HDC dc) const;

    const UIRectItemDesc desc_;
    COLORREF beginColor_ = 0;
    COLORREF endColor_ = 0;
    COLORREF borderColor_ = 0;
    COLORREF fillColor_ = 0;
};

// Plays a strip of frames, which is its own, or a GIF. A GIF is one player for all the items that name it: they start
// and stop together, and it repaints the one that was drawn last.
class CUIAnimateItem final : public CUIItem {
public:
    CUIAnimateItem(const UIAnimateItemDesc& desc, CSkinWnd& owner);

    // Looks the picture up, and takes a strip back to its first frame.
    void Resolve();
    void PlayAnimate(bool play);

    bool OnMouseMove(POINT point) override;
    void OnMouseLeave() override;

private:
    void Paint(HDC dc) override;

    UIAnimateItemDesc desc_;
    bool isStrip_ = false;
    bool hovered_ = false;
    CGifAnimation* gif_ = nullptr;
    CStripAnimation strip_;
};

}  // namespace quilvo
