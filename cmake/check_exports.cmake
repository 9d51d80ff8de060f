# Fails unless the header HEADER declares exactly the functions that the module definition DEF exports, each with the
# size of arguments that DEF gives it, and unless those are the DLL's promised exports below, no more and no fewer.
#
# A size counts 4 bytes for each argument and 16 for a RECT passed by value.
set(promised
  # Loading a skin
  Quilvo_LoadSkinResourceFromFolder@4 Quilvo_LoadSkinResourceFromZIP@8 Quilvo_LoadSkinResourceFromRes@12
  # Reading a skin's resources
  Quilvo_UI_GetResourceItem@8 Quilvo_UI_GetFont@4 Quilvo_UI_GetBitmapHandle@4
  # Skinning windows
  Quilvo_Init@8 Quilvo_EnableHookSkin@4 Quilvo_RefreshAllControls@0 Quilvo_UnsubclassWindow@4 Quilvo_SubclassWindow@8
  Quilvo_GetLastError@0 UnstallQuilvo@0
  # Layout and background
  Quilvo_SetLayoutMainFrame@4 Quilvo_RemoveLayoutPos@4 Quilvo_SetLayoutWindowPos@20 Quilvo_UI_DrawBack@24
  # Colour shift
  Quilvo_SetHSB@12 Quilvo_SetColorHSB@4 Quilvo_SetBitmapHSB@8
  # Scroll bars
  Quilvo_SetScrollBarSkin@8
  # Menus
  Quilvo_Menu_EnableSkin@4 Quilvo_Menu_SetCurrentSkin@4 Quilvo_Menu_SetItemImage@12 Quilvo_Menu_RemoveItem@4
  Quilvo_Menu_GetImageItemCount@0 Quilvo_EnableTitleMenuBar@8
  # Owner-draw items
  Quilvo_DirectUI_SetSubItemVisible@16 Quilvo_DirectUI_SetEventItemSubItemVisible@20
  Quilvo_DirectUI_SetDrawItemSubItemVisible@20 Quilvo_DirectUI_SetDrawItemEventItemSubItemVisible@24
  Quilvo_DirectUI_SetSubItemValue@16 Quilvo_DirectUI_SetEventItemSubItemValue@20
  Quilvo_DirectUI_SetDrawItemSubItemValue@20 Quilvo_DirectUI_SetDrawItemEventItemSubItemValue@24
  Quilvo_DirectUI_SetSubItemImage@16 Quilvo_DirectUI_SetEventItemSubItemImage@20
  Quilvo_DirectUI_SetDrawItemSubItemImage@20 Quilvo_DirectUI_SetDrawItemEventItemSubItemImage@24
  Quilvo_DirectUI_SetSubItemPlayAnimate@12 Quilvo_DirectUI_SetEventItemSubItemPlayAnimate@16
  Quilvo_DirectUI_SetDrawItemSubItemPlayAnimate@16 Quilvo_DirectUI_SetDrawItemEventItemSubItemPlayAnimate@20
  # Buttons, check boxes and radio buttons
  Quilvo_Button_SetFont@12 Quilvo_Button_SetFontEx@12 Quilvo_Button_SetCursor@8 Quilvo_Button_SetToolTipText@8
  Quilvo_Check_SetFont@12 Quilvo_Check_SetFontEx@12 Quilvo_Check_SetCursor@8 Quilvo_Check_SetToolTipText@8
  Quilvo_Radio_SetFont@12 Quilvo_Radio_SetFontEx@12 Quilvo_Radio_SetCursor@8 Quilvo_Radio_SetToolTipText@8
  # Statics and group boxes
  Quilvo_Static_SetFont@16 Quilvo_Static_SetFontEx@16 Quilvo_Static_SetTextColor@12 Quilvo_Static_SetCursor@8
  Quilvo_Static_SetToolTipText@8 Quilvo_GroupBox_SetFont@12 Quilvo_GroupBox_SetFontEx@12
  Quilvo_GroupBox_SetTextColor@12 Quilvo_GroupBox_SetBorderColor@12 Quilvo_GroupBox_SetRoundRgn@12
  Quilvo_GroupBox_SetLogoImage@12 Quilvo_GroupBox_SetLogoImageEx@12
  # Edits and combo boxes
  Quilvo_Edit_SetFont@12 Quilvo_Edit_SetFontEx@12 Quilvo_Edit_SetTextColor@12 Quilvo_Edit_SetBackgroundColor@12
  Quilvo_ComboBox_SetFont@12 Quilvo_ComboBox_SetTextColor@16
  # List boxes, list views, tree views and headers
  Quilvo_ListBox_SetBackTransparent@12 Quilvo_ListBox_SetImageList@8 Quilvo_ListBox_SetImageListIndex@16
  Quilvo_ListBox_CreateItemProgressCtrl@32 Quilvo_ListBox_SetItemProgressRange@20
  Quilvo_ListBox_SetItemProgressPos@16 Quilvo_ListBox_GetItemProgressPos@8 Quilvo_ListBox_SetDrawItemSkin@16
  Quilvo_ListBox_SetDrawItemSubItemValue@20 Quilvo_ListBox_SetDrawItemSubItemImage@20
  Quilvo_ListBox_SetDrawItemEventItemValue@24 Quilvo_ListBox_SetDrawItemEventItemImage@24
  Quilvo_ListBox_SetDrawItemSubItemVisible@20 Quilvo_ListBox_SetDrawItemEventItemVisible@24
  Quilvo_TreeCtrl_SetBackTransparent@12 Quilvo_TreeCtrl_SetImageList@8 Quilvo_TreeCtrl_SetImageListIndex@16
  Quilvo_TreeCtrl_CreateItemProgressCtrl@32 Quilvo_TreeCtrl_SetItemProgressRange@20
  Quilvo_TreeCtrl_SetItemProgressPos@16 Quilvo_TreeCtrl_GetItemProgressPos@8 Quilvo_TreeCtrl_SetDrawItemSkin@16
  Quilvo_TreeCtrl_SetDrawItemSubItemValue@20 Quilvo_TreeCtrl_SetDrawItemSubItemImage@20
  Quilvo_TreeCtrl_SetDrawItemEventItemValue@24 Quilvo_TreeCtrl_SetDrawItemEventItemImage@24
  Quilvo_TreeCtrl_SetDrawItemSubItemVisible@20 Quilvo_TreeCtrl_SetDrawItemEventItemVisible@24
  Quilvo_ListCtrl_SetImageList@8 Quilvo_ListCtrl_SetImageListIndex@20 Quilvo_ListCtrl_CreateItemProgressCtrl@36
  Quilvo_ListCtrl_SetItemProgressRange@24 Quilvo_ListCtrl_SetItemProgressPos@20 Quilvo_ListCtrl_GetItemProgressPos@12
  Quilvo_ListCtrl_SetDrawItemSkin@20 Quilvo_ListCtrl_SetDrawItemSubItemValue@24
  Quilvo_ListCtrl_SetDrawItemSubItemImage@24 Quilvo_ListCtrl_SetDrawItemEventItemValue@28
  Quilvo_ListCtrl_SetDrawItemEventItemImage@28 Quilvo_ListCtrl_SetDrawItemSubItemVisible@24
  Quilvo_ListCtrl_SetDrawItemEventItemVisible@28 Quilvo_HeaderCtrl_CreateItemProgressCtrl@32
  Quilvo_HeaderCtrl_SetItemProgressRange@20 Quilvo_HeaderCtrl_SetItemProgressPos@16
  Quilvo_HeaderCtrl_GetItemProgressPos@8 Quilvo_HeaderCtrl_SetDrawItemSkin@16
  Quilvo_HeaderCtrl_SetDrawItemSubItemValue@20 Quilvo_HeaderCtrl_SetDrawItemSubItemImage@20
  Quilvo_HeaderCtrl_SetDrawItemEventItemValue@24 Quilvo_HeaderCtrl_SetDrawItemEventItemImage@24
  Quilvo_HeaderCtrl_SetDrawItemSubItemVisible@20 Quilvo_HeaderCtrl_SetDrawItemEventItemVisible@24
  # Tab controls
  Quilvo_TabCtrl_SetFont@12 Quilvo_TabCtrl_SetFontEx@12 Quilvo_TabCtrl_SetItemImage@16
  Quilvo_TabCtrl_SetItemImageEx@16
)

file(READ "${HEADER}" header)
string(REGEX MATCHALL "WINAPI[ \n]+[A-Za-z0-9_]+\\([^)]*\\)" declarations "${header}")
set(declared)
foreach(declaration IN LISTS declarations)
  string(REGEX MATCH "WINAPI[ \n]+([A-Za-z0-9_]+)\\(([^)]*)\\)" parts "${declaration}")
  set(name ${CMAKE_MATCH_1})
  string(STRIP "${CMAKE_MATCH_2}" arguments)
  set(size 0)
  if(NOT arguments STREQUAL "void")
    string(REPLACE "," ";" arguments "${arguments}")
    foreach(argument IN LISTS arguments)
      string(STRIP "${argument}" argument)
      if(argument MATCHES "^RECT ")
        math(EXPR size "${size} + 16")
      else()
        math(EXPR size "${size} + 4")
      endif()
    endforeach()
  endif()
  list(APPEND declared ${name}@${size})
endforeach()

file(STRINGS "${DEF}" exported REGEX "^ +[A-Za-z0-9_]+@[0-9]+$")
list(TRANSFORM exported STRIP)

# What the list named `a` holds and the list named `b` does not.
function(only_in result a b)
  set(rest ${${a}})
  list(REMOVE_ITEM rest ${${b}})
  set(${result} "${rest}" PARENT_SCOPE)
endfunction()

only_in(only_declared declared exported)
only_in(only_exported exported declared)
if(only_declared OR only_exported)
  message(FATAL_ERROR "quilvo.h and quilvo.def disagree.\n"
                      "Declared but not exported: ${only_declared}\nExported but not declared: ${only_exported}")
endif()

only_in(unpromised exported promised)
only_in(missing promised exported)
list(LENGTH exported count)
list(LENGTH promised promised_count)
if(unpromised OR missing OR NOT count EQUAL promised_count)
  message(FATAL_ERROR "quilvo.def has ${count} exports where ${promised_count} are promised.\n"
                      "Not promised: ${unpromised}\nMissing: ${missing}")
endif()
