// The exports that decorate single items, family by family: one table of each family's functions, one test over all.
#include <optional>
#include <string>
#include <tuple>

#include "support/testing.h"

using namespace quilvo;
using namespace quilvo::test;

namespace {

constexpr int kId = 10;
constexpr int kPlainId = 11;  // its record lacks "drawItem"
constexpr Rect kPlace{10, 10, 310, 150};
constexpr Rect kPlainPlace{10, 160, 310, 300};

// A label, a picture and a button with a caption and an icon.
const std::string kTile =
    "<drawitem id='tile'><text id='label'/><image id='picture'/>"
    "<eventitem id='button' width='20' height='16'><text id='caption'/><image id='icon'/></eventitem></drawitem>";

// Every export of a family, the key left to the family.
template <class... Key>
struct Exports {
    int(WINAPI* setBackTransparent)(HWND, int, int);
    int(WINAPI* setImageList)(HWND, HIMAGELIST);
    int(WINAPI* setImageListIndex)(HWND, Key..., int, int);
    int(WINAPI* createItemProgressCtrl)(HWND, Key..., int, int, int, int, const char*, int);
    int(WINAPI* setItemProgressRange)(HWND, Key..., int, int, int);
    int(WINAPI* setItemProgressPos)(HWND, Key..., int, int);
    int(WINAPI* getItemProgressPos)(HWND, Key...);
    int(WINAPI* setDrawItemSkin)(HWND, Key..., const char*, int);
    int(WINAPI* setDrawItemSubItemValue)(HWND, Key..., const char*, const char*, int);
    int(WINAPI* setDrawItemSubItemImage)(HWND, Key..., const char*, const char*, int);
    int(WINAPI* setDrawItemEventItemValue)(HWND, Key..., const char*, const char*, const char*, int);
    int(WINAPI* setDrawItemEventItemImage)(HWND, Key..., const char*, const char*, const char*, int);
    int(WINAPI* setDrawItemSubItemVisible)(HWND, Key..., const char*, int, int);
    int(WINAPI* setDrawItemEventItemVisible)(HWND, Key..., const char*, const char*, int, int);
};

// What a family answers where the families differ. No value: the family has no such export, and its entry in the
// table is null.
struct Preconditions {
    // Without and with "drawItem".
    std::optional<std::pair<int, int>> setBackTransparent = {};
    std::optional<std::pair<int, int>> setImageList = {};
    // Before and after the image list, with "drawItem"; then without "drawItem" after the image list.
    std::optional<std::tuple<int, int, int>> setImageListIndex = {};
    int progressPosWithoutSkin = -1;
};

constexpr Exports<int> kListBox{
    Quilvo_ListBox_SetBackTransparent,        Quilvo_ListBox_SetImageList,
    Quilvo_ListBox_SetImageListIndex,         Quilvo_ListBox_CreateItemProgressCtrl,
    Quilvo_ListBox_SetItemProgressRange,      Quilvo_ListBox_SetItemProgressPos,
    Quilvo_ListBox_GetItemProgressPos,        Quilvo_ListBox_SetDrawItemSkin,
    Quilvo_ListBox_SetDrawItemSubItemValue,   Quilvo_ListBox_SetDrawItemSubItemImage,
    Quilvo_ListBox_SetDrawItemEventItemValue, Quilvo_ListBox_SetDrawItemEventItemImage,
    Quilvo_ListBox_SetDrawItemSubItemVisible, Quilvo_ListBox_SetDrawItemEventItemVisible,
};

constexpr Exports<HTREEITEM> kTreeCtrl{
    Quilvo_TreeCtrl_SetBackTransparent,        Quilvo_TreeCtrl_SetImageList,
    Quilvo_TreeCtrl_SetImageListIndex,         Quilvo_TreeCtrl_CreateItemProgressCtrl,
    Quilvo_TreeCtrl_SetItemProgressRange,      Quilvo_TreeCtrl_SetItemProgressPos,
    Quilvo_TreeCtrl_GetItemProgressPos,        Quilvo_TreeCtrl_SetDrawItemSkin,
    Quilvo_TreeCtrl_SetDrawItemSubItemValue,   Quilvo_TreeCtrl_SetDrawItemSubItemImage,
    Quilvo_TreeCtrl_SetDrawItemEventItemValue, Quilvo_TreeCtrl_SetDrawItemEventItemImage,
    Quilvo_TreeCtrl_SetDrawItemSubItemVisible, Quilvo_TreeCtrl_SetDrawItemEventItemVisible,
};

constexpr Exports<int, int> kListCtrl{
    nullptr,
    Quilvo_ListCtrl_SetImageList,
    Quilvo_ListCtrl_SetImageListIndex,
    Quilvo_ListCtrl_CreateItemProgressCtrl,
    Quilvo_ListCtrl_SetItemProgressRange,
    Quilvo_ListCtrl_SetItemProgressPos,
    Quilvo_ListCtrl_GetItemProgressPos,
    Quilvo_ListCtrl_SetDrawItemSkin,
    Quilvo_ListCtrl_SetDrawItemSubItemValue,
    Quilvo_ListCtrl_SetDrawItemSubItemImage,
    Quilvo_ListCtrl_SetDrawItemEventItemValue,
    Quilvo_ListCtrl_SetDrawItemEventItemImage,
    Quilvo_ListCtrl_SetDrawItemSubItemVisible,
    Quilvo_ListCtrl_SetDrawItemEventItemVisible,
};

constexpr Exports<int> kHeaderCtrl{
    nullptr,
    nullptr,
    nullptr,
    Quilvo_HeaderCtrl_CreateItemProgressCtrl,
    Quilvo_HeaderCtrl_SetItemProgressRange,
    Quilvo_HeaderCtrl_SetItemProgressPos,
    Quilvo_HeaderCtrl_GetItemProgressPos,
    Quilvo_HeaderCtrl_SetDrawItemSkin,
    Quilvo_HeaderCtrl_SetDrawItemSubItemValue,
    Quilvo_HeaderCtrl_SetDrawItemSubItemImage,
    Quilvo_HeaderCtrl_SetDrawItemEventItemValue,
    Quilvo_HeaderCtrl_SetDrawItemEventItemImage,
    Quilvo_HeaderCtrl_SetDrawItemSubItemVisible,
    Quilvo_HeaderCtrl_SetDrawItemEventItemVisible,
};

HWND AddListView(const TestWindow& host, const Rect& place, int id) {
    const HWND list = host.AddChild(WC_LISTVIEWA, LVS_REPORT, place, id);
    for (int column = 0; column < 2; ++column) {
        LVCOLUMNA heading{};
        heading.mask = LVCF_WIDTH | LVCF_TEXT;
        heading.cx = 100;
        heading.pszText = const_cast<char*>("Column");
        SendMessageA(list, LVM_INSERTCOLUMNA, column, ToParam(&heading));
    }
    for (int row = 0; row < 3; ++row) {
        LVITEMA item{};
        item.mask = LVIF_TEXT;
        item.iItem = row;
        item.pszText = const_cast<char*>("Row");
        SendMessageA(list, LVM_INSERTITEMA, 0, ToParam(&item));
    }
    return list;
}

// A family's control in a skinned frame, and the key of one of its items. Each makes a second control whose record
// lacks "drawItem", where the family has that attribute.
struct ListBoxFamily {
    static constexpr const char* kKind = "listbox";
    static constexpr const auto& kExports = kListBox;
    static inline const Preconditions kPreconditions{
        .setBackTransparent = {{0, 1}},
        .setImageList = {{1, 1}},
        .setImageListIndex = {{0, 1, 1}},
        .progressPosWithoutSkin = 0,
    };

    static HWND Make(const TestWindow& host, const Rect& place, int id) {
        const HWND list = host.AddChild("ListBox", LBS_NOTIFY, place, id);
        for (int row = 0; row < 3; ++row) SendMessageA(list, LB_ADDSTRING, 0, ToParam("Row"));
        return list;
    }
    static HWND Control(HWND made) { return made; }
    static std::tuple<int> Key(HWND) { return {1}; }
};

struct TreeCtrlFamily {
    static constexpr const char* kKind = "tree";
    static constexpr const auto& kExports = kTreeCtrl;
    static inline const Preconditions kPreconditions{
        .setBackTransparent = {{0, 1}},
        .setImageList = {{0, 1}},
        .setImageListIndex = {{1, 1, 0}},
    };

    static HWND Make(const TestWindow& host, const Rect& place, int id) {
        const HWND tree = host.AddChild(WC_TREEVIEWA, TVS_HASLINES, place, id);
        for (const char* text : {"First", "Second"}) {
            TVINSERTSTRUCTA insert{};
            insert.hInsertAfter = TVI_LAST;
            insert.item.mask = TVIF_TEXT;
            insert.item.pszText = const_cast<char*>(text);
            SendMessageA(tree, TVM_INSERTITEMA, 0, ToParam(&insert));
        }
        return tree;
    }
    static HWND Control(HWND made) { return made; }
    static std::tuple<HTREEITEM> Key(HWND tree) {
        return {reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0))};
    }
};

struct ListCtrlFamily {
    static constexpr const char* kKind = "listview";
    static constexpr const auto& kExports = kListCtrl;
    static inline const Preconditions kPreconditions{
        .setImageList = {{0, 1}},
        .setImageListIndex = {{0, 1, 0}},
    };

    static HWND Make(const TestWindow& host, const Rect& place, int id) { return AddListView(host, place, id); }
    static HWND Control(HWND made) { return made; }
    static std::tuple<int, int> Key(HWND) { return {2, 1}; }
};

struct HeaderCtrlFamily {
    static constexpr const char* kKind = "header";
    static constexpr const auto& kExports = kHeaderCtrl;
    static inline const Preconditions kPreconditions{};

    static HWND Make(const TestWindow& host, const Rect& place, int id) { return AddListView(host, place, id); }
    static HWND Control(HWND made) { return reinterpret_cast<HWND>(SendMessageA(made, LVM_GETHEADER, 0, 0)); }
    static std::tuple<int> Key(HWND) { return {1}; }
};

// Calls one of a family's exports with the window and the key, then the other arguments.
template <class Family>
struct Decorated {
    Decorated() {
        skin.Folder().Write("picture.bmp", Picture{4, 4, kRed}.ToBmp());
        skin.PlainFrame()
            .Image("channel", kBlack, 8, 8)
            .Image("active", kGreen, 8, 8)
            .Control(Family::kKind, std::to_string(kPlainId), "", kTile)
            .Control("progress", "bar", "channelHorizNormal='channel' channelHorizActive='active'");
        // A header takes the record that its list view's names.
        for (const char* kind : {"listbox", "tree", "listview", "header"})
            skin.Control(kind, kind, "drawItem='true'", kTile);
        skin.Load();
        control = Family::Control(Family::Make(host, kPlace, kId));
        plain = Family::Control(Family::Make(host, kPlainPlace, kPlainId));
        REQUIRE(Quilvo_Init(host, 1) == 1);
        REQUIRE(IsSkinned(control));
    }

    template <class... Arguments>
    int Call(HWND window, auto function, Arguments... arguments) const {
        return std::apply([&](auto... key) { return function(window, key..., arguments...); }, Family::Key(window));
    }

    template <class... Arguments>
    int Call(auto function, Arguments... arguments) const {
        return Call(control, function, arguments...);
    }

    std::string Path(const char* name) const { return skin.Folder().Path() + "\\" + name; }

    TestSkin skin;
    TestWindow host;
    HWND control = nullptr;
    HWND plain = nullptr;
};

}  // namespace

TEST_CASE_TEMPLATE("each family decorates its items through the same setters", Family, ListBoxFamily, TreeCtrlFamily,
                   ListCtrlFamily, HeaderCtrlFamily) {
    const Decorated<Family> stage;
    const auto& exports = Family::kExports;
    const HWND stranger = stage.host.AddChild("Static", 0, {0, 0, 10, 10}, 99);

    SUBCASE("a window without the family's skin changes nothing") {
        const Preconditions& expected = Family::kPreconditions;
        CHECK(stage.Call(stranger, exports.setDrawItemSkin, "tile", 0) == 0);
        CHECK(stage.Call(stranger, exports.createItemProgressCtrl, 0, 0, 0, 0, "bar", 0) == 0);
        CHECK(stage.Call(stranger, exports.getItemProgressPos) == expected.progressPosWithoutSkin);
        if (expected.setImageList) CHECK(exports.setImageList(stranger, nullptr) == 0);
    }

    SUBCASE("a draw item is looked up by its name, and its items by theirs") {
        CHECK(stage.Call(exports.setDrawItemSubItemValue, "label", "Text", 0) == 0);
        CHECK(stage.Call(exports.setDrawItemSkin, "missing", 0) == 0);
        CHECK(stage.Call(exports.setDrawItemSkin, static_cast<const char*>(nullptr), 0) == 0);
        REQUIRE(stage.Call(exports.setDrawItemSkin, "tile", 1) == 1);

        CHECK(stage.Call(exports.setDrawItemSubItemValue, "label", "Text", 1) == 1);
        CHECK(stage.Call(exports.setDrawItemSubItemValue, "nothing", "Text", 1) == 0);
        CHECK(stage.Call(exports.setDrawItemEventItemValue, "button", "caption", "Go", 1) == 1);
        CHECK(stage.Call(exports.setDrawItemEventItemValue, "button", "nothing", "Go", 1) == 0);
        CHECK(stage.Call(exports.setDrawItemEventItemValue, "nothing", "caption", "Go", 1) == 0);
        CHECK(stage.Call(exports.setDrawItemSubItemVisible, "picture", 0, 1) == 1);
        CHECK(stage.Call(exports.setDrawItemSubItemVisible, "nothing", 0, 1) == 0);
        CHECK(stage.Call(exports.setDrawItemEventItemVisible, "button", "icon", 0, 1) == 1);
        CHECK(stage.Call(exports.setDrawItemEventItemVisible, "button", "nothing", 0, 1) == 0);
    }

    SUBCASE("an image is read from its file once, and one that does not load changes nothing") {
        REQUIRE(stage.Call(exports.setDrawItemSkin, "tile", 0) == 1);
        const std::string picture = stage.Path("picture.bmp");
        CHECK(stage.Call(exports.setDrawItemSubItemImage, "picture", picture.c_str(), 1) == 1);
        REQUIRE(DeleteFileA(picture.c_str()));
        CHECK(stage.Call(exports.setDrawItemEventItemImage, "button", "icon", picture.c_str(), 1) == 1);

        for (const char* missing : {"missing.bmp", "missing.png", "missing.ico", "missing.jpg"}) {
            const std::string path = stage.Path(missing);
            CAPTURE(path);
            CHECK(stage.Call(exports.setDrawItemSubItemImage, "picture", path.c_str(), 1) == 0);
            CHECK(stage.Call(exports.setDrawItemEventItemImage, "button", "icon", path.c_str(), 1) == 0);
        }
        // A path that names no kind of picture clears the image.
        CHECK(stage.Call(exports.setDrawItemSubItemImage, "picture", "photo.jpeg", 1) == 1);
        CHECK(stage.Call(exports.setDrawItemSubItemImage, "nothing", "photo.jpeg", 1) == 0);
    }

    SUBCASE("a bar is made once, and keeps whatever numbers it is given") {
        CHECK(stage.Call(exports.setItemProgressPos, 5, 0) == 0);
        CHECK(stage.Call(exports.getItemProgressPos) == -1);
        CHECK(stage.Call(exports.createItemProgressCtrl, 0, 0, 0, 0, "missing", 1) == 0);
        REQUIRE(stage.Call(exports.createItemProgressCtrl, 2, 2, -2, -2, "bar", 1) == 1);
        CHECK(stage.Call(exports.createItemProgressCtrl, 2, 2, -2, -2, "bar", 1) == 0);
        CHECK(stage.Call(exports.getItemProgressPos) == 0);
        CHECK(stage.Call(exports.setItemProgressRange, 10, 5, 1) == 1);
        CHECK(stage.Call(exports.setItemProgressPos, 70, 1) == 1);
        CHECK(stage.Call(exports.getItemProgressPos) == 70);
        // Replacing the draw item leaves the bar alone.
        CHECK(stage.Call(exports.setDrawItemSkin, "tile", 1) == 1);
        CHECK(stage.Call(exports.getItemProgressPos) == 70);
    }

    SUBCASE("what only some families take") {
        const Preconditions& expected = Family::kPreconditions;
        if (expected.setBackTransparent) {
            CHECK(exports.setBackTransparent(stage.plain, 1, 1) == expected.setBackTransparent->first);
            CHECK(exports.setBackTransparent(stage.control, 1, 1) == expected.setBackTransparent->second);
        }
        const HIMAGELIST icons = ImageList_Create(16, 16, ILC_COLOR24, 1, 0);
        if (expected.setImageListIndex) {
            const auto [before, after, plain] = *expected.setImageListIndex;
            CHECK(stage.Call(exports.setImageListIndex, 0, 1) == before);
            exports.setImageList(stage.control, icons);
            exports.setImageList(stage.plain, icons);
            CHECK(stage.Call(exports.setImageListIndex, 0, 1) == after);
            CHECK(stage.Call(stage.plain, exports.setImageListIndex, 0, 1) == plain);
        }
        if (expected.setImageList) {
            CHECK(exports.setImageList(stage.plain, icons) == expected.setImageList->first);
            CHECK(exports.setImageList(stage.control, icons) == expected.setImageList->second);
        }
        ImageList_Destroy(icons);
    }
}
