#include "core/alignment.h"

#include "core/gdi_utils.h"

namespace quilvo {
namespace {

POINT AlignmentOffset(SIZE box, SIZE size, AlignCode code) {
    const POINT middle{box.cx / 2 - size.cx / 2, box.cy / 2 - size.cy / 2};
    const POINT end{box.cx - size.cx, box.cy - size.cy};
    switch (code) {
    case ALIGN_TOP_CENTER: return {middle.x, 0};
    case ALIGN_TOP_RIGHT: return {end.x, 0};
    case ALIGN_MIDDLE_LEFT: return {0, middle.y};
    case ALIGN_CENTER: return middle;
    case ALIGN_MIDDLE_RIGHT: return {end.x, middle.y};
    case ALIGN_BOTTOM_LEFT: return {0, end.y};
    case ALIGN_BOTTOM_CENTER: return {middle.x, end.y};
    case ALIGN_BOTTOM_RIGHT: return end;
    default: return {};
    }
}

IconAndText SplitBox(const Rect& box, SIZE icon, SIZE text, IconPlacement placement) {
    const int top = (box.top + box.bottom - text.cy - icon.cy) / 2;
    const int left = (box.left + box.right - text.cx - icon.cx) / 2;
    IconAndText boxes{box, box};
    switch (placement) {
    case IconPlacement::Above: boxes.icon.bottom = boxes.text.top = top + icon.cy; break;
    case IconPlacement::Below: boxes.text.bottom = boxes.icon.top = top + text.cy; break;
    case IconPlacement::Left: boxes.icon.right = boxes.text.left = left + icon.cx; break;
    case IconPlacement::Right: boxes.text.right = boxes.icon.left = left + text.cx; break;
    case IconPlacement::Shared: break;
    }
    return boxes;
}

}  // namespace

void AlignRect(const Rect& box, Rect& rect, AlignCode code) {
    const POINT offset = AlignmentOffset(box.Size(), rect.Size(), code);
    rect = rect.Offset(offset.x, offset.y);
}

Rect GetAlignedRect(const Rect& box, SIZE size, AlignCode code) {
    Rect rect = Rect::FromSize(box.TopLeft(), size);
    AlignRect(box, rect, code);
    return rect;
}

SIZE GetTextExtentNoAmp(HDC dc, std::wstring_view text, bool exchange) {
    if (text.starts_with(L'&')) text.remove_prefix(1);
    SIZE size{};
    if (!text.empty()) GetTextExtentPoint32W(dc, text.data(), text.size(), &size);
    return exchange ? SIZE{size.cy, size.cx} : size;
}

void DrawAlignedText(HDC dc, const Rect& box, std::wstring_view text, AlignCode code, TextMode mode) {
    const Rect rect = GetAlignedRect(box, GetTextExtentNoAmp(dc, text, mode != TextMode::Horizontal), code);
    switch (mode) {
    case TextMode::Upwards: TextOutW(dc, rect.left, rect.bottom, text.data(), text.size()); break;
    case TextMode::Downwards: TextOutW(dc, rect.right, rect.top, text.data(), text.size()); break;
    case TextMode::Horizontal: DrawTextIn(dc, text, rect, DT_SINGLELINE | DT_CENTER); break;
    }
}

IconAndText LayoutIconAndText(HDC dc, const Rect& box, SIZE icon, std::wstring_view text, AlignCode iconCode,
                              AlignCode textCode, IconPlacement placement, TextMode mode) {
    const SIZE extent = GetTextExtentNoAmp(dc, text, mode != TextMode::Horizontal);
    const IconAndText boxes = SplitBox(box, icon, extent, placement);
    return {GetAlignedRect(boxes.icon, icon, iconCode), GetAlignedRect(boxes.text, extent, textCode)};
}

}  // namespace quilvo
