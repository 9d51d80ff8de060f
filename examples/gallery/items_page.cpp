// The Items page: one empty window, which the skin fills with owner-draw items. The names are those of skin.xml.
#include <string_view>

#include "gallery.h"

namespace gallery {
namespace {

struct AnimatedCard {
    const char* name;
    const char* button;
    bool playing;
};

AnimatedCard cards[] = {{"sync", "toggle_sync", true}, {"player", "toggle_player", true}};

void Toggle(HWND panel, AnimatedCard& card) {
    card.playing = !card.playing;
    Quilvo_DirectUI_SetDrawItemSubItemPlayAnimate(panel, card.name, "animation", card.playing);
    Quilvo_DirectUI_SetDrawItemEventItemSubItemValue(panel, card.name, card.button, "label",
                                                     card.playing ? "Pause" : "Resume", TRUE);
    // A stopped GIF shows nothing, so its card has a picture to stand in for it.
    Quilvo_DirectUI_SetDrawItemSubItemVisible(panel, card.name, "still", !card.playing, TRUE);
}

void OnItemClick(HWND panel, std::string_view item) {
    for (AnimatedCard& card : cards) {
        if (item == card.button) Toggle(panel, card);
    }
    if (item == "manage_storage") SetStatus(panel, L"There is room for 38 GB more");
}

}  // namespace

INT_PTR CALLBACK ItemsPageProc(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_SKIN_ITEMCLICK) return FALSE;
    OnItemClick(reinterpret_cast<HWND>(wParam), reinterpret_cast<const char*>(lParam));
    return TRUE;
}

}  // namespace gallery
