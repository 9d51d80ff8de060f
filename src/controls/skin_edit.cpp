#include "controls/skin_edit.h"

#include "resources/skin_resource.h"

namespace quilvo {

void CSkinEdit::Background::Set(COLORREF wanted, COLORREF insteadOfBlack) {
    color = wanted ? wanted : insteadOfBlack;
    brush.Reset(CreateSolidBrush(color));
}

void CSkinEdit::SetSkinItem(const EditSkinItem& item) {
    const auto owner = SkinOf<CSkinFramedInput>(GetParent());
    const auto fieldItem = owner ? owner->FieldItem() : std::nullopt;
    isField_ = fieldItem.has_value();
    item_ = fieldItem.value_or(item);
    CSkinWnd::SetSkinItem(item_);
}

void CSkinEdit::ApplySkin() {
    RequestLayout();
    SetFontByName(item_.font);
}

void CSkinEdit::ResolveSkinImages(const HsbShift& shift) {
    frame_.Resolve(item_, shift);
    normal_.Set(ShiftColor(item_.backgroundColor, shift), RGB(255, 255, 255));
    disabled_.Set(ShiftColor(item_.disabledBackgroundColor, shift), GetSysColor(COLOR_BTNFACE));
    scrollBarImage_ = GetSkinResource().GetImage(item_.scrollBarImage);
    AttachNcScrollBars(false);
}

void CSkinEdit::OnReady() {
    SetFont(font_);
    if (Style() & (WS_HSCROLL | WS_VSCROLL | ES_MULTILINE)) AttachNcScrollBars(true);
    CSkinFramedInput::OnReady();
}

// The skin's font may be about to be deleted.
void CSkinEdit::OnDetach() {
    if (ownFont_) GiveFontToControl(*ownFont_);
}

// The control places its caret and its selection by the font that it was told of, so it must be told.
void CSkinEdit::SetFont(HFONT font) {
    if (!ownFont_) ownFont_ = reinterpret_cast<HFONT>(Send(WM_GETFONT));
    font_ = font;
    GiveFontToControl(font ? font : *ownFont_);
}

LRESULT CSkinEdit::GiveFontToControl(HFONT font, LPARAM redraw) const {
    return CallOldProc({WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw});
}

LRESULT CSkinEdit::OnMessage(const Message& message) {
    switch (message.id) {
    case WM_SETFONT: return OnSetFont(message);
    case WM_PASTE: return styleAtAttachment_ & ES_NUMBER ? 0 : CallOldProc(message);
    case WM_NCDESTROY: ownFont_.reset(); break;
    default: break;
    }
    return CSkinFramedInput::OnMessage(message);
}

// The font that a dialog hands to all its controls gives way to the skin's. One chosen for this edit replaces it.
LRESULT CSkinEdit::OnSetFont(const Message& message) {
    const auto font = reinterpret_cast<HFONT>(message.wParam);
    const bool isInherited = isField_ || (font && ToParam(font) == SendMessageW(GetParent(), WM_GETFONT, 0, 0));
    ownFont_ = font;
    if (!isInherited || !font_) font_ = font;
    return GiveFontToControl(font_, message.lParam);
}

// An edit writes new text straight over the old. Opaque text in the brush's colour lets it, where transparent text
// would need the whole control hidden and repainted around every keystroke.
HBRUSH CSkinEdit::OnCtlColor(HDC dc, HBRUSH /*frameBrush*/) {
    const Background& background = Style() & (WS_DISABLED | ES_READONLY) ? disabled_ : normal_;
    ::SetTextColor(dc, item_.textColor);
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, background.color);
    return background.brush;
}

}  // namespace quilvo
