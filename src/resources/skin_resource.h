// CSkinResource is the one store of everything that the loaded skins define. Names are case-sensitive.
// What it hands out is borrowed and lives until shut-down, except that a later load may replace a record.
#pragma once

#include <windows.h>

#include <memory>
#include <tuple>
#include <vector>

#include "core/handles.h"
#include "core/name_maps.h"
#include "core/ref_string.h"
#include "resources/skin_items.h"

namespace quilvo {

class CGifAnimation;
class CSkinCursor;
class CSkinFont;
class CSkinImage;

// The numbers are part of the public interface.
enum class ResourceType { FontItem = 0, ColorItem = 1, CursorItem = 2, ImageItem = 4 };

// Owns objects by name.
template <class T>
struct ResourceTable : CNameHashMap<std::unique_ptr<T>> {
    static constexpr int kInitialBuckets = 83;
    ResourceTable() { this->InitHashTable(kInitialBuckets); }
};

// A bar's images for one orientation.
struct BarImageSet {
    CSkinImage* background = nullptr;
    CSkinImage* drop = nullptr;
    CSkinImage* separator = nullptr;
};

template <class... Records>
struct RecordKindList {
    using Tables = std::tuple<ResourceTable<Records>...>;
};

using RecordKinds =
    RecordKindList<WindowSkinItem, ButtonSkinItem, StaticSkinItem, RadioButtonSkinItem, CheckButtonSkinItem,
                   GroupButtonSkinItem, EditSkinItem, ComboBoxSkinItem, SliderSkinItem, ProgressSkinItem, TreeSkinItem,
                   TabCtrlSkinItem, ListBoxSkinItem, SpinButtonSkinItem, HeaderSkinItem, ListViewSkinItem, MenuSkinItem,
                   MenuBarSkinItem, IPAddressSkinItem, HotKeySkinItem, DateTimeSkinItem, RichEditSkinItem,
                   ToolBarSkinItem, ReBarSkinItem, StatusBarSkinItem, ControlBarSkinItem, ScrollBarSkinItem>;

class CSkinResource : Pinned {
public:
    CSkinResource();
    ~CSkinResource();

    // The system's desktop colour for an unknown id.
    COLORREF GetColor(const CRefString& id) const;
    HFONT GetFont(const CRefString& id) const;
    CSkinFont* GetFontObject(const CRefString& id) const;
    HCURSOR GetCursor(const CRefString& id) const;
    // Null also for an image that did not decode.
    CSkinImage* GetImage(const CRefString& id) const;
    PerState<CSkinImage*> GetImages(const PerState<CRefString>& ids) const;
    PerItemState<CSkinImage*> GetImages(const PerItemState<CRefString>& ids) const;
    BarImageSet GetImages(const BarImages& ids) const;
    CGifAnimation* GetGifAnimation(const CRefString& name) const;
    bool HasResourceItem(ResourceType type, const CRefString& id) const;
    const ComWndValues& ComWnd() const { return comWnd_; }

    // The image known by this name, or else the BMP, PNG, JPG or ICO file at this path, which from then on is known
    // by it. Null when the file does not load; nothing is remembered then, so a later try can succeed.
    CSkinImage* LoadImageByPath(const CRefString& path);
    // The same for the exports that take only those two types. The image is known by its path in upper case.
    CSkinImage* LoadPngOrIcoByPath(const CRefString& path);

    // Menu command images, by the command's decimal text. A command may have several, of which the oldest shows.
    void AddMenuImage(const CRefString& command, CSkinImage& image);
    CSkinImage* GetMenuImage(const CRefString& command) const;
    bool RemoveMenuImage(const CRefString& command);
    int GetMenuImageCount() const { return menuImages_.GetCount(); }

    // The record of that id, else the kind's default record, else null.
    template <class Record>
    const Record* GetItem(const CRefString& id) const {
        const auto& table = std::get<ResourceTable<Record>>(records_);
        const Record* record = table.Lookup(id);
        return record ? record : table.Lookup(Record::kClass);
    }

    const WindowSkinItem* GetWindowItem(const CRefString& id) const { return GetItem<WindowSkinItem>(id); }
    const ButtonSkinItem* GetButtonItem(const CRefString& id) const { return GetItem<ButtonSkinItem>(id); }
    const StaticSkinItem* GetStaticItem(const CRefString& id) const { return GetItem<StaticSkinItem>(id); }
    const RadioButtonSkinItem* GetRadioButtonItem(const CRefString& id) const {
        return GetItem<RadioButtonSkinItem>(id);
    }
    const CheckButtonSkinItem* GetCheckButtonItem(const CRefString& id) const {
        return GetItem<CheckButtonSkinItem>(id);
    }
    const GroupButtonSkinItem* GetGroupButtonItem(const CRefString& id) const {
        return GetItem<GroupButtonSkinItem>(id);
    }
    const EditSkinItem* GetEditItem(const CRefString& id) const { return GetItem<EditSkinItem>(id); }
    const ComboBoxSkinItem* GetComboBoxItem(const CRefString& id) const { return GetItem<ComboBoxSkinItem>(id); }
    const SliderSkinItem* GetSliderItem(const CRefString& id) const { return GetItem<SliderSkinItem>(id); }
    const ProgressSkinItem* GetProgressItem(const CRefString& id) const { return GetItem<ProgressSkinItem>(id); }
    const TreeSkinItem* GetTreeItem(const CRefString& id) const { return GetItem<TreeSkinItem>(id); }
    const TabCtrlSkinItem* GetTabCtrlItem(const CRefString& id) const { return GetItem<TabCtrlSkinItem>(id); }
    const ListBoxSkinItem* GetListBoxItem(const CRefString& id) const { return GetItem<ListBoxSkinItem>(id); }
    const SpinButtonSkinItem* GetSpinButtonItem(const CRefString& id) const { return GetItem<SpinButtonSkinItem>(id); }
    const HeaderSkinItem* GetHeaderItem(const CRefString& id) const { return GetItem<HeaderSkinItem>(id); }
    const ListViewSkinItem* GetListViewItem(const CRefString& id) const { return GetItem<ListViewSkinItem>(id); }
    const MenuSkinItem* GetMenuItem(const CRefString& id) const { return GetItem<MenuSkinItem>(id); }
    const MenuBarSkinItem* GetMenuBarItem(const CRefString& id) const { return GetItem<MenuBarSkinItem>(id); }
    const IPAddressSkinItem* GetIPAddressItem(const CRefString& id) const { return GetItem<IPAddressSkinItem>(id); }
    const HotKeySkinItem* GetHotKeyItem(const CRefString& id) const { return GetItem<HotKeySkinItem>(id); }
    const DateTimeSkinItem* GetDateTimeItem(const CRefString& id) const { return GetItem<DateTimeSkinItem>(id); }
    const RichEditSkinItem* GetRichEditItem(const CRefString& id) const { return GetItem<RichEditSkinItem>(id); }
    const ToolBarSkinItem* GetToolBarItem(const CRefString& id) const { return GetItem<ToolBarSkinItem>(id); }
    const ReBarSkinItem* GetReBarItem(const CRefString& id) const { return GetItem<ReBarSkinItem>(id); }
    const StatusBarSkinItem* GetStatusBarItem(const CRefString& id) const { return GetItem<StatusBarSkinItem>(id); }
    const ControlBarSkinItem* GetControlBarItem(const CRefString& id) const { return GetItem<ControlBarSkinItem>(id); }
    const ScrollBarSkinItem* GetScrollBarItem(const CRefString& id) const { return GetItem<ScrollBarSkinItem>(id); }

    // When skins are laid over each other the last font and record of an id win, and the first of anything else.
    void SetFont(const CRefString& id, std::unique_ptr<CSkinFont> font);
    void AddColor(const CRefString& id, COLORREF color);
    void AddCursor(const CRefString& id, std::unique_ptr<CSkinCursor> cursor);
    // Null when the id was taken.
    CSkinImage* AddImage(const CRefString& id, std::unique_ptr<CSkinImage> image);
    // Null, and nothing changes, when there is no such image or the new name is taken.
    CSkinImage* RenameImage(const CRefString& from, const CRefString& to);
    void AddGifAnimation(const CRefString& name, std::unique_ptr<CGifAnimation> animation);
    void SetComWnd(const ComWndValues& values) { comWnd_ = values; }

    template <class Record>
    void SetItem(const CRefString& id, std::unique_ptr<Record> record) {
        auto& table = std::get<ResourceTable<Record>>(records_);
        table.Extract(id);
        table.Insert(id, std::move(record));
    }

private:
    ComWndValues comWnd_;
    ResourceTable<CSkinFont> fonts_;
    std::vector<std::unique_ptr<CSkinFont>> replacedFonts_;  // windows skinned earlier still draw with them
    ResourceTable<COLORREF> colors_;
    ResourceTable<CSkinCursor> cursors_;
    ResourceTable<CSkinImage> images_;
    ResourceTable<CGifAnimation> gifAnimations_;
    CNameListMap<CSkinImage*> menuImages_;
    RecordKinds::Tables records_;
};

// Created on first use.
CSkinResource& GetSkinResource();
void DeleteSkinResource();

}  // namespace quilvo
