// The Lists page: a download list, a contact list, a folder tree and a plain list box.
#include <initializer_list>
#include <string>

#include "gallery.h"

namespace gallery {
namespace {

enum Icon { kFolderIcon, kFileIcon };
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
    int percent;
};

constexpr Download kDownloads[] = {{L"Annual report.pdf", L"4.2 MB", 100},
                                   {L"Harbour Lights.ogg", L"8.7 MB", 72},
                                   {L"Summer photos.zip", L"312 MB", 38},
                                   {L"Coast maps.tar", L"1.4 GB", 9}};

constexpr const wchar_t* kContacts[] = {L"Amara Okafor",   L"Bruno Teixeira", L"Chiyo Mori",
                                        L"Dagny Holm",     L"Elias Brandt",   L"Farah Nassar",
                                        L"Gwen Pritchard", L"Hugo Lindqvist", L"Ines Duarte"};

HIMAGELIST icons;

void AddDownload(HWND list, int row, const Download& download) {
    LVITEM item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.iItem = row;
    item.iImage = kFileIcon;
    item.pszText = const_cast<wchar_t*>(download.name);
    ListView_InsertItem(list, &item);
    std::wstring done = std::to_wstring(download.percent) + L"%";
    ListView_SetItemText(list, row, kSizeColumn, const_cast<wchar_t*>(download.size));
    ListView_SetItemText(list, row, kDoneColumn, done.data());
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
    for (int row = 0; const Download& download : kDownloads) AddDownload(list, row++, download);
}

void FillContacts(HWND list) {
    for (const wchar_t* contact : kContacts) ListBox_AddString(list, contact);
    ListBox_SetCurSel(list, 1);
}

HTREEITEM AddNode(HWND tree, HTREEITEM parent, const wchar_t* name, Icon icon) {
    TVINSERTSTRUCT node{};
    node.hParent = parent;
    node.hInsertAfter = TVI_LAST;
    node.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    node.item.pszText = const_cast<wchar_t*>(name);
    node.item.iImage = node.item.iSelectedImage = icon;
    return TreeView_InsertItem(tree, &node);
}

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
    TreeView_Expand(tree, documents, TVE_EXPAND);
    TreeView_SelectItem(tree, TreeView_GetChild(tree, documents));
}

void FillCities(HWND list) {
    for (const wchar_t* city : kCities) ListBox_AddString(list, city);
}

void OnInitDialog(HWND page) {
    icons = CreateIconList();
    for (const int id : {IDI_FOLDER, IDI_FILE}) ImageList_AddIcon(icons, SmallIcon(id));
    FillDownloads(GetDlgItem(page, IDC_DOWNLOADS));
    FillContacts(GetDlgItem(page, IDC_CONTACTS));
    FillFolders(GetDlgItem(page, IDC_FOLDERS));
    FillCities(GetDlgItem(page, IDC_CITIES));
}

}  // namespace

INT_PTR CALLBACK ListsPageProc(HWND page, UINT message, WPARAM, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: OnInitDialog(page); return FALSE;
    case WM_NCDESTROY: ImageList_Destroy(icons); return FALSE;
    default: return FALSE;
    }
}

}  // namespace gallery
