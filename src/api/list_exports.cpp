// The exports that decorate single items of list boxes, tree views, list views and headers. A family names an item by
// its own key and reaches the same setters of its skin's item model; only a few preconditions differ.
#include "api/setters.h"
#include "controls/skin_header_ctrl.h"
#include "controls/skin_list_box.h"
#include "controls/skin_list_ctrl.h"
#include "controls/skin_tree_ctrl.h"
#include "quilvo.h"

using namespace quilvo;

namespace {

// The change's result, or false for a window without a skin of that class.
template <class Skin, class Change>
bool OnSkin(HWND window, Change change) {
    const auto skin = SkinOf<Skin>(window);
    return skin && change(*skin);
}

template <class Skin, class Change>
bool OnModel(HWND window, Change change) {
    return OnSkin<Skin>(window, [&](Skin& skin) { return change(skin.ItemModel()); });
}

bool RedrawIf(CSkinWnd& skin, int redraw) {
    if (redraw) skin.Redraw();
    return true;
}

template <class Skin, class Key>
int CreateItemProgressCtrl(HWND window, const Key& key, const Rect& anchors, TextArgument progress, int redraw) {
    return progress && OnModel<Skin>(window, [&](auto& model) {
               return model.CreateItemProgressCtrl(key, anchors, progress, redraw != 0);
           });
}

template <class Skin, class Key>
int SetItemProgressRange(HWND window, const Key& key, int minimum, int maximum, int redraw) {
    return OnModel<Skin>(window,
                         [&](auto& model) { return model.SetItemProgressRange(key, minimum, maximum, redraw != 0); });
}

template <class Skin, class Key>
int SetItemProgressPos(HWND window, const Key& key, int position, int redraw) {
    return OnModel<Skin>(window, [&](auto& model) { return model.SetItemProgressPos(key, position, redraw != 0); });
}

// The families disagree on what a window without their skin answers.
template <class Skin, class Key>
int GetItemProgressPos(HWND window, const Key& key, int withoutSkin = -1) {
    const auto skin = SkinOf<Skin>(window);
    return skin ? skin->ItemModel().GetItemProgressPos(key) : withoutSkin;
}

template <class Skin, class Key>
int SetDrawItemSkin(HWND window, const Key& key, TextArgument name, int redraw) {
    return name && OnModel<Skin>(window, [&](auto& model) { return model.SetDrawItemSkin(key, name, redraw != 0); });
}

template <class Skin, class Key>
int SetDrawItemSubItemValue(HWND window, const Key& key, TextArgument item, TextArgument value, int redraw) {
    return item && OnModel<Skin>(window, [&](auto& model) {
               return model.SetDrawItemSubItemValue(key, item, value, redraw != 0);
           });
}

// The path becomes the image's name, under which the item finds it.
template <class Skin, class Key>
int SetDrawItemSubItemImage(HWND window, const Key& key, TextArgument item, TextArgument path, int redraw) {
    return item && path && OnModel<Skin>(window, [&](auto& model) {
               return LoadItemImage(path) && model.SetDrawItemSubItemValue(key, item, path, redraw != 0);
           });
}

template <class Skin, class Key>
int SetDrawItemEventItemValue(HWND window, const Key& key, TextArgument event, TextArgument item, TextArgument value,
                              int redraw) {
    return event && item && OnModel<Skin>(window, [&](auto& model) {
               return model.SetDrawItemEventItemValue(key, event, item, value, redraw != 0);
           });
}

template <class Skin, class Key>
int SetDrawItemEventItemImage(HWND window, const Key& key, TextArgument event, TextArgument item, TextArgument path,
                              int redraw) {
    return event && item && path && OnModel<Skin>(window, [&](auto& model) {
               return LoadItemImage(path) && model.SetDrawItemEventItemValue(key, event, item, path, redraw != 0);
           });
}

template <class Skin, class Key>
int SetDrawItemSubItemVisible(HWND window, const Key& key, TextArgument item, int visible, int redraw) {
    return item && OnModel<Skin>(window, [&](auto& model) {
               return model.SetDrawItemSubItemVisible(key, item, visible != 0, redraw != 0);
           });
}

template <class Skin, class Key>
int SetDrawItemEventItemVisible(HWND window, const Key& key, TextArgument event, TextArgument item, int visible,
                                int redraw) {
    return event && item && OnModel<Skin>(window, [&](auto& model) {
               return model.SetDrawItemEventItemVisible(key, event, item, visible != 0, redraw != 0);
           });
}

CellKey Cell(int item, int column) {
    return {.item = item, .column = column};
}

}  // namespace

// ---- List boxes ----------------------------------------------------------------------------------------------------

int WINAPI Quilvo_ListBox_SetBackTransparent(HWND window, int transparent, int redraw) {
    return OnSkin<CSkinListBox>(window, [&](CSkinListBox& list) {
        return list.SetBackTransparent(transparent != 0) && RedrawIf(list, redraw);
    });
}

int WINAPI Quilvo_ListBox_SetImageList(HWND window, HIMAGELIST list) {
    return OnSkin<CSkinListBox>(window, [&](CSkinListBox& skin) { return skin.SetImageList(list); });
}

int WINAPI Quilvo_ListBox_SetImageListIndex(HWND window, int row, int index, int redraw) {
    return OnSkin<CSkinListBox>(window,
                                [&](CSkinListBox& list) { return list.SetImageListIndex(row, index, redraw != 0); });
}

int WINAPI Quilvo_ListBox_CreateItemProgressCtrl(HWND window, int row, int left, int top, int right, int bottom,
                                                 const char* progress, int redraw) {
    return CreateItemProgressCtrl<CSkinListBox>(window, row, {left, top, right, bottom}, progress, redraw);
}

int WINAPI Quilvo_ListBox_SetItemProgressRange(HWND window, int row, int minimum, int maximum, int redraw) {
    return SetItemProgressRange<CSkinListBox>(window, row, minimum, maximum, redraw);
}

int WINAPI Quilvo_ListBox_SetItemProgressPos(HWND window, int row, int position, int redraw) {
    return SetItemProgressPos<CSkinListBox>(window, row, position, redraw);
}

int WINAPI Quilvo_ListBox_GetItemProgressPos(HWND window, int row) {
    return GetItemProgressPos<CSkinListBox>(window, row, 0);
}

int WINAPI Quilvo_ListBox_SetDrawItemSkin(HWND window, int row, const char* name, int redraw) {
    return SetDrawItemSkin<CSkinListBox>(window, row, name, redraw);
}

int WINAPI Quilvo_ListBox_SetDrawItemSubItemValue(HWND window, int row, const char* subItem, const char* value,
                                                  int redraw) {
    return SetDrawItemSubItemValue<CSkinListBox>(window, row, subItem, value, redraw);
}

int WINAPI Quilvo_ListBox_SetDrawItemSubItemImage(HWND window, int row, const char* subItem, const char* path,
                                                  int redraw) {
    return SetDrawItemSubItemImage<CSkinListBox>(window, row, subItem, path, redraw);
}

int WINAPI Quilvo_ListBox_SetDrawItemEventItemValue(HWND window, int row, const char* event, const char* subItem,
                                                    const char* value, int redraw) {
    return SetDrawItemEventItemValue<CSkinListBox>(window, row, event, subItem, value, redraw);
}

int WINAPI Quilvo_ListBox_SetDrawItemEventItemImage(HWND window, int row, const char* event, const char* subItem,
                                                    const char* path, int redraw) {
    return SetDrawItemEventItemImage<CSkinListBox>(window, row, event, subItem, path, redraw);
}

int WINAPI Quilvo_ListBox_SetDrawItemSubItemVisible(HWND window, int row, const char* subItem, int visible,
                                                    int redraw) {
    return SetDrawItemSubItemVisible<CSkinListBox>(window, row, subItem, visible, redraw);
}

int WINAPI Quilvo_ListBox_SetDrawItemEventItemVisible(HWND window, int row, const char* event, const char* subItem,
                                                      int visible, int redraw) {
    return SetDrawItemEventItemVisible<CSkinListBox>(window, row, event, subItem, visible, redraw);
}

// ---- Tree views: the first three need a skin that paints the rows
// ----------------------------------------------------------------------------------------------------

int WINAPI Quilvo_TreeCtrl_SetBackTransparent(HWND window, int transparent, int redraw) {
    return OnSkin<CSkinTreeCtrl>(window, [&](CSkinTreeCtrl& tree) {
        if (!tree.DrawsItems()) return false;
        tree.SetBackTransparent(transparent != 0);
        return RedrawIf(tree, redraw);
    });
}

int WINAPI Quilvo_TreeCtrl_SetImageList(HWND window, HIMAGELIST list) {
    return OnSkin<CSkinTreeCtrl>(window, [&](CSkinTreeCtrl& tree) {
        if (!tree.DrawsItems()) return false;
        tree.ItemModel().SetImageList(list);
        return true;
    });
}

int WINAPI Quilvo_TreeCtrl_SetImageListIndex(HWND window, HTREEITEM item, int index, int redraw) {
    return OnSkin<CSkinTreeCtrl>(window, [&](CSkinTreeCtrl& tree) {
        return tree.DrawsItems() && tree.ItemModel().SetImageListIndex(item, index, redraw != 0);
    });
}

int WINAPI Quilvo_TreeCtrl_CreateItemProgressCtrl(HWND window, HTREEITEM item, int left, int top, int right, int bottom,
                                                  const char* progress, int redraw) {
    return CreateItemProgressCtrl<CSkinTreeCtrl>(window, item, {left, top, right, bottom}, progress, redraw);
}

int WINAPI Quilvo_TreeCtrl_SetItemProgressRange(HWND window, HTREEITEM item, int minimum, int maximum, int redraw) {
    return SetItemProgressRange<CSkinTreeCtrl>(window, item, minimum, maximum, redraw);
}

int WINAPI Quilvo_TreeCtrl_SetItemProgressPos(HWND window, HTREEITEM item, int position, int redraw) {
    return SetItemProgressPos<CSkinTreeCtrl>(window, item, position, redraw);
}

int WINAPI Quilvo_TreeCtrl_GetItemProgressPos(HWND window, HTREEITEM item) {
    return GetItemProgressPos<CSkinTreeCtrl>(window, item);
}

int WINAPI Quilvo_TreeCtrl_SetDrawItemSkin(HWND window, HTREEITEM item, const char* name, int redraw) {
    return SetDrawItemSkin<CSkinTreeCtrl>(window, item, name, redraw);
}

int WINAPI Quilvo_TreeCtrl_SetDrawItemSubItemValue(HWND window, HTREEITEM item, const char* subItem, const char* value,
                                                   int redraw) {
    return SetDrawItemSubItemValue<CSkinTreeCtrl>(window, item, subItem, value, redraw);
}

int WINAPI Quilvo_TreeCtrl_SetDrawItemSubItemImage(HWND window, HTREEITEM item, const char* subItem, const char* path,
                                                   int redraw) {
    return SetDrawItemSubItemImage<CSkinTreeCtrl>(window, item, subItem, path, redraw);
}

int WINAPI Quilvo_TreeCtrl_SetDrawItemEventItemValue(HWND window, HTREEITEM item, const char* event,
                                                     const char* subItem, const char* value, int redraw) {
    return SetDrawItemEventItemValue<CSkinTreeCtrl>(window, item, event, subItem, value, redraw);
}

int WINAPI Quilvo_TreeCtrl_SetDrawItemEventItemImage(HWND window, HTREEITEM item, const char* event,
                                                     const char* subItem, const char* path, int redraw) {
    return SetDrawItemEventItemImage<CSkinTreeCtrl>(window, item, event, subItem, path, redraw);
}

int WINAPI Quilvo_TreeCtrl_SetDrawItemSubItemVisible(HWND window, HTREEITEM item, const char* subItem, int visible,
                                                     int redraw) {
    return SetDrawItemSubItemVisible<CSkinTreeCtrl>(window, item, subItem, visible, redraw);
}

int WINAPI Quilvo_TreeCtrl_SetDrawItemEventItemVisible(HWND window, HTREEITEM item, const char* event,
                                                       const char* subItem, int visible, int redraw) {
    return SetDrawItemEventItemVisible<CSkinTreeCtrl>(window, item, event, subItem, visible, redraw);
}

// ---- List views ----------------------------------------------------------------------------------------------------

int WINAPI Quilvo_ListCtrl_SetImageList(HWND window, HIMAGELIST list) {
    return OnSkin<CSkinListCtrl>(window, [&](CSkinListCtrl& view) { return view.SetImageList(list); });
}

int WINAPI Quilvo_ListCtrl_SetImageListIndex(HWND window, int item, int column, int index, int redraw) {
    return OnSkin<CSkinListCtrl>(
        window, [&](CSkinListCtrl& view) { return view.SetImageListIndex(Cell(item, column), index, redraw != 0); });
}

int WINAPI Quilvo_ListCtrl_CreateItemProgressCtrl(HWND window, int item, int column, int left, int top, int right,
                                                  int bottom, const char* progress, int redraw) {
    return CreateItemProgressCtrl<CSkinListCtrl>(window, Cell(item, column), {left, top, right, bottom}, progress,
                                                 redraw);
}

int WINAPI Quilvo_ListCtrl_SetItemProgressRange(HWND window, int item, int column, int minimum, int maximum,
                                                int redraw) {
    return SetItemProgressRange<CSkinListCtrl>(window, Cell(item, column), minimum, maximum, redraw);
}

int WINAPI Quilvo_ListCtrl_SetItemProgressPos(HWND window, int item, int column, int position, int redraw) {
    return SetItemProgressPos<CSkinListCtrl>(window, Cell(item, column), position, redraw);
}

int WINAPI Quilvo_ListCtrl_GetItemProgressPos(HWND window, int item, int column) {
    return GetItemProgressPos<CSkinListCtrl>(window, Cell(item, column));
}

int WINAPI Quilvo_ListCtrl_SetDrawItemSkin(HWND window, int item, int column, const char* name, int redraw) {
    return SetDrawItemSkin<CSkinListCtrl>(window, Cell(item, column), name, redraw);
}

int WINAPI Quilvo_ListCtrl_SetDrawItemSubItemValue(HWND window, int item, int column, const char* subItem,
                                                   const char* value, int redraw) {
    return SetDrawItemSubItemValue<CSkinListCtrl>(window, Cell(item, column), subItem, value, redraw);
}

int WINAPI Quilvo_ListCtrl_SetDrawItemSubItemImage(HWND window, int item, int column, const char* subItem,
                                                   const char* path, int redraw) {
    return SetDrawItemSubItemImage<CSkinListCtrl>(window, Cell(item, column), subItem, path, redraw);
}

int WINAPI Quilvo_ListCtrl_SetDrawItemEventItemValue(HWND window, int item, int column, const char* event,
                                                     const char* subItem, const char* value, int redraw) {
    return SetDrawItemEventItemValue<CSkinListCtrl>(window, Cell(item, column), event, subItem, value, redraw);
}

int WINAPI Quilvo_ListCtrl_SetDrawItemEventItemImage(HWND window, int item, int column, const char* event,
                                                     const char* subItem, const char* path, int redraw) {
    return SetDrawItemEventItemImage<CSkinListCtrl>(window, Cell(item, column), event, subItem, path, redraw);
}

int WINAPI Quilvo_ListCtrl_SetDrawItemSubItemVisible(HWND window, int item, int column, const char* subItem,
                                                     int visible, int redraw) {
    return SetDrawItemSubItemVisible<CSkinListCtrl>(window, Cell(item, column), subItem, visible, redraw);
}

int WINAPI Quilvo_ListCtrl_SetDrawItemEventItemVisible(HWND window, int item, int column, const char* event,
                                                       const char* subItem, int visible, int redraw) {
    return SetDrawItemEventItemVisible<CSkinListCtrl>(window, Cell(item, column), event, subItem, visible, redraw);
}

// ---- Headers -------------------------------------------------------------------------------------------------------

int WINAPI Quilvo_HeaderCtrl_CreateItemProgressCtrl(HWND window, int column, int left, int top, int right, int bottom,
                                                    const char* progress, int redraw) {
    return CreateItemProgressCtrl<CSkinHeaderCtrl>(window, column, {left, top, right, bottom}, progress, redraw);
}

int WINAPI Quilvo_HeaderCtrl_SetItemProgressRange(HWND window, int column, int minimum, int maximum, int redraw) {
    return SetItemProgressRange<CSkinHeaderCtrl>(window, column, minimum, maximum, redraw);
}

int WINAPI Quilvo_HeaderCtrl_SetItemProgressPos(HWND window, int column, int position, int redraw) {
    return SetItemProgressPos<CSkinHeaderCtrl>(window, column, position, redraw);
}

int WINAPI Quilvo_HeaderCtrl_GetItemProgressPos(HWND window, int column) {
    return GetItemProgressPos<CSkinHeaderCtrl>(window, column);
}

int WINAPI Quilvo_HeaderCtrl_SetDrawItemSkin(HWND window, int column, const char* name, int redraw) {
    return SetDrawItemSkin<CSkinHeaderCtrl>(window, column, name, redraw);
}

int WINAPI Quilvo_HeaderCtrl_SetDrawItemSubItemValue(HWND window, int column, const char* subItem, const char* value,
                                                     int redraw) {
    return SetDrawItemSubItemValue<CSkinHeaderCtrl>(window, column, subItem, value, redraw);
}

int WINAPI Quilvo_HeaderCtrl_SetDrawItemSubItemImage(HWND window, int column, const char* subItem, const char* path,
                                                     int redraw) {
    return SetDrawItemSubItemImage<CSkinHeaderCtrl>(window, column, subItem, path, redraw);
}

int WINAPI Quilvo_HeaderCtrl_SetDrawItemEventItemValue(HWND window, int column, const char* event, const char* subItem,
                                                       const char* value, int redraw) {
    return SetDrawItemEventItemValue<CSkinHeaderCtrl>(window, column, event, subItem, value, redraw);
}

int WINAPI Quilvo_HeaderCtrl_SetDrawItemEventItemImage(HWND window, int column, const char* event, const char* subItem,
                                                       const char* path, int redraw) {
    return SetDrawItemEventItemImage<CSkinHeaderCtrl>(window, column, event, subItem, path, redraw);
}

int WINAPI Quilvo_HeaderCtrl_SetDrawItemSubItemVisible(HWND window, int column, const char* subItem, int visible,
                                                       int redraw) {
    return SetDrawItemSubItemVisible<CSkinHeaderCtrl>(window, column, subItem, visible, redraw);
}

int WINAPI Quilvo_HeaderCtrl_SetDrawItemEventItemVisible(HWND window, int column, const char* event,
                                                         const char* subItem, int visible, int redraw) {
    return SetDrawItemEventItemVisible<CSkinHeaderCtrl>(window, column, event, subItem, visible, redraw);
}
