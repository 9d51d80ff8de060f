#include "controls/list_item_model.h"

#include "quilvo.h"
#include "resources/skin_resource.h"

namespace quilvo {

int ListItemModelBase::DrawIcon(HDC dc, int imageIndex, const Rect& rect, int left) const {
    int width = 0;
    int height = 0;
    if (imageIndex == -1 || !imageList_ || !ImageList_GetIconSize(imageList_, &width, &height)) return 0;
    ImageList_Draw(imageList_, imageIndex, dc, left, rect.top + (rect.Height() - height) / 2, ILD_TRANSPARENT);
    return width;
}

const UIDrawItemDesc* ListItemModelBase::FindDrawItemDesc(const UIItemDescList* descs, const CRefString& name) {
    if (!descs) return nullptr;
    for (const UIAnyItemDesc& desc : *descs) {
        const auto* drawItem = std::get_if<UIDrawItemDesc>(&desc);
        if (drawItem && drawItem->name == name) return drawItem;
    }
    return nullptr;
}

bool ListItemModelBase::CreateBar(ListItemRecord& record, const Rect& anchors, const CRefString& progressName) {
    const ProgressSkinItem* item = GetSkinResource().GetProgressItem(progressName);
    if (!item) return false;
    record.bar.emplace(*item, anchors);
    return true;
}

void ListItemModelBase::Invalidate(const Rect& rect) const {
    if (owner_.IsVisible()) InvalidateRect(owner_.Window(), &rect, FALSE);
}

// The name stays the clicked item's; it lasts until the draw item is replaced or the skin goes.
void ListItemModelBase::PostClick(HWND target, const CUIItem& clicked, LPARAM param) {
    PostMessageA(target, WM_SKIN_LISTITEMCLICK, ToParam(clicked.Name().GetString()), param);
}

}  // namespace quilvo
