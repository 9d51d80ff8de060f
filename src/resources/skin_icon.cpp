#include "resources/skin_icon.h"

#include "core/handles.h"

namespace quilvo {
namespace {

// Measured by the mask: twice the hotspot is an icon's size, but says nothing about a cursor's.
SIZE FullSizeOf(HICON icon) {
    const IconInfo info{icon};
    BITMAP mask{};
    GetObjectA(info.mask, sizeof mask, &mask);
    // A monochrome icon keeps its image in the lower half of the mask.
    return {mask.bmWidth, info.color ? mask.bmHeight : mask.bmHeight / 2};
}

}  // namespace

CSkinIcon::CSkinIcon(HICON icon, Size size)
    : icon_(icon),
      size_(size == Size::Small ? SIZE{GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON)}
                                : FullSizeOf(icon)) {}

bool CSkinIcon::Draw(HDC dc, POINT at) const {
    return icon_ && DrawIconEx(dc, at.x, at.y, icon_, size_.cx, size_.cy, 0, nullptr, DI_NORMAL);
}

}  // namespace quilvo
