// The exports that change a window's owner-draw items.
#include <optional>

#include "api/setters.h"
#include "engine/skin_wnd.h"
#include "engine/ui_item_groups.h"
#include "quilvo.h"
#include "resources/skin_image.h"
#include "resources/skin_resource.h"

using namespace quilvo;

namespace {

// The names that lead to an item. A group that the export does not have is left out; a missing name is an error.
struct ItemPath {
    std::optional<TextArgument> draw = {};
    std::optional<TextArgument> event = {};
    TextArgument item = nullptr;

    bool IsValid() const { return item && draw.value_or("") && event.value_or(""); }
};

// Makes a change in the group that holds the item, or in the draw item around that group.
template <class InGroup, class InDrawItemEvent>
bool ChangeInside(UIItemGroup& top, const ItemPath& path, InGroup inGroup, InDrawItemEvent inDrawItemEvent) {
    if (path.draw) {
        auto* draw = top.Find<CUIDrawItem>(*path.draw);
        return draw && (path.event ? inDrawItemEvent(*draw) : inGroup(*draw));
    }
    UIItemGroup* group = path.event ? top.Find<CUIEventItem>(*path.event) : &top;
    return group && inGroup(*group);
}

template <class Change>
bool ChangeItems(HWND window, const ItemPath& path, bool repaint, Change change) {
    const auto skin = CSkinWnd::FromWindow(window);
    UIItemGroup* top = skin && path.IsValid() ? skin->Items().TopLevel() : nullptr;
    if (!top || !change(*top)) return false;
    if (repaint) skin->Redraw();
    return true;
}

bool SetVisible(HWND window, const ItemPath& path, bool visible, bool repaint) {
    return ChangeItems(window, path, repaint, [&](UIItemGroup& top) {
        return ChangeInside(
            top, path, [&](UIItemGroup& group) { return group.SetSubItemVisible(path.item, visible); },
            [&](CUIDrawItem& draw) { return draw.SetEventItemSubItemVisible(*path.event, path.item, visible); });
    });
}

bool SetValueInside(UIItemGroup& top, const ItemPath& path, TextArgument value) {
    return ChangeInside(
        top, path, [&](UIItemGroup& group) { return group.SetSubItemValue(path.item, value); },
        [&](CUIDrawItem& draw) { return draw.SetEventItemSubItemValue(*path.event, path.item, value); });
}

bool SetValue(HWND window, const ItemPath& path, TextArgument value, bool repaint) {
    return ChangeItems(window, path, repaint, [&](UIItemGroup& top) { return SetValueInside(top, path, value); });
}

bool SetImage(HWND window, const ItemPath& path, TextArgument image, bool repaint) {
    return ChangeItems(window, path, repaint, [&](UIItemGroup& top) {
        return image && LoadItemImage(image) && SetValueInside(top, path, image);
    });
}

bool SetPlayAnimate(HWND window, const ItemPath& path, bool play) {
    return ChangeItems(window, path, true, [&](UIItemGroup& top) {
        return ChangeInside(
            top, path, [&](UIItemGroup& group) { return group.SetSubItemPlayAnimate(path.item, play); },
            [&](CUIDrawItem& draw) { return draw.SetEventItemSubItemPlayAnimate(*path.event, path.item, play); });
    });
}

}  // namespace

// Alone of its family, it fails when there is nothing to change.
int WINAPI Quilvo_DirectUI_SetSubItemVisible(HWND window, const char* item, int visible, int repaint) {
    return ChangeItems(window, {.item = item}, repaint, [&](UIItemGroup& top) {
        CUIItem* found = top.Find(item);
        return found && found->SetVisible(visible, false);
    });
}

int WINAPI Quilvo_DirectUI_SetEventItemSubItemVisible(HWND window, const char* event, const char* item, int visible,
                                                      int repaint) {
    return SetVisible(window, {.event = event, .item = item}, visible, repaint);
}

int WINAPI Quilvo_DirectUI_SetDrawItemSubItemVisible(HWND window, const char* draw, const char* item, int visible,
                                                     int repaint) {
    return SetVisible(window, {.draw = draw, .item = item}, visible, repaint);
}

int WINAPI Quilvo_DirectUI_SetDrawItemEventItemSubItemVisible(HWND window, const char* draw, const char* event,
                                                              const char* item, int visible, int repaint) {
    return SetVisible(window, {.draw = draw, .event = event, .item = item}, visible, repaint);
}

int WINAPI Quilvo_DirectUI_SetSubItemValue(HWND window, const char* item, const char* value, int repaint) {
    return SetValue(window, {.item = item}, value, repaint);
}

int WINAPI Quilvo_DirectUI_SetEventItemSubItemValue(HWND window, const char* event, const char* item, const char* value,
                                                    int repaint) {
    return SetValue(window, {.event = event, .item = item}, value, repaint);
}

int WINAPI Quilvo_DirectUI_SetDrawItemSubItemValue(HWND window, const char* draw, const char* item, const char* value,
                                                   int repaint) {
    return SetValue(window, {.draw = draw, .item = item}, value, repaint);
}

int WINAPI Quilvo_DirectUI_SetDrawItemEventItemSubItemValue(HWND window, const char* draw, const char* event,
                                                            const char* item, const char* value, int repaint) {
    return SetValue(window, {.draw = draw, .event = event, .item = item}, value, repaint);
}

int WINAPI Quilvo_DirectUI_SetSubItemImage(HWND window, const char* item, const char* image, int repaint) {
    return SetImage(window, {.item = item}, image, repaint);
}

int WINAPI Quilvo_DirectUI_SetEventItemSubItemImage(HWND window, const char* event, const char* item, const char* image,
                                                    int repaint) {
    return SetImage(window, {.event = event, .item = item}, image, repaint);
}

int WINAPI Quilvo_DirectUI_SetDrawItemSubItemImage(HWND window, const char* draw, const char* item, const char* image,
                                                   int repaint) {
    return SetImage(window, {.draw = draw, .item = item}, image, repaint);
}

int WINAPI Quilvo_DirectUI_SetDrawItemEventItemSubItemImage(HWND window, const char* draw, const char* event,
                                                            const char* item, const char* image, int repaint) {
    return SetImage(window, {.draw = draw, .event = event, .item = item}, image, repaint);
}

int WINAPI Quilvo_DirectUI_SetSubItemPlayAnimate(HWND window, const char* item, int play) {
    return SetPlayAnimate(window, {.item = item}, play);
}

int WINAPI Quilvo_DirectUI_SetEventItemSubItemPlayAnimate(HWND window, const char* event, const char* item, int play) {
    return SetPlayAnimate(window, {.event = event, .item = item}, play);
}

int WINAPI Quilvo_DirectUI_SetDrawItemSubItemPlayAnimate(HWND window, const char* draw, const char* item, int play) {
    return SetPlayAnimate(window, {.draw = draw, .item = item}, play);
}

int WINAPI Quilvo_DirectUI_SetDrawItemEventItemSubItemPlayAnimate(HWND window, const char* draw, const char* event,
                                                                  const char* item, int play) {
    return SetPlayAnimate(window, {.draw = draw, .event = event, .item = item}, play);
}
