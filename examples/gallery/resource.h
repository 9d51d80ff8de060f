// The gallery's resource, command and control ids.
#pragma once

#define IDD_MAIN 100
#define IDD_BUTTONS 101
#define IDD_INPUTS 102
#define IDD_RANGES 103
#define IDD_LISTS 104
#define IDD_ITEMS 105
#define IDD_ABOUT 106
#define IDR_MAIN 110
#define IDR_CONTEXT 111
#define IDI_LOGO 120
#define IDI_FOLDER 121
#define IDI_FILE 122

// A skin finds a control's record by the control's id. These have records of their own in skin.xml; they are high
// so that they mean nothing to another program that wears the same skin.
#define IDC_HEADING 29001
#define IDC_NOTE 29002
#define IDC_PRIMARY 29003
#define IDC_PROGRESS_TEXT 29004
#define IDC_DOWNLOADS 29005
#define IDC_CONTACTS 29006
#define IDC_FOLDERS 29007
#define IDC_PANEL 29008
#define IDC_PAUSED 29009

// Commands that have an image in skin.xml, and an icon of the same id for the toolbars.
#define IDM_NEW 29101
#define IDM_OPEN 29102
#define IDM_SAVE 29103
#define IDM_PRINT 29104
#define IDM_UNDO 29105
#define IDM_CUT 29106
#define IDM_COPY 29107
#define IDM_PASTE 29108
#define IDM_ABOUT 29109

#define IDM_RECENT_REPORT 200
#define IDM_RECENT_BUDGET 201
#define IDM_RECENT_NOTES 202
#define IDM_EXIT 203
#define IDM_REDO 204
#define IDM_STATUS_BAR 205
#define IDM_MENU_IN_CAPTION 206
// These also name the icons of the pages' tabs.
#define IDM_PAGE_BUTTONS 210
#define IDM_PAGE_INPUTS 211
#define IDM_PAGE_RANGES 212
#define IDM_PAGE_LISTS 213
#define IDM_PAGE_ITEMS 214

// Every other control gets its kind's default record.
#define IDC_STATIC (-1)
#define IDC_REBAR 300
#define IDC_TOOLBAR 301
#define IDC_TABS 302
#define IDC_STATUS 303

#define IDC_DRAFT 310
#define IDC_DISCARD 311
#define IDC_START_UP 312
#define IDC_SOUNDS 313
#define IDC_PREVIEWS 314
#define IDC_DAILY 315
#define IDC_WEEKLY 316
#define IDC_NEVER 317
#define IDC_LOCKED_CHECK 318
#define IDC_LOCKED_RADIO 319

#define IDC_NAME 330
#define IDC_PASSWORD 331
#define IDC_ACCOUNT 332
#define IDC_CITY 333
#define IDC_LANGUAGE 334
#define IDC_PLAN 335
#define IDC_SHORTCUT 336
#define IDC_SERVER 337
#define IDC_DATE 338
#define IDC_TIME 339
#define IDC_EXPIRY 340
#define IDC_NOTES 341
#define IDC_LETTER 342
#define IDC_RESTORE 343
#define IDC_MIRROR 344
#define IDC_FIRST_DRAFT 345

#define IDC_VOLUME 350
#define IDC_BRIGHTNESS 351
#define IDC_BALANCE 352
#define IDC_BASS 353
#define IDC_MIDDLE 354
#define IDC_TREBLE 355
#define IDC_PROGRESS 356
#define IDC_LEVEL 357
#define IDC_COPIES 358
#define IDC_COPIES_SPIN 359
#define IDC_MARGIN 360
#define IDC_MARGIN_SPIN 361
#define IDC_SCROLL_ACROSS 362
#define IDC_SCROLL_UPRIGHT 363
#define IDC_SCROLL_LOCKED 364

#define IDC_CITIES 370
