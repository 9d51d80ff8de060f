// ListItemModel keeps what the application sets on single items of a list box, list view, tree view or header: a
// draw item built from one of the control's "drawitem" descriptions, a bar, an icon from its image list and, for a
// list box, a row height. It draws them and routes the mouse to the draw items.
//
// How a skin uses it: it implements ListItemHost for its key and holds a ListItemModel<Key> made from itself. Its
// paint calls DrawItem for each visible item, after the item's background. Its mouse handlers find the item under the
// pointer with the control's own hit test and pass it to OnMouseMove, OnLButtonDown and OnLButtonUp; on WM_MOUSELEAVE
// it calls OnMouseLeave, and on WM_SETCURSOR OnSetCursor. When the control deletes an item the skin calls Remove, and
// in OnDetach it calls Clear, because draw items and bars borrow from the skin. The exports reach the model through the
// skin's ItemModel().
//
// Records are created on demand by the setters that say so, and stay with their key: they are not renumbered when the
// control inserts or removes other items. Everything runs on the thread that owns the control.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "controls/progress_renderer.h"
#include "engine/skin_wnd.h"
#include "engine/ui_item_groups.h"

namespace quilvo {

// A list view's key.
struct CellKey {
    int item = 0;
    int column = 0;

    bool operator==(const CellKey&) const = default;
    bool operator<(const CellKey& other) const { return std::tie(item, column) < std::tie(other.item, other.column); }
};

// One decorated item. A header uses only the draw item and the bar.
struct ListItemRecord {
    std::shared_ptr<CUIDrawItem> drawItem;  // shared with a paint or a click that is under way
    std::optional<ItemBar> bar;
    int imageIndex = -1;            // in the image list; -1 draws no icon
    std::optional<int> itemHeight;  // a list box row's, when it is not the skin's
};

// What the model asks of the skin that holds it.
template <class Key>
class ListItemHost {
public:
    // The owner-draw descriptions of the control's record, by the id that it was found by, as the skin package has it
    // now rather than the skin object's copy, so that a draw item of a skin loaded later is found. Null without one.
    virtual const UIItemDescList* CurrentItemDescs() const = 0;
    // What a redraw of the item invalidates, in client coordinates.
    virtual Rect RedrawRect(const Key& key) const = 0;
    // The lParam of WM_SKIN_LISTITEMCLICK for a click inside the item, and the window that it is posted to.
    virtual LPARAM ClickParam(const Key& key) const = 0;
    virtual HWND ClickTarget() const = 0;

protected:
    ~ListItemHost() = default;
};

// What does not depend on the key.
class ListItemModelBase : Pinned {
public:
    // Borrowed: the application owns the image list and destroys it.
    HIMAGELIST ImageList() const { return imageList_; }
    void SetImageList(HIMAGELIST list) { imageList_ = list; }

    // Draws the icon of that index at `left`, centred across the rectangle. Returns its width, or 0 when there is none.
    int DrawIcon(HDC dc, int imageIndex, const Rect& rect, int left) const;

protected:
    explicit ListItemModelBase(CSkinWnd& owner) : owner_(owner) {}
    ~ListItemModelBase() = default;

    // The first draw item of that name, case-sensitive; null when there is none.
    static const UIDrawItemDesc* FindDrawItemDesc(const UIItemDescList* descs, const CRefString& name);
    // False, with nothing changed, for a progress record that the skin lacks.
    static bool CreateBar(ListItemRecord& record, const Rect& anchors, const CRefString& progressName);
    void Invalidate(const Rect& rect) const;
    static void PostClick(HWND target, const CUIItem& clicked, LPARAM param);

    CSkinWnd& owner_;

private:
    HIMAGELIST imageList_ = nullptr;
};

// Finding a record never walks the store, which may hold a record for every row of a long list.
template <class Key>
class ListItemModel : public ListItemModelBase {
public:
    ListItemModel(CSkinWnd& owner, const ListItemHost<Key>& host) : ListItemModelBase(owner), host_(host) {}

    const ListItemRecord* Find(const Key& key) const {
        const auto found = store_.find(key);
        return found == store_.end() ? nullptr : &found->second;
    }
    ListItemRecord* Find(const Key& key) {
        const auto found = store_.find(key);
        return found == store_.end() ? nullptr : &found->second;
    }
    ListItemRecord& FindOrAdd(const Key& key) { return store_[key]; }

    // The control has deleted the item: its record goes, and the mouse lets go of it.
    void Remove(const Key& key) {
        Forget(key);
        store_.erase(key);
    }
    void Clear() {
        routed_.reset();
        hovered_.reset();
        store_.clear();
    }

    // The back-ends of the exports. Each redraw invalidates the item's rectangle without erasing.
    bool SetImageListIndex(const Key& key, int index, bool redraw) {
        FindOrAdd(key).imageIndex = index;
        Redraw(key, redraw);
        return true;
    }

    // Replaces the item's draw item, and with it whatever was set on the old one.
    bool SetDrawItemSkin(const Key& key, const CRefString& name, bool redraw) {
        const UIDrawItemDesc* desc = FindDrawItemDesc(host_.CurrentItemDescs(), name);
        if (!desc) return false;
        Forget(key);
        FindOrAdd(key).drawItem = std::make_shared<CUIDrawItem>(*desc, owner_);
        Redraw(key, redraw);
        return true;
    }

    bool SetDrawItemSubItemValue(const Key& key, const CRefString& name, const CRefString& value, bool redraw) {
        return ChangeDrawItem(key, redraw, [&](CUIDrawItem& item) { return item.SetSubItemValue(name, value); });
    }

    bool SetDrawItemEventItemValue(const Key& key, const CRefString& event, const CRefString& name,
                                   const CRefString& value, bool redraw) {
        return ChangeDrawItem(key, redraw,
                              [&](CUIDrawItem& item) { return item.SetEventItemSubItemValue(event, name, value); });
    }

    bool SetDrawItemSubItemVisible(const Key& key, const CRefString& name, bool visible, bool redraw) {
        return ChangeDrawItem(key, redraw, [&](CUIDrawItem& item) { return item.SetSubItemVisible(name, visible); });
    }

    bool SetDrawItemEventItemVisible(const Key& key, const CRefString& event, const CRefString& name, bool visible,
                                     bool redraw) {
        return ChangeDrawItem(key, redraw,
                              [&](CUIDrawItem& item) { return item.SetEventItemSubItemVisible(event, name, visible); });
    }

    // A bar is created once; the anchors are the left, top, right and bottom offsets of its LayoutRect.
    bool CreateItemProgressCtrl(const Key& key, const Rect& anchors, const CRefString& progressName, bool redraw) {
        ListItemRecord& record = FindOrAdd(key);
        if (record.bar || !CreateBar(record, anchors, progressName)) return false;
        Redraw(key, redraw);
        return true;
    }

    // The numbers are kept as they come; the bar makes sense of any.
    bool SetItemProgressRange(const Key& key, int minimum, int maximum, bool redraw) {
        return ChangeBar(key, redraw, [&](Progress& progress) {
            progress.minimum = minimum;
            progress.maximum = maximum;
        });
    }

    bool SetItemProgressPos(const Key& key, int position, bool redraw) {
        return ChangeBar(key, redraw, [&](Progress& progress) { progress.position = position; });
    }

    // -1 for an item without a bar.
    int GetItemProgressPos(const Key& key) const {
        const ListItemRecord* record = Find(key);
        return record && record->bar ? record->bar->progress.position : -1;
    }

    // Draws the item's draw item or, when it has none, calls drawOwn(image index) for the control's icon and text;
    // then its bar. The rectangle is in client coordinates.
    template <class DrawOwn>
    void DrawItem(HDC dc, const Key& key, const Rect& rect, DrawOwn drawOwn) {
        const ListItemRecord* record = Find(key);
        if (const std::shared_ptr<CUIDrawItem> item = record ? record->drawItem : nullptr) {
            item->Draw(dc, rect);
        } else {
            drawOwn(record ? record->imageIndex : -1);
        }
        record = Find(key);  // either may have called into the application
        if (record && record->bar && owner_.IsAttached()) record->bar->Draw(dc, rect);
    }

    // `key` is the item under the pointer, if any. A move to another item ends the hover on the one before.
    void OnMouseMove(const std::optional<Key>& key, POINT point) {
        if (routed_ != key) LeaveRouted();
        routed_ = key;
        const auto item = DrawItemOf(key);
        hovered_ = item && item->OnMouseMove(point) ? key : std::nullopt;
    }

    // True when an event item took the press.
    bool OnLButtonDown(const std::optional<Key>& key, POINT point) {
        const auto item = DrawItemOf(key);
        return item && item->OnLButtonDown(point);
    }

    // True when the release clicked an event item, which posts WM_SKIN_LISTITEMCLICK.
    bool OnLButtonUp(const std::optional<Key>& key, POINT point) {
        const auto item = DrawItemOf(key);
        const CUIItem* clicked = item ? item->OnLButtonUp(point) : nullptr;
        if (clicked) PostClick(host_.ClickTarget(), *clicked, host_.ClickParam(*key));
        return clicked != nullptr;
    }

    void OnMouseLeave() {
        LeaveRouted();
        routed_.reset();
        hovered_.reset();
    }

    // True when the hovered item has set the cursor.
    bool OnSetCursor() const {
        const auto item = DrawItemOf(hovered_);
        return item && item->OnSetCursor(CursorPosIn(owner_.Window()));
    }

private:
    std::shared_ptr<CUIDrawItem> DrawItemOf(const std::optional<Key>& key) const {
        const ListItemRecord* record = key ? Find(*key) : nullptr;
        return record ? record->drawItem : nullptr;
    }

    void LeaveRouted() {
        if (const auto item = DrawItemOf(routed_)) item->OnMouseLeave();
    }

    // The item's draw item is about to go.
    void Forget(const Key& key) {
        if (routed_ == key) routed_.reset();
        if (hovered_ == key) hovered_.reset();
    }

    void Redraw(const Key& key, bool redraw) const {
        if (redraw) Invalidate(host_.RedrawRect(key));
    }

    template <class Change>
    bool ChangeDrawItem(const Key& key, bool redraw, Change change) {
        const auto item = DrawItemOf(key);
        if (!item || !change(*item)) return false;
        Redraw(key, redraw);
        return true;
    }

    template <class Change>
    bool ChangeBar(const Key& key, bool redraw, Change change) {
        ListItemRecord* record = Find(key);
        if (!record || !record->bar) return false;
        change(record->bar->progress);
        Redraw(key, redraw);
        return true;
    }

    const ListItemHost<Key>& host_;
    std::map<Key, ListItemRecord> store_;
    std::optional<Key> routed_;   // the item whose draw item was given the last move
    std::optional<Key> hovered_;  // the item whose draw item claimed it
};

}  // namespace quilvo
