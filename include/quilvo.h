/*
 * Quilvo: a skinning engine for 32-bit Windows applications. This header is its whole interface, for C and C++.
 *
 * Call everything on the thread that owns the skinned windows. Texts are in the active ANSI code page. Wherever a
 * function takes a text (a name, an id, a path or a password), a resource identifier, a value below 0x10000 such as
 * MAKEINTRESOURCE makes, counts as NULL; only the `type` of Quilvo_LoadSkinResourceFromRes reads one as a value.
 * Unless its description says otherwise, a function returns 1 on success and 0 on failure.
 */
#ifndef QUILVO_H
#define QUILVO_H

#include <windows.h>

#include <commctrl.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Loading a skin -------------------------------------------------------------------------------------------- */

/*
 * A skin package is one XML description and the images that it names. A load never clears an earlier one: the later
 * skin's fonts and control items replace those of the same id, while colours, cursors and images keep their first
 * definition. Windows that are already skinned keep their look until Quilvo_Init is called on them again.
 *
 * A package that can be read counts as loaded even when its description is missing or damaged, and an image that does
 * not decode is simply absent. A font item without its id, face or size sets the last error to 1. Every load calls
 * setlocale(LC_ALL, ""), which stays in force.
 *
 * A package that would take more than 4,000 fonts, bitmaps and cursors, or more than 256 MB of decoded pixels, is
 * refused whole: the load returns 0 and keeps nothing of it, and the skins loaded before stay as they were.
 */

/*
 * Loads the first XML file in a folder; image names count from that folder. The path is tried as given and then beside
 * the executable. When it is found in neither place the last error becomes 5.
 */
int WINAPI Quilvo_LoadSkinResourceFromFolder(const char* folder);

/*
 * Loads an unencrypted ZIP file, which is looked for like a folder. Its last XML entry is the description. GIF images,
 * and images that the description does not name, are known by their entry names. `reserved` is ignored.
 */
int WINAPI Quilvo_LoadSkinResourceFromZIP(const char* path, int reserved);

/*
 * Loads a ZIP archive that is a resource of the executable, then switches on window and menu skinning for the calling
 * thread. `type` is a name or a MAKEINTRESOURCE value; `password` may be NULL. When the resource is missing or no
 * archive, or the password is wrong, nothing changes.
 */
int WINAPI Quilvo_LoadSkinResourceFromRes(const char* type, int id, const char* password);

/* ---- Reading a skin's resources -------------------------------------------------------------------------------- */

/*
 * Tells whether the skin has a usable resource of that id. `type` is 0 for a font, 1 for a colour, 2 for a cursor and
 * 4 for an image. A colour that equals GetSysColor(COLOR_BACKGROUND) counts as absent.
 */
int WINAPI Quilvo_UI_GetResourceItem(int type, const char* id);

/* The skin's font of that id, or NULL. Do not delete it; it is valid until UnstallQuilvo. */
HFONT WINAPI Quilvo_UI_GetFont(const char* id);

/*
 * The skin's image of that id as a bitmap, or NULL. What is transparent in a PNG or ICO image comes out white. Do not
 * delete the bitmap or leave it selected into a DC; it is valid until UnstallQuilvo.
 */
HBITMAP WINAPI Quilvo_UI_GetBitmapHandle(const char* id);

/* ---- Skinning windows ------------------------------------------------------------------------------------------ */

/*
 * Gives a window the skin's frame. With skinChildren it also skins the window's direct children and lays out those
 * that the skin places. Windows that are skinned already take their current records, so this is how a skin loaded
 * later reaches them. Fails with QUILVO_ERROR_HOOK_IS_ON while the hook is on; otherwise it returns 1, and
 * Quilvo_GetLastError tells whether the skin lacked a record.
 */
int WINAPI Quilvo_Init(HWND window, int skinChildren);

/*
 * Switches on or off the hook that skins every window which the calling thread creates. One thread at a time can
 * have it. Once Quilvo_GetLastError is not 0 the call does nothing and returns 0, in either direction.
 */
int WINAPI Quilvo_EnableHookSkin(int enable);

/* Offers the calling thread's unskinned windows to the hook again, and repaints the skinned ones. */
int WINAPI Quilvo_RefreshAllControls(void);

/* Takes the skin and the skinned scroll bars off one window. Returns 0 when it had at most the scroll bars. */
int WINAPI Quilvo_UnsubclassWindow(HWND window);

/* Does nothing. */
void WINAPI Quilvo_SubclassWindow(HWND window, int value);

#define QUILVO_ERROR_MISSING_ITEM 1      /* the skin lacks a record that was needed, or has an incomplete font */
#define QUILVO_ERROR_HOOK_IS_ON 4        /* Quilvo_Init was called while the hook was on */
#define QUILVO_ERROR_PACKAGE_NOT_FOUND 5 /* the skin's folder or ZIP file does not exist */

/* The most recent error, or 0. A later success does not reset it; only UnstallQuilvo does. */
int WINAPI Quilvo_GetLastError(void);

/*
 * Removes the hooks and the interception of user32, and frees everything that was loaded. Call it after the skinned
 * windows have been destroyed and before the DLL is unloaded, which tears nothing down by itself. The library can
 * be used again afterwards.
 */
void WINAPI UnstallQuilvo(void);

/* ---- Layout and background ------------------------------------------------------------------------------------- */

/* Lays out the children of a skinned frame that the skin places. The frame also does so when it is resized. */
int WINAPI Quilvo_SetLayoutMainFrame(HWND frame);

/* Makes the frame's later layouts leave a skinned control where it is. */
int WINAPI Quilvo_RemoveLayoutPos(HWND control);

/* Does nothing and returns 0. */
int WINAPI Quilvo_SetLayoutWindowPos(HWND window, int left, int top, int right, int bottom);

/*
 * Draws what a skinned frame shows behind a rectangle of its child's client area, for controls that the application
 * paints itself. Returns 0 when the parent is not a skinned frame, and when the frame has only a colour to draw.
 */
int WINAPI Quilvo_UI_DrawBack(HWND child, HDC dc, RECT rect);

/* ---- Colour shift ---------------------------------------------------------------------------------------------- */

/* Does nothing: the engine's hue, saturation and brightness shift is always 0. */
void WINAPI Quilvo_SetHSB(int hue, int saturation, int brightness);

/* Applies the shift to a colour. With no shift it leaves the colour as it is and returns 0. */
int WINAPI Quilvo_SetColorHSB(COLORREF* color);

/* Applies the shift to a bitmap, except for pixels of keptColor. With no shift it changes nothing and returns 1. */
int WINAPI Quilvo_SetBitmapHSB(HBITMAP bitmap, COLORREF keptColor);

/* ---- Scroll bars ----------------------------------------------------------------------------------------------- */

/*
 * Draws the scroll bars in a window's non-client area, 16 pixels thick, from a bitmap. The window need not be
 * skinned. It goes on using the ordinary scroll functions and messages, except that a turn of the mouse wheel reaches
 * a window with a vertical bar as one line of WM_VSCROLL, and that disabling either arrow disables the whole bar.
 *
 * The bitmap stays the caller's and must outlive its use. It is a sheet of 16 by 16 cells, at least 240 by 48 pixels.
 * The first row is for the vertical bar and the second for the horizontal one: the first arrow and the second arrow
 * (each normal, hot, pressed, disabled), the thumb and its grip (each normal, hot, pressed), and the track. The third
 * row begins with the corner between the bars, for a right-hand and for a left-hand bar.
 *
 * A second call only changes the bitmap; Quilvo_UnsubclassWindow gives the bars back to the system. A first call
 * with a null bitmap, or with no window of this process, fails and sets the system's error ERROR_INVALID_HANDLE.
 */
int WINAPI Quilvo_SetScrollBarSkin(HWND window, HBITMAP bitmap);

/* ---- Menus ----------------------------------------------------------------------------------------------------- */

/*
 * Switches the skinning of popup menus on or off for the calling thread; one thread at a time can have it. Returns 1
 * only when this call switched it on. A popup's items are owner-drawn while it is open.
 *
 * Every call, with 0 too, switches the system's menu shadow off, and the first translucent popup switches menu
 * animation off. Both stay off, for every program, until the user logs off.
 */
int WINAPI Quilvo_Menu_EnableSkin(int enable);

/*
 * Chooses the skin's "menu" item for the popups that open from now on. An unknown id stands for the item "menu"; when
 * the skin lacks that too, the result is 0 and the last error becomes 1.
 */
int WINAPI Quilvo_Menu_SetCurrentSkin(const char* id);

/*
 * Shows an image beside a command in skinned popups: a skin image by its id or, with isSkinImage 0, a PNG or ICO file.
 * Nothing changes when the command has an image already or the new one cannot be found. Returns 1 when a skin image
 * was added. For a file the result is always 0, even when it was added; Quilvo_Menu_GetImageItemCount tells.
 */
int WINAPI Quilvo_Menu_SetItemImage(int commandId, const char* image, int isSkinImage);

/* Takes a command's image away. The key is the command id in decimal, or its id in the skin's "command" section. */
int WINAPI Quilvo_Menu_RemoveItem(const char* key);

/* The number of command images, those of the skin's "command" section included. */
int WINAPI Quilvo_Menu_GetImageItemCount(void);

/*
 * Moves a skinned frame's menu bar into its caption, or with 0 back below it. Only a window with an ordinary caption
 * takes it in, but the result is 1 for every skinned frame. The bar's items are owner-drawn while the frame is skinned.
 */
int WINAPI Quilvo_EnableTitleMenuBar(HWND frame, int enable);

/* ---- Owner-draw items ------------------------------------------------------------------------------------------ */

/*
 * Posted when the user clicks an event item of a window: to the window's parent if it is a child window, else to the
 * window itself. wParam is the window. lParam is the item's id (const char*), which lasts as long as the item does;
 * copy it to keep it. A button under the item sends no BN_CLICKED.
 */
#define WM_SKIN_ITEMCLICK 0x18B4

/*
 * These change the items that a skin places on a window, until the window is given its skin again. An item is named by
 * its case-sensitive id: `item` alone for one at the top level, else with the ids of the draw item (`draw`) and of the
 * event item (`event`) that hold it. Of several items with one id, the first of a fitting kind is changed. All return
 * 1, or 0 for a window without a skin, a null id or path, or an item that is not there. With `repaint` the client area
 * is invalidated. Call them on the window's own thread.
 */

/*
 * Shows or hides an item of any kind. Quilvo_DirectUI_SetSubItemVisible alone also returns 0 when the item already is
 * as asked.
 */
int WINAPI Quilvo_DirectUI_SetSubItemVisible(HWND window, const char* item, int visible, int repaint);
int WINAPI Quilvo_DirectUI_SetEventItemSubItemVisible(HWND window, const char* event, const char* item, int visible,
                                                      int repaint);
int WINAPI Quilvo_DirectUI_SetDrawItemSubItemVisible(HWND window, const char* draw, const char* item, int visible,
                                                     int repaint);
int WINAPI Quilvo_DirectUI_SetDrawItemEventItemSubItemVisible(HWND window, const char* draw, const char* event,
                                                              const char* item, int visible, int repaint);

/*
 * Sets the string of a text item, or gives an image item the skin's image of that id; other kinds take no value. An
 * empty or null string shows the window's own text, and an id that the skin lacks shows nothing.
 */
int WINAPI Quilvo_DirectUI_SetSubItemValue(HWND window, const char* item, const char* value, int repaint);
int WINAPI Quilvo_DirectUI_SetEventItemSubItemValue(HWND window, const char* event, const char* item, const char* value,
                                                    int repaint);
int WINAPI Quilvo_DirectUI_SetDrawItemSubItemValue(HWND window, const char* draw, const char* item, const char* value,
                                                   int repaint);
int WINAPI Quilvo_DirectUI_SetDrawItemEventItemSubItemValue(HWND window, const char* draw, const char* event,
                                                            const char* item, const char* value, int repaint);

/*
 * Gives an image item the BMP, PNG, JPG or ICO file at a path, which is read once and then kept until UnstallQuilvo. A
 * file that does not load returns 0 and changes nothing. A path with any other ending clears the item and returns 1.
 */
int WINAPI Quilvo_DirectUI_SetSubItemImage(HWND window, const char* item, const char* image, int repaint);
int WINAPI Quilvo_DirectUI_SetEventItemSubItemImage(HWND window, const char* event, const char* item, const char* image,
                                                    int repaint);
int WINAPI Quilvo_DirectUI_SetDrawItemSubItemImage(HWND window, const char* draw, const char* item, const char* image,
                                                   int repaint);
int WINAPI Quilvo_DirectUI_SetDrawItemEventItemSubItemImage(HWND window, const char* draw, const char* event,
                                                            const char* item, const char* image, int repaint);

/*
 * Starts or stops an animation item, and repaints. A stopped strip stays on its frame. A stopped GIF shows nothing, in
 * every item that names it.
 */
int WINAPI Quilvo_DirectUI_SetSubItemPlayAnimate(HWND window, const char* item, int play);
int WINAPI Quilvo_DirectUI_SetEventItemSubItemPlayAnimate(HWND window, const char* event, const char* item, int play);
int WINAPI Quilvo_DirectUI_SetDrawItemSubItemPlayAnimate(HWND window, const char* draw, const char* item, int play);
int WINAPI Quilvo_DirectUI_SetDrawItemEventItemSubItemPlayAnimate(HWND window, const char* draw, const char* event,
                                                                  const char* item, int play);

/* ---- Buttons, check boxes and radio buttons -------------------------------------------------------------------- */

/*
 * Every control setter returns 0 and changes nothing for a window that lacks the skin of its family; the ones marked
 * "any control" need only some skin. A name is the id of one of the skin's items, and an unknown one means none.
 * A handle stays the caller's, who keeps it alive. With apply or repaint set, the change shows at once rather than at
 * the next paint. Quilvo_Init puts the skin's own values back.
 */

/* Set the caption's font. Any control. */
int WINAPI Quilvo_Button_SetFont(HWND window, const char* fontName, int apply);
int WINAPI Quilvo_Button_SetFontEx(HWND window, HFONT font, int apply);
int WINAPI Quilvo_Check_SetFont(HWND window, const char* fontName, int apply);
int WINAPI Quilvo_Check_SetFontEx(HWND window, HFONT font, int apply);
int WINAPI Quilvo_Radio_SetFont(HWND window, const char* fontName, int apply);
int WINAPI Quilvo_Radio_SetFontEx(HWND window, HFONT font, int apply);

/* Set the cursor shown over the control. Any control. */
int WINAPI Quilvo_Button_SetCursor(HWND window, HCURSOR cursor);
int WINAPI Quilvo_Check_SetCursor(HWND window, HCURSOR cursor);

/* Sets a radio button's cursor, by name. */
int WINAPI Quilvo_Radio_SetCursor(HWND window, const char* cursorName);

/* Sets the tool tip at once; an empty text removes it. Any control. */
int WINAPI Quilvo_Button_SetToolTipText(HWND window, const char* text);

/* Sets the text for a tool tip that has not been shown yet. Any control. Returns 0 on success too. */
int WINAPI Quilvo_Check_SetToolTipText(HWND window, const char* text);

/* Sets a radio button's tool tip, and puts the skin's font back. */
int WINAPI Quilvo_Radio_SetToolTipText(HWND window, const char* text);

/* ---- Statics and group boxes ----------------------------------------------------------------------------------- */

/* Set the font of a static that the skin paints: one on a frame's own background, or one with items. Any control. */
int WINAPI Quilvo_Static_SetFont(HWND window, const char* fontName, int unused, int repaint);
int WINAPI Quilvo_Static_SetFontEx(HWND window, HFONT font, int unused, int repaint);

/* Set a static's text colour, cursor and tool tip. They return 0 on success too. The last two put the skin's font back.
 */
int WINAPI Quilvo_Static_SetTextColor(HWND window, COLORREF color, int repaint);
int WINAPI Quilvo_Static_SetCursor(HWND window, const char* cursorName);
int WINAPI Quilvo_Static_SetToolTipText(HWND window, const char* text);

/* Set the caption's font. Any control. */
int WINAPI Quilvo_GroupBox_SetFont(HWND window, const char* fontName, int apply);
int WINAPI Quilvo_GroupBox_SetFontEx(HWND window, HFONT font, int apply);

/* Set a group box's caption colour, border colour and the diameter of its corners. */
int WINAPI Quilvo_GroupBox_SetTextColor(HWND window, COLORREF color, int repaint);
int WINAPI Quilvo_GroupBox_SetBorderColor(HWND window, COLORREF color, int apply);
int WINAPI Quilvo_GroupBox_SetRoundRgn(HWND window, int cornerSize, int repaint);

/* Set the image before the caption: one of the skin's, or a PNG or ICO file. A file that does not load changes nothing.
 */
int WINAPI Quilvo_GroupBox_SetLogoImage(HWND window, const char* imageName, int apply);
int WINAPI Quilvo_GroupBox_SetLogoImageEx(HWND window, const char* path, int apply);

/* ---- Edits and combo boxes ------------------------------------------------------------------------------------- */

/* Set an edit's font. By name the edit is repainted even without `apply`; by handle it may be any control. */
int WINAPI Quilvo_Edit_SetFont(HWND window, const char* fontName, int apply);
int WINAPI Quilvo_Edit_SetFontEx(HWND window, HFONT font, int apply);

/* Sets the text colour of an edit whose parent is skinned. */
int WINAPI Quilvo_Edit_SetTextColor(HWND window, COLORREF color, int repaint);

/* Sets the background of an enabled, writable edit. Black gives white. Without `apply` the colour waits for the next
   call that applies the skin. */
int WINAPI Quilvo_Edit_SetBackgroundColor(HWND window, COLORREF color, int apply);

/* Set the font and the text colour of a combo box's edit field; only the low byte of each component counts. They
   return 0 unless the field is skinned too, which the hook does and Quilvo_Init does not. A drop-down list has no
   field: its item takes the colour, and the result is 0. */
int WINAPI Quilvo_ComboBox_SetFont(HWND window, const char* fontName, int repaint);
int WINAPI Quilvo_ComboBox_SetTextColor(HWND window, int red, int green, int blue);

/* ---- List boxes, list views, tree views and headers ------------------------------------------------------------ */

/*
 * Posted when the user clicks an event item inside a list item, to the control's parent; for a list view's header, to
 * the list view's parent. wParam is the event item's id (const char*), which lasts until the item's draw item is
 * replaced or the control loses its skin; copy it to keep it. lParam is MAKELONG(control id, row) for a list box,
 * MAKELONG(row, column) for a list view, the HTREEITEM for a tree view and MAKELONG(header id, column) for a header,
 * each number cut to 16 bits. The control does not see the release that clicked.
 */
#define WM_SKIN_LISTITEMCLICK 0x18B5

/*
 * These decorate single items of skinned lists: a list box's row, a tree view's item, a list view's cell (row and
 * column) and a header's column. An item can carry a draw item, one of the "drawitem" elements of the control's skin
 * item, which takes the place of its icon and text (in a tree view, of its text only); a progress bar; and an icon
 * from an image list. Each family acts only on a control with its own kind of skin, and a list box, tree view or list
 * view shows decorations only while its skin item sets "drawItem"; a list view, only under a skinned frame, which
 * hands its rows to the skin.
 *
 * A decoration belongs to its key, not to the item: it stays at the same row index, or the same HTREEITEM, when other
 * items are inserted or removed, and one set for an item that does not exist yet shows once it does. Only deleting a
 * list box's row, or a tree item, takes its decorations away. Names are the skin's case-sensitive ids; a null name or
 * path returns 0. With `redraw` the item is repainted at once.
 *
 * A list box whose skin item sets "drawItem" is unsorted: the skin takes LBS_SORT off its style, so that rows stay
 * with their decorations, and makes it owner-drawn with rows of their own heights. A list box reads these styles when
 * it is created, so they take effect in full for one that the hook skins; one skinned later by Quilvo_Init may go on
 * sorting, and keeps rows of one height. Without "drawItem" the style is left as it is.
 */

/*
 * The parent frame's background, or the skin's, shows behind rows that have no colour or image of their own. They
 * return 0, with nothing changed, unless the skin paints the rows.
 */
int WINAPI Quilvo_ListBox_SetBackTransparent(HWND window, int transparent, int redraw);
int WINAPI Quilvo_TreeCtrl_SetBackTransparent(HWND window, int transparent, int redraw);

/*
 * Give the control the image list of its icons, which stays the caller's; nothing is repainted. A list box always takes
 * it, a tree view or a list view only while its skin paints the rows.
 */
int WINAPI Quilvo_ListBox_SetImageList(HWND window, HIMAGELIST list);
int WINAPI Quilvo_TreeCtrl_SetImageList(HWND window, HIMAGELIST list);
int WINAPI Quilvo_ListCtrl_SetImageList(HWND window, HIMAGELIST list);

/*
 * Choose an item's icon from that image list; -1 shows none. A list box or a list view needs the image list first, and
 * a tree view or a list view a skin that paints the rows.
 */
int WINAPI Quilvo_ListBox_SetImageListIndex(HWND window, int row, int index, int redraw);
int WINAPI Quilvo_TreeCtrl_SetImageListIndex(HWND window, HTREEITEM item, int index, int redraw);
int WINAPI Quilvo_ListCtrl_SetImageListIndex(HWND window, int item, int column, int index, int redraw);

/*
 * Put a horizontal progress bar, drawn from the skin's "progress" item of that id, into an item; an unknown id stands
 * for the item "progress". The four offsets place it inside the item: a negative left or top offset counts from the
 * right or bottom edge, and so does a right or bottom offset that is not positive. The bar runs from 0 to 100 and
 * stands at 0. Returns 0 when the item has a bar already, or the skin has no such item.
 */
int WINAPI Quilvo_ListBox_CreateItemProgressCtrl(HWND window, int row, int left, int top, int right, int bottom,
                                                 const char* progress, int redraw);
int WINAPI Quilvo_TreeCtrl_CreateItemProgressCtrl(HWND window, HTREEITEM item, int left, int top, int right, int bottom,
                                                  const char* progress, int redraw);
int WINAPI Quilvo_ListCtrl_CreateItemProgressCtrl(HWND window, int item, int column, int left, int top, int right,
                                                  int bottom, const char* progress, int redraw);
int WINAPI Quilvo_HeaderCtrl_CreateItemProgressCtrl(HWND window, int column, int left, int top, int right, int bottom,
                                                    const char* progress, int redraw);

/*
 * Set the range and the position of an item's bar. The numbers are kept as they come: a range may run backwards, and a
 * position outside it shows as the nearer end. Return 0 for an item without a bar.
 */
int WINAPI Quilvo_ListBox_SetItemProgressRange(HWND window, int row, int minimum, int maximum, int redraw);
int WINAPI Quilvo_TreeCtrl_SetItemProgressRange(HWND window, HTREEITEM item, int minimum, int maximum, int redraw);
int WINAPI Quilvo_ListCtrl_SetItemProgressRange(HWND window, int item, int column, int minimum, int maximum,
                                                int redraw);
int WINAPI Quilvo_HeaderCtrl_SetItemProgressRange(HWND window, int column, int minimum, int maximum, int redraw);
int WINAPI Quilvo_ListBox_SetItemProgressPos(HWND window, int row, int position, int redraw);
int WINAPI Quilvo_TreeCtrl_SetItemProgressPos(HWND window, HTREEITEM item, int position, int redraw);
int WINAPI Quilvo_ListCtrl_SetItemProgressPos(HWND window, int item, int column, int position, int redraw);
int WINAPI Quilvo_HeaderCtrl_SetItemProgressPos(HWND window, int column, int position, int redraw);

/*
 * The position of an item's bar, or -1 when it has none. For a window without the family's skin the list box's
 * answers 0 and the others -1.
 */
int WINAPI Quilvo_ListBox_GetItemProgressPos(HWND window, int row);
int WINAPI Quilvo_TreeCtrl_GetItemProgressPos(HWND window, HTREEITEM item);
int WINAPI Quilvo_ListCtrl_GetItemProgressPos(HWND window, int item, int column);
int WINAPI Quilvo_HeaderCtrl_GetItemProgressPos(HWND window, int column);

/*
 * Give an item the draw item of that id from the control's skin item, as the latest loaded skin has it. It replaces the
 * item's earlier one, and with it every value and visibility set there. Returns 0, with nothing changed, when the skin
 * item has no such draw item.
 */
int WINAPI Quilvo_ListBox_SetDrawItemSkin(HWND window, int row, const char* name, int redraw);
int WINAPI Quilvo_TreeCtrl_SetDrawItemSkin(HWND window, HTREEITEM item, const char* name, int redraw);
int WINAPI Quilvo_ListCtrl_SetDrawItemSkin(HWND window, int item, int column, const char* name, int redraw);
int WINAPI Quilvo_HeaderCtrl_SetDrawItemSkin(HWND window, int column, const char* name, int redraw);

/*
 * Change an item of an item's draw item, as the Quilvo_DirectUI_ functions of the same names do: `subItem` inside the
 * draw item, or inside its event item `event`. They return 0 for an item without a draw item, and when the draw item
 * has nothing of that id and kind. The image setters take a BMP, PNG, JPG or ICO file, which is read once and kept
 * until UnstallQuilvo; a file that does not load returns 0 and changes nothing, and a path with any other ending
 * clears the image.
 */
int WINAPI Quilvo_ListBox_SetDrawItemSubItemValue(HWND window, int row, const char* subItem, const char* value,
                                                  int redraw);
int WINAPI Quilvo_TreeCtrl_SetDrawItemSubItemValue(HWND window, HTREEITEM item, const char* subItem, const char* value,
                                                   int redraw);
int WINAPI Quilvo_ListCtrl_SetDrawItemSubItemValue(HWND window, int item, int column, const char* subItem,
                                                   const char* value, int redraw);
int WINAPI Quilvo_HeaderCtrl_SetDrawItemSubItemValue(HWND window, int column, const char* subItem, const char* value,
                                                     int redraw);
int WINAPI Quilvo_ListBox_SetDrawItemSubItemImage(HWND window, int row, const char* subItem, const char* path,
                                                  int redraw);
int WINAPI Quilvo_TreeCtrl_SetDrawItemSubItemImage(HWND window, HTREEITEM item, const char* subItem, const char* path,
                                                   int redraw);
int WINAPI Quilvo_ListCtrl_SetDrawItemSubItemImage(HWND window, int item, int column, const char* subItem,
                                                   const char* path, int redraw);
int WINAPI Quilvo_HeaderCtrl_SetDrawItemSubItemImage(HWND window, int column, const char* subItem, const char* path,
                                                     int redraw);
int WINAPI Quilvo_ListBox_SetDrawItemEventItemValue(HWND window, int row, const char* event, const char* subItem,
                                                    const char* value, int redraw);
int WINAPI Quilvo_TreeCtrl_SetDrawItemEventItemValue(HWND window, HTREEITEM item, const char* event,
                                                     const char* subItem, const char* value, int redraw);
int WINAPI Quilvo_ListCtrl_SetDrawItemEventItemValue(HWND window, int item, int column, const char* event,
                                                     const char* subItem, const char* value, int redraw);
int WINAPI Quilvo_HeaderCtrl_SetDrawItemEventItemValue(HWND window, int column, const char* event, const char* subItem,
                                                       const char* value, int redraw);
int WINAPI Quilvo_ListBox_SetDrawItemEventItemImage(HWND window, int row, const char* event, const char* subItem,
                                                    const char* path, int redraw);
int WINAPI Quilvo_TreeCtrl_SetDrawItemEventItemImage(HWND window, HTREEITEM item, const char* event,
                                                     const char* subItem, const char* path, int redraw);
int WINAPI Quilvo_ListCtrl_SetDrawItemEventItemImage(HWND window, int item, int column, const char* event,
                                                     const char* subItem, const char* path, int redraw);
int WINAPI Quilvo_HeaderCtrl_SetDrawItemEventItemImage(HWND window, int column, const char* event, const char* subItem,
                                                       const char* path, int redraw);
int WINAPI Quilvo_ListBox_SetDrawItemSubItemVisible(HWND window, int row, const char* subItem, int visible, int redraw);
int WINAPI Quilvo_TreeCtrl_SetDrawItemSubItemVisible(HWND window, HTREEITEM item, const char* subItem, int visible,
                                                     int redraw);
int WINAPI Quilvo_ListCtrl_SetDrawItemSubItemVisible(HWND window, int item, int column, const char* subItem,
                                                     int visible, int redraw);
int WINAPI Quilvo_HeaderCtrl_SetDrawItemSubItemVisible(HWND window, int column, const char* subItem, int visible,
                                                       int redraw);
int WINAPI Quilvo_ListBox_SetDrawItemEventItemVisible(HWND window, int row, const char* event, const char* subItem,
                                                      int visible, int redraw);
int WINAPI Quilvo_TreeCtrl_SetDrawItemEventItemVisible(HWND window, HTREEITEM item, const char* event,
                                                       const char* subItem, int visible, int redraw);
int WINAPI Quilvo_ListCtrl_SetDrawItemEventItemVisible(HWND window, int item, int column, const char* event,
                                                       const char* subItem, int visible, int redraw);
int WINAPI Quilvo_HeaderCtrl_SetDrawItemEventItemVisible(HWND window, int column, const char* event,
                                                         const char* subItem, int visible, int redraw);

/* ---- Tab controls ---------------------------------------------------------------------------------------------- */

/*
 * The skin paints the whole control. An owner-drawn one (TCS_OWNERDRAWFIXED) still sends its parent WM_DRAWITEM for
 * each tab, as it would without the skin, to draw the tab's face over the skin's image of the tab; the skin then draws
 * neither icon nor text, and hDC is the skin's off-screen DC, in the control's client coordinates.
 */

/* Set the font of the tabs' texts. Any control. Without a font of the skin's the tabs have the control's own. */
int WINAPI Quilvo_TabCtrl_SetFont(HWND window, const char* fontName, int apply);
int WINAPI Quilvo_TabCtrl_SetFontEx(HWND window, HFONT font, int apply);

/*
 * Show an image in a tab, in place of its image-list icon: one of the skin's or, with the Ex form, a PNG or ICO file,
 * which is read once and kept until UnstallQuilvo. `tab` is an index, so the image stays with the place when tabs are
 * inserted or deleted. An id that the skin lacks gives the tab its icon back; a file that does not load changes
 * nothing and returns 0. With `redraw` the skin item is applied again, which also puts the skin's font back.
 */
int WINAPI Quilvo_TabCtrl_SetItemImage(HWND window, int tab, const char* imageName, int redraw);
int WINAPI Quilvo_TabCtrl_SetItemImageEx(HWND window, int tab, const char* path, int redraw);

#ifdef __cplusplus
}
#endif

#endif /* QUILVO_H */
