#include "engine/menu_manager.h"

#include "support/testing.h"

using namespace quilvo;

namespace {

LRESULT CALLBACK PassOn(int code, WPARAM wParam, LPARAM lParam) {
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

TEST_CASE("menu skinning is on only when its hook could be installed") {
    CSkinMenuManager& manager = GetMenuManager();
    CHECK_FALSE(manager.EnableSkin(true, nullptr));
    CHECK_FALSE(manager.IsEnabled());
    CHECK(manager.EnableSkin(true, PassOn));
    CHECK(manager.IsEnabled());
    CHECK_FALSE(manager.EnableSkin(false, PassOn));
    CHECK_FALSE(manager.IsEnabled());
    DeleteMenuManager();
}
