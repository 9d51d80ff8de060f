// The Lists page: a download list, a contact list, a folder tree and a plain list box.
#include <initializer_list>
#include <string>
#include <string_view>

#include "gallery.h"

namespace gallery {
namespace {

// The values are positions in the shared image list, so they hold only while OnInitDialog adds the
// folder icon first and the file icon second.
enum Icon { kFolderIcon, kFileIcon };
// Column indexes of the download list. They must follow the order of kHeadings, because
// FillDownloads inserts the columns in that order: "Done" is the fourth heading, so kDoneColumn is
// 3.
enum Column { kNameColumn, kSizeColumn, kProgressColumn, kDoneColumn, kActionsColumn };

struct Heading {
    const wchar_t* title;
    int width;
    int format;
};

constexpr Heading kHeadings[] = {{L"Name", 160, LVCFMT_LEFT},
                                 {L"Size", 64, LVCFMT_CENTER},
                                 {L"Progress", 122, LVCFMT_CENTER},
                                 {L"Done", 52, LVCFMT_CENTER},
                                 {L"", 68, LVCFMT_CENTER}};

struct Download {
    const wchar_t* name;
    const wchar_t* size;
    // From 0 to 100. The bar and the text of the "Done" column both come from this number: 72 sets
    // the bar to 72 and writes "72%". Exactly 100 counts as finished.
    int percent;
};

constexpr Download kDownloads[] = {{L"Annual report.pdf", L"4.2 MB", 100},
                                   {L"Harbour Lights.ogg", L"8.7 MB", 72},
                                   {L"Summer photos.zip", L"312 MB", 38},
                                   {L"Coast maps.tar", L"1.4 GB", 9}};

// The contact list is made of the skin's "contact" draw items, one a row, which the gallery fills in.
struct Contact {
    const char* name;
    const char* mood;
    const char* avatar;
    bool online;
};

constexpr Contact kContacts[] = {{"Amara Okafor", "Back on Monday", "avatar_blue", false},
                                 {"Bruno Teixeira", "Sketching the new lobby", "avatar_teal", true},
                                 {"Chiyo Mori", "In the studio all day", "avatar_plum", true},
                                 {"Dagny Holm", "Sailing until Friday", "avatar_amber", false},
                                 {"Elias Brandt", "Reviewing the budget", "avatar_blue", true},
                                 {"Farah Nassar", "Call me after four", "avatar_teal", true},
                                 {"Gwen Pritchard", "On the night ferry", "avatar_plum", false},
                                 {"Hugo Lindqvist", "Writing the minutes", "avatar_amber", true},
                                 {"Ines Duarte", "Lunch at the market", "avatar_blue", true}};

// Shared by the download list and the folder tree. OnInitDialog creates it before it fills either
// of them, and the page destroys it.
HIMAGELIST icons;

// Whether the user has paused each download.
bool paused[std::size(kDownloads)];

// The skin gives each row a bar in its progress cell, and buttons to pause and open it in its last cell. A finished
// download has nothing to pause.
void AddDownload(HWND list, int row, const Download& download) {
    LVITEM item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.iItem = row;
    item.iImage = kFileIcon;
    item.pszText = const_cast<wchar_t*>(download.name);
    // The row has to exist before the calls below can address it. This one fills only the first
    // column; the others are set one by one.
    ListView_InsertItem(list, &item);
    std::wstring done = std::to_wstring(download.percent) + L"%";
    ListView_SetItemText(list, row, kSizeColumn, const_cast<wchar_t*>(download.size));
    ListView_SetItemText(list, row, kDoneColumn, done.data());

    Quilvo_ListCtrl_CreateItemProgressCtrl(list, row, kProgressColumn, 6, 8, -6, -8, "download_bar", FALSE);
    Quilvo_ListCtrl_SetItemProgressPos(list, row, kProgressColumn, download.percent, FALSE);
    Quilvo_ListCtrl_SetDrawItemSkin(list, row, kActionsColumn, "actions", FALSE);
    if (download.percent == 100) {
        Quilvo_ListCtrl_SetDrawItemSubItemVisible(list, row, kActionsColumn, "pause", 0, FALSE);
    }
}

// The buttons in a download's last cell.
void OnDownloadClick(HWND page, std::string_view item, int row) {
    // The row indexes both kDownloads and paused, so a row past the end of the table is dropped
    // before either is read.
    if (row >= static_cast<int>(std::size(kDownloads))) return;
    const std::wstring name = kDownloads[row].name;
    if (item == "open") {
        SetStatus(page, (L"Opening " + name).c_str());
        return;
    }
    // Only "pause" gets this far, as OnListItemClick passes on just two names. The flag flips
    // first, and the glyph and the status text then show the new state: the first click on row 1
    // makes it true, changes the glyph to "resume" and reports "Paused Harbour Lights.ogg".
    paused[row] = !paused[row];
    Quilvo_ListCtrl_SetDrawItemEventItemValue(GetDlgItem(page, IDC_DOWNLOADS), row, kActionsColumn, "pause", "glyph",
                                              paused[row] ? "resume" : "pause", TRUE);
    SetStatus(page, ((paused[row] ? L"Paused " : L"Resumed ") + name).c_str());
}

void FillDownloads(HWND list) {
    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT);
    ListView_SetImageList(list, icons, LVSIL_SMALL);
    for (int index = 0; const Heading& heading : kHeadings) {
        LVCOLUMN column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        column.pszText = const_cast<wchar_t*>(heading.title);
        column.cx = heading.width;
        column.fmt = heading.format;
        ListView_InsertColumn(list, index++, &column);
    }
    // Rows follow the columns, since AddDownload addresses its cells by column index.
    for (int row = 0; const Download& download : kDownloads) AddDownload(list, row++, download);
}

// The first letters of the first two words.
std::string InitialsOf(std::string_view name) {
    // "Amara Okafor" gives "AO". A name without a space gives one letter, and an empty name gives
    // an empty string, as substr(0, 1) allows for that. A first space must have a letter after it.
    std::string initials{name.substr(0, 1)};
    if (const size_t space = name.find(' '); space != std::string_view::npos) initials += name[space + 1];
    return initials;
}

void FillContacts(HWND list) {
    for (int row = 0; const Contact& contact : kContacts) {
        // The names are narrow strings, hence the ANSI form of the message. The calls below count
        // rows in the order of adding, so the list must keep that order and not sort.
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(contact.name));
        Quilvo_ListBox_SetDrawItemSkin(list, row, "contact", FALSE);
        Quilvo_ListBox_SetDrawItemSubItemValue(list, row, "name", contact.name, FALSE);
        Quilvo_ListBox_SetDrawItemSubItemValue(list, row, "mood", contact.mood, FALSE);
        Quilvo_ListBox_SetDrawItemSubItemValue(list, row, "initials", InitialsOf(contact.name).c_str(), FALSE);
        Quilvo_ListBox_SetDrawItemSubItemValue(list, row, "avatar", contact.avatar, FALSE);
        // The row advances only in this last call, so that all the calls above address the same
        // one.
        Quilvo_ListBox_SetDrawItemSubItemValue(list, row++, "presence", contact.online ? "online" : "away", FALSE);
    }
    ListBox_SetCurSel(list, 1);
}

// The buttons of a download, and the message button of a contact's row.
void OnListItemClick(HWND page, std::string_view item, LPARAM where) {
    // The meaning of `where` depends on the item. For a download's button the low word is the row;
    // for a contact's button the low word is the list's control id and the high word is the row.
    if (item == "pause" || item == "open") {
        OnDownloadClick(page, item, LOWORD(where));
        return;
    }
    if (item != "message" || LOWORD(where) != IDC_CONTACTS) return;
    const int row = HIWORD(where);
    if (row >= static_cast<int>(std::size(kContacts))) return;
    const std::string_view name = kContacts[row].name;
    // Widens the name character by character, which is right as long as the names in kContacts are
    // plain ASCII.
    SetStatus(page, (L"A message to " + std::wstring{name.begin(), name.end()}).c_str());
}

HTREEITEM AddNode(HWND tree, HTREEITEM parent, const wchar_t* name, Icon icon) {
    TVINSERTSTRUCT node{};
    node.hParent = parent;
    node.hInsertAfter = TVI_LAST;
    node.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    node.item.pszText = const_cast<wchar_t*>(name);
    // The selected image is set as well, so that a file keeps its file icon while it is selected.
    node.item.iImage = node.item.iSelectedImage = icon;
    return TreeView_InsertItem(tree, &node);
}

// The folder is inserted first because its handle is the parent of every file node. The handle is
// returned for callers that go on to expand or select.
HTREEITEM AddFolder(HWND tree, const wchar_t* name, std::initializer_list<const wchar_t*> files) {
    const HTREEITEM folder = AddNode(tree, TVI_ROOT, name, kFolderIcon);
    for (const wchar_t* file : files) AddNode(tree, folder, file, kFileIcon);
    return folder;
}

void FillFolders(HWND tree) {
    TreeView_SetImageList(tree, icons, TVSIL_NORMAL);
    const HTREEITEM documents = AddFolder(tree, L"Documents", {L"Budget", L"Meeting notes"});
    AddFolder(tree, L"Music", {L"Harbour Lights", L"Night Ferry"});
    AddFolder(tree, L"Pictures", {L"Fjord", L"Lighthouse", L"Market"});
    // A folder can expand only once it has children, so this waits until AddFolder has added them.
    // The selection then goes to the first child, "Budget".
    TreeView_Expand(tree, documents, TVE_EXPAND);
    TreeView_SelectItem(tree, TreeView_GetChild(tree, documents));
}

void FillCities(HWND list) {
    for (const wchar_t* city : kCities) ListBox_AddString(list, city);
}

void OnInitDialog(HWND page) {
    icons = CreateIconList();
    // This order gives the icons the indexes 0 and 1 that enum Icon names.
    for (const int id : {IDI_FOLDER, IDI_FILE}) ImageList_AddIcon(icons, SmallIcon(id));
    FillDownloads(GetDlgItem(page, IDC_DOWNLOADS));
    FillContacts(GetDlgItem(page, IDC_CONTACTS));
    FillFolders(GetDlgItem(page, IDC_FOLDERS));
    FillCities(GetDlgItem(page, IDC_CITIES));
}

}  // namespace

INT_PTR CALLBACK ListsPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: OnInitDialog(page); return FALSE;
    case WM_SKIN_LISTITEMCLICK: OnListItemClick(page, reinterpret_cast<const char*>(wParam), lParam); return TRUE;
    // WM_NCDESTROY reaches the page after its child windows are destroyed, so neither the list nor
    // the tree is still drawing with the icons.
    case WM_NCDESTROY: ImageList_Destroy(icons); return FALSE;
    default: return FALSE;
    }
}

}  // namespace gallery
