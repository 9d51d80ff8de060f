// CSkinIcon draws an icon or a cursor that belongs to somebody else, at a fixed size.
#pragma once

#include <windows.h>

namespace quilvo {

class CSkinIcon {
public:
    enum class Size { Full, Small };

    explicit CSkinIcon(HICON icon, Size size = Size::Full);

    int GetWidth() const { return size_.cx; }
    int GetHeight() const { return size_.cy; }
    SIZE GetSize() const { return size_; }

    bool Draw(HDC dc, POINT at) const;

private:
    HICON icon_;
    SIZE size_;
};

}  // namespace quilvo
