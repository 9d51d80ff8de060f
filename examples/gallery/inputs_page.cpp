// The Inputs page: edits, combo boxes, hot keys, IP addresses, date-time pickers and rich edits.
#include <windows.h>

#include <richedit.h>

#include <span>

#include "gallery.h"

namespace gallery {
namespace {

constexpr const wchar_t* kLanguages[] = {L"Dutch", L"English", L"French", L"Norwegian", L"Portuguese"};
constexpr const wchar_t* kPlans[] = {L"Team"};

constexpr wchar_t kNotes[] =
    L"Before the release:\r\n"
    L"- read the guide once more\r\n"
    L"- take new screenshots\r\n"
    L"- thank the testers\r\n"
    L"- tag the version\r\n"
    L"- build the package\r\n"
    L"- write the announcement\r\n"
    L"- go for a walk";

constexpr char kLetter[] =
    R"({\rtf1\ansi{\fonttbl{\f0 Tahoma;}}{\colortbl;\red61\green99\blue221;}\f0\fs16\sa60 )"
    R"({\b Dear Maren,}\par )"
    R"(The new look arrived this morning, and {\cf1\b not one dialog had to change}.\par )"
    R"(The buttons still click and the lists still scroll. They only {\i look} as if we had spent a year on them.\par )"
    R"(Come and see for yourself.\par )"
    R"(Yours, Tomas})";

// A rich edit looks the same whether it is enabled or not, so a program that disables one greys it itself: here in
// the colours that skin.xml gives a disabled edit ("inactive" and "disabled").
constexpr COLORREF kFadedBackground = RGB(241, 242, 246);
constexpr char kFirstDraft[] =
    R"({\rtf1\ansi{\fonttbl{\f0 Tahoma;}}{\colortbl;\red160\green167\blue184;}\f0\fs16\sa60\cf1 )"
    R"({\b Dear Maren,}\par )"
    R"(The new look is on its way. {\i More soon.}\par )"
    R"(Tomas})";

// A drop list that shows every city at once would not need its scroll bar.
constexpr int kVisibleCities = 8;

void FillComboBox(HWND comboBox, std::span<const wchar_t* const> choices, int chosen) {
    for (const wchar_t* choice : choices) ComboBox_AddString(comboBox, choice);
    ComboBox_SetCurSel(comboBox, chosen);
}

void SetRichText(HWND page, int id, const char* rtf) {
    SETTEXTEX richText{ST_DEFAULT, CP_ACP};
    SendDlgItemMessage(page, id, EM_SETTEXTEX, reinterpret_cast<WPARAM>(&richText), reinterpret_cast<LPARAM>(rtf));
}

void OnInitDialog(HWND page) {
    SetDlgItemText(page, IDC_NAME, L"Maren Solberg");
    SetDlgItemText(page, IDC_PASSWORD, L"only for show");
    SetDlgItemText(page, IDC_ACCOUNT, L"maren@example.org");
    SetDlgItemText(page, IDC_NOTES, kNotes);
    FillComboBox(GetDlgItem(page, IDC_CITY), kCities, 1);
    ComboBox_SetMinVisible(GetDlgItem(page, IDC_CITY), kVisibleCities);
    FillComboBox(GetDlgItem(page, IDC_LANGUAGE), kLanguages, 1);
    FillComboBox(GetDlgItem(page, IDC_PLAN), kPlans, 0);
    SendDlgItemMessage(page, IDC_SHORTCUT, HKM_SETHOTKEY, MAKEWORD('B', HOTKEYF_CONTROL | HOTKEYF_SHIFT), 0);
    SendDlgItemMessage(page, IDC_RESTORE, HKM_SETHOTKEY, MAKEWORD('R', HOTKEYF_CONTROL | HOTKEYF_ALT), 0);
    SendDlgItemMessage(page, IDC_SERVER, IPM_SETADDRESS, 0, MAKEIPADDRESS(192, 0, 2, 24));
    SendDlgItemMessage(page, IDC_MIRROR, IPM_SETADDRESS, 0, MAKEIPADDRESS(198, 51, 100, 7));
    SetRichText(page, IDC_LETTER, kLetter);
    SetRichText(page, IDC_FIRST_DRAFT, kFirstDraft);
    SendDlgItemMessage(page, IDC_FIRST_DRAFT, EM_SETBKGNDCOLOR, FALSE, kFadedBackground);
}

}  // namespace

INT_PTR CALLBACK InputsPageProc(HWND page, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG) OnInitDialog(page);
    return FALSE;
}

}  // namespace gallery
